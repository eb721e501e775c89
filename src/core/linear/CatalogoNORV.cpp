#include "core/linear/CatalogoNORV.h"

#include "core/catalog/LettoreBinario.h"
#include "core/catalog/ScrittoreBinario.h"

namespace sizerion::core {
namespace {

constexpr std::size_t kByteRecord = 62;

}  // namespace

TArrDatiALNORV LeggiDatiALNORV(std::string_view dati, const std::string& nomeFile) {
  LettoreBinario r(dati, nomeFile);
  const std::int32_t n = r.LeggiConteggio(kByteRecord);
  TArrDatiALNORV v(static_cast<std::size_t>(n));
  for (std::int32_t k = 0; k < n; ++k) {
    r.ImpostaRecord(k);
    auto& d = v[static_cast<std::size_t>(k)];
    d.Versione = r.LeggiInteger();
    d.NumeroCodice = r.LeggiInteger();
    d.CorsaMin = r.LeggiInteger();
    d.CorsaMax = r.LeggiInteger();
    d.Riservato1 = r.LeggiInteger();
    d.Lettera = r.LeggiByte();
    d.Montaggio = r.LeggiByte();
    d.Spinta6A = r.LeggiSingle();
    d.Spinta6B = r.LeggiSingle();
    d.Riservato2 = r.LeggiInteger();
    d.EnergiaMax = r.LeggiSingle();
    d.DistLx = r.LeggiSingle();
    d.FyMax = r.LeggiSingle();
    d.FzMax = r.LeggiSingle();
    d.MxMax = r.LeggiSingle();
    d.MyMax = r.LeggiSingle();
    d.MzMax = r.LeggiSingle();
  }
  return v;
}

std::string ScriviDatiALNORV(const TArrDatiALNORV& dati) {
  ScrittoreBinario w;
  w.ScriviInteger(static_cast<std::int32_t>(dati.size()));
  for (const auto& d : dati) {
    w.ScriviInteger(d.Versione);
    w.ScriviInteger(d.NumeroCodice);
    w.ScriviInteger(d.CorsaMin);
    w.ScriviInteger(d.CorsaMax);
    w.ScriviInteger(d.Riservato1);
    w.ScriviByte(d.Lettera);
    w.ScriviByte(d.Montaggio);
    w.ScriviSingle(d.Spinta6A);
    w.ScriviSingle(d.Spinta6B);
    w.ScriviInteger(d.Riservato2);
    w.ScriviSingle(d.EnergiaMax);
    w.ScriviSingle(d.DistLx);
    w.ScriviSingle(d.FyMax);
    w.ScriviSingle(d.FzMax);
    w.ScriviSingle(d.MxMax);
    w.ScriviSingle(d.MyMax);
    w.ScriviSingle(d.MzMax);
  }
  return w.Prendi();
}

}  // namespace sizerion::core
