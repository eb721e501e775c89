// Gripper projects saved and opened in the main window, with the sample catalogue of the build.

#include <QAction>
#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>
#include <string>

#include "app/Avvio.h"
#include "app/FinestraDiProva.h"
#include "core/gripper/SelezionePinze.h"
#include "core/project/Progetto.h"
#include "core/text/TestoVirgole.h"

namespace sizerion::ui {
namespace {

using Risposta = DialoghiProgetto::Risposta;

class ProgettoPinza : public FinestraDiProva {
 public:
  void SetUp() override {
    ASSERT_TRUE(CaricaCatalogoAvvio(QStringLiteral(SIZERION_BIN_DIR), catalogo).isEmpty());
    Crea(true);
    ASSERT_TRUE(cartella.isValid());
  }

  // A two-jaw parallel gripper holding a light part, every family and code of the type checked:
  // the sample catalogue has grippers for it, statically or dynamically.
  void PreparaPinza(bool statico) {
    ScegliDispositivo(0);
    Avanti();
    ScegliTipo(0);
    Avanti();
    core::TPinza& p = mw->Stato().Pinza;
    p.Massa = 0.1f;
    p.ParL = 20;
    p.ParS = 10;
    p.ParT = 10;
    p.ParAttr = 0.3f;
    p.Statico = statico;
    p.Fz = statico ? 2.0f : 0.0f;
    p.Az = statico ? 0.0f : 2.0f;
    p.Pressione = 6;
    p.RigaSel = 1;
    const std::vector<std::string> famiglie = core::ElencoFamigliePinze(catalogo, 0);
    const std::vector<std::string> codici = core::ElencoCodiciPinze(catalogo, 0, famiglie);
    p.FamiglieTesto = core::ScriviTestoVirgole(famiglie);
    p.FamiglieSpunte = std::string(famiglie.size(), '1');
    p.CodiciTesto = core::ScriviTestoVirgole(codici);
    p.CodiciSpunte = std::string(codici.size(), '1');
    ImpostaModificato(true);
  }

  // Save As, then other work, then Open of the same file; returns the file's bytes.
  std::string SalvaERiapri(const QString& nome) {
    const QString file = cartella.filePath(nome);
    dialoghi->FileSalva = {file};
    Azione("SalvaCome1")->trigger();
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const std::string dati = f.readAll().toStdString();
    Azione("Nuovo1")->trigger();
    mw->Stato().Pinza.Massa = 9.0f;
    mw->Stato().Pinza.Statico = !mw->Stato().Pinza.Statico;
    dialoghi->Risposte = {Risposta::No};
    dialoghi->FileApri = {file};
    Azione("Apri1")->trigger();
    return dati;
  }

  QTemporaryDir cartella;
};

TEST_F(ProgettoPinza, SavedProjectIsTheRecordAndOpensOnCheckGripper) {
  for (const bool statico : {true, false}) {
    SCOPED_TRACE(statico ? "static" : "dynamic");
    Crea(true);
    PreparaPinza(statico);
    const std::string atteso = core::ByteProgetto(mw->Stato());
    const std::string dati = SalvaERiapri(QStringLiteral("pinza.pnz"));
    EXPECT_EQ(dati, atteso);
    // Kind, Tipo, Orientamento "Zx", Segno "+" from the component page.
    EXPECT_EQ(dati.substr(0, 4), std::string("\x00\x00\x04\x01", 4));
    EXPECT_TRUE(dialoghi->Messaggi.isEmpty());
    EXPECT_EQ(core::ByteProgetto(mw->Stato()), dati);
    EXPECT_EQ(Attiva(), "wpnzCalcola");
    EXPECT_EQ(Abilitate(), QStringList({"wApplicazione", "wComponente", "wpnzCarico", "wpnzTipoDim",
                                        statico ? "wpnzDimStat" : "wpnzDimDin", "wpnzCalcola"}));
    EXPECT_EQ(Gruppo("rgDimensionamento")->ItemIndex(), statico ? 0 : 1);
    EXPECT_EQ(Tipi()->currentIndex(), 0);
    EXPECT_TRUE(Bottone("btnZx")->isChecked());
    EXPECT_TRUE(Bottone("btnPos")->isChecked());
    EXPECT_FALSE(mw->Stato().Modificato);
    EXPECT_FALSE(mw->isWindowModified());
    EXPECT_TRUE(mw->windowTitle().contains(QStringLiteral("pinza.pnz")));
  }
}

TEST_F(ProgettoPinza, OpenedProjectListsItsGrippersAgainOnRowOne) {
  for (const bool statico : {true, false}) {
    SCOPED_TRACE(statico ? "static" : "dynamic");
    Crea(true);
    PreparaPinza(statico);
    const std::string lista = core::EseguiSizePinza(mw->Stato(), catalogo, 0.0f);
    ASSERT_EQ(lista.find("Code not found"), std::string::npos) << lista;
    (void)SalvaERiapri(statico ? QStringLiteral("statico.pnz") : QStringLiteral("dinamico.pnz"));
    QTableWidget* griglia = W<QTableWidget>("StringGridPnz");
    EXPECT_GE(griglia->rowCount(), 2);
    EXPECT_EQ(griglia->currentRow(), 1);
    EXPECT_EQ(mw->Stato().Pinza.RigaSel, 1);
    EXPECT_FALSE(mw->Stato().CodiceSelezionato.empty());
    EXPECT_FALSE(mw->Stato().Modificato);
  }
}

}  // namespace
}  // namespace sizerion::ui
