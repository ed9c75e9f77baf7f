#include "frontend/pause_menu.h"

#include "frontend/standin_screen.h"
#include "runtime/audio/audio.h"
#include "runtime/input/input.h"
#include "runtime/input/keys.h"
#include "runtime/log.h"
#include "runtime/video/renderer.h"
#include "state/audio.h"
#include "state/global_state.h"
#include "state/input_poll.h"
#include "state/language.h"

namespace {

constexpr int kPauseChoiceDelay = 20;

}  // namespace

void NEW_PAUSEMENU::Create() {
  // Every sound holds while the level is frozen: the ambient loops and the
  // hero's footsteps would otherwise go on at their last gain.
  rt::Audio().PauseAll();
  wib_audio_pause_music();
  frozen_ = rt::W().DeactivateAllExcept({this});
}

void NEW_PAUSEMENU::Step() {
  JoypadUpdate();
  ++steps_;
  // Continue: Escape or the jump button once the menu has settled.
  const bool chosen =
      rt::Input().KeyPressed(rt::KeyEscape) || ConfirmPressed() || G().JoypadJump == 1;
  if (steps_ > kPauseChoiceDelay && chosen) {
    G().MUNGERELOAD = 0;
    rt::W().Reactivate(frozen_);
    rt::Audio().ResumeAll();
    Destroy();
  }
}

void NEW_PAUSEMENU::Draw() { Caption("Paused"); }
RT_REGISTER_KIND(NEW_PAUSEMENU);

void PauseMenu::Step() {
  rt::Log(".. pause ..");
  JoypadUpdate();
  CheckForJumpVButton();
  ++steps_;
  if (steps_ == 2) G().MUNGERELOAD = 1;
  if (steps_ == 3) {
    if (auto& set = SuspendFrozenSet()) rt::W().Reactivate(*set);
    SuspendFrozenSet().reset();
    Destroy();
  }
}

void PauseMenu::Draw() {
  FontMagic(0);
  auto& r = rt::GetRenderer();
  r.DrawRect(440, 260, 840, 460, 0x202020, 0.8, false);
  r.DrawText(CurrentFont(), 640, 330, "RESTORING DATA", 0xFFFFFF, 1, 1, rt::HAlign::Centre,
             rt::VAlign::Middle);
  r.DrawText(CurrentFont(), 640, 390, "Please Wait", 0xFFFFFF, 1, 1, rt::HAlign::Centre,
             rt::VAlign::Middle);
}
RT_REGISTER_KIND(PauseMenu);
