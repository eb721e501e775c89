#pragma once
// The falling branch of the speed limit curves of the linear families: a straight line in log-log
// coordinates through (m1, v1) and (m2, v2), evaluated at the mass m. Every step is rounded to a
// float, as the curves are defined. A degenerate pair of corners (a zero corner, or m1 = m2) gives
// an undefined or infinite exponent and therefore an undefined speed, which admits nothing.

#include <cmath>

namespace sizerion::core {

[[nodiscard]] inline float VelocitaLogLog(float m1, float v1, float m2, float v2, float m) {
  const float k = std::log10(v2 / v1) / std::log10(m2 / m1);
  const float c = v2 / std::pow(m2, k);
  return c * std::pow(m, k);
}

}  // namespace sizerion::core
