// The one-row area map and the level-complete stub: which boxes open, how
// the marker walks, what starts a level, what is drawn under the marker, and
// the stub's next level held inside the set.
#include "frontend/area_map.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "frontend/frontend_fixture.h"
#include "sprite_ids.h"
#include "state/global_state.h"
#include "state/room_names.h"

namespace {

using frontend_test::Hold;
using frontend_test::Mouse;

// Room MapScreen entered for a level, with the main set's first `done`
// levels of its area completed.
struct AreaMap {
  explicit AreaMap(double level, int done = 0) {
    GlobalState& g = G();
    const int first = 1 + 10 * ((static_cast<int>(level) - 1) / 10);
    for (int n = first; n < first + done; ++n) g.LevelHighScores[static_cast<size_t>(n)] = 1000 + n;
    g.LevelToLoad = level;
    w.h.world().StartRoom(Rooms::MapScreen);
    map = w.h.world().First<obj_MAPSCREEN>();
  }
  testing_support::Harness& h() { return w.h; }
  bool Started() { return h().world().CurrentRoomName() == Rooms::LevelLoad; }
  frontend_test::GameRooms w;
  obj_MAPSCREEN* map = nullptr;
};

// A held press on box b.
rt::InputSnapshot PressBox(int b) { return Mouse(200 + 100 * b, 300, true, true); }

TEST(AreaMap, StartsTheLevelUnderTheMarker) {
  struct Case {
    const char* what;
    double level;
    int done;
    rt::InputSnapshot input;
    int steps_before;  // steps that start nothing
    double want_level;
  };
  const Case cases[] = {
      // Space held from the opening starts the level on the 51st step.
      {"Space", 1, 0, Hold(rt::KeySpace), 50, 1},
      {"the pad", 21, 0, frontend_test::PadButton(rt::PadButton::FaceA), 50, 21},
      // Entered for level 14: the area's base is 11, the marker on box 3.
      {"a press on the marker's box", 14, 3, PressBox(3), 50, 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AreaMap a(c.level, c.done);
    EXPECT_EQ(a.map->base, 1 + 10 * ((static_cast<int>(c.level) - 1) / 10));
    a.h().Run(c.steps_before, c.input);
    EXPECT_FALSE(a.Started());
    a.h().Run(1, c.input);
    EXPECT_TRUE(a.Started());
    EXPECT_EQ(G().LevelToLoad, c.want_level);
  }
}

TEST(AreaMap, AFreshAreaOpensOnlyItsFirstBox) {
  AreaMap a(1);
  a.h().Run(60, Hold(rt::KeyRight));
  EXPECT_EQ(a.map->LittleMister, 0);
  a.h().Run(5, PressBox(1));  // a box that is not open takes no press
  EXPECT_EQ(a.map->TargetBox, 0);
  EXPECT_EQ(frontend_test::SpriteDraws(a.h().renderer(), spr::Spr_MapBoxEmpty).size(), 10u);
  EXPECT_TRUE(frontend_test::SpriteDraws(a.h().renderer(), spr::Spr_MapBoxFull).empty());
  EXPECT_TRUE(frontend_test::SpriteDraws(a.h().renderer(), spr::Spr_MapPassage).empty());
  EXPECT_FALSE(frontend_test::TextDraws(a.h().renderer(), "UNCOMPLETED GLOMVAR").empty());
  EXPECT_FALSE(frontend_test::TextDraws(a.h().renderer(), "...NO RECORDED SCORE...").empty());
}

TEST(AreaMap, TheMarkerWalksOverTheOpenedBoxesOnly) {
  AreaMap a(1, 3);  // levels 1 to 3 completed: boxes 0 to 3 open
  a.h().Run(1, PressBox(3));
  EXPECT_EQ(a.map->TargetBox, 300);
  a.h().Run(73, PressBox(3));
  EXPECT_FALSE(a.map->Rests());
  // While it walks no goal or score lines show.
  EXPECT_TRUE(frontend_test::TextDraws(a.h().renderer(), "UNCOMPLETED GLOMVAR").empty());
  a.h().Run(1, {});  // 75 steps from box 0
  EXPECT_EQ(a.map->LittleMister, 300);
  EXPECT_FALSE(a.Started());
  // Right from box 3 waits for level 4's score.
  a.h().Run(30, Hold(rt::KeyRight));
  EXPECT_EQ(a.map->LittleMister, 300);
  a.h().Run(1, PressBox(3));
  EXPECT_TRUE(a.Started());
  EXPECT_EQ(G().LevelToLoad, 4);

  // The boxes and passages of the completed levels are drawn full.
  AreaMap b(1, 3);
  b.h().Run(1, {});
  EXPECT_EQ(frontend_test::SpriteDraws(b.h().renderer(), spr::Spr_MapBoxFull).size(), 3u);
  const auto passages = frontend_test::SpriteDraws(b.h().renderer(), spr::Spr_MapPassage);
  ASSERT_EQ(passages.size(), 3u);
  EXPECT_EQ(passages.back().args[2], 450);  // between boxes 2 and 3
}

TEST(AreaMap, AWholeAreaWalksToItsTenthBoxAndStops) {
  AreaMap a(41, 10);
  const rt::InputSnapshot right = Hold(rt::KeyRight);
  a.h().Run(26, right);  // 25 steps a box, one at rest on it
  EXPECT_EQ(a.map->LittleMister, 104);
  a.h().Run(300, right);
  EXPECT_EQ(a.map->LittleMister, 900);
  a.h().Run(1, {});
  EXPECT_FALSE(frontend_test::TextDraws(a.h().renderer(), "GLOMVAR COMPLETED").empty());
  EXPECT_FALSE(frontend_test::TextDraws(a.h().renderer(), "...CURRENT TOP SCORE... 1050").empty());
  a.h().Run(10, Hold(rt::KeyLeft));
  EXPECT_LT(a.map->LittleMister, 900);
}

TEST(AreaMap, TheGoalTextFollowsTheLevelsType) {
  struct Case {
    double type;
    const char* first;  // the line at y 100, or none
  };
  const Case cases[] = {{GemsLevel, "GEM SNATCH AND GRAB..."},
                        {BombsLevel, "SURVIVE..."},
                        {ExitLevel, "FIND THE EXIT..."},
                        {PlasmaLevel, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    AreaMap a(1);
    G().LevelTypes[1] = c.type;
    a.h().Run(1, {});
    const auto& texts = a.h().renderer().CommandsOf("text");
    const bool goal_line = !texts.empty() && texts.front().args[1] == 100;
    EXPECT_EQ(goal_line, c.first != nullptr);
    if (c.first) {
      EXPECT_FALSE(frontend_test::TextDraws(a.h().renderer(), c.first).empty());
    }
    EXPECT_FALSE(frontend_test::TextDraws(a.h().renderer(), "UNCOMPLETED GLOMVAR").empty());
  }
}

TEST(LevelComplete, MovesOnOnceToTheNextLevelOfTheSet) {
  struct Case {
    double set, before, after;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {{0, 1, 2},   {0, 49, 50}, {0, 50, 50}, {1, 19, 20},
                        {1, 20, 20}, {1, 35, 20}, {1, 0, 1},   {0, nan, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.set) + " " + std::to_string(c.before));
    frontend_test::GameRooms w;
    G().OXALUNE_DLC = c.set;
    G().LevelToLoad = c.before;
    w.h.world().Create<Obj_LevelComplete>(0, 0);
    w.h.Run(1, {});
    EXPECT_EQ(G().LevelToLoad, c.after);
    EXPECT_EQ(w.h.world().CurrentRoomName(), Rooms::LevelLoad);
    EXPECT_FALSE(w.h.world().Exists<Obj_LevelComplete>());
  }
}

}  // namespace
