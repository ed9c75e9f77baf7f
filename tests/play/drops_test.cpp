// Keys and balloon prizes: their fall onto the cells and what taking each
// one gives.
#include "play/drops.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "effects/timed_effects.h"
#include "play/football_fixture.h"
#include "play/pickups.h"
#include "runtime/core/world.h"
#include "state/global_state.h"

using namespace football_test;

namespace {

// A floor at y 320 (row 10).
const std::vector<std::string> kFloor = {"####################"};
constexpr int kFloorRow = 10;
// The top edge of kFloorRow: 10 * 32 = 320. Change the two together.
constexpr double kFloorTop = 320;

TEST(DropKey, RisesAPixelFallsAndRestsOnTheFloorOrAtTheBottomOfTheMap) {
  testing_support::Harness h;
  hero_test::PaintLevel(kFloor, kFloorRow);
  auto* key = h.world().Create<DropKey>(100, 200);
  // x is 1040, well past the 20 floor cells, which span 640 px.
  auto* lost = h.world().Create<DropKey>(400 + 32 * 20, 3000);  // over no floor
  h.Run(1);
  EXPECT_EQ(key->y, 199);
  h.Run(300);
  EXPECT_EQ(key->y, kFloorTop);
  EXPECT_EQ(key->Grav, 0);  // set back onto its floor in every step
  EXPECT_EQ(lost->y, kMapRows * 32);
  // One step plus 300: the counter runs on after the key has come to rest.
  EXPECT_EQ(key->FrameCounter, 301);
}

// OnPlayer is called directly with a hero that is not in the world, so no step or overlap is
// needed for the key to be taken.
TEST(DropKey, IsTakenEvenByADeadHeroOrWhileTheLevelEnds) {
  testing_support::Harness h;
  Player hero;
  G().PlayerDead = 1;
  G().LevelIsComplete = 40;
  h.world().Create<DropKey>(100, 200)->OnPlayer(hero);
  h.world().Create<DropKey>(100, 200)->OnPlayer(hero);
  EXPECT_EQ(G().PlayerKeys, 2);
  EXPECT_EQ(std::count(h.Log().begin(), h.Log().end(), "KEY COLLECT"), 2);
  h.Run(1);
  EXPECT_FALSE(h.world().Exists<DropKey>());
}

// One prize type and the totals expected after a single take. The counters are expected to start
// from 0 and the timer from 100, so a prize that leaves the timer alone lists 100.
struct Prize {
  const char* name;
  double type;
  double super_bonus, keys, red_gems, letters, timer;
};

// Each Prize becomes a test of its own with a fresh Harness, so no total carries over to the next.
class DropPrize : public testing::TestWithParam<Prize> {};

TEST_P(DropPrize, TakingItGivesItsPrize) {
  const Prize& c = GetParam();
  testing_support::Harness h;
  // Starting above 0 shows that extra time is added to what is left: 100 + 25 = 125.
  G().LevelTimer = 100;
  Player hero;
  auto* drop = h.world().Create<ObjDrop>(100, 200);
  drop->Type = c.type;
  drop->OnPlayer(hero);
  EXPECT_EQ(G().SuperBonusTotalizer, c.super_bonus);
  EXPECT_EQ(G().PlayerKeys, c.keys);
  EXPECT_EQ(G().PlayerRedGems, c.red_gems);
  EXPECT_EQ(G().TizikLetter, c.letters);
  EXPECT_EQ(G().LevelTimer, c.timer);
  EXPECT_TRUE(drop->Destroyed());
  // Only the prize that changes the timer creates a ZapTo, so the expected timer also decides this
  // check.
  EXPECT_EQ(h.world().Exists<ZapTo>(), c.timer != 100);
}

INSTANTIATE_TEST_SUITE_P(
    Types, DropPrize,
    testing::Values(Prize{"Points", 0, 5, 0, 0, 0, 100}, Prize{"Key", 1, 0, 1, 0, 0, 100},
                    // Caught before it lands, the gem counts at once.
                    Prize{"RedGem", 2, 0, 0, 1, 0, 100},
                    // The letters are worth 5, 10, 15, 20 and 25 units in their order.
                    Prize{"LetterT", 3, 5, 0, 0, 1, 100}, Prize{"LetterI", 4, 10, 0, 0, 1, 100},
                    Prize{"LetterZ", 5, 15, 0, 0, 1, 100}, Prize{"SecondI", 6, 20, 0, 0, 1, 100},
                    Prize{"LetterK", 7, 25, 0, 0, 1, 100}, Prize{"ExtraTime", 8, 0, 0, 0, 0, 125}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ObjDrop, NothingForADeadHeroAndExtraTimeStaysWhileTheLevelEnds) {
  testing_support::Harness h;
  Player hero;
  // Type is left at its initial value, which pays the same 5 units as the Points row.
  auto* points = h.world().Create<ObjDrop>(100, 200);
  G().PlayerDead = 1;
  points->OnPlayer(hero);
  EXPECT_EQ(G().SuperBonusTotalizer, 0);
  EXPECT_FALSE(points->Destroyed());

  G().PlayerDead = 0;
  G().LevelIsComplete = 12;
  G().LevelTimer = 30;
  auto* time = h.world().Create<ObjDrop>(200, 200);
  time->Type = 8;
  // Counts all instances, not just sparks, and is taken after both drops exist, so any increase
  // comes from the touches.
  const int sparks = h.world().InstanceCount();
  time->OnPlayer(hero);
  time->OnPlayer(hero);
  EXPECT_EQ(G().LevelTimer, 30);
  EXPECT_FALSE(time->Destroyed());
  EXPECT_GT(h.world().InstanceCount(), sparks);  // only its effects, each touch
  points->OnPlayer(hero);                        // other prizes are taken while the level ends
  // The same drop that refused the dead hero pays now, so the refused touch had not used it up.
  EXPECT_EQ(G().SuperBonusTotalizer, 5);
}

TEST(ObjDrop, ARedGemThatLandsBecomesAGemThatCountsWhenTaken) {
  testing_support::Harness h;
  hero_test::PaintLevel(kFloor, kFloorRow);
  auto* drop = h.world().Create<ObjDrop>(100, 200);
  // Type is set before the first step, so the whole fall runs as a red gem.
  drop->Type = 2;
  h.Run(200);
  EXPECT_FALSE(h.world().Exists<ObjDrop>());
  ASSERT_EQ(h.world().Count<Obj_RedGem>(), 1);
  const Obj_RedGem* gem = h.world().First<Obj_RedGem>();
  // Landed with its probe 16 px down: y is the row's top + 17, the gem 13 lower.
  EXPECT_EQ(gem->x, 100);
  // 320 - 32 + 17 + 13 = 318. The drop stops at y 305, where its probe at 321 is just inside the
  // floor row.
  EXPECT_EQ(gem->y, kFloorTop - 32 + 17 + 13);
  // Landing only swaps the drop for a gem. The count stays at 0 here, while a gem caught in the
  // air counts immediately.
  EXPECT_EQ(G().PlayerRedGems, 0);
}

TEST(ObjDrop, APointsPrizeHoversJustAboveTheFloor) {
  testing_support::Harness h;
  hero_test::PaintLevel(kFloor, kFloorRow);
  auto* drop = h.world().Create<ObjDrop>(100, 200);
  // Gives the drop time to fall and settle, so that the loop samples only the hover, between y 302
  // and 306.
  h.Run(100);
  for (int i = 0; i < 100; ++i) {
    h.Run(1);
    ASSERT_GE(drop->y, kFloorTop - 18);
    ASSERT_LE(drop->y, kFloorTop - 14);
  }
}

}  // namespace
