// The draw calls of a level frame, over a sweep of views of every shipped
// level on the GL backend: the level is entered as in play, the view is then
// taken off the camera and moved across the whole map at the full playing
// size, one drawn frame per place. Reports the most and the mean draw calls
// of the sweep. Target: every frame at most 20 draw calls.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench_support.h"
#include "harness/harness.h"
#include "levelmap/camera.h"
#include "levelmap/cell_code.h"
#include "runtime/log.h"

namespace {

using benchsupport::LevelRef;

void FrameSweep(benchmark::State& state, const LevelRef& level) {
  testing_support::Harness h;
  auto gl = benchsupport::StartGlCase(state);
  if (!gl) return;
  rt::World& w = h.world();
  benchsupport::EnterLevel(w, level);
  rt::LogCaptureStop();
  // Let the view ease out to its full playing size, then take it over.
  for (int i = 0; i < 160; ++i) w.RunStep();
  SetViewFollowsCamera(false);
  const double vw = w.View0().w, vh = w.View0().h;
  std::vector<std::pair<double, double>> places;
  for (double y = 0;; y += vh / 2) {
    const double yy = std::min(y, levelfile::kMapHeight - vh);
    for (double x = 0;; x += vw / 2) {
      const double xx = std::min(x, levelfile::kMapWidth - vw);
      places.emplace_back(xx, yy);
      if (xx >= levelfile::kMapWidth - vw) break;
    }
    if (yy >= levelfile::kMapHeight - vh) break;
  }
  // One iteration is the whole sweep.
  int most = 0;
  double total = 0;
  size_t frames = 0;
  for (auto _ : state) {
    for (const auto& [x, y] : places) {
      w.View0().x = x;
      w.View0().y = y;
      w.RunStep();
      most = std::max(most, gl->DrawCalls());
      total += gl->DrawCalls();
      ++frames;
    }
  }
  state.counters["draw_calls_max"] = most;
  state.counters["draw_calls_mean"] = frames ? total / double(frames) : 0;
  state.counters["views"] = double(places.size());
  SetViewFollowsCamera(true);
  w.EndAllInstances();
  rt::SetRenderer(nullptr);
}

[[maybe_unused]] const bool kAdded = benchsupport::AddLevelCase(
    "BM_LevelFrameSweep_GL", FrameSweep, benchmark::kMillisecond, /*football_only=*/false);

}  // namespace
