// Drawing styles of the exit vortex and the mollusks.
#include "style_kit.h"

namespace painter {

namespace {

// The vortex's centre: rings narrowing into a bright eye. Drawn additive,
// so the rings glow over the level.
void Vortex(Ctx& k) {
  const float w = k.w, h = k.h, cx = w / 2, cy = h / 2;
  const float r = std::min(w, h) / 2;
  const Rgb outer = k.C(0), inner = k.C(1);
  k.c.Glow(cx, cy, r, outer, 0.8f);
  for (int ring = 0; ring < 5; ++ring) {
    const float rr = r * (0.78f - ring * 0.14f);
    const Rgb col = Mix(outer, inner, ring / 4.f);
    k.c.Shape(Subtract(Circle(cx, cy, rr), Circle(cx, cy, rr - r * 0.06f)), col, 0, Ink(), 0.9f);
  }
  // Four curved blades give the turn something to show.
  for (int b = 0; b < 4; ++b) {
    const float a = b * kPi / 2;
    std::vector<P> blade;
    for (int s = 0; s <= 8; ++s) {
      const float t = s / 8.f, ang = a + t * 1.6f, rad = r * 0.72f * t;
      blade.push_back({cx + std::cos(ang) * rad, cy + std::sin(ang) * rad});
    }
    for (size_t s = 1; s < blade.size(); ++s)
      k.c.Shape(Capsule(blade[s - 1], blade[s], r * 0.035f * (1 + s * 0.2f)), LightOf(inner), 0,
                Ink(), 0.85f);
  }
  k.c.Shape(Circle(cx, cy, r * 0.14f), pal::white, 0, Ink());
  k.c.Glow(cx, cy, r * 0.35f, pal::white, 0.9f);
}

// Three spiral arms, thin at the middle and wide at the rim.
void Spiral(Ctx& k) {
  const float w = k.w, h = k.h, cx = w / 2, cy = h / 2;
  const float r = std::min(w, h) / 2 * 0.95f;
  for (int arm = 0; arm < 3; ++arm) {
    const float a0 = arm * 2 * kPi / 3;
    P prev{cx, cy};
    for (int s = 1; s <= 24; ++s) {
      const float t = s / 24.f;
      const float ang = a0 + t * 3.2f, rad = r * t;
      const P next{cx + std::cos(ang) * rad, cy + std::sin(ang) * rad};
      const Rgb col = Mix(k.C(0), k.C(1), t);
      k.c.Shape(Capsule(prev, next, 1 + r * 0.07f * t), col, 0, Ink(), 1 - 0.6f * t);
      prev = next;
    }
  }
}

// A golden snail: a coiled shell on a soft foot with two eye stalks, facing
// right. The foot rests on the origin's row.
void Mollusk(Ctx& k) {
  const float w = k.w, h = k.h, o = k.line;
  const Rgb shell = k.C(0), body = k.C(1);
  const float foot = static_cast<float>(k.s.yorigin);
  Lit(k.c,
      Union(RoundBox(0.1f * w, foot - 0.2f * h, 0.84f * w, foot, 0.1f * h),
            Circle(0.8f * w, foot - 0.26f * h, 0.12f * h)),
      body, o, 0.05f * h);
  // Eye stalks.
  for (int e = 0; e < 2; ++e) {
    const P base{(0.8f + e * 0.06f) * w, foot - 0.34f * h};
    const P top{(0.84f + e * 0.1f) * w, foot - (0.58f - e * 0.04f) * h};
    k.c.Shape(Capsule(base, top, 0.025f * w), body, k.fine, Ink());
    k.c.Shape(Circle(top.x, top.y, 0.05f * w), pal::white, k.fine, Ink());
    k.c.Shape(Circle(top.x + 0.012f * w, top.y, 0.022f * w), Ink(), 0, Ink());
  }
  // The shell with its coil.
  const P sc{0.42f * w, foot - 0.5f * h};
  const float sr = std::min(0.38f * w, sc.y - 1);
  Lit(k.c, Circle(sc.x, sc.y, sr), shell, o, sr * 0.18f);
  P prev{sc.x, sc.y};
  for (int s = 1; s <= 30; ++s) {
    const float t = s / 30.f, ang = t * 4.5f * kPi, rad = sr * 0.85f * t;
    const P next{sc.x + std::cos(ang) * rad, sc.y + std::sin(ang) * rad};
    k.c.Shape(Capsule(prev, next, k.fine * 0.6f), ShadeOf(ShadeOf(shell)), 0, Ink());
    prev = next;
  }
  Glint(k.c, sc.x - sr * 0.4f, sc.y - sr * 0.5f, sr * 0.25f, sr * 0.14f, 0.7f);
}

// A trophy cup filling the frame.
void Cup(Ctx& k) { Trophy(k.c, 0, 0, k.w, k.h, k.C(0), k.line); }

constexpr StyleRow kRows[] = {
    {"vortex", Vortex}, {"spiral", Spiral}, {"mollusk", Mollusk}, {"cup", Cup}};

}  // namespace

std::span<const StyleRow> ExitStyles() { return kRows; }

}  // namespace painter
