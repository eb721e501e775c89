#include "core/gripper/Orientamento.h"

#include <limits>

namespace sizerion::core {

Vettore3 MappaOrientamento(std::uint8_t codice, bool positivo, const Vettore3& v) {
  const double x = v[0], y = v[1], z = v[2];
  switch (codice) {
    case 0:
      return positivo ? Vettore3{x, y, z} : Vettore3{-x, -y, z};
    case 1:
      return positivo ? Vettore3{x, -z, y} : Vettore3{-x, z, y};
    case 2:
      return positivo ? Vettore3{y, -x, z} : Vettore3{-y, x, z};
    case 3:
      return positivo ? Vettore3{y, z, x} : Vettore3{-y, -z, x};
    case 4:
      return positivo ? Vettore3{z, x, y} : Vettore3{-z, -x, y};
    // For Zy the "-" button reverses x_c and z_c, not x_c and y_c as for the other codes.
    case 5:
      return positivo ? Vettore3{z, -y, x} : Vettore3{-z, -y, -x};
    default: {
      const double nan = std::numeric_limits<double>::quiet_NaN();
      return {nan, nan, nan};
    }
  }
}

}  // namespace sizerion::core
