/*
 * Adds the load's weight, stored mass × 9.81, to one force of a linear family's record, and later
 * takes it off again. IngressoConPeso picks the force from the orientation code and returns a
 * PesoAggiunto that remembers the force without the weight and the float stored with it.
 * ForzaSenzaPeso, TogliPeso, SoloPeso and CambiaMassa all work from that PesoAggiunto, so they
 * must be given the one IngressoConPeso returned for the same family. ForzaPesoRecord is the
 * single place that maps a family and selector to a float inside stato.
 */
#include "core/linear/PesoLineare.h"

#include <cmath>

#include "core/devices/FamigliaLineare.h"
#include "core/linear/RecordLineare.h"

namespace sizerion::core {
namespace {

// The stored mass is a float and is widened to double before the multiplication, so every caller
// gets the same weight for the same stored mass. For example, 2 kg gives 19.62 N.
double PesoMassa(StatoApplicazione& stato, int famiglia) {
  const float massa = ConRecordLineare(stato, famiglia, [](const auto& r) { return r.Massa; });
  return static_cast<double>(massa) * kAccelerazioneGravita;
}

}  // namespace

// Codes 0 and 2 pick force 2, codes 1 and 3 pick force 1, and any other code picks force 0.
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

// The pointer points into stato, so it stays valid only as long as that record does.
float* ForzaPesoRecord(StatoApplicazione& stato, int famiglia, std::uint8_t forzaPeso) {
  switch (static_cast<FamigliaLin>(famiglia)) {
    case FamigliaLin::SlittaT27:
      return forzaPeso == 1 ? &stato.DatiSlittaT27.ForzaF : nullptr;
    case FamigliaLin::UnitaNORV: {
      TALNORV& r = stato.DatiUnitaNORV;
      return forzaPeso == 0 ? &r.Fy : forzaPeso == 1 ? &r.Fx : forzaPeso == 2 ? &r.Fz : nullptr;
    }
    case FamigliaLin::GuidaISO6432:
    case FamigliaLin::GuidaISO15552:
    case FamigliaLin::SenzaStelo:
    case FamigliaLin::SlittaT28:
    case FamigliaLin::CilindroCG:
      // ConRecordLineare instantiates the lambda for all seven record types, including the NORV
      // and T27 records, which have no ForzaL. The else branch exists so those instantiations
      // compile.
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

std::optional<PesoAggiunto> IngressoConPeso(StatoApplicazione& stato, int famiglia,
                                            std::uint8_t orientamento) {
  // stato.ForzaPeso is set even when no force carries the weight and the function returns none.
  stato.ForzaPeso = ForzaPesoDaOrientamento(orientamento);
  float* forza = ForzaPesoRecord(stato, famiglia, stato.ForzaPeso);
  if (!forza) return std::nullopt;
  PesoAggiunto peso{famiglia, stato.ForzaPeso, static_cast<double>(*forza), 0};
  *forza = static_cast<float>(peso.Senza + PesoMassa(stato, famiglia));
  peso.Con = *forza;
  return peso;
}

double ForzaSenzaPeso(StatoApplicazione& stato, const PesoAggiunto& peso) {
  const float* forza = ForzaPesoRecord(stato, peso.Famiglia, peso.Forza);
  if (!forza) return peso.Senza;
  // A float compared with the float stored from it: unchanged unless a force was typed.
  if (*forza == peso.Con) return peso.Senza;
  // The force was typed after the weight went on, so the weight of the current stored mass is
  // taken off it.
  return static_cast<double>(*forza) - PesoMassa(stato, peso.Famiglia);
}

void TogliPeso(StatoApplicazione& stato, const PesoAggiunto& peso) {
  if (float* forza = ForzaPesoRecord(stato, peso.Famiglia, peso.Forza))
    *forza = static_cast<float>(ForzaSenzaPeso(stato, peso));
}

void SoloPeso(StatoApplicazione& stato, PesoAggiunto& peso) {
  float* forza = ForzaPesoRecord(stato, peso.Famiglia, peso.Forza);
  if (!forza) return;
  // Senza becomes 0 so that Back and a later mass change leave only the weight on the force.
  peso.Senza = 0;
  *forza = static_cast<float>(PesoMassa(stato, peso.Famiglia));
  peso.Con = *forza;
}

EsitoCambioMassa CambiaMassa(StatoApplicazione& stato, int famiglia, double nuovaMassa, PesoAggiunto* peso) {
  EsitoCambioMassa esito;
  if (!FamigliaLineareDi(famiglia)) return esito;
  const float massa = ConRecordLineare(stato, famiglia, [](const auto& r) { return r.Massa; });
  // A mass within 0.0001 kg of the stored one changes nothing, neither the mass nor the force.
  if (std::fabs(nuovaMassa - static_cast<double>(massa)) < 0.0001) return esito;
  // A PesoAggiunto recorded for another family is ignored, and then only the mass changes.
  float* forza = peso && peso->Famiglia == famiglia ? ForzaPesoRecord(stato, famiglia, peso->Forza) : nullptr;
  // Senza is worked out before the mass is written, so a typed force has the old mass's weight
  // taken off. For example, 29.62 N with 2 kg gives 10 N; with a new mass of 3 kg the force
  // becomes 10 + 29.43 = 39.43 N.
  const double senza = forza ? ForzaSenzaPeso(stato, *peso) : 0;
  ConRecordLineare(stato, famiglia, [nuovaMassa](auto& r) { r.Massa = static_cast<float>(nuovaMassa); });
  esito.MassaCambiata = true;
  if (forza) {
    peso->Senza = senza;
    *forza = static_cast<float>(senza + PesoMassa(stato, famiglia));
    peso->Con = *forza;
    esito.Avviso = stato.Tr("Attenzione:\rè stata aggiornata anche la forza ", "Important:\rthe force ") +
                   NomeForzaPeso(famiglia, peso->Forza) + stato.Tr("", " has been updated as well");
  }
  return esito;
}

std::string NomeForzaPeso(int famiglia, std::uint8_t forzaPeso) {
  static constexpr const char* kNomi[3] = {"L", "F", "G"};
  static constexpr const char* kNomiNORV[3] = {"Fy", "Fx", "Fz"};
  // A selector above 2 would index past the end of both three-letter tables.
  if (forzaPeso > 2) return {};
  return FamigliaLineareDi(famiglia) == FamigliaLin::UnitaNORV ? kNomiNORV[forzaPeso] : kNomi[forzaPeso];
}

}  // namespace sizerion::core
