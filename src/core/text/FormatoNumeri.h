#pragma once
// Fixed-point number texts for the memo, the grids and the reports. The decimal separator is the
// system's, handed in by the caller (the engine does not read regional settings).

#include <string>

namespace sizerion::core {

[[nodiscard]] std::string FormatoFisso(double valore, int decimali, char separatore = '.');

}  // namespace sizerion::core
