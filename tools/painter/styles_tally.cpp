// Drawing styles of the level-complete tally: its banner and the medallion of
// the hidden collectibles.
#include <string>

#include "style_kit.h"

namespace painter {

namespace {

// A ribbon banner with a cup in the middle and stars along both wings; the
// stars twinkle and a shine runs over the cup from frame to frame.
void Banner(Ctx& k) {
  const float w = k.w, h = k.h, o = std::max(2.f, k.ow * 0.3f);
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
              Darker(ribbon, 0.3f), o, Ink());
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
  k.c.Shape(Intersect(band, upper), Lighter(ribbon, 0.22f), 0, Ink());
  for (int i = 0; i < 6; ++i) {
    const int side = i < 3 ? -1 : 1;
    const float u = 0.2f + 0.1f * (i % 3);
    const float x = w / 2 + side * w * u;
    const float y = cy + h * 0.1f * (u / 0.42f) * (u / 0.42f);
    const float pulse = 0.8f + 0.25f * std::sin((k.t + i * 0.17f) * 2 * kPi);
    const float r = half * 0.75f * pulse;
    k.c.Shape(Polygon(StarPoints(x, y, 5, r, r * 0.45f, -kPi / 2)), star, o * 0.6f, Ink());
  }
  // The cup in the middle, standing on the ribbon: bowl, rim, handles, stem
  // and base.
  const float cx = w / 2, rim = h * 0.1f, bowl_r = h * 0.3f;
  for (int side = -1; side <= 1; side += 2)
    k.c.Shape(Subtract(Circle(cx + side * bowl_r * 0.95f, rim + bowl_r * 0.45f, bowl_r * 0.38f),
                       Circle(cx + side * bowl_r * 0.95f, rim + bowl_r * 0.45f, bowl_r * 0.2f)),
              cup, o, Ink());
  k.c.Shape(
      RoundBox(cx - bowl_r * 0.45f, cy - half * 0.2f, cx + bowl_r * 0.45f, cy + half * 0.9f, 3),
      Darker(cup, 0.2f), o, Ink());
  k.c.Shape(RoundBox(cx - bowl_r * 0.16f, rim + bowl_r * 0.8f, cx + bowl_r * 0.16f, cy, 2), cup, o,
            Ink());
  const Sdf bowl = Intersect(Circle(cx, rim, bowl_r), [=](float, float y) { return rim - y; });
  k.c.Shape(bowl, cup, o, Ink());
  k.c.Shape(Ellipse(cx, rim, bowl_r, bowl_r * 0.16f), Lighter(cup, 0.3f), o, Ink());
  k.c.Shape(
      Polygon(StarPoints(cx, rim + bowl_r * 0.48f, 5, bowl_r * 0.28f, bowl_r * 0.12f, -kPi / 2)),
      Lighter(cup, 0.45f), o * 0.5f, Ink());
  const float sx = cx - bowl_r * 0.8f + bowl_r * 1.6f * k.t;
  k.c.Shape(
      Intersect(bowl, Capsule({sx, rim + 2}, {sx - bowl_r * 0.3f, rim + bowl_r}, bowl_r * 0.08f)),
      Hex(0xffffff), 0, Ink(), 0.6f);
}

// A gold medal with an emblem: emblem=ball (a football) or emblem=shell.
void Medallion(Ctx& k) {
  const float w = k.w, h = k.h, o = std::max(1.5f, k.ow * 0.5f);
  const float cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - o;
  const Rgb metal = k.C(0);
  k.c.Shape(Circle(cx, cy, r), Darker(metal, 0.15f), o, Ink());
  k.c.Shape(Circle(cx, cy, r * 0.82f), metal, o * 0.6f, Ink());
  const auto it = k.s.params.find("emblem");
  const std::string emblem = it == k.s.params.end() ? "ball" : it->second;
  if (emblem == "shell") {
    // A spiral shell: shrinking whorls winding in.
    for (int i = 0; i < 5; ++i) {
      const float a = i * 1.3f;
      const float rr = r * (0.42f - 0.07f * i);
      k.c.Shape(Circle(cx + std::cos(a) * r * 0.1f * i * 0.5f,
                       cy + std::sin(a) * r * 0.1f * i * 0.5f, rr),
                i % 2 ? pal::cream : pal::pink, o * 0.5f, Ink());
    }
  } else {
    const float br = r * 0.45f;
    k.c.Shape(Circle(cx, cy, br), Hex(0xfbf8ef), o * 0.6f, Ink());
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
  k.c.Shape(Ellipse(cx - r * 0.4f, cy - r * 0.45f, r * 0.2f, r * 0.1f), Hex(0xffffff), 0, Ink(),
            0.6f);
}

constexpr StyleRow kRows[] = {{"banner", Banner}, {"medallion", Medallion}};

}  // namespace

std::span<const StyleRow> TallyStyles() { return kRows; }

}  // namespace painter
