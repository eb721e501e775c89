#include "core/linear/CatalogoCG.h"

#include "core/catalog/ScrittoreBinario.h"

namespace sizerion::core {
namespace {

constexpr std::size_t kMinimoRecord = 17;  // fixed fields and two empty arrays

}  // namespace

TCatalogoALCG LeggiDatiALCG(std::string_view dati, const std::string& nomeFile) {
  LettoreBinario r(dati, nomeFile);
  TCatalogoALCG c;
  c.CorseCG = r.LeggiDataIdx();
  c.Riservato = r.LeggiDataIdx();
  for (auto& s : c.ListeCorseCG) s = r.LeggiStringa();
  const std::int32_t n = r.LeggiConteggio(kMinimoRecord);
  c.DatiALCG.resize(static_cast<std::size_t>(n));
  const std::size_t corse = c.CorseCG.size();
  for (std::int32_t k = 0; k < n; ++k) {
    r.ImpostaRecord(k);
    auto& d = c.DatiALCG[static_cast<std::size_t>(k)];
    d.Taglia = r.LeggiInteger();
    d.Variante = r.LeggiByte();
    d.CaricoMax = r.LeggiDataCol();
    d.MrMax = r.LeggiDataCol();
    d.EnergiaMax = r.LeggiSingle();
    if (d.Variante > 1) r.Errore("variant " + std::to_string(d.Variante) + " is neither 0 nor 1");
    if (d.CaricoMax.size() < corse || d.MrMax.size() < corse) {
      r.Errore("fewer loads or torques than the " + std::to_string(corse) + " strokes of the stroke list");
    }
  }
  return c;
}

std::string ScriviDatiALCG(const TCatalogoALCG& catalogo) {
  ScrittoreBinario w;
  w.ScriviDataIdx(catalogo.CorseCG);
  w.ScriviDataIdx(catalogo.Riservato);
  for (const auto& s : catalogo.ListeCorseCG) w.ScriviStringa(s);
  w.ScriviInteger(static_cast<std::int32_t>(catalogo.DatiALCG.size()));
  for (const auto& d : catalogo.DatiALCG) {
    w.ScriviInteger(d.Taglia);
    w.ScriviByte(d.Variante);
    w.ScriviDataCol(d.CaricoMax);
    w.ScriviDataCol(d.MrMax);
    w.ScriviSingle(d.EnergiaMax);
  }
  return w.Prendi();
}

}  // namespace sizerion::core
