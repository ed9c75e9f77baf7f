// Drawing styles of the ground walkers and the parts a burst one throws.
// Every walker faces right (the game mirrors it) and stands with its feet on
// the frame's bottom row; its frames are one walking cycle.
#include <string>

#include "style_kit.h"

namespace painter {

namespace {

std::string Extra(const Ctx& k) {
  const auto it = k.s.params.find("extra");
  return it == k.s.params.end() ? "" : it->second;
}

// Positions in a design grid of gw x gh, scaled to the frame.
struct Grid {
  float sx, sy;
  Grid(const Ctx& k, float gw, float gh) : sx(k.w / gw), sy(k.h / gh) {}
  P operator()(float x, float y) const { return {x * sx, y * sy}; }
  float X(float x) const { return x * sx; }
  float Y(float y) const { return y * sy; }
  float R(float r) const { return r * std::min(sx, sy); }
};

// The walking phase of a frame, 0..2 pi over the cycle.
float Phase(const Ctx& k) { return k.t * 2 * kPi; }

void Eye(Ctx& k, const Grid& g, float x, float y, float r, float o, bool angry) {
  k.c.Shape(Circle(g.X(x), g.Y(y), g.R(r)), angry ? pal::yellow : Hex(0xffffff), o * 0.6f, Ink());
  k.c.Shape(Circle(g.X(x + r * 0.3f), g.Y(y), g.R(r * 0.5f)), Ink(), 0, Ink());
  if (angry)  // a brow slanting down to the snout
    k.c.Shape(Capsule(g(x - r * 1.2f, y - r * 1.5f), g(x + r * 1.2f, y - r * 0.6f), g.R(0.8f)),
              Ink(), 0, Ink());
}

// A mouse: round body, big ear, pointed snout, a tail that swings as it
// trots. extra=evil gives the walker its glare and fangs.
void Mouse(Ctx& k) {
  const Grid g(k, 40, 32);
  const float o = k.ow * 0.8f, ph = Phase(k);
  const bool evil = Extra(k) == "evil";
  const Rgb fur = k.C(0), pale = k.C(1), nose = k.C(2);
  const float bob = std::fabs(std::sin(ph)) * 0.8f;

  // The tail, a wavy line of short sticks from the rump.
  P prev = g(9, 22 - bob);
  for (int s = 1; s <= 6; ++s) {
    const float t = s / 6.f;
    const P next = g(9 - 8 * t, 22 - bob - 9 * t + 2.5f * std::sin(ph + t * 3));
    k.c.Shape(Capsule(prev, next, g.R(1.1f)), Darker(pale, 0.1f), o * 0.6f, Ink());
    prev = next;
  }
  // Far feet, body, near feet.
  for (int pass = 0; pass < 2; ++pass) {
    const Rgb col = pass == 0 ? Darker(fur, 0.3f) : fur;
    for (int leg = 0; leg < 2; ++leg) {
      const float hx = leg == 0 ? 13 : 25;
      const float sw = 3.2f * std::sin(ph + (leg + pass) * kPi);
      const float lift = std::max(0.f, std::cos(ph + (leg + pass) * kPi)) * 1.6f;
      k.c.Shape(Ellipse(g.X(hx + sw), g.Y(29.6f - lift), g.R(3.2f), g.R(2)), col, o, Ink());
    }
    if (pass == 0) {
      k.c.Shape(Ellipse(g.X(19), g.Y(21 - bob), g.R(12), g.R(8)), fur, o, Ink());
      k.c.Shape(Ellipse(g.X(21), g.Y(24.5f - bob), g.R(7), g.R(3.5f)), pale, 0, Ink());
    }
  }
  // Head with ear, eye, snout and whiskers.
  const float hy = 16 - bob;
  k.c.Shape(Circle(g.X(25), g.Y(hy - 6), g.R(5.2f)), fur, o, Ink());
  k.c.Shape(Circle(g.X(25.3f), g.Y(hy - 5.7f), g.R(2.8f)), pale, 0, Ink());
  k.c.Shape(Union(Circle(g.X(30), g.Y(hy + 1), g.R(6.5f)),
                  Ellipse(g.X(34.5f), g.Y(hy + 2.5f), g.R(4.5f), g.R(3))),
            fur, o, Ink());
  Eye(k, g, 31.5f, hy - 0.5f, 2.1f, o, evil);
  k.c.Shape(Circle(g.X(38.2f), g.Y(hy + 2), g.R(1.7f)), nose, o * 0.6f, Ink());
  for (int wsk = 0; wsk < 2; ++wsk)
    k.c.Shape(Capsule(g(35, hy + 3.5f), g(39.5f, hy + 3 + wsk * 2.5f), g.R(0.3f)), Ink(), 0, Ink());
  if (evil)
    for (int f = 0; f < 2; ++f) {
      const float fx = 33.5f + f * 2;
      k.c.Shape(Polygon({g(fx - 0.9f, hy + 5), g(fx + 0.9f, hy + 5), g(fx, hy + 7.5f)}),
                Hex(0xffffff), o * 0.4f, Ink());
    }
}

// A snake slithering right: a tapering wave of body from the tail tip to
// the head, which stays level; the tongue flicks every other frame.
void Snake(Ctx& k) {
  const Grid g(k, 48, 24);
  const float o = k.ow * 0.9f, ph = Phase(k);
  const Rgb skin = k.C(0), belly = k.C(1), mark = k.C(2);
  constexpr int kBeads = 14;
  std::vector<P> spine;
  for (int s = 0; s <= kBeads; ++s) {
    const float t = s / static_cast<float>(kBeads);
    const float amp = 3.2f * (1 - t * 0.8f);
    spine.push_back(g(3 + 33 * t, 16.5f - amp * std::sin(ph - t * 2.4f * kPi)));
  }
  Sdf body = Circle(spine[0].x, spine[0].y, g.R(1));
  for (int s = 1; s <= kBeads; ++s) {
    const float r = 1.4f + 4.4f * (s / static_cast<float>(kBeads));
    body = Union(body, Capsule(spine[s - 1], spine[s], g.R(r)));
  }
  k.c.Shape(body, skin, o, Ink());
  for (int s = 2; s < kBeads; s += 2)
    k.c.Shape(Circle(spine[s].x, spine[s].y - g.R(0.6f), g.R(0.6f + 1.2f * s / kBeads)), mark, 0,
              Ink());
  // A pale belly along the lower side of the front half.
  for (int s = kBeads / 2; s <= kBeads; ++s)
    k.c.Shape(Circle(spine[s].x, spine[s].y + g.R(1.6f * s / kBeads), g.R(1.4f * s / kBeads)),
              belly, 0, Ink());
  const P neck = spine.back();
  const P head{g.X(40.5f), neck.y - g.R(2.5f)};
  if (k.frame % 2 == 1) {
    const P tip{head.x + g.R(8), head.y + g.R(1)};
    k.c.Shape(Capsule({head.x + g.R(4), head.y + g.R(1)}, tip, g.R(0.5f)), pal::red, 0, Ink());
    k.c.Shape(Capsule(tip, {tip.x + g.R(1.6f), tip.y - g.R(1.2f)}, g.R(0.4f)), pal::red, 0, Ink());
    k.c.Shape(Capsule(tip, {tip.x + g.R(1.6f), tip.y + g.R(1.2f)}, g.R(0.4f)), pal::red, 0, Ink());
  }
  k.c.Shape(Ellipse(head.x, head.y, g.R(6.5f), g.R(5)), skin, o, Ink());
  k.c.Shape(Ellipse(head.x + g.R(1), head.y + g.R(2), g.R(3.8f), g.R(1.6f)), belly, 0, Ink());
  k.c.Shape(Circle(head.x + g.R(1.5f), head.y - g.R(1.3f), g.R(1.7f)), pal::yellow, o * 0.5f,
            Ink());
  k.c.Shape(Ellipse(head.x + g.R(1.8f), head.y - g.R(1.3f), g.R(0.5f), g.R(1.3f)), Ink(), 0, Ink());
}

// A zombie ant: three segments, six legs that scuttle in two sets of three,
// drooping antennae, one blank eye and a stitched one.
void ZombieAnt(Ctx& k) {
  const Grid g(k, 48, 32);
  const float o = k.ow * 0.8f, ph = Phase(k);
  const Rgb shell = k.C(0), pale = k.C(1), sore = k.C(2);
  // Legs first, behind the body: from the thorax to the floor.
  for (int leg = 0; leg < 3; ++leg) {
    for (int set = 0; set < 2; ++set) {
      const float s = std::sin(ph + (leg % 2 + set) * kPi);
      const float hx = 19 + leg * 4.f, fx = hx - 6 + leg * 6 + s * 3;
      const float lift = std::max(0.f, -std::cos(ph + (leg % 2 + set) * kPi)) * 2;
      const P hip = g(hx, 20), knee = g((hx + fx) / 2, 14 - set), foot = g(fx, 30.5f - lift);
      const Rgb col = set == 0 ? Darker(shell, 0.35f) : Darker(shell, 0.1f);
      k.c.Shape(Union(Capsule(hip, knee, g.R(1.2f)), Capsule(knee, foot, g.R(1))), col, o * 0.7f,
                Ink());
    }
  }
  k.c.Shape(Ellipse(g.X(11), g.Y(19), g.R(9), g.R(6.5f)), shell, o, Ink());       // abdomen
  k.c.Shape(Ellipse(g.X(10), g.Y(17), g.R(3), g.R(2.2f)), sore, 0, Ink(), 0.8f);  // a bare patch
  k.c.Shape(Ellipse(g.X(23), g.Y(19), g.R(5), g.R(4)), shell, o, Ink());          // thorax
  const P head = g(34, 15);
  for (int a = 0; a < 2; ++a) {
    const P mid = g(36 + a * 3, 5 + a), tip = g(40 + a * 4, 6 + a * 3);
    k.c.Shape(
        Union(Capsule({head.x, head.y - g.R(3)}, mid, g.R(0.6f)), Capsule(mid, tip, g.R(0.6f))),
        Darker(shell, 0.2f), o * 0.5f, Ink());
  }
  k.c.Shape(Circle(head.x, head.y, g.R(6)), shell, o, Ink());
  k.c.Shape(Circle(head.x + g.R(2.5f), head.y - g.R(1), g.R(2.2f)), pale, o * 0.5f, Ink());
  // The other eye is sewn shut: a cross of stitches.
  const P sewn = {head.x - g.R(1.8f), head.y - g.R(1.5f)};
  for (int s = -1; s <= 1; s += 2)
    k.c.Shape(Capsule({sewn.x - g.R(1.4f), sewn.y - s * g.R(1.4f)},
                      {sewn.x + g.R(1.4f), sewn.y + s * g.R(1.4f)}, g.R(0.45f)),
              Ink(), 0, Ink());
  // Mandibles.
  k.c.Shape(Polygon({g(38.5f, 17), g(42.5f, 19 + std::sin(ph) * 0.8f), g(38.5f, 20.5f)}),
            Darker(shell, 0.3f), o * 0.5f, Ink());
}

// A zombie gnome: a tall red hat, a grey-green face with a ragged beard, arms
// held out ahead, and short legs in a shuffle.
void ZombieGnome(Ctx& k) {
  const Grid g(k, 32, 40);
  const float o = k.ow * 0.9f, ph = Phase(k);
  const Rgb hat = k.C(0), skin = k.C(1), coat = k.C(2);
  const float bob = std::fabs(std::sin(ph)) * 0.8f;
  for (int leg = 0; leg < 2; ++leg) {
    const float s = 2.6f * std::sin(ph + leg * kPi);
    const Rgb col = leg == 0 ? Darker(pal::brown, 0.3f) : pal::brown;
    k.c.Shape(Union(Capsule(g(14 + leg * 4, 30), g(14 + leg * 4 + s, 36), g.R(1.8f)),
                    Ellipse(g.X(15.5f + leg * 4 + s), g.Y(37.6f), g.R(3), g.R(1.8f))),
              col, o, Ink());
  }
  const float by = 25 - bob;
  k.c.Shape(RoundBox(g.X(9), g.Y(by - 6), g.X(25), g.Y(by + 7), g.R(4)), coat, o, Ink());
  k.c.Shape(RoundBox(g.X(9), g.Y(by + 3), g.X(25), g.Y(by + 5), g.R(0.5f)), pal::brown, 0, Ink());
  const float reach = 0.8f * std::sin(ph * 2);
  k.c.Shape(Capsule(g(20, by - 3), g(29 + reach, by - 2.5f), g.R(1.8f)), coat, o * 0.8f, Ink());
  k.c.Shape(Circle(g.X(29.5f + reach), g.Y(by - 2.5f), g.R(1.8f)), skin, o * 0.7f, Ink());
  const float hy = by - 10;
  k.c.Shape(Circle(g.X(17), g.Y(hy), g.R(6)), skin, o, Ink());
  // The beard, ragged at its hem.
  std::vector<P> beard = {g(11.5f, hy + 1), g(23, hy + 1)};
  for (int t = 0; t <= 6; ++t)
    beard.push_back(g(23 - t * 11.5f / 6, hy + 8 + (t % 2 ? -1.8f : 0.8f)));
  k.c.Shape(Polygon(beard), Hex(0xe8e4d8), o * 0.8f, Ink());
  k.c.Shape(Circle(g.X(20), g.Y(hy - 1), g.R(1.8f)), pal::white, o * 0.5f, Ink());
  k.c.Shape(Circle(g.X(20.5f), g.Y(hy - 1), g.R(0.8f)), pal::red, 0, Ink());
  k.c.Shape(Circle(g.X(23), g.Y(hy + 1), g.R(1.6f)), Lighter(pal::red, 0.3f), o * 0.5f, Ink());
  const float droop = 1.5f * std::sin(ph);
  k.c.Shape(Polygon({g(10, hy - 3), g(24, hy - 3), g(14 + droop, hy - 18), g(12, hy - 12)}), hat, o,
            Ink());
}

// A body part thrown by a burst zombie walker: extra= head, torso, leg or
// arm, of the ant (set=ant) or the gnome (set=gnome).
void BodyPart(Ctx& k) {
  const float w = k.w, h = k.h, o = k.ow;
  const std::string part = Extra(k);
  const Rgb main = k.C(0), second = k.C(1);
  if (part == "head") {
    k.c.Shape(Circle(w / 2, h * 0.55f, std::min(w, h) * 0.38f), main, o, Ink());
    k.c.Shape(Circle(w * 0.62f, h * 0.5f, std::min(w, h) * 0.12f), pal::white, o * 0.5f, Ink());
    if (k.s.params.count("hat"))
      k.c.Shape(Polygon({{w * 0.12f, h * 0.4f}, {w * 0.88f, h * 0.4f}, {w * 0.4f, 0}}), second, o,
                Ink());
  } else if (part == "torso") {
    k.c.Shape(RoundBox(w * 0.15f, h * 0.1f, w * 0.85f, h * 0.9f, w * 0.2f), main, o, Ink());
    k.c.Shape(RoundBox(w * 0.15f, h * 0.62f, w * 0.85f, h * 0.72f, 0), second, 0, Ink());
  } else if (part == "leg") {
    k.c.Shape(Union(Capsule({w * 0.45f, h * 0.1f}, {w * 0.45f, h * 0.8f}, w * 0.2f),
                    Ellipse(w * 0.55f, h * 0.84f, w * 0.4f, h * 0.12f)),
              main, o * 0.8f, Ink());
  } else {  // arm
    k.c.Shape(Capsule({w * 0.15f, h * 0.5f}, {w * 0.7f, h * 0.5f}, h * 0.2f), main, o * 0.8f,
              Ink());
    k.c.Shape(Circle(w * 0.8f, h * 0.5f, h * 0.24f), second, o * 0.8f, Ink());
  }
}

constexpr StyleRow kRows[] = {{"mouse", Mouse},
                              {"snake", Snake},
                              {"zombieant", ZombieAnt},
                              {"zombiegnome", ZombieGnome},
                              {"bodypart", BodyPart}};

}  // namespace

std::span<const StyleRow> WalkerStyles() { return kRows; }

}  // namespace painter
