#pragma once
// Collects the trace of every catalogue item a verification checks, by the item's index: what the
// "why not?" explanation and the utilisation column ask a verification for. The collector hands out
// pointers into itself, so it must outlive the verification call it is given to.

#include <cstddef>
#include <map>
#include <optional>

#include "core/verify/Traccia.h"

namespace sizerion::core {

class RaccoltaTracce {
 public:
  // Every item: a trace for each index asked for.
  RaccoltaTracce() = default;
  // One item only: the others are checked without a trace.
  explicit RaccoltaTracce(std::size_t soloIndice) : solo_(soloIndice) {}

  RaccoltaTracce(const RaccoltaTracce&) = delete;
  RaccoltaTracce& operator=(const RaccoltaTracce&) = delete;

  [[nodiscard]] TracciaPerElemento Funzione();

  // The trace of an item, nullptr when the verification never asked for it.
  [[nodiscard]] const Traccia* Di(std::size_t indice) const;

 private:
  std::optional<std::size_t> solo_;
  std::map<std::size_t, Traccia> tracce_;
};

}  // namespace sizerion::core
