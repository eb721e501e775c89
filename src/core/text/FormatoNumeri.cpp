#include "core/text/FormatoNumeri.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace sizerion::core {

std::string FormatoFisso(double valore, int decimali, char separatore) {
  if (std::isnan(valore)) return "NAN";
  if (std::isinf(valore)) return valore > 0 ? "INF" : "-INF";
  char buf[512];
  std::snprintf(buf, sizeof buf, "%.*f", decimali, valore);
  std::string s(buf);
  // "-0.00" reads as a sign error to an engineer; a value that rounds to zero prints as zero.
  if (s.front() == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
  if (separatore != '.') {
    if (const auto p = s.find('.'); p != std::string::npos) s[p] = separatore;
  }
  return s;
}

double ArrotondaComeTesto(double valore, int decimali) {
  if (!std::isfinite(valore)) return valore;
  const std::string testo = FormatoFisso(valore, decimali);
  double letto = valore;
  // from_chars reads '.' whatever the process locale says.
  const auto [fine, errore] = std::from_chars(testo.data(), testo.data() + testo.size(), letto);
  return errore == std::errc() && fine == testo.data() + testo.size() ? letto : valore;
}

std::string FormatoFissoLarghezza(double valore, int decimali, int larghezza, char separatore) {
  std::string s = FormatoFisso(valore, decimali, separatore);
  if (larghezza > 0 && s.size() < static_cast<std::size_t>(larghezza))
    s.insert(0, static_cast<std::size_t>(larghezza) - s.size(), ' ');
  return s;
}

}  // namespace sizerion::core
