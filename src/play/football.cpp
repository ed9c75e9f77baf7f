#include "play/football.h"

#include <cmath>

#include "effects/particles.h"
#include "effects/spawners.h"
#include "levelmap/camera.h"
#include "levelmap/tile_queries.h"
#include "play/pinata.h"
#include "runtime/core/world.h"
#include "runtime/random.h"
#include "runtime/real.h"
#include "runtime/video/renderer.h"
#include "sprite_ids.h"
#include "state/audio.h"
#include "state/device_math.h"
#include "state/global_state.h"

void FootballGetSamplesLower(double x, double y) {
  G().reboundval = GetAttribAtTile(y, x, AttrQueryCollision);
}

namespace {

constexpr double kPi = 3.14159265358979323846;

// The ball's probe: points on the left half of a circle around its centre,
// from the bottom point through the leftmost one to just short of the top.
constexpr int kSamplePoints = 37;
constexpr double kSampleRadius = 14;

constexpr double kSpinPerSpeed = 3.5;  // degrees of turn per px of XVel
constexpr double kGravity = 0.15;
constexpr double kFallCap = 7;
constexpr double kRiseCap = -10;
constexpr double kLoudSpeed = 1.3;  // a rebound faster than this is heard
constexpr double kWallKeep = 0.95;  // of XVel kept (reversed) off a wall
constexpr double kFloorKeep = 0.7;  // of YVel kept (reversed) off a floor or ceiling
constexpr double kRollKeep = 0.95;  // of XVel kept by a floor touch: the only friction

struct SampleOffset {
  double dx, dy;
};
struct SampleRing {
  SampleOffset at[kSamplePoints];
};
const SampleRing& Ring() {
  static const SampleRing ring = [] {
    SampleRing r{};
    for (int k = 0; k < kSamplePoints; ++k) {
      const double a = k * kPi / kSamplePoints;
      r.at[k] = {-kSampleRadius * std::sin(a), kSampleRadius * std::cos(a)};
    }
    return r;
  }();
  return ring;
}

// True when a cell the ball does not pass (solid, platform, player-solid)
// lies under any point of the ring shifted by (sx, sy).
bool ProbeHits(double x, double y, double sx, double sy) {
  for (const SampleOffset& o : Ring().at) {
    G().reboundval = 0;
    FootballGetSamplesLower(x + o.dx + sx, y + o.dy + sy);
    const int v = static_cast<int>(G().reboundval);
    if (v == AttrSolid || v == AttrPlatform || v == AttrPlayerSolid) return true;
  }
  return false;
}

}  // namespace

void Obj_Football::Collisions(rt::CollisionList<Obj_Football>& c) {
  c.With(&Obj_Football::OnSpring);
  c.With(&Obj_Football::OnGoal);
  c.With(&Obj_Football::OnPlayer);
}

void Obj_Football::Create() { sprite_index = spr::Football; }

void Obj_Football::Step() {
  BallRotation -= kSpinPerSpeed * XVel;
  if (HeaderDetect > 0) HeaderDetect -= 1;
  YVel += kGravity;
  FrameCounter += 1;
  if (YVel > kFallCap) YVel = kFallCap;

  // Both probes look from where the ball stands, each along one axis only.
  xrebound = ProbeHits(x, y, XVel, 0) ? 1 : 0;
  yrebound = ProbeHits(x, y, 0, YVel) ? 1 : 0;
  if (xrebound == 1 && std::fabs(XVel) > kLoudSpeed) PlaySFX(Sfx::Ball);
  if (yrebound == 1 && std::fabs(YVel) > kLoudSpeed) PlaySFX(Sfx::Ball);

  if (xrebound == 1) XVel = -kWallKeep * XVel;
  if (yrebound == 1) {
    YVel = -kFloorKeep * YVel;
    XVel *= kRollKeep;
  }
  y += YVel;
  x += XVel;
}

namespace {
constexpr double kSpringLift = 10;
constexpr double kSpringLaunch = -10;
}  // namespace

void Obj_Football::OnSpring(SPRING_BOUNCY_LIGHTSHAFT&) {
  // A ball rolling over the spring (it met the floor this step) stays down.
  if (yrebound != 0) return;
  y -= kSpringLift;
  YVel = kSpringLaunch;
}

void Obj_Football::OnGoal(GoalEnemy&) {
  XVel = 0;  // every step inside: the ball drops straight down in the net
  if (BallInGoal == 0) {
    PlaySFX(Sfx::Goal);
    AddFireworkBurst(x, y);
    AddScreenShake();
  }
  BallInGoal = 1;
}

namespace {

// The header point: above the hero's head, turned with a somersault.
constexpr double kHeadOffsetFacingRight = 4;
constexpr double kHeadOffsetFacingLeft = 0;
constexpr double kHeadOffsetUp = -15;
constexpr double kHeaderReach = 11;  // px from the ball's box to the header point
constexpr double kHeaderPause = 10;  // steps between header effects
constexpr int kHeaderSparks = 8;

// Kicks and juggles, px per step.
constexpr double kNudge = 0.5;          // a touch by a hero standing still
constexpr double kRunKick = 1.1;        // of the hero's speed, facing the ball
constexpr double kBackHeel = 2.5;       // running with the back to the ball
constexpr double kLiftRising = -2.2;    // of the hero's |XVel| while rising
constexpr double kLiftGrounded = -1.7;  // of the hero's |XVel| otherwise
constexpr double kKickFrames = 5;       // the hero's kick pose
constexpr double kJuggle = -3;          // a ball in the air popped by the head
constexpr double kPressDown = 3;        // under a hero riding down on a platform
constexpr double kAirKick = 5;          // sideways off a hero in the air
constexpr double kSomersaultLift = -3;  // added to the hero's rise
constexpr double kBounceHero = -10;     // the hero thrown up off a grounded ball
constexpr double kBounceBall = -4;

}  // namespace

