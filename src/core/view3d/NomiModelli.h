#pragma once
// Which STL model the 3D view shows for each device kind and type, linear family or rotary
// series (the names live in the kind table, core/devices/Dispositivi.h). The models are files
// "<base name>.stl" in the data folder (the program's folder).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/state/TipoDispositivo.h"

namespace sizerion::core {

// The base name for a device kind and the index of its type, family or series; none for an index
// out of range. The shock absorber has one model whatever the index.
[[nodiscard]] std::optional<std::string> NomeBaseModello(TipoDispositivo tipoDispositivo, int indice);

// The model loaded when a device kind is chosen on the first page. The type list then shows its
// third item, whose model this is for the gripper and the linear actuator; the rotary actuator
// loads its first series and the shock absorber its only model.
[[nodiscard]] std::optional<std::string> NomeBaseModelloScelta(TipoDispositivo tipoDispositivo);

// Every base name, each once, in the order of the kinds and indices.
[[nodiscard]] std::vector<std::string> TuttiNomiBaseModelli();

// The model file of a base name in the data folder.
[[nodiscard]] std::string PercorsoModello(const std::string& cartellaDati, const std::string& nomeBase);

// The message shown when a model file cannot be loaded (file and reason of the ErroreFile).
[[nodiscard]] std::string TestoErroreModello(bool inglese, const std::string& file,
                                             const std::string& motivo);

}  // namespace sizerion::core
