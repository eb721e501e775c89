// Start-up load and full selection over a synthetic catalogue of 100 000 grippers, written by the
// program's own writer. Loading is compared with merely reading the same bytes into memory, and its
// heap with the size of the file. Run them side by side in one run (bench/README.md).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <memory>
#include <new>
#include <string>

#include "core/catalog/Catalogo.h"
#include "core/catalog/LettoreBinario.h"
#include "core/catalog/ScrittoreBinario.h"
#include "core/gripper/DatiPinze.h"
#include "core/gripper/IndicePinze.h"
#include "core/gripper/SelezionePinze.h"
#include "core/state/StatoApplicazione.h"

namespace {

// Heap held by this process's allocations through operator new, counted only while a measurement
// asks for it: the bytes the allocator hands out for each block (malloc_usable_size), so its
// rounding counts. A block aligned to a huge page counts the bytes asked for: its alignment slack is
// address space that is never touched.
struct ContoHeap {
  bool attivo = false;
  long long tenuti = 0;
  long long picco = 0;
  long long allocazioni = 0;
};
ContoHeap conto;

// The aligned blocks alive, with their size (there are a handful).
struct BloccoAllineato {
  void* p;
  std::size_t n;
};
BloccoAllineato allineati[4096];
std::size_t numeroAllineati = 0;

void Conta(long long byte) {
  if (conto.attivo) {
    conto.tenuti += byte;
    if (conto.tenuti > conto.picco) conto.picco = conto.tenuti;
    ++conto.allocazioni;
  }
}

void* Alloca(std::size_t n) {
  void* p = std::malloc(n == 0 ? 1 : n);
  if (!p) throw std::bad_alloc();
  Conta(static_cast<long long>(malloc_usable_size(p)));
  return p;
}

void* AllocaAllineato(std::size_t n, std::align_val_t a) {
  const auto allineamento = static_cast<std::size_t>(a);
  void* p = std::aligned_alloc(allineamento, (n + allineamento - 1) / allineamento * allineamento);
  if (!p || numeroAllineati == std::size(allineati)) throw std::bad_alloc();
  allineati[numeroAllineati++] = {p, n};
  Conta(static_cast<long long>(n));
  return p;
}

void LiberaAllineato(void* p) noexcept {
  if (!p) return;
  for (std::size_t i = 0; i < numeroAllineati; ++i) {
    if (allineati[i].p != p) continue;
    if (conto.attivo) conto.tenuti -= static_cast<long long>(allineati[i].n);
    allineati[i] = allineati[--numeroAllineati];
    break;
  }
  std::free(p);
}

void Libera(void* p) noexcept {
  if (!p) return;
  if (conto.attivo) conto.tenuti -= static_cast<long long>(malloc_usable_size(p));
  std::free(p);
}

}  // namespace

