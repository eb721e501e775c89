#include "core/linear/CampiCodiceLineare.h"

#include <cmath>

namespace sizerion::core {

std::string CorsaStr(std::int32_t corsa) {
  std::string s = std::to_string(corsa);
  if (s.size() >= 5) return "0000";
  return std::string(4 - s.size(), '0') + s;
}

std::string Taglia2Str(std::int32_t taglia) {
  std::string s = std::to_string(taglia);
  return s.size() == 1 ? "0" + s : s;
}

std::string Corsa3Str(std::int64_t corsa) {
  const std::string s = std::to_string(corsa);
  switch (s.size()) {
    case 1:
      return "00" + s;
    case 2:
      return "0" + s;
    case 3:
      return s;
    default:
      return "000";
  }
}

std::string Corsa3StrTroncata(float corsa) {
  // Anything at or beyond 1e6 has more than three digits whatever its exact integer part; checking
  // first keeps the conversion to an integer defined.
  if (!(std::fabs(corsa) < 1e6f)) return "000";
  return Corsa3Str(static_cast<std::int64_t>(std::trunc(corsa)));
}

std::string AlesaggioStr(std::int64_t alesaggio) {
  const std::string s = std::to_string(alesaggio);
  if (s.size() == 1) return "00" + s;
  if (s.size() == 2) return "0" + s;
  return s;
}

}  // namespace sizerion::core
