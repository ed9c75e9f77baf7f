#include "enemies/spider.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "effects/spawners.h"
#include "enemies/plants.h"
#include "levelmap/level_fields.h"
#include "levelmap/tile_queries.h"
#include "runtime/core/world.h"
#include "runtime/random.h"
#include "runtime/real.h"
#include "runtime/video/renderer.h"
#include "sprite_ids.h"

namespace {

constexpr double kAliveDepth = -2;

bool IsFloor(int attr) { return attr == AttrSolid || attr == AttrPlatform; }

}  // namespace

// --- the spider ------------------------------------------------------------------

namespace {

constexpr double kSpiderBoxScale = 0.5;  // its box is its picture's at half size
constexpr double kRestSteps = 30;        // it rests until the count passes this
constexpr double kWakeReach = 40;        // px between the hero's x and the anchor's
constexpr double kDropStart = 0.05;
constexpr double kDropGrav = 0.1;
constexpr double kDropEnd = 100;  // Grav2Y from -100 to this: 204.75 px in 63 steps
constexpr double kLetDownGrav = 0.05;
constexpr double kCurveEnd = 100;    // the bottom of the curve, about 312 px of thread
constexpr double kFloorProbe = 20;   // px below it: a floor there turns it back
constexpr double kClimbSwing = 0.2;  // the swing it starts climbing with
constexpr double kPauseMin = 20, kPauseMax = 60;
constexpr double kShotKick = 1.2;

// The thread's length at a place on its curve: 100 px at rest, about 312
// at the bottom.
double ThreadLength(double place) { return 100 + 80 * std::numbers::pi * std::sin(place / 100); }

}  // namespace

void Zombie_Spider::Create() {
  CenterX = AbsStartX = x;
  CenterY = AbsStartY = y;
  sprite_index = spr::Zombie_Insy;
  image_xscale = image_yscale = kSpiderBoxScale;
  depth = kAliveDepth;
}

void Zombie_Spider::Thread() {
  auto let_down = [this] {
    DescendMode = 1;
    DescendModeTimer = 0;
    Grav = 0;
  };
  switch (rt::Whole(DescendMode)) {
    case 0: {
      if (rt::Eq(SpiderMode, 1)) {
        const Player* hero = Hero();
        if (hero && std::fabs(hero->x - CenterX) < kWakeReach && rt::Eq(Grav2, 0))
          Grav2 = kDropStart;
        if (rt::Lt(DescendModeTimer, 0)) {
          // Waiting, or dropping its anchor ever faster once the hero passed.
          if (rt::Gt(Grav2, 0)) {
            Grav2 += kDropGrav;
            Grav2Y += Grav2;
            CenterY += Grav2;
            if (rt::Ge(Grav2Y, kDropEnd)) {
              Grav2 = 0;
              Grav2Y = kDropEnd;
              let_down();
            }
          }
          return;
        }
      }
      DescendModeTimer += 1;
      if (rt::Gt(DescendModeTimer, kRestSteps)) let_down();
      return;
    }
    case 1:
      DescendModeTimer += Grav;
      Grav += kLetDownGrav;
      RopeLength = ThreadLength(DescendModeTimer);
      if (rt::Gt(DescendModeTimer, kCurveEnd) ||
          IsFloor(GetAttribAtTile(y + kFloorProbe, x, AttrQueryCollision))) {
        DescendMode = 2;
        SwingSpeed = kClimbSwing;
        Elastic = 2;
        ElasticSpeed = 0;
      }
      return;
    case 2:
      DescendModeTimer -= 1;
      RopeLength = ThreadLength(DescendModeTimer);
      if (rt::Lt(DescendModeTimer, 0)) {
        DescendMode = 3;
        DescendModeTimer = rt::random_range(kPauseMin, kPauseMax);
      }
      return;
    default:
      DescendModeTimer -= 1;
      if (rt::Lt(DescendModeTimer, 0)) {
        DescendMode = 0;
        DescendModeTimer = 0;
      }
      return;
  }
}

void Zombie_Spider::Step() {
  FrameCounter += 1;
  if (Collidable > 0) Collidable -= 1;
  Thread();
  Swing(*this);
  image_angle = DonkeyAngle;  // the box turns with the body
}

void Zombie_Spider::OnPlayer(Player&) { LethalTouch(); }

void Zombie_Spider::OnBall(Obj_Football& ball) {
  // Once broken the ball passes through. A spider that shots brought to 0
  // hit points can still be broken, so its key is not lost.
  if (Collidable != 0 || rt::Ne(Broken, 0)) return;
  if (TakeBall(*this, ball)) Broken = 1;
}

void Zombie_Spider::OnShot(Weapon_Basic& shot) {
  // Only a shot no other enemy marked costs a hit point; any shot swings it.
  if (rt::Eq(shot.BlowUp, 0)) {
    shot.BlowUp = 1;
    HitPoints -= 1;
  }
  if (rt::Eq(Collidable, 0) && rt::Ge(HitPoints, 0))
    Push(rt::Gt(shot.XVel, 0) ? kShotKick : -kShotKick);
  if (rt::Lt(HitPoints, 0)) Burst();
}

