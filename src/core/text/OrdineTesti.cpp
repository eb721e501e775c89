#include "core/text/OrdineTesti.h"

#include <algorithm>
#include <utility>

namespace sizerion::core {
namespace {

// Rank of a byte: the class (symbols, digits, letters, then the bytes of non-ASCII characters) and
// the position inside it; lower-case letters rank as their capitals.
std::pair<int, int> Rango(unsigned char c) {
  if (c >= '0' && c <= '9') return {1, c};
  if (c >= 'a' && c <= 'z') return {2, c - 'a' + 'A'};
  if (c >= 'A' && c <= 'Z') return {2, c};
  if (c >= 0x80) return {3, c};
  return {0, c};
}

}  // namespace

int ConfrontaTestiSenzaMaiuscole(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto ra = Rango(static_cast<unsigned char>(a[i]));
    const auto rb = Rango(static_cast<unsigned char>(b[i]));
    if (ra != rb) return ra < rb ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

void OrdinaTestiSenzaMaiuscole(std::vector<std::string>& testi) {
  std::stable_sort(testi.begin(), testi.end(), [](const std::string& a, const std::string& b) {
    return ConfrontaTestiSenzaMaiuscole(a, b) < 0;
  });
}

}  // namespace sizerion::core
