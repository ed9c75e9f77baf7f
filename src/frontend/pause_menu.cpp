/*
 * Freezes a running level and lets it go again. The menu's Create stores the set of objects it
 * deactivated, Step turns key, pad and pointer input into a choice with a countdown, and RunChoice
 * either wakes that set or leaves for another room. Draw paints the panel and buttons, and
 * PostDraw lays the fade, the notice and the pointer over them. The hold screen wakes a different
 * set, shared through SuspendFrozenSet, and raises MUNGERELOAD, which the menu reads in RunChoice
 * and PostDraw.
 */
#include "frontend/pause_menu.h"

#include <cmath>

#include "frontend/cursor_grid.h"
#include "levelmap/level_images.h"
#include "levelmap/tile_buffers.h"
#include "play/hud.h"
#include "runtime/audio/audio.h"
#include "runtime/input/input.h"
#include "runtime/input/keys.h"
#include "runtime/log.h"
#include "runtime/os/platform.h"
#include "runtime/random.h"
#include "runtime/video/renderer.h"
#include "sprite_ids.h"
#include "state/audio.h"
#include "state/game_data.h"
#include "state/global_state.h"
#include "state/input_poll.h"
#include "state/language.h"
#include "state/room_names.h"
#include "state/services.h"

namespace {

// A whole number taken down by 1 a step, so the tests for debounce == 0 are exact.
constexpr double kDebounce = 20;
constexpr double kFadeStep = 0.05;  // the menu fades in, and out once chosen, over 20 steps

// The menu's own view; it stays where the level's camera left it.
constexpr double kViewW = 899, kViewH = 569;
constexpr double kHalfW = kViewW / 2;
constexpr double kIconSize = 256, kIconTop = 30;
// kViewH is a double, so this is 379.33 and not cut to a whole number; the boxes' 325 to 435 lie
// around it.
constexpr double kButtonRow = kViewH * 2 / 3;
constexpr double kButtonGap = 200;
constexpr double kChosenScale = 0.9, kChosenSwell = 0.1, kRestScale = 0.8;
// The pointer boxes around the three buttons, from the view's corner.
struct Box {
  double x1, x2;
};
// Draw centres button i on 449.5 + (i - 1) * 200, that is 249.5, 449.5 and 649.5, and each box
// reaches about 68 px to either side. A button that moves needs its box moved too. The index is
// also the choice passed to Choose.
constexpr Box kButtonBoxes[] = {{182, 318}, {382, 518}, {582, 718}};
constexpr double kBoxTop = 325, kBoxBottom = 435;

// The level's goal, explained in seven lines in the main level set.
constexpr double kHelpX = 200, kHelpY = 50, kHelpLine = 26, kHelpAlpha = 0.75;
// Returns the first of a run of consecutive text ids: Draw adds 0, 1, 2 and so on to it, so a
// goal's lines must stay adjacent and in order. An unlisted type, such as Draw's -1, gets the exit
// text.
int GoalHelpFirst(int type) {
  switch (type) {
    case GemsLevel:
      return Txt::GoalHelpGems;
    case ChestsLevel:
      return Txt::GoalHelpChests;
    case PlasmaLevel:
      return Txt::GoalHelpPlasma;
    case BombsLevel:
      return Txt::GoalHelpBombs;
    case CoinsLevel:
      return Txt::GoalHelpCoins;
  }
  return Txt::GoalHelpExit;
}

constexpr const char* kRestoring = "RESTORING DATA";

}  // namespace

void NEW_PAUSEMENU::Create() {
  rt::GetRenderer().SetFiltering(true);
  HideSystemPointer();
  FrameCounter = 0;
  MenuPosition = ChoiceContinue;
  // Every sound holds while the level is frozen: the ambient loops and the
  // hero's footsteps would otherwise go on at their last gain.
  rt::Audio().PauseAll();
  wib_audio_pause_music();
  frozen_ = rt::W().DeactivateAllExcept({this});
  mx = my = 0;
  debounce = kDebounce;
  what_to_do = -1;
  FadeVal = 0;
  FadeValDir = kFadeStep;
}

// Starts the countdown that ends in RunChoice. A second call replaces the choice and starts the
// count again; the fade turns downward from whatever FadeVal has reached.
void NEW_PAUSEMENU::Choose(double choice) {
  what_to_do = choice;
  debounce = kDebounce;
  FadeValDir = -kFadeStep;
}

