#pragma once
// What the football set's tests share: steps that move the virtual clock on
// (so the sound spacing gate opens as in the game), a watch on one sound, and
// a count of what was drawn.
#include <gtest/gtest.h>

#include <string>

#include "harness/harness.h"
#include "play/player_fixture.h"
#include "play/sound_counter.h"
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

// A watch on one sound (play_test::SoundCounter), with the clock moved past
// the quiet start of a run so the first play is heard.
struct SoundWatch : play_test::SoundCounter {
  SoundWatch(testing_support::Harness& h, const char* file) : SoundCounter(file) {
    h.clock().Advance(1000000);
  }
};

// Sprite draws of the last frame with the given sprite.
inline int Draws(testing_support::Harness& h, rt::SpriteId sprite) {
  int n = 0;
  for (const auto& c : h.renderer().CommandsOf("sprite"))
    if (c.args[0] == sprite) ++n;
  return n;
}

}  // namespace football_test
