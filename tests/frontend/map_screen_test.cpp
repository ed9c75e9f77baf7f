// The level map screen: the locks of the levels and of the next area by
// stars, the cursor on entry, a level choice through the loading screen into
// the level, the area steps and the end-of-game show, the kit button, and
// what the drawing shows for locks and kits.
#include "frontend/map_screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "effects/labels.h"
#include "frontend/frontend_fixture.h"
#include "frontend/loading_screen.h"
#include "levelmap/controller.h"
#include "runtime/log.h"
#include "runtime/services/analytics.h"
#include "sprite_ids.h"
#include "state/global_state.h"
#include "state/level_goals.h"
#include "state/room_names.h"

namespace {

using frontend_test::Hold;
using frontend_test::Press;

// Gives a level a best score worth this many stars (1-3) in the set in force;
// 0 stars with played = true is a score below the first threshold.
void GiveStars(int level, int stars, bool played = true) {
  const double score = stars > 0 ? frontend_test::ScoreForStars(level, stars) : (played ? 1 : 0);
  (G().OXALUNE_DLC == 1 ? G().OxaHighScores : G().LevelHighScores)[static_cast<size_t>(level)] =
      score;
}

// Gives each level of an area from its first on the stars of the list.
void GiveArea(int first, std::initializer_list<int> stars) {
  int level = first;
  for (int s : stars) GiveStars(level++, s);
}

// A map screen in a test world; the record is set between the world's
// creation (which resets it) and the entry.
struct Map {
  void Enter(double level = 1) {
    G().LevelToLoad = level;
    w.h.world().StartRoom(Rooms::NEW_MapScreen);
    map = w.h.world().First<FrontEnd_MapScreen>();
  }
  testing_support::Harness& h() { return w.h; }
  std::string Room() { return w.h.world().CurrentRoomName(); }
  // The 29 steps without input, then one step of this input.
  void Take(const rt::InputSnapshot& in) {
    w.h.Run(29, {});
    w.h.Run(1, in);
  }
  // The map the room holds now (a new one after an area step).
  FrontEnd_MapScreen* Now() { return w.h.world().First<FrontEnd_MapScreen>(); }
  frontend_test::GameRooms w;
  FrontEnd_MapScreen* map = nullptr;
};

TEST(MapScreen, LevelAndAreaLocksFollowTheStars) {
  struct Case {
    const char* name;
    double set, first;
    std::initializer_list<int> stars;  // the area's levels from its first on
    bool next_open;
  };
  const Case cases[] = {
      {"football area 1 at its quota of 25", 1, 1, {3, 3, 3, 3, 3, 3, 3, 2, 1, 1}, true},
      {"football area 1 one star short", 1, 1, {3, 3, 3, 3, 3, 3, 3, 2, 1, 0}, false},
      {"football area 2 with all 30", 1, 11, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, true},
      {"football area 2 with 29", 1, 11, {3, 3, 3, 3, 3, 3, 3, 3, 3, 2}, false},
      {"main area 1 at its quota of 18", 0, 1, {3, 3, 3, 3, 3, 3}, true},
      {"main area 1 with 17", 0, 1, {3, 3, 3, 3, 3, 2}, false},
      {"main area 5 at its quota of 28", 0, 41, {3, 3, 3, 3, 3, 3, 3, 3, 3, 1}, true},
      {"no scores at all", 1, 1, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Map m;
    G().OXALUNE_DLC = c.set;
    GiveArea(static_cast<int>(c.first), c.stars);
    m.Enter(c.first);
    ASSERT_NE(m.map, nullptr);
    EXPECT_EQ(m.map->MenuSelectable[4][2] != 0, c.next_open);
    EXPECT_EQ(m.map->MenuSelectable[5][2] != 0, c.next_open);
    // Level k opens once level k - 1 of the area has a best score.
    const int played = static_cast<int>(c.stars.size());
    for (int k = 2; k <= 10; ++k)
      EXPECT_EQ(m.map->MenuSelectable[k <= 5 ? k : k - 5][k <= 5 ? 0 : 1] != 0, k - 1 <= played)
          << "level button " << k;
    EXPECT_EQ(m.map->MenuSelectable[1][0], 1);
    // The lock shows the area's stars against its quota.
    m.h().Run(1, {});
    const std::string count =
        rt::NumStr(m.map->mystars) + "/" + rt::NumStr(AreaStarQuota(AreaOfLevel(c.first)));
    EXPECT_EQ(frontend_test::TextDraws(m.h().renderer(), count).size(), c.next_open ? 0u : 5u);
  }
}

TEST(MapScreen, ALevelPlayedWithAScoreOfZeroKeepsTheNextLocked) {
  Map m;
  G().OxaHighScores[2] = 5000;  // level 2 has a score, level 1 none
  m.Enter();
  EXPECT_EQ(m.map->MenuSelectable[2][0], 0);
  EXPECT_EQ(m.map->MenuSelectable[3][0], 1);
  // A click on the locked level 2 takes nothing.
  m.Take(frontend_test::Click(593, 248));
  m.h().Run(1, {});
  EXPECT_EQ(m.map->OptionSelected, -1);
  EXPECT_EQ(m.Room(), Rooms::NEW_MapScreen);
}

TEST(MapScreen, ALevelChoiceLeadsThroughTheLoadingScreenIntoThatLevel) {
  {
    Map m;
    GiveStars(1, 2);
    m.Enter(2);  // back from level 2: the cursor rests on its button
    EXPECT_EQ(m.map->GridPosX, 2);
    m.Take(Press(rt::KeySpace));
    EXPECT_EQ(m.map->OptionSelected, 2);
    EXPECT_EQ(m.Room(), Rooms::NEW_MapScreen);
    m.h().Run(1, {});
    ASSERT_EQ(m.Room(), Rooms::LevelLoad);
    EXPECT_EQ(G().LevelToLoad, 2);
    EXPECT_TRUE(m.h().Logged(std::string(rt::kAnalyticsPrefix) + "Start Level->2"));
    EXPECT_TRUE(m.h().world().Exists<Obj_Loading>());
    m.h().Run(21, {});
    EXPECT_EQ(m.Room(), Rooms::MainGame);
    EXPECT_TRUE(m.h().world().Exists<GeneralProcessObject>());
    EXPECT_EQ(G().LevelToLoad, 2);
  }
  // A click on the open level 1 takes it and moves the cursor there.
  Map click;
  GiveStars(1, 2);
  click.Enter(2);
  click.Take(frontend_test::Click(407, 248));
  EXPECT_EQ(click.map->OptionSelected, 1);
  EXPECT_EQ(click.map->GridPosX, 1);
}

TEST(MapScreen, TheBottomRowsPointerBoxesHaveTheirOwnEdges) {
  // The previous-area, kit and next-area boxes do not sit evenly around the
  // drawn buttons: each edge is its own (previous 320-492, kit 696-868, next
  // 1066-1238, all exclusive).
  struct Case {
    double x;
    bool takes;
  };
  struct Button {
    const char* name;
    int cell_x;
    Case cases[4];
  };
  const Button buttons[] = {
      {"previous area", 1, {{320, false}, {321, true}, {491, true}, {492, false}}},
      {"kit", 3, {{696, false}, {697, true}, {867, true}, {868, false}}},
      {"next area", 5, {{1066, false}, {1067, true}, {1237, true}, {1238, false}}},
  };
  for (const Button& b : buttons)
    for (const Case& c : b.cases) {
      SCOPED_TRACE(std::string(b.name) + " at x " + std::to_string(c.x));
      Map m;
      GiveArea(1, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3});
      GiveArea(11, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3});  // area 2: both area steps open
      G().StripNumber = 0;
      m.Enter(11);
      m.Take(frontend_test::Click(c.x, 630));
      EXPECT_EQ(m.map->GridPosX == b.cell_x && m.map->GridPosY == 2, c.takes);
      EXPECT_EQ(m.map->OptionSelected != -1 || G().StripNumber != 0, c.takes);
    }
}

