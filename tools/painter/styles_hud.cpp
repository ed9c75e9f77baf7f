// Drawing styles of the in-level display: gems, coins, stars, hearts and glows.
#include "style_kit.h"

namespace painter {

namespace {

// A cut gem filling the box (x, y, w, h); its glint travels with t.
void GemShape(Canvas& c, float x, float y, float w, float h, Rgb col, float ow, float t) {
  auto X = [&](float v) { return x + v * w; };
  auto Y = [&](float v) { return y + v * h; };
  const Box box{x, y, x + w, y + h};
  c.Shape(Polygon({{X(0.3f), Y(0.14f)},
                   {X(0.7f), Y(0.14f)},
                   {X(0.93f), Y(0.4f)},
                   {X(0.5f), Y(0.92f)},
                   {X(0.07f), Y(0.4f)}}),
          box, col, ow, Ink());
  // Facets: a light crown and a dark side.
  c.Shape(
      Polygon({{X(0.32f), Y(0.2f)}, {X(0.68f), Y(0.2f)}, {X(0.84f), Y(0.4f)}, {X(0.16f), Y(0.4f)}}),
      box, Lighter(col, 0.45f), 0, Ink());
  c.Shape(Polygon({{X(0.5f), Y(0.84f)}, {X(0.8f), Y(0.44f)}, {X(0.6f), Y(0.44f)}}), box,
          Darker(col, 0.3f), 0, Ink());
  // A glint that travels across the gem.
  const float gx = X(0.2f + 0.6f * t);
  const float gs = std::min(w, h) * (0.1f + 0.06f * std::sin(t * 2 * kPi));
  c.Shape(Polygon(StarPoints(gx, Y(0.32f), 4, gs, gs * 0.3f, 0)), box, Hex(0xffffff), 0, Ink());
}

void Gem(Ctx& k) { GemShape(k.c, 0, 0, k.w, k.h, k.C(0), k.ow, k.t); }

// Three gems in a heap, one of each colour: all the gems of a level.
void Gems(Ctx& k) {
  const float w = k.w, h = k.h, o = k.ow * 0.8f;
  GemShape(k.c, 0, 0.3f * h, 0.6f * w, 0.66f * h, k.C(1), o, k.t);
  GemShape(k.c, 0.4f * w, 0.3f * h, 0.6f * w, 0.66f * h, k.C(2), o, std::fmod(k.t + 0.33f, 1.f));
  GemShape(k.c, 0.2f * w, 0, 0.6f * w, 0.66f * h, k.C(0), o, std::fmod(k.t + 0.66f, 1.f));
}

void Coin(Ctx& k) {
  const float w = k.w, h = k.h;
  const Rgb c = k.C(0);
  const float turn = std::cos(k.t * 2 * kPi);
  const float rx = std::max(0.12f, std::fabs(turn)) * (w / 2 - k.ow);
  const float ry = h / 2 - k.ow;
  k.c.Shape(Ellipse(w / 2, h / 2, rx, ry), Darker(c, 0.15f), k.ow, Ink());
  k.c.Shape(Ellipse(w / 2, h / 2, rx * 0.7f, ry * 0.7f), Lighter(c, 0.25f), 0, Ink());
  if (std::fabs(turn) > 0.45f) {
    const float r = std::min(rx, ry) * 0.45f;
    k.c.Shape(Polygon(StarPoints(w / 2, h / 2, 5, r, r * 0.45f, -kPi / 2)), c, k.ow * 0.6f,
              Darker(c, 0.5f));
  }
}

void Star(Ctx& k) {
  const float w = k.w, h = k.h;
  const float r = (std::min(w, h) / 2 - k.ow) * (0.92f + 0.08f * std::sin(k.t * 2 * kPi));
  const float a = -kPi / 2 + k.t * 2 * kPi / 5;
  k.c.Shape(Polygon(StarPoints(w / 2, h / 2, 5, r, r * 0.48f, a)), k.C(0), k.ow, Ink());
  k.c.Shape(Polygon(StarPoints(w / 2, h / 2, 5, r * 0.55f, r * 0.26f, a)), Lighter(k.C(0), 0.4f), 0,
            Ink());
}

void Heart(Ctx& k) {
  const float w = k.w, h = k.h;
  const float s = 0.9f + 0.08f * std::sin(k.t * 2 * kPi);
  const float cx = w / 2, cy = h / 2;
  auto X = [&](float v) { return cx + (v - 0.5f) * w * s; };
  auto Y = [&](float v) { return cy + (v - 0.5f) * h * s; };
  const float r = 0.24f * w * s;
  Sdf heart = Union(Union(Circle(X(0.3f), Y(0.35f), r), Circle(X(0.7f), Y(0.35f), r)),
                    Polygon({{X(0.08f), Y(0.45f)}, {X(0.92f), Y(0.45f)}, {X(0.5f), Y(0.92f)}}));
  k.c.Shape(heart, k.C(0), k.ow, Ink());
  k.c.Shape(Ellipse(X(0.3f), Y(0.32f), r * 0.35f, r * 0.22f), Lighter(k.C(0), 0.6f), 0, Ink());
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

// A treasure chest: frame 0 shut, frame 1 open with its gold shining.
void Chest(Ctx& k) {
  const float w = k.w, h = k.h, o = k.ow;
  const Rgb wood = k.C(0), band = k.C(1);
  const bool open = k.frame % 2 == 1;
  if (open) {
    // The lid thrown back, then the heap of gold in the box.
    RBox(k.c, 0.12f * w, 0.08f * h, 0.88f * w, 0.36f * h, 0.08f * w, Darker(wood, 0.25f), o);
    k.c.Glow(0.5f * w, 0.46f * h, 0.42f * w, pal::yellow, 0.9f);
    for (int i = 0; i < 5; ++i)
      Disc(k.c, (0.26f + 0.12f * i) * w, (0.47f - 0.05f * (i % 2)) * h, 0.09f * w, band, o * 0.7f);
  } else {
    RBox(k.c, 0.08f * w, 0.2f * h, 0.92f * w, 0.5f * h, 0.14f * w, Lighter(wood, 0.1f), o);
    RBox(k.c, 0.44f * w, 0.18f * h, 0.56f * w, 0.5f * h, 0.02f * w, band, o * 0.7f);
  }
  RBox(k.c, 0.08f * w, 0.46f * h, 0.92f * w, 0.9f * h, 0.06f * w, wood, o);
  RBox(k.c, 0.08f * w, 0.46f * h, 0.92f * w, 0.56f * h, 0.03f * w, band, o * 0.7f);
  RBox(k.c, 0.42f * w, 0.52f * h, 0.58f * w, 0.7f * h, 0.03f * w, band, o * 0.7f);
  Disc(k.c, 0.5f * w, 0.62f * h, 0.025f * w, Ink(), 0);
}

// Food: frame 0 an apple, frame 1 a cake slice with a cherry.
void Food(Ctx& k) {
  const float w = k.w, h = k.h, o = k.ow;
  if (k.frame % 2 == 0) {
    k.c.Shape(Union(Circle(0.38f * w, 0.58f * h, 0.3f * w), Circle(0.62f * w, 0.58f * h, 0.3f * w)),
              k.C(0), o, Ink());
    Stick(k.c, {0.5f * w, 0.32f * h}, {0.54f * w, 0.12f * h}, 0.03f * w, pal::brown, o * 0.6f);
    k.c.Shape(
        Rotate(Ellipse(0.68f * w, 0.18f * h, 0.14f * w, 0.07f * h), {0.68f * w, 0.18f * h}, 0.5f),
        k.C(1), o * 0.7f, Ink());
    k.c.Shape(Ellipse(0.3f * w, 0.46f * h, 0.07f * w, 0.1f * h), Lighter(k.C(0), 0.6f), 0, Ink());
    return;
  }
  // A slice seen from its side: sponge with a jam layer, icing on top, a cherry.
  Poly(k.c,
       {{0.08f * w, 0.7f * h}, {0.9f * w, 0.44f * h}, {0.9f * w, 0.9f * h}, {0.08f * w, 0.9f * h}},
       k.C(2), o);
  Poly(
      k.c,
      {{0.08f * w, 0.8f * h}, {0.9f * w, 0.64f * h}, {0.9f * w, 0.72f * h}, {0.08f * w, 0.86f * h}},
      pal::red, 0);
  Poly(k.c,
       {{0.05f * w, 0.72f * h},
        {0.92f * w, 0.46f * h},
        {0.92f * w, 0.3f * h},
        {0.05f * w, 0.62f * h}},
       pal::pink, o * 0.5f);
  Disc(k.c, 0.72f * w, 0.32f * h, 0.1f * w, k.C(0), o * 0.8f);
  Stick(k.c, {0.72f * w, 0.24f * h}, {0.8f * w, 0.08f * h}, 0.02f * w, k.C(1), o * 0.5f);
}

// A row of three stars, the first `frame` of them lit: the rating of 0-3 stars.
void StarRow(Ctx& k) {
  const float w = k.w, h = k.h;
  const float r = std::min(w / 3, h) / 2 - k.ow;
  for (int i = 0; i < 3; ++i) {
    const float cx = w * (i + 0.5f) / 3, cy = h / 2 + (i == 1 ? -0.04f * h : 0.04f * h);
    const bool lit = i < k.frame;
    const Rgb c = lit ? k.C(0) : Mix(pal::grey, pal::slate, 0.3f);
    k.c.Shape(Polygon(StarPoints(cx, cy, 5, r, r * 0.48f, -kPi / 2)), c, k.ow, Ink());
    if (lit)
      k.c.Shape(Polygon(StarPoints(cx, cy, 5, r * 0.55f, r * 0.26f, -kPi / 2)), Lighter(c, 0.4f), 0,
                Ink());
  }
}

// A round touch pad: a soft disc with a raised rim.
void TouchPad(Ctx& k) {
  const float w = k.w, h = k.h, o = k.ow * 0.6f;
  const float r = std::min(w, h) / 2 - o;
  Disc(k.c, w / 2, h / 2, r, Darker(k.C(0), 0.15f), o);
  Disc(k.c, w / 2, h / 2, r * 0.78f, k.C(0), o * 0.6f);
  k.c.Shape(Ellipse(w * 0.4f, h * 0.34f, r * 0.35f, r * 0.16f), Hex(0xffffff), 0, Ink(), 0.8f);
}

// The pause button: two bars on a rounded tab.
void Pause(Ctx& k) {
  const float w = k.w, h = k.h, o = k.ow;
  RBox(k.c, 0.06f * w, 0.04f * h, 0.94f * w, 0.9f * h, 0.2f * w, pal::slate, o);
  RBox(k.c, 0.3f * w, 0.24f * h, 0.44f * w, 0.72f * h, 0.04f * w, k.C(0), o * 0.6f);
  RBox(k.c, 0.56f * w, 0.24f * h, 0.7f * w, 0.72f * h, 0.04f * w, k.C(0), o * 0.6f);
}

constexpr StyleRow kRows[] = {{"gem", Gem},     {"gems", Gems},      {"coin", Coin},
                              {"star", Star},   {"heart", Heart},    {"rays", Rays},
                              {"chest", Chest}, {"food", Food},      {"touchpad", TouchPad},
                              {"pause", Pause}, {"starrow", StarRow}};

}  // namespace

std::span<const StyleRow> HudStyles() { return kRows; }

}  // namespace painter
