// Start-up load and full selection over a synthetic catalogue of 100 000 grippers, written by the
// program's own writer. Loading is compared with merely reading the same bytes into memory.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "core/catalog/Catalogo.h"
#include "core/catalog/LettoreBinario.h"
#include "core/catalog/ScrittoreBinario.h"
#include "core/gripper/DatiPinze.h"
#include "core/gripper/IndicePinze.h"
#include "core/gripper/SelezionePinze.h"
#include "core/state/StatoApplicazione.h"

namespace {

using namespace sizerion::core;

constexpr int kNumeroPinze = 100000;

// Records shaped like the sample catalogue: five distances, four pressures, four curves.
TArrDatiPinze PinzeSintetiche() {
  TArrDatiPinze pinze;
  pinze.reserve(kNumeroPinze);
  char codice[32];
  char testo[96];
  for (int i = 0; i < kNumeroPinze; ++i) {
    TDatiPinza d;
    d.Tipo = static_cast<std::uint8_t>(i % 3);
    std::snprintf(testo, sizeof testo, "F%d", i % 300);
    d.Famiglia = testo;
    if (d.Tipo == 0) {
      std::snprintf(codice, sizeof codice, "QGPA%07d", i);
    } else {
      std::snprintf(codice, sizeof codice, "QH%c%c%08d", d.Tipo == 1 ? 'A' : 'T', 'S', i);
    }
    d.Codice = codice;
    const int taglia = 10 + (i % 8) * 4;
    std::snprintf(testo, sizeof testo, "Pinza sintetica %s \xC3\x98%d, corsa 6 mm", d.Famiglia.c_str(),
                  taglia);
    d.Descrizione = testo;
    const float passo = static_cast<float>(taglia);
    d.DistanzeL = {passo, 2 * passo, 3 * passo, 4 * passo, 5 * passo};
    d.Pressioni = {2, 4, 6, 8};
    for (const float p : d.Pressioni) {
      TDataCol curva;
      const double f0 = 3.14159 * taglia * taglia / 4 * 0.1 * (p - 0.2) * 0.85;
      for (const float l : d.DistanzeL) curva.push_back(static_cast<float>(f0 / (1 + l / (4.0 * taglia))));
      d.CurveForza.push_back(std::move(curva));
    }
    d.MassaPinza = 0.04f * static_cast<float>(taglia * taglia * taglia) / 1000;
    d.PressMin = 2;
    d.PressMax = 8;
    d.Corsa = 4 + static_cast<float>(i % 8);
    pinze.push_back(std::move(d));
  }
  return pinze;
}

// Freed memory stays with the process, so neither the baseline nor the loading pays for the kernel
// handing out fresh pages again on every iteration (on virtual machines that cost dwarfs both).
const bool kMemoriaTrattenuta = [] {
  mallopt(M_MMAP_THRESHOLD, 1 << 30);
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  return true;
}();

// The catalogue file, written once per run into the temporary folder and removed at exit.
struct FileSintetico {
  std::string percorso =
      (std::filesystem::temp_directory_path() / ("sizerion_bench_" + std::to_string(::getpid()) + ".erd"))
          .string();
  std::size_t byte = 0;
  FileSintetico() {
    const std::string dati = ScriviDatiPinze(PinzeSintetiche());
    byte = dati.size();
    ScriviFileAtomico(percorso, dati);
  }
  ~FileSintetico() { std::remove(percorso.c_str()); }
};

const FileSintetico& File() {
  static const FileSintetico f;
  return f;
}

void BM_LetturaGrezzaPinze(benchmark::State& state) {
  const auto& f = File();
  for (auto _ : state) {
    std::string dati = LeggiFileIntero(f.percorso, kFileDatiPinze);
    benchmark::DoNotOptimize(dati.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.byte));
}
BENCHMARK(BM_LetturaGrezzaPinze)->Unit(benchmark::kMillisecond);

// What start-up does for the gripper file: read it, decode every record, build the code index.
void BM_CaricaDatiPinze(benchmark::State& state) {
  const auto& f = File();
  for (auto _ : state) {
    Catalogo c;
    ImpostaDatiPinze(c, LeggiDatiPinze(LeggiFileIntero(f.percorso, kFileDatiPinze), kFileDatiPinze));
    benchmark::DoNotOptimize(c.DatiPinze.data());
    // Freeing the catalogue is not part of loading it.
    state.PauseTiming();
    c = Catalogo{};
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.byte));
}
BENCHMARK(BM_CaricaDatiPinze)->Unit(benchmark::kMillisecond);

// Select - Verify with every family of every type checked, so all 100 000 codes are looked up and
// verified; about half of the grippers pass.
void BM_SelezioneTuttiICodici(benchmark::State& state) {
  Catalogo c;
  ImpostaDatiPinze(c, PinzeSintetiche());
  std::vector<std::string> codici;
  for (std::uint8_t tipo = 0; tipo < 3; ++tipo) {
    for (auto& codice : ElencoCodiciPinze(c, tipo, ElencoFamigliePinze(c, tipo)))
      codici.push_back(std::move(codice));
  }
  IngressiForze in;
  in.Massa = 2;
  in.ParAttr = 0.5;
  in.Orientamento = 4;
  in.Inglese = true;
  std::size_t trovati = 0;
  for (auto _ : state) {
    StatoApplicazione s;
    const auto esito = SelezioneVerificaPinza(s, c, in, codici, 0, 5, 50);
    trovati = static_cast<std::size_t>(esito.Griglia.NumTrovati);
    benchmark::DoNotOptimize(esito.Griglia.Celle.data());
  }
  state.counters["codici"] = static_cast<double>(codici.size());
  state.counters["ammesse"] = static_cast<double>(trovati);
}
BENCHMARK(BM_SelezioneTuttiICodici)->Unit(benchmark::kMillisecond);

}  // namespace
