#pragma once
// The slide series T27: its catalogue and the speed-mass limit curves of each catalogue record.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalog/CampiCatalogo.h"
#include "core/catalog/ElencoRecord.h"

namespace sizerion::core {

class LettoreBinario;

struct TDatiALT27 {
  std::int32_t Taglia = 0;
  std::int32_t Riservato1 = 0;  // two unused 4-byte fields, kept so a file is rewritten unchanged
  std::int32_t Riservato2 = 0;
  std::string Corse;     // the strokes made, as text ("10,25,50")
  float Spinta6 = 0;     // N at 6 bar
  float EnergiaMax = 0;  // J
  float MassaV1 = 0;     // kg; vertical curve
  float VelV1 = 0;       // mm/s
  float MassaV2 = 0;     // kg
  float VelV2 = 0;       // mm/s
};
using TArrDatiALT27 = ElencoRecord<TDatiALT27>;

template <class V, class R>
requires RecordDi<R, TDatiALT27>
void CampiRecordCatalogo(V& v, R& d) {
  v.Integer("Taglia", d.Taglia, Grandezza::Taglia);
  v.Riservato("Riservato1", d.Riservato1);
  v.Riservato("Riservato2", d.Riservato2);
  v.Stringa("Corse", d.Corse);
  v.Single("Spinta6", d.Spinta6, Grandezza::Forza);
  v.Single("EnergiaMax", d.EnergiaMax, Grandezza::Energia);
  v.Single("MassaV1", d.MassaV1, Grandezza::Massa);
  v.Single("VelV1", d.VelV1);
  v.Single("MassaV2", d.MassaV2, Grandezza::Massa);
  v.Single("VelV2", d.VelV2);
}

// One limit curve, valid for one value of the load dimension L; speeds in mm/s.
struct TCurvaVM {
  float QuotaL = 0;  // mm
  float Massa1 = 0;
  float VelAmmessa1 = 0;
  float Massa2 = 0;
  float VelAmmessa2 = 0;
};
// Element i: the curves of catalogue record i, by ascending QuotaL.
using TArrDatiALT27CurveH = std::vector<std::vector<TCurvaVM>>;

template <class V, class R>
requires RecordDi<R, TCurvaVM>
void CampiRecordCatalogo(V& v, R& c) {
  v.Single("QuotaL", c.QuotaL);
  v.Single("Massa1", c.Massa1, Grandezza::Massa);
  v.Single("VelAmmessa1", c.VelAmmessa1);
  v.Single("Massa2", c.Massa2, Grandezza::Massa);
  v.Single("VelAmmessa2", c.VelAmmessa2);
}

[[nodiscard]] TArrDatiALT27 LeggiDatiALT27(std::string_view dati, const std::string& nomeFile);
[[nodiscard]] std::string ScriviDatiALT27(const TArrDatiALT27& dati);
// The curve file: a count of sets, then per set a count of curves and the curves, 20 bytes each.
[[nodiscard]] TArrDatiALT27CurveH LeggiCurveT27(std::string_view dati, const std::string& nomeFile);
// The same from a reader at the file's count, left after the last set.
[[nodiscard]] TArrDatiALT27CurveH LeggiCurveT27(LettoreBinario& r);
[[nodiscard]] std::string ScriviCurveT27(const TArrDatiALT27CurveH& curve);

// The curve check takes the curve set of catalogue record i as element i of the curve file. Why it
// cannot evaluate record `indice` (the file holds no set for it), or nothing when it can. A curve file
// with fewer sets than the catalogue has records still loads; the records without a set are left
// out of the check, and `catalog check` warns about each.
[[nodiscard]] std::optional<std::string> MotivoNonValutabile(const TDatiALT27& record, std::size_t indice,
                                                             const TArrDatiALT27CurveH& curve);

}  // namespace sizerion::core
