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
  float w, h, ow;
  std::vector<Rgb> col;
  Rgb C(size_t i) const { return col[std::min(i, col.size() - 1)]; }
};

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

// Coverage of the text in the label font, fitted into w x h and centred (row
// by row, 0..1).
std::vector<float> TextMask(const std::string& text, int w, int h);

}  // namespace painter
