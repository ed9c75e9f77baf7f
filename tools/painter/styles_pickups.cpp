// Drawing styles of the pickups.
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "style_kit.h"

namespace painter {

namespace {

// A style option as a whole number; `fallback` when the line has none.
int Param(const Ctx& k, const char* key, int fallback) {
  // A key that is present but holds no number gives 0 through atoi, not `fallback`; the fallback
  // is for a missing key alone.
  const auto it = k.s.params.find(key);
  return it == k.s.params.end() ? fallback : std::atoi(it->second.c_str());
}
// A missing key and an empty value both come back as an empty string, so callers cannot tell them
// apart.
std::string Extra(const Ctx& k) {
  const auto it = k.s.params.find("extra");
  return it == k.s.params.end() ? "" : it->second;
}

// Sand runs down over the frames; with full=N frame N shows it all run down.
void Hourglass(Ctx& k) {
  const float w = k.w, h = k.h, o = k.line;
  const Rgb wood = k.C(0), sand = k.C(1);
  const int full = Param(k, "full", 0);
  // With full=4, frame 2 gives 0.5 and frame 4 gives 1; frames past 4 go back to k.t. The test
  // full > 0 also keeps the division from dividing by zero, and the cast keeps it from being a
  // whole-number one.
  const float t = full > 0 && k.frame <= full ? static_cast<float>(k.frame) / full : k.t;
  const float top = 0.16f * h, bot = 0.84f * h, mid = h / 2;
  // The two halves share the edge at mid, which leaves a neck 0.08 of the width for the sand to
  // pass.
  Sdf glass =
      Union(Polygon({{0.2f * w, top}, {0.8f * w, top}, {0.54f * w, mid}, {0.46f * w, mid}}),
            Polygon({{0.46f * w, mid}, {0.54f * w, mid}, {0.8f * w, bot}, {0.2f * w, bot}}));
  k.c.Shape(glass, pal::glass, o, Ink());
  // Sand runs from the top bulb to the bottom one over the frames.
  const float left = 1.f - t;
  // The surface of the upper sand sinks from top + o at t = 0 to the neck at t = 1.
  const float ty = mid - (mid - top - o) * left;
  // y grows downwards, so this distance is negative just between ty and mid. Intersecting with the
  // glass gives the sand its slanted sides.
  k.c.Shape(Intersect(glass, [=](float, float y) { return std::max(ty - y, y - mid); }), sand, 0,
            Ink());
  // The factor 0.85 stops the heap short of the neck: at t = 1 its surface is at about 0.551h,
  // while the neck is at 0.5h.
  const float by = bot - (bot - mid) * 0.85f * t;
  k.c.Shape(Intersect(glass, [=](float, float y) { return by - y; }), sand, 0, Ink());
  // The falling stream ends on the heap's surface, and is left out when nothing has started to
  // fall or all has fallen.
  if (t > 0 && t < 1) k.c.Shape(Capsule({w / 2, mid}, {w / 2, by}, k.fine * 0.6f), sand, 0, Ink());
  Glint(k.c, 0.32f * w, top + 0.1f * h, 0.04f * w, 0.08f * h, 0.7f);
  // The wooden caps come last so that they cover the ends of the glass.
  Lit(k.c, RoundBox(0.1f * w, 0.04f * h, 0.9f * w, top + o, o), wood, o, o);
  Lit(k.c, RoundBox(0.1f * w, bot - o, 0.9f * w, 0.96f * h, o), wood, o, o);
}

// A key lying flat: a chunky ring on the left, the bit on the right, bold
// enough to read at the half size the game draws it.
void Key(Ctx& k) {
  const float w = k.w, h = k.h;
  const Rgb c = k.C(0);
  // One union gives one outline with no seams between the parts. The ring's radius follows the
  // height but the shaft's start follows the width, so the two meet only if h is more than 0.68w.
  const Sdf key = Union(
      Subtract(Circle(0.27f * w, 0.5f * h, 0.25f * h), Circle(0.27f * w, 0.5f * h, 0.08f * h)),
      Union(RoundBox(0.44f * w, 0.4f * h, 0.96f * w, 0.6f * h, 0.04f * w),
            Union(RoundBox(0.68f * w, 0.5f * h, 0.8f * w, 0.8f * h, 0.03f * w),
                  RoundBox(0.84f * w, 0.5f * h, 0.96f * w, 0.74f * h, 0.03f * w))));
  Lit(k.c, key, c, k.line, k.fine * 1.5f);
  Glint(k.c, 0.2f * w, 0.38f * h, 0.06f * h, 0.05f * h, 0.9f);
}

// --- food: one picture per kind (extra=...), standing on the frame's bottom -----

// Coordinates of the food pictures are fractions of the frame.
struct FoodPen {
  Ctx& k;
  // This default reads k, so k has to stay declared before it; FoodPen{k} then sets both.
  float lw = k.line;  // the game draws a dark copy under the food as its outer edge
  float X(float u) const { return u * k.w; }
  float Y(float v) const { return v * k.h; }
  // Radii scale by the width in both directions, so a disc stays round in a frame that is not
  // square. Positions still scale by width and height separately.
  float R(float r) const { return r * k.w; }
  // `line` multiplies the pen's outline width; details laid inside a lined shape pass 0.
  void Disc(float u, float v, float r, Rgb fill, float line = 1) const {
    k.c.Shape(Circle(X(u), Y(v), R(r)), fill, lw * line, Ink());
  }
  void Oval(float u, float v, float ru, float rv, Rgb fill, float line = 1) const {
    k.c.Shape(Ellipse(X(u), Y(v), R(ru), R(rv)), fill, lw * line, Ink());
  }
  void Poly(std::initializer_list<P> pts, Rgb fill, float line = 1) const {
    std::vector<P> v;
    for (P p : pts) v.push_back({X(p.x), Y(p.y)});
    k.c.Shape(Polygon(v), fill, lw * line, Ink());
  }
  void Box(float u0, float v0, float u1, float v1, float r, Rgb fill, float line = 1) const {
    k.c.Shape(RoundBox(X(u0), Y(v0), X(u1), Y(v1), R(r)), fill, lw * line, Ink());
  }
  void Stick(float u0, float v0, float u1, float v1, float r, Rgb fill, float line = 1) const {
    k.c.Shape(Capsule({X(u0), Y(v0)}, {X(u1), Y(v1)}, R(r)), fill, lw * line, Ink());
  }
  void Shine(float u, float v, float ru, float rv) const {
    Glint(k.c, X(u), Y(v), R(ru), R(rv), 0.7f);
  }
  // A four-cornered leaf from its foot (u, v) to its tip. As y grows downwards, negative angles
  // point up.
  void Leaf(float u, float v, float len, float angle, Rgb fill) const {
    const float ca = std::cos(angle), sa = std::sin(angle);
    const P a{X(u), Y(v)}, b{X(u + len * ca), Y(v + len * sa)};
    // The side corners lie 0.3 of the length off the middle, at right angles to the leaf. With
    // angle 0 and len 0.2 they are 0.06 of the width below and above it.
    const P m1{(a.x + b.x) / 2 - R(len * 0.3f) * sa, (a.y + b.y) / 2 + R(len * 0.3f) * ca};
    const P m2{(a.x + b.x) / 2 + R(len * 0.3f) * sa, (a.y + b.y) / 2 - R(len * 0.3f) * ca};
    k.c.Shape(Polygon({a, m1, b, m2}), fill, lw * 0.8f, Ink());
  }
};

void Strawberry(const FoodPen& f) {
  f.Poly({{0.2f, 0.42f}, {0.5f, 0.34f}, {0.8f, 0.42f}, {0.7f, 0.72f}, {0.5f, 0.9f}, {0.3f, 0.72f}},
         pal::red);
  // These unlined discs bulge past the polygon's straight edges and round off the shoulders, so
  // they must follow it.
  f.Disc(0.34f, 0.5f, 0.16f, pal::red, 0);
  f.Disc(0.66f, 0.5f, 0.16f, pal::red, 0);
  constexpr P kSeeds[] = {{0.3f, 0.48f}, {0.5f, 0.46f}, {0.7f, 0.48f}, {0.4f, 0.6f},
                          {0.6f, 0.6f},  {0.5f, 0.73f}, {0.33f, 0.62f}};
  for (P p : kSeeds) f.Oval(p.x, p.y, 0.018f, 0.03f, pal::yellow, 0);
  // The angles run from -0.1 pi to -0.9 pi, a fan even on both sides of straight up (i = 2).
  for (int i = 0; i < 5; ++i) f.Leaf(0.5f, 0.36f, 0.2f, -kPi * (0.1f + 0.2f * i), pal::leaf);
  f.Shine(0.33f, 0.47f, 0.05f, 0.03f);
}

void Pineapple(const FoodPen& f) {
  for (int i = 0; i < 5; ++i) f.Leaf(0.5f, 0.36f, 0.28f, -kPi * (0.25f + 0.125f * i), pal::green);
  f.Oval(0.5f, 0.64f, 0.24f, 0.26f, pal::gold);
  for (int i = -2; i <= 2; ++i) {
    // The stripes are clipped to an oval 0.02 smaller than the body, which keeps them off its
    // outline.
    f.k.c.Shape(Intersect(Ellipse(f.X(0.5f), f.Y(0.64f), f.R(0.22f), f.R(0.24f)),
                          Capsule({f.X(0.3f + i * 0.12f), f.Y(0.4f)},
                                  {f.X(0.6f + i * 0.12f), f.Y(0.9f)}, f.R(0.008f))),
                ShadeOf(ShadeOf(pal::gold)), 0, Ink());
    // The same stripes mirrored about u = 0.5; since i runs evenly from -2 to 2, the lattice comes
    // out symmetric.
    f.k.c.Shape(Intersect(Ellipse(f.X(0.5f), f.Y(0.64f), f.R(0.22f), f.R(0.24f)),
                          Capsule({f.X(0.7f + i * 0.12f), f.Y(0.4f)},
                                  {f.X(0.4f + i * 0.12f), f.Y(0.9f)}, f.R(0.008f))),
                ShadeOf(ShadeOf(pal::gold)), 0, Ink());
  }
  f.Shine(0.4f, 0.52f, 0.05f, 0.08f);
}

// A fruit of two round lobes, one over the other or side by side.
void TwoLobes(const FoodPen& f, P a, float ra, P b, float rb, Rgb fill) {
  // The lobes are joined before drawing, so the outline runs round the pair and does not cross
  // where they overlap.
  f.k.c.Shape(Union(Circle(f.X(a.x), f.Y(a.y), f.R(ra)), Circle(f.X(b.x), f.Y(b.y), f.R(rb))), fill,
              f.lw, Ink());
}

// A fruit's stalk with a leaf near its top.
void Stalk(const FoodPen& f, P from, P to, float leaf_angle, Rgb leaf) {
  // The leaf starts 0.04 below the stalk's tip and is drawn over the stalk.
  f.Stick(from.x, from.y, to.x, to.y, 0.024f, pal::brown);
  f.Leaf(to.x, to.y + 0.04f, 0.2f, leaf_angle, leaf);
}

void Pear(const FoodPen& f) {
  TwoLobes(f, {0.5f, 0.42f}, 0.15f, {0.5f, 0.68f}, 0.23f, pal::lime);
  Stalk(f, {0.5f, 0.3f}, {0.54f, 0.18f}, -0.3f, pal::leaf);
  f.Shine(0.42f, 0.6f, 0.05f, 0.09f);
}

void OrangeFruit(const FoodPen& f) {
  f.Disc(0.5f, 0.62f, 0.27f, pal::orange);
  // i % 3 picks the column and the whole-number i / 3 the row: i = 4 lands at (0.5, 0.7).
  for (int i = 0; i < 6; ++i)
    f.Disc(0.38f + (i % 3) * 0.12f, 0.56f + (i / 3) * 0.14f, 0.012f, ShadeOf(pal::orange), 0);
  Stalk(f, {0.5f, 0.36f}, {0.5f, 0.3f}, -0.4f, pal::leaf);
  f.Shine(0.4f, 0.52f, 0.07f, 0.05f);
}

void Melon(const FoodPen& f) {
  // A slice: rind, flesh and seeds.
  auto half = [&](float r) {
    // The second shape is negative below the middle row, so the lower half of the circle remains,
    // flat side up. y is captured by value, so the shape does not depend on the pen.
    return Intersect(Circle(f.X(0.5f), f.Y(0.5f), f.R(r)),
                     [y = f.Y(0.5f)](float, float py) { return y - py; });
  };
  // Each smaller half covers the one before, which leaves a green band of 0.07 and a white one of
  // 0.03. The order must go from large to small.
  f.k.c.Shape(half(0.4f), pal::green, f.lw, Ink());
  f.k.c.Shape(half(0.33f), pal::white, 0, Ink());
  f.k.c.Shape(half(0.3f), pal::red, 0, Ink());
  for (int i = 0; i < 5; ++i) {
    // From 0.2 pi to 0.8 pi the sine is positive, which keeps the seeds below the cut; i = 2 sits
    // at (0.5, 0.68).
    const float a = kPi * (0.2f + 0.15f * i);
    f.Oval(0.5f + 0.18f * std::cos(a), 0.5f + 0.18f * std::sin(a), 0.018f, 0.03f, pal::ink, 0);
  }
}

void Cherries(const FoodPen& f) {
  // Both stems meet at (0.52, 0.24). They are drawn before the fruits, which then hide their lower
  // ends.
  f.Stick(0.34f, 0.66f, 0.52f, 0.24f, 0.018f, pal::leaf, 0.6f);
  f.Stick(0.66f, 0.62f, 0.52f, 0.24f, 0.018f, pal::leaf, 0.6f);
  f.Leaf(0.52f, 0.24f, 0.22f, -0.2f, pal::green);
  f.Disc(0.34f, 0.72f, 0.16f, pal::crimson);
  f.Disc(0.66f, 0.68f, 0.16f, pal::red);
  f.Shine(0.3f, 0.67f, 0.04f, 0.03f);
  f.Shine(0.62f, 0.63f, 0.04f, 0.03f);
}

void Bananas(const FoodPen& f) {
  for (int i = 0; i < 3; ++i) {
    const float dy = i * 0.09f;
    // Taking a slightly larger, higher circle away leaves a crescent along the lower rim. Each
    // banana lies 0.09 further down and overlaps the one before.
    Sdf moon = Subtract(Circle(f.X(0.5f), f.Y(0.3f + dy), f.R(0.4f)),
                        Circle(f.X(0.5f), f.Y(0.12f + dy), f.R(0.42f)));
    // The trimming circle does not move with dy, so it cuts the tips of all three to one common
    // curve. The middle one is lighter to stand out from its neighbours.
    f.k.c.Shape(Intersect(moon, Circle(f.X(0.5f), f.Y(0.6f), f.R(0.4f))),
                i == 1 ? LightOf(pal::yellow) : pal::yellow, f.lw, Ink());
  }
  f.Stick(0.14f, 0.5f, 0.1f, 0.44f, 0.03f, pal::brown);
  f.Stick(0.86f, 0.5f, 0.9f, 0.44f, 0.03f, pal::brown);
}

void Apple(const FoodPen& f) {
  TwoLobes(f, {0.39f, 0.6f}, 0.22f, {0.61f, 0.6f}, 0.22f, pal::red);
  Stalk(f, {0.5f, 0.42f}, {0.54f, 0.26f}, -0.5f, pal::green);
  f.Shine(0.34f, 0.52f, 0.05f, 0.08f);
}

// A round cake: sponge, cream on top, a topping.
void RoundCake(const FoodPen& f, Rgb sponge, Rgb top, Rgb topping) {
  f.Box(0.16f, 0.5f, 0.84f, 0.9f, 0.06f, sponge);
  f.Box(0.16f, 0.64f, 0.84f, 0.7f, 0.0f, LightOf(sponge), 0);
  // This oval is centred on the sponge's top edge and hides it, turning the flat box into a round
  // cake.
  f.Oval(0.5f, 0.5f, 0.34f, 0.1f, top);
  // The unlined drips cover parts of the oval's lower outline, so the cream seems to run down the
  // side; they must come after it.
  for (int i = 0; i < 4; ++i) f.Oval(0.24f + i * 0.17f, 0.56f, 0.06f, 0.05f, top, 0);
  f.Disc(0.5f, 0.42f, 0.08f, topping);
  f.Shine(0.47f, 0.39f, 0.025f, 0.02f);
}

void CakeOrange(const FoodPen& f) {
  RoundCake(f, pal::tan, pal::orange, pal::orange);
  f.Leaf(0.5f, 0.36f, 0.14f, -0.6f, pal::leaf);
}

void Slice(const FoodPen& f) {
  f.Poly({{0.14f, 0.56f}, {0.86f, 0.4f}, {0.86f, 0.88f}, {0.14f, 0.88f}}, pal::tan);
  f.Poly({{0.14f, 0.66f}, {0.86f, 0.56f}, {0.86f, 0.62f}, {0.14f, 0.72f}}, pal::pink, 0);
  // The cream keeps a thickness of 0.07 along the sloping top: 0.56 to 0.63 on the left, 0.4 to
  // 0.47 on the right.
  f.Poly({{0.14f, 0.56f}, {0.86f, 0.4f}, {0.86f, 0.47f}, {0.14f, 0.63f}}, pal::cream, 0);
  f.Disc(0.72f, 0.36f, 0.07f, pal::red);
}

void CupCake(const FoodPen& f) {
  f.Poly({{0.24f, 0.6f}, {0.76f, 0.6f}, {0.68f, 0.9f}, {0.32f, 0.9f}}, pal::sky);
  // The pleats lean inwards with the cup: the outer ones go from 0.32 to 0.35 and from 0.68 to
  // 0.65.
  for (int i = 0; i < 4; ++i)
    f.Stick(0.32f + i * 0.12f, 0.64f, 0.35f + i * 0.1f, 0.86f, 0.01f, ShadeOf(pal::sky), 0);
  // The icing is stacked from the bottom up, each smaller layer overlapping the one under it.
  f.Oval(0.5f, 0.56f, 0.3f, 0.1f, pal::pink);
  f.Oval(0.5f, 0.46f, 0.22f, 0.09f, pal::pink);
  f.Oval(0.5f, 0.38f, 0.13f, 0.07f, pal::pink);
  f.Disc(0.5f, 0.28f, 0.07f, pal::red);
  f.Shine(0.42f, 0.44f, 0.05f, 0.02f);
}

void Donut(const FoodPen& f) {
  f.k.c.Shape(Subtract(Ellipse(f.X(0.5f), f.Y(0.66f), f.R(0.36f), f.R(0.24f)),
                       Ellipse(f.X(0.5f), f.Y(0.64f), f.R(0.1f), f.R(0.06f))),
              pal::tan, f.lw, Ink());
  // The icing's hole is larger than the dough's, so a rim of dough shows round it. The icing also
  // sits higher and is smaller, which bares the dough below.
  f.k.c.Shape(Subtract(Ellipse(f.X(0.5f), f.Y(0.62f), f.R(0.32f), f.R(0.19f)),
                       Ellipse(f.X(0.5f), f.Y(0.64f), f.R(0.13f), f.R(0.08f))),
              pal::brown, f.lw * 0.6f, Ink());
  const Rgb bits[] = {pal::pink, pal::yellow, pal::sky, pal::white};
  // Eight sprinkles stand 45 degrees apart on an oval between the hole and the icing's edge. With
  // four colours, opposite ones match.
  for (int i = 0; i < 8; ++i) {
    const float a = i * kPi / 4 + 0.3f;
    const float u = 0.5f + 0.23f * std::cos(a), v = 0.62f + 0.13f * std::sin(a);
    f.Stick(u - 0.02f, v, u + 0.02f, v - 0.015f, 0.012f, bits[i % 4], 0);
  }
}

void Cheesecake(const FoodPen& f) {
  f.Poly({{0.14f, 0.8f}, {0.86f, 0.8f}, {0.86f, 0.9f}, {0.14f, 0.9f}}, pal::brown);
  f.Poly({{0.14f, 0.52f}, {0.86f, 0.44f}, {0.86f, 0.8f}, {0.14f, 0.8f}}, pal::cream);
  // The topping follows the slope of the top edge at a constant depth of 0.08.
  f.Poly({{0.14f, 0.52f}, {0.86f, 0.44f}, {0.86f, 0.52f}, {0.14f, 0.6f}}, pal::red, 0);
  f.Disc(0.4f, 0.44f, 0.06f, pal::crimson);
  f.Disc(0.62f, 0.42f, 0.06f, pal::red);
}

void Blueberry(const FoodPen& f) {
  RoundCake(f, pal::cream, pal::violet, pal::blue);
  // Drawn after the cake, so the middle berry overlaps the foot of the topping.
  for (int i = 0; i < 3; ++i) f.Disc(0.32f + i * 0.18f, 0.5f, 0.045f, pal::blue, 0.5f);
}

void Knickerbocker(const FoodPen& f) {
  f.Poly({{0.22f, 0.3f}, {0.78f, 0.3f}, {0.62f, 0.76f}, {0.38f, 0.76f}}, pal::glass);
  // The fillings follow the taper of the glass: at 0.44 its left side is at about 0.269 and the
  // filling begins at 0.27. Changing the glass means changing these corners too.
  f.Poly({{0.27f, 0.44f}, {0.73f, 0.44f}, {0.68f, 0.58f}, {0.32f, 0.58f}}, pal::pink, 0);
  f.Poly({{0.32f, 0.58f}, {0.68f, 0.58f}, {0.64f, 0.7f}, {0.36f, 0.7f}}, pal::brown, 0);
  f.Stick(0.5f, 0.76f, 0.5f, 0.86f, 0.03f, pal::glass);
  f.Box(0.34f, 0.84f, 0.66f, 0.9f, 0.02f, pal::glass);
  f.Oval(0.5f, 0.28f, 0.26f, 0.1f, pal::cream);
  f.Oval(0.5f, 0.2f, 0.16f, 0.08f, pal::cream);
  f.Stick(0.62f, 0.22f, 0.74f, 0.06f, 0.03f, pal::sand);
  f.Disc(0.46f, 0.12f, 0.06f, pal::red);
}

void IceCream(const FoodPen& f) {
  f.Poly({{0.3f, 0.5f}, {0.7f, 0.5f}, {0.5f, 0.92f}}, pal::tan);
  for (int i = 0; i < 3; ++i) {
    // The stripes are clipped to the cone's own triangle, so its three corners must match the
    // polygon above.
    f.k.c.Shape(
        Intersect(
            Polygon({{f.X(0.3f), f.Y(0.5f)}, {f.X(0.7f), f.Y(0.5f)}, {f.X(0.5f), f.Y(0.92f)}}),
            Capsule({f.X(0.2f + i * 0.15f), f.Y(0.5f)}, {f.X(0.5f + i * 0.15f), f.Y(0.95f)},
                    f.R(0.006f))),
        ShadeOf(ShadeOf(pal::tan)), 0, Ink());
  }
  // The scoops go from the bottom up, and the first hides the cone's upper edge.
  f.Disc(0.5f, 0.44f, 0.2f, pal::cream);
  f.Disc(0.5f, 0.28f, 0.16f, pal::pink);
  f.Disc(0.52f, 0.14f, 0.05f, pal::red);
  f.Shine(0.44f, 0.24f, 0.04f, 0.03f);
}

void Food(Ctx& k) {
  struct Row {
    const char* name;
    void (*draw)(const FoodPen&);
  };
  // Names are compared exactly, letter case and spaces included. A new food needs a function
  // taking the pen and a row here.
  static constexpr Row kFoods[] = {
      {"strawberry", Strawberry}, {"pineapple", Pineapple}, {"pear", Pear},
      {"orange", OrangeFruit},    {"melon", Melon},         {"cherries", Cherries},
      {"bananas", Bananas},       {"apple", Apple},         {"cakeorange", CakeOrange},
      {"slice", Slice},           {"cupcake", CupCake},     {"donut", Donut},
      {"cheesecake", Cheesecake}, {"blueberry", Blueberry}, {"knickerbocker", Knickerbocker},
      {"icecream", IceCream},
  };
  // extra=apple,slice paints one food per frame, in turn.
  std::vector<std::string> names;
  std::stringstream list(Extra(k));
  // Nothing is trimmed: "apple, slice" yields " slice", which matches no row. An empty text yields
  // no names, and a comma at the end adds none.
  for (std::string n; std::getline(list, n, ',');) names.push_back(n);
  // With two names, frame 5 takes index 1. The empty check also prevents a modulo by zero.
  const std::string extra = names.empty() ? "" : names[static_cast<size_t>(k.frame) % names.size()];
  const FoodPen pen{k};
  for (const Row& r : kFoods)
    if (extra == r.name) return r.draw(pen);
  // The named foods use fixed palette colours, so the style's own colour counts here alone.
  pen.Disc(0.5f, 0.6f, 0.3f, k.C(0));  // an unknown food: a plain round one
}

// A glowing ball of plasma with arcs that crawl round it over the frames.
void Plasma(Ctx& k) {
  const float w = k.w, h = k.h, cx = w / 2, cy = h / 2;
  const float r = std::min(w, h) * 0.4f;
  const Rgb c = k.C(0);
  k.c.Glow(cx, cy, std::min(w, h) / 2, c, 0.7f);
  Lit(k.c, Circle(cx, cy, r), c, k.line, r * 0.2f);
  k.c.Shape(Circle(cx, cy, r * 0.62f), LightOf(c), 0, Ink());
  for (int arc = 0; arc < 3; ++arc) {
    // The arcs start a third of a turn apart, and k.t going from 0 to 1 turns them once round, so
    // the cycle closes.
    const float a0 = k.t * 2 * kPi + arc * 2 * kPi / 3;
    P prev{cx, cy};
    for (int s = 1; s <= 4; ++s) {
      // Odd steps swing forward and even ones back, which makes the zigzag. The fourth step
      // reaches 0.96r, still within the ball.
      const float a = a0 + (s % 2 ? 0.35f : -0.2f);
      const P next{cx + std::cos(a) * r * 0.24f * s, cy + std::sin(a) * r * 0.24f * s};
      k.c.Shape(Capsule(prev, next, k.fine), pal::white, 0, Ink(), 0.9f);
      prev = next;
    }
  }
  // The core is drawn after the arcs to hide the point where they all start.
  k.c.Shape(Circle(cx, cy, r * 0.22f), pal::white, 0, Ink());
  Glint(k.c, cx - r * 0.4f, cy - r * 0.45f, r * 0.2f, r * 0.12f, 0.7f);
}

// A treasure chest: frame 0 shut, frame 1 with its lid thrown back over
// gold. It fills the frame's width and stands on its bottom row, as wide as
// it is high and a quarter.
void Chest(Ctx& k) {
  const float w = k.w, o = k.line;
  // In a 100 by 100 frame h is 80 and y0 is 20: the spare rows stay empty above the chest. Y()
  // maps 0 to 1 onto the chest's height, not the frame's.
  const float h = std::min(k.h, w / 1.25f), y0 = k.h - h;
  auto Y = [&](float v) { return y0 + v * h; };
  const Rgb wood = k.C(0), band = k.C(1);
  // Any frame other than 1 is drawn shut.
  const bool open = k.frame == 1;
  const float lid_top = Y(0.16f), body_top = Y(0.45f), bottom = k.h - o / 2;
  if (open) {
    // The lid stands up behind, gold shines out of the box.
    k.c.Shape(RoundBox(0.14f * w, Y(0.02f), 0.86f * w, body_top, o), ShadeOf(wood), o, Ink());
    k.c.Glow(w / 2, body_top, 0.45f * w, pal::yellow, 0.9f);
    // Coins 0.14w apart with radius 0.09w overlap into a heap, and the odd ones sit slightly
    // higher.
    for (int i = 0; i < 5; ++i)
      Lit(k.c, Circle((0.22f + i * 0.14f) * w, body_top - 0.02f * h * (i % 2), 0.09f * w), band,
          k.fine, 0.03f * w);
  } else {
    Lit(k.c,
        Intersect(RoundBox(0.08f * w, lid_top, 0.92f * w, body_top + o, 0.2f * w),
                  [y = body_top + o](float, float py) { return py - y; }),
        wood, o, 0.06f * h);
    k.c.Shape(RoundBox(0.44f * w, lid_top, 0.56f * w, body_top, 0), band, k.fine, Ink());
  }
  // The box comes after either lid, so it covers the lower part of the gold or the shut lid's
  // bottom edge; the bands and the lock then go on top.
  Lit(k.c, RoundBox(0.08f * w, body_top, 0.92f * w, bottom, o * 0.8f), wood, o, 0.08f * h);
  k.c.Shape(RoundBox(0.08f * w, body_top, 0.92f * w, body_top + 0.12f * h, 0), band, k.fine, Ink());
  k.c.Shape(RoundBox(0.2f * w, body_top, 0.28f * w, bottom, 0), band, k.fine, Ink());
  k.c.Shape(RoundBox(0.72f * w, body_top, 0.8f * w, bottom, 0), band, k.fine, Ink());
  k.c.Shape(RoundBox(0.43f * w, body_top + 0.06f * h, 0.57f * w, body_top + 0.3f * h, o * 0.5f),
            LightOf(band), k.fine, Ink());
}

// A coin spinning about its upright axis, the origin at its foot.
void Spinner(Ctx& k) {
  const float w = k.w, o = k.line;
  // The height is bounded by the frame's width as well as the origin. With w = 32, yorigin = 40
  // and o = 2, ry is 14 and the centre 24, so the coin ends at 38 and its outline room at 40.
  const float ry = std::min(w / 2, static_cast<float>(k.s.yorigin) / 2) - o;
  SpinCoin(k.c, w / 2, k.s.yorigin - ry - o, w / 2 - o, ry, k.t, k.C(0), o, k.fine);
}

// The heart to pick up: it beats, and a glint runs over it once a cycle.
void HeartPickup(Ctx& k) {
  const float w = k.w, h = k.h;
  // The size swings between 0.82 and 0.98 of the frame, so the heart stays smaller than the frame.
  const float beat = 0.9f + 0.08f * std::sin(k.t * 2 * kPi);
  const Sdf heart = HeartShape(w / 2, h / 2, w * beat, h * beat);
  Lit(k.c, heart, k.C(0), k.line, 0.14f * w);
  const float r = 0.24f * w * beat;
  Glint(k.c, w / 2 - 0.2f * w * beat, h / 2 - 0.2f * h * beat, r * 0.35f, r * 0.22f);
  // The glint goes from 0.15 to 0.85 across the heart and from 0.3 to 0.6 down it. Scaling by beat
  // keeps it in step with the pulse.
  const float gx = w / 2 + (0.15f + 0.7f * k.t - 0.5f) * w * beat;
  const float gy = h / 2 + (0.3f + 0.3f * k.t - 0.5f) * h * beat, gs = r * 0.45f;
  // The heart is shrunk by the outline's width before clipping, so the star does not paint over
  // the outline.
  k.c.Shape(Intersect(Grown(heart, -k.line), Polygon(StarPoints(gx, gy, 4, gs, gs * 0.3f, 0))),
            pal::white, 0, Ink());
}

constexpr StyleRow kRows[] = {
    {"hourglass", Hourglass}, {"key", Key},         {"foodpickup", Food},        {"plasma", Plasma},
    {"treasurechest", Chest}, {"spinner", Spinner}, {"heartpickup", HeartPickup}};

}  // namespace

// The span points into a constant array that lives as long as the program, so callers may keep it.
std::span<const StyleRow> PickupStyles() { return kRows; }

}  // namespace painter
