#pragma once
// Builds little-endian byte fixtures by hand, independently of the program's own writer, so a
// mistake shared by reader and writer cannot hide behind a round trip.

#include <concepts>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sizerion::core::test {

class ByteFixture {
 public:
  ByteFixture& I32(std::int32_t v) {
    for (int i = 0; i < 4; ++i) b_ += static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF);
    return *this;
  }
  ByteFixture& F32(float v) {
    std::uint32_t u;
    std::memcpy(&u, &v, 4);
    return I32(static_cast<std::int32_t>(u));
  }
  ByteFixture& U8(std::uint8_t v) {
    b_ += static_cast<char>(v);
    return *this;
  }
  ByteFixture& Str(std::string_view s) {
    I32(static_cast<std::int32_t>(s.size()));
    b_ += s;
    return *this;
  }
  ByteFixture& Col(const std::vector<float>& v) { return Valori(v); }
  // Any other array of floats (a TDataCol); a braced list is a std::vector.
  template <class C>
  requires std::convertible_to<const C&, std::span<const float>> ByteFixture& Col(const C& v) {
    return Valori(v);
  }
  ByteFixture& Idx(const std::vector<std::int32_t>& v) {
    I32(static_cast<std::int32_t>(v.size()));
    for (const auto x : v) I32(x);
    return *this;
  }
  [[nodiscard]] const std::string& Bytes() const { return b_; }
  [[nodiscard]] std::size_t Size() const { return b_.size(); }

 private:
  ByteFixture& Valori(std::span<const float> v) {
    I32(static_cast<std::int32_t>(v.size()));
    for (const float x : v) F32(x);
    return *this;
  }

  std::string b_;
};

}  // namespace sizerion::core::test
