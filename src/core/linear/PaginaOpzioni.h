#pragma once
// The options page without its widgets: which radio groups it shows for a code, the items they offer
// and the item selected, and how each choice writes its catalogue characters into the code. Shared by
// the linear route (families 0-6) and the rotary route (series KA, KB, KC, HUTR).
//
// The rodless seal is written at the tail's placeholder, found from the code's end, so that a size
// of three digits or more does not move it into the stroke. A KC code whose records give no version
// keeps its placeholder; NotaCodiceAperto (core/catalog/CodiceAperto.h) then says it has no code.
//
// The page keeps its groups between visits (PaginaOpzioni, held by the page and passed in and back);
// entering rebuilds or reselects only the groups whose content depends on the code, and runs the
// choice of every group it shows so that the code carries the preselected options.
//
// A choice writes all its characters or none: a code too short to hold the last position a choice
// writes is left unchanged by that choice, as is a choice made with no item selected where no
// character is defined for that state.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/linear/GruppiOpzioni.h"
#include "core/report/ReportLineare.h"
#include "core/report/ReportRotante.h"

namespace sizerion::core {

struct Catalogo;
struct StatoApplicazione;

// One radio group as the page holds it.
struct GruppoRadio {
  bool Visibile = false;
  std::vector<TestoOpzione> Voci;
  int Selezione = -1;  // item index; -1 when no item is selected

  // The selected item, or nullptr when none (or the index is outside the items).
  [[nodiscard]] const TestoOpzione* VoceScelta() const;
  bool operator==(const GruppoRadio&) const = default;
};

// The page's state: the code panel, the fourteen groups (all hidden, with the items the page is
// built with, the fixed-item groups with their first item selected), the page's caption and title,
// and the sum of the KC version masks found on the last entry for series KA, KB or KC with the
// versions the version items stand for.
struct PaginaOpzioni {
  PaginaOpzioni();

  std::string Codice;  // pnlAttCod: the code as the choices left it
  TestoOpzione Didascalia{"Attuatore lineare", "Linear actuator"};
  TestoOpzione Titolo{" Attuatore lineare", " Linear actuator"};
  std::array<GruppoRadio, kNumeroGruppiOpzioni> Gruppi;
  std::int32_t SommaVersioniKC = 0;
  // One per item of the KC version group: the version (index of the five KC versions) it writes.
  std::vector<std::size_t> VersioniKC;

  [[nodiscard]] GruppoRadio& operator[](GruppoOpzioni g) { return Gruppi[static_cast<std::size_t>(g)]; }
  [[nodiscard]] const GruppoRadio& operator[](GruppoOpzioni g) const {
    return Gruppi[static_cast<std::size_t>(g)];
  }
  bool operator==(const PaginaOpzioni&) const = default;
};

// What the page reads besides the code: the route, the family or series and the flags of its record.
struct ContestoOpzioni {
  bool Rotante = false;       // the rotary route; otherwise the linear route
  int Famiglia = 0;           // linear family 0..6
  bool EnergiaOk = false;     // families 0 and 1: the family record's shock absorber energy check
  std::uint8_t Variante = 0;  // family 2: the rodless variant 0..6
  bool CodiceABC = false;     // family 2: the code's fourth character is "A", "B" or "C"
  std::uint8_t Serie = 0;     // rotary: 0 KA, 1 KB, 2 KC, 3 HUTR
  float CorsaAng = 0;         // rotary: the angle, degrees
  // Rotary: the version masks of the KC records the last verification gave the code the page is
  // entered with, one per record (MaschereVersioniKC). Their sum picks the versions of the page's
  // table, and of those only the versions an admitted record has are offered: a version no record
  // behind the code has is an item the checks never admitted. Read on entry only.
  std::vector<std::int32_t> MaschereKC;
};

// Entering the page with the code of the chosen row (the code panel): the groups shown and their
// items and selections, then the choices of the shown groups applied to the code. Entering for the
// rodless cylinders hides the ISO execution and fixing-side groups, which edit other families' codes.
[[nodiscard]] PaginaOpzioni EntraPaginaOpzioni(PaginaOpzioni pagina, const ContestoOpzioni& contesto,
                                               std::string codice);

// The choice of a group, as the group's current selection stands, applied to a code: the characters
// of the selected item written at the group's positions. Codes of another route or family, or a code
// shorter than the last position written, come back unchanged. The rodless execution writes only
// while the group holds the standard carriage's two items (a single item names what the prefix
// already fixes), and the seals of the LX variants are always polyurethane.
[[nodiscard]] std::string CodiceConScelta(const PaginaOpzioni& pagina, const ContestoOpzioni& contesto,
                                          GruppoOpzioni gruppo, std::string codice);

// The user picks an item of a shown group: the item is selected and the choice applied to the code
// panel. A hidden group or an index outside the group's items leaves the page unchanged.
[[nodiscard]] PaginaOpzioni ScegliOpzione(PaginaOpzioni pagina, const ContestoOpzioni& contesto,
                                          GruppoOpzioni gruppo, int voce);

// ---------------------------------------------------------------------------------------------
// The page on the application state.

// The context of the state's route: the linear family's record, or DatiAR with the version masks of
// the KC records (codiciRecordKC: EsitoVerificaAR::CodiciRecord of the last rotary verification).
[[nodiscard]] ContestoOpzioni ContestoOpzioniDaStato(const StatoApplicazione& stato, const Catalogo& catalogo,
                                                     const std::vector<std::string>& codiciRecordKC = {});

// The code the page completes: the current linear family's record's, or DatiAR's (empty for another
// device kind or an unknown family).
[[nodiscard]] std::string CodiceOpzioni(const StatoApplicazione& stato);

// The code panel written back: the record's code and CodiceSelezionato.
void ImpostaCodiceOpzioni(StatoApplicazione& stato, const std::string& codice);

// Entering the page, and a choice on it, on the state: the code taken from the record and the
// completed code written back into it and into CodiceSelezionato.
void EntraOpzioni(PaginaOpzioni& pagina, StatoApplicazione& stato, const Catalogo& catalogo,
                  const std::vector<std::string>& codiciRecordKC = {});
void ScegliOpzioneStato(PaginaOpzioni& pagina, StatoApplicazione& stato, GruppoOpzioni gruppo, int voce);

// ---------------------------------------------------------------------------------------------
// What the reports read from the page, in the language asked for.

// The linear report: the chosen items of the rodless execution, type and seal groups (none where a
// group has no selected item), and the item of the variant list.
[[nodiscard]] SceltePaginaLineare ScelteReportLineare(const PaginaOpzioni& pagina, bool inglese,
                                                      std::optional<int> variante);

// The rotary report: whether the pinion and version groups are shown and the texts of the chosen
// pinion, rotation and version items (empty where none is chosen).
[[nodiscard]] OpzioniReportAR OpzioniReportRotante(const PaginaOpzioni& pagina, bool inglese);

}  // namespace sizerion::core
