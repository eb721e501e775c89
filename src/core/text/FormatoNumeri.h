#pragma once
// Fixed-point number texts for the memo, the grids and the reports. The decimal separator is the
// system's, handed in by the caller (the engine does not read regional settings).

#include <string>

namespace sizerion::core {

[[nodiscard]] std::string FormatoFisso(double valore, int decimali, char separatore = '.');

// The value a numeric entry field holds once it shows `valore` with `decimali` decimals (its value is
// read back from its text): FormatoFisso read back as a number. Undefined and infinite values stay
// as they are.
[[nodiscard]] double ArrotondaComeTesto(double valore, int decimali);

// FormatoFisso padded on the left with blanks to at least `larghezza` characters, as a printf field
// width ("%6.2f") lays a figure out; a longer text is left whole.
[[nodiscard]] std::string FormatoFissoLarghezza(double valore, int decimali, int larghezza,
                                                char separatore = '.');

}  // namespace sizerion::core
