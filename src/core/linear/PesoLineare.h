#pragma once
// The load's weight in the stored forces of the linear route. While the user is on the linear
// application page (entered from the component page) or past it, the force that ForzaPeso names
// carries the weight, stored mass × 9.81, on top of the force the user entered; before that page,
// and in project files, the forces are free of it.

#include <cstdint>
#include <optional>
#include <string>

#include "core/linear/PaginaLineare.h"
#include "core/state/StatoApplicazione.h"

namespace sizerion::core {

inline constexpr double kAccelerazioneGravita = 9.81;

// The force that carries the weight for an orientation code: "Xy" and "Yx" put the load's weight
// on G (2), "Xz" and "Yz" on F (1), "Zx" and "Zy" on L (0).
[[nodiscard]] std::uint8_t ForzaPesoDaOrientamento(std::uint8_t orientamento);

// The force of the family's record that a ForzaPeso value names (family 6: 0 Fy, 1 Fx, 2 Fz). Null
// when the record has no such force (the T27 slides have only F) or the family is not 0..6.
[[nodiscard]] float* ForzaPesoRecord(StatoApplicazione& stato, int famiglia, std::uint8_t forzaPeso);

// Adds the weight of the record's stored mass to that force (aggiungi true) or takes it out. False,
// with nothing changed, when ForzaPesoRecord has no force for it. The force goes through its page
// field, so the record holds it as the field shows it (with the field's decimals, kDecimaliForze
// unless the user changed them): a weight taken out of a force it was added to gives that force back.
bool SpostaPeso(StatoApplicazione& stato, int famiglia, std::uint8_t forzaPeso, bool aggiungi,
                int decimaliForza = kDecimaliForze);

// The weight operations of the application page on the record of `famiglia` and stato.ForzaPeso,
// each computed in double and stored as its force field shows it (see SpostaPeso). The slides T27
// have only the force F: every operation leaves their record's force alone unless the selector is F.

// Entering the page from the component page: stato.ForzaPeso is chosen by the orientation code and
// the weight is added to that force. True when it was added, which is also when the page shows
// "Solo peso" (only the T27 slides with a selector other than F hide it).
bool IngressoConPeso(StatoApplicazione& stato, int famiglia, std::uint8_t orientamento,
                     int decimaliForza = kDecimaliForze);

// Back from the page: the weight is taken out of the force again.
bool TogliPeso(StatoApplicazione& stato, int famiglia, int decimaliForza = kDecimaliForze);

// "Solo peso": the force becomes the weight alone, stored mass × 9.81.
bool SoloPeso(StatoApplicazione& stato, int famiglia, int decimaliForza = kDecimaliForze);

// A mass accepted on the page. A change smaller than 0.0001 kg does nothing. Otherwise the force is
// shifted by the weight of the change and the record takes the new force, then the new mass; the
// result is the notice to show for 1.2 s ("Attenzione:\rè stata aggiornata anche la forza L", with the
// force's letter; '\r' is the line break), or nothing when only the mass was stored (T27 slides
// without the weight on F).
struct EsitoCambioMassa {
  bool MassaCambiata = false;
  std::optional<std::string> Avviso;
};
EsitoCambioMassa CambiaMassa(StatoApplicazione& stato, int famiglia, double nuovaMassa,
                             int decimaliForza = kDecimaliForze);

// The letter the page gives the force of a selector value: L, F, G; family 6 Fy, Fx, Fz. Empty for a
// value outside 0..2.
[[nodiscard]] std::string NomeForzaPeso(int famiglia, std::uint8_t forzaPeso);

}  // namespace sizerion::core
