#pragma once
// A route's result list as a CSV file, for the user's own spreadsheet or document: File > Export
// list... in the program and `sizerion-cli size FILE --csv` write the same text for the same list.
// One header row, then one row per line of the list: the list's own columns, the utilisation (its
// ratio in percent and the check it belongs to), then the value and the limit of every check any
// listed item went through, in the order the verification made them. UTF-8, comma-separated,
// decimal point whatever the system's regional settings, rows ending in CRLF; a field holding a
// comma, a quotation mark or a line break is quoted, its quotation marks doubled.

#include <string>
#include <string_view>
#include <vector>

#include "core/verify/Spiegazione.h"

namespace sizerion::core {

struct Catalogo;
struct StatoApplicazione;
struct Dispositivo;

// One field as CSV writes it: quoted when it holds a comma, a quotation mark, CR or LF.
[[nodiscard]] std::string CampoCsv(std::string_view testo);

// The CSV of a list. colonne: the list's own column captions. With righeACelle the text of each row
// holds its cells TAB-joined (the grids of the gripper and shock absorber routes); otherwise the row
// is one line shown beside its code (the selection list of the linear and rotary routes), and
// colonne names those two. Names of checks and captions in the language.
[[nodiscard]] std::string CsvLista(const std::vector<std::string>& colonne, bool righeACelle,
                                   const std::vector<RigaSpiegata>& righe, bool inglese);

// The CSV of the list of a kind (its column captions from the kind table).
[[nodiscard]] std::string CsvListaDispositivo(const Dispositivo& dispositivo,
                                              const std::vector<RigaSpiegata>& righe, bool inglese);

// `sizerion-cli size FILE --csv`: the project sized as `size` sizes it (SelezioneSpiegataProgetto), in
// the language of stato.Inglese.
[[nodiscard]] std::string CsvProgetto(const StatoApplicazione& stato, const Catalogo& catalogo,
                                      float corsaPinza = 0);

}  // namespace sizerion::core
