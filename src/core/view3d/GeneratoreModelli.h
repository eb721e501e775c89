#pragma once
// The sample component models delivered in the data folder, built from boxes, cylinders and
// cones so that each looks like its component. `sizerion-cli model generate DIR` writes them.
//
// Every model is in millimetres with the component's main axis (gripper axis, stroke, rotation
// axis, plunger) along z, which the orientation maps onto the catalogue x axis; the jaws of the
// grippers move along x, and the carriage or table of the linear actuators faces +y. A gripper's
// origin is the centre of its gripping area, between the fingertips, and its body lies along +z:
// in the start-up orientation (Zx, "+") the gripper hangs over its part with the fingers pointing
// down, as the load page's picture shows it.

#include <string>
#include <vector>

#include "core/view3d/MeshStl.h"

namespace sizerion::core {

struct ModelloEsempio {
  std::string NomeBase;
  MeshStl Mesh;
};

// One model for every base name of TuttiNomiBaseModelli, in that order.
[[nodiscard]] std::vector<ModelloEsempio> GeneraModelliEsempio();

}  // namespace sizerion::core
