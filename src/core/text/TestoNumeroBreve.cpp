/*
 * Writes a double with its shortest round-trip digits, in plain notation for decimal exponents -6
 * to 20 and in exponent notation otherwise.
 */
#include "core/text/TestoNumeroBreve.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <system_error>

namespace sizerion::core {

std::string TestoNumeroBreve(double valore) {
  if (std::isnan(valore)) return "nan";
  if (std::isinf(valore)) return valore > 0 ? "inf" : "-inf";
  // The shortest digits come as "d.ddde±XX": the digits and the decimal exponent of the first.
  char buf[64];
  const auto [fine, ec] = std::to_chars(buf, buf + sizeof buf, valore, std::chars_format::scientific);
  if (ec != std::errc()) return "nan";  // not reached: 64 characters hold any double
  const std::string_view s(buf, static_cast<std::size_t>(fine - buf));
  const bool negativo = s.front() == '-';
  const std::size_t e = s.find('e');
  std::string cifre;
  // Keeps only the digits, without sign or point: "-1.2345e+03" gives "12345".
  for (const char c : s.substr(negativo ? 1 : 0, e - (negativo ? 1 : 0))) {
    if (c != '.') cifre += c;
  }
  int esponente = 0;
  const std::string_view testoEsponente = s.substr(e + 1);
  (void)std::from_chars(testoEsponente.data() + (testoEsponente.front() == '+' ? 1 : 0),
                        testoEsponente.data() + testoEsponente.size(), esponente);

  std::string out = negativo ? "-" : "";
  const int k = static_cast<int>(cifre.size());
  if (esponente >= -6 && esponente <= 20) {
    if (esponente < 0) {
      // Exponent -4 (0.00012): "0.", then three zeros, then "12".
      out += "0.";
      out.append(static_cast<std::size_t>(-esponente - 1), '0');
      out += cifre;
    } else if (k <= esponente + 1) {
      // 1e20 has one digit and exponent 20, so twenty zeros follow it.
      out += cifre;
      out.append(static_cast<std::size_t>(esponente + 1 - k), '0');
    } else {
      // 1234.5 has exponent 3, so four digits go before the point and "5" after it.
      out.append(cifre, 0, static_cast<std::size_t>(esponente + 1));
      out += '.';
      out.append(cifre, static_cast<std::size_t>(esponente + 1));
    }
    return out;
  }
  out += cifre.front();
  if (k > 1) {
    out += '.';
    out.append(cifre, 1);
  }
  out += esponente < 0 ? "e-" : "e+";
  // The exponent is not zero-padded: 1.5e-7 gives "1.5e-7", 1e21 gives "1e+21".
  out += std::to_string(std::abs(esponente));
  return out;
}

}  // namespace sizerion::core
