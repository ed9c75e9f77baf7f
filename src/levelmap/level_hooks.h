#pragma once
// Services the level load and the level room call that other parts of the
// game provide. src/game/ installs them at start-up; until then each has a
// safe default (nothing happens, or the text straight from the bank).
#include <functional>
#include <string>

struct LevelHooks {
  // Bakes the tile vertex buffers from the grids (tile rendering).
  std::function<void()> MungeBuilder;
  // Swaps in the level's tileset and backdrop (per-level images).
  std::function<void()> mungeLoader_Background;
  // Texture sampling for the whole game: linear (true) or nearest texel.
  std::function<void(bool linear)> SetTextureSmoothing;
  // Sound effect and level music.
  std::function<void(int sfx)> PlaySFX;
  std::function<void(int tune)> Audio_StartLevelMusic;
  // Numbered text of the current language.
  std::function<std::string(int n)> GetTranslation;
};

LevelHooks& GetLevelHooks();
