/*
 * Replays a stored run through a driver that feeds the world, or notes the held keys through a
 * step hook and writes them out as a run file. A replay must be loaded before it is started, since
 * the driver is built from the loaded run. Finish comes last: it saves a recording still open and
 * reports a replay.
 */
#include "run_play.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "runtime/input/input.h"
#include "state/global_state.h"
#include "state/room_names.h"

bool RunPlay::LoadReplay(const std::string& path) { return levelrun::ReadRunFile(path, run_); }

void RunPlay::StartReplay(rt::World& world) {
  driver_ = std::make_unique<levelrun::RunDriver>(run_);
  driver_->Install(world);
}

void RunPlay::StartRecording(rt::World& world, bool football, int level, const std::string& path) {
  recorder_ = std::make_unique<levelrun::RunRecorder>(football, level);
  record_path_ = path;
  recording_ = true;
  // After the runtime has published the step's input: the keys the player
  // holds in it, until the hero enters the exit (from there on no key counts).
  world.AddStepHook([this, &world] {
    // The hook outlives the recording, so this flag turns the later steps into no-ops.
    if (!recording_) return;
    if (world.CurrentRoomName() != Rooms::MainGame || G().LevelIsComplete != 0) {
      WriteRecording(G().LevelIsComplete != 0);
      return;
    }
    uint8_t held = 0;
    // Bit k stands for run key k: keys 0 and 2 held give 5. The byte has room for eight keys.
    for (int k = 0; k < levelrun::kRunKeys; ++k)
      if (rt::Input().KeyHeld(levelrun::RunKeyScancode(static_cast<levelrun::RunKey>(k))))
        held |= uint8_t(1u << k);
    recorder_->Step(held);
  });
}

void RunPlay::WriteRecording(bool reached_exit) {
  // Cleared first, so that Finish does not write the same run again.
  recording_ = false;
  const levelrun::RunScript run = recorder_->Finish();
  const std::string note = reached_exit ? "recorded play, up to the hero entering the exit"
                                        : "recorded play, stopped before the exit was entered";
  std::ofstream out(record_path_, std::ios::binary | std::ios::trunc);
  out << run.Format({note, std::to_string(recorder_->Steps()) + " steps"});
  if (!out) {
    std::fprintf(stderr, "%s: error: cannot write the run\n", record_path_.c_str());
    return;
  }
  std::printf("devlaunch: %d steps recorded into %s\n", recorder_->Steps(), record_path_.c_str());
}

void RunPlay::Finish(rt::World& world) {
  if (recording_) WriteRecording(false);
  if (!driver_) return;
  // A replay cut short gets one more look at the world before its report.
  if (!driver_->Done()) driver_->Observe(world);
  std::printf("devlaunch: %s", levelrun::FormatReport(driver_->report(), run_.min_stars).c_str());
}
