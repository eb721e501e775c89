#include <gtest/gtest.h>

#include <cmath>

#include "core/catalog/Catalogo.h"
#include "core/linear/VerificaT28.h"

namespace sizerion::core {
namespace {

// The cushion lengths of the slides T28 are looked up from record 26 of the table on.
TArrDatiLunghAmmortizzo Lunghezze(std::vector<TDatiLunghAmmortizzo> t28) {
  TArrDatiLunghAmmortizzo t(26, TDatiLunghAmmortizzo{-1, 0, 0, 0});
  t.insert(t.end(), t28.begin(), t28.end());
  return t;
}

TALT28Curve CurvaCostante(float velocita) {
  TALT28Curve c;
  c.Masse = {0, 10};
  c.VelP2 = c.VelP4 = c.VelP6 = c.VelP8 = {velocita, velocita};
  return c;
}

// Admissible speeds falling with the mass, different at each pressure.
TALT28Curve CurvaGriglia() {
  TALT28Curve c;
  c.Masse = {1, 2, 4};
  c.VelP2 = {0.25f, 0.1875f, 0.125f};
  c.VelP4 = {0.5f, 0.375f, 0.25f};
  c.VelP6 = {0.75f, 0.625f, 0.5f};
  c.VelP8 = {1, 0.875f, 0.75f};
  return c;
}

TDatiALT28 Record(std::int32_t taglia, std::int32_t corsa, std::int32_t curva) {
  TDatiALT28 r;
  r.Taglia = taglia;
  r.Curva = curva;
  r.CorsaSlitta = corsa;
  r.DistHa = 0;
  r.DistHr = 10;
  r.GMax = 1000;
  r.LMax = 1000;
  r.M1Max = 100;
  r.M2Max = 100;
  r.M3Max = 100;
  return r;
}

// Size 25 in three strokes, then size 32. Curve 0 is fast in both horizontal sets and slow in both
// vertical ones; curve 1 is slow in both F sets and fast in both D sets.
Catalogo CatalogoT28() {
  Catalogo c;
  c.DatiLunghAmmortizzo = Lunghezze({{4, 25, 8, 16}, {4, 32, 10, 0}});
  c.DatiALT28 = {Record(25, 50, 0), Record(25, 100, 0), Record(25, 150, 1), Record(32, 100, 1)};
  const TALT28Curve veloce = CurvaCostante(1), lenta = CurvaCostante(0.01f);
  c.CurveHFT28 = {veloce, lenta};
  c.CurveHDT28 = {veloce, veloce};
  c.CurveVFT28 = {lenta, lenta};
  c.CurveVDT28 = {lenta, veloce};
  return c;
}

// 80 mm in 1 s (0.08 m/s) with 2 kg at 6 bar.
TALT28 Applicazione() {
  TALT28 a;
  a.Tipo = 4;
  a.Corsa = 80;
  a.Tempo = 1;
  a.Massa = 2;
  a.Press = 6;
  return a;
}

TEST(VerificaT28, SpeedLimitOfACurve) {
  const TALT28Curve c = CurvaGriglia();
  struct Caso {
    float pressione, massa, limite;  // the speed that just passes
  };
  const Caso casi[] = {
      {5, 3, 0.4375f},  // 5 bar: mean of the 4 and 6 bar columns (0.625, 0.5, 0.375); between 2 and 4 kg
      {5, 4, 0.375f},   // at a grid mass: the column's value there
      {5, 5, 0.375f},   // above the last grid mass: the last value
      {5, 1, 0.625f},  {5, 0.5f, 0.6875f},  // below the first grid mass: the first segment extended
      {2, 2, 0.1875f},                      // 2 bar and below: the 2 bar column
      {1, 2, 0.1875f}, {3, 2, 0.28125f},    // between 2 and 4 bar
      {8, 2, 0.875f},  {7, 2, 0.75f},
  };
  for (const Caso& k : casi) {
    EXPECT_TRUE(VerificaCurvaT28(c, k.pressione, k.massa, k.limite)) << k.pressione << " " << k.massa;
    EXPECT_FALSE(VerificaCurvaT28(c, k.pressione, k.massa, std::nextafter(k.limite, 2.0f)))
        << k.pressione << " " << k.massa;
  }
  // Above 8 bar no speed but 0 is admitted.
  EXPECT_TRUE(VerificaCurvaT28(c, 8.5f, 2, 0));
  EXPECT_FALSE(VerificaCurvaT28(c, 8.5f, 2, 0.001f));
}

TEST(VerificaT28, CurvesThatCannotBeEvaluatedAdmitNothing) {
  struct Caso {
    const char* descrizione;
    void (*modifica)(TALT28Curve&);
    float massa;
  };
  const Caso casi[] = {
      {"empty", [](TALT28Curve& c) { c = TALT28Curve{}; }, 2},
      {"one grid mass",
       [](TALT28Curve& c) {
         c.Masse = {1};
         c.VelP2 = c.VelP4 = c.VelP6 = c.VelP8 = {1};
       },
       0.5f},
      {"columns of different lengths", [](TALT28Curve& c) { c.VelP6.pop_back(); }, 3},
      {"speed column missing", [](TALT28Curve& c) { c.VelP8.clear(); }, 3},
      // Two equal grid masses at the start: below them the slope would be infinite (here +infinity,
      // admitting any speed).
      {"equal grid masses",
       [](TALT28Curve& c) {
         c.Masse = {1, 1, 4};
       },
       0.5f},
  };
  for (const Caso& k : casi) {
    TALT28Curve c = CurvaGriglia();
    k.modifica(c);
    EXPECT_FALSE(VerificaCurvaT28(c, 5, k.massa, 0.001f)) << k.descrizione;
    Catalogo cat = CatalogoT28();
    cat.CurveHFT28 = cat.CurveHDT28 = {c, c};
    TALT28 a = Applicazione();
    a.Massa = k.massa;
    a.Press = 5;
    EXPECT_TRUE(VerificaT28(cat, a).empty()) << k.descrizione;
  }
}

TEST(VerificaT28, LoadSumOfExactlyOnePasses) {
  Catalogo c = CatalogoT28();
  TDatiALT28& r = c.DatiALT28[0];
  r.GMax = 100;
  r.M1Max = 2;
  r.M2Max = 4;
  TALT28 a = Applicazione();
  a.Massa = 0;  // no cushioning force: Fa = F in every case
  a.ForzaF = 100;
  a.ForzaG = 50;
  // M1 = -10·50/1000 = -0.5, M2 = -100·10/1000 = -1, M3 = 0: 0.25 + 0.25 + 0 + 0 + 0.5 = 1.
  EXPECT_TRUE(VerificaCarichiT28(c, a, 0));
  a.ForzaG = 50.01f;
  EXPECT_FALSE(VerificaCarichiT28(c, a, 0));
  a.ForzaG = -50;  // the ratios count by their magnitude
  EXPECT_TRUE(VerificaCarichiT28(c, a, 0));
}

TEST(VerificaT28, LoadCasesStopAtTheFirstFailure) {
  Catalogo c = CatalogoT28();
  TDatiALT28& r = c.DatiALT28[0];
  TALT28 a = Applicazione();
  // 125 mm in 0.375 s: 0.5 m/s at the peak, w = 0.25. With 8 kg the cushioning force is ±0.125 N on
  // the 8 mm length and ±0.0625 N on the 16 mm one: Fa = 100.125, 100.0625, 99.875, 99.9375 N and
  // |M2| = Fa·10/1000.
  a.Corsa = 125;
  a.Tempo = 0.375f;
  a.Massa = 8;
  a.ForzaF = 100;
  r.M2Max = 1.001f;  // admits |M2| up to 1.001 Nm: every case but the first
  Traccia t;
  EXPECT_FALSE(VerificaCarichiT28(c, a, 0, &t));
  ASSERT_EQ(t.Controlli.size(), 1u);
  EXPECT_EQ(t.Controlli[0].NomeEn, "sum of ratios, case 1");
  EXPECT_NEAR(t.Controlli[0].Valore, 1.00125 / 1.001, 1e-6);
  a.ForzaF = -100;  // now the third case carries the largest axial force
  t = {};
  EXPECT_FALSE(VerificaCarichiT28(c, a, 0, &t));
  ASSERT_EQ(t.Controlli.size(), 3u);
  EXPECT_TRUE(t.Controlli[0].Superato);
  EXPECT_TRUE(t.Controlli[1].Superato);
  EXPECT_FALSE(t.Controlli[2].Superato);
  r.M2Max = 1.0013f;
  EXPECT_TRUE(VerificaCarichiT28(c, a, 0));
}

TEST(VerificaT28, MissingCushionLengthOrZeroLimitAdmitsNothing) {
  struct Caso {
    const char* descrizione;
    void (*modifica)(Catalogo&, TALT28&);
  };
  const Caso casi[] = {
      // The lengths of size 25 stored before the T28 block are never found.
      {"no length",
       [](Catalogo& c, TALT28&) {
         c.DatiLunghAmmortizzo = {{4, 25, 8, 16}};
       }},
      {"no length, no mass",
       [](Catalogo& c, TALT28& a) {
         c.DatiLunghAmmortizzo = Lunghezze({});
         a.Massa = 0;
       }},
      {"zero moment limit", [](Catalogo& c, TALT28&) { c.DatiALT28[0].M2Max = 0; }},
      {"zero force limit with no force", [](Catalogo& c, TALT28&) { c.DatiALT28[0].GMax = 0; }},
      {"no time", [](Catalogo&, TALT28& a) { a.Tempo = 0; }},
  };
  for (const Caso& k : casi) {
    Catalogo c = CatalogoT28();
    c.DatiALT28.resize(1);
    c.DatiALT28[0].CorsaSlitta = 100;
    TALT28 a = Applicazione();
    k.modifica(c, a);
    EXPECT_FALSE(VerificaCarichiT28(c, a, 0)) << k.descrizione;
    EXPECT_TRUE(VerificaT28(c, a).empty()) << k.descrizione;
  }
  EXPECT_FALSE(VerificaCarichiT28(CatalogoT28(), Applicazione(), 4));
}

TEST(VerificaT28, FirstPassingRecordServesEachSize) {
  struct Caso {
    const char* descrizione;
    void (*modifica)(Catalogo&, TALT28&);
    std::vector<std::string> codici;
  };
  const Caso casi[] = {
      // 80 mm: the 50 mm record is short, the 100 mm one serves size 25 (F, then D), the 150 mm one is
      // skipped; size 32's F curve is too slow, its D curve passes.
      {"horizontal", [](Catalogo&, TALT28&) {}, {"QSL2825F100M", "QSL2825D100M", "QSL2832D100M"}},
      // A failing record does not serve its size: the next record of the size is tried (its curve 1
      // gives only the D code).
      {"100 mm record overloaded",
       [](Catalogo& c, TALT28&) { c.DatiALT28[1].GMax = 0; },
       {"QSL2825D150M", "QSL2832D100M"}},
      {"stroke equal to the record's",
       [](Catalogo&, TALT28& a) { a.Corsa = 50; },
       {"QSL2825F050M", "QSL2825D050M", "QSL2832D100M"}},
      // Vertical mountings ("Xz", "Yz") use the vertical sets. Curve 0 passes neither there, so the
      // 100 mm record does not serve size 25 and the 150 mm one (curve 1) does.
      {"Xz", [](Catalogo&, TALT28& a) { a.Orientamento = 1; }, {"QSL2825D150M", "QSL2832D100M"}},
      {"Yz", [](Catalogo&, TALT28& a) { a.Orientamento = 3; }, {"QSL2825D150M", "QSL2832D100M"}},
      {"Zx",
       [](Catalogo&, TALT28& a) { a.Orientamento = 4; },
       {"QSL2825F100M", "QSL2825D100M", "QSL2832D100M"}},
      // A curve index outside the sets: no speed limit, no code.
      {"curve index past the sets",
       [](Catalogo& c, TALT28&) { c.DatiALT28[3].Curva = 2; },
       {"QSL2825F100M", "QSL2825D100M"}},
      {"negative curve index",
       [](Catalogo& c, TALT28&) { c.DatiALT28[3].Curva = -1; },
       {"QSL2825F100M", "QSL2825D100M"}},
      // Thrust of the two 25 mm pistons at 6 bar: 12.5² · 0.7π · 0.1 · 6 · 2 = 412.33 N, against
      // 0.72 N to accelerate 2 kg.
      {"thrust short", [](Catalogo&, TALT28& a) { a.ForzaF = 411.7f; }, {"QSL2832D100M"}},
      {"thrust just enough",
       [](Catalogo&, TALT28& a) { a.ForzaF = -411.6f; },
       {"QSL2825F100M", "QSL2825D100M", "QSL2832D100M"}},
  };
  for (const Caso& k : casi) {
    Catalogo c = CatalogoT28();
    TALT28 a = Applicazione();
    k.modifica(c, a);
    EXPECT_EQ(VerificaT28(c, a), k.codici) << k.descrizione;
  }
}

TEST(VerificaT28, CodeLayout) {
  TDatiALT28 r = Record(8, 5, 0);
  EXPECT_EQ(CodiceT28(r, 'F'), "QSL2808F005M");
  r.Taglia = 125;
  r.CorsaSlitta = 1000;
  EXPECT_EQ(CodiceT28(r, 'D'), "QSL28125D000M");
}

}  // namespace
}  // namespace sizerion::core
