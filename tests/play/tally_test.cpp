// The level-complete tally: its stages, one unit a step; the star rating of
// the running score; the best score stored, saved and read back; the rings
// and icons it draws; and a pause menu opened over it, whose Continue leaves
// the level frozen.
#include "play/tally.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "effects/labels.h"
#include "frontend/pause_menu.h"
#include "levelmap/controller.h"
#include "play/football.h"
#include "play/football_fixture.h"
#include "runtime/core/world.h"
#include "runtime/input/keys.h"
#include "runtime/os/platform.h"
#include "sprite_ids.h"
#include "state/global_state.h"
#include "state/reset.h"
#include "state/room_names.h"
#include "state/saves.h"

using namespace football_test;

namespace {

// A tally on football level 1 (stars at 10000, 32000 and 37000), with a map
// room to return to.
class Tally : public testing::Test {
 protected:
  void SetUp() override {
    rt::RoomDef map;
    map.name = Rooms::NEW_MapScreen;
    h.world().AddRoom(map);
    G().OXALUNE_DLC = 1;
    G().LevelToLoad = 1;
    G().LevelTimer = 1.5;
  }
  LEVEL_COMPLETE_MASTER* Start() { return h.world().Create<LEVEL_COMPLETE_MASTER>(0, 0); }
  // Bursts made since the last call (each is 18 stars); stars live for 75
  // steps, so new ones are told by their ids.
  int Bursts() {
    int made = 0;
    h.world().ForEach<SuperStarburstStar>([&](const SuperStarburstStar& s) {
      if (s.id > newest_) ++made;
    });
    if (const int n = h.world().Count<SuperStarburstStar>(); n > 0)
      newest_ = std::max(newest_, h.world().Nth<SuperStarburstStar>(n - 1)->id);
    return made / 18;
  }
  // Steps until the tally waits for the confirmation (or has left).
  int CountToTheEnd(const rt::InputSnapshot& in = hero_test::kNone) {
    int steps = 0;
    for (; steps < 5000; ++steps) {
      const LEVEL_COMPLETE_MASTER* t = h.world().First<LEVEL_COMPLETE_MASTER>();
      if (!t || t->BonusToShow >= 9) break;
      Steps(h, 1, in);
    }
    return steps;
  }
  testing_support::Harness h;
  rt::InstanceId newest_ = 0;
};

TEST_F(Tally, WithNothingCollectedItPaysOneTimeUnitAndWaitsOnItsSecondStep) {
  LEVEL_COMPLETE_MASTER* t = Start();
  EXPECT_EQ(t->LVLT, 1);   // less than a second left still pays one
  EXPECT_EQ(Bursts(), 1);  // the one beside the first row
  const auto& log = h.Log();
  const auto done = std::find(log.begin(), log.end(), " LEVEL IS DONE ... ");
  ASSERT_NE(done, log.end());
  EXPECT_EQ(*(done + 3), "  VB's DESTROYED   ");
  EXPECT_TRUE(h.Logged("L T = 1"));
  EXPECT_EQ(h.world().View0().x, 0);
  EXPECT_EQ(h.world().View0().y, 0);

  Steps(h, 1);
  EXPECT_EQ(t->BonusToShow, 3);  // left gems, chests and coins, health at once
  EXPECT_EQ(Bursts(), 3);
  EXPECT_EQ(t->BonusScore, 25);
  EXPECT_EQ(t->LVLTB, 1);
  EXPECT_EQ(t->ShowTouchOrPress, 0);
  Steps(h, 1);
  EXPECT_EQ(t->BonusToShow, 9);
  EXPECT_EQ(Bursts(), 1);  // leaving the time row
  EXPECT_EQ(t->ShowTouchOrPress, 1);
  EXPECT_EQ(t->BonusScore, 25);
}

TEST_F(Tally, ChestsAndCoinsPayTogetherAndTheRingsKeepWhatWasCollected) {
  G().PlayerChests = 3;
  G().PlayerCoins = 5;
  G().TotalChests = 3;
  G().TotalCoins = 10;
  G().LevelTypes[1] = ExitLevel;
  LEVEL_COMPLETE_MASTER* t = Start();
  CountToTheEnd();
  EXPECT_EQ(t->ChestCountB, 5);
  EXPECT_EQ(t->BonusScore, 500 + 25);
  EXPECT_EQ(G().PlayerChests, 0);
  EXPECT_EQ(G().PlayerCoins, 0);
  EXPECT_EQ(t->StarChestCount, 3);
  EXPECT_EQ(t->StarCoinCount, 5);
  // The chest ring full (25 stars lit), the coin ring half (13 lit), no
  // targets ring, and the medallion's ten dim stars.
  EXPECT_EQ(Draws(h, spr::Spr_YellowStar), 25 + 25 + 25 + 13 + 10);
}

TEST_F(Tally, EveryBonusFlagPaysFiftyUnitsEachAfterTheSuperBonus) {
  G().LevelChestBonus = G().LevelCoinBonus = G().LevelFoodBonus = G().LevelGemBonus = 1;
  G().SuperBonusTotalizer = 3;
  LEVEL_COMPLETE_MASTER* t = Start();
  Steps(h, 1);  // the time unit
  Steps(h, 3);  // three super-bonus units
  EXPECT_EQ(t->BonusScore, 25 + 600);
  EXPECT_EQ(t->SPRBC, 3);
  Bursts();
  int bursts = 0, steps = 0;
  while (t->BonusToShow < 9 && steps < 1000) {
    Steps(h, 1);
    ++steps;
    bursts += Bursts();
  }
  EXPECT_EQ(steps, 201);  // 200 units, then the last stage is left
  EXPECT_EQ(t->BonusScore, 25 + 600 + 20000);
  EXPECT_EQ(bursts, 4 + 1);  // one on the second unit of each bonus, one for the first star
}

TEST_F(Tally, TheRatingRisesWithTheRunningScoreOneBurstPerStar) {
  rt::SetPlatform(rt::PlatformWindows);  // where an award shows in the log
  G().PlayerRedGems = 30;
  G().PlayerBlueGems = 10;
  LEVEL_COMPLETE_MASTER* t = Start();
  int last = 0;
  for (int step = 0; step < 60; ++step) {
    Steps(h, 1);
    ASSERT_LE(t->LevelStars, last + 1);  // never two at once here
    last = static_cast<int>(t->LevelStars);
    const int expected = t->BonusScore < 10000 ? 0 : t->BonusScore < 32000 ? 1 : last;
    ASSERT_EQ(t->LevelStars, expected) << "at " << t->BonusScore;
  }
  EXPECT_EQ(t->LevelStars, 3);
  EXPECT_EQ(std::count(h.Log().begin(), h.Log().end(), "COUNT COUNT COUNT"), 3);
  EXPECT_EQ(G().AchievementPool[Ach3Stars], 1);
}

TEST_F(Tally, SpaceHeldThroughTheCountLeavesAtOnceWithTheBestScoreSaved) {
  G().OxaHighScores[1] = 20;
  G().PlayerHealthBonus = 2;
  Start();
  rt::InputSnapshot space;
  space.Hold(rt::KeySpace);
  CountToTheEnd(space);
  // The step that reached the last stage confirmed; the map comes next.
  EXPECT_EQ(h.world().CurrentRoomName(), Rooms::NEW_MapScreen);
  EXPECT_TRUE(h.Logged("Level Complete Sequence - DONE"));
  EXPECT_EQ(G().OxaHighScores[1], 225);

  // A new run reads the stored best back.
  ResetGameStateForTests();
  EXPECT_EQ(G().OxaHighScores[1], 0);
  ReadINIFile();
  EXPECT_EQ(G().OxaHighScores[1], 225);
}

TEST_F(Tally, AnEqualScoreStoresNothingAndShowsTheOldBestInWhite) {
  G().OxaHighScores[1] = 25;
  Start();
  CountToTheEnd();
  auto texts_at = [&](double y) {
    std::vector<rt::DrawCommand> out;
    for (const auto& c : h.renderer().CommandsOf("text"))
      if (c.args[1] == y && c.args[2] == rt::kWhite && c.text.ends_with("|25")) out.push_back(c);
    return out;
  };
  EXPECT_EQ(texts_at(436).size(), 1);
  EXPECT_EQ(texts_at(466).size(), 1);
  Steps(h, 1, [] {
    rt::InputSnapshot touch;
    touch.touch[2].held = true;  // any pointer device confirms
    return touch;
  }());
  EXPECT_TRUE(h.world().RoomChangePending() || h.world().CurrentRoomName() == Rooms::NEW_MapScreen);
  EXPECT_EQ(G().OxaHighScores[1], 25);
}

TEST_F(Tally, ANewBestBlinksRedAndTheBullseyeLightsWhenEveryTargetWasHit) {
  G().TotalTargets = 2;
  G().PlayerTargets = 2;
  LEVEL_COMPLETE_MASTER* t = Start();
  CountToTheEnd();
  EXPECT_EQ(Draws(h, spr::NFE_Bullseye), 2);  // dimmed, then lit
  int red = 0, white = 0;
  for (int i = 0; i < 32; ++i) {
    Steps(h, 1);
    for (const auto& c : h.renderer().CommandsOf("text"))
      if (c.args[1] == 436 && c.text.ends_with("|25")) (c.args[2] == 255 ? red : white) += 1;
  }
  EXPECT_EQ(red, 16);
  EXPECT_EQ(white, 16);
  EXPECT_EQ(t->BonusToShow, 9);
}

// The medallion's ring lights one star per hidden collectible found over the
// set; past the ring's ten stars the count goes on round it, each star turned
// by its own number.
TEST_F(Tally, TheMedallionRingLightsAStarPerFindAndGoesOnRoundPastItsEnd) {
  for (int level = 1; level <= 12; ++level) G().OxaList[static_cast<size_t>(level)] = 1;
  const LEVEL_COMPLETE_MASTER* t = Start();
  Steps(h, 1);
  const double mid = h.world().View0().w / 2;
  std::vector<double> lit;
  for (const auto& c : h.renderer().CommandsOf("sprite"))
    if (c.args[0] == spr::Spr_YellowStar && c.args[7] == rt::kWhite && c.args[8] == 1 &&
        std::fabs(std::hypot(c.args[2] - mid, c.args[3] - 390) - 50) < 1e-6)
      lit.push_back(c.args[6]);
  ASSERT_EQ(lit.size(), 12u);
  for (size_t i = 0; i < lit.size(); ++i)
    EXPECT_NEAR(lit[i], -(18.0 * static_cast<double>(i) + t->rotater), 1e-9) << "star " << i;
}

TEST_F(Tally, ContinueFromAPauseMenuOverTheTallyLeavesTheLevelFrozen) {
  // The level as the completion sequence leaves it: all but the controller
  // frozen, then the tally.
  auto* controller = h.world().Create<GeneralProcessObject>(0, 0);
  auto* ball = h.world().Create<Obj_Football>(300, 300);
  auto* hero = h.world().Create<Player>(200, 300);
  const rt::FrozenSet level = h.world().DeactivateAllExcept({controller});
  G().PlayerRedGems = 5;
  LEVEL_COMPLETE_MASTER* t = Start();
  Steps(h, 2);
  const double score = t->BonusScore;
  ASSERT_GT(score, 0);

  h.world().Create<NEW_PAUSEMENU>(0, 0);
  Steps(h, 10);
  EXPECT_FALSE(h.world().Exists<LEVEL_COMPLETE_MASTER>());  // frozen with the rest
  rt::InputSnapshot go;
  go.Press(rt::KeyEscape);  // Continue, which runs once the menu has faded out
  Steps(h, 1, go);
  for (int i = 0; i < 20 && h.world().Exists<NEW_PAUSEMENU>(); ++i) Steps(h, 1);
  ASSERT_FALSE(h.world().Exists<NEW_PAUSEMENU>());
  EXPECT_EQ(t->BonusScore, score);  // it stood still meanwhile
  EXPECT_TRUE(h.world().Exists<LEVEL_COMPLETE_MASTER>());
  EXPECT_TRUE(h.world().Exists<GeneralProcessObject>());
  EXPECT_FALSE(h.world().Exists<Obj_Football>());
  EXPECT_FALSE(h.world().Exists<Player>());
  Steps(h, 1);
  EXPECT_GT(t->BonusScore, score);  // and goes on where it stood
  EXPECT_FALSE(ball->Active());
  EXPECT_FALSE(hero->Active());
  EXPECT_EQ(level.ids.size(), 3u);  // hero, its camera target and the ball
}

}  // namespace
