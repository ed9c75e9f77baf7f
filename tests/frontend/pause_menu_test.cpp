// The in-level pause menu over a level and over the tally: opening, the three
// choices with what they do to the room, the frozen instances and the sounds,
// the input rules of its delay and pointer, and the suspend hold screen.
#include "frontend/pause_menu.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "frontend/frontend_fixture.h"
#include "levelmap/controller.h"
#include "play/player.h"
#include "play/sound_counter.h"
#include "play/tally.h"
#include "runtime/audio/audio.h"
#include "runtime/os/platform.h"
#include "runtime/services/analytics.h"
#include "sprite_ids.h"
#include "state/audio.h"
#include "state/global_state.h"
#include "state/input_poll.h"
#include "state/language.h"
#include "state/room_names.h"

namespace {

using frontend_test::Press;

// A level of the football set with its controller and hero; optionally the
// tally over it, made as the completion sequence makes it (everything but the
// controller frozen).
struct Level {
  explicit Level(bool tally = false) {
    G().LevelToLoad = 3;
    w.h.world().StartRoom(Rooms::MainGame);
    ctl = w.h.world().First<GeneralProcessObject>();
    hero = w.h.world().First<Player>();
    if (tally) {
      w.h.world().DeactivateAllExcept({ctl});
      this->tally = w.h.world().Create<LEVEL_COMPLETE_MASTER>(0, 0);
    }
    G().TilesAllocated = 1;  // the level's buffers, as far as the menu can tell
    w.h.Run(1, {});
  }
  testing_support::Harness& h() { return w.h; }
  NEW_PAUSEMENU* Menu() { return h().world().First<NEW_PAUSEMENU>(); }
  // Opens the menu and waits out its delay.
  void OpenAndSettle() {
    h().Run(1, Press(rt::KeyEscape));
    h().Run(20, {});
  }
  frontend_test::GameRooms w;
  GeneralProcessObject* ctl = nullptr;
  Player* hero = nullptr;
  LEVEL_COMPLETE_MASTER* tally = nullptr;
};

std::string Analytics(const std::string& text) { return std::string(rt::kAnalyticsPrefix) + text; }

TEST(PauseMenu, EscapeOpensOneMenuThatTheSamePressDoesNotClose) {
  Level l;
  l.h().Run(1, Press(rt::KeyEscape));
  ASSERT_EQ(l.h().world().Count<NEW_PAUSEMENU>(), 1);
  EXPECT_FALSE(l.ctl->Active());
  EXPECT_FALSE(l.hero->Active());
  const auto veil = frontend_test::Veil(l.h().renderer());
  ASSERT_TRUE(veil);
  EXPECT_EQ(*veil, 1);  // it opens black
  EXPECT_EQ(l.Menu()->MenuPosition, NEW_PAUSEMENU::ChoiceContinue);
  l.h().Run(19, frontend_test::Hold(rt::KeyEscape));
  EXPECT_LT(l.Menu()->FadeVal, 1);
  l.h().Run(1, {});
  EXPECT_EQ(l.Menu()->FadeVal, 1);  // clear in its own 20th step
  l.h().Run(100, {});
  EXPECT_EQ(l.h().world().Count<NEW_PAUSEMENU>(), 1);
}

TEST(PauseMenu, RestartContinueAndQuitFromALevelAndFromTheTally) {
  for (bool tally : {false, true})
    for (int choice :
         {NEW_PAUSEMENU::ChoiceRestart, NEW_PAUSEMENU::ChoiceContinue, NEW_PAUSEMENU::ChoiceQuit}) {
      SCOPED_TRACE(std::to_string(tally) + " " + std::to_string(choice));
      Level l(tally);
      G().MUNGERELOAD = 1;
      l.OpenAndSettle();
      if (choice == NEW_PAUSEMENU::ChoiceContinue) {
        l.h().Run(1, Press(rt::KeyEscape));
      } else {
        l.h().Run(1, Press(choice == NEW_PAUSEMENU::ChoiceRestart ? rt::KeyLeft : rt::KeyRight));
        l.h().Run(20, {});
        l.h().Run(1, Press(rt::KeySpace));
      }
      l.h().Run(18, {});
      ASSERT_TRUE(l.Menu());  // the choice waits for the menu to fade out
      EXPECT_EQ(l.h().world().CurrentRoomName(), Rooms::MainGame);
      l.h().Run(1, {});
      switch (choice) {
        case NEW_PAUSEMENU::ChoiceRestart:
          EXPECT_EQ(l.h().world().CurrentRoomName(), Rooms::LevelLoad);
          EXPECT_TRUE(l.h().Logged(Analytics("LevelRestart->3")));
          EXPECT_EQ(G().TilesAllocated, 0);
          EXPECT_EQ(G().MUNGERELOAD, 1);
          break;
        case NEW_PAUSEMENU::ChoiceQuit:
          EXPECT_EQ(l.h().world().CurrentRoomName(), Rooms::NEW_MapScreen);
          EXPECT_TRUE(l.h().Logged(Analytics("QVT->PauseMenu->Quit->3")));
          EXPECT_EQ(G().TilesAllocated, 0);
          break;
        default:
          // Continue wakes only what the menu froze: under the tally the
          // level stays frozen.
          EXPECT_FALSE(l.Menu());
          EXPECT_TRUE(l.ctl->Active());
          EXPECT_EQ(l.hero->Active(), !tally);
          if (tally) {
            EXPECT_TRUE(l.tally->Active());
          }
          EXPECT_EQ(G().TilesAllocated, 1);
          EXPECT_EQ(G().MUNGERELOAD, 0);
          EXPECT_TRUE(l.h().Logged("RESTORING GRAPHICS SHOULD THEY BE NEEDED."));
      }
    }
}

TEST(PauseMenu, SoundsHoldWhileOpenAndNoLoopOutlivesItsLevel) {
  for (int choice :
       {NEW_PAUSEMENU::ChoiceRestart, NEW_PAUSEMENU::ChoiceContinue, NEW_PAUSEMENU::ChoiceQuit}) {
    SCOPED_TRACE(choice);
    Level l;
    play_test::SoundCounter audio("SFX_VORTEX_USED.wav");
    ASSERT_TRUE(audio.Ready());
    l.h().clock().Advance(1000000);
    G().CurrentTune = -1;
    Audio_StartLevelMusic(TuneLevelStart);
    const rt::SoundHandle vortex = PlaySFX(Sfx::VortexUsed);  // the exit vortex's loop
    ASSERT_TRUE(rt::Audio().IsPlaying(vortex));
    const rt::SoundId music = rt::Audio().Load(MusicTrackFile(12));
    const auto loudest = [] {
      float m = 0;
      for (float s : rt::Audio().RenderLoopback(4410)) m = std::max(m, std::fabs(s));
      return m;
    };
    ASSERT_GT(loudest(), 0.001f);
    l.h().Run(1, Press(rt::KeyEscape));
    EXPECT_EQ(loudest(), 0.0f);  // held, not stopped
    EXPECT_TRUE(rt::Audio().IsPlaying(vortex));
    l.h().Run(20, {});
    NEW_PAUSEMENU* menu = l.Menu();
    if (choice == NEW_PAUSEMENU::ChoiceContinue) {
      l.h().Run(1, Press(rt::KeyEscape));
    } else {
      menu->MenuPosition = choice;
      l.h().Run(1, Press(rt::KeySpace));
    }
    l.h().Run(19, {});
    switch (choice) {
      case NEW_PAUSEMENU::ChoiceRestart:  // the loop stops; the music plays on
        EXPECT_FALSE(rt::Audio().IsPlaying(vortex));
        EXPECT_TRUE(rt::Audio().IsSoundPlaying(music));
        EXPECT_GT(loudest(), 0.001f);
        break;
      case NEW_PAUSEMENU::ChoiceContinue:
        EXPECT_TRUE(rt::Audio().IsPlaying(vortex));
        EXPECT_TRUE(rt::Audio().IsSoundPlaying(music));
        EXPECT_GT(loudest(), 0.001f);
        break;
      default:  // everything of the level stops
        EXPECT_FALSE(rt::Audio().IsPlaying(vortex));
        EXPECT_FALSE(rt::Audio().IsSoundPlaying(music));
    }
  }
}

TEST(PauseMenu, InputRulesOfTheDelayTheKeysThePadAndThePointer) {
  // The pointer in window pixels over a button's box: the menu's own view is
  // 899 x 569, drawn over the 1280 x 720 window.
  const auto over = [](int button, bool held) {
    const double x = (250 + 200 * button) * 1280.0 / 899, y = 380 * 720.0 / 569;
    return frontend_test::Mouse(x, y, held, held);
  };
  struct Case {
    const char* what;
    std::function<void(Level&)> script;
    double position;  // the highlight at the end
    double chosen;    // what_to_do at the end
  };
  rt::InputSnapshot left_space = Press(rt::KeyLeft);
  left_space.Press(rt::KeySpace);
  // The pad's right held for n steps from Restart.
  const auto pad_right = [](int n) {
    return [n](Level& l) {
      l.OpenAndSettle();
      l.Menu()->MenuPosition = 0;
      l.h().Run(n, frontend_test::PadButton(rt::PadButton::DpadRight));
    };
  };
  const Case cases[] = {
      {"arrows and space do nothing in the first 20 steps",
       [](Level& l) {
         l.h().Run(1, Press(rt::KeyEscape));
         l.h().Run(5, {});
         l.h().Run(1, Press(rt::KeyLeft));
         l.h().Run(1, Press(rt::KeySpace));
       },
       1, -1},
      {"a pad direction held 20 steps moves once", pad_right(20), 1, -1},
      {"and held 21 steps twice", pad_right(21), 2, -1},
      {"left and space in one step: left first, then its button",
       [&](Level& l) {
         l.OpenAndSettle();
         l.h().Run(1, left_space);
       },
       0, 0},
      {"the pointer on Quit chooses it; the highlight stays",
       [&](Level& l) {
         l.OpenAndSettle();
         l.h().Run(1, over(2, true));
       },
       1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Level l;
    c.script(l);
    ASSERT_TRUE(l.Menu());
    EXPECT_EQ(l.Menu()->MenuPosition, c.position);
    EXPECT_EQ(l.Menu()->what_to_do, c.chosen);
  }

  {  // Escape while fading in turns the fade at once; Continue 19 steps on
    Level l;
    l.h().Run(1, Press(rt::KeyEscape));
    l.h().Run(5, {});
    const double shown = l.Menu()->FadeVal;
    l.h().Run(1, Press(rt::KeyEscape));
    EXPECT_LT(l.Menu()->FadeVal, shown);
    l.h().Run(18, {});
    EXPECT_EQ(l.Menu()->FadeVal, 0);  // black from here on
    l.h().Run(1, {});
    EXPECT_FALSE(l.Menu());
  }
  {  // A held pointer restarts the countdown; the choice runs 19 steps after
     // the release
    Level l;
    l.OpenAndSettle();
    l.h().Run(40, over(0, true));
    l.h().Run(19, over(0, false));
    EXPECT_EQ(l.h().world().CurrentRoomName(), Rooms::MainGame);
    l.h().Run(1, {});
    EXPECT_EQ(l.h().world().CurrentRoomName(), Rooms::LevelLoad);
  }
}

TEST(PauseMenu, GoalHelpOnlyInTheMainSet) {
  for (bool main_set : {false, true}) {
    SCOPED_TRACE(main_set);
    Level l;
    G().OXALUNE_DLC = main_set ? 0 : 1;
    G().LevelTypes[3] = GemsLevel;
    l.h().Run(1, Press(rt::KeyEscape));
    std::vector<double> ys;
    for (int i = 0; i < Txt::kGoalHelpLines; ++i)
      for (const auto& t :
           frontend_test::TextDraws(l.h().renderer(), GetTranslation(Txt::GoalHelpGems + i)))
        ys.push_back(t.args[1] - l.h().world().View0().y);
    if (main_set) {
      EXPECT_EQ(ys, (std::vector<double>{50, 76, 102, 128, 154, 180, 206}));
    } else {
      EXPECT_TRUE(ys.empty());
    }
  }
}

TEST(SuspendScreen, ShowsItsTextsForThreeStepsThenWakesTheLevel) {
  Level l;
  rt::InputSnapshot suspended;
  suspended.suspended = true;
  l.h().Run(1, suspended);
  ASSERT_TRUE(l.h().world().Exists<PauseMenu>());
  EXPECT_TRUE(l.h().Logged("-- PAUSE MENU CREATED -- "));
  EXPECT_FALSE(l.hero->Active());
  l.h().Run(1, {});
  for (const char* text : {"RESTORING DATA", "Please Wait"}) {
    const auto shown = frontend_test::TextDraws(l.h().renderer(), text);
    ASSERT_EQ(shown.size(), 1u) << text;
    EXPECT_EQ(shown[0].args[2], rt::kBlack);
  }
  EXPECT_EQ(l.h().renderer().CommandsOf("image_tiled").size(), 1u);
  l.h().Run(1, {});
  EXPECT_EQ(G().MUNGERELOAD, 1);
  l.h().Run(1, {});
  EXPECT_FALSE(l.h().world().Exists<PauseMenu>());
  EXPECT_TRUE(l.hero->Active());
  EXPECT_TRUE(l.h().Logged("Reactivation phase"));
}

}  // namespace
