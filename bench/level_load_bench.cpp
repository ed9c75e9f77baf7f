// The level load on a full level (every cell of every layer used; the
// two-second minimum is free on the harness's virtual clock) against reading
// the same file into memory. Reports both times and their ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "harness/harness.h"
#include "levelmap/cell_code.h"
#include "levelmap/hooks.h"
#include "levelmap/level_loader.h"
#include "runtime/files/files.h"
#include "runtime/log.h"
#include "state/global_state.h"

namespace {

using namespace levelfile;

// Tiles, solid attributes and animated cells in every cell; pickups and
// objects in every cell too, or none (the grid-only form).
std::string FullLevel(bool placed) {
  std::string bytes(static_cast<size_t>(kFileBytes), '\0');
  auto set = [&](int layer, int r, int c, int v) {
    const size_t at = static_cast<size_t>(CellOffset(layer, r, c));
    bytes[at] = static_cast<char>(v & 255);
    bytes[at + 1] = static_cast<char>(v >> 8);
  };
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c) {
      set(BlockLayer, r, c, 1 + (r * kCols + c) % 1024);
      set(AttrLayer, r, c, EncodeCellCode(1 + (c % 2) * 15));  // solid and see-through solid
      set(AnimLayer, r, c, 1 + c % 128);
      if (placed) {
        set(PickupLayer, r, c, EncodeCellCode(23));  // a coin
        set(ObjectLayer, r, c, EncodeCellCode(85));  // a prop
      }
    }
  return bytes;
}

double g_raw_ns = 0;

void BM_ReadLevelFile(benchmark::State& state) {
  testing_support::Harness h;
  h.WriteDataFile("M1_01.d", FullLevel(true));
  const std::string path = *rt::DataPath("M1_01.d");
  for (auto _ : state) {
    rt::ByteBuffer buf(static_cast<size_t>(kBufferBytes));
    benchmark::DoNotOptimize(buf.Load(path));
    benchmark::DoNotOptimize(buf.Bytes().data());
  }
  state.SetBytesProcessed(state.iterations() * kFileBytes);
}
BENCHMARK(BM_ReadLevelFile)->Unit(benchmark::kMicrosecond);

// with_bake: the load as the game runs it, tile buffers baked at its end;
// without, the bake (which has a benchmark of its own) is left out.
void LoadBench(benchmark::State& state, bool placed, bool with_bake) {
  testing_support::Harness h;
  if (!with_bake) rt::Hooks<LevelmapHooks>().MungeBuilder = [] {};
  G().OXALUNE_DLC = 0;
  G().LevelToLoad = 1;
  h.WriteDataFile("M1_01.d", FullLevel(placed));
  // The raw read of the same file, for the ratio.
  const std::string path = *rt::DataPath("M1_01.d");
  {
    constexpr int kReads = 200;
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < kReads; ++i) {
      rt::ByteBuffer buf(static_cast<size_t>(kBufferBytes));
      benchmark::DoNotOptimize(buf.Load(path));
    }
    g_raw_ns =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count() /
        kReads;
  }
  rt::LogCaptureStop();
  double total_ns = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    LoadMungedData();
    total_ns +=
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
    state.PauseTiming();
    h.world().EndAllInstances();
    state.ResumeTiming();
  }
  const double load_ns = total_ns / static_cast<double>(state.iterations());
  state.counters["load_us"] = load_ns / 1000;
  state.counters["raw_read_us"] = g_raw_ns / 1000;
  state.counters["ratio"] = load_ns / g_raw_ns;
  state.counters["instances"] = placed ? 2.0 * kRows * kCols : 0;
}

void BM_LoadMungedData_Full(benchmark::State& state) { LoadBench(state, true, true); }
void BM_LoadMungedData_GridsOnly(benchmark::State& state) { LoadBench(state, false, true); }
void BM_LoadMungedData_GridsOnlyNoBake(benchmark::State& state) { LoadBench(state, false, false); }
BENCHMARK(BM_LoadMungedData_Full)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadMungedData_GridsOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadMungedData_GridsOnlyNoBake)->Unit(benchmark::kMillisecond);

}  // namespace
