/*
 * Holds the one hook set, created empty on first call.
 */
#include "levelmap/level_hooks.h"

LevelHooks& GetLevelHooks() {
  static LevelHooks hooks;
  return hooks;
}
