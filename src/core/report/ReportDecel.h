#pragma once
// The shock absorber report page: the linear or rotary load with its speeds, the energy figures and
// the chosen shock absorber, on the common frame.

#include "core/report/CorniceReport.h"
#include "core/report/PaginaReport.h"
#include "core/shock/TDatiDecel.h"
#include "core/shock/TDecel.h"

namespace sizerion::core {

// `decel` as the last verification left it; `scelto` the catalogue record at `decel.IndiceSel`.
// The work, the three energies after it and the chosen block print "?" when `decel.IndiceSel` is -1
// or no record is given (an index the catalogue does not hold).
[[nodiscard]] PaginaReport ReportDecel(const TDecel& decel, const DatiCornice& dati,
                                       const TDatiDecel* scelto);

}  // namespace sizerion::core