TEST(MapScreen, AreaStepsPlaceTheCursorAndTheLastAreaLeadsToTheShow) {
  {
    Map m;
    m.Enter(4);
    m.h().Run(1, Press(rt::KeyEscape));  // Escape: home, a step later
    m.h().Run(1, {});
    EXPECT_EQ(m.Room(), Rooms::NEW_MenuScreen);
  }
  {
    Map m;
    GiveArea(1, {3, 3, 3, 3, 3, 3, 3, 3, 3, 0});  // 27 of area 1: its next area is open
    m.Enter(4);
    m.map->GridPosX = 4;
    m.map->GridPosY = 2;
    m.Take(Press(rt::KeySpace));
    m.h().Run(1, {});
    ASSERT_EQ(m.Room(), Rooms::NEW_MapScreen);
    EXPECT_EQ(G().LevelToLoad, 11);
    EXPECT_EQ(m.Now()->lvplus, 10);
    // Area 2 is short of its quota: the cursor waits on the previous-area button.
    EXPECT_EQ(m.Now()->GridPosX, 2);
    EXPECT_EQ(m.Now()->GridPosY, 2);
    EXPECT_EQ(G().FROMPREVIOUS, 0);
    m.Take(Press(rt::KeySpace));
    m.h().Run(1, {});
    EXPECT_EQ(G().LevelToLoad, 1);
    EXPECT_EQ(m.Now()->GridPosX, 4);  // back on the next-area button
  }
  // Football area 2 with all its stars: the next area is the end-of-game show.
  Map last;
  GiveArea(11, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3});
  last.Enter(20);
  EXPECT_EQ(last.map->GridPosX, 5);  // level 20: button 10
  last.map->GridPosX = 5;
  last.map->GridPosY = 2;
  last.Take(Press(rt::KeySpace));
  last.h().Run(1, {});
  EXPECT_EQ(last.Room(), Rooms::NEW_EndGame);
  EXPECT_EQ(G().LevelToLoad, 1);  // the show sends the next map visit to area 1
}

