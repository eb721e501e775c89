#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/catalog/Catalogo.h"
#include "core/linear/GruppiOpzioni.h"
#include "core/rotary/SelezioneRotante.h"
#include "core/rotary/VerificaAR.h"

namespace sizerion::core {
namespace {

// Rows are codes; a row with a blank carries the code before it.
TEST(SelezioneRotante, RowsBecomeTheRecordsCode) {
  StatoApplicazione s;
  s.TipoDispositivo = TipoDispositivo::AttuatoreRotante;
  EntraSelezioneRotante(s, "QRKB020D090");
  EXPECT_EQ(s.DatiAR.Codice, "QRKB020D090");
  ScegliRigaRotante(s, "QRKB010D090 (x)");
  EXPECT_EQ(s.DatiAR.Codice, "QRKB010D090");
  // Next on a later row keeps the code chosen there; on row 0 the row is chosen again first.
  EXPECT_TRUE(AvantiSelezioneRotante(s, 1, "ignored"));
  EXPECT_EQ(s.CodiceSelezionato, "QRKB010D090");
  EXPECT_TRUE(AvantiSelezioneRotante(s, 0, "QRKB020D180"));
  EXPECT_EQ(s.DatiAR.Codice, "QRKB020D180");
  EXPECT_EQ(s.CodiceSelezionato, "QRKB020D180");
  // The empty row of an empty list: the wizard stays, the chosen code is not touched.
  EXPECT_FALSE(AvantiSelezioneRotante(s, 0, ""));
  EXPECT_EQ(s.DatiAR.Codice, "");
  EXPECT_EQ(s.CodiceSelezionato, "QRKB020D180");
}

StatoApplicazione Progetto(std::uint8_t serie, float angolo) {
  StatoApplicazione s;
  s.TipoDispositivo = TipoDispositivo::AttuatoreRotante;
  s.DatiAR.Serie = serie;
  s.DatiAR.CorsaAng = angolo;
  // 4.5·0.001·π / 1² = 0.014 Nm and 2·0.001·π² = 0.020 J at 180°: every record below has ample torque.
  s.DatiAR.Inerzia = 0.001f;
  s.DatiAR.Tempo = 1;
  s.DatiAR.Press = 6;
  return s;
}

// The report of `sizerion-cli report` prints the code as the options page presets it: two KC records
// behind one code (masks 2 and 8) offer "with flange" and "with flange and shock absorber", the first
// chosen, whose version character takes the placeholder.
TEST(SelezioneRotante, ChosenRowGoesThroughTheOptionsPage) {
  Catalogo c;
  c.DatiARS3 = {{32, 2, 100, 100, 10, 8, 1}, {32, 8, 100, 100, 10, 8, 1}, {50, 4, 100, 100, 10, 20, 1}};
  const EsitoRigaRotante e = SelezionaRigaRotante(Progetto(kSerieKC, 180), c, 1);
  ASSERT_TRUE(e.RigaScelta);
  EXPECT_EQ(e.Righe, (std::vector<std::string>{"QRKC032_180", "QRKC050_180"}));
  const GruppoRadio& versione = e.Stato.Opzioni[GruppoOpzioni::ARVersione];
  EXPECT_TRUE(versione.Visibile);
  ASSERT_EQ(versione.Voci.size(), 2u);
  EXPECT_EQ(versione.Voci[1].En, "with flange and shock absorber");
  EXPECT_EQ(versione.Selezione, 0);
  EXPECT_EQ(e.Stato.DatiAR.Codice, "QRKC0321180");
  EXPECT_EQ(e.Stato.CodiceSelezionato, "QRKC0321180");

  // Row 2: one record behind a size other than 22 or 40 keeps the placeholder in the list; of the
  // versions of its mask's row (4: with flange, with shaft) the page offers the one the record has,
  // and presets it.
  const EsitoRigaRotante e2 = SelezionaRigaRotante(Progetto(kSerieKC, 180), c, 2);
  ASSERT_TRUE(e2.RigaScelta);
  ASSERT_EQ(e2.Stato.Opzioni[GruppoOpzioni::ARVersione].Voci.size(), 1u);
  EXPECT_EQ(e2.Stato.Opzioni[GruppoOpzioni::ARVersione].Voci[0].En, "with shaft");
  EXPECT_EQ(e2.Stato.DatiAR.Codice, "QRKC0502180");
}

TEST(SelezioneRotante, KACodeTakesThePinionAndRotationPresets) {
  Catalogo c;
  c.DatiARS1 = {{32, 0, 310, 510, 8.2f, 8.34f, 0.49f}};
  const EsitoRigaRotante e = SelezionaRigaRotante(Progetto(kSerieKA, 90), c, 1);
  ASSERT_TRUE(e.RigaScelta);
  EXPECT_EQ(e.Righe, std::vector<std::string>{"QRK_032_090"});
  EXPECT_TRUE(e.Stato.Opzioni[GruppoOpzioni::ARPignone].Visibile);
  EXPECT_TRUE(e.Stato.Opzioni[GruppoOpzioni::ARRotaz].Visibile);
  EXPECT_FALSE(e.Stato.Opzioni[GruppoOpzioni::ARVersione].Visibile);
  EXPECT_EQ(e.Stato.DatiAR.Codice, "QRKM032R090");
}

TEST(SelezioneRotante, RowOutsideTheListIsNotChosen) {
  Catalogo c;
  c.DatiARS1 = {{32, 0, 310, 510, 8.2f, 8.34f, 0.49f}};
  for (const long long riga : {0LL, 2LL, -1LL, 1LL << 40}) {
    const EsitoRigaRotante e = SelezionaRigaRotante(Progetto(kSerieKA, 90), c, riga);
    EXPECT_FALSE(e.RigaScelta) << riga;
    // The code is the first row, as the application page's Next left it; the page was not entered.
    EXPECT_EQ(e.Stato.DatiAR.Codice, "QRK_032_090") << riga;
    EXPECT_FALSE(e.Stato.Opzioni[GruppoOpzioni::ARPignone].Visibile) << riga;
  }
  // Nothing admissible: no row at all.
  const EsitoRigaRotante vuota = SelezionaRigaRotante(Progetto(kSerieKA, 90), Catalogo{}, 1);
  EXPECT_FALSE(vuota.RigaScelta);
  EXPECT_TRUE(vuota.Righe.empty());
}

}  // namespace
}  // namespace sizerion::core
