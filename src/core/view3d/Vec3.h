#pragma once
// A point or direction of the 3D scene, in double precision. Scene coordinates are scene units
// (100 mm for the component model); the STL meshes keep their single-precision millimetres.

#include <cmath>

namespace sizerion::core {

struct Vec3 {
  double x = 0, y = 0, z = 0;

  friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
  friend constexpr Vec3 operator*(double k, Vec3 a) { return {k * a.x, k * a.y, k * a.z}; }
  friend constexpr Vec3 operator*(Vec3 a, double k) { return k * a; }
  friend constexpr bool operator==(Vec3 a, Vec3 b) = default;
};

[[nodiscard]] constexpr double Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
[[nodiscard]] constexpr Vec3 Cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
[[nodiscard]] inline double Length(Vec3 a) { return std::sqrt(Dot(a, a)); }
// The unit vector along a; a zero vector stays zero.
[[nodiscard]] inline Vec3 Normalized(Vec3 a) {
  const double l = Length(a);
  return l > 0 ? (1.0 / l) * a : a;
}

}  // namespace sizerion::core
