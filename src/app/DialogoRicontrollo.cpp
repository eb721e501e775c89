/*
 * Checks a folder of projects on a std::thread while a modal dialog shows progress. Avvia starts
 * the thread. The thread collects the files and runs Esegui, sharing the atomic counters fatti_
 * and totale_ and the stop flag ferma_. It then stores the sorted results in esiti_ and queues
 * Finito back to the dialog's thread. Meanwhile a 100 ms timer polls the counters into the bar.
 * Finito joins the thread, writes the summary and fills the table, after which a row can be opened
 * or all rows exported. The destructor sets ferma_ and joins, so the thread never outlives the
 * catalogue it reads.
 */
#include "app/DialogoRicontrollo.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "app/ContestoPagine.h"
#include "core/catalog/ErroreFile.h"
#include "core/io/ScritturaSicura.h"

namespace sizerion::ui {

namespace {

// fromStdString reads the bytes as UTF-8.
QString Q(const std::string& testo) { return QString::fromStdString(testo); }

// Column indices of the result table. The last one, kColonne, is their count and sizes the header,
// width and cell arrays.
enum Colonna { kFile, kStato, kScelta, kAmmessa, kUtilizzo, kNuove, kNonPiu, kNota, kColonne };

std::string Unisci(const std::vector<std::string>& v) {
  std::string s;
  // Joins with ", ": {"A","B"} gives "A, B", and an empty vector gives an empty string.
  for (const std::string& x : v) s += (s.empty() ? "" : ", ") + x;
  return s;
}

}  // namespace

DialogoRicontrollo::DialogoRicontrollo(QWidget* parent, const core::Catalogo& catalogo, bool inglese,
                                       char separatore)
    : QDialog(parent), catalogo_(catalogo), inglese_(inglese), separatore_(separatore) {
  setObjectName(QStringLiteral("dlgRicontrollo"));
  // Picks the English or Italian literal by the flag fixed at construction. Both are read as
  // UTF-8.
  const auto T = [this](const char* it, const char* en) { return QString::fromUtf8(inglese_ ? en : it); };
  setWindowTitle(T("Controlla i progetti con questo catalogo", "Check projects against this catalogue"));
  resize(1100, 560);
  // The default work passes null and 0 as RicontrollaTutti's third and fourth arguments. A test
  // can replace Esegui before calling Avvia.
  Esegui = [](const std::vector<std::string>& file, const core::Catalogo& c,
              const std::function<void(std::size_t, std::size_t)>& avanzamento,
              const std::atomic<bool>* ferma,
              bool en) { return core::RicontrollaTutti(file, c, nullptr, 0, avanzamento, ferma, en); };

  lblStato_ = new QLabel(this);
  lblStato_->setObjectName(QStringLiteral("lblRicontrolloStato"));
  lblStato_->setWordWrap(true);
  barra_ = new QProgressBar(this);
  barra_->setObjectName(QStringLiteral("barRicontrollo"));
  tabella_ = new QTableWidget(0, kColonne, this);
  tabella_->setObjectName(QStringLiteral("tblRicontrollo"));
  tabella_->verticalHeader()->hide();
  tabella_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tabella_->setSelectionBehavior(QAbstractItemView::SelectRows);
  tabella_->setSelectionMode(QAbstractItemView::SingleSelection);
  tabella_->setWordWrap(false);
  tabella_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  tabella_->horizontalHeader()->setStretchLastSection(true);
  tabella_->setHorizontalHeaderLabels({T("Progetto", "Project"), T("Esito", "Result"),
                                       T("Articolo scelto", "Chosen item"), T("Ammesso", "Admitted"),
                                       T("Utilizzo", "Utilisation"), T("Ora ammessi", "Newly pass"),
                                       T("Non più ammessi", "No longer pass"), T("Nota", "Note")});
  // Widths for every column but the last, which stretches to fill the row.
  constexpr int kLarghezze[kColonne - 1] = {200, 200, 120, 70, 80, 120, 120};
  for (int c = 0; c < kColonne - 1; ++c) tabella_->setColumnWidth(c, kLarghezze[c]);
  // Hidden until MostraTabella fills it. The label and bar stand alone meanwhile.
  tabella_->hide();

  btnAnnulla_ = new QPushButton(T("Annulla", "Cancel"), this);
  btnAnnulla_->setObjectName(QStringLiteral("btnRicontrolloAnnulla"));
  btnApri_ = new QPushButton(T("Apri progetto", "Open project"), this);
  btnApri_->setObjectName(QStringLiteral("btnRicontrolloApri"));
  btnEsporta_ = new QPushButton(T("Esporta CSV...", "Export CSV..."), this);
  btnEsporta_->setObjectName(QStringLiteral("btnRicontrolloEsporta"));
  btnChiudi_ = new QPushButton(T("Chiudi", "Close"), this);
  btnChiudi_->setObjectName(QStringLiteral("btnRicontrolloChiudi"));
  for (QPushButton* b : {btnAnnulla_, btnApri_, btnEsporta_, btnChiudi_}) {
    // No button is default or auto-default, so Enter presses none of them.
    b->setAutoDefault(false);
    b->setDefault(false);
  }
  // Open, Export and Close wait for the results, so Cancel is the only button enabled during the
  // work.
  btnApri_->setEnabled(false);
  btnEsporta_->setEnabled(false);
  btnChiudi_->setEnabled(false);

  auto* piede = new QHBoxLayout;
  piede->addWidget(btnApri_);
  piede->addWidget(btnEsporta_);
  piede->addStretch(1);
  piede->addWidget(btnAnnulla_);
  piede->addWidget(btnChiudi_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblStato_);
  layout->addWidget(barra_);
  layout->addWidget(tabella_, 1);
  layout->addLayout(piede);

  timer_ = new QTimer(this);
  // The counters are polled ten times a second instead of being signalled from the thread.
  timer_->setInterval(100);
  connect(timer_, &QTimer::timeout, this, &DialogoRicontrollo::Aggiorna);
  connect(btnAnnulla_, &QPushButton::clicked, this, &DialogoRicontrollo::Annulla);
  connect(btnChiudi_, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnEsporta_, &QPushButton::clicked, this, &DialogoRicontrollo::Esporta);
  connect(btnApri_, &QPushButton::clicked, this, [this] { ApriRiga(tabella_->currentRow()); });
  connect(tabella_, &QTableWidget::cellDoubleClicked, this, [this](int riga, int) { ApriRiga(riga); });
  // Open stays disabled while the work runs and while no row is current (riga -1).
  connect(tabella_, &QTableWidget::currentCellChanged, this,
          [this](int riga, int, int, int) { btnApri_->setEnabled(riga >= 0 && !InCorso()); });
}

DialogoRicontrollo::~DialogoRicontrollo() {
  // Setting ferma_ first lets the work stop early. The join then waits, because the thread still
  // uses this object's members and the catalogue.
  ferma_ = true;
  if (lavoro_.joinable()) lavoro_.join();
}

DialogoRicontrollo* DialogoRicontrollo::ApriPerCartella(QWidget* finestra, ContestoPagine& ctx,
                                                        std::function<bool(const QString&)> apriProgetto,
                                                        const QString& cartellaIniziale) {
  const QString cartella = ctx.Azioni().ScegliCartella(
      finestra, ctx.Tr("Cartella dei progetti", "Folder of the projects"), cartellaIniziale);
  if (cartella.isEmpty()) return nullptr;
  // The separator of the figures, as the verification pages show theirs.
  const QString punto = QLocale().decimalPoint();
  // Only a one-character ASCII decimal point is kept. A longer or non-ASCII one falls back to '.'.
  const char separatore = punto.size() == 1 && punto.at(0).unicode() > 0 && punto.at(0).unicode() < 128
                              ? static_cast<char>(punto.at(0).unicode())
                              : '.';
  auto* dialogo = new DialogoRicontrollo(finestra, ctx.Catalogo(), ctx.Stato().Inglese, separatore);
  // Qt deletes the dialog when it closes, so the returned pointer is only valid until then.
  dialogo->setAttribute(Qt::WA_DeleteOnClose);
  dialogo->ApriProgetto = std::move(apriProgetto);
  dialogo->ScegliFileCsv = ctx.Azioni().ScegliFileCsv;
  // Avvia runs before open(), so the work is already going when the dialog appears. open() shows
  // the dialog window-modal without blocking the caller.
  dialogo->Avvia(cartella);
  dialogo->open();
  return dialogo;
}

void DialogoRicontrollo::Avvia(const QString& cartella) {
  cartella_ = cartella;
  const auto T = [this](const char* it, const char* en) { return QString::fromUtf8(inglese_ ? en : it); };
  lblStato_->setText(T("Controllo dei progetti in %1...", "Checking the projects in %1...")
                         .arg(QDir::toNativeSeparators(cartella)));
  // The folder is walked on the work's thread too: a network share may take its time to list.
  lavoro_ = std::thread([this, dir = cartella.toStdString()] {
    core::FileDaControllare daControllare = core::RaccogliProgetti({dir});
    // Set before the work starts. From the next poll on, the timer turns the busy bar into a
    // counted one.
    totale_ = daControllare.File.size();
    std::vector<core::EsitoRicontrollo> esiti = Esegui(
        daControllare.File, catalogo_, [this](std::size_t fatti, std::size_t) { fatti_ = fatti; }, &ferma_,
        inglese_);
    // Files RaccogliProgetti refused become results of their own, so they get rows too.
    for (core::EsitoRicontrollo& e : daControllare.Rifiutati) esiti.push_back(std::move(e));
    // Sorts by file name. stable_sort keeps entries with the same File in their prior order.
    std::stable_sort(
        esiti.begin(), esiti.end(),
        [](const core::EsitoRicontrollo& a, const core::EsitoRicontrollo& b) { return a.File < b.File; });
    esiti_ = std::move(esiti);
    // A queued call, so Finito runs on the dialog's thread once esiti_ is complete.
    QMetaObject::invokeMethod(this, &DialogoRicontrollo::Finito, Qt::QueuedConnection);
  });
  timer_->start();
}

void DialogoRicontrollo::Aggiorna() {
  const std::size_t totale = totale_;
  // While totale_ is 0 (folder still being listed, or empty), a 0..0 range makes the bar show a
  // busy animation.
  if (totale == 0) {
    barra_->setRange(0, 0);
    return;
  }
  // A bar's range is an int: the counts are shown in thousandths of the whole.
  barra_->setRange(0, 1000);
  // Multiplying before dividing keeps small fractions from truncating to 0. For example, 37 of 250
  // gives 37*1000/250 = 148.
  barra_->setValue(static_cast<int>(fatti_ * 1000 / totale));
  barra_->setFormat(QStringLiteral("%1 / %2").arg(fatti_.load()).arg(totale));
}

void DialogoRicontrollo::Annulla() {
  // Only a request: the thread reads ferma_ and Finito still runs when it returns. annullato_
  // makes Finito prefix the cancel line.
  annullato_ = true;
  ferma_ = true;
  btnAnnulla_->setEnabled(false);
}

void DialogoRicontrollo::Finito() {
  // Joining here makes InCorso false and lets esiti_ be read with the thread finished.
  if (lavoro_.joinable()) lavoro_.join();
  timer_->stop();
  // One last poll so the counts are final, although MostraTabella then hides the bar.
  Aggiorna();
  const core::SommaRicontrollo s = core::SommaDi(esiti_);
  const auto T = [this](const char* it, const char* en) { return QString::fromUtf8(inglese_ ? en : it); };
  QString testo =
      T("Controllati %1, invariati %2, articolo scelto non più ammesso %3, lista cambiata %4, "
        "rifiutati %5.",
        "Checked %1, unchanged %2, chosen item no longer admitted %3, list changed %4, refused %5.")
          .arg(s.Controllati)
          .arg(s.Invariati)
          .arg(s.SceltaNonAmmessa)
          .arg(s.ListaCambiata)
          .arg(s.Rifiutati);
  // For example, "Cancelled: 12 of 40 projects checked. " followed by the summary.
  if (annullato_)
    testo = T("Annullato: %1 di %2 progetti controllati. ", "Cancelled: %1 of %2 projects checked. ")
                .arg(fatti_.load())
                .arg(totale_.load()) +
            testo;
  lblStato_->setText(testo);
  btnAnnulla_->setEnabled(false);
  btnChiudi_->setEnabled(true);
  // Export is offered only when there is at least one row.
  btnEsporta_->setEnabled(!esiti_.empty());
  MostraTabella();
}

void DialogoRicontrollo::MostraTabella() {
  tabella_->setRowCount(static_cast<int>(esiti_.size()));
  // Paths are shown relative to the checked folder. The first column's tooltip keeps the full
  // path.
  const QDir cartella(cartella_);
  for (int r = 0; r < static_cast<int>(esiti_.size()); ++r) {
    const core::EsitoRicontrollo& e = esiti_[static_cast<std::size_t>(r)];
    const bool rifiutato = e.Esito == core::EsitoRicontrollo::Stato::Rifiutato;
    QString ammessa;
    QString utilizzo;
    // Admitted and utilisation stay blank for refused files and for projects with no chosen item.
    if (!rifiutato && !e.Scelta.empty()) {
      ammessa = QString::fromUtf8(e.AmmessaOra ? (inglese_ ? "yes" : "sì") : "no");
      // Written with the decimal separator picked when the dialog opened.
      utilizzo = Q(core::TestoRapporto(e.UtilizzoOra, separatore_));
    }
    const QString celle[kColonne] = {QDir::toNativeSeparators(cartella.relativeFilePath(Q(e.File))),
                                     Q(core::TestoStato(e.Esito, inglese_)),
                                     Q(e.Scelta),
                                     ammessa,
                                     utilizzo,
                                     Q(Unisci(e.NuoveAmmesse)),
                                     Q(Unisci(e.NonPiuAmmesse)),
                                     Q(rifiutato ? e.Messaggio : e.NotaScelta)};
    for (int c = 0; c < kColonne; ++c) {
      auto* cella = new QTableWidgetItem(celle[c]);
      if (c == kFile) cella->setToolTip(QDir::toNativeSeparators(Q(e.File)));
      // A refusal or a note is often longer than its column.
      if (c == kNota) cella->setToolTip(celle[c]);
      // Rows whose result changed are coloured, grey for a refusal and red otherwise. Other rows
      // keep the default colour.
      if (e.Cambiato()) cella->setForeground(rifiutato ? QColor(130, 130, 130) : QColor(190, 0, 0));
      tabella_->setItem(r, c, cella);
    }
  }
  tabella_->show();
  barra_->hide();
  btnAnnulla_->hide();
}

void DialogoRicontrollo::ApriRiga(int riga) {
  // Ignores an out-of-range row, such as -1 from currentRow with nothing current, and a missing
  // ApriProgetto.
  if (riga < 0 || riga >= static_cast<int>(esiti_.size()) || !ApriProgetto) return;
  // The dialog closes only when the project opened. On false it stays, so another row can be
  // tried.
  if (ApriProgetto(Q(esiti_[static_cast<std::size_t>(riga)].File))) accept();
}

void DialogoRicontrollo::Esporta() {
  if (!ScegliFileCsv) return;
  // Proposes recheck.csv inside the checked folder.
  const QString file = ScegliFileCsv(this, QDir(cartella_).filePath(QStringLiteral("recheck.csv")));
  if (file.isEmpty()) return;
  try {
    // Only ErroreFile is caught. Its file and reason go into a warning box over this dialog.
    core::ScriviFileSicuro(file.toStdString(), core::CsvRicontrollo(esiti_));
  } catch (const core::ErroreFile& e) {
    QMessageBox::warning(this, windowTitle(), Q(e.File() + ": " + e.Motivo()));
  }
}

}  // namespace sizerion::ui
