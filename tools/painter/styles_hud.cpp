// Drawing styles of the in-level display: gems, coins, stars, hearts and glows.
#include "style_kit.h"

namespace painter {

namespace {

// A cut gem filling the box (x, y, w, h), lit from the top left: a light
// table and crown, the pavilion darker to the right. Its glint travels with t.
void GemShape(Canvas& c, float x, float y, float w, float h, Rgb col, float line, float t) {
  auto X = [&](float v) { return x + v * w; };
  auto Y = [&](float v) { return y + v * h; };
  const Box box{x, y, x + w, y + h};
  c.Shape(Polygon({{X(0.3f), Y(0.14f)},
                   {X(0.7f), Y(0.14f)},
                   {X(0.93f), Y(0.4f)},
                   {X(0.5f), Y(0.92f)},
                   {X(0.07f), Y(0.4f)}}),
          box, col, line, Ink());
  c.Shape(
      Polygon({{X(0.32f), Y(0.2f)}, {X(0.68f), Y(0.2f)}, {X(0.84f), Y(0.4f)}, {X(0.16f), Y(0.4f)}}),
      box, LightOf(col), 0, Ink());
  c.Shape(Polygon({{X(0.5f), Y(0.84f)}, {X(0.84f), Y(0.44f)}, {X(0.56f), Y(0.44f)}}), box,
          ShadeOf(col), 0, Ink());
  const float gx = X(0.2f + 0.6f * t);
  const float gs = std::min(w, h) * (0.1f + 0.06f * std::sin(t * 2 * kPi));
  c.Shape(Polygon(StarPoints(gx, Y(0.32f), 4, gs, gs * 0.3f, 0)), box, pal::white, 0, Ink());
}

void Gem(Ctx& k) { GemShape(k.c, 0, 0, k.w, k.h, k.C(0), k.line, k.t); }

// Three gems in a heap, one of each colour: all the gems of a level.
void Gems(Ctx& k) {
  const float w = k.w, h = k.h, o = k.line;
  GemShape(k.c, 0, 0.3f * h, 0.6f * w, 0.66f * h, k.C(1), o, k.t);
  GemShape(k.c, 0.4f * w, 0.3f * h, 0.6f * w, 0.66f * h, k.C(2), o, std::fmod(k.t + 0.33f, 1.f));
  GemShape(k.c, 0.2f * w, 0, 0.6f * w, 0.66f * h, k.C(0), o, std::fmod(k.t + 0.66f, 1.f));
}

// A coin spinning on the spot, a turn over the frames.
void Coin(Ctx& k) {
  SpinCoin(k.c, k.w / 2, k.h / 2, k.w / 2 - k.line, k.h / 2 - k.line, k.t, k.C(0), k.line, k.fine);
}

// A five-pointed star turning a fifth of a turn over the frames, lit from the
// top left.
void Star(Ctx& k) {
  const float w = k.w, h = k.h;
  const float r = (std::min(w, h) / 2 - k.line) * (0.92f + 0.08f * std::sin(k.t * 2 * kPi));
  const float a = -kPi / 2 + k.t * 2 * kPi / 5;
  const Sdf star = Polygon(StarPoints(w / 2, h / 2, 5, r, r * 0.48f, a));
  Lit(k.c, star, k.C(0), k.line, std::max(k.line, r * 0.14f));
  k.c.Shape(Polygon(StarPoints(w / 2 - r * 0.06f, h / 2 - r * 0.06f, 5, r * 0.5f, r * 0.24f, a)),
            LightOf(k.C(0)), 0, Ink());
}

// A heart that beats over the frames.
void Heart(Ctx& k) {
  const float w = k.w, h = k.h;
  const float s = 0.9f + 0.08f * std::sin(k.t * 2 * kPi);
  const Sdf heart = HeartShape(w / 2, h / 2, w * s, h * s);
  Lit(k.c, heart, k.C(0), k.line, 0.12f * w);
  Glint(k.c, w * (0.5f - 0.2f * s), h * (0.5f - 0.2f * s), 0.09f * w * s, 0.055f * w * s);
}

void Rays(Ctx& k) {
  const float w = k.w, h = k.h;
  const float r = std::min(w, h) / 2;
  const int n = 8;
  for (int i = 0; i < n; ++i) {
    const float a = i * 2 * kPi / n + k.t * 2 * kPi / n;
    const float a1 = a - 0.12f, a2 = a + 0.12f;
    Sdf wedge = Polygon({{w / 2, h / 2},
                         {w / 2 + std::cos(a1) * r, h / 2 + std::sin(a1) * r},
                         {w / 2 + std::cos(a2) * r, h / 2 + std::sin(a2) * r}});
    k.c.Shape(Intersect(wedge, Circle(w / 2, h / 2, r * 0.98f)), k.C(0), 0, Ink(), 0.55f);
  }
  k.c.Glow(w / 2, h / 2, r * 0.6f, k.C(0), 0.8f);
}

// A row of three stars, the first `frame` of them lit: the rating of 0-3 stars.
void StarRow(Ctx& k) {
  const float w = k.w, h = k.h;
  const float r = std::min(w / 3, h) / 2 - k.line;
  for (int i = 0; i < 3; ++i) {
    const float cx = w * (i + 0.5f) / 3, cy = h / 2 + (i == 1 ? -0.04f * h : 0.04f * h);
    const bool lit = i < k.frame;
    const Rgb c = lit ? k.C(0) : pal::grey;
    const Sdf star = Polygon(StarPoints(cx, cy, 5, r, r * 0.48f, -kPi / 2));
    if (lit) {
      Lit(k.c, star, c, k.line, r * 0.16f);
      Glint(k.c, cx - r * 0.25f, cy - r * 0.3f, r * 0.1f, r * 0.14f, 0.7f);
    } else {
      // An unlit star is a flat shaded socket.
      k.c.Shape(star, ShadeOf(c), k.line, Ink());
    }
  }
}

// A round touch pad: a soft disc with a raised rim.
void TouchPad(Ctx& k) {
  const float w = k.w, h = k.h, o = k.line;
  const float r = std::min(w, h) / 2 - o;
  Disc(k.c, w / 2, h / 2, r, ShadeOf(k.C(0)), o);
  Lit(k.c, Circle(w / 2, h / 2, r * 0.78f), k.C(0), k.fine, r * 0.12f);
  Glint(k.c, w * 0.4f, h * 0.34f, r * 0.35f, r * 0.16f, 0.8f);
}

// The pause button: two bars on a rounded tab.
void Pause(Ctx& k) {
  const float w = k.w, h = k.h, o = k.line;
  Lit(k.c, RoundBox(0.06f * w, 0.04f * h, 0.94f * w, 0.9f * h, 0.2f * w), pal::slate, o, 0.08f * h);
  RBox(k.c, 0.3f * w, 0.24f * h, 0.44f * w, 0.72f * h, 0.04f * w, k.C(0), k.fine);
  RBox(k.c, 0.56f * w, 0.24f * h, 0.7f * w, 0.72f * h, 0.04f * w, k.C(0), k.fine);
}

constexpr StyleRow kRows[] = {{"gem", Gem},           {"gems", Gems},   {"coin", Coin},
                              {"star", Star},         {"heart", Heart}, {"rays", Rays},
                              {"touchpad", TouchPad}, {"pause", Pause}, {"starrow", StarRow}};

}  // namespace

std::span<const StyleRow> HudStyles() { return kRows; }

}  // namespace painter
