#include "levelmap/level_room.h"

#include <cmath>

#include "levelmap/cell_code.h"
#include "levelmap/controller.h"
#include "levelmap/draw_layers.h"
#include "levelmap/hooks.h"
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

// The star thresholds and the counters of one level start over.
void ResetLevelState() {
  auto& g = G();
  g.OneStar = 300;
  g.TwoStar = 320;
  g.ThreeStar = 340;
  g.OneZip = g.TwoZip = g.ThreeZip = 0;
  Log("---- Creating Room ----");
  ResetLevelCounters();
}

// The view as the room starts, and the room's size, for the log.
void RecordStartView() {
  auto& g = G();
  auto& world = rt::W();
  g.global_x_view = world.View0().x;
  g.global_y_view = world.View0().y;
  Log("GLOBAL VIEW - " + NumStr(g.global_x_view) + " " + NumStr(g.global_y_view));
  const int width = world.CurrentRoom() ? world.CurrentRoom()->width : levelfile::kMapWidth;
  Log("Room Width " + NumStr(width) + " in tiles " + NumStr(std::floor(width / 32.0)));
}

// The level's tileset and backdrop; a hook set (tests) stands in.
void LoadLevelImages() {
  Log(">>> LOADING BACKGROUND <<<");
  if (const auto& load = rt::Hooks<LevelmapHooks>().mungeLoader_Background)
    load();
  else
    mungeLoader_Background();
}

// The start message, then the draw layers, back to front.
void CreateStartMessageAndLayers() {
  auto& world = rt::W();
  rt::ByName(levelmap_seams::Message_GetGoing).Create(0, 0);
  world.Create<VBTileBufferJustBackground>(0, 0);
  world.Create<VBTileBuffer>(0, 0);
  world.Create<VBTileBufferForeground>(0, 0);
  world.Create<VBAnimBuffer>(0, 0);
}

}  // namespace

void CreateRoom() {
  auto& g = G();
  // Texture sampling follows the smoothing option from the level's first frame.
  rt::GetRenderer().SetFiltering(rt::Eq(g.gPixelSmooth, 1));
  ResetLevelState();
  RecordStartView();
  LoadMungedData();
  // The hero places itself on its first step; without a start cell it stays
  // where the room put it.
  if (rt::Ne(g.Player_start_found, 1)) Log("MAP INFO - NO START POSITION FOUND FOR PLAYER in map");
  LoadLevelImages();
  Log(rt::W().CurrentRoomName());
  Log("---- ROOM CREATED ---");
  CreateStartMessageAndLayers();
  Audio_StartLevelMusic(0);
  // The full length of the time bar.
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
