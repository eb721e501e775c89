#pragma once
// The rotary actuator report page: the series, the application data of DatiAR, the options chosen
// on the options page and the order code, on the common frame.

#include <string>
#include <string_view>
#include <vector>

#include "core/report/CorniceReport.h"
#include "core/report/PaginaReport.h"
#include "core/report/ReportLineare.h"
#include "core/rotary/TDatiAR.h"

namespace sizerion::core {

struct StatoApplicazione;

// The fixed drawing of a rotary actuator with its loads and lever arms a and b.
inline constexpr std::string_view kFileDisegnoAttRot = "CarichiAttuatoreRotante.png";

// The option groups of the options page at print time: which of the pinion and version groups are
// shown, and the texts of the chosen items (empty when no item is chosen). The rotation group is
// shown together with the pinion group.
struct OpzioniReportAR {
  bool PignoneVisibile = false;   // rgARPignone (series KA)
  bool VersioneVisibile = false;  // rgARVersione (series KC while the version is open)
  std::string Pignone;            // chosen item of rgARPignone
  std::string Rotazione;          // chosen item of rgARRotaz
  std::string Versione;           // chosen item of rgARVersione
  // Every other group the page shows (the HUTR positions, air passage and version), in page order,
  // printed before the pinion, rotation and version.
  std::vector<OpzioneStampata> AltreOpzioni;
};

// famiglia is the text of the chosen item of the series list (FamigliaAR); the code printed is
// dati.Codice as the options page completed it. `decisione` is the "What decided" block
// (DecisioneProgetto), printed under the chosen actuator.
[[nodiscard]] PaginaReport ReportRotante(const TDatiAR& dati, std::string_view famiglia,
                                         const OpzioniReportAR& opzioni, const DatiCornice& cornice,
                                         const std::vector<std::string>& decisione = {});

// The report of the current state: DatiAR and the series' text in the report's language. Shared by
// the program's "Print Report" and `sizerion-cli report`.
[[nodiscard]] PaginaReport ReportRotanteDaStato(const StatoApplicazione& stato,
                                                const OpzioniReportAR& opzioni, const DatiCornice& cornice,
                                                const std::vector<std::string>& decisione = {});

}  // namespace sizerion::core
