#pragma once
// The hooks of the level map: its calls up into level play, and the tile bake
// and per-level images that tests and benchmarks may replace. src/game
// installs them (InstallSeams); reach them as rt::Hooks<LevelmapHooks>().
#include <functional>

#include "runtime/core/hooks.h"
#include "runtime/core/instance.h"

class GeneralProcessObject;

struct LevelmapHooks {
  // Bakes the tile vertex buffers from the grids. Empty: the levelmap's own
  // MungeBuilder.
  std::function<void()> MungeBuilder;
  // Swaps in the level's tileset and backdrop. Empty: the levelmap's own
  // mungeLoader_Background.
  std::function<void()> mungeLoader_Background;
  // The level rules, run by the level controller as itself every step.
  // Empty: no rules run.
  std::function<void(GeneralProcessObject&)> ProcessLevelTimer;
  // The in-level display, drawn by the level controller as itself. Empty:
  // nothing is drawn.
  std::function<void(GeneralProcessObject&)> InGameGUI;
};
