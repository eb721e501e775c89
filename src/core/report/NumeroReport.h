#pragma once
// The number format of the printed reports: the value rounded to seven significant digits, then to
// two decimals; a value with more than seven digits before the decimal point in scientific notation.

#include <string>
#include <string_view>

namespace sizerion::core {

// Both roundings are done on the decimal digits, half away from zero, so a value typed as 2.675
// (stored as the float 2.67499995...) prints 2.68 as the user expects, not 2.67. A value that rounds
// to zero prints without a sign. The separator is the system's, handed in by the caller.
[[nodiscard]] std::string NumeroReport(double valore, std::string_view separatore = ".");

// An input as the user entered it or the file stored it: two decimals, or as many more (up to six)
// as the float needs to read back, so that a moment of inertia of 0.0042 prints "0.0042" and not a
// rounding of it (FormatoMinimo). A separator of more than one character (no system has one) falls
// back to '.'.
[[nodiscard]] std::string IngressoReport(float valore, std::string_view separatore = ".");

}  // namespace sizerion::core
