#pragma once
// The linear actuator report page, for all seven families: the sizing data of the family's record
// (mass, stroke, time, pressure, the family's dimension rows and force rows with the weight note),
// the family picture, the rodless additions (variant, other data, computed figures) and the chosen
// code, on the common frame.

#include <cstdint>
#include <optional>
#include <string>

#include "core/report/CorniceReport.h"
#include "core/report/PaginaReport.h"

namespace sizerion::core {

struct StatoApplicazione;

// What the report reads from the pages besides the state: the item chosen in the rodless variant
// list and the texts of the items chosen in the options groups (none: nothing is selected).
struct SceltePaginaLineare {
  std::optional<int> Variante;             // item index of the variant list
  std::optional<std::string> Esecuzione;   // rgAttLinAmm
  std::optional<std::string> Tipologia;    // rgAttLinTip
  std::optional<std::string> Guarnizioni;  // rgAttLinGrn
};

// The report of stato.FamigliaLineare, with stato.ForzaPeso telling which force carries the weight.
// Texts in the language of dati.Inglese.
[[nodiscard]] PaginaReport ReportLineare(const StatoApplicazione& stato, const DatiCornice& dati,
                                         const SceltePaginaLineare& scelte);

}  // namespace sizerion::core