void Zombie_Spider::Burst() {
  constexpr BitRow kParts[] = {
      {spr::Zombie_SpiderLeg1, -10, 0, -4, -1, 4, 8},
      {spr::Zombie_SpiderLeg3, 10, 0, 1, 3, 2, 4},
      {spr::Zombie_SpiderHead, 0, -15, -2, 2, 1, 4},
      {spr::Zombie_SpiderThorax, 0, 0, -2, 2, 0, 2},
      {spr::Zombie_SpiderLeg2, -10, 15, -4, -1, 0, 3},
      {spr::Zombie_SpiderLeg4, 10, 15, -4, -1, 0, 3},
  };
  ThrowBits(x, y, kParts);
  Destroy();
}

namespace {
constexpr int kThreadDots = 20;
constexpr rt::Colour kThreadGrey = 8421504;
constexpr double kThreadAlpha = 0.7;
constexpr double kThreadDotScale = 0.5;
}  // namespace

void Zombie_Spider::Draw() {
  // The thread from the anchor's first place to just short of the body.
  DrawRopeDots(AbsStartX, AbsStartY, x, y, kThreadDots, kThreadDotScale, kThreadGrey, kThreadAlpha);
  auto& r = rt::GetRenderer();
  const double frame = static_cast<double>((rt::Whole(FrameCounter) / 4) % 4);
  r.DrawSprite(spr::Zombie_Insy, frame, x, y, 1, 1, WobbleAngle(), rt::kWhite, 1);
}

RT_REGISTER_KIND(Zombie_Spider);
LEVEL_FIELD(Zombie_Spider, SpiderMode);
LEVEL_FIELD(Zombie_Spider, Grav2);
LEVEL_FIELD(Zombie_Spider, DescendModeTimer);

// --- the worm head -----------------------------------------------------------------

namespace {

constexpr double kWormScale = 0.7;  // drawn and colliding at 0.7
constexpr double kRoam = 200;       // px either side of its start
constexpr double kWormFall = 0.1;
constexpr double kWormMaxFall = 12;
constexpr double kCrawl = 0.25;    // of XSpeed, px a step
constexpr double kBurrow = 2.4;    // of XSpeed, further px a step under the ground
constexpr double kWormTurn = 0.2;  // XSpeed eased by this a step
constexpr double kDiveProbe = 48;  // ground this far above it: it has dived
constexpr double kBurrowCount = 76;
constexpr double kRelaunch = -7;
constexpr double kThrowAt = -2;  // the bombs leave at this rising speed, once a rise
constexpr double kBombLift = 25;
constexpr double kWormDamage = 40;
constexpr int kSegmentDrops = 24, kHeadDrops = 48;
constexpr double kBurstStep = 15;  // radians between the drops of a burst
constexpr double kHitBlink = 20;
constexpr double kGlowTint = 32768;

// The body segments along the trail, tail first, and how many body bits
// must be left for each to show.
struct Segment {
  int entry;
  double shows_above;
};
constexpr Segment kSegments[] = {{9, 20}, {7, 15}, {5, 10}, {3, 5}, {1, 0}};

}  // namespace

void Zombie_WormHead::Create() {
  StartX = x;
  StartY = y;
  XMin = StartX - kRoam;
  XMax = StartX + kRoam;
  sprite_index = spr::Zombie_LandsharkHead;
  image_xscale = image_yscale = kWormScale;
  depth = kAliveDepth;
  History.fill({x, y, 0, 0});
}

void Zombie_WormHead::ThrowBombs() const {
  constexpr BombThrow kFan[] = {{0, 0}, {-3, -22}, {-6, -45}, {3, 22}, {6, 45}};
  ::ThrowBombs(x, y - kBombLift, kFan);
}

void Zombie_WormHead::Step() {
  std::copy_backward(History.begin(), History.end() - 1, History.end());
  History[0] = {x, y, RotAngle, rt::Lt(XSpeed, 0) ? kWormScale : -kWormScale};

  Grav = std::min(kWormMaxFall, Grav + kWormFall);
  x += XSpeed * kCrawl;
  if (rt::Eq(MoveMode, 1)) x += XSpeed * kBurrow;
  // Past either end it turns back, faster past the right one.
  if (x > XMax) {
    TargetXSpeed = -XSpeedMax;
    if (XSpeed > -XSpeedMax) XSpeed -= kWormTurn;
  }
  if (x < XMin) TargetXSpeed = XSpeedMax;
  rt::EaseToward(XSpeed, TargetXSpeed, kWormTurn);

  const int above = GetAttribAtTile(y - kDiveProbe, x, AttrQueryCollision);
  auto count_burrow = [this] {
    LRMove += 1;
    if (rt::Eq(LRMove, kBurrowCount)) MoveMode = 2;
  };
  switch (rt::Whole(MoveMode)) {
    case 0: {
      y += Grav;
      const Player* hero = Hero();
      if (hero && hero->y > y && rt::Eq(Grav, kThrowAt)) ThrowBombs();
      if (IsFloor(above)) {
        MoveMode = 1;
        LRMove = 0;
      }
      // The count runs in the air too: a first leap with no dive ends in a
      // relaunch from the air.
      count_burrow();
      break;
    }
    case 1:
      count_burrow();
      break;
    default:
      Grav = kRelaunch;
      y = std::floor(y / 32) * 32;
      MoveMode = 0;
      break;
  }
  // The head points along its last move (drawn mirrored moving left).
  const Trail& last = History[0];
  RotAngle = rt::Lt(XSpeed, 0) ? rt::PointDirection(x, y, last.x, last.y)
                               : rt::PointDirection(last.x, last.y, x, y);
}

