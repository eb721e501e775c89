#pragma once
// The saved choice of a linear or rotary project (SceltaSalvata.h) taken from the state on Save and
// put back after Open has run the selection on the saved row.

#include <cstdint>
#include <optional>
#include <string>

#include "core/project/SceltaSalvata.h"

namespace sizerion::core {

struct Catalogo;
struct StatoApplicazione;

// The choice as the state stands: the row given (1 = first), CodiceSelezionato and the selected
// item of every group of the options page.
[[nodiscard]] SceltaSalvata SceltaDaStato(const StatoApplicazione& stato, std::int32_t riga);

// With the saved row already chosen (its code in the record): the options page entered for it,
// when `entra` (the linear selection for the report enters it itself), and every saved item
// chosen again in the groups the page shows. A saved item the group does not offer is left out.
// Returns a warning (in the language given, naming no file) when the completed code is not the
// saved one (the catalogue or the inputs changed since the project was saved): the state is then
// left as the row gave it, with the options' presets.
[[nodiscard]] std::optional<std::string> RipristinaOpzioniSalvate(StatoApplicazione& stato,
                                                                  const Catalogo& catalogo,
                                                                  const SceltaSalvata& scelta, bool entra,
                                                                  bool inglese);

}  // namespace sizerion::core
