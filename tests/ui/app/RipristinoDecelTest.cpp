// Saving and opening a shock absorber project: the pages show the record, the route is enabled, the
// filters are the ones the file holds (also though the type list change of the opening refills the
// family filter), the list is computed again exactly as the engine (and so sizerion-cli size)
// computes it for that project, and the stored row is chosen again.

#include <QFile>
#include <QTemporaryDir>

#include "app/DecelDiProva.h"
#include "core/project/Progetto.h"
#include "core/shock/SelezioneDecel.h"

namespace sizerion::ui {
namespace {

using Risposta = DialoghiProgetto::Risposta;

class RipristinoDecel : public DecelDiProva {
 public:
  QString Percorso(const QString& nome) const { return cartella.filePath(nome); }

  // File > Open of a file; returns the state as the file reads into the window's state.
  core::StatoApplicazione Apri(const QString& file) {
    core::StatoApplicazione letto = mw->Stato();
    core::LeggiProgetto(file.toStdString(), letto);
    dialoghi->Risposte = {Risposta::No};
    dialoghi->FileApri = {file};
    Azione("Apri1")->trigger();
    EXPECT_TRUE(dialoghi->Messaggi.isEmpty());
    return letto;
  }

  // The window's grid and memo in the form sizerion-cli size prints them.
  std::string ComeCli() const {
    std::string out;
    for (const auto& riga : Celle()) {
      for (std::size_t c = 0; c < riga.size(); ++c) out += (c > 0 ? "\t" : "") + riga[c];
      out += '\n';
    }
    out += "---\n";
    for (const QString& riga : RigheMemo()) out += riga.toStdString() + "\n";
    return out;
  }

