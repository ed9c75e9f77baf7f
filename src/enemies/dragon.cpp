#include "enemies/dragon.h"

#include <algorithm>
#include <cmath>

#include "levelmap/level_fields.h"
#include "runtime/core/world.h"
#include "runtime/geom/box.h"
#include "runtime/real.h"
#include "runtime/video/renderer.h"
#include "sprite_ids.h"
#include "state/device_math.h"
#include "state/global_state.h"

namespace {

// The head and the segments are drawn facing their way of travel and never
// upside down: mirrored, and flipped while they point leftward.
void FaceAlong(rt::Instance& self) {
  self.image_xscale = -1;
  self.image_yscale = rt::Ge(self.image_angle, 90) && rt::Lt(self.image_angle, 270) ? -1 : 1;
}

DragonPart* PartById(rt::InstanceId id) { return dynamic_cast<DragonPart*>(rt::W().Find(id)); }

}  // namespace

// --- the flame jet -------------------------------------------------------------

namespace {

constexpr double kFlameGrowth = 3;   // FlameSize a step: a cycle of 167 steps
constexpr double kFlameWrap = 500;   // past this it starts again from 0
constexpr double kFullJetFrom = 90;  // the cycle's parts by FlameSize
constexpr double kFadeFrom = 150;
constexpr double kPilotFrom = 451;
constexpr double kGrowthPerScale = 30;  // the growing jet's y scale is FlameSize / 30
constexpr double kFullScale = 3;
constexpr double kFadeEnd = 175, kFadeLength = 25;  // alpha falls from 1 at 150 to 0 at 175
constexpr FlameLook kPilot{.xscale = 0.5, .yscale = 0.3, .alpha = 1};
constexpr double kHarmfulUpTo = 160;  // FlameSize at which it still burns
constexpr double kFlameDamage = 50;
constexpr int kFlameFrames = 4;

}  // namespace

FlameLook FlameLookAt(double flame_size) {
  if (rt::Lt(flame_size, kFullJetFrom)) return {1, flame_size / kGrowthPerScale, 1};
  if (rt::Lt(flame_size, kFadeFrom)) return {1, kFullScale, 1};
  if (rt::Lt(flame_size, kPilotFrom))
    return {1, kFullScale, std::clamp((kFadeEnd - flame_size) / kFadeLength, 0.0, 1.0)};
  return kPilot;
}

void Zombie_Flamez::Create() {
  sprite_index = spr::Spr_Flame;
  depth = kLivingEnemyDepth;
  image_angle = Fangle;
}

void Zombie_Flamez::Step() {
  FlameSize += kFlameGrowth;
  const FlameLook look = FlameLookAt(FlameSize);
  image_xscale = look.xscale;
  image_yscale = look.yscale;
  image_alpha = look.alpha;
  image_angle = Fangle;                              // the box turns and stretches with the jet
  if (rt::Gt(FlameSize, kFlameWrap)) FlameSize = 0;  // this step still shows the pilot
  if (rt::Eq(KillMe, 1)) Destroy();
}

void Zombie_Flamez::OnPlayer(Player& hero) {
  if (rt::Ne(G().PlayerDead, 0) || rt::Gt(FlameSize, kHarmfulUpTo)) return;
  ContactDamage(*this, hero, {.damage = kFlameDamage, .starburst = false});
}

void Zombie_Flamez::Draw() {
  const double frame =
      static_cast<double>(rt::Whole(FlameSize / (2 * kFlameGrowth)) % kFlameFrames);
  rt::GetRenderer().DrawSprite(sprite_index, frame, x, y, image_xscale, image_yscale, Fangle,
                               0xFFFFFF, image_alpha);
}

RT_REGISTER_KIND(Zombie_Flamez);
LEVEL_FIELD(Zombie_Flamez, Fangle);

// --- the dragon ----------------------------------------------------------------

namespace {

constexpr double kFirstSegmentAhead = 100;  // the first segment starts this far right
constexpr double kTurnRate = 1;             // degrees a step
constexpr double kWideTurn = 40;            // degrees off its bearing that slow it
constexpr double kSlowRate = 0.05, kSlowest = 3;
constexpr double kSpeedUp = 0.1, kFastest = 5;
constexpr double kAimBeyond = 1.3;  // head-to-hero distances past the hero
constexpr double kNewTargetSteps = 140;
constexpr double kFlameAcross = 90;  // the jet's picture points up: a quarter turn to its heading
constexpr double kShotBlink = 20;
constexpr double kSegmentGap = 30;  // px from a segment to its parent
constexpr double kDragonDamage = 40;
constexpr double kHeadDepth = kLivingEnemyDepth - 1;  // the head and its jet over the body

constexpr ContactHit kDragonHit{.damage = kDragonDamage, .flash = true};

double Wrapped(double degrees) {
  if (degrees < 0) degrees += 360;
  if (degrees >= 360) degrees -= 360;
  return degrees;
}

}  // namespace

