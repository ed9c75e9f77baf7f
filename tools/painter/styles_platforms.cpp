// Drawing styles of the moving platforms: the truck, the lift, the raft and
// the cable car with its cogs. Each platform's deck top lies on row 1 below
// its origin, where the carried hero's feet rest.
#include "style_kit.h"

namespace painter {

namespace {

// A wheel or cog turned by `turn` radians: rim, hub and `spokes` spokes.
void Wheel(Canvas& c, float cx, float cy, float r, Rgb rim, Rgb hub, int spokes, float turn,
           float o) {
  c.Shape(Circle(cx, cy, r), CircleBox(cx, cy, r), rim, o);
  c.Shape(Circle(cx, cy, r * 0.68f), CircleBox(cx, cy, r), LightOf(hub), o * 0.6f);
  for (int i = 0; i < spokes; ++i) {
    const float a = turn + i * 2 * kPi / spokes;
    Stick(c, {cx, cy}, {cx + std::cos(a) * r * 0.62f, cy + std::sin(a) * r * 0.62f}, r * 0.09f, hub,
          0);
  }
  Disc(c, cx, cy, r * 0.22f, hub, o * 0.6f);
}

// A toothed cog: `teeth` square teeth around a wheel.
void Cog(Canvas& c, float cx, float cy, float r, int teeth, float turn, Rgb metal, float o) {
  Sdf ring = Circle(cx, cy, r * 0.8f);
  for (int i = 0; i < teeth; ++i) {
    const float a = turn + i * 2 * kPi / teeth;
    const float tx = cx + std::cos(a) * r * 0.85f, ty = cy + std::sin(a) * r * 0.85f;
    ring = Union(ring, Rotate(RoundBox(tx - r * 0.16f, ty - r * 0.16f, tx + r * 0.16f,
                                       ty + r * 0.16f, r * 0.04f),
                              {tx, ty}, -a));
  }
  c.Shape(Subtract(ring, Circle(cx, cy, r * 0.28f)), CircleBox(cx, cy, r * 1.1f), metal, o);
  Disc(c, cx, cy, r * 0.16f, ShadeOf(ShadeOf(metal)), o * 0.5f);
}

// A flatbed truck: a bed over a chassis on four spoked wheels whose bottoms
// touch the ground 49 px below the deck. Frames turn the wheels clockwise,
// a quarter of a spoke gap each.
void Truck(Ctx& k) {
  const float w = k.w, h = k.h, o = k.line;
  const Rgb body = k.C(0), metal = k.C(1);
  const float turn = k.frame * (kPi / 2) / 4;
  // Chassis under the bed.
  RBox(k.c, 10, 10, w - 10, 32, 3, ShadeOf(body), o);
  // The bed: planks with a bright rim, flat on top.
  RBox(k.c, 2, 1, w - 2, 14, 3, body, o);
  k.c.Rect(6, 4, static_cast<int>(w) - 6, 6, LightOf(body));
  for (float bx = 18; bx < w - 8; bx += 16) k.c.Rect(int(bx), 7, int(bx) + 2, 12, ShadeOf(body));
  // Buffers at both ends.
  RBox(k.c, 0, 16, 8, 26, 2, metal, o);
  RBox(k.c, w - 8, 16, w, 26, 2, metal, o);
  const float wr = 10, wy = h - 3 - wr;
  for (float wx : {22.f, 48.f, w - 48, w - 22}) Wheel(k.c, wx, wy, wr, Ink(), metal, 4, turn, o);
}

// A steel lift deck over a turning cog (painted at half size: the lift is
// drawn at double scale). Frames turn the cog a quarter of a tooth each.
void LiftCog(Ctx& k) {
  const float w = k.w, h = k.h, o = k.line;
  const Rgb metal = k.C(0), stripe = k.C(1);
  const float turn = k.frame * (2 * kPi / 8) / 4;
  // Struts down to the cog.
  Stick(k.c, {7, 5}, {w / 2, h - 7}, 1.2f, ShadeOf(metal), o * 0.6f);
  Stick(k.c, {w - 7, 5}, {w / 2, h - 7}, 1.2f, ShadeOf(metal), o * 0.6f);
  Cog(k.c, w / 2, h - 7.5f, 6.5f, 8, turn, LightOf(metal), o);
  // The deck with warning stripes along its face.
  RBox(k.c, 0.5f, 0.5f, w - 0.5f, 6.5f, 1.5f, metal, o);
  for (float sx = 3; sx < w - 3; sx += 4)
    k.c.Shape(Polygon({{sx, 5.5f}, {sx + 2, 5.5f}, {sx + 3.5f, 2.5f}, {sx + 1.5f, 2.5f}}),
              {sx, 2, sx + 4, 6}, stripe, 0);
}

// A raft of two lashed logs with cut ends and three rope bindings.
void Raft(Ctx& k) {
  const float w = k.w, h = k.h, o = k.line;
  const Rgb wood = k.C(0), rope = k.C(1);
  RBox(k.c, 3, 10, w - 3, h - 1, 6, ShadeOf(wood), o);
  RBox(k.c, 1, 1, w - 1, 14, 6, wood, o);
  // Grain along the top log.
  for (float gx = 12; gx < w - 12; gx += 22) k.c.Rect(int(gx), 6, int(gx) + 10, 7, ShadeOf(wood));
  // Cut ends.
  for (float ex : {7.f, w - 7}) {
    k.c.Shape(Ellipse(ex, 7.5f, 4.5f, 5.5f), {ex - 5, 2, ex + 5, 13}, LightOf(wood), k.fine);
    k.c.Shape(Ellipse(ex, 7.5f, 1.8f, 2.4f), {ex - 2, 5, ex + 2, 10}, ShadeOf(wood), 0);
  }
  for (float rx : {w * 0.25f, w * 0.5f, w * 0.75f})
    RBox(k.c, rx - 3, 0, rx + 3, h - 1, 1.5f, rope, k.fine);
}

// A cradle car: a deck between two posts that meet in a yoke 80 px above
// it, hung from the cogs by a short rod. Only the deck is its box.
void CableCar(Ctx& k) {
  const float w = k.w, h = k.h, o = k.line;
  const Rgb body = k.C(0), metal = k.C(1);
  const float deck = h - 24;  // the origin row: the deck top is one below it
  Stick(k.c, {w / 2, 0}, {w / 2, 14}, 2.5f, metal, o * 0.7f);
  RBox(k.c, 4, 6, w - 4, 16, 4, metal, o);
  Stick(k.c, {8, 12}, {8, deck + 4}, 3, metal, o * 0.7f);
  Stick(k.c, {w - 8, 12}, {w - 8, deck + 4}, 3, metal, o * 0.7f);
  // A low rail between the posts.
  Stick(k.c, {8, deck - 18}, {w - 8, deck - 18}, 1.5f, LightOf(metal), o * 0.5f);
  // The deck and the car's painted underside.
  k.c.Shape(Polygon({{10, deck + 10}, {w - 10, deck + 10}, {w - 22, h - 1}, {22, h - 1}}),
            {10, deck + 10, w - 10, h}, ShadeOf(body), o);
  RBox(k.c, 1, deck + 1, w - 1, deck + 12, 3, body, o);
  k.c.Rect(5, int(deck) + 4, int(w) - 5, int(deck) + 6, LightOf(body));
  Disc(k.c, w / 2, h - 8, 3, LightOf(body), k.fine);
}

// Two grooved wheels in a bracket, turning all the time: a sixth of a tooth
// gap per frame.
void CableCogs(Ctx& k) {
  const float w = k.w, h = k.h, o = k.line;
  const Rgb metal = k.C(0), accent = k.C(1);
  const float turn = k.frame * (2 * kPi / 8) / 6;
  RBox(k.c, 4, 14, w - 4, 30, 3, ShadeOf(metal), o);
  Stick(k.c, {w / 2, 28}, {w / 2, h}, 2.5f, metal, o * 0.8f);
  for (float cx : {13.f, w - 13}) Cog(k.c, cx, 13, 11, 8, turn, accent, o);
  Disc(k.c, w / 2, 24, 3, accent, k.fine);
}

constexpr StyleRow kRows[] = {{"truck", Truck},
                              {"liftcog", LiftCog},
                              {"raft", Raft},
                              {"cablecar", CableCar},
                              {"cablecogs", CableCogs}};

}  // namespace

std::span<const StyleRow> PlatformStyles() { return kRows; }

}  // namespace painter
