#pragma once
// The rules of the rotation axis and radius buttons and fields of the gripper's dynamic page. The
// rotation axis itself takes no part in the computation: the centripetal term acts along the
// radius axis, which the radius vector tells.

#include <array>
#include <cstdint>

#include "core/gripper/Orientamento.h"

namespace sizerion::core {

// 0 X, 1 Y, 2 Z: X when the vector's X component is not 0, else Y when its Y component is not 0,
// else Z (also for a zero vector).
[[nodiscard]] int AsseRaggio(const Vettore3& vettoreRaggio);

// After a value is accepted in the radius field of an axis: it becomes Raggio and the only non-zero
// component of the radius vector.
struct StatoRaggio {
  float Raggio = 0;
  Vettore3 Vettore{};
};
[[nodiscard]] StatoRaggio AccettaRaggio(int asse, double valore);

// On entering the radius field of an axis: that radius button goes down, the other two fields are
// set to 0 and the radius vector takes the three field values. Raggio does not change.
struct CampiRaggio {
  std::array<double, 3> Valori{};
  Vettore3 Vettore{};
};
[[nodiscard]] CampiRaggio EntraCampoRaggio(const std::array<double, 3>& valori, int asse);

// On choosing a rotation axis: every radius button and field is enabled except the pair of the
// rotation axis, and the radius button that goes down (Y for axis X, X for axes Y and Z). The
// radius values stay as they are.
struct PulsantiRaggio {
  int Premuto = 0;
  int Disabilitato = 2;
};
[[nodiscard]] PulsantiRaggio PulsantiRaggioPerAsse(int asseRotazione);

// On opening a project: the first of the three stored radius values that is not 0, or the radius
// held before when all three are 0. The radius vector becomes the three stored values.
[[nodiscard]] float RaggioDaProgetto(float raggioX, float raggioY, float raggioZ, float raggioPrecedente);

}  // namespace sizerion::core
