// The gripper route end to end with the sample catalogue: what the memo and the grid show after
// Select - Verify must be exactly what the engine computes for the same inputs.

#include "FinestraAttiva.h"
#include "app/PinzaDiProva.h"
#include "core/gripper/RaggioRotazione.h"
#include "core/gripper/SelezionePinze.h"
#include "core/text/TestoVirgole.h"
#include "view3d/Vista3D.h"

namespace sizerion::ui {
namespace {

using PercorsoPinza = PinzaDiProva;

// The engine's result for inputs given as numbers (not read from the window).
core::EsitoSelezioneVerifica Atteso(const core::Catalogo& catalogo, const core::IngressiForze& in,
                                    const std::vector<std::string>& codici, float corsa, float pressione,
                                    float L) {
  core::StatoApplicazione stato;
  stato.ApplicaInglese();
  return core::SelezioneVerificaPinza(stato, catalogo, in, codici, corsa, pressione, L);
}

TEST_F(PercorsoPinza, StaticSizingShowsTheEnginesMemoAndGrid) {
  FinoAlCarico(0);
  Carico carico;  // 4 kg, mu 0.25, no offsets: Fs = 1.5 * 39.24 / (2 * 0.25) = 117.72 N
  ScriviCarico(carico);
  FinoAllaVerificaStatica(0, 0, 0);
  Scrivi("edtPressione", 6);
  SelezionaVerifica();

  // Figures worked out by hand for code 4 "+" (the start-up orientation).
  const QStringList memo = RigheMemo();
  ASSERT_EQ(memo.size(), 11);
  EXPECT_EQ(memo[2], "Fx=0.00    Fy=0.00    Fz=-39.24");
  EXPECT_EQ(memo[5], "Fx=-39.24    Fy=0.00    Fz=0.00");
  EXPECT_EQ(memo[10], "FtEq=39.24    FyEq=0.00     Fs=117.72");
  // At 6 bar and L = 20 mm the 16 mm PGN gripper gives its tabulated 90.6 N (not enough); the 20 mm
  // one 148.7 N, so it is the first row and the chosen gripper.
  const auto celle = Celle();
  ASSERT_GE(celle.size(), 2u);
  EXPECT_EQ(celle[0], (std::vector<std::string>{"Type", "Family", "Description", "Code"}));
  EXPECT_EQ(celle[1][3], "QGPA020N006");
  for (const auto& riga : celle) EXPECT_NE(riga.back(), "QGPA016N004");
  EXPECT_EQ(mw->Stato().CodiceSelezionato, "QGPA020N006");
  EXPECT_EQ(mw->Stato().Pinza.RigaSel, 1);
  EXPECT_EQ(mw->Stato().Pinza.Fs, 117.72f);

  // Everything against the engine for the same inputs.
  core::IngressiForze in;
  in.Massa = carico.massa;
  in.ParS = carico.S;
  in.ParT = carico.T;
  in.ParAttr = carico.attrito;
  in.Orientamento = 4;
  in.Segno = true;
  in.Inglese = true;
  const std::vector<std::string> codici =
      core::ElencoCodiciPinze(catalogo, 0, core::ElencoFamigliePinze(catalogo, 0));
  const auto atteso = Atteso(catalogo, in, codici, 0, 6, 20);
  EXPECT_EQ(memo, Righe(atteso.Forze.Memo));
  EXPECT_EQ(celle, atteso.Griglia.Celle);
  EXPECT_EQ(Verifica().NumTrovati(), atteso.Griglia.NumTrovati);
  EXPECT_EQ(mw->Stato().Pinza.IndiceSel, atteso.Griglia.Indici[1]);
  EXPECT_TRUE(Verifica().RisultatiCorrenti());
}

TEST_F(PercorsoPinza, DynamicSizingShowsTheEnginesMemoAndGrid) {
  FinoAlCarico(2);
  Carico carico;
  carico.massa = 0.5;
  carico.S = 20;
  carico.T = 12.5;
  carico.ax = 10;
  carico.az = -20;
  ScriviCarico(carico);
  Avanti();
  Scegli("rgDimensionamento", 1);
  Avanti();
  ASSERT_EQ(Attiva(), "wpnzDimDin");
  Scrivi("edtAx", 2);
  Scrivi("edtAy", 0);
  Scrivi("edtAz", 5);
  Scrivi("edtW", 4);
  // Rotation about Z (down at start); a radius of 250 mm along X.
  Campo("edtRaggioX")->setFocus(Qt::OtherFocusReason);
  Scrivi("edtRaggioX", 250);
  Avanti();
  ASSERT_EQ(Attiva(), "wpnzCalcola");
  Scrivi("edtPressione", 5);
  SelezionaVerifica();

  const QStringList memo = RigheMemo();
  ASSERT_GE(memo.size(), 5);
  EXPECT_EQ(memo[0], "Absolute acceleration in absolute system");
  EXPECT_EQ(memo[1], "Ax=2.00    Ay=0.00    Az=5.00");
  // The centripetal term on the radius axis: -omega^2 * R / 1000 = -16 * 250 / 1000.
  EXPECT_EQ(memo[4], "Ax=-4.00");

  core::IngressiForze in;
  in.Massa = carico.massa;
  in.XG = carico.ax;
  in.ZG = carico.az;
  in.ParS = carico.S;
  in.ParT = carico.T;
  in.ParAttr = carico.attrito;
  in.Ax = 2;
  in.Az = 5;
  in.VAng = 4;
  in.Statico = false;
  in.Raggio = 250;
  in.VettoreRaggio = {250, 0, 0};
  in.Orientamento = 4;
  in.Segno = true;
  in.Inglese = true;
  const std::vector<std::string> codici =
      core::ElencoCodiciPinze(catalogo, 2, core::ElencoFamigliePinze(catalogo, 2));
  const auto atteso = Atteso(catalogo, in, codici, 0, 5, 20);
  EXPECT_EQ(memo, Righe(atteso.Forze.Memo));
  EXPECT_EQ(Celle(), atteso.Griglia.Celle);
  ASSERT_GT(atteso.Griglia.NumTrovati, 0);

  // What the Next handlers copied, the radius rules and the axis, as a project would store them.
  const core::TPinza& p = mw->Stato().Pinza;
  EXPECT_FALSE(p.Statico);
  EXPECT_EQ(p.Tipo, 2);
  EXPECT_EQ(p.Massa, 0.5f);
  EXPECT_EQ(p.XG, 10.f);
  EXPECT_EQ(p.ZG, -20.f);
  EXPECT_EQ(p.ParT, 12.5f);
  EXPECT_EQ(p.VAng, 4.f);
  EXPECT_EQ(p.RaggioX, 250.f);
  EXPECT_EQ(p.AsseRot, 2);
  EXPECT_EQ(p.Pressione, 5.f);
  EXPECT_EQ(mw->Stato().Raggio, 250.f);
}

// The grid's shape: header row, whole-row selection, column widths, the "not found" row, and a row
// chosen by the user.
TEST_F(PercorsoPinza, GridShapeAndRowSelection) {
  FinoAlCarico(0);
  ScriviCarico({});
  FinoAllaVerificaStatica(0, 0, 0);
  Scrivi("edtPressione", 6);
  mw->resize(1500, 900);
  mw->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(mw.get()));
  SelezionaVerifica();

