#pragma once
// Services the level load and the level room call that the tile renderer,
// the per-level images and the video layer provide. src/game/ installs them
// at start-up; an empty hook does nothing.
#include <functional>

struct LevelHooks {
  // Bakes the tile vertex buffers from the grids (tile rendering).
  std::function<void()> MungeBuilder;
  // Swaps in the level's tileset and backdrop (per-level images).
  std::function<void()> mungeLoader_Background;
  // Texture sampling for the whole game: linear (true) or nearest texel.
  std::function<void(bool linear)> SetTextureSmoothing;
};

LevelHooks& GetLevelHooks();
