// Drawing styles of the mechanical hazards: the buzz saw, the pendulum's
// pivot wheel, its chain links and its blade, and the slab. The rolling rock
// uses the football set's rock style.
#include <cmath>

#include "style_kit.h"

namespace painter {

namespace {

// A round saw blade: twelve hooked teeth round a steel disc, a darker ring,
// a glint and a bolted hub. The game spins it. Colours: steel, ring, hub.
void BuzzSaw(Ctx& k) {
  const float w = k.w, h = k.h;
  const float cx = w / 2, cy = h / 2, R = std::min(w, h) * 0.48f, r = R * 0.82f;
  const Rgb steel = k.C(0), ring = k.C(1), hub = k.C(2);
  std::vector<P> teeth;
  constexpr int kTeeth = 12;
  for (int i = 0; i < kTeeth; ++i) {
    const float a0 = i * 2 * kPi / kTeeth, a1 = a0 + 2 * kPi / kTeeth * 0.7f;
    teeth.push_back({cx + std::cos(a0) * r, cy + std::sin(a0) * r});
    teeth.push_back({cx + std::cos(a1) * R, cy + std::sin(a1) * R});  // the hooked tip
  }
  Lit(k.c, Polygon(teeth), steel, k.line, R * 0.12f);
  k.c.Shape(Subtract(Circle(cx, cy, r * 0.9f), Circle(cx, cy, r * 0.76f)), ring, k.fine, Ink());
  // Brushed steel: a light arc on the upper left, a glint on it.
  k.c.Shape(Intersect(Subtract(Circle(cx, cy, r * 0.68f), Circle(cx, cy, r * 0.56f)),
                      Circle(cx - r * 0.5f, cy - r * 0.5f, r * 0.45f)),
            LightOf(steel), 0, Ink());
  Glint(k.c, cx - r * 0.42f, cy - r * 0.42f, r * 0.1f, r * 0.06f);
  Lit(k.c, Circle(cx, cy, r * 0.3f), hub, k.line, r * 0.06f);
  for (int b = 0; b < 4; ++b) {
    const float a = b * kPi / 2 + kPi / 4;
    k.c.Shape(Circle(cx + std::cos(a) * r * 0.18f, cy + std::sin(a) * r * 0.18f, r * 0.04f), Ink(),
              0, Ink());
  }
  k.c.Shape(Circle(cx, cy, r * 0.07f), ShadeOf(ShadeOf(hub)), 0, Ink());
}

// The pendulum's pivot: an iron wheel with six spokes and a brass bolt,
// turned by the game with the swing, and the rope's socket pointing down.
// Colours: iron, rim, bolt.
void Pendulum(Ctx& k) {
  const float w = k.w, h = k.h, cx = w / 2, cy = h / 2;
  const float R = std::min(w, h) * 0.44f;
  const Rgb iron = k.C(0), rim = k.C(1), bolt = k.C(2);
  Lit(k.c, Subtract(Circle(cx, cy, R), Circle(cx, cy, R * 0.72f)), rim, k.line, R * 0.1f);
  for (int s = 0; s < 6; ++s) {
    const float a = s * kPi / 3;
    k.c.Shape(
        Capsule({cx, cy}, {cx + std::cos(a) * R * 0.8f, cy + std::sin(a) * R * 0.8f}, R * 0.1f),
        iron, k.fine, Ink());
  }
  Lit(k.c, RoundBox(cx - R * 0.16f, cy, cx + R * 0.16f, cy + R * 1.05f, R * 0.08f), iron, k.line,
      R * 0.06f);
  Lit(k.c, Circle(cx, cy, R * 0.3f), iron, k.line, R * 0.08f);
  Lit(k.c, Circle(cx, cy, R * 0.16f), bolt, k.fine, R * 0.05f);
  Glint(k.c, cx - R * 0.06f, cy - R * 0.06f, R * 0.05f, R * 0.04f);
}

// One oval chain link, upright, with a lit edge. Colours: iron.
void ChainRing(Ctx& k) {
  const float w = k.w, h = k.h, cx = w / 2, cy = h / 2;
  const float rx = w * 0.4f, ry = h * 0.45f;
  Lit(k.c, Subtract(Ellipse(cx, cy, rx, ry), Ellipse(cx, cy, rx * 0.42f, ry * 0.7f)), k.C(0),
      k.line, rx * 0.3f);
}

// The pendulum's blade, hanging from its origin at the top middle: a wooden
// haft into a socket and a wide crescent of steel, its edge at the bottom.
// Colours: steel, haft, socket.
void Axe(Ctx& k) {
  const float w = k.w, h = k.h, cx = w / 2;
  const float S = std::min(w / 128.f, h / 96.f);
  const Rgb steel = k.C(0), wood = k.C(1), socket = k.C(2);
  Lit(k.c, Capsule({cx, 4 * S}, {cx, 56 * S}, 4 * S), wood, k.line, 2 * S);
  Lit(k.c, Subtract(Circle(cx, 6 * S, 5.5f * S), Circle(cx, 6 * S, 2.5f * S)), socket, k.line, S);
  // The crescent: inside a low circle, outside a higher one, pointed at the
  // horns by an ellipse.
  const Sdf outer = Circle(cx, -40 * S, 124 * S), inner = Circle(cx, -60 * S, 120 * S);
  const Sdf blade = Intersect(Subtract(outer, inner), Ellipse(cx, 64 * S, 54 * S, 42 * S));
  Lit(k.c, blade, steel, k.line, 5 * S);
  // The honed edge along the bottom, a line and a glint.
  k.c.Shape(Intersect(Grown(blade, -k.line), Subtract(outer, Circle(cx, -44 * S, 118 * S))),
            LightOf(steel), 0, Ink());
  k.c.Shape(Intersect(Grown(blade, -k.line),
                      Subtract(Circle(cx, -44 * S, 118.6f * S), Circle(cx, -44 * S, 118 * S))),
            Ink(), 0, Ink(), 0.6f);
  Glint(k.c, cx - 30 * S, 58 * S, 5 * S, 2 * S);
  Lit(k.c, RoundBox(cx - 9 * S, 50 * S, cx + 9 * S, 66 * S, 3 * S), socket, k.line, 2 * S);
  for (int b = -1; b <= 1; b += 2)
    k.c.Shape(Circle(cx + b * 4.5f * S, 58 * S, 1.6f * S), ShadeOf(ShadeOf(socket)), 0, Ink());
}

// The slab: a stone block bound in iron with a row of teeth along its
// bottom (the origin's row) and a face; frame 0 rests with its eyes half
// shut, frame 1 glares while it drops and climbs. Colours: stone, iron,
// teeth.
void Crusher(Ctx& k) {
  const float w = k.w, h = k.h;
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
  Lit(k.c, Polygon(spikes), teeth, k.line, 2 * S);
  Lit(k.c, RoundBox(x0, top, x1, bottom, 4 * S), stone, k.line, 4 * S);
  // Cracks in the stone.
  const Rgb crack = ShadeOf(ShadeOf(stone));
  k.c.Shape(Capsule({x0 + 8 * S, top + 18 * S}, {x0 + 14 * S, top + 26 * S}, k.fine / 2), crack, 0,
            Ink());
  k.c.Shape(Capsule({x1 - 10 * S, top + 30 * S}, {x1 - 16 * S, top + 38 * S}, k.fine / 2), crack, 0,
            Ink());
  // Iron bands with rivets, and the chain's eye on top.
  Lit(k.c, RoundBox(x0, top, x1, top + 7 * S, 2 * S), iron, k.line, 1.5f * S);
  Lit(k.c, RoundBox(x0, bottom - 7 * S, x1, bottom, 2 * S), iron, k.line, 1.5f * S);
  for (int r = 0; r < 5; ++r) {
    const float rx = x0 + 6 * S + (x1 - x0 - 12 * S) * r / 4;
    k.c.Shape(Circle(rx, top + 3.5f * S, 1.3f * S), LightOf(iron), k.fine / 2, Ink());
    k.c.Shape(Circle(rx, bottom - 3.5f * S, 1.3f * S), LightOf(iron), k.fine / 2, Ink());
  }
  Lit(k.c, Subtract(Circle(w / 2, top - 1 * S, 5 * S), Circle(w / 2, top - 1 * S, 2.5f * S)), iron,
      k.line, S);
  // The face.
  const float ey = top + 21 * S;
  for (int side = -1; side <= 1; side += 2) {
    const float ex = w / 2 + side * 14 * S;
    k.c.Shape(Ellipse(ex, ey, 6 * S, 5 * S), pal::white, k.fine, Ink());
    k.c.Shape(Circle(ex - side * 1.5f * S, ey + 0.5f * S, 2.2f * S), Ink(), 0, Ink());
    if (glare) {  // a brow slanting down to the middle
      const float hi = side < 0 ? 9 : 5, lo = side < 0 ? 5 : 9;
      k.c.Shape(Polygon({{ex - 8 * S, ey - hi * S},
                         {ex + 8 * S, ey - lo * S},
                         {ex + 8 * S, ey - (lo - 3) * S},
                         {ex - 8 * S, ey - (hi - 3) * S}}),
                crack, k.fine, Ink());
    } else {  // half-shut lids
      k.c.Shape(Intersect(Ellipse(ex, ey, 6 * S, 5 * S), [=](float, float y) { return y - ey; }),
                ShadeOf(stone), k.fine, Ink());
    }
  }
  const float my = top + 34 * S;
  if (glare)
    k.c.Shape(RoundBox(w / 2 - 10 * S, my - 3 * S, w / 2 + 10 * S, my + 3 * S, 1.5f * S),
              pal::white, k.fine, Ink());
  else
    k.c.Shape(Capsule({w / 2 - 6 * S, my}, {w / 2 + 6 * S, my}, k.fine), Ink(), 0, Ink());
}

constexpr StyleRow kRows[] = {{"buzzsaw", BuzzSaw},
                              {"pendulum", Pendulum},
                              {"chainring", ChainRing},
                              {"axe", Axe},
                              {"crusher", Crusher}};

}  // namespace

std::span<const StyleRow> SawStyles() { return kRows; }

}  // namespace painter
