#pragma once
// The choice a linear or rotary project keeps besides its inputs: the chosen row of the list, the
// order code as the options page completed it and the item chosen in each group of that page. The
// project block has no room for them, so they follow it in a trailer of this program's own:
//
//   magic "SzCh" (4 bytes), version (1 byte, 1), payload length (uint32, at most
//   kMassimoCodaScelta), payload, checksum (uint32, FNV-1a over version, length and payload).
//   Payload of version 1: row (int32, 1 = first row of the list, 0 none), code length (int32,
//   0..kMassimoCodiceScelta) and the code's bytes (printable ASCII), number of groups (1 byte, 14),
//   then one int32 per group: the chosen item, -1 for none (at most kMassimaVoceScelta).
//   Integers are little-endian. A row beyond 0..kMassimaRigaScelta is damage.
//
// Earlier versions padded after the block, so bytes there that do not begin with the magic are
// padding and the file has no saved choice. A trailer that begins with the magic but is cut, too
// long, of an unknown version, fails its checksum or holds values out of range is damaged: the block still
// loads and the caller says that the saved choice was not restored.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/linear/GruppiOpzioni.h"

namespace sizerion::core {

inline constexpr std::string_view kMagicoCodaScelta = "SzCh";
inline constexpr std::uint8_t kVersioneCodaScelta = 1;
inline constexpr std::size_t kMassimoCodaScelta = 1024;
inline constexpr std::size_t kMassimoCodiceScelta = 256;
// A list has far fewer rows and a group far fewer items: larger values are damage.
inline constexpr std::int32_t kMassimaRigaScelta = 65535;
inline constexpr std::int32_t kMassimaVoceScelta = 255;

struct SceltaSalvata {
  std::int32_t Riga = 0;                                  // 1 = the list's first row; 0 no row chosen
  std::string Codice;                                     // the code as the options page left it
  std::array<std::int32_t, kNumeroGruppiOpzioni> Voci{};  // chosen item per group, -1 none

  SceltaSalvata() { Voci.fill(-1); }
  bool operator==(const SceltaSalvata&) const = default;
};

// What a reader found after the project block.
struct EsitoCoda {
  enum class Stato { Assente, Letta, Danneggiata };
  Stato Esito = Stato::Assente;
  std::optional<SceltaSalvata> Scelta;  // with Letta
  std::string Dettaglio;                // with Danneggiata: what was wrong, in English
};

// The trailer's bytes. Throws std::invalid_argument for a code longer than kMassimoCodiceScelta
// (never cut to fit).
[[nodiscard]] std::string ByteCodaScelta(const SceltaSalvata& scelta);

// Reads the bytes that follow a project block. Never throws for any input and allocates at most
// kMassimoCodiceScelta bytes beyond the result.
[[nodiscard]] EsitoCoda LeggiCodaScelta(std::string_view resto);

// The message for the user when a trailer is damaged: the file's inputs were opened, its saved
// row, code and options were not.
[[nodiscard]] std::string MessaggioSceltaNonRipristinata(bool inglese, const std::string& file);

}  // namespace sizerion::core
