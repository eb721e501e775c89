#pragma once
// Generic access to the application record of one linear family, for the code that treats the
// seven records alike (the component page's three bytes, mass and stroke on restoring a project).

#include <stdexcept>
#include <string>

#include "core/state/StatoApplicazione.h"

namespace sizerion::core {

// Calls f with the record of family 0..6 of stato and returns what f returns. Throws
// std::out_of_range for any other family.
template <class S, class F>
decltype(auto) ConRecordLineare(S& stato, int famiglia, F&& f) {
  switch (famiglia) {
    case 0:
      return f(stato.DatiGuida6432);
    case 1:
      return f(stato.DatiGuida15552);
    case 2:
      return f(stato.DatiALSS);
    case 3:
      return f(stato.DatiSlittaT27);
    case 4:
      return f(stato.DatiSlittaT28);
    case 5:
      return f(stato.DatiCilindroCG);
    case 6:
      return f(stato.DatiUnitaNORV);
    default:
      throw std::out_of_range("unknown linear actuator family " + std::to_string(famiglia));
  }
}

}  // namespace sizerion::core
