#pragma once
// The exact decimal digits of a double and their rounding, half away from zero. A double is a
// binary fraction, so its decimal expansion ends: rounding on those digits decides a tie by the value
// the number really holds (185.125 is a tie and becomes 185.13; the float nearest 2.675 lies below
// the tie and becomes 2.67), never by the way a library happens to break ties. The one number
// formatter (FormatoNumeri) and the reports' seven-digit rule (NumeroReport) are built on this.

#include <string>
#include <string_view>

namespace sizerion::core {

struct CifreDecimali {
  std::string Cifre;  // the integer digits (at least one), then the fraction digits, without the point
  int Interi = 1;     // how many of Cifre stand before the point
};

// Every digit of |valore| (a finite value), as many fraction digits as its binary fraction needs.
[[nodiscard]] CifreDecimali CifreEsatte(double valore);

// Keeps the first `tenute` digits (tenute >= 0; zeros are added when there are fewer) and rounds
// half away from zero on the digits dropped: a carry past the first digit adds a digit in front.
void ArrotondaCifre(CifreDecimali& c, int tenute);

// The digits as "integer<separatore>fraction" with every fraction digit kept; leading zeros of the
// integer part go (one stays). No fraction digits: no separator.
[[nodiscard]] std::string TestoCifre(const CifreDecimali& c, std::string_view separatore);

// True when every digit is 0.
[[nodiscard]] bool CifreNulle(const CifreDecimali& c);

}  // namespace sizerion::core
