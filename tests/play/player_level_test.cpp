// The hero on football levels: a simple scripted run from the start through
// the water and past the spikes to the last checkpoint, without a scratch.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "levelmap/level_fixture.h"
#include "levelmap/level_loader.h"
#include "levelmap/level_room.h"
#include "levelmap/tile_queries.h"
#include "play/player_fixture.h"
#include "runtime/core/world.h"
#include "runtime/files/files.h"

using namespace hero_test;

// The cells both levels use.
constexpr const char* kLegend = R"(origin 114 0
legend
  .  -
  #  tile=0 attr=solid
  %  tile=1 attr=solid
  |  tile=2 attr=solid
  =  tile=3 attr=platform
  x  tile=5 attr=hazard
  C  attr=checkpoint
  ~  anim=96
  w  anim=88
  S  attr=start
  E  attr=exit
  G  object=GoalEnemy
end
)";

// The start and the exit on the floor, the goal mouth at the far end.
constexpr const char* kThings = R"(layer things






                                                          G


   S                                               E
end
)";

// A pond on the floor, then spikes before the checkpoint flag.
constexpr const char* kPondGround = R"(layer ground
||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||
|..............................................................|
|..............................................................|
|..............................................................|
|..............................................................|
|..............................................................|
|..............................................................|
|..............................................................|
|..............................................................|
|...........................................xx......C..........|
###############################~~~~~~~##########################
%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%wwwwwww%%%%%%%%%%%%%%%%%%%%%%%%%%
%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%wwwwww%%%%%%%%%%%%%%%%%%%%%%%%%%%
%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%
end
)";

// A canal, then a spike pit under a plank bridge between two flags.
constexpr const char* kCanalGround = R"(layer ground
||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||
|..............................................................|
|..............................................................|
|..............................................................|
|..............................................................|
|..............................................................|
|..............................................................|
|..............................========........................|
|........................................====..................|
|..........................C....xxxxxx....C....................|
##############~~~~~~~~~~########################################
%%%%%%%%%%%%%%wwwwwwwwww%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%
%%%%%%%%%%%%%%%wwwwwwww%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%
%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%
end
)";

std::string Source(int level, const char* ground) {
  return "set football\nlevel " + std::to_string(level) + "\n" + kLegend + ground + kThings;
}

// Each level, its ground and the column of its last checkpoint.
struct LevelRun {
  int level;
  const char* ground;
  int checkpoint_col;
};
class PlayerLevel : public testing::TestWithParam<LevelRun> {};

TEST_P(PlayerLevel, RunsFromTheStartToTheLastCheckpointUnhurt) {
  testing_support::Harness h;
  h.WriteDataFile("RORAD/munged_OxaWorld1_0" + std::to_string(GetParam().level) + ".dat",
                  levelfixture::Compile(Source(GetParam().level, GetParam().ground)));
  G().OXALUNE_DLC = 1;
  G().LevelToLoad = GetParam().level;
  LoadMungedData();
  ASSERT_EQ(G().Player_start_found, 1);
  const double target_x = GetParam().checkpoint_col * 32 + 16;
  Player* p = h.world().Create<Player>(0, 0);

  // Hold right; on the ground with a hazard or a wall just ahead, or while
  // wading, hold a full jump (12 steps).
  bool wet = false;
  int hold = 0;
  double min_energy = 100;
  int steps = 0;
  for (; steps < 1500 && G().PlayerRestartX != target_x; ++steps) {
    bool ahead = false;
    for (double dx = 8; dx <= 72; dx += 8) {
      const int a = GetAttribAtTile(p->y + 16, p->x + dx, AttrQueryRaw);
      ahead = ahead || a == AttrHazard || a == AttrSolid;
    }
    const int anim = GetAnimAtTile(p->y, p->x);
    const bool in_water = anim != 0 && AnimTypeWater((anim - 1) & 255);
    wet = wet || in_water;
    if ((ahead || in_water) && p->Landed == 1 && hold == 0) hold = 12;
    h.Run(1, hold > 0 ? Keys({rt::KeyRight, rt::KeySpace}) : Right());
    if (hold > 0) --hold;
    min_energy = std::min(min_energy, G().PlayerEnergy);
    ASSERT_EQ(G().PlayerDead, 0) << "died at x " << p->x;
  }
  EXPECT_TRUE(wet);
  EXPECT_EQ(min_energy, 100);
  EXPECT_EQ(G().PlayerRestartX, target_x);
  EXPECT_LT(steps, 1500);
}

INSTANTIATE_TEST_SUITE_P(FootballLevels, PlayerLevel,
                         testing::Values(LevelRun{3, kPondGround, 52},
                                         LevelRun{4, kCanalGround, 42}));

TEST(PlayerLevelRoom, EntersTheLevelRoomHopsAndStandsOnTheStartCell) {
  testing_support::Harness h;
  rt::SetDataDir(VELMORA_DATA_DIR);
  G().OXALUNE_DLC = 1;
  G().LevelToLoad = 3;
  h.world().AddRoom(MainGameRoom());
  h.world().StartRoom(Rooms::MainGame);
  Player* p = h.world().First<Player>();
  ASSERT_NE(p, nullptr);
  const double sx = G().Player_start_x, sy = G().Player_start_y;
  h.Run(1, kNone);
  EXPECT_TRUE(h.Logged(">>>>>> PLAYER SET<<<<<<<"));
  EXPECT_LT(p->y, sy);  // the entry hop
  h.Run(60, kNone);
  EXPECT_EQ(p->x, sx + 16);
  EXPECT_EQ(p->Landed, 1);
  EXPECT_NEAR(p->y, sy - 0.001, 1e-9);  // standing on the row below the start cell
  EXPECT_EQ(G().PlayerEnergy, 100);
}
