#pragma once
// The compact guided cylinder catalogue. Its file starts with the family's stroke list, a second
// integer array that the program does not use and fifteen stroke-list strings, then the records.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalog/LettoreBinario.h"

namespace sizerion::core {

struct TDatiALCG {
  std::int32_t Taglia = 0;    // bore, mm
  std::uint8_t Variante = 0;  // 0 or 1
  TDataCol CaricoMax;         // N, one per position of CorseCG
  TDataCol MrMax;             // Nm, one per position of CorseCG
  float EnergiaMax = 0;       // J
};
using TArrDatiALCG = std::vector<TDatiALCG>;

inline constexpr std::size_t kNumeroListeCorseCG = 15;
// Element k-1 holds stroke-list string k (1 to 15) of the version and bore table.
using TListeCorseCG = std::array<std::string, kNumeroListeCorseCG>;

// The whole file.
struct TCatalogoALCG {
  TDataIdx CorseCG;
  TDataIdx Riservato;  // not used by the program, kept so a file is rewritten unchanged
  TListeCorseCG ListeCorseCG;
  TArrDatiALCG DatiALCG;
};

// Refuses (ErroreFile naming file and record) a record with a Variante other than 0 or 1, or with
// fewer loads or torques than CorseCG has strokes.
[[nodiscard]] TCatalogoALCG LeggiDatiALCG(std::string_view dati, const std::string& nomeFile);
[[nodiscard]] std::string ScriviDatiALCG(const TCatalogoALCG& catalogo);

}  // namespace sizerion::core
