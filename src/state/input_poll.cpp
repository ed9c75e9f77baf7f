/*
 * Turns pad, touch and keyboard state into on/off flags in the shared global record, and opens the
 * pause menu or the resume screen. JoypadUpdate has to run first in a step: the three on-screen
 * button checks fold its flags into LeftButton, RightButton and JumpButton, and CheckForQuit reads
 * Start and Select from it, so an earlier call would see the previous poll. DetectGamepads sets
 * JoypadSupport, without which the poll only clears the pad flags. CheckForPause hands the
 * instances it froze to the resume screen through SuspendFrozenSet.
 */
#include "state/input_poll.h"

#include <algorithm>
#include <string>

#include "runtime/input/input.h"
#include "runtime/input/keys.h"
#include "runtime/log.h"
#include "runtime/os/platform.h"
#include "state/global_state.h"
#include "state/seam_kinds.h"
#include "state/services.h"

namespace {

// The tests against this are strict, so a stick at exactly 0.5 or -0.5 still counts as centred.
constexpr double kStickThreshold = 0.5;
constexpr double kTopTouchBand = 90;  // display pixels that open the pause menu on phones

bool Held(const rt::PadState& p, rt::PadButton b) { return p.held[static_cast<size_t>(b)]; }

// Limits the reported slot count to 0 up to kMaxPads, so loops over the pads stay in that range
// even when the count is negative or too large.
int PadSlots(const rt::InputSnapshot& in) {
  return std::max(0, std::min(in.pad_slots, rt::kMaxPads));
}

// One on-screen button: touches in the lower half inside the zone, or the pad.
void ScanTouchButton(double& flag, double lo_frac, double hi_frac, double pad_flag) {
  GlobalState& g = G();
  // Rebuilt from nothing on each call, so the button reads as released once neither a touch nor
  // the pad holds it.
  flag = 0;
  if (!rt::IsDesktopPlatform(rt::Platform())) {
    const rt::DisplaySize d = rt::Display();
    const double lo = d.width * lo_frac, hi = d.width * hi_frac;
    for (const auto& t : rt::Input().touch) {
      if (!t.held) continue;
      // A zone that starts at 0 has no lower test, so a touch on the very edge (x = 0) still
      // counts. On a display 1200 wide, Left takes x below 200 and Right takes x between 200 and
      // 400.
      const bool in_zone = (lo_frac == 0 || t.x > lo) && t.x < hi;
      if (t.y > d.height / 2.0 && in_zone) {
        flag = 1;
        g.UsingController = 0;
      }
    }
  }
  if (pad_flag == 1) flag = 1;
}

}  // namespace

void JoypadUpdate() {
  GlobalState& g = G();
  g.JoypadLeft = g.JoypadRight = g.JoypadUp = g.JoypadDown = 0;
  g.JoypadJump = g.JoypadShoot = g.JoypadStart = g.JoypadSelect = 0;
  // The flags are cleared before this test, so switching support off also releases whatever the
  // last poll held.
  if (g.JoypadSupport != 1) return;
  const auto& in = rt::Input();
  for (int i = 0; i < PadSlots(in); ++i) {
    const auto& p = in.pads[static_cast<size_t>(i)];
    if (!p.connected) continue;
    // Only raises flags, so d-pad, stick and several pads combine as a logical OR. The last
    // argument says whether the input also marks the controller as the device in use; the
    // horizontal stick tests leave that mark alone.
    auto set = [&](bool cond, double& flag, bool controller) {
      if (!cond) return;
      flag = 1;
      if (controller) g.UsingController = 1;
    };
    set(Held(p, rt::PadButton::DpadLeft), g.JoypadLeft, true);
    set(Held(p, rt::PadButton::DpadRight), g.JoypadRight, true);
    set(Held(p, rt::PadButton::DpadUp), g.JoypadUp, true);
    set(Held(p, rt::PadButton::DpadDown), g.JoypadDown, true);
    set(p.stick_x > kStickThreshold, g.JoypadRight, false);
    set(p.stick_x < -kStickThreshold, g.JoypadLeft, false);
    set(p.stick_y > kStickThreshold, g.JoypadDown, true);
    set(p.stick_y < -kStickThreshold, g.JoypadUp, true);
    set(Held(p, rt::PadButton::FaceA), g.JoypadJump, true);
    set(Held(p, rt::PadButton::FaceB), g.JoypadShoot, true);
    set(Held(p, rt::PadButton::Start), g.JoypadStart, true);
    set(Held(p, rt::PadButton::Select), g.JoypadSelect, true);
  }
}

