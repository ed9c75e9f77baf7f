// Drawing styles of the cherry bombs.
#include "style_kit.h"

namespace painter {

namespace {

// A big glossy cherry whose stem is a fuse, burning at its tip. Laid out for
// the cherry bomb's line: cherry centred on the origin (36, 56), radius 27,
// the fuse tip at (61, 13).
void CherryBomb(Ctx& k) {
  const float o = k.ow * 0.6f;
  const Rgb cherry = k.C(0), leaf = k.C(1);
  const P c{36, 56}, tip{61, 13};
  // The stem bends from the top of the cherry to the tip.
  const P mid{44, 24};
  k.c.Shape(Capsule({c.x + 2, c.y - 24}, mid, 3.2f), pal::brown, o, Ink());
  k.c.Shape(Capsule(mid, {tip.x - 3, tip.y + 3}, 2.6f), pal::tan, o, Ink());
  // A leaf on the stem.
  k.c.Shape(Polygon({{44, 25}, {30, 12}, {18, 16}, {30, 26}}), leaf, o, Ink());
  k.c.Shape(Capsule({42, 24}, {26, 17}, 0.6f), Darker(leaf, 0.35f), 0, Ink());
  // The cherry.
  k.c.Shape(Circle(c.x, c.y, 27), cherry, o * 1.6f, Ink());
  k.c.Shape(Circle(c.x + 5, c.y + 6, 18), Darker(cherry, 0.2f), 0, Ink(), 0.6f);
  k.c.Shape(Ellipse(c.x - 11, c.y - 11, 7, 4.5f), Hex(0xffffff), 0, Ink(), 0.85f);
  k.c.Shape(Circle(c.x - 16, c.y - 2, 2.2f), Hex(0xffffff), 0, Ink(), 0.7f);
  // The burning tip.
  k.c.Glow(tip.x, tip.y, 12, pal::yellow, 0.9f);
  k.c.Shape(Polygon(StarPoints(tip.x, tip.y, 5, 8, 3.2f, -kPi / 2)), pal::orange, o * 0.7f, Ink());
  k.c.Shape(Circle(tip.x, tip.y, 2.5f), pal::yellow, 0, Ink());
}

constexpr StyleRow kRows[] = {{"cherrybomb", CherryBomb}};

}  // namespace

std::span<const StyleRow> BombStyles() { return kRows; }

}  // namespace painter
