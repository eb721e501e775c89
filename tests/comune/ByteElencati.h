#pragma once
// Hand-made byte fixtures written out one byte at a time, as they stand in the file.

#include <initializer_list>
#include <string>

namespace sizerion::test {

inline std::string ByteElencati(std::initializer_list<int> byte) {
  std::string s;
  for (const int b : byte) s += static_cast<char>(b);
  return s;
}

}  // namespace sizerion::test
