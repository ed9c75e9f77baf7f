// The least of each front-end screen that the game's start-up, rooms, pause
// triggers and services lean on, until the real screens replace them. Each
// does what the rest of the game relies on (room requests, file reads,
// service calls, freezing and waking the level) and draws only a caption.
#include <string>

#include "frontend/room_scripts.h"
#include "runtime/audio/audio.h"
#include "runtime/core/world.h"
#include "runtime/input/input.h"
#include "runtime/input/keys.h"
#include "runtime/log.h"
#include "runtime/os/platform.h"
#include "runtime/services/games_service.h"
#include "runtime/video/renderer.h"
#include "state/audio.h"
#include "state/device_math.h"
#include "state/global_state.h"
#include "state/input_poll.h"
#include "state/language.h"
#include "state/level_goals.h"
#include "state/saves.h"
#include "state/services.h"

namespace {

// The screens count first and then test with >, so the title asks for the menu on step 301 and the
// end screen on step 2001.
constexpr int kTitleSteps = 300;
constexpr int kEndGameSteps = 2000;
constexpr int kLoadingFrames = 20;
constexpr int kPauseChoiceDelay = 20;

// FontMagic has to come before CurrentFont, which supplies the font for the text.
void Caption(const std::string& text) {
  FontMagic(0);
  rt::GetRenderer().DrawText(CurrentFont(), 640, 360, text, 0xFFFFFF, 1, 1, rt::HAlign::Centre,
                             rt::VAlign::Middle);
}

// Adds each area's star total to TopStarCounts.
void AddAreaStars() {
  GlobalState& g = G();
  // Area a covers levels 10a + 1 to 10a + 10: area 0 is levels 1 to 10, and area 4 is 41 to 50.
  // The totals are added to what TopStarCounts already holds.
  for (int a = 0; a < 5; ++a)
    for (int n = 10 * a + 1; n <= 10 * a + 10; ++n) g.TopStarCounts[a] += GetStarCount(n);
}

bool ConfirmPressed() {
  const auto& in = rt::Input();
  return in.KeyPressed(rt::KeyReturn) || in.KeyPressed(rt::KeySpace);
}

// --- title -------------------------------------------------------------------
class TitleScreens : public rt::Kind<TitleScreens> {
 public:
  static constexpr const char* kName = "TitleScreens";
  void Create() override {
    G().GooglePlayGS = 0;
    READ_OPTIONS_FILE();
    Android_login();
    Audio_StartLevelMusic(TuneFrontEnd);
    AddAreaStars();
  }
  void Step() override {
    ++steps_;
    if (steps_ > kTitleSteps) rt::W().GotoRoom("NEW_MenuScreen");
  }
  void Draw() override { Caption("Velmora"); }
  void AsyncSocial(const rt::AsyncEvent& e) override {
    if (rt::Platform() != rt::PlatformAndroid) return;
    // The order of the tests matters: the id is looked up only in an object that has one, and read
    // as a number only once it is known to be one. Any other event is dropped.
    if (!e.map.is_object() || !e.map.contains("id") || !e.map["id"].is_number()) return;
    if (e.map["id"].get<double>() != rt::kSignInAnswerId) return;
    GlobalState& g = G();
    // A missing name or player id becomes an empty string, so the answer is still accepted.
    g.OurName = e.map.value("name", std::string());
    g.OurId = e.map.value("playerid", std::string());
    rt::Log(g.OurName);
    rt::Log(g.OurId);
    // Friends and progress are asked for here and not in Create, because this point is reached
    // only with the sign-in answer.
    rt::Games().LoadFriends();
    rt::Games().LoadProgress();
  }

