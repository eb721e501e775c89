#include <gtest/gtest.h>

#include "core/linear/CampiCodiceLineare.h"

namespace sizerion::core {
namespace {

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