  QTemporaryDir cartella;
};

TEST_F(RipristinoDecel, SavedProjectReopensWithItsFiltersListAndRow) {
  FinoAllaVerificaLineare();
  CheckedComboBox* famiglie = Lista("chkcmbdecFamiglia");
  CheckedComboBox* modelli = Lista("chkcmbdecCodice");
  famiglie->SetChecked(2, false);  // PNA
  modelli->SetChecked(modelli->Items().indexOf("LUX 0605"), false);
  SelezionaVerifica();
  ScegliRiga(3);
  ASSERT_EQ(mw->Stato().CodiceSelezionato, "QDFB1210");
  const QStringList voci = modelli->Items();
  const QString spuntati = modelli->CheckedText();
  const auto griglia = Celle();
  const QStringList memo = RigheMemo();
  const QList<QPointF> banda = Grafico()->Points(1);

  const QString file = Percorso(QStringLiteral("urto.dcl"));
  dialoghi->FileSalva = {file};
  Azione("SalvaCome1")->trigger();
  ASSERT_TRUE(QFile::exists(file));
  const core::TDecel salvato = mw->Stato().Decel;
  EXPECT_EQ(salvato.FamiglieSpunte, "1101");
  EXPECT_EQ(salvato.RigaSel, 3);

  // Other work before opening it: the route walked again fills the filters anew, all checked.
  MenuPrincipale();
  FinoAllaVerificaRotativa();
  ASSERT_EQ(famiglie->CheckedText(), "DV,LUX,PNA,FB");
  const core::StatoApplicazione letto = Apri(file);

  EXPECT_EQ(famiglie->Items(), QStringList({"DV", "LUX", "PNA", "FB"}));
  EXPECT_EQ(famiglie->CheckedText(), "DV,LUX,FB");
  EXPECT_EQ(modelli->Items(), voci);
  EXPECT_EQ(modelli->CheckedText(), spuntati);
  EXPECT_EQ(mw->Stato().Decel.FamiglieTesto, salvato.FamiglieTesto);
  EXPECT_EQ(mw->Stato().Decel.FamiglieSpunte, "1101");
  EXPECT_EQ(mw->Stato().Decel.CodiciTesto, salvato.CodiciTesto);
  EXPECT_EQ(mw->Stato().Decel.CodiciSpunte, salvato.CodiciSpunte);
  EXPECT_FALSE(mw->Stato().Caricamento);

  EXPECT_EQ(Abilitate(),
            QStringList({"wApplicazione", "wComponente", "wdecTipo", "wdecDatiLin", "wdecCalcola"}));
  EXPECT_EQ(Attiva(), "wdecCalcola");
  EXPECT_EQ(Gruppo("rgTipoDeceleratore")->ItemIndex(), 0);
  EXPECT_FALSE(mw->Stato().Modificato);
  EXPECT_FALSE(Grafico()->isHidden());

  // The same list, the same row, memo and chart; and the same text as the engine's `size`.
  EXPECT_EQ(Celle(), griglia);
  EXPECT_EQ(RigheSelezionate(), QList<int>{3});
  EXPECT_EQ(RigheMemo(), memo);
  EXPECT_EQ(mw->Stato().CodiceSelezionato, "QDFB1210");
  EXPECT_EQ(mw->Stato().Decel.RigaSel, 3);
  EXPECT_EQ(Grafico()->Points(1), banda);
  EXPECT_EQ(ComeCli(), core::EseguiSizeDecel(letto, catalogo));

  // The fields show the record; the time, coefficient and frequency go to both data pages.
  EXPECT_EQ(Campo("edtDecMassa")->Value(), 3);
  EXPECT_EQ(Campo("edtDecStroke")->Value(), 100);
  EXPECT_EQ(Campo("edtDecFd")->Value(), 100);
  // As stored: the float 0.2, not the double the text would read.
  EXPECT_EQ(Campo("edtDecTimeL")->Value(), static_cast<double>(0.2f));
  EXPECT_EQ(Campo("edtDecTimeR")->Value(), static_cast<double>(0.2f));
  EXPECT_EQ(Campo("edtDecNRot")->Value(), 600);
  EXPECT_EQ(Campo("edtDecKCoeffR")->Value(), 1.5);

  // Saved again without a change, the file is the same.
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll().toStdString(), core::ByteProgetto(mw->Stato()));
}

// A project written outside the program: a rotary load, a family pattern shorter than the list (the
// rest unchecked), a stored row the list does not have (row 1 instead).
TEST_F(RipristinoDecel, RotaryProjectWithAShortPatternAndARowNotInTheList) {
  core::StatoApplicazione s;
  core::TDecel& d = s.Decel;
  s.TipoDispositivo = core::TipoDispositivo::Deceleratore;
  d.Orientamento = 2;
  d.Segno = 0;
  d.Lineare = false;
  d.Frequenza = 300;
  d.CorsaAng = 90;
  d.Tempo = 0.5f;
  d.KCoeff = 1.5f;
  d.Inerzia = 0.1f;
  d.Coppia = 10;
  d.Distanza = 0.2f;
  d.Massa = 1;
  d.Corsa = 5;
  d.FamiglieTesto = "DV,LUX,PNA,FB";
  d.FamiglieSpunte = "1";
  d.CodiciTesto = "\"DV 1008\",\"DV 1210\",\"DV 1412\"";
  d.CodiciSpunte = "11";
  d.RigaSel = 5;
  const QString file = Percorso(QStringLiteral("rotativo.dcl"));
  core::ScriviProgetto(file.toStdString(), s);

  const core::StatoApplicazione letto = Apri(file);
  EXPECT_EQ(Lista("chkcmbdecFamiglia")->CheckedText(), "DV");
  EXPECT_EQ(Lista("chkcmbdecCodice")->Items(), QStringList({"DV 1008", "DV 1210", "DV 1412"}));
  EXPECT_EQ(Lista("chkcmbdecCodice")->CheckedText(), "DV 1008,DV 1210");
  EXPECT_EQ(Abilitate(),
            QStringList({"wApplicazione", "wComponente", "wdecTipo", "wdecDatiRot", "wdecCalcola"}));
  EXPECT_EQ(Gruppo("rgTipoDeceleratore")->ItemIndex(), 1);
  EXPECT_TRUE(Bottone("btnYx")->isChecked());
  EXPECT_TRUE(Bottone("btnNeg")->isChecked());
  EXPECT_EQ(Campo("edtDecD")->Value(), 200);
  EXPECT_EQ(Campo("edtDecInerzia")->Value(), static_cast<double>(0.1f));
  EXPECT_EQ(Campo("edtDecStrokeAng")->Value(), 90);

  EXPECT_EQ(Celle(), (std::vector<std::vector<std::string>>{{"Code", "Model", "Size"},
                                                            {"QDDV1008", "DV 1008", "M10x1"},
                                                            {"QDDV1210", "DV 1210", "M12x1"}}));
  EXPECT_EQ(RigheSelezionate(), QList<int>{1});
  EXPECT_EQ(mw->Stato().Decel.RigaSel, 1);
  EXPECT_EQ(ComeCli(), core::EseguiSizeDecel(letto, catalogo));
  EXPECT_EQ(RigheMemo().value(1), "Work (Nm) =    0.40");
}

}  // namespace
}  // namespace sizerion::ui
