#pragma once
// Collects the trace of every catalogue item a verification checks, by the item's index, and lists
// the names of the checks of one trace in the order they were made.

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "core/verify/Traccia.h"

namespace sizerion::core::test {

struct Tracce {
  std::map<std::size_t, Traccia> perIndice;
  [[nodiscard]] TracciaPerElemento Funzione() {
    return [this](std::size_t i) { return &perIndice[i]; };
  }
};

[[nodiscard]] inline std::vector<std::string> NomiControlli(const Traccia& t) {
  std::vector<std::string> n;
  for (const auto& c : t.Controlli) n.push_back(c.NomeEn);
  return n;
}

}  // namespace sizerion::core::test
