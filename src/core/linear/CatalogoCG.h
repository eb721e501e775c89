#pragma once
// The compact guided cylinder catalogue. Its file starts with the family's stroke list, a second
// integer array that the program does not use and fifteen stroke-list strings, then the records.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalog/CampiCatalogo.h"
#include "core/catalog/ColonnaNumeri.h"
#include "core/catalog/ElencoRecord.h"

namespace sizerion::core {

class LettoreBinario;

struct TDatiALCG {
  std::int32_t Taglia = 0;    // bore, mm
  std::uint8_t Variante = 0;  // 0 or 1
  TDataCol CaricoMax;         // N, one per position of CorseCG
  TDataCol MrMax;             // Nm, one per position of CorseCG
  float EnergiaMax = 0;       // J
};
using TArrDatiALCG = ElencoRecord<TDatiALCG>;

template <class V, class R>
requires RecordDi<R, TDatiALCG>
void CampiRecordCatalogo(V& v, R& d) {
  v.Integer("Taglia", d.Taglia, Grandezza::Taglia);
  v.Byte("Variante", d.Variante);
  v.DataCol("CaricoMax", d.CaricoMax, Grandezza::Forza);
  v.DataCol("MrMax", d.MrMax, Grandezza::Momento);
  v.Single("EnergiaMax", d.EnergiaMax, Grandezza::Energia);
}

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

// The fields of the file before the record count.
template <class V, class R>
requires RecordDi<R, TCatalogoALCG>
void CampiTestaCatalogo(V& v, R& c) {
  v.DataIdx("CorseCG", c.CorseCG, Grandezza::Corsa);
  v.RiservatoIdx("Riservato", c.Riservato);
  v.Stringhe("ListeCorseCG", c.ListeCorseCG);
}

// Records are read as they stand, also those the check cannot evaluate (see below).
[[nodiscard]] TCatalogoALCG LeggiDatiALCG(std::string_view dati, const std::string& nomeFile);
// The same from a reader at the start of the file, left after the last record.
[[nodiscard]] TCatalogoALCG LeggiDatiALCG(LettoreBinario& r);
[[nodiscard]] std::string ScriviDatiALCG(const TCatalogoALCG& catalogo);

// Why the check cannot evaluate this record (a variant other than 0 or 1, which chooses the digits
// of its codes; fewer loads or torques than CorseCG has strokes, which are taken at the stroke's
// position), or nothing when it can. The check leaves such a record out, and `catalog check` warns
// about it.
[[nodiscard]] std::optional<std::string> MotivoNonValutabile(const TDatiALCG& record,
                                                             const TDataIdx& corseCG);

}  // namespace sizerion::core
