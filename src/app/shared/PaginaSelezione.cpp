#include "app/shared/PaginaSelezione.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/ContestoPagine.h"
#include "app/shared/PaginaOpzioni.h"

namespace sizerion::ui {

namespace {

constexpr int kLarghezzaColonna = 800;
const QColor kColoreRighe(236, 60, 18);

}  // namespace

PaginaSelezione::PaginaSelezione(ContestoPagine& contesto, PaginaOpzioni& opzioni)
    : Pagina(QStringLiteral("wAttSlz"), contesto), opzioni_(opzioni) {
  griglia_ = new QTableWidget(Body());
  griglia_->setObjectName(QStringLiteral("StringGridAtt"));
  griglia_->setColumnCount(1);
  griglia_->setRowCount(1);
  griglia_->setColumnWidth(0, kLarghezzaColonna);
  griglia_->horizontalHeader()->hide();
  griglia_->verticalHeader()->hide();
  griglia_->setSelectionBehavior(QAbstractItemView::SelectRows);
  griglia_->setSelectionMode(QAbstractItemView::SingleSelection);
  griglia_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  griglia_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  griglia_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  griglia_->setWordWrap(false);
  QFont grassetto = griglia_->font();
  grassetto.setBold(true);
  griglia_->setFont(grassetto);
  QPalette tavolozza = griglia_->palette();
  tavolozza.setColor(QPalette::Text, kColoreRighe);
  griglia_->setPalette(tavolozza);
  auto* layout = new QVBoxLayout(Body());
  layout->setContentsMargins(16, 16, 16, 16);
  layout->addWidget(griglia_);

  didascalie_.Pagina(this, "Attuatore lineare", "Linear actuator", " Attuatore lineare", " Linear actuator",
                     " Selezionare il codice dell'attuatore", " Select actuator code");
  didascalie_.Applica(false);

  connect(griglia_, &QTableWidget::currentCellChanged, this, [this](int riga) { RigaCambiata(riga); });
  OnEnterPage = [this](WizardPage*) { EntraPagina(); };
  OnNextButtonClick = [this](bool& stop) { Avanti(stop); };
}

void PaginaSelezione::Riempi(const std::vector<std::string>& righe, Regole regole) {
  regole_ = std::move(regole);
  spostamento_ = true;
  griglia_->clearContents();
  griglia_->setRowCount(righe.empty() ? 1 : static_cast<int>(righe.size()));
  for (std::size_t i = 0; i < righe.size(); ++i) {
    auto* cella = new QTableWidgetItem(QString::fromStdString(righe[i]));
    cella->setForeground(kColoreRighe);
    cella->setToolTip(cella->text());
    griglia_->setItem(static_cast<int>(i), 0, cella);
  }
  griglia_->setCurrentCell(0, 0);
  spostamento_ = false;
}

void PaginaSelezione::Apri(const Nome& nome) {
  nome_ = nome;
  RicostruisciTesti();
  SetPageEnabled(true);
  SetTag(0);
}

QStringList PaginaSelezione::Righe() const {
  QStringList righe;
  for (int r = 0; r < griglia_->rowCount(); ++r) righe << QString::fromStdString(TestoRiga(r));
  return righe;
}

int PaginaSelezione::RigaCorrente() const { return griglia_->currentRow(); }

std::string PaginaSelezione::TestoRiga(int riga) const {
  const QTableWidgetItem* cella = griglia_->item(riga, 0);
  return cella ? cella->text().toStdString() : std::string();
}

void PaginaSelezione::EntraPagina() {
  const int riga = Tag() >= 0 && Tag() < griglia_->rowCount() ? Tag() : 0;
  spostamento_ = true;
  griglia_->setCurrentCell(riga, 0);
  griglia_->selectRow(riga);
  spostamento_ = false;
  if (regole_.Entra) regole_.Entra(TestoRiga(riga));
}

void PaginaSelezione::RigaCambiata(int riga) {
  if (spostamento_ || riga < 0 || !regole_.Scegli) return;
  regole_.Scegli(TestoRiga(riga));
}

void PaginaSelezione::Avanti(bool& stop) {
  const int riga = std::max(griglia_->currentRow(), 0);
  SetTag(riga);
  if (!regole_.Avanti || !regole_.Avanti(riga, TestoRiga(riga))) {
    stop = true;
    return;
  }
  opzioni_.SetPageEnabled(true);
}

void PaginaSelezione::RicostruisciTesti() {
  if (!nome_) return;
  SetCaption(ctx_.Tr(nome_->Didascalia.Italiano, nome_->Didascalia.English));
  SetTitle(ctx_.Tr(nome_->Titolo.Italiano, nome_->Titolo.English));
  SetSubtitle(ctx_.Tr(" Selezionare il codice dell'attuatore", " Select actuator code"));
}

}  // namespace sizerion::ui