  QTableWidget* g = Griglia();
  EXPECT_EQ(g->selectionBehavior(), QAbstractItemView::SelectRows);
  EXPECT_EQ(g->horizontalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
  EXPECT_TRUE(g->isRowHidden(0));  // drawn by the header
  EXPECT_EQ(g->horizontalHeader()->isHidden(), false);
  const int client = g->viewport()->width();
  EXPECT_EQ(g->columnWidth(0), 170);
  EXPECT_EQ(g->columnWidth(1), 78);
  EXPECT_EQ(g->columnWidth(2), 250);
  // The last column takes the width left over (at least its default width), so that no text is cut
  // while the window has room for it.
  // The code column has the default width; the utilisation column after it is the last.
  EXPECT_GE(g->columnWidth(3), client / 4 - 1);
  ASSERT_EQ(g->columnCount(), 5);
  EXPECT_EQ(g->columnWidth(0) + g->columnWidth(1) + g->columnWidth(2) + g->columnWidth(3) + g->columnWidth(4),
            client);
  ASSERT_GE(g->rowCount(), 4);

  // A click on the third gripper makes it the chosen one.
  const QRect cella = g->visualItemRect(g->item(3, 1));
  QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, cella.center());
  EXPECT_EQ(mw->Stato().Pinza.RigaSel, 3);
  EXPECT_EQ(mw->Stato().CodiceSelezionato, g->item(3, 3)->text().toStdString());
  EXPECT_EQ(mw->Stato().Pinza.IndiceSel, g->item(3, 0)->data(Qt::UserRole).toInt());
  EXPECT_EQ(g->selectionModel()->selectedRows().size(), 1);

