// The level room: the per-level reset, the hero placing itself at the start,
// the objects created after the load, and the same totals on a second entry.
#include "levelmap/level_room.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "harness/harness.h"
#include "level_fixture.h"
#include "levelmap/hooks.h"
#include "runtime/core/world.h"
#include "runtime/log.h"
#include "state/global_state.h"

namespace {

rt::KindId K(const char* name) { return rt::KindRegistry::Get().Find(name); }

const char* kLevel = R"(set main
level 4
legend
  #  tile=1 attr=solid
  S  attr=start
  r  pickup=Obj_RedGem
  c  pickup=Obj_FloatyCoin
  ~  anim=3
end
layer a

   rr c
 S   ~
########
end
)";

class LevelRoomTest : public ::testing::Test {
 protected:
  void SetUp() override {
    G().OXALUNE_DLC = 0;
    G().LevelToLoad = 4;
    h.WriteDataFile("M1_04.d", levelfixture::Compile(kLevel));
    h.world().AddRoom(MainGameRoom());
    rt::RoomDef elsewhere;
    elsewhere.name = "Elsewhere";
    h.world().AddRoom(elsewhere);
  }
  testing_support::Harness h;
};

TEST_F(LevelRoomTest, ResetLoadAndStartObjects) {
  auto& g = G();
  g.BombOrder = 5;
  g.HotBombTimer = 9;
  g.PlayerHealthBonus = 3;
  g.TotalRedGems = 40;
  g.PlayerCoins = 7;
  g.RadarLove = 2;
  g.ray_angle = 0;
  g.LevelStartTimer[4] = 180;
  std::vector<std::string> calls;
  auto& hooks = rt::Hooks<LevelmapHooks>();
  hooks.MungeBuilder = [&] { calls.push_back("munge"); };
  hooks.mungeLoader_Background = [&] { calls.push_back("background"); };
  g.gPixelSmooth = 0;

  h.world().StartRoom(Rooms::MainGame);

  EXPECT_EQ(g.BombOrder, -1);
  EXPECT_EQ(g.HotBombTimer, -1);
  EXPECT_EQ(g.PlayerHealthBonus, 100);
  EXPECT_EQ(g.PlayerCoins, 0);
  EXPECT_EQ(g.TotalRedGems, 2);
  EXPECT_EQ(g.TotalCoins, 1);
  EXPECT_EQ(g.RadarLove, 2);  // kept from the previous level
  EXPECT_EQ(g.ray_angle, -20);
  EXPECT_EQ(g.OneStar, 300);
  EXPECT_EQ(g.ThreeStar, 340);
  EXPECT_EQ(g.mist_timer2, -0.5);
  EXPECT_EQ(g.LevelStartTime, 180);
  EXPECT_EQ(calls, (std::vector<std::string>{"munge", "background"}));
  // Nearest-texel sampling from the level's first frame.
  const auto& cmds = h.renderer().Commands();
  ASSERT_FALSE(cmds.empty());
  EXPECT_EQ(cmds.front().op, "filtering");
  EXPECT_EQ(cmds.front().args, std::vector<double>{0});

  // The start message removes itself at once.
  EXPECT_EQ(h.world().Count(K("Message_GetGoing")), 0);
  EXPECT_TRUE(h.Logged("Room Width 16384 in tiles 512"));
  const auto& log = h.Log();
  const auto at = [&](const std::string& line) {
    return std::find(log.begin(), log.end(), line) - log.begin();
  };
  EXPECT_LT(at("---- Creating Room ----"), at("GLOBAL VIEW - 0 0"));
  EXPECT_LT(at("Tiles - 8"), at(">>> LOADING BACKGROUND <<<"));
  EXPECT_LT(at(">>> LOADING BACKGROUND <<<"), at("MainGame"));
  EXPECT_LT(at("MainGame"), at("---- ROOM CREATED ---"));

  // The hero stays where the room put it until its first step, which places
  // it once, in the start cell's middle column, and moves its camera there.
  rt::Instance* player = h.world().First(K("Player"));
  ASSERT_TRUE(player);
  EXPECT_EQ(player->x, 64);
  EXPECT_EQ(player->y, 64);
  h.Run(1);
  EXPECT_EQ(player->x, 32 + 16);
  EXPECT_EQ(G().Player_start_found, 0);
  const auto stepped = h.Log();
  EXPECT_EQ(std::count(stepped.begin(), stepped.end(), ">>>>>> PLAYER SET<<<<<<<"), 1);
  const rt::Instance* camera = h.world().First(K("CameraTracker"));
  ASSERT_TRUE(camera);
  EXPECT_EQ(camera->x, player->x);
}

TEST_F(LevelRoomTest, SecondEntryCountsOnlyTheNewLevel) {
  h.world().StartRoom(Rooms::MainGame);
  EXPECT_EQ(G().TotalRedGems, 2);
  h.world().GotoRoom("Elsewhere");
  h.Run(1);
  h.world().GotoRoom(Rooms::MainGame);
  h.Run(1);
  EXPECT_EQ(G().TotalRedGems, 2);
  EXPECT_EQ(h.world().Count(K("Obj_RedGem")), 2);
  EXPECT_EQ(h.world().Count(K("Player")), 1);
}

TEST_F(LevelRoomTest, NoStartCellLeavesThePlayerWhereTheRoomPutIt) {
  h.WriteDataFile("M1_04.d", "");
  h.world().StartRoom(Rooms::MainGame);
  EXPECT_TRUE(h.Logged("MAP INFO - NO START POSITION FOUND FOR PLAYER in map"));
  rt::Instance* player = h.world().First(K("Player"));
  ASSERT_TRUE(player);
  EXPECT_EQ(player->x, 64);
  EXPECT_EQ(player->y, 64);
}

// The load's log lines stay in the log's buffer while the level plays and
// reach the file as the level ends.
TEST_F(LevelRoomTest, TheLevelsLogReachesTheFileAsTheLevelEnds) {
  const std::string path = h.save_dir() + "/debug.log";
  const auto file_has = [&](const std::string& line) {
    return testing_support::ReadWholeFile(path).find("] " + line + "\n") != std::string::npos;
  };
  rt::LogToFile(path);
  h.world().StartRoom(Rooms::MainGame);
  h.Run(10);
  EXPECT_FALSE(file_has("---- ROOM CREATED ---"));
  h.world().GotoRoom("Elsewhere");
  h.Run(1);
  EXPECT_TRUE(file_has("---- ROOM CREATED ---"));
  rt::LogCloseFile();
}

}  // namespace
