#pragma once
// The guide units for ISO 6432 and ISO 15552 cylinders: one catalogue file per family, same layout.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalog/LettoreBinario.h"

namespace sizerion::core {

struct TDatiGuidexISO {
  std::string TipoGuida;        // "QFA", "QFB", "QFC"
  std::int32_t Taglia = 0;      // cylinder bore, mm
  float DistMin = 0;            // mm
  float DistMax = 0;            // mm
  float DistRif = 0;            // mm
  TDataCol CorseMin;            // lower bounds of the stroke ranges; the first is the shortest stroke made
  TDataCol CorseMax;            // upper bounds of the stroke ranges, ascending
  TDataCol CorseCodice;         // stroke written in the order code, per range
  TDataCol CoeffCarico;         // c0..c5 of the admissible-load polynomial in (distance - DistRif)
  std::uint8_t ConBattute = 0;  // flag, kept as the stored byte
};
using TArrDatiGuidexISO = std::vector<TDatiGuidexISO>;

// Refuses (ErroreFile naming file and record) a record the check could not evaluate without
// reading past an array: no stroke range, fewer code strokes than ranges, fewer than six
// coefficients.
[[nodiscard]] TArrDatiGuidexISO LeggiDatiGuidexISO(std::string_view dati, const std::string& nomeFile);
[[nodiscard]] std::string ScriviDatiGuidexISO(const TArrDatiGuidexISO& dati);

}  // namespace sizerion::core
