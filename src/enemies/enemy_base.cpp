/*
 * Shared building blocks for enemies: hurting the hero, being stomped or hit by the ball, tumbling
 * and coming back, walking on tiles, and flying in swarms. A stomp sets Dead to 1 and restarts the
 * tumble values; from then on the owner calls the dead cycle once a step until it reports the
 * return. The swarm routines keep a separate record, in which a sting starts a countdown and the
 * enemy flies by easing its speeds toward targets. Both paths depend on a start point stored
 * beforehand, because the return jumps straight to it. The hero's immunity counter links the ways
 * of touching him: contact, missiles, stomps and stings test it, while the lethal touch does not.
 */
#include "enemies/enemy_base.h"

#include <algorithm>
#include <cmath>

#include "effects/labels.h"
#include "effects/spawners.h"
#include "effects/timed_effects.h"
#include "levelmap/camera.h"
#include "levelmap/tile_queries.h"
#include "runtime/core/world.h"
#include "runtime/geom/box.h"
#include "runtime/random.h"
#include "runtime/real.h"
#include "runtime/video/renderer.h"
#include "state/audio.h"
#include "state/global_state.h"
#include "state/services.h"

namespace {

constexpr double kImmunitySteps = 200;
constexpr double kContactPush = 4;     // px per step, against the hero's facing
constexpr double kMissilePush = 5.2;   // px per step, along the missile's flight
constexpr double kLethalDamage = 200;  // twice the most energy the hero can have
constexpr double kStompMinFall = 1;    // the hero must fall faster than this
constexpr double kStompBounce = -3.5;
constexpr double kLabelRise = 16;     // the labels start this far above the enemy
constexpr double kPowFlashDrop = 15;  // the pow flash sits this far below the hero's y

// With 0.4 added after each move, the body rises 2, 1.6, 1.2, 0.8 and 0.4 px, 6 px in all, before
// it starts to fall.
constexpr double kTumbleStart = -2;  // the stomped body first rises 2 px per step
constexpr double kTumbleGrav = 0.4;
constexpr double kTumbleMaxFall = 8;
constexpr double kSparkleSteps = 80;  // sparkles gather over the cycle's last 80 steps
constexpr double kSpiralBefore = 40;  // the spiral shows 40 steps before the return

constexpr double kBallBackSpeed = 5;
constexpr double kBallHitRise = -3;

constexpr double kAliveLift = 2;  // living walkers are drawn 2 px above their y

}  // namespace

// Call this once position, facing, speeds and mirror have their starting values, since
// WalkerDeadCycle later restores exactly what is stored here.
void WalkerRecord::KeepStart(const rt::Instance& self) {
  StartX = self.x;
  StartY = self.y;
  StartDirection = Direction;
  StartWalkSpeed = WalkSpeed;
  StartTargetSpeed = TargetSpeed;
  Start_XScale = self.image_xscale;
}

Player* Hero() { return rt::HasWorld() ? rt::W().First<Player>() : nullptr; }

bool HeroVulnerable(const Player& hero) { return rt::Eq(hero.Invunerable, 0); }

bool ContactDamage(const rt::Instance& self, Player& hero, const ContactHit& hit) {
  if (!HeroVulnerable(hero)) return false;
  if (hit.flash) {
    AddFlash(self.x, self.y);
    AddStarburstEffect(self.x, self.y);
  }
  if (hit.starburst) AddStarburstEffectQuick(self.x, self.y - 32);
  // Set before the caller gets control back, so a second enemy testing the hero in the same step
  // finds him immune.
  hero.Invunerable = kImmunitySteps;
  PlayerChangeEnergy(-hit.damage);
  if (hit.knock_back) hero.XVel = rt::Eq(hero.Facing, 0) ? -kContactPush : kContactPush;
  return true;
}

void LethalTouch() { PlayerChangeEnergy(-kLethalDamage); }

bool ProjectileHit(Player& hero, double missile_xvel, double damage) {
  GlobalState& g = G();
  if (rt::Ne(g.PlayerDead, 0) || !HeroVulnerable(hero)) return false;
  hero.Invunerable = kImmunitySteps;
  hero.XVel = rt::Lt(missile_xvel, 0) ? -kMissilePush : kMissilePush;
  PlaySFX(Sfx::PlayerHitByFireball);
  // The missile's cry replaces the hurt cry; a lethal hit still plays the
  // death sound.
  g.PlayerYelp = 0;
  // The energy call has to sit between the two PlayerYelp writes; the flag ends at 1 whatever it
  // held before.
  PlayerChangeEnergy(-damage);
  g.PlayerYelp = 1;
  return true;
}

