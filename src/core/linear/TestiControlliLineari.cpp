#include "core/linear/TestiControlliLineari.h"

#include "core/text/FormatoNumeri.h"

namespace sizerion::core {

// The texts are built by appending: GCC 12 warns falsely on a literal + std::string once inlined.

std::string TestoMm(double valore) {
  std::string s = FormatoFisso(valore, 0);
  s += " mm";
  return s;
}

std::string TestoIntero(std::string_view prefisso, double numero) {
  std::string s(prefisso);
  s += FormatoFisso(numero, 0);
  return s;
}

std::string TestoIntervalloMm(double minimo, double massimo) {
  std::string s = FormatoFisso(minimo, 0);
  s += "..";
  s += TestoMm(massimo);
  return s;
}

}  // namespace sizerion::core
