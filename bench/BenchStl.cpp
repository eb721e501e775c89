// Loading large STL models against reading their bytes: a binary model of 1 000 000 triangles must
// load in no more than twice the time of a plain read of the file (as `cat` reads it: in pieces,
// into one reused buffer), an ASCII model of 200 000 triangles in no more than six times. The
// whole-process comparison with `cat` is bench/stl-whole-process.sh.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/catalog/LettoreBinario.h"
#include "core/view3d/LettoreStl.h"

namespace {

using namespace sizerion::core;

constexpr std::uint32_t kTriangoli = 1'000'000;
constexpr std::uint32_t kTriangoliAscii = 200'000;

// Removes the benchmark's file when the run ends.
struct FileTemporaneo {
  std::string percorso;
  ~FileTemporaneo() {
    std::error_code ec;
    std::filesystem::remove(percorso, ec);
  }
};

// A 1 000 000-triangle binary STL (a strip of small triangles), written once per run.
const std::string& FileGrande() {
  static const FileTemporaneo file{[] {
    const auto p =
        std::filesystem::temp_directory_path() / ("sizerion_bench_1M_" + std::to_string(getpid()) + ".stl");
    std::string b(84 + 50 * std::size_t{kTriangoli}, '\0');
    std::memcpy(b.data(), "Quandor benchmark", 17);
    std::memcpy(b.data() + 80, &kTriangoli, 4);
    for (std::uint32_t i = 0; i < kTriangoli; ++i) {
      const float x = static_cast<float>(i % 1000), y = static_cast<float>(i / 1000);
      const float t[12] = {0, 0, 1, x, y, 0, x + 1, y, 0, x, y + 1, 0};
      std::memcpy(b.data() + 84 + 50 * std::size_t{i}, t, 48);
    }
    std::ofstream(p, std::ios::binary).write(b.data(), static_cast<std::streamsize>(b.size()));
    return p.string();
  }()};
  return file.percorso;
}

// A 200 000-triangle ASCII STL as exporters write it: six significant digits in exponent form.
const std::string& FileAscii() {
  static const FileTemporaneo file{[] {
    const auto p = std::filesystem::temp_directory_path() /
                   ("sizerion_bench_ascii_" + std::to_string(getpid()) + ".stl");
    std::string t = "solid benchmark\n";
    char riga[160];
    for (std::uint32_t i = 0; i < kTriangoliAscii; ++i) {
      const float x = static_cast<float>(i % 1000) * 1.37f, y = static_cast<float>(i / 1000) * 0.91f;
      std::snprintf(riga, sizeof riga, "  facet normal %e %e %e\n    outer loop\n", 0.0, 0.0, 1.0);
      t += riga;
      const float v[9] = {x, y, 0, x + 1.37f, y, 0.25f, x, y + 0.91f, -0.5f};
      for (int k = 0; k < 3; ++k) {
        std::snprintf(riga, sizeof riga, "      vertex %e %e %e\n", v[k * 3], v[k * 3 + 1], v[k * 3 + 2]);
        t += riga;
      }
      t += "    endloop\n  endfacet\n";
    }
    t += "endsolid benchmark\n";
    std::ofstream(p, std::ios::binary).write(t.data(), static_cast<std::streamsize>(t.size()));
    return p.string();
  }()};
  return file.percorso;
}

// What `cat` does with a file: read it in 128 KiB pieces into one buffer. Returns a checksum so
// the reads cannot be left out.
std::size_t LeggiComeCat(const std::string& p) {
  std::FILE* f = std::fopen(p.c_str(), "rb");
  if (!f) return 0;
  static char buffer[128 * 1024];
  std::size_t totale = 0;
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) totale += n + buffer[n - 1];
  std::fclose(f);
  return totale;
}

