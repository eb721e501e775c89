#include <gtest/gtest.h>

#include <limits>

#include "core/catalog/Catalogo.h"
#include "core/linear/VerificaT27.h"

namespace sizerion::core {
namespace {

// A slide whose flat curve part covers 1 kg: at L 0, 100 and 200 mm it admits 300, 200 and 125 mm/s.
// Its vertical curve rises from 100 mm/s at 0.5 kg to 400 mm/s at 2 kg (200 mm/s at 1 kg).
Catalogo CatalogoT27() {
  Catalogo c;
  TDatiALT27 r;
  r.Taglia = 8;
  r.Corse = "10,25,50,125";
  r.Spinta6 = 30;  // 21 N net at 6 bar
  r.EnergiaMax = 0.1f;
  r.MassaV1 = 0.5f;
  r.VelV1 = 100;
  r.MassaV2 = 2;
  r.VelV2 = 400;
  c.DatiALT27 = {r};
  c.CurveVMT27 = {{{0, 2, 300, 8, 75}, {100, 2, 200, 8, 50}, {200, 2, 125, 8, 30}}};
  return c;
}

// 125 mm in 1 s (0.125 m/s, 125 mm/s) with 1 kg: 0.5625 N to accelerate, 0.017578125 J at the peak.
TALT27 Applicazione() {
  TALT27 a;
  a.Tipo = 3;
  a.Corsa = 125;
  a.Tempo = 1;
  a.Massa = 1;
  a.Press = 6;
  a.QuotaL = 50;
  return a;
}

TEST(VerificaT27, CurveSpeedAtTheMass) {
  const TCurvaVM curva{0, 0.5f, 400, 2, 100};
  struct Caso {
    float massa, velocita;
  };
  const Caso casi[] = {
      {0.25f, 400},  // below Massa1: the flat part
      {0.5f, 400},   // at Massa1: the power law, through the corner
      {1, 200},      // the power law through (0.5, 400) and (2, 100): 200/m
      {2, 100},      // at Massa2: the last admissible mass
      {2.5f, 0},     // above Massa2: nothing
  };
  for (const Caso& c : casi) EXPECT_FLOAT_EQ(VelCurvaVM(curva, c.massa), c.velocita) << c.massa;

  const TDatiALT27 r = CatalogoT27().DatiALT27[0];
  EXPECT_EQ(VelVerticaleT27(r, 0.25f), 0);
  EXPECT_FLOAT_EQ(VelVerticaleT27(r, 1), 200);
  EXPECT_EQ(VelVerticaleT27(r, 2.5f), std::numeric_limits<float>::infinity());
}

TEST(VerificaT27, CurvesInterpolatedInL) {
  const Catalogo c = CatalogoT27();
  struct Caso {
    float quotaL;
    float velocita;  // mm/s
    bool passa;
  };
  const Caso casi[] = {
      {50, 250, true},                       // halfway between 300 and 200
      {50, 251, false},   {200, 125, true},  // L of the last curve: between the last two curves, at the last
      {200.5f, 1, false},                    // above the last curve: nothing
      {-100, 400, true},  // below the first curve: extrapolated from the first two, not clamped to 300
      {-100, 401, false},
  };
  for (const Caso& k : casi) {
    TALT27 a = Applicazione();
    a.QuotaL = k.quotaL;
    EXPECT_EQ(VerificaCurveT27(c, a, 0, k.velocita), k.passa) << k.quotaL << " " << k.velocita;
  }
}

TEST(VerificaT27, VerticalCurveForTheMountingsXzAndYz) {
  const Catalogo c = CatalogoT27();
  struct Caso {
    std::uint8_t orientamento;
    float quotaL;  // the curves admit 300 - L mm/s up to L 100
    bool passa;
  };
  const Caso casi[] = {
      {1, 50, true},                    // 250 >= 200 of the vertical curve at 1 kg
      {3, 100, true},                   // 200 = 200: equality passes
      {1, 150, false},                  // 162.5 < 200
      {3, 150, false}, {0, 150, true},  // horizontal mountings ignore the vertical curve
      {4, 150, true},
  };
  for (const Caso& k : casi) {
    TALT27 a = Applicazione();
    a.Orientamento = k.orientamento;
    a.QuotaL = k.quotaL;
    EXPECT_EQ(VerificaCurveT27(c, a, 0, 125), k.passa) << int(k.orientamento) << " " << k.quotaL;
  }
  // Above MassaV2 the vertical curve is infinite: no vertical mounting passes.
  TALT27 a = Applicazione();
  a.Orientamento = 1;
  a.Massa = 2.5f;
  EXPECT_FALSE(VerificaCurveT27(c, a, 0, 1));
}

TEST(VerificaT27, CurveSetsThatCannotBeEvaluatedAdmitNothing) {
  const TALT27 a = Applicazione();
  struct Caso {
    const char* descrizione;
    std::vector<std::vector<TCurvaVM>> curve;
    float quotaL;
  };
  const Caso casi[] = {
      {"no set for the record", {}, 50},
      {"empty set", {{}}, 50},
      {"a single curve", {{{0, 2, 300, 8, 75}}}, 0},
      // Two curves at the same L cannot be interpolated: the slope would be infinite and, below them,
      // admit any speed.
      {"equal L", {{{0, 2, 300, 8, 75}, {0, 2, 200, 8, 50}, {100, 2, 200, 8, 50}}}, -10},
  };
  for (const Caso& k : casi) {
    Catalogo c = CatalogoT27();
    c.CurveVMT27 = k.curve;
    TALT27 app = a;
    app.QuotaL = k.quotaL;
    EXPECT_FALSE(VerificaCurveT27(c, app, 0, 1)) << k.descrizione;
    EXPECT_TRUE(VerificaT27(c, app).empty()) << k.descrizione;
  }
  // An index past the catalogue.
  EXPECT_FALSE(VerificaCurveT27(CatalogoT27(), a, 1, 1));
  EXPECT_FALSE(VerificaRecordT27(CatalogoT27(), a, 1));
}

TEST(VerificaT27, RecordTestsInOrderWithTheirStrictness) {
  struct Caso {
    const char* descrizione;
    void (*modifica)(TDatiALT27&, TALT27&);
    bool ammesso;
  };
  const Caso casi[] = {
      {"as built", [](TDatiALT27&, TALT27&) {}, true},
      {"stroke not made", [](TDatiALT27& r, TALT27&) { r.Corse = "10,25,50"; }, false},
      // The stroke's text anywhere in the list: 5 occurs in "25".
      {"stroke 5 inside 25",
       [](TDatiALT27&, TALT27& a) {
         a.Corsa = 5;
         a.Tempo = 0.04f;
       },
       true},
      // Net thrust 21 - 18.75 = 2.25 N against 4.5 × 1 × 0.125 / 0.5² = 2.25 N: equality passes.
      {"thrust equal",
       [](TDatiALT27&, TALT27& a) {
         a.Tempo = 0.5f;
         a.ForzaF = -18.75f;
       },
       true},
      {"thrust short",
       [](TDatiALT27&, TALT27& a) {
         a.Tempo = 0.5f;
         a.ForzaF = 18.76f;
       },
       false},
      // Kinetic energy 0.017578125 J exactly at the limit passes; above it not.
      {"energy equal", [](TDatiALT27& r, TALT27&) { r.EnergiaMax = 0.017578125f; }, true},
      {"energy above", [](TDatiALT27& r, TALT27&) { r.EnergiaMax = 0.0175f; }, false},
      {"curve", [](TDatiALT27&, TALT27& a) { a.QuotaL = 200.5f; }, false},
  };
  for (const Caso& k : casi) {
    Catalogo c = CatalogoT27();
    TALT27 a = Applicazione();
    k.modifica(c.DatiALT27[0], a);
    const std::vector<std::string> righe = VerificaT27(c, a);
    EXPECT_EQ(!righe.empty(), k.ammesso) << k.descrizione;
    if (k.ammesso) {
      ASSERT_EQ(righe.size(), 1u);
      EXPECT_EQ(righe[0], "QSL2708P" + std::string(a.Corsa == 5 ? "005" : "125")) << k.descrizione;
    }
  }
}

TEST(VerificaT27, TraceStopsAtTheFirstFailedTest) {
  Catalogo c = CatalogoT27();
  TALT27 a = Applicazione();
  a.ForzaF = 30;  // no net thrust
  Traccia t;
  EXPECT_FALSE(VerificaRecordT27(c, a, 0, &t));
  ASSERT_EQ(t.Controlli.size(), 2u);
  EXPECT_TRUE(t.Controlli[0].Superato);
  EXPECT_EQ(t.Controlli[1].NomeEn, "thrust (N)");
  EXPECT_FALSE(t.Controlli[1].Superato);
  EXPECT_DOUBLE_EQ(t.Controlli[1].Valore, -9);
  EXPECT_DOUBLE_EQ(t.Controlli[1].Limite, 0.5625);
}

TEST(VerificaT27, SpeedAndPressureOutOfRangeGiveTwoItalianLines) {
  struct Caso {
    std::int32_t corsa;
    float tempo, press;
    char separatore;
    std::vector<std::string> righe;  // empty: the records are checked
  };
  const Caso casi[] = {
      // 50 mm in 0.08 s: 0.625 m/s.
      {50,
       0.08f,
       6,
       '.',
       {"Velocità 0.63m/s non ammessa!", "la velocità deve essere compresa fra 0.03 e 0.5m/s"}},
      {50,
       0.08f,
       6,
       ',',
       {"Velocità 0,63m/s non ammessa!", "la velocità deve essere compresa fra 0.03 e 0.5m/s"}},
      // No stroke picked.
      {0, 1, 6, '.', {"Velocità 0.00m/s non ammessa!", "la velocità deve essere compresa fra 0.03 e 0.5m/s"}},
      // Both ends of the speed range are admitted.
      {15, 0.5f, 6, '.', {}},
      {125, 0.25f, 6, '.', {}},
      {126,
       0.25f,
       6,
       '.',
       {"Velocità 0.50m/s non ammessa!", "la velocità deve essere compresa fra 0.03 e 0.5m/s"}},
      // Pressure: 2 and 8 bar pass, 8.1 does not; the speed is tested first.
      {125, 1, 2, '.', {}},
      {125, 1, 8, '.', {}},
      {125,
       1,
       8.1f,
       ',',
       {"Pressione non ammessa!", "la pressione (8,10) deve essere compresa fra 2 e 8 bar"}},
      {125,
       1,
       1.9f,
       '.',
       {"Pressione non ammessa!", "la pressione (1.90) deve essere compresa fra 2 e 8 bar"}},
      {0, 1, 9, '.', {"Velocità 0.00m/s non ammessa!", "la velocità deve essere compresa fra 0.03 e 0.5m/s"}},
      // No time: an infinite speed, or none at all with no stroke.
      {125,
       0,
       6,
       '.',
       {"Velocità INFm/s non ammessa!", "la velocità deve essere compresa fra 0.03 e 0.5m/s"}},
      {0, 0, 6, '.', {"Velocità NANm/s non ammessa!", "la velocità deve essere compresa fra 0.03 e 0.5m/s"}},
  };
  Catalogo c = CatalogoT27();
  c.DatiALT27.clear();  // only the messages matter here
  c.CurveVMT27.clear();
  for (const Caso& k : casi) {
    TALT27 a = Applicazione();
    a.Corsa = k.corsa;
    a.Tempo = k.tempo;
    a.Press = k.press;
    EXPECT_EQ(VerificaT27(c, a, k.separatore), k.righe) << k.corsa << " " << k.tempo << " " << k.press;
  }
}

TEST(VerificaT27, CodesInCatalogueOrder) {
  Catalogo c = CatalogoT27();
  TDatiALT27 grande = c.DatiALT27[0];
  grande.Taglia = 16;
  TDatiALT27 senzaCorsa = c.DatiALT27[0];
  senzaCorsa.Taglia = 12;
  senzaCorsa.Corse = "10";
  c.DatiALT27 = {grande, senzaCorsa, c.DatiALT27[0]};
  c.CurveVMT27 = {c.CurveVMT27[0], c.CurveVMT27[0], c.CurveVMT27[0]};
  EXPECT_EQ(VerificaT27(c, Applicazione()), (std::vector<std::string>{"QSL2716P125", "QSL2708P125"}));
}

}  // namespace
}  // namespace sizerion::core
