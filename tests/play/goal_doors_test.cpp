// The goal doors narrow as their class is taken, open when it is complete,
// and kill on touch.
#include "play/goal_doors.h"

#include <gtest/gtest.h>

#include <string>

#include "play/platform_fixture.h"
#include "runtime/core/world.h"
#include "state/global_state.h"

using namespace hero_test;

namespace {

struct EmptyLevelCase {
  std::string kind;
  std::string open_line;
};

class GoalDoorEmpty : public testing::TestWithParam<EmptyLevelCase> {};

}  // namespace

TEST_P(GoalDoorEmpty, OpensInItsFirstStepWhenTheLevelHasNoneOfItsClass) {
  testing_support::Harness h;
  rt::Instance* door = h.world().CreateByName(GetParam().kind, 320, 640);
  ASSERT_NE(door, nullptr);
  const rt::InstanceId id = door->id;  // a removed instance is gone with its step
  h.Run(1, kNone);
  EXPECT_FALSE(h.world().Exists(id));
  EXPECT_TRUE(h.Logged(GetParam().open_line));
  EXPECT_TRUE(h.renderer().CommandsOf("sprite").empty());  // never drawn
}

INSTANTIATE_TEST_SUITE_P(
    EveryDoor, GoalDoorEmpty,
    testing::Values(EmptyLevelCase{"Enemy_GodDoor_Gems", "GEMS DOOR OPEN"},
                    EmptyLevelCase{"Enemy_GodDoor_Treasure", "TREASURE DOOR OPEN"},
                    EmptyLevelCase{"Enemy_GodDoor_Coins", "COIN DOOR OPEN"},
                    EmptyLevelCase{"Enemy_GodDoor_Food", "FOOD DOOR OPEN"}),
    [](const testing::TestParamInfo<EmptyLevelCase>& i) { return i.param.kind; });

// The gem door narrows with all three colours together but opens only when
// each colour is complete; its lethal box narrows with the drawing.
TEST(GoalDoor, NarrowsWithTheCountAndOpensWhenEveryColourIsComplete) {
  testing_support::Harness h;
  GlobalState& g = G();
  g.TotalRedGems = 5;
  g.TotalBlueGems = 3;
  auto* door = h.world().Create<Enemy_GodDoor_Gems>(320, 640);
  auto* twin = h.world().Create<Enemy_GodDoor_Gems>(640, 640);
  h.Run(1, kNone);
  EXPECT_NEAR(door->image_xscale, 0.6, 1e-9);
  const double full = door->GetBox().maxx - door->GetBox().minx;
  g.PlayerRedGems = 5;
  h.Run(1, kNone);
  EXPECT_NEAR(door->image_xscale, 0.6 * (1 - 5.0 / 8), 1e-9);
  EXPECT_NEAR(door->GetBox().maxx - door->GetBox().minx, full * (3.0 / 8), 1e-6);
  g.PlayerBlueGems = 2;
  h.Run(30, kNone);
  EXPECT_FALSE(door->Destroyed());
  g.PlayerBlueGems = 3;
  const rt::InstanceId door_id = door->id, twin_id = twin->id;
  h.Run(1, kNone);
  // Both doors of the class open in the same step (and are gone with it).
  EXPECT_FALSE(h.world().Exists(door_id));
  EXPECT_FALSE(h.world().Exists(twin_id));
}

TEST(GoalDoor, FlickersAndShowsEachFrameForFiveSteps) {
  testing_support::Harness h;
  G().TotalCoins = 1;
  auto* door = h.world().Create<Enemy_GodDoor_Coins>(320, 640);
  std::vector<double> frames;
  for (int i = 0; i < 36; ++i) {
    h.Run(1, kNone);
    frames.push_back(door->image_index);
    ASSERT_GE(door->image_alpha, 0.5);
    ASSERT_LT(door->image_alpha, 1);
  }
  // Five steps a frame (the first frame loses its first step to the count),
  // and 7 once in the step the count wraps.
  const std::vector<double> want = {0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3,
                                    3, 4, 4, 4, 4, 4, 5, 5, 5, 5, 5, 6, 6, 6, 6, 6, 7, 0};
  EXPECT_EQ(frames, want);
}

TEST(GoalDoor, ATouchKillsEvenAnImmuneHero) {
  testing_support::Harness h;
  G().TotalFood = 2;
  Player* hero = PlaceHero(h, 320, 600);
  hero->Invunerable = 100;
  h.world().Create<Enemy_GodDoor_Food>(320, 640);
  h.Run(1, kNone);
  EXPECT_NE(G().PlayerDead, 0);
  EXPECT_EQ(G().PlayerEnergy, 0);
}
