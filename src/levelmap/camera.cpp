#include "levelmap/camera.h"

#include <algorithm>

#include "levelmap/level_fields.h"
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

rt::Instance* FirstOf(const char* kind) {
  const rt::KindId k = rt::KindRegistry::Get().Find(kind);
  return k == rt::kNoKind ? nullptr : rt::W().First(k);
}

}  // namespace

void CameraTracker::Step() {
  rt::Instance* player = FirstOf("Player");
  if (!player) return;
  x = player->x;
  y = player->y;
  const double speed = PlayerXVelReader()(*player);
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

std::function<double(rt::Instance&)>& PlayerXVelReader() {
  static std::function<double(rt::Instance&)> reader = [](rt::Instance& p) {
    const FieldRef f = FindLevelField(p, "XVel");
    return f.num ? *f.num : 0.0;
  };
  return reader;
}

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
  rt::Instance* target = FirstOf(CameraTracker::kName);
  if (!target) return;
  rt::View& v = rt::W().View0();
  v.x = std::clamp(target->x - v.w / 2, 0.0, std::max(0.0, kRoomWidth - v.w));
  v.y = std::clamp(target->y - v.h / 2, 0.0, std::max(0.0, kRoomHeight - v.h));
}