void Enemy_Kimono::Create() {
  sprite_index = spr::Spr_DragonHead;
  depth = kHeadDepth;
  const Player* hero = Hero();
  TargetX = hero ? hero->x : x;
  TargetY = hero ? hero->y : y;
  auto* flame = rt::W().Create<Zombie_Flamez>(x, y);
  flame->depth = kHeadDepth;
  HeadFlame = flame->id;
  rt::InstanceId parent = id;
  Enemy_Kimono_Body* before = nullptr;
  for (int i = 0; i < kSegments; ++i) {
    auto* seg = rt::W().Create<Enemy_Kimono_Body>(i == 0 ? x + kFirstSegmentAhead : x, y);
    seg->ParentObj = parent;
    if (before) before->ChildObj = seg->id;
    Segments[static_cast<size_t>(i)] = seg->id;
    parent = seg->id;
    before = seg;
  }
  before->BodyOrTail = 1;
  before->sprite_index = spr::Spr_DragonTail;
}

void Enemy_Kimono::EndFlame() {
  if (auto* flame = dynamic_cast<Zombie_Flamez*>(rt::W().Find(HeadFlame))) flame->KillMe = 1;
  HeadFlame = -1;
}

void Enemy_Kimono::Step() {
  for (const rt::InstanceId seg : Segments)
    if (DragonPart* part = PartById(seg)) part->Flicker = Flicker;
  auto* flame = dynamic_cast<Zombie_Flamez*>(rt::W().Find(HeadFlame));
  if (flame) {
    flame->x = x;
    flame->y = y;
  }

  // It turns toward its bearing as plain numbers: a bearing just across the
  // 0/360 line sends it the long way round.
  const double bearing = rt::PointDirection(x, y, TargetX, TargetY);
  double heading = image_angle;
  if (rt::Lt(bearing, heading)) heading -= kTurnRate;
  if (rt::Gt(bearing, heading)) heading += kTurnRate;
  heading = Wrapped(heading);
  image_angle = heading;
  if (rt::Gt(std::fabs(heading - bearing), kWideTurn)) {
    if (rt::Gt(Speed, kSlowest)) Speed -= kSlowRate;
  } else if (rt::Lt(Speed, kFastest)) {
    Speed += kSpeedUp;
  }

  const RotatedPoint v = RotateAroundPoint(Speed, 0, -DegreesToRadians(heading));
  x += v.x;
  y += v.y;
  XVel = v.x;
  FaceAlong(*this);

  HeadTo -= 1;
  if (flame) flame->Fangle = heading - kFlameAcross;
  if (rt::Le(HeadTo, 0)) {
    // Aim past the hero, so it sweeps through him rather than at him.
    if (const Player* hero = Hero()) {
      TargetX = hero->x + kAimBeyond * (hero->x - x);
      TargetY = hero->y + kAimBeyond * (hero->y - y);
    }
    HeadTo = kNewTargetSteps;
  }
  if (rt::Eq(BlowUp, 1)) {
    EndFlame();
    Destroy();
  }
}

void Enemy_Kimono::OnPlayer(Player& hero) { ContactDamage(*this, hero, kDragonHit); }

void Enemy_Kimono::OnShot(ShotRecord& shot) {
  MarkShotHit(shot, Mark::IfStill0);
  HitSpray(x, y, shot);
  Flicker = kShotBlink;
  HitPoints -= 1;
  if (rt::Le(HitPoints, 0)) {
    // The burst starts at the tail and climbs a segment a step; a tail
    // already gone is skipped.
    shot.BlowUp = 2;
    if (DragonPart* tail = PartById(Segments.back())) tail->BlowUp = 1;
  }
  if (rt::Eq(BlowUp, 1)) {
    EndFlame();
    BurstFan(x, y);
    Destroy();
  }
}

void Enemy_Kimono::Draw() {
  if (rt::Gt(Flicker, 0)) Flicker -= 1;
  if (rt::Whole(Flicker) % 2 != 0) return;
  rt::GetRenderer().DrawSprite(sprite_index, 0, x, y, image_xscale, image_yscale, image_angle,
                               0xFFFFFF, 1);
}

