// The info, options and credits overlay: its option list by system, the
// click bands and what each toggle changes and saves, its input delays, the
// credits award and what closing gives back to the main menu.
#include "frontend/info_overlay.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "frontend/frontend_fixture.h"
#include "frontend/main_menu.h"
#include "play/sound_counter.h"
#include "runtime/files/ini.h"
#include "runtime/os/platform.h"
#include "sprite_ids.h"
#include "state/audio.h"
#include "state/global_state.h"
#include "state/room_names.h"

namespace {

using frontend_test::Click;
using frontend_test::Press;

// The main menu with the overlay opened over it.
struct Overlay {
  explicit Overlay(rt::PlatformKind platform = rt::PlatformLinux, bool pad = false) {
    rt::SetPlatform(platform);
    w.h.world().StartRoom(Rooms::NEW_MenuScreen);
    menu = w.h.world().First<FrontEnd_MainMenu>();
    rt::InputSnapshot in;
    in.pads[0].connected = pad;
    rt::SetInput(in);
    overlay = w.h.world().Create<NEW_INFO_HANDHELD>(0, 0);
  }
  testing_support::Harness& h() { return w.h; }
  bool Open() { return h().world().Exists<NEW_INFO_HANDHELD>(); }
  double Saved(const char* section, const char* key) {
    return rt::IniFile::OpenPath(h().save_dir() + "/Options.ini").ReadReal(section, key, -1);
  }
  frontend_test::GameRooms w;
  FrontEnd_MainMenu* menu = nullptr;
  NEW_INFO_HANDHELD* overlay = nullptr;
};

using Rows = std::vector<std::pair<std::string, double>>;

Rows ListOf(const NEW_INFO_HANDHELD& o) {
  Rows rows;
  for (int i = 0; i < NEW_INFO_HANDHELD::kRows; ++i) {
    rows.emplace_back(o.OptionText[i], o.OptionPosition[i]);
    if (o.OptionTextType[i] == NEW_INFO_HANDHELD::RowEnd) break;
  }
  return rows;
}

TEST(InfoOverlay, OptionRowsBySystemAndGamepad) {
  const Rows desktop = {{"GRAPHICS", 0},
                        {"FullScreen", 40},
                        {"Pixel Smoothing", 65},
                        {"Enhanced Rendering", 90},
                        {"AUDIO", 130},
                        {"Music", 170},
                        {"SoundFX", 195},
                        {"CONTROL", 235},
                        {"- Keyboard", 275},
                        {"PACKAGES / DLC", 315},
                        {"- Quollop Classic", 355},
                        {"- Oxalune ", 380},
                        {"END", 405}};
  const Rows handheld = {{"GRAPHICS", 0},  {"Pixel Smoothing", 40}, {"Enhanced Rendering", 65},
                         {"AUDIO", 105},   {"Music", 145},          {"SoundFX", 170},
                         {"CONTROL", 210}, {"- Keyboard", 250},     {"END", 290}};
  // A pad connected at opening adds its row and moves the rest 25 px down.
  Rows desktop_pad = desktop, handheld_pad = handheld;
  desktop_pad.insert(desktop_pad.begin() + 9, {"- Game Controller", 300});
  for (size_t i = 10; i < desktop_pad.size(); ++i) desktop_pad[i].second += 25;
  handheld_pad.insert(handheld_pad.begin() + 8, {"- Game Controller", 275});
  handheld_pad.back().second += 25;
  struct Case {
    rt::PlatformKind platform;
    bool pad;
    const Rows& rows;
  };
  const Case cases[] = {{rt::PlatformLinux, false, desktop},
                        {rt::PlatformWindows, true, desktop_pad},
                        {rt::PlatformAndroid, false, handheld},
                        {rt::PlatformIOS, true, handheld_pad}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.platform);
    Overlay o(c.platform, c.pad);
    EXPECT_EQ(ListOf(*o.overlay), c.rows);
  }

  // On a recognised Android device "Enhanced Rendering" is a caption: a
  // touch on it neither toggles nor saves.
  testing_support::Harness h;
  rt::SetPlatform(rt::PlatformAndroid);
  rt::SetDisplay({1280, 720});  // touch points in window pixels
  G().SHIELD_MODE = 1;
  auto* o = h.world().Create<NEW_INFO_HANDHELD>(0, 0);
  EXPECT_EQ(o->OptionTextType[2], NEW_INFO_HANDHELD::RowCaption);
  EXPECT_EQ(o->OptionText1[2], "NVIDIA ENHANCED");
  const double enhanced = G().gEnhanced, smooth = G().gPixelSmooth;
  rt::InputSnapshot touch;
  touch.touch[0] = {true, true, 300, 100 + 65 + 12};
  h.Run(1, touch);
  EXPECT_EQ(G().gEnhanced, enhanced);
  touch.touch[0].y = 100 + 40 + 12;  // the row above still toggles
  h.Run(1, touch);
  EXPECT_NE(G().gPixelSmooth, smooth);
}

