/*
 * Runs the effects that keep their own counters and motion instead of the shared particle record.
 * Create sets up what does not depend on the creator, such as picture and depth; the creator then
 * fills in speeds, angles or counters, Step moves the effect and ends it, and Draw reads the
 * result. Some effects start others: a rocket bursts into fireworks, and a hero's fragment
 * shatters into a flash and fireball fragments. Several steps go on using their fields after
 * Destroy, so an instance must stay valid until its step returns.
 */
#include "effects/timed_effects.h"

#include <algorithm>
#include <cmath>

#include "effects/particles.h"
#include "effects/spawners.h"
#include "levelmap/tile_queries.h"
#include "runtime/core/world.h"
#include "runtime/random.h"
#include "runtime/real.h"
#include "sprite_ids.h"

namespace {

constexpr double kEffectDepth = -10;
constexpr double kCell = 32;

// The cell under the point stops falling things (raw query: solid and
// platform cells only).
bool OnSolid(double y, double x) {
  // The tile queries take y before x, and this helper keeps that order, so calls must pass (y, x).
  const int a = GetAttribAtTile(y, x, AttrQueryRaw);
  return a == AttrSolid || a == AttrPlatform;
}

// Alpha that is full until the counter falls below `over`, then falls with it.
double FadeOver(double counter, double over, double full = 1) {
  // The result goes below zero with the counter, which DrawEffect's clamp to 0..1 absorbs.
  // FadeOver(10, 20, 0.8) gives 0.4, and `over` must not be zero.
  return counter < over ? full * counter / over : full;
}

}  // namespace

// --- spirals -------------------------------------------------------------------

namespace {
constexpr double kSpiralTurn = 7;  // degrees per step, clockwise
constexpr double kSpiralHold = 50;
constexpr double kSpiralFadeIn = 0.02;
constexpr double kSpiralFadeOut = 0.0125;
constexpr double kSpiralStartScale = 0.5;
}  // namespace

// Starts invisible at half size, because Step adds to both values rather than computing them from
// the timer.
template <typename T>
void Spiral<T>::Create() {
  this->sprite_index = spr::PX_SpiralLarge;
  this->depth = kEffectDepth;
  this->image_alpha = 0;
  this->image_xscale = this->image_yscale = kSpiralStartScale;
}

// Grows and brightens before step 50, only turns on step 50 itself, then shrinks and fades until
// the alpha drops below zero. With the timer starting at 0, 49 steps of 0.02 reach 0.98, and 79
// steps of 0.0125 use that up.
template <typename T>
void Spiral<T>::Step() {
  FrameTimer += 1;
  this->image_angle -= kSpiralTurn;
  if (rt::Lt(FrameTimer, kSpiralHold)) {
    this->image_alpha = std::min(1.0, this->image_alpha + kSpiralFadeIn);
    this->image_xscale += T::kScaleStep;
    this->image_yscale += T::kScaleStep;
  } else if (rt::Gt(FrameTimer, kSpiralHold)) {
    this->image_alpha -= kSpiralFadeOut;
    // Shrinking lasts about 30 steps longer than growing did, so the spiral ends smaller than it
    // began. A kScaleStep above about 0.016 would take the scale below zero.
    this->image_xscale -= T::kScaleStep;
    this->image_yscale -= T::kScaleStep;
    if (this->image_alpha < 0) this->Destroy();
  }
}

template <typename T>
void Spiral<T>::Draw() {
  DrawEffectSelf(*this);
}

// The members are defined in this source file, so each spiral kind needs an explicit instantiation
// here for other code to link against them.
template class Spiral<PX_SpiralLarge>;
template class Spiral<PX_SpiralSmall>;
RT_REGISTER_KIND(PX_SpiralLarge);
RT_REGISTER_KIND(PX_SpiralSmall);

// --- the drifting star ------------------------------------------------------------

namespace {
constexpr double kExitStarScale = 0.5;
constexpr double kExitStarFade = 50;  // steps of fading at the end
}  // namespace