TEST(MapScreen, TheKitButtonStepsThroughThe32KitsWhileHeld) {
  {
    Map m;
    G().StripNumber = 30;
    m.Enter();
    m.map->GridPosX = 3;
    m.map->GridPosY = 2;
    m.Take(Hold(rt::KeySpace));
    EXPECT_EQ(G().StripNumber, 31);
    m.h().Run(14, Hold(rt::KeySpace));
    EXPECT_EQ(G().StripNumber, 31);
    m.h().Run(1, Hold(rt::KeySpace));  // every 15 steps, and 31 wraps to 0
    EXPECT_EQ(G().StripNumber, 0);
    EXPECT_EQ(m.map->OptionSelected, -1);  // the kit arms nothing
    EXPECT_EQ(m.Room(), Rooms::NEW_MapScreen);
  }
  // In the main set the same button opens the character select at once.
  Map main;
  G().OXALUNE_DLC = 0;
  main.Enter();
  main.map->GridPosX = 3;
  main.map->GridPosY = 2;
  main.Take(Press(rt::KeySpace));
  EXPECT_EQ(main.Room(), Rooms::NEW_CharacterSelect);
}

TEST(MapScreen, AKitChosenOnTheMapOutlastsTheWayHomeAndBack) {
  Map m;
  m.w.h.world().StartRoom(Rooms::NEW_MenuScreen);  // the progress and options are read
  G().LevelToLoad = 1;
  m.w.h.world().GotoRoom(Rooms::NEW_MapScreen);
  m.h().Run(1, {});
  m.map = m.Now();
  const double kit = G().StripNumber;
  m.map->GridPosX = 3;
  m.map->GridPosY = 2;
  m.Take(Press(rt::KeySpace));
  EXPECT_EQ(G().StripNumber, std::fmod(kit + 1, 32));
  m.h().Run(1, Press(rt::KeyEscape));  // home, and the menu reads the saved files again
  m.h().Run(1, {});
  ASSERT_EQ(m.Room(), Rooms::NEW_MenuScreen);
  EXPECT_EQ(G().StripNumber, std::fmod(kit + 1, 32));
}

TEST(MapScreen, ANewStarRecordBurstsOnceAndTwiceWhenItMeetsTheQuota) {
  // 18 bonus stars a burst.
  const auto bursts = [](Map& m) {
    return static_cast<int>(m.h().world().Count<SuperStarburstStar>()) / 18;
  };
  {
    Map m;
    GiveArea(1, {3, 3, 3, 3, 3, 3, 3, 3, 1});  // 25: the quota is met at once
    m.Enter();
    EXPECT_EQ(G().TopStarCounts[0], 25);
    EXPECT_EQ(bursts(m), 2);
    m.h().world().GotoRoom(Rooms::NEW_MapScreen);  // a second visit, no new star
    m.h().Run(1, {});
    EXPECT_EQ(bursts(m), 0);
  }
  Map below;
  GiveArea(1, {3, 3, 3, 3, 3, 3, 3, 1});
  below.Enter();
  EXPECT_EQ(bursts(below), 1);
}

TEST(MapScreen, DrawingShowsLocksAndTheKit) {
  Map m;
  G().StripNumber = 0;
  G().StripColours[0][2] = -1;  // a kit without stripes
  m.Enter();
  m.map->GridPosX = 2;  // the locked level 2 under the cursor
  m.h().Run(1, {});
  const auto& r = m.h().renderer();
  const auto buttons = frontend_test::SpriteDraws(r, spr::NFE_LevelButtons);
  ASSERT_EQ(buttons.size(), 10u);
  EXPECT_EQ(buttons[0].args[8], 1);    // level 1 is always opaque
  EXPECT_EQ(buttons[1].args[8], 0.5);  // locked, though under the cursor
  EXPECT_NE(buttons[1].args[4], 1);    // and it pulses
  EXPECT_EQ(buttons[2].args[4], 1);
  const auto complete = frontend_test::SpriteDraws(r, spr::CompleteStars);
  ASSERT_EQ(complete.size(), 1u);  // level 1 shows its rating, 0 stars
  EXPECT_EQ(complete[0].args[1], 0);
  EXPECT_EQ(frontend_test::SpriteDraws(r, spr::EmptyStars).size(), 9u);
  EXPECT_TRUE(frontend_test::SpriteDraws(r, spr::NFE_BackLevel_SPAZ).empty());  // area 1
  EXPECT_EQ(frontend_test::SpriteDraws(r, spr::NFE_Lock).size(), 1u);
  EXPECT_EQ(frontend_test::SpriteDraws(r, spr::DinoShirt).size(), 1u);
  EXPECT_TRUE(frontend_test::SpriteDraws(r, spr::DinoStripes).empty());
  EXPECT_EQ(frontend_test::SpriteDraws(r, spr::Flagtastic).size(), 2u);
}

}  // namespace
