#pragma once
// "What decided": the block the reports print under their items, made of the same trace as
// `sizerion-cli explain` — each check of the chosen item with its value, comparison, limit and ratio,
// the binding check marked, the utilisation, and the fixed rules of the kind that shaped the figures.
// Nothing here decides: the checks are those the verification recorded.

#include <optional>
#include <string>
#include <vector>

#include "core/report/PaginaReport.h"
#include "core/verify/Spiegazione.h"

namespace sizerion::core {

struct Catalogo;
struct StatoApplicazione;

// The result row of the item the state has chosen, with its checks, on the state as it stands (as
// the pages left it): gripper and shock absorber by the chosen catalogue index; linear and rotary by
// the chosen order code (the row whose code the options page completed: the same length, the most
// characters in place). None when no row of the sizing is the chosen one.
[[nodiscard]] std::optional<RigaSpiegata> RigaSceltaProgetto(const StatoApplicazione& stato,
                                                             const Catalogo& catalogo);

// The fixed rules of the state's kind that shaped its figures, one line each, in the language.
[[nodiscard]] std::vector<std::string> RegoleFisseProgetto(const StatoApplicazione& stato,
                                                           const Catalogo& catalogo, bool inglese,
                                                           char separatore = '.');

// The lines of the block: a heading with the item and its utilisation, one line per check
// ("» " before the binding one: the highest ratio, or where a refused item stopped), then the fixed
// rules. With no chosen row: the heading and "no item chosen".
[[nodiscard]] std::vector<std::string> RigheDecisione(const std::optional<RigaSpiegata>& scelta,
                                                      const std::vector<std::string>& regole, bool inglese,
                                                      char separatore = '.');

// Both of the above for the state: what the kind table's report builders print.
[[nodiscard]] std::vector<std::string> DecisioneProgetto(const StatoApplicazione& stato,
                                                         const Catalogo& catalogo, bool inglese,
                                                         char separatore = '.');

// The block on a page: the lines in a small font in `box`, one item "PRDecisione"; more lines than
// the box holds are set closer and smaller, never left out.
void AggiungiDecisione(PaginaReport& pagina, Riquadro box, const std::vector<std::string>& righe);

// The decimal separator of a report's DatiCornice as one character ('.' for any other length).
[[nodiscard]] char SeparatoreCarattere(const std::string& separatore);

}  // namespace sizerion::core
