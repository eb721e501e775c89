#pragma once
// The gripper report of the current state: the route's record and, for the chosen gripper, its
// catalogue record. Shared by the program's "Print Report" and `sizerion-cli report`.

#include <cstdint>
#include <optional>

#include "core/catalog/Catalogo.h"
#include "core/gripper/ReportPinza.h"
#include "core/state/StatoApplicazione.h"

namespace sizerion::core {

// The chosen gripper's printed values; nothing when the index is -1 or outside the catalogue.
[[nodiscard]] std::optional<PinzaScelta> PinzaSceltaDaCatalogo(const TArrDatiPinze& pinze,
                                                               std::int32_t indiceSel);

[[nodiscard]] PaginaReport ReportPinzaDaStato(const StatoApplicazione& stato, const Catalogo& catalogo,
                                              const DatiCornice& dati);

}  // namespace sizerion::core
