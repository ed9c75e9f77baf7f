// Drawing styles of the pumpkin bird, the pod swarmer, the mushroom and the
// hopping pod. The bird faces left (the game mirrors it); its two frames are
// the wings up and down.
#include <string>

#include "style_kit.h"

namespace painter {

namespace {

// A bat wing from a shoulder, raised (up) or lowered, its edge scalloped.
void BatWing(Ctx& k, P root, float span, float side, bool up, Rgb col, float o) {
  const float lift = up ? -0.9f : 0.5f;
  std::vector<P> pts = {root};
  const P tip{root.x + side * span, root.y + lift * span};
  pts.push_back({root.x + side * span * 0.5f, root.y + lift * span * 0.9f - span * 0.15f});
  pts.push_back(tip);
  for (int s = 1; s <= 3; ++s) {
    const float f = 1 - s / 3.f;
    pts.push_back({root.x + side * span * f * 0.95f + side * span * 0.05f,
                   root.y + lift * span * f + span * 0.3f * (1 - f) + span * (s % 2 ? 0.12f : 0)});
  }
  k.c.Shape(Polygon(pts), col, o, Ink());
}

// The pumpkin bird: a ribbed pumpkin head with a curled stem and bat wings.
// mood=sleepy has closed eyes and a wavering mouth; mood=angry glows
// through triangle eyes and a jagged grin (the chase).
void PumpkinBird(Ctx& k) {
  const float S = std::min(k.w, k.h) / 48.f, o = k.ow * 0.7f;
  const Rgb rind = k.C(0), stem = k.C(1);
  const bool up = k.frame % 2 == 0, angry = LineParam(k, "mood") == "angry";
  BatWing(k, {30 * S, 24 * S}, 16 * S, 1, up, Darker(pal::slate, 0.2f), o);
  BatWing(k, {18 * S, 24 * S}, 16 * S, -1, up, pal::slate, o);
  k.c.Shape(Capsule({24 * S, 12 * S}, {28 * S, 6 * S}, 2 * S), stem, o, Ink());
  for (int r = -1; r <= 1; ++r)
    k.c.Shape(Ellipse((24 + r * 6) * S, 26 * S, (r == 0 ? 9 : 7) * S, 11 * S),
              r == 0 ? rind : Darker(rind, 0.12f), o, Ink());
  if (angry) {
    for (int e = -1; e <= 1; e += 2)
      k.c.Shape(Polygon({{(24 + e * 7 - 3) * S, 25 * S},
                         {(24 + e * 7 + 3) * S, 25 * S},
                         {(24 + e * 6) * S, 19 * S}}),
                pal::yellow, o * 0.5f, Ink());
    std::vector<P> grin;
    for (int t = 0; t <= 6; ++t)
      grin.push_back({(16 + t * 16 / 6.f) * S, (30 + (t % 2) * 2.5f) * S});
    for (int t = 6; t >= 0; --t)
      grin.push_back({(16 + t * 16 / 6.f) * S, (34 + (t % 2) * 1.5f) * S});
    k.c.Shape(Polygon(grin), pal::yellow, o * 0.5f, Ink());
  } else {
    for (int e = -1; e <= 1; e += 2)
      k.c.Shape(
          Capsule({(24 + e * 7 - 3) * S, 24 * S}, {(24 + e * 7 + 3) * S, 24.5f * S}, 0.9f * S),
          Ink(), 0, Ink());
    k.c.Shape(Capsule({20 * S, 32 * S}, {28 * S, 31 * S}, 0.9f * S), Ink(), 0, Ink());
  }
}

// The pod swarmer: a small seed pod with a slit eye and buzzing wings that
// beat over its four frames.
void PodSwarmer(Ctx& k) {
  const float S = std::min(k.w, k.h) / 24.f, o = k.ow * 0.7f;
  const Rgb pod = k.C(0), dark = k.C(1);
  const float beat = std::sin(k.t * 2 * kPi);
  for (int side = -1; side <= 1; side += 2)
    k.c.Shape(Ellipse((12 + side * 6) * S, (8 - beat * 2) * S, 5 * S, (2 + std::fabs(beat)) * S),
              pal::glass, o * 0.5f, Ink(), 0.85f);
  k.c.Shape(Ellipse(12 * S, 14 * S, 6.5f * S, 7.5f * S), pod, o, Ink());
  k.c.Shape(Capsule({12 * S, 8 * S}, {12 * S, 20 * S}, 0.6f * S), dark, 0, Ink());
  k.c.Shape(Ellipse(12 * S, 13 * S, 3 * S, 2 * S), pal::yellow, o * 0.4f, Ink());
  k.c.Shape(Ellipse(12 * S, 13 * S, 0.8f * S, 1.8f * S), Ink(), 0, Ink());
}

// The mushroom on the frame's bottom row: frames 1-6 grow from a bud to a
// swollen cap with glowing spots; frame 0 is the torn stalk left after it
// burst.
void Mushy(Ctx& k) {
  const float S = std::min(k.w / 80.f, k.h / 80.f), o = k.ow * 0.7f;
  auto G = [&](float x, float y) { return P{x * S, y * S}; };
  const Rgb cap = k.C(0), stalk = k.C(1), spot = k.C(2);
  if (k.frame == 0) {
    k.c.Shape(Polygon({G(32, 80), G(48, 80), G(46, 62), G(50, 56), G(44, 58), G(40, 52), G(36, 58),
                       G(30, 55), G(34, 62)}),
              stalk, o, Ink());
    for (int b = 0; b < 3; ++b)
      k.c.Shape(Polygon({G(26 + b * 11, 80), G(32 + b * 11, 72), G(36 + b * 11, 80)}), cap,
                o * 0.7f, Ink());
    return;
  }
  const float g = k.frame / 6.f;                // 1/6 .. 1
  const float sh = 8 + 26 * g, sw = 4 + 6 * g;  // stalk height and half width
  k.c.Shape(RoundBox((40 - sw) * S, (80 - sh) * S, (40 + sw) * S, 80 * S, sw * 0.8f * S), stalk, o,
            Ink());
  const float cw = 8 + 28 * g, ch = 6 + 16 * g, cy = 80 - sh - ch * 0.2f;
  k.c.Shape(Intersect(Ellipse(40 * S, cy * S, cw * S, ch * S),
                      RoundBox(0, 0, k.w, (cy + ch * 0.35f) * S, 0)),
            cap, o, Ink());
  k.c.Shape(Ellipse(40 * S, (cy + ch * 0.3f) * S, cw * 0.8f * S, 2.2f * S), Darker(cap, 0.35f), 0,
            Ink());
  const int spots = 2 + k.frame;
  for (int s = 0; s < spots; ++s) {
    const float a = kPi * (0.15f + 0.7f * s / std::max(spots - 1, 1));
    const float r = (1.2f + 2.2f * g) * (s % 2 ? 0.8f : 1.f);
    k.c.Shape(
        Circle((40 - std::cos(a) * cw * 0.65f) * S, (cy - std::sin(a) * ch * 0.55f) * S, r * S),
        spot, o * 0.4f, Ink());
  }
  if (k.frame >= 5) {  // ripe: a sleepy face on the stalk
    for (int e = -1; e <= 1; e += 2)
      k.c.Shape(Capsule(G(40 + e * 4 - 1.5f, 80 - sh * 0.55f),
                        G(40 + e * 4 + 1.5f, 80 - sh * 0.55f), 0.8f * S),
                Ink(), 0, Ink());
  }
}

// The hopping pod on the frame's bottom row: a round husk split along its
// seam with an eye peeping out; frames 0-3 squash low and stretch for a hop.
void PodPop(Ctx& k) {
  const float S = std::min(k.w / 40.f, k.h / 32.f), o = k.ow * 0.7f;
  const Rgb husk = k.C(0), inner = k.C(1);
  const float stretch = k.frame / 3.f;  // 0 squashed .. 1 stretched
  const float rx = 13 - 3 * stretch, ry = 9 + 4 * stretch, cy = 32 - ry - 0.5f;
  k.c.Shape(Ellipse(20 * S, cy * S, rx * S, ry * S), husk, o, Ink());
  k.c.Shape(Ellipse(20 * S, cy * S, rx * 0.35f * S, ry * 0.8f * S), inner, o * 0.6f, Ink());
  k.c.Shape(Circle(20 * S, (cy - 1) * S, 2.6f * S), pal::white, o * 0.4f, Ink());
  k.c.Shape(Circle(20.6f * S, (cy - 1) * S, 1.2f * S), Ink(), 0, Ink());
  for (int r = -1; r <= 1; r += 2)
    k.c.Shape(Capsule({(20 + r * rx * 0.7f) * S, (cy - ry * 0.5f) * S},
                      {(20 + r * rx * 0.7f) * S, (cy + ry * 0.5f) * S}, 0.6f * S),
              Darker(husk, 0.3f), 0, Ink());
  k.c.Shape(Capsule({20 * S, (cy - ry) * S}, {22 * S, (cy - ry - 4) * S}, 1.2f * S),
            Darker(husk, 0.4f), o * 0.5f, Ink());
}

constexpr StyleRow kRows[] = {
    {"pumpkinbird", PumpkinBird}, {"podswarmer", PodSwarmer}, {"mushy", Mushy}, {"podpop", PodPop}};

}  // namespace

std::span<const StyleRow> PodStyles() { return kRows; }

}  // namespace painter
