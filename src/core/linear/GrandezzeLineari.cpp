#include "core/linear/GrandezzeLineari.h"

namespace sizerion::core {

double ForzaRichiestaLineare(float massa, std::int32_t corsa, float tempo) {
  const double t = tempo;
  return 4.5 * massa * corsa / 1000.0 / (t * t);
}

double VelocitaMediaLineare(std::int32_t corsa, float tempo) { return corsa / 1000.0 / tempo; }

double SpintaAlesaggio(std::int32_t alesaggio, float pressione) {
  // 2.199114857512855 is 0.7·π: the piston area times an efficiency of 0.7; 0.1 turns bar·mm² into N.
  const double r = alesaggio / 2.0;
  return r * r * 2.199114857512855 * 0.1 * pressione;
}

}  // namespace sizerion::core
