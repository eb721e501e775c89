#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "core/catalog/Catalogo.h"
#include "core/linear/TracceDiProva.h"
#include "core/linear/VerificaGuidexISO.h"

namespace sizerion::core {
namespace {

using test::NomiControlli;
using test::Tracce;
using Codici = std::vector<std::string>;

// A guide whose admissible load is the constant c0 at every distance, with two stroke ranges: up to
// 50 mm (code stroke 50) and up to 100 mm (code stroke 100).
TDatiGuidexISO Guida(const char* tipo, std::int32_t taglia, float carico, bool conBattute) {
  TDatiGuidexISO g;
  g.TipoGuida = tipo;
  g.Taglia = taglia;
  g.DistMin = 0;
  g.DistMax = 1000;
  g.DistRif = 0;
  g.CorseMin = {10, 51};
  g.CorseMax = {50, 100};
  g.CorseCodice = {50, 100};
  g.CoeffCarico = {carico, 0, 0, 0, 0, 0};
  g.ConBattute = conBattute ? 1 : 0;
  return g;
}

// Cushioning: bore 16 admits up to 1000 kg at 1 m/s; bores 32 and 50 only up to 32 and 64 kg.
// Cushion lengths for both families: bore 16 10 and 5 mm, bore 32 16 and 8 mm, bore 50 20 mm.
// Bore 20 has cushioning but no cushion length.
Catalogo Campione() {
  Catalogo c;
  c.DatiAmmortizzo = {{16, 1.0f, 1000.0f, 0.25f, 16000.0f},
                      {20, 1.0f, 1000.0f, 0.25f, 16000.0f},
                      {32, 1.0f, 2.0f, 0.25f, 32.0f},
                      {50, 1.0f, 4.0f, 0.25f, 64.0f}};
  c.DatiLunghAmmortizzo.assign(20, TDatiLunghAmmortizzo{-1, 0, 0, 0});
  for (const std::int32_t famiglia : {0, 1}) {
    c.DatiLunghAmmortizzo.push_back({famiglia, 16, 10.0f, 5.0f});
    c.DatiLunghAmmortizzo.push_back({famiglia, 32, 16.0f, 8.0f});
    c.DatiLunghAmmortizzo.push_back({famiglia, 50, 20.0f, 0.0f});
  }
  return c;
}

// 1 kg over 50 mm in 1 s at 6 bar, no forces, s = 50 mm: every guide of the fixture passes every
// check (required force 0.225 N, speed 0.05 m/s).
TDatiGuidaxISO Applicazione() {
  TDatiGuidaxISO a;
  a.Corsa = 50;
  a.Massa = 1;
  a.Tempo = 1;
  a.Press = 6;
  a.QuotaS = 50;
  a.QuotaT = 0;
  return a;
}

std::vector<std::string> Verifica(const Catalogo& c, std::int32_t famiglia, TDatiGuidaxISO& a,
                                  const TracciaPerElemento& tracce = {}) {
  return famiglia == kFamigliaISO6432 ? VerificaISO6432(c, a, tracce) : VerificaISO15552(c, a, tracce);
}

TEST(IndiceCorsa, FirstRangeWhoseUpperBoundHoldsTheStroke) {
  TDatiGuidexISO g = Guida("QFA", 16, 100, false);
  g.CorseMin = {10, 60};  // only the first lower bound counts: 55 still falls in range 1
  struct Caso {
    float corsa;
    int atteso;
  };
  const Caso casi[] = {{9, -1}, {10, 0}, {50, 0}, {55, 1}, {100, 1}, {100.5f, -1}, {101, -1}};
  for (const Caso& c : casi) EXPECT_EQ(IndiceCorsa(g, c.corsa), c.atteso) << c.corsa;

  TDatiGuidexISO senzaMin = g, senzaMax = g;
  senzaMin.CorseMin.clear();
  senzaMax.CorseMax.clear();
  EXPECT_EQ(IndiceCorsa(senzaMin, 50), -1) << "a unit without stroke bounds has no range";
  EXPECT_EQ(IndiceCorsa(senzaMax, 50), -1);
}

TEST(CaricoGuida, HornerRoundedToSingleAtEachStepWithinTheDistanceBounds) {
  TDatiGuidexISO g;
  g.DistMin = 20;
  g.DistMax = 420;
  g.DistRif = 220;
  g.CoeffCarico = {43.7895f, -0.115235f, 0.000303251f, -7.98029e-07f, 2.10008e-09f, -5.52652e-12f};
  // Expected values from a separate evaluation in Python: c5, then p = single(p·u + ck) down to c0.
  // At 20 mm the per-step rounding gives 90.479393 where a double evaluation gives 90.479385.
  EXPECT_EQ(CaricoGuida(g, 150), 53.675315856933594f);
  EXPECT_EQ(CaricoGuida(g, 20), 90.4793930053711f);
  EXPECT_EQ(CaricoGuida(g, 5), 90.4793930053711f) << "below DistMin: the load at DistMin";
  EXPECT_EQ(CaricoGuida(g, 420), 28.0799503326416f);
  EXPECT_EQ(CaricoGuida(g, 1000), 28.0799503326416f) << "beyond DistMax: the load at DistMax";

  g.CoeffCarico.pop_back();
  EXPECT_TRUE(std::isnan(CaricoGuida(g, 150))) << "five coefficients: no load, never a read past the array";
}

TEST(ScalaCarico15552, PiecewiseLinearThroughItsCorners) {
  struct Caso {
    float valore;
    float atteso;
  };
  const Caso casi[] = {{0, 0}, {208.5f, 100}, {417, 200}, {915.6f, 800}, {1337.6f, 1800}};
  for (const Caso& c : casi) EXPECT_EQ(ScalaCarico15552(c.valore), c.atteso) << c.valore;
  EXPECT_TRUE(std::isnan(ScalaCarico15552(std::numeric_limits<float>::quiet_NaN())));
}

TEST(EnergiaAmmessa, KineticEnergyAtOneAndAHalfTimesTheMeanSpeedAgainstTheBoresLimit) {
  struct Caso {
    std::int32_t alesaggio;
    float massa;
    float velocita;
    bool atteso;
  };
  const Caso casi[] = {
      {25, 10, 1, true},   // 11.25 J within 20 J
      {25, 20, 1, false},  // 22.5 J
      {12, 4, 1, true},    // 4.5 J within 5 J
      {16, 5, 1, false},   // 5.625 J
      {32, 22, 1, true},   // 24.75 J within 25 J
      {32, 23, 1, false},  // 25.875 J
      {40, 62, 1, true},   // 69.75 J within 70 J
      {40, 63, 1, false},  // 70.875 J
      {50, 0, 1, true},    // a bore without shock absorbers: 0 J within 0 J (the limit is inclusive)
      {50, 1, 0, true},   {50, 1, 0.01f, false},
  };
  for (const Caso& c : casi) {
    EXPECT_EQ(EnergiaAmmessa(c.alesaggio, c.massa, c.velocita), c.atteso)
        << c.alesaggio << " " << c.massa << " " << c.velocita;
  }
}

TEST(VerificaISO, CodeFormsOfEachFamilyWhenTheCushioningAdmits) {
  const Catalogo base = Campione();
  {
    Catalogo c = base;
    c.DatiISO6432 = {Guida("QFA", 16, 100, false), Guida("QFB", 16, 100, true)};
    TDatiGuidaxISO a = Applicazione();
    // ISO 6432 with end stops: the plain code and the one with the execution still open.
    EXPECT_EQ(VerificaISO6432(c, a), (Codici{"QGPA0161050", "QGPA0162050", "QGPA0162050__B"}));
    EXPECT_TRUE(a.EnergiaOk);
  }
  {
    Catalogo c = base;
    c.DatiISO15552 = {Guida("QFA", 32, 100, false), Guida("QFC", 32, 1000, true),
                      Guida("QFX", 32, 1000, false)};
    TDatiGuidaxISO a = Applicazione();
    // ISO 15552 with end stops: only the open-execution code. An unknown guide type writes "?".
    EXPECT_EQ(VerificaISO15552(c, a), (Codici{"QGPA032?050", "QGPA0321050", "QGPA0323050__B"}));
    EXPECT_TRUE(a.EnergiaOk);
  }
}

TEST(VerificaISO, CushioningRefused) {
  Catalogo c = Campione();
  // 40 kg is past the largest mass of the bore 32 cushioning (32 kg), within that of bore 16.
  TDatiGuidaxISO a = Applicazione();
  a.Massa = 40;
  a.EnergiaOk = true;

  c.DatiISO6432 = {Guida("QFB", 32, 1000, true)};
  EXPECT_TRUE(VerificaISO6432(c, a).empty()) << "ISO 6432: no code, even with end stops";
  EXPECT_TRUE(a.EnergiaOk) << "untouched by a unit that gave nothing";

  // ISO 15552 with end stops whose shock absorbers take the energy (0.1125 J within 25 J): the
  // fixed execution 4, and the options page must not offer the executions.
  c.DatiISO15552 = {Guida("QFB", 32, 1000, true), Guida("QFA", 32, 1000, false)};
  EXPECT_EQ(VerificaISO15552(c, a), (Codici{"QGPA032205094B"}));
  EXPECT_FALSE(a.EnergiaOk);

  // Bore 50 has no shock absorber energy: refused cushioning leaves nothing (80 kg > 64 kg).
  a.Massa = 80;
  a.EnergiaOk = true;
  c.DatiISO15552 = {Guida("QFB", 50, 1000, true)};
  EXPECT_TRUE(VerificaISO15552(c, a).empty());
  EXPECT_TRUE(a.EnergiaOk);
}

TEST(VerificaISO, EnergiaOkIsWhatTheLastUnitThatSetsItLeft) {
  Catalogo c = Campione();
  // Bore 16 with end stops: 0.0028 J within 5 J. Bore 50 with end stops: beyond its 0 J.
  const TDatiGuidexISO entro = Guida("QFB", 16, 100, true), oltre = Guida("QFB", 50, 100, true);
  const TDatiGuidexISO senzaBattute = Guida("QFA", 16, 100, false);
  struct Caso {
    std::vector<TDatiGuidexISO> guide;
    bool iniziale;
    bool atteso;
    const char* perche;
  };
  const Caso casi[] = {
      {{entro, oltre}, true, false, "the last unit in catalogue order decides"},
      {{oltre, entro}, false, true, "the same units the other way round"},
      {{entro, senzaBattute}, false, true, "a unit without end stops sets nothing"},
      {{senzaBattute}, true, true, "no unit sets it: kept"},
      {{senzaBattute}, false, false, "no unit sets it: kept"},
  };
  for (const std::int32_t famiglia : {kFamigliaISO6432, kFamigliaISO15552}) {
    for (const Caso& k : casi) {
      c.DatiISO6432 = k.guide;
      c.DatiISO15552 = k.guide;
      TDatiGuidaxISO a = Applicazione();
      a.EnergiaOk = k.iniziale;
      EXPECT_FALSE(Verifica(c, famiglia, a).empty());
      EXPECT_EQ(a.EnergiaOk, k.atteso) << "family " << famiglia << ": " << k.perche;
    }
  }
}

TEST(VerificaISO, StrokeRangesChooseTheCodeStroke) {
  Catalogo c = Campione();
  c.DatiISO6432 = {Guida("QFA", 16, 100, false)};
  struct Caso {
    std::int32_t corsa;
    Codici attesi;
  };
  const Caso casi[] = {
      {9, {}},                 // below the shortest stroke made
      {10, {"QGPA0161050"}},   // the shortest stroke: range 0
      {50, {"QGPA0161050"}},   // the end of range 0
      {51, {"QGPA0161100"}},   // range 1
      {100, {"QGPA0161100"}},  // the last bound
      {101, {}},               // one more: refused
  };
  for (const Caso& k : casi) {
    TDatiGuidaxISO a = Applicazione();
    a.Corsa = k.corsa;
    a.QuotaS = 100;
    EXPECT_EQ(VerificaISO6432(c, a), k.attesi) << k.corsa;
  }
}

TEST(VerificaISO, NetThrustMustReachTheRequiredForce) {
  Catalogo c = Campione();
  c.DatiISO6432 = {Guida("QFA", 16, 1000, false)};
  // Bore 16 at 6 bar: (8 mm)² · 0.7π · 0.6 = 84.446 N. Over 50 mm in 1 s the required force is
  // 0.225 N per kg: 375 kg need 84.375 N, 376 kg 84.6 N.
  struct Caso {
    float massa;
    float press;
    float forzaF;
    bool ammesso;
    const char* perche;
  };
  const Caso casi[] = {
      {375, 6, 0, true, "84.446 N against 84.375 N"},
      {376, 6, 0, false, "84.446 N against 84.6 N"},
      {375, 6, 0.07f, true, "|F| taken off: 84.376 N"},
      {375, 6, -0.08f, false, "a negative F is taken off as well: 84.366 N"},
      {0, 0, 0, true, "a net thrust equal to the required force passes (0 N against 0 N)"},
      {0, 0, 0.001f, false, "just below it does not"},
  };
  for (const Caso& k : casi) {
    TDatiGuidaxISO a = Applicazione();
    a.Massa = k.massa;
    a.Press = k.press;
    a.ForzaF = k.forzaF;
    EXPECT_EQ(!VerificaISO6432(c, a).empty(), k.ammesso) << k.perche;
  }
}

TEST(VerificaISO, GuideLoadOverTheFourCasesInOrder) {
  Catalogo c = Campione();
  // 10 kg over 50 mm in 0.2 s: peak speed squared 0.140625; the cushioning force 0.5·m/Lc·w is
  // 0.0703125 N with the first length (10 mm) and 0.140625 N with the second (5 mm). With s = 50 and
  // t = 100 the load on the guide is RL = F + Fc + L. Ratios computed separately in Python.
  struct Caso {
    float massa;
    float forzaG;
    float forzaL;
    float carico;
    const char* fallito;  // the case that fails, or nullptr when all pass
    const char* perche;
  };
  const Caso casi[] = {
      {10, 0, 0, 0.1f, "guide load, case 2", "the second cushion length doubles Fc: 0.1406 > 0.1"},
      {10, 0, -0.2f, 0.3f, "guide load, case 4",
       "the negative cushioning force against a negative L: 0.3406 > 0.3"},
      {10, 0, -0.2f, 0.35f, nullptr, "0.3406 within 0.35"},
      {0, 30, 40, 50, nullptr, "a ratio of exactly 1 passes (G, L = 30, 40 against 50; no mass, no Fc)"},
      {0, 30, 40, 49.99f, "guide load, case 1", "just above 1"},
      // In single precision G² + L² = 7995.41, its root 89.4170609 and the ratio 1.00000012, one float
      // step above 1; a double root (89.417058) would round the ratio to exactly 1.
      {0, 85.4f, 26.5f, 89.41705f, "guide load, case 1", "a ratio one float step above 1"},
  };
  for (const Caso& k : casi) {
    c.DatiISO6432 = {Guida("QFA", 16, k.carico, false)};
    TDatiGuidaxISO a = Applicazione();
    a.Massa = k.massa;
    a.Tempo = 0.2f;
    a.QuotaT = 100;
    a.ForzaG = k.forzaG;
    a.ForzaL = k.forzaL;
    Tracce t;
    const auto codici = VerificaISO6432(c, a, t.Funzione());
    const Traccia& tr = t.perIndice[0];
    ASSERT_FALSE(tr.Controlli.empty());
    if (k.fallito == nullptr) {
      EXPECT_EQ(codici.size(), 1u) << k.perche;
      EXPECT_TRUE(tr.Superata()) << k.perche;
    } else {
      EXPECT_TRUE(codici.empty()) << k.perche;
      EXPECT_EQ(tr.Controlli.back().NomeEn, k.fallito) << k.perche;
      EXPECT_FALSE(tr.Controlli.back().Superato);
    }
  }
}

TEST(VerificaISO, LoadAtTheStrokeOriginHasNoMomentTerm) {
  Catalogo c = Campione();
  c.DatiISO6432 = {Guida("QFA", 16, 10, false)};
  TDatiGuidaxISO a = Applicazione();
  a.ForzaF = 1;
  a.QuotaT = 1e6f;
  a.QuotaS = -50;  // d = stroke + s = 0
  EXPECT_EQ(VerificaISO6432(c, a).size(), 1u) << "d = 0: RL is L alone";
  a.QuotaS = 50;
  EXPECT_TRUE(VerificaISO6432(c, a).empty()) << "d = 100: F·t/d = 10000 N on the guide";
}

TEST(VerificaISO, IsoFifteenFiveFiftyTwoScalesTheLoad) {
  Catalogo c = Campione();
  // A polynomial value of 417 is 417 N on an ISO 6432 guide and 200 N on an ISO 15552 one.
  c.DatiISO6432 = {Guida("QFA", 32, 417, false)};
  c.DatiISO15552 = {Guida("QFA", 32, 417, false)};
  TDatiGuidaxISO a = Applicazione();
  a.Massa = 0;
  a.ForzaG = 200;
  EXPECT_EQ(VerificaISO15552(c, a).size(), 1u) << "200 N against 200 N";
  a.ForzaG = 201;
  EXPECT_TRUE(VerificaISO15552(c, a).empty());
  a.ForzaG = 417;
  EXPECT_EQ(VerificaISO6432(c, a).size(), 1u);
}

TEST(VerificaISO, SortedCaseInsensitivelyAndDuplicatesKept) {
  Catalogo c = Campione();
  c.DatiISO6432 = {Guida("QFB", 32, 1000, true), Guida("QFA", 16, 1000, false), Guida("QFB", 32, 1000, true)};
  TDatiGuidaxISO a = Applicazione();
  EXPECT_EQ(VerificaISO6432(c, a),
            (Codici{"QGPA0161050", "QGPA0322050", "QGPA0322050", "QGPA0322050__B", "QGPA0322050__B"}));
}

TEST(VerificaISO, ShapesThatCannotBeEvaluatedAdmitNothing) {
  const Catalogo base = Campione();
  struct Caso {
    const char* nome;
    TDatiGuidexISO guida;
    TDatiGuidaxISO applicazione;
  };
  std::vector<Caso> casi;
  const TDatiGuidaxISO a = Applicazione();
  TDatiGuidexISO g = Guida("QFB", 16, 100, true);
  g.CorseMin.clear();
  casi.push_back({"no lower stroke bound", g, a});
  g = Guida("QFB", 16, 100, true);
  g.CorseMax.clear();
  g.CorseCodice.clear();
  casi.push_back({"no stroke range", g, a});
  g = Guida("QFB", 16, 100, true);
  g.CoeffCarico = {100, 0, 0, 0, 0};
  casi.push_back({"five coefficients", g, a});
  g = Guida("QFB", 16, 100, true);
  g.CorseCodice = {50};
  TDatiGuidaxISO lunga = a;
  lunga.Corsa = 60;
  lunga.QuotaS = 60;
  casi.push_back({"no code stroke for range 1", g, lunga});
  casi.push_back({"no cushion length for the bore", Guida("QFB", 20, 100, true), a});
  TDatiGuidaxISO origine = a;
  origine.QuotaS = -50;  // d = 0: the cushioning force would not even enter the load
  casi.push_back({"no cushion length, load at the stroke origin", Guida("QFB", 20, 100, true), origine});
  casi.push_back({"an admissible load of 0 and no load", Guida("QFB", 16, 0, true), a});
  TDatiGuidaxISO senzaTempo = a;
  senzaTempo.Tempo = 0;
  casi.push_back({"time 0", Guida("QFB", 16, 100, true), senzaTempo});
  senzaTempo.Massa = 0;
  casi.push_back({"time 0 and no mass", Guida("QFB", 16, 100, true), senzaTempo});
  TDatiGuidaxISO nan = a;
  nan.Massa = std::numeric_limits<float>::quiet_NaN();
  casi.push_back({"undefined mass", Guida("QFB", 16, 100, true), nan});

  for (const std::int32_t famiglia : {kFamigliaISO6432, kFamigliaISO15552}) {
    for (const Caso& k : casi) {
      Catalogo c = base;
      c.DatiISO6432 = {k.guida};
      c.DatiISO15552 = {k.guida};
      TDatiGuidaxISO app = k.applicazione;
      app.EnergiaOk = true;
      Tracce t;
      EXPECT_TRUE(Verifica(c, famiglia, app, t.Funzione()).empty()) << famiglia << ": " << k.nome;
      EXPECT_TRUE(app.EnergiaOk) << famiglia << ": " << k.nome;
      EXPECT_FALSE(t.perIndice[0].Superata()) << famiglia << ": " << k.nome;
    }
  }
  // The unit with the short code stroke list still gives its code in the range it has.
  Catalogo c = base;
  c.DatiISO6432 = {casi[3].guida};  // no code stroke for range 1
  TDatiGuidaxISO app = a;
  EXPECT_EQ(VerificaISO6432(c, app), (Codici{"QGPA0162050", "QGPA0162050__B"}));
}

TEST(VerificaISO, TraceFollowsTheOrderOfTheChecks) {
  Catalogo c = Campione();
  TDatiGuidaxISO a = Applicazione();
  c.DatiISO6432 = {Guida("QFB", 16, 100, true), Guida("QFA", 16, 100, false)};
  a.ForzaF = 0;
  Tracce t;
  TDatiGuidaxISO senza = a;
  EXPECT_EQ(VerificaISO6432(c, a, t.Funzione()), VerificaISO6432(c, senza)) << "the trace changes nothing";
  EXPECT_EQ(NomiControlli(t.perIndice[0]),
            (std::vector<std::string>{"stroke", "stroke in the code", "net thrust", "guide load, case 1",
                                      "guide load, case 2", "guide load, case 3", "guide load, case 4",
                                      "pneumatic cushioning"}));
  EXPECT_TRUE(t.perIndice[0].Superata());
  EXPECT_EQ(t.perIndice[0].Controlli[2].Tipo, Confronto::MaggioreUguale);
  EXPECT_EQ(t.perIndice[0].Controlli[3].Tipo, Confronto::MinoreUguale);

  // Refused by the cushioning, an ISO 15552 unit with end stops is decided by its shock absorbers.
  a.Massa = 40;
  c.DatiISO15552 = {Guida("QFB", 32, 1000, true), Guida("QFA", 32, 1000, false)};
  Tracce t2;
  (void)VerificaISO15552(c, a, t2.Funzione());
  EXPECT_EQ(NomiControlli(t2.perIndice[0]).back(), "shock absorber energy");
  EXPECT_TRUE(t2.perIndice[0].Superata());
  EXPECT_EQ(NomiControlli(t2.perIndice[1]).back(), "pneumatic cushioning");
  EXPECT_FALSE(t2.perIndice[1].Superata());

  // The first failing check ends the unit's checks.
  a = Applicazione();
  a.Massa = 1000;
  Tracce t3;
  EXPECT_TRUE(VerificaISO6432(c, a, t3.Funzione()).empty());
  EXPECT_EQ(NomiControlli(t3.perIndice[0]),
            (std::vector<std::string>{"stroke", "stroke in the code", "net thrust"}));
}

TEST(DiagnosticaCarico15552, TheConvertedLoadOfRecordNineEveryTwentyFiveMillimetres) {
  Catalogo c;
  EXPECT_TRUE(DiagnosticaCarico15552(c).empty()) << "no record 9: nothing, never a read past the array";
  c.DatiISO15552.assign(9, Guida("QFA", 32, 100, false));
  EXPECT_TRUE(DiagnosticaCarico15552(c).empty());
  // Record 9 with the polynomial 417 + 2·(d - 300): 417 at 300 mm (200 converted); the distance is
  // held within 100..500 mm.
  TDatiGuidexISO g = Guida("QFA", 32, 417, false);
  g.CoeffCarico[1] = 2;
  g.DistRif = 300;
  g.DistMin = 100;
  g.DistMax = 500;
  c.DatiISO15552.push_back(g);
  const auto righe = DiagnosticaCarico15552(c);
  ASSERT_EQ(righe.size(), 25u);
  EXPECT_EQ(righe[0], "0.00 8.15") << "held at 100 mm: 17 -> 17/417·200";
  EXPECT_EQ(righe[12], "300.00 200.00");
  EXPECT_EQ(righe[24], "600.00 681.35") << "held at 500 mm: 817 -> (817 - 417)·600/498.6 + 200";
  EXPECT_EQ(DiagnosticaCarico15552(c, ',')[12], "300,00 200,00");
}

}  // namespace
}  // namespace sizerion::core
