#pragma once
// The text `sizerion-cli size` prints for a linear project of the ISO guide units (families 0 and
// 1), the compact guided cylinder (5) or the linear units NORV (6).

#include <string>

namespace sizerion::core {

struct Catalogo;
struct StatoApplicazione;

// Replays what the user sees after opening the project and walking to the selection page: the
// application page entered from the component page with the stored orientation (the load's weight
// added to the force that orientation names), the compact guided cylinder's stroke taken from the
// page's stroke list (0 when the stored stroke is not one of its items), Next running the family's
// verification. Prints the lines as the selection grid shows them, '.' as decimal separator, each
// followed by '\n'; "Nessun codice trovato" / "Code not found" (by stato.Inglese) when there are
// none. stato.FamigliaLineare chooses the family; throws std::invalid_argument for any other family.
[[nodiscard]] std::string EseguiSizeGuideCGNORV(const StatoApplicazione& stato, const Catalogo& catalogo);

}  // namespace sizerion::core
