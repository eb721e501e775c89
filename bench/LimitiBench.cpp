// Every limit of one item on the sample catalogue, one sample project per route: what the "Limits"
// panel computes when the user chooses a row, and `sizerion-cli limits`. Goal: under 200 ms each.
// Run from the build's bin folder (the compiled sample catalogue is read from there).
#include <benchmark/benchmark.h>

#include <string>

#include "comune/ProgettiAttuatoriCampione.h"
#include "comune/ProgettoDecelCampione.h"
#include "comune/ProgettoPinzaCampione.h"
#include "core/catalog/CartellaDati.h"
#include "core/catalog/Catalogo.h"
#include "core/explain/SpiegazioneProgetto.h"
#include "core/limits/LimitiElemento.h"

namespace {

using namespace sizerion::core;

const Catalogo& CatalogoCampione() {
  static const Catalogo c = [] {
    Catalogo k;
    CaricaCatalogo(TrovaCartelleDati(".", CartellaEseguibile()).Catalogo.string(), k);
    return k;
  }();
  return c;
}

// The first item the project lists.
std::string PrimoAmmesso(const StatoApplicazione& stato) {
  for (const RigaSpiegata& r : SelezioneSpiegataProgetto(stato, CatalogoCampione()))
    if (r.Indice) return r.Elemento;
  return {};
}

void Limiti(benchmark::State& st, const StatoApplicazione& stato) {
  const std::string codice = PrimoAmmesso(stato);
  if (codice.empty()) {
    st.SkipWithError("the sample project lists no item");
    return;
  }
  std::size_t trovati = 0;
  for (auto _ : st) {
    const auto l = CalcolaLimiti(stato, CatalogoCampione(), codice);
    trovati = l ? l->Limiti.size() : 0;
    benchmark::DoNotOptimize(trovati);
  }
  st.counters["inputs"] = static_cast<double>(trovati);
}

void BM_LimitiPinza(benchmark::State& st) { Limiti(st, sizerion::test::ProgettoPinzaCampione()); }
void BM_LimitiDecelLineare(benchmark::State& st) { Limiti(st, sizerion::test::ProgettoDecelLineare()); }
void BM_LimitiDecelRotativo(benchmark::State& st) { Limiti(st, sizerion::test::ProgettoDecelRotativo()); }
void BM_LimitiLineare(benchmark::State& st) {
  Limiti(st, sizerion::test::ProgettoLineareCampione(static_cast<int>(st.range(0))));
}
void BM_LimitiRotante(benchmark::State& st) {
  Limiti(st, sizerion::test::ProgettoRotanteCampione(static_cast<std::uint8_t>(st.range(0))));
}

BENCHMARK(BM_LimitiPinza)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LimitiDecelLineare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LimitiDecelRotativo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LimitiLineare)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LimitiRotante)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
