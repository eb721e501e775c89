#pragma once
// The load's weight in the stored forces of the linear route. While the user is on the linear
// application page (entered from the component page) or past it, the force that ForzaPeso names
// carries the weight, stored mass × 9.81, on top of the force the user entered; before that page,
// and in project files, the forces are free of it.

#include <cstdint>

#include "core/state/StatoApplicazione.h"

namespace sizerion::core {

inline constexpr double kAccelerazioneGravita = 9.81;

// The force that carries the weight for an orientation code: "Xy" and "Yx" put the load's weight
// on G (2), "Xz" and "Yz" on F (1), "Zx" and "Zy" on L (0).
[[nodiscard]] std::uint8_t ForzaPesoDaOrientamento(std::uint8_t orientamento);

// The force of the family's record that a ForzaPeso value names (family 6: 0 Fy, 1 Fx, 2 Fz). Null
// when the record has no such force (the T27 slides have only F) or the family is not 0..6.
[[nodiscard]] float* ForzaPesoRecord(StatoApplicazione& stato, int famiglia, std::uint8_t forzaPeso);

// Adds the weight of the record's stored mass to that force (aggiungi true) or takes it out. False,
// with nothing changed, when ForzaPesoRecord has no force for it.
bool SpostaPeso(StatoApplicazione& stato, int famiglia, std::uint8_t forzaPeso, bool aggiungi);

}  // namespace sizerion::core
