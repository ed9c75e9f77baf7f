// Drawing styles of the liquids' hazards: the lava spout, the red drip, the
// fish and the fireball.
#include <string>

#include "style_kit.h"

namespace painter {

namespace {

// A column of lava welling up: a wobbling head at the top, a body that
// widens to the frame's bottom, a bright core and rising bubbles. The frames
// loop. The glow round the head has no outline.
void LavaSpout(Ctx& k) {
  const float w = k.w, h = k.h, ph = k.t * 2 * kPi;
  const Rgb hot = k.C(0), deep = k.C(1), core = k.C(2);
  const float cx = w / 2;
  auto Edge = [&](float y, float side) {
    const float v = y / h;
    const float half = w * (0.2f + 0.24f * v) + w * 0.04f * std::sin(ph + v * 9 + side);
    return cx + side * half;
  };
  std::vector<P> col;
  for (int i = 0; i <= 12; ++i)
    col.push_back({Edge(h * (0.16f + 0.84f * i / 12.f), 1), h * (0.16f + 0.84f * i / 12.f)});
  for (int i = 12; i >= 0; --i)
    col.push_back({Edge(h * (0.16f + 0.84f * i / 12.f), -1), h * (0.16f + 0.84f * i / 12.f)});
  k.c.Glow(cx, h * 0.16f, w * 0.5f, core, 0.45f);
  const Sdf column = Polygon(col);
  Lit(k.c, column, deep, k.line, w * 0.1f);
  // Streaks of hotter lava running down the column, drifting with the frames.
  for (int s = 0; s < 2; ++s) {
    const float sx = cx + (s == 0 ? -1 : 1) * w * 0.2f;
    const float off = std::fmod(k.t + s * 0.5f, 1.f) * h * 0.2f;
    k.c.Shape(
        Intersect(Grown(column, -k.line),
                  Capsule({sx, h * 0.3f + off}, {sx + w * 0.04f, h * 0.62f + off}, w * 0.05f)),
        hot, 0, Ink());
  }
  // The head: three lobes that roll round.
  Sdf head = Circle(cx, h * 0.16f, w * 0.3f);
  for (int l = 0; l < 3; ++l) {
    const float a = ph + l * 2 * kPi / 3;
    head = Union(
        head, Circle(cx + std::cos(a) * w * 0.16f, h * 0.14f + std::sin(a) * w * 0.08f, w * 0.17f));
  }
  Lit(k.c, head, hot, k.line, w * 0.08f);
  k.c.Shape(
      Intersect(Grown(Union(column, head), -k.line),
                Capsule({cx, h * 0.14f}, {cx + w * 0.03f * std::sin(ph), h * 0.95f}, w * 0.1f)),
      core, 0, Ink(), 0.9f);
  Glint(k.c, cx - w * 0.12f, h * 0.1f, w * 0.07f, w * 0.05f);
  for (int b = 0; b < 3; ++b) {
    const float t = std::fmod(k.t + b / 3.f, 1.f);
    const float by = h * (0.9f - 0.7f * t), bx = cx + w * 0.14f * std::sin(b * 2.1f + t * 5);
    k.c.Shape(Circle(bx, by, w * (0.05f + 0.03f * b)), LightOf(core), k.fine, ShadeOf(hot));
  }
}

// The red drip: frames 0-2 a bead swelling under the ceiling (the frame's
// top), frame 3 the falling drop, frame 4 the splash on the floor. The
// drop's picture sits where the game's box is: see the sprite's notes.
void Drip(Ctx& k) {
  const float cx = k.w / 2;
  const Rgb red = k.C(0), dark = k.C(1);
  auto Drop = [&](float top, float bottom, float r) {
    // A teardrop: pointed at the top, round at the bottom.
    const float cy = bottom - r;
    Lit(k.c,
        Union(Circle(cx, cy, r),
              Polygon({{cx - r * 0.8f, cy - r * 0.3f}, {cx, top}, {cx + r * 0.8f, cy - r * 0.3f}})),
        red, k.line, r * 0.4f);
    Glint(k.c, cx - r * 0.35f, cy - r * 0.25f, r * 0.2f, r * 0.32f);
  };
  switch (k.frame) {
    case 0:
      Lit(k.c, Ellipse(cx, 1, 4.5f, 3.5f), red, k.line, 1.2f);
      break;
    case 1:
      Lit(k.c, Ellipse(cx, 3, 6, 6), red, k.line, 2);
      Glint(k.c, cx - 2, 2.5f, 1.2f, 1.2f);
      break;
    case 2:
      Drop(0, 17, 6.5f);
      break;
    case 3:
      Drop(12, 29, 6);
      break;
    default: {
      // A crown of droplets and a puddle around the origin's row.
      Lit(k.c, Ellipse(cx, 29, 14, 3), dark, k.line, 1.5f);
      for (int d = 0; d < 5; ++d) {
        const float a = kPi * (0.15f + 0.7f * d / 4.f);
        const P tip{cx - std::cos(a) * 13, 28 - std::sin(a) * 11};
        k.c.Shape(
            Union(Capsule({cx - std::cos(a) * 4, 28}, tip, 1.5f), Circle(tip.x, tip.y - 2, 1.9f)),
            red, k.fine, Ink());
      }
    }
  }
}

// A fish swimming right: frames 0, 1, 2 swing the tail (the game shows them
// 0, 1, 2, 1). Colours: body, belly, fins.
void Fish(Ctx& k) {
  const float S = std::min(k.w / 40.f, k.h / 24.f);
  const Rgb body = k.C(0), belly = k.C(1), fin = k.C(2);
  const float swing = (k.frame - 1) * 3.5f;  // the tail's end, up or down
  const float cy = 12 * S;
  k.c.Shape(Polygon({{13 * S, cy},
                     {2 * S, cy - 7 * S + swing * S},
                     {4 * S, cy + swing * S * 0.5f},
                     {2 * S, cy + 7 * S + swing * S}}),
            fin, k.line, Ink());
  k.c.Shape(Polygon({{17 * S, cy - 6 * S}, {24 * S, cy - 10.5f * S}, {27 * S, cy - 6 * S}}), fin,
            k.line, Ink());
  const Sdf fish = Ellipse(22 * S, cy, 14 * S, 7.5f * S);
  k.c.Shape(fish, body, k.line, Ink());
  k.c.Shape(Intersect(Grown(fish, -k.line), [=](float, float y) { return cy + 2 * S - y; }), belly,
            0, Ink());
  ShadeOver(k.c, fish, k.line, 2 * S);
  for (int s = 0; s < 3; ++s)  // scales
    k.c.Shape(Subtract(Circle((16 + s * 5) * S, cy - 1 * S, 2.6f * S),
                       Circle((15 + s * 5) * S, cy - 1 * S, 2.6f * S)),
              ShadeOf(body), 0, Ink());
  // The side fin beats against the tail.
  k.c.Shape(
      Rotate(Ellipse(25 * S, cy + 3 * S, 3.2f * S, 1.6f * S), {22 * S, cy + 3 * S}, -swing * 0.08f),
      fin, k.fine, Ink());
  k.c.Shape(Circle(30 * S, cy - 2 * S, 2.5f * S), pal::white, k.fine, Ink());
  k.c.Shape(Circle(30.8f * S, cy - 2 * S, 1.2f * S), Ink(), 0, Ink());
  Glint(k.c, 29 * S, cy - 3.5f * S, 0.7f * S, 0.5f * S);
  k.c.Shape(Capsule({33 * S, cy + 2.5f * S}, {35.5f * S, cy + 2 * S}, k.fine * 0.5f), Ink(), 0,
            Ink());
}

// A fireball: a white-hot core in an orange ball, its flames trailing up and
// to the right (the game turns it to -135 degrees, trailing down as it
// rises). The flames flicker over the frames; the glow has no outline.
void Fireball(Ctx& k) {
  const float w = k.w, h = k.h, ph = k.t * 2 * kPi;
  const Rgb outer = k.C(0), inner = k.C(1), core = k.C(2);
  const float cx = w * 0.42f, cy = h * 0.58f, r = std::min(w, h) * 0.24f;
  k.c.Glow(cx, cy, r * 2.2f, outer, 0.5f);
  // Three tongues of flame toward the upper right, one silhouette with the
  // ball.
  Sdf fire = Circle(cx, cy, r);
  Sdf hearts = Circle(cx + r * 0.12f, cy - r * 0.12f, r * 0.62f);
  for (int t = 0; t < 3; ++t) {
    const float a = -kPi / 4 + (t - 1) * 0.45f;
    const float len = r * (2.1f + 0.4f * std::sin(ph + t * 2.2f));
    const P tip{cx + std::cos(a) * len, cy + std::sin(a) * len};
    const P l{cx + std::cos(a + 1.3f) * r * 0.8f, cy + std::sin(a + 1.3f) * r * 0.8f};
    const P rr{cx + std::cos(a - 1.3f) * r * 0.8f, cy + std::sin(a - 1.3f) * r * 0.8f};
    fire = Union(fire, Polygon({l, tip, rr}));
    if (t == 1) {
      const P mid{cx + std::cos(a) * len * 0.7f, cy + std::sin(a) * len * 0.7f};
      hearts = Union(
          hearts,
          Polygon({{(l.x + cx) / 2, (l.y + cy) / 2}, mid, {(rr.x + cx) / 2, (rr.y + cy) / 2}}));
    }
  }
  k.c.Shape(fire, outer, k.line, Ink());
  k.c.Shape(Intersect(Grown(fire, -k.line), hearts), inner, 0, Ink());
  k.c.Shape(Circle(cx + r * 0.2f, cy - r * 0.2f, r * (0.34f + 0.06f * std::sin(ph * 2))), core, 0,
            Ink());
}

constexpr StyleRow kRows[] = {
    {"lavaspout", LavaSpout}, {"drip", Drip}, {"fish", Fish}, {"fireball", Fireball}};

}  // namespace

std::span<const StyleRow> LavaStyles() { return kRows; }

}  // namespace painter
