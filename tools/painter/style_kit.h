#pragma once
// What a drawing style is given, and the style table's rows. Each family of
// styles lives in styles_<family>.cpp with a table of its own rows; the
// painter's style table (styles.cpp) lists the family tables.
#include <span>
#include <string>
#include <vector>

#include "canvas.h"
#include "manifest.h"
#include "styles.h"

namespace painter {

// One frame to paint.
struct Ctx {
  Canvas& c;
  const SpriteLine& s;
  int frame;
  float t;  // frame / frames, 0..1
  float w, h;
  float ow;  // the older weight by frame size; styles of the house look use line
  std::vector<Rgb> col;
  // The house look's weights in sprite pixels, for the scale the game draws
  // the sprite at (scale= in its line, 1 unless given): line is the outline
  // of a silhouette, 2 pixels on screen; fine is an inner line, 1 pixel.
  float line = 2, fine = 1;
  Rgb C(size_t i) const { return col[std::min(i, col.size() - 1)]; }
};

// --- the house look ---------------------------------------------------------
// Light comes from the top left. A volume is its fill inside the ink outline,
// one shade step darker along its lower right and one light step along its
// upper left; a shiny surface adds a white glint at the upper left. Tones are
// these steps of the palette colours, nothing in between.
inline constexpr float kLightStep = 0.35f, kShadeStep = 0.25f;
inline Rgb LightOf(Rgb c) { return Lighter(c, kLightStep); }
inline Rgb ShadeOf(Rgb c) { return Darker(c, kShadeStep); }

// A lit volume: the shape filled and outlined (width `line`), shaded on its
// lower right over `depth` pixels and lit on its upper left over half that.
inline void Lit(Canvas& c, const Sdf& s, Box b, Rgb fill, float line, float depth) {
  c.Shape(s, b, fill, line, pal::ink);
  const Sdf inside = Grown(s, -line);
  c.Shape(Intersect(inside, [s, depth](float x, float y) { return -s(x + depth, y + depth); }), b,
          ShadeOf(fill), 0, pal::ink);
  const float d = depth * 0.5f;
  c.Shape(Intersect(inside, [s, d](float x, float y) { return -s(x - d, y - d); }), b,
          LightOf(fill), 0, pal::ink);
}
inline void Lit(Canvas& c, const Sdf& s, Rgb fill, float line, float depth) {
  Lit(c, s, Box{0, 0, static_cast<float>(c.W()), static_cast<float>(c.H())}, fill, line, depth);
}
// A white glint: a small soft oval, brightest in its middle.
inline void Glint(Canvas& c, float x, float y, float rx, float ry, float alpha = 0.85f) {
  c.Shape(Ellipse(x, y, rx, ry), {x - rx, y - ry, x + rx, y + ry}, pal::white, 0, pal::ink, alpha);
}

using StyleFn = void (*)(Ctx&);
struct StyleRow {
  const char* name;  // the style column of the sprite manifests
  StyleFn fn;
};

std::span<const StyleRow> DebugStyles();
std::span<const StyleRow> UiStyles();
std::span<const StyleRow> HudStyles();
std::span<const StyleRow> MessageStyles();
std::span<const StyleRow> PickupStyles();
std::span<const StyleRow> BombStyles();
std::span<const StyleRow> ExitStyles();
std::span<const StyleRow> LevelStyles();
std::span<const StyleRow> HeroStyles();
std::span<const StyleRow> SampleStyles();
std::span<const StyleRow> FootballStyles();
std::span<const StyleRow> TallyStyles();
std::span<const StyleRow> PlatformStyles();
std::span<const StyleRow> BridgeStyles();
std::span<const StyleRow> SpringStyles();
std::span<const StyleRow> GoalDoorStyles();
std::span<const StyleRow> PropStyles();
std::span<const StyleRow> EffectStyles();

// Coverage of the text in the label font, fitted into w x h and centred (row
// by row, 0..1).
std::vector<float> TextMask(const std::string& text, int w, int h);

}  // namespace painter
