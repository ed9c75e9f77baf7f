#include "levelmap/camera.h"

#include <algorithm>

#include "levelmap/hooks.h"
#include "levelmap/level_fields.h"
#include "levelmap/seam_kinds.h"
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

// The player's horizontal speed: the hook's answer, else its XVel field (0
// when the player kind has none).
double PlayerXVel(rt::Instance& player) {
  if (const auto& read = rt::Hooks<LevelmapHooks>().PlayerXVel) return read(player);
  const FieldRef f = FindLevelField(player, "XVel");
  return f.num ? *f.num : 0.0;
}

}  // namespace

void CameraTracker::Step() {
  rt::Instance* player = rt::ByName(levelmap_seams::Player).First();
  if (!player) return;
  x = player->x;
  y = player->y;
  const double speed = PlayerXVel(*player);
  if (rt::Ne(speed, 0))
    LookAheadX = std::clamp(LookAheadX + speed, -kLookAheadLimit, kLookAheadLimit);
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
  v.x = std::clamp(target->x - v.w / 2, 0.0, std::max(0.0, kRoomWidth - v.w));
  v.y = std::clamp(target->y - v.h / 2, 0.0, std::max(0.0, kRoomHeight - v.h));
}
