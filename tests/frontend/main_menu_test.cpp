// The main menu: the fly-in, what each button does and when, the language
// order, the quit prompt of Android and the captions.
#include "frontend/main_menu.h"

#include <gtest/gtest.h>

#include <vector>

#include "frontend/frontend_fixture.h"
#include "frontend/info_overlay.h"
#include "frontend/map_screen.h"
#include "runtime/os/platform.h"
#include "sprite_ids.h"
#include "state/audio.h"
#include "state/global_state.h"
#include "state/language.h"
#include "state/room_names.h"

namespace {

using frontend_test::Click;
using frontend_test::Hold;
using frontend_test::Mouse;
using frontend_test::Press;

struct Menu {
  Menu() {
    w.h.world().StartRoom(Rooms::NEW_MenuScreen);
    menu = w.h.world().First<FrontEnd_MainMenu>();
  }
  // Runs the 29 steps in which the menu takes no input.
  void Settle() { w.h.Run(29, {}); }
  testing_support::Harness& h() { return w.h; }
  frontend_test::GameRooms w;
  FrontEnd_MainMenu* menu = nullptr;
};

// The resting centres of Exit, Audio, Play, Info and Language.
constexpr double kRestX[] = {280, 432, 639, 848, 1003};
constexpr double kRestY[] = {552, 408, 360, 408, 552};

TEST(MainMenu, ButtonsFlyInAndTakeClicksAtTheirRestingPlaces) {
  Menu m;
  ASSERT_NE(m.menu, nullptr);
  m.h().Run(1, {});
  const double off = m.menu->FlyInOffset();
  EXPECT_NEAR(off, 423.4, 0.1);
  const auto exit = frontend_test::SpriteDraws(m.h().renderer(), spr::BUTTON_Exit);
  ASSERT_EQ(exit.size(), 1u);
  EXPECT_NEAR(exit[0].args[2], 280 - 2 * off, 1e-9);
  EXPECT_NEAR(exit[0].args[3], 552 + off, 1e-9);
  const auto lang = frontend_test::SpriteDraws(m.h().renderer(), spr::BUTTON_Flags);
  ASSERT_EQ(lang.size(), 1u);
  EXPECT_NEAR(lang[0].args[2], 1003 + 2 * off, 1e-9);
  EXPECT_EQ(lang[0].args[1], 4);  // English

  // 79 steps after the first frame every button rests at its place.
  m.h().Run(79, {});
  EXPECT_NEAR(m.menu->FlyInOffset(), 0, 0.01);
  const auto play = frontend_test::SpriteDraws(m.h().renderer(), spr::BUTTON_Play);
  ASSERT_EQ(play.size(), 1u);
  EXPECT_NEAR(play[0].args[2], 639, 0.01);
  EXPECT_NEAR(play[0].args[3], 360, 0.01);

  // In the 30th step, still flying, a click on Info's resting place takes it.
  Menu early;
  early.Settle();
  early.h().Run(1, Click(kRestX[MenuInfo], kRestY[MenuInfo]));
  EXPECT_GT(early.menu->FlyInOffset(), 100);
  EXPECT_EQ(early.menu->OptionSelected, MenuInfo);
  EXPECT_EQ(early.menu->GridPosX, MenuInfo);
}

TEST(MainMenu, EachButtonActs29StepsAfterItsPress) {
  struct Case {
    int button;
    const char* room;  // the room after the action
    bool quits, overlay;
  };
  const Case cases[] = {
      {MenuPlay, Rooms::NEW_MapScreen, false, false},
      {MenuExit, Rooms::NEW_MenuScreen, true, false},
      {MenuInfo, Rooms::NEW_MenuScreen, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    Menu m;
    m.Settle();
    m.h().Run(1, Click(kRestX[c.button], kRestY[c.button]));
    ASSERT_EQ(m.menu->OptionSelected, c.button);
    m.h().Run(28, {});
    EXPECT_EQ(m.h().world().CurrentRoomName(), Rooms::NEW_MenuScreen);
    EXPECT_FALSE(rt::QuitRequested());
    EXPECT_FALSE(m.h().world().Exists<NEW_INFO_HANDHELD>());
    if (c.button != MenuInfo) {  // Play and Exit fade to black as they wait
      const auto veil = frontend_test::Veil(m.h().renderer());
      ASSERT_TRUE(veil);
      EXPECT_NEAR(*veil, 1 - 2 / 30.0, 1.0 / 255);
    }
    m.h().Run(1, {});
    EXPECT_EQ(m.h().world().CurrentRoomName(), c.room);
    EXPECT_EQ(rt::QuitRequested(), c.quits);
    EXPECT_EQ(m.h().world().Exists<NEW_INFO_HANDHELD>(), c.overlay);
    if (c.overlay) {
      EXPECT_FALSE(m.menu->Active());  // frozen under the overlay
    }
  }

  // Play, then Info within the wait: Info is ignored and the map opens.
  Menu m;
  m.Settle();
  m.h().Run(1, Click(kRestX[MenuPlay], kRestY[MenuPlay]));
  m.h().Run(5, {});
  m.h().Run(1, Click(kRestX[MenuInfo], kRestY[MenuInfo]));
  m.h().Run(23, {});
  EXPECT_EQ(m.h().world().CurrentRoomName(), Rooms::NEW_MapScreen);
}

TEST(MainMenu, AudioSwitchesAllSoundAfterTheReleaseAndBack) {
  Menu m;
  ASSERT_EQ(G().CurrentTune, TuneFrontEnd);
  m.Settle();
  m.h().Run(1, Press(rt::KeyLeft));  // onto Audio
  ASSERT_EQ(m.menu->GridPosX, MenuAudio);
  m.h().Run(29, {});
  // Held for 40 steps: the timer restarts every step, so the switch comes
  // 29 steps after the release.
  m.h().Run(40, Hold(rt::KeySpace));
  m.h().Run(28, {});
  EXPECT_EQ(G().AudioOnOff, 1);
  m.h().Run(1, {});
  EXPECT_EQ(G().AudioOnOff, 0);
  EXPECT_EQ(G().CurrentTune, -1);  // everything stopped
  m.h().Run(1, Hold(rt::KeySpace));
  m.h().Run(29, {});
  EXPECT_EQ(G().AudioOnOff, 1);
  EXPECT_EQ(G().CurrentTune, TuneFrontEnd);
  const auto off = frontend_test::SpriteDraws(m.h().renderer(), spr::BUTTON_AudioOn);
  EXPECT_EQ(off.size(), 1u);
}

TEST(MainMenu, LanguageStepsAtThePressThroughEachSystemsLanguages) {
  struct Case {
    rt::PlatformKind platform;
    std::vector<int> order;
  };
  const Case cases[] = {
      {rt::PlatformLinux, {1, 2, 3, 4, 5, 6, 7, 8, 0}},
      {rt::PlatformAndroid, {1, 5, 7, 8, 0}},
      {rt::PlatformWindowsStore, {1, 5, 7, 8, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.platform);
    Menu m;
    rt::SetPlatform(c.platform);
    G().GameLanguage = 0;
    m.Settle();
    m.h().Run(1, Hold(rt::KeyRight));
    m.h().Run(29, {});
    m.h().Run(1, Hold(rt::KeyRight));
    ASSERT_EQ(m.menu->GridPosX, MenuLanguage);
    m.h().Run(29, {});
    // Held, the select input steps once every 30 steps, at the press.
    std::vector<int> seen;
    for (size_t i = 0; i < c.order.size(); ++i) {
      m.h().Run(1, Hold(rt::KeySpace));
      seen.push_back(static_cast<int>(G().GameLanguage));
      m.h().Run(29, Hold(rt::KeySpace));
      EXPECT_EQ(G().GameLanguage, seen.back());
    }
    EXPECT_EQ(seen, c.order);
  }
}

TEST(MainMenu, AndroidAsksBeforeQuittingAndOnlyTheLatestYesCounts) {
  Menu m;
  rt::SetPlatform(rt::PlatformAndroid);
  m.Settle();
  m.h().Run(1, Press(rt::KeyEscape));
  const double first = m.menu->AsyncMsg;
  EXPECT_NE(first, -1);
  EXPECT_EQ(m.menu->GridPosX, MenuPlay);  // the cursor stays
  EXPECT_TRUE(m.h().Logged("QUESTION: Do you want to QUIT?"));
  m.h().Run(1, Press(rt::KeyEscape));  // a second prompt
  const double second = m.menu->AsyncMsg;
  EXPECT_NE(second, first);

  const auto answer = [&](double id, bool yes) {
    m.h().world().PostAsync(rt::AsyncKind::Dialog, {{{"id", id}, {"status", yes}}});
    m.h().Run(1, {});
  };
  answer(second, false);
  answer(first, true);
  EXPECT_FALSE(rt::QuitRequested());
  answer(second, true);
  EXPECT_TRUE(rt::QuitRequested());
  EXPECT_TRUE(m.h().Logged("YES"));
  // No Exit button is drawn there.
  EXPECT_TRUE(frontend_test::SpriteDraws(m.h().renderer(), spr::BUTTON_Exit).empty());
}

TEST(MainMenu, CaptionsOfTheChosenButtonBySystem) {
  struct Case {
    rt::PlatformKind platform;
    int button;
    const char* prefix;
    int text;
  };
  const Case cases[] = {
      {rt::PlatformLinux, MenuInfo, "DLC,", Txt::Options},
      {rt::PlatformIOS, MenuInfo, "", Txt::Info},
      {rt::PlatformLinux, MenuPlay, "", Txt::Play},
      {rt::PlatformLinux, MenuExit, "", Txt::Exit},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Menu m;
    rt::SetPlatform(c.platform);
    m.menu->GridPosX = c.button;
    m.h().Run(1, {});
    const std::string caption = c.prefix + GetTranslation(c.text);
    const auto shown = frontend_test::TextDraws(m.h().renderer(), caption);
    ASSERT_EQ(shown.size(), 2u);  // its shadow, then the caption
    EXPECT_EQ(shown[0].args[2], rt::kBlack);
    EXPECT_EQ(shown[1].args[2], rt::kWhite);
  }
  // The language button names the language in its own words.
  Menu m;
  G().GameLanguage = LangFrench;
  m.menu->GridPosX = MenuLanguage;
  m.h().Run(1, {});
  EXPECT_EQ(frontend_test::TextDraws(m.h().renderer(), "Française").size(), 2u);
}

}  // namespace
