#pragma once
// What the football set's tests share: steps that move the virtual clock on
// (so the sound spacing gate opens as in the game), a watch on one sound, and
// counts of what was drawn or made.
#include <gtest/gtest.h>

#include <string>

#include "harness/harness.h"
#include "play/player_fixture.h"
#include "runtime/audio/audio.h"
#include "runtime/core/world.h"
#include "runtime/video/recording_renderer.h"

namespace football_test {

constexpr int64_t kStepMicros = 16667;

// n steps of 1/60 s each, with the given input.
inline void Steps(testing_support::Harness& h, int n,
                  const rt::InputSnapshot& input = hero_test::kNone) {
  for (int i = 0; i < n; ++i) {
    h.clock().Advance(kStepMicros);
    h.Run(1, input);
  }
}

// Whether one sound of the data folder started: the loopback device plays
// it, the watch asks and stops it again.
class SoundWatch {
 public:
  explicit SoundWatch(testing_support::Harness& h, const char* file) {
    ok_ = rt::Audio().OpenLoopback();
    rt::Audio().SetSoundDir(std::string(VELMORA_DATA_DIR) + "/sound");
    sound_ = rt::Audio().Load(file);
    h.clock().Advance(1000000);  // past the quiet start of a run
  }
  ~SoundWatch() { rt::Audio().Close(); }
  SoundWatch(const SoundWatch&) = delete;
  SoundWatch& operator=(const SoundWatch&) = delete;

  bool Ready() const { return ok_ && sound_ != rt::kNoSound; }
  // Whether the sound started since the last call.
  bool Started() {
    const bool on = rt::Audio().IsSoundPlaying(sound_);
    rt::Audio().StopSound(sound_);
    return on;
  }

 private:
  bool ok_ = false;
  rt::SoundId sound_ = rt::kNoSound;
};

// Sprite draws of the last frame with the given sprite.
inline int Draws(testing_support::Harness& h, rt::SpriteId sprite) {
  int n = 0;
  for (const auto& c : h.renderer().CommandsOf("sprite"))
    if (c.args[0] == sprite) ++n;
  return n;
}

}  // namespace football_test
