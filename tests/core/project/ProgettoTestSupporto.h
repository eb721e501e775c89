#pragma once
// Shared by the project file tests: a byte builder that spells out little-endian values by hand
// (independent of the program's own writer), and a whole-state comparison.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/state/StatoApplicazione.h"

namespace sizerion::core::test {

class Byte {
 public:
  Byte& U8(unsigned v) {
    s_ += static_cast<char>(v & 0xFF);
    return *this;
  }
  Byte& I32(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int k = 0; k < 4; ++k) s_ += static_cast<char>((u >> (8 * k)) & 0xFF);
    return *this;
  }
  Byte& F32(float f) { return I32(static_cast<std::int32_t>(std::bit_cast<std::uint32_t>(f))); }
  // A String: count, then the Windows-1252 bytes as given.
  Byte& Str(std::string_view win1252) {
    I32(static_cast<std::int32_t>(win1252.size()));
    s_ += win1252;
    return *this;
  }
  [[nodiscard]] const std::string& s() const { return s_; }
  [[nodiscard]] std::size_t size() const { return s_.size(); }

 private:
  std::string s_;
};

// Every member of the state (its defaulted ==), so a refused file can be shown to have changed
// nothing at all; a member added to the state later is compared too.
inline void AspettaStatiUguali(const StatoApplicazione& a, const StatoApplicazione& b) {
  EXPECT_TRUE(a == b) << "the states differ";
}

}  // namespace sizerion::core::test
