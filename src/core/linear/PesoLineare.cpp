#include "core/linear/PesoLineare.h"

#include "core/linear/RecordLineare.h"

namespace sizerion::core {

std::uint8_t ForzaPesoDaOrientamento(std::uint8_t orientamento) {
  switch (orientamento) {
    case 0:
    case 2:
      return 2;
    case 1:
    case 3:
      return 1;
    default:
      return 0;
  }
}

float* ForzaPesoRecord(StatoApplicazione& stato, int famiglia, std::uint8_t forzaPeso) {
  switch (famiglia) {
    case 3:
      return forzaPeso == 1 ? &stato.DatiSlittaT27.ForzaF : nullptr;
    case 6: {
      TALNORV& r = stato.DatiUnitaNORV;
      return forzaPeso == 0 ? &r.Fy : forzaPeso == 1 ? &r.Fx : forzaPeso == 2 ? &r.Fz : nullptr;
    }
    case 0:
    case 1:
    case 2:
    case 4:
    case 5:
      return ConRecordLineare(stato, famiglia, [forzaPeso](auto& r) -> float* {
        if constexpr (requires { r.ForzaL; }) {
          return forzaPeso == 0   ? &r.ForzaL
                 : forzaPeso == 1 ? &r.ForzaF
                 : forzaPeso == 2 ? &r.ForzaG
                                  : nullptr;
        } else {
          return nullptr;
        }
      });
    default:
      return nullptr;
  }
}

bool SpostaPeso(StatoApplicazione& stato, int famiglia, std::uint8_t forzaPeso, bool aggiungi) {
  float* forza = ForzaPesoRecord(stato, famiglia, forzaPeso);
  if (!forza) return false;
  const float massa = ConRecordLineare(stato, famiglia, [](const auto& r) { return r.Massa; });
  // The weight is rounded to a Single like any stored force, so that taking it out of a force it
  // was added to gives back that force exactly when no rounding occurred in between (0 stays 0).
  const double peso = static_cast<float>(static_cast<double>(massa) * kAccelerazioneGravita);
  *forza = static_cast<float>(static_cast<double>(*forza) + (aggiungi ? peso : -peso));
  return true;
}

}  // namespace sizerion::core
