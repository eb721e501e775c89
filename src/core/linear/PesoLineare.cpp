#include "core/linear/PesoLineare.h"

#include <cmath>

#include "core/linear/RecordLineare.h"
#include "core/text/FormatoNumeri.h"

namespace sizerion::core {
namespace {

// The force field takes the value and the record takes the field's value, which is what its text
// shows.
float ValoreCampoForza(double forza, int decimali) {
  return static_cast<float>(ArrotondaComeTesto(forza, decimali));
}

}  // namespace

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

bool SpostaPeso(StatoApplicazione& stato, int famiglia, std::uint8_t forzaPeso, bool aggiungi,
                int decimaliForza) {
  float* forza = ForzaPesoRecord(stato, famiglia, forzaPeso);
  if (!forza) return false;
  const float massa = ConRecordLineare(stato, famiglia, [](const auto& r) { return r.Massa; });
  const double peso = static_cast<double>(massa) * kAccelerazioneGravita;
  *forza = ValoreCampoForza(static_cast<double>(*forza) + (aggiungi ? peso : -peso), decimaliForza);
  return true;
}

bool IngressoConPeso(StatoApplicazione& stato, int famiglia, std::uint8_t orientamento, int decimaliForza) {
  stato.ForzaPeso = ForzaPesoDaOrientamento(orientamento);
  return SpostaPeso(stato, famiglia, stato.ForzaPeso, true, decimaliForza);
}

bool TogliPeso(StatoApplicazione& stato, int famiglia, int decimaliForza) {
  return SpostaPeso(stato, famiglia, stato.ForzaPeso, false, decimaliForza);
}

bool SoloPeso(StatoApplicazione& stato, int famiglia, int decimaliForza) {
  float* forza = ForzaPesoRecord(stato, famiglia, stato.ForzaPeso);
  if (!forza) return false;
  const float massa = ConRecordLineare(stato, famiglia, [](const auto& r) { return r.Massa; });
  *forza = ValoreCampoForza(static_cast<double>(massa) * kAccelerazioneGravita, decimaliForza);
  return true;
}

EsitoCambioMassa CambiaMassa(StatoApplicazione& stato, int famiglia, double nuovaMassa, int decimaliForza) {
  EsitoCambioMassa esito;
  if (famiglia < 0 || famiglia > 6) return esito;
  const float massa = ConRecordLineare(stato, famiglia, [](const auto& r) { return r.Massa; });
  const double differenza = nuovaMassa - static_cast<double>(massa);
  if (std::fabs(differenza) < 0.0001) return esito;
  if (float* forza = ForzaPesoRecord(stato, famiglia, stato.ForzaPeso)) {
    *forza =
        ValoreCampoForza(differenza * kAccelerazioneGravita + static_cast<double>(*forza), decimaliForza);
    esito.Avviso = stato.Tr("Attenzione:\rè stata aggiornata anche la forza ", "Important:\rthe force ") +
                   NomeForzaPeso(famiglia, stato.ForzaPeso) + stato.Tr("", " has been updated as well");
  }
  ConRecordLineare(stato, famiglia, [nuovaMassa](auto& r) { r.Massa = static_cast<float>(nuovaMassa); });
  esito.MassaCambiata = true;
  return esito;
}

std::string NomeForzaPeso(int famiglia, std::uint8_t forzaPeso) {
  static constexpr const char* kNomi[3] = {"L", "F", "G"};
  static constexpr const char* kNomiNORV[3] = {"Fy", "Fx", "Fz"};
  if (forzaPeso > 2) return {};
  return famiglia == 6 ? kNomiNORV[forzaPeso] : kNomi[forzaPeso];
}

}  // namespace sizerion::core
