// Headless play of every shipped football level: the level stepped with its
// Draw events, on the recording backend (every scripted run and test) and on
// the GL backend with frame drawing off (the development launcher's --frames,
// which draws only the frame it writes). Reports steps a second and the
// process's peak memory so far.
//
// Targets: 30,000 steps a second or more; the launcher's whole run under
// 160 MiB at any step count (measured from outside on the launcher itself:
// this program's peak also holds whatever ran before in it, so filter to one
// case for the figure).
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "harness/harness.h"
#include "runtime/log.h"
#include "state/room_names.h"

namespace {

using benchsupport::LevelRef;

// Steps the level; when it ends (its clock runs out and the game leaves for
// the map screen), it is entered again outside the timing, so every timed
// step is one of the level.
void Steps(benchmark::State& state, testing_support::Harness& h, const LevelRef& level) {
  rt::LogCaptureStop();  // the harness would keep every line of a long run
  rt::World& w = h.world();
  benchsupport::EnterLevel(w, level);
  const int instances = w.InstanceCount();
  int64_t steps = 0, entries = 1;
  for (auto _ : state) {
    w.RunStep();
    ++steps;
    if (w.CurrentRoomName() != Rooms::MainGame) {
      state.PauseTiming();
      benchsupport::EnterLevel(w, level);
      ++entries;
      state.ResumeTiming();
    }
  }
  state.counters["steps_per_second"] =
      benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
  state.counters["peak_rss_mib"] = benchsupport::PeakRssMiB();
  state.counters["instances"] = instances;
  state.counters["level_entries"] = double(entries);
}

void HeadlessRecording(benchmark::State& state, const LevelRef& level) {
  testing_support::Harness h;
  benchsupport::UseBuildData();
  Steps(state, h, level);
}

void HeadlessGlNotDrawn(benchmark::State& state, const LevelRef& level) {
  testing_support::Harness h;
  auto gl = benchsupport::StartGlCase(state);
  if (!gl) return;
  gl->SetFrameDrawing(false);
  Steps(state, h, level);
  h.world().EndAllInstances();
  rt::SetRenderer(nullptr);
}

[[maybe_unused]] const bool kAdded =
    benchsupport::AddLevelCase("BM_HeadlessSteps_Recording", HeadlessRecording,
                               benchmark::kMicrosecond, /*football_only=*/true) &&
    benchsupport::AddLevelCase("BM_HeadlessSteps_GlNotDrawn", HeadlessGlNotDrawn,
                               benchmark::kMicrosecond, /*football_only=*/true);

}  // namespace
