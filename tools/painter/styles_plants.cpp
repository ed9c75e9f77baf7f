// Drawing styles of the spitting plant and its parts, the spit, the
// wriggler, the blob, the fire bomb and its flames. The plant faces left
// and stands on the frame's bottom row; the spit flies right; the wriggler
// grows up from the bottom row. Pictures the game tints (the spit, the
// wriggler) are painted pale so the tint shows.
#include <string>

#include "style_kit.h"

namespace painter {

namespace {

// A leaf: a pointed oval along a stalk from a to b, with its midrib.
void Leaf(Ctx& k, P a, P b, float width, Rgb col, float o) {
  const P mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
  const float len = std::hypot(b.x - a.x, b.y - a.y);
  const float ang = std::atan2(b.y - a.y, b.x - a.x);
  k.c.Shape(Rotate(Ellipse(mid.x, mid.y, len / 2, width), mid, -ang), col, o, Ink());
  k.c.Shape(Capsule(a, b, std::max(0.5f, width * 0.12f)), Darker(col, 0.3f), 0, Ink());
}

// The plant's head facing left: a bulb with lips that close, open, or gape.
void PlantHead(Ctx& k, P c, float r, int mouth, Rgb skin, Rgb lips, float o) {
  k.c.Shape(Circle(c.x, c.y, r), skin, o, Ink());
  k.c.Shape(Circle(c.x + r * 0.3f, c.y - r * 0.35f, r * 0.28f), pal::yellow, o * 0.5f, Ink());
  k.c.Shape(Circle(c.x + r * 0.22f, c.y - r * 0.35f, r * 0.12f), Ink(), 0, Ink());
  if (mouth == 0) {  // puffed cheeks, lips shut
    k.c.Shape(Ellipse(c.x - r * 0.75f, c.y + r * 0.2f, r * 0.35f, r * 0.25f), lips, o * 0.6f,
              Ink());
    return;
  }
  const float open = mouth == 1 ? 0.35f : 0.6f;
  k.c.Shape(Ellipse(c.x - r * 0.8f, c.y + r * 0.2f, r * 0.45f, r * open), lips, o * 0.7f, Ink());
  k.c.Shape(Ellipse(c.x - r * 0.85f, c.y + r * 0.2f, r * 0.28f, r * open * 0.65f), pal::crimson, 0,
            Ink());
}

// The spitting plant. Frame 0 is a bud in a mound of earth, frames 1-5 rise
// on a growing stem, 6 stands risen, 7 winds up, 8 opens, 9 spits wide.
void SpitPlant(Ctx& k) {
  const float S = std::min(k.w / 80.f, k.h / 80.f), o = k.ow * 0.7f;
  auto G = [&](float x, float y) { return P{x * S, y * S}; };
  const Rgb skin = k.C(0), leaf = k.C(1), lips = k.C(2);
  const float rise = std::min(k.frame, 5) / 5.f;
  const float top = 80 - 10 - 36 * rise;  // the head's middle
  if (k.frame > 0) {
    // A stem curving up to the head, two broad leaves at its foot and one
    // higher up once it has risen.
    const P foot = G(41, 78), head = G(39, top + 6);
    const P bend = G(44 + 3 * rise, (78 + top) / 2);
    k.c.Shape(Union(Capsule(foot, bend, 2.6f * S), Capsule(bend, head, 2.3f * S)), leaf, o * 0.7f,
              Ink());
    const float spread = 8 + 8 * rise;
    Leaf(k, G(41, 76), G(41 - spread, 70 - 4 * rise), (3 + 2.5f * rise) * S, Lighter(leaf, 0.15f),
         o * 0.6f);
    Leaf(k, G(42, 76), G(42 + spread, 71 - 3 * rise), (3 + 2.5f * rise) * S, leaf, o * 0.6f);
    if (rise > 0.5f)
      Leaf(k, bend, G(44 + 3 * rise + 10 * rise, (78 + top) / 2 - 8), 3.5f * S,
           Lighter(leaf, 0.25f), o * 0.6f);
  }
  // A mound of earth it breaks out of.
  k.c.Shape(Intersect(Ellipse(40 * S, 80 * S, 22 * S, 8 * S), RoundBox(0, 0, k.w, 80 * S, 0)),
            pal::brown, o, Ink());
  if (k.frame == 0) {
    k.c.Shape(Ellipse(40 * S, 71 * S, 5 * S, 4 * S), skin, o, Ink());
    return;
  }
  const int mouth = k.frame == 9 ? 2 : k.frame == 8 ? 1 : k.frame == 7 ? 0 : 1;
  // Frame 6 stands a little taller than the end of the rise (5).
  const float stand = k.frame == 6 ? 2.f : 0.f;
  PlantHead(k, G(38, top - stand), (6 + 8 * rise) * S, mouth, skin, lips, o);
}

// The parts of a burst plant: extra=head or leaf (n=1-3 for three sizes).
void PlantPart(Ctx& k) {
  const float w = k.w, h = k.h, o = k.ow * 0.7f;
  if (LineParam(k, "extra") == "head") {
    PlantHead(k, {w / 2, h / 2}, std::min(w, h) * 0.38f, 1, k.C(0), k.C(1), o);
    return;
  }
  const float n = LineParam(k, "n").empty() ? 1 : std::stof(LineParam(k, "n"));
  Leaf(k, {w * 0.1f, h * 0.6f}, {w * 0.9f, h * 0.4f}, h * (0.18f + n * 0.05f), k.C(0), o);
}

// A glob of spit flying right, drips trailing it; its frames wobble.
void SpitGlob(Ctx& k) {
  const float w = k.w, h = k.h, o = k.ow * 0.5f;
  const Rgb col = k.C(0);
  const float wob = std::sin(k.frame * 2.1f) * h * 0.06f;
  for (int d = 0; d < 3; ++d)
    Disc(k.c, w * (0.12f + d * 0.14f), h * (0.5f + (d % 2 ? 0.15f : -0.12f)) + wob,
         h * (0.07f + d * 0.03f), col, o);
  k.c.Shape(Ellipse(w * 0.65f, h / 2, w * 0.28f + wob, h * 0.34f - wob), col, o, Ink());
  k.c.Shape(Ellipse(w * 0.72f, h * 0.4f, w * 0.08f, h * 0.1f), pal::white, 0, Ink());
}

// A tentacle growing up from the bottom row, thinning to its tip, with
// suckers; frames 0-4 bend it from left to right.
void Wriggly(Ctx& k) {
  const float w = k.w, h = k.h, o = k.ow * 0.7f;
  const Rgb skin = k.C(0), sucker = k.C(1);
  const float bend = (k.frame / 4.f - 0.5f) * 2;  // -1 .. 1
  constexpr int kBeads = 12;
  std::vector<P> spine;
  for (int s = 0; s <= kBeads; ++s) {
    const float t = s / static_cast<float>(kBeads);
    spine.push_back(
        {w / 2 + bend * w * 0.28f * t * t + std::sin(t * 5) * w * 0.04f, h - 1 - t * (h - 4)});
  }
  Sdf body = Circle(spine[0].x, spine[0].y, w * 0.3f);
  for (int s = 1; s <= kBeads; ++s) {
    const float r = w * (0.3f - 0.24f * s / kBeads);
    body = Union(body, Capsule(spine[s - 1], spine[s], r));
  }
  k.c.Shape(body, skin, o, Ink());
  for (int s = 1; s < kBeads - 1; s += 2) {
    const float r = w * (0.07f - 0.04f * s / kBeads);
    k.c.Shape(Circle(spine[s].x + w * 0.1f, spine[s].y, r), sucker, o * 0.4f, Ink());
  }
}

// The blob: a jelly mound on the bottom row with a shine, two eyes and a
// drooling mouth.
void Blob(Ctx& k) {
  const float w = k.w, h = k.h, o = k.ow * 0.8f;
  const Rgb jelly = k.C(0), dark = k.C(1);
  k.c.Shape(Union(Ellipse(w / 2, h * 0.62f, w * 0.44f, h * 0.36f),
                  RoundBox(w * 0.06f, h * 0.7f, w * 0.94f, h - 1, h * 0.1f)),
            jelly, o, Ink());
  k.c.Shape(Ellipse(w * 0.36f, h * 0.42f, w * 0.1f, h * 0.06f), Lighter(jelly, 0.5f), 0, Ink());
  for (int e = -1; e <= 1; e += 2) {
    Disc(k.c, w * (0.5f + e * 0.14f), h * 0.55f, w * 0.08f, pal::white, o * 0.5f);
    Disc(k.c, w * (0.5f + e * 0.14f), h * 0.56f, w * 0.035f, Ink(), 0);
  }
  k.c.Shape(Ellipse(w / 2, h * 0.76f, w * 0.16f, h * 0.06f), dark, o * 0.5f, Ink());
  k.c.Shape(Capsule({w * 0.56f, h * 0.78f}, {w * 0.57f, h * 0.88f}, w * 0.02f),
            Lighter(jelly, 0.3f), 0, Ink());
}

// Flames licking up from a round heart: three tongues, the middle one
// tallest, swaying and flickering over the frames; a yellow core inside.
void Flames(Ctx& k) {
  const float w = k.w, h = k.h;
  const Rgb outer = k.C(0), inner = k.C(1);
  for (int pass = 0; pass < 2; ++pass) {
    const float sc = pass == 0 ? 1.f : 0.55f;
    const float cy = h * 0.68f;
    Sdf fire = Circle(w / 2, cy, w * 0.26f * sc);
    for (int t = -1; t <= 1; ++t) {
      const float flick = std::sin(k.t * 2 * kPi * (t == 0 ? 2 : 1) + t * 1.7f);
      const float tall = (t == 0 ? 0.62f : 0.4f) + 0.06f * flick;
      const P base{w / 2 + t * w * 0.14f * sc, cy};
      const P tip{w / 2 + t * w * 0.2f * sc + flick * w * 0.05f, cy - h * tall * sc};
      // A tongue: a cone from a wide base to a point.
      fire = Union(
          fire,
          Polygon({{base.x - w * 0.12f * sc, base.y}, {base.x + w * 0.12f * sc, base.y}, tip}));
    }
    k.c.Shape(fire, pass == 0 ? outer : inner, 0, Ink());
  }
}

// A fire bomb: a cube with a lit fuse, its faces shaded.
void CubeBomb(Ctx& k) {
  const float w = k.w, h = k.h, o = k.ow * 0.7f;
  const Rgb face = k.C(0), top = k.C(1);
  Poly(k.c,
       {{w * 0.2f, h * 0.35f}, {w * 0.7f, h * 0.35f}, {w * 0.7f, h * 0.9f}, {w * 0.2f, h * 0.9f}},
       face, o);
  Poly(k.c,
       {{w * 0.2f, h * 0.35f},
        {w * 0.35f, h * 0.22f},
        {w * 0.85f, h * 0.22f},
        {w * 0.7f, h * 0.35f}},
       top, o);
  Poly(
      k.c,
      {{w * 0.7f, h * 0.35f}, {w * 0.85f, h * 0.22f}, {w * 0.85f, h * 0.77f}, {w * 0.7f, h * 0.9f}},
      Darker(face, 0.3f), o);
  k.c.Shape(Capsule({w * 0.52f, h * 0.28f}, {w * 0.62f, h * 0.08f}, w * 0.04f), pal::grey, 0,
            Ink());
  k.c.Glow(w * 0.64f, h * 0.07f, w * 0.16f, pal::white, 0.9f);
}

constexpr StyleRow kRows[] = {{"spitplant", SpitPlant}, {"plantpart", PlantPart},
                              {"spitglob", SpitGlob},   {"wriggly", Wriggly},
                              {"jellyblob", Blob},      {"flames", Flames},
                              {"cubebomb", CubeBomb}};

}  // namespace

std::span<const StyleRow> PlantStyles() { return kRows; }

}  // namespace painter
