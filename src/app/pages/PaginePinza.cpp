/*
 * Builds the gripper route's five pages (load, kind of sizing, static forces, dynamic data and
 * verification) and moves data between their fields and the Pinza record of the main window's
 * state. Each page's Next copies that page's fields into Pinza. Select - Verify copies the whole
 * screen, runs the selection, fills the memo and StringGridPnz and selects the first result row.
 * Changing a list, the stroke or the pressure cuts the grid back to its header and clears
 * risultatiCorrenti_, so a report can be printed only after a fresh run. Stato().Caricamento
 * silences the list handlers while RipristinaProgetto puts a read project back, and the run is
 * then repeated.
 */
#include "app/pages/PaginePinza.h"

#include <QAction>
#include <QButtonGroup>
#include <QDir>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "app/MainWindow.h"
#include "app/MessaggiUtente.h"
#include "app/pages/GrigliaRisultati.h"
#include "core/gripper/RaggioRotazione.h"
#include "core/report/ReportPinzaStato.h"
#include "core/text/TestoVirgole.h"
#include "report/AzioniEsterne.h"
#include "widgets/CheckedComboBox.h"
#include "widgets/RadioGroup.h"
#include "widgets/TLabeledFloatEdit.h"
#include "widgets/WizardControl.h"
#include "widgets/WizardPage.h"

