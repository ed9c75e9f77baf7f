// The effect spawners. Each makes its kinds with their fields set at once;
// the kinds' own steps do the rest.
#include "effects/spawners.h"

#include "effects/labels.h"
#include "effects/particles.h"
#include "effects/timed_effects.h"
#include "runtime/core/world.h"
#include "runtime/random.h"
#include "state/audio.h"
#include "state/device_math.h"
#include "state/global_state.h"

namespace {

// Callers write their own fields after this returns and before the first step, because a
// particle's Create first resets the shared record to its defaults. A field left unset keeps that
// default.
template <typename T>
T* Make(double x, double y) {
  return rt::W().Create<T>(x, y);
}

// --- single particles, fixed in place ---------------------------------------------

struct Fixed {
  // The constants below fill these fields by position, so reordering them would silently change
  // every fixed effect.
  double life;
  double spin, spin_random;  // spin = spin + random(spin_random) degrees per step
  double fade_at, fade_by;
  double alpha;
  double scale, scale_rate;
};

// A spin drawn from [-4, 3).
constexpr double kSpinLow = -4, kSpinRange = 7;

// The fade uses up the alpha exactly: 70 steps of 1/70 take away 1, and the quick burst does the
// same with 17 steps of 1/17. Change fade_at and fade_by together.
constexpr Fixed kSlowStarburst{100, 4, 0, 70, 1.0 / 70, 1, 0.2, 0.009};
constexpr Fixed kQuickStarburst{20, 1, 0, 17, 1.0 / 17, 1, 0.1, 0.03};
constexpr Fixed kPuff{25, kSpinLow, kSpinRange, 10, 0.1, 0.7, 2, 0.01};
constexpr Fixed kPow{20, kSpinLow, kSpinRange, 10, 0.1, 0.7, 1, 0.04};
constexpr Fixed kFlash{10, kSpinLow, kSpinRange, 5, 0.2, 0.7, 0.7, 0.04};
constexpr Fixed kDeathFlash{10, kSpinLow, kSpinRange, 5, 0.2, 0.7, 0.5, 0.04};

// Turns a table row into a type 1 particle. Both speeds are cleared, and RotateWithXVel then
// carries a plain turn in degrees per step. The pointer is returned so that a caller such as
// AddPuffDust can overwrite single fields.
template <typename T>
T* MakeFixed(double x, double y, const Fixed& f) {
  T* p = Make<T>(x, y);
  p->Px_Type = 1;
  p->XVel = p->Grav = 0;
  p->Px_Timer = f.life;
  // With -4 and a range of 7, a draw of 5 gives a spin of 1. A range of zero skips the draw, so
  // the starbursts turn at a fixed rate and use no random number.
  p->RotateWithXVel = f.spin + (f.spin_random > 0 ? rt::random(f.spin_random) : 0);
  p->Px_FadeAt = f.fade_at;
  p->Px_FadeBy = f.fade_by;
  p->image_alpha = f.alpha;
  p->image_xscale = p->image_yscale = f.scale;
  p->Px_ScaleRate = f.scale_rate;
  return p;
}

// --- fans of moving particles ---------------------------------------------------------

struct Throw {
  double xv, gv;
  double life, life_random;
  double scale;
  double fade_at, fade_by;
  double spin;
};

// The moving counterpart of MakeFixed. Type 0 lets the record step carry the particle, gv is the
// starting vertical speed with minus pointing up, and rate_of_grav is a parameter because the
// water droplets fall more gently than the rest.
template <typename T>
T* MakeThrown(double x, double y, const Throw& t, double rate_of_grav = 0.4) {
  T* p = Make<T>(x, y);
  p->Px_Type = 0;
  p->XVel = t.xv;
  p->Grav = t.gv;
  p->RateOfGrav = rate_of_grav;
  // The random part is added on top: a big piece gets 60 to just under 70 steps and a small one 80
  // to just under 100, so the pieces of a fan do not all vanish together.
  p->Px_Timer = t.life + (t.life_random > 0 ? rt::random(t.life_random) : 0);
  p->image_xscale = p->image_yscale = t.scale;
  p->Px_FadeAt = t.fade_at;
  p->Px_FadeBy = t.fade_by;
  p->RotateWithXVel = t.spin;
  p->image_alpha = 1;
  return p;
}

// Big and small pieces of the star shower and the token fans.
constexpr double kBigLife = 60, kBigLifeRandom = 10, kBigScale = 0.75, kBigFadeAt = 25,
                 kBigFadeBy = 0.04;
constexpr double kSmallLife = 80, kSmallLifeRandom = 20, kSmallScale = 0.4, kSmallFadeAt = 50,
                 kSmallFadeBy = 0.02;

// Big and Small fix everything but the launch and the spin factor, so a fan is tuned by its speeds
// while the sizes, lives and fades of its pieces stay matched.
constexpr Throw Big(double xv, double gv, double spin) {
  return {xv, gv, kBigLife, kBigLifeRandom, kBigScale, kBigFadeAt, kBigFadeBy, spin};
}
constexpr Throw Small(double xv, double gv, double spin) {
  return {xv, gv, kSmallLife, kSmallLifeRandom, kSmallScale, kSmallFadeAt, kSmallFadeBy, spin};
}

constexpr Throw kStarShower[] = {Big(-2.5, -7, 3), Small(-3.1, -10, 3), Small(3.1, -10, 3),
                                 Big(2.5, -7, 8)};

// Tokens stay upright, so their spin factor shows nowhere.
constexpr Throw kTokenFan[] = {Big(-2.5, -7, 0),    Small(-3.1, -10, 0), Big(-1.25, -9, 0),
                               Small(-1.8, -11, 0), Big(0, -10, 0),      Small(1.8, -11, 0),
                               Big(1.25, -9, 0),    Small(3.1, -10, 0),  Big(2.5, -7, 0)};

// Only the picture kind varies between the token fans; the nine launches are shared, and each
// token still draws its own life.
template <typename T>
void TokenFan(double x, double y) {
  for (const Throw& t : kTokenFan) MakeThrown<T>(x, y, t);
}

}  // namespace

