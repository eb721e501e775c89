/*
 * Builds the main window: the wizard of pages and the side panel with the 3D view sit in a
 * splitter, and all of them share one ContestoPagine that owns the application state. The File,
 * Tools and Help menus are made here. The project commands go to DocumentoProgetto, which calls
 * back into this window to reset or restore the pages; each file it opens or writes joins the
 * FileRecenti list. Start-up runs the routes, panel and component page in a set order and then
 * records every numeric field's value, so File > New can replay both.
 */
#include "app/MainWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QSplitter>
#include <QTimer>
#include <QUrl>

#include "app/ContestoPagine.h"
#include "app/DialoghiProgetto.h"
#include "app/DialogoRicontrollo.h"
#include "app/DocumentoProgetto.h"
#include "app/FileRecenti.h"
#include "app/FinestraGuida.h"
#include "app/PannelloLaterale.h"
#include "app/routes/Percorsi.h"
#include "app/shared/BarraAzioni.h"
#include "app/shared/PaginaApplicazione.h"
#include "app/shared/PaginaComponente.h"
#include "app/shared/SuggerimentiCampi.h"
#include "core/catalog/ErroreFile.h"
#include "core/devices/Dispositivi.h"
#include "core/export/ListaCsv.h"
#include "core/io/ScritturaSicura.h"
#include "core/text/FormatoNumeri.h"
#include "report/AzioniEsterne.h"
#include "view3d/Vista3D.h"
#include "widgets/TFloatEdit.h"
#include "widgets/WizardControl.h"
#include "widgets/WizardPage.h"

