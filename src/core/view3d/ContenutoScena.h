#pragma once
// What one frame of the 3D view draws, as plain data for either renderer (OpenGL or the software
// rasteriser): placed meshes, lines and the axis letters.

#include <cstdint>
#include <vector>

#include "core/view3d/Affine3.h"
#include "core/view3d/MeshStl.h"

namespace sizerion::core {

struct ColoreScena {
  std::uint8_t r = 0, g = 0, b = 0;
  friend constexpr bool operator==(ColoreScena, ColoreScena) = default;
};

// A mesh drawn through a placement. The mesh belongs to the scene (or to the fixed primitives)
// and outlives the content.
struct OggettoScena {
  const MeshStl* mesh = nullptr;
  Affine3 posa;
  ColoreScena colore;
};

struct LineaScena {
  Vec3 da, a;
  ColoreScena colore;
};

// A letter written on the screen at the projection of `punto`, moved `spostamentoX` pixels right.
struct EtichettaScena {
  Vec3 punto;
  char testo = ' ';
  ColoreScena colore;
  int spostamentoX = 0;
};

struct ContenutoScena {
  std::vector<OggettoScena> oggetti;
  std::vector<LineaScena> linee;
  std::vector<EtichettaScena> etichette;
};

}  // namespace sizerion::core
