#pragma once
// The gripper verification page without its widgets: the family and code lists offered for a
// gripper type, the selection behind "Select - Verify" that fills the result grid, the choice of a
// grid row, and the text `sizerion-cli size` prints for a gripper project.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/gripper/ForzePinza.h"
#include "core/verify/Traccia.h"

namespace sizerion::core {

struct Catalogo;
struct StatoApplicazione;

// The families of the grippers of one type, in order of first appearance; a name is left out only
// when the identical name is already listed.
[[nodiscard]] std::vector<std::string> ElencoFamigliePinze(const Catalogo& catalogo, std::uint8_t tipo);

// The codes, in catalogue order, of the grippers of one type whose family is one of the checked
// families. A family name that another type uses too brings none of that type's codes: the forces
// are computed for the type chosen, so only its grippers may be checked against them. Codes are
// listed whole, also when they hold a blank or a comma.
[[nodiscard]] std::vector<std::string> ElencoCodiciPinze(const Catalogo& catalogo, std::uint8_t tipo,
                                                         const std::vector<std::string>& famiglieSpuntate);

// Column widths of the result grid, in pixels: the first three columns, and the default width
// (used by the fourth) from the grid's client width. A grid without results has one column as wide
// as the client area.
inline constexpr std::array<int, 3> kLarghezzeColonnePinze = {170, 78, 250};
[[nodiscard]] constexpr int LarghezzaColonnaPredefinitaPinze(int larghezzaClient) {
  return larghezzaClient / 4 - 1;
}

// The result grid: row 0 the header, then one row of four texts (type, family, description, code)
// per admissible gripper with its catalogue index. When none is admissible: one row of one cell
// holding "Nessun codice trovato" / "Code not found", and NumTrovati 0.
struct GrigliaPinze {
  std::vector<std::vector<std::string>> Celle;
  std::vector<std::int32_t> Indici;  // per row; -1 for the header and the "not found" row
  int NumTrovati = 0;
};

// Checks every code in list order (a code listed twice is checked twice) and keeps those whose
// stroke and pressure range pass and whose force exceeds fs strictly. `tracce` is asked for the trace
// of each gripper by its catalogue index: the checks of the first time its code comes up, or, for a
// gripper the selection never checks, the rule that left it out (its code is not checked, or an
// earlier record holds the same code).
[[nodiscard]] GrigliaPinze SelezionaPinze(const Catalogo& catalogo,
                                          const std::vector<std::string>& codiciSpuntati, float corsa,
                                          float pressione, float L, float fs, bool inglese,
                                          const TracciaPerElemento& tracce = {});

// Row r of the grid becomes the chosen gripper: Pinza.IndiceSel, Pinza.RigaSel and
// CodiceSelezionato. With no gripper listed only IndiceSel changes, to -1.
void ScegliRigaPinza(const GrigliaPinze& griglia, int riga, const Catalogo& catalogo,
                     StatoApplicazione& stato);

// Everything "Select - Verify" does after reading the page: the forces (stored in Pinza), the grid,
// and the choice of its first row.
struct EsitoSelezioneVerifica {
  RisultatoForze Forze;
  GrigliaPinze Griglia;
};
[[nodiscard]] EsitoSelezioneVerifica SelezioneVerificaPinza(StatoApplicazione& stato,
                                                            const Catalogo& catalogo,
                                                            const IngressiForze& ingressi,
                                                            const std::vector<std::string>& codiciSpuntati,
                                                            float corsa, float pressione, float L);

// The inputs of the force computation as a gripper project restores them onto the pages: the
// record's values, Raggio from the stored radii (raggioPrecedente when all are 0), the radius vector
// from the stored radii.
[[nodiscard]] IngressiForze IngressiDaPinza(const StatoApplicazione& stato, char separatoreDecimale = '.');

// The output of `sizerion-cli size` for a gripper project in stato: the memo lines, "---", then the
// grid rows with cells joined by TAB (or the single "not found" line), each line ending in '\n'.
// The checked codes of the stored code list, the stored pressure and L, the given minimum stroke,
// texts in the language of stato.Inglese, '.' as decimal separator.
[[nodiscard]] std::string EseguiSizePinza(const StatoApplicazione& stato, const Catalogo& catalogo,
                                          float corsa);

// The row of the list that opening a project chooses: the row the project stores when the list
// has it, else row 1 (also for an empty list, whose row 1 is the "not found" line).
[[nodiscard]] int RigaDaRipristinare(const GrigliaPinze& griglia, std::int32_t rigaSalvata);

// `sizerion-cli report` for a gripper project in stato: Select - Verify as opening the project runs
// it, then the chosen row: without `riga` the one opening the project chooses (RigaDaRipristinare of
// the stored RigaSel), so a report printed again names the gripper the project was saved with. Row 1
// stands for the first row, which is none when no gripper passes; any other row must be one of the
// list, else the result is the text saying so and the chosen gripper is the one of row 1.
[[nodiscard]] std::optional<std::string> PreparaReportPinza(StatoApplicazione& stato,
                                                            const Catalogo& catalogo, float corsa,
                                                            std::optional<long long> riga);

}  // namespace sizerion::core
