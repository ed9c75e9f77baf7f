#pragma once
// Plays a scripted run without a window: the recording renderer, no sound,
// the virtual clock, the fixed seed, a temporary save folder, the build's
// game data, the level entered as the map screen enters it.
#include <cstdint>
#include <functional>
#include <string>

#include "levelrun/run_script.h"
#include "levelrun/run_watch.h"
#include "runtime/core/world.h"

namespace levelrun {

struct HeadlessOptions {
  std::string data_dir;      // the game data; empty: the one next to this program
  uint64_t seed = kRunSeed;  // another seed tries the run against other random draws
  // Called after every step with the step's number (for traces and searches).
  std::function<void(rt::World&, int step)> after_step;
  // Stops the play after this many steps (0: play to the end).
  int stop_after = 0;
};

RunReport PlayHeadless(const RunScript& run, const HeadlessOptions& options = {});

// The data folder next to the running program.
std::string DataDirBesideProgram();

}  // namespace levelrun
