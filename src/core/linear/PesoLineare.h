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

// The weight the page added to a force: the family and force (a ForzaPeso value) it went on, the
// force without it and what the record's force held once it was added. The record's force without
// the weight changes only when the user types a force: Back, a mass change, "Solo peso" and the copy
// a save writes all work from these, never from a field's rounded text.
struct PesoAggiunto {
  int Famiglia = -1;
  std::uint8_t Forza = 0;
  double Senza = 0;  // the force without the weight, N
  float Con = 0;     // the record's force with it, as stored
};

// The weight operations of the application page. Each force is computed in double from the stored
// values and stored once as a float; the field then shows it as stored. The slides T27 have only the
// force F: with a selector other than F no force carries the weight.

// Entering the page from the component page: stato.ForzaPeso is chosen by the orientation code and
// the force becomes its stored value + stored mass × 9.81. None when no force carries it (then the
// page does not show "Solo peso").
[[nodiscard]] std::optional<PesoAggiunto> IngressoConPeso(StatoApplicazione& stato, int famiglia,
                                                          std::uint8_t orientamento);

// The force without the weight as the record holds it now: the one kept at entering while the
// record's force is still the one the weight gave it; after the user typed a force, that force less
// the stored mass's weight.
[[nodiscard]] double ForzaSenzaPeso(StatoApplicazione& stato, const PesoAggiunto& peso);

// Back from the page (and the copy a save writes): the force without the weight.
void TogliPeso(StatoApplicazione& stato, const PesoAggiunto& peso);

// "Solo peso": the force becomes the weight alone, stored mass × 9.81 (nothing else on it).
void SoloPeso(StatoApplicazione& stato, PesoAggiunto& peso);

// A mass accepted on the page. A change smaller than 0.0001 kg does nothing. Otherwise, with a weight
// in a force (peso given), that force becomes the force without the weight + new mass × 9.81 and the
// result carries the notice to show for 1.2 s ("Attenzione:\rè stata aggiornata anche la forza L", with
// the force's letter; '\r' is the line break); then the record takes the new mass.
struct EsitoCambioMassa {
  bool MassaCambiata = false;
  std::optional<std::string> Avviso;
};
EsitoCambioMassa CambiaMassa(StatoApplicazione& stato, int famiglia, double nuovaMassa, PesoAggiunto* peso);

// The letter the page gives the force of a selector value: L, F, G; family 6 Fy, Fx, Fz. Empty for a
// value outside 0..2.
[[nodiscard]] std::string NomeForzaPeso(int famiglia, std::uint8_t forzaPeso);

}  // namespace sizerion::core
