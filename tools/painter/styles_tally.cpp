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
  const float cy = h * 0.55f;
  // The folded ends behind the wings.
  for (int side = -1; side <= 1; side += 2) {
    const float ex = w / 2 + side * w * 0.47f, ix = w / 2 + side * w * 0.36f;
    k.c.Shape(Polygon({{ix, cy - h * 0.16f},
                       {ex, cy - h * 0.2f},
                       {ex - side * w * 0.04f, cy},
                       {ex, cy + h * 0.2f},
                       {ix, cy + h * 0.24f}}),
              Darker(ribbon, 0.3f), o, Ink());
  }
  // The wings: a band that dips towards the middle.
  const Sdf band = [=](float x, float y) {
    const float u = (x - w / 2) / (w * 0.42f);
    const float mid = cy - h * 0.06f * (1 - u * u);
    return std::max(std::fabs(y - mid) - h * 0.18f, std::fabs(x - w / 2) - w * 0.42f);
  };
  k.c.Shape(band, ribbon, o, Ink());
  k.c.Shape(Intersect(band, [=](float, float y) { return y - (cy - h * 0.1f); }),
            Lighter(ribbon, 0.25f), 0, Ink());
  for (int i = 0; i < 6; ++i) {
    const int side = i < 3 ? -1 : 1;
    const float x = w / 2 + side * w * (0.14f + 0.085f * (i % 3));
    const float pulse = 0.8f + 0.25f * std::sin((k.t + i * 0.17f) * 2 * kPi);
    const float r = h * 0.09f * pulse;
    k.c.Shape(Polygon(StarPoints(x, cy, 5, r, r * 0.45f, -kPi / 2)), star, o * 0.6f, Ink());
  }
  // The cup: bowl, handles, stem and base.
  const float cx = w / 2, top = h * 0.1f;
  for (int side = -1; side <= 1; side += 2)
    k.c.Shape(Subtract(Circle(cx + side * h * 0.2f, top + h * 0.2f, h * 0.12f),
                       Circle(cx + side * h * 0.2f, top + h * 0.2f, h * 0.065f)),
              cup, o, Ink());
  const Sdf bowl = Intersect(Circle(cx, top, h * 0.34f), [=](float, float y) { return top - y; });
  k.c.Shape(bowl, cup, o, Ink());
  k.c.Shape(RoundBox(cx - h * 0.06f, top + h * 0.3f, cx + h * 0.06f, top + h * 0.55f, 2), cup, o,
            Ink());
  k.c.Shape(RoundBox(cx - h * 0.2f, top + h * 0.55f, cx + h * 0.2f, top + h * 0.7f, 4),
            Darker(cup, 0.2f), o, Ink());
  const float sx = cx - h * 0.3f + h * 0.6f * k.t;
  k.c.Shape(Intersect(bowl, Capsule({sx, top}, {sx - h * 0.12f, top + h * 0.3f}, h * 0.04f)),
            Hex(0xffffff), 0, Ink(), 0.7f);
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
    k.c.Shape(Polygon(StarPoints(cx, cy, 5, br * 0.4f, br * 0.32f, -kPi / 2)), Ink(), 0, Ink());
    for (int i = 0; i < 5; ++i) {
      const float e = -kPi / 2 + kPi / 5 + i * 2 * kPi / 5;
      k.c.Shape(Intersect(Circle(cx, cy, br),
                          Polygon(StarPoints(cx + std::cos(e) * br, cy + std::sin(e) * br, 5,
                                             br * 0.34f, br * 0.28f, e))),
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
