#pragma once
// "Why this item, and why not that one?" for a project of any device kind, as the command line sizes
// it: the project's route picked by its device kind, its inputs taken the way `sizerion-cli size`
// takes them (EseguiSizePinza, EseguiSizeDecel, EseguiSizeLineare, EseguiSizeRotante), and the texts
// of `sizerion-cli explain FILE CODE` and `sizerion-cli size FILE --json`. The route's own
// explanation (SpiegazionePinze.h, SpiegazioneDecel.h, SpiegazioneLineare.h, SpiegazioneAR.h) does
// the work; the UI calls those directly with the state of its pages.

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
//    "messages": [the linear family's message lines, in list order]}
// Names in the language of stato.Inglese, numbers as JSON numbers ('.' separator in the texts).
[[nodiscard]] std::string EseguiSizeJson(const StatoApplicazione& stato, const Catalogo& catalogo,
                                         float corsaPinza = 0);

}  // namespace sizerion::core