bool CanStomp(const Player& hero, const StompState& s) {
  return HeroVulnerable(hero) && rt::Gt(hero.Grav, kStompMinFall) && rt::Eq(s.Dead, 0);
}

// Makes no test of its own, so call it only after CanStomp. It leaves DeadTimer at 0 for a cycle
// that counts up; a kind that counts down must set its own value afterwards.
void Stomp(rt::Instance& self, StompState& s, Player& hero, StompStyle style) {
  s.Dead = 1;
  s.DeadGrav = kTumbleStart;
  s.DeadTimer = 0;
  hero.Grav = kStompBounce;
  rt::W().Create<FloatyPoints100>(self.x, self.y - kLabelRise);
  AddPowFlash(hero.x, hero.y + kPowFlashDrop);
  if (style.shake) AddScreenShake();
  PlaySFX(style.sound);

  // The combo: stomps since the hero last stood on the ground. His step pays
  // TouchFloor into the super bonus once he lands.
  GlobalState& g = G();
  g.TouchFloor += 1;
  // The first stomp in the air brings TouchFloor to 1 and earns no bonus; the second brings it to
  // 2 and raises BonusMulti to at least 2. The max keeps a longer earlier chain: with BonusMulti
  // at 4, a chain of 2 leaves it at 4.
  if (rt::Ge(g.TouchFloor, 2)) {
    g.BonusMulti = std::max(g.BonusMulti, g.TouchFloor);
    AddFloatyPointsBurst(self.x, self.y - kLabelRise);
    rt::W().Create<FloatyBonus>(self.x, self.y - kLabelRise);
    SteamStat_MonsterDeath();
  }
}

Touch StompOrHurt(rt::Instance& self, StompState& s, Player& hero, StompStyle style) {
  if (CanStomp(hero, s)) {
    Stomp(self, s, hero, style);
    return Touch::Stomped;
  }
  // CanStomp also fails for an enemy that is already dead, so without the Dead test a tumbling
  // body would hurt the hero.
  if (rt::Eq(s.Dead, 0) && ContactDamage(self, hero)) return Touch::Hurt;
  return Touch::None;
}

void GatherSparkle(double x, double y) {
  AddTwinkleEffect(x + rt::random(64) - 32, y + rt::random(64) - 32);
}

void MarkReturnPoint(double x, double y) {
  rt::W().Create<PX_SpiralLarge>(x, y);
  PlaySFX(Sfx::EnemyBack);
}

// With length 400 the sparkles run from timer 321 to 400, the spiral comes at 360 and the return
// at 400. The spiral and the return are found by equality, so length must be a whole number and
// the timer must move only by this step; a skipped value would leave the enemy dead.
bool DeadCycleStep(rt::Instance& self, StompState& s, const DeadCycle& cycle) {
  s.DeadTimer += 1;
  self.y += s.DeadGrav;
  self.x += cycle.drift;
  s.DeadGrav = std::min(kTumbleMaxFall, s.DeadGrav + kTumbleGrav);
  self.image_angle += cycle.spin;

  const double t = s.DeadTimer;
  // The sparkles run up to and with the step of the return.
  if (rt::Gt(t, cycle.length - kSparkleSteps) && rt::Le(t, cycle.length))
    GatherSparkle(s.StartX, s.StartY);
  if (rt::Eq(t, cycle.length - kSpiralBefore))
    MarkReturnPoint(s.StartX, s.StartY - cycle.spiral_dy);
  if (!rt::Eq(t, cycle.length)) return false;
  s.DeadTimer = 0;
  s.Dead = 0;
  self.x = s.StartX;
  self.y = s.StartY;
  self.image_angle = 0;
  AddStarshowerEffect(self.x, self.y + 32);
  return true;
}

// WalkSpeed is signed, so it sets the side of both drift and turn: at -1 with spin_sign 1 the body
// moves 1 px left and turns by -1 degree each step. The stored start values are written back only
// in the step of the return.
bool WalkerDeadCycle(rt::Instance& self, WalkerRecord& w, double spiral_dy, double spin_sign) {
  const DeadCycle cycle{
      .length = 400, .spiral_dy = spiral_dy, .drift = w.WalkSpeed, .spin = spin_sign * w.WalkSpeed};
  if (!DeadCycleStep(self, w, cycle)) return false;
  self.image_xscale = w.Start_XScale;
  self.image_yscale = 1;
  w.FrameTimer = 0;
  w.Direction = w.StartDirection;
  w.WalkSpeed = w.StartWalkSpeed;
  w.TargetSpeed = w.StartTargetSpeed;
  return true;
}

