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

void Eye(Ctx& k, const Grid& g, float x, float y, float r, bool angry) {
  k.c.Shape(Circle(g.X(x), g.Y(y), g.R(r)), angry ? pal::yellow : pal::white, k.fine, Ink());
  k.c.Shape(Circle(g.X(x + r * 0.3f), g.Y(y), g.R(r * 0.55f)), Ink(), 0, Ink());
  k.c.Shape(Circle(g.X(x + r * 0.05f), g.Y(y - r * 0.3f), std::max(k.fine * 0.6f, g.R(r * 0.2f))),
            pal::white, 0, Ink());
  if (angry)  // a brow slanting down to the snout
    k.c.Shape(Capsule(g(x - r * 1.2f, y - r * 1.5f), g(x + r * 1.2f, y - r * 0.6f), g.R(0.9f)),
              Ink(), 0, Ink());
}

// A mouse: round body, big ear, pointed snout, a pink tail that swings as
// it trots; the body bobs on each step. extra=evil gives the walker its
// glare and fangs.
void Mouse(Ctx& k) {
  const Grid g(k, 40, 32);
  const float ph = Phase(k);
  const bool evil = Extra(k) == "evil";
  const Rgb fur = k.C(0), pale = k.C(1), nose = k.C(2);
  const float bob = std::fabs(std::sin(ph)) * 1.2f;

  // The tail, a wavy line of short sticks from the rump.
  P prev = g(9, 22 - bob);
  for (int s = 1; s <= 6; ++s) {
    const float t = s / 6.f;
    const P next = g(9 - 8 * t, 22 - bob - 9 * t + 2.5f * std::sin(ph + t * 3));
    k.c.Shape(Capsule(prev, next, g.R(1.3f - 0.4f * t)), nose, k.fine, Ink());
    prev = next;
  }
  // Far feet, body, near feet.
  for (int pass = 0; pass < 2; ++pass) {
    const Rgb col = pass == 0 ? ShadeOf(fur) : fur;
    for (int leg = 0; leg < 2; ++leg) {
      const float hx = leg == 0 ? 13 : 25;
      const float sw = 3.4f * std::sin(ph + (leg + pass) * kPi);
      const float lift = std::max(0.f, std::cos(ph + (leg + pass) * kPi)) * 2.f;
      k.c.Shape(Ellipse(g.X(hx + sw), g.Y(29.4f - lift), g.R(3.4f), g.R(2.1f)), col, k.line, Ink());
    }
    if (pass == 0) {
      const Sdf body = Ellipse(g.X(19), g.Y(21 - bob), g.R(12), g.R(8));
      Lit(k.c, body, fur, k.line, g.R(2.5f));
      k.c.Shape(Intersect(Grown(body, -k.line), Ellipse(g.X(21), g.Y(25.5f - bob), g.R(8), g.R(4))),
                pale, 0, Ink());
    }
  }
  // Head with ear, eye, snout and whiskers.
  const float hy = 16 - bob;
  Lit(k.c, Circle(g.X(25), g.Y(hy - 6), g.R(5.4f)), fur, k.line, g.R(1.5f));
  k.c.Shape(Circle(g.X(25.3f), g.Y(hy - 5.7f), g.R(2.9f)), nose, k.fine, ShadeOf(fur));
  Lit(k.c,
      Union(Circle(g.X(30), g.Y(hy + 1), g.R(6.5f)),
            Ellipse(g.X(34.5f), g.Y(hy + 2.5f), g.R(4.5f), g.R(3))),
      fur, k.line, g.R(2));
  Eye(k, g, 31.5f, hy - 0.5f, 2.2f, evil);
  k.c.Shape(Circle(g.X(38.2f), g.Y(hy + 2), g.R(1.8f)), nose, k.fine, Ink());
  Glint(k.c, g.X(37.7f), g.Y(hy + 1.4f), g.R(0.6f), g.R(0.5f));
  for (int wsk = 0; wsk < 2; ++wsk)
    k.c.Shape(Capsule(g(35, hy + 3.5f), g(39.5f, hy + 3 + wsk * 2.5f), k.fine * 0.4f), Ink(), 0,
              Ink());
  if (evil)
    for (int f = 0; f < 2; ++f) {
      const float fx = 33.5f + f * 2;
      k.c.Shape(Polygon({g(fx - 1, hy + 5), g(fx + 1, hy + 5), g(fx, hy + 7.8f)}), pal::white,
                k.fine * 0.7f, Ink());
    }
}