void AddStarburstEffect(double x, double y) { MakeFixed<PX_Starburst>(x, y, kSlowStarburst); }
void AddStarburstEffectQuick(double x, double y) { MakeFixed<PX_Starburst>(x, y, kQuickStarburst); }

// MakeFixed first gives both axes the table's scale of 2, which the draws below then replace. They
// must stay after that call.
void AddPuffDust(double x, double y) {
  auto* p = MakeFixed<PX_PuffDust>(x, y, kPuff);
  // The two scales are drawn apart, so a puff is a little stretched.
  p->image_xscale = kPuff.scale - rt::random(10) / 20;
  // random(10) / 20 is below 0.5, so each axis ends above 1.5 and at most 2; a draw of 4 gives
  // 1.8.
  p->image_yscale = kPuff.scale - rt::random(10) / 20;
}

void AddPowFlash(double x, double y) { MakeFixed<PX_PowFlash>(x, y, kPow); }
void AddFlash(double x, double y) { MakeFixed<PX_InstFlash>(x, y, kFlash); }
void AddDeathFlash(double x, double y) { MakeFixed<PX_InstFlashFront>(x, y, kDeathFlash); }

void AddTwinkleEffect(double x, double y) { Make<PX_Twinkle>(x, y); }

void AddStarshowerEffect(double x, double y) {
  for (const Throw& t : kStarShower) MakeThrown<PX_Spark>(x, y, t);
}

