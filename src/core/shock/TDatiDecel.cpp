#include "core/shock/TDatiDecel.h"

#include <algorithm>

#include "core/catalog/ScrittoreBinario.h"

namespace sizerion::core {

TArrDatiDecel LeggiDatiDecel(std::string_view dati, const std::string& nomeFile) {
  LettoreBinario r(dati, nomeFile);
  const std::int32_t n = r.LeggiInteger();
  if (n < 0) r.Errore("negative record count " + std::to_string(n));
  TArrDatiDecel catalogo;
  catalogo.reserve(std::min(static_cast<std::size_t>(n), r.Rimanenti() / kByteMinimoRecordDecel));
  for (std::int32_t k = 0; k < n; ++k) {
    r.ImpostaRecord(k);
    TDatiDecel d;
    d.Codice = r.LeggiStringa();
    d.Taglia = r.LeggiStringa();
    d.Modello = r.LeggiStringa();
    d.Corsa = r.LeggiSingle();
    d.EMaxCiclo = r.LeggiSingle();
    d.EMaxOra = r.LeggiSingle();
    d.FUrtoMax = r.LeggiSingle();
    d.SpintaMax = r.LeggiSingle();
    // The file holds the damping level before the mass, the other way round from the record.
    d.LivelloSmorz = r.LeggiInteger();
    d.MassaDec = r.LeggiSingle();
    d.EtCurva = r.LeggiDataCol();
    d.VImpMin = r.LeggiDataCol();
    d.VImpMax = r.LeggiDataCol();
    catalogo.push_back(std::move(d));
  }
  return catalogo;
}

std::string ScriviDatiDecel(const TArrDatiDecel& catalogo) {
  ScrittoreBinario w;
  w.ScriviInteger(static_cast<std::int32_t>(catalogo.size()));
  for (const auto& d : catalogo) {
    w.ScriviStringa(d.Codice);
    w.ScriviStringa(d.Taglia);
    w.ScriviStringa(d.Modello);
    w.ScriviSingle(d.Corsa);
    w.ScriviSingle(d.EMaxCiclo);
    w.ScriviSingle(d.EMaxOra);
    w.ScriviSingle(d.FUrtoMax);
    w.ScriviSingle(d.SpintaMax);
    w.ScriviInteger(d.LivelloSmorz);
    w.ScriviSingle(d.MassaDec);
    w.ScriviDataCol(d.EtCurva);
    w.ScriviDataCol(d.VImpMin);
    w.ScriviDataCol(d.VImpMax);
  }
  return w.Prendi();
}

}  // namespace sizerion::core
