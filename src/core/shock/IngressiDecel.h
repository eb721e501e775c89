#pragma once
// The numeric inputs of the two data pages of the shock absorber route, with the record field each
// one fills. The thrust and the torque are signed; the times keep their upper bound of 100000 s.

#include <vector>

#include "core/shock/TDecel.h"
#include "core/state/Ingresso.h"

namespace sizerion::core {

inline constexpr double kTempoMassimoDecel = 100000;

inline constexpr Ingresso kIngressoMassaDecel = IngressoNonNegativo("edtDecMassa", "kg", 2);
inline constexpr Ingresso kIngressoCorsaDecel = IngressoPositivo("edtDecStroke", "mm", 1);
inline constexpr Ingresso kIngressoFreqLinDecel = IngressoNonNegativo("edtDecNLin", "cycles/h", 2);
inline constexpr Ingresso kIngressoSpintaDecel = IngressoConSegno("edtDecFd", "N", 2);
inline constexpr Ingresso kIngressoTempoLinDecel =
    IngressoPositivo("edtDecTimeL", "s", 4, kTempoMassimoDecel);
inline constexpr Ingresso kIngressoKLinDecel = IngressoPositivo("edtDecKCoeffL", "", 1);

inline constexpr Ingresso kIngressoInerziaDecel = IngressoNonNegativo("edtDecInerzia", "kg m²", 2);
inline constexpr Ingresso kIngressoCoppiaDecel = IngressoConSegno("edtDecCoppia", "Nm", 2);
inline constexpr Ingresso kIngressoFreqRotDecel = IngressoNonNegativo("edtDecNRot", "cycles/h", 2);
inline constexpr Ingresso kIngressoCorsaAngDecel = IngressoPositivo("edtDecStrokeAng", "°", 2);
inline constexpr Ingresso kIngressoTempoRotDecel =
    IngressoPositivo("edtDecTimeR", "s", 4, kTempoMassimoDecel);
inline constexpr Ingresso kIngressoKRotDecel = IngressoPositivo("edtDecKCoeffR", "", 1);
// The lever from the rotation axis to the shock absorber.
inline constexpr Ingresso kIngressoDistanzaDecel = IngressoPositivo("edtDecD", "mm", 1);

// The inputs of the page the record's load kind uses (Lineare), with the stored values (the distance
// in mm, as its field shows it).
[[nodiscard]] std::vector<ValoreIngresso> IngressiDecel(const TDecel& decel);

}  // namespace sizerion::core
