#include "effects/particles.h"

#include <algorithm>

namespace {

constexpr double kParticleDepth = -10;

}  // namespace

void GeneralParticleSetup(rt::Instance& self) { self.depth = kParticleDepth; }

void GeneralParticleProcess(rt::Instance& self, ParticleRecord& p) {
  if (p.Px_Type == 0) {
    self.x += p.XVel;
    self.y += p.Grav;
    p.Grav += p.RateOfGrav;
  }
  self.image_xscale += p.Px_ScaleRate;
  self.image_yscale += p.Px_ScaleRate;
  self.image_angle -= p.XVel * p.RotateWithXVel;
  if (p.Px_Type == 1) self.image_angle -= p.RotateWithXVel;
  if (p.Px_Timer < p.Px_FadeAt) self.image_alpha = std::max(0.0, self.image_alpha - p.Px_FadeBy);
  p.Px_Timer -= 1;
  if (p.Px_Timer <= 0) self.Destroy();
}

RT_REGISTER_KIND(PX_Spark);
RT_REGISTER_KIND(PX_PuffDust);
RT_REGISTER_KIND(PX_Starburst);
RT_REGISTER_KIND(PX_InstFlash);
RT_REGISTER_KIND(PX_InstFlashFront);
RT_REGISTER_KIND(PX_uparrow);
RT_REGISTER_KIND(PX_BlueCoin);
RT_REGISTER_KIND(PX_WaterDrip);
RT_REGISTER_KIND(PX_WaterDrip2);
RT_REGISTER_KIND(PX_Twinkle);
