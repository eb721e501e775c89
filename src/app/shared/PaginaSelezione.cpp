/*
 * Shows a route's selection list in a two-column grid: each line's text, and its utilisation with
 * a mark for extrapolated values. A route fills the grid through Riempi with its lines and a
 * Regole of callbacks that say which rows have a code and what choosing, entering, Next,
 * explaining and exporting do. When no line has a code and the route can explain its candidates,
 * the closest items are shown below the lines as rows that cannot be chosen. Moves made from code
 * set spostamento_, so the cell-change and check-change handlers leave them alone; the code then
 * updates the memo, limits and callbacks itself. Next stores the chosen row in Tag and on the
 * options page, and enables that page only when the route's Avanti accepts it.
 */
#include "app/shared/PaginaSelezione.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/ContestoPagine.h"
#include "app/PannelloLaterale.h"
#include "app/Percorso.h"
#include "app/shared/DialogoConfronto.h"
#include "app/shared/DialogoPercheNo.h"
#include "app/shared/GrigliaRisultati.h"
#include "app/shared/OrdineColonne.h"
#include "app/shared/PaginaOpzioni.h"
#include "core/explain/SpiegazioneProgetto.h"
#include "core/limits/LimitiElemento.h"

namespace sizerion::ui {

namespace {

// Width in pixels of the line column; the utilisation column takes the rest, being the last
// section and stretched.
constexpr int kLarghezzaColonna = 560;
// Used both as the palette's text colour and as each cell's foreground.
const QColor kColoreRighe(236, 60, 18);

}  // namespace

PaginaSelezione::PaginaSelezione(ContestoPagine& contesto, PaginaOpzioni& opzioni)
    : Pagina(QStringLiteral("wAttSlz"), contesto), opzioni_(opzioni) {
  griglia_ = new QTableWidget(Body());
  griglia_->setObjectName(QStringLiteral("StringGridAtt"));
  griglia_->setColumnCount(2);
  // One row before any list, so ScriviUtilizzo below has a cell to write.
  griglia_->setRowCount(1);
  griglia_->setColumnWidth(0, kLarghezzaColonna);
  griglia_->horizontalHeader()->setStretchLastSection(true);
  griglia_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // Hidden, yet OrdineColonne reorders its sections to show the rows sorted while each keeps its
  // index.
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
  // Enabled by MarcaCambiata once the marked rows are a number DialogoConfronto accepts.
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
  // This also writes the header labels, which the column count alone leaves empty.
  ScriviUtilizzo();

  // The lambda takes only the new current row; the column and the previous cell are ignored.
  connect(griglia_, &QTableWidget::currentCellChanged, this, [this](int riga) { RigaCambiata(riga); });
  connect(btnPercheNo_, &QPushButton::clicked, this, [this] { PercheNo(griglia_->currentRow()); });
  // A closest row is not chosen: a double click on it asks why it was not admitted.
  connect(griglia_, &QTableWidget::cellDoubleClicked, this, [this](int riga) {
    if (static_cast<std::size_t>(riga) < viciniElementi_.size() && !viciniElementi_[riga].empty())
      PercheNo(riga);
  });
  connect(griglia_, &QTableWidget::cellClicked, this, [this](int riga) {
    // A click on a row that cannot be chosen still tells "Why not?" which closest item is meant.
    if (!RigaConCodice(riga)) {
      spostamento_ = true;
      // NoUpdate makes the row current without selecting it. spostamento_ keeps RigaCambiata from
      // choosing it, and "Why not?" later reads this current row.
      griglia_->setCurrentCell(riga, 0, QItemSelectionModel::NoUpdate);
      spostamento_ = false;
    }
  });
  // The filter handles the Copy key sequence on the grid.
  griglia_->installEventFilter(this);
  // First row 0: every row of this grid takes part in sorting.
  ordine_ = std::make_unique<OrdineColonne>(*griglia_, 0);
  connect(btnConfronta_, &QPushButton::clicked, this, [this] { Confronta(); });
  // itemChanged also fires when text or flags are set; MarcaCambiata keeps only user check
  // changes.
  connect(griglia_, &QTableWidget::itemChanged, this, &PaginaSelezione::MarcaCambiata);
  OnEnterPage = [this](WizardPage*) { EntraPagina(); };
  OnNextButtonClick = [this](bool& stop) { Avanti(stop); };
}

void PaginaSelezione::Riempi(const std::vector<std::string>& righe, Regole regole) {
  viciniElementi_.clear();
  // The options belong to a row of the list before; a new list is entered before them.
  opzioni_.SetPageEnabled(false);
  regole_ = std::move(regole);
  righe_ = righe;
  // Marks belong to the old list's rows; Compare goes off with them.
  marcati_.clear();
  btnConfronta_->setEnabled(false);
  // The limits shown were those of a row of the old list.
  ctx_.Pannello().CancellaLimiti();
  ScriviRighe();
}

void PaginaSelezione::ScriviRighe() {
  // A local copy: closest lines are only displayed, and righe_ keeps the route's lines.
  // RicostruisciTesti tells that closest lines are shown by righe_.size() being less than the row
  // count.
  std::vector<std::string> righe = righe_;
  // A route that gave flags gets one per line, the missing ones false; for example, 3 lines with
  // flags {true, false} become {true, false, false}. Empty flags stay empty and mean every row has
  // a code.
  regole_.Codici.resize(regole_.Codici.empty() ? 0 : righe_.size());
  viciniElementi_.assign(righe.size(), std::string());
  // No line with a code: the items that came closest follow the verification's lines, each with the
  // check that stopped it; "Why not?" explains any of them.
  bool conCodice = false;
  // Stops at the first row with a code. With empty flags and no lines the loop does not run, so an
  // empty list can still get closest items.
  for (std::size_t i = 0; i < righe_.size() && !conCodice; ++i)
    conCodice = RigaConCodice(static_cast<int>(i));
  if (!conCodice && regole_.Candidati && regole_.Spiega) {
    const std::vector<core::ElementoVicino> elementi = core::PiuVicini(regole_.Candidati(), regole_.Spiega);
    const std::vector<std::string> vicini = GrigliaRisultati::RigheVicini(
        core::TestoPiuVicini(elementi, ctx_.Stato().Inglese, regole_.Separatore));
    if (!vicini.empty()) {
      // Every row is then without a code: the route's lines had none, and a closest line is never
      // chosen.
      regole_.Codici.assign(righe.size() + vicini.size(), false);
      righe.insert(righe.end(), vicini.begin(), vicini.end());
      // The heading, then one line per item.
      viciniElementi_.emplace_back();
      // viciniElementi_ is padded with empty names for the route's lines and the heading, so each
      // closest line's row index finds its item. For example, 2 lines, the heading and 3 items
      // give indices 3, 4 and 5.
      for (const core::ElementoVicino& v : elementi) viciniElementi_.push_back(v.Elemento);
    }
  }
  // Clearing, refilling and setting check states would otherwise run the row-change and mark
  // handlers.
  spostamento_ = true;
  griglia_->clearContents();
  // An empty list keeps one blank row rather than none.
  griglia_->setRowCount(righe.empty() ? 1 : static_cast<int>(righe.size()));
  for (std::size_t i = 0; i < righe.size(); ++i) {
    auto* cella = new QTableWidgetItem(QString::fromStdString(righe[i]));
    cella->setForeground(kColoreRighe);
    cella->setToolTip(cella->text());
    if (!RigaConCodice(static_cast<int>(i))) {
      // Only enabled: the row can be neither selected nor checked.
      cella->setFlags(Qt::ItemIsEnabled);
    } else if (regole_.Spiega) {
      // A row with a code carries the box that marks it for "Compare".
      cella->setFlags(cella->flags() | Qt::ItemIsUserCheckable);
      // Marks are kept by the row's whole text, so a rebuild of the same lines keeps them checked.
      const bool marcata = std::find(marcati_.begin(), marcati_.end(), righe[i]) != marcati_.end();
      cella->setCheckState(marcata ? Qt::Checked : Qt::Unchecked);
    }
    griglia_->setItem(static_cast<int>(i), 0, cella);
  }
  ScriviUtilizzo();
  // The sort of the last header click is applied to the new rows, which were written in the list's
  // own order.
  ordine_->Riapplica();
  // A list without a code has no row to look chosen.
  if (RigaConCodice(RigaDaMostrare())) {
    griglia_->setCurrentCell(0, 0);
  } else {
    // No current cell and no selection, so nothing on the grid looks chosen.
    griglia_->setCurrentCell(-1, -1);
    griglia_->clearSelection();
  }
  spostamento_ = false;
}

PaginaSelezione::~PaginaSelezione() = default;

void PaginaSelezione::Svuota() {
  // No lines and empty rules: one blank row, no flags, and therefore no closest items.
  Riempi({}, {});
  // The next list shows its first row with a code.
  SetTag(0);
  SetPageEnabled(false);
  // The choice made on the list goes with it; one an opened file saved waits for its list.
  core::StatoApplicazione& stato = ctx_.Stato();
  // The flag set means a saved choice from an opened file still waits for the list it belongs to.
  if (!stato.SceltaDaRipristinare) stato.Scelta.reset();
}

void PaginaSelezione::Apri(const Nome& nome) {
  nome_ = nome;
  RicostruisciTesti();
  SetPageEnabled(true);
  const core::StatoApplicazione& stato = ctx_.Stato();
  // The saved row is 1-based and Tag is 0-based. For example, a saved Riga 3 makes row 2 the row
  // to show; a Riga of 0 or less gives 0.
  SetTag(stato.SceltaDaRipristinare && stato.Scelta && stato.Scelta->Riga > 0 ? stato.Scelta->Riga - 1 : 0);
}

QStringList PaginaSelezione::Righe() const {
  QStringList righe;
  // Rows in the model's order, not the sorted display order; a missing cell gives an empty text.
  for (int r = 0; r < griglia_->rowCount(); ++r) righe << QString::fromStdString(TestoRiga(r));
  return righe;
}

int PaginaSelezione::RigaCorrente() const { return griglia_->currentRow(); }

std::optional<std::vector<core::RigaSpiegata>> PaginaSelezione::RigheDaEsportare() const {
  // Nothing to export while the page is disabled or when the route gives no explained rows.
  if (!PageEnabled() || !regole_.RigheSpiegate) return std::nullopt;
  return regole_.RigheSpiegate(ctx_.Stato().Inglese);
}

std::string PaginaSelezione::TestoRiga(int riga) const {
  const QTableWidgetItem* cella = griglia_->item(riga, 0);
  return cella ? cella->text().toStdString() : std::string();
}

bool PaginaSelezione::RigaConCodice(int riga) const {
  // Empty flags make every index count as a row with a code, even -1 or one beyond the rows.
  if (regole_.Codici.empty()) return true;
  return riga >= 0 && static_cast<std::size_t>(riga) < regole_.Codici.size() &&
         regole_.Codici[static_cast<std::size_t>(riga)];
}

int PaginaSelezione::RigaDaMostrare() const {
  // The remembered row is used when it exists and has a code. Otherwise the first row with a code
  // is used, and otherwise 0, which has none.
  if (Tag() >= 0 && Tag() < griglia_->rowCount() && RigaConCodice(Tag())) return Tag();
  for (int r = 0; r < griglia_->rowCount(); ++r)
    if (RigaConCodice(r)) return r;
  return 0;
}

void PaginaSelezione::EntraPagina() {
  const int riga = RigaDaMostrare();
  // The move is not the user's choice: Scegli must not run, and the memo, Entra and limits follow
  // explicitly below.
  spostamento_ = true;
  if (RigaConCodice(riga)) {
    griglia_->setCurrentCell(riga, 0);
    griglia_->selectRow(riga);
  } else {
    griglia_->setCurrentCell(-1, -1);
    griglia_->clearSelection();
  }
  spostamento_ = false;
  ScriviMemoRiga(riga);
  // Entra only for a row with a code; a list of messages or closest items gives the route nothing.
  if (regole_.Entra && RigaConCodice(riga)) regole_.Entra(TestoRiga(riga));
  MostraLimiti(riga);
}

void PaginaSelezione::RigaCambiata(int riga) {
  // The memo follows the user's moves here; moves from code write it themselves.
  if (!spostamento_) ScriviMemoRiga(riga);
  // A row of -1 comes when the current cell is cleared.
  if (spostamento_ || riga < 0 || !regole_.Scegli || !RigaConCodice(riga)) return;
  regole_.Scegli(TestoRiga(riga));
  MostraLimiti(riga);
}

void PaginaSelezione::MarcaCambiata(QTableWidgetItem* cella) {
  // Only a check the user changed on a checkable line cell counts; refills from code set
  // spostamento_.
  if (spostamento_ || cella == nullptr || cella->column() != 0 || !(cella->flags() & Qt::ItemIsUserCheckable))
    return;
  const std::string codice = cella->text().toStdString();
  const auto it = std::find(marcati_.begin(), marcati_.end(), codice);
  // The two tests keep marcati_ free of duplicates and drop a text only when it was marked.
  if (cella->checkState() == Qt::Checked && it == marcati_.end()) marcati_.push_back(codice);
  if (cella->checkState() != Qt::Checked && it != marcati_.end()) marcati_.erase(it);
  // DialogoConfronto decides from the count alone whether Compare may open.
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
  // Without a current row, row 0 is taken.
  const int riga = std::max(griglia_->currentRow(), 0);
  if (!RigaConCodice(riga)) {
    // A message of the verification is shown to be read, never taken for a code.
    stop = true;
    ctx_.Messaggio(TipoMessaggio::Informazione,
                   ctx_.Tr("Scegliere una riga con un codice", "Choose a row with a code"));
    return;
  }
  // Tag makes RigaDaMostrare return to this row when the page is entered again.
  SetTag(riga);
  // 1-based, as the options page counts rows, and set before the route's Avanti. A refusal leaves
  // the options page disabled.
  opzioni_.ImpostaRiga(riga + 1);
  if (!regole_.Avanti || !regole_.Avanti(riga, TestoRiga(riga))) {
    stop = true;
    return;
  }
  // Only an accepted row opens the options page; Riempi disables it again for a new list.
  opzioni_.SetPageEnabled(true);
}

void PaginaSelezione::ScriviUtilizzo() {
  // The line column's header stays empty; the utilisation title follows the language.
  griglia_->setHorizontalHeaderLabels(
      {QString(), QString::fromStdString(core::TitoloUtilizzo(ctx_.Stato().Inglese))});
  const std::vector<std::string> testi =
      regole_.Utilizzo ? regole_.Utilizzo(ctx_.Stato().Inglese) : std::vector<std::string>{};
  estrapolazioni_ =
      regole_.Estrapolazioni ? regole_.Estrapolazioni(ctx_.Stato().Inglese) : std::vector<std::string>{};
  for (int r = 0; r < griglia_->rowCount(); ++r) {
    const auto i = static_cast<std::size_t>(r);
    // A new cell per row on each call; rows beyond the route's texts get empty cells, including
    // closest lines and the blank row.
    auto* cella = new QTableWidgetItem(i < testi.size() ? QString::fromStdString(testi[i]) : QString());
    cella->setForeground(kColoreRighe);
    // The row's utilisation is chosen with its line, and only then.
    if (!RigaConCodice(r)) cella->setFlags(Qt::ItemIsEnabled);
    if (i < estrapolazioni_.size() && !estrapolazioni_[i].empty()) {
      // The tooltip gets the plain utilisation and the note. The mark is added to the cell's text
      // only afterwards.
      cella->setToolTip(cella->text() + QLatin1Char('\n') + QString::fromStdString(estrapolazioni_[i]));
      cella->setText(GrigliaRisultati::kMarcaEstrapolazione + cella->text());
    }
    griglia_->setItem(r, 1, cella);
  }
}

void PaginaSelezione::ScriviMemoRiga(int riga) {
  // The memo is the side panel's: this page clears only what it wrote itself.
  const auto i = static_cast<std::size_t>(riga);
  // Only a row with a code and a non-empty note writes the memo; any other row clears the memo
  // only when this page wrote it.
  if (riga >= 0 && i < estrapolazioni_.size() && !estrapolazioni_[i].empty() && RigaConCodice(riga)) {
    ctx_.Pannello().ScriviMemo(
        {QString::fromStdString(TestoRiga(riga)),
         GrigliaRisultati::kMarcaEstrapolazione + QString::fromStdString(estrapolazioni_[i])});
    memoScritto_ = true;
  } else if (memoScritto_) {
    ctx_.Pannello().CancellaMemo();
    memoScritto_ = false;
  }
}

std::string PaginaSelezione::PrimoVicino() const {
  // The first non-empty name is the first closest item, since the route's lines and the heading
  // have empty names.
  for (const std::string& e : viciniElementi_)
    if (!e.empty()) return e;
  return {};
}

void PaginaSelezione::PercheNoPrimoVicino() {
  // The same scan as PrimoVicino, but it opens "Why not?" on that item's row.
  for (std::size_t i = 0; i < viciniElementi_.size(); ++i) {
    if (!viciniElementi_[i].empty()) {
      PercheNo(static_cast<int>(i));
      return;
    }
  }
}

bool PaginaSelezione::eventFilter(QObject* oggetto, QEvent* evento) {
  if (oggetto == griglia_ && evento->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(evento)->matches(QKeySequence::Copy)) {
    const int riga = griglia_->currentRow();
    // Nothing is copied from a row without a code or when the route gave no lines, for example
    // when only closest items are shown.
    if (riga >= 0 && RigaConCodice(riga) && !righe_.empty()) {
      const std::string testo = TestoRiga(riga);
      // The code is the text before the first space: "ABC 12 ..." copies "ABC", and a line without
      // a space is copied whole.
      QGuiApplication::clipboard()->setText(QString::fromStdString(testo.substr(0, testo.find(' '))));
    }
    // The Copy key is consumed on the grid even when nothing was copied, so the table's own copy
    // never runs.
    return true;
  }
  return Pagina::eventFilter(oggetto, evento);
}

void PaginaSelezione::PercheNo(int riga) {
  if (!regole_.Candidati || !regole_.Spiega) return;
  const auto i = static_cast<std::size_t>(riga);
  // A row without a closest item, or a row of -1, passes an empty item name.
  DialogoPercheNo::Apri(this, regole_.Candidati(), regole_.Spiega, ctx_.Stato().Inglese, regole_.Separatore,
                        riga >= 0 && i < viciniElementi_.size() ? viciniElementi_[i] : std::string());
}

void PaginaSelezione::RicostruisciTesti() {
  // The closest items' lines are the engine's, built again in the language now on.
  if (righe_.size() < static_cast<std::size_t>(griglia_->rowCount())) {
    const int riga = griglia_->currentRow();
    ScriviRighe();
    // The closest row the user pointed at stays pointed at, still not chosen.
    if (riga >= 0) {
      spostamento_ = true;
      // Clamped because the rebuilt list can have fewer rows than before.
      griglia_->setCurrentCell(std::clamp(riga, 0, griglia_->rowCount() - 1), 0,
                               QItemSelectionModel::NoUpdate);
      spostamento_ = false;
    }
  }
  ScriviUtilizzo();
  // The memo is rewritten in the new language only when this page wrote it.
  if (memoScritto_) ScriviMemoRiga(griglia_->currentRow());
  // Before Apri the page has no route name, and the placeholder captions stay.
  if (!nome_) return;
  SetCaption(ctx_.Tr(nome_->Didascalia.Italiano, nome_->Didascalia.English));
  SetTitle(ctx_.Tr(nome_->Titolo.Italiano, nome_->Titolo.English));
  SetSubtitle(ctx_.Tr(" Selezionare il codice dell'attuatore", " Select actuator code"));
}

}  // namespace sizerion::ui
