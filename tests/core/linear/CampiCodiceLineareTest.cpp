#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/linear/CampiCodiceLineare.h"

namespace sizerion::core {
namespace {

TEST(Corsa3Str, ThreePositionsOrZeros) {
  struct Caso {
    std::int64_t corsa;
    const char* atteso;
  };
  const Caso casi[] = {
      {0, "000"},   {5, "005"},   {25, "025"},
      {100, "100"}, {999, "999"}, {1000, "000"},  // four digits do not fit: zeros, not a longer code
      {-5, "0-5"},                                // the sign counts as a character of the text
  };
  for (const Caso& c : casi) EXPECT_EQ(Corsa3Str(c.corsa), c.atteso) << c.corsa;
}

TEST(Corsa3StrTroncata, IntegerPartOfTheSingle) {
  EXPECT_EQ(Corsa3StrTroncata(25.9f), "025") << "cut off, not rounded";
  EXPECT_EQ(Corsa3StrTroncata(160.0f), "160");
  EXPECT_EQ(Corsa3StrTroncata(1234.0f), "000");
  EXPECT_EQ(Corsa3StrTroncata(3e9f), "000") << "beyond an Integer: no undefined conversion";
  EXPECT_EQ(Corsa3StrTroncata(std::numeric_limits<float>::quiet_NaN()), "000");
  EXPECT_EQ(Corsa3StrTroncata(std::numeric_limits<float>::infinity()), "000");
}

TEST(AlesaggioStr, LeadingZerosUpToThreeDigitsLongerUnchanged) {
  EXPECT_EQ(AlesaggioStr(8), "008");
  EXPECT_EQ(AlesaggioStr(16), "016");
  EXPECT_EQ(AlesaggioStr(125), "125");
  EXPECT_EQ(AlesaggioStr(1000), "1000");
}

TEST(CampiCodiceLineare, FixedWidthFieldsOfTheCodes) {
  struct Caso {
    std::int32_t valore;
    const char *corsaStr, *taglia2Str, *corsa3Str;
  };
  const Caso casi[] = {
      // One digit: padded to each field's width.
      {5, "0005", "05", "005"},
      {10, "0010", "10", "010"},
      {125, "0125", "125", "125"},
      // Four digits: the rodless field is full, the slide stroke field overflows to "000".
      {2000, "2000", "2000", "000"},
      // Five digits: the rodless field overflows to "0000".
      {12345, "0000", "12345", "000"},
      {0, "0000", "00", "000"},
  };
  for (const Caso& c : casi) {
    EXPECT_EQ(CorsaStr(c.valore), c.corsaStr) << c.valore;
    EXPECT_EQ(Taglia2Str(c.valore), c.taglia2Str) << c.valore;
    EXPECT_EQ(Corsa3Str(c.valore), c.corsa3Str) << c.valore;
  }
}

}  // namespace
}  // namespace sizerion::core
