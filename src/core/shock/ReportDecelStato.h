#pragma once
// The shock absorber report of the current state: the route's record and the chosen model's
// catalogue record. Shared by the program's "Print Report" and `sizerion-cli report`.

#include "core/catalog/Catalogo.h"
#include "core/shock/ReportDecel.h"
#include "core/state/StatoApplicazione.h"

namespace sizerion::core {

[[nodiscard]] PaginaReport ReportDecelDaStato(const StatoApplicazione& stato, const Catalogo& catalogo,
                                              const DatiCornice& dati);

}  // namespace sizerion::core
