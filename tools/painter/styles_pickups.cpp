// Drawing styles of the pickups.
#include "style_kit.h"

namespace painter {

namespace {

void Hourglass(Ctx& k) {
  const float w = k.w, h = k.h, o = k.ow;
  const Rgb wood = k.C(0), sand = k.C(1);
  const float top = 0.16f * h, bot = 0.84f * h, mid = h / 2;
  Sdf glass =
      Union(Polygon({{0.2f * w, top}, {0.8f * w, top}, {0.54f * w, mid}, {0.46f * w, mid}}),
            Polygon({{0.46f * w, mid}, {0.54f * w, mid}, {0.8f * w, bot}, {0.2f * w, bot}}));
  k.c.Shape(glass, Hex(0xc9eef7), o, Ink());
  // Sand runs from the top bulb to the bottom one over the frames.
  const float left = 1.f - k.t;
  const float ty = mid - (mid - top - o) * left;
  k.c.Shape(Intersect(glass, [=](float, float y) { return std::max(ty - y, y - mid); }), sand, 0,
            Ink());
  const float by = bot - (bot - mid) * 0.85f * k.t;
  k.c.Shape(Intersect(glass, [=](float, float y) { return by - y; }), sand, 0, Ink());
  if (k.t > 0 && k.t < 1) k.c.Shape(Capsule({w / 2, mid}, {w / 2, by}, o * 0.4f), sand, 0, Ink());
  k.c.Shape(RoundBox(0.1f * w, 0.04f * h, 0.9f * w, top + o, o), wood, o, Ink());
  k.c.Shape(RoundBox(0.1f * w, bot - o, 0.9f * w, 0.96f * h, o), wood, o, Ink());
}

// A key lying flat: ring on the left, bit on the right.
void Key(Ctx& k) {
  const float w = k.w, h = k.h;
  const Rgb c = k.C(0);
  k.c.Shape(
      Union(Subtract(Circle(0.28f * w, 0.5f * h, 0.22f * h), Circle(0.28f * w, 0.5f * h, 0.1f * h)),
            Union(RoundBox(0.42f * w, 0.43f * h, 0.92f * w, 0.57f * h, 0.03f * w),
                  Union(RoundBox(0.72f * w, 0.55f * h, 0.8f * w, 0.75f * h, 0.02f * w),
                        RoundBox(0.84f * w, 0.55f * h, 0.92f * w, 0.7f * h, 0.02f * w)))),
      c, k.ow, Ink());
  const float gx = 0.3f * w + 0.5f * w * k.t;
  k.c.Shape(Circle(gx, 0.45f * h, 0.05f * h), Lighter(c, 0.7f), 0, Ink(), 0.8f);
}

constexpr StyleRow kRows[] = {{"hourglass", Hourglass}, {"key", Key}};

}  // namespace

std::span<const StyleRow> PickupStyles() { return kRows; }

}  // namespace painter
