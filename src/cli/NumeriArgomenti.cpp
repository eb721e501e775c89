#include "cli/NumeriArgomenti.h"

#include <charconv>

namespace sizerion::cli {

bool LeggiNumero(const std::string& testo, float& valore) {
  double v = 0;
  const char* fine = testo.data() + testo.size();
  const auto [ptr, ec] = std::from_chars(testo.data(), fine, v);
  if (ec != std::errc() || ptr != fine) return false;
  valore = static_cast<float>(v);
  return true;
}

bool LeggiIntero(const std::string& testo, std::optional<long long>& valore) {
  long long v = 0;
  const char* fine = testo.data() + testo.size();
  const auto [ptr, ec] = std::from_chars(testo.data(), fine, v);
  if (ec != std::errc() || ptr != fine) return false;
  valore = v;
  return true;
}

}  // namespace sizerion::cli
