#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/catalog/Ammortizzo.h"
#include "core/catalog/ErroreFile.h"

namespace sizerion::core {
namespace {

// One size with V1 = 2·V2 and M2 = 4·M1: the exponent is -0.5, so at m = 2·M1 the limit is V1/√2.
TArrDatiAmmortizzo Tabella() {
  return {{32, 1.0f, 2.0f, 0.5f, 8.0f}, {40, 0.8f, 3.0f, 0.4f, 12.0f}, {40, 1.2f, 3.0f, 0.6f, 12.0f}};
}

struct CasoAmmesso {
  const char* nome;
  std::int32_t taglia;
  float massa;
  float velocita;
  bool atteso;
};

void PrintTo(const CasoAmmesso& c, std::ostream* os) { *os << c.nome; }

class AmmortizzoAmmessoTest : public ::testing::TestWithParam<CasoAmmesso> {};

TEST_P(AmmortizzoAmmessoTest, Caso) {
  const auto& c = GetParam();
  EXPECT_EQ(AmmortizzoAmmesso(Tabella(), c.taglia, c.massa, c.velocita), c.atteso) << c.nome;
}

const float kLimiteA2M1 = 1.0f / std::sqrt(2.0f);

INSTANTIATE_TEST_SUITE_P(
    Casi, AmmortizzoAmmessoTest,
    ::testing::Values(
        // The corner itself is admitted (both comparisons are inclusive).
        CasoAmmesso{"corner", 32, 2.0f, 1.0f, true},
        // Below M1 a speed just above V1 is refused: the curve branch needs m > M1.
        CasoAmmesso{"below M1, above V1", 32, 1.0f, 1.0001f, false},
        CasoAmmesso{"small mass, low speed", 32, 0.1f, 0.1f, true},
        // On the power-law branch the limit at 2·M1 is V1/√2.
        CasoAmmesso{"branch just under the limit", 32, 4.0f, kLimiteA2M1 * 0.999f, true},
        CasoAmmesso{"branch just over the limit", 32, 4.0f, kLimiteA2M1 * 1.001f, false},
        // M2 is the largest admissible mass; the limit there is V2.
        CasoAmmesso{"at M2 and V2", 32, 8.0f, 0.4999f, true},
        CasoAmmesso{"beyond M2 at any speed", 32, 8.001f, 0.0f, false},
        // A size absent from the table is not admitted.
        CasoAmmesso{"absent size", 50, 0.1f, 0.1f, false},
        // With a duplicated size the last record in file order counts (V1 = 1.2, not 0.8).
        CasoAmmesso{"duplicate: last counts", 40, 1.0f, 1.1f, true},
        // NaN inputs compare false: never admitted on the branch.
        CasoAmmesso{"NaN speed", 32, 4.0f, std::numeric_limits<float>::quiet_NaN(), false}),
    [](const auto& info) {
      std::string n = info.param.nome;
      for (auto& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST(AmmortizzoAmmessoDegenere, ZeroCornersAdmitNothingOnTheBranch) {
  // V1 = 0 and M1 = M2 make the exponent undefined; the flat part still holds, the branch admits nothing.
  const TArrDatiAmmortizzo t = {{20, 0.0f, 1.0f, 0.5f, 4.0f}, {25, 1.0f, 2.0f, 0.5f, 2.0f}};
  EXPECT_FALSE(AmmortizzoAmmesso(t, 20, 2.0f, 0.1f));
  EXPECT_TRUE(AmmortizzoAmmesso(t, 25, 2.0f, 1.0f));
  EXPECT_FALSE(AmmortizzoAmmesso(t, 25, 2.5f, 0.1f));
}

// A table that follows the start indexes: 0 rodless, 6 ISO 6432, 16 ISO 15552, 26 T28, 29 CG, 37 NORV.
TArrDatiLunghAmmortizzo TabellaLunghezze() {
  TArrDatiLunghAmmortizzo t(40);
  for (int i = 0; i < 40; ++i) t[i] = {-1, 0, 0, 0};
  t[0] = {2, 25, 16.0f, 0.0f};
  t[6] = {0, 12, 4.0f, 0.0f};
  t[10] = {1, 40, 99.0f, 0.0f};  // a 15552 record inside the 6432 block: before its start, never found
  t[16] = {1, 40, 18.0f, 16.0f};
  t[26] = {4, 20, 10.0f, 0.0f};
  t[30] = {3, 20, 5.0f, 0.0f};   // T27 has no start index: never found
  t[38] = {2, 63, 25.0f, 0.0f};  // records after a family's start are found wherever they lie
  return t;
}

TEST(LunghAmmortizzo, LookupRules) {
  const auto t = TabellaLunghezze();
  EXPECT_FLOAT_EQ(LunghAmmortizzo(t, 2, 25, false), 16.0f);
  EXPECT_FLOAT_EQ(LunghAmmortizzo(t, 2, 25, true), 16.0f) << "second length 0 means the first";
  EXPECT_FLOAT_EQ(LunghAmmortizzo(t, 1, 40, false), 18.0f) << "the record at 10 lies before start 16";
  EXPECT_FLOAT_EQ(LunghAmmortizzo(t, 1, 40, true), 16.0f);
  EXPECT_FLOAT_EQ(LunghAmmortizzo(t, 0, 12, false), 4.0f);
  EXPECT_FLOAT_EQ(LunghAmmortizzo(t, 4, 20, false), 10.0f);
  EXPECT_FLOAT_EQ(LunghAmmortizzo(t, 2, 63, false), 25.0f);
  EXPECT_FLOAT_EQ(LunghAmmortizzo(t, 3, 20, false), 0.0f) << "family 3 always yields 0";
  EXPECT_FLOAT_EQ(LunghAmmortizzo(t, 7, 20, false), 0.0f);
  EXPECT_FLOAT_EQ(LunghAmmortizzo(t, 2, 99, false), 0.0f) << "no match";
}

TEST(LunghAmmortizzo, ShortTableYieldsZero) {
  // Fewer records than start index + 1.
  TArrDatiLunghAmmortizzo t(16, {1, 40, 18.0f, 0.0f});
  EXPECT_FLOAT_EQ(LunghAmmortizzo(t, 1, 40, false), 0.0f);
  t.push_back({1, 40, 18.0f, 0.0f});
  EXPECT_FLOAT_EQ(LunghAmmortizzo(t, 1, 40, false), 18.0f);
}

TEST(CushioningFiles, HandMadeBytesRead) {
  // Count 1, then Taglia 32, 1.0, 2.0, 0.5, 8.0, little-endian.
  const std::string b(
      "\x01\x00\x00\x00"
      "\x20\x00\x00\x00"
      "\x00\x00\x80\x3f"
      "\x00\x00\x00\x40"
      "\x00\x00\x00\x3f"
      "\x00\x00\x00\x41",
      24);
  const auto t = LeggiDatiAmmortizzo(b, "DatiAmmortizzoQD.QD");
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].Taglia, 32);
  EXPECT_EQ(t[0].VelAmmessa1, 1.0f);
  EXPECT_EQ(t[0].Massa1, 2.0f);
  EXPECT_EQ(t[0].VelAmmessa2, 0.5f);
  EXPECT_EQ(t[0].Massa2, 8.0f);
  EXPECT_EQ(ScriviDatiAmmortizzo(t), b);
}

TEST(CushioningFiles, TruncatedAndCorruptAreRefusedNamingFileAndRecord) {
  const auto t = ScriviDatiLunghAmmortizzo({{2, 25, 16.0f, 0.0f}, {0, 12, 4.0f, 0.0f}});
  // Cut inside the second record: the count no longer fits the file.
  try {
    (void)LeggiDatiLunghAmmortizzo(t.substr(0, t.size() - 2), "DatiLungAmmortQD.QD");
    FAIL() << "a truncated file was accepted";
  } catch (const ErroreFile& e) {
    EXPECT_EQ(e.File(), "DatiLungAmmortQD.QD");
  }
  // A count that announces more records than the file holds.
  std::string grande = t;
  grande[0] = '\x7f';
  EXPECT_THROW((void)LeggiDatiLunghAmmortizzo(grande, "x"), ErroreFile);
  // A negative count.
  std::string negativo = t;
  negativo[3] = '\x80';
  EXPECT_THROW((void)LeggiDatiLunghAmmortizzo(negativo, "x"), ErroreFile);
  // An empty file has no count at all.
  EXPECT_THROW((void)LeggiDatiAmmortizzo("", "x"), ErroreFile);
}

}  // namespace
}  // namespace sizerion::core