RT_REGISTER_KIND(Enemy_Kimono);

void Enemy_Kimono_Body::Create() {
  sprite_index = spr::Spr_DragonBody;
  depth = kLivingEnemyDepth;
}

void Enemy_Kimono_Body::Step() {
  const double was_x = x;
  rt::Instance* parent = rt::W().Find(ParentObj);
  if (parent) {
    // Dragged like a rope: kept 30 px from the part before it, on the line
    // between them. A segment lying on its parent stays there.
    double d = rt::PointDistance(parent->x, parent->y, x, y);
    if (d == 0) d = 0.0001;
    x = parent->x + (x - parent->x) * kSegmentGap / d;
    y = parent->y + (y - parent->y) * kSegmentGap / d;
    image_angle = rt::PointDirection(x, y, parent->x, parent->y);
  }
  FaceAlong(*this);
  if (rt::Eq(BlowUp, 1)) {
    // Each part steps before the one behind it, so the burst climbs one
    // segment a step toward the head.
    if (DragonPart* next = PartById(ParentObj)) next->BlowUp = 1;
    BurstFan(x, y);
    Destroy();
  }
  XVel = x - was_x;
}

void Enemy_Kimono_Body::OnPlayer(Player& hero) { ContactDamage(*this, hero, kDragonHit); }

void Enemy_Kimono_Body::Draw() {
  // The head's count from before its own drawing lowered it: head and body
  // blink in turn.
  if (rt::Whole(Flicker) % 2 != 0) return;
  rt::GetRenderer().DrawSprite(sprite_index, 0, x, y, image_xscale, image_yscale, image_angle,
                               0xFFFFFF, 1);
}

RT_REGISTER_KIND(Enemy_Kimono_Body);

// --- the flame carrier ---------------------------------------------------------

namespace {

constexpr double kWakeRange = 300;  // gap from its box to the point (hero's x, its y)
constexpr double kHangDrop = 112;   // the middle of its bob below its creation point
constexpr double kBobReach = 80;
constexpr double kBobRate = 45;             // FrameCounter per radian: a bob of 283 steps
constexpr double kTiltReach = 20;           // degrees
constexpr double kArmX = 60, kArmY = -112;  // the flame at the arm's end
constexpr double kFlameAbove = 100;         // where the flame is made
constexpr double kBurningBelow = 180;       // FlameSize while the jet burns

}  // namespace

void Zombie_FireDraug::Create() {
  sprite_index = spr::Spr_FireDraug;
  depth = kLivingEnemyDepth;
  YStart = y;
  FlameBox = rt::W().Create<Zombie_Flamez>(x, y - kFlameAbove)->id;
}

Zombie_Flamez* Zombie_FireDraug::Flame() const {
  return dynamic_cast<Zombie_Flamez*>(rt::W().Find(FlameBox));
}

void Zombie_FireDraug::Step() {
  if (const Player* hero = Hero())
    if (rt::Lt(rt::GapToPoint(GetBox(), hero->x, y), kWakeRange)) active = 1;
  const bool mirrored = rt::Eq(Direction, 1);
  image_xscale = mirrored ? -1 : 1;
  const double phase = std::sin(FrameCounter / kBobRate);
  y = YStart + kHangDrop - kBobReach * phase;
  // The arm's end turns with the tilt of the last step, as its picture does.
  if (Zombie_Flamez* flame = Flame()) {
    const RotatedPoint arm =
        RotateAroundPoint(mirrored ? -kArmX : kArmX, kArmY, -DegreesToRadians(image_angle));
    flame->x = x + arm.x;
    flame->y = y + arm.y;
  }
  const double tilt = (mirrored ? -1 : 1) * kTiltReach * phase;
  image_angle = tilt;
  if (Zombie_Flamez* flame = Flame()) flame->Fangle = mirrored ? tilt + 90 : tilt - 90;
  if (rt::Eq(active, 1)) FrameCounter += 1;
}

void Zombie_FireDraug::Draw() {
  const Zombie_Flamez* flame = Flame();
  const double frame = flame && rt::Lt(flame->FlameSize, kBurningBelow) ? 1 : 0;
  rt::GetRenderer().DrawSprite(sprite_index, frame, x, y, image_xscale, 1, image_angle, 0xFFFFFF,
                               1);
}

RT_REGISTER_KIND(Zombie_FireDraug);
LEVEL_FIELD(Zombie_FireDraug, Direction);
