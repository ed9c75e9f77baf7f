#pragma once
// What a drawing style is given, and the style table's rows. Each family of
// styles lives in styles_<family>.cpp with a table of its own rows; the
// painter's style table (styles.cpp) lists the family tables.
#include <map>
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
// Light and shade laid over a shape painted in several colours (a pattern,
// a belly patch): ink and white at low alpha along its lower right and upper
// left, inside its outline.
inline void ShadeOver(Canvas& c, const Sdf& s, float line, float depth) {
  const Sdf inside = Grown(s, -line);
  c.Shape(Intersect(inside, [s, depth](float x, float y) { return -s(x + depth, y + depth); }),
          pal::ink, 0, pal::ink, 0.22f);
  const float d = depth * 0.5f;
  c.Shape(Intersect(inside, [s, d](float x, float y) { return -s(x - d, y - d); }), pal::white, 0,
          pal::ink, 0.18f);
}

// A white glint: a small soft oval, brightest in its middle.
inline void Glint(Canvas& c, float x, float y, float rx, float ry, float alpha = 0.85f) {
  c.Shape(Ellipse(x, y, rx, ry), {x - rx, y - ry, x + rx, y + ry}, pal::white, 0, pal::ink, alpha);
}

// --- shapes more than one family paints -------------------------------------

// A heart centred on (cx, cy), w wide and h tall.
inline Sdf HeartShape(float cx, float cy, float w, float h) {
  auto X = [=](float v) { return cx + (v - 0.5f) * w; };
  auto Y = [=](float v) { return cy + (v - 0.5f) * h; };
  const float r = 0.24f * w;
  return Union(Union(Circle(X(0.3f), Y(0.35f), r), Circle(X(0.7f), Y(0.35f), r)),
               Polygon({{X(0.08f), Y(0.45f)}, {X(0.92f), Y(0.45f)}, {X(0.5f), Y(0.92f)}}));
}

// A trophy cup filling the box (x, y, w, h): two handles, the bowl, a stem, a
// stepped foot on a wooden base, a star on the bowl.
inline void Trophy(Canvas& c, float x, float y, float w, float h, Rgb gold, float line) {
  auto X = [=](float v) { return x + v * w; };
  auto Y = [=](float v) { return y + v * h; };
  for (int side = -1; side <= 1; side += 2) {
    const float hx = X(0.5f + side * 0.3f);
    c.Shape(Subtract(Ellipse(hx, Y(0.34f), 0.14f * w, 0.16f * h),
                     Ellipse(hx, Y(0.34f), 0.07f * w, 0.09f * h)),
            side < 0 ? gold : ShadeOf(gold), line, pal::ink);
  }
  Lit(c,
      Union(Intersect(Ellipse(X(0.5f), Y(0.18f), 0.3f * w, 0.42f * h),
                      [top = Y(0.18f)](float, float py) { return top - py; }),
            RoundBox(X(0.2f), Y(0.14f), X(0.8f), Y(0.22f), 0.03f * w)),
      gold, line, 0.06f * w);
  Lit(c, RoundBox(X(0.44f), Y(0.58f), X(0.56f), Y(0.76f), 0), gold, line, 0.03f * w);
  Lit(c, RoundBox(X(0.3f), Y(0.74f), X(0.7f), Y(0.84f), 0.02f * w), gold, line, 0.03f * w);
  Lit(c, RoundBox(X(0.24f), Y(0.83f), X(0.76f), Y(0.94f), 0.02f * w), pal::brown, line, 0.03f * w);
  c.Shape(Polygon(StarPoints(X(0.5f), Y(0.4f), 5, 0.1f * w, 0.045f * w, -kPi / 2)), LightOf(gold),
          0, pal::ink);
  Glint(c, X(0.36f), Y(0.3f), 0.04f * w, 0.09f * h, 0.6f);
}

