/*
 * Tests the report's number format: values are rounded to seven significant digits, then printed
 * fixed with two decimals, or in scientific form when more than seven integer digits remain, with
 * the chosen decimal separator; undefined values are spelled out.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/report/NumeroReport.h"

namespace sizerion::core {
namespace {

// valore is a double, so the float cases are widened first; the seven-digit rounding is what hides
// the float's extra digits, so 0.1f prints as 0.10.
struct Caso {
  double valore;
  const char* separatore;
  const char* atteso;
  const char* perche;
};

// Rounding happens twice: 0.0049999999 becomes 0.005000000 at seven digits and then rounds half up
// to 0.01, while 9999999.5 becomes 10000000, which has eight integer digits and so prints as
// 1.000000E+07.
TEST(NumeroReport, SevenSignificantDigitsThenTwoDecimals) {
  const Caso casi[] = {
      {12.5, ".", "12.50", "padded to two decimals"},
      {1234.5678, ".", "1234.57", "rounded to two decimals"},
      {0.0, ".", "0.00", "zero"},
      {-3.25, ".", "-3.25", "negative value keeps its sign"},
      {-0.001, ".", "0.00", "a negative value that rounds to zero prints no sign"},
      {-0.005, ".", "-0.01", "a negative half rounds away from zero"},
      {0.125, ".", "0.13", "an exact binary tie rounds up, not to even"},
      {static_cast<float>(2.675), ".", "2.68", "a float typed as 2.675 prints as typed"},
      {static_cast<float>(0.1), ".", "0.10", "float noise below seven digits disappears"},
      {123456.785, ".", "123456.80", "the seventh digit is rounded before the decimals"},
      {0.0049999999, ".", "0.01", "seven significant digits make 0.005, then half up"},
      {0.004999, ".", "0.00", "below half a hundredth"},
      {1e-9, ".", "0.00", "far below a hundredth"},
      {9999999.4, ".", "9999999.00", "seven integer digits stay fixed"},
      {9999999.5, ".", "1.000000E+07", "rounding to seven digits makes eight integer digits"},
      {12345678.0, ".", "1.234568E+07", "more than seven integer digits: scientific"},
      {-12345678.0, ".", "-1.234568E+07", "negative scientific"},
      {1e300, ".", "1.000000E+300", "a three-digit exponent"},
      {1234.5678, ",", "1234,57", "the system's separator"},
      {12345678.0, ",", "1,234568E+07", "the separator in scientific notation too"},
  };
  for (const Caso& c : casi) EXPECT_EQ(NumeroReport(c.valore, c.separatore), c.atteso) << c.perche;
}

TEST(NumeroReport, UndefinedValuesPrintAsSuch) {
  // A figure the sizing left undefined must not print as a number.
  EXPECT_EQ(NumeroReport(std::numeric_limits<double>::quiet_NaN()), "NAN");
  EXPECT_EQ(NumeroReport(std::numeric_limits<double>::infinity()), "INF");
  EXPECT_EQ(NumeroReport(-std::numeric_limits<double>::infinity()), "-INF");
}

}  // namespace
}  // namespace sizerion::core