void NEW_PAUSEMENU::Step() {
  JoypadUpdate();
  PointerSpark();
  const GlobalState& g = G();
  const rt::InputSnapshot& in = rt::Input();
  // A live choice is not lost here: it runs further down in the same step that brings debounce to
  // 0, before this test can see that 0.
  if (debounce == 0) what_to_do = -1;
  // Stands outside the debounce test, so Back works even during the opening hold-off.
  if (BackKeyPressed()) Choose(ChoiceContinue);
  if (debounce == 0) {
    // The hold-off starts even at the end of the row, where the highlight stops instead of
    // wrapping. A pad direction that stays at 1 moves one button every 20 steps.
    if (in.KeyPressed(rt::KeyLeft) || g.JoypadLeft == 1) {
      if (MenuPosition > ChoiceRestart) MenuPosition -= 1;
      debounce = kDebounce;
    }
    if (in.KeyPressed(rt::KeyRight) || g.JoypadRight == 1) {
      if (MenuPosition < ChoiceQuit) MenuPosition += 1;
      debounce = kDebounce;
    }
    if (in.KeyPressed(rt::KeySpace) || g.JoypadJump == 1) Choose(MenuPosition);
  }
  // Sits between the keys and the pointer: a key's choice leaves its step with debounce at 19 and
  // runs 19 steps later, while the pointer sets 20 after this line. A pointer held in a box sets
  // it again each step, so its choice runs 20 steps after the last held one.
  if (debounce > 0) debounce -= 1;

  // The pointer chooses a button while held on it; it does not move the
  // highlight.
  const MenuPointerState p = MenuPointer();
  if (p.held) {
    const rt::View& v = rt::W().View0();
    mx = p.x - v.x;
    my = p.y - v.y;
    for (int i = 0; i < 3; ++i) {
      const Box& b = kButtonBoxes[i];
      if (b.x1 < mx && mx < b.x2 && kBoxTop < my && my < kBoxBottom) Choose(i);
    }
  }

  if (debounce == 0 && what_to_do != -1) {
    RunChoice();
    // Continue has destroyed the menu by now; Restart and Quit only ask for a room and go on to
    // the fade.
    if (Destroyed()) return;
  }
  FadeVal = std::clamp(FadeVal + FadeValDir, 0.0, 1.0);
  FrameCounter += 1;
}

void NEW_PAUSEMENU::RunChoice() {
  GlobalState& g = G();
  switch (static_cast<int>(what_to_do)) {
    case ChoiceRestart:
      // No loop of this level may play on into the next: the looped effects
      // stop before the held sounds (the music among them) resume.
      StopLoopingEffects();
      rt::Audio().ResumeAll();
      DataGather("LevelRestart->" + rt::NumStr(g.LevelToLoad));
      DestroyTileVBArray();
      pointer_shown_ = false;
      rt::W().GotoRoom(Rooms::LevelLoad);
      break;
    case ChoiceContinue:
      // The flag is raised by PauseMenu::Step after a suspend. Only Android rebuilds its graphics
      // here, but the flag is cleared on every platform.
      if (g.MUNGERELOAD == 1) {
        rt::Log("RESTORING GRAPHICS SHOULD THEY BE NEEDED.");
        if (rt::Platform() == rt::PlatformAndroid) {
          MungeBuilder();
          mungeLoader_Background();
        }
      }
      g.MUNGERELOAD = 0;
      pointer_shown_ = false;
      rt::W().Reactivate(frozen_);
      rt::Audio().ResumeAll();
      // Create forced filtering on for the menu; this puts the player's own setting back for the
      // level.
      rt::GetRenderer().SetFiltering(g.gPixelSmooth == 1);
      Destroy();
      break;
    case ChoiceQuit:
      rt::Audio().ResumeAll();
      StopAllAudio();
      DataGather("QVT->PauseMenu->Quit->" + rt::NumStr(g.LevelToLoad));
      DestroyTileVBArray();
      pointer_shown_ = false;
      rt::W().GotoRoom(Rooms::NEW_MapScreen);
      break;
  }
}

