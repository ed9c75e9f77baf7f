// Drawing styles of the level's mist and light rays.
#include "style_kit.h"

namespace painter {

namespace {

void Mist(Ctx& k) {
  const float w = k.w, h = k.h;
  for (int i = 0; i < 7; ++i) {
    const float cx = w * (0.08f + 0.14f * i);
    const float cy = h * (0.55f + 0.15f * std::sin(i * 1.7f + k.t * 2 * kPi));
    k.c.Glow(cx, cy, h * 0.45f, k.C(0), 0.5f);
  }
}

// A soft beam of light hanging from the top edge: brightest along the middle,
// fading to the sides and towards the bottom.
void Beam(Ctx& k) {
  for (int y = 0; y < k.c.H(); ++y)
    for (int x = 0; x < k.c.W(); ++x) {
      const float u = std::fabs((x + 0.5f) / k.w * 2 - 1), v = (y + 0.5f) / k.h;
      const float a = (1 - u * u) * (1 - v) * (1 - v);
      k.c.Blend(x, y, k.C(0), std::max(a, 0.f));
    }
}

constexpr StyleRow kRows[] = {{"mist", Mist}, {"beam", Beam}};

}  // namespace

std::span<const StyleRow> LevelStyles() { return kRows; }

}  // namespace painter
