#include "state/global_define.h"

#include "runtime/log.h"
#include "runtime/os/platform.h"
#include "state/global_state.h"
#include "state/hooks.h"
#include "state/input_poll.h"
#include "state/language.h"
#include "state/level_goals.h"
#include "state/runtime_settings.h"

void GlobalDefine() {
  GlobalState& g = G();
  const auto platform = rt::Platform();

  // 1. Every draw goes straight to the display.
  SetApplicationSurface(false);

  // 2. Level-set mode: this edition plays the football set.
  g.OXALUNE_DLC = 0;
  g.DMODE = 0;
  g.OXALUNE_DLC = 1;

  // Plain start values and tables (the record's own initial state).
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

  // 3. Star thresholds: defaults everywhere, then the real levels' rows.
  StoreDefaultParRows(g);
  SetLevelPars();

  // 4. The light-ray table, then its slant.
  if (const auto& rays = rt::Hooks<StateHooks>().CreateGodRays) rays();
  g.ray_angle = -20;

  // 5. Language.
  g.GameLanguage = 0;
  ChooseStartLanguage();

  // 6. Window.
  if (platform == rt::PlatformAndroid) {
    SetFullScreen(false);
    SetWindowSize(1280, 720);
  } else if (rt::IsDesktopPlatform(platform)) {
    SetWindowSize(1280, 720);
  }
  rt::Log("GLOBAL DEFINE - SET SCREEN MODE");
  rt::Log("GLOBAL DEFINE - SET SIZE FORCED ");
  rt::Log("GLOBAL DEFINE ESTABLISHED");

  // 7. Handhelds keep the screen awake while the game runs.
  if (platform == rt::PlatformAndroid || platform == rt::PlatformIOS ||
      platform == rt::PlatformWindowsPhone)
    SetPowerSaving(false);

  // 8. Sound mixing channels.
  SetSoundChannels(200);

  // 9. Tile vertex format.
  g.TileVertexFormat = CreateTileVertexFormat();
  g.TilesAllocated = 0;
  rt::Log("Setting default global state");

  // 10-11. Gamepads.
  g.JoypadSupport = 0;
  DetectGamepads();
}
