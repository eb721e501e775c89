// The text of `sizerion-cli options`: the project carried to its selection page (so the verification
// sets what the page reads), the code entered, the choices applied in order, and the errors.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/catalog/Catalogo.h"
#include "core/linear/ComandoOpzioni.h"
#include "core/rotary/VerificaAR.h"
#include "core/state/StatoApplicazione.h"

namespace sizerion::core {
namespace {

using G = GruppoOpzioni;

// One ISO 6432 guide unit of bore 32 made with end stops; its cushioning admits 1 m/s up to 1000 kg.
Catalogo CatalogoISO() {
  Catalogo c;
  TDatiGuidexISO g;
  g.TipoGuida = "QFA";
  g.Taglia = 32;
  g.DistMax = 2000;
  g.CorseMin = {10};
  g.CorseMax = {1000};
  g.CorseCodice = {100};
  g.CoeffCarico = {1000, 0, 0, 0, 0, 0};
  g.ConBattute = 1;
  c.DatiISO6432 = {g};
  c.DatiAmmortizzo = {{32, 1, 1000, 0.25f, 16000}};
  c.DatiLunghAmmortizzo.assign(6, TDatiLunghAmmortizzo{-1, 0, 0, 0});
  c.DatiLunghAmmortizzo.push_back({0, 32, 10, 0});
  return c;
}

// An ISO 6432 project moving the mass over 1000 mm in 1 s, its weight on L ("Zx").
StatoApplicazione ProgettoISO(float massa) {
  StatoApplicazione s;
  s.TipoDispositivo = TipoDispositivo::AttuatoreLineare;
  s.FamigliaLineare = 0;
  TDatiGuidaxISO& g = s.DatiGuida6432;
  g.Orientamento = 4;
  g.Corsa = 1000;
  g.Massa = massa;
  g.Tempo = 1;
  g.Press = 6;
  g.QuotaS = 1000;
  return s;
}

StatoApplicazione ProgettoRotante(std::uint8_t serie, float angolo) {
  StatoApplicazione s;
  s.TipoDispositivo = TipoDispositivo::AttuatoreRotante;
  TDatiAR& d = s.DatiAR;
  d.Serie = serie;
  d.CorsaAng = angolo;
  d.Inerzia = 0;  // no torque and no energy asked: every record passes
  d.Tempo = 1;
  d.Press = 6;
  return s;
}

TDatiAttRot Largo(std::int32_t taglia, std::int32_t varianti) {
  return {taglia, varianti, 1000, 1000, 100, 100, 100};
}

TEST(ComandoOpzioni, IsoExecutionItemsFollowTheEnergyCheckOfTheVerification) {
  const Catalogo c = CatalogoISO();
  // 10 kg at a peak of 1.5 m/s: 11.25 J, within the 25 J of bore 32; 30 kg: 33.75 J, beyond.
  const EsitoOpzioni cinque = EseguiOpzioni(ProgettoISO(10), c, "QGPA0321100__B", {});
  EXPECT_EQ(cinque.Errore, "");
  EXPECT_EQ(cinque.Testo,
            "Tipo esecuzione\t*senza battuta\tcon battuta anteriore e con fermi elastici\t"
            "con battuta anteriore e deceleratore\tcon battuta anteriore e posteriore e fermi elastici\t"
            "con battuta anteriore e posteriore e deceleratori\n"
            "code: QGPA032110090B\n");
  StatoApplicazione en = ProgettoISO(30);
  en.ApplicaInglese();
  const EsitoOpzioni quattro =
      EseguiOpzioni(en, c, "QGPA0321100__B", {"Execution=with front and rear stop and buffers"});
  EXPECT_EQ(quattro.Testo,
            "Execution\twithout stop\twith front stop and buffers\twith front stop and shock absorber\t"
            "*with front and rear stop and buffers\n"
            "code: QGPA032110093B\n");
}

TEST(ComandoOpzioni, RotaryKcVersionsFromTheRecordsTheVerificationGaveTheCode) {
  Catalogo c;
  // Masks 2 and 8 behind one code, a second size with a single record (decided by the verification).
  c.DatiARS3 = {Largo(40, 2), Largo(40, 8), Largo(50, 16)};
  StatoApplicazione s = ProgettoRotante(kSerieKC, 90);
  s.ApplicaInglese();
  EXPECT_EQ(EseguiOpzioni(s, c, "QRKC040_180", {}).Testo,
            "Versione\t*with flange\twith flange and shock absorber\ncode: QRKC0401180\n");
  EXPECT_EQ(EseguiOpzioni(s, c, "QRKC040_180", {"Versione=with flange and shock absorber"}).Testo,
            "Versione\twith flange\t*with flange and shock absorber\ncode: QRKC0403180\n");
  // A code no record is behind offers nothing.
  EXPECT_EQ(EseguiOpzioni(s, c, "QRKC063_180", {}).Testo, "Versione\ncode: QRKC063_180\n");
}

TEST(ComandoOpzioni, KaAndKbAndHutr) {
  Catalogo c;
  c.DatiARS1 = {Largo(32, 0)};
  const StatoApplicazione ka = ProgettoRotante(kSerieKA, 90);
  EXPECT_EQ(EseguiOpzioni(ka, c, "QRK_032_090", {"Rotazione=senza regolazione"}).Testo,
            "Tipo pignone\t*maschio\tfemmina\nRotazione\tcon regolazione\t*senza regolazione\n"
            "code: QRKM032N090\n");
  EXPECT_EQ(EseguiOpzioni(ProgettoRotante(kSerieKB, 90), c, "QRKB032D090", {}).Testo, "code: QRKB032D090\n");
  StatoApplicazione hutr = ProgettoRotante(kSerieHUTR, 90);
  hutr.ApplicaInglese();
  EXPECT_EQ(
      EseguiOpzioni(hutr, c, "QUT2___A_K00",
                    {"Position=3 position on the left viewed from the rotating plate (HUTR+HUZR)"})
          .Testo,
      "Position\t2 position (HUTR)\t*3 position on the left viewed from the rotating plate (HUTR+HUZR)\t"
      "3 position on the right viewed from the rotating plate (HUTR+HUZR)\t4 position (HUTR + n. 2 HZUR)\n"
      "Internal air flow\t*without internal air flow\twith internal in-line air flow (HUTIR)\t"
      "with 90° in-line air flow (HUTIR + BEQ)\n"
      "Version\t*magnetic\tnon-magnetic\n"
      "code: QUT23S0AMK00\n");
}

TEST(ComandoOpzioni, ChoicesApplyInTheOrderGiven) {
  StatoApplicazione s;
  s.TipoDispositivo = TipoDispositivo::AttuatoreLineare;
  s.FamigliaLineare = 6;
  const Catalogo c;
  const EsitoOpzioni e = EseguiOpzioni(
      s, c, "QNV1CV_0025______R",
      {"Fissaggio=nessuno", "Fissaggio=scanalatura sotto", "Orientamento=senza molla di ritorno"});
  EXPECT_EQ(e.Testo,
            "Orientamento\tcon molla di ritorno\t*senza molla di ritorno\n"
            "Sensori induttivi\t*con morsettiera\tsenza morsettiera\n"
            "Fissaggio\tnessuno\tscanalatura sopra e sotto\t*scanalatura sotto\tscanalatura sopra\n"
            "code: QNV1CW10025B_____R\n");
}

TEST(ComandoOpzioni, RodlessTypeOfTheAbcCodes) {
  StatoApplicazione s;
  s.TipoDispositivo = TipoDispositivo::AttuatoreLineare;
  s.FamigliaLineare = 2;
  s.DatiALSS.Variante = 2;
  s.ApplicaInglese();
  const Catalogo c;
  // The code's fourth character "A" sets the A/B/C flag, so "No stick slip" writes the second set's C.
  EXPECT_EQ(EseguiOpzioni(s, c, "QHRA250100S_", {"Type=No stick slip", "Gaskets=FKM/FPM"}).Testo,
            "Execution\t*Double-acting cushioned magnetic with ball circulation guides\n"
            "Type\tMagnetic\tNon-magnetic\t*No stick slip\n"
            "Gaskets\tNBR\t*FKM/FPM\n"
            "code: QHRC250100SV\n");
  // A record letter of the base set: "No stick slip" writes the base set's S.
  const std::string base = EseguiOpzioni(s, c, "QHRM250100S_", {"Type=No stick slip"}).Testo;
  EXPECT_TRUE(base.ends_with("code: QHRS250100SN\n")) << base;
}

TEST(ComandoOpzioni, Errors) {
  StatoApplicazione s;
  s.TipoDispositivo = TipoDispositivo::AttuatoreLineare;
  s.FamigliaLineare = 6;
  const Catalogo c;
  struct Caso {
    std::vector<std::string> scelte;
    const char* messaggio;
  };
  const Caso casi[] = {
      {{"Fissaggio"}, "a choice is GROUP=ITEM: \"Fissaggio\""},
      {{" Fissaggio =nessuno"},
       "no group \" Fissaggio \" is shown for this code; shown: \"Sensori induttivi\", \"Fissaggio\""},
      {{"Orientamento=con molla di ritorno"},
       "no group \"Orientamento\" is shown for this code; shown: \"Sensori induttivi\", \"Fissaggio\""},
      {{"Fissaggio=none"},
       "\"none\" is not an item of \"Fissaggio\"; items: \"nessuno\", \"scanalatura sopra e sotto\", "
       "\"scanalatura sotto\", \"scanalatura sopra\""},
      // A valid choice before the bad one does not make the command succeed.
      {{"Fissaggio=nessuno", "Sensori induttivi=x"},
       "\"x\" is not an item of \"Sensori induttivi\"; items: \"con morsettiera\", \"senza morsettiera\""},
  };
  for (const Caso& k : casi) {
    const EsitoOpzioni e = EseguiOpzioni(s, c, "QNV1CH_0025______R", k.scelte);
    EXPECT_EQ(e.Errore, k.messaggio);
    EXPECT_EQ(e.Testo, "");
  }
  EXPECT_EQ(EseguiOpzioni(s, c, "", {}).Errore,
            "the code is empty: the selection page goes on with a code only");
  StatoApplicazione pinza;
  EXPECT_EQ(EseguiOpzioni(pinza, c, "X", {}).Errore,
            "a project of device kind 0 has no options page (linear and rotary projects only)");
  s.FamigliaLineare = 9;
  EXPECT_EQ(EseguiOpzioni(s, c, "X", {}).Errore, "unknown linear actuator family 9 (0 to 6)");
}

// --choose names a group by its printed caption among the shown groups: the groups a page can show
// together must differ there in both languages.
TEST(ComandoOpzioni, GroupsShownTogetherHaveDistinctPrintedCaptions) {
  const std::vector<std::vector<G>> insieme = {
      {G::AttLinEsecuzione, G::AttLinLatoFissaggio},
      {G::AttLinAmm, G::AttLinTip, G::AttLinGrn},
      {G::NORVOrientamento, G::NORVTipoSens, G::NORVFissaggio},
      {G::ARPosizioni, G::ARPassAria, G::ARVers},
      {G::ARPignone, G::ARRotaz, G::ARVersione},
  };
  for (const bool en : {false, true}) {
    for (const auto& gruppi : insieme) {
      std::set<std::string> didascalie;
      for (const G g : gruppi) {
        const std::string d = DidascaliaStampata(g, en);
        EXPECT_FALSE(d.empty());
        EXPECT_NE(d.front(), ' ');
        EXPECT_NE(d.back(), ' ');
        EXPECT_TRUE(didascalie.insert(d).second) << d;
      }
    }
  }
  EXPECT_EQ(DidascaliaStampata(G::AttLinEsecuzione, false), "Tipo esecuzione");
  EXPECT_EQ(DidascaliaStampata(G::AttLinLatoFissaggio, true), "Fixing side");
}

}  // namespace
}  // namespace sizerion::core
