/*
 * Lets the user browse every candidate of a route and read the checks the engine ran on one. A
 * search box filters the list through core::FiltraCandidati; choosing a row calls the page's
 * explain call and fills the checks table, shading the check where verification stopped. Each list
 * row carries its bare code under Qt::UserRole, and marcati_ keeps the ticked codes in the order
 * ticked, independent of what the filter shows; when their count is comparable the Compare button
 * opens DialogoConfronto with them. Apri builds the dialog, preselects a code and opens it
 * window-modal.
 */
#include "app/shared/DialogoPercheNo.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/shared/DialogoConfronto.h"
#include "app/shared/TestiQt.h"

namespace sizerion::ui {

namespace {

// The header string, the width table and the per-row text array all assume these six columns.
constexpr int kColonne = 6;
const QColor kColoreSuperato(0, 110, 0);
const QColor kColoreFallito(190, 0, 0);
const QColor kSfondoFermata(255, 226, 220);

}  // namespace

DialogoPercheNo::DialogoPercheNo(QWidget* parent, std::vector<core::CandidatoSpiegazione> candidati,
                                 Spiega spiega, bool inglese, char separatore)
    : QDialog(parent),
      candidati_(std::move(candidati)),
      spiega_(std::move(spiega)),
      inglese_(inglese),
      separatore_(separatore) {
  setObjectName(QStringLiteral("dlgPercheNo"));
  resize(980, 560);

  edtCerca_ = new QLineEdit(this);
  edtCerca_->setObjectName(QStringLiteral("edtPercheNoCerca"));
  edtCerca_->setClearButtonEnabled(true);
  lstCodici_ = new QListWidget(this);
  lstCodici_->setObjectName(QStringLiteral("lstPercheNoCodici"));
  lstCodici_->setSelectionMode(QAbstractItemView::SingleSelection);
  lstCodici_->setMinimumWidth(260);

  lblCodice_ = new QLabel(this);
  lblCodice_->setObjectName(QStringLiteral("lblPercheNoCodice"));
  QFont grassetto = lblCodice_->font();
  grassetto.setBold(true);
  lblCodice_->setFont(grassetto);
  // The table starts with no rows; MostraScelto sets the count for each code.
  tblControlli_ = new QTableWidget(0, kColonne, this);
  tblControlli_->setObjectName(QStringLiteral("tblPercheNoControlli"));
  tblControlli_->verticalHeader()->hide();
  tblControlli_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tblControlli_->setSelectionBehavior(QAbstractItemView::SelectRows);
  tblControlli_->setWordWrap(false);
  tblControlli_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  tblControlli_->horizontalHeader()->setStretchLastSection(true);
  // Name, value, comparison, limit, ratio; the result takes what is left.
  constexpr int kLarghezze[kColonne - 1] = {210, 100, 95, 100, 90};
  // Only the first five widths are set; the result column stretches.
  for (int c = 0; c < kColonne - 1; ++c) tblControlli_->setColumnWidth(c, kLarghezze[c]);
  lblEsito_ = new QLabel(this);
  lblEsito_->setObjectName(QStringLiteral("lblPercheNoEsito"));
  lblEsito_->setWordWrap(true);
  btnConfronta_ = new QPushButton(this);
  btnConfronta_->setObjectName(QStringLiteral("btnPercheNoConfronta"));
  btnConfronta_->setAutoDefault(false);
  // Stays disabled until MarcaCambiata finds a comparable count of ticked codes.
  btnConfronta_->setEnabled(false);
  btnChiudi_ = new QPushButton(this);
  btnChiudi_->setObjectName(QStringLiteral("btnPercheNoChiudi"));
  // Enter in the search box must not press Close: the dialog's buttons take no Enter of their own.
  btnChiudi_->setAutoDefault(false);
  btnChiudi_->setDefault(false);

  auto* sinistra = new QVBoxLayout;
  sinistra->addWidget(edtCerca_);
  sinistra->addWidget(lstCodici_, 1);
  auto* destra = new QVBoxLayout;
  destra->addWidget(lblCodice_);
  destra->addWidget(tblControlli_, 1);
  destra->addWidget(lblEsito_);
  auto* centro = new QHBoxLayout;
  centro->addLayout(sinistra);
  centro->addLayout(destra, 1);
  auto* piede = new QHBoxLayout;
  piede->addWidget(btnConfronta_);
  piede->addStretch(1);
  piede->addWidget(btnChiudi_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(centro, 1);
  layout->addLayout(piede);

  didascalie_.Altro(
      this, [this](const QString& t) { setWindowTitle(t); }, QStringLiteral("Perché no?"),
      QStringLiteral("Why not?"));
  didascalie_.Altro(
      edtCerca_, [this](const QString& t) { edtCerca_->setPlaceholderText(t); },
      QStringLiteral("Cerca un codice"), QStringLiteral("Search a code"));
  // The header comes from one string split on '|', so each language's string must hold exactly six
  // pieces, in column order.
  didascalie_.Altro(
      tblControlli_,
      [this](const QString& t) { tblControlli_->setHorizontalHeaderLabels(t.split(QLatin1Char('|'))); },
      QStringLiteral("Controllo|Valore|Confronto|Limite|Rapporto|Esito"),
      QStringLiteral("Check|Value|Comparison|Limit|Ratio|Result"));
  didascalie_.Testo(lblCodice_, "Scegliere un codice dall'elenco.", "Pick a code from the list.");
  didascalie_.Testo(btnConfronta_, "Confronta i marcati", "Compare marked");
  didascalie_.Testo(btnChiudi_, "Chiudi", "Close");
  // Texts are put once, in the language given at construction.
  didascalie_.Applica(inglese_);

  // The list is rebuilt at each keystroke.
  connect(edtCerca_, &QLineEdit::textChanged, this, &DialogoPercheNo::Filtra);
  // Enter in the search box shows the first code found.
  connect(edtCerca_, &QLineEdit::returnPressed, this, [this] {
    // Only acts when no row is current, so Enter never changes a choice already made; after a
    // search drops the shown code there is no current row and Enter takes the first match.
    if (lstCodici_->count() > 0 && lstCodici_->currentRow() < 0) lstCodici_->setCurrentRow(0);
  });
  connect(lstCodici_, &QListWidget::currentRowChanged, this, [this] { MostraScelto(); });
  // Filtra blocks the list's signals, so check states set while rebuilding never reach
  // MarcaCambiata.
  connect(lstCodici_, &QListWidget::itemChanged, this, &DialogoPercheNo::MarcaCambiata);
  connect(btnConfronta_, &QPushButton::clicked, this,
          [this] { DialogoConfronto::Apri(this, marcati_, spiega_, inglese_, separatore_); });
  connect(btnChiudi_, &QPushButton::clicked, this, &QDialog::accept);
  // The first fill runs with an empty search text.
  Filtra(QString());
}

DialogoPercheNo* DialogoPercheNo::Apri(QWidget* pagina, std::vector<core::CandidatoSpiegazione> candidati,
                                       Spiega spiega, bool inglese, char separatore,
                                       const std::string& scelto) {
  auto* dialogo = new DialogoPercheNo(pagina, std::move(candidati), std::move(spiega), inglese, separatore);
  const QString codice = QString::fromStdString(scelto);
  // An empty scelto skips the search; otherwise the match is made on the bare code, not on the
  // shown text.
  for (int r = 0; !codice.isEmpty() && r < dialogo->lstCodici_->count(); ++r) {
    if (dialogo->lstCodici_->item(r)->data(Qt::UserRole).toString() == codice) {
      // Outside any signal blocker, so this selection fills the checks table before the dialog
      // opens.
      dialogo->lstCodici_->setCurrentRow(r);
      break;
    }
  }
  dialogo->setAttribute(Qt::WA_DeleteOnClose);
  dialogo->open();
  return dialogo;
}

void DialogoPercheNo::Filtra(const QString& testo) {
  // The code on show stays on show while the search still finds it.
  const QListWidgetItem* corrente = lstCodici_->currentItem();
  // The code is remembered rather than the row, since rows shift with the filter.
  const QString scelto = corrente ? corrente->data(Qt::UserRole).toString() : QString();
  // The blocker lasts until return, so neither the clearing, the check states nor the restored row
  // calls MarcaCambiata or MostraScelto; the table keeps what it already showed.
  const QSignalBlocker blocco(lstCodici_);
  lstCodici_->clear();
  int riga = -1;
  for (const core::CandidatoSpiegazione& c : core::FiltraCandidati(candidati_, testo.toStdString())) {
    const QString codice = Q(c.Codice);
    auto* voce = new QListWidgetItem(
        c.Descrizione.empty() ? codice : codice + QStringLiteral("  —  ") + Q(c.Descrizione));
    voce->setData(Qt::UserRole, codice);
    voce->setFlags(voce->flags() | Qt::ItemIsUserCheckable);
    // Ticks are restored from marcati_, so a code ticked, filtered out and found again still shows
    // ticked.
    voce->setCheckState(std::find(marcati_.begin(), marcati_.end(), c.Codice) != marcati_.end()
                            ? Qt::Checked
                            : Qt::Unchecked);
    lstCodici_->addItem(voce);
    // The row just added is count minus one.
    if (codice == scelto) riga = lstCodici_->count() - 1;
  }
  if (riga >= 0) lstCodici_->setCurrentRow(riga);
}

void DialogoPercheNo::MarcaCambiata(QListWidgetItem* voce) {
  if (voce == nullptr) return;
  const std::string codice = voce->data(Qt::UserRole).toString().toStdString();
  const auto it = std::find(marcati_.begin(), marcati_.end(), codice);
  // Checking an already listed code adds nothing, and new ticks go at the end, so marcati_ holds
  // no duplicates and keeps the ticking order.
  if (voce->checkState() == Qt::Checked && it == marcati_.end()) marcati_.push_back(codice);
  if (voce->checkState() != Qt::Checked && it != marcati_.end()) marcati_.erase(it);
  // The button follows the count after every tick or untick.
  btnConfronta_->setEnabled(DialogoConfronto::NumeroConfrontabile(marcati_.size()));
}

void DialogoPercheNo::MostraScelto() {
  const QListWidgetItem* voce = lstCodici_->currentItem();
  if (!voce) return;
  const std::string codice = voce->data(Qt::UserRole).toString().toStdString();
  // A missing call is handled as a code with no explanation.
  const std::optional<core::Spiegazione> s = spiega_ ? spiega_(codice) : std::nullopt;
  // The table is emptied first, so a code without explanation leaves it empty with only the code
  // in the label.
  tblControlli_->setRowCount(0);
  lblCodice_->setText(Q(codice));
  if (!s) {
    lblEsito_->clear();
    return;
  }
  const std::vector<core::RigaControllo> righe = core::RigheControlli(s->Controlli, inglese_, separatore_);
  // The stopping check, when there is one, is compared with each row index below to mark that row.
  const std::optional<std::size_t> fermata = s->Fermata();
  tblControlli_->setRowCount(static_cast<int>(righe.size()));
  for (std::size_t r = 0; r < righe.size(); ++r) {
    const core::RigaControllo& riga = righe[r];
    // The pointers list the texts in header order, so column c takes testi[c].
    const std::string* testi[kColonne] = {&riga.Nome,   &riga.Valore,   &riga.Confronto,
                                          &riga.Limite, &riga.Rapporto, &riga.Esito};
    for (int c = 0; c < kColonne; ++c) {
      auto* cella = new QTableWidgetItem(Q(*testi[c]));
      cella->setToolTip(cella->text());
      // Only the result column is coloured, by the row's own pass or fail.
      if (c == kColonne - 1) cella->setForeground(riga.Superato ? kColoreSuperato : kColoreFallito);
      // The stopping row is shaded and bold across all six columns.
      if (fermata && *fermata == r) {
        cella->setBackground(kSfondoFermata);
        QFont f = cella->font();
        f.setBold(true);
        cella->setFont(f);
      }
      tblControlli_->setItem(static_cast<int>(r), c, cella);
    }
  }
  lblEsito_->setText(Q(core::TestoEsito(*s, inglese_)));
}

}  // namespace sizerion::ui
