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

std::string FormatoMinimo(float valore, int decimali, char separatore) {
  constexpr int kMassimo = 6;
  if (!std::isfinite(valore) || decimali >= kMassimo) return FormatoFisso(valore, decimali, separatore);
  for (int d = std::max(decimali, 0); d < kMassimo; ++d) {
    // Read back as a float: the stored values are single precision, and the text is good when it
    // gives back the very float that was stored.
    if (static_cast<float>(ArrotondaComeTesto(valore, d)) == valore)
      return FormatoFisso(valore, d, separatore);
  }
  return FormatoFisso(valore, kMassimo, separatore);
}

std::string FormatoFissoLarghezza(double valore, int decimali, int larghezza, char separatore) {
  std::string s = FormatoFisso(valore, decimali, separatore);
  if (larghezza > 0 && s.size() < static_cast<std::size_t>(larghezza))
    s.insert(0, static_cast<std::size_t>(larghezza) - s.size(), ' ');
  return s;
}

}  // namespace sizerion::core
