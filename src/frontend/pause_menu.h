#pragma once
// The two screens that interrupt a running level. Both are opened by the
// level controller's checks, never by the front end.
//
// NEW_PAUSEMENU, the pause menu the player opens: it freezes the level and
// its sounds and offers Restart (load the level again), Continue and Quit
// (back to the level map), with the level's goal explained above them in the
// main level set. A choice runs 19 steps after it is made, once the menu has
// faded to black. Continue wakes only what the menu froze, so a level frozen
// under the tally stays frozen.
//
// PauseMenu, the hold screen after the system resumes the game from a
// suspend: three steps of "RESTORING DATA", then the level's graphics are
// marked for a rebuild and the level runs on.
#include "runtime/core/world.h"

class NEW_PAUSEMENU : public rt::Kind<NEW_PAUSEMENU> {
 public:
  static constexpr const char* kName = "NEW_PAUSEMENU";
  void Create() override;
  void Step() override;
  void Draw() override;
  void PostDraw() override;

  // The buttons, as MenuPosition and what_to_do name them.
  static constexpr int ChoiceRestart = 0, ChoiceContinue = 1, ChoiceQuit = 2;

  double MenuPosition = ChoiceContinue;  // the highlighted button
  double debounce = 20;                  // input hold-off, and the delay before a choice runs
  double what_to_do = -1;                // the chosen button; -1 none
  double FadeVal = 0;                    // 0 black to 1 clear
  double FadeValDir = 0.05;
  double FrameCounter = 0;  // drives the highlight's pulse
  double mx = 0, my = 0;    // the pointer from the view's corner

 private:
  void Choose(double choice);
  void RunChoice();
  rt::FrozenSet frozen_;
  bool pointer_shown_ = true;  // off once a choice runs
};

class PauseMenu : public rt::Kind<PauseMenu> {
 public:
  static constexpr const char* kName = "PauseMenu";
  void Create() override;
  void Step() override;
  void Draw() override;

  double ReloadResources = 0;  // the phase, 0 to 2
};