void Obj_ExitStar::Create() {
  sprite_index = spr::Obj_ExitStar;
  depth = kEffectDepth;
}
// Moves by the creator's x_delt and y_delt and counts FrameCounter down. The scale is written on
// every step, so a size set by the creator would not last.
void Obj_ExitStar::Step() {
  x += x_delt;
  y += y_delt;
  image_angle -= 1;
  image_xscale = image_yscale = kExitStarScale;
  FrameCounter -= 1;
  // The counter is lowered first, so the fade shows from 49 on, at 0.98. The star reaches alpha 0
  // at counter 0 and is destroyed one step later.
  image_alpha = FadeOver(FrameCounter, kExitStarFade);
  if (FrameCounter < 0) Destroy();
}
void Obj_ExitStar::Draw() { DrawEffectSelf(*this); }
RT_REGISTER_KIND(Obj_ExitStar);

// --- the flying picture --------------------------------------------------------------

namespace {
constexpr double kZapTurn = 10;      // degrees per step
constexpr double kZapRate = 0.02;    // of the way per step: 50 steps
constexpr double kZapJitter = 7;     // sparkles within [-7, 8) px of it
constexpr double kZapDepth = -1002;  // over the level's foreground, under the display
}  // namespace

void ZapTo::Create() {
  depth = kZapDepth;
  // Only a default picture: Draw uses ZapSprite and RealScale, not sprite_index and the image
  // scales, so the creator chooses the look through those fields.
  ZapSprite = spr::Obj_ExitStar;
}
void ZapTo::Step() {
  image_angle += kZapTurn;
  const rt::View& v = rt::W().View0();
  // Start and target are positions within the view. Adding the view's corner on every step keeps
  // the flight steady on the display while the level scrolls beneath it.
  x = StartX + (TargetX - StartX) * lerpval + v.x;
  y = StartY + (TargetY - StartY) * lerpval + v.y;
  lerpval += kZapRate;
  // The sparkles are placed in room coordinates and do not follow the view, so they stay behind as
  // a trail.
  AddTwinkleEffect(x - kZapJitter + rt::random(2 * kZapJitter + 1),
                   y - kZapJitter + rt::random(2 * kZapJitter + 1));
  if (rt::Ge(lerpval, 1)) Destroy();
}
void ZapTo::Draw() {
  DrawEffect(static_cast<rt::SpriteId>(rt::Whole(ZapSprite)), 0, x, y, RealScale, RealScale,
             image_angle, rt::kWhite, 1);
}
RT_REGISTER_KIND(ZapTo);

// --- bubbles -------------------------------------------------------------------------

namespace {
constexpr double kBubbleTopSpeed = -2;  // px per step, upward
constexpr double kBubbleLift = 0.1;
constexpr double kBubbleAlpha = 0.8;
constexpr double kBubbleFade = 20;
constexpr double kBubbleScaleRange = 5;
constexpr double kBubbleScaleStep = 0.2;
constexpr double kBubbleSmallest = 0.25;
}  // namespace

void PX_Bubble::Create() {
  sprite_index = spr::PX_Bubble;
  depth = kEffectDepth;
  const rt::View& v = rt::W().View0();
  // A bubble made outside the view is dropped at once, before any random number is drawn for its
  // size.
  if (x < v.x || x > v.x + v.w || y < v.y || y > v.y + v.h) {
    Destroy();
    return;
  }
  // The draw of [0, 5) gives a scale from 0.25 to just under 1.25.
  image_xscale = image_yscale = kBubbleScaleStep * rt::random(kBubbleScaleRange) + kBubbleSmallest;
  image_alpha = kBubbleAlpha;
}
void PX_Bubble::Step() {
  FrameCounter -= 1;
  y += Grav;
  // Grav is the vertical speed. From rest it takes about 20 steps of 0.1 to reach the top speed of
  // 2 px upward.
  if (rt::Gt(Grav, kBubbleTopSpeed)) Grav -= kBubbleLift;
  const int anim = GetAnimAtTile(y, x);
  // Zero means no animation on the cell, and the others are numbered from one, hence the test
  // before subtracting. The bubble ends where it meets the water surface, whatever life it has
  // left.
  if (anim > 0 && AnimTypeWaterSurface(anim - 1)) {
    Destroy();
    return;
  }
  image_alpha = FadeOver(FrameCounter, kBubbleFade, kBubbleAlpha);
  if (rt::Le(FrameCounter, 0)) Destroy();
}
void PX_Bubble::Draw() { DrawEffectSelf(*this); }
RT_REGISTER_KIND(PX_Bubble);

