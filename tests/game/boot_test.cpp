#include "state/boot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "frontend/main_menu.h"
#include "frontend/title.h"
#include "game/game.h"
#include "harness/harness.h"
#include "runtime/input/keys.h"
#include "runtime/os/platform.h"
#include "runtime/services/analytics.h"
#include "state/global_state.h"
#include "state/room_names.h"
#include "state/runtime_settings.h"

namespace {

using testing_support::Harness;

void Boot(Harness& h) {
  InstallGame(h.world());
  h.world().StartRoom(StartRoomName());
}

size_t IndexOf(const std::vector<std::string>& log, const std::string& line) {
  return static_cast<size_t>(std::find(log.begin(), log.end(), line) - log.begin());
}

TEST(BootTest, LogOrderFromBootToTheMainMenu) {
  Harness h;
  Boot(h);
  EXPECT_EQ(h.world().CurrentRoomName(), Rooms::NEW_wibRoom);
  EXPECT_TRUE(h.world().Exists<TitleScreens>());
  EXPECT_FALSE(h.world().Exists<Obj_FrontEnd>());  // ended with the boot room

  const auto& log = h.Log();
  const std::string a(rt::kAnalyticsPrefix);
  const std::vector<std::string> in_order = {
      "->ROOM PARS SETUP<-",
      "OS Lang - ENGLISH",
      a + "Game Language->English",
      " --- CREATING LANAGUAGE BANK --- ",
      "LOADING LANGUAGE BANK - ENGLISH",
      "GLOBAL DEFINE - SET SCREEN MODE",
      "GLOBAL DEFINE - SET SIZE FORCED ",
      "GLOBAL DEFINE ESTABLISHED",
      "Setting default global state",
      ">>> JOYPAD SUPPORT CAPABLE <<<",
      a + "Joypad Capable session",
      a + "Joypad possible->4",
      a + "Joypad Connected List->",
      ">>> READING INI FILE <<<",
      "--- Boot Sequence Script ---",
      "----------------------------",
  };
  size_t at = 0;
  for (const auto& line : in_order) {
    const size_t i = IndexOf(log, line);
    ASSERT_LT(i, log.size()) << "missing: " << line;
    EXPECT_GE(i, at) << "out of order: " << line;
    at = i;
  }
  // The boot script's lines are the last of the boot; only the title's
  // (its backdrop, missing from the test data, the menu music and its star
  // totals) follow them.
  ASSERT_GE(log.size(), 8u);
  EXPECT_EQ(log[log.size() - 8], "----------------------------");
  const std::vector<std::string> tail(log.end() - 6, log.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"Music start - 4", "TSC 1 - 0", "TSC 2 - 0",
                                            "TSC 3 - 0", "TSC 4 - 0", "TSC 5 - 0"}));

  // The title waits 300 steps, then the main menu's creation script runs.
  h.Run(300);
  EXPECT_EQ(h.world().CurrentRoomName(), Rooms::NEW_wibRoom);
  h.Run(1);
  EXPECT_EQ(h.world().CurrentRoomName(), Rooms::NEW_MenuScreen);
  EXPECT_TRUE(h.world().Exists<FrontEnd_MainMenu>());
  const size_t wrapper = IndexOf(log, "ACHIEVEMENT WRAPPER");
  const size_t reading = IndexOf(log, "READING INI FILE");
  ASSERT_LT(reading, log.size());
  EXPECT_LT(wrapper, reading);
  EXPECT_EQ(log[wrapper - 2], std::string(28, '*'));
  EXPECT_EQ(std::count(log.begin(), log.end(), std::string(28, '*')), 11);
}

TEST(BootTest, StartValuesWhenTheMainMenuShows) {
  Harness h;
  h.WriteSaveFile("Options.ini", "[Exists]\nexists=YES\n[Other]\nOxm=0\nStrip=3\n");
  Boot(h);
  h.Run(302);
  const GlobalState& g = G();
  EXPECT_EQ(g.OXALUNE_DLC, 1);
  EXPECT_EQ(g.JoypadSupport, 1);
  EXPECT_EQ(g.StripNumber, 3);
  EXPECT_EQ(g.GooglePlayGS, 0);
  EXPECT_EQ(g.PlayedAs[0], 1);
  EXPECT_EQ(Requests().window_width, 1280);
  EXPECT_EQ(Requests().window_height, 720);
  EXPECT_EQ(h.renderer().WindowWidth(), 1280);  // passed on to the renderer
  EXPECT_EQ(h.renderer().WindowHeight(), 720);
  EXPECT_EQ(Requests().display_resets, 1);
  EXPECT_TRUE(Requests().display_vsync);
  EXPECT_FALSE(Requests().display_antialias);
  EXPECT_FALSE(Requests().application_surface);
  EXPECT_EQ(Requests().sound_channels, 200);
  EXPECT_TRUE(Requests().power_saving);
}

