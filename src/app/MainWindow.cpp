#include "app/MainWindow.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>
#include <iterator>

#include "app/DialoghiProgetto.h"

#include "app/MessaggiUtente.h"
#include "app/SplashWindow.h"
#include "app/pages/PagineDeceleratore.h"
#include "app/pages/PagineLineare.h"
#include "app/pages/PaginePinza.h"
#include "app/pages/PagineRotante.h"
#include "core/catalog/LettoreBinario.h"
#include "core/linear/RecordLineare.h"
#include "core/project/Progetto.h"
#include "core/view3d/NomiModelli.h"
#include "view3d/Vista3D.h"
#include "widgets/RadioGroup.h"
#include "widgets/TLabeledFloatEdit.h"
#include "widgets/WizardControl.h"
#include "widgets/WizardPage.h"

namespace sizerion::ui {

namespace {

constexpr int kLarghezzaPannello = 300;
constexpr int kAltezzaVista3D = 305;
constexpr int kAltezzaGrafico = 180;

// Project file extensions by device kind.
const char* const kEstensioniProgetto[] = {"pnz", "aln", "art", "dcl"};

// A filter written as "description|pattern|description|pattern" in the form Qt's dialogs take.
QString FiltroQt(const QString& filtro) {
  const QStringList parti = filtro.split(QLatin1Char('|'));
  QStringList voci;
  for (int i = 0; i + 1 < parti.size(); i += 2) voci << parti[i];
  return voci.join(QStringLiteral(";;"));
}

QToolButton* BottoneInterruttore(QWidget* parent, const QString& nome, const QString& testo) {
  auto* b = new QToolButton(parent);
  b->setObjectName(nome);
  b->setText(testo);
  b->setCheckable(true);
  b->setFixedSize(44, 32);
  // A pressed orientation or sign button must read as pressed at a glance.
  b->setStyleSheet(
      QStringLiteral("QToolButton { border: 1px solid #8c8c8c; border-radius: 3px; background: #fafafa; }"
                     "QToolButton:hover { background: #ececec; }"
                     "QToolButton:checked { background: #595959; color: white; border-color: #3c3c3c; }"));
  QFont f = b->font();
  f.setBold(true);
  b->setFont(f);
  return b;
}

}  // namespace

MainWindow::MainWindow(const core::Catalogo& catalogo, const OpzioniAvvio& opzioni, QWidget* parent)
    : QMainWindow(parent), catalogo_(catalogo), dialoghi_(std::make_unique<DialoghiProgetto>()) {
  setObjectName(QStringLiteral("Form1"));

  JvWizard1 = new WizardControl(this);
  JvWizard1->setObjectName(QStringLiteral("JvWizard1"));
  CreaPannelloLaterale();
  InstallaVista3D(new view3d::Vista3D);
  splitter_ = new QSplitter(Qt::Horizontal, this);
  splitter_->setHandleWidth(2);
  splitter_->setChildrenCollapsible(false);
  splitter_->addWidget(JvWizard1);
  splitter_->addWidget(pannello_);
  splitter_->setStretchFactor(0, 1);
  splitter_->setStretchFactor(1, 0);
  splitter_->setSizes({1000, kLarghezzaPannello});
  setCentralWidget(splitter_);

  pagPinza_ = new PaginePinza(*this);
  pagLineare_ = new PagineLineare(*this);
  pagRotante_ = new PagineRotante(*this);
  pagDecel_ = new PagineDeceleratore(*this);
  CreaPaginaApplicazione();
  CreaPaginaComponente();
  wCat1 = new WizardPage(QStringLiteral("wCat1"));
  wCat1->SetCaption(QStringLiteral("Catena cinematica"));
  wCat1->SetTitle(QStringLiteral(" Catena cinematica"));
  for (int i = 0; i < 3; ++i) {
    auto* vuota = new WizardPage(QStringLiteral("JvWizardInteriorPage%1").arg(i + 1));
    vuota->SetCaption(QStringLiteral("??"));
    vuota->SetTitle(QStringLiteral("??"));
    PagineVuote << vuota;
  }

  // Wizard order: the routes share the first two pages and interleave after them.
  for (WizardPage* p :
       {wApplicazione, wComponente, pagPinza_->wpnzCarico, pagPinza_->wpnzTipoDim, pagPinza_->wpnzDimStat,
        pagPinza_->wpnzDimDin, pagPinza_->wpnzCalcola, pagLineare_->wAttLSS, pagRotante_->wAttRot,
        pagLineare_->wAttSlz, pagLineare_->wAttLinRot, wCat1, pagDecel_->wdecTipo, pagDecel_->wdecDatiLin,
        pagDecel_->wdecDatiRot, pagDecel_->wdecCalcola}) {
    JvWizard1->AddPage(p);
  }
  for (WizardPage* p : PagineVuote) JvWizard1->AddPage(p);
  for (WizardPage* p : JvWizard1->Pages()) p->SetPageEnabled(p == wApplicazione);
  JvWizard1->SetActivePage(wApplicazione);

  connect(JvWizard1, &WizardControl::StartButtonClick, this, &MainWindow::JvWizard1StartButtonClick);
  connect(JvWizard1, &WizardControl::CancelButtonClick, this, &QWidget::close);
  connect(pagPinza_->rgDimensionamento, &RadioGroup::Click, this,
          [this](int item) { rgDimensionamentoClick(pagPinza_->rgDimensionamento, item); });
  connect(pagDecel_->rgTipoDeceleratore, &RadioGroup::Click, this,
          [this](int item) { rgDimensionamentoClick(pagDecel_->rgTipoDeceleratore, item); });

  filtroApri_ = FiltroQt(QStringLiteral(
      "File pinza (*.pnz)|*.pnz|File deceleratore (*.dcl)|*.dcl|File attuatore lineare (*.aln)|*.aln|"
      "File attuatore rotante (*.art)|*.art"));
  filtroSalvaCome_ = FiltroQt(QStringLiteral("File pinza (*.pnz)|*.pnz"));
  CreaMenu();

  // Start-up of the window, in the order the routes rely on.
  if (opzioni.Inglese) ApplicaInglese();
  AggiornaTitolo();
  const QString dati =
      opzioni.CartellaDati.isEmpty() ? QCoreApplication::applicationDirPath() : opzioni.CartellaDati;
  stato_.CartellaDati = QDir::cleanPath(dati).toStdString();
  if (vistaModello_) vistaModello_->ImpostaCartellaDati(stato_.CartellaDati);
  stato_.Caricamento = false;
  if (opzioni.DurataSplashMs > 0) MostraSplash(opzioni.DurataSplashMs);
  collegamenti_[rgTipoDispositivo] = {wComponente, wComponente, wComponente, wComponente};
  collegamenti_[pagPinza_->rgDimensionamento] = {pagPinza_->wpnzDimStat, pagPinza_->wpnzDimDin};
  collegamenti_[pagDecel_->rgTipoDeceleratore] = {pagDecel_->wdecDatiLin, pagDecel_->wdecDatiRot};
  cartellaLavoro_ = opzioni.CartellaLavoro.isEmpty() ? QDir::currentPath() : opzioni.CartellaLavoro;
  btnXy->setChecked(true);
  ApplicaOrientamento(btnXy);
  AggiornaMarcatore();
  stato_.NomeFileProgetto.clear();
  CaricaModello(NomeModello(0, 0));
  cmbTipo->setCurrentIndex(0);
  cmbTipoChange();
  btnZx->setChecked(true);
  btnPos->setChecked(true);
  ApplicaOrientamento(btnZx);
  pagLineare_->RiempiVariantiSenzaStelo();
  ImpostaModificato(false);
  stato_.SenzaNome = true;
  AggiornaTitolo();
}

MainWindow::~MainWindow() = default;

QString MainWindow::Tr(std::string_view italiano, std::string_view english) const {
  return QString::fromStdString(stato_.Tr(italiano, english));
}

QString MainWindow::CartellaDati() const { return QString::fromStdString(stato_.CartellaDati); }

QTableWidget* MainWindow::StringGridPnz() const { return pagPinza_->StringGridPnz; }

QTableWidget* MainWindow::StringGridDec() const { return pagDecel_->StringGridDec; }

void MainWindow::ImpostaModificato(bool valore) {
  switch (stato_.ImpostaModificato(valore)) {
    case core::GrigliaDaTagliare::Pinze:
      pagPinza_->TagliaGriglia();
      break;
    case core::GrigliaDaTagliare::Decel:
      TagliaGriglia(pagDecel_->StringGridDec);
      break;
    case core::GrigliaDaTagliare::Nessuna:
      break;
  }
  setWindowModified(stato_.Modificato);
}

void MainWindow::TagliaGriglia(QTableWidget* griglia) { griglia->setRowCount(1); }

// ---------------------------------------------------------------------------------------------
// Layout

void MainWindow::CreaPannelloLaterale() {
  pannello_ = new QSplitter(Qt::Vertical, this);
  pannello_->setObjectName(QStringLiteral("pnlLaterale"));
  pannello_->setHandleWidth(3);
  pannello_->setChildrenCollapsible(false);
  pannello_->setAutoFillBackground(true);
  QPalette p = pannello_->palette();
  p.setColor(QPalette::Window, Qt::white);
  pannello_->setPalette(p);
  pannello_->setMinimumWidth(200);

  vista3D_ = new QWidget(pannello_);
  vista3D_->setObjectName(QStringLiteral("vista3D"));
  vista3D_->setMinimumHeight(100);
  // The background of the 3D scene, so the area reads as the view's place until the view is installed.
  vista3D_->setAutoFillBackground(true);
  QPalette sfondo = vista3D_->palette();
  sfondo.setColor(QPalette::Window, QColor(225, 223, 238));
  vista3D_->setPalette(sfondo);
  grafico_ = new QWidget(pannello_);
  grafico_->setObjectName(QStringLiteral("VxChart1"));
  grafico_->setMinimumHeight(80);
  Memo1 = new QPlainTextEdit(pannello_);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  Memo1->setFrameShape(QFrame::NoFrame);
  pannello_->addWidget(vista3D_);
  pannello_->addWidget(grafico_);
  pannello_->addWidget(Memo1);
  pannello_->setStretchFactor(0, 0);
  pannello_->setStretchFactor(1, 0);
  pannello_->setStretchFactor(2, 1);
  vista3D_->hide();
  grafico_->hide();
}

void MainWindow::InstallaVista3D(QWidget* vista) {
  if (!vista || vista == vista3D_) return;
  const bool visibile = !vista3D_->isHidden();
  QWidget* vecchia = pannello_->replaceWidget(pannello_->indexOf(vista3D_), vista);
  if (vecchia) vecchia->deleteLater();
  vista3D_ = vista;
  vista3D_->setMinimumHeight(100);
  vistaModello_ = qobject_cast<view3d::Vista3D*>(vista);
  if (vistaModello_) {
    vistaModello_->setObjectName(QStringLiteral("GLSceneViewer1"));
    vistaModello_->ImpostaCartellaDati(stato_.CartellaDati);
    connect(vistaModello_, &view3d::Vista3D::ErroreModello, this,
            [this](const QString& file, const QString& motivo) {
              MostraMessaggio(this, TipoMessaggio::Errore,
                              QString::fromStdString(core::TestoErroreModello(
                                  stato_.Inglese, file.toStdString(), motivo.toStdString())));
            });
  }
  vista3D_->setVisible(visibile);
  if (visibile) MostraVista3D(true);
}

void MainWindow::InstallaGrafico(QWidget* grafico) {
  if (!grafico || grafico == grafico_) return;
  const bool visibile = !grafico_->isHidden();
  QWidget* vecchio = pannello_->replaceWidget(pannello_->indexOf(grafico_), grafico);
  if (vecchio) vecchio->deleteLater();
  grafico_ = grafico;
  grafico_->setVisible(visibile);
  if (visibile) MostraGrafico(true);
}

void MainWindow::MostraVista3D(bool visibile) {
  vista3D_->setVisible(visibile);
  if (!visibile) return;
  // A view shown again gets its usual height back; the memo takes the rest.
  QList<int> altezze = pannello_->sizes();
  const int totale = std::max(pannello_->height(), kAltezzaVista3D + 100);
  altezze[0] = kAltezzaVista3D;
  altezze[2] = std::max(100, totale - altezze[0] - (grafico_->isHidden() ? 0 : altezze[1]));
  pannello_->setSizes(altezze);
}

void MainWindow::MostraGrafico(bool visibile) {
  grafico_->setVisible(visibile);
  if (!visibile) return;
  QList<int> altezze = pannello_->sizes();
  const int totale = std::max(pannello_->height(), kAltezzaGrafico + 100);
  altezze[1] = kAltezzaGrafico;
  altezze[2] = std::max(100, totale - altezze[1] - (vista3D_->isHidden() ? 0 : altezze[0]));
  pannello_->setSizes(altezze);
}

void MainWindow::CreaMenu() {
  File1 = menuBar()->addMenu(QStringLiteral("File"));
  Nuovo1 = File1->addAction(QStringLiteral("&Nuovo"), QKeySequence(Qt::CTRL | Qt::Key_N), this,
                            &MainWindow::Nuovo1Click);
  Apri1 = File1->addAction(QStringLiteral("&Apri..."), QKeySequence(Qt::CTRL | Qt::Key_O), this,
                           &MainWindow::Apri1Click);
  Salva1 = File1->addAction(QStringLiteral("Salva"), QKeySequence(Qt::CTRL | Qt::Key_S), this,
                            &MainWindow::Salva1Click);
  SalvaCome1 =
      File1->addAction(QStringLiteral("Salva &come..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), this,
                       &MainWindow::SalvaCome1Click);
  File1->addSeparator();
  Stampa1 = File1->addAction(QStringLiteral("Stampa"));
  Stampa1->setEnabled(false);
  Preferenze1 = File1->addAction(QStringLiteral("Preferenze"), this, &MainWindow::Preferenze1Click);
  File1->addSeparator();
  Esci1 = File1->addAction(QStringLiteral("Esci"), QKeySequence(Qt::CTRL | Qt::Key_Q), this, &QWidget::close);
  Strumenti1 = menuBar()->addMenu(QStringLiteral("Strumenti"));
  Aiuto1 = menuBar()->addMenu(QStringLiteral("Aiuto"));
  AiutoAiuto1 = Aiuto1->addAction(QStringLiteral("Aiuto"));
  Informazioni1 = Aiuto1->addAction(QStringLiteral("Informazioni"));
  for (QAction* a :
       {Nuovo1, Apri1, Salva1, SalvaCome1, Stampa1, Preferenze1, Esci1, AiutoAiuto1, Informazioni1})
    a->setShortcutContext(Qt::WindowShortcut);
  Nuovo1->setObjectName(QStringLiteral("Nuovo1"));
  Apri1->setObjectName(QStringLiteral("Apri1"));
  Salva1->setObjectName(QStringLiteral("Salva1"));
  SalvaCome1->setObjectName(QStringLiteral("SalvaCome1"));
  Stampa1->setObjectName(QStringLiteral("Stampa1"));
  Preferenze1->setObjectName(QStringLiteral("Preferenze1"));
  Esci1->setObjectName(QStringLiteral("Esci1"));
}

void MainWindow::CreaPaginaApplicazione() {
  wApplicazione = new WizardPage(QStringLiteral("wApplicazione"));
  wApplicazione->SetCaption(QStringLiteral("Applicazione"));
  wApplicazione->SetTitle(QStringLiteral(" Applicazione"));
  wApplicazione->SetSubtitle(QStringLiteral(" Selezione dispositivo da dimensionare"));
  rgTipoDispositivo = new RadioGroup(wApplicazione->Body());
  rgTipoDispositivo->setObjectName(QStringLiteral("rgTipoDispositivo"));
  rgTipoDispositivo->SetItems({QStringLiteral("Pinza"), QStringLiteral("Attuatore lineare"),
                               QStringLiteral("Attuatore rotante"), QStringLiteral("Deceleratore")});
  rgTipoDispositivo->setFixedWidth(300);
  auto* layout = new QVBoxLayout(wApplicazione->Body());
  layout->setContentsMargins(24, 24, 24, 24);
  layout->addWidget(rgTipoDispositivo);
  layout->addStretch(1);
  connect(rgTipoDispositivo, &RadioGroup::Click, this, &MainWindow::rgTipoDispositivoClick);
  wApplicazione->OnNextButtonClick = [this](bool& stop) { wApplicazioneNextButtonClick(stop); };
}

void MainWindow::CreaPaginaComponente() {
  wComponente = new WizardPage(QStringLiteral("wComponente"));
  wComponente->SetCaption(QStringLiteral("Componente"));
  wComponente->SetTitle(QStringLiteral(" Definizione componente"));
  wComponente->SetSubtitle(QStringLiteral(" Selezionare il tipo di componente e definirne l'orientamento"));
  QWidget* corpo = wComponente->Body();

  lblTipo = new QLabel(QStringLiteral("Tipo"), corpo);
  lblTipo->setObjectName(QStringLiteral("lblTipo"));
  cmbTipo = new QComboBox(corpo);
  cmbTipo->setObjectName(QStringLiteral("cmbTipo"));
  cmbTipo->setFixedWidth(300);
  lblTipo->setBuddy(cmbTipo);
  // The gripper types from the start, so that start-up can choose item 0.
  for (const std::string& t : stato_.Liste.TipiPinza) cmbTipo->addItem(QString::fromStdString(t));

  lblOrientamento = new QLabel(QStringLiteral("Orientamento"), corpo);
  lblOrientamento->setObjectName(QStringLiteral("lblOrientamento"));
  for (QLabel* l : {lblTipo, lblOrientamento}) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
  }

  grpOrientamento_ = new QButtonGroup(this);
  grpOrientamento_->setExclusive(true);
  QToolButton** bottoni[] = {&btnXy, &btnXz, &btnYx, &btnYz, &btnZx, &btnZy};
  const char* const testi[] = {"Xy", "Xz", "Yx", "Yz", "Zx", "Zy"};
  auto* rigaOrientamento = new QHBoxLayout;
  rigaOrientamento->setSpacing(4);
  for (int i = 0; i < 6; ++i) {
    *bottoni[i] = BottoneInterruttore(corpo, QStringLiteral("btn") + QString::fromLatin1(testi[i]),
                                      QString::fromLatin1(testi[i]));
    grpOrientamento_->addButton(*bottoni[i], i);
    rigaOrientamento->addWidget(*bottoni[i]);
  }
  rigaOrientamento->addSpacing(16);
  grpSegno_ = new QButtonGroup(this);
  grpSegno_->setExclusive(true);
  btnPos = BottoneInterruttore(corpo, QStringLiteral("btnPos"), QStringLiteral("+"));
  btnNeg = BottoneInterruttore(corpo, QStringLiteral("btnNeg"), QStringLiteral("-"));
  grpSegno_->addButton(btnPos, 0);
  grpSegno_->addButton(btnNeg, 1);
  rigaOrientamento->addWidget(btnPos);
  rigaOrientamento->addWidget(btnNeg);
  rigaOrientamento->addStretch(1);

  auto* layout = new QVBoxLayout(corpo);
  layout->setContentsMargins(24, 24, 24, 24);
  layout->setSpacing(6);
  layout->addWidget(lblTipo);
  layout->addWidget(cmbTipo);
  layout->addSpacing(24);
  layout->addWidget(lblOrientamento);
  layout->addLayout(rigaOrientamento);
  layout->addStretch(1);

  // Only the user's choice runs the change handler; filling or selecting from code does not.
  connect(cmbTipo, &QComboBox::activated, this, [this](int) { cmbTipoChange(); });
  connect(grpOrientamento_, &QButtonGroup::buttonClicked, this,
          [this](QAbstractButton* b) { ApplicaOrientamento(b); });
  connect(grpSegno_, &QButtonGroup::buttonClicked, this,
          [this](QAbstractButton*) { ApplicaOrientamento(UltimoOrientamento); });
  wComponente->OnEnterPage = [this](WizardPage* from) { wComponenteEnterPage(from); };
  wComponente->OnNextButtonClick = [this](bool& stop) { wComponenteNextButtonClick(stop); };
}

void MainWindow::MostraSplash(int durataMs) {
  SplashWindow splash(SplashWindow::ImmagineStandard());
  splash.show();
  splash.repaint();
  // The wait blocks the program, but paint requests are still served so the window
  // stays drawn; user input is held back until the main window exists.
  QEventLoop attesa;
  QTimer::singleShot(durataMs, &attesa, &QEventLoop::quit);
  attesa.exec(QEventLoop::ExcludeUserInputEvents);
  splash.close();
}

// ---------------------------------------------------------------------------------------------
// The English switch

void MainWindow::ApplicaInglese() {
  stato_.ApplicaInglese();
  JvWizard1->StartButton()->setText(QStringLiteral("Main menu"));
  JvWizard1->BackButton()->setText(QStringLiteral("< &Back"));
  JvWizard1->NextButton()->setText(QStringLiteral("&Next >"));
  JvWizard1->CancelButton()->setText(QStringLiteral("E&xit"));

  wApplicazione->SetCaption(QStringLiteral("Application"));
  wApplicazione->SetTitle(QStringLiteral(" Application"));
  wApplicazione->SetSubtitle(QStringLiteral(" Selecting the device to size"));
  rgTipoDispositivo->setTitle(QStringLiteral("Devices available"));
  const char* const dispositivi[] = {"Gripper", "Linear actuator", "Rotary actuator", "Shock absorber"};
  for (int i = 0; i < 4; ++i) rgTipoDispositivo->SetItemText(i, QString::fromLatin1(dispositivi[i]));
  wComponente->SetSubtitle(QStringLiteral(" Select the type of component and define its direction"));
  lblTipo->setText(QStringLiteral("Type"));
  lblOrientamento->setText(QStringLiteral("Direction"));
  for (int i = 0; i < cmbTipo->count() && i < static_cast<int>(stato_.Liste.TipiPinza.size()); ++i)
    cmbTipo->setItemText(i, QString::fromStdString(stato_.Liste.TipiPinza[i]));

  pagPinza_->ApplicaInglese();
  pagLineare_->ApplicaInglese();
  wCat1->SetCaption(QStringLiteral("Kinematic chain"));
  wCat1->SetTitle(QStringLiteral(" Kinematic chain"));
  pagDecel_->ApplicaInglese();
  pagRotante_->ApplicaInglese();

  File1->setTitle(QStringLiteral("File"));
  Nuovo1->setText(QStringLiteral("&New"));
  Apri1->setText(QStringLiteral("&Open"));
  Salva1->setText(QStringLiteral("&Save"));
  SalvaCome1->setText(QStringLiteral("Save as..."));
  Stampa1->setText(QStringLiteral("&Print"));
  Preferenze1->setText(QStringLiteral("Preferences"));
  Esci1->setText(QStringLiteral("E&xit"));
  Strumenti1->setTitle(QStringLiteral("Tools"));
  Aiuto1->setTitle(QStringLiteral("Help"));
  AiutoAiuto1->setText(QStringLiteral("Help"));
  Informazioni1->setText(QStringLiteral("Information"));
  filtroApri_ = FiltroQt(QStringLiteral(
      "Gripper file (*.pnz)|*.pnz|Shock absorber file (*.dcl)|*.dcl|Linear actuator file (*.aln)|*.aln|"
      "Rotary actuator file (*.art)|*.art"));
  filtroSalvaCome_ = FiltroQt(QStringLiteral("Gripper file (*.pnz)|*.pnz"));
}

// ---------------------------------------------------------------------------------------------
// First page and component page

std::uint8_t MainWindow::CodiceOrientamento() const {
  const int id = grpOrientamento_->id(UltimoOrientamento);
  return static_cast<std::uint8_t>(id < 0 ? 0 : id);
}

bool MainWindow::SegnoPositivo() const { return btnPos->isChecked(); }

void MainWindow::rgTipoDispositivoClick(int item) {
  if (item < 0 || item > 3) return;
  PosizionaModelloOrigine();
  Memo1->clear();
  JvWizard1->SetPagesEnabledFrom(wComponente, false);
  wComponente->SetPageEnabled(true);
  MostraVista3D(true);
  stato_.TipoDispositivo = static_cast<std::uint8_t>(item);
  ImpostaPaginaComponente(stato_.TipoDispositivo);
  {
    // Item 2 when the list has it; the shock absorber list of one item is left with none. Selecting
    // it is not the user's type change.
    const QSignalBlocker blocco(cmbTipo);
    cmbTipo->setCurrentIndex(cmbTipo->count() > 2 ? 2 : -1);
  }
  if (const auto modello = core::NomeBaseModelloScelta(stato_.TipoDispositivo))
    CaricaModello(QString::fromStdString(*modello));
  MostraMarcatore(stato_.TipoDispositivo == 0);
  ImpostaModificato(true);
}

void MainWindow::wApplicazioneNextButtonClick(bool&) {
  // With no device chosen the kind stays as it was: an index of -1 is no device kind.
  const int item = rgTipoDispositivo->ItemIndex();
  if (item >= 0) stato_.TipoDispositivo = static_cast<std::uint8_t>(item);
  stato_.CodiceSelezionato.clear();
  ImpostaModificato(true);
}

void MainWindow::ImpostaPaginaComponente(std::uint8_t tipo) {
  const auto& liste = stato_.Liste;
  const QString nome =
      tipo < liste.NomiDispositivo.size() ? QString::fromStdString(liste.NomiDispositivo[tipo]) : QString();
  wComponente->SetCaption(nome);
  wComponente->SetTitle(Tr(" Definizione ", " Definition of ") + nome.toLower());
  const std::vector<std::string>* tipi = nullptr;
  switch (tipo) {
    case 0:
      tipi = &liste.TipiPinza;
      break;
    case 1:
      tipi = &liste.TipiAttLin;
      break;
    case 2:
      tipi = &liste.TipiAttRot;
      break;
    case 3:
      tipi = &liste.TipoDecel;
      break;
    default:
      break;
  }
  cmbTipo->clear();
  if (tipi)
    for (const std::string& t : *tipi) cmbTipo->addItem(QString::fromStdString(t));
}

void MainWindow::wComponenteEnterPage(WizardPage*) {
  MostraVista3D(true);
  Memo1->clear();
  wComponente->SetNextButtonEnabled(true);
  cmbTipoChange();
}

void MainWindow::cmbTipoChange() {
  const int item = cmbTipo->currentIndex();
  switch (stato_.TipoDispositivo) {
    case 0:
      pagPinza_->cmbTipoChange(item);
      break;
    case 1:
      pagLineare_->cmbTipoChange(item);
      break;
    case 2:
      pagRotante_->cmbTipoChange(item);
      break;
    case 3:
      pagDecel_->cmbTipoChange(item);
      break;
    default:
      break;
  }
  ImpostaModificato(true);
}

void MainWindow::wComponenteNextButtonClick(bool&) {
  const int item = cmbTipo->currentIndex();
  const std::uint8_t orientamento = CodiceOrientamento();
  const bool segno = SegnoPositivo();
  switch (stato_.TipoDispositivo) {
    case 0:
      stato_.Pinza.Tipo = static_cast<std::uint8_t>(item < 0 ? 0 : item);
      stato_.Pinza.Orientamento = orientamento;
      stato_.Pinza.Segno = segno;
      pagPinza_->wpnzCarico->SetPageEnabled(true);
      break;
    case 1:
      pagLineare_->ComponenteConfermato(item < 0 ? 0 : item, orientamento, segno);
      break;
    case 2:
      pagRotante_->ComponenteConfermato(item < 0 ? 0 : item, orientamento, segno);
      break;
    case 3:
      cmbTipoChange();
      // The list of one item shows none after a device choice; its one type is 0.
      pagDecel_->ComponenteConfermato(item < 0 ? 0 : item, orientamento, segno);
      break;
    default:
      break;
  }
}

void MainWindow::rgDimensionamentoClick(RadioGroup* gruppo, int item) {
  const QList<WizardPage*> pagine = collegamenti_.value(gruppo);
  if (item < 0 || item >= pagine.size()) return;
  Memo1->clear();
  JvWizard1->SetPagesEnabledFrom(pagine.front(), false);
  pagine[item]->SetPageEnabled(true);
  ImpostaModificato(true);
}

void MainWindow::JvWizard1StartButtonClick() {
  AzzeraPercorso();
  JvWizard1->SetActivePage(wApplicazione);
}

void MainWindow::AzzeraPercorso() {
  for (WizardPage* p : JvWizard1->Pages())
    if (p != wApplicazione) p->SetPageEnabled(false);
  rgTipoDispositivo->SetItemIndex(-1);
  pagPinza_->rgDimensionamento->SetItemIndex(-1);
  pagDecel_->rgTipoDeceleratore->SetItemIndex(-1);
  MostraVista3D(false);
}

void MainWindow::ApplicaOrientamento(QAbstractButton* bottone) {
  if (!bottone) return;
  UltimoOrientamento = bottone;
  OrientaModello(CodiceOrientamento(), SegnoPositivo());
  ImpostaModificato(true);
}

// ---------------------------------------------------------------------------------------------
// Project files: New, Open, Save, Save As, the save question and the window title

void MainWindow::Nuovo1Click() {
  DomandaSalvataggio();
  ImpostaModificato(true);
  stato_.SenzaNome = true;
  btnPos->setChecked(true);
  btnXy->setChecked(true);
  ApplicaOrientamento(btnXy);
  cmbTipo->setCurrentIndex(cmbTipo->count() > 2 ? 2 : -1);
  stato_.CodiceSelezionato.clear();
  CaricaModello(NomeModello(0, 0));
  // The application records stay as they are: their values come back on the pages.
  AzzeraPercorso();
  AggiornaTitolo();
}

void MainWindow::Apri1Click() {
  DomandaSalvataggio();
  const QStringList filtri = filtroApri_.split(QStringLiteral(";;"));
  const QString nome = dialoghi_->FileDaAprire(this, Tr("Apri", "Open"), CartellaDialoghi(), filtroApri_,
                                               filtri.value(2), QString::fromLatin1(kEstensioniProgetto[0]));
  if (!nome.isEmpty()) ApriProgetto(nome);
}

void MainWindow::Salva1Click() { (void)SalvaProgetto(); }

void MainWindow::SalvaCome1Click() { (void)SalvaProgettoCome(); }

void MainWindow::Preferenze1Click() {
  const report::EsitoAzione esito =
      azioni_.AvviaKavo3D(azioni_.Impostazioni(), core::AzioneKavo3D::Preferenze, stato_.Inglese, {});
  if (esito.Fallita()) MostraMessaggio(this, TipoMessaggio::Errore, esito.Messaggio);
}

void MainWindow::ImpostaDialoghi(std::unique_ptr<DialoghiProgetto> dialoghi) {
  if (dialoghi) dialoghi_ = std::move(dialoghi);
}

void MainWindow::DomandaSalvataggio() {
  if (!stato_.Modificato) return;
  const auto risposta = dialoghi_->Domanda(this, QStringLiteral("Sizerion"),
                                           Tr("Salvare il progetto corrente", "Save current project"), false);
  if (risposta == DialoghiProgetto::Risposta::Si) (void)SalvaProgetto();
}

QString MainWindow::EstensioneProgetto() const {
  const std::uint8_t tipo =
      stato_.TipoDispositivo < std::size(kEstensioniProgetto) ? stato_.TipoDispositivo : 0;
  return QString::fromLatin1(kEstensioniProgetto[tipo]);
}

QString MainWindow::CartellaDialoghi() const {
  if (!stato_.SenzaNome && !stato_.NomeFileProgetto.empty())
    return QFileInfo(QString::fromStdString(stato_.NomeFileProgetto)).absolutePath();
  return cartellaLavoro_;
}

bool MainWindow::SalvaProgetto() {
  if (stato_.SenzaNome) return SalvaProgettoCome();
  return ScriviFileProgetto(QString::fromStdString(stato_.NomeFileProgetto));
}

bool MainWindow::SalvaProgettoCome() {
  QString descrizione;
  switch (stato_.TipoDispositivo) {
    case 1:
      descrizione = Tr("File attuatore lineare", "Linear actuator file");
      break;
    case 2:
      descrizione = Tr("File attuatore rotativo", "Rotary actuator file");
      break;
    case 3:
      descrizione = Tr("File deceleratore", "Shock absorber file");
      break;
    default:
      descrizione = Tr("File pinza", "Gripper file");
      break;
  }
  const QString estensione = EstensioneProgetto();
  filtroSalvaCome_ = QStringLiteral("%1 (*.%2)").arg(descrizione, estensione);
  const QString proposta = stato_.SenzaNome || stato_.NomeFileProgetto.empty()
                               ? cartellaLavoro_
                               : QString::fromStdString(stato_.NomeFileProgetto);
  QString nome =
      dialoghi_->FileDaSalvare(this, Tr("Salva come", "Save as"), proposta, filtroSalvaCome_, estensione);
  if (nome.isEmpty()) return false;
  // The file types of the program are told apart by extension in every file chooser, so a name typed
  // without one gets that of the project's kind, whatever the dialog did.
  if (QFileInfo(nome).suffix().isEmpty()) nome += QLatin1Char('.') + estensione;
  return ScriviFileProgetto(nome);
}

bool MainWindow::ScriviFileProgetto(const QString& nomeFile) {
  const std::string percorso = nomeFile.toStdString();
  QString motivo;
  try {
    if (stato_.TipoDispositivo == 1) {
      // Files hold the linear forces without the load's weight; the record on screen keeps it.
      core::StatoApplicazione daScrivere = stato_;
      pagLineare_->PrimaDiSalvare(daScrivere);
      core::ScriviProgetto(percorso, daScrivere);
    } else {
      core::ScriviProgetto(percorso, stato_);
    }
  } catch (const core::ErroreFile& e) {
    motivo = QString::fromStdString(e.Motivo());
  } catch (const std::exception& e) {
    motivo = QString::fromLocal8Bit(e.what());
  }
  if (!motivo.isEmpty()) {
    dialoghi_->Messaggio(
        this, DialoghiProgetto::Gravita::Errore, QStringLiteral("Sizerion"),
        Tr("Il progetto non è stato salvato nel file \"", "The project was not saved to the file \"") +
            nomeFile + QStringLiteral("\": ") + motivo,
        Tr("Un file già presente con questo nome non è stato modificato.",
           "A file already there under this name was left unchanged."));
    return false;
  }
  stato_.NomeFileProgetto = percorso;
  stato_.SenzaNome = false;
  ImpostaModificato(false);
  AggiornaTitolo();
  return true;
}

bool MainWindow::ApriProgetto(const QString& nomeFile) {
  const std::string percorso = nomeFile.toStdString();
  std::string dati;
  try {
    dati = core::LeggiFileProgetto(percorso);
    // Read once into a copy: a refused file must leave everything as it was, also the page on screen.
    core::StatoApplicazione prova = stato_;
    (void)core::LeggiByteProgetto(dati, percorso, prova);
  } catch (const core::ErroreProgetto& e) {
    // The version refusal is a warning with the program's fixed text; the file is named under it.
    const bool versione = e.Causa() == core::ErroreProgetto::CausaRifiuto::VersioneNonCompatibile;
    dialoghi_->Messaggio(
        this, versione ? DialoghiProgetto::Gravita::Avviso : DialoghiProgetto::Gravita::Errore,
        QStringLiteral("Sizerion"), QString::fromStdString(e.Motivo()), versione ? nomeFile : QString());
    return false;
  } catch (const std::exception& e) {
    const auto* erroreFile = dynamic_cast<const core::ErroreFile*>(&e);
    dialoghi_->Messaggio(
        this, DialoghiProgetto::Gravita::Errore, QStringLiteral("Sizerion"),
        Tr("Impossibile aprire il file di progetto \"", "Cannot open the project file \"") + nomeFile +
            QStringLiteral("\": ") +
            (erroreFile ? QString::fromStdString(erroreFile->Motivo()) : QString::fromLocal8Bit(e.what())),
        QString());
    return false;
  }

  // The page left runs its exit handler before the file's values land in the records.
  JvWizard1->SetActivePage(wApplicazione);
  (void)core::LeggiByteProgetto(dati, percorso, stato_);
  stato_.SenzaNome = false;
  stato_.NomeFileProgetto = percorso;

  const std::uint8_t tipo = stato_.TipoDispositivo;
  if (rgTipoDispositivo->ItemIndex() != tipo) {
    rgTipoDispositivo->SetItemIndex(tipo);
    rgTipoDispositivoClick(tipo);
  }
  ImpostaPaginaComponente(tipo);
  RipristinaComponente();
  switch (tipo) {
    case 0:
      pagPinza_->RipristinaProgetto();
      break;
    case 1:
      pagLineare_->RipristinaProgetto();
      break;
    case 2:
      pagRotante_->RipristinaProgetto();
      break;
    case 3:
      pagDecel_->RipristinaProgetto();
      break;
    default:
      break;
  }
  MostraVista3D(true);
  AggiornaTitolo();
  return true;
}

// The type or series of the opened record in the type list, its orientation and sign on the buttons.
void MainWindow::RipristinaComponente() {
  int voce = 0;
  std::uint8_t orientamento = 0;
  bool segno = true;
  switch (stato_.TipoDispositivo) {
    case 0:
      voce = stato_.Pinza.Tipo;
      orientamento = stato_.Pinza.Orientamento;
      segno = stato_.Pinza.Segno;
      break;
    case 1:
      // The family index of the file chose the record; the list follows it.
      voce = stato_.FamigliaLineare;
      core::ConRecordLineare(stato_, stato_.FamigliaLineare, [&](const auto& r) {
        orientamento = r.Orientamento;
        segno = r.Segno != 0;
      });
      break;
    case 2:
      voce = stato_.DatiAR.Serie;
      orientamento = stato_.DatiAR.Orientamento;
      segno = stato_.DatiAR.Segno != 0;
      break;
    case 3:
      voce = stato_.Decel.Tipo;
      orientamento = stato_.Decel.Orientamento;
      segno = stato_.Decel.Segno != 0;
      break;
    default:
      break;
  }
  // An index beyond the list leaves it without a selection.
  cmbTipo->setCurrentIndex(voce < cmbTipo->count() ? voce : -1);
  // A code outside 0..5 presses no other button: the one down stays down.
  QAbstractButton* bottone = grpOrientamento_->button(orientamento);
  if (!bottone) bottone = UltimoOrientamento;
  if (bottone) bottone->setChecked(true);
  (segno ? btnPos : btnNeg)->setChecked(true);
  ApplicaOrientamento(bottone);
  if (stato_.TipoDispositivo != 0) cmbTipoChange();
}

void MainWindow::AggiornaTitolo() {
  QString titolo = QStringLiteral("Sizerion %1 by Quandor").arg(QStringLiteral(SIZERION_VERSION));
  if (!stato_.SenzaNome && !stato_.NomeFileProgetto.empty())
    titolo += QStringLiteral(" - ") + QFileInfo(QString::fromStdString(stato_.NomeFileProgetto)).fileName();
  setWindowTitle(titolo + QStringLiteral("[*]"));
  setWindowModified(stato_.Modificato);
}

// ---------------------------------------------------------------------------------------------
// 3D view hooks

void MainWindow::CaricaModello(const QString& nomeBase) {
  if (nomeBase.isEmpty()) return;
  ultimoModello_ = nomeBase;
  if (vistaModello_) vistaModello_->CaricaModello(nomeBase.toStdString());
}

void MainWindow::PosizionaModelloOrigine() {
  if (vistaModello_) vistaModello_->ModelloAllOrigine();
}

void MainWindow::MostraMarcatore(bool visibile) {
  marcatoreVisibile_ = visibile;
  if (vistaModello_) vistaModello_->MostraMarcatore(visibile);
}

void MainWindow::OrientaModello(std::uint8_t codice, bool segno) {
  if (vistaModello_) vistaModello_->ApplicaOrientamento(codice, segno);
}

void MainWindow::AggiornaMarcatore() {
  Memo1->clear();
  if (vistaModello_) {
    const PaginePinza& p = *pagPinza_;
    vistaModello_->AggiornaMarcatore(static_cast<float>(p.edtPrL->Value()),
                                     static_cast<float>(p.edtX->Value()), static_cast<float>(p.edtY->Value()),
                                     static_cast<float>(p.edtZ->Value()));
  }
  ImpostaModificato(true);
}

void MainWindow::ImpostaAsseRotazione(int asse) {
  if (vistaModello_ && asse >= 0 && asse <= 2)
    vistaModello_->ImpostaAsseRotazione(static_cast<std::uint8_t>(asse));
}

void MainWindow::ImpostaVettoreRaggio(const core::Vettore3& raggio) {
  if (vistaModello_)
    vistaModello_->ImpostaVettoreRaggio(static_cast<float>(raggio[0]), static_cast<float>(raggio[1]),
                                        static_cast<float>(raggio[2]));
}

QImage MainWindow::CatturaVista() const { return vistaModello_ ? vistaModello_->CatturaVista() : QImage(); }

QString MainWindow::NomeModello(std::uint8_t tipoDispositivo, int item) const {
  if (item < 0 || item > 255)
    return tipoDispositivo == 3 ? QString::fromStdString(*core::NomeBaseModello(3, 0)) : QString();
  const auto nome = core::NomeBaseModello(tipoDispositivo, static_cast<std::uint8_t>(item));
  return nome ? QString::fromStdString(*nome) : QString();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (stato_.Modificato) {
    switch (dialoghi_->Domanda(this, QStringLiteral("Sizerion"),
                               Tr("Salvare il progetto corrente", "Save current project"), true)) {
      case DialoghiProgetto::Risposta::Annulla:
        event->ignore();
        return;
      case DialoghiProgetto::Risposta::Si:
        if (!SalvaProgetto()) {
          event->ignore();
          return;
        }
        break;
      case DialoghiProgetto::Risposta::No:
        break;
    }
  }
  event->accept();
}

}  // namespace sizerion::ui
