/*
 * Computes, as plain values, what the radius and rotation-axis controls of the dynamic page hold
 * after each user action, and which radius an opened project yields.
 */
#include "core/gripper/RaggioRotazione.h"

namespace sizerion::core {

int AsseRaggio(const Vettore3& vettoreRaggio) {
  // Example: vector (0, -25, 40) gives 1, since X is 0 and Y is the first non-zero component.
  if (vettoreRaggio[0] != 0) return 0;
  if (vettoreRaggio[1] != 0) return 1;
  return 2;
}

StatoRaggio AccettaRaggio(int asse, double valore) {
  StatoRaggio s;
  s.Raggio = static_cast<float>(valore);
  // The value is cast to float first, so Raggio and the vector component hold the same rounded
  // number; asse must be 0, 1 or 2.
  s.Vettore[static_cast<std::size_t>(asse)] = s.Raggio;
  return s;
}

CampiRaggio EntraCampoRaggio(const std::array<double, 3>& valori, int asse) {
  CampiRaggio c;
  const auto k = static_cast<std::size_t>(asse);
  // Valori and Vettore start zeroed, so only the entered axis keeps its value and the other two
  // fields are cleared.
  c.Valori[k] = valori[k];
  c.Vettore[k] = valori[k];
  return c;
}

PulsantiRaggio PulsantiRaggioPerAsse(int asseRotazione) {
  switch (asseRotazione) {
    case 0:
      return {1, 0};
    case 1:
      return {0, 1};
    // Axis 2 and any other value give X down with Z disabled.
    default:
      return {0, 2};
  }
}

float RaggioDaProgetto(float raggioX, float raggioY, float raggioZ, float raggioPrecedente) {
  // Same X, Y, Z order as AsseRaggio; e.g. radii (0, 30, 0) give 30.
  if (raggioX != 0) return raggioX;
  if (raggioY != 0) return raggioY;
  if (raggioZ != 0) return raggioZ;
  return raggioPrecedente;
}

}  // namespace sizerion::core