// The counter is read once and picks one kind for the whole fan. Anything below 3, zero included,
// gives 2x tokens, and anything from 4 up gives 4x tokens. PX_4x has its own Create, which runs
// nine times per burst, so its work must bear repeating.
void AddFloatyPointsBurst(double x, double y) {
  const double chain = G().TouchFloor;
  if (chain >= 4) {
    TokenFan<PX_4x>(x, y);
  } else if (chain >= 3) {
    TokenFan<PX_3x>(x, y);
  } else {
    TokenFan<PX_2x>(x, y);
  }
}

void AddSuperBonusBurst(double x, double y) { TokenFan<PX_2x>(x, y); }

void AddSpiralShowerEffect(double x, double y) {
  constexpr double kSpiralScale = 0.25, kSparkScale = 0.15;
  // The spirals leave much more slowly than the sparks, at 3 or 4 px upward against 10 or 11, so
  // they stay near the point while the sparks fly clear of them.
  constexpr Throw kSpirals[] = {
      {-1.5, -3, kBigLife, kBigLifeRandom, kSpiralScale, kBigFadeAt, kBigFadeBy, 3},
      {-0.75, -3, kBigLife, kBigLifeRandom, kSpiralScale, kBigFadeAt, kBigFadeBy, 3},
      {0, -4, kBigLife, kBigLifeRandom, kSpiralScale, kBigFadeAt, kBigFadeBy, 3},
      {0.75, -3, kBigLife, kBigLifeRandom, kSpiralScale, kBigFadeAt, kBigFadeBy, 8},
      {1.5, -3, kBigLife, kBigLifeRandom, kSpiralScale, kBigFadeAt, kBigFadeBy, 8}};
  constexpr Throw kSparks[] = {
      {-3.1, -10, kSmallLife, kSmallLifeRandom, kSparkScale, kSmallFadeAt, kSmallFadeBy, 3},
      {-1.8, -11, kSmallLife, kSmallLifeRandom, kSparkScale, kSmallFadeAt, kSmallFadeBy, 3},
      {1.8, -11, kSmallLife, kSmallLifeRandom, kSparkScale, kSmallFadeAt, kSmallFadeBy, 3},
      {3.1, -10, kSmallLife, kSmallLifeRandom, kSparkScale, kSmallFadeAt, kSmallFadeBy, 3}};
  // Spirals and sparks alternate, a spiral first and last.
  for (int i = 0; i < 5; ++i) {
    MakeThrown<PX_MiniSpiral>(x, y, kSpirals[i]);
    // There is one spark fewer than there are spirals, and this test keeps the last pass from
    // reading past the end of kSparks.
    if (i < 4) MakeThrown<PX_Spark>(x, y, kSparks[i]);
  }
}

void AddBlueCoinShower(double x, double y) {
  constexpr double kLife = 100, kLifeRandom = 10, kScale = 1.25, kFadeAt = 25, kFadeBy = 0.04,
                   kSpin = 0.2;
  // The two arrays are paired by index: coin 0 leaves at (-2.5, -7) and coin 2 straight up at -10.
  // The outer coins are faster sideways and slower upward, which opens the fan.
  constexpr double kXV[] = {-2.5, -1.5, 0, 1.5, 2.5};
  constexpr double kGV[] = {-7, -9, -10, -9, -7};
  for (int i = 0; i < 5; ++i)
    MakeThrown<PX_BlueCoin>(x, y,
                            {kXV[i], kGV[i], kLife, kLifeRandom, kScale, kFadeAt, kFadeBy, kSpin});
}

void AddRedDripSplash(double x, double y) {
  // No random life is added here, so the four drops end on the same step.
  constexpr double kLife = 30, kFadeAt = 25, kFadeBy = 0.04;
  constexpr double kXV[] = {-1, -0.5, 0.5, 1};
  constexpr double kGV[] = {-3, -3.4, -3.5, -3};
  for (int i = 0; i < 4; ++i)
    MakeThrown<PX_RedDrip>(x, y, {kXV[i], kGV[i], kLife, 0, 1, kFadeAt, kFadeBy, 0});
}

