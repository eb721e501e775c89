/*
 * Checks the window's texts in both languages: the captions, titles, buttons, groups, menus and
 * file filters of the English window from SetUp, the built-in texts of a window rebuilt in
 * Italian, and switches of language both ways on a window already walked to the linear selection
 * page. Texts the pages build at run time are checked after the choices that build them, since
 * they exist only from then on.
 */
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>

#include "app/FinestraDiProva.h"
#include "core/catalog/Catalogo.h"

namespace sizerion::ui {
namespace {

using Lingua = FinestraDiProva;

// One page's expected texts: its object name, its caption in the route map and its header title,
// which starts with a space.
struct Didascalie {
  const char* pagina;
  const char* didascalia;
  const char* titolo;
};

// The captions and header titles after the English switch; captions it does not name stay Italian.
TEST_F(Lingua, EnglishSwitchCaptions) {
  // Caption and title can differ: the gripper check is captioned "Check gripper" but titled
  // "Gripper verification".
  const Didascalie attese[] = {
      {"wApplicazione", "Application", " Application"},
      {"wpnzCarico", "Load", " Load"},
      {"wpnzTipoDim", "Sizing", " Sizing"},
      {"wpnzDimStat", "Static sizing", " Static sizing"},
      {"wpnzDimDin", "Dynamic sizing", " Dynamic sizing"},
      {"wpnzCalcola", "Check gripper", " Gripper verification"},
      {"wAttRot", "Rotary actuator", " Rotary actuator"},
      {"wCat1", "Kinematic chain", " Kinematic chain"},
      {"wdecTipo", "Shock absorber type", " Shock absorber type"},
      {"wdecDatiLin", "Linear shock absorber", " Linear shock absorber"},
      {"wdecDatiRot", "Rotary shock absorber", " Rotary shock absorber"},
      {"wdecCalcola", "Check shock absorber", " Check shock absorber"},
  };
  for (const Didascalie& a : attese) {
    // Found directly instead of through Pagina, so a missing page fails this assertion with its
    // name rather than ending the test with an exception.
    const auto* p = mw->findChild<WizardPage*>(QString::fromLatin1(a.pagina));
    ASSERT_NE(p, nullptr) << a.pagina;
    EXPECT_EQ(p->Caption(), QString::fromUtf8(a.didascalia)) << a.pagina;
    EXPECT_EQ(p->Title(), QString::fromUtf8(a.titolo)) << a.pagina;
  }
  EXPECT_EQ(Pagina("wApplicazione")->Subtitle(), QStringLiteral(" Selecting the device to size"));
  EXPECT_EQ(Pagina("wComponente")->Subtitle(),
            QStringLiteral(" Select the type of component and define its direction"));
  // The shock absorber type page shares the first page's subtitle.
  EXPECT_EQ(Pagina("wdecTipo")->Subtitle(), QStringLiteral(" Selecting the device to size"));
  EXPECT_EQ(Pagina("wAttRot")->Subtitle(), QStringLiteral(" Enter actuator data"));

  WizardControl* w = Wizard();
  EXPECT_EQ(w->StartButton()->text(), QStringLiteral("Main menu"));
  // The & marks each button's mnemonic letter; Exit takes x.
  EXPECT_EQ(w->BackButton()->text(), QStringLiteral("< &Back"));
  EXPECT_EQ(w->NextButton()->text(), QStringLiteral("&Next >"));
  EXPECT_EQ(w->CancelButton()->text(), QStringLiteral("E&xit"));

  EXPECT_EQ(Gruppo("rgTipoDispositivo")->title(), QStringLiteral("Devices available"));
  // This order is the index ScegliDispositivo takes: 0 gripper, 1 linear actuator, 2 rotary
  // actuator, 3 shock absorber.
  EXPECT_EQ(Gruppo("rgTipoDispositivo")->Items(),
            QStringList({"Gripper", "Linear actuator", "Rotary actuator", "Shock absorber"}));
  EXPECT_EQ(Gruppo("rgDimensionamento")->Items(), QStringList({"Static sizing", "Dynamic sizing"}));
  EXPECT_EQ(Gruppo("rgTipoDeceleratore")->Items(), QStringList({"Linear actuator", "Rotary actuator"}));
  EXPECT_EQ(W<QLabel>("lblTipo")->text(), QStringLiteral("Type"));
  EXPECT_EQ(W<QLabel>("lblOrientamento")->text(), QStringLiteral("Direction"));

  // All menu texts gathered into one list, so a failure shows every text at once. The Help menu
  // and its first item both read "Help".
  const QStringList menu = {
      W<QMenu>("File1")->title(),    Azione("Nuovo1")->text(),      Azione("Apri1")->text(),
      Azione("Salva1")->text(),      Azione("SalvaCome1")->text(),  Azione("Stampa1")->text(),
      Azione("Preferenze1")->text(), Azione("Esci1")->text(),       W<QMenu>("Strumenti1")->title(),
      W<QMenu>("Aiuto1")->title(),   Azione("AiutoAiuto1")->text(), Azione("Informazioni1")->text()};
  EXPECT_EQ(menu, QStringList({"File", "&New", "&Open", "&Save", "Save as...", "&Print", "Preferences",
                               "E&xit", "Tools", "Help", "Help", "Information"}));
  // The Open filter lists every project extension first, then one filter per device kind.
  EXPECT_EQ(mw->Documento().FiltroApri(),
            QStringLiteral("Sizerion projects (*.pnz *.aln *.art *.dcl);;Gripper file (*.pnz);;"
                           "Shock absorber file (*.dcl);;Linear actuator file (*.aln);;"
                           "Rotary actuator file (*.art)"));
  EXPECT_EQ(mw->Documento().FiltroSalvaCome(), QStringLiteral("Gripper file (*.pnz)"));
  EXPECT_TRUE(mw->Stato().Inglese);
}

TEST_F(Lingua, ItalianWindowKeepsItsBuiltInTexts) {
  // Rebuilds the window in Italian in place of the English one from SetUp.
  Crea(false);
  EXPECT_FALSE(mw->Stato().Inglese);
  EXPECT_EQ(Wizard()->StartButton()->text(), QStringLiteral("Menù principale"));
  EXPECT_EQ(Wizard()->BackButton()->text(), QStringLiteral("< &Indietro"));
  EXPECT_EQ(Wizard()->NextButton()->text(), QStringLiteral("&Avanti >"));
  EXPECT_EQ(Wizard()->CancelButton()->text(), QStringLiteral("&Esci"));
  EXPECT_EQ(Pagina("wApplicazione")->Title(), QStringLiteral(" Applicazione"));
  EXPECT_TRUE(Gruppo("rgTipoDispositivo")->title().isEmpty());
  EXPECT_EQ(Azione("Nuovo1")->text(), QStringLiteral("&Nuovo"));

  // Texts built at run time pick the Italian member, piece by piece.
  ScegliDispositivo(0);
  EXPECT_EQ(Pagina("wComponente")->Caption(), QStringLiteral("Pinza"));
  EXPECT_EQ(Pagina("wComponente")->Title(), QStringLiteral(" Definizione pinza"));
  EXPECT_EQ(Tipi()->currentText(), QStringLiteral("parallele a tre griffe"));
  // Device 1 and two Nexts reach the linear application page, whose title and subtitle are then
  // built in Italian.
  ScegliDispositivo(1);
  Avanti();
  Avanti();
  EXPECT_EQ(Pagina("wAttLSS")->Title(), QStringLiteral(" Attuatore lineare senza stelo"));
  EXPECT_EQ(Pagina("wAttLSS")->Subtitle(), QStringLiteral(" Inserire i dati dell'attuatore"));
}

// The language can be switched either way at any time: the captions of every page and the texts
// the pages built at run time (component page, linear application and selection pages, file filters)
// follow, piece by piece.
TEST_F(Lingua, LanguageSwitchesBothWaysAtAnyTime) {
  // The selection page is reached only with codes to list: the sample catalogue's slides, a stroke
  // chosen in the list.
  core::CaricaCatalogo(SIZERION_BIN_DIR, catalogo);
  // The window is built again after the catalogue is filled, so that the route has slide codes to
  // list.
  Crea(true);
  ScegliDispositivo(1);
  Avanti();
  // Type 3 of the linear list is the slide series whose texts the table below expects.
  ScegliTipo(3);
  Avanti();
  QComboBox* corse = W<QComboBox>("cmbSSCorsa");
  corse->setCurrentIndex(1);
  // setCurrentIndex alone does not emit activated, so the signal is sent as a user's pick would
  // send it.
  emit corse->activated(1);
  Avanti();
  // Reaching the selection page proves codes were listed; without them the route stops earlier.
  ASSERT_EQ(Attiva(), "wAttSlz");
  struct Testi {
    const char* componente;
    const char* titoloComponente;
    const char* tipo;
    const char* applicazione;
    const char* selezione;
    const char* avanti;
    const char* nuovo;
    const char* filtroSalva;
  };
  const Testi inglese = {"Linear actuator",
                         " Definition of linear actuator",
                         "Slide series T27",
                         " Slide series T27",
                         "Select linear actuator",
                         "&Next >",
                         "&New",
                         "Gripper file (*.pnz)"};
  // In Italian the type list and the application title differ ("Slitta" against "Slitte serie"),
  // while the English texts match.
  const Testi italiano = {"Attuatore lineare",
                          " Definizione attuatore lineare",
                          "Slitta T27",
                          " Slitte serie T27",
                          "Selezione attuatore lineare",
                          "&Avanti >",
                          "&Nuovo",
                          "File pinza (*.pnz)"};
  // From English to Italian, back to English, then to Italian again: each direction is checked at
  // least once on the same window, and SCOPED_TRACE names the language of a failure.
  for (const bool lingua : {false, true, false}) {
    SCOPED_TRACE(lingua ? "English" : "Italian");
    mw->ApplicaLingua(lingua);
    const Testi& t = lingua ? inglese : italiano;
    EXPECT_EQ(mw->Stato().Inglese, lingua);
    EXPECT_EQ(Pagina("wComponente")->Caption(), QString::fromUtf8(t.componente));
    EXPECT_EQ(Pagina("wComponente")->Title(), QString::fromUtf8(t.titoloComponente));
    EXPECT_EQ(Tipi()->currentText(), QString::fromUtf8(t.tipo));
    EXPECT_EQ(Pagina("wAttLSS")->Title(), QString::fromUtf8(t.applicazione));
    EXPECT_EQ(Pagina("wAttSlz")->Caption(), QString::fromUtf8(t.selezione));
    EXPECT_EQ(Wizard()->NextButton()->text(), QString::fromUtf8(t.avanti));
    EXPECT_EQ(Azione("Nuovo1")->text(), QString::fromUtf8(t.nuovo));
    EXPECT_EQ(mw->Documento().FiltroSalvaCome(), QString::fromUtf8(t.filtroSalva));
    // The shared list of the device kinds follows too.
    EXPECT_EQ(Gruppo("rgTipoDispositivo")->Items().at(1), lingua ? "Linear actuator" : "Attuatore lineare");
  }
}

}  // namespace
}  // namespace sizerion::ui