void SendBallBack(Obj_Football& ball, double yvel) {
  // Only the sign of the old speed matters: -2 becomes 5, 2 becomes -5, and a ball with no
  // sideways speed goes left.
  ball.XVel = rt::Lt(ball.XVel, 0) ? kBallBackSpeed : -kBallBackSpeed;
  ball.YVel = yvel;
}

void BallHit(rt::Instance& self, Obj_Football& ball, StompStyle style) {
  AddPowFlash(ball.x, ball.y);
  if (style.shake) AddScreenShake();
  AddStarshowerEffect(self.x, self.y);
  AddStarburstEffect(self.x, self.y);
  PlaySFX(Sfx::Ball);
  PlaySFX(style.sound);
  SendBallBack(ball, kBallHitRise);
  // Removal comes last because the effects above still read the enemy's position.
  self.Destroy();
}

namespace {
constexpr double kWalkerGrav = 0.4;
constexpr double kWalkerThump = 3;  // a landing faster than this thumps
constexpr double kWallProbe = 64;   // px ahead, at the body's height
constexpr double kLifeEnd = 1000;
constexpr double kLifeSpread = 250;  // the count starts this far below 0 at most

bool IsFloor(int attr) { return attr == AttrSolid || attr == AttrPlatform; }
}  // namespace

void WalkerFall(rt::Instance& self, double& grav, double max_fall) {
  if (!IsFloor(GetAttribAtTile(self.y + 2, self.x, AttrQueryCollision))) {
    grav = std::min(max_fall, grav + kWalkerGrav);
  } else {
    // The thump must be tested before grav is cleared, as grav still holds the landing speed here.
    if (rt::Gt(grav, kWalkerThump)) PlaySFXOnlyOnscreen(self.x, self.y, Sfx::GroundThump);
    // Takes back the previous step's move: after a fall of 6 px, y goes up by 6.001 and grav
    // becomes 0, so the final addition moves nothing.
    self.y -= grav;
    self.y -= 0.001;
    grav = 0;
  }
  self.y += grav;
}

bool WallAhead(const rt::Instance& self, double direction) {
  const double ahead = rt::Eq(direction, 0) ? kWallProbe : -kWallProbe;
  // The query takes y before x. Any nonzero attribute counts, a wider test than IsFloor.
  return GetAttribAtTile(self.y - 4, self.x + ahead, AttrQueryCollision) != 0;
}

double NewLifetime() { return -rt::random(kLifeSpread); }

// From a start of 0 the count is 1000 after 500 calls, and call 501 returns true; a start of -250
// would add 125 calls. Asked again after that, it stays true.
bool LifetimeOver(double& time_alive) {
  time_alive += 1;
  if (rt::Gt(time_alive, kLifeEnd)) return true;
  time_alive += 1;
  return false;
}

double SwingFrame(double counter, int steps_per_frame) {
  // With 8 steps per frame, counters 0 to 7 give 0, 8 to 15 give 1, 16 to 23 give 2, and 24 to 31
  // give 3, which is shown as 1. The counter must not be negative, or the remainder could be too.
  const int64_t f = (rt::Whole(counter) / steps_per_frame) % 4;
  return static_cast<double>(f == 3 ? 1 : f);
}

void EnemyFlash(const rt::Instance& self, const StompState& s, double dy) {
  rt::Renderer& r = rt::GetRenderer();
  double frame = self.image_index;
  if (const rt::SpriteInfo* info = rt::Sprites().Get(self.sprite_index))
    if (frame >= info->frames) frame = info->frames - 1;
  const bool dead = rt::Ne(s.Dead, 0);
  const double y = self.y + dy - (dead ? 0 : kAliveLift);
  const bool bright = dead && rt::Whole(s.DeadTimer) % 4 < 2;
  if (bright) r.SetBlendMode(rt::BlendMode::Additive);
  r.DrawSprite(self.sprite_index, frame, self.x, y, self.image_xscale, self.image_yscale,
               self.image_angle, self.image_blend, self.image_alpha);
  // The blend mode belongs to the shared renderer, so it is put back before anything else is
  // drawn.
  if (bright) r.SetBlendMode(rt::BlendMode::Normal);
}