// --- the old front end's rising stars -------------------------------------------------

namespace {
constexpr double kStarSizeRange = 5;
constexpr double kStarRiseFactor = 1.1;
constexpr double kStarGone = -50;  // above the top of the screen
constexpr double kStarWobble = 20;
constexpr double kStarWobblePeriod = 100;
}  // namespace

void FrontEndStar::Create() {
  sprite_index = spr::SparkOrb;
  depth = kEffectDepth;
  // One draw in [1, 6) drives speed, size and brightness together, so large stars look nearer.
  StarSize = 1 + rt::random(kStarSizeRange);
}
void FrontEndStar::Step() {
  // With MoveSpeed at 0, a star of size 3 climbs 3 px a step. A positive MoveSpeed slows the
  // climb, and the star ends only above the top of the screen.
  y += MoveSpeed * kStarRiseFactor - StarSize;
  if (y < kStarGone) Destroy();
}
void FrontEndStar::Draw() {
  // The sway of up to 20 px exists only in the drawing; x itself never changes. The same wave
  // makes the size pulse slightly.
  const double wave = std::sin((x + y) / kStarWobblePeriod);
  const double s = StarSize / 8 + 0.12 * (0.5 + 0.1 * wave);
  DrawEffect(sprite_index, 0, x + kStarWobble * wave, y, s, s, y / 3, rt::kWhite,
             0.05 + StarSize / 7, rt::BlendMode::Additive);
}
RT_REGISTER_KIND(FrontEndStar);

// --- fireball fragments ------------------------------------------------------------------

namespace {
constexpr double kFragmentFall = 0.4;
constexpr double kFragmentTurn = 2.5;
constexpr double kFragmentFade = 20;
}  // namespace

void PX_FireBallDeath::Create() {
  sprite_index = spr::PX_FireBallDeath;
  depth = kEffectDepth;
}
// Grav is the vertical speed and grows by 0.4 a step, so a fragment launched at -5 rises for 13
// steps. It tumbles anticlockwise when flying left and clockwise when flying right.
void PX_FireBallDeath::Step() {
  FrameCounter -= 1;
  if (rt::Le(FrameCounter, 0)) Destroy();
  x += XVel;
  y += Grav;
  Grav += kFragmentFall;
  if (XVel < 0) image_angle += kFragmentTurn;
  if (XVel > 0) image_angle -= kFragmentTurn;
}
void PX_FireBallDeath::Draw() {
  // The fade is worked out at the draw, so image_alpha has no effect on this fragment.
  DrawEffect(sprite_index, 0, x, y, image_xscale, image_yscale, image_angle, image_blend,
             FadeOver(FrameCounter, kFragmentFade));
}
RT_REGISTER_KIND(PX_FireBallDeath);

// --- the hero's death fragments -----------------------------------------------------------

namespace {
constexpr double kDeathFall = 0.3;
constexpr double kDeathPictureTurn = 135;  // the picture's own heading
constexpr double kDeathFade = 25;
constexpr double kDeathSwing = 2.5;  // degrees per step toward the travel
constexpr double kDeathSwingLimit = 170;
}  // namespace

void PX_PlayerFireballDeath::Create() {
  sprite_index = spr::PX_PlayerFireballDeath;
  depth = kEffectDepth;
}
void PX_PlayerFireballDeath::Step() {
  x += XVel;
  y += YVel;
  YVel += kDeathFall;
  // The picture is always derived from Ang, using its value before this step's swing.
  image_angle = Ang - kDeathPictureTurn;
  FrameCounter -= 1;
  if (FrameCounter < kDeathFade) image_alpha = FrameCounter / kDeathFade;
  if (rt::Le(FrameCounter, 0)) Destroy();
  // A fragment moving right turns clockwise and one moving left anticlockwise, tipping from up
  // toward down until the limit. One thrown straight up has no XVel and keeps its heading.
  if (XVel > 0 && Ang > -kDeathSwingLimit) Ang -= kDeathSwing;
  if (XVel < 0 && Ang < kDeathSwingLimit) Ang += kDeathSwing;
  // Shatters on the ground, even on the step its life ends.
  if (OnSolid(y, x)) {
    // The chain stops here, since fireball fragments make nothing further: nine hero fragments
    // give at most nine flashes and 36 fragments.
    AddDeathFlash(x, y);
    AddFireBallDeath(x, y);
    Destroy();
  }
}
void PX_PlayerFireballDeath::Draw() { DrawEffectSelf(*this); }
RT_REGISTER_KIND(PX_PlayerFireballDeath);

