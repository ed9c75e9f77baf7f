// The second info screen: its classic row chooses the main set, its rows are
// drawn with their values and lit under the pointer, its credits stand on
// the right, and it leaves as the overlay does with the backdrop of its own.
#include "frontend/info_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "frontend/frontend_fixture.h"
#include "frontend/main_menu.h"
#include "runtime/files/ini.h"
#include "runtime/os/platform.h"
#include "state/global_state.h"
#include "state/room_names.h"

namespace {

using frontend_test::Click;
using frontend_test::Mouse;
using frontend_test::Press;

// The main menu with the screen opened over it.
struct InfoScreen {
  explicit InfoScreen(rt::PlatformKind platform = rt::PlatformLinux) {
    rt::SetPlatform(platform);
    w.h.world().StartRoom(Rooms::NEW_MenuScreen);
    menu = w.h.world().First<FrontEnd_MainMenu>();
    screen = w.h.world().Create<NEW_INFO>(0, 0);
  }
  testing_support::Harness& h() { return w.h; }
  int Row(const std::string& label) const {
    for (int i = 0; i < NEW_INFO::kRows; ++i)
      if (screen->OptionText[i] == label) return i;
    return -1;
  }
  // The band's middle of a row, in view pixels.
  double Middle(const std::string& label) const { return screen->RowLine(Row(label)) + 12; }
  // The colour of every text drawn on a row's line in the last frame.
  std::vector<rt::DrawCommand> OnLine(const std::string& label) {
    std::vector<rt::DrawCommand> out;
    for (const auto& c : h().renderer().CommandsOf("text"))
      if (c.args[1] == screen->RowLine(Row(label)) && c.args[0] < 640) out.push_back(c);
    return out;
  }
  std::string Value(const std::string& label) {
    for (const auto& c : OnLine(label))
      if (c.args[0] == 400) return c.text.substr(c.text.find('|') + 1);
    return "(none)";
  }
  frontend_test::GameRooms w;
  FrontEnd_MainMenu* menu = nullptr;
  NEW_INFO* screen = nullptr;
};

TEST(InfoScreen, PackageRowsChooseTheSetAndShowWhichIsInForce) {
  InfoScreen s;
  G().OXALUNE_DLC = 1;
  G().PlayerSkin = SkinGnome;
  s.h().Run(1, {});
  EXPECT_EQ(s.Value("- Quollop Classic"), "    Off");
  EXPECT_EQ(s.Value("- Oxalune "), "On");
  // The classic row chooses the main set and keeps the skin.
  s.h().Run(1, Click(300, s.Middle("- Quollop Classic")));
  EXPECT_EQ(G().OXALUNE_DLC, 0);
  EXPECT_EQ(G().PlayerSkin, SkinGnome);
  EXPECT_EQ(rt::IniFile::OpenPath(s.h().save_dir() + "/Options.ini").ReadReal("Other", "Oxm", -1),
            0);
  s.h().Run(1, {});
  EXPECT_EQ(s.Value("- Quollop Classic"), "    On");
  EXPECT_EQ(s.Value("- Oxalune "), "Off");
  // The other row goes back to the football set with the first skin.
  s.h().Run(1, Click(300, s.Middle("- Oxalune ")));
  EXPECT_EQ(G().OXALUNE_DLC, 1);
  EXPECT_EQ(G().PlayerSkin, SkinDino);
}

TEST(InfoScreen, RowsShowTheirValuesAndLightUnderThePointer) {
  InfoScreen s;
  G().aSFX = 0;
  G().gEnhanced = 5;  // from an edited options file: no value text
  // The pointer in the Music band, beyond x 800 where a click would not
  // toggle it: Music lights up, a caption never does.
  s.h().Run(1, Mouse(1000, s.Middle("Music"), false));
  for (const auto& t : s.OnLine("Music")) EXPECT_EQ(t.args[2], rt::kWhite);
  for (const auto& t : s.OnLine("SoundFX")) EXPECT_EQ(t.args[2], rt::kBlack);
  EXPECT_EQ(s.OnLine("Music").size(), 2u);
  EXPECT_EQ(s.Value("SoundFX"), "Off");
  EXPECT_EQ(s.Value("- Keyboard"), "Ready");
  EXPECT_EQ(s.Value("Enhanced Rendering"), "(none)");
  EXPECT_EQ(s.OnLine("Enhanced Rendering").size(), 1u);  // the label alone
  s.h().Run(1, Mouse(1000, s.Middle("AUDIO"), false));
  for (const auto& t : s.OnLine("AUDIO")) EXPECT_EQ(t.args[2], rt::kBlack);
  // The labels stand at x 200 on their lines; the credits on the right, in
  // black, eight lines.
  ASSERT_FALSE(s.OnLine("GRAPHICS").empty());
  EXPECT_EQ(s.OnLine("GRAPHICS")[0].args[0], 200);
  int credits = 0;
  for (const auto& c : s.h().renderer().CommandsOf("text"))
    if (c.args[0] == 840) {
      ++credits;
      EXPECT_EQ(c.args[2], rt::kBlack);
    }
  EXPECT_EQ(credits, 8);

  // On a recognised Android device Enhanced Rendering is a caption.
  frontend_test::GameRooms w;
  rt::SetPlatform(rt::PlatformAndroid);
  G().SHIELD_MODE = 1;
  auto* shield = w.h.world().Create<NEW_INFO>(0, 0);
  w.h.Run(1, {});
  EXPECT_FALSE(frontend_test::TextDraws(w.h.renderer(), "NVIDIA ENHANCED").empty());
  EXPECT_EQ(shield->OptionTextType[2], NEW_INFO::RowCaption);
}

TEST(InfoScreen, LeavesLikeTheOverlayWithItsOwnBackdrop) {
  struct Case {
    const char* what;
    rt::InputSnapshot input;
    int steps;  // from the command to the closing
    double set;
    const char* backdrop;
  };
  const Case cases[] = {
      {"Escape", Press(rt::KeyEscape), 19, 1, "OXA\\OxaBackdrop.png"},
      {"a click on the right half", Click(900, 600), 20, 0, "__XJMENU.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    InfoScreen s;
    EXPECT_FALSE(s.menu->Active());
    G().OXALUNE_DLC = c.set;
    s.h().Run(1, c.input);
    s.h().Run(c.steps - 1, {});
    EXPECT_TRUE(s.h().world().Exists<NEW_INFO>());
    s.h().Run(1, {});
    EXPECT_FALSE(s.h().world().Exists<NEW_INFO>());
    EXPECT_TRUE(s.menu->Active());
    EXPECT_TRUE(s.h().Logged(std::string("video: cannot load image ") + c.backdrop +
                             " into BackdropImage; showing a placeholder"));
  }
}

}  // namespace
