/*
 * Builds the flat corner array of a mesh and keeps its bounding box current as triangles are
 * added: one at a time, as float blocks from the readers, or as a whole other mesh.
 * RicalcolaLimiti rebuilds the box from scratch after a reader has written the corners directly.
 * The box is always widened from float values, so it bounds exactly the corners that are stored.
 */
#include "core/view3d/MeshStl.h"

#include <algorithm>

namespace sizerion::core {

Vec3 MeshStl::Normale(std::size_t triangolo) const {
  // The cross product of the two edges that leave corner 0: its direction follows the winding, so
  // reversing the corners flips the normal.
  const Vec3 a = Vertice(triangolo, 0);
  return Normalized(Cross(Vertice(triangolo, 1) - a, Vertice(triangolo, 2) - a));
}

void MeshStl::AggiungiTriangolo(Vec3 a, Vec3 b, Vec3 c) {
  // The first triangle seeds the box with corner a, so the (0, 0, 0) box of an empty mesh never
  // takes part in a min or max.
  if (vertici_.empty())
    min_ = max_ = Vec3{static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(a.z)};
  for (const Vec3& p : {a, b, c}) {
    // Each corner is rounded to float before it widens the box, so the box matches the stored
    // values rather than the double inputs.
    const float f[3] = {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)};
    vertici_.insert(vertici_.end(), f, f + 3);
    min_ = {std::min<double>(min_.x, f[0]), std::min<double>(min_.y, f[1]), std::min<double>(min_.z, f[2])};
    max_ = {std::max<double>(max_.x, f[0]), std::max<double>(max_.y, f[1]), std::max<double>(max_.z, f[2])};
  }
}

void MeshStl::Aggiungi(const MeshStl& altra) {
  if (altra.Vuota()) return;
  // Taken before the insert, because after it the mesh is never empty and the zero box would
  // wrongly be merged with the other's.
  const bool eraVuota = Vuota();
  vertici_.insert(vertici_.end(), altra.vertici_.begin(), altra.vertici_.end());
  if (eraVuota) {
    min_ = altra.min_;
    max_ = altra.max_;
  } else {
    min_ = {std::min(min_.x, altra.min_.x), std::min(min_.y, altra.min_.y), std::min(min_.z, altra.min_.z)};
    max_ = {std::max(max_.x, altra.max_.x), std::max(max_.y, altra.max_.y), std::max(max_.z, altra.max_.z)};
  }
}

namespace {

// The box of n corners (x, y, z each), widened into lo and hi.
void Allarga(const float* v, std::size_t n, float lo[3], float hi[3]) {
  // Plain float loops so the compiler can keep the six bounds in registers over a large mesh.
  for (std::size_t i = 0; i < n * 3; i += 3) {
    for (int k = 0; k < 3; ++k) {
      lo[k] = std::min(lo[k], v[i + static_cast<std::size_t>(k)]);
      hi[k] = std::max(hi[k], v[i + static_cast<std::size_t>(k)]);
    }
  }
}

}  // namespace

void MeshStl::AggiungiTriangoli(const float* corner, std::size_t triangoli) {
  if (triangoli == 0) return;
  float lo[3], hi[3];
  // With no corners yet the box starts at the first new corner, e.g. (1, 2, 3) gives lo = hi = (1,
  // 2, 3); otherwise it starts from the current box.
  if (vertici_.empty()) {
    for (int k = 0; k < 3; ++k) lo[k] = hi[k] = corner[k];
  } else {
    lo[0] = static_cast<float>(min_.x), lo[1] = static_cast<float>(min_.y),
    lo[2] = static_cast<float>(min_.z);
    hi[0] = static_cast<float>(max_.x), hi[1] = static_cast<float>(max_.y),
    hi[2] = static_cast<float>(max_.z);
  }
  // Allarga counts corners, so each triangle passes three.
  Allarga(corner, triangoli * 3, lo, hi);
  vertici_.insert(vertici_.end(), corner, corner + triangoli * 9);
  min_ = {lo[0], lo[1], lo[2]};
  max_ = {hi[0], hi[1], hi[2]};
}

void MeshStl::RicalcolaLimiti() {
  if (vertici_.empty()) {
    min_ = max_ = Vec3{};
    return;
  }
  float lo[3] = {vertici_[0], vertici_[1], vertici_[2]};
  float hi[3] = {lo[0], lo[1], lo[2]};
  Allarga(vertici_.data(), vertici_.size() / 3, lo, hi);
  min_ = {lo[0], lo[1], lo[2]};
  max_ = {hi[0], hi[1], hi[2]};
}

}  // namespace sizerion::core
