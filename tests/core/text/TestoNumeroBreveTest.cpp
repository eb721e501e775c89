/*
 * Tests TestoNumeroBreve, the short text of a double: plain notation for exponents from -6 to 20
 * and scientific notation beyond. A table pins the exact texts, including zero's sign, infinities
 * and NaN. A randomized loop checks that std::from_chars reads each finite text back to the
 * identical bits.
 */
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "core/text/TestoNumeroBreve.h"

namespace sizerion::core {
namespace {

TEST(TestoNumeroBreve, PlainNotationFromExponentMinus6To20ScientificBeyond) {
  const std::pair<double, const char*> casi[] = {
      {2, "2"},
      {0, "0"},
      {-0.0, "-0"},
      {-0.5, "-0.5"},
      {300, "300"},
      {1234.5, "1234.5"},
      {0.1 + 0.2, "0.30000000000000004"},
      {3.141592653589793, "3.141592653589793"},
      {1e20, "100000000000000000000"},
      {1.2345678901234568e20, "123456789012345680000"},
      {1e21, "1e+21"},
      {-1.5e21, "-1.5e+21"},
      {0.000001, "0.000001"},
      {1.25e-6, "0.00000125"},
      {9.5e-7, "9.5e-7"},
      {1e-7, "1e-7"},
      {5e-324, "5e-324"},
      {1.7976931348623157e308, "1.7976931348623157e+308"},
      {std::numeric_limits<double>::infinity(), "inf"},
      {-std::numeric_limits<double>::infinity(), "-inf"},
      {std::numeric_limits<double>::quiet_NaN(), "nan"},
  };
  for (const auto& [v, atteso] : casi) EXPECT_EQ(TestoNumeroBreve(v), atteso) << atteso;
}

TEST(TestoNumeroBreve, ReadsBackToTheSameDouble) {
  // A fixed seed makes the 200000 cases the same on every run.
  std::mt19937_64 gen(20240503);
  for (int i = 0; i < 200000; ++i) {
    // Any bit pattern (spread over every exponent), and small decimals typed by hand.
    double v = std::bit_cast<double>(gen());
    // Odd iterations use a multiple of 0.001 between -1000 and 1000: gen() % 2000001 gives 0 to
    // 2000000, divided by 1000 and shifted down by 1000.
    if (i % 2 == 1) v = static_cast<double>(gen() % 2000001) / 1000 - 1000;
    // Infinities and NaN are pinned by the table above and skipped here.
    if (!std::isfinite(v)) continue;
    const std::string s = TestoNumeroBreve(v);
    double letto = 0;
    const auto [fine, ec] = std::from_chars(s.data(), s.data() + s.size(), letto);
    ASSERT_EQ(ec, std::errc()) << s;
    ASSERT_EQ(fine, s.data() + s.size()) << s;
    // Comparing bits rather than values also tells -0 from 0.
    ASSERT_EQ(std::bit_cast<std::uint64_t>(letto), std::bit_cast<std::uint64_t>(v)) << s;
  }
}

}  // namespace
}  // namespace sizerion::core
