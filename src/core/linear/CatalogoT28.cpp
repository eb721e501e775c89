#include "core/linear/CatalogoT28.h"

#include "core/catalog/ErroreFile.h"
#include "core/catalog/ScrittoreBinario.h"

namespace sizerion::core {
namespace {

constexpr std::size_t kByteRecord = 44;
constexpr std::size_t kMinimoCurva = 20;  // five empty arrays

}  // namespace

TArrDatiALT28 LeggiDatiALT28(std::string_view dati, const std::string& nomeFile) {
  LettoreBinario r(dati, nomeFile);
  const std::int32_t n = r.LeggiConteggio(kByteRecord);
  TArrDatiALT28 v(static_cast<std::size_t>(n));
  for (std::int32_t k = 0; k < n; ++k) {
    r.ImpostaRecord(k);
    auto& d = v[static_cast<std::size_t>(k)];
    d.Taglia = r.LeggiInteger();
    d.Curva = r.LeggiInteger();
    d.CorsaSlitta = r.LeggiInteger();
    d.Riservato = r.LeggiInteger();
    d.DistHa = r.LeggiSingle();
    d.DistHr = r.LeggiSingle();
    d.GMax = r.LeggiSingle();
    d.LMax = r.LeggiSingle();
    d.M1Max = r.LeggiSingle();
    d.M2Max = r.LeggiSingle();
    d.M3Max = r.LeggiSingle();
  }
  return v;
}

std::string ScriviDatiALT28(const TArrDatiALT28& dati) {
  ScrittoreBinario w;
  w.ScriviInteger(static_cast<std::int32_t>(dati.size()));
  for (const auto& d : dati) {
    w.ScriviInteger(d.Taglia);
    w.ScriviInteger(d.Curva);
    w.ScriviInteger(d.CorsaSlitta);
    w.ScriviInteger(d.Riservato);
    w.ScriviSingle(d.DistHa);
    w.ScriviSingle(d.DistHr);
    w.ScriviSingle(d.GMax);
    w.ScriviSingle(d.LMax);
    w.ScriviSingle(d.M1Max);
    w.ScriviSingle(d.M2Max);
    w.ScriviSingle(d.M3Max);
  }
  return w.Prendi();
}

TArrDatiALT28Curve LeggiCurveT28(std::string_view dati, const std::string& nomeFile) {
  LettoreBinario r(dati, nomeFile);
  const std::int32_t n = r.LeggiConteggio(kMinimoCurva);
  TArrDatiALT28Curve v(static_cast<std::size_t>(n));
  for (std::int32_t k = 0; k < n; ++k) {
    r.ImpostaRecord(k);
    auto& c = v[static_cast<std::size_t>(k)];
    c.Masse = r.LeggiDataCol();
    c.VelP2 = r.LeggiDataCol();
    c.VelP4 = r.LeggiDataCol();
    c.VelP6 = r.LeggiDataCol();
    c.VelP8 = r.LeggiDataCol();
    const std::size_t m = c.Masse.size();
    if (m == 0) r.Errore("the curve has no grid mass");
    if (c.VelP2.size() != m || c.VelP4.size() != m || c.VelP6.size() != m || c.VelP8.size() != m) {
      r.Errore("the speed columns of the curve do not match its " + std::to_string(m) + " grid masses");
    }
  }
  return v;
}

std::string ScriviCurveT28(const TArrDatiALT28Curve& curve) {
  ScrittoreBinario w;
  w.ScriviInteger(static_cast<std::int32_t>(curve.size()));
  for (const auto& c : curve) {
    w.ScriviDataCol(c.Masse);
    w.ScriviDataCol(c.VelP2);
    w.ScriviDataCol(c.VelP4);
    w.ScriviDataCol(c.VelP6);
    w.ScriviDataCol(c.VelP8);
  }
  return w.Prendi();
}

void ControllaCurveT28(const TArrDatiALT28Curve& curve, const TArrDatiALT28& catalogo,
                       const std::string& nomeFile) {
  for (std::size_t k = 0; k < catalogo.size(); ++k) {
    const std::int32_t c = catalogo[k].Curva;
    if (c < 0 || static_cast<std::size_t>(c) >= curve.size()) {
      throw ErroreFile(nomeFile, "has no curve " + std::to_string(c) + " for catalogue record " +
                                     std::to_string(k) + " (" + std::to_string(curve.size()) + " curves)");
    }
  }
}

}  // namespace sizerion::core