void* operator new(std::size_t n) { return Alloca(n); }
void* operator new[](std::size_t n) { return Alloca(n); }
void operator delete(void* p) noexcept { Libera(p); }
void operator delete[](void* p) noexcept { Libera(p); }
void operator delete(void* p, std::size_t) noexcept { Libera(p); }
void operator delete[](void* p, std::size_t) noexcept { Libera(p); }
void* operator new(std::size_t n, std::align_val_t a) { return AllocaAllineato(n, a); }
void* operator new[](std::size_t n, std::align_val_t a) { return AllocaAllineato(n, a); }
void operator delete(void* p, std::align_val_t) noexcept { LiberaAllineato(p); }
void operator delete[](void* p, std::align_val_t) noexcept { LiberaAllineato(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { LiberaAllineato(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { LiberaAllineato(p); }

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

// glibc leaves part of the work of freeing many small blocks (merging them) to the next request
// for a large block, which would be the next load's. One such request, made and freed after the
// frees, has it done there. The allocator keeps whatever memory it keeps by its own rules: nothing
// is tuned or given back.
void RiordinaLiberi() { std::free(std::malloc(std::size_t{64} << 10)); }

// The catalogue file, written once per run into the temporary folder and removed at exit.
struct FileSintetico {
  std::string percorso =
      (std::filesystem::temp_directory_path() / ("sizerion_bench_" + std::to_string(::getpid()) + ".erd"))
          .string();
  std::size_t byte = 0;
  FileSintetico() {
    {
      const std::string dati = ScriviDatiPinze(PinzeSintetiche());
      byte = dati.size();
      ScriviFileAtomico(percorso, dati);
    }
    RiordinaLiberi();
  }
  ~FileSintetico() { std::remove(percorso.c_str()); }
};

const FileSintetico& File() {
  static const FileSintetico f;
  return f;
}

const FileCatalogo& VocePinze() {
  for (const auto& f : ElencoFileCatalogo()) {
    if (f.Nome == kFileDatiPinze) return f;
  }
  std::abort();
}

// What start-up does for the gripper file: read it, decode every record, build the code index.
std::size_t CaricaComeAllAvvio(Catalogo& c, const std::string& percorso) {
  LettoreBinario r(
      std::make_unique<FileInLettura>(percorso, kFileDatiPinze, kMassimoFileCatalogo, "catalogue"));
  return VocePinze().Leggi(r, c, nullptr);
}

// The reference the goal was set against: the file's bytes read whole into memory by the program's
// own reader of whole files, with nothing decoded.
void BM_LetturaGrezzaPinze(benchmark::State& state) {
  const auto& f = File();
  for (auto _ : state) {
    std::string dati = LeggiFileIntero(f.percorso, kFileDatiPinze);
    benchmark::DoNotOptimize(dati.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.byte));
}
BENCHMARK(BM_LetturaGrezzaPinze)->Unit(benchmark::kMillisecond);

// A stricter reference: the bytes read into memory that is not zeroed first.
void BM_LetturaNudaPinze(benchmark::State& state) {
  const auto& f = File();
  for (auto _ : state) {
    const int fd = ::open(f.percorso.c_str(), O_RDONLY | O_CLOEXEC);
    auto memoria = std::make_unique_for_overwrite<char[]>(f.byte);
    std::size_t letti = 0;
    while (letti < f.byte) {
      const ssize_t n = ::read(fd, memoria.get() + letti, f.byte - letti);
      if (n <= 0) break;
      letti += static_cast<std::size_t>(n);
    }
    ::close(fd);
    benchmark::DoNotOptimize(memoria.get());
    if (letti != f.byte) state.SkipWithError("short read");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.byte));
}
BENCHMARK(BM_LetturaNudaPinze)->Unit(benchmark::kMillisecond);

void BM_CaricaDatiPinze(benchmark::State& state) {
  const auto& f = File();
  for (auto _ : state) {
    Catalogo c;
    benchmark::DoNotOptimize(CaricaComeAllAvvio(c, f.percorso));
    // Freeing the catalogue is not part of loading it.
    state.PauseTiming();
    c = Catalogo{};
    RiordinaLiberi();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.byte));
}
BENCHMARK(BM_CaricaDatiPinze)->Unit(benchmark::kMillisecond);

// The heap of one load, per byte of the file: what the loaded catalogue holds, and the most held
// at any moment while it loaded (the read window, the last chunk of array memory).
void BM_MemoriaCaricaDatiPinze(benchmark::State& state) {
  const auto& f = File();
  long long tenuti = 0, picco = 0, allocazioni = 0;
  for (auto _ : state) {
    Catalogo c;
    conto = ContoHeap{true, 0, 0, 0};
    benchmark::DoNotOptimize(CaricaComeAllAvvio(c, f.percorso));
    tenuti = conto.tenuti;
    picco = conto.picco;
    allocazioni = conto.allocazioni;
    conto.attivo = false;
  }
  const auto perByte = [&](long long b) { return static_cast<double>(b) / static_cast<double>(f.byte); };
  state.counters["heap_per_file_byte"] = perByte(tenuti);
  state.counters["peak_per_file_byte"] = perByte(picco);
  state.counters["allocs_per_record"] = static_cast<double>(allocazioni) / kNumeroPinze;
  state.counters["file_bytes_per_record"] = static_cast<double>(f.byte) / kNumeroPinze;
}
BENCHMARK(BM_MemoriaCaricaDatiPinze)->Unit(benchmark::kMillisecond)->Iterations(1);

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
