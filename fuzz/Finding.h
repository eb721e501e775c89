#pragma once
// A broken property in a fuzz target. It ends the process like a crash, so that libFuzzer keeps
// the input as a finding and a replay of the corpus fails on it.

#include <cstdio>
#include <cstdlib>
#include <string>

namespace sizerion::fuzz {

[[noreturn]] inline void Finding(const std::string& what) {
  std::fprintf(stderr, "fuzz finding: %s\n", what.c_str());
  std::fflush(stderr);
  std::abort();
}

inline void Require(bool holds, const std::string& what) {
  if (!holds) Finding(what);
}

}  // namespace sizerion::fuzz
