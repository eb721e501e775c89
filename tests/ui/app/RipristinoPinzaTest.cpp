// Restoring a gripper project onto the pages, as File > Open does once the file is in the state:
// the pages show the record, the route is enabled, and the list is computed again exactly as the
// engine (and so sizerion-cli size) computes it for that project.

#include "app/PinzaDiProva.h"
#include "core/gripper/SelezionePinze.h"
#include "view3d/Vista3D.h"

namespace sizerion::ui {
namespace {

using RipristinoPinza = PinzaDiProva;

// What a project read from a file leaves in the record (the CLI prints the same figures).
core::TPinza Progetto(bool statico) {
  core::TPinza p;
  p.Tipo = 1;
  p.Orientamento = 2;
  p.Segno = false;
  p.Massa = 0.25f;
  p.XG = 5;
  p.ZG = -10;
  p.ParL = 20;
  p.ParS = 10;
  p.ParT = 8;
  p.ParD = 12;
  p.ParAttr = 0.25f;
  p.Statico = statico;
  p.Fx = 1.5f;
  p.Fz = -2;
  p.Ax = 1;
  p.Az = 2;
  p.VAng = 3;
  p.RaggioY = statico ? 0 : 100;
  p.AsseRot = statico ? 2 : 0;
  p.Pressione = 6;
  p.CorsaRichiesta = 5;  // not in the file: the value the field already held
  p.FamiglieTesto = "AGS,AGR,MK";
  p.FamiglieSpunte = "10";  // MK lies beyond the pattern: unchecked
  p.CodiciTesto = "QHAS100020DN,QHAS160024DN,QHAS200028DN,QHAS250030DN,QHAS320032DN";
  p.CodiciSpunte = "0111";  // the last code lies beyond the pattern: unchecked
  p.RigaSel = 3;
  return p;
}

// Steps 1-5 of File > Open for a gripper project: device kind, component page, type, orientation.
void ApriComeFile(MainWindow& mw) {
  const core::TPinza& p = mw.Stato().Pinza;
  mw.rgTipoDispositivo->SetItemIndex(0);
  mw.rgTipoDispositivoClick(0);
  mw.ImpostaPaginaComponente(0);
  mw.cmbTipo->setCurrentIndex(p.Tipo);
  QToolButton* orientamenti[] = {mw.btnXy, mw.btnXz, mw.btnYx, mw.btnYz, mw.btnZx, mw.btnZy};
  orientamenti[p.Orientamento]->setChecked(true);
  (p.Segno ? mw.btnPos : mw.btnNeg)->setChecked(true);
  mw.ApplicaOrientamento(orientamenti[p.Orientamento]);
}

// The window's memo and grid in the form sizerion-cli size prints them.
std::string ComeCli(const MainWindow& mw) {
  std::string out;
  for (const QString& riga : mw.Memo1->toPlainText().split(QLatin1Char('\n')))
    out += riga.toStdString() + "\n";
  out += "---\n";
  const QTableWidget* g = mw.StringGridPnz();
  for (int r = 0; r < g->rowCount(); ++r) {
    for (int c = 0; c < g->columnCount(); ++c) {
      if (c > 0) out += '\t';
      out += g->item(r, c)->text().toStdString();
    }
    out += '\n';
  }
  return out;
}

TEST_F(RipristinoPinza, DynamicProjectIsRestoredAndListedAgain) {
  mw->Stato().Pinza = Progetto(false);
  const core::StatoApplicazione letto = mw->Stato();
  ApriComeFile(*mw);
  P().RipristinaProgetto();
  PaginePinza& p = P();

  EXPECT_EQ(mw->UltimoModelloRichiesto(), "Fulcrate");
  EXPECT_EQ(p.edtMassa->Value(), 0.25);
  EXPECT_EQ(p.edtX->Value(), 5);
  EXPECT_EQ(p.edtZ->Value(), -10);
  EXPECT_EQ(p.edtPrL->Value(), 20);
  EXPECT_EQ(p.edtPrd->Value(), 12);
  EXPECT_EQ(p.edtCoeffAttr->Value(), 0.25);
  EXPECT_EQ(p.edtFx->Value(), 1.5);
  EXPECT_EQ(p.edtW->Value(), 3);
  EXPECT_EQ(p.edtRaggioY->Value(), 100);
  EXPECT_EQ(p.edtCorsa->Value(), 5);
  EXPECT_EQ(p.edtPressione->Value(), 6);
  EXPECT_EQ(p.rgDimensionamento->ItemIndex(), 1);
  EXPECT_EQ(mw->Stato().Raggio, 100.f);
  EXPECT_EQ(p.VettoreRaggio, (core::Vettore3{0, 100, 0}));
  // Axis X: its button down, the arrow along it, the X radius not offered, the Y radius down.
  EXPECT_TRUE(p.btnRotX->isChecked());
  EXPECT_EQ(mw->VistaModello()->Scena().AsseRotazione(), 0);
  EXPECT_FALSE(p.edtRaggioX->isEnabled());
  EXPECT_TRUE(p.btnRaggioY->isChecked());
  const auto freccia = mw->VistaModello()->Scena().FrecciaRotazione();
  EXPECT_DOUBLE_EQ((freccia.da.y + freccia.a.y) / 2, 100.0 / 40);

  EXPECT_EQ(p.chkcmbpnzFamiglia->Items(), QStringList({"AGS", "AGR", "MK"}));
  EXPECT_TRUE(p.chkcmbpnzFamiglia->Checked(0));
  EXPECT_FALSE(p.chkcmbpnzFamiglia->Checked(1));
  EXPECT_FALSE(p.chkcmbpnzFamiglia->Checked(2));
  ASSERT_EQ(p.chkcmbpnzCodice->Count(), 5);
  EXPECT_EQ(p.CodiciSpuntati(), (std::vector<std::string>{"QHAS160024DN", "QHAS200028DN", "QHAS250030DN"}));
  EXPECT_TRUE(p.edtCorsa->isEnabled());  // three codes checked
  // The lists were restored without their change handlers: the record's texts are the file's.
  EXPECT_EQ(mw->Stato().Pinza.CodiciSpunte, "0111");
  EXPECT_FALSE(mw->Stato().Caricamento);

  EXPECT_EQ(Abilitate(), QStringList({"wApplicazione", "wComponente", "wpnzCarico", "wpnzTipoDim",
                                      "wpnzDimDin", "wpnzCalcola"}));
  EXPECT_EQ(Attiva(), "wpnzCalcola");
  EXPECT_FALSE(mw->Stato().Modificato);
  EXPECT_TRUE(P().RisultatiCorrenti());

  // The same memo and grid as the engine gives for the project read from the file.
  EXPECT_EQ(ComeCli(*mw), core::EseguiSizePinza(letto, catalogo, letto.Pinza.CorsaRichiesta));
  ASSERT_GT(P().NumTrovati, 0);
  // Select - Verify chose row 1, which is then selected in the grid.
  EXPECT_EQ(mw->Stato().Pinza.RigaSel, 1);
  ASSERT_EQ(mw->StringGridPnz()->selectionModel()->selectedRows().size(), 1);
  EXPECT_EQ(mw->StringGridPnz()->selectionModel()->selectedRows().front().row(), 1);
  EXPECT_EQ(mw->Stato().CodiceSelezionato, mw->StringGridPnz()->item(1, 3)->text().toStdString());
}

TEST_F(RipristinoPinza, StaticProjectWithNoGripperKeepsItsRow) {
  core::TPinza progetto = Progetto(true);
  progetto.Pressione = 20;  // outside every pressure range
  mw->Stato().Pinza = progetto;
  mw->Stato().Raggio = 42;  // all radii 0 in the file: Raggio keeps what it was
  const core::StatoApplicazione letto = mw->Stato();
  ApriComeFile(*mw);
  P().RipristinaProgetto();

  EXPECT_EQ(P().rgDimensionamento->ItemIndex(), 0);
  EXPECT_EQ(mw->Stato().Raggio, 42.f);
  EXPECT_TRUE(P().btnRotZ->isChecked());
  EXPECT_EQ(Abilitate(), QStringList({"wApplicazione", "wComponente", "wpnzCarico", "wpnzTipoDim",
                                      "wpnzDimStat", "wpnzCalcola"}));
  EXPECT_EQ(ComeCli(*mw), core::EseguiSizePinza(letto, catalogo, letto.Pinza.CorsaRichiesta));
  EXPECT_EQ(Celle(), (std::vector<std::vector<std::string>>{{"Code not found"}}));
  EXPECT_EQ(mw->Stato().Pinza.IndiceSel, -1);
  EXPECT_EQ(mw->Stato().Pinza.RigaSel, 3);
  EXPECT_FALSE(mw->Stato().Modificato);
}

}  // namespace
}  // namespace sizerion::ui