TEST(InfoOverlay, ClickBandsToggleLeftOf800AndCloseOnTheRightHalf) {
  struct Case {
    double x, y;
    bool toggles, closes;
  };
  // "Music" lies at offset 170 on the desktop: its band is 270 < y < 295.
  const Case cases[] = {
      {700, 282, true, true},   {900, 282, false, true},  {500, 282, true, false},
      {500, 270, false, false}, {500, 295, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    Overlay o;
    o.h().Run(1, Click(c.x, c.y));
    EXPECT_EQ(G().aMusic, c.toggles ? 0 : 1);
    o.h().Run(19, {});
    EXPECT_TRUE(o.Open());
    o.h().Run(1, {});
    EXPECT_EQ(o.Open(), !c.closes);  // a click closes 20 steps after it
  }
}

TEST(InfoOverlay, EachToggleChangesItsOptionAndSavesIt) {
  struct Case {
    const char* row;
    double* field;
    const char* section;
    const char* key;
  };
  GlobalState& g = G();
  const Case cases[] = {
      {"FullScreen", &g.gFullScreen, "Graphics", "Fullscreen"},
      {"Pixel Smoothing", &g.gPixelSmooth, "Graphics", "PixelSmooth"},
      {"Enhanced Rendering", &g.gEnhanced, "Graphics", "Enhanced"},
      {"Music", &g.aMusic, "Audio", "Music"},
      {"SoundFX", &g.aSFX, "Audio", "SFX"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    Overlay o;
    int row = 0;
    while (o.overlay->OptionText[row] != c.row) ++row;
    const double y = 100 + o.overlay->OptionPosition[row] + 12;
    for (double want : {0.0, 1.0}) {
      o.h().Run(1, Click(300, y));
      EXPECT_EQ(*c.field, want);
      EXPECT_EQ(o.Saved(c.section, c.key), want);
      o.h().Run(1, {});
    }
  }
  // The window follows its row at once.
  Overlay o;
  ASSERT_TRUE(o.h().renderer().Window().full_screen);
  o.h().Run(1, Click(300, 100 + 40 + 12));
  EXPECT_FALSE(o.h().renderer().Window().full_screen);

  // Either packages row chooses the football set and the first skin.
  for (double y : {100 + 355 + 12.0, 100 + 380 + 12.0}) {
    Overlay p;
    G().OXALUNE_DLC = 0;
    G().PlayerSkin = SkinGnome;
    p.h().Run(1, Click(300, y));
    EXPECT_EQ(G().OXALUNE_DLC, 1);
    EXPECT_EQ(G().PlayerSkin, SkinDino);
    EXPECT_EQ(p.Saved("Other", "Oxm"), 1);
  }
}

TEST(InfoOverlay, SoundAndMusicRowsMindTheClickAndTheAudioSwitch) {
  Overlay o;
  play_test::SoundCounter click("SFX_ButtonLevelNumberClick.wav");
  ASSERT_TRUE(click.Ready());
  o.h().clock().Advance(1000000);  // past the sound's spacing gate
  const double sfx_y = 100 + 195 + 12, music_y = 100 + 170 + 12;
  o.h().Run(1, Click(300, sfx_y));  // off: the click plays before the switch
  EXPECT_EQ(G().aSFX, 0);
  EXPECT_TRUE(click.Started());
  o.h().Run(10, {});
  o.h().Run(1, Click(300, sfx_y));  // on again: silent
  EXPECT_EQ(G().aSFX, 1);
  EXPECT_FALSE(click.Started());

  o.h().Run(1, Click(300, music_y));
  EXPECT_EQ(G().aMusic, 0);
  EXPECT_EQ(G().CurrentTune, -1);
  EXPECT_EQ(G().MyMusicChannel, -1);
  // Music back on while the main menu switched all sound off: no tune.
  G().AudioOnOff = 0;
  o.h().Run(1, Click(300, music_y));
  EXPECT_EQ(G().aMusic, 1);
  EXPECT_EQ(G().CurrentTune, -1);
  G().AudioOnOff = 1;
  o.h().Run(1, Click(300, music_y));
  o.h().Run(1, Click(300, music_y));
  EXPECT_EQ(G().CurrentTune, TuneFrontEnd);
}

TEST(InfoOverlay, KeysWaitForTheDelayButEscapeActsAtOnce) {
  {
    Overlay o;  // Escape in the first step closes 19 steps later
    o.h().Run(1, Press(rt::KeyEscape));
    o.h().Run(18, {});
    EXPECT_TRUE(o.Open());
    o.h().Run(1, {});
    EXPECT_FALSE(o.Open());
  }
  {
    Overlay o;  // Space in the first 20 steps does nothing; in the 21st it closes
    for (int i = 0; i < 20; ++i) o.h().Run(1, Press(rt::KeySpace));
    EXPECT_EQ(o.overlay->what_to_do, -1);
    o.h().Run(1, Press(rt::KeySpace));
    EXPECT_EQ(o.overlay->what_to_do, 2);
  }
  {
    Overlay o;  // Left selects nothing and holds Space off, but not in its own step
    o.h().Run(20, {});
    o.h().Run(1, Press(rt::KeyLeft));
    EXPECT_EQ(o.overlay->what_to_do, -1);
    EXPECT_EQ(o.overlay->debounce, 19);
    o.h().Run(1, Press(rt::KeySpace));
    EXPECT_EQ(o.overlay->what_to_do, -1);
    rt::InputSnapshot both = Press(rt::KeyRight);
    both.Press(rt::KeySpace);
    o.h().Run(18, {});
    o.h().Run(1, both);
    EXPECT_EQ(o.overlay->what_to_do, 2);
  }
}

TEST(InfoOverlay, ClosingGivesTheMenuBackWithItsViewBackdropAndPointer) {
  for (bool tall : {false, true}) {
    SCOPED_TRACE(tall);
    frontend_test::GameRooms w;
    if (tall) rt::SetDisplay({1280, 1024});
    w.h.world().StartRoom(Rooms::NEW_MenuScreen);
    auto* menu = w.h.world().First<FrontEnd_MainMenu>();
    w.h.Run(1, {});
    w.h.world().Create<NEW_INFO_HANDHELD>(0, 0);
    EXPECT_FALSE(menu->Active());
    w.h.Run(1, {});
    EXPECT_EQ(frontend_test::SpriteDraws(w.h.renderer(), spr::PanelPointerSprite).size(), 1u);
    EXPECT_TRUE(frontend_test::SpriteDraws(w.h.renderer(), spr::Spr_MenuPointer).empty());
    G().OXALUNE_DLC = 0;  // the main set's backdrop comes back
    w.h.Run(1, Press(rt::KeyEscape));
    w.h.Run(19, {});
    ASSERT_FALSE(w.h.world().Exists<NEW_INFO_HANDHELD>());
    EXPECT_TRUE(menu->Active());
    // The test's data folder has no menu backdrops: a placeholder shows.
    EXPECT_TRUE(w.h.Logged(
        "video: cannot load image __XJMENU.png into BackdropImage; showing a placeholder"));
    EXPECT_EQ(w.h.world().View0().w, 1280);
    EXPECT_EQ(w.h.world().View0().h, tall ? 960 : 720);
    // The menu draws its own pointer again.
    w.h.Run(1, {});
    EXPECT_EQ(frontend_test::SpriteDraws(w.h.renderer(), spr::Spr_MenuPointer).size(), 1u);
  }
}

TEST(InfoOverlay, RowsAreDrawnWhereTheyTakeClicks) {
  Overlay o;
  G().aSFX = 0;
  o.h().Run(1, {});
  for (int i = 0; o.overlay->OptionTextType[i] != NEW_INFO_HANDHELD::RowEnd; ++i) {
    SCOPED_TRACE(o.overlay->OptionText[i]);
    const auto label = frontend_test::TextDraws(o.h().renderer(), o.overlay->OptionText[i]);
    ASSERT_FALSE(label.empty());
    const double line = 100 + o.overlay->OptionPosition[i];
    EXPECT_GT(label.back().args[1], line);
    EXPECT_LT(label.back().args[1] + 22, line + 25);  // the font's 22 px inside the band
  }
  // The value shown is the option's: SoundFX is off.
  const auto off = frontend_test::TextDraws(o.h().renderer(), "Off");
  bool sound_off_shown = false;
  for (const auto& t : off) sound_off_shown |= t.args[1] > 295 && t.args[1] < 320;
  EXPECT_TRUE(sound_off_shown);
}

TEST(InfoOverlay, CreditsScrollWrapAndAskForTheAwardOnTheirLastLine) {
  Overlay o(rt::PlatformWindows);  // awards are marked at once there
  const auto& lines = o.overlay->ScrollingText;
  int blank = 0;
  for (const auto& l : lines) blank += l.find_first_not_of(' ') == std::string::npos;
  EXPECT_EQ(blank, 36);
  EXPECT_EQ(lines[7], "- CREDITS -");

  o.h().Run(100, {});
  EXPECT_EQ(o.overlay->ScrollingTextPtr, 0);  // still for 100 steps
  // Half a pixel a step: after 468 more, 234 px, so line 7 is the top line,
  // 10 px up and fading out.
  o.h().Run(468, {});
  const auto top = frontend_test::TextDraws(o.h().renderer(), "- CREDITS -");
  ASSERT_FALSE(top.empty());
  EXPECT_NEAR(top.back().args[1], 146 - 10, 1e-9);
  EXPECT_NEAR(top.back().args[3], 21.0 / 32, 1e-9);
  o.h().Run(4131 - 568, {});
  EXPECT_EQ(G().AchievementPool[AchViewCredits], 0);
  o.h().Run(1, {});  // step 4132: the last line is the top line
  EXPECT_EQ(G().AchievementPool[AchViewCredits], 1);
  o.h().Run(4096, {});  // once round: back where it was
  EXPECT_EQ(o.overlay->ScrollingTextPtr, 2016);
}

}  // namespace
