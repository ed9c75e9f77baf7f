// The boot object's paged front end, with the boot object kept in its room:
// what each page does with a selection or a press, the rows' slide-in and
// the bar's glide that hold input off, the bursts, and the world list's
// two-step press.
#include "frontend/paged_front_end.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "frontend/area_map.h"
#include "frontend/frontend_fixture.h"
#include "runtime/os/platform.h"
#include "state/boot.h"
#include "state/global_state.h"
#include "state/room_names.h"

namespace {

using frontend_test::Hold;
using frontend_test::Mouse;

// The game's rooms with a boot room that drops the boot object's request
// for the title, so the boot object stays and runs its pages.
struct BootPages {
  BootPages() {
    rt::World& world = w.h.world();
    rt::RoomDef boot = *world.FindRoom(Rooms::FrontEnd);
    boot.creation = [&world] {
      BootLoader();
      world.CancelRoomChange();
    };
    world.AddRoom(std::move(boot));
    world.StartRoom(Rooms::FrontEnd);
    fe = world.First<Obj_FrontEnd>();
  }
  // Page `page` up with its rows in and the bar resting on `bar_row`.
  void Ready(int page, int rows, int bar_row) {
    fe->PageScreen = page;
    fe->MenuY.fill(0);
    fe->MenuBar = fe->MenuBarTarget = 70 * bar_row;
    fe->MenuBarMax = 70 * (rows - 1);
  }
  int Stars() { return w.h.world().Count<Obj_FrontEndDropStar>(); }
  testing_support::Harness& h() { return w.h; }
  frontend_test::GameRooms w;
  Obj_FrontEnd* fe = nullptr;
};

// A held press on row r of the rows' band.
rt::InputSnapshot PressRow(int r) { return Mouse(800, 300 + 70 * r + 20, true, true); }

TEST(PagedFrontEnd, EachPageActsOnItsRowsAndLeavesByThem) {
  struct Case {
    const char* what;
    int page, rows, bar_row;
    rt::InputSnapshot input;
    int want_page;
    const char* want_room;
    double want_level;  // LevelToLoad afterwards (7 before)
    bool quits;
  };
  const rt::InputSnapshot space = Hold(rt::KeySpace);
  const Case cases[] = {
      {"title: Space", PageTitle, 0, 0, space, PageMenu, Rooms::FrontEnd, 1, false},
      {"title: a press anywhere", PageTitle, 0, 0, Mouse(100, 650, true), PageMenu, Rooms::FrontEnd,
       1, false},
      {"title: the pad", PageTitle, 0, 0, frontend_test::PadButton(rt::PadButton::FaceA), PageMenu,
       Rooms::FrontEnd, 1, false},
      {"menu: play", PageMenu, 5, 0, space, PageWorlds, Rooms::FrontEnd, 1, false},
      {"menu: a press on options", PageMenu, 5, 0, PressRow(2), PageOptions, Rooms::FrontEnd, 7,
       false},
      {"menu: rows 1 and 3 do nothing", PageMenu, 5, 3, space, PageMenu, Rooms::FrontEnd, 7, false},
      {"menu: exit", PageMenu, 5, 4, space, PageMenu, Rooms::FrontEnd, 7, true},
      {"options: rows 0 to 2 do nothing", PageOptions, 4, 1, PressRow(2), PageOptions,
       Rooms::FrontEnd, 7, false},
      {"options: back", PageOptions, 4, 3, space, PageMenu, Rooms::FrontEnd, 7, false},
      {"worlds: the second world", PageWorlds, 6, 1, space, PageWorlds, Rooms::MapScreen, 11,
       false},
      {"worlds: a press on the bar's world", PageWorlds, 6, 4, PressRow(4), PageWorlds,
       Rooms::MapScreen, 41, false},
      {"worlds: back", PageWorlds, 6, 5, space, PageMenu, Rooms::FrontEnd, 7, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BootPages b;
    b.Ready(c.page, c.rows, c.bar_row);
    G().LevelToLoad = 7;
    b.h().Run(1, c.input);
    EXPECT_EQ(b.h().world().CurrentRoomName(), c.want_room);
    EXPECT_EQ(G().LevelToLoad, c.want_level);
    EXPECT_EQ(rt::QuitRequested(), c.quits);
    if (std::string(c.want_room) == Rooms::MapScreen) {
      EXPECT_TRUE(b.h().world().Exists<obj_MAPSCREEN>());
      continue;
    }
    EXPECT_EQ(b.fe->PageScreen, c.want_page);
    if (c.want_page != c.page) {
      // A new page's rows wait below the view and the bar glides up from
      // its last row.
      const double last = 70 * (c.want_page == PageMenu ? 4 : c.want_page == PageOptions ? 3 : 5);
      EXPECT_EQ(b.fe->MenuBar, last);
      EXPECT_EQ(b.fe->MenuBarMax, last);
      EXPECT_EQ(b.fe->MenuBarTarget, 0);
      EXPECT_NEAR(b.fe->MenuY[0], std::numbers::pi / 2 + 0.5, 1e-9);
    }
  }
}

TEST(PagedFrontEnd, TheMenuWaitsForItsRowsAndItsBarAfterTheTitle) {
  BootPages b;
  const rt::InputSnapshot space = Hold(rt::KeySpace);
  b.h().Run(1, space);  // the title acts at once
  ASSERT_EQ(b.fe->PageScreen, PageMenu);
  EXPECT_EQ(b.fe->DinoJumpX, 240);
  // Space held all along: the last of the five rows arrives after 137 steps,
  // and only then does the menu take the selection (play: the world list).
  b.h().Run(137, space);
  EXPECT_EQ(b.fe->PageScreen, PageMenu);
  EXPECT_EQ(b.fe->canpress, 0);
  EXPECT_EQ(b.fe->MenuBar, 0);
  b.h().Run(1, space);
  EXPECT_EQ(b.fe->PageScreen, PageWorlds);
}

TEST(PagedFrontEnd, HeldDownStepsTheBarAndEveryArrivalBursts) {
  BootPages b;
  b.Ready(PageMenu, 5, 0);
  const rt::InputSnapshot down = Hold(rt::KeyDown);
  // The first step only aims the bar; then 20 steps a row, the next row
  // aimed in the step of the arrival.
  b.h().Run(20, down);
  EXPECT_EQ(b.Stars(), 0);
  EXPECT_NEAR(b.fe->MenuBar, 66.5, 1e-9);
  b.h().Run(1, down);  // ten stars burst under row 1
  EXPECT_EQ(b.fe->MenuBar, 70);
  ASSERT_EQ(b.Stars(), 10);
  const auto* first = b.h().world().First<Obj_FrontEndDropStar>();
  EXPECT_EQ(first->x, 800 - 200);
  EXPECT_EQ(first->y, 320 + 70);
  EXPECT_EQ(first->Xmove, -15);
  EXPECT_NEAR(first->Grav, 15 * std::cos(-5 / 2.7), 1e-9);  // the outermost rises
  const auto* middle = b.h().world().Nth<Obj_FrontEndDropStar>(5);
  EXPECT_EQ(middle->Grav, 15);  // the middle one falls fastest

  // On to row 4 and round to row 0: the bar glides the whole way back up.
  b.h().Run(60, down);
  EXPECT_EQ(b.fe->MenuBar, 280);
  b.h().Run(1, down);
  EXPECT_EQ(b.fe->MenuBarTarget, 0);
  b.h().Run(79, {});
  EXPECT_EQ(b.fe->MenuBar, 0);

  // Up and Down together leave it where it is.
  rt::InputSnapshot both = down;
  both.Hold(rt::KeyUp);
  b.h().Run(5, both);
  EXPECT_EQ(b.fe->MenuBar, 0);
  EXPECT_EQ(b.fe->MenuBarTarget, 0);

  // A star falls, stops, rises and leaves over the top.
  b.h().Run(200, {});
  EXPECT_EQ(b.Stars(), 0);
}

TEST(PagedFrontEnd, AWorldListPressFirstMovesTheBarThenEnters) {
  BootPages b;
  b.Ready(PageWorlds, 6, 0);
  // Above the first row and below "BACK" nothing happens.
  for (double y : {290.0, 300 + 420 + 5.0}) {
    b.h().Run(1, Mouse(800, y, true, true));
    EXPECT_EQ(b.fe->MenuBarTarget, 0);
  }
  G().LevelToLoad = 7;
  const rt::InputSnapshot nubian = PressRow(1);
  b.h().Run(1, nubian);
  EXPECT_EQ(b.fe->MenuBarTarget, 70);
  b.h().Run(20, nubian);  // the bar glides and takes no press meanwhile
  EXPECT_EQ(b.h().world().CurrentRoomName(), Rooms::FrontEnd);
  EXPECT_EQ(G().LevelToLoad, 7);
  b.h().Run(1, nubian);  // resting on the row: the same held press enters
  EXPECT_EQ(b.h().world().CurrentRoomName(), Rooms::MapScreen);
  EXPECT_EQ(G().LevelToLoad, 11);
}

TEST(PagedFrontEnd, RowsRiseIntoPlaceAndTheBarsRowIsLit) {
  BootPages b;
  b.Ready(PageWorlds, 6, 0);
  const auto y_of = [&](const char* text) {
    const auto draws = frontend_test::TextDraws(b.h().renderer(), text);
    return draws.empty() ? -1.0 : draws.back().args[1];
  };
  b.fe->MenuY[1] = std::numbers::pi / 2 + 0.7;  // still waiting
  b.h().Run(1, {});
  EXPECT_NEAR(y_of("Kilauea Caverns"), 287, 1e-9);
  EXPECT_NEAR(y_of("Nubian Delta"), 287 + 70 + 600, 1e-9);
  // The bar's row is white over a black copy; the others once, faint.
  EXPECT_EQ(frontend_test::TextDraws(b.h().renderer(), "Kilauea Caverns").size(), 2u);
  const auto other = frontend_test::TextDraws(b.h().renderer(), "BACK");
  ASSERT_EQ(other.size(), 1u);
  EXPECT_NEAR(other[0].args[3], 0.7, 1e-9);
  // The row waits 33 steps, then rises easing in: past half way at half
  // the time, at rest after 109 steps in all.
  b.h().Run(32, {});
  EXPECT_NEAR(y_of("Nubian Delta"), 957, 1e-9);
  b.h().Run(38, {});
  EXPECT_LT(y_of("Nubian Delta") - 357, 300);
  b.h().Run(38, {});
  EXPECT_NEAR(y_of("Nubian Delta"), 357, 1e-9);
}

TEST(PagedFrontEnd, TheDinosaurLeapsBackTowardTheMiddle) {
  BootPages b;
  b.Ready(PageMenu, 5, 0);
  b.fe->DinoJumpX = 900;
  b.fe->DinoJumpY = 999;
  b.fe->DinoJumpGrav = 2;
  b.h().Run(1, {});
  EXPECT_EQ(b.fe->DinoJumpDirection, -1);  // right of the middle: back to the left
  EXPECT_EQ(b.fe->DinoJumpY, 999);
  EXPECT_LE(b.fe->DinoJumpGrav, -20);
  EXPECT_GT(b.fe->DinoJumpGrav, -30);
}

}  // namespace
