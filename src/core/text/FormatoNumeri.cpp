#include "core/text/FormatoNumeri.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "core/text/CifreDecimali.h"

namespace sizerion::core {

std::string FormatoFisso(double valore, int decimali, char separatore) {
  if (std::isnan(valore)) return "NAN";
  if (std::isinf(valore)) return valore > 0 ? "INF" : "-INF";
  CifreDecimali cifre = CifreEsatte(valore);
  ArrotondaCifre(cifre, cifre.Interi + std::max(decimali, 0));
  std::string s = TestoCifre(cifre, std::string_view(&separatore, 1));
  // "-0.00" reads as a sign error to an engineer; a value that rounds to zero prints as zero.
  if (std::signbit(valore) && !CifreNulle(cifre)) s.insert(s.begin(), '-');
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
