// Drawing styles of the bats and swarmers: the cave bat, the wasp and the
// swarmers' view cone. Both flyers face right; the game mirrors them.
#include <cmath>

#include "style_kit.h"

namespace painter {

namespace {

P Lerp(P a, P b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// A cave bat seen from the front, looking a little to the right: frames 0 to
// 4 beat the wings from high to low. Colours: fur, membrane, eyes.
void Bat(Ctx& k) {
  const float S = std::min(k.w / 64.f, k.h / 40.f);
  auto G = [&](float x, float y) { return P{x * S, y * S}; };
  const Rgb fur = k.C(0), skin = k.C(1), eye = k.C(2);
  const float beat = k.s.frames > 1 ? static_cast<float>(k.frame) / (k.s.frames - 1) : 0.5f;
  const float a = 0.95f - 1.7f * beat;  // the wing's angle above level, radians
  const float bob = -a * 2.f;           // the body rises as the wings push down

  for (int side = -1; side <= 1; side += 2) {
    const P root_top = G(32 + side * 4, 17 + bob), root_low = G(32 + side * 4, 29 + bob);
    const P tip{root_top.x + side * std::cos(a) * 27 * S, root_top.y - std::sin(a) * 27 * S};
    const P elbow = Lerp(root_top, tip, 0.45f);
    const P knuckle{elbow.x, elbow.y - 3 * S};
    // The trailing edge hangs below the arm, deepest near the body, bitten
    // into scallops between the fingers.
    const P down{side * std::sin(a), std::cos(a)};
    auto Edge = [&](float f, float depth) {
      const P l = Lerp(root_top, tip, f);
      return P{l.x + down.x * depth * S, l.y + down.y * depth * S};
    };
    const P trail[] = {tip, Edge(0.72f, 9), Edge(0.45f, 13), Edge(0.18f, 13), root_low};
    Sdf wing = Polygon({root_top, knuckle, tip, trail[1], trail[2], trail[3], root_low});
    for (int f = 0; f < 4; ++f) {
      const P m = Lerp(trail[f], trail[f + 1], 0.5f);
      wing = Subtract(wing, Circle(m.x + down.x * 3.2f * S, m.y + down.y * 3.2f * S, 4 * S));
    }
    // The far side of each wing in shade, so the two read apart from the body.
    k.c.Shape(wing, side < 0 ? skin : ShadeOf(skin), k.line, Ink());
    for (int f = 1; f < 4; ++f)  // finger bones
      k.c.Shape(Capsule(knuckle, trail[f], k.fine / 2), ShadeOf(ShadeOf(skin)), 0, Ink());
    k.c.Shape(Capsule(root_top, knuckle, 1.2f * S), ShadeOf(fur), 0, Ink());
    k.c.Shape(Capsule(knuckle, tip, k.fine), ShadeOf(fur), 0, Ink());
  }
  // Ears, body and head.
  for (int side = -1; side <= 1; side += 2)
    k.c.Shape(Polygon({G(32 + side * 2, 12 + bob), G(32 + side * 7, 4 + bob),
                       G(32 + side * 7.5f, 13 + bob)}),
              fur, k.line, Ink());
  Lit(k.c, Ellipse(32 * S, (24 + bob) * S, 7 * S, 8.5f * S), fur, k.line, 2 * S);
  k.c.Shape(Ellipse(32 * S, (26.5f + bob) * S, 3.5f * S, 4.5f * S), LightOf(fur), 0, Ink());
  Lit(k.c, Circle(32.5f * S, (14 + bob) * S, 6 * S), fur, k.line, 1.5f * S);
  for (int side = -1; side <= 1; side += 2) {
    const P e = G(33.5f + side * 2.6f, 13 + bob);
    k.c.Shape(Circle(e.x, e.y, 1.9f * S), eye, k.fine, Ink());
    k.c.Shape(Circle(e.x + 0.6f * S, e.y, 0.8f * S), Ink(), 0, Ink());
  }
  for (int side = -1; side <= 1; side += 2) {  // fangs
    const float fx = 33 + side * 1.6f;
    k.c.Shape(Polygon({G(fx - 0.8f, 17.5f + bob), G(fx + 0.8f, 17.5f + bob), G(fx, 20.5f + bob)}),
              pal::white, k.fine / 2, Ink());
  }
}

// A wasp flying right: a striped sting end behind, the thorax, a head with
// big eyes; two glassy wings that flutter over the four frames. Colours:
// stripes, dark bands, wings.
void Wasp(Ctx& k) {
  const float S = std::min(k.w / 48.f, k.h / 40.f);
  auto G = [&](float x, float y) { return P{x * S, y * S}; };
  const Rgb yellow = k.C(0), band = k.C(1), glass = k.C(2);
  const float flap = std::sin(k.t * 2 * kPi);  // -1 .. 1 over the loop
  const float bob = flap * 0.8f;

  const P root = G(24, 17 + bob);
  auto WingShape = [&](float tilt, float len) {
    const P c{root.x - std::sin(tilt) * len * 0.5f * S, root.y - std::cos(tilt) * len * 0.5f * S};
    return Rotate(Ellipse(c.x, c.y, 4.5f * S, len * 0.55f * S), c, tilt);
  };
  k.c.Shape(WingShape(0.7f + flap * 0.5f, 15), ShadeOf(glass), k.fine, Ink(), 0.6f);  // far wing
  for (int l = 0; l < 3; ++l)                                                         // legs
    k.c.Shape(Capsule(G(21 + l * 4, 23 + bob), G(19 + l * 4.5f, 31 + bob), k.fine), band, 0, Ink());
  // The sting end with its bands and the stinger.
  const P belly = G(14, 24 + bob);
  const Sdf abdomen = Rotate(Ellipse(belly.x, belly.y, 10 * S, 6.5f * S), belly, 0.35f);
  k.c.Shape(Polygon({G(5, 27 + bob), G(0.5f, 31 + bob), G(6.5f, 29.5f + bob)}), band, k.fine,
            Ink());
  k.c.Shape(abdomen, yellow, k.line, Ink());
  for (int b = 0; b < 3; ++b) {
    const float bx = (8 + b * 5.5f) * S;
    k.c.Shape(Intersect(Grown(abdomen, -k.line),
                        Rotate([=](float x, float) { return std::fabs(x - bx) - 1.4f * S; }, belly,
                               0.35f)),
              band, 0, Ink());
  }
  ShadeOver(k.c, abdomen, k.line, 2 * S);
  Lit(k.c, Ellipse(26 * S, (20 + bob) * S, 6 * S, 5.5f * S), ShadeOf(yellow), k.line, 1.5f * S);
  Lit(k.c, Circle(34 * S, (17 + bob) * S, 5.2f * S), yellow, k.line, 1.5f * S);
  k.c.Shape(Ellipse(36 * S, (15.5f + bob) * S, 2.6f * S, 3.4f * S), band, k.fine, Ink());
  Glint(k.c, 35.6f * S, (14.2f + bob) * S, 0.8f * S, 1 * S);
  for (int a = 0; a < 2; ++a)  // feelers
    k.c.Shape(Capsule(G(35 + a, 12.5f + bob), G(40 + a * 3, 5 + bob - a), k.fine / 2), band, 0,
              Ink());
  k.c.Shape(Capsule(G(37.5f, 20.5f + bob), G(39.5f, 21.5f + bob), k.fine / 2), band, 0, Ink());
  k.c.Shape(WingShape(0.35f - flap * 0.6f, 17), LightOf(glass), k.fine, Ink(), 0.65f);  // near wing
}

// The swarmers' view cone: a soft wedge of light from its apex (the origin,
// at the middle of the left edge) to the right, fading with the distance.
// Drawn white, so the game's tint gives its colour; a glow has no outline.
void ViewCone(Ctx& k) {
  const float w = k.w, h = k.h, cy = h / 2, half = 0.42f;  // half the opening, radians
  k.c.Paint([&](int x, int y, Rgb& c, float& a) {
    const float dx = x + 0.5f, dy = y + 0.5f - cy;
    const float ang = std::atan2(std::fabs(dy), dx);
    const float edge = std::clamp((half - ang) / 0.12f, 0.f, 1.f);
    const float along = std::clamp(dx / w, 0.f, 1.f);
    const float fade = std::pow(1 - along, 0.8f) * std::clamp(along * 8, 0.f, 1.f);
    // A brighter core line down the middle.
    const float core = 1 + 0.6f * std::clamp(1 - ang / (half * 0.35f), 0.f, 1.f);
    c = k.C(0);
    a = std::min(1.f, 0.55f * edge * fade * core);
  });
}

constexpr StyleRow kRows[] = {{"bat", Bat}, {"wasp", Wasp}, {"viewcone", ViewCone}};

}  // namespace

std::span<const StyleRow> BatStyles() { return kRows; }

}  // namespace painter
