/*
 * Checks that Confronta and Regola give the same verdict with or without a Traccia, and that each
 * call with a trace appends one entry to Controlli. It also checks each entry's ratio and pass
 * flag, and that Superata turns false once a failing check is added.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/verify/Traccia.h"

namespace sizerion::core {
namespace {

// NaN compares false with every value, so both NaN cases below must fail whichever comparison is
// asked.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

struct CasoConfronto {
  float valore;
  Confronto tipo;
  float limite;
  bool atteso;
  const char* cosa;
};

TEST(TracciaTest, ConfrontaDecidesAsThePlainComparisonAndRecordsIt) {
  const CasoConfronto casi[] = {
      {1, Confronto::Minore, 1, false, "strict less fails at equality"},
      {1, Confronto::MinoreUguale, 1, true, "less-or-equal passes at equality"},
      {2, Confronto::Maggiore, 2, false, "strict greater fails at equality"},
      {2, Confronto::MaggioreUguale, 2, true, "greater-or-equal passes at equality"},
      {kNaN, Confronto::MinoreUguale, 1, false, "NaN value fails"},
      {1, Confronto::MaggioreUguale, kNaN, false, "NaN limit fails"},
  };
  for (const auto& c : casi) {
    // A fresh trace for each case, so exactly one entry must follow one call.
    Traccia t;
    EXPECT_EQ(Confronta(&t, "a", "a", c.valore, c.tipo, c.limite), c.atteso) << c.cosa;
    ASSERT_EQ(t.Controlli.size(), 1u) << c.cosa;
    EXPECT_EQ(t.Controlli[0].Superato, c.atteso) << c.cosa;
    // The call with a null trace must reach the same verdict without anything to record into.
    EXPECT_EQ(Confronta(nullptr, "a", "a", c.valore, c.tipo, c.limite), c.atteso) << c.cosa;
  }
}

TEST(TracciaTest, RatioIsRequiredOverAdmissibleWhicheverSideTheRequirementIsOn) {
  Traccia t;
  // Load 30 against a limit of 40; a force of 80 offered against 60 asked for.
  (void)Confronta(&t, "carico", "load", 30.0, Confronto::MinoreUguale, 40.0);
  (void)Confronta(&t, "forza", "force", 80.0f, Confronto::Maggiore, 60.0f);
  (void)Regola(
      &t, "corsa", "stroke", true, [] { return std::string("25"); },
      [] { return std::string("in 10,25,50"); });
  // Upper limit: the value goes over the limit, 30 / 40 = 0.75.
  EXPECT_DOUBLE_EQ(t.Controlli[0].Rapporto(), 0.75);
  // Lower bound: the requirement goes on top, 60 / 80 = 0.75, so a passing check stays below 1
  // either way.
  EXPECT_DOUBLE_EQ(t.Controlli[1].Rapporto(), 0.75);
  // A rule has no numbers, so its ratio is NaN; the stored text comes from the second callback.
  EXPECT_TRUE(std::isnan(t.Controlli[2].Rapporto()));
  EXPECT_EQ(t.Controlli[2].TestoRegola, "in 10,25,50");
  EXPECT_TRUE(t.Superata());
  (void)Confronta(&t, "x", "x", 2, Confronto::Minore, 1);
  EXPECT_FALSE(t.Superata());
}

TEST(TracciaTest, NoTraceBuildsNoText) {
  bool costruito = false;
  EXPECT_TRUE(Regola(nullptr, "a", "a", true,
                     [&] {
                       costruito = true;
                       return std::string();
                     },
                     {}));
  // With a null trace the text callbacks are never invoked, so no text is built when no trace is
  // kept.
  EXPECT_FALSE(costruito);
}

}  // namespace
}  // namespace sizerion::core