void Zombie_WormHead::OnPlayer(Player& hero) {
  ContactDamage(*this, hero, {.damage = kWormDamage, .flash = true});
}

void Zombie_WormHead::OnShot(Weapon_Basic& shot) {
  HitPoints -= 1;
  TailBits -= 1;
  HitFlash = kHitBlink;
  // Every fifth shot the last segment still drawn bursts where it was.
  for (const Segment& s : kSegments)
    if (s.shows_above > 0 && rt::Eq(TailBits, s.shows_above)) {
      const Trail& t = History[static_cast<size_t>(s.entry)];
      DropFan(t.x, t.y, kSegmentDrops, kBurstStep, kRedBlood);
    }
  shot.BlowUp = 1;
  AddFlash(x, y);
  HitSpray(x, y, shot);
  if (!rt::Le(HitPoints, 0)) return;
  DropFan(History[0].x, History[0].y, kHeadDrops, kBurstStep, kRedBlood);
  Destroy();
}

void Zombie_WormHead::Draw() {
  if (rt::Ne(HitFlash, 0)) HitFlash -= 1;
  if (rt::Whole(HitFlash) % 2 != 0) return;
  auto& r = rt::GetRenderer();
  for (const Segment& s : kSegments) {
    if (!rt::Gt(TailBits, s.shows_above)) continue;
    const Trail& t = History[static_cast<size_t>(s.entry)];
    r.DrawSprite(spr::Zombie_Landshark_body, 0, t.x, t.y, t.xscale, kWormScale, t.angle, rt::kWhite,
                 1);
  }
  r.DrawSprite(spr::Zombie_LandsharkHead, 0, History[0].x, History[0].y,
               rt::Lt(XSpeed, 0) ? kWormScale : -kWormScale, kWormScale, RotAngle, rt::kWhite, 1);
  // A green glow late in each rise, growing as it fades in.
  if (Grav > -4 && Grav < -2) {
    const double g = std::fabs(Grav);
    const double scale = (g - 1) / 1.5;
    r.DrawSprite(spr::Spr_Godfingers, 0, x, y, scale, scale, Grav * 30, kGlowTint, 1 - (g - 2) / 2);
  }
}

RT_REGISTER_KIND(Zombie_WormHead);

// --- the spike trap --------------------------------------------------------------

namespace {
constexpr double kSpikesDown = 32;
constexpr double kSpikesShoot = 4;   // px a step up
constexpr double kSpikesHold = -64;  // held up until the count passes this: 25 steps
constexpr double kSpikesSink = 0.5;  // px a step back down: 64 steps
constexpr double kPadSquash = 0.5;   // the pad's height while the spikes are out
}  // namespace

void Zombie_SpikeTrap::Create() {
  sprite_index = spr::Spr_SpikePad;
  depth = kAliveDepth;
}

void Zombie_SpikeTrap::Step() {
  switch (rt::Whole(SpikeMode)) {
    case 0:
      SpikePosition = kSpikesDown;
      break;
    case 1:
      SpikePosition -= kSpikesShoot;
      if (SpikePosition < kSpikesHold) {
        SpikePosition = 0;
        SpikeMode = 2;
      }
      break;
    default:
      SpikePosition += kSpikesSink;
      if (rt::Ge(SpikePosition, kSpikesDown)) SpikeMode = 0;
      break;
  }
}

void Zombie_SpikeTrap::OnPlayer(Player&) {
  LethalTouch();
  if (rt::Eq(SpikeMode, 0)) SpikeMode = 1;
}

void Zombie_SpikeTrap::Draw() {
  auto& r = rt::GetRenderer();
  r.DrawSprite(spr::Spr_BabySpikes, 0, x, y + std::max(SpikePosition, 0.0), 1, 1, 0, rt::kWhite, 1);
  r.DrawSprite(spr::Spr_SpikePad, 0, x, y, 1, rt::Eq(SpikeMode, 0) ? 1 : kPadSquash, 0, rt::kWhite,
               1);
}

RT_REGISTER_KIND(Zombie_SpikeTrap);
