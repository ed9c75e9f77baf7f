// Drawing styles of the in-level display: gems, coins, stars, hearts and glows.
#include "style_kit.h"

namespace painter {

namespace {

void Gem(Ctx& k) {
  const float w = k.w, h = k.h;
  const Rgb c = k.C(0);
  std::vector<P> body{{0.3f * w, 0.14f * h},
                      {0.7f * w, 0.14f * h},
                      {0.93f * w, 0.4f * h},
                      {0.5f * w, 0.92f * h},
                      {0.07f * w, 0.4f * h}};
  k.c.Shape(Polygon(body), c, k.ow, Ink());
  // Facets: a light crown and a dark side.
  k.c.Shape(Polygon({{0.32f * w, 0.2f * h},
                     {0.68f * w, 0.2f * h},
                     {0.84f * w, 0.4f * h},
                     {0.16f * w, 0.4f * h}}),
            Lighter(c, 0.45f), 0, Ink());
  k.c.Shape(Polygon({{0.5f * w, 0.84f * h}, {0.8f * w, 0.44f * h}, {0.6f * w, 0.44f * h}}),
            Darker(c, 0.3f), 0, Ink());
  // A glint that travels across the gem.
  const float gx = 0.2f * w + 0.6f * w * k.t;
  const float gs = std::min(w, h) * (0.1f + 0.06f * std::sin(k.t * 2 * kPi));
  k.c.Shape(Polygon(StarPoints(gx, 0.32f * h, 4, gs, gs * 0.3f, 0)), Hex(0xffffff), 0, Ink());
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

constexpr StyleRow kRows[] = {
    {"gem", Gem}, {"coin", Coin}, {"star", Star}, {"heart", Heart}, {"rays", Rays}};

}  // namespace

std::span<const StyleRow> HudStyles() { return kRows; }

}  // namespace painter
