#pragma once
// A triangle mesh as an STL file holds it: three corners per triangle, in the file's units
// (millimetres for the component models). The facet normals of the file are not kept: exporters
// often leave them zero or wrong, so the renderers take the normal from the winding.

#include <cstddef>
#include <vector>

#include "core/view3d/Vec3.h"

namespace sizerion::core {

class MeshStl {
 public:
  [[nodiscard]] std::size_t Triangoli() const { return vertici_.size() / 9; }
  [[nodiscard]] bool Vuota() const { return vertici_.empty(); }
  // x, y, z of corner k (0..2) of triangle i, nine floats per triangle.
  [[nodiscard]] const std::vector<float>& Vertici() const { return vertici_; }
  [[nodiscard]] Vec3 Vertice(std::size_t triangolo, int k) const {
    const float* v = &vertici_[triangolo * 9 + static_cast<std::size_t>(k) * 3];
    return {v[0], v[1], v[2]};
  }
  // The unit normal by the right-hand rule (corners counter-clockwise seen from outside); zero for
  // a degenerate triangle.
  [[nodiscard]] Vec3 Normale(std::size_t triangolo) const;

  // The bounding box; both corners are (0, 0, 0) for an empty mesh.
  [[nodiscard]] Vec3 Minimo() const { return min_; }
  [[nodiscard]] Vec3 Massimo() const { return max_; }

  void Riserva(std::size_t triangoli) { vertici_.reserve(triangoli * 9); }
  void AggiungiTriangolo(Vec3 a, Vec3 b, Vec3 c);
  // Appends whole triangles given as 9·n floats, widening the bounding box as it goes: the readers
  // add a block at a time while it is still in the cache.
  void AggiungiTriangoli(const float* corner, std::size_t triangoli);
  // Appends the triangles of `altra`.
  void Aggiungi(const MeshStl& altra);

  // For readers that fill the corners in bulk: the corner array to write, then RicalcolaLimiti.
  [[nodiscard]] std::vector<float>& VerticiModificabili() { return vertici_; }
  void RicalcolaLimiti();

 private:
  std::vector<float> vertici_;
  Vec3 min_{}, max_{};
};

}  // namespace sizerion::core
