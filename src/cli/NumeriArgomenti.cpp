/*
 * Reads the numeric option values. LeggiCorsa checks a --stroke text stage by stage and returns
 * the first reason it fails. LeggiIntero reads a --row integer from the whole text.
 */
#include "cli/NumeriArgomenti.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace sizerion::cli {

std::optional<std::string> LeggiCorsa(const std::string& testo, float& valore) {
  const std::string opzione = "--stroke: '" + testo + "'";
  double v = 0;
  const char* fine = testo.data() + testo.size();
  const auto [ptr, ec] = std::from_chars(testo.data(), fine, v);
  // from_chars reports a value too large for a double, such as 1e400, as result_out_of_range.
  if (ec == std::errc::result_out_of_range) return opzione + " is beyond the range of a number";
  if (ec != std::errc() || ptr != fine) return opzione + " is not a number";
  if (!std::isfinite(v)) return opzione + " is not a finite number";
  // From here up a double rounds to infinity as a float.
  constexpr double kPrimoInfinito = 0x1p128 - 0x1p103;
  if (std::fabs(v) >= kPrimoInfinito) return opzione + " is beyond the range of a number";
  // -0 passes, because it does not compare below 0.
  if (v < 0) return opzione + " is below 0: a minimum stroke is 0 or more";
  valore = static_cast<float>(v);
  return std::nullopt;
}

bool LeggiIntero(const std::string& testo, std::optional<long long>& valore) {
  long long v = 0;
  const char* fine = testo.data() + testo.size();
  const auto [ptr, ec] = std::from_chars(testo.data(), fine, v);
  // A leading '+' or a space makes from_chars fail, and trailing text leaves ptr short of the end,
  // so both are refused.
  if (ec != std::errc() || ptr != fine) return false;
  valore = v;
  return true;
}

}  // namespace sizerion::cli
