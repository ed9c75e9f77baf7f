#pragma once
// Per-level images: the world's tileset and the level's backdrop, swapped into
// their image slots at level start, and the fixed animation sheet.
#include <string>

// The files a level of the given number and set uses; empty names for level 0
// or above 50 (nothing is replaced then).
struct LevelImageFiles {
  std::string tileset;
  std::string backdrop;
};
LevelImageFiles LevelImagesFor(int level, bool football_set);

// Replaces TilesetImage and BackdropImage for G().LevelToLoad and the set.
void mungeLoader_Background();

// The animation sheet is one fixed image; it is loaded once, on first use.
inline constexpr const char* kAnimSheetFile = "anim_tiles.png";
void EnsureAnimSheet();
