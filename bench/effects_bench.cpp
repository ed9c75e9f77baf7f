// A burst of effects in a level: 50 AddBigBoom in one step (1,200 debris
// pieces), in the first football level with its hero, on the recording
// renderer. Reports the time of the burst step (the benchmark's time), the
// mean and the 99th percentile of the steps that follow while the debris
// flies, and the peak instance count.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <system_error>
#include <vector>

#include "effects/spawners.h"
#include "harness/harness.h"
#include "levelmap/level_room.h"
#include "play/player.h"
#include "runtime/core/world.h"
#include "runtime/files/files.h"
#include "state/global_state.h"
#include "state/room_names.h"

namespace {

constexpr int kBooms = 50;
constexpr int kClearSteps = 80;  // the longest debris life is 75 steps

// Makes the booms from inside a step, as a bursting bomb would.
class BoomBurster : public rt::Kind<BoomBurster> {
 public:
  static constexpr const char* kName = "BenchBoomBurster";
  bool fire = false;
  void Step() override {
    if (!fire) return;
    fire = false;
    const Player* hero = rt::W().First<Player>();
    for (int i = 0; i < kBooms; ++i) AddBigBoom(hero->x - 200 + 8 * i, hero->y - 40 + (i % 5) * 16);
  }
  void Draw() override {}
};

// The build's data folder, next to the benchmark program.
std::string DataDir() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string("data") : (exe.parent_path() / "data").string();
}

double Ms(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

void BM_BigBoomBurst(benchmark::State& state) {
  testing_support::Harness h;
  rt::SetDataDir(DataDir());
  G().OXALUNE_DLC = 1;
  G().LevelToLoad = 1;
  rt::World& w = h.world();
  w.AddRoom(MainGameRoom());
  w.StartRoom(Rooms::MainGame);
  if (!w.First<Player>() || G().Player_start_found != 1) {
    state.SkipWithError("no football level 1 in the build's data folder");
    return;
  }
  h.Run(60);  // the hero's entry hop
  auto* burster = w.Create<BoomBurster>(0, 0);
  int peak = 0;
  std::vector<double> after;  // ms
  for (auto _ : state) {
    burster->fire = true;
    const auto t0 = std::chrono::steady_clock::now();
    w.RunStep();
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    peak = std::max(peak, w.InstanceCount());
    for (int i = 0; i < kClearSteps; ++i) {
      const auto s0 = std::chrono::steady_clock::now();
      w.RunStep();
      after.push_back(Ms(std::chrono::steady_clock::now() - s0));
      peak = std::max(peak, w.InstanceCount());
    }
  }
  state.counters["peak_instances"] = peak;
  if (after.empty()) return;
  double sum = 0;
  for (double v : after) sum += v;
  std::sort(after.begin(), after.end());
  state.counters["debris_step_mean_ms"] = sum / after.size();
  state.counters["debris_step_p99_ms"] = after[after.size() * 99 / 100];
}
BENCHMARK(BM_BigBoomBurst)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
