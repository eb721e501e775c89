#pragma once
// The linear units NORV (linear family 6): the load check over forces and moments along three axes,
// the order code, and the verification behind Next of the linear application page.

#include <cstdint>
#include <string>
#include <vector>

#include "core/devices/FamigliaLineare.h"
#include "core/linear/CatalogoNORV.h"
#include "core/linear/TALNORV.h"
#include "core/verify/Traccia.h"

namespace sizerion::core {

struct Catalogo;

inline constexpr std::int32_t kFamigliaNORV = NumeroFamiglia(FamigliaLin::UnitaNORV);

// The cushion lengths of the units are kept under the slides' family code, keyed by the version.
inline constexpr std::int32_t kFamigliaLunghezzeNORV = 4;

// The mounting letter the application needs: vertical for the orientations "Xz" and "Yz" (1 and
// 3), horizontal for the others.
[[nodiscard]] char MontaggioNORV(std::uint8_t orientamento);

// Forces and moments in three load cases (no cushioning force, then plus and minus it, with the
// version's second cushion length): each passes when Mx/MxMax + My/MyMax + Mz/MzMax + Fy/FyMax +
// Fz/FzMax <= 1, every term with its sign. A unit without a cushion length for its version, or with
// a limit of 0, fails.
[[nodiscard]] bool VerificaCarichiNORV(const Catalogo& catalogo, const TALNORV& applicazione,
                                       const TDatiALNORV& unita, Traccia* traccia = nullptr);

// The 18-character code as the verification lists it, sensor, fixing and (for vertical units)
// spring still open.
[[nodiscard]] std::string CodiceNORV(const TDatiALNORV& unita);

// Checks one unit in the verification's order: pressure range, mounting, stroke range, the
// version's speed limit, net thrust, loads, kinetic energy.
[[nodiscard]] bool VerificaUnitaNORV(const Catalogo& catalogo, const TALNORV& applicazione,
                                     const TDatiALNORV& unita, Traccia* traccia = nullptr);

// The verification: outside 3 to 7 bar the two Italian message lines (the pressure with two
// decimals and the given separator; each unit's trace then ends in its failed pressure check), else
// the codes of the admissible units in catalogue order. `recordRighe`, when given, receives the
// catalogue index behind each line (-1 for a message line).
[[nodiscard]] std::vector<std::string> VerificaNORV(const Catalogo& catalogo, const TALNORV& applicazione,
                                                    const TracciaPerElemento& tracce = {},
                                                    char separatore = '.',
                                                    std::vector<std::int32_t>* recordRighe = nullptr);

}  // namespace sizerion::core