void Obj_Football::HeaderTest(const Player& p) {
  const double ox = p.Facing == 0 ? kHeadOffsetFacingRight : kHeadOffsetFacingLeft;
  const RotatedPoint head = RotateAroundPoint(ox, kHeadOffsetUp, p.MyRotation * kPi / 180);
  HeaderBlobX = p.x + head.x;
  HeaderBlobY = p.y + head.y;
  if (!(rt::GapToPoint(GetBox(), HeaderBlobX, HeaderBlobY) < kHeaderReach)) return;
  if (HeaderDetect == 0) {
    HeaderDetect = kHeaderPause;
    AddFlash((x + HeaderBlobX) / 2, (y + HeaderBlobY) / 2);
    for (int i = 0; i < kHeaderSparks; ++i) {
      auto* s = rt::W().Create<PX_Spark>(HeaderBlobX, HeaderBlobY);
      s->depth = -3;
      s->XVel = rt::random_range(-4, 4);
      s->Grav = 1 + rt::random(10) / 10;
      s->Px_Timer = 30 + rt::random(15);
      s->RotateWithXVel = 0;
      s->RateOfGrav = rt::random_range(-5, 5) / 20;
      s->Px_FadeAt = 25;
      s->Px_FadeBy = 0.04;
      s->image_alpha = 0.5;
      s->image_xscale = 0.45 + rt::random(10) / 40;
      s->image_yscale = 0.45 + rt::random(10) / 40;
    }
  }
  PlaySFX(Sfx::Ball);
}

void Obj_Football::OnPlayer(Player& p) {
  if (G().PlayerDead != 0) return;
  const double away = p.x < x ? 1 : -1;  // from the hero towards the ball
  const bool facing = (p.Facing == 0 && away == 1) || (p.Facing == 1 && away == -1);
  const bool still = rt::Eq(p.XVel, 0);

  // Without a rebound this step there is a header point to measure to.
  if (xrebound == 0 && yrebound == 0) HeaderTest(p);

  if (xrebound == 0) {
    if (still) {
      XVel = kNudge * away;
    } else if (facing) {
      XVel = kRunKick * p.XVel;
      p.KickedFrameCount = kKickFrames;
    } else {
      XVel = kBackHeel * away;
    }
    YVel = (p.Grav < 0 ? kLiftRising : kLiftGrounded) * std::fabs(p.XVel);
    PlaySFX(Sfx::Ball);
  }

  if (yrebound == 0) {
    if (p.Grav > 0 && p.Landed == 0) {  // falling onto it
      YVel = -YVel;
      if (xrebound == 0) {
        XVel = kAirKick * away;
        PlaySFX(Sfx::Ball);
      }
    } else if (p.Grav > 0) {  // riding a platform that moves down
      YVel = kPressDown;
      PlaySFX(Sfx::Ball);
    } else {  // rising or standing: the juggle
      YVel = kJuggle;
      if (p.Landed == 0) XVel = kAirKick * away;
      if (p.MyRotation > 180 && p.MyRotation < 360) {  // first half of a somersault
        PlaySFX(Sfx::Ball);
        if (p.Grav < 0) YVel = p.Grav + kSomersaultLift;
      }
    }
  } else if (p.Grav >= 0 && p.Landed == 0) {  // the hero lands on a grounded ball
    p.Grav = kBounceHero;
    p.MyRotation = 360;
    p.MyRotationspeed = 8;
    AddScreenShake();
    YVel = kBounceBall;
    PlaySFX(Sfx::Ball);
  } else if (p.Grav >= 0) {
    PlaySFX(Sfx::Ball);  // the kick's values stay
  }

  if (YVel < kRiseCap) YVel = kRiseCap;
}

namespace {
constexpr double kShadeAlpha = 0.4;
constexpr double kGlowRise = 0.02;
constexpr double kGlowTop = 0.24;
constexpr double kGlowSpeed = 0.2;  // below this |XVel| the resting ball glows
constexpr double kGlowCounterTurn = -0.73;
}  // namespace

void Obj_Football::Draw() {
  auto& r = rt::GetRenderer();
  r.DrawSprite(spr::Football, 0, x, y, 1, 1, BallRotation, rt::kWhite, 1);
  r.DrawSprite(spr::Football_Dark, 0, x, y, 1, 1, 0, rt::kBlack, kShadeAlpha);
  if (std::fabs(XVel) < kGlowSpeed) {
    GlowFactor = std::min(kGlowTop, GlowFactor + kGlowRise);
    r.DrawSprite(spr::Spr_Godfingers, 0, x, y, 1, 1, FrameCounter, rt::kWhite, GlowFactor);
    r.DrawSprite(spr::Spr_Godfingers, 0, x, y, 1, 1, kGlowCounterTurn * FrameCounter, rt::kWhite,
                 GlowFactor);
  } else {
    GlowFactor = 0;
  }
}
RT_REGISTER_KIND(Obj_Football);
