// Opening a gripper project: the pages show the record, the route is enabled, the 3D view shows the
// project, and the list is computed again exactly as the engine (and so sizerion-cli size) computes
// it for that project.

#include <QTemporaryDir>

#include "app/PinzaDiProva.h"
#include "core/explain/SpiegazioneProgetto.h"
#include "core/gripper/SelezionePinze.h"
#include "core/project/Progetto.h"
#include "view3d/Vista3D.h"

namespace sizerion::ui {
namespace {

// The record a project file holds (the CLI prints the same figures for it).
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
  p.FamiglieTesto = "AGS,AGR,MK";
  p.FamiglieSpunte = "10";  // MK lies beyond the pattern: unchecked
  p.CodiciTesto = "QHAS100020DN,QHAS160024DN,QHAS200028DN,QHAS250030DN,QHAS320032DN";
  p.CodiciSpunte = "0111";  // the last code lies beyond the pattern: unchecked
  p.RigaSel = 3;
  return p;
}

// The window's memo and grid in the form sizerion-cli size prints them.
std::string ComeCli(const PinzaDiProva& t) {
  std::string out;
  for (const QString& riga : t.RigheMemo()) out += riga.toStdString() + "\n";
  out += "---\n";
  const QTableWidget* g = t.Griglia();
  for (int r = 0; r < g->rowCount(); ++r) {
    for (int c = 0; c < ColonneSenzaUtilizzo(g); ++c) {
      if (c > 0) out += '\t';
      out += g->item(r, c)->text().toStdString();
    }
    out += '\n';
  }
  return out;
}

class RipristinoPinza : public PinzaDiProva {
 public:
  // Writes a gripper project holding the record and opens it with File > Open; returns the state as
  // the file was read into it. Fields the file does not hold keep what the window had.
  core::StatoApplicazione Apri(const core::TPinza& pinza) {
    core::StatoApplicazione daScrivere;
    daScrivere.Pinza = pinza;
    const QString file = cartella.filePath(QStringLiteral("progetto.pnz"));
    core::ScriviProgetto(file.toStdString(), daScrivere);
    core::StatoApplicazione letto = mw->Stato();
    core::LeggiProgetto(file.toStdString(), letto);
    dialoghi->Risposte = {DialoghiProgetto::Risposta::No};
    dialoghi->FileApri = {file};
    Azione("Apri1")->trigger();
    EXPECT_TRUE(dialoghi->Messaggi.isEmpty());
    return letto;
  }

