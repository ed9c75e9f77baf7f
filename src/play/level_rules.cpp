#include "play/level_rules.h"

#include <cmath>
#include <string>

#include "effects/spawners.h"
#include "levelmap/controller.h"
#include "levelmap/tile_buffers.h"
#include "play/exit.h"
#include "play/football.h"
#include "play/messages.h"
#include "play/player.h"
#include "play/seam_kinds.h"
#include "play/tally.h"
#include "runtime/core/world.h"
#include "runtime/log.h"
#include "runtime/real.h"
#include "state/audio.h"
#include "state/global_state.h"
#include "state/level_goals.h"
#include "state/room_names.h"
#include "state/services.h"

namespace {

std::string LevelNumber() { return rt::NumStr(G().LevelToLoad); }

// A counter of the level has reached its total (a goal of 0 is met at once).
bool AllTaken(double taken, double total) { return rt::Ge(taken, total); }

// --- the food bonus -------------------------------------------------------------

void FoodBonus() {
  GlobalState& g = G();
  if (!AllTaken(g.PlayerFood, g.TotalFood) || g.PlayerFood == 0 || g.LevelFoodBonus != 0) return;
  rt::Log("Food BONUS");
  if (!rt::W().Exists<MessageSuperBonus>()) rt::W().Create<MessageSuperBonus>(0, 0);
  g.LevelFoodBonus = 1;
  SteamAwardAchievement(AchFood);
  DataGather("ZRK->Food Bonus->Level->" + LevelNumber());
}

// --- the countdown ----------------------------------------------------------------

constexpr double kStep = 1.0 / 60;  // seconds per step
constexpr double kTicksFrom = 50;   // a tick per second from 50 seconds left
constexpr double kHurryAt = 50;
constexpr double kTimeOutDamage = -200;

// One step of the countdown. Each whole second is reached (within rounding:
// repeated steps of 1/60 land a hair below it) in exactly one step; the last
// 50 of them, 0 included, tick.
void CountDown() {
  GlobalState& g = G();
  if (rt::Gt(g.LevelTimer, 0)) {
    const double before = g.LevelTimer;
    g.LevelTimer -= kStep;
    const double second = std::ceil(g.LevelTimer - rt::kRealEpsilon);  // at or just above it
    if (second <= kTicksFrom && rt::ReachedOrCrossed(before, g.LevelTimer, second))
      PlaySFX(Sfx::Countdown);
  }
  if (rt::Le(g.LevelTimer, 0) && g.DoNotRegenerate == 0) {
    g.DoNotRegenerate = 1;
    PlayerChangeEnergy(kTimeOutDamage);
  }
}

// --- the end of a game over ---------------------------------------------------------

constexpr double kGameOverSteps = 200;  // DNRTime at which the level is left

void LeaveAfterGameOver() {
  if (rt::W().RoomChangePending()) return;
  DestroyTileVBArray();
  StopAllAudio();
  rt::W().GotoRoom(Rooms::NEW_MapScreen);
}

// --- the completion sequence --------------------------------------------------------

constexpr double kBurstPhase = 10;     // a bonus burst when the count's low 5 bits are 10 ...
constexpr double kBurstsBefore = 250;  // ... up to 234: eight bursts, 32 steps apart
constexpr double kIrisCloseAt = 20;
constexpr double kIrisOpen = 800;
constexpr double kTallyAt = 300;
constexpr double kReportAt = 400;

void CompletionStep(GeneralProcessObject& self) {
  GlobalState& g = G();
  if (rt::Eq(g.LevelIsComplete, 1)) rt::W().Create<Message_LevelComplete>(0, 0);
  g.LevelIsComplete += 1;
  const double count = g.LevelIsComplete;
  if (rt::BitAnd(count, 31) == kBurstPhase && count < kBurstsBefore)
    AddSuperStarburstBonus(g.ExitPosX, g.ExitPosY);
  if (rt::Eq(count, kIrisCloseAt)) {
    g.CircleZoomDirection = -1;
    g.CircleZoomSize = kIrisOpen;
  }
  if (rt::Eq(count, kTallyAt)) {
    // Everything but the controller stops; the tally counts over the still level.
    self.CompletionFrozen = rt::W().DeactivateAllExcept({&self});
    rt::W().Create<LEVEL_COMPLETE_MASTER>(0, 0);
    const int type = CurrentLevelType();
    if (rt::Eq(g.LevelToLoad, 1)) SteamAwardAchievement(AchFirstLevel);
    if (type == BombsLevel) SteamAwardAchievement(AchUxb);
    if (type == PlasmaLevel) SteamAwardAchievement(AchEverything);
    if (g.RadarLove == 1) SteamAwardAchievement(AchNinja);
  }
  if (rt::Eq(count, kReportAt)) DataGather("Level Complete ->" + LevelNumber());
}

// --- the exit -------------------------------------------------------------------

void LogPlasmaOpening() {
  const GlobalState& g = G();
  const std::string rule = " " + std::string(54, '-');
  for (int i = 0; i < 4; ++i) rt::Log(rule);
  rt::Log(" GODS LEVEL " + rt::NumStr(g.TotalPlasmaBalls) + " " + rt::NumStr(g.PlayerPlasmaBalls));
  for (int i = 0; i < 4; ++i) rt::Log(rule);
}

void OpenExit(GeneralProcessObject& self) {
  GlobalState& g = G();
  rt::W().Create<Message_FindExit>(0, 0);
  self.FindExit = 1;
  rt::W().Create<EXIT_LevelExit>(g.ExitPosX, g.ExitPosY);
  const int type = CurrentLevelType();
  if (type == ExitLevel && g.OXALUNE_DLC == 1) AddFireworkBurst(g.ExitPosX, g.ExitPosY);
  if (type == PlasmaLevel) LogPlasmaOpening();
  Audio_StartLevelMusic(TuneExitOpened);
}

}  // namespace

