// Drawing styles of the props: the checkpoint stone, and the trunk and tube
// pieces that dress the levels (their frames are variants, not animation).
#include "style_kit.h"

namespace painter {

namespace {

// A missing key yields an empty string, so a caller comparing the result falls to its ordinary
// look: a stone without state is lit, and pieces without set get neither palm bark nor stripes.
std::string Param(const Ctx& k, const char* key) {
  const auto it = k.s.params.find(key);
  return it == k.s.params.end() ? std::string() : it->second;
}

// A carved stone on a plinth holding a floating crystal; lit, the crystal
// glows and turns, dark (state=off) it is dull and still. Stands on its
// bottom row.
void MemorySpot(Ctx& k) {
  // Sizes are plain pixels, not fractions of the frame. At the top of its bob the crystal's point
  // reaches h - 66 - 3 - 18.2, so a lit stone needs a frame about 88 px high.
  const float w = k.w, h = k.h, o = k.line;
  const Rgb stone = k.C(0), glow = k.C(1);
  const bool lit = Param(k, "state") != "off";
  RBox(k.c, 6, h - 16, w - 6, h - 1, 4, ShadeOf(stone), o);
  k.c.Shape(Polygon({{14, h - 15}, {w - 14, h - 15}, {w - 20, h - 44}, {20, h - 44}}),
            {14, h - 44, w - 14, h - 15}, stone, o);
  k.c.Shape(Polygon({{w / 2 - 6, h - 38}, {w / 2 + 6, h - 38}, {w / 2, h - 22}}),
            {w / 2 - 6, h - 38, w / 2 + 6, h - 22}, ShadeOf(stone), 0);
  // At the bottom of the bob the crystal's tip is at h - 66 + 3 + 18.2 = h - 44.8, just clear of
  // the stone's top at h - 44, so a larger bob or r would sink it into the stone.
  const float bob = lit ? 3 * std::sin(k.t * 2 * kPi) : 0;
  const float cy = h - 66 + bob, r = 13;
  if (lit) k.c.Glow(w / 2, cy, 30, glow, 0.55f);
  const float spin = lit ? std::cos(k.t * kPi) : 1;  // a half turn per cycle, mirrored
  // The floor of 0.25 leaves the crystal 3.25 px to either side at k.t = 0.5, where the cosine is
  // zero and the shape would vanish.
  const float rx = r * std::max(0.25f, std::fabs(spin));
  const Rgb crystal = lit ? glow : LightOf(pal::grey);
  k.c.Shape(
      Polygon({{w / 2, cy - r * 1.4f}, {w / 2 + rx, cy}, {w / 2, cy + r * 1.4f}, {w / 2 - rx, cy}}),
      {w / 2 - r, cy - r * 1.5f, w / 2 + r, cy + r * 1.5f}, crystal, o);
  k.c.Shape(Polygon({{w / 2, cy - r * 1.2f}, {w / 2 + rx * 0.5f, cy}, {w / 2, cy}}),
            {w / 2 - r, cy - r * 1.5f, w / 2 + r, cy}, LightOf(LightOf(crystal)), 0);
}

// --- trunk pieces -----------------------------------------------------------

void Bark(Canvas& c, float x0, float y0, float x1, float y1, Rgb wood, bool palm, float o) {
  Lit(c, RoundBox(x0, y0, x1, y1, palm ? 6 : 4), wood, o, 5);
  if (palm) {
    for (float y = y0 + 8; y < y1 - 4; y += 12)
      c.Shape(Capsule({x0 + 3, y}, {x1 - 3, y + 3}, 1.2f), {x0, y - 2, x1, y + 5}, ShadeOf(wood),
              0);
  } else {
    // With the trunk from 46 to 82, x takes 53, 62 and 71, giving three grain lines; the next, 80,
    // fails the test against 77.
    for (float x = x0 + 7; x < x1 - 5; x += 9)
      c.Shape(Capsule({x, y0 + 6}, {x + 2, y1 - 6}, 1), {x - 2, y0, x + 4, y1}, ShadeOf(wood), 0);
  }
}

void Leaves(Canvas& c, float cx, float cy, float r, Rgb leaf, bool palm, float o) {
  if (palm) {
    for (int i = 0; i < 6; ++i) {
      // The six fronds fan over the upper half, from -pi (left) to 0 (right), as y grows
      // downwards. The added r * 0.3 makes them droop: with r = 46 the outermost tips hang 13.8 px
      // below the centre.
      const float a = -kPi + i * kPi / 5;
      const P tip{cx + std::cos(a) * r, cy + std::sin(a) * r * 0.6f + r * 0.3f};
      Lit(c, Capsule({cx, cy}, tip, r * 0.16f), CapsuleBox({cx, cy}, tip, r * 0.2f), leaf, o, 2);
    }
  } else {
    for (P p :
         {P{cx - r * 0.5f, cy + r * 0.1f}, P{cx + r * 0.5f, cy + r * 0.1f}, P{cx, cy - r * 0.3f}})
      Lit(c, Circle(p.x, p.y, r * 0.55f), CircleBox(p.x, p.y, r * 0.55f), leaf, o, r * 0.12f);
  }
}

// Eight pieces on a 128-px square whose top-left is the placement cell: a
// plain trunk, left and right branches, roots, a crown, a knot hole, a
// stump and a fallen log. set=palm paints the football set's palms.
void TrunkFix(Ctx& k) {
  const float w = k.w, h = k.h, o = k.line;
  const Rgb wood = k.C(0), leaf = k.C(1);
  const bool palm = Param(k, "set") == "palm";
  const float tx0 = w / 2 - 18, tx1 = w / 2 + 18;
  switch (k.frame) {
    case 0:
      Bark(k.c, tx0, 0, tx1, h, wood, palm, o);
      break;
    case 1:
    case 2: {
      const float dir = k.frame == 1 ? -1 : 1;
      // The branch starts on the trunk's axis and is painted before the bark, which hides the
      // joint; the leaves go last to cover its tip.
      const P a{w / 2, h * 0.55f}, b{w / 2 + dir * 52, h * 0.22f};
      Lit(k.c, Capsule(a, b, 8), CapsuleBox(a, b, 8), wood, o, 3);
      Bark(k.c, tx0, 0, tx1, h, wood, palm, o);
      Leaves(k.c, b.x, b.y, 18, leaf, palm, o);
      break;
    }
    case 3:
      // The roots start at most 12 px from the axis, inside the trunk's half width of 18, so the
      // bark painted afterwards hides their tops.
      for (float dx : {-40.f, -20.f, 20.f, 40.f})
        k.c.Shape(Capsule({w / 2 + dx * 0.3f, h * 0.6f}, {w / 2 + dx, h - 4}, 7),
                  {0, h * 0.5f, w, h}, wood, o);
      Bark(k.c, tx0, 0, tx1, h * 0.85f, wood, palm, o);
      break;
    case 4:
      Bark(k.c, tx0, h * 0.35f, tx1, h, wood, palm, o);
      Leaves(k.c, w / 2, h * 0.3f, 46, leaf, palm, o);
      break;
    case 5:
      Bark(k.c, tx0, 0, tx1, h, wood, palm, o);
      k.c.Shape(Ellipse(w / 2, h * 0.45f, 8, 12), {w / 2 - 9, h * 0.3f, w / 2 + 9, h * 0.6f},
                ShadeOf(ShadeOf(wood)), o);
      break;
    case 6:
      Bark(k.c, tx0, h * 0.55f, tx1, h, wood, palm, o);
      k.c.Shape(Polygon({{tx0, h * 0.55f + 2},
                         {w / 2 - 6, h * 0.45f},
                         {w / 2, h * 0.55f},
                         {w / 2 + 8, h * 0.43f},
                         {tx1, h * 0.55f + 2}}),
                {tx0, h * 0.4f, tx1, h * 0.6f}, LightOf(wood), o);
      break;
    default: {
      RBox(k.c, 4, h - 44, w - 4, h - 8, 16, wood, o);
      k.c.Shape(Ellipse(w - 18, h - 26, 12, 16), {w - 32, h - 44, w - 4, h - 8}, LightOf(wood), o);
      k.c.Shape(Ellipse(w - 18, h - 26, 5, 7), {w - 24, h - 34, w - 12, h - 18}, ShadeOf(wood), 0);
      break;
    }
  }
}

// --- tube pieces ------------------------------------------------------------

void Tube(Canvas& c, P a, P b, float r, Rgb col, float o) {
  c.Shape(Capsule(a, b, r), CapsuleBox(a, b, r), col, o);
  // The highlight moves left on an upright tube and up on a level one, by 7.2 px for r = 16. The
  // exact comparison works because callers give both ends the same coordinate.
  const P off{a.x == b.x ? -r * 0.45f : 0, a.y == b.y ? -r * 0.45f : 0};
  c.Shape(Capsule({a.x + off.x, a.y + off.y}, {b.x + off.x, b.y + off.y}, r * 0.2f),
          CapsuleBox(a, b, r), LightOf(col), 0);
}

// For a level pipe across is true: the band is then 10 px long and stands 4 px proud of the pipe
// above and below.
void Collar(Canvas& c, float cx, float cy, bool across, float r, Rgb col, float o) {
  if (across)
    RBox(c, cx - 5, cy - r - 4, cx + 5, cy + r + 4, 2, ShadeOf(col), o);
  else
    RBox(c, cx - r - 4, cy - 5, cx + r + 4, cy + 5, 2, ShadeOf(col), o);
}

// Four pieces on a 128-px square: a level run, an upright, an elbow and a
// tee. set=oxa paints the football set's striped pipes.
void TubeFix(Ctx& k) {
  // The frame has to be square, because m is the middle in both directions. The tubes end on the
  // frame's edges with their round ends outside, so neighbouring pieces meet at full width.
  const float w = k.w, h = k.h, r = 16, m = w / 2, o = k.line;
  const Rgb col = k.C(0);
  const P left{0, m}, right{w, m}, top{m, 0}, bottom{m, h}, mid{m, m};
  // A new case must set this too, because the stripe loop reads it after the switch. The radius r
  // - 3 keeps the stripes off the outline.
  Sdf inner;  // the pipe's inside, for the stripes
  switch (k.frame) {
    case 0:
      Tube(k.c, left, right, r, col, o);
      Collar(k.c, 14, m, true, r, col, o);
      Collar(k.c, w - 14, m, true, r, col, o);
      inner = Capsule(left, right, r - 3);
      break;
    case 1:
      Tube(k.c, top, bottom, r, col, o);
      Collar(k.c, m, 14, false, r, col, o);
      Collar(k.c, m, h - 14, false, r, col, o);
      inner = Capsule(top, bottom, r - 3);
      break;
    case 2:
      Tube(k.c, left, mid, r, col, o);
      Tube(k.c, mid, bottom, r, col, o);
      Disc(k.c, m, m, r + 3, ShadeOf(col), o);
      inner = Union(Capsule(left, {m - r, m}, r - 3), Capsule({m, m + r}, bottom, r - 3));
      break;
    default:
      Tube(k.c, left, right, r, col, o);
      Tube(k.c, mid, bottom, r, col, o);
      RBox(k.c, m - r - 5, m - r - 5, m + r + 5, m + r + 5, 6, ShadeOf(col), o);
      inner = Union(
          Capsule(left, {m - r - 6, m}, r - 3),
          Union(Capsule({m + r + 6, m}, right, r - 3), Capsule({m, m + r + 6}, bottom, r - 3)));
      break;
  }
  if (Param(k, "set") != "oxa") return;
  // Points with equal x + y lie on one diagonal, so s runs from the top left corner, 0, towards
  // the bottom right, w + h. At (30, 64) the sum is 94; for s = 96 the result is 2 - 4 = -2,
  // negative and so inside the stripe.
  for (float s = 0; s < w + h; s += 24)
    k.c.Shape(Intersect(inner, [=](float x, float y) { return std::fabs(x + y - s) - 4; }),
              {0, 0, w, h}, pal::white, 0, Ink(), 0.7f);
}

constexpr StyleRow kRows[] = {
    {"memoryspot", MemorySpot}, {"trunkfix", TrunkFix}, {"tubefix", TubeFix}};

}  // namespace

// The span points at a constant array with static lifetime, so it stays valid after the return.
std::span<const StyleRow> PropStyles() { return kRows; }

}  // namespace painter
