#pragma once
// The unit solids the scene places by an affine map: a cylinder and a cone of radius 1 from
// z = 0 to z = 1, and a sphere of radius 1 at the origin. Built once, shared for the whole run.

#include "core/view3d/MeshStl.h"

namespace sizerion::core {

struct PrimitiveScena {
  MeshStl cilindro;
  MeshStl cono;
  MeshStl sfera;

  [[nodiscard]] static const PrimitiveScena& Istanza();
};

}  // namespace sizerion::core