// A snake slithering right: a tapering wave of body from the tail tip to
// the head, which stays level; the tongue flicks every other frame.
void Snake(Ctx& k) {
  const Grid g(k, 48, 24);
  const float ph = Phase(k);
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
  Lit(k.c, body, skin, k.line, g.R(1.6f));
  const Sdf inside = Grown(body, -k.line);
  // A pale belly along the lower side of the front half.
  for (int s = kBeads / 2; s <= kBeads; ++s)
    k.c.Shape(Intersect(inside, Circle(spine[s].x, spine[s].y + g.R(2.6f * s / kBeads),
                                       g.R(1.8f * s / kBeads))),
              belly, 0, Ink());
  for (int s = 2; s < kBeads; s += 2)
    k.c.Shape(Circle(spine[s].x, spine[s].y - g.R(0.6f), g.R(0.6f + 1.2f * s / kBeads)), mark,
              k.fine, ShadeOf(skin));
  const P neck = spine.back();
  const P head{g.X(40.5f), neck.y - g.R(2.5f)};
  if (k.frame % 2 == 1) {
    const P tip{head.x + g.R(8), head.y + g.R(1)};
    const Sdf tongue =
        Union(Capsule({head.x + g.R(4), head.y + g.R(1)}, tip, g.R(0.6f)),
              Union(Capsule(tip, {tip.x + g.R(1.8f), tip.y - g.R(1.4f)}, g.R(0.5f)),
                    Capsule(tip, {tip.x + g.R(1.8f), tip.y + g.R(1.4f)}, g.R(0.5f))));
    k.c.Shape(tongue, pal::red, k.fine, Ink());
  }
  Lit(k.c, Ellipse(head.x, head.y, g.R(6.5f), g.R(5)), skin, k.line, g.R(1.5f));
  k.c.Shape(Ellipse(head.x + g.R(1), head.y + g.R(2.2f), g.R(3.8f), g.R(1.4f)), belly, 0, Ink());
  k.c.Shape(Circle(head.x + g.R(1.5f), head.y - g.R(1.3f), g.R(1.9f)), pal::yellow, k.fine, Ink());
  k.c.Shape(Ellipse(head.x + g.R(1.8f), head.y - g.R(1.3f), g.R(0.6f), g.R(1.4f)), Ink(), 0, Ink());
}