  QTemporaryDir cartella;
};

TEST_F(RipristinoPinza, DynamicProjectIsRestoredAndListedAgain) {
  mw->Stato().Pinza.CorsaRichiesta = 5;  // not in the file: the value the field already held
  const core::StatoApplicazione letto = Apri(Progetto(false));
  const auto valore = [this](const char* campo) { return Campo(campo)->Value(); };

  EXPECT_EQ(mw->Pannello().UltimoModelloRichiesto(), "Fulcrate");
  EXPECT_EQ(valore("edtMassa"), 0.25);
  EXPECT_EQ(valore("edtX"), 5);
  EXPECT_EQ(valore("edtZ"), -10);
  EXPECT_EQ(valore("edtPrL"), 20);
  EXPECT_EQ(valore("edtPrd"), 12);
  EXPECT_EQ(valore("edtCoeffAttr"), 0.25);
  EXPECT_EQ(valore("edtFx"), 1.5);
  EXPECT_EQ(valore("edtW"), 3);
  EXPECT_EQ(valore("edtRaggioY"), 100);
  EXPECT_EQ(valore("edtCorsa"), 5);
  EXPECT_EQ(valore("edtPressione"), 6);
  EXPECT_EQ(Gruppo("rgDimensionamento")->ItemIndex(), 1);
  EXPECT_EQ(mw->Stato().Raggio, 100.f);
  EXPECT_EQ(Dinamico().VettoreRaggio(), (core::Vettore3{0, 100, 0}));
  // The type and orientation of the record on the component page, and in the 3D view.
  EXPECT_EQ(Tipi()->currentIndex(), 1);
  EXPECT_TRUE(Bottone("btnYx")->isChecked());
  EXPECT_TRUE(Bottone("btnNeg")->isChecked());
  EXPECT_EQ(mw->Pannello().VistaModello()->Scena().Orientamento(), 2);
  EXPECT_FALSE(mw->Pannello().VistaModello()->Scena().Segno());
  // Axis X: its button down, the arrow along it, the X radius not offered, the Y radius down.
  EXPECT_TRUE(Bottone("btnRotX")->isChecked());
  EXPECT_EQ(mw->Pannello().VistaModello()->Scena().AsseRotazione(), 0);
  EXPECT_FALSE(Campo("edtRaggioX")->isEnabled());
  EXPECT_TRUE(Bottone("btnRaggioY")->isChecked());
  const auto freccia = mw->Pannello().VistaModello()->Scena().FrecciaRotazione();
  EXPECT_DOUBLE_EQ((freccia.da.y + freccia.a.y) / 2, 100.0 / 40);
  EXPECT_TRUE(mw->Pannello().MarcatoreVisibile());
  EXPECT_FALSE(mw->Pannello().Vista3D()->isHidden());

  CheckedComboBox* famiglie = Lista("chkcmbpnzFamiglia");
  EXPECT_EQ(famiglie->Items(), QStringList({"AGS", "AGR", "MK"}));
  EXPECT_TRUE(famiglie->Checked(0));
  EXPECT_FALSE(famiglie->Checked(1));
  EXPECT_FALSE(famiglie->Checked(2));
  ASSERT_EQ(Lista("chkcmbpnzCodice")->Count(), 5);
  EXPECT_EQ(Verifica().CodiciSpuntati(),
            (std::vector<std::string>{"QHAS160024DN", "QHAS200028DN", "QHAS250030DN"}));
  EXPECT_TRUE(Campo("edtCorsa")->isEnabled());  // three codes checked
  // The lists were restored without their change handlers: the record's texts are the file's.
  EXPECT_EQ(mw->Stato().Pinza.CodiciSpunte, "0111");
  EXPECT_FALSE(mw->Stato().Caricamento);

  EXPECT_EQ(Abilitate(), QStringList({"wApplicazione", "wComponente", "wpnzCarico", "wpnzTipoDim",
                                      "wpnzDimDin", "wpnzCalcola"}));
  EXPECT_EQ(Attiva(), "wpnzCalcola");
  EXPECT_FALSE(mw->Stato().Modificato);
  EXPECT_TRUE(Verifica().RisultatiCorrenti());

  // The same memo and grid as the engine gives for the project read from the file.
  EXPECT_EQ(ComeCli(*this), core::EseguiSizePinza(letto, catalogo, letto.Pinza.CorsaRichiesta));
  ASSERT_GT(Verifica().NumTrovati(), 0);
  // The row the project was saved with (3) is chosen again and selected in the grid, so a report
  // printed again names the same gripper.
  ASSERT_GE(Verifica().NumTrovati(), 3);
  EXPECT_EQ(mw->Stato().Pinza.RigaSel, 3);
  ASSERT_EQ(Griglia()->selectionModel()->selectedRows().size(), 1);
  EXPECT_EQ(Griglia()->selectionModel()->selectedRows().front().row(), 3);
  EXPECT_EQ(mw->Stato().CodiceSelezionato, Griglia()->item(3, 3)->text().toStdString());
  EXPECT_EQ(mw->Stato().Pinza.IndiceSel, Griglia()->item(3, 0)->data(Qt::UserRole).toInt());
}

TEST_F(RipristinoPinza, AStoredRowTheListHasNotGivesRowOne) {
  core::TPinza progetto = Progetto(false);
  progetto.RigaSel = 40;
  (void)Apri(progetto);
  ASSERT_GT(Verifica().NumTrovati(), 0);
  ASSERT_LT(Verifica().NumTrovati(), 40);
  EXPECT_EQ(mw->Stato().Pinza.RigaSel, 1);
  EXPECT_EQ(Griglia()->currentRow(), 1);
  EXPECT_EQ(mw->Stato().CodiceSelezionato, Griglia()->item(1, 3)->text().toStdString());
}

TEST_F(RipristinoPinza, StaticProjectWithNoGripperKeepsItsRow) {
  core::TPinza progetto = Progetto(true);
  progetto.Pressione = 20;  // outside every pressure range
  mw->Stato().Raggio = 42;  // all radii 0 in the file: Raggio keeps what it was
  const core::StatoApplicazione letto = Apri(progetto);

  EXPECT_EQ(Gruppo("rgDimensionamento")->ItemIndex(), 0);
  EXPECT_EQ(mw->Stato().Raggio, 42.f);
  EXPECT_TRUE(Bottone("btnRotZ")->isChecked());
  EXPECT_EQ(Abilitate(), QStringList({"wApplicazione", "wComponente", "wpnzCarico", "wpnzTipoDim",
                                      "wpnzDimStat", "wpnzCalcola"}));
  // Under "Code not found" the grid shows what `size` prints on stderr: the closest grippers.
  EXPECT_EQ(
      ComeCli(*this),
      core::EseguiSizePinza(letto, catalogo, letto.Pinza.CorsaRichiesta) +
          core::TestoPiuVicini(core::PiuViciniProgetto(letto, catalogo, letto.Pinza.CorsaRichiesta), true));
  EXPECT_EQ(Celle().front(), std::vector<std::string>{"Code not found"});
  EXPECT_EQ(mw->Stato().Pinza.IndiceSel, -1);
  EXPECT_EQ(mw->Stato().Pinza.RigaSel, 3);
  EXPECT_FALSE(mw->Stato().Modificato);
}

}  // namespace
}  // namespace sizerion::ui
