#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/shock/RicercheDecel.h"

namespace sizerion::core {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TDatiDecel Modello(std::string modello, float eMaxCiclo) {
  TDatiDecel d;
  d.Modello = std::move(modello);
  d.EMaxCiclo = eMaxCiclo;
  return d;
}

TArrDatiDecel Catalogo() {
  return {Modello("DV 0806", 3.0f), Modello("LUX 1010", 5.0f), Modello("DV 0806", 9.0f),
          Modello("PNA 2025", 90.0f)};
}

TEST(IndiceModelloDecel, ExactCaseSensitiveFirstMatch) {
  const auto c = Catalogo();
  const struct {
    const char* modello;
    int atteso;
  } casi[] = {
      {"DV 0806", 0},    // a model listed twice: the first record
      {"PNA 2025", 3},   // the last record is found
      {"dv 0806", -1},   // letter case matters
      {"DV 08", -1},     // a prefix is not the model
      {"DV 0806 ", -1},  // nor a longer text
      {"", -1},
  };
  for (const auto& k : casi) EXPECT_EQ(IndiceModelloDecel(c, k.modello), k.atteso) << '"' << k.modello << '"';
  EXPECT_EQ(IndiceModelloDecel({}, "DV 0806"), -1);
}

TEST(AzzeraAmmessiDecel, OneFalseFlagPerRecord) {
  TAmmessiDecel a = {true, true};
  EXPECT_TRUE(AzzeraAmmessiDecel(Catalogo(), a));
  EXPECT_EQ(a, TAmmessiDecel(4, false));
  // An empty catalogue: nothing to select from.
  EXPECT_FALSE(AzzeraAmmessiDecel({}, a));
  EXPECT_TRUE(a.empty());
}

TEST(FiltroEnergiaDecel, StrictAndOnlyOverAdmissibleRecords) {
  const auto c = Catalogo();  // EMaxCiclo 3, 5, 9, 90
  const struct {
    const char* nome;
    TAmmessiDecel prima;
    float ek;
    TAmmessiDecel dopo;
    bool esito;
  } casi[] = {
      // Ek equal to a record's EMaxCiclo strikes it off; just below keeps it.
      {"equal strikes off", {true, true, true, true}, 5.0f, {false, false, true, true}, true},
      {"just below stays",
       {true, true, true, true},
       std::nextafter(5.0f, 0.0f),
       {false, true, true, true},
       true},
      // A record that was not admissible is never brought back, whatever its energy.
      {"not admissible stays out", {false, false, false, true}, 1.0f, {false, false, false, true}, true},
      {"all struck off", {true, true, true, true}, 90.0f, {false, false, false, false}, false},
      // A NaN energy compares false: nothing is admitted.
      {"NaN energy", {true, true, true, true}, kNaN, {false, false, false, false}, false},
      // Flags shorter than the catalogue: the missing records count as not admissible.
      {"short flags", {true, true}, 1.0f, {true, true, false, false}, true},
      {"nothing admissible", {false, false, false, false}, 0.0f, {false, false, false, false}, false},
  };
  for (const auto& k : casi) {
    TAmmessiDecel a = k.prima;
    EXPECT_EQ(FiltroEnergiaDecel(c, a, k.ek), k.esito) << k.nome;
    EXPECT_EQ(a, k.dopo) << k.nome;
  }
}

TEST(FiltroEnergiaDecel, TracesTheAdmissibleRecordsItChecks) {
  const auto c = Catalogo();  // EMaxCiclo 3, 5, 9, 90
  TAmmessiDecel a = {true, false, true, true};
  std::vector<Traccia> tracce(c.size());
  EXPECT_TRUE(FiltroEnergiaDecel(c, a, 9.0f, [&](std::size_t i) { return &tracce[i]; }));
  EXPECT_TRUE(tracce[1].Controlli.empty());  // struck off before: not checked again
  ASSERT_EQ(tracce[2].Controlli.size(), 1u);
  EXPECT_FALSE(tracce[2].Controlli[0].Superato);  // Ek 9 against EMaxCiclo 9
  EXPECT_EQ(tracce[2].Controlli[0].Valore, 9.0);
  EXPECT_EQ(tracce[2].Controlli[0].Limite, 9.0);
  EXPECT_TRUE(tracce[3].Superata());
}

TDatiDecel Banda(TDataCol e, TDataCol vmin, TDataCol vmax) {
  TDatiDecel d;
  d.EtCurva = std::move(e);
  d.VImpMin = std::move(vmin);
  d.VImpMax = std::move(vmax);
  return d;
}

TEST(VerificaCurvaDecel, BandRules) {
  // Energies 1, 2, 4 J; lowest speeds 0.5, 1, 1.5 m/s; highest 2, 3, 3 m/s.
  const TDatiDecel b = Banda({1, 2, 4}, {0.5f, 1.0f, 1.5f}, {2.0f, 3.0f, 3.0f});
  const struct {
    const char* nome;
    float et, v;
    bool atteso;
  } casi[] = {
      // At the first and last points the band is the catalogue values, both ends included.
      {"first point, low end", 1.0f, 0.5f, true},
      {"first point, high end", 1.0f, 2.0f, true},
      {"first point, below", 1.0f, std::nextafter(0.5f, 0.0f), false},
      {"first point, above", 1.0f, std::nextafter(2.0f, 3.0f), false},
      {"last point, low end", 4.0f, 1.5f, true},
      {"last point, high end", 4.0f, 3.0f, true},
      {"last point, below", 4.0f, std::nextafter(1.5f, 0.0f), false},
      // Outside the energy range the check fails at any speed.
      {"below the first energy", std::nextafter(1.0f, 0.0f), 1.0f, false},
      {"beyond the last energy", std::nextafter(4.0f, 5.0f), 2.0f, false},
      // Between points both limits follow the straight line: at 1.5 J the band is [0.75, 2.5].
      {"interpolated low end", 1.5f, 0.75f, true},
      {"interpolated high end", 1.5f, 2.5f, true},
      {"under the interpolated low end", 1.5f, 0.74f, false},
      {"over the interpolated high end", 1.5f, 2.51f, false},
      // An interior point takes the segment that ends there: [1, 3] at 2 J.
      {"interior point", 2.0f, 1.0f, true},
      {"interior point, below", 2.0f, 0.99f, false},
      // The second segment: at 3 J the band is [1.25, 3].
      {"second segment", 3.0f, 1.25f, true},
      {"second segment, below", 3.0f, 1.24f, false},
      // NaN energy or speed never passes.
      {"NaN energy", kNaN, 1.0f, false},
      {"NaN speed", 2.0f, kNaN, false},
  };
  for (const auto& k : casi) EXPECT_EQ(VerificaCurvaDecel(b, k.et, k.v), k.atteso) << k.nome;
}

TEST(VerificaCurvaDecel, LimitsAreHeldAsFloat) {
  // At 1 J the highest speed is 1/3 m/s. Rounded to float the limit is 0.33333334, which a speed
  // of 1.0f/3 reaches; kept in double it would fall just short.
  const TDatiDecel b = Banda({0, 3}, {0, 0}, {0, 1});
  EXPECT_TRUE(VerificaCurvaDecel(b, 1.0f, 1.0f / 3.0f));
  EXPECT_FALSE(VerificaCurvaDecel(b, 1.0f, std::nextafter(1.0f / 3.0f, 1.0f)));
}

TEST(VerificaCurvaDecel, BandsThatCannotBeInterpolatedFail) {
  const struct {
    const char* nome;
    TDatiDecel b;
    float et, v;
  } casi[] = {
      {"no points", Banda({}, {}, {}), 0.0f, 0.0f},
      {"one point", Banda({1}, {0.5f}, {2}), 1.0f, 1.0f},
      {"shorter low curve", Banda({1, 2}, {0.5f}, {2, 3}), 1.0f, 1.0f},
      {"longer high curve", Banda({1, 2}, {0.5f, 1}, {2, 3, 4}), 1.0f, 1.0f},
      // Two equal energies at the start: the segment the check lands on has no width.
      {"zero-width segment", Banda({1, 1, 2}, {0.5f, 0.5f, 1}, {2, 2, 3}), 1.0f, 1.0f},
  };
  for (const auto& k : casi) EXPECT_FALSE(VerificaCurvaDecel(k.b, k.et, k.v)) << k.nome;
  // Past a zero-width segment the band is usable again.
  EXPECT_TRUE(VerificaCurvaDecel(Banda({1, 1, 2}, {0.5f, 0.5f, 1}, {2, 2, 3}), 1.5f, 1.0f));
}

TEST(VerificaCurvaDecel, ByCatalogueIndex) {
  const TArrDatiDecel c = {Banda({1, 2}, {0.5f, 1}, {2, 3}), Banda({10, 20}, {1, 2}, {4, 5})};
  EXPECT_TRUE(VerificaCurvaDecel(c, 1, 15.0f, 1.5f));
  EXPECT_FALSE(VerificaCurvaDecel(c, 0, 15.0f, 1.5f));
  EXPECT_FALSE(VerificaCurvaDecel(c, -1, 1.0f, 1.0f));
  EXPECT_FALSE(VerificaCurvaDecel(c, 2, 1.0f, 1.0f));
}

}  // namespace
}  // namespace sizerion::core
