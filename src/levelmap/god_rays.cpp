#include "levelmap/god_rays.h"

#include <cmath>

#include "runtime/core/world.h"
#include "runtime/os/platform.h"
#include "runtime/random.h"
#include "runtime/real.h"
#include "runtime/video/renderer.h"
#include "sprite_ids.h"
#include "state/global_state.h"

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kLevelWidth = 16384;

double R(double a, double b) { return rt::random_range(a, b); }

// One group of four rays starting at x with parallax factor `scale`: the
// first two hang up to 360 px above the top edge, the last two up to 160 px
// with their phase lowered by the group's offset.
void AddGroup(double x, double scale, int& count) {
  auto& g = G();
  const double d = R(0, 200);
  for (int k = 0; k < 4; ++k) {
    if (count >= kGodRaysMax) return;
    const size_t i = static_cast<size_t>(count++);
    g.godrays_x[i] = k == 0 ? x : x + R(1, 160) - 80;
    g.godrays_y[i] = k < 2 ? -R(1, 160) - d : -R(1, 160);
    g.godrays_width[i] = R(3, 13) * 0.3;
    g.godrays_timestep[i] = 0.005 + R(1, 100) / 10000;
    g.godrays_time[i] = R(1, 360) / kTwoPi - (k < 2 ? 0 : d);
    g.godrays_scale[i] = scale;
  }
}

bool PlatformDrawsRays(rt::PlatformKind p) { return p != rt::PlatformWindowsPhone; }

}  // namespace

void CreateGodRays() {
  int count = 0;
  double x = 0;
  while (true) {
    AddGroup(x, 0, count);
    x += R(288, 544);
    AddGroup(x, 0.2, count);
    x += R(288, 544);
    if (x > kLevelWidth) break;
  }
  G().godrays_count = count;
}

void RenderGodRays(int) {
  auto& g = G();
  if (rt::Eq(g.gEnhanced, 1) && PlatformDrawsRays(rt::Platform())) {
    rt::Renderer& r = rt::GetRenderer();
    const double view_x = rt::W().View0().x;
    r.SetBlendMode(rt::BlendMode::Additive);
    const int n = static_cast<int>(std::min<double>(g.godrays_count, kGodRaysMax));
    for (size_t i = 0; i < static_cast<size_t>(n); ++i) {
      const double a = 0.3 * std::sin(g.godrays_time[i]);
      if (a > 0)
        r.DrawSprite(spr::Spr_Godray, 0, g.godrays_x[i] - 160 * a - view_x * g.godrays_scale[i],
                     g.godrays_y[i], g.godrays_width[i], 9, g.ray_angle, kRayColour, a);
      g.godrays_time[i] += g.godrays_timestep[i];
    }
    r.SetBlendMode(rt::BlendMode::Normal);
  }
  // Tolerant: 15,000 steps of 1/375 fall just short of 20 in floating point.
  if (rt::Lt(g.ray_angle, kRayAngleMax)) g.ray_angle += kRayAngleStep;
}
