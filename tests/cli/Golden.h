#pragma once
// Expected outputs of the command-line verbs kept as files in tests/cli/golden/, compared byte for
// byte. After an intended change of an output, run scripts/update-golden.sh: it runs the golden
// tests with SIZERION_UPDATE_GOLDEN=1, which writes every file from the output it gets instead of
// comparing; review the change with git diff before committing it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "comune/LeggiFile.h"

namespace sizerion::test {

inline bool AggiornaGolden() {
  const char* v = std::getenv("SIZERION_UPDATE_GOLDEN");
  return v && std::string(v) == "1";
}

inline std::filesystem::path CartellaGolden() {
  return std::filesystem::path(SIZERION_SOURCE_DIR) / "tests" / "cli" / "golden";
}

// Compares the output with the golden file of that name (a path below tests/cli/golden).
inline void ConfrontaGolden(const std::string& nome, const std::string& ottenuto) {
  const std::filesystem::path file = CartellaGolden() / nome;
  if (AggiornaGolden()) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << ottenuto;
    return;
  }
  ASSERT_TRUE(std::filesystem::exists(file)) << file << " is missing: run scripts/update-golden.sh";
  EXPECT_EQ(ottenuto, LeggiFile(file))
      << "the output differs from " << file << " (after an intended change: scripts/update-golden.sh)";
}

}  // namespace sizerion::test
