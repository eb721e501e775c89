// Loading a large binary STL model against reading its bytes into memory: the load must take no
// more than twice as long as the read.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/catalog/LettoreBinario.h"
#include "core/view3d/LettoreStl.h"

namespace {

using namespace sizerion::core;

constexpr std::uint32_t kTriangoli = 1'000'000;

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