// --- fireworks and rockets ------------------------------------------------------------------

namespace {

constexpr double kFireworkPull = 0.3;  // the pull grows by this a step
constexpr double kFireworkMaxPull = 3;
constexpr double kFireworkFade = 50;
constexpr double kRocketPull = 0.3;
constexpr double kRocketAlpha = 0.5;

// Both trail points start on the instance, so a draw before the first step does not put them
// elsewhere.
template <typename T>
void StartTrail(T& self) {
  self.LastX = self.LastX2 = self.x;
  self.LastY = self.LastY2 = self.y;
}

// Must run before the position changes, and the older point must be copied first; otherwise both
// points would hold the same place.
template <typename T>
void MoveTrail(T& self) {
  self.LastX2 = self.LastX;
  self.LastY2 = self.LastY;
  self.LastX = self.x;
  self.LastY = self.y;
}

// The trail is drawn at full alpha and does not fade with its owner.
template <typename T>
void DrawTrail(const T& self) {
  DrawEffect(spr::Spr_SphereParticle, 0, self.LastX, self.LastY, 1, 1, 0, rt::kWhite, 1);
  DrawEffect(spr::Spr_SphereParticle, 0, self.LastX2, self.LastY2, 1, 1, 0, rt::kWhite, 1);
}

}  // namespace

void Firework::Create() {
  sprite_index = spr::Firework;
  depth = kEffectDepth;
  StartTrail(*this);
}
void Firework::Step() {
  MoveTrail(*this);
  TimeAlive -= 1;
  // Speeds and pull are applied at half value: an XVec of 15 moves 7.5 px a step. The pull itself
  // grows from step to step up to 3, so the fall sets in gradually.
  x += XVec / 2;
  y += YVec / 2;
  YVec += Grav / 2;
  Grav = std::min(kFireworkMaxPull, Grav + kFireworkPull);
  if (TimeAlive < 0) Destroy();
}
void Firework::Draw() {
  DrawEffect(sprite_index, 0, x, y, image_xscale, image_yscale, image_angle, image_blend,
             FadeOver(TimeAlive, kFireworkFade));
  DrawTrail(*this);
}
RT_REGISTER_KIND(Firework);

void Rocket::Create() {
  sprite_index = spr::Rocket;
  depth = kEffectDepth;
  StartTrail(*this);
}
void Rocket::Step() {
  MoveTrail(*this);
  y += Grav;
  x += XVec;
  Grav += kRocketPull;
  // Grav is the rocket's vertical speed and has to start negative. From -9 it climbs for about 30
  // steps and bursts at the top; a start at zero or above bursts on the first step.
  if (rt::Ge(Grav, 0)) {
    AddFireworkBurst(x, y);
    Destroy();
    return;
  }
  image_alpha = kRocketAlpha;
}
void Rocket::Draw() {
  DrawEffectSelf(*this);
  DrawTrail(*this);
}
RT_REGISTER_KIND(Rocket);

// --- pinata halves ---------------------------------------------------------------------------

namespace {
constexpr double kPinataFall = 0.4;
constexpr double kPinataMaxFall = 13;
constexpr double kPinataSpinDivisor = 6;
constexpr double kPinataGone = 8192;  // twice the height of a level
constexpr double kPinataScale = 0.5;
}  // namespace

