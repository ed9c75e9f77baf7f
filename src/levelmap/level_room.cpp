#include "levelmap/level_room.h"

#include <cmath>

#include "levelmap/cell_code.h"
#include "levelmap/controller.h"
#include "levelmap/draw_layers.h"
#include "levelmap/hooks.h"
#include "levelmap/level_fields.h"
#include "levelmap/level_images.h"
#include "levelmap/level_loader.h"
#include "levelmap/seam_kinds.h"
#include "runtime/core/world.h"
#include "runtime/log.h"
#include "runtime/real.h"
#include "runtime/video/renderer.h"
#include "state/audio.h"
#include "state/global_state.h"

using rt::Log;
using rt::NumStr;

namespace {

void ResetLevelCounters() {
  auto& g = G();
  g.TizikLetter = 0;
  g.PlayerKeys = 0;
  g.DoNotRegenerate = 0;
  g.TouchFloor = 0;
  g.BonusMulti = 0;
  g.mist_timer = -1;
  g.mist_timer2 = -0.5;
  g.TotalRedGems = g.TotalBlueGems = g.TotalGreenGems = g.TotalChests = g.TotalBombs = 0;
  g.TotalCoins = g.TotalFood = g.TotalPlasmaBalls = g.TotalTargets = 0;
  g.PlayerRedGems = g.PlayerBlueGems = g.PlayerGreenGems = g.PlayerChests = g.PlayerBombs = 0;
  g.PlayerCoins = g.PlayerFood = g.PlayerPlasmaBalls = g.PlayerTargets = 0;
  g.PlayerHealthBonus = 100;
  g.BombOrder = -1;
  g.BombsInSequence = 0;
  g.HotBombTimer = -1;
  g.PlayerDead = 0;
  g.SuperBonusTotalizer = 0;
  g.CircleZoomSize = 50;
  g.CircleZoomDirection = 1;
  g.Bounce50 = 0;
  g.LevelGemBonus = g.LevelChestBonus = g.LevelCoinBonus = g.LevelFoodBonus = 0;
  g.ray_angle = -20;
}

}  // namespace

void CreateRoom() {
  auto& g = G();
  auto& hooks = rt::Hooks<LevelmapHooks>();
  auto& world = rt::W();

  // 1. Texture sampling from the smoothing option.
  rt::GetRenderer().SetFiltering(rt::Eq(g.gPixelSmooth, 1));

  // 2. The per-level reset.
  g.OneStar = 300;
  g.TwoStar = 320;
  g.ThreeStar = 340;
  g.OneZip = g.TwoZip = g.ThreeZip = 0;
  Log("---- Creating Room ----");
  ResetLevelCounters();

  // 3. The view as the room starts.
  g.global_x_view = world.View0().x;
  g.global_y_view = world.View0().y;
  Log("GLOBAL VIEW - " + NumStr(g.global_x_view) + " " + NumStr(g.global_y_view));

  // 4. The room has no runtime tile layer at depth -20 to hide.

  // 5.
  const int width = world.CurrentRoom() ? world.CurrentRoom()->width : levelfile::kMapWidth;
  Log("Room Width " + NumStr(width) + " in tiles " + NumStr(std::floor(width / 32.0)));

  // 6. The level load (at least two seconds).
  LoadMungedData();

  // 7. The player to the start cell.
  if (rt::Eq(g.Player_start_found, 1)) {
    if (rt::Instance* p = rt::ByName(levelmap_seams::Player).First()) {
      p->x = g.Player_start_x;
      p->y = g.Player_start_y;
      // Below every row of the map: the first fall into the level is no long fall.
      if (const FieldRef f = FindLevelField(*p, "LastGround"); f.num) *f.num = 16384;
    }
  } else {
    Log("MAP INFO - NO START POSITION FOUND FOR PLAYER in map");
  }

  // 8.
  Log(">>> LOADING BACKGROUND <<<");
  if (hooks.mungeLoader_Background)
    hooks.mungeLoader_Background();
  else
    mungeLoader_Background();

  // 9.
  Log(world.CurrentRoomName());
  Log("---- ROOM CREATED ---");

  // 10. The start message, then the draw layers.
  rt::ByName(levelmap_seams::Message_GetGoing).Create(0, 0);
  world.Create<VBTileBufferJustBackground>(0, 0);
  world.Create<VBTileBuffer>(0, 0);
  world.Create<VBTileBufferForeground>(0, 0);
  world.Create<VBAnimBuffer>(0, 0);

  // 11. The level tune.
  Audio_StartLevelMusic(0);

  // 12. The full length of the time bar.
  g.LevelStartTime = g.LevelTimer;
}

rt::RoomDef MainGameRoom() {
  rt::RoomDef room;
  room.name = Rooms::MainGame;
  room.width = levelfile::kMapWidth;
  room.height = levelfile::kMapHeight;
  room.placed.push_back({levelmap_seams::Player.name, 64, 64, {}});
  room.placed.push_back({GeneralProcessObject::kName, 0, 0, {}});
  room.creation = CreateRoom;
  room.ending = [] {
    // The ambient loops belong to the level: however it is left, they stop
    // with it rather than play on over the next room.
    ResetPositionalLoops();
    // A level load logs densely into the log's buffer; it reaches the file
    // as the level ends, not line by line while the level plays.
    rt::LogFlush();
  };
  return room;
}
