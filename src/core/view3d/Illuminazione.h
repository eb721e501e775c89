#pragma once
// The lighting of the 3D view, shared by the OpenGL view and the software renderer so both draw
// the same picture: an ambient term and two point lights that travel with the camera (one at the
// camera, one above and to its left), each with a constant attenuation of 1.5. Faces are lit from
// either side, since STL files do not agree on their winding.

#include <array>

#include "core/view3d/CameraOrbitale.h"
#include "core/view3d/ContenutoScena.h"

namespace sizerion::core {

struct Illuminazione {
  static constexpr double kAmbiente = 0.15;
  static constexpr double kAttenuazione = 1.5;
  // Diffuse intensity of each light before the attenuation.
  static constexpr std::array<double, 2> kDiffusa = {0.85, 0.6};

  [[nodiscard]] static std::array<Vec3, 2> PosizioniLuci(const CameraOrbitale& camera) {
    const Vec3 p = camera.Posizione();
    return {p, p + 10.0 * camera.Alto() - 5.0 * camera.Destra()};
  }

  // The brightness factor (0..1) of a face with unit normal n at point p.
  [[nodiscard]] static double Intensita(Vec3 n, Vec3 p, const std::array<Vec3, 2>& luci) {
    double i = kAmbiente;
    for (std::size_t k = 0; k < luci.size(); ++k) {
      const double c = Dot(n, Normalized(luci[k] - p));
      i += kDiffusa[k] / kAttenuazione * (c < 0 ? -c : c);
    }
    return i < 1 ? i : 1;
  }

  [[nodiscard]] static ColoreScena Illumina(ColoreScena base, double intensita) {
    const auto k = [&](std::uint8_t c) { return static_cast<std::uint8_t>(c * intensita + 0.5); };
    return {k(base.r), k(base.g), k(base.b)};
  }
};

}  // namespace sizerion::core