// A coin of radius rx x ry spinning about its upright axis, at phase t of a
// turn (0..1): its rim shows beside the face as it turns; the front bears a
// star, the back a ring.
inline void SpinCoin(Canvas& c, float cx, float cy, float rx, float ry, float t, Rgb col,
                     float line, float fine) {
  const float turn = std::cos(t * 2 * kPi), side = std::sin(t * 2 * kPi);
  const float fx = std::max(0.1f, std::fabs(turn)) * rx;
  const float rim = (side >= 0 ? 1.f : -1.f) * std::max(fine, rx * 0.25f * std::fabs(side));
  const Sdf face = Ellipse(cx, cy, fx, ry);
  c.Shape(Union(Union(Ellipse(cx + rim, cy, fx, ry), face),
                RoundBox(cx + std::min(0.f, rim), cy - ry, cx + std::max(0.f, rim), cy + ry, 0)),
          ShadeOf(col), line, pal::ink);
  Lit(c, Grown(face, fine - line), col, fine, std::max(fine, 0.12f * ry));
  if (turn > 0.3f) {
    const float r = std::min(fx, ry) * 0.5f;
    c.Shape(Polygon(StarPoints(cx, cy, 5, r, r * 0.45f, -kPi / 2)), LightOf(col), fine,
            ShadeOf(ShadeOf(col)));
  } else if (turn < -0.3f) {
    c.Shape(Subtract(Ellipse(cx, cy, fx * 0.5f, ry * 0.5f), Ellipse(cx, cy, fx * 0.3f, ry * 0.3f)),
            ShadeOf(col), 0, pal::ink);
  }
  Glint(c, cx - fx * 0.4f, cy - ry * 0.5f, std::max(fine, fx * 0.16f), ry * 0.1f, 0.8f);
}

// A key=value extra of the sprite's manifest line; empty when it has none.
inline std::string LineParam(const Ctx& k, const char* key) {
  const auto it = k.s.params.find(key);
  return it == k.s.params.end() ? "" : it->second;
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
std::span<const StyleRow> FrontEndStyles();
std::span<const StyleRow> EffectStyles();
std::span<const StyleRow> WalkerStyles();
std::span<const StyleRow> HopperStyles();
std::span<const StyleRow> LavaStyles();
std::span<const StyleRow> MapScreenStyles();
std::span<const StyleRow> CharacterSelectStyles();
std::span<const StyleRow> LoadingScreenStyles();
std::span<const StyleRow> EndGameStyles();
std::span<const StyleRow> PagedFrontEndStyles();
std::span<const StyleRow> AreaMapStyles();
std::span<const StyleRow> BatStyles();
std::span<const StyleRow> SawStyles();
std::span<const StyleRow> DragonStyles();
std::span<const StyleRow> SpiderStyles();
std::span<const StyleRow> ShotStyles();
std::span<const StyleRow> ZombieStyles();
std::span<const StyleRow> PodStyles();
std::span<const StyleRow> PlantStyles();

// Paints another style into a canvas of its own (lettering, the hero, the
// ball), to be laid over a bigger picture.
Canvas Part(const char* style, int w, int h, std::vector<std::string> colours,
            std::map<std::string, std::string> params = {}, int frame = 0, int frames = 1);
// Lays src over dst with its corner at (dx, dy).
void Over(Canvas& dst, const Canvas& src, int dx, int dy, float alpha = 1.f);

// A glossy rounded tile with a drop shadow filling a w x h frame: the level
// buttons, locks and character cards.
void RoundTile(Canvas& c, float w, float h, Rgb fill, float o);

// A ribbon banner across a w x h frame: folded ends behind a band from y0 to
// y1 with a lighter top edge.
void RibbonBand(Canvas& c, float w, float h, Rgb ribbon, float o, float y0, float y1);

// Coverage of the text in the label font, fitted into w x h and centred (row
// by row, 0..1).
std::vector<float> TextMask(const std::string& text, int w, int h);

}  // namespace painter
