// The style table: every family's styles, looked up by the manifest's style
// name. A family that adds styles adds its styles_<family>.cpp and one row
// here.
#include "styles.h"

#include <cstdlib>
#include <string>

#include "style_kit.h"

namespace painter {

namespace {

// One line per family group, so a new family only adds a line.
// clang-format off
constexpr std::span<const StyleRow> (*kFamilies[])() = {
    DebugStyles,  UiStyles,      HudStyles,  PickupStyles, LevelStyles,    HeroStyles,
    SampleStyles, MessageStyles, BombStyles, ExitStyles,   FootballStyles, TallyStyles,
    PlatformStyles, BridgeStyles, SpringStyles, GoalDoorStyles, PropStyles,
    EffectStyles,
    FrontEndStyles, WalkerStyles, HopperStyles, LavaStyles,
    MapScreenStyles, CharacterSelectStyles, LoadingScreenStyles, EndGameStyles,
    PagedFrontEndStyles, AreaMapStyles,
    BatStyles, SawStyles, DragonStyles,
    SpiderStyles, ShotStyles, ZombieStyles, PodStyles, PlantStyles,
};
// clang-format on

}  // namespace

Rgb Ink() { return pal::ink; }

bool PaintFrame(Canvas& c, const SpriteLine& s, int frame, std::string& error) {
  Ctx k{c,
        s,
        frame,
        s.frames > 1 ? static_cast<float>(frame) / s.frames : 0.f,
        static_cast<float>(s.width),
        static_cast<float>(s.height),
        std::max(1.f, std::min(s.width, s.height) / 16.f),
        {}};
  // Line weights for the scale the game draws the sprite at.
  if (const auto it = s.params.find("scale"); it != s.params.end()) {
    char* end = nullptr;
    const float scale = std::strtof(it->second.c_str(), &end);
    if (*end != '\0' || !(scale >= 0.05f && scale <= 20.f)) {
      error = "bad scale " + it->second;
      return false;
    }
    k.line = 2 / scale;
    k.fine = 1 / scale;
  }
  // A sprite the game draws over a dark copy of itself, a little larger, has
  // that copy for its outer edge: its own lines are fine ones.
  if (const auto it = s.params.find("outline"); it != s.params.end()) {
    if (it->second != "under") {
      error = "bad outline " + it->second;
      return false;
    }
    k.line = k.fine;
  }
  for (const auto& name : s.colours) {
    Rgb v;
    if (!PaletteColour(name, v)) {
      error = "unknown palette colour " + name;
      return false;
    }
    k.col.push_back(v);
  }
  if (k.col.empty()) k.col.push_back(Hex(0xfbf8ef));
  for (auto family : kFamilies)
    for (const StyleRow& row : family())
      if (s.style == row.name) {
        row.fn(k);
        return true;
      }
  error = "unknown style " + s.style;
  return false;
}

}  // namespace painter