void AddWaterSplash(double x, double y) {
  // The sound depends on the point being on screen, but the droplets below are made either way.
  PlaySFXOnlyOnscreen(x, y, Sfx::Splash);
  struct Drop {
    bool side;  // a small side droplet (PX_WaterDrip2)
    double dx, dy;
    Throw t;
  };
  // The fall rate is half of MakeThrown's default 0.4, so the droplets hang longer in the air.
  constexpr double kDropFall = 0.2, kStartAngle = 180, kSpin = 2;
  constexpr Drop kDrops[] = {
      {false, 0, 24, {-3, -4, 45, 0, 1, 20, 0.05, kSpin}},
      {false, 0, 24, {-1.5, -5, 45, 0, 1, 20, 0.05, kSpin}},
      {true, -24, 0, {-0.3, -2, 20, 0, 1, 10, 0.1, kSpin}},
      {true, 24, 0, {0.3, -2, 10, 0, 1, 20, 0.1, kSpin}},
      {false, 0, 24, {1.5, -4.5, 45, 0, 1, 20, 0.05, kSpin}},
      {false, 0, 24, {3, -4, 45, 0, 1, 20, 0.05, kSpin}},
  };
  for (const Drop& d : kDrops) {
    // The two kinds are unrelated pointer types, so one branch is cast to their common base. That
    // is enough here because image_angle belongs to the instance.
    rt::Instance* p = d.side ? static_cast<rt::Instance*>(
                                   MakeThrown<PX_WaterDrip2>(x + d.dx, y + d.dy, d.t, kDropFall))
                             : MakeThrown<PX_WaterDrip>(x + d.dx, y + d.dy, d.t, kDropFall);
    p->image_angle = kStartAngle;
  }
}

// --- fans of self-timed effects -----------------------------------------------------------

void AddPlayerDeathEffect(double x, double y) {
  AddDeathFlash(x, y);
  AddStarshowerEffect(x, y);
  struct Piece {
    double xv, yv, ang;
  };
  // Angles run anticlockwise from straight up: the piece thrown left at (-6, 0) has 90 and the one
  // thrown right has 270. They go to Ang and not to image_angle, which the fragment's own step
  // overwrites.
  constexpr Piece kPieces[] = {{2, -8, 0},   {-2, -8, 0},  {0, -11, 0},  {-6, 0, 90}, {6, 0, 270},
                               {3, -5, -30}, {5, -3, -60}, {-3, -5, 30}, {-5, -3, 60}};
  for (const Piece& k : kPieces) {
    auto* p = Make<PX_PlayerFireballDeath>(x, y);
    p->XVel = k.xv;
    p->YVel = k.yv;
    p->Ang = k.ang;
  }
}

void AddFireBallDeath(double x, double y) {
  struct Piece {
    double xv, gv, angle;
  };
  // Grav holds the starting vertical speed, so all four pieces leave upward, two to each side.
  // These fragments do not rewrite their angle from another field, so image_angle is set directly.
  constexpr Piece kPieces[] = {{-4, -5, 45}, {4, -5, -45}, {6, -7, -45}, {-6, -7, 45}};
  for (const Piece& k : kPieces) {
    auto* p = Make<PX_FireBallDeath>(x, y);
    p->XVel = k.xv;
    p->Grav = k.gv;
    p->image_angle = k.angle;
  }
}

namespace {

// The vector (0, length) turned by the angle: (-length sin a, length cos a).
RotatedPoint Turned(double length, double degrees) {
  return RotateAroundPoint(0, length, DegreesToRadians(degrees));
}

}  // namespace

