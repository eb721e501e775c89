#pragma once
// What the 3D view shows for a project, gathered from the application state: the device kind and
// its type, family or series (which model), the orientation, and for the gripper the load fields
// that place the marker and the rotation arrow. The CLI and the reports render a project from it
// the way the program shows it after opening that project.

#include <cstdint>
#include <string>

#include "core/state/StatoApplicazione.h"
#include "core/view3d/Scena3D.h"

namespace sizerion::core {

struct ParametriVista {
  std::uint8_t TipoDispositivo = 0;
  std::uint8_t Indice = 0;  // type, linear family or rotary series
  std::uint8_t Orientamento = 4;
  bool Segno = true;
  // Gripper only: gripping distance L and centre-of-gravity offset (mm), rotation axis and the
  // radius vector (mm).
  float ParL = 0, XG = 0, YG = 0, ZG = 0;
  std::uint8_t AsseRot = 2;
  float RaggioX = 0, RaggioY = 0, RaggioZ = 0;
};

// The view of the state's current device kind: the model of its type, linear family, rotary series
// or the shock absorber, in the orientation of the kind's record. Throws std::invalid_argument for
// a kind other than 0 to 3 and std::out_of_range for a linear family other than 0 to 6.
[[nodiscard]] ParametriVista ParametriVistaDaStato(const StatoApplicazione& stato);

// Sets the scene as the program does when it opens such a project: orientation, model at the
// origin, the kind's model from the data folder, and for the gripper the marker, links and arrow.
// Throws ErroreFile for a model file that cannot be loaded (the scene keeps its previous model)
// and std::out_of_range for an index, code or axis out of range.
void PreparaScena(Scena3D& scena, const ParametriVista& parametri, const std::string& cartellaDati);

}  // namespace sizerion::core
