// Shock absorber checks over a synthetic catalogue of 100 000 models: Select - Verify with every
// model checked, and the check by order code for every code as the rodless cylinder check makes it.
// Both look each model or code up once, so they grow with the catalogue, not with its square.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/catalog/Catalogo.h"
#include "core/shock/FiltriDecel.h"
#include "core/shock/IndiceDecel.h"
#include "core/shock/SelezioneDecel.h"
#include "core/shock/VerificaDecel.h"
#include "core/state/StatoApplicazione.h"

namespace {

using namespace sizerion::core;

constexpr int kNumeroDecel = 100000;

// Records shaped like the sample catalogue: five band points, sizes from 6 to 60 mm of stroke.
TArrDatiDecel DecelSintetici() {
  static constexpr const char* kFamiglie[] = {"DV", "LUX", "PNA", "FB"};
  TArrDatiDecel d;
  d.reserve(kNumeroDecel);
  char testo[48];
  for (int i = 0; i < kNumeroDecel; ++i) {
    TDatiDecel r;
    const float corsa = 6 + static_cast<float>(i % 10) * 6;
    std::snprintf(testo, sizeof testo, "%s %06d", kFamiglie[i % 4], i);
    r.Modello = testo;
    std::snprintf(testo, sizeof testo, "QD%s%06d", kFamiglie[i % 4], i);
    r.Codice = testo;
    std::snprintf(testo, sizeof testo, "M%dx1", static_cast<int>(corsa));
    r.Taglia = testo;
    r.Corsa = corsa;
    r.EMaxCiclo = corsa * corsa / 10;
    r.EMaxOra = r.EMaxCiclo * 2000;
    r.FUrtoMax = r.EMaxCiclo * 2500 / corsa;
    r.SpintaMax = corsa * 12;
    r.MassaDec = corsa * 3;
    r.LivelloSmorz = 2;
    const float e = r.EMaxCiclo;
    r.EtCurva = {e / 10, e / 4, e / 2, e * 3 / 4, e};
    r.VImpMin = {0.19f, 0.3f, 0.42f, 0.52f, 0.6f};
    r.VImpMax = {1, 1.58f, 2.23f, 2.73f, 3};
    d.push_back(std::move(r));
  }
  return d;
}

const Catalogo& CatalogoSintetico() {
  static const Catalogo c = [] {
    Catalogo k;
    ImpostaDatiDecel(k, DecelSintetici());
    return k;
  }();
  return c;
}

// 3 kg hitting at 0.75 m/s, pushed by 100 N, 600 cycles/h.
TDecel Applicazione() {
  TDecel d;
  d.Lineare = true;
  d.Massa = 3;
  d.VImp = 0.75f;
  d.Spinta = 100;
  d.Frequenza = 600;
  return d;
}

void BM_SelezioneDecelTuttiIModelli(benchmark::State& state) {
  const Catalogo& c = CatalogoSintetico();
  const std::vector<std::string> modelli = ElencoModelliDecel(c.DatiDecel, FamiglieDecelIniziali().Voci);
  int trovati = 0;
  for (auto _ : state) {
    StatoApplicazione s;
    s.TipoDispositivo = TipoDispositivo::Deceleratore;
    s.Decel = Applicazione();
    const auto e = SelezioneVerificaDecel(s, c, modelli);
    trovati = e.Griglia.NumTrovati;
    benchmark::DoNotOptimize(e.Griglia.Celle.data());
  }
  state.counters["modelli"] = static_cast<double>(modelli.size());
  state.counters["ammessi"] = trovati;
}
BENCHMARK(BM_SelezioneDecelTuttiIModelli)->Unit(benchmark::kMillisecond);

void BM_VerificaCodiceDecelOgniCodice(benchmark::State& state) {
  const Catalogo& c = CatalogoSintetico();
  int ammessi = 0;
  for (auto _ : state) {
    ammessi = 0;
    for (const auto& r : c.DatiDecel) {
      TDecel d = Applicazione();
      ammessi += VerificaCodiceDecel(c, d, r.Codice, false, true) ? 1 : 0;
    }
    benchmark::DoNotOptimize(ammessi);
  }
  state.counters["ammessi"] = ammessi;
}
BENCHMARK(BM_VerificaCodiceDecelOgniCodice)->Unit(benchmark::kMillisecond);

}  // namespace