// A zombie ant: three segments, six legs that scuttle in two sets of three,
// drooping antennae, one blank eye and a stitched one.
void ZombieAnt(Ctx& k) {
  const Grid g(k, 48, 32);
  const float ph = Phase(k);
  const Rgb shell = k.C(0), pale = k.C(1), sore = k.C(2);
  const float bob = std::fabs(std::sin(ph)) * 0.8f;
  // Legs first, behind the body: from the thorax to the floor.
  for (int set = 0; set < 2; ++set) {
    for (int leg = 0; leg < 3; ++leg) {
      const float s = std::sin(ph + (leg % 2 + set) * kPi);
      const float hx = 19 + leg * 4.f, fx = hx - 6 + leg * 6 + s * 3.5f;
      const float lift = std::max(0.f, -std::cos(ph + (leg % 2 + set) * kPi)) * 2.5f;
      const P hip = g(hx, 20 - bob), knee = g((hx + fx) / 2, 14 - set - bob),
              foot = g(fx, 30.5f - lift);
      const Rgb col = set == 0 ? ShadeOf(ShadeOf(shell)) : ShadeOf(shell);
      k.c.Shape(Union(Capsule(hip, knee, g.R(1.2f)), Capsule(knee, foot, g.R(1))), col, k.fine,
                Ink());
    }
  }
  const Sdf abdomen = Ellipse(g.X(11), g.Y(19 - bob), g.R(9), g.R(6.5f));
  Lit(k.c, abdomen, shell, k.line, g.R(2));
  k.c.Shape(Ellipse(g.X(10), g.Y(17 - bob), g.R(3), g.R(2.2f)), sore, k.fine,
            ShadeOf(sore));  // a bare patch
  k.c.Shape(Capsule(g(6, 21 - bob), g(15, 22 - bob), k.fine * 0.5f), ShadeOf(ShadeOf(shell)), 0,
            Ink());
  Lit(k.c, Ellipse(g.X(23), g.Y(19 - bob), g.R(5), g.R(4)), shell, k.line, g.R(1.2f));  // thorax
  const P head = g(34, 15 - bob);
  for (int a = 0; a < 2; ++a) {
    const float sway = 0.8f * std::sin(ph + a);
    const P mid = g(36 + a * 3, 5 + a - bob), tip = g(40 + a * 4, 6 + a * 3 + sway - bob);
    k.c.Shape(
        Union(Capsule({head.x, head.y - g.R(3)}, mid, g.R(0.6f)), Capsule(mid, tip, g.R(0.6f))),
        ShadeOf(shell), k.fine * 0.5f, Ink());
  }
  Lit(k.c, Circle(head.x, head.y, g.R(6)), shell, k.line, g.R(1.5f));
  k.c.Shape(Circle(head.x + g.R(2.5f), head.y - g.R(1), g.R(2.3f)), pale, k.fine, Ink());
  // The other eye is sewn shut: a cross of stitches.
  const P sewn = {head.x - g.R(1.8f), head.y - g.R(1.5f)};
  for (int s = -1; s <= 1; s += 2)
    k.c.Shape(Capsule({sewn.x - g.R(1.4f), sewn.y - s * g.R(1.4f)},
                      {sewn.x + g.R(1.4f), sewn.y + s * g.R(1.4f)}, k.fine * 0.5f),
              Ink(), 0, Ink());
  // Mandibles that work as it walks.
  k.c.Shape(Polygon({g(38.5f, 17 - bob), g(42.5f, 19 - bob + std::sin(ph) * 1.2f),
                     g(38.5f, 20.5f - bob)}),
            ShadeOf(ShadeOf(shell)), k.fine, Ink());
}

