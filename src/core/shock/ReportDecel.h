#pragma once
// The shock absorber report page: the linear or rotary load with its speeds, the energy figures and
// the chosen shock absorber, on the common frame.

#include <string>
#include <vector>

#include "core/report/CorniceReport.h"
#include "core/report/PaginaReport.h"
#include "core/shock/TDatiDecel.h"
#include "core/shock/TDecel.h"

namespace sizerion::core {

// `decel` as the last verification left it; `scelto` the catalogue record at `decel.IndiceSel`.
// The work, the three energies after it and the chosen block print "?" when `decel.IndiceSel` is -1
// or no record is given (an index the catalogue does not hold).
// `decisione` is the "What decided" block (DecisioneProgetto), printed beside the chosen model.
[[nodiscard]] PaginaReport ReportDecel(const TDecel& decel, const DatiCornice& dati, const TDatiDecel* scelto,
                                       const std::vector<std::string>& decisione = {});

}  // namespace sizerion::core
