#pragma once
// Splits a fuzz input into the pieces a target needs (a selector byte, length-prefixed chunks,
// the rest). Running out of bytes is not an error: what is missing reads as zero or empty, so
// every input means something.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace sizerion::fuzz {

class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size) : rest_(reinterpret_cast<const char*>(data), size) {}

  [[nodiscard]] bool Empty() const { return rest_.empty(); }

  [[nodiscard]] std::uint8_t Byte() {
    if (rest_.empty()) return 0;
    const auto b = static_cast<std::uint8_t>(rest_.front());
    rest_.remove_prefix(1);
    return b;
  }

  // A two-byte little-endian length, then that many bytes (fewer when the input ends first).
  [[nodiscard]] std::string_view Chunk() {
    const std::size_t lo = Byte();
    const std::size_t hi = Byte();
    const std::size_t n = std::min(lo | (hi << 8), rest_.size());
    const std::string_view chunk = rest_.substr(0, n);
    rest_.remove_prefix(n);
    return chunk;
  }

  [[nodiscard]] std::string_view Rest() {
    const std::string_view r = rest_;
    rest_ = {};
    return r;
  }

 private:
  std::string_view rest_;
};

}  // namespace sizerion::fuzz