void AddFireworkBurst(double x, double y) {
  constexpr double kDrop = 15, kLength = 15, kEvery = 20;
  // 18 spokes of 20 degrees close the full circle; a change to one number needs the other changed
  // too.
  for (int k = 0; k < 18; ++k) {
    auto* s = Make<Firework>(x, y + kDrop);
    const RotatedPoint v = Turned(kLength, kEvery * k);
    // Each factor lies in [0.5, 1) and is drawn separately per axis, so sparks differ in direction
    // as well as speed. Spoke 0 is (0, 15) and becomes (0, 7.5 to just under 15), straight down.
    s->XVec = v.x * (0.5 + rt::random(100) / 200);
    s->YVec = v.y * (0.5 + rt::random(100) / 200);
  }
}

void AddSuperStarburstBonus(double x, double y) {
  constexpr double kDrop = 10, kSpeed = 10, kEvery = 20;
  for (int k = 0; k < 18; ++k) {
    auto* s = Make<SuperStarburstStar>(x, y + kDrop);
    const RotatedPoint v = Turned(kSpeed, kEvery * k);
    s->xvec = v.x;
    s->yvec = v.y;
    // The star's angle is minus its spoke's angle, so the two turn together on screen: spoke 1
    // flies at about (-3.4, 9.4) with rot at -20.
    s->rot = -kEvery * k;
  }
  PlaySFX(Sfx::BonusBing);
}

namespace {

// 24 debris pieces, one every 15 degrees, at 5 px a step plus a random lean
// of up to 4 on each axis.
void BigBoom(double x, double y, double scale, double fall, double first_fall) {
  constexpr double kSpeed = 5, kLean = 4, kLife = 50, kLifeRandom = 25, kEvery = 15;
  for (int k = 0; k < 24; ++k) {
    auto* p = Make<DirectionalParticle>(x, y);
    const RotatedPoint v = Turned(1, kEvery * k);
    // The draw is never negative, so the whole ring leans right and down: with a unit vector times
    // 5 plus [0, 4), each axis lies between -5 and just under 9.
    p->DirX = kSpeed * v.x + rt::random(kLean);
    p->DirY = kSpeed * v.y + rt::random(kLean);
    p->Life = kLife + rt::random(kLifeRandom);
    // Grav takes the fall parameter here and Gravity the first_fall one, whereas in the other fans
    // Grav is the starting vertical speed. Swapping them would change the flight.
    p->Grav = fall;
    p->Gravity = first_fall;
    p->image_xscale = p->image_yscale = scale;
  }
}

}  // namespace

void AddBigBoom(double x, double y) { BigBoom(x, y, 1, 0, 0); }
void AddBigBoom2x(double x, double y) { BigBoom(x, y, 1.4, 0, 0); }
void AddBigBoomGravity(double x, double y) { BigBoom(x, y, 1, 0.4, -3); }

// The short glitter spark of the menus, the exit and the tally: it sinks
// slowly and fades over most of its short life.
PX_Spark* AddDriftingSpark(double x, double y) {
  constexpr double kLife = 30, kLifeRandom = 15, kSink = 0.1, kFadeAt = 25, kFadeBy = 0.04,
                   kAlpha = 0.5, kScale = 0.25;
  // Px_Type stays at its default 0, the moving kind, so the small RateOfGrav set below can act on
  // a spark that starts at rest.
  auto* s = Make<PX_Spark>(x, y);
  s->XVel = s->Grav = 0;
  // The random part is subtracted, so a life is above 15 and at most 30 steps. The alpha of 0.5 is
  // used up by 13 fade steps of 0.04.
  s->Px_Timer = kLife - rt::random(kLifeRandom);
  s->RotateWithXVel = 0;
  s->RateOfGrav = kSink;
  s->Px_FadeAt = kFadeAt;
  s->Px_FadeBy = kFadeBy;
  s->image_alpha = kAlpha;
  // The two scales are drawn apart: the spark may be slightly stretched.
  s->image_xscale = kScale + rt::random(10) / 40;
  // Each axis lies between 0.25 and just under 0.5. The spark is returned so that the caller can
  // still change it before its first step.
  s->image_yscale = kScale + rt::random(10) / 40;
  return s;
}
