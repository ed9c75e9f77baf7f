#pragma once
// Stand-ins for the tile bake and the per-level images that the level load and
// the level room call. An empty hook calls the levelmap's own MungeBuilder or
// mungeLoader_Background; tests and benchmarks set them to record or skip.
#include <functional>

struct LevelHooks {
  // Bakes the tile vertex buffers from the grids (tile rendering).
  std::function<void()> MungeBuilder;
  // Swaps in the level's tileset and backdrop (per-level images).
  std::function<void()> mungeLoader_Background;
};

LevelHooks& GetLevelHooks();