namespace sizerion::ui {

namespace {

// Start width in pixels of the side panel; the stretch factors give any extra width to the wizard.
constexpr int kLarghezzaPannello = 300;

// Every numeric field shows its value through the engine's one number formatter, with the locale's
// decimal separator.
QString TestoCampo(double valore, int decimali, QChar separatore) {
  // Every '.' the formatter writes becomes the separator, so "2.50" shows as "2,50" when the
  // separator is a comma.
  QString testo = QString::fromStdString(core::FormatoFisso(valore, decimali));
  testo.replace(QLatin1Char('.'), separatore);
  return testo;
}

}  // namespace

MainWindow::MainWindow(const core::Catalogo& catalogo, const OpzioniAvvio& opzioni, QWidget* parent)
    : QMainWindow(parent),
      fileCatalogo_(opzioni.FileCatalogo),
      cartellaCatalogo_(opzioni.CartellaCatalogo.isEmpty() ? QDir::currentPath() : opzioni.CartellaCatalogo),
      salvaLingua_(opzioni.SalvaLingua),
      salvaFormule_(opzioni.SalvaFormule) {
  // Kept for CreaMenu, which builds the recent-projects list from them further down.
  fileRecentiIniziali_ = opzioni.FileRecenti;
  salvaFileRecenti_ = opzioni.SalvaFileRecenti;
  setAcceptDrops(true);
  setObjectName(QStringLiteral("Form1"));
  TFloatEdit::SetNumberFormat(TestoCampo);

  wizard_ = new WizardControl(this);
  wizard_->setObjectName(QStringLiteral("JvWizard1"));
  // The context comes first: the panel takes its state, and every page and route is built on it.
  ctx_ = std::make_unique<ContestoPagine>(*this, catalogo, *wizard_);
  pannello_ = new PannelloLaterale(ctx_->Stato(), this);
  ctx_->ImpostaPannello(*pannello_);
  pannello_->InstallaVista3D(new view3d::Vista3D);
  splitter_ = new QSplitter(Qt::Horizontal, this);
  splitter_->setHandleWidth(2);
  splitter_->setChildrenCollapsible(false);
  splitter_->addWidget(wizard_);
  splitter_->addWidget(pannello_);
  splitter_->setStretchFactor(0, 1);
  splitter_->setStretchFactor(1, 0);
  splitter_->setSizes({1000, kLarghezzaPannello});
  setCentralWidget(splitter_);

  // The pages: the two every route shares, then the routes, each with its own.
  applicazione_ = new PaginaApplicazione(*ctx_);
  // The component page is registered with the context before the routes are made; each route is
  // registered right after CreaPercorsi.
  componente_ = new PaginaComponente(*ctx_);
  ctx_->ImpostaComponente(*componente_);
  percorsi_ = CreaPercorsi(*ctx_);
  for (const auto& p : percorsi_) ctx_->ImpostaPercorso(*p);
  auto* catena = new WizardPage(QStringLiteral("wCat1"));
  didascalie_.Pagina(catena, "Catena cinematica", "Kinematic chain", " Catena cinematica", " Kinematic chain",
                     "", "");
  pagineSenzaPercorso_ << catena;
  for (int i = 0; i < 3; ++i) {
    auto* vuota = new WizardPage(QStringLiteral("JvWizardInteriorPage%1").arg(i + 1));
    vuota->SetCaption(QStringLiteral("??"));
    vuota->SetTitle(QStringLiteral("??"));
    pagineSenzaPercorso_ << vuota;
  }
  for (WizardPage* p : OrdinePagine()) wizard_->AddPage(p);
  // At start only the application page is enabled.
  for (WizardPage* p : wizard_->Pages()) p->SetPageEnabled(p == applicazione_);
  wizard_->SetActivePage(applicazione_);

  // Cancel closes the window, so it goes through closeEvent and the save question.
  connect(wizard_, &WizardControl::StartButtonClick, this, &MainWindow::MenuPrincipale);
  connect(wizard_, &WizardControl::CancelButtonClick, this, &QWidget::close);
  didascalie_.Testo(wizard_->StartButton(), "Menù principale", "Main menu");
  didascalie_.Testo(wizard_->BackButton(), "< &Indietro", "< &Back");
  didascalie_.Testo(wizard_->NextButton(), "&Avanti >", "&Next >");
  didascalie_.Testo(wizard_->CancelButton(), "&Esci", "E&xit");
  CreaMenu();
  // Every caption registered so far gets its Italian text now; ApplicaLingua below puts on the
  // language from the options.
  didascalie_.Applica(false);

  const QString lavoro = opzioni.CartellaLavoro.isEmpty() ? QDir::currentPath() : opzioni.CartellaLavoro;
  // The three callbacks fill Schermo in its field order: show the first page, restore after an
  // open, reset for New.
  documento_ = new DocumentoProgetto(*this, *ctx_,
                                     {[this] { wizard_->SetActivePage(applicazione_); },
                                      [this] { RipristinaSchermo(); }, [this] { NuovoSchermo(); }},
                                     lavoro);

  connect(documento_, &DocumentoProgetto::ProgettoUsato, this,
          [this](const QString& file) { recenti_->Aggiungi(file); });
  ctx_->ImpostaCambioTipo([this](core::TipoDispositivo tipo) { return documento_->CambiaTipo(tipo); });

  // Start-up of the window, in the order the routes rely on.
  core::StatoApplicazione& stato = ctx_->Stato();
  ApplicaLingua(opzioni.Inglese);
  ApplicaFormule(opzioni.Formule);
  documento_->AggiornaTitolo();
  const QString dati =
      opzioni.CartellaDati.isEmpty() ? QCoreApplication::applicationDirPath() : opzioni.CartellaDati;
  stato.CartellaDati = QDir::cleanPath(dati).toStdString();
  pannello_->AggiornaCartellaDati();
  stato.Caricamento = false;
  // The splash (CreaFinestraPrincipale) is on screen through all of this construction.
  for (const auto& p : percorsi_) p->CollegaScelte();
  componente_->PremiOrientamento(0, std::nullopt);
  for (const auto& p : percorsi_) p->Avvio();
  stato.NomeFileProgetto.clear();
  pannello_->CaricaModelloDi(core::kTipoModelloIniziale, core::kIndiceModelloIniziale);
  componente_->ScegliTipo(0);
  componente_->PremiOrientamento(4, true);
  // Whatever the start-up steps marked as changed is cleared, so an untouched window is an
  // unmodified, untitled project and closing it asks nothing.
  ctx_->ImpostaModificato(false);
  stato.SenzaNome = true;
  documento_->AggiornaTitolo();
  // These values, field by field, are what NuovoSchermo puts back on File > New.
  for (WizardPage* p : wizard_->Pages())
    for (TFloatEdit* campo : p->findChildren<TFloatEdit*>())
      valoriIniziali_.emplace_back(campo, campo->Value());
  // Only the line edits that exist now get the filter, which lets a project file dropped on a text
  // field open instead of being typed into it.
  for (QLineEdit* testo : findChildren<QLineEdit*>()) testo->installEventFilter(this);
}

// Does nothing for an empty name. The open is queued to run once control is back in the event
// loop; ApriProgetto reports its own failures, so its result is dropped.
void MainWindow::ApriDopoAvvio(const QString& nomeFile) {
  if (nomeFile.isEmpty()) return;
  // The full name: the title, the save folder and any message name the file the user opened.
  const QString completo = QFileInfo(nomeFile).absoluteFilePath();
  QTimer::singleShot(0, this, [this, completo] { (void)documento_->ApriProgetto(completo); });
}

// Deleting the splitter deletes the wizard with its pages and the panel while ctx_, a member
// destroyed only after this body, still exists.
MainWindow::~MainWindow() {
  // The pages and the panel go first: they use the context to the last.
  delete splitter_;
}

core::StatoApplicazione& MainWindow::Stato() { return ctx_->Stato(); }

// Merges the routes' page lists into one order that starts with the application and component
// pages. A page already placed is never moved or repeated. The new pages a route lists before such
// a page are inserted just ahead of it, and those after its last known page go to the end. From
// [A, C], the route [A, C, X, Y] gives [A, C, X, Y]; a next route [A, Z, X] puts Z before X,
// giving [A, C, Z, X, Y]. Pages of no route come last.
QList<WizardPage*> MainWindow::OrdinePagine() const {
  QList<WizardPage*> ordine = {applicazione_, componente_};
  for (const auto& percorso : percorsi_) {
    QList<WizardPage*> nuove;
    for (WizardPage* p : percorso->Pagine()) {
      const qsizetype gia = ordine.indexOf(p);
      if (gia < 0) {
        nuove << p;
        continue;
      }
      for (qsizetype k = 0; k < nuove.size(); ++k) ordine.insert(gia + k, nuove[k]);
      nuove.clear();
    }
    ordine << nuove;
  }
  return ordine << pagineSenzaPercorso_;
}

void MainWindow::CreaMenu() {
  QMenu* file = menuBar()->addMenu(QString());
  file->setObjectName(QStringLiteral("File1"));
  // The action starts with empty text; its captions go to didascalie_, which sets its text for
  // each language. The window context keeps its shortcut active anywhere in this window.
  const auto azione = [&](QMenu* menu, const char* nome, const char* italiano, const char* english) {
    QAction* a = menu->addAction(QString());
    a->setObjectName(QString::fromLatin1(nome));
    a->setShortcutContext(Qt::WindowShortcut);
    didascalie_.Testo(a, italiano, english);
    return a;
  };
  didascalie_.Titolo(file, "File", "File");
  QAction* nuovo = azione(file, "Nuovo1", "&Nuovo", "&New");
  nuovo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  connect(nuovo, &QAction::triggered, this, [this] { documento_->Nuovo(); });
  QAction* apri = azione(file, "Apri1", "&Apri...", "&Open");
  apri->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  connect(apri, &QAction::triggered, this, [this] { documento_->Apri(); });
  QAction* salva = azione(file, "Salva1", "Salva", "&Save");
  salva->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  connect(salva, &QAction::triggered, this, [this] { (void)documento_->Salva(); });
  QAction* salvaCome = azione(file, "SalvaCome1", "Salva &come...", "Save as...");
  salvaCome->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  connect(salvaCome, &QAction::triggered, this, [this] { (void)documento_->SalvaCome(); });
  QMenu* recenti = file->addMenu(QString());
  recenti->setObjectName(QStringLiteral("FileRecenti1"));
  didascalie_.Titolo(recenti, "Progetti recenti", "Recent projects");
  // Made while the menu is built, so recenti_ exists before the constructor's ApplicaLingua call
  // uses it.
  recenti_ = new FileRecenti(*recenti, fileRecentiIniziali_, salvaFileRecenti_);
  recenti_->Scelto = [this](const QString& f) { ApriRecente(f); };
  file->addSeparator();
  connect(azione(file, "Ricontrolla1", "Controlla i progetti con questo catalogo…",
                 "Check projects against this catalogue…"),
          &QAction::triggered, this, [this] {
            // A project chosen in that dialog opens only after the save question lets the current
            // work go.
            DialogoRicontrollo::ApriPerCartella(
                this, *ctx_,
                [this](const QString& file) {
                  return documento_->DomandaSalvataggio() && documento_->ApriProgetto(file);
                },
                documento_->CartellaLavoro());
          });
  file->addSeparator();
  connect(azione(file, "EsportaLista1", "Esporta elenco...", "Export list..."), &QAction::triggered, this,
          &MainWindow::EsportaLista);
  QAction* stampa = azione(file, "Stampa1", "Stampa", "&Print");
  stampa->setShortcut(QKeySequence::Print);
  connect(stampa, &QAction::triggered, this, &MainWindow::StampaReport);
  connect(azione(file, "Preferenze1", "Preferenze", "Preferences"), &QAction::triggered, this,
          &MainWindow::Preferenze);
  // A user's change is applied to the fields and also handed to salvaFormule_ when one was given.
  formule_ = azione(file, "FormuleCampi1", "Formule nei campi", "Formulas in fields");
  formule_->setCheckable(true);
  connect(formule_, &QAction::triggered, this, [this](bool attive) {
    ApplicaFormule(attive);
    if (salvaFormule_) salvaFormule_(attive);
  });
  file->addSeparator();
  QAction* esci = azione(file, "Esci1", "Esci", "E&xit");
  esci->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  connect(esci, &QAction::triggered, this, &QWidget::close);
  QMenu* strumenti = menuBar()->addMenu(QString());
  strumenti->setObjectName(QStringLiteral("Strumenti1"));
  didascalie_.Titolo(strumenti, "Strumenti", "Tools");
  QMenu* lingua = strumenti->addMenu(QString());
  lingua->setObjectName(QStringLiteral("Lingua1"));
  didascalie_.Titolo(lingua, "Lingua", "Language");
  // Each language by its own name, the same whatever language is on.
  auto* gruppoLingua = new QActionGroup(this);
  gruppoLingua->setExclusive(true);
  linguaItaliano_ = azione(lingua, "LinguaItaliano1", "Italiano", "Italiano");
  linguaInglese_ = azione(lingua, "LinguaInglese1", "English", "English");
  for (QAction* a : {linguaItaliano_, linguaInglese_}) {
    a->setCheckable(true);
    gruppoLingua->addAction(a);
  }
  connect(linguaItaliano_, &QAction::triggered, this, [this] { ScegliLingua(false); });
  connect(linguaInglese_, &QAction::triggered, this, [this] { ScegliLingua(true); });
  QMenu* aiuto = menuBar()->addMenu(QString());
  aiuto->setObjectName(QStringLiteral("Aiuto1"));
  didascalie_.Titolo(aiuto, "Aiuto", "Help");
  QAction* guida = azione(aiuto, "AiutoAiuto1", "Aiuto", "Help");
  guida->setShortcut(QKeySequence::HelpContents);
  connect(guida, &QAction::triggered, this, &MainWindow::MostraGuida);
  connect(azione(aiuto, "Informazioni1", "Informazioni", "Information"), &QAction::triggered, this,
          &MainWindow::MostraInformazioni);
}

// Sets the language in the state first, then every part that has texts; the guide and information
// windows are updated only when they exist.
void MainWindow::ApplicaLingua(bool inglese) {
  ctx_->Stato().ImpostaLingua(inglese);
  TFloatEdit::SetEnglish(inglese);
  didascalie_.Applica(inglese);
  (inglese ? linguaInglese_ : linguaItaliano_)->setChecked(true);
  recenti_->ApplicaLingua(inglese);
  applicazione_->ApplicaLingua(inglese);
  componente_->ApplicaLingua(inglese);
  for (const auto& p : percorsi_) p->ApplicaLingua(inglese);
  pannello_->ApplicaLinguaLimiti(inglese);
  if (guida_) guida_->ApplicaLingua(inglese);
  if (informazioni_) informazioni_->ApplicaLingua(inglese);
  // After the pages: a field's tooltip is made of its caption in the language now on.
  ScriviSuggerimenti(*wizard_, ctx_->Stato().Inglese);
}

// The user's choice is also written through salvaLingua_; ApplicaLingua alone, as start-up calls
// it, writes nothing.
void MainWindow::ScegliLingua(bool inglese) {
  ApplicaLingua(inglese);
  if (salvaLingua_) salvaLingua_(inglese);
}

// Made only while guida_ is empty, in the current language; each call shows it, raises it and
// gives it focus.
void MainWindow::MostraGuida() {
  if (!guida_) {
    guida_ =
        new FinestraGuida(QDir(ctx_->CartellaDati()).filePath(QStringLiteral("docs/USER-GUIDE.md")), this);
    guida_->ApplicaLingua(ctx_->Stato().Inglese);
  }
  guida_->show();
  guida_->raise();
  guida_->activateWindow();
}

// open() shows it window-modal, so the main window cannot be used until it is closed.
void MainWindow::MostraInformazioni() {
  if (!informazioni_) {
    informazioni_ = new FinestraInformazioni(ctx_->CartellaDati(), cartellaCatalogo_, fileCatalogo_, this);
    informazioni_->ApplicaLingua(ctx_->Stato().Inglese);
  }
  informazioni_->open();
}

// Back to the wizard's start: every page but the application page is disabled, the application
// page and every route are reset, and the 3D view is hidden.
void MainWindow::AzzeraPercorso() {
  for (WizardPage* p : wizard_->Pages())
    if (p != applicazione_) p->SetPageEnabled(false);
  applicazione_->Azzera();
  for (const auto& p : percorsi_) p->Azzera();
  pannello_->MostraVista3D(false);
}

void MainWindow::MenuPrincipale() {
  AzzeraPercorso();
  wizard_->SetActivePage(applicazione_);
}

// File > New on screen: each route's Nuovo, the recorded start values, then the constructor's
// start-up steps in the same order, ending with the reset, an empty memo and the first page.
void MainWindow::NuovoSchermo() {
  for (const auto& p : percorsi_) p->Nuovo();
  for (const auto& [campo, valore] : valoriIniziali_)
    if (campo) campo->SetValue(valore);
  // The component page and the 3D view as start-up leaves them.
  componente_->Imposta(core::TipoDispositivo::Pinza);
  componente_->PremiOrientamento(0, std::nullopt);
  for (const auto& p : percorsi_) p->Avvio();
  pannello_->CaricaModelloDi(core::kTipoModelloIniziale, core::kIndiceModelloIniziale);
  componente_->ScegliTipo(0);
  componente_->PremiOrientamento(4, true);
  AzzeraPercorso();
  pannello_->CancellaMemo();
  wizard_->SetActivePage(applicazione_);
}

// File > Open on screen: the state already holds the file's values. The two shared pages take the
// device kind from it, then only that kind's route restores its pages.
void MainWindow::RipristinaSchermo() {
  // The route map shows the opened project's pages only, not those another route left enabled.
  for (WizardPage* p : wizard_->Pages())
    if (p != applicazione_) p->SetPageEnabled(false);
  const core::TipoDispositivo tipo = ctx_->Stato().TipoDispositivo;
  applicazione_->ScegliDaProgetto(core::ByteTipo(tipo));
  componente_->Imposta(tipo);
  componente_->RipristinaComponente();
  ctx_->PercorsoDi(tipo).RipristinaProgetto();
  pannello_->MostraProgetto(ctx_->Stato());
  pannello_->MostraVista3D(true);
}

// The menu check follows the same value, so the start-up setting from the options and a user's
// click stay in agreement.
void MainWindow::ApplicaFormule(bool attive) {
  formule_->setChecked(attive);
  for (WizardPage* p : wizard_->Pages())
    for (TFloatEdit* campo : p->findChildren<TFloatEdit*>()) campo->SetAllowExpression(attive);
}

void MainWindow::Preferenze() {
  AzioniProgramma& azioni = ctx_->Azioni();
  const report::EsitoAzione esito =
      azioni.AvviaKavo3D(azioni.Impostazioni(), core::AzioneKavo3D::Preferenze, ctx_->Stato().Inglese, {});
  if (esito.Fallita()) ctx_->Messaggio(TipoMessaggio::Errore, esito.Messaggio);
}

// Exports the current route's list as CSV. With no list the user is told to run the selection
// first, and no file dialog opens.
void MainWindow::EsportaLista() {
  const core::StatoApplicazione& stato = ctx_->Stato();
  const auto righe = ctx_->PercorsoCorrente().ListaDaEsportare();
  if (!righe) {
    ctx_->Messaggio(TipoMessaggio::Informazione,
                    ctx_->Tr("Nessun elenco da esportare: eseguire prima la selezione.",
                             "No list to export: run the selection first."));
    return;
  }
  // The project's name with .csv beside it, else a plain name in the working folder.
  const QString proposta =
      stato.SenzaNome || stato.NomeFileProgetto.empty()
          ? QDir(documento_->CartellaLavoro()).filePath(ctx_->Tr("elenco.csv", "list.csv"))
          : QFileInfo(QString::fromStdString(stato.NomeFileProgetto))
                .dir()
                .filePath(QFileInfo(QString::fromStdString(stato.NomeFileProgetto)).completeBaseName() +
                          QStringLiteral(".csv"));
  // The proposed name keeps the project's folder and all of its name but the last extension:
  // "/p/a.b.ext" proposes "/p/a.b.csv". An untitled project proposes list.csv or elenco.csv in the
  // working folder.
  DialoghiProgetto& dialoghi = documento_->Dialoghi();
  QString nome =
      dialoghi.FileDaSalvare(this, ctx_->Tr("Esporta elenco", "Export list"), proposta,
                             ctx_->Tr("File CSV (*.csv)", "CSV file (*.csv)"), QStringLiteral("csv"));
  if (nome.isEmpty()) return;
  // A name with no extension gets .csv, so "lista" becomes "lista.csv"; "lista.txt" is kept as it
  // is.
  if (QFileInfo(nome).suffix().isEmpty()) nome += QStringLiteral(".csv");
  const std::string csv =
      core::CsvListaDispositivo(core::DatiDispositivo(stato.TipoDispositivo), *righe, stato.Inglese);
  try {
    core::ScriviFileSicuro(nome.toStdString(), csv);
  } catch (const core::ErroreFile& e) {
    // A failed write is reported with the file's full native path and the engine's reason.
    dialoghi.Messaggio(
        this, DialoghiProgetto::Gravita::Errore, QStringLiteral("Sizerion"),
        ctx_->Tr("L'elenco non è stato esportato nel file \"", "The list was not exported to the file \"") +
            QDir::toNativeSeparators(QFileInfo(nome).absoluteFilePath()) + QStringLiteral("\": ") +
            QString::fromStdString(e.Motivo()),
        QString());
  }
}

// Prints the page that Print Report would, on a printer the user picks. With no current list or no
// chosen item the user is told, and nothing is printed when the page cannot be prepared or the
// printer dialog is cancelled.
void MainWindow::StampaReport() {
  const core::StatoApplicazione& stato = ctx_->Stato();
  // The report of the item chosen in a list that is still current, as Print Report prints it.
  if (!ctx_->PercorsoCorrente().ListaDaEsportare() || stato.CodiceSelezionato.empty()) {
    ctx_->Messaggio(TipoMessaggio::Informazione,
                    ctx_->Tr("Nessun report da stampare: eseguire la selezione e scegliere un elemento.",
                             "No report to print: run the selection and choose an item."));
    return;
  }
  std::optional<BarraAzioni::PaginaPronta> pronta = BarraAzioni::PreparaPagina(*ctx_);
  if (!pronta) return;
  QPrinter stampante(QPrinter::HighResolution);
  stampante.setDocName(QStringLiteral("Sizerion"));
  if (!ctx_->Azioni().ScegliStampante(stampante, this)) return;  // cancelled: nothing is printed
  QPainter pittore;
  if (!pittore.begin(&stampante)) {
    ctx_->Messaggio(TipoMessaggio::Errore,
                    ctx_->Tr("La stampante non può stampare.", "The printer cannot print."));
    return;
  }
  try {
    // Drawn into the printable rectangle in device pixels at the printer's own resolution.
    report::DisegnaPaginaIn(pittore, stampante.pageLayout().paintRectPixels(stampante.resolution()),
                            pronta->Pagina, pronta->Sorgenti);
  } catch (const core::ErroreFile& e) {
    // The painter is ended before the message, which names the file and the reason.
    pittore.end();
    ctx_->Messaggio(TipoMessaggio::Errore, QString::fromStdString(e.File() + ": " + e.Motivo()));
    return;
  }
  pittore.end();
}

// A recent or dropped name that is no longer a regular file is warned about and taken off the
// recent list; otherwise ApriFile asks the save question and opens it.
void MainWindow::ApriRecente(const QString& file) {
  if (!QFileInfo(file).isFile()) {
    documento_->Dialoghi().Messaggio(
        this, DialoghiProgetto::Gravita::Avviso, QStringLiteral("Sizerion"),
        ctx_->Tr("Il file di progetto \"", "The project file \"") +
            QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath()) +
            ctx_->Tr("\" non esiste più: è tolto dai progetti recenti.",
                     "\" is no longer there: it is taken off the recent projects."),
        QString());
    recenti_->Rimuovi(file);
    return;
  }
  (void)documento_->ApriFile(file);
}

