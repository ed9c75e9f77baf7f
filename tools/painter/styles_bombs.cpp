// Drawing styles of the cherry bombs.
#include "style_kit.h"

namespace painter {

namespace {

// A big glossy cherry whose stem is a fuse, burning at its tip. Laid out for
// the cherry bomb's line: cherry centred on the origin (36, 56), radius 27,
// the fuse tip at (61, 13).
void CherryBomb(Ctx& k) {
  const float o = k.line;
  const Rgb cherry = k.C(0), leaf = k.C(1);
  const P c{36, 56}, tip{61, 13};
  // The stem bends from the top of the cherry to the tip.
  const P mid{44, 24};
  Lit(k.c, Capsule({c.x + 2, c.y - 24}, mid, 3.2f), pal::brown, o, 1.5f);
  Lit(k.c, Capsule(mid, {tip.x - 3, tip.y + 3}, 2.6f), pal::tan, o, 1.5f);
  // A leaf on the stem.
  Lit(k.c, Polygon({{44, 25}, {30, 12}, {18, 16}, {30, 26}}), leaf, o, 2.5f);
  k.c.Shape(Capsule({42, 24}, {26, 17}, k.fine * 0.5f), ShadeOf(leaf), 0, Ink());
  // The cherry, lit from the top left with a gloss on its shoulder.
  Lit(k.c, Circle(c.x, c.y, 27), cherry, o, 7);
  Glint(k.c, c.x - 11, c.y - 11, 7, 4.5f);
  Glint(k.c, c.x - 16, c.y - 2, 2.2f, 2.2f, 0.7f);
  // The burning tip.
  k.c.Glow(tip.x, tip.y, 12, pal::yellow, 0.9f);
  k.c.Shape(Polygon(StarPoints(tip.x, tip.y, 5, 8, 3.2f, -kPi / 2)), pal::orange, k.fine, Ink());
  k.c.Shape(Circle(tip.x, tip.y, 2.5f), pal::yellow, 0, Ink());
}

constexpr StyleRow kRows[] = {{"cherrybomb", CherryBomb}};

}  // namespace

std::span<const StyleRow> BombStyles() { return kRows; }

}  // namespace painter
