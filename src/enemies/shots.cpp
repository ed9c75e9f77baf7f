#include "enemies/shots.h"

#include <cmath>

#include "effects/labels.h"
#include "effects/timed_effects.h"
#include "runtime/core/world.h"
#include "runtime/random.h"
#include "runtime/real.h"
#include "state/device_math.h"

namespace {

constexpr double kDropDepth = 20;
constexpr int kSprayDrops = 4;
constexpr double kSprayBack = -0.2;  // of the shot's speed: the drops fly back at the shooter
constexpr int kFanDrops = 24;
constexpr double kFanStepDeg = 5;

void Drop(double x, double y, double xvel, double yvel, double blood_col) {
  auto* d = rt::W().Create<Particle_BloodDrop>(x, y);
  d->XVel = xvel;
  d->YVel = yvel;
  d->Lifetime = 50 + rt::random(25);
  d->depth = kDropDepth;
  d->BloodCol = blood_col;
}

}  // namespace

void MarkShotHit(ShotRecord& shot, Mark mark) {
  if (mark == Mark::Always || rt::Eq(shot.BlowUp, 0)) shot.BlowUp = 1;
}

void HitSpray(double x, double y, const ShotRecord& shot, double blood_col) {
  for (int i = 0; i < kSprayDrops; ++i)
    Drop(x, y, kSprayBack * shot.XVel, -0.5 * rt::random(10), blood_col);
}

void BurstFan(double x, double y, double blood_col) {
  // The offset (-1, -1) turned by k x 5 degrees: from up-left over the top.
  for (int k = 0; k < kFanDrops; ++k) {
    const RotatedPoint v = RotateAroundPoint(-1, -1, DegreesToRadians(k * kFanStepDeg));
    Drop(x, y, v.x, v.y * rt::random_range(3, 6), blood_col);
  }
}

bool ShotReaction(const rt::Instance& self, double& hit_points, double& blow_up, ShotRecord& shot,
                  Mark mark, double blood_col) {
  MarkShotHit(shot, mark);
  HitSpray(self.x, self.y, shot, blood_col);
  hit_points -= 1;
  if (rt::Le(hit_points, 0)) {
    shot.BlowUp = 2;
    blow_up = 1;
  }
  if (!rt::Eq(blow_up, 1)) return false;
  BurstFan(self.x, self.y, blood_col);
  return true;
}

void ThrowBodyParts(double x, double y, const BodyPartImages& images, double blood_col) {
  struct Part {
    rt::SpriteId image;
    double dx, dy;
    double xvec_lo, xvec_hi;  // XVec drawn from [lo, hi)
    double rise_lo, rise_hi;  // Grav is minus a real drawn from [lo, hi)
  };
  const Part parts[] = {
      {images.arm_left, -10, 0, -6, -2, 4, 8}, {images.arm_right, 10, 0, 2, 6, 4, 8},
      {images.head, 0, -15, -2, 2, 4, 8},      {images.torso, 0, 0, -2, 2, 2, 5},
      {images.leg, -10, 15, -6, -2, 0, 3},     {images.leg, 10, 15, -6, -2, 0, 3},
  };
  for (const Part& p : parts) {
    auto* bit = rt::W().Create<ZombieBit>(x + p.dx, y + p.dy);
    if (p.image != rt::kNoSprite) bit->sprite_index = p.image;
    bit->XVec = rt::random_range(p.xvec_lo, p.xvec_hi);
    bit->Grav = -rt::random_range(p.rise_lo, p.rise_hi);
    bit->RotationSpeed = rt::random_range(-3, 3);
    bit->BloodCol = blood_col;
  }
}
