#include "core/linear/CatalogoT27.h"

#include "core/catalog/ErroreFile.h"
#include "core/catalog/LettoreBinario.h"
#include "core/catalog/ScrittoreBinario.h"

namespace sizerion::core {
namespace {

constexpr std::size_t kMinimoRecord = 40;  // fixed fields and an empty Corse
constexpr std::size_t kByteCurva = 20;

}  // namespace

TArrDatiALT27 LeggiDatiALT27(std::string_view dati, const std::string& nomeFile) {
  LettoreBinario r(dati, nomeFile);
  const std::int32_t n = r.LeggiConteggio(kMinimoRecord);
  TArrDatiALT27 v(static_cast<std::size_t>(n));
  for (std::int32_t k = 0; k < n; ++k) {
    r.ImpostaRecord(k);
    auto& d = v[static_cast<std::size_t>(k)];
    d.Taglia = r.LeggiInteger();
    d.Riservato1 = r.LeggiInteger();
    d.Riservato2 = r.LeggiInteger();
    d.Corse = r.LeggiStringa();
    d.Spinta6 = r.LeggiSingle();
    d.EnergiaMax = r.LeggiSingle();
    d.MassaV1 = r.LeggiSingle();
    d.VelV1 = r.LeggiSingle();
    d.MassaV2 = r.LeggiSingle();
    d.VelV2 = r.LeggiSingle();
  }
  return v;
}

std::string ScriviDatiALT27(const TArrDatiALT27& dati) {
  ScrittoreBinario w;
  w.ScriviInteger(static_cast<std::int32_t>(dati.size()));
  for (const auto& d : dati) {
    w.ScriviInteger(d.Taglia);
    w.ScriviInteger(d.Riservato1);
    w.ScriviInteger(d.Riservato2);
    w.ScriviStringa(d.Corse);
    w.ScriviSingle(d.Spinta6);
    w.ScriviSingle(d.EnergiaMax);
    w.ScriviSingle(d.MassaV1);
    w.ScriviSingle(d.VelV1);
    w.ScriviSingle(d.MassaV2);
    w.ScriviSingle(d.VelV2);
  }
  return w.Prendi();
}

TArrDatiALT27CurveH LeggiCurveT27(std::string_view dati, const std::string& nomeFile) {
  LettoreBinario r(dati, nomeFile);
  const std::int32_t n = r.LeggiConteggio(4);  // each set holds at least its own count
  TArrDatiALT27CurveH v(static_cast<std::size_t>(n));
  for (std::int32_t k = 0; k < n; ++k) {
    r.ImpostaRecord(k);
    const std::size_t inizio = r.Posizione();
    const std::int32_t m = r.LeggiInteger();
    if (m < 0 || static_cast<std::uint64_t>(m) * kByteCurva > r.Rimanenti()) {
      r.Errore("curve count " + std::to_string(m) + " at byte " + std::to_string(inizio) +
               " does not fit the rest of the file");
    }
    auto& set = v[static_cast<std::size_t>(k)];
    set.resize(static_cast<std::size_t>(m));
    for (auto& c : set) {
      c.QuotaL = r.LeggiSingle();
      c.Massa1 = r.LeggiSingle();
      c.VelAmmessa1 = r.LeggiSingle();
      c.Massa2 = r.LeggiSingle();
      c.VelAmmessa2 = r.LeggiSingle();
    }
  }
  return v;
}

std::string ScriviCurveT27(const TArrDatiALT27CurveH& curve) {
  ScrittoreBinario w;
  w.ScriviInteger(static_cast<std::int32_t>(curve.size()));
  for (const auto& set : curve) {
    w.ScriviInteger(static_cast<std::int32_t>(set.size()));
    for (const auto& c : set) {
      w.ScriviSingle(c.QuotaL);
      w.ScriviSingle(c.Massa1);
      w.ScriviSingle(c.VelAmmessa1);
      w.ScriviSingle(c.Massa2);
      w.ScriviSingle(c.VelAmmessa2);
    }
  }
  return w.Prendi();
}

void ControllaCurveT27(const TArrDatiALT27CurveH& curve, std::size_t recordCatalogo,
                       const std::string& nomeFile) {
  if (curve.size() < recordCatalogo) {
    throw ErroreFile(nomeFile, "holds " + std::to_string(curve.size()) + " curve sets for " +
                                   std::to_string(recordCatalogo) + " catalogue records");
  }
}

}  // namespace sizerion::core
