// The contact and web-site screen: what each button does and when, the
// selection by keys and pad, the pointer boxes, a page opened once per press,
// and the music that comes back after the contact page.
#include "frontend/contact_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/frontend_fixture.h"
#include "frontend/main_menu.h"
#include "runtime/os/platform.h"
#include "runtime/services/analytics.h"
#include "sprite_ids.h"
#include "state/audio.h"
#include "state/global_state.h"
#include "state/room_names.h"

namespace {

using frontend_test::Hold;
using frontend_test::Mouse;
using frontend_test::Press;

std::string Analytics(const std::string& text) { return std::string(rt::kAnalyticsPrefix) + text; }

// The main menu with the screen opened over it.
struct Contact {
  Contact() {
    w.h.world().StartRoom(Rooms::NEW_MenuScreen);
    menu = w.h.world().First<FrontEnd_MainMenu>();
    screen = w.h.world().Create<NEW_INFO2>(0, 0);
  }
  testing_support::Harness& h() { return w.h; }
  bool Open() { return h().world().Exists<NEW_INFO2>(); }
  frontend_test::GameRooms w;
  FrontEnd_MainMenu* menu = nullptr;
  NEW_INFO2* screen = nullptr;
};

// A held pointer in the middle of button b's box.
rt::InputSnapshot OnButton(int b) {
  const double x[] = {440, 642, 839};
  return Mouse(x[b], 482, true, b == 0);
}

TEST(ContactScreen, EachButtonActsAfterItsDelay) {
  struct Case {
    const char* what;
    double position;  // MenuPosition when the command is given
    rt::InputSnapshot input;
    int steps;  // from the command to its action
    bool closes;
    const char* report;  // the analytics text, or none
    const char* page;    // the page opened, or none
  };
  const Case cases[] = {
      {"Escape on the contact button", 0, Press(rt::KeyEscape), 19, true, nullptr, nullptr},
      {"Backspace", 1, Press(rt::KeyBackspace), 19, true, nullptr, nullptr},
      {"Space on back", 2, Press(rt::KeySpace), 19, true, nullptr, nullptr},
      {"Space on contact", 0, Press(rt::KeySpace), 19, false, "Contact us->3",
       NEW_INFO2::kContactPage},
      {"Space on the web site", 1, Press(rt::KeySpace), 19, false, "Info->launch website",
       NEW_INFO2::kHomePage},
      {"the pointer on contact", 2, OnButton(0), 20, false, "Contact us->3",
       NEW_INFO2::kContactPage},
      {"the pointer on the web site", 2, OnButton(1), 20, false, "Info->launch website",
       NEW_INFO2::kHomePage},
      {"the pointer on back", 0, OnButton(2), 20, true, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Contact s;
    G().LevelToLoad = 3;
    s.h().Run(20, {});  // the opening delay
    s.screen->MenuPosition = c.position;
    s.h().Run(1, c.input);
    s.h().Run(c.steps - 1, {});
    EXPECT_TRUE(s.Open());
    EXPECT_TRUE(rt::OpenedUrls().empty());
    s.h().Run(1, {});
    EXPECT_EQ(s.Open(), !c.closes);
    EXPECT_EQ(s.menu->Active(), c.closes);
    if (c.report) {
      EXPECT_TRUE(s.h().Logged(Analytics(c.report)));
    }
    EXPECT_EQ(rt::OpenedUrls(),
              c.page ? std::vector<std::string>{c.page} : std::vector<std::string>{});
    // A page command acts once and the screen stays.
    s.h().Run(40, {});
    EXPECT_EQ(rt::OpenedUrls().size(), c.page ? 1u : 0u);
  }
}

TEST(ContactScreen, AHeldPointerWaitsForItsRelease) {
  Contact s;
  // Escape and the pointer act from the first step; the pointer held on back
  // keeps the command waiting.
  s.h().Run(60, OnButton(2));
  EXPECT_TRUE(s.Open());
  s.h().Run(19, {});
  EXPECT_TRUE(s.Open());
  s.h().Run(1, {});
  EXPECT_FALSE(s.Open());

  // The boxes' bounds and the gaps between them select nothing.
  for (const auto& at : {Mouse(440, 424, true), Mouse(440, 540, true), Mouse(540, 482, true),
                         Mouse(374, 482, true)}) {
    Contact t;
    t.h().Run(1, at);
    EXPECT_EQ(t.screen->what_to_do, -1);
  }
}

TEST(ContactScreen, KeysAndThePadMoveTheSelectionOneButtonAtATime) {
  Contact s;
  EXPECT_EQ(s.screen->MenuPosition, NEW_INFO2::ButtonBack);
  s.h().Run(5, Press(rt::KeyLeft));  // the arrows wait for the opening delay
  EXPECT_EQ(s.screen->MenuPosition, 2);
  s.h().Run(15, {});
  rt::InputSnapshot left;
  left.pads[0].connected = true;
  left.pads[0].held[static_cast<size_t>(rt::PadButton::DpadLeft)] = true;
  s.h().Run(1, left);
  EXPECT_EQ(s.screen->MenuPosition, 1);
  s.h().Run(19, left);  // held: one button every 20 steps
  EXPECT_EQ(s.screen->MenuPosition, 1);
  s.h().Run(1, left);
  EXPECT_EQ(s.screen->MenuPosition, 0);
  s.h().Run(40, left);  // and no further than the first
  EXPECT_EQ(s.screen->MenuPosition, 0);
  s.h().Run(20, {});
  s.h().Run(1, Press(rt::KeyRight));
  EXPECT_EQ(s.screen->MenuPosition, 1);
  s.h().Run(19, {});
  // The selected button pulses at full strength, the others are faded.
  const auto web = frontend_test::SpriteDraws(s.h().renderer(), spr::NFE_WebsiteButton);
  const auto contact = frontend_test::SpriteDraws(s.h().renderer(), spr::NFE_ContactButton);
  ASSERT_EQ(web.size(), 1u);
  ASSERT_EQ(contact.size(), 1u);
  EXPECT_EQ(web[0].args[8], 1);
  EXPECT_LT(contact[0].args[8], 1);
}

TEST(ContactScreen, AHeldPadButtonOpensThePageOnce) {
  Contact s;
  s.h().Run(20, {});
  s.screen->MenuPosition = NEW_INFO2::ButtonWebSite;
  const rt::InputSnapshot jump = frontend_test::PadButton(rt::PadButton::FaceA);
  rt::InputSnapshot held = jump;
  held.pads[0].pressed.fill(false);
  s.h().Run(1, jump);
  s.h().Run(120, held);
  EXPECT_EQ(rt::OpenedUrls().size(), 1u);
  // Let go and press again: a second page.
  s.h().Run(1, {});
  s.h().Run(20, jump);
  EXPECT_EQ(rt::OpenedUrls().size(), 2u);

  // Space opens it once per press as well.
  Contact t;
  t.h().Run(20, {});
  t.screen->MenuPosition = NEW_INFO2::ButtonWebSite;
  t.h().Run(1, Press(rt::KeySpace));
  t.h().Run(100, Hold(rt::KeySpace));
  EXPECT_EQ(rt::OpenedUrls().size(), 1u);
}

TEST(ContactScreen, TheContactPageStopsTheMusicWhichTheMenuStartsAgain) {
  Contact s;
  ASSERT_EQ(G().CurrentTune, TuneFrontEnd);
  ASSERT_NE(G().MyMusicChannel, -1);
  s.h().Run(20, {});
  s.screen->MenuPosition = NEW_INFO2::ButtonContact;
  s.h().Run(1, Press(rt::KeySpace));
  s.h().Run(19, {});
  EXPECT_EQ(G().MyMusicChannel, -1);
  EXPECT_EQ(G().CurrentTune, -1);
  // Closing brings no music by itself; the menu's next request does.
  s.h().Run(1, Press(rt::KeyEscape));
  s.h().Run(19, {});
  ASSERT_FALSE(s.Open());
  EXPECT_EQ(G().MyMusicChannel, -1);
  s.h().world().GotoRoom(Rooms::NEW_MenuScreen);
  s.h().Run(1, {});
  EXPECT_EQ(G().CurrentTune, TuneFrontEnd);
  EXPECT_NE(G().MyMusicChannel, -1);
}

TEST(ContactScreen, ANarrowDisplayKeepsTheTallViewAfterClosing) {
  for (bool narrow : {false, true}) {
    SCOPED_TRACE(narrow);
    frontend_test::GameRooms w;
    if (narrow) rt::SetDisplay({1024, 768});
    w.h.world().StartRoom(Rooms::NEW_MenuScreen);
    w.h.world().Create<NEW_INFO2>(0, 0);
    EXPECT_EQ(w.h.world().View0().h, narrow ? 960 : 720);
    w.h.Run(1, Press(rt::KeyEscape));
    w.h.Run(19, {});
    ASSERT_FALSE(w.h.world().Exists<NEW_INFO2>());
    EXPECT_EQ(w.h.world().View0().w, 1280);
    EXPECT_EQ(w.h.world().View0().h, narrow ? 960 : 720);
  }
}

}  // namespace