void NEW_PAUSEMENU::Draw() {
  rt::View& v = rt::W().View0();
  v.w = kViewW;
  v.h = kViewH;
  rt::Renderer& r = rt::GetRenderer();
  r.DrawImageStretched(PanelImage, v.x, v.y, v.w, v.h, rt::kWhite, 1);
  r.DrawSprite(spr::GAME_ICON_IMAGE, 0, v.x + kHalfW - kIconSize / 2, v.y + kIconTop, 1, 1, 0,
               rt::kWhite, 1);
  const rt::SpriteId buttons[] = {spr::PAUSE_RESTART, spr::PAUSE_CONTINUE, spr::PAUSE_QUIT};
  // Swings between 0.8 and 1.0 about once every 63 steps, so the highlighted button never gets
  // smaller than the resting ones. FrameCounter is a double, so the division keeps its fraction.
  const double swell = kChosenScale + kChosenSwell * std::cos(FrameCounter / 10);
  for (int i = 0; i < 3; ++i) {
    const double s = i == static_cast<int>(MenuPosition) ? swell : kRestScale;
    r.DrawSprite(buttons[i], 0, v.x + kHalfW + (i - 1) * kButtonGap, v.y + kButtonRow, s, s, 0,
                 rt::kWhite, 1);
  }
  const GlobalState& g = G();
  if (g.OXALUNE_DLC == 0) {
    const double level = g.LevelToLoad;
    // Guards the index: a level below 0 or at or past the table's size gives -1, which
    // GoalHelpFirst answers with the exit text.
    const int type = level >= 0 && level < static_cast<double>(g.LevelTypes.size())
                         ? static_cast<int>(g.LevelTypes[static_cast<size_t>(level)])
                         : -1;
    const int first = GoalHelpFirst(type);
    FontMagic(FontSlot2);
    for (int i = 0; i < Txt::kGoalHelpLines; ++i)
      r.DrawText(CurrentFont(), v.x + kHelpX, v.y + kHelpY + i * kHelpLine,
                 GetTranslation(first + i), rt::kBlack, kHelpAlpha, 1, rt::HAlign::Left,
                 rt::VAlign::Top);
  }
}

void NEW_PAUSEMENU::PostDraw() {
  rt::Renderer& r = rt::GetRenderer();
  const rt::View& v = rt::W().View0();
  if (rt::IsDesktopPlatform(rt::Platform())) {
    DrawDarkenOverlay();
  }
  // Drawn before the notice and the pointer, so both stay visible while the menu darkens.
  DrawFade(FadeVal);
  if (FadeValDir < 0 && FadeVal != 0 && rt::Platform() == rt::PlatformAndroid &&
      G().MUNGERELOAD == 1) {
    FontMagic(FontSlot0);
    r.DrawText(CurrentFont(), v.x + kHalfW, v.y + kButtonRow, kRestoring, rt::kWhite, 1, 1,
               rt::HAlign::Centre, rt::VAlign::Middle);
  }
  if (pointer_shown_) DrawPointerImage(spr::PanelPointerSprite);
}
RT_REGISTER_KIND(NEW_PAUSEMENU);

// --- the suspend hold screen -------------------------------------------------

namespace {

constexpr double kPanelLead = 100;  // the panel's tiling starts above and left of the view
constexpr double kRestoringY = 200, kWaitY = 305;
// The fade value wanders between 0.9 and 1: a random 25, for example, gives 0.9 + 25 / 500 = 0.95.
constexpr double kFlickerBase = 0.9, kFlicker = 50, kFlickerScale = 500;

}  // namespace

void PauseMenu::Create() {
  rt::GetRenderer().SetFiltering(true);
  rt::Log("-- PAUSE MENU CREATED -- ");
  ReloadResources = 0;
}

void PauseMenu::Step() {
  rt::Log(".. pause ..");
  JoypadUpdate();
  CheckForJumpVButton();
  // One phase a step: the first only moves on, the second raises the flag, the third wakes the
  // level and ends the screen.
  if (ReloadResources == 0) {
    ReloadResources = 1;
  } else if (ReloadResources == 1) {
    rt::Log("Munge Reload... on hold");
    G().MUNGERELOAD = 1;
    ReloadResources = 2;
  } else {
    rt::Log("PAUSY PAUSY");
    rt::Log("Reactivation phase");
    // Wakes what the suspend check froze.
    if (auto& set = SuspendFrozenSet()) rt::W().Reactivate(*set);
    // Empties the shared set once it has been used, so the same objects are not woken again from
    // it.
    SuspendFrozenSet().reset();
    Destroy();
  }
}

void PauseMenu::Draw() {
  rt::Renderer& r = rt::GetRenderer();
  const rt::View& v = rt::W().View0();
  r.DrawImageTiled(PanelImage, v.x - kPanelLead, v.y - kPanelLead, rt::kWhite, 1);
  FontMagic(FontSlot1);
  r.DrawText(CurrentFont(), v.x + v.w / 2, v.y + kRestoringY, kRestoring, rt::kBlack, 1, 1,
             rt::HAlign::Centre, rt::VAlign::Middle);
  r.DrawText(CurrentFont(), v.x + v.w / 2, v.y + kWaitY, "Please Wait", rt::kBlack, 1, 1,
             rt::HAlign::Centre, rt::VAlign::Middle);
  const rt::PlatformKind p = rt::Platform();
  if (rt::IsDesktopPlatform(p) || p == rt::PlatformWindowsStore) {
    DrawDarkenOverlay();
  }
  DrawFade(kFlickerBase + rt::random(kFlicker) / kFlickerScale);
}
RT_REGISTER_KIND(PauseMenu);
