#pragma once
// Tells, step by step, whether one sound of the data folder started: the
// loopback device plays it, the test asks and stops it again.
#include <string>

#include "runtime/audio/audio.h"

namespace play_test {

class SoundCounter {
 public:
  explicit SoundCounter(const char* file) {
    ok_ = rt::Audio().OpenLoopback();
    rt::Audio().SetSoundDir(std::string(VELMORA_DATA_DIR) + "/sound");
    sound_ = rt::Audio().Load(file);
  }
  ~SoundCounter() { rt::Audio().Close(); }
  SoundCounter(const SoundCounter&) = delete;
  SoundCounter& operator=(const SoundCounter&) = delete;

  bool Ready() const { return ok_ && sound_ != rt::kNoSound; }
  // Whether the sound started since the last call (it is stopped again).
  bool Started() {
    const bool on = rt::Audio().IsSoundPlaying(sound_);
    rt::Audio().StopSound(sound_);
    return on;
  }

 private:
  bool ok_ = false;
  rt::SoundId sound_ = rt::kNoSound;
};

}  // namespace play_test