namespace sizerion::ui {

namespace {

// Default width in pixels of a labelled field made by Campo.
constexpr int kLarghezzaCampo = 150;
// Looked up by bare name in the data folder the main window reports.
constexpr const char* kFileImmagineEsempio = "GeometriaPresa.png";

// Creates a labelled float field with an object name and caption at an absolute position; only the
// width is chosen here, the height comes from the field's size hint.
TLabeledFloatEdit* Campo(QWidget* parent, const char* nome, const QString& didascalia, int x, int y,
                         int larghezza = kLarghezzaCampo) {
  auto* campo = new TLabeledFloatEdit(parent);
  campo->setObjectName(QString::fromLatin1(nome));
  campo->EditLabel()->setText(didascalia);
  campo->setGeometry(x, y, larghezza, campo->sizeHint().height());
  return campo;
}

// A button that stays down, one of an exclusive group (rotation axis, radius).
QToolButton* Interruttore(QWidget* parent, const char* nome, const QString& testo, int x, int y,
                          int larghezza, int altezza) {
  auto* b = new QToolButton(parent);
  b->setObjectName(QString::fromLatin1(nome));
  b->setText(testo);
  // A checkable button stays down once pressed; the exclusive QButtonGroup it is added to is what
  // releases the others.
  b->setCheckable(true);
  b->setGeometry(x, y, larghezza, altezza);
  // A pressed button must read as pressed at a glance, as on the component page.
  b->setStyleSheet(
      QStringLiteral("QToolButton { border: 1px solid #8c8c8c; border-radius: 3px; background: #fafafa; }"
                     "QToolButton:hover { background: #ececec; }"
                     "QToolButton:checked { background: #595959; color: white; border-color: #3c3c3c; }"
                     "QToolButton:disabled { color: #a0a0a0; background: #f0f0f0; border-color: #c8c8c8; }"));
  QFont f = b->font();
  f.setBold(true);
  b->setFont(f);
  return b;
}

// A bold label used for the headings of the dynamic and verification pages.
QLabel* Etichetta(QWidget* parent, const char* nome, const QString& testo) {
  auto* l = new QLabel(testo, parent);
  l->setObjectName(QString::fromLatin1(nome));
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  return l;
}

// QString::fromStdString reads the bytes as UTF-8.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// Space for every item is reserved up front, so the list does not grow step by step.
QStringList Lista(const std::vector<std::string>& voci) {
  QStringList out;
  out.reserve(static_cast<qsizetype>(voci.size()));
  for (const auto& v : voci) out << Q(v);
  return out;
}

// Every item text of the list in order, checked or not.
std::vector<std::string> Voci(const CheckedComboBox* lista) {
  std::vector<std::string> out;
  for (const QString& s : lista->Items()) out.push_back(s.toStdString());
  return out;
}

// One flag per item in the same order as Voci, so the two vectors can be paired by index.
std::vector<bool> Spunte(const CheckedComboBox* lista) {
  std::vector<bool> out;
  for (int i = 0; i < lista->Count(); ++i) out.push_back(lista->Checked(i));
  return out;
}

// Counts the checked items; chkcmbpnzCodiceChange and RipristinaProgetto use the count to enable
// the stroke field.
int NumeroSpuntati(const CheckedComboBox* lista) {
  int n = 0;
  for (int i = 0; i < lista->Count(); ++i) n += lista->Checked(i) ? 1 : 0;
  return n;
}

// Items and check marks of a list as a project stores them.
void RipristinaLista(CheckedComboBox* lista, const std::string& testo, const std::string& spunte) {
  // The stored comma text is split into the items.
  const std::vector<std::string> voci = core::LeggiTestoVirgole(testo);
  lista->SetItems(Lista(voci));
  // LeggiSpunte is asked for one mark per item, and the loop below reads that many marks.
  const std::vector<bool> segni = core::LeggiSpunte(spunte, voci.size());
  // The caller sets Caricamento around this, so any change handler these calls set off returns at
  // once.
  for (std::size_t i = 0; i < voci.size(); ++i) lista->SetChecked(static_cast<int>(i), segni[i]);
}

}  // namespace

// The main window is the QObject parent, so this object and the lambdas connected with this as
// context go away with it.
PaginePinza::PaginePinza(MainWindow& mw) : QObject(&mw), mw_(mw) {
  wpnzCarico = new WizardPage(QStringLiteral("wpnzCarico"));
  wpnzCarico->SetCaption(QStringLiteral("Carico"));
  wpnzCarico->SetTitle(QStringLiteral(" Carico"));
  wpnzCarico->SetSubtitle(QStringLiteral(" Definizione del carico"));
  // The load page's fields are built into its body before the next page is created.
  CreaPaginaCarico();

  wpnzTipoDim = new WizardPage(QStringLiteral("wpnzTipoDim"));
  wpnzTipoDim->SetCaption(QStringLiteral("Dimensionamento"));
  wpnzTipoDim->SetTitle(QStringLiteral(" Dimensionamento"));
  wpnzTipoDim->SetSubtitle(QStringLiteral(" Selezionare il tipo di dimensionamento"));
  // Index 0 is static and 1 is dynamic; wpnzTipoDimNextButtonClick and RipristinaProgetto both
  // rely on this order.
  rgDimensionamento = new RadioGroup(wpnzTipoDim->Body());
  rgDimensionamento->setObjectName(QStringLiteral("rgDimensionamento"));
  rgDimensionamento->SetItems(
      {QStringLiteral("Dimensionamento statico"), QStringLiteral("Dimensionamento dinamico")});
  rgDimensionamento->setFixedWidth(300);
  auto* lTipoDim = new QVBoxLayout(wpnzTipoDim->Body());
  lTipoDim->setContentsMargins(24, 24, 24, 24);
  lTipoDim->addWidget(rgDimensionamento);
  lTipoDim->addStretch(1);

  wpnzDimStat = new WizardPage(QStringLiteral("wpnzDimStat"));
  wpnzDimStat->SetCaption(QStringLiteral("Dimensionamento statico"));
  wpnzDimStat->SetTitle(QStringLiteral(" Dimensionamento statico"));
  wpnzDimStat->SetSubtitle(QStringLiteral(" Forze esterne applicate al carico"));
  CreaPaginaStatica();

  wpnzDimDin = new WizardPage(QStringLiteral("wpnzDimDin"));
  wpnzDimDin->SetCaption(QStringLiteral("Dimensionamento dinamico"));
  wpnzDimDin->SetTitle(QStringLiteral(" Dimensionamento dinamico"));
  wpnzDimDin->SetSubtitle(QStringLiteral(" Accelerazioni e rotazione del carico"));
  CreaPaginaDinamica();

  wpnzCalcola = new WizardPage(QStringLiteral("wpnzCalcola"));
  wpnzCalcola->SetCaption(QStringLiteral("Verifica pinza"));
  wpnzCalcola->SetTitle(QStringLiteral(" Verifica pinza"));
  wpnzCalcola->SetSubtitle(QStringLiteral(" Seleziona le caratteristiche della pinza"));
  // The verification page ends the route, so its Next is disabled.
  wpnzCalcola->SetNextButtonEnabled(false);
  CreaPaginaVerifica();

  // The example picture is loaded when the load page is entered, not at construction; once a
  // picture is shown, later entries return at once.
  wpnzCarico->OnEnterPage = [this](WizardPage*) { CaricaImmagineEsempio(); };
  wpnzCarico->OnNextButtonClick = [this](bool& stop) { wpnzCaricoNextButtonClick(stop); };
  wpnzTipoDim->OnNextButtonClick = [this](bool& stop) { wpnzTipoDimNextButtonClick(stop); };
  wpnzDimStat->OnNextButtonClick = [this](bool& stop) { wpnzDimStatNextButtonClick(stop); };
  wpnzDimDin->OnNextButtonClick = [this](bool& stop) { wpnzDimDinNextButtonClick(stop); };
  wpnzCalcola->OnEnterPage = [this](WizardPage* from) { wpnzCalcolaEnterPage(from); };
}

// ---------------------------------------------------------------------------------------------
// Pages

void PaginePinza::CreaPaginaCarico() {
  QWidget* corpo = wpnzCarico->Body();
  // The fields sit in two columns at x = 24 and x = 264, with rows 60 pixels apart.
  edtMassa = Campo(corpo, "edtMassa", QStringLiteral("Massa (kg)"), 24, 40);
  // Mass is given to three decimals and capped at 100000 kg.
  edtMassa->SetDecimal(3);
  edtMassa->SetMaxValue(100000);
  edtPrL = Campo(corpo, "edtPrL", QStringLiteral("Distanza L (mm)"), 24, 100);
  edtCoeffAttr = Campo(corpo, "edtCoeffAttr", QStringLiteral("Coeff. attrito"), 24, 160);
  // The friction coefficient cannot be entered above 1.
  edtCoeffAttr->SetMaxValue(1);
  edtPrS = Campo(corpo, "edtPrS", QStringLiteral("Larghezza area di presa S (mm)"), 264, 40);
  edtPrT = Campo(corpo, "edtPrT", QStringLiteral("Altezza area di presa T (mm)"), 264, 100);
  edtPrd = Campo(corpo, "edtPrd", QStringLiteral("Dimensione d (mm)"), 264, 160);

  grpAreaPresa = new QGroupBox(QStringLiteral(" Area di presa "), corpo);
  grpAreaPresa->setObjectName(QStringLiteral("grpAreaPresa"));
  // The group box fills the left column below the six fields; its three offset fields sit side by
  // side at y = 112 inside it.
  grpAreaPresa->setGeometry(16, 212, 472, 168);
  lblSpiegazione =
      new QLabel(QStringLiteral("Distanza tra il centro dell'area di presa ed il baricentro della "
                                "massa o il punto di applicazione delle forze"),
                 grpAreaPresa);
  lblSpiegazione->setObjectName(QStringLiteral("lblSpiegazione"));
  lblSpiegazione->setWordWrap(true);
  lblSpiegazione->setGeometry(12, 26, 448, 48);
  edtX = Campo(grpAreaPresa, "edtX", QStringLiteral("ax (mm)"), 12, 112, 136);
  edtY = Campo(grpAreaPresa, "edtY", QStringLiteral("ay (mm)"), 166, 112, 136);
  edtZ = Campo(grpAreaPresa, "edtZ", QStringLiteral("az (mm)"), 320, 112, 136);

  grpEsempio = new QGroupBox(QStringLiteral("Esempio"), corpo);
  grpEsempio->setObjectName(QStringLiteral("grpEsempio"));
  // The example box takes the right-hand side of the page, from x = 508.
  grpEsempio->setGeometry(508, 12, 440, 368);
  imgEsempio = new QLabel(grpEsempio);
  imgEsempio->setObjectName(QStringLiteral("imgEsempio"));
  imgEsempio->setAlignment(Qt::AlignCenter);
  // Word wrap lets the "picture not found" text and its path fit inside the box.
  imgEsempio->setWordWrap(true);
  imgEsempio->setGeometry(8, 24, 424, 336);

  // Mass, L and the offsets move the 3D model and marker; the other fields only invalidate the memo.
  for (TLabeledFloatEdit* e : {edtMassa, edtPrL, edtX, edtY, edtZ})
    connect(e, &TFloatEdit::OnAccept, this, [this] { mw_.AggiornaMarcatore(); });
  for (TLabeledFloatEdit* e : {edtPrS, edtPrT, edtPrd, edtCoeffAttr})
    connect(e, &TFloatEdit::OnAccept, this, [this] { CancellaMemo(); });
}

void PaginePinza::CreaPaginaStatica() {
  QWidget* corpo = wpnzDimStat->Body();
  edtFx = Campo(corpo, "edtFx", QStringLiteral("Forza X (N)"), 24, 40);
  edtFy = Campo(corpo, "edtFy", QStringLiteral("Forza Y (N)"), 204, 40);
  edtFz = Campo(corpo, "edtFz", QStringLiteral("Forza Z (N)"), 384, 40);
  // A change of any force clears the memo and marks the project as modified, through CancellaMemo.
  for (TLabeledFloatEdit* e : {edtFx, edtFy, edtFz})
    connect(e, &TFloatEdit::OnAccept, this, [this] { CancellaMemo(); });
}

void PaginePinza::CreaPaginaDinamica() {
  QWidget* corpo = wpnzDimDin->Body();
  edtAx = Campo(corpo, "edtAx", QStringLiteral("AccX (m/s²)"), 24, 40);
  edtAy = Campo(corpo, "edtAy", QStringLiteral("AccY (m/s²)"), 204, 40);
  edtAz = Campo(corpo, "edtAz", QStringLiteral("AccZ (m/s²)"), 384, 40);
  // The angular speed field sits on the second row, above the rotation axis and radius controls.
  edtW = Campo(corpo, "edtW", QStringLiteral("VAng (rad/s)"), 24, 100);
  for (TLabeledFloatEdit* e : {edtAx, edtAy, edtAz, edtW})
    connect(e, &TFloatEdit::OnAccept, this, [this] { CancellaMemo(); });

  lblAsseRot = Etichetta(corpo, "lblAsseRot", QStringLiteral("Asse di rotazione"));
  lblAsseRot->setGeometry(24, 148, 300, 20);
  btnRotX = Interruttore(corpo, "btnRotX", QStringLiteral("X"), 24, 170, 44, 32);
  btnRotY = Interruttore(corpo, "btnRotY", QStringLiteral("Y"), 72, 170, 44, 32);
  btnRotZ = Interruttore(corpo, "btnRotZ", QStringLiteral("Z"), 120, 170, 44, 32);
  // The ids 0, 1 and 2 stand for X, Y and Z. btnRotClick receives them, and AsseRotazioneScelto
  // and RipristinaProgetto use the same numbering.
  grpAsseRot_ = new QButtonGroup(this);
  grpAsseRot_->setExclusive(true);
  grpAsseRot_->addButton(btnRotX, 0);
  grpAsseRot_->addButton(btnRotY, 1);
  grpAsseRot_->addButton(btnRotZ, 2);
  // Z is pressed at the start, matching the ApplicaPulsantiRaggio(2, 0) call at the end of this
  // method.
  btnRotZ->setChecked(true);
  // idClicked is emitted for clicks, not for setChecked, so setting the axis from code does not
  // run btnRotClick.
  connect(grpAsseRot_, &QButtonGroup::idClicked, this, &PaginePinza::btnRotClick);

  btnRaggioX = Interruttore(corpo, "btnRaggioX", QStringLiteral("Raggio X (mm)"), 24, 226, 140, 28);
  btnRaggioY = Interruttore(corpo, "btnRaggioY", QStringLiteral("Raggio Y (mm)"), 24, 262, 140, 28);
  btnRaggioZ = Interruttore(corpo, "btnRaggioZ", QStringLiteral("Raggio Z (mm)"), 24, 298, 140, 28);
  grpRaggio_ = new QButtonGroup(this);
  grpRaggio_->setExclusive(true);
  grpRaggio_->addButton(btnRaggioX, 0);
  grpRaggio_->addButton(btnRaggioY, 1);
  grpRaggio_->addButton(btnRaggioZ, 2);
  // A click on a radius button only moves the focus to its field; the event filter then runs
  // edtRaggioEnter.
  connect(grpRaggio_, &QButtonGroup::idClicked, this, &PaginePinza::btnRaggioClick);
  const char* const nomi[] = {"edtRaggioX", "edtRaggioY", "edtRaggioZ"};
  // Pointers to the three members, so the loop stores each new field in its own member.
  TFloatEdit** campi[] = {&edtRaggioX, &edtRaggioY, &edtRaggioZ};
  for (int k = 0; k < 3; ++k) {
    auto* e = new TFloatEdit(corpo);
    e->setObjectName(QString::fromLatin1(nomi[k]));
    // Rows at y = 226, 262 and 298 line up each field with its radius button.
    e->setGeometry(172, 226 + 36 * k, 130, 28);
    // This object watches each field's focus events; eventFilter turns a FocusIn into
    // edtRaggioEnter.
    e->installEventFilter(this);
    // Entering a radius field zeroes the other two, so Tab must not walk through them: a field is
    // entered by a click on it or on its button (Space on the focused button).
    e->setFocusPolicy(Qt::ClickFocus);
    // k is captured by value, so each field's Accept reports its own axis.
    connect(e, &TFloatEdit::OnAccept, this, [this, k] { edtRaggioAccept(k); });
    *campi[k] = e;
  }
  // Rotation about Z at start: the radius lies on X, the Z radius is not offered.
  ApplicaPulsantiRaggio(2, 0);
}

void PaginePinza::CreaPaginaVerifica() {
  QWidget* corpo = wpnzCalcola->Body();
  auto* comandi = new QWidget(corpo);
  comandi->setObjectName(QStringLiteral("pnlComandiPinza"));
  // The command strip has a fixed height and its controls absolute positions; the grid below takes
  // the remaining height.
  comandi->setFixedHeight(72);
  lblFamiglia = Etichetta(comandi, "lblFamiglia", QStringLiteral("Famiglia"));
  lblFamiglia->setGeometry(0, 14, 200, 18);
  chkcmbpnzFamiglia = new CheckedComboBox(comandi);
  chkcmbpnzFamiglia->setObjectName(QStringLiteral("chkcmbpnzFamiglia"));
  chkcmbpnzFamiglia->setGeometry(0, 34, 200, 28);
  lblCodice = Etichetta(comandi, "lblCodice", QStringLiteral("Codice"));
  lblCodice->setGeometry(216, 14, 240, 18);
  chkcmbpnzCodice = new CheckedComboBox(comandi);
  chkcmbpnzCodice->setObjectName(QStringLiteral("chkcmbpnzCodice"));
  chkcmbpnzCodice->setGeometry(216, 34, 240, 28);
  edtCorsa = Campo(comandi, "edtCorsa", QStringLiteral("Corsa minima (mm)"), 472, 34, 140);
  // lblCorsa is the field's own caption label, so ImpostaDidascaliaCorsa and ApplicaInglese rename
  // that caption.
  lblCorsa = edtCorsa->EditLabel();
  lblCorsa->setObjectName(QStringLiteral("lblCorsa"));
  // The stroke field stays disabled until more than one code is checked (see
  // chkcmbpnzCodiceChange).
  edtCorsa->setEnabled(false);
  edtPressione = Campo(comandi, "edtPressione", QStringLiteral("Pressione (bar)"), 660, 34, 120);
  btnPnzSelVer = new QPushButton(QStringLiteral("Seleziona - Verifica"), comandi);
  btnPnzSelVer->setObjectName(QStringLiteral("btnPnzSelVer"));
  btnPnzSelVer->setGeometry(800, 32, 170, 32);

  // Four columns: type, family, description and code, as ScriviIntestazione names them.
  StringGridPnz = CreaGrigliaRisultati(corpo, QStringLiteral("StringGridPnz"), 4);
  // One line per gripper, as in a string grid: a long text is cut at its column's edge.
  StringGridPnz->setWordWrap(false);
  StringGridPnz->setTextElideMode(Qt::ElideNone);
  // Rows have a fixed height of one text line plus 8 pixels, so each gripper takes exactly one
  // line.
  StringGridPnz->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  StringGridPnz->verticalHeader()->setDefaultSectionSize(StringGridPnz->fontMetrics().height() + 8);
  QHeaderView* testata = StringGridPnz->horizontalHeader();
  // The header row is drawn by the header, whose section edges the user drags to resize a column.
  testata->setSectionResizeMode(QHeaderView::Interactive);
  // Sections are not clickable and not highlighted, so the header only shows titles and lets
  // columns be resized.
  testata->setSectionsClickable(false);
  testata->setHighlightSections(false);
  testata->setStretchLastSection(false);
  testata->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // The header is written once in Italian here; ApplicaInglese writes it again in English.
  ScriviIntestazione();

  JvSpeedButton1 = new QPushButton(QStringLiteral("Stampa Report"), corpo);
  JvSpeedButton1->setObjectName(QStringLiteral("JvSpeedButton1"));
  JvSpeedButton2 = new QToolButton(corpo);
  JvSpeedButton2->setObjectName(QStringLiteral("JvSpeedButton2"));
  JvSpeedButton2->setText(QStringLiteral("Modello 3D"));
  JvSpeedButton2->setPopupMode(QToolButton::InstantPopup);
  JvSpeedButton2->setToolButtonStyle(Qt::ToolButtonTextOnly);
  // The menu is a child of the button, so it is deleted with the button.
  mnuKavo3D = new QMenu(JvSpeedButton2);
  mnuKavo3D->setObjectName(QStringLiteral("mnuKavo3D"));
  Anteprima1 = mnuKavo3D->addAction(QStringLiteral("Preview"));
  Email1 = mnuKavo3D->addAction(QStringLiteral("e-mail"));
  Download1 = mnuKavo3D->addAction(QStringLiteral("Download"));
  // Each action's tag is its position in this array. Kavo3DClick maps the tag back to an action in
  // the same order; setData keeps the same number on the action.
  const std::array<QAction*, 3> voci = {Anteprima1, Email1, Download1};
  for (int tag = 0; tag < 3; ++tag) {
    voci[tag]->setData(tag);
    connect(voci[tag], &QAction::triggered, this, [this, tag] { Kavo3DClick(tag); });
  }
  JvSpeedButton2->setMenu(mnuKavo3D);
  btnURLCatPnz = new QPushButton(QStringLiteral("Visualizza PDF"), corpo);
  btnURLCatPnz->setObjectName(QStringLiteral("btnURLCatPnz"));
  // The three buttons of the bottom bar share one minimum size.
  for (QWidget* b : {static_cast<QWidget*>(JvSpeedButton1), static_cast<QWidget*>(JvSpeedButton2),
                     static_cast<QWidget*>(btnURLCatPnz)}) {
    b->setMinimumSize(130, 30);
  }

  auto* barra = new QHBoxLayout;
  barra->setSpacing(8);
  barra->addWidget(JvSpeedButton1);
  barra->addWidget(JvSpeedButton2);
  barra->addWidget(btnURLCatPnz);
  barra->addStretch(1);
  auto* layout = new QVBoxLayout(corpo);
  layout->setContentsMargins(12, 4, 12, 12);
  layout->setSpacing(8);
  layout->addWidget(comandi);
  // The grid gets stretch factor 1, so it takes all the height the command strip and button bar
  // leave.
  layout->addWidget(StringGridPnz, 1);
  layout->addLayout(barra);

  connect(chkcmbpnzFamiglia, &CheckedComboBox::Changed, this, &PaginePinza::chkcmbpnzFamigliaChange);
  connect(chkcmbpnzCodice, &CheckedComboBox::Changed, this, &PaginePinza::chkcmbpnzCodiceChange);
  connect(edtCorsa, &TFloatEdit::OnAccept, this, [this] { edtCorsaAccept(); });
  connect(edtPressione, &TFloatEdit::OnAccept, this, [this] { edtPressioneAccept(); });
  connect(btnPnzSelVer, &QPushButton::clicked, this, [this] { btnPnzSelVerClick(); });
  // A current cell of -1, when none is current, is ignored. The fill and cut steps block the
  // grid's signals, so this handler does not run during them.
  connect(StringGridPnz, &QTableWidget::currentCellChanged, this, [this](int riga, int, int, int) {
    if (riga >= 0) StringGridPnzSelectCell(riga);
  });
  connect(JvSpeedButton1, &QPushButton::clicked, this, [this] { JvSpeedButton1Click(); });
  connect(btnURLCatPnz, &QPushButton::clicked, this, [this] { btnURLCatClick(); });
}

void PaginePinza::CaricaImmagineEsempio() {
  // A missing file leaves the label without a pixmap, so every later entry tries the load again
  // and rewrites the message.
  if (!imgEsempio->pixmap().isNull()) return;
  const QString file = QDir(mw_.CartellaDati()).filePath(QString::fromLatin1(kFileImmagineEsempio));
  const QPixmap immagine(file);
  if (immagine.isNull()) {
    // A picture is not worth a message box on every visit: the box says which file is missing.
    imgEsempio->setText(mw_.Tr("Immagine non trovata: ", "Picture not found: ") +
                        QDir::toNativeSeparators(file));
    return;
  }
  // The picture is scaled once to the label's size at load time; later resizing of the label does
  // not rescale it.
  imgEsempio->setPixmap(immagine.scaled(imgEsempio->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void PaginePinza::ScriviIntestazione() {
  // Tr picks the text for the current language, and the comma split gives one title per column.
  const QStringList intestazione =
      mw_.Tr("Tipo,Famiglia,Descrizione,Codice", "Type,Family,Description,Code").split(QLatin1Char(','));
  QTableWidget* g = StringGridPnz;
  if (g->columnCount() != intestazione.size()) return;  // the grid shows "Code not found"
  // Row 0 and the header both hold the titles. Row 0 is then hidden, so the header view draws the
  // header row and its section edges can be dragged.
  for (int c = 0; c < intestazione.size(); ++c) g->setItem(0, c, new QTableWidgetItem(intestazione[c]));
  g->setHorizontalHeaderLabels(intestazione);
  g->horizontalHeader()->show();
  g->setRowHidden(0, true);
}

void PaginePinza::ApplicaInglese() {
  wpnzCarico->SetCaption(QStringLiteral("Load"));
  wpnzCarico->SetTitle(QStringLiteral(" Load"));
  wpnzCarico->SetSubtitle(QStringLiteral(" Load definition"));
  wpnzTipoDim->SetCaption(QStringLiteral("Sizing"));
  wpnzTipoDim->SetTitle(QStringLiteral(" Sizing"));
  wpnzTipoDim->SetSubtitle(QStringLiteral(" Select the kind of sizing"));
  rgDimensionamento->SetItemText(0, QStringLiteral("Static sizing"));
  rgDimensionamento->SetItemText(1, QStringLiteral("Dynamic sizing"));
  wpnzDimStat->SetCaption(QStringLiteral("Static sizing"));
  wpnzDimStat->SetTitle(QStringLiteral(" Static sizing"));
  wpnzDimStat->SetSubtitle(QStringLiteral(" External forces acting on the load"));
  wpnzDimDin->SetCaption(QStringLiteral("Dynamic sizing"));
  wpnzDimDin->SetTitle(QStringLiteral(" Dynamic sizing"));
  wpnzDimDin->SetSubtitle(QStringLiteral(" Accelerations and rotation of the load"));
  wpnzCalcola->SetCaption(QStringLiteral("Check gripper"));
  // The caption and title differ in English: "Check gripper" for the caption, "Gripper
  // verification" for the title.
  wpnzCalcola->SetTitle(QStringLiteral(" Gripper verification"));
  wpnzCalcola->SetSubtitle(QStringLiteral(" Select gripper characteristics"));

  edtMassa->EditLabel()->setText(QStringLiteral("Mass (kg)"));
  edtPrL->EditLabel()->setText(QStringLiteral("Distance L (mm)"));
  edtPrS->EditLabel()->setText(QStringLiteral("Clamping area width S (mm)"));
  edtPrT->EditLabel()->setText(QStringLiteral("Clamping area height T (mm)"));
  edtPrd->EditLabel()->setText(QStringLiteral("Dimension d (mm)"));
  edtCoeffAttr->EditLabel()->setText(QStringLiteral("Friction coefficient"));
  grpAreaPresa->setTitle(QStringLiteral(" Picking area"));
  lblSpiegazione->setText(
      QStringLiteral("Distance between the center of the picking area and the center of gravity or the "
                     "application point of the forces"));
  grpEsempio->setTitle(QStringLiteral("Example"));
  edtFx->EditLabel()->setText(QStringLiteral("Force X (N)"));
  edtFy->EditLabel()->setText(QStringLiteral("Force Y (N)"));
  edtFz->EditLabel()->setText(QStringLiteral("Force Z (N)"));
  lblAsseRot->setText(QStringLiteral("Rotation axis"));
  btnRaggioX->setText(QStringLiteral("Radius X (mm)"));
  btnRaggioY->setText(QStringLiteral("Radius Y (mm)"));
  btnRaggioZ->setText(QStringLiteral("Radius Z (mm)"));

  lblFamiglia->setText(QStringLiteral("Family"));
  lblCodice->setText(QStringLiteral("Code"));
  lblCorsa->setText(QStringLiteral("Minimum stroke (mm)"));
  edtPressione->EditLabel()->setText(QStringLiteral("Pressure (bar)"));
  btnPnzSelVer->setText(QStringLiteral("Select - Verify"));
  JvSpeedButton1->setText(QStringLiteral("Print Report"));
  JvSpeedButton2->setText(QStringLiteral("3D model"));
  btnURLCatPnz->setText(QStringLiteral("Display PDF"));
  // The grid header is rewritten in English, unless the grid is in its one-column "no results"
  // shape.
  ScriviIntestazione();
}

// ---------------------------------------------------------------------------------------------
// Component page

void PaginePinza::cmbTipoChange(int tipo) {
  // The model is looked up by group 0 and the gripper type.
  mw_.CaricaModello(mw_.NomeModello(0, tipo));
  // The stroke unit depends on the type, so the caption is updated before the lists are refilled.
  ImpostaDidascaliaCorsa(tipo);
  RiempiFamiglie(tipo);
  mw_.ImpostaModificato(true);
}

void PaginePinza::RiempiFamiglie(int tipo) {
  // A negative type gives an empty family list.
  const std::vector<std::string> famiglie =
      tipo < 0 ? std::vector<std::string>{}
               : core::ElencoFamigliePinze(mw_.Catalogo(), static_cast<std::uint8_t>(tipo));
  chkcmbpnzFamiglia->SetItems(Lista(famiglie));
  // Checking them all runs the family list change, which refills the codes.
  chkcmbpnzFamiglia->SelectAll();
}

void PaginePinza::ImpostaDidascaliaCorsa(int tipo) {
  // Type 1 shows the stroke in degrees, every other type in millimetres.
  lblCorsa->setText(tipo == 1 ? mw_.Tr("Corsa minima (°)", "Minimum stroke (°)")
                              : mw_.Tr("Corsa minima (mm)", "Minimum stroke (mm)"));
}

// ---------------------------------------------------------------------------------------------
// Next handlers: they copy what their page holds into Pinza and open the next page.

void PaginePinza::wpnzCaricoNextButtonClick(bool&) {
  // The load fields go into Pinza before the next page is enabled.
  CopiaCarico();
  wpnzTipoDim->SetPageEnabled(true);
}

void PaginePinza::CopiaCarico() {
  core::TPinza& p = mw_.Stato().Pinza;
  // Every field value is narrowed from double to float to match the record.
  p.Massa = static_cast<float>(edtMassa->Value());
  p.XG = static_cast<float>(edtX->Value());
  p.YG = static_cast<float>(edtY->Value());
  p.ZG = static_cast<float>(edtZ->Value());
  p.ParL = static_cast<float>(edtPrL->Value());
  p.ParS = static_cast<float>(edtPrS->Value());
  p.ParT = static_cast<float>(edtPrT->Value());
  p.ParD = static_cast<float>(edtPrd->Value());
  p.ParAttr = static_cast<float>(edtCoeffAttr->Value());
}

void PaginePinza::wpnzTipoDimNextButtonClick(bool&) {
  // Any index other than 0 is stored as dynamic. Only the choice is stored; no page is enabled
  // here.
  mw_.Stato().Pinza.Statico = rgDimensionamento->ItemIndex() == 0;
}

void PaginePinza::wpnzDimStatNextButtonClick(bool&) {
  core::TPinza& p = mw_.Stato().Pinza;
  p.Fx = static_cast<float>(edtFx->Value());
  p.Fy = static_cast<float>(edtFy->Value());
  p.Fz = static_cast<float>(edtFz->Value());
  // The static forces lead straight to the verification page.
  wpnzCalcola->SetPageEnabled(true);
}

void PaginePinza::wpnzDimDinNextButtonClick(bool&) {
  core::TPinza& p = mw_.Stato().Pinza;
  p.Ax = static_cast<float>(edtAx->Value());
  p.Ay = static_cast<float>(edtAy->Value());
  p.Az = static_cast<float>(edtAz->Value());
  p.VAng = static_cast<float>(edtW->Value());
  p.RaggioX = static_cast<float>(edtRaggioX->Value());
  p.RaggioY = static_cast<float>(edtRaggioY->Value());
  p.RaggioZ = static_cast<float>(edtRaggioZ->Value());
  // The axis is stored as 0, 1 or 2, as AsseRotazioneScelto returns it.
  p.AsseRot = static_cast<std::uint8_t>(AsseRotazioneScelto());
  wpnzCalcola->SetPageEnabled(true);
}

void PaginePinza::wpnzCalcolaEnterPage(WizardPage*) {
  // Entering the verification page cuts the grid to its header and clears the selected code, which
  // the 3D-model actions pass on.
  TagliaGriglia();
  mw_.Stato().CodiceSelezionato.clear();
}

void PaginePinza::CancellaMemo() {
  // Any input change that only affects the verification empties the memo and marks the project as
  // modified.
  mw_.Memo1->clear();
  mw_.ImpostaModificato(true);
}

// ---------------------------------------------------------------------------------------------
// Rotation axis and radius

int PaginePinza::AsseRotazioneScelto() const {
  if (btnRotX->isChecked()) return 0;
  if (btnRotY->isChecked()) return 1;
  // Z is returned both when its button is pressed and when none is pressed.
  return 2;
}

TFloatEdit* PaginePinza::CampoRaggio(int asse) const {
  // Any axis other than 0 or 1 gives the Z field; PulsanteRaggio below maps the axis the same way.
  return asse == 0 ? edtRaggioX : asse == 1 ? edtRaggioY : edtRaggioZ;
}

QToolButton* PaginePinza::PulsanteRaggio(int asse) const {
  return asse == 0 ? btnRaggioX : asse == 1 ? btnRaggioY : btnRaggioZ;
}

// Example: axis 2 with premuto 0 enables the X and Y buttons and fields, disables Z and presses X.
void PaginePinza::ApplicaPulsantiRaggio(int asseRotazione, int premuto) {
  for (int k = 0; k < 3; ++k) {
    PulsanteRaggio(k)->setEnabled(k != asseRotazione);
    CampoRaggio(k)->setEnabled(k != asseRotazione);
  }
  // The radius group is exclusive, so pressing this button releases the other two.
  PulsanteRaggio(premuto)->setChecked(true);
}

void PaginePinza::btnRotClick(int asse) {
  mw_.Memo1->clear();
  // PulsantiRaggioPerAsse gives, for the chosen axis, the radius to disable and the one to press.
  const core::PulsantiRaggio pulsanti = core::PulsantiRaggioPerAsse(asse);
  ApplicaPulsantiRaggio(pulsanti.Disabilitato, pulsanti.Premuto);
  // The memo is cleared first because a new axis makes the previous verification text no longer
  // apply.
  mw_.ImpostaAsseRotazione(asse);
  mw_.ImpostaModificato(true);
}

void PaginePinza::btnRaggioClick(int asse) { CampoRaggio(asse)->setFocus(Qt::OtherFocusReason); }

void PaginePinza::edtRaggioEnter(int asse) {
  PulsanteRaggio(asse)->setChecked(true);
  const std::array<double, 3> valori = {edtRaggioX->Value(), edtRaggioY->Value(), edtRaggioZ->Value()};
  // EntraCampoRaggio gives the values the three fields should hold once this radius is entered,
  // and the radius vector.
  const core::CampiRaggio campi = core::EntraCampoRaggio(valori, asse);
  bool cambiato = false;
  for (int k = 0; k < 3; ++k) {
    // The values are compared exactly, so fields already holding their value are left alone and do
    // not count as a change.
    if (CampoRaggio(k)->Value() == campi.Valori[static_cast<std::size_t>(k)]) continue;
    CampoRaggio(k)->SetValue(campi.Valori[static_cast<std::size_t>(k)]);
    cambiato = true;
  }
  // VettoreRaggio is the copy that IngressiDaSchermo passes to the calculation.
  VettoreRaggio = campi.Vettore;
  mw_.ImpostaVettoreRaggio(VettoreRaggio);
  // Zeroing the other radii changes the project.
  if (cambiato) mw_.ImpostaModificato(true);
}

void PaginePinza::edtRaggioAccept(int asse) {
  mw_.Memo1->clear();
  // AccettaRaggio turns the accepted axis and value into the stored radius and the radius vector.
  const core::StatoRaggio raggio = core::AccettaRaggio(asse, CampoRaggio(asse)->Value());
  mw_.Stato().Raggio = raggio.Raggio;
  VettoreRaggio = raggio.Vettore;
  mw_.ImpostaVettoreRaggio(VettoreRaggio);
  mw_.ImpostaModificato(true);
}

bool PaginePinza::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    // FocusIn events are delivered as QFocusEvent, so the cast gives access to the reason.
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    // The window or a popup giving the focus back is not the user entering the field.
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
      // Only the three radius fields are watched, so at most one of them matches.
      for (int k = 0; k < 3; ++k)
        if (watched == CampoRaggio(k)) edtRaggioEnter(k);
    }
  }
  // The event is always passed on, so the field still receives its focus.
  return QObject::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// Verification page

void PaginePinza::chkcmbpnzFamigliaChange() {
  core::StatoApplicazione& stato = mw_.Stato();
  // While a project is being restored, the lists are set by RipristinaProgetto and must not
  // rebuild the codes or write Pinza.
  if (stato.Caricamento) return;
  const std::vector<std::string> famiglie = Voci(chkcmbpnzFamiglia);
  std::vector<std::string> spuntate;
  for (std::size_t i = 0; i < famiglie.size(); ++i)
    if (chkcmbpnzFamiglia->Checked(static_cast<int>(i))) spuntate.push_back(famiglie[i]);
  // Codes are offered only for the checked families, in the order ElencoCodiciPinze returns them.
  chkcmbpnzCodice->SetItems(Lista(core::ElencoCodiciPinze(mw_.Catalogo(), spuntate)));
  // Checking every code runs the code list change.
  chkcmbpnzCodice->SelectAll();
  // All families are stored, checked or not, with the check marks kept separately.
  stato.Pinza.FamiglieTesto = core::ScriviTestoVirgole(famiglie);
  stato.Pinza.FamiglieSpunte = core::ScriviSpunte(Spunte(chkcmbpnzFamiglia));
  mw_.ImpostaModificato(true);
}

void PaginePinza::chkcmbpnzCodiceChange() {
  core::StatoApplicazione& stato = mw_.Stato();
  if (stato.Caricamento) return;
  // Example: with one code checked the stroke field is disabled, with two or more it is enabled.
  edtCorsa->setEnabled(NumeroSpuntati(chkcmbpnzCodice) > 1);
  stato.Pinza.CodiciTesto = core::ScriviTestoVirgole(Voci(chkcmbpnzCodice));
  stato.Pinza.CodiciSpunte = core::ScriviSpunte(Spunte(chkcmbpnzCodice));
  // The grid no longer matches the chosen codes, so it is cut back to its header.
  TagliaGriglia();
  mw_.ImpostaModificato(true);
}

void PaginePinza::edtCorsaAccept() {
  // The stroke is stored at once, then the results are dropped because they were computed for the
  // old value.
  mw_.Stato().Pinza.CorsaRichiesta = static_cast<float>(edtCorsa->Value());
  TagliaGriglia();
  mw_.ImpostaModificato(true);
}

void PaginePinza::edtPressioneAccept() {
  mw_.Stato().Pinza.Pressione = static_cast<float>(edtPressione->Value());
  TagliaGriglia();
  mw_.ImpostaModificato(true);
}

void PaginePinza::TagliaGriglia() {
  // The cut must not read as the user choosing another row: the chosen gripper stays as it was.
  const QSignalBlocker blocco(StringGridPnz);
  // One row keeps only row 0, the header row. A grid in its one-column "no results" shape keeps
  // that shape.
  StringGridPnz->setRowCount(1);
  // Clearing this flag stops JvSpeedButton1Click from printing until Select - Verify runs again.
  risultatiCorrenti_ = false;
}

char PaginePinza::SeparatoreDecimale() {
  // The separator comes from the default locale, for example ',' for Italian and '.' for English.
  const QString punto = QLocale().decimalPoint();
  // Only a single ASCII character can be passed as a char; anything else falls back to '.'.
  if (punto.size() == 1 && punto.at(0).unicode() > 0 && punto.at(0).unicode() < 128)
    return static_cast<char>(punto.at(0).unicode());
  return '.';
}

core::IngressiForze PaginePinza::IngressiDaSchermo() const {
  const core::StatoApplicazione& stato = mw_.Stato();
  core::IngressiForze in;
  // The values are read from the fields, not from Pinza, so the run uses exactly what the screen
  // shows.
  in.Massa = edtMassa->Value();
  in.XG = edtX->Value();
  in.YG = edtY->Value();
  in.ZG = edtZ->Value();
  in.ParS = edtPrS->Value();
  in.ParT = edtPrT->Value();
  in.ParAttr = edtCoeffAttr->Value();
  in.Fx = edtFx->Value();
  in.Fy = edtFy->Value();
  in.Fz = edtFz->Value();
  in.Ax = edtAx->Value();
  in.Ay = edtAy->Value();
  in.Az = edtAz->Value();
  in.VAng = edtW->Value();
  // The kind of sizing and the stored radius come from the state; the radius vector comes from
  // this object.
  in.Statico = stato.Pinza.Statico;
  in.Raggio = stato.Raggio;
  in.VettoreRaggio = VettoreRaggio;
  in.Orientamento = mw_.CodiceOrientamento();
  in.Segno = mw_.SegnoPositivo();
  in.Inglese = stato.Inglese;
  in.SeparatoreDecimale = SeparatoreDecimale();
  return in;
}

// The checked code texts, in list order.
std::vector<std::string> PaginePinza::CodiciSpuntati() const {
  std::vector<std::string> codici;
  const QStringList voci = chkcmbpnzCodice->Items();
  for (int i = 0; i < voci.size(); ++i)
    if (chkcmbpnzCodice->Checked(i)) codici.push_back(voci[i].toStdString());
  return codici;
}

void PaginePinza::CopiaSchermoInPinza() {
  // Every page's fields are copied, whichever pages the user went through, so Pinza matches the
  // screen before the calculation reads the state.
  CopiaCarico();
  core::TPinza& p = mw_.Stato().Pinza;
  p.Fx = static_cast<float>(edtFx->Value());
  p.Fy = static_cast<float>(edtFy->Value());
  p.Fz = static_cast<float>(edtFz->Value());
  p.Ax = static_cast<float>(edtAx->Value());
  p.Ay = static_cast<float>(edtAy->Value());
  p.Az = static_cast<float>(edtAz->Value());
  p.VAng = static_cast<float>(edtW->Value());
  p.RaggioX = static_cast<float>(edtRaggioX->Value());
  p.RaggioY = static_cast<float>(edtRaggioY->Value());
  p.RaggioZ = static_cast<float>(edtRaggioZ->Value());
  p.AsseRot = static_cast<std::uint8_t>(AsseRotazioneScelto());
  p.Orientamento = mw_.CodiceOrientamento();
  // Stroke and pressure are not copied here; their Accept handlers write them into Pinza.
  p.Segno = mw_.SegnoPositivo();
}

void PaginePinza::btnPnzSelVerClick() {
  core::StatoApplicazione& stato = mw_.Stato();
  // RiempimentoGriglia makes StringGridPnzSelectCell ignore rows while the grid is being refilled.
  RiempimentoGriglia = true;
  CopiaSchermoInPinza();
  // Stroke, pressure and distance L are passed as separate arguments, taken from the fields as
  // floats.
  core::EsitoSelezioneVerifica esito = core::SelezioneVerificaPinza(
      stato, mw_.Catalogo(), IngressiDaSchermo(), CodiciSpuntati(), static_cast<float>(edtCorsa->Value()),
      static_cast<float>(edtPressione->Value()), static_cast<float>(edtPrL->Value()));
  QStringList memo;
  for (const std::string& riga : esito.Forze.Memo) memo << Q(riga);
  // The memo lines are joined with newlines into the main window's memo.
  mw_.Memo1->setPlainText(memo.join(QLatin1Char('\n')));
  // The result grid is kept, so later row choices can look their gripper up in it.
  griglia_ = std::move(esito.Griglia);
  NumTrovati = griglia_.NumTrovati;
  RiempiGriglia(griglia_);
  RiempimentoGriglia = false;
  risultatiCorrenti_ = true;
  // Row 1 is the first gripper. With no results the grid has only row 0, so no row is highlighted,
  // but ScegliRigaPinza still receives row 1.
  SelezionaRiga(1);
}

void PaginePinza::RiempiGriglia(const core::GrigliaPinze& griglia) {
  QTableWidget* g = StringGridPnz;
  // Signals are blocked while the grid is rebuilt, so the changes of current cell that come with
  // it do not count as a row choice.
  const QSignalBlocker blocco(g);
  g->clearSelection();
  QHeaderView* testata = g->horizontalHeader();
  // The widths are worked out from the viewport, the visible area inside the scroll bar and frame.
  const int larghezzaClient = g->viewport()->width();
  // With no results the grid becomes one column as wide as the viewport, showing the first cell of
  // the result's first row in a visible row 0 with the header hidden. Celle must then hold at
  // least one row with one cell.
  if (griglia.NumTrovati <= 0) {
    g->setColumnCount(1);
    g->setRowCount(1);
    testata->setDefaultSectionSize(larghezzaClient);
    g->setColumnWidth(0, larghezzaClient);
    g->setItem(0, 0, new QTableWidgetItem(Q(griglia.Celle.front().front())));
    testata->hide();
    g->setRowHidden(0, false);
    return;
  }
  // Row 0 of Celle is the header row, so the row count includes it.
  g->setColumnCount(4);
  g->setRowCount(static_cast<int>(griglia.Celle.size()));
  // The last column takes a default width worked out from the viewport width; the first three take
  // the widths in kLarghezzeColonnePinze.
  const int predefinita = core::LarghezzaColonnaPredefinitaPinze(larghezzaClient);
  testata->setDefaultSectionSize(predefinita);
  for (int c = 0; c < 3; ++c) g->setColumnWidth(c, core::kLarghezzeColonnePinze[static_cast<std::size_t>(c)]);
  g->setColumnWidth(3, predefinita);
  for (std::size_t r = 0; r < griglia.Celle.size(); ++r) {
    const auto& riga = griglia.Celle[r];
    // Cells beyond the fourth are ignored.
    for (std::size_t c = 0; c < riga.size() && c < 4; ++c) {
      auto* cella = new QTableWidgetItem(Q(riga[c]));
      // The first cell of each row holds that row's entry of griglia.Indici under Qt::UserRole.
      if (c == 0) cella->setData(Qt::UserRole, griglia.Indici[r]);
      g->setItem(static_cast<int>(r), static_cast<int>(c), cella);
    }
  }
  // The header labels come from row 0, and row 0 is hidden, as in ScriviIntestazione.
  g->setHorizontalHeaderLabels(Lista(griglia.Celle.front()));
  testata->show();
  g->setRowHidden(0, true);
}

void PaginePinza::StringGridPnzSelectCell(int riga) {
  if (RiempimentoGriglia) return;
  // Rows beyond the ones on screen belong to no gripper (the grid was cut since).
  if (griglia_.NumTrovati > 0 && riga >= StringGridPnz->rowCount()) return;
  // ScegliRigaPinza applies the chosen row of the stored result to the state.
  core::ScegliRigaPinza(griglia_, riga, mw_.Catalogo(), mw_.Stato());
}

void PaginePinza::SelezionaRiga(int riga) {
  // Only an existing, visible row is highlighted. Hidden row 0 and rows past the end are not, but
  // they still reach StringGridPnzSelectCell below.
  if (riga >= 0 && riga < StringGridPnz->rowCount() && !StringGridPnz->isRowHidden(riga)) {
    // Signals are blocked so the highlight does not run the row choice a second time through
    // currentCellChanged.
    const QSignalBlocker blocco(StringGridPnz);
    StringGridPnz->setCurrentCell(riga, 0);
    StringGridPnz->selectRow(riga);
  }
  StringGridPnzSelectCell(riga);
}

// ---------------------------------------------------------------------------------------------
// Bottom bar

void PaginePinza::JvSpeedButton1Click() {
  const core::StatoApplicazione& stato = mw_.Stato();
  // A report is printed only for results that are still current, that is, after Select - Verify
  // and no later change.
  if (!risultatiCorrenti_) {
    MostraMessaggio(&mw_, TipoMessaggio::Avviso,
                    mw_.Tr("Premere prima \"Seleziona - Verifica\".", "Press \"Select - Verify\" first."));
    return;
  }
  // The report frame data depend on the language and the project file name.
  const core::DatiCornice dati = report::DatiCorniceSistema(stato.Inglese, stato.NomeFileProgetto);
  const core::PaginaReport pagina = core::ReportPinzaDaStato(stato, mw_.Catalogo(), dati);
  // The report's pictures come from the data folder and from a capture of the main window's view.
  const report::SorgentiImmagini sorgenti{mw_.CartellaDati(), mw_.CatturaVista()};
  const report::EsitoAzione esito =
      mw_.Azioni().StampaReport(pagina, sorgenti, QString::fromLatin1(report::kFileReport), stato.Inglese);
  // Only a failure is reported to the user; success shows nothing.
  if (esito.Fallita()) MostraMessaggio(&mw_, TipoMessaggio::Errore, esito.Messaggio);
}

void PaginePinza::Kavo3DClick(int tag) {
  // The order matches the menu: 0 Preview, 1 e-mail, 2 Download.
  static constexpr core::AzioneKavo3D kAzioni[] = {core::AzioneKavo3D::Anteprima, core::AzioneKavo3D::Email,
                                                   core::AzioneKavo3D::Download};
  // A tag outside 0 to 2 does nothing.
  if (tag < 0 || tag > 2) return;
  const core::StatoApplicazione& stato = mw_.Stato();
  AzioniProgramma& azioni = mw_.Azioni();
  const report::EsitoAzione esito =
      azioni.AvviaKavo3D(azioni.Impostazioni(), kAzioni[tag], stato.Inglese, stato.CodiceSelezionato);
  if (esito.Fallita()) MostraMessaggio(&mw_, TipoMessaggio::Errore, esito.Messaggio);
}

void PaginePinza::btnURLCatClick() {
  AzioniProgramma& azioni = mw_.Azioni();
  // The catalogue opens in the project's language.
  const report::EsitoAzione esito = azioni.ApriCatalogo(azioni.Impostazioni(), mw_.Stato().Inglese);
  if (esito.Fallita()) MostraMessaggio(&mw_, TipoMessaggio::Errore, esito.Messaggio);
}

// ---------------------------------------------------------------------------------------------
// Restoring a gripper project

void PaginePinza::RipristinaProgetto() {
  core::StatoApplicazione& stato = mw_.Stato();
  // The handlers below write into Pinza; the restore works from the values the file gave.
  const core::TPinza p = stato.Pinza;

  // The model is loaded for the stored type first.
  mw_.CaricaModello(mw_.NomeModello(0, p.Tipo));
  edtMassa->SetValue(p.Massa);
  edtX->SetValue(p.XG);
  edtY->SetValue(p.YG);
  edtZ->SetValue(p.ZG);
  edtPrL->SetValue(p.ParL);
  edtPrS->SetValue(p.ParS);
  edtPrT->SetValue(p.ParT);
  edtPrd->SetValue(p.ParD);
  edtCoeffAttr->SetValue(p.ParAttr);
  const int dimensionamento = p.Statico ? 0 : 1;
  rgDimensionamento->SetItemIndex(dimensionamento);
  // The main window's handler for the sizing choice is run directly with the restored index.
  mw_.rgDimensionamentoClick(rgDimensionamento, dimensionamento);
  // The marker is updated once all the load fields it depends on hold their restored values.
  mw_.AggiornaMarcatore();
  edtFx->SetValue(p.Fx);
  edtFy->SetValue(p.Fy);
  edtFz->SetValue(p.Fz);
  edtAx->SetValue(p.Ax);
  edtAy->SetValue(p.Ay);
  edtAz->SetValue(p.Az);
  edtW->SetValue(p.VAng);
  edtRaggioX->SetValue(p.RaggioX);
  edtRaggioY->SetValue(p.RaggioY);
  edtRaggioZ->SetValue(p.RaggioZ);
  // RaggioDaProgetto works out the radius from the three stored radii, passing the current Raggio
  // as well.
  stato.Raggio = core::RaggioDaProgetto(p.RaggioX, p.RaggioY, p.RaggioZ, stato.Raggio);
  // An axis code above 2 leaves the axis and radius buttons as they are.
  if (p.AsseRot <= 2) {
    // setChecked does not emit idClicked, so btnRotClick, which would also clear the memo and mark
    // the project as modified, does not run; the axis is passed on by hand below.
    grpAsseRot_->button(p.AsseRot)->setChecked(true);
    mw_.ImpostaAsseRotazione(p.AsseRot);
    // The radius buttons follow the axis as when the user chooses it, so the radius along the
    // rotation axis cannot be typed; the pressed one is the radius the project holds.
    const core::PulsantiRaggio pulsanti = core::PulsantiRaggioPerAsse(p.AsseRot);
    const core::Vettore3 raggi = {p.RaggioX, p.RaggioY, p.RaggioZ};
    const int asseRaggio = core::AsseRaggio(raggi);
    // If the radius axis equals the disabled axis, or its radius is zero, the button that
    // PulsantiRaggioPerAsse chooses is pressed instead.
    const bool raggioDato = raggi[static_cast<std::size_t>(asseRaggio)] != 0;
    ApplicaPulsantiRaggio(pulsanti.Disabilitato,
                          raggioDato && asseRaggio != pulsanti.Disabilitato ? asseRaggio : pulsanti.Premuto);
  }
  VettoreRaggio = {p.RaggioX, p.RaggioY, p.RaggioZ};
  // The radius vector is rebuilt from the stored radii, not from EntraCampoRaggio, so no field is
  // zeroed.
  mw_.ImpostaVettoreRaggio(VettoreRaggio);

  // Caricamento brackets only the list restore, so the family list does not rebuild the codes read
  // from the file.
  stato.Caricamento = true;
  RipristinaLista(chkcmbpnzFamiglia, p.FamiglieTesto, p.FamiglieSpunte);
  RipristinaLista(chkcmbpnzCodice, p.CodiciTesto, p.CodiciSpunte);
  stato.Caricamento = false;
  // Stroke and pressure are set after the lists, with Caricamento already cleared.
  edtCorsa->SetValue(p.CorsaRichiesta);
  edtPressione->SetValue(p.Pressione);
  // The code list change did not run while the lists were restored; the stroke field follows the
  // restored marks as it would after the user's change.
  edtCorsa->setEnabled(NumeroSpuntati(chkcmbpnzCodice) > 1);

  // The data page that matches the stored sizing kind is enabled, along with the other pages of
  // the route.
  for (WizardPage* pagina :
       {mw_.wComponente, wpnzCarico, wpnzTipoDim, p.Statico ? wpnzDimStat : wpnzDimDin, wpnzCalcola})
    pagina->SetPageEnabled(true);
  // The project is marked unchanged before the page is shown and the run is made.
  mw_.ImpostaModificato(false);
  mw_.JvWizard1->SetActivePage(wpnzCalcola);
  // The run comes after SetActivePage because entering the verification page cuts the grid;
  // running it now fills the grid again and enables the report.
  btnPnzSelVerClick();
  SelezionaRiga(stato.Pinza.RigaSel);
}

}  // namespace sizerion::ui
