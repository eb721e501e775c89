#pragma once
// How a vector of the absolute frame (Z up) reads in the gripper's catalogue frame, for the six
// orientation codes (buttons "Xy", "Xz", "Yx", "Yz", "Zx", "Zy": first letter the absolute axis of x_c,
// second that of y_c) and the sign buttons. The 3D view places the gripper model by the same table.

#include <array>
#include <cstdint>

namespace sizerion::core {

using Vettore3 = std::array<double, 3>;

inline constexpr std::uint8_t kNumeroOrientamenti = 6;

// (V_xc, V_yc, V_zc) for the code and sign ("+" down when positivo). A code outside 0..5 maps every
// component to NaN, so nothing computed from it can pass a check.
[[nodiscard]] Vettore3 MappaOrientamento(std::uint8_t codice, bool positivo, const Vettore3& v);

}  // namespace sizerion::core
