#pragma once
// Builds meshes from simple solids (boxes, cylinders, cones, spheres), each closed and wound
// counter-clockwise seen from outside. Used for the arrows and the marker of the 3D scene and for
// the sample component models.

#include "core/view3d/Affine3.h"
#include "core/view3d/MeshStl.h"

namespace sizerion::core {

class CostruttoreMesh {
 public:
  explicit CostruttoreMesh(MeshStl& mesh) : mesh_(mesh) {}

  // The placement applied to the solids added after it (rotations and translations only, so the
  // winding stays outward).
  void ImpostaPosa(const Affine3& posa) { posa_ = posa; }
  void AzzeraPosa() { posa_ = Affine3{}; }

  void Scatola(Vec3 minimo, Vec3 massimo);
  // A closed cylinder from the centre of one end to the centre of the other.
  void Cilindro(Vec3 base, Vec3 cima, double raggio, int lati = 32);
  // A closed cone from the centre of its base to its tip.
  void Cono(Vec3 base, Vec3 punta, double raggio, int lati = 32);
  void Sfera(Vec3 centro, double raggio, int meridiani = 24, int paralleli = 12);

 private:
  void Triangolo(Vec3 a, Vec3 b, Vec3 c);
  void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);

  MeshStl& mesh_;
  Affine3 posa_{};
};

// A rotation by `gradi` degrees about the axis through the origin (right-hand rule), followed by
// the translation `spostamento`.
[[nodiscard]] Affine3 Rotazione(Vec3 asse, double gradi, Vec3 spostamento = {});

}  // namespace sizerion::core