 private:
  int steps_ = 0;  // counted up at the start of every step
};
RT_REGISTER_KIND(TitleScreens);

// --- main menu ---------------------------------------------------------------
class FrontEnd_MainMenu : public rt::Kind<FrontEnd_MainMenu> {
 public:
  static constexpr const char* kName = "FrontEnd_MainMenu";
  void Step() override {
    JoypadUpdate();
    // Confirming wins over Escape when both arrive in one step. The language texts are set up
    // before the map room is requested.
    if (ConfirmPressed() || G().JoypadJump == 1) {  // the play button
      SetupLanguageText();
      rt::W().GotoRoom("NEW_MapScreen");
    } else if (rt::Input().KeyPressed(rt::KeyEscape) &&
               rt::Platform() != rt::PlatformAndroid) {  // the quit button
      Android_logout();
      rt::RequestQuit();
    }
  }
  void Draw() override {
    GetOS_MapData();
    Caption("Main menu");
  }
  // The level map forwards its store events in the same way, so a leaderboard answer is handled on
  // whichever of the two screens is up.
  void AsyncStore(const rt::AsyncEvent& e) override { SteamDecryptLeaderboard(e); }
};
RT_REGISTER_KIND(FrontEnd_MainMenu);

// --- level map ---------------------------------------------------------------
class FrontEnd_MapScreen : public rt::Kind<FrontEnd_MapScreen> {
 public:
  static constexpr const char* kName = "FrontEnd_MapScreen";
  void Create() override {
    GlobalState& g = G();
    g.FROMPREVIOUS = 0;
    SteamStat_WorldCupTracker();
    // Sums the high scores of the level set in play, 10 levels for the DLC and 50 otherwise, and
    // sends the sum each time the map is created. Levels count from 1, so slot 0 is left out.
    double total = 0;
    if (g.OXALUNE_DLC == 1)
      for (int n = 1; n <= 10; ++n) total += g.OxaHighScores[n];
    else
      for (int n = 1; n <= 50; ++n) total += g.LevelHighScores[n];
    SteamUpdateLeaderboard(total);
    Audio_StartLevelMusic(TuneMapScreen);
  }
  void Step() override {
    JoypadUpdate();
    GlobalState& g = G();
    // Starts whatever level LevelToLoad already holds; this screen does not change it.
    if (ConfirmPressed() || g.JoypadJump == 1) {
      DataGather("Start Level->" + rt::NumStr(g.LevelToLoad));
      rt::W().GotoRoom("LevelLoad");
    } else if (rt::Input().KeyPressed(rt::KeyEscape)) {
      rt::W().GotoRoom("NEW_MenuScreen");
    }
  }
  void Draw() override { Caption("Level " + rt::NumStr(G().LevelToLoad)); }
  void AsyncStore(const rt::AsyncEvent& e) override { SteamDecryptLeaderboard(e); }
};
RT_REGISTER_KIND(FrontEnd_MapScreen);

// --- character select --------------------------------------------------------
class FrontEnd_CharacterSelect : public rt::Kind<FrontEnd_CharacterSelect> {
 public:
  static constexpr const char* kName = "FrontEnd_CharacterSelect";
  void Create() override {
    GlobalState& g = G();
    int stars = 0;
    for (int n = 1; n <= 50; ++n) stars += GetStarCount(n);
    // Entry k needs 15 * k stars: 45 stars open entries 1 to 3, and entry 9 needs 135. Only
    // entries still at 0 are raised to 1, so any other value is kept.
    for (int k = 1; k <= 9; ++k)
      if (g.PlayedAs[k] == 0 && stars >= 15 * k) g.PlayedAs[k] = 1;
  }
  void Step() override {
    if (rt::Input().KeyPressed(rt::KeyEscape) || ConfirmPressed())
      rt::W().GotoRoom("NEW_MapScreen");
  }
  void Draw() override { Caption("Characters"); }
};
RT_REGISTER_KIND(FrontEnd_CharacterSelect);

// --- end of game -------------------------------------------------------------
class EndGameScreens : public rt::Kind<EndGameScreens> {
 public:
  static constexpr const char* kName = "EndGameScreens";
  void Create() override {
    AddAreaStars();
    // The map shows and starts LevelToLoad, so after the ending it offers level 1.
    G().LevelToLoad = 1;
  }
  void Step() override {
    ++steps_;
    if (steps_ > kEndGameSteps) rt::W().GotoRoom("NEW_MenuScreen");
  }
  void Draw() override { Caption("Well played!"); }

 private:
  int steps_ = 0;
};
RT_REGISTER_KIND(EndGameScreens);

// --- loading screen ------------------------------------------------------------
class Obj_Loading : public rt::Kind<Obj_Loading> {
 public:
  static constexpr const char* kName = "Obj_Loading";
  void Create() override { SetupLevelTypes(); }
  void Draw() override {
    Caption("Loading");
    // Counting draws instead of steps means the caption has been drawn 20 times before the room is
    // requested. The == makes the request once, on the 20th draw.
    if (++frames_ == kLoadingFrames) rt::W().GotoRoom("MainGame");
  }

