#include "app/shared/PaginaSelezione.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/ContestoPagine.h"
#include "app/PannelloLaterale.h"
#include "app/routes/Percorso.h"
#include "app/shared/DialogoConfronto.h"
#include "app/shared/DialogoPercheNo.h"
#include "app/shared/GrigliaRisultati.h"
#include "app/shared/PaginaOpzioni.h"
#include "core/explain/SpiegazioneProgetto.h"
#include "core/limits/LimitiElemento.h"

namespace sizerion::ui {

namespace {

constexpr int kLarghezzaColonna = 560;
const QColor kColoreRighe(236, 60, 18);

}  // namespace

PaginaSelezione::PaginaSelezione(ContestoPagine& contesto, PaginaOpzioni& opzioni)
    : Pagina(QStringLiteral("wAttSlz"), contesto), opzioni_(opzioni) {
  griglia_ = new QTableWidget(Body());
  griglia_->setObjectName(QStringLiteral("StringGridAtt"));
  griglia_->setColumnCount(2);
  griglia_->setRowCount(1);
  griglia_->setColumnWidth(0, kLarghezzaColonna);
  griglia_->horizontalHeader()->setStretchLastSection(true);
  griglia_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  griglia_->horizontalHeader()->setSectionsClickable(false);
  griglia_->verticalHeader()->hide();
  griglia_->setSelectionBehavior(QAbstractItemView::SelectRows);
  griglia_->setSelectionMode(QAbstractItemView::SingleSelection);
  griglia_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  griglia_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  griglia_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  griglia_->setWordWrap(false);
  QFont grassetto = griglia_->font();
  grassetto.setBold(true);
  griglia_->setFont(grassetto);
  QPalette tavolozza = griglia_->palette();
  tavolozza.setColor(QPalette::Text, kColoreRighe);
  griglia_->setPalette(tavolozza);
  btnPercheNo_ = new QPushButton(Body());
  btnPercheNo_->setObjectName(QStringLiteral("btnAttPercheNo"));
  btnPercheNo_->setMinimumWidth(130);
  btnConfronta_ = new QPushButton(Body());
  btnConfronta_->setObjectName(QStringLiteral("btnAttConfronta"));
  btnConfronta_->setMinimumWidth(130);
  btnConfronta_->setEnabled(false);
  auto* layout = new QVBoxLayout(Body());
  layout->setContentsMargins(16, 16, 16, 16);
  layout->addWidget(griglia_);
  auto* pulsanti = new QHBoxLayout;
  pulsanti->addWidget(btnPercheNo_);
  pulsanti->addWidget(btnConfronta_);
  pulsanti->addStretch(1);
  layout->addLayout(pulsanti);

  didascalie_.Pagina(this, "Attuatore lineare", "Linear actuator", " Attuatore lineare", " Linear actuator",
                     " Selezionare il codice dell'attuatore", " Select actuator code");
  didascalie_.Testo(btnPercheNo_, "Perché no?", "Why not?");
  didascalie_.Testo(btnConfronta_, "Confronta", "Compare");
  didascalie_.Applica(false);
  ScriviUtilizzo();

  connect(griglia_, &QTableWidget::currentCellChanged, this, [this](int riga) { RigaCambiata(riga); });
  connect(btnPercheNo_, &QPushButton::clicked, this, [this] { PercheNo(); });
  connect(btnConfronta_, &QPushButton::clicked, this, [this] { Confronta(); });
  connect(griglia_, &QTableWidget::itemChanged, this, &PaginaSelezione::MarcaCambiata);
  OnEnterPage = [this](WizardPage*) { EntraPagina(); };
  OnNextButtonClick = [this](bool& stop) { Avanti(stop); };
}

void PaginaSelezione::Riempi(const std::vector<std::string>& righe, Regole regole) {
  // The options belong to a row of the list before; a new list is entered before them.
  opzioni_.SetPageEnabled(false);
  regole_ = std::move(regole);
  righe_ = righe;
  marcati_.clear();
  btnConfronta_->setEnabled(false);
  ctx_.Pannello().CancellaLimiti();
  ScriviRighe();
}

void PaginaSelezione::ScriviRighe() {
  std::vector<std::string> righe = righe_;
  regole_.Codici.resize(regole_.Codici.empty() ? 0 : righe_.size());
  // No line with a code: the items that came closest follow the verification's lines, each with the
  // check that stopped it; "Why not?" explains any of them.
  bool conCodice = false;
  for (std::size_t i = 0; i < righe_.size() && !conCodice; ++i)
    conCodice = RigaConCodice(static_cast<int>(i));
  if (!conCodice && regole_.Candidati && regole_.Spiega) {
    const std::vector<std::string> vicini = GrigliaRisultati::RigheVicini(core::TestoPiuVicini(
        core::PiuVicini(regole_.Candidati(), regole_.Spiega), ctx_.Stato().Inglese, regole_.Separatore));
    if (!vicini.empty()) {
      regole_.Codici.assign(righe.size() + vicini.size(), false);
      righe.insert(righe.end(), vicini.begin(), vicini.end());
    }
  }
  spostamento_ = true;
  griglia_->clearContents();
  griglia_->setRowCount(righe.empty() ? 1 : static_cast<int>(righe.size()));
  for (std::size_t i = 0; i < righe.size(); ++i) {
    auto* cella = new QTableWidgetItem(QString::fromStdString(righe[i]));
    cella->setForeground(kColoreRighe);
    cella->setToolTip(cella->text());
    if (!RigaConCodice(static_cast<int>(i))) {
      cella->setFlags(Qt::ItemIsEnabled);
    } else if (regole_.Spiega) {
      // A row with a code carries the box that marks it for "Compare".
      cella->setFlags(cella->flags() | Qt::ItemIsUserCheckable);
      const bool marcata = std::find(marcati_.begin(), marcati_.end(), righe[i]) != marcati_.end();
      cella->setCheckState(marcata ? Qt::Checked : Qt::Unchecked);
    }
    griglia_->setItem(static_cast<int>(i), 0, cella);
  }
  ScriviUtilizzo();
  griglia_->setCurrentCell(0, 0);
  spostamento_ = false;
}

void PaginaSelezione::Svuota() {
  Riempi({}, {});
  SetTag(0);
  SetPageEnabled(false);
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

bool PaginaSelezione::RigaConCodice(int riga) const {
  if (regole_.Codici.empty()) return true;
  return riga >= 0 && static_cast<std::size_t>(riga) < regole_.Codici.size() &&
         regole_.Codici[static_cast<std::size_t>(riga)];
}

int PaginaSelezione::RigaDaMostrare() const {
  if (Tag() >= 0 && Tag() < griglia_->rowCount() && RigaConCodice(Tag())) return Tag();
  for (int r = 0; r < griglia_->rowCount(); ++r)
    if (RigaConCodice(r)) return r;
  return 0;
}

void PaginaSelezione::EntraPagina() {
  const int riga = RigaDaMostrare();
  spostamento_ = true;
  griglia_->setCurrentCell(riga, 0);
  griglia_->selectRow(riga);
  spostamento_ = false;
  if (regole_.Entra && RigaConCodice(riga)) regole_.Entra(TestoRiga(riga));
  MostraLimiti(riga);
}

void PaginaSelezione::RigaCambiata(int riga) {
  if (spostamento_ || riga < 0 || !regole_.Scegli || !RigaConCodice(riga)) return;
  regole_.Scegli(TestoRiga(riga));
  MostraLimiti(riga);
}

void PaginaSelezione::MarcaCambiata(QTableWidgetItem* cella) {
  if (spostamento_ || cella == nullptr || cella->column() != 0 || !(cella->flags() & Qt::ItemIsUserCheckable))
    return;
  const std::string codice = cella->text().toStdString();
  const auto it = std::find(marcati_.begin(), marcati_.end(), codice);
  if (cella->checkState() == Qt::Checked && it == marcati_.end()) marcati_.push_back(codice);
  if (cella->checkState() != Qt::Checked && it != marcati_.end()) marcati_.erase(it);
  btnConfronta_->setEnabled(DialogoConfronto::NumeroConfrontabile(marcati_.size()));
}

void PaginaSelezione::Confronta() {
  DialogoConfronto::Apri(this, marcati_, regole_.Spiega, ctx_.Stato().Inglese, regole_.Separatore);
}

void PaginaSelezione::MostraLimiti(int riga) {
  std::optional<core::LimitiElemento> limiti;
  if (regole_.Spiega && RigaConCodice(riga)) {
    // The limits are those of the project as it would be saved (the linear route takes the load's
    // weight out of its force there): the engine adds the weight again as it sizes, so every input
    // is entered once, as `sizerion-cli limits` reads the file.
    core::StatoApplicazione progetto = ctx_.Stato();
    ctx_.PercorsoCorrente().PrimaDiSalvare(progetto);
    limiti = core::CalcolaLimiti(progetto, ctx_.Catalogo(), TestoRiga(riga));
  }
  if (limiti)
    ctx_.Pannello().MostraLimiti(*limiti, ctx_.Stato().Inglese, regole_.Separatore);
  else
    ctx_.Pannello().CancellaLimiti();
}

void PaginaSelezione::Avanti(bool& stop) {
  const int riga = std::max(griglia_->currentRow(), 0);
  if (!RigaConCodice(riga)) {
    // A message of the verification is shown to be read, never taken for a code.
    stop = true;
    ctx_.Messaggio(TipoMessaggio::Informazione,
                   ctx_.Tr("Scegliere una riga con un codice", "Choose a row with a code"));
    return;
  }
  SetTag(riga);
  if (!regole_.Avanti || !regole_.Avanti(riga, TestoRiga(riga))) {
    stop = true;
    return;
  }
  opzioni_.SetPageEnabled(true);
}

void PaginaSelezione::ScriviUtilizzo() {
  griglia_->setHorizontalHeaderLabels(
      {QString(), QString::fromStdString(core::TitoloUtilizzo(ctx_.Stato().Inglese))});
  const std::vector<std::string> testi =
      regole_.Utilizzo ? regole_.Utilizzo(ctx_.Stato().Inglese) : std::vector<std::string>{};
  for (int r = 0; r < griglia_->rowCount(); ++r) {
    const auto i = static_cast<std::size_t>(r);
    auto* cella = new QTableWidgetItem(i < testi.size() ? QString::fromStdString(testi[i]) : QString());
    cella->setForeground(kColoreRighe);
    griglia_->setItem(r, 1, cella);
  }
}

void PaginaSelezione::PercheNo() {
  if (!regole_.Candidati || !regole_.Spiega) return;
  DialogoPercheNo::Apri(this, regole_.Candidati(), regole_.Spiega, ctx_.Stato().Inglese, regole_.Separatore);
}

void PaginaSelezione::RicostruisciTesti() {
  // The closest items' lines are the engine's, built again in the language now on.
  if (righe_.size() < static_cast<std::size_t>(griglia_->rowCount())) {
    const int riga = griglia_->currentRow();
    ScriviRighe();
    spostamento_ = true;
    griglia_->setCurrentCell(std::clamp(riga, 0, griglia_->rowCount() - 1), 0);
    spostamento_ = false;
  }
  ScriviUtilizzo();
  if (!nome_) return;
  SetCaption(ctx_.Tr(nome_->Didascalia.Italiano, nome_->Didascalia.English));
  SetTitle(ctx_.Tr(nome_->Titolo.Italiano, nome_->Titolo.English));
  SetSubtitle(ctx_.Tr(" Selezionare il codice dell'attuatore", " Select actuator code"));
}

}  // namespace sizerion::ui
