#pragma once
// What the 3D view shows for a project, gathered from the application state: the device kind and
// its type, family or series (which model), the orientation, and for the gripper the load fields
// that place the marker and the rotation arrow. The CLI and the reports render a project from it
// the way the program shows it after opening that project.

#include <cstdint>
#include <functional>
#include <string>

#include "core/state/StatoApplicazione.h"
#include "core/view3d/Scena3D.h"

namespace sizerion::core {

class ErroreFile;

struct ParametriVista {
  core::TipoDispositivo TipoDispositivo = core::TipoDispositivo::Pinza;
  int Indice = 0;  // type, linear family or rotary series
  std::uint8_t Orientamento = 4;
  bool Segno = true;
  // Gripper only: gripping distance L and centre-of-gravity offset (mm), rotation axis and the
  // radius vector (mm).
  float ParL = 0, XG = 0, YG = 0, ZG = 0;
  std::uint8_t AsseRot = 2;
  float RaggioX = 0, RaggioY = 0, RaggioZ = 0;
};

// The view of the state's current device kind: the model of its type, linear family, rotary series
// or the shock absorber, in the orientation of the kind's record (the head the kind table reads).
// Throws std::invalid_argument for a kind other than the four and std::out_of_range for a linear
// family other than 0 to 6.
[[nodiscard]] ParametriVista ParametriVistaDaStato(const StatoApplicazione& stato);

// Sets the scene as the program does when it opens such a project: the kind's model from the data
// folder, orientation, model at the origin, and for the gripper the marker, links and arrow. The
// program's side panel and `sizerion-cli view` both build the scene of an opened project here.
//
// Strict (no erroreModello, the command line): throws ErroreFile for a model file that cannot be
// loaded and std::out_of_range for an index, code or axis out of range, in either case before the
// scene changes. Tolerant (the program, which opens such a project all the same): a model file
// that cannot be loaded is handed to erroreModello and the previous model stays; a type without a
// model, an orientation code or a rotation axis out of range leave that part of the scene as it was
// (an orientation code out of range still takes the record's sign).
using ErroreModelloScena = std::function<void(const ErroreFile& errore)>;
void PreparaScena(Scena3D& scena, const ParametriVista& parametri, const std::string& cartellaDati,
                  const ErroreModelloScena& erroreModello = {});

}  // namespace sizerion::core