 private:
  int frames_ = 0;
};
RT_REGISTER_KIND(Obj_Loading);

// --- in-level pause menu -------------------------------------------------------
class NEW_PAUSEMENU : public rt::Kind<NEW_PAUSEMENU> {
 public:
  static constexpr const char* kName = "NEW_PAUSEMENU";
  void Create() override {
    // Every sound holds while the level is frozen: the ambient loops and the
    // hero's footsteps would otherwise go on at their last gain.
    rt::Audio().PauseAll();
    wib_audio_pause_music();
    // Keeps the set for Step to wake. This object is left out of the freeze, since its own Step
    // has to end the pause.
    frozen_ = rt::W().DeactivateAllExcept({this});
  }
  void Step() override {
    JoypadUpdate();
    ++steps_;
    // Continue: Escape or the jump button once the menu has settled.
    const bool chosen =
        rt::Input().KeyPressed(rt::KeyEscape) || ConfirmPressed() || G().JoypadJump == 1;
    // Choices count from step 21 on. The input is read afresh each step, so a press during the
    // first 20 is dropped, not remembered.
    if (steps_ > kPauseChoiceDelay && chosen) {
      G().MUNGERELOAD = 0;
      // The level wakes before its sounds resume, and both happen before Destroy, while frozen_
      // still belongs to a live object.
      rt::W().Reactivate(frozen_);
      rt::Audio().ResumeAll();
      Destroy();
    }
  }
  void Draw() override { Caption("Paused"); }

 private:
  rt::FrozenSet frozen_;
  int steps_ = 0;
};
RT_REGISTER_KIND(NEW_PAUSEMENU);

// --- resume screen after a suspend -----------------------------------------------
class PauseMenu : public rt::Kind<PauseMenu> {
 public:
  static constexpr const char* kName = "PauseMenu";
  void Step() override {
    rt::Log(".. pause ..");
    JoypadUpdate();
    CheckForJumpVButton();
    // Counts the phases: step 1 only logs and polls input, step 2 raises the reload flag, and step
    // 3 wakes the level and removes this screen.
    ++steps_;
    if (steps_ == 2) G().MUNGERELOAD = 1;
    if (steps_ == 3) {
      if (auto& set = SuspendFrozenSet()) rt::W().Reactivate(*set);
      // Cleared after use, so that the same objects are not woken from it a second time.
      SuspendFrozenSet().reset();
      Destroy();
    }
  }
  void Draw() override {
    FontMagic(0);
    auto& r = rt::GetRenderer();
    r.DrawRect(440, 260, 840, 460, 0x202020, 0.8, false);
    r.DrawText(CurrentFont(), 640, 330, "RESTORING DATA", 0xFFFFFF, 1, 1, rt::HAlign::Centre,
               rt::VAlign::Middle);
    r.DrawText(CurrentFont(), 640, 390, "Please Wait", 0xFFFFFF, 1, 1, rt::HAlign::Centre,
               rt::VAlign::Middle);
  }

 private:
  int steps_ = 0;
};
RT_REGISTER_KIND(PauseMenu);

}  // namespace

// --- room creation scripts ---------------------------------------------------------
void NEWFRONTEND_WIBWIB() { rt::W().Create<TitleScreens>(0, 0); }

void FrontEnd_MainMenu_Create() {
  // The parentheses matter: they make 28 asterisks, while braces would make a string of two
  // characters.
  const std::string stars(28, '*');
  for (int i = 0; i < 6; ++i) rt::Log(stars);
  // Comes before SteamClearAchievements, because Steam calls need the interface set up first. The
  // INI file is read before the menu object exists.
  SteamInit();
  for (int i = 0; i < 5; ++i) rt::Log(stars);
  SteamClearAchievements();
  ReadINIFile();
  rt::W().Create<FrontEnd_MainMenu>(0, 0);
}

void FrontEnd_MapScreen_Create() { rt::W().Create<FrontEnd_MapScreen>(0, 0); }
void FrontEnd_CharacterScreen_Create() { rt::W().Create<FrontEnd_CharacterSelect>(0, 0); }
void NEW_ENDGAMEWIB() { rt::W().Create<EndGameScreens>(0, 0); }
