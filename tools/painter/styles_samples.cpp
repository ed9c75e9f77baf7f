// Drawing styles of style samples the later families build on: ball, spark, blob, a simple dino.
#include "style_kit.h"

namespace painter {

namespace {

void Ball(Ctx& k) {
  const float w = k.w, h = k.h;
  const float r = std::min(w, h) / 2 - k.ow;
  const P c{w / 2, h / 2};
  Sdf ball = Circle(c.x, c.y, r);
  k.c.Shape(ball, k.C(0), k.ow, Ink());
  // A fifth of a turn per cycle is enough: the pattern has fivefold symmetry, so k.t = 1 looks
  // like k.t = 0.
  const float a = k.t * 2 * kPi / 5;
  const Rgb patch = k.col.size() > 1 ? k.C(1) : Ink();
  // An inner radius of 0.81, close to cos 36 degrees, puts the star's notches on the straight
  // edges between its points, so the patch looks like a pentagon.
  k.c.Shape(Polygon(StarPoints(c.x, c.y, 5, r * 0.36f, r * 0.36f * 0.81f, a)), patch, 0, Ink());
  for (int i = 0; i < 5; ++i) {
    const float b = a + kPi / 5 + i * 2 * kPi / 5;
    const float px = c.x + std::cos(b) * r * 0.95f, py = c.y + std::sin(b) * r * 0.95f;
    // The rim patches are centred at 0.95 r and stick out, so they are cut to the ball.
    k.c.Shape(Intersect(ball, Polygon(StarPoints(px, py, 5, r * 0.3f, r * 0.3f * 0.81f, b))), patch,
              0, Ink());
  }
  k.c.Shape(Ellipse(c.x - r * 0.35f, c.y - r * 0.45f, r * 0.22f, r * 0.12f), Hex(0xffffff), 0,
            Ink(), 0.6f);
}

void Spark(Ctx& k) {
  const float w = k.w, h = k.h;
  const float r = std::min(w, h) / 2;
  k.c.Glow(w / 2, h / 2, r, k.C(0), 0.9f);
  const float a = k.t * kPi / 2;
  // The star's reach pulses between 0.6 r and r, so it does not outgrow the frame.
  const float s = r * (0.8f + 0.2f * std::sin(k.t * 2 * kPi));
  k.c.Shape(Polygon(StarPoints(w / 2, h / 2, 4, s, s * 0.18f, a)), Lighter(k.C(0), 0.7f), 0, Ink());
}

void Blob(Ctx& k) {
  const float w = k.w, h = k.h, o = k.ow;
  const float sq = std::sin(k.t * 2 * kPi);
  const float rx = (w / 2 - o) * (0.9f + 0.1f * sq), ry = (h / 2 - o) * (0.9f - 0.1f * sq);
  // The centre follows ry so that the base stays put: with h = 64 and o = 2, ry goes from 24 to 30
  // and cy from 38 to 32, while the bottom stays at 62.
  const float cy = h - o - ry;
  k.c.Shape(Ellipse(w / 2, cy, rx, ry), k.C(0), o, Ink());
  k.c.Shape(Ellipse(w / 2, cy + ry * 0.35f, rx * 0.6f, ry * 0.4f), Lighter(k.C(0), 0.4f), 0, Ink());
  for (int e = -1; e <= 1; e += 2) {
    k.c.Shape(Circle(w / 2 + e * rx * 0.35f, cy - ry * 0.25f, rx * 0.18f), Hex(0xffffff), o * 0.6f,
              Ink());
    k.c.Shape(Circle(w / 2 + e * rx * 0.35f, cy - ry * 0.22f, rx * 0.08f), Ink(), 0, Ink());
  }
}

void Dino(Ctx& k) {
  const float w = k.w, h = k.h, o = k.ow;
  // The belly and plate colours are optional, so the list's size is tested before k.C asks for
  // them.
  const Rgb body = k.C(0), belly = k.col.size() > 1 ? k.C(1) : Lighter(body, 0.5f);
  const float ph = k.t * 2 * kPi;
  const float bob = std::fabs(std::sin(ph)) * h * 0.03f;
  auto X = [&](float v) { return v * w; };
  auto Y = [&](float v) { return v * h - bob; };
  // Legs swing in opposite phase.
  for (int leg = 0; leg < 2; ++leg) {
    const float sw = std::sin(ph + leg * kPi) * 0.12f;
    const Rgb lc = leg == 0 ? Darker(body, 0.25f) : body;
    // The feet bypass Y, so they stay down while the body bobs; the radius w * 0.07 and the
    // outline o are taken off h to keep them in the frame.
    k.c.Shape(Capsule({X(0.42f + leg * 0.14f), Y(0.66f)},
                      {X(0.42f + leg * 0.14f + sw), h - o - w * 0.07f}, w * 0.07f),
              lc, o, Ink());
  }
  // Tail, body, head.
  k.c.Shape(
      Polygon(
          {{X(0.3f), Y(0.46f)}, {X(0.02f), Y(0.62f + 0.04f * std::sin(ph))}, {X(0.34f), Y(0.66f)}}),
      body, o, Ink());
  k.c.Shape(Ellipse(X(0.48f), Y(0.56f), w * 0.24f, h * 0.17f), body, o, Ink());
  k.c.Shape(Ellipse(X(0.52f), Y(0.63f), w * 0.14f, h * 0.08f), belly, 0, Ink());
  // Back plates.
  for (int i = 0; i < 3; ++i) {
    // Plates stand at 0.34, 0.44 and 0.54 with a half width of 0.05, so their bases touch.
    const float px = 0.34f + i * 0.1f;
    k.c.Shape(Polygon({{X(px - 0.05f), Y(0.43f)}, {X(px), Y(0.32f)}, {X(px + 0.05f), Y(0.43f)}}),
              k.col.size() > 2 ? k.C(2) : Hex(0xf26b1d), o * 0.8f, Ink());
  }
  // The union gives skull and snout one outline, without a line where they meet.
  k.c.Shape(Union(Circle(X(0.74f), Y(0.34f), w * 0.15f),
                  RoundBox(X(0.74f), Y(0.3f), X(0.97f), Y(0.46f), w * 0.06f)),
            body, o, Ink());
  k.c.Shape(Circle(X(0.78f), Y(0.3f), w * 0.055f), Hex(0xffffff), o * 0.6f, Ink());
  k.c.Shape(Circle(X(0.795f), Y(0.3f), w * 0.025f), Ink(), 0, Ink());
  k.c.Shape(Capsule({X(0.86f), Y(0.42f)}, {X(0.94f), Y(0.41f)}, o * 0.4f), Ink(), 0, Ink());
}

constexpr StyleRow kRows[] = {{"ball", Ball}, {"spark", Spark}, {"blob", Blob}, {"dino", Dino}};

}  // namespace

std::span<const StyleRow> SampleStyles() { return kRows; }

}  // namespace painter
