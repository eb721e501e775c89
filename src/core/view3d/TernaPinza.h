#pragma once
// The frame in which the component model and the gripper links are placed: three axes L, U, D of
// the absolute frame (Z up) chosen by the orientation code 0..5 ("Xy", "Xz", "Yx", "Yz", "Zx",
// "Zy") and the sign. A point of local coordinates (a, b, c) lies at a·L + b·U + c·D. The
// catalogue axes of the gripper load model are x_c = -D, y_c = -L, z_c = U.

#include <cstdint>

#include "core/view3d/Vec3.h"

namespace sizerion::core {

class TernaPinza {
 public:
  // Code 4 with "+", the frame the program starts in.
  TernaPinza() : TernaPinza(DaOrientamento(4, true)) {}

  // Throws std::out_of_range for a code above 5.
  [[nodiscard]] static TernaPinza DaOrientamento(std::uint8_t codice, bool segno);

  [[nodiscard]] Vec3 L() const { return l_; }
  [[nodiscard]] Vec3 U() const { return u_; }
  [[nodiscard]] Vec3 D() const { return d_; }

  [[nodiscard]] Vec3 InAssoluto(Vec3 locale) const { return locale.x * l_ + locale.y * u_ + locale.z * d_; }
  [[nodiscard]] Vec3 InLocale(Vec3 assoluto) const {
    return {Dot(assoluto, l_), Dot(assoluto, u_), Dot(assoluto, d_)};
  }

 private:
  TernaPinza(Vec3 l, Vec3 u, Vec3 d) : l_(l), u_(u), d_(d) {}
  Vec3 l_, u_, d_;
};

}  // namespace sizerion::core
