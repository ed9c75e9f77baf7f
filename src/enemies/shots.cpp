/*
 * Steps straight missiles and turns their hits on enemies into blood, bits and puffs. A missile
 * and its targets talk through BlowUp alone: a reaction writes it, and the missile's next
 * FlyMissile call reads it, picks one puff or five and removes the missile. ShotReaction marks the
 * shot, sprays, takes the hit point and throws the fan, but leaves removing the enemy to its
 * caller. Each effect is an instance created at a point and then given its speeds and looks.
 */
#include "enemies/shots.h"

#include <cmath>

#include "effects/labels.h"
#include "effects/timed_effects.h"
#include "levelmap/tile_queries.h"
#include "runtime/core/world.h"
#include "runtime/random.h"
#include "runtime/real.h"
#include "sprite_ids.h"
#include "state/device_math.h"

// --- the shot --------------------------------------------------------------------

namespace {

constexpr double kSolidProbe = 4;  // px above and below the missile's point
constexpr double kLatePuffApart = 20;
constexpr double kLatePuffMin = 4, kLatePuffMax = 20;  // steps before a late puff shows

bool StopsMissile(int attr) { return attr == AttrSolid || attr == AttrPlayerSolid; }

}  // namespace

void Weapon_Basic::Create() { sprite_index = spr::Spr_PlayerShot; }

// The shot is both the instance that moves and the record that is read, so it passes itself twice.
void Weapon_Basic::Step() { FlyMissile(*this, *this); }

RT_REGISTER_KIND(Weapon_Basic);

void FlyMissile(rt::Instance& self, ShotRecord& shot) {
  if (rt::Lt(shot.XVel, 0)) self.image_xscale = -1;
  shot.FrameCounter += 1;
  // No return here: on its last step (FrameCounter 39 to 40) the missile still moves and can still
  // burst.
  if (rt::Ge(shot.FrameCounter, shot.LifeTime)) self.Destroy();
  self.x += shot.XVel;
  self.y += shot.YVel;
  self.y += shot.Grav;
  // Below the room the query reads solid, beside it open.
  int attr = GetAttribAtTile(self.y - kSolidProbe, self.x, AttrQueryRaw);
  if (!StopsMissile(attr)) attr = GetAttribAtTile(self.y + kSolidProbe, self.x, AttrQueryRaw);
  if (StopsMissile(attr)) shot.BlowUp = 1;
  if (!rt::Gt(shot.BlowUp, 0)) return;
  if (rt::Gt(shot.BlowUp, 1))
    KillPuffs(self.x, self.y);
  else
    rt::W().Create<Particle_Poof>(self.x, self.y);
  self.Destroy();
}

void KillPuffs(double x, double y) {
  rt::W().Create<Particle_Poof>(x, y);
  constexpr double kAround[4][2] = {
      {0, -kLatePuffApart}, {0, kLatePuffApart}, {-kLatePuffApart, 0}, {kLatePuffApart, 0}};
  for (const auto& d : kAround) {
    auto* p = rt::W().Create<Particle_Poof>(x + d[0], y + d[1]);
    // Counting up from below zero delays the puff, and each of the four draws its own delay.
    p->FrameCounter = -rt::random_range(kLatePuffMin, kLatePuffMax);
  }
}

// --- the reactions -----------------------------------------------------------------

namespace {

constexpr int kSprayDrops = 4;
constexpr double kSprayBack = -0.2;  // of the shot's speed: the drops fly back at the shooter
constexpr int kFanDrops = 24;
constexpr double kFanStepDeg = 5;

}  // namespace

void BloodDrop(double x, double y, double xvel, double yvel, double blood_col, double depth) {
  auto* d = rt::W().Create<Particle_BloodDrop>(x, y);
  d->XVel = xvel;
  d->YVel = yvel;
  d->Lifetime = 50 + rt::random(25);
  d->depth = depth;
  d->BloodCol = blood_col;
}

// Always can lower another enemy's kill mark from 2 to 1; IfStill0 leaves it.
void MarkShotHit(ShotRecord& shot, Mark mark) {
  if (mark == Mark::Always || rt::Eq(shot.BlowUp, 0)) shot.BlowUp = 1;
}

void HitSpray(double x, double y, const ShotRecord& shot, double blood_col) {
  for (int i = 0; i < kSprayDrops; ++i)
    BloodDrop(x, y, kSprayBack * shot.XVel, -0.5 * rt::random(10), blood_col);
}

void BurstFan(double x, double y, double blood_col) {
  // From up-left over the top.
  DropFan(x, y, kFanDrops, DegreesToRadians(kFanStepDeg), blood_col);
}

void DropFan(double x, double y, int drops, double step, double blood_col) {
  for (int k = 0; k < drops; ++k) {
    // With the 5 degree step, k = 18 has turned 90 degrees and the last drop, k = 23, 115.
    const RotatedPoint v = RotateAroundPoint(-1, -1, k * step);
    BloodDrop(x, y, v.x, v.y * rt::random_range(3, 6), blood_col);
  }
}

bool ShotReaction(const rt::Instance& self, double& hit_points, double& blow_up, ShotRecord& shot,
                  Mark mark, double blood_col) {
  // The mark must come before the kill test, or Always would overwrite the 2 set there.
  MarkShotHit(shot, mark);
  HitSpray(self.x, self.y, shot, blood_col);
  hit_points -= 1;
  if (rt::Le(hit_points, 0)) {
    shot.BlowUp = 2;
    blow_up = 1;
  }
  // This tests the flag, not the hit points, so a blow_up already at 1 bursts the enemy on any
  // hit.
  if (!rt::Eq(blow_up, 1)) return false;
  BurstFan(self.x, self.y, blood_col);
  return true;
}

void ThrowBits(double x, double y, std::span<const BitRow> bits, double blood_col) {
  for (const BitRow& p : bits) {
    auto* bit = rt::W().Create<ZombieBit>(x + p.dx, y + p.dy);
    if (p.image != rt::kNoSprite) bit->sprite_index = p.image;
    bit->XVec = rt::random_range(p.xvec_lo, p.xvec_hi);
    // Negative is upward: a rise range of 4 to 8 gives a Grav between -4 and -8.
    bit->Grav = -rt::random_range(p.rise_lo, p.rise_hi);
    bit->RotationSpeed = rt::random_range(-3, 3);
    bit->BloodCol = blood_col;
  }
}

void ThrowBodyParts(double x, double y, const BodyPartImages& images, double blood_col) {
  // The rows can live on the stack because ThrowBits reads them all before it returns.
  const BitRow parts[] = {
      {images.arm_left, -10, 0, -6, -2, 4, 8}, {images.arm_right, 10, 0, 2, 6, 4, 8},
      {images.head, 0, -15, -2, 2, 4, 8},      {images.torso, 0, 0, -2, 2, 2, 5},
      {images.leg, -10, 15, -6, -2, 0, 3},     {images.leg, 10, 15, -6, -2, 0, 3},
  };
  ThrowBits(x, y, parts, blood_col);
}
