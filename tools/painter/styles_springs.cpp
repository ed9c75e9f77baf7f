// Drawing styles of the springs and the invisible platform.
#include "style_kit.h"

namespace painter {

namespace {

// A coil spring on a base plate, its pad `squeeze` (0 full height, 1 fully
// down) between `top` and the base. Frames 0 to 6 run from squeezed to
// stretched.
void Coil(Ctx& k, float cx, float half, float top, float base, float squeeze) {
  const Rgb pad = k.C(0), metal = k.C(1);
  const float o = k.line, pad_h = 6;
  const float pad_top = top + squeeze * (base - top - pad_h - 10);
  RBox(k.c, cx - half - 4, base, cx + half + 4, base + 6, 2, ShadeOf(metal), o);
  const int turns = 4;
  const float y0 = pad_top + pad_h, span = base - y0;
  for (int i = 0; i < turns * 2; ++i) {
    const float ya = y0 + span * i / (turns * 2), yb = y0 + span * (i + 1) / (turns * 2);
    const float xa = i % 2 ? cx + half : cx - half, xb = i % 2 ? cx - half : cx + half;
    Stick(k.c, {xa, ya}, {xb, yb}, 1.8f, LightOf(metal), k.fine);
  }
  RBox(k.c, cx - half - 6, pad_top, cx + half + 6, pad_top + pad_h, 3, pad, o);
  k.c.Rect(int(cx - half - 2), int(pad_top) + 2, int(cx + half + 2), int(pad_top) + 3,
           LightOf(pad));
}

float Squeeze(const Ctx& k) { return (6 - std::min(k.frame, 6)) / 6.f; }

void Spring(Ctx& k) {
  // The origin sits 2 rows above the pad; the base plate ends on the last row.
  Coil(k, k.w / 2, k.w / 2 - 10, 2, k.h - 6, Squeeze(k));
}

// A spring on the floor under a shaft of light with rising chevrons; the
// light reaches 96 px over the pad and is see-through, since it draws over
// the hero. One frame: the spring always shows its stretched pad.
void LightShaft(Ctx& k) {
  const float w = k.w, h = k.h;
  const float pad_top = h - 54, base = h - 21;
  const Rgb light = k.col.size() > 2 ? k.C(2) : pal::white;
  k.c.Paint([&](int x, int y, Rgb& c, float& a) {
    if (y >= pad_top + 2) return;
    const float up = 1 - y / pad_top;  // 0 at the pad, 1 at the top
    const float half = (w / 2 - 8) * (0.7f + 0.3f * up);
    const float dx = std::fabs(x + 0.5f - w / 2);
    if (dx > half) return;
    c = light;
    a = 0.38f * (1 - up * up) * (1 - 0.6f * dx / half);
  });
  for (int i = 0; i < 3; ++i) {
    const float cy = pad_top - 20 - i * 26, s = 9 - i * 1.5f;
    k.c.Shape(Polygon({{w / 2 - s, cy + s * 0.6f},
                       {w / 2, cy - s * 0.4f},
                       {w / 2 + s, cy + s * 0.6f},
                       {w / 2 + s, cy + s * 0.6f + 3},
                       {w / 2, cy - s * 0.4f + 3},
                       {w / 2 - s, cy + s * 0.6f + 3}}),
              {w / 2 - s - 1, cy - s, w / 2 + s + 1, cy + s + 4}, light, k.fine, Ink(),
              0.55f - i * 0.12f);
  }
  Coil(k, w / 2, w / 2 - 14, pad_top, base, 0);  // always shown stretched
}

// A glassy block that shimmers: a light band sweeps across it over the
// frames, with a glint that hops between corners. The rows above the cell are
// empty: they only widen the box.
void Shimmer(Ctx& k) {
  const float w = k.w, h = k.h, top = h - 32;
  const Rgb glass = k.C(0), edge = k.C(1);
  k.c.Shape(RoundBox(1, top + 1, w - 1, h - 1, 4), {0, top, w, h}, glass, k.line, edge);
  const float band = -8 + (w + 16) * k.t;
  Sdf box = RoundBox(3, top + 3, w - 3, h - 3, 3);
  k.c.Shape(Intersect(box, Capsule({band - 10, h}, {band + 6, top}, 3)), {0, top, w, h}, pal::white,
            0, Ink(), 0.7f);
  k.c.Rect(4, int(top) + 4, int(w) - 4, int(top) + 6, LightOf(LightOf(glass)), 0.8f);
  const int corner = k.frame % 4;
  const float gx = corner % 2 ? w - 7 : 7, gy = corner / 2 ? h - 7 : top + 7;
  k.c.Shape(Polygon(StarPoints(gx, gy, 4, 4, 1, 0)), {gx - 5, gy - 5, gx + 5, gy + 5}, pal::white,
            0);
}

constexpr StyleRow kRows[] = {{"spring", Spring}, {"lightshaft", LightShaft}, {"shimmer", Shimmer}};

}  // namespace

std::span<const StyleRow> SpringStyles() { return kRows; }

}  // namespace painter
