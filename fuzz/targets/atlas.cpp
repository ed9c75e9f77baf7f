// The sprite atlas index on any text, and every frame look-up over it.
#include "runtime/video/atlas.h"

#include <cmath>
#include <limits>

#include "fuzz_support.h"
#include "runtime/video/image_slots.h"
#include "state/game_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A static initialiser runs once a process, so the setup happens on the first input only.
  static const bool ready = [] {
    fuzz::QuietLog();
    RegisterGameData();
    return true;
  }();
  (void)ready;
  // Built afresh for each input, so a result can't depend on the inputs before it.
  rt::SpriteAtlas atlas;
  if (!atlas.Parse(fuzz::Text(data, size), "/fuzz/sprites")) return 0;
  // Whole, fractional, negative, huge and not-a-number frames, as a look-up has to turn each into
  // an index or refuse it.
  constexpr double kFrames[] = {0, 1, 2.5, -1, 1e300, std::numeric_limits<double>::quiet_NaN()};
  for (size_t s = 0; s < rt::Sprites().Size(); ++s)
    for (double f : kFrames) {
      const rt::AtlasFrame* a = atlas.Frame(static_cast<rt::SpriteId>(s), f);
      // No frame is an accepted answer; only a returned one is checked.
      if (!a) continue;
      fuzz::Check(a->page >= 0 && a->page < atlas.PageCount(), "a frame lies on a page");
      fuzz::Check(a->x >= 0 && a->y >= 0 && a->w >= 0 && a->h >= 0 &&
                      a->x + a->w <= rt::kMaxPngSide && a->y + a->h <= rt::kMaxPngSide,
                  "a frame lies within the largest page");
    }
  return 0;
}
