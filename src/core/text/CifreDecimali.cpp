#include "core/text/CifreDecimali.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace sizerion::core {

CifreDecimali CifreEsatte(double valore) {
  const double assoluto = std::fabs(valore);
  int esponente = 0;
  (void)std::frexp(assoluto, &esponente);
  // assoluto = m * 2^(esponente - 53) with m a whole number: at most 53 - esponente binary fraction
  // digits (1074 for the smallest double), each of which ends in as many decimal digits. to_chars
  // writes that many exactly; up to 309 integer digits come before them.
  const int decimali = std::clamp(53 - esponente, 0, 1074);
  std::array<char, 1400> buffer{};
  const auto [fine, errore] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), assoluto,
                                            std::chars_format::fixed, decimali);
  std::string testo = errore == std::errc() ? std::string(buffer.data(), fine) : std::string("0");
  CifreDecimali c;
  const auto punto = testo.find('.');
  c.Interi = static_cast<int>(punto == std::string::npos ? testo.size() : punto);
  if (punto != std::string::npos) testo.erase(punto, 1);
  c.Cifre = std::move(testo);
  return c;
}

void ArrotondaCifre(CifreDecimali& c, int tenute) {
  tenute = std::max(tenute, 0);
  const auto n = static_cast<std::size_t>(tenute);
  if (n >= c.Cifre.size()) {
    c.Cifre.append(n - c.Cifre.size(), '0');
    return;
  }
  // The digits are exact: the first one dropped alone tells whether the rest is below half a unit
  // of the last digit kept, or half of it (a tie) or more.
  const bool sopra = c.Cifre[n] >= '5';
  c.Cifre.resize(n);
  if (!sopra) return;
  std::size_t i = n;
  while (i > 0 && c.Cifre[i - 1] == '9') c.Cifre[--i] = '0';
  if (i > 0) {
    ++c.Cifre[i - 1];
  } else {
    c.Cifre.insert(c.Cifre.begin(), '1');
    ++c.Interi;
  }
}

std::string TestoCifre(const CifreDecimali& c, std::string_view separatore) {
  const auto interi = std::min(static_cast<std::size_t>(std::max(c.Interi, 0)), c.Cifre.size());
  std::string parteIntera = c.Cifre.substr(0, interi);
  const auto primo = parteIntera.find_first_not_of('0');
  parteIntera = primo == std::string::npos ? std::string("0") : parteIntera.substr(primo);
  const std::string frazione = c.Cifre.substr(interi);
  if (frazione.empty()) return parteIntera;
  return parteIntera + std::string(separatore) + frazione;
}

bool CifreNulle(const CifreDecimali& c) { return c.Cifre.find_first_not_of('0') == std::string::npos; }

}  // namespace sizerion::core
