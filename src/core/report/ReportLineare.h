#pragma once
// The linear actuator report page, for all seven families: the sizing data of the family's record
// (mass, stroke, time, pressure, the family's dimension rows and force rows with the weight note),
// the family picture, the rodless additions (variant, other data, computed figures) and the chosen
// code, on the common frame.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/report/CorniceReport.h"
#include "core/report/PaginaReport.h"

namespace sizerion::core {

struct StatoApplicazione;

// A group of the options page as a report prints it: its caption and the chosen item.
struct OpzioneStampata {
  std::string Didascalia;
  std::string Voce;
  bool operator==(const OpzioneStampata&) const = default;
};

// What the report reads from the pages besides the state: the item chosen in the rodless variant
// list and the texts of the items chosen in the options groups (none: nothing is selected).
struct SceltePaginaLineare {
  std::optional<int> Variante;             // item index of the variant list
  std::optional<std::string> Esecuzione;   // rgAttLinAmm
  std::optional<std::string> Tipologia;    // rgAttLinTip
  std::optional<std::string> Guarnizioni;  // rgAttLinGrn
  // Every other group the options page shows (ISO execution, compact guided fixing side, NORV
  // groups), in page order: printed in the other data block of the families that have them.
  std::vector<OpzioneStampata> AltreOpzioni;
};

// The report of stato.FamigliaLineare, with stato.ForzaPeso telling which force carries the weight.
// Texts in the language of dati.Inglese.
// `decisione` is the "What decided" block (DecisioneProgetto), printed in the input frame's last rows.
[[nodiscard]] PaginaReport ReportLineare(const StatoApplicazione& stato, const DatiCornice& dati,
                                         const SceltePaginaLineare& scelte,
                                         const std::vector<std::string>& decisione = {});

}  // namespace sizerion::core
