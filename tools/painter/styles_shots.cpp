// Drawing style of the player shot: a bolt of light pointing right (the game
// mirrors it for a shot to the left).
#include "style_kit.h"

namespace painter {

namespace {

// A glowing bolt: a white-hot tip, a coloured body and a tail that breaks
// up into sparks behind it.
void ShotBolt(Ctx& k) {
  const float w = k.w, h = k.h, o = k.ow * 0.5f;
  const Rgb body = k.C(0), tail = k.C(1);
  k.c.Glow(w * 0.65f, h / 2, h * 0.7f, body, 0.6f);
  for (int s = 0; s < 3; ++s)
    Disc(k.c, w * (0.12f + s * 0.12f), h * (0.5f + (s % 2 ? 0.18f : -0.15f)),
         h * (0.08f + s * 0.03f), tail, o * 0.6f);
  k.c.Shape(Union(Ellipse(w * 0.62f, h / 2, w * 0.3f, h * 0.3f), Polygon({{w * 0.3f, h * 0.32f},
                                                                          {w * 0.62f, h * 0.2f},
                                                                          {w * 0.62f, h * 0.8f},
                                                                          {w * 0.3f, h * 0.68f}})),
            body, o, Ink());
  k.c.Shape(Ellipse(w * 0.72f, h * 0.46f, w * 0.14f, h * 0.14f), pal::white, 0, Ink());
}

constexpr StyleRow kRows[] = {{"shotbolt", ShotBolt}};

}  // namespace

std::span<const StyleRow> ShotStyles() { return kRows; }

}  // namespace painter