namespace {

// The one local project file a drag carries, or empty.
QString FileProgettoTrascinato(const QMimeData* dati) {
  // Only a drag of exactly one URL qualifies; several files, or none, give an empty name.
  if (!dati || !dati->hasUrls() || dati->urls().size() != 1) return {};
  const QUrl url = dati->urls().front();
  if (!url.isLocalFile()) return {};
  const QString file = url.toLocalFile();
  // The extension is lower-cased and compared with each device's extension, so a project of any
  // device kind is accepted.
  const QString estensione = QFileInfo(file).suffix().toLower();
  for (const core::Dispositivo& d : core::Dispositivi())
    if (estensione == QString::fromLatin1(d.Estensione.data(), static_cast<qsizetype>(d.Estensione.size())))
      return file;
  return {};
}

}  // namespace

// For the filtered line edits, a project file dragged over them is accepted and the event is
// consumed, so the field never takes the path as text. All other events go to the base handler.
bool MainWindow::eventFilter(QObject* oggetto, QEvent* evento) {
  const QEvent::Type tipo = evento->type();
  if (tipo == QEvent::DragEnter || tipo == QEvent::DragMove || tipo == QEvent::Drop) {
    auto* trascina = static_cast<QDropEvent*>(evento);
    const QString file = FileProgettoTrascinato(trascina->mimeData());
    if (!file.isEmpty()) {
      trascina->acceptProposedAction();
      if (tipo == QEvent::Drop) QTimer::singleShot(0, this, [this, file] { ApriRecente(file); });
      return true;
    }
  }
  return QMainWindow::eventFilter(oggetto, evento);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (!FileProgettoTrascinato(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
  const QString file = FileProgettoTrascinato(event->mimeData());
  if (file.isEmpty()) return;
  event->acceptProposedAction();
  // Opened once the drop has ended, so that the file manager is not held by the save question.
  QTimer::singleShot(0, this, [this, file] { ApriRecente(file); });
}

// The document decides: with unsaved work it asks first, and a cancelled or failed save keeps the
// window open.
void MainWindow::closeEvent(QCloseEvent* event) {
  if (documento_->ChiusuraConsentita()) {
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace sizerion::ui
