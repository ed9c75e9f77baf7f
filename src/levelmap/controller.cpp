#include "levelmap/controller.h"

#include <cmath>

#include "levelmap/camera.h"
#include "levelmap/draw_layers.h"
#include "levelmap/hooks.h"
#include "levelmap/seam_kinds.h"
#include "runtime/core/world.h"
#include "runtime/os/platform.h"
#include "runtime/real.h"
#include "state/global_state.h"
#include "state/input_poll.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kEaseStep = kPi / 150;  // the ease runs 150 steps
constexpr double kHeartStep = 0.5;

}  // namespace

void ViewEaseSize(double ease, double& w, double& h) {
  const double k = 1 + std::cos(ease + kPi);  // 0 rising to 2
  switch (rt::Platform()) {
    case rt::PlatformWindows:
    case rt::PlatformMacOS:
    case rt::PlatformLinux:
    case rt::PlatformWindowsStore:
      w = 700 + 200 * k;
      h = 430 + 140 * k;
      return;
    case rt::PlatformWindowsPhone:
    case rt::PlatformAndroid:
    case rt::PlatformIOS: {
      const rt::DisplaySize d = rt::Display();
      const double aspect = d.height > 0 ? static_cast<double>(d.width) / d.height : 16.0 / 9;
      if (aspect < 1.5) {
        w = 700 + 150 * k;
        h = 550 + 105 * k;
      } else {
        w = 700 + 100 * k;
        h = 430 + 70 * k;
      }
      return;
    }
  }
  w = 700;
  h = 400;
}

void GeneralProcessObject::Create() {
  depth = kDepthController;
  // A new level: the view follows the camera target again (the tally of the
  // last level detached it).
  SetViewFollowsCamera(true);
}

void GeneralProcessObject::Step() {
  auto& g = G();
  // 1-3. Parallax and the quit check run always; nothing more while the
  // resume screen is up. A pause menu opened just now freezes the controller
  // from the next step on: the rest of this step still runs.
  ParallaxScroll();
  CheckForQuit();
  if (rt::ByNameOnce<levelmap_seams::PauseMenu>().Exists()) return;

  // 4-5. Counters.
  FrameCounter += 1;
  if (HeartRender < g.PlayerEnergy) HeartRender += kHeartStep;
  if (HeartRender > g.PlayerEnergy) HeartRender -= kHeartStep;

  // 6. The view ease.
  if (rt::Lt(Ease, kPi)) Ease += kEaseStep;
  ViewEaseSize(Ease, W_val, H_val);
  rt::View& v = rt::W().View0();
  v.w = W_val;
  v.h = H_val;
  FollowCameraTarget();

  // 7. The message timer.
  if (g.MessageTimer > 0) {
    g.MessageTimer -= 1;
    if (g.MessageTimer <= 0) {
      g.MessageString = " ";
      g.MessageString2 = " ";
    }
  }

  // 8-12.
  JoypadUpdate();
  TileAnimator(FrameCounter);
  if (const auto& rules = rt::Hooks<LevelmapHooks>().ProcessLevelTimer) rules(*this);
  TileRenderer();
  CheckForPause();
}

void GeneralProcessObject::Draw() {
  if (const auto& display = rt::Hooks<LevelmapHooks>().InGameGUI) display(*this);
  // The further service script of the display has nothing visible to do.
}

RT_REGISTER_KIND(GeneralProcessObject);
