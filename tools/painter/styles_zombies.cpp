// Drawing styles of the zombies: the shambling zombie with its afro (a walk
// cycle, and with rise=N a frame N reaching up out of the ground), the parts
// a burst one throws, and the generator's picture, which is never drawn and
// only lends its box. Zombies face right; the game mirrors them.
#include <string>

#include "style_kit.h"

namespace painter {

namespace {

// A round afro of lumps about a point.
void Afro(Ctx& k, float cx, float cy, float r, Rgb col, float o) {
  Sdf hair = Circle(cx, cy, r * 0.75f);
  for (int i = 0; i < 9; ++i) {
    const float a = kPi + i * kPi / 8;  // over the top, ear to ear
    hair = Union(hair, Circle(cx + std::cos(a) * r * 0.7f, cy + std::sin(a) * r * 0.6f, r * 0.38f));
  }
  k.c.Shape(hair, col, o, Ink());
}

// The zombie, 64 x 64 with its feet on the bottom row: green skin, a big
// afro, a torn shirt, arms held out ahead; its legs drag in a shuffle. The
// rising frame reaches both arms up.
void Zombie(Ctx& k) {
  const float S = std::min(k.w / 64.f, k.h / 64.f), o = k.ow * 0.75f;
  auto G = [&](float x, float y) { return P{x * S, y * S}; };
  const Rgb skin = k.C(0), shirt = k.C(1), hair = k.C(2);
  const int rise = LineParam(k, "rise").empty() ? -1 : std::stoi(LineParam(k, "rise"));
  const bool rising = k.frame == rise;
  const int cycle = rise > 0 ? rise - rise % 12 : k.s.frames;  // walk frames
  const float ph = 2 * kPi * (k.frame % std::max(cycle, 1)) / std::max(cycle, 1);
  const float bob = rising ? 0 : std::fabs(std::sin(ph)) * 1.2f;
  const float by = 38 - bob;

  // Legs: the far one darker, each swinging from the hip.
  for (int leg = 0; leg < 2; ++leg) {
    const float sw = rising ? (leg ? 2.f : -2.f) : 5 * std::sin(ph + leg * kPi);
    const Rgb col = leg == 0 ? Darker(pal::slate, 0.3f) : pal::slate;
    k.c.Shape(Union(Capsule(G(30 + leg * 3, by + 6), G(30 + leg * 3 + sw, 60), 3.2f * S),
                    Ellipse((32 + leg * 3 + sw) * S, 61.5f * S, 4.5f * S, 2.4f * S)),
              col, o, Ink());
  }
  // The far arm behind the body.
  const float reach = rising ? 0 : 1.2f * std::sin(ph * 2);
  if (rising)
    k.c.Shape(Capsule(G(26, by - 8), G(22, by - 30), 2.8f * S), Darker(skin, 0.25f), o, Ink());
  else
    k.c.Shape(Capsule(G(30, by - 8), G(48 + reach, by - 10), 2.8f * S), Darker(skin, 0.25f), o,
              Ink());
  // Body in a torn shirt.
  std::vector<P> torso = {G(23, by - 12), G(40, by - 12), G(41, by + 6)};
  for (int t = 0; t <= 5; ++t) torso.push_back(G(41 - t * 3.6f, by + 8 + (t % 2 ? -2.5f : 0.5f)));
  k.c.Shape(Polygon(torso), shirt, o, Ink());
  k.c.Shape(Circle(30 * S, (by - 2) * S, 2.2f * S), skin, o * 0.5f, Ink());  // a rip
  // Head, afro, face.
  const float hx = 34, hy = by - 19;
  k.c.Shape(Circle(hx * S, hy * S, 8 * S), skin, o, Ink());
  Afro(k, (hx - 2) * S, (hy - 6) * S, 11 * S, hair, o);
  k.c.Shape(Circle((hx + 4) * S, (hy + 1) * S, 2.4f * S), pal::white, o * 0.5f, Ink());
  k.c.Shape(Circle((hx + 4.6f) * S, (hy + 1) * S, 0.9f * S), pal::red, 0, Ink());
  k.c.Shape(Capsule(G(hx + 2, hy + 5.5f), G(hx + 7, hy + 4.5f), 0.8f * S), Ink(), 0, Ink());
  // The near arm over the body.
  if (rising) {
    k.c.Shape(Capsule(G(38, by - 8), G(44, by - 32), 3 * S), skin, o, Ink());
    Disc(k.c, 44.5f * S, (by - 33) * S, 3 * S, skin, o);
  } else {
    k.c.Shape(Capsule(G(34, by - 6), G(53 - reach, by - 8), 3 * S), skin, o, Ink());
    Disc(k.c, (54 - reach) * S, (by - 8) * S, 3 * S, skin, o);
  }
}

// The parts of a burst zombie: extra=head (with its afro), arm (hand=1 a
// clawed hand), torso or leg.
void ZombiePart(Ctx& k) {
  const float w = k.w, h = k.h, o = k.ow * 0.8f;
  const std::string part = LineParam(k, "extra");
  const Rgb main = k.C(0), second = k.C(1);
  if (part == "head") {
    k.c.Shape(Circle(w * 0.55f, h * 0.62f, std::min(w, h) * 0.3f), main, o, Ink());
    Afro(k, w * 0.5f, h * 0.42f, std::min(w, h) * 0.4f, second, o);
    k.c.Shape(Circle(w * 0.66f, h * 0.64f, w * 0.09f), pal::white, o * 0.5f, Ink());
  } else if (part == "arm") {
    k.c.Shape(Capsule({w * 0.12f, h * 0.5f}, {w * 0.72f, h * 0.5f}, h * 0.2f), main, o * 0.8f,
              Ink());
    if (LineParam(k, "hand") == "1")
      for (int f = -1; f <= 1; ++f)
        k.c.Shape(Capsule({w * 0.75f, h * 0.5f}, {w * 0.92f, h * (0.5f + f * 0.3f)}, h * 0.08f),
                  main, o * 0.6f, Ink());
    else
      k.c.Shape(Circle(w * 0.8f, h * 0.5f, h * 0.24f), main, o * 0.8f, Ink());
  } else if (part == "torso") {
    k.c.Shape(RoundBox(w * 0.15f, h * 0.1f, w * 0.85f, h * 0.9f, w * 0.15f), second, o, Ink());
    k.c.Shape(Circle(w * 0.4f, h * 0.45f, w * 0.12f), main, o * 0.5f, Ink());
  } else {
    k.c.Shape(Union(Capsule({w * 0.45f, h * 0.1f}, {w * 0.45f, h * 0.8f}, w * 0.2f),
                    Ellipse(w * 0.55f, h * 0.84f, w * 0.4f, h * 0.12f)),
              main, o * 0.8f, Ink());
  }
}

// A picture that is never drawn, kept for its box: the box's outline, faint.
void BoxOnly(Ctx& k) {
  const int w = static_cast<int>(k.w), h = static_cast<int>(k.h);
  const Rgb c = k.C(0);
  k.c.Rect(0, 0, w, 1, c, 0.3f);
  k.c.Rect(0, h - 1, w, h, c, 0.3f);
  k.c.Rect(0, 0, 1, h, c, 0.3f);
  k.c.Rect(w - 1, 0, w, h, c, 0.3f);
}

constexpr StyleRow kRows[] = {{"zombie", Zombie}, {"zombiepart", ZombiePart}, {"boxonly", BoxOnly}};

}  // namespace

std::span<const StyleRow> ZombieStyles() { return kRows; }

}  // namespace painter
