// Drawing styles of the spider, the worm head and the spike trap. The spider
// hangs head down from its thread (which ends at the frame's middle) and
// paddles its legs over its frames; the worm's head faces left (the game
// mirrors it moving right); the spike pad and its spikes stand on the
// frame's bottom row.
#include <string>

#include "style_kit.h"

namespace painter {

namespace {

// A jointed leg from the hip out to the knee and down to the foot.
void Leg(Ctx& k, P hip, P knee, P foot, float r, Rgb col, float o) {
  k.c.Shape(Union(Capsule(hip, knee, r), Capsule(knee, foot, r * 0.8f)), col, o, Ink());
}

// The spider: a round abdomen under the thread with a red hourglass, the
// head below it with four yellow eyes and fangs, four legs a side that
// paddle in turn.
void Spider(Ctx& k) {
  const float S = std::min(k.w, k.h) / 64.f, o = k.ow * 0.8f;
  auto G = [&](float x, float y) { return P{x * S, y * S}; };
  const Rgb shell = k.C(0), mark = k.C(1), eye = k.C(2);
  const float ph = k.t * 2 * kPi;
  for (int side = -1; side <= 1; side += 2) {
    for (int l = 0; l < 4; ++l) {
      const float sw = 2.5f * std::sin(ph + l * kPi / 2 + (side > 0 ? kPi : 0));
      const float hy = 33 + l * 3.f;
      const P hip = G(32 + side * 5, hy);
      const P knee = G(32 + side * (17 + l), hy - 9 + l * 4 + sw);
      const P foot = G(32 + side * (25 + l * 0.5f), hy + 4 + l * 4 - sw);
      Leg(k, hip, knee, foot, 1.6f * S, l % 2 ? Darker(shell, 0.25f) : shell, o * 0.7f);
    }
  }
  // The thread's knot, then the abdomen and the head.
  k.c.Shape(Ellipse(32 * S, 24 * S, 13 * S, 12 * S), shell, o, Ink());
  k.c.Shape(Ellipse(28 * S, 20 * S, 5 * S, 3.5f * S), Lighter(shell, 0.25f), 0, Ink());
  k.c.Shape(Polygon({G(28, 19), G(36, 19), G(32, 24), G(36, 29), G(28, 29), G(32, 24)}), mark,
            o * 0.5f, Ink());
  k.c.Shape(Circle(32 * S, 40 * S, 8.5f * S), Darker(shell, 0.15f), o, Ink());
  for (int e = 0; e < 4; ++e) {
    const float ex = 27.5f + e * 3, ey = e == 0 || e == 3 ? 39.5f : 41.5f;
    k.c.Shape(Circle(ex * S, ey * S, 1.8f * S), eye, 0, Ink());
    k.c.Shape(Circle(ex * S, (ey + 0.5f) * S, 0.6f * S), Ink(), 0, Ink());
  }
  for (int f = -1; f <= 1; f += 2)
    k.c.Shape(Polygon({G(32 + f * 1.2f, 46), G(32 + f * 4.2f, 46), G(32 + f * 2.5f, 51.5f)}),
              pal::white, o * 0.5f, Ink());
}

// The parts a burst spider throws: extra=head, thorax (the abdomen with its
// mark) or leg (bend=1 bends it the other way).
void SpiderPart(Ctx& k) {
  const float w = k.w, h = k.h, o = k.ow * 0.8f;
  const std::string part = LineParam(k, "extra");
  const Rgb shell = k.C(0), mark = k.C(1);
  if (part == "head") {
    k.c.Shape(Circle(w / 2, h / 2, std::min(w, h) * 0.36f), shell, o, Ink());
    for (int e = 0; e < 2; ++e)
      k.c.Shape(Circle(w * (0.38f + e * 0.24f), h * 0.45f, w * 0.08f), pal::yellow, o * 0.4f,
                Ink());
  } else if (part == "thorax") {
    k.c.Shape(Ellipse(w / 2, h / 2, w * 0.42f, h * 0.38f), shell, o, Ink());
    k.c.Shape(Polygon({{w * 0.4f, h * 0.3f},
                       {w * 0.6f, h * 0.3f},
                       {w * 0.5f, h * 0.5f},
                       {w * 0.6f, h * 0.7f},
                       {w * 0.4f, h * 0.7f},
                       {w * 0.5f, h * 0.5f}}),
              mark, o * 0.5f, Ink());
  } else {
    const float b = LineParam(k, "bend") == "1" ? -1.f : 1.f;
    Leg(k, {w * 0.1f, h * 0.5f}, {w * 0.5f, h * (0.5f - 0.35f * b)},
        {w * 0.9f, h * (0.5f + 0.3f * b)}, h * 0.14f, shell, o * 0.7f);
  }
}

// The worm's head, facing left: a fleshy skull with a dorsal fin, a gaping
// jaw full of teeth and a small mean eye.
void WormHead(Ctx& k) {
  const float S = std::min(k.w / 96.f, k.h / 64.f), o = k.ow * 0.7f;
  auto G = [&](float x, float y) { return P{x * S, y * S}; };
  const Rgb skin = k.C(0), dark = k.C(1), tooth = k.C(2);
  k.c.Shape(Polygon({G(52, 16), G(66, 2), G(72, 18)}), dark, o, Ink());  // fin
  // The lower jaw, hanging open, then the skull over it.
  k.c.Shape(Polygon({G(20, 36), G(70, 38), G(76, 48), G(28, 54), G(14, 46)}), Darker(skin, 0.15f),
            o, Ink());
  k.c.Shape(Polygon({G(22, 40), G(66, 41), G(62, 48), G(28, 49)}), pal::crimson, 0, Ink());
  for (int t = 0; t < 6; ++t) {
    const float tx = 24 + t * 7.f;
    k.c.Shape(Polygon({G(tx, 48 - t * 0.2f), G(tx + 5, 48 - t * 0.2f), G(tx + 2.5f, 42)}), tooth,
              o * 0.4f, Ink());
  }
  k.c.Shape(Union(Ellipse(58 * S, 28 * S, 30 * S, 16 * S),
                  Polygon({G(30, 22), G(8, 34), G(16, 38), G(44, 40)})),
            skin, o, Ink());
  for (int t = 0; t < 6; ++t) {
    const float tx = 14 + t * 7.f;
    k.c.Shape(Polygon({G(tx, 36 + t * 0.3f), G(tx + 5, 36.5f + t * 0.3f), G(tx + 2.5f, 42.5f)}),
              tooth, o * 0.4f, Ink());
  }
  // Ridges along the skull, the eye under a heavy brow.
  for (int r = 0; r < 3; ++r)
    k.c.Shape(Capsule(G(62 + r * 8, 16 + r), G(60 + r * 8, 40 - r), 1.2f * S), dark, 0, Ink());
  k.c.Shape(Circle(38 * S, 27 * S, 4 * S), pal::yellow, o * 0.6f, Ink());
  k.c.Shape(Circle(37 * S, 27.5f * S, 1.8f * S), Ink(), 0, Ink());
  k.c.Shape(Capsule(G(32, 21), G(44, 24), 1.3f * S), Ink(), 0, Ink());
}

// A body segment of the worm: a fat ring with a dark band and a small fin.
void WormBody(Ctx& k) {
  const float S = std::min(k.w, k.h) / 64.f, o = k.ow * 0.7f;
  const Rgb skin = k.C(0), dark = k.C(1);
  k.c.Shape(Polygon({{28 * S, 14 * S}, {38 * S, 2 * S}, {42 * S, 16 * S}}), dark, o, Ink());
  k.c.Shape(Circle(32 * S, 32 * S, 21 * S), skin, o, Ink());
  k.c.Shape(Ellipse(32 * S, 32 * S, 5 * S, 20 * S), dark, 0, Ink());
  k.c.Shape(Ellipse(24 * S, 24 * S, 7 * S, 5 * S), Lighter(skin, 0.3f), 0, Ink());
}

// The spike trap's pad: a riveted iron plate, its top edge bevelled.
void SpikePad(Ctx& k) {
  const float w = k.w, h = k.h, o = k.ow * 0.5f;
  const Rgb plate = k.C(0), rivet = k.C(1);
  RBox(k.c, 2, h * 0.15f, w - 2, h, h * 0.25f, plate, o);
  k.c.Shape(RoundBox(5, h * 0.25f, w - 5, h * 0.45f, 1), Lighter(plate, 0.25f), 0, Ink());
  for (int r = 0; r < 5; ++r)
    k.c.Shape(Circle(8 + r * (w - 16) / 4, h * 0.68f, h * 0.12f), rivet, o * 0.6f, Ink());
}

// The spikes: five sharp steel points on a bar, lit on one face.
void BabySpikes(Ctx& k) {
  const float w = k.w, h = k.h, o = k.ow * 0.5f;
  const Rgb steel = k.C(0), shine = k.C(1);
  RBox(k.c, 3, h * 0.8f, w - 3, h, 2, Darker(steel, 0.3f), o);
  for (int s = 0; s < 5; ++s) {
    const float cx = w * (0.1f + s * 0.2f), half = w * 0.08f;
    Poly(k.c, {{cx - half, h * 0.85f}, {cx + half, h * 0.85f}, {cx, 1}}, steel, o);
    Poly(k.c, {{cx - half * 0.2f, h * 0.8f}, {cx + half * 0.6f, h * 0.8f}, {cx, 4}}, shine, 0);
  }
}

constexpr StyleRow kRows[] = {{"spider", Spider},     {"spiderpart", SpiderPart},
                              {"wormhead", WormHead}, {"wormbody", WormBody},
                              {"spikepad", SpikePad}, {"babyspikes", BabySpikes}};

}  // namespace

std::span<const StyleRow> SpiderStyles() { return kRows; }

}  // namespace painter
