// The level rules: the countdown and its ticks, the hurry signal and the
// time-out, the goal test of every goal kind, the completion sequence up to
// the tally and the end of a game over.
#include "play/level_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <vector>

#include "effects/labels.h"
#include "effects/timed_effects.h"
#include "frontend/pause_menu.h"
#include "game/seams.h"
#include "harness/harness.h"
#include "levelmap/controller.h"
#include "levelmap/hooks.h"
#include "levelmap/level_room.h"
#include "play/exit.h"
#include "play/football.h"
#include "play/messages.h"
#include "play/pickups.h"
#include "play/player.h"
#include "play/sound_counter.h"
#include "play/tally.h"
#include "runtime/core/world.h"
#include "runtime/files/files.h"
#include "runtime/input/keys.h"
#include "runtime/os/platform.h"
#include "state/audio.h"
#include "state/global_state.h"
#include "state/language.h"
#include "state/level_goals.h"
#include "state/room_names.h"

namespace {

// A controller running the rules over an empty level of the given goal kind
// (level 2 of the main set, 250 seconds, the exit cell at 640, 320); with a
// hero placed before it, as in the level room.
struct RulesWorld {
  explicit RulesWorld(int type, bool with_hero = false) {
    rt::Hooks<LevelmapHooks>().ProcessLevelTimer = ProcessLevelTimer;
    rt::SetPlatform(rt::PlatformWindows);  // achievements are recorded for the run
    auto& g = G();
    g.OXALUNE_DLC = 0;
    g.LevelToLoad = 2;
    g.LevelTypes[2] = type;
    g.LevelTimer = g.LevelStartTime = 250;
    g.ExitPosX = 640;
    g.ExitPosY = 320;
    if (with_hero) h.world().Create<Player>(300, 300);
    ctl = h.world().Create<GeneralProcessObject>(0, 0);
  }
  int Exits() { return h.world().Count<EXIT_LevelExit>(); }