// A zombie gnome: a tall red hat, a grey-green face with a ragged beard, arms
// held out ahead, and short legs in a shuffle.
void ZombieGnome(Ctx& k) {
  const Grid g(k, 32, 40);
  const float ph = Phase(k);
  const Rgb hat = k.C(0), skin = k.C(1), coat = k.C(2);
  const float bob = std::fabs(std::sin(ph)) * 1.f;
  for (int leg = 0; leg < 2; ++leg) {
    const float s = 2.8f * std::sin(ph + leg * kPi);
    const Rgb col = leg == 0 ? ShadeOf(pal::brown) : pal::brown;
    k.c.Shape(Union(Capsule(g(14 + leg * 4, 30), g(14 + leg * 4 + s, 36), g.R(1.8f)),
                    Ellipse(g.X(15.5f + leg * 4 + s), g.Y(37.6f), g.R(3), g.R(1.8f))),
              col, k.line, Ink());
  }
  const float by = 25 - bob;
  const float reach = 0.8f * std::sin(ph * 2);
  // The far arm, behind the coat.
  k.c.Shape(Capsule(g(18, by - 4), g(27 + reach, by - 4.5f), g.R(1.6f)), ShadeOf(coat), k.fine,
            Ink());
  const Sdf body = RoundBox(g.X(9), g.Y(by - 6), g.X(25), g.Y(by + 7), g.R(4));
  Lit(k.c, body, coat, k.line, g.R(2));
  k.c.Shape(Intersect(Grown(body, -k.line), RoundBox(g.X(9), g.Y(by + 3), g.X(25), g.Y(by + 5), 0)),
            pal::brown, 0, Ink());
  k.c.Shape(RoundBox(g.X(16), g.Y(by + 2.8f), g.X(19), g.Y(by + 5.2f), 0), pal::gold, k.fine * 0.6f,
            Ink());
  k.c.Shape(Capsule(g(20, by - 3), g(29 + reach, by - 2.5f), g.R(1.8f)), coat, k.line, Ink());
  k.c.Shape(Circle(g.X(29.5f + reach), g.Y(by - 2.5f), g.R(1.9f)), skin, k.fine, Ink());
  const float hy = by - 10;
  Lit(k.c, Circle(g.X(17), g.Y(hy), g.R(6)), skin, k.line, g.R(1.5f));
  // The beard, ragged at its hem.
  std::vector<P> beard = {g(11.5f, hy + 1), g(23, hy + 1)};
  for (int t = 0; t <= 6; ++t)
    beard.push_back(g(23 - t * 11.5f / 6, hy + 8 + (t % 2 ? -1.8f : 0.8f)));
  // Small and jagged: a fine line keeps its white from being eaten.
  k.c.Shape(Polygon(beard), pal::white, k.fine, Ink());
  ShadeOver(k.c, Polygon(beard), k.fine, g.R(1.5f));
  k.c.Shape(Circle(g.X(20), g.Y(hy - 1), g.R(1.9f)), pal::white, k.fine, Ink());
  k.c.Shape(Circle(g.X(20.5f), g.Y(hy - 1), g.R(0.9f)), pal::red, 0, Ink());
  k.c.Shape(Circle(g.X(23), g.Y(hy + 1), g.R(1.7f)), LightOf(pal::red), k.fine, Ink());
  const float droop = 1.5f * std::sin(ph);
  Lit(k.c, Polygon({g(10, hy - 3), g(24, hy - 3), g(14 + droop, hy - 18), g(12, hy - 12)}), hat,
      k.line, g.R(1.5f));
  k.c.Shape(RoundBox(g.X(9.5f), g.Y(hy - 4), g.X(24.5f), g.Y(hy - 2), g.R(1)), ShadeOf(hat), k.fine,
            Ink());
}

// A body part thrown by a burst zombie walker: extra= head, torso, leg or
// arm, of the ant (set=ant) or the gnome (set=gnome).
void BodyPart(Ctx& k) {
  const float w = k.w, h = k.h, d = std::min(w, h) * 0.1f;
  const std::string part = Extra(k);
  const Rgb main = k.C(0), second = k.C(1);
  if (part == "head") {
    Lit(k.c, Circle(w / 2, h * 0.55f, std::min(w, h) * 0.38f), main, k.line, d);
    k.c.Shape(Circle(w * 0.62f, h * 0.5f, std::min(w, h) * 0.13f), pal::white, k.fine, Ink());
    if (k.s.params.count("hat"))
      Lit(k.c, Polygon({{w * 0.12f, h * 0.4f}, {w * 0.88f, h * 0.4f}, {w * 0.4f, 0}}), second,
          k.line, d);
  } else if (part == "torso") {
    const Sdf body = RoundBox(w * 0.15f, h * 0.1f, w * 0.85f, h * 0.9f, w * 0.2f);
    Lit(k.c, body, main, k.line, d);
    k.c.Shape(Intersect(Grown(body, -k.line), RoundBox(0, h * 0.62f, w, h * 0.72f, 0)), second, 0,
              Ink());
  } else if (part == "leg") {
    Lit(k.c,
        Union(Capsule({w * 0.45f, h * 0.1f}, {w * 0.45f, h * 0.8f}, w * 0.2f),
              Ellipse(w * 0.55f, h * 0.84f, w * 0.4f, h * 0.12f)),
        main, k.line, d);
  } else {  // arm
    Lit(k.c, Capsule({w * 0.15f, h * 0.5f}, {w * 0.7f, h * 0.5f}, h * 0.2f), main, k.line, d);
    k.c.Shape(Circle(w * 0.8f, h * 0.5f, h * 0.24f), second, k.fine, Ink());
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
