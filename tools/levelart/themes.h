#pragma once
// The looks of the worlds: one colour scheme per tileset and backdrop family.
#include <string>
#include <vector>

#include "canvas.h"

namespace levelart {

// The level art paints on the painter's canvas, with its shapes and palette.
using namespace painter;

enum class Top { Grass, Snow, Sand, Ash, Turf };

struct Theme {
  const char* name;
  Top top;
  Rgb cap, cap_hi;        // the surface layer on top of the ground
  Rgb earth, earth_dark;  // ground body
  Rgb pebble;
  Rgb rock;
  Rgb brick;
  Rgb wood;
  Rgb back;    // back walls
  Rgb hedge;   // foreground foliage
  Rgb accent;  // flowers, crystals, banners
  Rgb sky_top, sky_low;
  Rgb hill_far, hill_near;
};

// 0-4 the five worlds, 5 and 6 the two football worlds.
const Theme& WorldTheme(int i);

// Picture painters; every one returns 8-bit straight RGBA.
std::vector<uint8_t> PaintTileset(const Theme& t, int seed);  // 1024 x 1024
std::vector<uint8_t> PaintAnimSheet();                        // 512 x 512

constexpr int kSceneW = 1280, kSceneH = 720;
// The title room shows its backdrop scaled 1.25 across and 1.4 down: painted
// at this size it covers the 1280 x 960 view of a tall display.
constexpr int kTitleW = 1024, kTitleH = 686;
enum class Scene { Backdrop, Stadium, LoadMap, Title, Menu, Funky, FunkyBack, Celebration };
// variant picks the time of day or colours inside a family.
std::vector<uint8_t> PaintScene(Scene s, const Theme& t, int variant);

}  // namespace levelart
