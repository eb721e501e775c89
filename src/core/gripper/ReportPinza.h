#pragma once
// The gripper report page: the load definition, the static or dynamic load case, the pressure, the
// equivalent forces and the chosen gripper, on the common frame.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/gripper/TPinza.h"
#include "core/report/CorniceReport.h"
#include "core/report/PaginaReport.h"

namespace sizerion::core {

inline constexpr std::string_view kFileGeometriaPresa = "GeometriaPresa.png";

// The five values the report prints of the chosen gripper, copied from its catalogue record
// (`Tipo`, `Famiglia`, `Codice`, `Descrizione`, `MassaPinza`).
struct PinzaScelta {
  std::uint8_t Tipo = 0;  // index into the gripper type list
  std::string Famiglia;
  std::string Codice;
  std::string Descrizione;
  float MassaPinza = 0;  // kg
};

// `scelta` is the catalogue record at `pinza.IndiceSel`. The chosen-gripper block prints "?" five
// times when `pinza.IndiceSel` is -1 or when no record is given (an index the catalogue does not hold).
// `decisione` is the "What decided" block (DecisioneProgetto), printed beside the chosen gripper.
[[nodiscard]] PaginaReport ReportPinza(const TPinza& pinza, const DatiCornice& dati,
                                       const std::optional<PinzaScelta>& scelta,
                                       const std::vector<std::string>& decisione = {});

}  // namespace sizerion::core
