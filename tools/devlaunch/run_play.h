#pragma once
// The launcher's scripted runs: replaying a run file in the window (or
// headless with --frames), and recording the keys of a play into one.
#include <memory>
#include <string>

#include "levelrun/run_script.h"
#include "levelrun/run_watch.h"
#include "runtime/core/world.h"

class RunPlay {
 public:
  // Reads a run to replay; false (with its errors on the terminal) when it
  // cannot be read.
  bool LoadReplay(const std::string& path);
  const levelrun::RunScript& replay_run() const { return run_; }
  bool replaying() const { return driver_ != nullptr; }

  // Right after the level room has started: the replay takes over the input
  // from the next step on, or the recorder starts noting the keys held.
  void StartReplay(rt::World& world);
  void StartRecording(rt::World& world, bool football, int level, const std::string& path);

  // The replay is over (its tally confirmed); the window may close.
  bool Done() const { return driver_ && driver_->Done(); }
  // Prints the replay's report; writes a recording not yet written.
  void Finish(rt::World& world);

 private:
  void WriteRecording(bool reached_exit);

  levelrun::RunScript run_;
  std::unique_ptr<levelrun::RunDriver> driver_;
  std::unique_ptr<levelrun::RunRecorder> recorder_;
  std::string record_path_;
  bool recording_ = false;
};
