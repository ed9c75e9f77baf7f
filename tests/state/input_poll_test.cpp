/*
 * Feeds made-up input snapshots to the input checks and reads the effect on the global flags and
 * on the menus created. Some tests install a snapshot with SetInput and call the checks
 * themselves; others create ControllerProbe and let the harness step it. JoypadUpdate turns pad
 * state into the Joypad flags, and the quit and button checks act on those flags, so the order of
 * calls decides in which step a button takes effect.
 */
#include "state/input_poll.h"

#include <gtest/gtest.h>

#include "frontend/pause_menu.h"
#include "harness/harness.h"
#include "play/tally.h"
#include "runtime/input/keys.h"
#include "runtime/os/platform.h"
#include "runtime/services/analytics.h"
#include "state/global_state.h"

namespace {

using testing_support::Harness;

// Runs the level controller's input order: the quit check, a stop while the
// resume screen is up, the gamepad poll, and the suspend check last.
class ControllerProbe : public rt::Kind<ControllerProbe> {
 public:
  static constexpr const char* kName = "InputControllerProbe";
  void Step() override {
    CheckForQuit();
    // While PauseMenu exists the step ends here, so the Joypad flags are not refreshed and a
    // suspend that is still reported cannot open a second resume screen.
    if (rt::W().Exists<PauseMenu>()) return;
    JoypadUpdate();
    CheckForPause();
  }
};

class Bystander : public rt::Kind<Bystander> {
 public:
  static constexpr const char* kName = "InputBystander";
  void Step() override { ++steps; }
  int steps = 0;
};

rt::InputSnapshot Touch(double x, double y) {
  rt::InputSnapshot in;
  in.touch[0].held = true;
  in.touch[0].x = x;
  in.touch[0].y = y;
  return in;
}

rt::InputSnapshot Pad(int slot, rt::PadButton b) {
  rt::InputSnapshot in;
  // Both fields are needed: a button held on a pad that is not connected counts for nothing, as
  // PadPoll checks.
  in.pads[slot].connected = true;
  in.pads[slot].held[static_cast<size_t>(b)] = true;
  return in;
}

void Buttons() {
  CheckForLeftVButton();
  CheckForRightVButton();
  CheckForJumpVButton();
}

TEST(InputPollTest, TouchZonesWithStrictBounds) {
  Harness h;  // display 1920 x 1080: W/6 = 320, W/3 = 640, H/2 = 540
  rt::SetPlatform(rt::PlatformAndroid);
  struct Case {
    double x, y;
    int left, right, jump;
  };
  // The zones lie below half height and leave out their edges: x 320 is no button, 321 is right,
  // 640 is none, 641 is jump. At x 100, y 540 gives nothing and y 541 gives left.
  const Case cases[] = {
      {100, 600, 1, 0, 0}, {320, 600, 0, 0, 0}, {321, 600, 0, 1, 0},
      {640, 600, 0, 0, 0}, {641, 600, 0, 0, 1}, {1919, 1000, 0, 0, 1},
      {100, 540, 0, 0, 0}, {100, 541, 1, 0, 0}, {900, 100, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // Set to 1 before each case so the change is visible: a touch that hits a button clears it, a
    // touch outside the zones leaves it alone.
    G().UsingController = 1;
    rt::SetInput(Touch(c.x, c.y));
    Buttons();
    EXPECT_EQ(G().LeftButton, c.left) << c.x << "," << c.y;
    EXPECT_EQ(G().RightButton, c.right) << c.x << "," << c.y;
    EXPECT_EQ(G().JumpButton, c.jump) << c.x << "," << c.y;
    EXPECT_EQ(G().UsingController, c.left + c.right + c.jump ? 0 : 1);
  }
}

TEST(InputPollTest, DesktopButtonsFollowThePadOnly) {
  Harness h;
  // (100, 600) is inside the zone that means left on a phone, so LeftButton staying 0 shows that
  // the touch is not read here. The jump comes from face button A by way of JoypadUpdate.
  rt::InputSnapshot in = Touch(100, 600);
  in.pads[0].connected = true;
  in.pads[0].held[static_cast<size_t>(rt::PadButton::FaceA)] = true;
  rt::SetInput(in);
  JoypadUpdate();
  // Set again after the poll, so the last check concerns the button checks alone: a jump from the
  // pad leaves the value at 1, where a touch would clear it.
  G().UsingController = 1;
  Buttons();
  EXPECT_EQ(G().LeftButton, 0);
  EXPECT_EQ(G().JumpButton, 1);
  EXPECT_EQ(G().UsingController, 1);
}

TEST(InputPollTest, PadPoll) {
  Harness h;
  GlobalState& g = G();
  // The horizontal stick steers but leaves the touch buttons showing.
  rt::InputSnapshot in;
  in.pads[1].connected = true;
  in.pads[1].stick_x = 0.6;
  rt::SetInput(in);
  JoypadUpdate();
  EXPECT_EQ(g.JoypadRight, 1);
  EXPECT_EQ(g.UsingController, 0);
  // 0.6 counted and 0.5 does not, so the flag also has to drop back to 0 on this poll.
  in.pads[1].stick_x = 0.5;  // strict threshold
  rt::SetInput(in);
  JoypadUpdate();
  EXPECT_EQ(g.JoypadRight, 0);
  // Negative y is up. Unlike the horizontal stick, the vertical one also sets UsingController.
  in.pads[1].stick_y = -0.7;
  rt::SetInput(in);
  JoypadUpdate();
  EXPECT_EQ(g.JoypadUp, 1);
  EXPECT_EQ(g.UsingController, 1);

  // Two pads: each flag is 1 if either pad gives it; a pad that left gives nothing.
  in = Pad(0, rt::PadButton::DpadLeft);
  in.pads[3].connected = true;
  in.pads[3].held[static_cast<size_t>(rt::PadButton::Start)] = true;
  in.pads[2].held[static_cast<size_t>(rt::PadButton::Select)] = true;  // not connected
  rt::SetInput(in);
  JoypadUpdate();
  EXPECT_EQ(g.JoypadLeft, 1);
  EXPECT_EQ(g.JoypadStart, 1);
  EXPECT_EQ(g.JoypadSelect, 0);
  // Start is still marked as held in slot 3; only the connection is gone.
  in.pads[3].connected = false;
  rt::SetInput(in);
  JoypadUpdate();
  EXPECT_EQ(g.JoypadStart, 0);

  // Polling off: every flag 0.
  g.JoypadSupport = 0;
  // The current snapshot still holds DpadLeft on connected pad 0, so the 0 can come only from
  // JoypadSupport being off.
  JoypadUpdate();
  EXPECT_EQ(g.JoypadLeft, 0);
}

TEST(InputPollTest, EscapeHeldOpensOnePauseMenu) {
  Harness h;
  h.world().Create<ControllerProbe>(0, 0);
  rt::InputSnapshot press, hold;
  press.Press(rt::KeyEscape);
  hold.Hold(rt::KeyEscape);
  // One step with a fresh press, then three with the key merely held; the count must still be 1
  // after all four.
  h.Run({press, hold, hold, hold});
  EXPECT_EQ(rt::W().Count<NEW_PAUSEMENU>(), 1);
}

TEST(InputPollTest, StartButtonOpensOneMenuAfterThePollSawIt) {
  Harness h;
  h.world().Create<ControllerProbe>(0, 0);
  const rt::InputSnapshot start = Pad(0, rt::PadButton::Start);
  h.Run(1, start);  // the quit check ran before this step's poll
  EXPECT_EQ(rt::W().Count<NEW_PAUSEMENU>(), 0);
  // The flag set by the poll in the first step is seen by the quit check in the next one. The
  // remaining steps keep Start held and must not add a second menu.
  h.Run(5, start);
  EXPECT_EQ(rt::W().Count<NEW_PAUSEMENU>(), 1);
}

TEST(InputPollTest, KeyAndTopTouchInOneStepOpenOneMenu) {
  Harness h;
  rt::SetPlatform(rt::PlatformAndroid);
  h.world().Create<ControllerProbe>(0, 0);
  // Two separate reasons to pause fall in one step: a touch at height 40, inside the top strip,
  // and a press of Backspace.
  rt::InputSnapshot in = Touch(500, 40);
  in.Press(rt::KeyBackspace);
  h.Run(1, in);
  EXPECT_EQ(rt::W().Count<NEW_PAUSEMENU>(), 1);
}

TEST(InputPollTest, TwoQuitChecksInOneStepOpenOneMenu) {
  Harness h;
  rt::InputSnapshot in;
  in.Press(rt::KeyEscape);
  rt::SetInput(in);
  CheckForQuit();
  // The input is unchanged and no step runs in between, so the key still reads as pressed; this
  // call must notice the menu made by the first.
  CheckForQuit();
  EXPECT_EQ(rt::W().Count<NEW_PAUSEMENU>(), 1);
}

TEST(InputPollTest, TopTouchPausesOnPhonesOnly) {
  struct Case {
    rt::PlatformKind platform;
    int menus;
  };
  const Case cases[] = {{rt::PlatformAndroid, 1},      {rt::PlatformIOS, 1},
                        {rt::PlatformWindowsPhone, 1}, {rt::PlatformWindowsStore, 0},
                        {rt::PlatformLinux, 0},        {rt::PlatformWindows, 0}};
  for (const Case& c : cases) {
    // A new harness for each platform keeps a menu from one case out of the next count.
    Harness h;
    rt::SetPlatform(c.platform);
    h.world().Create<ControllerProbe>(0, 0);
    h.Run(1, Touch(500, 89));
    EXPECT_EQ(rt::W().Count<NEW_PAUSEMENU>(), c.menus) << c.platform;
  }
  Harness h;
  rt::SetPlatform(rt::PlatformAndroid);
  h.world().Create<ControllerProbe>(0, 0);
  // The strip's lower edge is strict: height 89 opened a menu above, height 90 does not.
  h.Run(1, Touch(500, 90));
  EXPECT_EQ(rt::W().Count<NEW_PAUSEMENU>(), 0);
}

TEST(InputPollTest, SuspendOpensTheResumeScreenWhichWakesTheLevel) {
  Harness h;
  h.world().Create<ControllerProbe>(0, 0);
  auto* other = h.world().Create<Bystander>(0, 0);
  rt::InputSnapshot suspended;
  suspended.suspended = true;
  h.Run(1, suspended);
  int pauses = 0;
  // Each comparison adds 1 or 0, so this counts matching lines. One suspend writes the line four
  // times.
  for (const auto& l : h.Log()) pauses += l == ">>> PAUSE <<<<";
  EXPECT_EQ(pauses, 4);
  EXPECT_TRUE(rt::W().Exists<PauseMenu>());
  // A frozen instance is not found by its id, yet it is kept: the same id is found again once the
  // resume screen has gone.
  EXPECT_FALSE(h.world().Exists(other->id));  // frozen
  EXPECT_TRUE(rt::W().Exists<ControllerProbe>());

  h.Run(2);
  // MUNGERELOAD is already 1 after two steps while the bystander is still frozen. The third step
  // removes PauseMenu and wakes it.
  EXPECT_EQ(G().MUNGERELOAD, 1);
  EXPECT_FALSE(h.world().Exists(other->id));
  h.Run(1);
  EXPECT_FALSE(rt::W().Exists<PauseMenu>());
  EXPECT_TRUE(h.world().Exists(other->id));
  int lines = 0;
  for (const auto& l : h.Log()) lines += l == ".. pause ..";
  EXPECT_EQ(lines, 3);
}

TEST(InputPollTest, SuspendDuringTheTallyIsIgnored) {
  Harness h;
  h.world().Create<ControllerProbe>(0, 0);
  // The mere presence of this instance makes the suspend check do nothing: no log line and no
  // resume screen.
  h.world().Create<LEVEL_COMPLETE_MASTER>(0, 0);
  rt::InputSnapshot suspended;
  suspended.suspended = true;
  h.Run(1, suspended);
  EXPECT_FALSE(h.Logged(">>> PAUSE <<<<"));
  EXPECT_FALSE(rt::W().Exists<PauseMenu>());
}

TEST(InputPollTest, StartUpDetectionTexts) {
  Harness h;
  rt::InputSnapshot in;
  in.pads[2].connected = true;
  rt::SetInput(in);
  // Preset to 1 to show that detection clears it; a leftover Start flag would open a menu at the
  // next quit check.
  G().JoypadStart = 1;
  DetectGamepads();
  const std::string a(rt::kAnalyticsPrefix);
  EXPECT_TRUE(h.Logged(">>> JOYPAD SUPPORT CAPABLE <<<"));
  EXPECT_TRUE(h.Logged(a + "Joypad Capable session"));
  EXPECT_TRUE(h.Logged(a + "Joypad possible->4"));
  EXPECT_TRUE(h.Logged(a + "Joypad Connected List->No Joypad (2)->"));
  EXPECT_TRUE(h.Logged(">>> A GAMEPAD IS ACTUALLY CONNECTED! DEVICE 2"));
  EXPECT_TRUE(h.Logged("MyBool TRUE for device 2"));
  EXPECT_EQ(G().JoypadSupport, 1);
  EXPECT_EQ(G().JoypadStart, 0);

  // Without gamepad support: no capable text, polling still ends on.
  Harness h2;
  // This snapshot reports no slots, so the logged number of possible pads drops from 4 to 0.
  rt::InputSnapshot none;
  none.gamepad_supported = false;
  none.pad_slots = 0;
  rt::SetInput(none);
  DetectGamepads();
  EXPECT_FALSE(h2.Logged(a + "Joypad Capable session"));
  EXPECT_TRUE(h2.Logged(a + "Joypad possible->0"));
  EXPECT_TRUE(h2.Logged(a + "Joypad Connected List->"));
  EXPECT_EQ(G().JoypadSupport, 1);
}

}  // namespace
