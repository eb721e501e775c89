#pragma once
// The whole content of a file, byte for byte, for tests that compare what a program wrote.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace sizerion::test {

// An empty string when the file cannot be opened: the comparison that follows then says what is missing.
inline std::string LeggiFile(const std::filesystem::path& percorso) {
  std::ifstream f(percorso, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

}  // namespace sizerion::test
