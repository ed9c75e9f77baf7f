#pragma once
// Services the level load and the level room call that the tile renderer and
// the per-level images provide. src/game/ installs them at start-up; an empty
// hook does nothing.
#include <functional>

struct LevelHooks {
  // Bakes the tile vertex buffers from the grids (tile rendering).
  std::function<void()> MungeBuilder;
  // Swaps in the level's tileset and backdrop (per-level images).
  std::function<void()> mungeLoader_Background;
};

LevelHooks& GetLevelHooks();
