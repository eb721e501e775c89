#pragma once
// The one formatter of every figure a user sees: memo, grids, read-outs, fields, the command line
// (the reports add their seven-digit rule on the same rounding, NumeroReport). The decimal separator
// is the system's, handed in by the caller (the engine does not read regional settings).

#include <string>

namespace sizerion::core {

// `decimali` decimals, rounded half away from zero on the exact value the double holds: 185.125 is
// a tie and shows 185.13, whatever a C library does with ties. No group separators; a value that
// rounds to zero shows no sign; "NAN", "INF", "-INF" for the values that are no number.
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
