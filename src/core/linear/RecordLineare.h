#pragma once
// Generic access to the application record of one linear family, for the code that treats the
// seven records alike (the component page's three bytes, mass and stroke on restoring a project).

#include <stdexcept>
#include <string>

#include "core/devices/FamigliaLineare.h"
#include "core/state/StatoApplicazione.h"

namespace sizerion::core {

// Calls f with the record of family 0..6 of stato and returns what f returns. Throws
// std::out_of_range for any other family.
template <class S, class F>
decltype(auto) ConRecordLineare(S& stato, int famiglia, F&& f) {
  const auto numero = FamigliaLineareDi(famiglia);
  if (!numero) throw std::out_of_range("unknown linear actuator family " + std::to_string(famiglia));
  switch (*numero) {
    case FamigliaLin::GuidaISO6432:
      return f(stato.DatiGuida6432);
    case FamigliaLin::GuidaISO15552:
      return f(stato.DatiGuida15552);
    case FamigliaLin::SenzaStelo:
      return f(stato.DatiALSS);
    case FamigliaLin::SlittaT27:
      return f(stato.DatiSlittaT27);
    case FamigliaLin::SlittaT28:
      return f(stato.DatiSlittaT28);
    case FamigliaLin::CilindroCG:
      return f(stato.DatiCilindroCG);
    case FamigliaLin::UnitaNORV:
      break;
  }
  return f(stato.DatiUnitaNORV);
}

}  // namespace sizerion::core
