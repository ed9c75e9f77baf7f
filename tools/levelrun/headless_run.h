#pragma once
// Plays a scripted run without a window: the recording renderer, no sound,
// the virtual clock, the fixed seed, a temporary save folder, the build's
// game data, the level entered as the map screen enters it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "levelrun/run_script.h"
#include "levelrun/run_watch.h"
#include "runtime/core/world.h"

namespace testing_support {
class Harness;
}

namespace levelrun {

struct HeadlessOptions {
  std::string data_dir;      // the game data; empty: the one next to this program
  uint64_t seed = kRunSeed;  // another seed tries the run against other random draws
  double ball_nudge = 0;     // px the ball is moved right as the level starts (a margin test)
  // Called after every step with the step's number (for traces and searches).
  std::function<void(rt::World&, int step)> after_step;
  // Stops the play after this many steps (0: play to the end).
  int stop_after = 0;
};

RunReport PlayHeadless(const RunScript& run, const HeadlessOptions& options = {});

// A level entered headless with a run's driver installed, stepped by the
// caller (the search tool steps it, forks it and extends its run).
class HeadlessSession {
 public:
  HeadlessSession(const RunScript& run, const HeadlessOptions& options);
  ~HeadlessSession();
  rt::World& world();
  RunDriver& driver() { return driver_; }
  void Step();
  // The level is over, or the run has gone on for longer than any level lasts.
  bool Over() const;

 private:
  std::unique_ptr<testing_support::Harness> harness_;
  RunDriver driver_;
};

// The data folder next to the running program.
std::string DataDirBesideProgram();

}  // namespace levelrun
