/*
 * Builds the short texts of set-membership and record-position rules; record numbers are shown
 * counting from 1.
 */
#include "core/verify/TestiRegole.h"

namespace sizerion::core {

std::string TestoInsieme(const std::vector<std::string>& voci) {
  constexpr std::size_t kMostrate = 5;
  std::string s = "\u2208 {";
  for (std::size_t i = 0; i < voci.size() && i < kMostrate; ++i) {
    if (i > 0) s += ", ";
    s += voci[i];
  }
  // With more than five entries, the first five are kept and an ellipsis marks the rest.
  if (voci.size() > kMostrate) s += ", \u2026";
  s += '}';
  return s;
}

std::string TestoRecord(std::size_t indice) {
  std::string s = "#";
  s += std::to_string(indice + 1);
  return s;
}

std::string TestoUgualeRecord(std::size_t indice) {
  std::string s = "= ";
  s += TestoRecord(indice);
  return s;
}

}  // namespace sizerion::core