void CheckForLeftVButton() { ScanTouchButton(G().LeftButton, 0, 1.0 / 6, G().JoypadLeft); }
void CheckForRightVButton() { ScanTouchButton(G().RightButton, 1.0 / 6, 1.0 / 3, G().JoypadRight); }
void CheckForJumpVButton() { ScanTouchButton(G().JumpButton, 1.0 / 3, 1.0, G().JoypadJump); }

void CheckForQuit() {
  GlobalState& g = G();
  const auto& in = rt::Input();
  bool open = in.KeyPressed(rt::KeyEscape) || in.KeyPressed(rt::KeyBackspace) ||
              g.JoypadStart == 1 || g.JoypadSelect == 1;
  const auto p = rt::Platform();
  if (p == rt::PlatformAndroid || p == rt::PlatformIOS || p == rt::PlatformWindowsPhone) {
    // Only the first touch slot is tested, and the band does not scale with the display: y = 89
    // opens the menu, y = 90 does not.
    if (in.touch[0].held && in.touch[0].y < kTopTouchBand) open = true;
  }
  if (!open) return;
  // Both tests may hold in one step, and another caller may have opened a
  // menu already: one pause menu at a time.
  const int64_t step = rt::W().StepCount();
  if (g.PauseMenuOpenedStep == step || rt::ByNameOnce<state_seams::NEW_PAUSEMENU>().Exists())
    return;
  g.PauseMenuOpenedStep = step;
  rt::ByName(state_seams::NEW_PAUSEMENU).Create(0, 0);
}

void CheckForPause() {
  if (!rt::Input().suspended || rt::ByNameOnce<state_seams::LEVEL_COMPLETE_MASTER>().Exists())
    return;
  for (int i = 0; i < 4; ++i) rt::Log(">>> PAUSE <<<<");
  std::vector<const rt::Instance*> keep;
  if (const rt::Instance* self = rt::W().Self()) keep.push_back(self);
  // The freeze must come before the Create below, or the resume screen would be deactivated
  // together with the level.
  SuspendFrozenSet() = rt::W().DeactivateAllExcept(keep);
  rt::ByName(state_seams::PauseMenu).Create(0, 0);
}

void DetectGamepads() {
  GlobalState& g = G();
  const auto& in = rt::Input();
  g.JoypadSupport = in.gamepad_supported ? 1 : 0;
  if (g.JoypadSupport == 1) {
    rt::Log(">>> JOYPAD SUPPORT CAPABLE <<<");
    DataGather("Joypad Capable session");
  }
  const int slots = PadSlots(in);
  std::string list = "Joypad Connected List->";
  // This loop only logs and builds the analytics text; no flag depends on what it finds.
  for (int i = 0; i < slots; ++i) {
    rt::Log("DEVICE COUNT -> " + std::to_string(slots));
    if (in.pads[static_cast<size_t>(i)].connected) {
      rt::Log(">>> A GAMEPAD IS ACTUALLY CONNECTED! DEVICE " + std::to_string(i));
      rt::Log("MyBool TRUE for device " + std::to_string(i));
      list += "No Joypad (" + std::to_string(i) + ")->";
    }
  }
  DataGather("Joypad possible->" + std::to_string(slots));
  DataGather(list);
  g.JoypadSupport = 1;
  g.JoypadLeft = g.JoypadRight = g.JoypadJump = g.JoypadStart = g.JoypadSelect = 0;
}

std::optional<rt::FrozenSet>& SuspendFrozenSet() {
  // Empty until CheckForPause stores a set. Callers get a reference to the one stored object, so a
  // reset through it is seen everywhere.
  static std::optional<rt::FrozenSet> set;
  return set;
}
