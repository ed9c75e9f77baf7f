// The full load of every shipped level as the level room runs it
// (LoadMungedData: the file read, the grids, the placed objects and the tile
// bake; the two-second minimum is free on the virtual clock), on the
// recording backend (the CPU side of the bake) and on the GL backend (with
// the upload to the static buffer). Target: at most 5 ms a level.
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "harness/harness.h"
#include "levelmap/level_loader.h"
#include "levelmap/tile_buffers.h"
#include "runtime/log.h"
#include "state/global_state.h"

namespace {

using benchsupport::LevelRef;

void Load(benchmark::State& state, const LevelRef& level, rt::GlRenderer* gl) {
  testing_support::Harness h;
  benchsupport::UseBuildData();
  if (gl) rt::SetRenderer(gl);
  rt::LogCaptureStop();
  G().OXALUNE_DLC = level.football ? 1 : 0;
  G().LevelToLoad = level.level;
  for (auto _ : state) {
    LoadMungedData();
    state.PauseTiming();
    h.world().EndAllInstances();
    state.ResumeTiming();
  }
  state.counters["instances_placed"] = 0;
  LoadMungedData();
  state.counters["instances_placed"] = h.world().InstanceCount();
  h.world().EndAllInstances();
  DestroyTileVBArray();
  rt::SetRenderer(nullptr);
}

void LoadRecording(benchmark::State& state, const LevelRef& level) { Load(state, level, nullptr); }

void LoadGl(benchmark::State& state, const LevelRef& level) {
  auto gl = benchsupport::OpenHiddenGl();
  if (!gl) {
    state.SkipWithError("no OpenGL context");
    return;
  }
  Load(state, level, gl.get());
}

[[maybe_unused]] const bool kAdded =
    benchsupport::AddLevelCase("BM_LevelLoad_Recording", LoadRecording, benchmark::kMillisecond,
                               /*football_only=*/false) &&
    benchsupport::AddLevelCase("BM_LevelLoad_GL", LoadGl, benchmark::kMillisecond,
                               /*football_only=*/false);

}  // namespace
