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

// A stored value as a field or a report shows it: `decimali` decimals, or more (up to 6) when fewer
// would not read back to the same float, so that a value the program set (from a file, a formula,
// the weight added) is shown as it is stored and not as a rounding of it: 0.0042 with two decimals
// shows "0.0042", 0.06 with one decimal "0.06", 12.5 with one decimal "12.5". A float that no text of
// 6 decimals reads back to (1e-9, 1/3) shows its 6-decimal rounding. Only the user's own typing is
// rounded to the field's decimals.
[[nodiscard]] std::string FormatoMinimo(float valore, int decimali, char separatore = '.');

// FormatoFisso padded on the left with blanks to at least `larghezza` characters, as a printf field
// width ("%6.2f") lays a figure out; a longer text is left whole.
[[nodiscard]] std::string FormatoFissoLarghezza(double valore, int decimali, int larghezza,
                                                char separatore = '.');

}  // namespace sizerion::core
