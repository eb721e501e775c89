#include "core/view3d/TernaPinza.h"

#include <stdexcept>
#include <string>

namespace sizerion::core {

TernaPinza TernaPinza::DaOrientamento(std::uint8_t codice, bool segno) {
  struct Riga {
    Vec3 d, u;
  };
  // D and U for "+"; L follows as U × D. The sign reverses D (and so L), except for code 5 where
  // it reverses U and D and keeps L.
  static constexpr Riga kPiu[6] = {
      {{-1, 0, 0}, {0, 0, 1}},  // Xy
      {{-1, 0, 0}, {0, 1, 0}},  // Xz
      {{0, -1, 0}, {0, 0, 1}},  // Yx
      {{0, -1, 0}, {1, 0, 0}},  // Yz
      {{0, 0, -1}, {0, 1, 0}},  // Zx
      {{0, 0, -1}, {1, 0, 0}},  // Zy
  };
  if (codice > 5) throw std::out_of_range("orientation code " + std::to_string(codice) + " is not 0 to 5");
  Vec3 d = kPiu[codice].d;
  Vec3 u = kPiu[codice].u;
  if (!segno) {
    d = -d;
    if (codice == 5) u = -u;
  }
  return TernaPinza(Cross(u, d), u, d);
}

}  // namespace sizerion::core
