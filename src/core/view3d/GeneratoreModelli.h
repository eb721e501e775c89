#pragma once
// The sample component models delivered in the data folder, built from boxes, cylinders and
// cones so that each looks like its component. `sizerion-cli model generate DIR` writes them.
//
// Every model is in millimetres. The main axis of a gripper, rotary actuator or shock absorber
// (gripper axis, rotation axis, plunger) lies along z, which the orientation maps onto the catalogue
// x axis; the jaws of the grippers move along x. A linear actuator travels along -x, which the
// orientation maps onto the frame's first axis L, the axis of its force F (so "Xz" and "Yz" show it
// travelling vertically, as the weight rule of the linear families has it), and its carriage or table
// faces +y, the axis of its force G. A gripper's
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
