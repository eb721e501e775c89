#include <QPlainTextEdit>
#include <QTableWidget>

#include "app/FinestraDiProva.h"
#include "app/MessaggiUtente.h"
#include "core/catalog/Catalogo.h"
#include "widgets/TVxChart.h"

namespace sizerion::ui {
namespace {

using Routing = FinestraDiProva;

TEST_F(Routing, StartsOnTheFirstPageWithNothingChosen) {
  EXPECT_EQ(Attiva(), "wApplicazione");
  EXPECT_EQ(Abilitate(), QStringList{"wApplicazione"});
  EXPECT_EQ(Gruppo("rgTipoDispositivo")->ItemIndex(), -1);
  EXPECT_FALSE(Wizard()->BackButton()->isEnabled());
  EXPECT_TRUE(Wizard()->NextButton()->isEnabled());
  EXPECT_TRUE(mw->Pannello().Vista3D()->isHidden());
  EXPECT_TRUE(mw->Pannello().Grafico()->isHidden());
  EXPECT_TRUE(Memo()->isReadOnly());
  EXPECT_EQ(Componente().CodiceOrientamento(), 4);
  EXPECT_TRUE(Bottone("btnZx")->isChecked());
  EXPECT_TRUE(Bottone("btnPos")->isChecked());
  EXPECT_FALSE(mw->Stato().Modificato);
  EXPECT_TRUE(mw->Stato().SenzaNome);
  EXPECT_EQ(mw->windowTitle(), QStringLiteral("Sizerion " SIZERION_VERSION " by Quandor[*]"));
  EXPECT_FALSE(mw->isWindowModified());

  // Next with no device chosen: nothing later is enabled, so the wizard stays.
  Avanti();
  EXPECT_EQ(Attiva(), "wApplicazione");
  EXPECT_EQ(mw->Stato().TipoDispositivo, core::TipoDispositivo::Pinza);
}

// What a device choice sets up on the component page.
TEST_F(Routing, DeviceChoicePreparesTheComponentPage) {
  struct Caso {
    int dispositivo;
    const char* didascalia;
    const char* titolo;
    int voci;
    int voceScelta;
    const char* testoVoce;
    const char* modello;
    bool marcatore;
  };
  const Caso casi[] = {
      // Item 2: the three-jaw gripper, and its model.
      {0, "Gripper", " Definition of gripper", 3, 2, "3 parallel jaws", "Parallele a tre griffe", true},
      // Item 2: the rodless cylinder.
      {1, "Linear actuator", " Definition of linear actuator", 7, 2, "Rodless", "Senza stelo", false},
      // Item 2 is the third series, but the model is the first series'.
      {2, "Rotary actuator", " Definition of rotary actuator", 4, 2, "Rotary actuator series KC",
       "Rotante KA", false},
      // A list of one item shows no item at all.
      {3, "Shock absorber", " Definition of shock absorber", 1, -1, "", "deceleratore", false},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.didascalia);
    ScegliDispositivo(c.dispositivo);
    EXPECT_EQ(core::ByteTipo(mw->Stato().TipoDispositivo), c.dispositivo);
    EXPECT_EQ(Abilitate(), QStringList({"wApplicazione", "wComponente"}));
    EXPECT_FALSE(mw->Pannello().Vista3D()->isHidden());
    EXPECT_EQ(Pagina("wComponente")->Caption(), QString::fromUtf8(c.didascalia));
    EXPECT_EQ(Pagina("wComponente")->Title(), QString::fromUtf8(c.titolo));
    EXPECT_EQ(Tipi()->count(), c.voci);
    EXPECT_EQ(Tipi()->currentIndex(), c.voceScelta);
    EXPECT_EQ(Tipi()->currentText(), QString::fromUtf8(c.testoVoce));
    EXPECT_EQ(mw->Pannello().UltimoModelloRichiesto(), QString::fromUtf8(c.modello));
    EXPECT_EQ(mw->Pannello().MarcatoreVisibile(), c.marcatore);
    EXPECT_TRUE(mw->Stato().Modificato);
  }
}

TEST_F(Routing, GripperRoute) {
  Memo()->setPlainText(QStringLiteral("old lines"));
  ScegliDispositivo(0);
  EXPECT_TRUE(Memo()->toPlainText().isEmpty());
  Avanti();
  EXPECT_EQ(Attiva(), "wComponente");
  EXPECT_TRUE(Wizard()->BackButton()->isEnabled());
  Avanti();
  EXPECT_EQ(Attiva(), "wpnzCarico");
  // The component page stored type, orientation code and sign.
  EXPECT_EQ(mw->Stato().Pinza.Tipo, 2);
  EXPECT_EQ(mw->Stato().Pinza.Orientamento, 4);
  EXPECT_TRUE(mw->Stato().Pinza.Segno);
  Avanti();
  EXPECT_EQ(Attiva(), "wpnzTipoDim");
  QStringList messaggi;
  ImpostaFunzioneMessaggio([&messaggi](QWidget*, TipoMessaggio, const QString& testo) { messaggi << testo; });
  Avanti();  // no sizing chosen: nothing to go to, and the user is told why
  ImpostaFunzioneMessaggio({});
  EXPECT_EQ(Attiva(), "wpnzTipoDim");
  EXPECT_EQ(messaggi, QStringList{"Choose static or dynamic sizing."});

  Scegli("rgDimensionamento", 0);
  Avanti();
  EXPECT_TRUE(mw->Stato().Pinza.Statico);
  EXPECT_EQ(Attiva(), "wpnzDimStat");
  Avanti();
  EXPECT_EQ(Attiva(), "wpnzCalcola");
  EXPECT_FALSE(Wizard()->NextButton()->isEnabled());
  EXPECT_FALSE(Wizard()->StartButton()->isHidden());
  EXPECT_EQ(Mappate(),
            QStringList({"Application", "Gripper", "Load", "Sizing", "Static sizing", "Check gripper"}));

  // Changing static to dynamic disables the verification page until the dynamic page's Next.
  Mappa("wpnzTipoDim");
  Scegli("rgDimensionamento", 1);
  EXPECT_EQ(Abilitate(),
            QStringList({"wApplicazione", "wComponente", "wpnzCarico", "wpnzTipoDim", "wpnzDimDin"}));
  Avanti();
  EXPECT_FALSE(mw->Stato().Pinza.Statico);
  EXPECT_EQ(Attiva(), "wpnzDimDin");
  Avanti();
  EXPECT_EQ(Attiva(), "wpnzCalcola");
  Indietro();
  EXPECT_EQ(Attiva(), "wpnzDimDin");
}

TEST_F(Routing, LinearRoute) {
  // Next on the application page goes on only with codes to list: the sample catalogue has them.
  core::CaricaCatalogo(SIZERION_BIN_DIR, catalogo);
  Crea(true);
  ScegliDispositivo(1);
  Avanti();
  EXPECT_EQ(Attiva(), "wComponente");
  Avanti();
  EXPECT_EQ(Attiva(), "wAttLSS");
  // The component page stored the family, and the family record's index, orientation and sign.
  EXPECT_EQ(mw->Stato().FamigliaLineare, 2);
  EXPECT_EQ(mw->Stato().DatiALSS.Tipo, 2);
  EXPECT_EQ(mw->Stato().DatiALSS.Orientamento, 4);
  EXPECT_TRUE(mw->Stato().DatiALSS.Segno);
  EXPECT_EQ(Pagina("wAttLSS")->Caption(), QStringLiteral("Rodless cylinder"));
  EXPECT_EQ(Pagina("wAttLSS")->Subtitle(), QStringLiteral(" Enter actuator data"));
  Avanti();
  EXPECT_EQ(Attiva(), "wAttSlz");
  EXPECT_EQ(Pagina("wAttSlz")->Caption(), QStringLiteral("Select linear actuator"));
  Avanti();
  EXPECT_EQ(Attiva(), "wAttLinRot");
  EXPECT_EQ(Pagina("wAttLinRot")->Caption(), QStringLiteral("Linear actuator"));
  EXPECT_FALSE(Wizard()->NextButton()->isEnabled());
  EXPECT_EQ(Abilitate(), QStringList({"wApplicazione", "wComponente", "wAttLSS", "wAttSlz", "wAttLinRot"}));

  // Another family: the slide T27 fills the stroke list and names the application page.
  Mappa("wComponente");
  ScegliTipo(3);
  EXPECT_EQ(mw->Pannello().UltimoModelloRichiesto(), QStringLiteral("Slitta T27"));
  ASSERT_EQ(W<QComboBox>("cmbSSCorsa")->count(), 3);
  EXPECT_EQ(W<QComboBox>("cmbSSCorsa")->itemText(2), QStringLiteral("50"));
  Avanti();
  EXPECT_EQ(Attiva(), "wAttLSS");
  EXPECT_EQ(mw->Stato().FamigliaLineare, 3);
  EXPECT_EQ(mw->Stato().DatiSlittaT27.Tipo, 3);
  EXPECT_EQ(Pagina("wAttLSS")->Title(), QStringLiteral(" Slide series T27"));
  EXPECT_EQ(Pagina("wAttLSS")->Caption(), QStringLiteral("Slide series T27"));
  Mappa("wComponente");
  ScegliTipo(5);  // the compact guided cylinder has its own strokes
  EXPECT_EQ(W<QComboBox>("cmbSSCorsa")->count(), 11);
  ScegliTipo(0);
  EXPECT_EQ(W<QComboBox>("cmbSSCorsa")->count(), 0);
}

TEST_F(Routing, RotaryRoute) {
  // The selection page goes on only with a code listed: the sample catalogue has them.
  core::CaricaCatalogo(SIZERION_BIN_DIR, catalogo);
  Crea(true);
  ScegliDispositivo(2);
  Avanti();
  Avanti();
  EXPECT_EQ(Attiva(), "wAttRot");
  EXPECT_EQ(mw->Stato().DatiAR.Serie, 2);
  EXPECT_EQ(mw->Stato().DatiAR.Orientamento, 4);
  EXPECT_EQ(mw->Stato().DatiAR.Segno, 1);
  Avanti();
  EXPECT_EQ(Attiva(), "wAttSlz");
  EXPECT_EQ(Pagina("wAttSlz")->Caption(), QStringLiteral("Select rotary actuator"));
  EXPECT_EQ(Pagina("wAttSlz")->Title(), QStringLiteral(" Select rotary actuator"));
  Avanti();
  EXPECT_EQ(Attiva(), "wAttLinRot");
  EXPECT_EQ(Pagina("wAttLinRot")->Caption(), QStringLiteral("Rotary actuator"));
  EXPECT_FALSE(Wizard()->NextButton()->isEnabled());
  Indietro();
  Indietro();
  EXPECT_EQ(Attiva(), "wAttRot");  // the linear application page is not on this route
  EXPECT_EQ(Abilitate(), QStringList({"wApplicazione", "wComponente", "wAttRot", "wAttSlz", "wAttLinRot"}));
}

TEST_F(Routing, ShockAbsorberRoute) {
  ScegliDispositivo(3);
  Avanti();
  Bottone("btnYx")->click();
  Bottone("btnNeg")->click();
  Avanti();
  EXPECT_EQ(Attiva(), "wdecTipo");
  // The list of one type shows none; the record holds its one type, 0.
  EXPECT_EQ(mw->Stato().Decel.Tipo, 0);
  EXPECT_EQ(mw->Stato().Decel.Orientamento, 2);
  EXPECT_EQ(mw->Stato().Decel.Segno, 0);
  EXPECT_FALSE(Wizard()->StartButton()->isHidden());
  QStringList messaggi;
  ImpostaFunzioneMessaggio([&messaggi](QWidget*, TipoMessaggio, const QString& testo) { messaggi << testo; });
  Avanti();  // no load kind chosen
  ImpostaFunzioneMessaggio({});
  EXPECT_EQ(Attiva(), "wdecTipo");
  EXPECT_EQ(messaggi, QStringList{"Choose a linear or a rotary load."});
  Scegli("rgTipoDeceleratore", 0);
  Avanti();
  EXPECT_TRUE(mw->Stato().Decel.Lineare);
  EXPECT_EQ(Attiva(), "wdecDatiLin");
  EXPECT_FALSE(Wizard()->StartButton()->isHidden());
  Avanti();
  EXPECT_EQ(Attiva(), "wdecCalcola");
  EXPECT_FALSE(Wizard()->StartButton()->isHidden());
  EXPECT_FALSE(Wizard()->NextButton()->isEnabled());
  EXPECT_EQ(Mappate(), QStringList({"Application", "Shock absorber", "Shock absorber type",
                                    "Linear shock absorber", "Check shock absorber"}));

  Mappa("wdecTipo");
  Scegli("rgTipoDeceleratore", 1);
  EXPECT_EQ(Abilitate(), QStringList({"wApplicazione", "wComponente", "wdecTipo", "wdecDatiRot"}));
  Avanti();
  EXPECT_FALSE(mw->Stato().Decel.Lineare);
  Avanti();
  EXPECT_EQ(Attiva(), "wdecCalcola");
}

TEST_F(Routing, NewDeviceChoiceCutsTheWalkedRoute) {
  ScegliDispositivo(0);
  Avanti();
  Avanti();
  Avanti();
  Scegli("rgDimensionamento", 0);
  Avanti();
  Avanti();
  ASSERT_EQ(Attiva(), "wpnzCalcola");
  Mappa("wApplicazione");
  ScegliDispositivo(3);
  EXPECT_EQ(Abilitate(), QStringList({"wApplicazione", "wComponente"}));
  Avanti();
  EXPECT_EQ(Attiva(), "wComponente");
  EXPECT_EQ(Pagina("wComponente")->Caption(), QStringLiteral("Shock absorber"));
}

TEST_F(Routing, MainMenuResetsOnlyTheRoutingAndTheChoices) {
  ScegliDispositivo(3);
  Avanti();
  Avanti();
  Scegli("rgTipoDeceleratore", 0);
  Avanti();
  Avanti();
  ASSERT_EQ(Attiva(), "wdecCalcola");
  Scegli("rgDimensionamento", 1);  // a choice left on another route's page
  W<QTableWidget>("StringGridDec")->setRowCount(4);
  W<QTableWidget>("StringGridPnz")->setRowCount(3);
  mw->Stato().Pinza.Massa = 2.5f;

  MenuPrincipale();
  EXPECT_EQ(Attiva(), "wApplicazione");
  EXPECT_EQ(Abilitate(), QStringList{"wApplicazione"});
  EXPECT_EQ(Gruppo("rgTipoDispositivo")->ItemIndex(), -1);
  EXPECT_EQ(Gruppo("rgTipoDeceleratore")->ItemIndex(), -1);
  EXPECT_EQ(Gruppo("rgDimensionamento")->ItemIndex(), -1);
  EXPECT_TRUE(mw->Pannello().Vista3D()->isHidden());
  // Records and result grids are left as they were.
  EXPECT_EQ(W<QTableWidget>("StringGridDec")->rowCount(), 4);
  EXPECT_EQ(W<QTableWidget>("StringGridPnz")->rowCount(), 3);
  EXPECT_EQ(mw->Stato().Pinza.Massa, 2.5f);
  EXPECT_TRUE(mw->Stato().Decel.Lineare);
  EXPECT_EQ(mw->Stato().TipoDispositivo, core::TipoDispositivo::Deceleratore);
}

TEST_F(Routing, RouteMapJumpsWithoutRunningNextHandlers) {
  ScegliDispositivo(0);
  Avanti();
  Avanti();
  Avanti();
  Scegli("rgDimensionamento", 0);
  Avanti();
  Avanti();
  ASSERT_EQ(Attiva(), "wpnzCalcola");
  ASSERT_EQ(mw->Stato().Pinza.Tipo, 2);

  Mappa("wComponente");
  EXPECT_EQ(Attiva(), "wComponente");
  ScegliTipo(0);
  Bottone("btnXy")->click();
  mw->Stato().CodiceSelezionato = "QP-32";
  Mappa("wpnzCalcola");
  EXPECT_EQ(Attiva(), "wpnzCalcola");
  // The component page's Next did not run: the record keeps the old type and orientation...
  EXPECT_EQ(mw->Stato().Pinza.Tipo, 2);
  EXPECT_EQ(mw->Stato().Pinza.Orientamento, 4);
  // ...while the enter handler of the page reached did run.
  EXPECT_TRUE(mw->Stato().CodiceSelezionato.empty());
  // Pages that are not enabled are not on the map.
  EXPECT_TRUE(Wizard()->RouteMap()->ItemRect(Pagina("wpnzDimDin")).isEmpty());
  EXPECT_FALSE(Wizard()->SetActivePage(Pagina("wpnzDimDin")));
}

TEST_F(Routing, OrientationAndSignButtonsAreExclusive) {
  ScegliDispositivo(0);
  Avanti();
  Bottone("btnYz")->click();
  EXPECT_EQ(Componente().CodiceOrientamento(), 3);
  EXPECT_FALSE(Bottone("btnZx")->isChecked());
  Bottone("btnNeg")->click();
  EXPECT_FALSE(Bottone("btnPos")->isChecked());
  EXPECT_FALSE(Componente().SegnoPositivo());
  EXPECT_EQ(Componente().CodiceOrientamento(), 3);
  Avanti();
  EXPECT_EQ(mw->Stato().Pinza.Orientamento, 3);
  EXPECT_FALSE(mw->Stato().Pinza.Segno);
}

// The routes' pages merged into one wizard order: each route's own pages in its order, the pages
// the linear and rotary routes share after both application pages, the pages of no route last.
TEST_F(Routing, WizardOrderOfThePagesOfEveryRoute) {
  QStringList ordine;
  for (const WizardPage* p : Wizard()->Pages()) ordine << p->objectName();
  EXPECT_EQ(ordine, QStringList({"wApplicazione", "wComponente", "wpnzCarico", "wpnzTipoDim", "wpnzDimStat",
                                 "wpnzDimDin", "wpnzCalcola", "wAttLSS", "wAttRot", "wAttSlz", "wAttLinRot",
                                 "wdecTipo", "wdecDatiLin", "wdecDatiRot", "wdecCalcola", "wCat1",
                                 "JvWizardInteriorPage1", "JvWizardInteriorPage2", "JvWizardInteriorPage3"}));
}

// The chart slot of the side panel belongs to the shock absorber verification page: the route's chart
// (or any chart put in its place) is shown while that page is on screen and hidden elsewhere.
TEST_F(Routing, ChartIsShownOnTheShockAbsorberVerificationPageOnly) {
  const auto finoAllaVerifica = [this] {
    ScegliDispositivo(3);
    Avanti();
    Avanti();
    Scegli("rgTipoDeceleratore", 0);
    Avanti();
    Avanti();
    ASSERT_EQ(Attiva(), "wdecCalcola");
  };
  QWidget* delPercorso = mw->Pannello().Grafico();
  ASSERT_NE(qobject_cast<TVxChart*>(delPercorso), nullptr) << "the route installs its chart";
  EXPECT_EQ(delPercorso->objectName(), "VxChart1");
  EXPECT_TRUE(delPercorso->isHidden());
  finoAllaVerifica();
  EXPECT_FALSE(delPercorso->isHidden());
  Indietro();
  EXPECT_TRUE(delPercorso->isHidden());
  MenuPrincipale();
  auto* grafico = new QWidget;
  mw->Pannello().InstallaGrafico(grafico);
  finoAllaVerifica();
  EXPECT_FALSE(grafico->isHidden());
  Indietro();
  EXPECT_TRUE(grafico->isHidden());
}

}  // namespace
}  // namespace sizerion::ui
