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

namespace {

using benchsupport::LevelRef;

void Steps(benchmark::State& state, testing_support::Harness& h) {
  rt::LogCaptureStop();  // the harness would keep every line of a long run
  int64_t steps = 0;
  for (auto _ : state) {
    h.world().RunStep();
    ++steps;
  }
  state.counters["steps_per_second"] =
      benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
  state.counters["peak_rss_mib"] = benchsupport::PeakRssMiB();
  state.counters["instances"] = h.world().InstanceCount();
}

void HeadlessRecording(benchmark::State& state, const LevelRef& level) {
  testing_support::Harness h;
  benchsupport::UseBuildData();
  benchsupport::EnterLevel(h.world(), level);
  Steps(state, h);
}

void HeadlessGlNotDrawn(benchmark::State& state, const LevelRef& level) {
  testing_support::Harness h;
  auto gl = benchsupport::OpenHiddenGl();
  if (!gl) {
    state.SkipWithError("no OpenGL context");
    return;
  }
  benchsupport::UseBuildData();
  rt::SetRenderer(gl.get());
  gl->SetFrameDrawing(false);
  benchsupport::EnterLevel(h.world(), level);
  Steps(state, h);
  h.world().EndAllInstances();
  rt::SetRenderer(nullptr);
}

[[maybe_unused]] const bool kAdded =
    benchsupport::AddLevelCase("BM_HeadlessSteps_Recording", HeadlessRecording,
                               benchmark::kMicrosecond, /*football_only=*/true) &&
    benchsupport::AddLevelCase("BM_HeadlessSteps_GlNotDrawn", HeadlessGlNotDrawn,
                               benchmark::kMicrosecond, /*football_only=*/true);

}  // namespace
