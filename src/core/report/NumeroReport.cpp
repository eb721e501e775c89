#include "core/report/NumeroReport.h"

#include <cmath>
#include <cstdio>

#include "core/text/CifreDecimali.h"
#include "core/text/FormatoNumeri.h"

namespace sizerion::core {
namespace {

constexpr int kCifre = 7;
constexpr int kDecimali = 2;

}  // namespace

std::string NumeroReport(double valore, std::string_view separatore) {
  if (std::isnan(valore)) return "NAN";
  if (std::isinf(valore)) return valore > 0 ? "INF" : "-INF";
  const bool negativo = std::signbit(valore);

  CifreDecimali c = CifreEsatte(valore);
  std::string testo;
  const auto primo = c.Cifre.find_first_not_of('0');
  if (primo != std::string::npos) {
    // Seven significant digits first, the same rounding as every other figure.
    ArrotondaCifre(c, static_cast<int>(primo) + kCifre);
  }
  const auto significativa = c.Cifre.find_first_not_of('0');
  const int esponente =
      significativa == std::string::npos ? 0 : c.Interi - 1 - static_cast<int>(significativa);
  if (esponente + 1 > kCifre) {
    // Scientific: the seven significant digits as d.dddddd, then E, the sign and two or more digits.
    std::string m = c.Cifre.substr(significativa, kCifre);
    m.append(static_cast<std::size_t>(kCifre) - m.size(), '0');
    char exp[16];
    std::snprintf(exp, sizeof exp, "E+%02d", esponente);
    testo = m.substr(0, 1) + std::string(separatore) + m.substr(1) + exp;
  } else {
    // Then two decimals of the seven-digit value.
    ArrotondaCifre(c, c.Interi + kDecimali);
    testo = TestoCifre(c, separatore);
    if (CifreNulle(c)) return testo;
  }
  if (negativo) testo.insert(testo.begin(), '-');
  return testo;
}

std::string IngressoReport(float valore, std::string_view separatore) {
  const char sep = separatore.size() == 1 ? separatore.front() : '.';
  return FormatoMinimo(valore, kDecimali, sep);
}

}  // namespace sizerion::core
