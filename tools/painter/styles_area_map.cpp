// Drawing styles of the one-row area map: its level boxes and the passages
// between them.
#include "style_kit.h"

namespace painter {

namespace {

// A glossy tile: a completed level's (the default) is lit with a star, an
// open one (empty=1) is dark with a faint ring where the star will shine.
void MapBox(Ctx& k) {
  const float w = k.w, h = k.h, o = k.line;
  const bool empty = k.s.params.count("empty") > 0;
  RoundTile(k.c, w, h, empty ? ShadeOf(ShadeOf(k.C(0))) : k.C(0), o);
  const float cx = w / 2, cy = h / 2 - 3;
  if (empty) {
    k.c.Shape(Subtract(Circle(cx, cy, w * 0.2f), Circle(cx, cy, w * 0.14f)), LightOf(k.C(0)), 0,
              pal::ink, 0.6f);
    return;
  }
  Poly(k.c, StarPoints(cx, cy, 5, w * 0.26f, w * 0.11f, -kPi / 2), pal::white, o * 0.8f);
}

// A little plank bridge with a rope along its top.
void MapPassage(Ctx& k) {
  const float w = k.w, h = k.h, o = k.line;
  RBox(k.c, 0, h * 0.3f, w, h - o, h * 0.2f, k.C(0), o);
  for (int plank = 1; plank < 4; ++plank) {
    const float x = w * plank / 4;
    Stick(k.c, {x, h * 0.38f}, {x, h - 2 * o}, o * 0.35f, ShadeOf(ShadeOf(k.C(0))), 0);
  }
  Stick(k.c, {o, h * 0.22f}, {w - o, h * 0.22f}, o * 0.5f, pal::brown, o * 0.5f);
}

constexpr StyleRow kRows[] = {{"mapbox", MapBox}, {"mappassage", MapPassage}};

}  // namespace

std::span<const StyleRow> AreaMapStyles() { return kRows; }

}  // namespace painter
