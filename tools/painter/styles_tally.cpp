// Drawing styles of the level-complete tally: its banner and the medallion of
// the hidden collectibles.
#include <string>

#include "style_kit.h"

namespace painter {

namespace {

// A ribbon banner with a cup in the middle and stars along both wings; the
// stars twinkle and a shine runs over the cup from frame to frame.
void Banner(Ctx& k) {
  const float w = k.w, h = k.h, o = k.line;
  const Rgb ribbon = k.C(0), cup = k.col.size() > 1 ? k.C(1) : pal::gold;
  const Rgb star = k.col.size() > 2 ? k.C(2) : pal::yellow;
  const float cy = h * 0.64f, half = h * 0.2f;
  // The folded ends behind the wings.
  for (int side = -1; side <= 1; side += 2) {
    const float ex = w / 2 + side * w * 0.49f, ix = w / 2 + side * w * 0.38f;
    k.c.Shape(Polygon({{ix, cy - half + h * 0.1f},
                       {ex, cy - half + h * 0.08f},
                       {ex - side * w * 0.045f, cy + h * 0.12f},
                       {ex, cy + half + h * 0.16f},
                       {ix, cy + half + h * 0.14f}}),
              ShadeOf(ribbon), o, Ink());
  }
  // The wings: a band that dips towards the middle.
  const Sdf band = [=](float x, float y) {
    const float u = (x - w / 2) / (w * 0.42f);
    const float mid = cy + h * 0.1f * u * u;
    return std::max(std::fabs(y - mid) - half, std::fabs(x - w / 2) - w * 0.42f);
  };
  k.c.Shape(band, ribbon, o, Ink());
  const Sdf upper = [=](float x, float y) {
    const float u = (x - w / 2) / (w * 0.42f);
    return y - (cy + h * 0.1f * u * u - half * 0.3f);
  };
  k.c.Shape(Intersect(band, upper), LightOf(ribbon), 0, Ink());
  for (int i = 0; i < 6; ++i) {
    const int side = i < 3 ? -1 : 1;
    const float u = 0.2f + 0.1f * (i % 3);
    const float x = w / 2 + side * w * u;
    const float y = cy + h * 0.1f * (u / 0.42f) * (u / 0.42f);
    const float pulse = 0.8f + 0.25f * std::sin((k.t + i * 0.17f) * 2 * kPi);
    const float r = half * 0.75f * pulse;
    k.c.Shape(Polygon(StarPoints(x, y, 5, r, r * 0.45f, -kPi / 2)), star, k.fine, Ink());
  }
  // The cup in the middle, standing on the ribbon, a shine running over its
  // bowl.
  const float top = 0.03f * h, tall = cy + half * 0.9f - top, wide = 0.8f * tall;
  const float tx = w / 2 - wide / 2;
  Trophy(k.c, tx, top, wide, tall, cup, o);
  const Sdf bowl = Intersect(Ellipse(w / 2, top + 0.18f * tall, 0.3f * wide - o, 0.42f * tall - o),
                             [y = top + 0.18f * tall](float, float py) { return y - py; });
  const float sx = tx + wide * (0.25f + 0.5f * k.t);
  k.c.Shape(
      Intersect(bowl, Capsule({sx, top}, {sx - 0.1f * wide, top + 0.6f * tall}, 0.03f * wide)),
      pal::white, 0, Ink(), 0.6f);
}

// A gold medal with an emblem: emblem=ball (a football) or emblem=shell.
void Medallion(Ctx& k) {
  const float w = k.w, h = k.h, o = k.line;
  const float cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - o;
  const Rgb metal = k.C(0);
  Lit(k.c, Circle(cx, cy, r), ShadeOf(metal), o, r * 0.1f);
  Lit(k.c, Circle(cx, cy, r * 0.82f), metal, k.fine, r * 0.1f);
  const auto it = k.s.params.find("emblem");
  const std::string emblem = it == k.s.params.end() ? "ball" : it->second;
  if (emblem == "shell") {
    // A spiral shell: shrinking whorls winding in.
    for (int i = 0; i < 5; ++i) {
      const float a = i * 1.3f;
      const float rr = r * (0.42f - 0.07f * i);
      k.c.Shape(Circle(cx + std::cos(a) * r * 0.1f * i * 0.5f,
                       cy + std::sin(a) * r * 0.1f * i * 0.5f, rr),
                i % 2 ? pal::cream : pal::pink, k.fine, Ink());
    }
  } else {
    const float br = r * 0.45f;
    Lit(k.c, Circle(cx, cy, br), pal::white, k.fine, br * 0.15f);
    auto pentagon = [](float px, float py, float pr, float a0) {
      std::vector<P> p;
      for (int i = 0; i < 5; ++i)
        p.push_back(
            {px + pr * std::cos(a0 + i * 2 * kPi / 5), py + pr * std::sin(a0 + i * 2 * kPi / 5)});
      return p;
    };
    k.c.Shape(Polygon(pentagon(cx, cy, br * 0.36f, -kPi / 2)), Ink(), 0, Ink());
    for (int i = 0; i < 5; ++i) {
      const float e = -kPi / 2 + kPi / 5 + i * 2 * kPi / 5;
      k.c.Shape(Intersect(Circle(cx, cy, br),
                          Polygon(pentagon(cx + std::cos(e) * br, cy + std::sin(e) * br, br * 0.34f,
                                           e + kPi))),
                Ink(), 0, Ink());
    }
  }
  Glint(k.c, cx - r * 0.4f, cy - r * 0.45f, r * 0.2f, r * 0.1f, 0.6f);
}

constexpr StyleRow kRows[] = {{"banner", Banner}, {"medallion", Medallion}};

}  // namespace

std::span<const StyleRow> TallyStyles() { return kRows; }

}  // namespace painter