  testing_support::Harness h;
  GeneralProcessObject* ctl = nullptr;
};

using play_test::SoundCounter;

TEST(LevelRules, CountdownTicksTheLastFiftySecondsHurriesAtFiftyAndTimesOutAtZero) {
  RulesWorld w(ExitLevel);  // the main set's exit level: open at once, nothing in the way
  SoundCounter ticks("SFX_Countdown.wav");
  ASSERT_TRUE(ticks.Ready());
  std::vector<int> tick_steps, hurry_steps;
  int timeout_step = 0;
  for (int step = 1; step <= 15100; ++step) {
    G().MessageString = " ";
    w.h.Run(1);
    if (ticks.Started()) tick_steps.push_back(step);
    if (G().MessageString == GetTranslation(Txt::HurryUp)) hurry_steps.push_back(step);
    if (timeout_step == 0 && G().DoNotRegenerate == 1) timeout_step = step;
    if (step == 30) {
      EXPECT_EQ(std::floor(G().LevelTimer), 249);  // whole seconds by floor
    }
    if (step == 60) {
      EXPECT_EQ(std::floor(G().LevelTimer), 248);  // a hair below 249
    }
    if (step == 12030) {
      EXPECT_EQ(std::floor(G().LevelTimer), 49);
    }
  }
  EXPECT_EQ(hurry_steps, std::vector<int>{12000});
  ASSERT_EQ(tick_steps.size(), 51u);  // at 50, 49, ... 1 and 0 seconds left
  for (size_t k = 0; k < tick_steps.size(); ++k)
    EXPECT_EQ(tick_steps[k], 12000 + 60 * static_cast<int>(k));
  EXPECT_EQ(timeout_step, 15000);
  EXPECT_EQ(G().PlayerDead, 200);        // the time-out is a game over
  EXPECT_NEAR(G().LevelTimer, 0, 1e-5);  // and the timer stops there
}

TEST(LevelRules, ATimerLiftedPastFiftyHurriesAgainOnlyOnTheWayDown) {
  RulesWorld w(ExitLevel);
  G().LevelTimer = 50.5;
  std::vector<int> hurries;
  for (int step = 1; step <= 400; ++step) {
    G().MessageString = " ";
    if (step == 100) G().LevelTimer += 25;  // an hourglass at 48.9: 73.9, no hurry
    if (step == 200) G().LevelTimer = 50.2;
    w.h.Run(1);
    if (G().MessageString == GetTranslation(Txt::HurryUp)) hurries.push_back(step);
  }
  EXPECT_EQ(hurries, (std::vector<int>{30, 211}));
}

TEST(LevelRules, TheTimeOutFiresOnce) {
  RulesWorld w(ExitLevel);
  G().LevelTimer = 0.05;
  G().PlayerEnergy = 100;
  w.h.Run(3);
  EXPECT_EQ(G().DoNotRegenerate, 1);
  EXPECT_EQ(G().PlayerDead, 200);
  G().PlayerDead = 0;
  G().PlayerEnergy = 100;
  w.h.Run(5);
  EXPECT_EQ(G().PlayerEnergy, 100);  // no second blow
}

// Each goal kind: not met with one item missing, met when the last is taken,
// and the exit opens once.
TEST(LevelRules, EachGoalKindOpensTheExitWhenMetAndNotBefore) {
  struct Case {
    const char* name;
    int type;
    std::function<void(GlobalState&)> short_of_goal, meet;
  };
  const Case cases[] = {
      {"gems", GemsLevel,
       [](GlobalState& g) {
         g.TotalRedGems = 2, g.TotalBlueGems = 1, g.TotalGreenGems = 3;
         g.PlayerRedGems = 2, g.PlayerBlueGems = 1, g.PlayerGreenGems = 2;
       },
       [](GlobalState& g) { g.PlayerGreenGems = 3; }},
      {"bombs", BombsLevel, [](GlobalState& g) { g.TotalBombs = 4, g.PlayerBombs = 3; },
       [](GlobalState& g) { g.PlayerBombs = 4; }},
      {"plasma", PlasmaLevel,
       [](GlobalState& g) { g.TotalPlasmaBalls = 5, g.PlayerPlasmaBalls = 4; },
       [](GlobalState& g) { g.PlayerPlasmaBalls = 5; }},
      {"chests", ChestsLevel, [](GlobalState& g) { g.TotalChests = 2, g.PlayerChests = 1; },
       [](GlobalState& g) { g.PlayerChests = 2; }},
      {"coins", CoinsLevel, [](GlobalState& g) { g.TotalCoins = 30, g.PlayerCoins = 29; },
       [](GlobalState& g) { g.PlayerCoins = 30; }},
      // A count that comes out a hair short of a whole total still meets it.
      {"coins within rounding", CoinsLevel,
       [](GlobalState& g) { g.TotalCoins = 3, g.PlayerCoins = 2; },
       [](GlobalState& g) { g.PlayerCoins = 3 - 1e-9; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RulesWorld w(c.type);
    c.short_of_goal(G());
    w.h.Run(30);
    EXPECT_EQ(w.Exits(), 0);
    EXPECT_EQ(w.ctl->FindExit, 0);
    c.meet(G());
    w.h.Run(1);
    ASSERT_EQ(w.Exits(), 1);
    const EXIT_LevelExit* exit = w.h.world().First<EXIT_LevelExit>();
    EXPECT_EQ(exit->x, 640);
    EXPECT_EQ(exit->y, 320);
    EXPECT_EQ(w.ctl->FindExit, 1);
    EXPECT_EQ(G().MessageString, GetTranslation(Txt::ExitOpen));
    EXPECT_EQ(G().CurrentTune, TuneExitOpened);
    c.meet(G());
    w.h.Run(30);
    EXPECT_EQ(w.Exits(), 1);  // opened once, whatever is taken later
  }
}

TEST(LevelRules, EmptyGoalsAndTheMainSetsExitLevelOpenInTheFirstStepOtherTypesNever) {
  for (int type : {0, 5, 7, 8, 2, 6}) {
    SCOPED_TRACE(type);
    RulesWorld w(type);
    w.h.Run(1);
    EXPECT_EQ(w.Exits(), type == 2 || type == 6 ? 0 : 1);
  }
}

TEST(LevelRules, AFootballExitLevelOpensWithTheBallInTheGoalAndFireworks) {
  RulesWorld w(ExitLevel);
  G().OXALUNE_DLC = 1;
  w.h.Run(10);
  EXPECT_EQ(w.Exits(), 0);  // no ball: never
  auto* ball = w.h.world().Create<Obj_Football>(100, 100);
  w.h.Run(10);
  EXPECT_EQ(w.Exits(), 0);
  ball->BallInGoal = 1;
  w.h.Run(1);
  EXPECT_EQ(w.Exits(), 1);
  EXPECT_EQ(w.h.world().Count<Firework>(), 18);
}

TEST(LevelRules, APlasmaLevelLogsItsOpening) {
  RulesWorld w(PlasmaLevel);
  G().TotalPlasmaBalls = G().PlayerPlasmaBalls = 6;
  w.h.Run(1);
  EXPECT_TRUE(w.h.Logged(" GODS LEVEL 6 6"));
  EXPECT_TRUE(w.h.Logged(" " + std::string(54, '-')));
}

TEST(LevelRules, FoodBonusOnceWhenAllFoodIsTakenExceptInPlasmaLevels) {
  struct Case {
    int type;
    double total, taken;
    bool bonus;
  };
  const Case cases[] = {{GemsLevel, 3, 3, true},
                        {GemsLevel, 3, 2, false},
                        {GemsLevel, 0, 0, false},  // no food in the level
                        {PlasmaLevel, 3, 3, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    RulesWorld w(c.type);
    G().TotalFood = c.total;
    G().PlayerFood = c.taken;
    w.h.Run(5);
    EXPECT_EQ(G().LevelFoodBonus, c.bonus ? 1 : 0);
    EXPECT_EQ(w.h.world().Count<MessageSuperBonus>(), c.bonus ? 1 : 0);
    EXPECT_EQ(w.h.Logged("ANALYTICS: ZRK->Food Bonus->Level->2"), c.bonus);
    EXPECT_EQ(G().AchievementPool[AchFood] != 0, c.bonus);
  }
}

// The timeline counted from the step in which the hero touches the exit (the
// exit sets the count to 1 in that step).
TEST(LevelRules, CompletionTimelineBurstsIrisBannerFreezeAndTally) {
  RulesWorld w(ExitLevel);
  G().LevelToLoad = 1;
  G().LevelTypes[1] = ExitLevel;
  w.h.Run(1);
  ASSERT_EQ(w.Exits(), 1);
  auto* gem = w.h.world().Create<Obj_RedGem>(200, 200);
  G().LevelIsComplete = 1;  // the touch
  const double time_left = G().LevelTimer;

  std::set<rt::InstanceId> stars;
  std::vector<int> burst_steps;
  for (int step = 1; step <= 420; ++step) {
    w.h.Run(1);
    bool burst = false;
    w.h.world().ForEach<SuperStarburstStar>([&](SuperStarburstStar& s) {
      if (stars.insert(s.id).second) burst = true;
    });
    if (burst && step < 299) burst_steps.push_back(step);  // the tally makes its own after
    if (step == 1) {
      EXPECT_EQ(w.h.world().Count<Message_LevelComplete>(), 1);
    }
    if (step == 18) {
      EXPECT_NE(G().CircleZoomDirection, -1);
    }
    if (step == 19) {
      EXPECT_EQ(G().CircleZoomDirection, -1);  // count 20: the iris closes
      EXPECT_EQ(G().CircleZoomSize, 800);
    }
    if (step == 298) {
      EXPECT_FALSE(w.h.world().Exists<LEVEL_COMPLETE_MASTER>());
      EXPECT_TRUE(gem->Active());
    }
    if (step == 299) {
      EXPECT_EQ(G().LevelIsComplete, 300);
      EXPECT_TRUE(w.h.world().Exists<LEVEL_COMPLETE_MASTER>());
      EXPECT_FALSE(gem->Active());
      EXPECT_TRUE(w.ctl->Active());
    }
    if (step == 398) {
      EXPECT_FALSE(w.h.Logged("ANALYTICS: Level Complete ->1"));
    }
  }
  EXPECT_EQ(burst_steps, (std::vector<int>{9, 41, 73, 105, 137, 169, 201, 233}));
  EXPECT_EQ(G().LevelTimer, time_left);  // the timer stood still
  EXPECT_EQ(G().LevelIsComplete, 421);
  EXPECT_EQ(w.h.world().Count<LEVEL_COMPLETE_MASTER>(), 1);
  EXPECT_TRUE(w.h.Logged("ANALYTICS: Level Complete ->1"));
  EXPECT_NE(G().AchievementPool[AchFirstLevel], 0);
  // What the sequence froze is kept on the controller: the gem and the exit,
  // not the tally made after it.
  const auto& frozen = w.ctl->CompletionFrozen.ids;
  EXPECT_NE(std::find(frozen.begin(), frozen.end(), gem->id), frozen.end());
  const rt::InstanceId tally = w.h.world().First<LEVEL_COMPLETE_MASTER>()->id;
  EXPECT_EQ(std::find(frozen.begin(), frozen.end(), tally), frozen.end());
}

TEST(LevelRules, APauseMenuOverTheTallyWakesOnlyWhatItFroze) {
  RulesWorld w(ExitLevel);
  w.h.Run(1);
  auto* gem = w.h.world().Create<Obj_RedGem>(200, 200);
  G().LevelIsComplete = 299;
  w.h.Run(1);
  ASSERT_TRUE(w.h.world().Exists<LEVEL_COMPLETE_MASTER>());
  rt::InputSnapshot esc;
  esc.Press(rt::KeyEscape);
  w.h.Run(1, esc);
  ASSERT_TRUE(w.h.world().Exists<NEW_PAUSEMENU>());
  EXPECT_FALSE(w.ctl->Active());
  w.h.Run(25, rt::InputSnapshot{});
  w.h.Run(1, esc);  // Continue, once the menu has faded out
  w.h.Run(19, rt::InputSnapshot{});
  EXPECT_FALSE(w.h.world().Exists<NEW_PAUSEMENU>());
  EXPECT_TRUE(w.ctl->Active());
  EXPECT_TRUE(w.h.world().Exists<LEVEL_COMPLETE_MASTER>());
  EXPECT_FALSE(gem->Active());  // the level stays frozen under the tally
}

TEST(LevelRules, EitherPauseScreenStopsTheTimer) {
  RulesWorld w(ExitLevel);
  w.h.Run(10);
  rt::InputSnapshot esc;
  esc.Press(rt::KeyEscape);
  w.h.Run(1, esc);  // the pause menu opens; the controller stands from the next step
  double t = G().LevelTimer;
  w.h.Run(100, rt::InputSnapshot{});
  EXPECT_EQ(G().LevelTimer, t);
  w.h.Run(1, esc);
  w.h.Run(19, rt::InputSnapshot{});
  ASSERT_FALSE(w.h.world().Exists<NEW_PAUSEMENU>());

  rt::InputSnapshot suspend;
  suspend.suspended = true;
  w.h.Run(1, suspend);  // the hold screen comes after this step's rules
  ASSERT_TRUE(w.h.world().Exists<PauseMenu>());
  t = G().LevelTimer;
  w.h.Run(2, rt::InputSnapshot{});
  EXPECT_EQ(G().LevelTimer, t);

  // The rules check for the hold screen themselves, whoever runs them.
  w.h.world().Create<PauseMenu>(0, 0);
  ProcessLevelTimer(*w.ctl);
  EXPECT_EQ(G().LevelTimer, t);
}

TEST(LevelRules, GameOverLeavesForTheMapScreen200StepsAfterTheTimeOut) {
  RulesWorld w(ExitLevel, /*with_hero=*/true);
  rt::RoomDef map;
  map.name = Rooms::NEW_MapScreen;
  w.h.world().AddRoom(std::move(map));
  G().PlayerEnergy = 100;
  G().LevelTimer = 0.5;  // times out in step 30
  G().TilesAllocated = 1;
  w.h.Run(30);
  ASSERT_EQ(G().DoNotRegenerate, 1);
  w.h.Run(199);
  EXPECT_EQ(w.h.world().CurrentRoomName(), "");
  EXPECT_EQ(G().DNRTime, 199);
  w.h.Run(1);
  EXPECT_EQ(w.h.world().CurrentRoomName(), Rooms::NEW_MapScreen);
  EXPECT_EQ(G().TilesAllocated, 0);  // the level's buffers went first
}

// The game's own wiring on a real football level: the rules run from the
// controller, the bar counts down, and a time-out ends on the map screen with
// the level's buffers gone.
TEST(LevelRules, InTheLevelRoomATimeOutEndsOnTheMapScreenWithTheBuffersFreed) {
  testing_support::Harness h;
  rt::SetDataDir(VELMORA_DATA_DIR);
  InstallSeams();
  G().OXALUNE_DLC = 1;
  G().LevelToLoad = 3;
  SetupLevelTypes();
  rt::RoomDef map;
  map.name = Rooms::NEW_MapScreen;
  h.world().AddRoom(std::move(map));
  h.world().AddRoom(MainGameRoom());
  h.world().StartRoom(Rooms::MainGame);
  ASSERT_EQ(G().LevelStartTime, 250);
  ASSERT_GT(h.renderer().LiveVertexBuffers(), 0u);
  h.Run(60, rt::InputSnapshot{});
  EXPECT_NEAR(G().LevelTimer, 249, 1e-9);
  EXPECT_EQ(h.world().Count<EXIT_LevelExit>(), 0);  // the ball is not in the goal
  G().LevelTimer = 1;
  h.Run(60 + 200, rt::InputSnapshot{});
  EXPECT_EQ(h.world().CurrentRoomName(), Rooms::NEW_MapScreen);
  EXPECT_EQ(h.renderer().LiveVertexBuffers(), 0u);
}

}  // namespace
