#include <gtest/gtest.h>

#include "core/catalog/Catalogo.h"
#include "core/linear/SelezioneLineare.h"
#include "core/state/StatoApplicazione.h"

namespace sizerion::core {
namespace {

TDatiGuidexISO Guida(std::int32_t taglia) {
  TDatiGuidexISO g;
  g.TipoGuida = "QFA";
  g.Taglia = taglia;
  g.DistMax = 1000;
  g.CorseMin = {10};
  g.CorseMax = {100};
  g.CorseCodice = {100};
  g.CoeffCarico = {1000, 0, 0, 0, 0, 0};
  return g;
}

Catalogo Campione() {
  Catalogo c;
  c.DatiAmmortizzo = {{16, 1, 1000, 0.25f, 16000}, {32, 1, 1000, 0.25f, 16000}};
  c.DatiLunghAmmortizzo.assign(26, TDatiLunghAmmortizzo{-1, 0, 0, 0});
  c.DatiLunghAmmortizzo.push_back({0, 16, 10, 0});
  c.DatiLunghAmmortizzo.push_back({0, 32, 10, 0});
  c.DatiLunghAmmortizzo.push_back({4, 1, 10, 0});
  c.DatiISO6432 = {Guida(32), Guida(16)};

  c.CorseCG = {10, 25, 35};
  c.ListeCorseCG.fill("10,25,35");
  TDatiALCG cg;
  cg.Taglia = 80;
  cg.CaricoMax = {5, 5, 5};
  cg.MrMax = {10, 10, 10};
  cg.EnergiaMax = 1;
  c.DatiALCG = {cg};

  TDatiALNORV u;
  u.Versione = 1;
  u.NumeroCodice = 25;
  u.CorsaMin = 10;
  u.CorsaMax = 500;
  u.Lettera = 'C';
  u.Montaggio = 'H';
  u.Spinta6A = u.Spinta6B = 500;
  u.EnergiaMax = 1;
  u.FyMax = u.FzMax = 100;
  u.MxMax = u.MyMax = u.MzMax = 10;
  c.DatiALNORV = {u};
  return c;
}

// A project as Open restores it: forces without the weight.
StatoApplicazione Progetto(std::int32_t famiglia, std::uint8_t orientamento) {
  StatoApplicazione s;
  s.TipoDispositivo = TipoDispositivo::AttuatoreLineare;
  s.FamigliaLineare = famiglia;
  TDatiGuidaxISO& g = s.DatiGuida6432;
  g.Orientamento = orientamento;
  g.Corsa = 50;
  g.Massa = 10;
  g.Tempo = 1;
  g.Press = 6;
  g.QuotaS = 50;
  TALCG& cg = s.DatiCilindroCG;
  cg.Tipo = 5;
  cg.Orientamento = orientamento;
  cg.Corsa = 25;
  cg.Massa = 0.2f;
  cg.Tempo = 0.25f;
  cg.Press = 6;
  TALNORV& n = s.DatiUnitaNORV;
  n.Tipo = 6;
  n.Orientamento = orientamento;
  n.Corsa = 100;
  n.Massa = 1;
  n.Tempo = 1;
  n.Press = 6;
  return s;
}

TEST(EseguiSizeLineareGuideCGNORV, TheWeightGoesOntoTheForceOfTheStoredOrientation) {
  const Catalogo c = Campione();
  // 10 kg: 98.1 N. On F ("Xz") it eats the 84 N thrust of bore 16, not the 338 N of bore 32; on L
  // ("Zx") the guides carry it. The lines come sorted.
  EXPECT_EQ(EseguiSizeLineare(Progetto(0, 1), c), "QGPA0321100\n");
  EXPECT_EQ(EseguiSizeLineare(Progetto(0, 4), c), "QGPA0161100\nQGPA0321100\n");
  const StatoApplicazione s = Progetto(0, 1);
  (void)EseguiSizeLineare(s, c);
  EXPECT_EQ(s.DatiGuida6432.ForzaF, 0) << "the project's state is left as it was";
}

TEST(EseguiSizeLineareGuideCGNORV, CodeNotFoundInTheProjectsLanguage) {
  Catalogo c = Campione();
  c.DatiISO6432.clear();
  StatoApplicazione s = Progetto(1, 4);
  EXPECT_EQ(EseguiSizeLineare(s, c), "Nessun codice trovato\n");
  s.Inglese = true;
  EXPECT_EQ(EseguiSizeLineare(s, c), "Code not found\n");
}

TEST(EseguiSizeLineareGuideCGNORV, CompactGuidedStrokeComesFromThePagesList) {
  const Catalogo c = Campione();
  // 0.2 kg weigh 1.962 N: along F ("Xz") nothing on the guide; on G ("Xy") within its 5 N.
  EXPECT_EQ(EseguiSizeLineare(Progetto(5, 1), c), "QCGU0801025\n");
  StatoApplicazione s = Progetto(5, 0);
  s.DatiCilindroCG.Massa = 0.6f;  // 5.886 N on G
  EXPECT_EQ(EseguiSizeLineare(s, c), "Nessun codice trovato\n");
  // 35 mm is in the catalogue's list but not on the page: the page passes 0.
  s = Progetto(5, 1);
  s.DatiCilindroCG.Corsa = 35;
  s.DatiCilindroCG.Tempo = 0.35f;
  EXPECT_EQ(EseguiSizeLineare(s, c), "Nessun codice trovato\n");
}

TEST(EseguiSizeLineareGuideCGNORV, NorvLinesAndMessages) {
  const Catalogo c = Campione();
  EXPECT_EQ(EseguiSizeLineare(Progetto(6, 4), c), "QNV1CH_0025______R\n");
  StatoApplicazione s = Progetto(6, 4);
  s.DatiUnitaNORV.Press = 7.5f;
  s.Inglese = true;
  EXPECT_EQ(EseguiSizeLineare(s, c),
            "Pressione non ammessa!\nla pressione (7.50) deve essere compresa fra 3 e 7 bar\n");
  // 10.3 kg weigh 101 N: on Fz ("Xy") the ratio Fz/FzMax alone passes 1.
  s = Progetto(6, 0);
  s.DatiUnitaNORV.Massa = 10.3f;
  EXPECT_EQ(EseguiSizeLineare(s, c), "Nessun codice trovato\n");
}

}  // namespace
}  // namespace sizerion::core
