// Drawing styles of the fire enemies: the dragon's head, body segments and
// tail (drawn facing left: the game mirrors them along their heading), the
// flame jet and the flame carrier.
#include <cmath>

#include "style_kit.h"

namespace painter {

namespace {

// The dragon's head, its open mouth at the origin on the left, horns and
// mane swept back to the right. Colours: scales, horns and belly, beard.
void DragonHead(Ctx& k) {
  const float S = std::min(k.w / 64.f, k.h / 48.f);
  auto G = [&](float x, float y) { return P{x * S, y * S}; };
  const Rgb scale = k.C(0), horn = k.C(1), beard = k.C(2);
  // Mane: flame-like tufts behind the skull.
  for (int t = 0; t < 4; ++t) {
    const float y = 10 + t * 8;
    k.c.Shape(Polygon({G(40, y - 2), G(62, y + 2 - t), G(44, y + 7)}), ShadeOf(scale), k.line,
              Ink());
  }
  for (int h = 0; h < 2; ++h)  // horns
    Lit(k.c, Polygon({G(34 + h * 4, 12), G(58 - h * 3, 1 + h * 3), G(42 + h * 4, 14)}), horn,
        k.line, 1.5f * S);
  // The lower jaw, open, with its teeth, and a tuft of beard under it.
  k.c.Shape(Polygon({G(16, 38), G(24, 47), G(26, 39)}), beard, k.line, Ink());
  Lit(k.c, Polygon({G(14, 30), G(36, 28), G(42, 36), G(20, 40), G(9, 36)}), ShadeOf(scale), k.line,
      1.5f * S);
  k.c.Shape(Polygon({G(12, 33), G(34, 31), G(38, 35), G(16, 37)}), LightOf(horn), 0, Ink());
  for (int t = 0; t < 3; ++t)
    k.c.Shape(Polygon({G(13 + t * 6, 31), G(17 + t * 6, 31), G(15 + t * 6, 27.5f)}), pal::white,
              k.fine / 2, Ink());
  // Skull and snout.
  const Sdf skull = Union(Ellipse(36 * S, 22 * S, 14 * S, 11 * S),
                          Polygon({G(4, 21), G(10, 15), G(30, 12), G(32, 28), G(8, 28)}));
  Lit(k.c, skull, scale, k.line, 3 * S);
  k.c.Shape(Intersect(Grown(skull, -k.line), Ellipse(24 * S, 29 * S, 22 * S, 4 * S)), horn, 0,
            Ink());
  for (int t = 0; t < 3; ++t)
    k.c.Shape(Polygon({G(8 + t * 6, 27.5f), G(12 + t * 6, 27.5f), G(10 + t * 6, 31)}), pal::white,
              k.fine / 2, Ink());
  k.c.Shape(Circle(7 * S, 18.5f * S, 1.3f * S), Ink(), 0, Ink());  // nostril
  // A fierce eye under a heavy brow.
  k.c.Shape(Ellipse(27 * S, 18 * S, 4.2f * S, 3.2f * S), pal::yellow, k.fine, Ink());
  k.c.Shape(Ellipse(26 * S, 18 * S, 1.2f * S, 2.6f * S), Ink(), 0, Ink());
  k.c.Shape(Polygon({G(20, 14), G(34, 12.5f), G(33, 15.5f), G(21, 16)}), ShadeOf(ShadeOf(scale)), 0,
            Ink());
}

// One round body segment: scales, a pale belly band below and a fin on its
// back pointing behind (right). Colours: scales, belly, fin.
void DragonBody(Ctx& k) {
  const float S = std::min(k.w / 48.f, k.h / 48.f);
  auto G = [&](float x, float y) { return P{x * S, y * S}; };
  const Rgb scale = k.C(0), belly = k.C(1), fin = k.C(2);
  Lit(k.c, Polygon({G(14, 12), G(30, 2), G(40, 4), G(32, 14)}), fin, k.line, 1.5f * S);
  const Sdf body = Circle(24 * S, 25 * S, 15 * S);
  k.c.Shape(body, scale, k.line, Ink());
  k.c.Shape(Intersect(Grown(body, -k.line), Ellipse(24 * S, 38 * S, 17 * S, 7 * S)), belly, 0,
            Ink());
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3 - r; ++c) {
      const float sx = (17 + c * 7 + r * 3.5f) * S, sy = (19 + r * 7) * S;
      k.c.Shape(Subtract(Circle(sx, sy, 3.2f * S), Circle(sx, sy - 1.5f * S, 3.2f * S)),
                ShadeOf(scale), 0, Ink());
    }
  ShadeOver(k.c, body, k.line, 3 * S);
}

// The tail: a tapering end that closes in a flame-like tuft on the right;
// its joint toward the body is the origin on the left. Colours: scales,
// belly, tuft.
void DragonTail(Ctx& k) {
  const float S = std::min(k.w / 64.f, k.h / 40.f);
  auto G = [&](float x, float y) { return P{x * S, y * S}; };
  const Rgb scale = k.C(0), belly = k.C(1), tuft = k.C(2);
  for (int t = 0; t < 3; ++t)
    k.c.Shape(Polygon({G(44, 18), G(63, 6 + t * 12), G(52, 21 + (t - 1) * 3)}),
              t == 1 ? LightOf(tuft) : tuft, k.line, Ink());
  const Sdf tail =
      Union(Circle(20 * S, 20 * S, 12 * S), Polygon({G(20, 8), G(50, 17), G(50, 23), G(20, 32)}));
  k.c.Shape(tail, scale, k.line, Ink());
  k.c.Shape(Intersect(Grown(tail, -k.line), Polygon({G(10, 26), G(50, 21), G(50, 24), G(10, 34)})),
            belly, 0, Ink());
  ShadeOver(k.c, tail, k.line, 2.5f * S);
  Lit(k.c, Polygon({G(16, 9), G(28, 2), G(30, 11)}), tuft, k.line, S);
}

// A jet of flame pointing up from its origin at the bottom middle: layers of
// orange, yellow and a white core whose tongues flicker over the frames.
// Colours: outer, middle, core.
void Flame(Ctx& k) {
  const float w = k.w, h = k.h, cx = w / 2, base = h - 2;
  const float ph = k.t * 2 * kPi;
  const Rgb outer = k.C(0), middle = k.C(1), core = k.C(2);
  auto Tongue = [&](float r, float len, float sway) {
    // A teardrop: round at the base, pointed at the top, its tip swaying.
    return Union(Circle(cx, base - r, r),
                 Polygon({{cx - r, base - r}, {cx + sway, base - len}, {cx + r, base - r}}));
  };
  k.c.Glow(cx, base - h * 0.35f, w * 0.6f, outer, 0.35f);
  for (int t = 0; t < 2; ++t) {  // side licks
    const float side = t == 0 ? -1.f : 1.f;
    const float len = h * (0.45f + 0.12f * std::sin(ph + t * 2.5f));
    k.c.Shape(Tongue(w * 0.18f, len, side * w * 0.32f), ShadeOf(outer), k.line, Ink());
  }
  k.c.Shape(Tongue(w * 0.34f, h * (0.9f + 0.06f * std::sin(ph * 2)), w * 0.08f * std::sin(ph)),
            outer, k.line, Ink());
  k.c.Shape(Tongue(w * 0.24f, h * (0.66f + 0.08f * std::sin(ph + 1)), w * 0.06f * std::sin(ph + 2)),
            middle, 0, Ink());
  k.c.Shape(Tongue(w * 0.12f, h * (0.38f + 0.06f * std::sin(ph + 3)), 0), core, 0, Ink());
}

// The flame carrier: a hooded, ragged undead hovering over nothing, its bony
// right arm raised holding a brazier that opens to the right at the arm's
// end. Frame 1 burns (eyes and brazier aglow), frame 0 is dim. Colours:
// cloak, bone, glow.
void Draug(Ctx& k) {
  const float S = std::min(k.w / 128.f, k.h / 160.f);
  auto G = [&](float x, float y) { return P{x * S, y * S}; };
  const Rgb cloak = k.C(0), bone = k.C(1), glow = k.C(2);
  const bool lit = k.frame == 1;
  const Rgb ember = lit ? glow : ShadeOf(ShadeOf(glow));
  // The raised arm from the shoulder to the brazier at (112, 28).
  Lit(k.c, Capsule(G(66, 78), G(92, 52), 5 * S), ShadeOf(cloak), k.line, 2 * S);  // sleeve
  k.c.Shape(Capsule(G(92, 52), G(106, 34), 2.6f * S), bone, k.line, Ink());
  Lit(k.c, Circle(106 * S, 34 * S, 4 * S), bone, k.line, S);  // the bony hand
  // The brazier: a cup lying on its side, open to the right.
  Lit(k.c, Polygon({G(100, 20), G(114, 22), G(114, 34), G(100, 36), G(96, 28)}), ShadeOf(bone),
      k.line, 2 * S);
  k.c.Shape(Ellipse(113 * S, 28 * S, 3 * S, 7 * S), ember, k.fine, Ink());
  if (lit) k.c.Glow(114 * S, 28 * S, 14 * S, glow, 0.6f);
  // The cloak: wide at the shoulders, falling into ragged tatters.
  std::vector<P> hem{G(30, 70), G(74, 70), G(84, 130)};
  constexpr int kTatters = 6;
  for (int i = 0; i <= kTatters; ++i) {
    const float x = 84 - 64.f * i / kTatters;
    hem.push_back(G(x, i % 2 == 0 ? 156.f : 136.f + (i % 3) * 4));
  }
  hem.push_back(G(20, 130));
  const Sdf robe = Polygon(hem);
  Lit(k.c, robe, cloak, k.line, 6 * S);
  k.c.Shape(Intersect(Grown(robe, -k.line), Capsule(G(40, 80), G(36, 150), 3 * S)),
            ShadeOf(ShadeOf(cloak)), 0, Ink());  // a deep fold
  // The left arm hanging in its sleeve.
  Lit(k.c, Capsule(G(32, 78), G(24, 116), 6 * S), ShadeOf(cloak), k.line, 2 * S);
  Lit(k.c, Circle(24 * S, 120 * S, 4 * S), bone, k.line, S);
  // The hood and the dark face inside it.
  Lit(k.c,
      Union(Ellipse(52 * S, 54 * S, 22 * S, 24 * S), Polygon({G(34, 48), G(52, 22), G(70, 48)})),
      cloak, k.line, 4 * S);
  k.c.Shape(Ellipse(53 * S, 58 * S, 13 * S, 15 * S), ShadeOf(ShadeOf(ShadeOf(cloak))), k.fine,
            Ink());
  for (int side = -1; side <= 1; side += 2) {
    const P e = G(53 + side * 5.5f, 56);
    if (lit) k.c.Glow(e.x, e.y, 7 * S, glow, 0.7f);
    k.c.Shape(Ellipse(e.x, e.y, 2.6f * S, 1.8f * S), ember, 0, Ink());
  }
  k.c.Shape(Capsule(G(48, 66), G(58, 66), k.fine), ShadeOf(bone), 0, Ink());  // a grim mouth
}

constexpr StyleRow kRows[] = {{"dragonhead", DragonHead},
                              {"dragonbody", DragonBody},
                              {"dragontail", DragonTail},
                              {"flame", Flame},
                              {"draug", Draug}};

}  // namespace

std::span<const StyleRow> DragonStyles() { return kRows; }

}  // namespace painter
