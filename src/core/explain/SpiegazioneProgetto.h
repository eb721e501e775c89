#pragma once
// "Why this item, and why not that one?" for a project of any device kind, as the command line sizes
// it: the project's route picked by its device kind, its inputs taken the way `sizerion-cli size`
// takes them (EseguiSizePinza, EseguiSizeDecel, EseguiSizeLineare, EseguiSizeRotante), and the texts
// of `sizerion-cli explain FILE CODE` and `sizerion-cli size FILE --json`. The route's own
// explanation (SpiegazionePinze.h, SpiegazioneDecel.h, SpiegazioneLineare.h, SpiegazioneAR.h) does
// the work; the UI calls those directly with the state of its pages.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/verify/Spiegazione.h"

namespace sizerion::core {

struct Catalogo;
struct StatoApplicazione;

// The items of the project's route a user can name: limited by the project's stored family filter
// (gripper, shock absorber), its linear family (and rodless variant), its rotary series.
[[nodiscard]] std::vector<CandidatoSpiegazione> CandidatiProgetto(const StatoApplicazione& stato,
                                                                  const Catalogo& catalogo);

// The checks of the item the text names, as `size` sizes the project; nothing for a text that
// names no item of the route (or a device kind without a route). `corsaPinza` is the gripper's
// minimum stroke, which a project does not store (`size --stroke`).
[[nodiscard]] std::optional<Spiegazione> SpiegaProgetto(const StatoApplicazione& stato,
                                                        const Catalogo& catalogo, std::string_view codice,
                                                        float corsaPinza = 0);

// The rows `size` lists for the project, each with the checks of its item (a linear message line
// without any).
[[nodiscard]] std::vector<RigaSpiegata> SelezioneSpiegataProgetto(const StatoApplicazione& stato,
                                                                  const Catalogo& catalogo,
                                                                  float corsaPinza = 0);

// When nothing is admitted: the items that came closest, those whose highest ratio of required to
// admissible (over every comparison of their checks) is the smallest, at most `quanti`, each with
// that ratio and the check where it stopped. Items without any finite ratio, or stopped by a check
// without a positive finite one, come after the others, in list order. Empty when some item is
// admitted.
struct ElementoVicino {
  std::string Elemento;                // as the candidates list it (`explain` accepts it)
  std::optional<double> Rapporto;      // its highest finite ratio, when it ranks by it
  std::optional<std::size_t> Fermata;  // the check it stopped at, in Controlli
  Traccia Controlli;
};
// The same over any candidates and explanation (the pages pass their own inputs).
[[nodiscard]] std::vector<ElementoVicino> PiuVicini(
    const std::vector<CandidatoSpiegazione>& candidati,
    const std::function<std::optional<Spiegazione>(const std::string& codice)>& spiega,
    std::size_t quanti = 5);
[[nodiscard]] std::vector<ElementoVicino> PiuViciniProgetto(const StatoApplicazione& stato,
                                                            const Catalogo& catalogo, float corsaPinza = 0,
                                                            std::size_t quanti = 5);

// The lines of those items, each ending in '\n': a heading "Elementi più vicini:" / "Closest items:",
// then "  CODE  112.3 % (name of the highest ratio's check), stopped at: name" per item ("—" for no
// ratio). Nothing for no item.
[[nodiscard]] std::string TestoPiuVicini(const std::vector<ElementoVicino>& vicini, bool inglese,
                                         char separatore = '.');

// `sizerion-cli explain FILE CODE [--lang it|en]`: exit code 0 with the lines of RigheExplain (names
// in the language of stato.Inglese) whether the item passes or not; exit code 1 with a message (in
// that language, naming the code) when the text names no item of the project's route. The command
// prints the message to stderr after "error: FILE: ".
struct EsitoExplain {
  int CodiceUscita = 0;
  std::string Testo;   // for stdout
  std::string Errore;  // for stderr, when CodiceUscita is 1
};
[[nodiscard]] EsitoExplain EseguiExplain(const StatoApplicazione& stato, const Catalogo& catalogo,
                                         std::string_view codice, float corsaPinza = 0);

// `sizerion-cli size FILE --json`: one JSON document (two-space indent, ending in '\n'):
//   {"device": "gripper" | "linear actuator" | "rotary actuator" | "shock absorber",
//    "kind": the device kind byte, "family": the linear family (linear only),
//    "series": the rotary series (rotary only), "language": "it" | "en",
//    "rows": [{"row": n from 1, "text": the row as `size` prints it, "code": its order code,
//              "item": the item as `explain` accepts it,
//              "utilisation": {"ratio": r, "check": name, "text": TestoUtilizzo} or null,
//              "checks": JsonControlli}, ...],
//    "messages": [the linear family's message lines, in list order],
//    "closest": [{"item": as `explain` accepts it, "ratio": r or null, "check": the highest ratio's
//                 check or null, "stopped": the check it stopped at or null}, ...] (PiuViciniProgetto;
//               empty when a row is listed)}
// Names in the language of stato.Inglese, numbers as JSON numbers ('.' separator in the texts).
[[nodiscard]] std::string EseguiSizeJson(const StatoApplicazione& stato, const Catalogo& catalogo,
                                         float corsaPinza = 0);

}  // namespace sizerion::core
