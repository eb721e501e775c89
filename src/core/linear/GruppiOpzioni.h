#pragma once
// The radio groups of the options page, which complete or change characters of the chosen order
// code: their order on the page, their widget names and captions, the items they hold when the page
// is built, and the item texts that entering the page puts into the groups it rebuilds. Every text in
// Italian and English (where the page has no English text the Italian one stands in both).
// Used by PaginaOpzioni (the page's logic) and the options page widgets.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sizerion::core {

// The groups in page order, top to bottom (the code panel is above them all).
enum class GruppoOpzioni : std::uint8_t {
  NORVOrientamento,     // spring of the vertical NORV units
  NORVTipoSens,         // NORV sensor
  NORVFissaggio,        // NORV fixing
  ARPosizioni,          // HUTR positions
  ARPassAria,           // HUTR internal air passage
  ARVers,               // HUTR version
  AttLinLatoFissaggio,  // compact guided cylinder: fixing side
  AttLinEsecuzione,     // ISO guide units: execution
  ARPignone,            // KA pinion
  ARRotaz,              // KA rotation
  ARVersione,           // KC version
  AttLinAmm,            // rodless execution
  AttLinTip,            // rodless type
  AttLinGrn,            // rodless seals
};
inline constexpr std::size_t kNumeroGruppiOpzioni = 14;

// All groups, in page order.
[[nodiscard]] const std::array<GruppoOpzioni, kNumeroGruppiOpzioni>& TuttiGruppiOpzioni();

// A text of the page in both languages.
struct TestoOpzione {
  std::string It;
  std::string En;

  [[nodiscard]] const std::string& In(bool inglese) const { return inglese ? En : It; }
  bool operator==(const TestoOpzione&) const = default;
};

// The widget name ("rgAttLinEsecuzione", ...).
[[nodiscard]] std::string_view NomeGruppoOpzioni(GruppoOpzioni gruppo);

// The caption as the page shows it, blanks included (" Tipo esecuzione ").
[[nodiscard]] TestoOpzione DidascaliaGruppoOpzioni(GruppoOpzioni gruppo);

// The items a group holds when the page is built. The groups that entering the page fills
// (rodless execution and seals, KC version) start empty.
[[nodiscard]] std::vector<TestoOpzione> VociInizialiGruppo(GruppoOpzioni gruppo);

// The fifth execution item of the ISO guide units, offered when the shock absorbers take the energy.
[[nodiscard]] TestoOpzione VoceEsecuzioneBattute();
// "up", the fixing side that some compact guided codes do not offer.
[[nodiscard]] TestoOpzione VoceLatoSopra();

// Rodless execution: the two items of the standard carriage's cushioned code ("Ammortizzato
// magnetico", "Trascinamento basculante"), and the single item of the codes whose prefix fixes the
// execution, by the prefix's role (none for the cushioned codes of variants 0 and 4, which take the
// two items, and for any other character).
[[nodiscard]] std::vector<TestoOpzione> VociAmmortizzoALSS();
[[nodiscard]] std::optional<TestoOpzione> VoceAmmortizzoPrefissoALSS(char terzoCarattere);

// Rodless seals: "NBR", "FKM/FPM" for the variants 0 to 3; "In poliuretano" alone for the LX variants.
[[nodiscard]] std::vector<TestoOpzione> VociGuarnizioniALSS();
[[nodiscard]] TestoOpzione VoceGuarnizionePoliuretano();

// The five KC versions, in the order of their masks 2, 4, 8, 16, 32 and of VersioneKC.
inline constexpr std::size_t kVersioniKC = 5;
inline constexpr std::size_t kVersioneEsternoKC = 4;  // "with flange and external shock absorber"
[[nodiscard]] TestoOpzione VoceVersioneKC(std::size_t versione);

// The versions (indexes as above) that the version group offers for the sum of the masks of the KC
// records behind a code, in order. The external version is offered only for an angle from 87 to 93
// or from 177 to 183 degrees (both inclusive). No value for a sum outside the table.
[[nodiscard]] std::optional<std::vector<std::size_t>> VersioniPerSommaKC(std::int32_t somma, float corsaAng);

}  // namespace sizerion::core
