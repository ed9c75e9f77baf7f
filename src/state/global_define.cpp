#include "state/global_define.h"

#include "runtime/log.h"
#include "runtime/os/platform.h"
#include "state/global_state.h"
#include "state/hooks.h"
#include "state/input_poll.h"
#include "state/language.h"
#include "state/level_goals.h"
#include "state/runtime_settings.h"

namespace {

// This edition plays the football set.
void ChooseLevelSet() {
  GlobalState& g = G();
  g.OXALUNE_DLC = 0;
  g.DMODE = 0;
  g.OXALUNE_DLC = 1;
}

// The record's plain start values, the level tables and the star thresholds
// (defaults everywhere, then the real levels' rows).
void StoreStartValuesAndTables() {
  GlobalState& g = G();
  g.LevelToLoad = 1;
  g.PlayedAs.fill(0);
  g.PlayedAs[0] = 1;
  g.LevelHighScores.fill(0);
  g.OxaHighScores.fill(0);
  g.MolluskList.fill(0);
  g.OxaList.fill(0);
  g.TopStarCounts.fill(0);
  g.AchievementPool.fill(0);
  g.LevelStartTimer.fill(250);
  g.PlayerCoins = g.TotalFood = g.PlayerFood = g.TotalPlasmaBalls = g.PlayerPlasmaBalls = 0;
  g.LevelGemBonus = g.LevelChestBonus = g.LevelCoinBonus = g.LevelFoodBonus = 0;
  StoreMainLevelTypes(g);
  StoreDefaultParRows(g);
  SetLevelPars();
}

// The light-ray table, then its slant.
void SetUpGodRays() {
  if (const auto& rays = rt::Hooks<StateHooks>().CreateGodRays) rays();
  G().ray_angle = -20;
}

void ChooseLanguage() {
  G().GameLanguage = 0;
  ChooseStartLanguage();
}

// A 1280 x 720 window (windowed on Android); handhelds keep the screen awake
// while the game runs.
void SetUpWindow(rt::PlatformKind platform) {
  if (platform == rt::PlatformAndroid) {
    SetFullScreen(false);
    SetWindowSize(1280, 720);
  } else if (rt::IsDesktopPlatform(platform)) {
    SetWindowSize(1280, 720);
  }
  rt::Log("GLOBAL DEFINE - SET SCREEN MODE");
  rt::Log("GLOBAL DEFINE - SET SIZE FORCED ");
  rt::Log("GLOBAL DEFINE ESTABLISHED");
  if (platform == rt::PlatformAndroid || platform == rt::PlatformIOS ||
      platform == rt::PlatformWindowsPhone)
    SetPowerSaving(false);
}

// The sound mixing channels and the tile vertex format.
void SetUpSoundAndTiles() {
  GlobalState& g = G();
  SetSoundChannels(200);
  g.TileVertexFormat = CreateTileVertexFormat();
  g.TilesAllocated = 0;
  rt::Log("Setting default global state");
}

void FindGamepads() {
  G().JoypadSupport = 0;
  DetectGamepads();
}

}  // namespace

void GlobalDefine() {
  // Every draw goes straight to the display.
  SetApplicationSurface(false);
  ChooseLevelSet();
  StoreStartValuesAndTables();
  SetUpGodRays();
  ChooseLanguage();
  SetUpWindow(rt::Platform());
  SetUpSoundAndTiles();
  FindGamepads();
}
