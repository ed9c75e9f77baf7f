// Drawing style of the goal doors: a tall field of crackling light between
// two caps, with the emblem of the pickup class it waits for (emblem=gem,
// chest, coin or food). Frames roll the field's waves upward.
#include "style_kit.h"

namespace painter {

namespace {

// Paints a tall gate in layers: a rounded field in a shade of the first colour, three waves
// clipped to it, a pulsing glow, two slate caps, and last the emblem, which nothing then covers.
// GodGate sets that order and reads the emblem name, using gem when none is given. Emblem chooses
// the drawing by that name in the second colour, and any name it does not know becomes the food
// picture.
void Emblem(Ctx& k, const std::string& kind, float cx, float cy, float r) {
  const Rgb c = k.C(1);
  const float o = k.line;
  if (kind == "gem") {
    k.c.Shape(Polygon({{cx - r * 0.55f, cy - r * 0.7f},
                       {cx + r * 0.55f, cy - r * 0.7f},
                       {cx + r, cy - r * 0.15f},
                       {cx, cy + r},
                       {cx - r, cy - r * 0.15f}}),
              {cx - r, cy - r, cx + r, cy + r}, c, o);
    k.c.Shape(Polygon({{cx - r * 0.5f, cy - r * 0.55f},
                       {cx + r * 0.5f, cy - r * 0.55f},
                       {cx + r * 0.75f, cy - r * 0.15f},
                       {cx - r * 0.75f, cy - r * 0.15f}}),
              {cx - r, cy - r, cx + r, cy}, LightOf(c), 0);
  } else if (kind == "chest") {
    RBox(k.c, cx - r, cy - r * 0.2f, cx + r, cy + r * 0.8f, 2, c, o);
    // The lid is the top of a circle, cut off 0.1 r below the body's upper edge so that the two
    // overlap without a gap.
    k.c.Shape(
        Intersect(Circle(cx, cy + r * 0.1f, r), RoundBox(cx - r, cy - r, cx + r, cy - r * 0.1f, 0)),
        {cx - r, cy - r, cx + r, cy}, LightOf(c), o);
    RBox(k.c, cx - r * 0.2f, cy - r * 0.35f, cx + r * 0.2f, cy + r * 0.15f, 1, pal::gold, k.fine);
  } else if (kind == "coin") {
    Disc(k.c, cx, cy, r, c, o);
    // Turning the star by -pi / 2 puts its first point at the top.
    k.c.Shape(Polygon(StarPoints(cx, cy, 5, r * 0.55f, r * 0.25f, -kPi / 2)),
              {cx - r, cy - r, cx + r, cy + r}, LightOf(c), k.fine);
  } else {  // food: an apple with a leaf
    k.c.Shape(Union(Circle(cx - r * 0.35f, cy + r * 0.1f, r * 0.65f),
                    Circle(cx + r * 0.35f, cy + r * 0.1f, r * 0.65f)),
              {cx - r, cy - r, cx + r, cy + r}, c, o);
    Stick(k.c, {cx, cy - r * 0.45f}, {cx + r * 0.15f, cy - r * 0.95f}, 1.5f, pal::brown, k.fine);
    k.c.Shape(Ellipse(cx + r * 0.45f, cy - r * 0.8f, r * 0.35f, r * 0.18f),
              {cx, cy - r, cx + r, cy - r * 0.5f}, pal::leaf, k.fine);
  }
}

void GodGate(Ctx& k) {
  const float w = k.w, h = k.h;
  const Rgb field = k.C(0);
  // The caps are 12 px deep and the field starts at 10, so they cover its ends.
  const float x0 = 10, x1 = w - 10, y0 = 10, y1 = h - 10;
  Sdf body = RoundBox(x0, y0, x1, y1, 8);
  k.c.Shape(body, {x0, y0, x1, y1}, ShadeOf(field), k.line);
  // Waves of light rolling up the field.
  const float phase = k.t * 2 * kPi;
  for (int i = 0; i < 3; ++i) {
    // A third of a turn apart, the waves never coincide.
    const float off = i * 2 * kPi / 3;
    Sdf wave = [=](float x, float y) {
      // For w = 64 the wave sways about 12 px either side of 32. As the phase grows, a crest moves
      // to smaller y, which is upward, and a full turn brings it back to the start.
      const float cx = w / 2 + std::sin(y * 0.09f + phase + off) * (x1 - x0) * 0.28f;
      return std::fabs(x - cx) - 2.5f;
    };
    k.c.Shape(Intersect(body, wave), {x0, y0, x1, y1}, Lighter(field, 0.35f + 0.2f * i), 0, Ink(),
              0.75f);
  }
  k.c.Glow(w / 2, h / 2, w * 0.45f, LightOf(LightOf(field)), 0.35f + 0.15f * std::sin(phase));
  // Caps top and bottom.
  Lit(k.c, RoundBox(2, 0, w - 2, 12, 4), pal::slate, k.line, 3);
  Lit(k.c, RoundBox(2, h - 12, w - 2, h, 4), pal::slate, k.line, 3);
  const auto it = k.s.params.find("emblem");
  Emblem(k, it == k.s.params.end() ? "gem" : it->second, w / 2, h / 2, 14);
}

constexpr StyleRow kRows[] = {{"godgate", GodGate}};

}  // namespace

std::span<const StyleRow> GoalDoorStyles() { return kRows; }

}  // namespace painter
