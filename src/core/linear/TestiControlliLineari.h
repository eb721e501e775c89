#pragma once
// Texts of the rule checks the linear verifications record in a trace (Traccia.h): the value and the
// rule as a "why not?" explanation shows them, numbers through the one number formatter.

#include <string>
#include <string_view>

namespace sizerion::core {

// "120 mm".
[[nodiscard]] std::string TestoMm(double valore);

// A whole number after a short text: "Ø 32", "v2"; the number alone with an empty text.
[[nodiscard]] std::string TestoIntero(std::string_view prefisso, double numero);

// "10..400 mm".
[[nodiscard]] std::string TestoIntervalloMm(double minimo, double massimo);

}  // namespace sizerion::core