  // No admissible gripper: one column as wide as the client area, "Code not found" and under it
  // the grippers that came closest (at most five) with the check that stopped each; no chosen
  // gripper.
  Scrivi("edtPressione", 20);
  SelezionaVerifica();
  ASSERT_GE(g->rowCount(), 3);
  ASSERT_LE(g->rowCount(), 7);
  ASSERT_EQ(g->columnCount(), 1);
  EXPECT_EQ(g->item(0, 0)->text(), "Code not found");
  EXPECT_EQ(g->item(1, 0)->text(), "Closest items:");
  for (int r = 2; r < g->rowCount(); ++r) {
    EXPECT_TRUE(g->item(r, 0)->text().endsWith(", stopped at: highest pressure"))
        << g->item(r, 0)->text().toStdString();
    EXPECT_FALSE(g->isRowHidden(r));
    EXPECT_FALSE(g->item(r, 0)->flags() & Qt::ItemIsSelectable);
  }
  EXPECT_FALSE(g->isRowHidden(0));
  EXPECT_EQ(g->columnWidth(0), g->viewport()->width());
  EXPECT_EQ(mw->Stato().Pinza.IndiceSel, -1);
  EXPECT_EQ(Verifica().NumTrovati(), 0);
}

// The family and code lists: families of the type in order, the codes of that type of a checked
// family, the check patterns kept in Pinza, and the grid cut by a code change.
TEST_F(PercorsoPinza, FamilyAndCodeListRules) {
  FinoAlCarico(1);  // hinged grippers: AGS, AGR, MKA
  CheckedComboBox* famiglie = Lista("chkcmbpnzFamiglia");
  CheckedComboBox* codici = Lista("chkcmbpnzCodice");
  EXPECT_EQ(famiglie->Items(), QStringList({"AGS", "AGR", "MKA"}));
  for (int i = 0; i < famiglie->Count(); ++i) EXPECT_TRUE(famiglie->Checked(i));
  EXPECT_EQ(mw->Stato().Pinza.FamiglieTesto, "AGS,AGR,MKA");
  EXPECT_EQ(mw->Stato().Pinza.FamiglieSpunte, "111");

  famiglie->SetChecked(0, false);
  famiglie->SetChecked(1, false);
  const QStringList attesi = {"QHAK080016DN", "QHAK100018DN", "QHAK120020DN", "QHAK160022DN"};
  EXPECT_EQ(codici->Items(), attesi);
  EXPECT_EQ(mw->Stato().Pinza.FamiglieSpunte, "001");
  EXPECT_EQ(mw->Stato().Pinza.CodiciTesto, core::ScriviTestoVirgole(Verifica().CodiciSpuntati()));
  EXPECT_EQ(mw->Stato().Pinza.CodiciSpunte, "1111");

  Carico leggero;  // small grippers: Fs = 1.5 * 0.981 / 0.5 = 2.94 N
  leggero.massa = 0.1;
  leggero.L = 10;
  ScriviCarico(leggero);
  FinoAllaVerificaStatica(0, 0, 0);
  Scrivi("edtPressione", 4);
  SelezionaVerifica();
  ASSERT_GT(Griglia()->rowCount(), 1);
  ImpostaModificato(true);
  codici->SetChecked(2, false);
  EXPECT_EQ(mw->Stato().Pinza.CodiciSpunte, "1101");
  EXPECT_EQ(Griglia()->rowCount(), 1);  // cut directly, the mark being set already
  EXPECT_FALSE(Verifica().RisultatiCorrenti());

  // Deselect all: no code to check, nothing listed, no chosen gripper.
  codici->DeselectAll();
  SelezionaVerifica();
  EXPECT_EQ(Celle().front(), std::vector<std::string>{"Code not found"});
  EXPECT_EQ(mw->Stato().Pinza.IndiceSel, -1);
}

// The stroke field: its caption by type, enabled only with more than one code checked, and its
// value counted even while it is disabled.
TEST_F(PercorsoPinza, StrokeFieldFollowsTypeAndCheckedCodes) {
  FinoAlCarico(1);
  EXPECT_EQ(W<QLabel>("lblCorsa")->text(), "Minimum stroke (°)");
  Indietro();
  ScegliTipo(0);
  EXPECT_EQ(W<QLabel>("lblCorsa")->text(), "Minimum stroke (mm)");
  Avanti();
  ScriviCarico({});
  FinoAllaVerificaStatica(0, 0, 0);
  EXPECT_TRUE(Campo("edtCorsa")->isEnabled());
  Scrivi("edtCorsa", 30);
  Scrivi("edtPressione", 6);
  EXPECT_EQ(mw->Stato().Pinza.CorsaRichiesta, 30.f);

  CheckedComboBox* codici = Lista("chkcmbpnzCodice");
  codici->DeselectAll();
  EXPECT_FALSE(Campo("edtCorsa")->isEnabled());
  codici->SetChecked(1, true);  // QGPA020N006, stroke 6 mm
  EXPECT_FALSE(Campo("edtCorsa")->isEnabled());
  SelezionaVerifica();
  // The disabled field still asks for 30 mm: the gripper is refused.
  EXPECT_EQ(Celle().front(), std::vector<std::string>{"Code not found"});
  codici->SetChecked(0, true);
  EXPECT_TRUE(Campo("edtCorsa")->isEnabled());
}

// What empties the grid: a change of the modified mark (either way) and the page's own inputs.
TEST_F(PercorsoPinza, ChangesEmptyTheGrid) {
  FinoAlCarico(0);
  ScriviCarico({});
  FinoAllaVerificaStatica(0, 0, 0);
  Scrivi("edtPressione", 6);
  struct Caso {
    const char* gesto;
    bool segno;      // the modified mark before the gesture
    bool memoVuoto;  // the gesture also clears the memo
    std::function<void(PercorsoPinza&)> esegui;
  };
  const Caso casi[] = {
      {"mass accepted, mark clear", false, true, [](PercorsoPinza& t) { t.Scrivi("edtMassa", 3); }},
      {"friction accepted, mark clear", false, true, [](PercorsoPinza& t) { t.Scrivi("edtCoeffAttr", 0.5); }},
      {"force accepted, mark clear", false, true, [](PercorsoPinza& t) { t.Scrivi("edtFz", 1); }},
      {"orientation, mark clear", false, false, [](PercorsoPinza& t) { t.Bottone("btnYx")->click(); }},
      {"pressure accepted, mark set", true, false, [](PercorsoPinza& t) { t.Scrivi("edtPressione", 5); }},
      {"stroke accepted, mark set", true, false, [](PercorsoPinza& t) { t.Scrivi("edtCorsa", 1); }},
      {"mark cleared (a save)", true, false, [](PercorsoPinza& t) { t.ImpostaModificato(false); }},
      {"page entered again, mark set", true, false,
       [](PercorsoPinza& t) {
         t.Indietro();
         t.Avanti();
       }},
  };
  for (const Caso& c : casi) {
    ImpostaModificato(c.segno);
    SelezionaVerifica();
    ASSERT_GT(Griglia()->rowCount(), 1) << c.gesto;
    ASSERT_TRUE(Verifica().RisultatiCorrenti());
    const std::int32_t indice = mw->Stato().Pinza.IndiceSel;
    c.esegui(*this);
    EXPECT_EQ(Griglia()->rowCount(), 1) << c.gesto;
    EXPECT_FALSE(Verifica().RisultatiCorrenti()) << c.gesto;
    if (c.memoVuoto) {
      EXPECT_TRUE(Memo()->toPlainText().isEmpty()) << c.gesto;
    }
    // The chosen gripper stays as it was: the report and the project use it as it is.
    EXPECT_EQ(mw->Stato().Pinza.IndiceSel, indice) << c.gesto;
  }
}

// The rotation axis and radius rules of the dynamic page, and the rotation arrow of the 3D view.
TEST_F(PercorsoPinza, RotationAxisAndRadiusRules) {
  FinoAlCarico(0);
  Avanti();
  Scegli("rgDimensionamento", 1);
  Avanti();
  ASSERT_EQ(Attiva(), "wpnzDimDin");
  // Entering a field needs the keyboard focus, which only a shown, active window gives.
  ASSERT_TRUE(test::MostraAttiva(mw.get()));
  const auto b = [this](const char* nome) { return Bottone(nome); };
  const auto e = [this](const char* nome) { return Campo(nome); };
  // At start: axis Z, radius X down, the Z radius not offered.
  EXPECT_TRUE(b("btnRotZ")->isChecked());
  EXPECT_TRUE(b("btnRaggioX")->isChecked());
  EXPECT_FALSE(b("btnRaggioZ")->isEnabled());
  EXPECT_FALSE(e("edtRaggioZ")->isEnabled());

  struct Caso {
    const char* asse;
    const char* premuto;
    const char* disabilitato;
    const char* campoDisabilitato;
    int codice;  // of the axis in the scene
  };
  const Caso casi[] = {
      {"btnRotX", "btnRaggioY", "btnRaggioX", "edtRaggioX", 0},  // axis X: radius on Y
      {"btnRotY", "btnRaggioX", "btnRaggioY", "edtRaggioY", 1},  // axis Y: radius on X
      {"btnRotZ", "btnRaggioX", "btnRaggioZ", "edtRaggioZ", 2},  // axis Z: radius on X
  };
  Scrivi("edtRaggioY", 0);
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.asse);
    Memo()->setPlainText(QStringLiteral("old"));
    ImpostaModificato(false);
    b(c.asse)->click();
    EXPECT_TRUE(b(c.premuto)->isChecked());
    EXPECT_FALSE(b(c.disabilitato)->isEnabled());
    EXPECT_FALSE(e(c.campoDisabilitato)->isEnabled());
    for (const char* r : {"btnRaggioX", "btnRaggioY", "btnRaggioZ"})
      if (QString::fromLatin1(r) != QString::fromLatin1(c.disabilitato)) {
        EXPECT_TRUE(b(r)->isEnabled());
      }
    EXPECT_TRUE(Memo()->toPlainText().isEmpty());
    EXPECT_TRUE(mw->Stato().Modificato);
    ASSERT_NE(mw->Pannello().VistaModello(), nullptr);
    EXPECT_EQ(mw->Pannello().VistaModello()->Scena().AsseRotazione(), c.codice);
  }

  // Axis Z now. Accepting a radius: Raggio and the vector take it on its own axis.
  Scrivi("edtRaggioX", 120);
  EXPECT_EQ(mw->Stato().Raggio, 120.f);
  EXPECT_EQ(Dinamico().VettoreRaggio(), (core::Vettore3{120, 0, 0}));
  const auto freccia = mw->Pannello().VistaModello()->Scena().FrecciaRotazione();
  EXPECT_DOUBLE_EQ((freccia.da.x + freccia.a.x) / 2, 120.0 / 40);  // the arrow passes through the radius

  // Clicking the Y radius moves into its field: the button goes down, the others become 0, the
  // vector follows the fields; Raggio keeps the last accepted value.
  b("btnRaggioY")->click();
  EXPECT_TRUE(b("btnRaggioY")->isChecked());
  EXPECT_EQ(e("edtRaggioX")->Value(), 0);
  EXPECT_EQ(Dinamico().VettoreRaggio(), (core::Vettore3{0, 0, 0}));
  EXPECT_EQ(mw->Stato().Raggio, 120.f);
  Scrivi("edtRaggioY", 80);
  EXPECT_EQ(Dinamico().VettoreRaggio(), (core::Vettore3{0, 80, 0}));
  EXPECT_EQ(mw->Stato().Raggio, 80.f);

  // A new axis leaves the radius values as they are, also the one on the new axis.
  b("btnRotY")->click();
  EXPECT_EQ(e("edtRaggioY")->Value(), 80);
  EXPECT_EQ(Dinamico().VettoreRaggio(), (core::Vettore3{0, 80, 0}));
  EXPECT_FALSE(e("edtRaggioY")->isEnabled());
}

}  // namespace
}  // namespace sizerion::ui