void Pinata_bit::Create() { depth = kEffectDepth; }
void Pinata_bit::Step() {
  y += Grav;
  x += XVel;
  // The spin follows the sideways speed: an XVel of 3 turns the half by -0.5 degrees a step, and a
  // half falling straight down does not turn.
  AngRot -= XVel / kPinataSpinDivisor;
  Grav = std::min(kPinataMaxFall, Grav + kPinataFall);
  // The halves ignore the level's cells, so this depth is the only thing that ends them.
  if (y > kPinataGone) Destroy();
}
void Pinata_bit::Draw() {
  DrawEffect(rt::Eq(Type, 1) ? spr::Pinata_rightside : spr::Pinata_leftside, 0, x, y, kPinataScale,
             kPinataScale, AngRot, rt::kWhite, 1);
}
RT_REGISTER_KIND(Pinata_bit);

// --- poofs -----------------------------------------------------------------------------------

namespace {
constexpr double kPoofStepsAFrame = 4;
constexpr double kPoofLife = 24;
constexpr rt::Colour kPoofOrange = 4235519;
}  // namespace

void Particle_Poof::Create() {
  sprite_index = spr::Spr_Poof;
  depth = kEffectDepth;
}
void Particle_Poof::Step() {
  FrameCounter += 1;
  // Four steps a frame over a life of 24 shows frames 0 to 5.
  image_index = std::floor(FrameCounter / kPoofStepsAFrame);
  // Counted in fractional steps: it ends once the counter reaches or passes
  // its life.
  if (rt::Ge(FrameCounter, kPoofLife)) Destroy();
}
void Particle_Poof::Draw() {
  // A negative counter works as a delay: a poof started at -8 stays unseen for 8 steps and then
  // plays in full.
  if (FrameCounter < 0) return;
  DrawEffect(sprite_index, std::floor(FrameCounter / kPoofStepsAFrame), x, y, 1, 1, 0, kPoofOrange,
             1);
}
RT_REGISTER_KIND(Particle_Poof);

// --- blood drops -----------------------------------------------------------------------------

namespace {
constexpr double kBloodDepth = 20;
constexpr double kBloodFall = 0.4;
constexpr double kBloodMaxFall = 15;
constexpr double kBloodStuckLonger = 50;  // steps a stuck drop adds to its life
constexpr double kBloodFlyScale = 0.6;
constexpr double kBloodSplatX = 0.9, kBloodSplatY = 0.4;
constexpr double kBloodFade = 20;
}  // namespace

void Particle_BloodDrop::Create() {
  sprite_index = spr::Spr_SphereParticle;
  depth = kBloodDepth;
}
// While Move is 1 the drop flies, with YVel as the constant throw and Grav as the growing fall
// added to it. Once stuck, it only counts down its life.
void Particle_BloodDrop::Step() {
  if (rt::Eq(Move, 1)) {
    const double oldy = y;
    x += XVel;
    y += YVel + Grav;
    Grav = std::min(kBloodMaxFall, Grav + kBloodFall);
    const bool solid = OnSolid(y, x);
    // Upward motion is tested first because a ceiling and a floor need opposite edges of the cell.
    // A drop at y 70 goes to 96, the lower edge of the cell from 64 to 96, and falls on from
    // there.
    if (solid && y < oldy) {
      // Hit a ceiling: it drops on from the cell's underside.
      y = std::floor((y + kCell) / kCell) * kCell;
      Grav = kBloodFall;
      XVel = YVel = 0;
    } else if (solid) {
      Move = 0;
      XVel = YVel = Grav = 0;
      // Rounds down to the cell's top edge, so a drop that sank to y 100 lies at 96.
      y = std::floor(y / kCell) * kCell;
      Lifetime += kBloodStuckLonger;
    }
  }
  Lifetime -= 1;
  if (Lifetime < 0) Destroy();
}
void Particle_BloodDrop::Draw() {
  const auto tint = static_cast<rt::Colour>(rt::Whole(BloodCol));
  if (rt::Eq(Move, 1)) {
    DrawEffect(sprite_index, 0, x, y, kBloodFlyScale, kBloodFlyScale, 0, tint, 1);
  } else {
    // A stuck drop is drawn flat, one pixel above the edge, and fades over its last 20 steps; a
    // drop still flying is drawn at full alpha until it ends.
    DrawEffect(sprite_index, 0, x, y - 1, kBloodSplatX, kBloodSplatY, 0, tint,
               FadeOver(Lifetime, kBloodFade));
  }
}
RT_REGISTER_KIND(Particle_BloodDrop);
