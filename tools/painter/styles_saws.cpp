// Drawing styles of the mechanical hazards: the buzz saw, the pendulum's
// pivot wheel, its chain links and its blade, and the slab. The rolling rock
// uses the football set's rock style.
#include <cmath>

#include "style_kit.h"

namespace painter {

namespace {

// A round saw blade: twelve hooked teeth round a steel disc, a darker ring,
// two shine arcs and a bolted hub. The game spins it. Colours: steel, ring,
// hub.
void BuzzSaw(Ctx& k) {
  const float w = k.w, h = k.h, o = k.ow * 0.5f;
  const float cx = w / 2, cy = h / 2, R = std::min(w, h) * 0.48f, r = R * 0.82f;
  const Rgb steel = k.C(0), ring = k.C(1), hub = k.C(2);
  std::vector<P> teeth;
  constexpr int kTeeth = 12;
  for (int i = 0; i < kTeeth; ++i) {
    const float a0 = i * 2 * kPi / kTeeth, a1 = a0 + 2 * kPi / kTeeth * 0.7f;
    teeth.push_back({cx + std::cos(a0) * r, cy + std::sin(a0) * r});
    teeth.push_back({cx + std::cos(a1) * R, cy + std::sin(a1) * R});  // the hooked tip
  }
  k.c.Shape(Polygon(teeth), steel, o, Ink());
  k.c.Shape(Subtract(Circle(cx, cy, r * 0.92f), Circle(cx, cy, r * 0.78f)), ring, 0, Ink());
  for (int s = 0; s < 2; ++s) {  // shine arcs
    const float a = -kPi * 0.75f + s * kPi;
    k.c.Shape(
        Intersect(Subtract(Circle(cx, cy, r * 0.7f), Circle(cx, cy, r * 0.6f)),
                  Circle(cx + std::cos(a) * r * 0.6f, cy + std::sin(a) * r * 0.6f, r * 0.35f)),
        Lighter(steel, 0.7f), 0, Ink(), 0.9f);
  }
  k.c.Shape(Circle(cx, cy, r * 0.3f), hub, o, Ink());
  for (int b = 0; b < 4; ++b) {
    const float a = b * kPi / 2 + kPi / 4;
    k.c.Shape(Circle(cx + std::cos(a) * r * 0.18f, cy + std::sin(a) * r * 0.18f, r * 0.04f), Ink(),
              0, Ink());
  }
  k.c.Shape(Circle(cx, cy, r * 0.07f), Darker(hub, 0.5f), 0, Ink());
}

// The pendulum's pivot: an iron wheel with six spokes and a brass bolt,
// turned by the game with the swing. Colours: iron, rim, bolt.
void Pendulum(Ctx& k) {
  const float w = k.w, h = k.h, o = k.ow * 0.8f, cx = w / 2, cy = h / 2;
  const float R = std::min(w, h) * 0.44f;
  const Rgb iron = k.C(0), rim = k.C(1), bolt = k.C(2);
  k.c.Shape(Subtract(Circle(cx, cy, R), Circle(cx, cy, R * 0.72f)), rim, o, Ink());
  for (int s = 0; s < 6; ++s) {
    const float a = s * kPi / 3;
    k.c.Shape(
        Capsule({cx, cy}, {cx + std::cos(a) * R * 0.8f, cy + std::sin(a) * R * 0.8f}, R * 0.09f),
        iron, o * 0.5f, Ink());
  }
  // The rope's socket pointing down: the side that faces the blade.
  k.c.Shape(RoundBox(cx - R * 0.16f, cy, cx + R * 0.16f, cy + R * 1.05f, R * 0.08f), iron, o * 0.7f,
            Ink());
  k.c.Shape(Circle(cx, cy, R * 0.3f), iron, o, Ink());
  k.c.Shape(Circle(cx, cy, R * 0.16f), bolt, o * 0.6f, Ink());
  k.c.Shape(Circle(cx - R * 0.05f, cy - R * 0.05f, R * 0.06f), Lighter(bolt, 0.6f), 0, Ink());
}

// One oval chain link, upright, with a lit edge. Colours: iron.
void ChainRing(Ctx& k) {
  const float w = k.w, h = k.h, o = k.ow * 0.6f, cx = w / 2, cy = h / 2;
  const Rgb iron = k.C(0);
  const float rx = w * 0.4f, ry = h * 0.45f;
  k.c.Shape(Subtract(Ellipse(cx, cy, rx, ry), Ellipse(cx, cy, rx * 0.42f, ry * 0.7f)), iron, o,
            Ink());
  k.c.Shape(Subtract(Ellipse(cx - rx * 0.35f, cy, rx * 0.35f, ry * 0.75f),
                     Ellipse(cx, cy, rx * 0.5f, ry * 0.75f)),
            Lighter(iron, 0.45f), 0, Ink(), 0.8f);
}

// The pendulum's blade, hanging from its origin at the top middle: a wooden
// haft into a socket and a wide crescent of steel, its edge at the bottom.
// Colours: steel, haft, socket.
void Axe(Ctx& k) {
  const float w = k.w, h = k.h, o = k.ow * 0.5f, cx = w / 2;
  const float S = std::min(w / 128.f, h / 96.f);
  const Rgb steel = k.C(0), wood = k.C(1), socket = k.C(2);
  k.c.Shape(Capsule({cx, 4 * S}, {cx, 56 * S}, 4 * S), wood, o, Ink());
  k.c.Shape(Subtract(Circle(cx, 6 * S, 5.5f * S), Circle(cx, 6 * S, 2.5f * S)), socket, o, Ink());
  // The crescent: inside a low circle, outside a higher one, pointed at the
  // horns by an ellipse.
  const Sdf outer = Circle(cx, -40 * S, 124 * S), inner = Circle(cx, -60 * S, 120 * S);
  const Sdf blade = Intersect(Subtract(outer, inner), Ellipse(cx, 64 * S, 54 * S, 42 * S));
  k.c.Shape(blade, steel, o * 1.5f, Ink());
  // The honed edge, lighter, along the bottom.
  k.c.Shape(Intersect(blade, Subtract(outer, Circle(cx, -44 * S, 118 * S))), Lighter(steel, 0.6f),
            0, Ink());
  k.c.Shape(Intersect(blade, Circle(cx - 24 * S, 56 * S, 9 * S)), Darker(steel, 0.2f), 0, Ink(),
            0.6f);
  k.c.Shape(RoundBox(cx - 9 * S, 50 * S, cx + 9 * S, 66 * S, 3 * S), socket, o, Ink());
  for (int b = -1; b <= 1; b += 2)
    k.c.Shape(Circle(cx + b * 4.5f * S, 58 * S, 1.6f * S), Darker(socket, 0.5f), 0, Ink());
}

// The slab: a stone block bound in iron with a row of teeth along its
// bottom (the origin's row) and a face; frame 0 rests with its eyes half
// shut, frame 1 glares while it drops and climbs. Colours: stone, iron,
// teeth.
void Crusher(Ctx& k) {
  const float w = k.w, h = k.h, o = k.ow * 0.5f;
  const float S = std::min(w / 80.f, h / 64.f);
  const Rgb stone = k.C(0), iron = k.C(1), teeth = k.C(2);
  const bool glare = k.frame == 1;
  const float top = 6 * S, bottom = 55 * S, x0 = 2 * S, x1 = w - 2 * S;
  // Teeth along the bottom edge.
  std::vector<P> spikes{{x0 + 2 * S, bottom - 2 * S}};
  constexpr int kSpikes = 9;
  for (int i = 0; i < kSpikes; ++i) {
    const float a = x0 + 2 * S + (x1 - x0 - 4 * S) * i / kSpikes;
    const float b = x0 + 2 * S + (x1 - x0 - 4 * S) * (i + 1) / kSpikes;
    spikes.push_back({(a + b) / 2, h - 1});
    spikes.push_back({b, bottom - 2 * S});
  }
  k.c.Shape(Polygon(spikes), teeth, o, Ink());
  k.c.Shape(RoundBox(x0, top, x1, bottom, 4 * S), stone, o * 1.4f, Ink());
  // Cracks and speckles in the stone.
  k.c.Shape(Capsule({x0 + 8 * S, top + 18 * S}, {x0 + 14 * S, top + 26 * S}, 0.6f * S),
            Darker(stone, 0.45f), 0, Ink());
  k.c.Shape(Capsule({x1 - 10 * S, top + 30 * S}, {x1 - 16 * S, top + 38 * S}, 0.6f * S),
            Darker(stone, 0.45f), 0, Ink());
  // Iron bands with rivets, and the chain's eye on top.
  k.c.Shape(RoundBox(x0, top, x1, top + 7 * S, 2 * S), iron, o, Ink());
  k.c.Shape(RoundBox(x0, bottom - 7 * S, x1, bottom, 2 * S), iron, o, Ink());
  for (int r = 0; r < 5; ++r) {
    const float rx = x0 + 6 * S + (x1 - x0 - 12 * S) * r / 4;
    k.c.Shape(Circle(rx, top + 3.5f * S, 1.3f * S), Lighter(iron, 0.5f), 0, Ink());
    k.c.Shape(Circle(rx, bottom - 3.5f * S, 1.3f * S), Lighter(iron, 0.5f), 0, Ink());
  }
  k.c.Shape(Subtract(Circle(w / 2, top - 1 * S, 5 * S), Circle(w / 2, top - 1 * S, 2.5f * S)), iron,
            o, Ink());
  // The face.
  const float ey = top + 21 * S;
  for (int side = -1; side <= 1; side += 2) {
    const float ex = w / 2 + side * 14 * S;
    k.c.Shape(Ellipse(ex, ey, 6 * S, 5 * S), pal::white, o, Ink());
    k.c.Shape(Circle(ex + side * -1.5f * S, ey + 0.5f * S, 2.2f * S), Ink(), 0, Ink());
    if (glare) {  // a brow slanting down to the middle
      k.c.Shape(Polygon({{ex - 8 * S, ey - (side < 0 ? 9 : 5) * S},
                         {ex + 8 * S, ey - (side < 0 ? 5 : 9) * S},
                         {ex + 8 * S, ey - (side < 0 ? 2 : 6) * S},
                         {ex - 8 * S, ey - (side < 0 ? 6 : 2) * S}}),
                Darker(stone, 0.5f), 0, Ink());
    } else {  // half-shut lids
      k.c.Shape(Intersect(Ellipse(ex, ey, 6 * S, 5 * S), [=](float, float y) { return y - ey; }),
                Darker(stone, 0.15f), o, Ink());
    }
  }
  const float my = top + 34 * S;
  if (glare)
    k.c.Shape(RoundBox(w / 2 - 10 * S, my - 3 * S, w / 2 + 10 * S, my + 3 * S, 1.5f * S),
              pal::white, o, Ink());
  else
    k.c.Shape(Capsule({w / 2 - 6 * S, my}, {w / 2 + 6 * S, my}, 0.9f * S), Ink(), 0, Ink());
}

constexpr StyleRow kRows[] = {{"buzzsaw", BuzzSaw},
                              {"pendulum", Pendulum},
                              {"chainring", ChainRing},
                              {"axe", Axe},
                              {"crusher", Crusher}};

}  // namespace

std::span<const StyleRow> SawStyles() { return kRows; }

}  // namespace painter
