#include "core/rotary/TDatiAttRot.h"

#include <algorithm>

#include "core/catalog/LettoreBinario.h"
#include "core/catalog/ScrittoreBinario.h"

namespace sizerion::core {

TArrDatiARSerie LeggiDatiAR(std::string_view dati, const std::string& nomeFile) {
  LettoreBinario r(dati, nomeFile);
  const std::int32_t n = r.LeggiInteger();
  if (n < 0) r.Errore("negative record count " + std::to_string(n));
  TArrDatiARSerie serie;
  // Records are read one by one so that a short file is refused at the record where it ends; the
  // reservation never exceeds what the bytes can hold.
  serie.reserve(std::min(static_cast<std::size_t>(n), r.Rimanenti() / kByteRecordAttRot));
  for (std::int32_t k = 0; k < n; ++k) {
    r.ImpostaRecord(k);
    TDatiAttRot d;
    d.Taglia = r.LeggiInteger();
    d.Varianti = r.LeggiInteger();
    d.FaMax = r.LeggiSingle();
    d.FrMax = r.LeggiSingle();
    d.MMax = r.LeggiSingle();
    d.Coppia6 = r.LeggiSingle();
    d.EkMax = r.LeggiSingle();
    serie.push_back(d);
  }
  return serie;
}

std::string ScriviDatiAR(const TArrDatiARSerie& serie) {
  ScrittoreBinario w;
  w.ScriviInteger(static_cast<std::int32_t>(serie.size()));
  for (const auto& d : serie) {
    w.ScriviInteger(d.Taglia);
    w.ScriviInteger(d.Varianti);
    w.ScriviSingle(d.FaMax);
    w.ScriviSingle(d.FrMax);
    w.ScriviSingle(d.MMax);
    w.ScriviSingle(d.Coppia6);
    w.ScriviSingle(d.EkMax);
  }
  return w.Prendi();
}

}  // namespace sizerion::core