TEST(BootTest, PlatformBranchesOfStartUp) {
  struct Case {
    rt::PlatformKind platform;
    int resets;
    int width;
    int full_screen_after_boot;  // before the title reads the options
    bool power_saving;
  };
  const Case cases[] = {
      {rt::PlatformLinux, 1, 1280, -1, true},     {rt::PlatformWindows, 1, 1280, -1, true},
      {rt::PlatformMacOS, 1, 1280, -1, true},     {rt::PlatformAndroid, 0, 1280, 0, false},
      {rt::PlatformIOS, 0, 0, -1, false},         {rt::PlatformWindowsPhone, 0, 0, -1, false},
      {rt::PlatformWindowsStore, 0, 0, -1, true},
  };
  for (const Case& c : cases) {
    Harness h;
    rt::SetPlatform(c.platform);
    ResetRuntimeRequests();
    InstallGame(h.world());
    // Stop the title from reading the options so the boot's own requests show.
    h.world().AddRoom(rt::RoomDef{Rooms::NEW_wibRoom, 1280, 720, {}, {}, nullptr});
    h.world().StartRoom(StartRoomName());
    EXPECT_EQ(Requests().display_resets, c.resets) << c.platform;
    EXPECT_EQ(Requests().window_width, c.width) << c.platform;
    EXPECT_EQ(Requests().full_screen, c.full_screen_after_boot) << c.platform;
    EXPECT_EQ(Requests().power_saving, c.power_saving) << c.platform;
  }
}

TEST(BootTest, FirstRunShowsAnEmptyProgressAndWritesTheFiles) {
  Harness h;
  Boot(h);
  h.Run(302);
  for (const char* f : {"GameData.ini", "Mollusks.ini", "Balls.ini", "Options.ini", "OxaData2.ini"})
    EXPECT_TRUE(std::filesystem::exists(h.save_dir() + "/" + f)) << f;
  for (int n = 0; n <= 50; ++n) EXPECT_EQ(G().LevelHighScores[n], 0);
  EXPECT_EQ(G().StripNumber, 14);
}

TEST(BootTest, RoomFlowFromTheBootIntoALevel) {
  Harness h;
  Boot(h);
  h.Run(301);
  ASSERT_EQ(h.world().CurrentRoomName(), Rooms::NEW_MenuScreen);
  // The menu takes input from its 30th step; Play acts 29 steps later.
  rt::InputSnapshot space;
  space.Press(rt::KeySpace);
  h.Run(29, {});
  h.Run(1, space);
  h.Run(28, {});
  EXPECT_EQ(h.world().CurrentRoomName(), Rooms::NEW_MenuScreen);
  h.Run(1, {});
  EXPECT_EQ(h.world().CurrentRoomName(), Rooms::NEW_MapScreen);
  // The map takes input from its 30th step; level 1 acts one step after it.
  h.Run(29, {});
  h.Run(1, space);
  h.Run(1, {});
  EXPECT_EQ(h.world().CurrentRoomName(), Rooms::LevelLoad);
  EXPECT_TRUE(h.Logged(std::string(rt::kAnalyticsPrefix) + "Start Level->1"));
  EXPECT_EQ(G().LevelTypes[0], ExitLevel);  // the loading screen set the football table
  h.Run(21);
  EXPECT_EQ(h.world().CurrentRoomName(), Rooms::MainGame);
  EXPECT_TRUE(h.Logged("---- Creating Room ----"));
}

}  // namespace

namespace {

TEST(BootTest, AndroidWindowIsSetThenTheOptionsDecideFullScreen) {
  testing_support::Harness h;
  rt::SetPlatform(rt::PlatformAndroid);
  InstallGame(h.world());
  h.world().StartRoom(StartRoomName());
  // Boot switched full screen off and sized the window; the title then read
  // the (new) options file, whose full-screen default is on.
  EXPECT_EQ(Requests().window_width, 1280);
  EXPECT_EQ(Requests().full_screen, 1);
  EXPECT_EQ(G().gFullScreen, 1);
  EXPECT_EQ(h.world().CurrentRoomName(), Rooms::NEW_wibRoom);
}

}  // namespace
