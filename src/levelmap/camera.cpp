/*
 * Turns the hero position handed over through Follow into the place of view 0. The next Step adds
 * shake and look-ahead to it, then FollowCameraTarget centres the view there within the room.
 * ParallaxScroll copies the view's position, so run before that move it uses the old one.
 */
#include "levelmap/camera.h"

#include <algorithm>

#include "runtime/core/world.h"
#include "runtime/random.h"
#include "runtime/real.h"
#include "state/global_state.h"

namespace {

constexpr double kLookAheadLimit = 150;
constexpr double kShakeRange = 8;    // px either way at full strength
constexpr double kShakeFade = 0.05;  // per step: a full shake lasts 20 steps
constexpr double kRoomWidth = 16384, kRoomHeight = 4096;

bool g_follow = true;

}  // namespace

void CameraTracker::Follow(double hero_x, double hero_y, double hero_xvel) {
  handed_ = true;
  hero_x_ = hero_x;
  hero_y_ = hero_y;
  hero_xvel_ = hero_xvel;
}

void CameraTracker::Step() {
  // Each handover serves one step: without a new Follow, the look-ahead and the shake timer stand
  // still too.
  if (!handed_) return;
  handed_ = false;
  x = hero_x_;
  y = hero_y_;
  // A hero at rest keeps the look-ahead built up so far.
  if (rt::Ne(hero_xvel_, 0))
    LookAheadX = std::clamp(LookAheadX + hero_xvel_, -kLookAheadLimit, kLookAheadLimit);
  // Two draws every step, shaking or not, so the random sequence does not
  // depend on the shake.
  const double rx = rt::random_range(-kShakeRange, kShakeRange);
  const double ry = rt::random_range(-kShakeRange, kShakeRange);
  auto& g = G();
  x += rx * g.ScreenShakeTimer;
  y += ry * g.ScreenShakeTimer;
  x += LookAheadX;
  g.ScreenShakeTimer = std::max(0.0, g.ScreenShakeTimer - kShakeFade);
  FollowCameraTarget();
}
RT_REGISTER_KIND(CameraTracker);

void AddScreenShake() { G().ScreenShakeTimer = 1; }

BackgroundLayer& BackgroundLayer0() {
  static BackgroundLayer layer;
  return layer;
}

void ParallaxScroll() {
  const rt::View& v = rt::W().View0();
  BackgroundLayer0().x = v.x / 2;
  BackgroundLayer0().y = v.y + 64;
  G().global_x_view = v.x;
  G().global_y_view = v.y;
}

void SetViewFollowsCamera(bool on) { g_follow = on; }
bool ViewFollowsCamera() { return g_follow; }

void FollowCameraTarget() {
  if (!g_follow) return;
  const CameraTracker* target = rt::W().First<CameraTracker>();
  if (!target) return;
  rt::View& v = rt::W().View0();
  // The inner max keeps the upper bound at 0 or more when the view outgrows the room, as clamp
  // needs. A 1280 wide view with its target at 500 gives -140, held at 0.
  v.x = std::clamp(target->x - v.w / 2, 0.0, std::max(0.0, kRoomWidth - v.w));
  v.y = std::clamp(target->y - v.h / 2, 0.0, std::max(0.0, kRoomHeight - v.h));
}
