#include "core/linear/CatalogoGuidexISO.h"

#include "core/catalog/ScrittoreBinario.h"

namespace sizerion::core {
namespace {

constexpr std::size_t kMinimoRecord = 37;  // empty string, fixed fields, four empty arrays, flag
constexpr std::size_t kCoefficienti = 6;

}  // namespace

TArrDatiGuidexISO LeggiDatiGuidexISO(std::string_view dati, const std::string& nomeFile) {
  LettoreBinario r(dati, nomeFile);
  const std::int32_t n = r.LeggiConteggio(kMinimoRecord);
  TArrDatiGuidexISO v(static_cast<std::size_t>(n));
  for (std::int32_t k = 0; k < n; ++k) {
    r.ImpostaRecord(k);
    auto& d = v[static_cast<std::size_t>(k)];
    d.TipoGuida = r.LeggiStringa();
    d.Taglia = r.LeggiInteger();
    d.DistMin = r.LeggiSingle();
    d.DistMax = r.LeggiSingle();
    d.DistRif = r.LeggiSingle();
    d.CorseMin = r.LeggiDataCol();
    d.CorseMax = r.LeggiDataCol();
    d.CorseCodice = r.LeggiDataCol();
    d.CoeffCarico = r.LeggiDataCol();
    d.ConBattute = r.LeggiByte();
    if (d.CorseMin.empty() || d.CorseMax.empty()) r.Errore("the guide unit has no stroke range");
    if (d.CorseCodice.size() < d.CorseMax.size()) {
      r.Errore(std::to_string(d.CorseCodice.size()) + " code strokes for " +
               std::to_string(d.CorseMax.size()) + " stroke ranges");
    }
    if (d.CoeffCarico.size() < kCoefficienti) {
      r.Errore("the load polynomial has " + std::to_string(d.CoeffCarico.size()) + " coefficients, not six");
    }
  }
  return v;
}

std::string ScriviDatiGuidexISO(const TArrDatiGuidexISO& dati) {
  ScrittoreBinario w;
  w.ScriviInteger(static_cast<std::int32_t>(dati.size()));
  for (const auto& d : dati) {
    w.ScriviStringa(d.TipoGuida);
    w.ScriviInteger(d.Taglia);
    w.ScriviSingle(d.DistMin);
    w.ScriviSingle(d.DistMax);
    w.ScriviSingle(d.DistRif);
    w.ScriviDataCol(d.CorseMin);
    w.ScriviDataCol(d.CorseMax);
    w.ScriviDataCol(d.CorseCodice);
    w.ScriviDataCol(d.CoeffCarico);
    w.ScriviByte(d.ConBattute);
  }
  return w.Prendi();
}

}  // namespace sizerion::core