// The processor time of this thread (user and system, page faults included), in seconds: on a
// machine shared with other work it is steadier than the wall clock, which also counts the waits.
double TempoCpu() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A model load against a read as `cat` reads, in turn in each iteration so both see the same
// machine load; the counter "ratio" is load time / read time by the wall clock, "ratio_cpu" by
// processor time.
void ConfrontaConCat(benchmark::State& state, const std::string& p) {
  using Orologio = std::chrono::steady_clock;
  double lettura = 0, carico = 0, letturaCpu = 0, caricoCpu = 0;
  for (auto _ : state) {
    const double c0 = TempoCpu();
    const auto t0 = Orologio::now();
    benchmark::DoNotOptimize(LeggiComeCat(p));
    const auto t1 = Orologio::now();
    const double c1 = TempoCpu();
    benchmark::DoNotOptimize(CaricaStl(p, p));
    const auto t2 = Orologio::now();
    const double c2 = TempoCpu();
    lettura += std::chrono::duration<double>(t1 - t0).count();
    carico += std::chrono::duration<double>(t2 - t1).count();
    letturaCpu += c1 - c0;
    caricoCpu += c2 - c1;
  }
  state.counters["ratio"] = carico / lettura;
  state.counters["ratio_cpu"] = caricoCpu / letturaCpu;
  state.counters["cat_ms"] = 1000 * lettura / static_cast<double>(state.iterations());
  state.counters["load_ms"] = 1000 * carico / static_cast<double>(state.iterations());
}

// Goal: ratio <= 2.
void BM_StlBinarioSuCat(benchmark::State& state) { ConfrontaConCat(state, FileGrande()); }
BENCHMARK(BM_StlBinarioSuCat)->Unit(benchmark::kMillisecond)->Iterations(20);

// Goal: ratio <= 6.
void BM_StlAsciiSuCat(benchmark::State& state) { ConfrontaConCat(state, FileAscii()); }
BENCHMARK(BM_StlAsciiSuCat)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_CaricaStlAscii(benchmark::State& state) {
  const std::string& p = FileAscii();
  for (auto _ : state) benchmark::DoNotOptimize(CaricaStl(p, p));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(std::filesystem::file_size(p)));
}
BENCHMARK(BM_CaricaStlAscii)->Unit(benchmark::kMillisecond);

void BM_LetturaByte(benchmark::State& state) {
  const std::string& p = FileGrande();
  for (auto _ : state) benchmark::DoNotOptimize(LeggiFileIntero(p, p));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          (84 + 50 * std::int64_t{kTriangoli}));
}
BENCHMARK(BM_LetturaByte)->Unit(benchmark::kMillisecond);

// The leanest read for comparison: one fread into a buffer that is not zeroed first.
void BM_LetturaGrezza(benchmark::State& state) {
  const std::string& p = FileGrande();
  const std::size_t n = 84 + 50 * std::size_t{kTriangoli};
  for (auto _ : state) {
    std::unique_ptr<char[]> b(new char[n]);
    std::FILE* f = std::fopen(p.c_str(), "rb");
    if (!f || std::fread(b.get(), 1, n, f) != n) state.SkipWithError("cannot read the file");
    if (f) std::fclose(f);
    benchmark::DoNotOptimize(b.get());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(n));
}
BENCHMARK(BM_LetturaGrezza)->Unit(benchmark::kMillisecond);

void BM_CaricaStl(benchmark::State& state) {
  const std::string& p = FileGrande();
  for (auto _ : state) benchmark::DoNotOptimize(CaricaStl(p, p));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          (84 + 50 * std::int64_t{kTriangoli}));
}
BENCHMARK(BM_CaricaStl)->Unit(benchmark::kMillisecond);

// Both in turn, so they see the same machine load; the counter "ratio" is load time / read time
// and must stay at or below 2.
void BM_CaricaStlSuLettura(benchmark::State& state) {
  const std::string& p = FileGrande();
  using Orologio = std::chrono::steady_clock;
  double lettura = 0, carico = 0;
  for (auto _ : state) {
    auto t0 = Orologio::now();
    benchmark::DoNotOptimize(LeggiFileIntero(p, p));
    auto t1 = Orologio::now();
    benchmark::DoNotOptimize(CaricaStl(p, p));
    auto t2 = Orologio::now();
    lettura += std::chrono::duration<double>(t1 - t0).count();
    carico += std::chrono::duration<double>(t2 - t1).count();
  }
  state.counters["ratio"] = carico / lettura;
}
BENCHMARK(BM_CaricaStlSuLettura)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
