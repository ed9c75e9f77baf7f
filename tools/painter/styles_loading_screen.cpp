// Drawing styles of the loading screen: the map pin.
#include "style_kit.h"

namespace painter {

namespace {

// A map pin standing on its tip at the frame's bottom centre: a round head
// with a shine (ball=1: a football as the head) over a tapering stem.
void Pin(Ctx& k) {
  const float w = k.w, h = k.h, o = k.line;
  const float cx = w / 2, r = w / 2 - o, cy = r + o;
  k.c.Shape(Ellipse(cx, h - 3, w * 0.18f, 3), Box{0, h - 8, w, h}, pal::ink, 0, pal::ink, 0.35f);
  Poly(k.c, {{cx - r * 0.45f, cy + r * 0.5f}, {cx + r * 0.45f, cy + r * 0.5f}, {cx, h - 2}},
       pal::grey, o);
  const auto it = k.s.params.find("ball");
  if (it != k.s.params.end() && it->second == "1") {
    const int d = static_cast<int>(2 * r + 2 * o);
    Over(k.c, Part("ball", d, d, {"white", "ink"}), static_cast<int>(cx - d / 2.f),
         static_cast<int>(cy - d / 2.f));
    Disc(k.c, cx, cy, r * 0.3f, k.C(0), o * 0.6f);
  } else {
    Disc(k.c, cx, cy, r, k.C(0), o);
    k.c.Shape(Ellipse(cx - r * 0.3f, cy - r * 0.35f, r * 0.3f, r * 0.18f), pal::white, 0, pal::ink,
              0.6f);
  }
}

constexpr StyleRow kRows[] = {{"pin", Pin}};

}  // namespace

std::span<const StyleRow> LoadingScreenStyles() { return kRows; }

}  // namespace painter
