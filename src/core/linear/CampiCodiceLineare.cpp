#include "core/linear/CampiCodiceLineare.h"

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

std::string Corsa3Str(std::int32_t corsa) {
  std::string s = std::to_string(corsa);
  if (s.size() > 3) return "000";
  return std::string(3 - s.size(), '0') + s;
}

}  // namespace sizerion::core
