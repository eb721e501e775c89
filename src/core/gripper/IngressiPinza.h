#pragma once
// The gripper route's numeric inputs that have a range, with the record field each one fills. The
// offsets, forces, accelerations, the angular speed and the radii (whose sign says on which side of
// the axis the load turns) are signed and take any number.

#include <vector>

#include "core/gripper/TPinza.h"
#include "core/state/Ingresso.h"

namespace sizerion::core {

inline constexpr Ingresso kIngressoMassaPinza = IngressoNonNegativo("edtMassa", "kg", 3, 100000);
// L, S, T and d are lengths. A gripping area of size 0 is the engine's own case (it takes 0.01 mm),
// so 0 is admitted.
inline constexpr Ingresso kIngressoParL = IngressoNonNegativo("edtPrL", "mm", 2);
inline constexpr Ingresso kIngressoParS = IngressoNonNegativo("edtPrS", "mm", 2);
inline constexpr Ingresso kIngressoParT = IngressoNonNegativo("edtPrT", "mm", 2);
inline constexpr Ingresso kIngressoParD = IngressoNonNegativo("edtPrd", "mm", 2);
inline constexpr Ingresso kIngressoCoeffAttr = IngressoNonNegativo("edtCoeffAttr", "", 2, 1);

[[nodiscard]] std::vector<ValoreIngresso> IngressiPinza(const TPinza& pinza);

}  // namespace sizerion::core