bool LevelGoalMet() {
  const GlobalState& g = G();
  switch (CurrentLevelType()) {
    case GemsLevel:
      return AllTaken(g.PlayerRedGems, g.TotalRedGems) &&
             AllTaken(g.PlayerBlueGems, g.TotalBlueGems) &&
             AllTaken(g.PlayerGreenGems, g.TotalGreenGems);
    case BombsLevel:
      return AllTaken(g.PlayerBombs, g.TotalBombs);
    case PlasmaLevel:
      return AllTaken(g.PlayerPlasmaBalls, g.TotalPlasmaBalls);
    case ChestsLevel:
      return AllTaken(g.PlayerChests, g.TotalChests);
    case CoinsLevel:
      return AllTaken(g.PlayerCoins, g.TotalCoins);
    case ExitLevel:
      if (g.OXALUNE_DLC != 1) return true;
      if (const Obj_Football* ball = rt::W().First<Obj_Football>())
        return rt::Eq(ball->BallInGoal, 1);
      return false;
    default:
      return false;  // no goal, no exit from the rules
  }
}

void ProcessLevelTimer(GeneralProcessObject& self) {
  GlobalState& g = G();
  if (rt::ByName(play_seams::PauseMenu).Exists()) return;

  if (CurrentLevelType() != PlasmaLevel) FoodBonus();

  const double before = g.LevelTimer;
  if (g.LevelIsComplete == 0) CountDown();
  if (g.DNRTime >= kGameOverSteps) LeaveAfterGameOver();
  // Only on the way down: an hourglass that lifts the timer past 50 is no hurry.
  if (g.LevelTimer < before && rt::ReachedOrCrossed(before, g.LevelTimer, kHurryAt))
    rt::W().Create<Message_Hurry>(0, 0);

  if (g.HotBombTimer != -1) g.HotBombTimer += 1;
  if (g.LevelIsComplete != 0) CompletionStep(self);
  if (self.FindExit == 0 && LevelGoalMet()) OpenExit(self);
}
