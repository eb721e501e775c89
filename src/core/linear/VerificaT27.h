#pragma once
// The verification of the slide series T27 (linear family 3): speed and pressure range of the
// series, thrust, the speed-mass limit curves of the slide interpolated in the load dimension L (an
// extra vertical curve for the mountings "Xz" and "Yz") and the kinetic energy. Speeds of the curves
// are in mm/s.

#include <cstddef>
#include <string>
#include <vector>

#include "core/linear/CatalogoT27.h"
#include "core/linear/TALT27.h"
#include "core/verify/Traccia.h"

namespace sizerion::core {

struct Catalogo;

// Admissible speed (mm/s) of one curve at the mass: VelAmmessa1 below Massa1, 0 above Massa2, the
// power law through both corners between them (both ends included).
[[nodiscard]] float VelCurvaVM(const TCurvaVM& curva, float massa);

// The vertical curve of a catalogue record: 0 below MassaV1, +infinity above MassaV2, the power law
// between them.
[[nodiscard]] float VelVerticaleT27(const TDatiALT27& record, float massa);

// The curve check of catalogue record `indice` at the speed (mm/s): the curve set is interpolated
// linearly in QuotaL between the two curves that bracket it (extrapolated from the first two below
// the first curve). A record without a curve set, a set of one curve, an L above the last curve or
// two bracketing curves of equal QuotaL admit nothing.
[[nodiscard]] bool VerificaCurveT27(const Catalogo& catalogo, const TALT27& app, std::size_t indice,
                                    float velocita, Traccia* t = nullptr);

// The order code of a record for the stroke: prefix, Taglia2Str, fixed character, Corsa3Str.
[[nodiscard]] std::string CodiceT27(const TDatiALT27& record, std::int32_t corsa);

// Stroke, thrust, curves and energy of one catalogue record, in that order (the first failure
// decides). Speed and pressure range are checked by VerificaT27, before any record.
[[nodiscard]] bool VerificaRecordT27(const Catalogo& catalogo, const TALT27& app, std::size_t indice,
                                     Traccia* t = nullptr);

// The lines of the verification: the codes of the admissible records in catalogue order, or the two
// Italian message lines when the speed (0.03 to 0.5 m/s) or the pressure (2 to 8 bar) is out of range.
// Each record's trace begins with those two ranges of the series, as far as they were checked.
// `recordRighe`, when given, receives the catalogue index behind each line (-1 for a message line).
[[nodiscard]] std::vector<std::string> VerificaT27(const Catalogo& catalogo, const TALT27& app,
                                                   char separatore = '.',
                                                   const TracciaPerElemento& tracce = {},
                                                   std::vector<std::int32_t>* recordRighe = nullptr);

}  // namespace sizerion::core
