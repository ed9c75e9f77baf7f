#pragma once
// The level's camera: the invisible target that view 0 follows (on the player,
// pushed ahead by a look-ahead, jittered by the screen shake), the shake
// itself, and the parallax of the room's background layer.
#include "runtime/core/instance.h"

// The hero creates its target and hands it, every step before the target's
// own step, its position and horizontal speed; a step without a hand-over (no
// hero) leaves the target and the shake as they are.
class CameraTracker : public rt::Kind<CameraTracker> {
 public:
  static constexpr const char* kName = "CameraTracker";
  void Step() override;
  void Follow(double hero_x, double hero_y, double hero_xvel);
  double LookAheadX = 0;  // -150 to 150

 private:
  bool handed_ = false;
  double hero_x_ = 0, hero_y_ = 0, hero_xvel_ = 0;
};

// Shakes the screen at full strength; the shake fades out in 20 steps.
void AddScreenShake();

// Background layer 0 of the level room goes to half the view's x and 64 px
// below its top; the view's position is kept in global_x_view/global_y_view.
void ParallaxScroll();
struct BackgroundLayer {
  double x = 0, y = 0;
};
BackgroundLayer& BackgroundLayer0();

// View 0 follows the camera target (centred, kept inside the room) unless the
// tally has detached it.
void SetViewFollowsCamera(bool on);
bool ViewFollowsCamera();
void FollowCameraTarget();
