// The title sequence and the room flow of the front end.
#include "frontend/title.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "frontend/character_select.h"
#include "frontend/end_game.h"
#include "frontend/frontend_fixture.h"
#include "frontend/info_overlay.h"
#include "frontend/loading_screen.h"
#include "frontend/main_menu.h"
#include "frontend/map_screen.h"
#include "levelmap/controller.h"
#include "play/player.h"
#include "play/sound_counter.h"
#include "runtime/os/platform.h"
#include "sprite_ids.h"
#include "state/boot.h"
#include "state/global_state.h"
#include "state/room_names.h"

namespace {

using frontend_test::Veil;

// Runs the real front-end rooms step by step under scripted input and checks which room,
// controller, draws and sounds result. The tests build a GameRooms fixture, start a room in its
// world and advance it with Run, so the expected values are exact step counts. Has is the
// stateless probe that the transition table stores as its controller check; it asks the current
// world, so it must be called while that case's fixture is still alive.
template <typename T>
bool Has() {
  return rt::W().Exists<T>();
}

// Walks the title one step at a time, so a cue or fade that moves by a single step fails here.
TEST(TitleScreens, TimelineOfSoundsLogoFadesAndTheRoomChange) {
  frontend_test::GameRooms w;
  play_test::SoundCounter wib("SFX_Wib.wav");
  ASSERT_TRUE(wib.Ready());
  const rt::SoundId thump = rt::Audio().Load("SFX_Fart.wav");
  ASSERT_NE(thump, rt::kNoSound);
  w.h.world().StartRoom(Rooms::NEW_wibRoom);
  ASSERT_TRUE(w.h.world().Exists<TitleScreens>());

  // Keys, the pad and the pointer held all along change nothing.
  rt::InputSnapshot busy = frontend_test::Mouse(760, 300, true, true);
  busy.Press(rt::KeySpace);
  busy.Press(rt::KeyEscape);
  busy.Press(rt::KeyReturn);
  std::vector<int> wibs, thumps;
  for (int step = 1; step <= 301; ++step) {
    w.h.Run(1, busy);
    if (wib.Started()) wibs.push_back(step);
    if (rt::Audio().IsSoundPlaying(thump)) thumps.push_back(step);
    // Stopping the sound after each look makes a playing thump mean one that began in this step;
    // without it, one thump would be listed for as long as it lasts.
    rt::Audio().StopSound(thump);
    const auto veil = Veil(w.h.renderer());
    if (step < 40) {
      ASSERT_TRUE(veil) << step;
      // The veil thins by 1/40 a step: step 10 expects 0.75. From step 40 none may be drawn at
      // all, which is stricter than one of zero opacity.
      EXPECT_NEAR(*veil, 1 - step / 40.0, 1.0 / 255) << step;
    } else if (step <= 260) {
      EXPECT_FALSE(veil) << step;
    } else {
      ASSERT_TRUE(veil) << step;
      // The fade out mirrors the fade in: step 280 expects 0.5 and step 300 reaches 1. The cap
      // covers step 301, where the ratio would be 41/40.
      EXPECT_NEAR(*veil, std::min(1.0, (step - 260) / 40.0), 1.0 / 255) << step;
    }
    if (step <= 300) {
      ASSERT_EQ(w.h.world().CurrentRoomName(), Rooms::NEW_wibRoom) << step;
    }
    if (step == 300) {
      // At rest: the logo stands 50 px above its line, the reflection at 680.
      const auto logo = frontend_test::SpriteDraws(w.h.renderer(), spr::WIBWIB);
      // The reflection is drawn first: flipped by its negative y scale, squashed to three quarters
      // and a quarter opaque. The upright logo is the second draw.
      ASSERT_EQ(logo.size(), 2u);
      EXPECT_EQ(logo[0].args[2], 760);
      EXPECT_NEAR(logo[0].args[3], 680, 0.5);
      EXPECT_EQ(logo[0].args[5], -0.75);
      EXPECT_EQ(logo[0].args[8], 0.25);
      EXPECT_NEAR(logo[1].args[3], 310, 0.5);
    }
  }
  EXPECT_EQ(wibs, std::vector<int>{110});
  EXPECT_EQ(thumps, (std::vector<int>{48, 94, 116}));
  // The change was asked for in step 301, whose frame the title still drew.
  EXPECT_EQ(w.h.world().CurrentRoomName(), Rooms::NEW_MenuScreen);
  // Two draws identify the title's frame, since the main menu draws this sprite only once.
  EXPECT_EQ(frontend_test::SpriteDraws(w.h.renderer(), spr::WIBWIB).size(), 2u);
  EXPECT_TRUE(w.h.world().Exists<FrontEnd_MainMenu>());
}

TEST(TitleScreens, TallDisplaysGetATallViewAndKeepThePlaces) {
  frontend_test::GameRooms w;
  rt::SetDisplay({1024, 768});
  w.h.world().StartRoom(Rooms::NEW_wibRoom);
  EXPECT_EQ(w.h.world().View0().w, 1280);
  // The width stays 1280 and the height follows the display's shape: 1280 * 768 / 1024 = 960,
  // which is 240 more than the usual 720.
  EXPECT_EQ(w.h.world().View0().h, 960);
  w.h.Run(300, {});
  const auto logo = frontend_test::SpriteDraws(w.h.renderer(), spr::WIBWIB);
  ASSERT_EQ(logo.size(), 2u);
  EXPECT_EQ(logo[1].args[2], 760);
  EXPECT_NEAR(logo[1].args[3], 310, 0.5);

  // The main menu lays out the same way; only its maker's logo and legal
  // line move down by 180.
  w.h.Run(101, {});
  ASSERT_TRUE(w.h.world().Exists<FrontEnd_MainMenu>());
  EXPECT_EQ(w.h.world().View0().h, 960);
  const auto maker = frontend_test::SpriteDraws(w.h.renderer(), spr::WIBWIB);
  ASSERT_EQ(maker.size(), 1u);
  EXPECT_NEAR(maker[0].args[3], 760, 0.01);
  const auto play = frontend_test::SpriteDraws(w.h.renderer(), spr::BUTTON_Play);
  ASSERT_EQ(play.size(), 1u);
  EXPECT_NEAR(play[0].args[3], 360, 0.01);
  bool legal = false;
  for (const auto& t : w.h.renderer().CommandsOf("text"))
    if (t.text.rfind("RUCrapHighScoreFont|", 0) == 0) legal = std::abs(t.args[1] - 840) < 0.01;
  EXPECT_TRUE(legal);
}

// Each transition of the front end lands in its room with its controller.
TEST(FrontEndRooms, EveryTransitionLandsInItsRoomWithItsController) {
  struct Case {
    const char* from;
    std::function<void(testing_support::Harness&)> trigger;
    const char* to;
    std::function<bool()> controller;
  };
  const auto space = [](testing_support::Harness& h) {
    h.Run(29, {});  // the menus take input from their 30th step
    h.Run(1, frontend_test::Press(rt::KeySpace));
  };
  // The menu opens on Continue, the middle choice, so one Left reaches Restart and one Right
  // reaches Quit. The waits matter: keys pressed during the delay are ignored, and the choice acts
  // only once the menu has faded out.
  const auto pause_choice = [](int key) {
    return [key](testing_support::Harness& h) {
      h.Run(1, frontend_test::Press(rt::KeyEscape));
      h.Run(21, {});
      h.Run(1, frontend_test::Press(key));  // the highlight moves; 20 steps pass
      h.Run(20, {});
      h.Run(1, frontend_test::Press(rt::KeySpace));
      h.Run(19, {});
    };
  };
  const Case cases[] = {
      {Rooms::FrontEnd, [](auto&) {}, Rooms::NEW_wibRoom, Has<TitleScreens>},
      {Rooms::NEW_wibRoom, [](auto& h) { h.Run(301, {}); }, Rooms::NEW_MenuScreen,
       Has<FrontEnd_MainMenu>},
      {Rooms::NEW_MenuScreen,
       [&](auto& h) {
         // The press lands in step 30 and Play acts 29 steps later, hence the second wait.
         space(h);
         h.Run(29, {});
       },
       Rooms::NEW_MapScreen, Has<FrontEnd_MapScreen>},
      {Rooms::NEW_MapScreen,
       [&](auto& h) {
         space(h);  // level 1, the cursor's button, acts a step later
         h.Run(1, {});
       },
       Rooms::LevelLoad, Has<Obj_Loading>},
      {Rooms::NEW_MapScreen,
       [](auto& h) {
         // Escape works from the map's first step, unlike the button press above, which waits for
         // step 30.
         h.Run(1, frontend_test::Press(rt::KeyEscape));
         h.Run(1, {});
       },
       Rooms::NEW_MenuScreen, Has<FrontEnd_MainMenu>},
      {Rooms::NEW_CharacterSelect, [](auto& h) { h.Run(1, frontend_test::Press(rt::KeyEscape)); },
       Rooms::NEW_MapScreen, Has<FrontEnd_MapScreen>},
      {Rooms::LevelLoad, [](auto& h) { h.Run(21, {}); }, Rooms::MainGame,
       [] { return rt::W().Exists<GeneralProcessObject>() && rt::W().Exists<Player>(); }},
      {Rooms::MainGame, pause_choice(rt::KeyLeft), Rooms::LevelLoad, Has<Obj_Loading>},
      {Rooms::MainGame, pause_choice(rt::KeyRight), Rooms::NEW_MapScreen, Has<FrontEnd_MapScreen>},
      {Rooms::NEW_EndGame, [](auto& h) { h.Run(2001, {}); }, Rooms::NEW_MenuScreen,
       Has<FrontEnd_MainMenu>},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
    // A new fixture for each case keeps globals and rooms of one transition from helping the next.
    frontend_test::GameRooms w;
    w.h.world().StartRoom(c.from);
    c.trigger(w.h);
    EXPECT_EQ(w.h.world().CurrentRoomName(), c.to);
    EXPECT_TRUE(c.controller());
  }

  // Exit on the main menu ends the program instead.
  frontend_test::GameRooms w;
  w.h.world().StartRoom(Rooms::NEW_MenuScreen);
  w.h.Run(29, {});
  w.h.Run(1, frontend_test::Press(rt::KeyEscape));
  // Exit takes the same 29 steps after the key as Play does, so the program must still be running
  // after 28.
  w.h.Run(28, {});
  EXPECT_FALSE(rt::QuitRequested());
  w.h.Run(1, {});
  EXPECT_TRUE(rt::QuitRequested());
}

TEST(FrontEndRooms, EveryEntryToTheMainMenuReadsTheSavedFilesAgain) {
  frontend_test::GameRooms w;
  // The file must exist before the room starts, because entering the menu is what reads it.
  w.h.WriteSaveFile("GameData.ini", "[Exists]\nexists=YES\n[PlayedAs]\nVuzera_3=2\n");
  w.h.world().StartRoom(Rooms::NEW_MenuScreen);
  EXPECT_EQ(G().PlayedAs[3], 2);
  // Both values now differ from what a read would give, so finding them replaced proves that the
  // second entry read the files again rather than keeping memory.
  G().PlayedAs[3] = 0;  // changed in memory since the last save
  G().StripNumber = 5;
  w.h.world().GotoRoom(Rooms::NEW_MapScreen);
  w.h.Run(1, {});
  w.h.Run(1, frontend_test::Press(rt::KeyEscape));
  w.h.Run(1, {});
  ASSERT_EQ(w.h.world().CurrentRoomName(), Rooms::NEW_MenuScreen);
  EXPECT_EQ(G().PlayedAs[3], 2);
  // No options file was written by the test, so this checks only that the value set in memory is
  // gone, not which default replaced it.
  EXPECT_NE(G().StripNumber, 5);
}

}  // namespace
