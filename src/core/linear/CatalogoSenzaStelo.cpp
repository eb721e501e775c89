#include "core/linear/CatalogoSenzaStelo.h"

#include "core/catalog/LettoreBinario.h"
#include "core/catalog/ScrittoreBinario.h"

namespace sizerion::core {
namespace {

// Smallest record of each layout in the file: an empty string's count and the fixed fields.
constexpr std::size_t kMinimoStandard = 52;
constexpr std::size_t kMinimoRicircolo = 69;
constexpr std::size_t kMinimoLX = 60;

}  // namespace

TArrDatiALSSStandard LeggiDatiALSSStandard(std::string_view dati, const std::string& nomeFile) {
  LettoreBinario r(dati, nomeFile);
  const std::int32_t n = r.LeggiConteggio(kMinimoStandard);
  TArrDatiALSSStandard v(static_cast<std::size_t>(n));
  for (std::int32_t k = 0; k < n; ++k) {
    r.ImpostaRecord(k);
    auto& d = v[static_cast<std::size_t>(k)];
    d.Ammortizzatore = r.LeggiStringa();
    d.Taglia = r.LeggiInteger();
    d.CorsaMax = r.LeggiInteger();
    d.DistA = r.LeggiSingle();
    d.Libero = r.LeggiInteger();
    d.LMax = r.LeggiSingle();
    d.MaMax = r.LeggiSingle();
    d.MrMax = r.LeggiSingle();
    d.MvMax = r.LeggiSingle();
    d.VelAmmessa1 = r.LeggiSingle();
    d.Massa1 = r.LeggiSingle();
    d.VelAmmessa2 = r.LeggiSingle();
    d.Massa2 = r.LeggiSingle();
    d.Valido = 1;
  }
  return v;
}

TArrDatiALSSGuidaV LeggiDatiALSSGuidaV(std::string_view dati, const std::string& nomeFile) {
  return LeggiDatiALSSStandard(dati, nomeFile);
}

TArrDatiALSSGemra LeggiDatiALSSGemra(std::string_view dati, const std::string& nomeFile) {
  return LeggiDatiALSSStandard(dati, nomeFile);
}

TArrDatiALSSRicircolo LeggiDatiALSSRicircolo(std::string_view dati, const std::string& nomeFile) {
  LettoreBinario r(dati, nomeFile);
  const std::int32_t n = r.LeggiConteggio(kMinimoRicircolo);
  TArrDatiALSSRicircolo v(static_cast<std::size_t>(n));
  for (std::int32_t k = 0; k < n; ++k) {
    r.ImpostaRecord(k);
    auto& d = v[static_cast<std::size_t>(k)];
    d.Ammortizzatore = r.LeggiStringa();
    d.Taglia = r.LeggiInteger();
    d.Lettera = r.LeggiByte();
    d.CorsaMax = r.LeggiInteger();
    d.DistV = r.LeggiSingle();
    d.DistVL = r.LeggiSingle();
    d.DistA = r.LeggiSingle();
    d.DistAG = r.LeggiSingle();
    d.Libero = r.LeggiInteger();
    d.LMax = r.LeggiSingle();
    d.GMax = r.LeggiSingle();
    d.MaMax = r.LeggiSingle();
    d.MrMax = r.LeggiSingle();
    d.MvMax = r.LeggiSingle();
    d.VelAmmessa1 = r.LeggiSingle();
    d.Massa1 = r.LeggiSingle();
    d.VelAmmessa2 = r.LeggiSingle();
    d.Massa2 = r.LeggiSingle();
    d.Valido = 1;
  }
  return v;
}

TArrDatiALSSLX LeggiDatiALSSLX(std::string_view dati, const std::string& nomeFile) {
  LettoreBinario r(dati, nomeFile);
  const std::int32_t n = r.LeggiConteggio(kMinimoLX);
  TArrDatiALSSLX v(static_cast<std::size_t>(n));
  for (std::int32_t k = 0; k < n; ++k) {
    r.ImpostaRecord(k);
    auto& d = v[static_cast<std::size_t>(k)];
    d.Ammortizzatore = r.LeggiStringa();
    d.Taglia = r.LeggiInteger();
    d.CorsaMax = r.LeggiInteger();
    d.DistA = r.LeggiSingle();
    d.Libero1 = r.LeggiInteger();
    d.Libero2 = r.LeggiInteger();
    d.LMaxPos = r.LeggiSingle();
    d.LMaxNeg = r.LeggiSingle();
    d.MaMax = r.LeggiSingle();
    d.MrMax = r.LeggiSingle();
    d.MvMax = r.LeggiSingle();
    d.VelAmmessa1 = r.LeggiSingle();
    d.Massa1 = r.LeggiSingle();
    d.VelAmmessa2 = r.LeggiSingle();
    d.Massa2 = r.LeggiSingle();
    d.Valido = 1;
  }
  return v;
}

std::string ScriviDatiALSSStandard(const TArrDatiALSSStandard& dati) {
  ScrittoreBinario w;
  w.ScriviInteger(static_cast<std::int32_t>(dati.size()));
  for (const auto& d : dati) {
    w.ScriviStringa(d.Ammortizzatore);
    w.ScriviInteger(d.Taglia);
    w.ScriviInteger(d.CorsaMax);
    w.ScriviSingle(d.DistA);
    w.ScriviInteger(d.Libero);
    w.ScriviSingle(d.LMax);
    w.ScriviSingle(d.MaMax);
    w.ScriviSingle(d.MrMax);
    w.ScriviSingle(d.MvMax);
    w.ScriviSingle(d.VelAmmessa1);
    w.ScriviSingle(d.Massa1);
    w.ScriviSingle(d.VelAmmessa2);
    w.ScriviSingle(d.Massa2);
  }
  return w.Prendi();
}

std::string ScriviDatiALSSRicircolo(const TArrDatiALSSRicircolo& dati) {
  ScrittoreBinario w;
  w.ScriviInteger(static_cast<std::int32_t>(dati.size()));
  for (const auto& d : dati) {
    w.ScriviStringa(d.Ammortizzatore);
    w.ScriviInteger(d.Taglia);
    w.ScriviByte(d.Lettera);
    w.ScriviInteger(d.CorsaMax);
    w.ScriviSingle(d.DistV);
    w.ScriviSingle(d.DistVL);
    w.ScriviSingle(d.DistA);
    w.ScriviSingle(d.DistAG);
    w.ScriviInteger(d.Libero);
    w.ScriviSingle(d.LMax);
    w.ScriviSingle(d.GMax);
    w.ScriviSingle(d.MaMax);
    w.ScriviSingle(d.MrMax);
    w.ScriviSingle(d.MvMax);
    w.ScriviSingle(d.VelAmmessa1);
    w.ScriviSingle(d.Massa1);
    w.ScriviSingle(d.VelAmmessa2);
    w.ScriviSingle(d.Massa2);
  }
  return w.Prendi();
}

std::string ScriviDatiALSSLX(const TArrDatiALSSLX& dati) {
  ScrittoreBinario w;
  w.ScriviInteger(static_cast<std::int32_t>(dati.size()));
  for (const auto& d : dati) {
    w.ScriviStringa(d.Ammortizzatore);
    w.ScriviInteger(d.Taglia);
    w.ScriviInteger(d.CorsaMax);
    w.ScriviSingle(d.DistA);
    w.ScriviInteger(d.Libero1);
    w.ScriviInteger(d.Libero2);
    w.ScriviSingle(d.LMaxPos);
    w.ScriviSingle(d.LMaxNeg);
    w.ScriviSingle(d.MaMax);
    w.ScriviSingle(d.MrMax);
    w.ScriviSingle(d.MvMax);
    w.ScriviSingle(d.VelAmmessa1);
    w.ScriviSingle(d.Massa1);
    w.ScriviSingle(d.VelAmmessa2);
    w.ScriviSingle(d.Massa2);
  }
  return w.Prendi();
}

}  // namespace sizerion::core