namespace {
constexpr double kSwarmSpiralAt = 40;  // rest steps left when the spiral marks home
constexpr double kSwarmChaseSpeed = 3;
constexpr double kSwarmCryPause = 100;
constexpr double kSwarmEase = 0.1;  // a turn from 3 to -3 takes 60 steps
constexpr double kSwarmRest = 400;
constexpr double kSwarmSting = 10;

// A start speed: a real from [lo, hi), 0 read as if_zero.
double SwarmStartSpeed(double lo, double hi, double if_zero) {
  const double v = rt::random_range(lo, hi);
  return rt::Eq(v, 0) ? if_zero : v;
}
}  // namespace

void SwarmStart(const rt::Instance& self, SwarmRecord& s) {
  s.StartX = self.x;
  s.StartY = self.y;
  s.XVel = SwarmStartSpeed(-4, 3, 1);
  s.YVel = SwarmStartSpeed(-4, 3, 1);
  s.XTargetVel = SwarmStartSpeed(-3, 3, -1);
  s.YTargetVel = SwarmStartSpeed(-3, 3, -1);
}

// Clears ObMode, so it belongs before SwarmChase in a step. The timer drops before the tests:
// after a sting sets 400, the enemy is placed home when 1 is reached, and one more call brings 0,
// when it can sting again.
void SwarmRest(rt::Instance& self, SwarmRecord& s) {
  if (rt::Gt(s.TimeDead, 0)) s.TimeDead -= 1;
  s.ObMode = 0;
  if (rt::Eq(s.TimeDead, kSwarmSpiralAt)) rt::W().Create<PX_SpiralSmall>(s.StartX, s.StartY);
  if (rt::Eq(s.TimeDead, 1)) {
    self.x = s.StartX;
    self.y = s.StartY;
    AddStarburstEffect(s.StartX, s.StartY);
    AddStarshowerEffect(s.StartX, s.StartY);
  }
}

void SwarmLeash(const rt::Instance& self, SwarmRecord& s, double leash, double speed) {
  // The distance runs from the nearest part of the box, not from the enemy's x and y. Only targets
  // change, so the enemy turns gradually in SwarmFly; SwarmChase writes the same targets, and the
  // later call wins.
  if (rt::Lt(rt::GapToPoint(self.GetBox(), s.StartX, s.StartY), leash)) return;
  s.XTargetVel = rt::Ge(s.StartX, self.x) ? speed : -speed;
  if (rt::Lt(s.StartY, self.y)) s.YTargetVel = -speed;
  if (rt::Gt(s.StartY, self.y)) s.YTargetVel = speed;
}

void SwarmChase(const rt::Instance& self, SwarmRecord& s, const Player& hero, bool cry) {
  s.XTargetVel = rt::Lt(hero.x, self.x) ? -kSwarmChaseSpeed : kSwarmChaseSpeed;
  if (rt::Lt(hero.y, self.y)) s.YTargetVel = -kSwarmChaseSpeed;
  if (rt::Gt(hero.y, self.y)) s.YTargetVel = kSwarmChaseSpeed;
  s.ObMode = 1;
  G().RadarLove = 2;
  // LastSound falls only in SwarmFly, so the pause lasts 100 of its calls.
  if (cry && rt::Eq(s.LastSound, 0)) {
    PlaySFX(Sfx::Radar);
    s.LastSound = kSwarmCryPause;
  }
}

void SwarmFly(rt::Instance& self, SwarmRecord& s) {
  s.LastSound = std::max(0.0, s.LastSound - 1);
  self.x += s.XVel;
  self.y += s.YVel;
  // Compared before the easing below, and on the sideways speed alone; a change of vertical speed
  // does not quicken the wings.
  s.AnimFrame += rt::Eq(s.XVel, s.XTargetVel) ? 1 : 2;
  rt::EaseToward(s.XVel, s.XTargetVel, kSwarmEase);
  rt::EaseToward(s.YVel, s.YTargetVel, kSwarmEase);
}

bool SwarmSting(rt::Instance& self, SwarmRecord& s, Player& hero) {
  // Immunity is tested here as well as in ContactDamage, because the rest and the jump home happen
  // first and must not occur without a hit.
  if (rt::Ne(s.TimeDead, 0) || !HeroVulnerable(hero)) return false;
  AddFlash(self.x, self.y);
  AddStarburstEffect(self.x, self.y);
  s.TimeDead = kSwarmRest;
  self.x = s.StartX;
  self.y = s.StartY;
  // The enemy is already home, so the quick starburst appears above home, while the flash above
  // marked the place of the sting.
  ContactDamage(self, hero, {.damage = kSwarmSting});
  return true;
}
