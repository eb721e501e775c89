/*
 * Shows the comparison table built by the engine as a read-only grid: one name column, then one
 * column per compared item. Apri checks the count, asks the page's call for each code's
 * explanation, builds the table and opens the dialog; the constructor keeps the table and
 * MostraRighe rebuilds the grid from it at start and at each toggle of the differences box.
 * CodiciDi and NumeroConfrontabile are static helpers that pages and the "Why not?" dialog use to
 * choose what to compare.
 */
#include "app/shared/DialogoConfronto.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace sizerion::ui {

namespace {

const QColor kSfondoDiverso(255, 236, 179);
const QColor kSfondoTitolo(235, 235, 235);
const QColor kColoreFallito(190, 0, 0);

// Converts with QString::fromStdString, which reads the bytes as UTF-8.
QString Q(const std::string& testo) { return QString::fromStdString(testo); }

}  // namespace

DialogoConfronto::DialogoConfronto(QWidget* parent, core::TabellaConfronto tabella, bool inglese)
    : QDialog(parent), tabella_(std::move(tabella)), inglese_(inglese) {
  setObjectName(QStringLiteral("dlgConfronto"));
  resize(1100, 600);
  tblConfronto_ = new QTableWidget(this);
  tblConfronto_->setObjectName(QStringLiteral("tblConfronto"));
  tblConfronto_->verticalHeader()->hide();
  tblConfronto_->horizontalHeader()->hide();
  tblConfronto_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tblConfronto_->setWordWrap(false);
  chkSoloDifferenze_ = new QCheckBox(this);
  chkSoloDifferenze_->setObjectName(QStringLiteral("chkConfrontoSoloDifferenze"));
  btnChiudi_ = new QPushButton(this);
  btnChiudi_->setObjectName(QStringLiteral("btnConfrontoChiudi"));
  btnChiudi_->setAutoDefault(false);

  auto* piede = new QHBoxLayout;
  piede->addWidget(chkSoloDifferenze_);
  piede->addStretch(1);
  piede->addWidget(btnChiudi_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tblConfronto_, 1);
  layout->addLayout(piede);

  didascalie_.Altro(
      this, [this](const QString& t) { setWindowTitle(t); }, QStringLiteral("Confronta"),
      QStringLiteral("Compare"));
  didascalie_.Testo(chkSoloDifferenze_, "Solo differenze", "Only differences");
  didascalie_.Testo(btnChiudi_, "Chiudi", "Close");
  // Texts are put once, in the language given at construction.
  didascalie_.Applica(inglese_);

  connect(chkSoloDifferenze_, &QCheckBox::toggled, this, [this] { MostraRighe(); });
  connect(btnChiudi_, &QPushButton::clicked, this, &QDialog::accept);
  // The box starts unchecked, so the first fill is the unfiltered table.
  MostraRighe();
}

// For each index the first candidate with that Indice gives the code, so output order follows
// indici and a repeated index gives a repeated code. Example: indici {5, 2} with candidates Indice
// 2 "A" and Indice 5 "B" gives {"B", "A"}.
std::vector<std::string> DialogoConfronto::CodiciDi(
    const std::vector<std::int32_t>& indici, const std::vector<core::CandidatoSpiegazione>& candidati) {
  std::vector<std::string> codici;
  for (const std::int32_t i : indici) {
    for (const core::CandidatoSpiegazione& c : candidati) {
      if (static_cast<std::int64_t>(c.Indice) == i) {
        codici.push_back(c.Codice);
        break;
      }
    }
  }
  return codici;
}

// Both bounds are inclusive.
bool DialogoConfronto::NumeroConfrontabile(std::size_t marcati) {
  return marcati >= core::kMinimoConfronto && marcati <= core::kMassimoConfronto;
}

DialogoConfronto* DialogoConfronto::Apri(QWidget* pagina, const std::vector<std::string>& codici,
                                         const Spiega& spiega, bool inglese, char separatore) {
  // A wrong count or an empty call opens nothing and returns nullptr.
  if (!NumeroConfrontabile(codici.size()) || !spiega) return nullptr;
  std::vector<core::Spiegazione> spiegazioni;
  for (const std::string& c : codici) {
    auto s = spiega(c);
    // One code the call cannot explain drops the whole comparison; nothing is opened.
    if (!s) return nullptr;
    spiegazioni.push_back(std::move(*s));
  }
  auto* dialogo = new DialogoConfronto(
      pagina, core::ConfrontaSpiegazioni(spiegazioni, codici, inglese, separatore), inglese);
  // Deleted on close: the returned pointer is only good until the user closes the dialog.
  dialogo->setAttribute(Qt::WA_DeleteOnClose);
  dialogo->open();
  return dialogo;
}

void DialogoConfronto::MostraRighe() {
  const std::vector<const core::RigaConfronto*> righe =
      core::RigheMostrate(tabella_, chkSoloDifferenze_->isChecked());
  // One name column plus one per compared item; with 3 items, 4 columns.
  const int colonne = 1 + static_cast<int>(tabella_.Elementi.size());
  // The grid is emptied and rebuilt from scratch on each call.
  tblConfronto_->clear();
  tblConfronto_->setColumnCount(colonne);
  tblConfronto_->setRowCount(static_cast<int>(righe.size()));
  for (int r = 0; r < static_cast<int>(righe.size()); ++r) {
    const core::RigaConfronto& riga = *righe[static_cast<std::size_t>(r)];
    auto* nome = new QTableWidgetItem(Q(riga.Nome));
    nome->setBackground(kSfondoTitolo);
    nome->setToolTip(nome->text());
    tblConfronto_->setItem(r, 0, nome);
    for (std::size_t c = 0; c < riga.Celle.size(); ++c) {
      const core::CellaConfronto& cella = riga.Celle[c];
      auto* voce = new QTableWidgetItem(Q(cella.Testo));
      voce->setToolTip(voce->text());
      // Whether the cell differs is also kept on the item under Qt::UserRole, apart from its
      // colour.
      voce->setData(Qt::UserRole, cella.Diversa);
      if (cella.Diversa) voce->setBackground(kSfondoDiverso);
      // Only a check row whose cell is present and failed gets the failure colour; an absent cell
      // keeps the default.
      if (riga.Tipo == core::TipoRigaConfronto::Controllo && cella.Presente && !cella.Superato)
        voce->setForeground(kColoreFallito);
      // Bold marks the binding check of each item and the whole code row.
      if (cella.Vincolante || riga.Tipo == core::TipoRigaConfronto::Codice) {
        QFont f = voce->font();
        f.setBold(true);
        voce->setFont(f);
      }
      tblConfronto_->setItem(r, static_cast<int>(c) + 1, voce);
    }
  }
  // Widths are fixed: 260 for the names, 230 for each item.
  tblConfronto_->setColumnWidth(0, 260);
  for (int c = 1; c < colonne; ++c) tblConfronto_->setColumnWidth(c, 230);
}

}  // namespace sizerion::ui
