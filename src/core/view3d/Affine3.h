#pragma once
// An affine map of the scene: p -> X·p.x + Y·p.y + Z·p.z + T. The columns need not be unit or
// orthogonal (the component model is scaled from millimetres and turned in one map).

#include "core/view3d/Vec3.h"

namespace sizerion::core {

struct Affine3 {
  Vec3 X{1, 0, 0};
  Vec3 Y{0, 1, 0};
  Vec3 Z{0, 0, 1};
  Vec3 T{};

  [[nodiscard]] constexpr Vec3 Applica(Vec3 p) const { return p.x * X + p.y * Y + p.z * Z + T; }
  // Maps a direction: the translation does not apply.
  [[nodiscard]] constexpr Vec3 ApplicaDirezione(Vec3 d) const { return d.x * X + d.y * Y + d.z * Z; }
  // This map after `prima`: p -> this(prima(p)).
  [[nodiscard]] constexpr Affine3 Dopo(const Affine3& prima) const {
    return {ApplicaDirezione(prima.X), ApplicaDirezione(prima.Y), ApplicaDirezione(prima.Z),
            Applica(prima.T)};
  }
};

}  // namespace sizerion::core
