#pragma once
// Figures of the linear actuator checks that several families compute alike from the application
// record, in double; each family rounds one to a Single where it keeps the figure as one. A time of
// 0 gives an infinite or undefined figure, which then fails every check that uses it.

#include <cstdint>

namespace sizerion::core {

// Force needed to move the mass over the stroke in the time, N: 4.5 · m · stroke/1000 / time².
[[nodiscard]] double ForzaRichiestaLineare(float massa, std::int32_t corsa, float tempo);

// Mean speed over the stroke, m/s: stroke/1000 / time.
[[nodiscard]] double VelocitaMediaLineare(std::int32_t corsa, float tempo);

// Thrust of a cylinder of that bore at that pressure, N: (bore/2)² · 0.7·π · 0.1 · pressure.
[[nodiscard]] double SpintaAlesaggio(std::int32_t alesaggio, float pressione);

}  // namespace sizerion::core
