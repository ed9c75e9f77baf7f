// Drawing styles of the jumping cricket and the vulture. Both face right;
// the game mirrors them.
#include "style_kit.h"

namespace painter {

namespace {

// A cricket on the floor row: frame 0 sits, frame 1 crouches (the twitch
// before a leap), frame 2 is in the air with its legs thrown out.
void Cricket(Ctx& k) {
  const float S = std::min(k.w / 48.f, k.h / 32.f);
  auto G = [&](float x, float y) { return P{x * S, y * S}; };
  const Rgb body = k.C(0), dark = k.C(1), eye = k.C(2);
  const bool air = k.frame == 2, crouch = k.frame == 1;
  const float lift = air ? 3.f : crouch ? -1.5f : 0.f;  // body height change
  const float by = 20 - lift;

  // The big hind leg: thigh up from the hip, shin down to the foot.
  const P hip = G(18, by), knee = air ? G(6, by + 6) : G(10, by - (crouch ? 11 : 9));
  const P foot = air ? G(2, by + 12) : G(crouch ? 21 : 19, 31);
  k.c.Shape(Capsule(knee, foot, 1.4f * S), ShadeOf(dark), k.fine, Ink());
  Lit(k.c, Capsule(hip, knee, 3.3f * S), dark, k.line, 1.2f * S);
  // Four small legs.
  for (int l = 0; l < 2; ++l) {
    const P top = G(24 + l * 6, by + 2);
    const P bot = air ? G(22 + l * 8, by + 9) : G(23 + l * 8, 31);
    k.c.Shape(Capsule(top, bot, 1 * S), ShadeOf(body), k.fine, Ink());
  }
  Lit(k.c, Ellipse(22 * S, by * S, 13 * S, 6.5f * S), body, k.line, 2 * S);
  // Wing cases with a fold line.
  k.c.Shape(Ellipse(19 * S, (by - 2) * S, 10 * S, 4 * S), dark, k.fine, Ink());
  k.c.Shape(Capsule(G(11, by - 2), G(28, by - 3), k.fine * 0.5f), ShadeOf(ShadeOf(dark)), 0, Ink());
  const P head = G(36, by - 2);
  for (int a = 0; a < 2; ++a) {
    const float sway = crouch ? 2.f : air ? -2.f : 0.f;
    k.c.Shape(
        Capsule({head.x + 2 * S, head.y - 4 * S}, G(44 + a * 3, by - 16 + sway - a * 2), 0.5f * S),
        ShadeOf(dark), k.fine * 0.5f, Ink());
  }
  Lit(k.c, Circle(head.x, head.y, 5.5f * S), body, k.line, 1.5f * S);
  k.c.Shape(Circle(head.x + 1.8f * S, head.y - 1.5f * S, 2.5f * S), eye, k.fine, Ink());
  k.c.Shape(Circle(head.x + 2.4f * S, head.y - 1.5f * S, 1.2f * S), Ink(), 0, Ink());
  Glint(k.c, head.x + 1.2f * S, head.y - 2.4f * S, 0.6f * S, 0.6f * S);
  k.c.Shape(
      Capsule({head.x + 3 * S, head.y + 2.5f * S}, {head.x + 5 * S, head.y + 2 * S}, k.fine * 0.5f),
      Ink(), 0, Ink());
}

// A vulture in flight: frames 0, 1, 2 are the wings up, level and down; a
// bald pink head with a hooked beak, a white ruff, dangling feet. The body
// rises as the wings beat down.
void Vulture(Ctx& k) {
  const float S = std::min(k.w / 64.f, k.h / 48.f);
  auto G = [&](float x, float y) { return P{x * S, y * S}; };
  const Rgb feather = k.C(0), head = k.C(1), beak = k.C(2);
  const float lift[] = {0.85f, 0.1f, -0.7f};  // the wing's angle above level, radians
  const float a = lift[std::min(k.frame, 2)];
  const float bob = a * 2.f;

  // A broad wing from the shoulder, its tip split into three finger
  // feathers, a lighter band of coverts along its top.
  auto Wing = [&](P root, float len, Rgb col) {
    const P dir{-std::cos(a), -std::sin(a)};  // out and up for a raised wing
    const P mid{root.x + dir.x * len * S * 0.45f, root.y + dir.y * len * S * 0.45f};
    const P tip{root.x + dir.x * len * S * 0.8f, root.y + dir.y * len * S * 0.8f};
    Sdf wing = Rotate(Ellipse(mid.x, mid.y, len * 0.5f * S, 6.5f * S), mid, -a);
    for (int f = -1; f <= 1; ++f) {
      const float fa = a + f * 0.28f;
      const P end{tip.x - std::cos(fa) * 7 * S, tip.y - std::sin(fa) * 7 * S};
      wing = Union(wing, Capsule(tip, end, 2 * S));
    }
    k.c.Shape(wing, col, k.line, Ink());
    k.c.Shape(Intersect(Grown(wing, -k.line),
                        Rotate(Ellipse(mid.x + dir.x * 3 * S, mid.y + dir.y * 3 * S - 2.5f * S,
                                       len * 0.34f * S, 2.6f * S),
                               mid, -a)),
              LightOf(col), 0, Ink());
  };
  Wing(G(36, 20 + bob), 24, ShadeOf(ShadeOf(feather)));  // the far wing, behind
  k.c.Shape(Polygon({G(22, 24 + bob), G(8, 29 + bob), G(10, 33 + bob), G(24, 30 + bob)}),
            ShadeOf(feather), k.line, Ink());  // tail
  for (int f = 0; f < 2; ++f)
    k.c.Shape(Capsule(G(31 + f * 4, 30 + bob), G(30 + f * 4, 37 + bob), 1.1f * S), pal::gold,
              k.fine, Ink());
  Lit(k.c, Ellipse(32 * S, (25 + bob) * S, 12 * S, 7.5f * S), feather, k.line, 2.5f * S);
  Lit(k.c, Ellipse(41 * S, (20 + bob) * S, 5 * S, 4 * S), pal::white, k.line, 1.2f * S);  // ruff
  const P h = G(47, 15 + bob);
  k.c.Shape(Capsule(G(42, 19 + bob), h, 2.4f * S), head, k.line, Ink());
  Lit(k.c, Circle(h.x, h.y, 4.5f * S), head, k.line, 1.2f * S);
  Lit(k.c,
      Polygon({{h.x + 3 * S, h.y - 2 * S},
               {h.x + 9 * S, h.y},
               {h.x + 7 * S, h.y + 3.5f * S},
               {h.x + 3 * S, h.y + 2 * S}}),
      beak, k.fine, 0.8f * S);
  k.c.Shape(Circle(h.x + 1 * S, h.y - 1.2f * S, 1.6f * S), pal::white, k.fine, Ink());
  k.c.Shape(Circle(h.x + 1.5f * S, h.y - 1.2f * S, 0.8f * S), Ink(), 0, Ink());
  k.c.Shape(Capsule({h.x - 1 * S, h.y - 3.2f * S}, {h.x + 3 * S, h.y - 2.2f * S}, 0.7f * S), Ink(),
            0, Ink());
  Wing(G(32, 22 + bob), 26, feather);  // the near wing over the body
}

constexpr StyleRow kRows[] = {{"cricket", Cricket}, {"vulture", Vulture}};

}  // namespace

std::span<const StyleRow> HopperStyles() { return kRows; }

}  // namespace painter
