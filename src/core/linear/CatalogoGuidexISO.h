#pragma once
// The guide units for ISO 6432 and ISO 15552 cylinders: one catalogue file per family, same layout.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalog/CampiCatalogo.h"
#include "core/catalog/ColonnaNumeri.h"
#include "core/catalog/ElencoRecord.h"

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
using TArrDatiGuidexISO = ElencoRecord<TDatiGuidexISO>;

template <class V, class R>
requires RecordDi<R, TDatiGuidexISO>
void CampiRecordCatalogo(V& v, R& d) {
  v.Stringa("TipoGuida", d.TipoGuida);
  v.Integer("Taglia", d.Taglia, Grandezza::Taglia);
  v.Single("DistMin", d.DistMin);
  v.Single("DistMax", d.DistMax);
  v.Single("DistRif", d.DistRif);
  v.DataCol("CorseMin", d.CorseMin, Grandezza::Corsa);
  v.DataCol("CorseMax", d.CorseMax, Grandezza::Corsa);
  v.DataCol("CorseCodice", d.CorseCodice, Grandezza::Corsa);
  v.DataCol("CoeffCarico", d.CoeffCarico);
  v.Flag("ConBattute", d.ConBattute);
}

// Records are read as they stand, also those the check cannot evaluate (see below).
[[nodiscard]] TArrDatiGuidexISO LeggiDatiGuidexISO(std::string_view dati, const std::string& nomeFile);
[[nodiscard]] std::string ScriviDatiGuidexISO(const TArrDatiGuidexISO& dati);

// Why the check cannot evaluate this record without reading past one of its arrays (no lower
// stroke bound, no stroke range, fewer code strokes than stroke ranges, fewer than six load
// coefficients), or nothing when it can. The check leaves such a record out, and `catalog check`
// warns about it.
[[nodiscard]] std::optional<std::string> MotivoNonValutabile(const TDatiGuidexISO& record);

}  // namespace sizerion::core
