/*
 * Hands a verification a callback that creates each item's trace in the map on first request, then
 * reads the traces back by index.
 */
#include "core/verify/RaccoltaTracce.h"

namespace sizerion::core {

TracciaPerElemento RaccoltaTracce::Funzione() {
  return [this](std::size_t indice) -> Traccia* {
    if (solo_ && *solo_ != indice) return nullptr;
    return &tracce_[indice];
  };
}

const Traccia* RaccoltaTracce::Di(std::size_t indice) const {
  const auto it = tracce_.find(indice);
  return it == tracce_.end() ? nullptr : &it->second;
}

}  // namespace sizerion::core
