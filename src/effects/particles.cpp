#include "effects/particles.h"

#include <algorithm>
#include <cmath>

#include "levelmap/tile_queries.h"
#include "runtime/clock.h"
#include "runtime/real.h"
#include "sprite_ids.h"
#include "state/audio.h"
#include "state/global_state.h"
#include "state/services.h"

// --- drawing ------------------------------------------------------------------

void DrawEffect(rt::SpriteId sprite, double frame, double x, double y, double xscale, double yscale,
                double angle, rt::Colour colour, double alpha, rt::BlendMode mode) {
  if (!rt::Sprites().Get(sprite)) return;  // no picture (or a field holding no sprite)
  rt::Renderer& r = rt::GetRenderer();
  if (mode != rt::BlendMode::Normal) r.SetBlendMode(mode);
  r.DrawSprite(sprite, std::isfinite(frame) ? std::floor(frame) : 0, x, y, xscale, yscale, angle,
               colour, std::clamp(std::isnan(alpha) ? 0.0 : alpha, 0.0, 1.0));
  if (mode != rt::BlendMode::Normal) r.SetBlendMode(rt::BlendMode::Normal);
}

void DrawEffectSelf(const rt::Instance& self, rt::BlendMode mode) {
  DrawEffect(self.sprite_index, self.image_index, self.x, self.y, self.image_xscale,
             self.image_yscale, self.image_angle, self.image_blend, self.image_alpha, mode);
}

// --- the record -----------------------------------------------------------------

namespace {

constexpr double kParticleDepth = -10;

}  // namespace

void GeneralParticleSetup(rt::Instance& self, ParticleRecord& p) {
  p = ParticleRecord{};
  self.depth = kParticleDepth;
  self.image_alpha = 1;
  self.image_xscale = self.image_yscale = 1;
  self.image_angle = 0;
}

void GeneralParticleProcess(rt::Instance& self, ParticleRecord& p) {
  if (p.Px_Type == 0) {
    self.x += p.XVel;
    self.y += p.Grav;
    p.Grav += p.RateOfGrav;
  }
  if (p.Px_ScaleRate != 0) {
    self.image_xscale += p.Px_ScaleRate;
    self.image_yscale += p.Px_ScaleRate;
  }
  if (p.RotateWithXVel != 0) self.image_angle -= p.XVel * p.RotateWithXVel;
  if (p.Px_Type == 1) self.image_angle -= p.RotateWithXVel;
  if (p.Px_Timer < p.Px_FadeAt) self.image_alpha = std::max(0.0, self.image_alpha - p.Px_FadeBy);
  p.Px_Timer -= 1;
  if (p.Px_Timer <= 0) self.Destroy();
}

// --- plain particles --------------------------------------------------------------

rt::SpriteId PX_Spark::Picture() { return spr::PX_Spark; }
RT_REGISTER_KIND(PX_Spark);

rt::SpriteId PX_MiniSpiral::Picture() { return spr::PX_MiniSpiral; }
RT_REGISTER_KIND(PX_MiniSpiral);

rt::SpriteId PX_InstFlash::Picture() { return spr::PX_InstFlash; }
RT_REGISTER_KIND(PX_InstFlash);

rt::SpriteId PX_InstFlashFront::Picture() { return spr::PX_InstFlash; }
RT_REGISTER_KIND(PX_InstFlashFront);

rt::SpriteId PX_Starburst::Picture() { return spr::PX_Starburst; }
RT_REGISTER_KIND(PX_Starburst);

// --- the rising arrow ---------------------------------------------------------------

namespace {
constexpr double kArrowAngle = 90;  // the picture points right; drawn pointing up
}  // namespace

rt::SpriteId PX_uparrow::Picture() { return spr::PX_uparrow; }
void PX_uparrow::Draw() {
  DrawEffect(sprite_index, image_index, x, y, image_xscale, image_yscale, kArrowAngle, image_blend,
             image_alpha, kBlend);
}
RT_REGISTER_KIND(PX_uparrow);

// --- the explosion cloud -----------------------------------------------------------

namespace {
constexpr double kExplodeFrames = 9;
constexpr double kExplodeTimer = 100;  // the timer over which all nine frames play
constexpr double kExplodeAlpha = 0.5;
}  // namespace

rt::SpriteId PX_Explode::Picture() { return spr::PX_Explode; }
void PX_Explode::Step() {
  Px_Timer -= 1;
  image_xscale = image_yscale = 1;
  image_index =
      std::max(0.0, kExplodeFrames - 1 - std::floor(Px_Timer * kExplodeFrames / kExplodeTimer));
  image_alpha = kExplodeAlpha;
  if (Px_Timer <= 0) Destroy();
}
RT_REGISTER_KIND(PX_Explode);

// --- splash drops ---------------------------------------------------------------------

namespace {
constexpr rt::Colour kDripRed = 255;
constexpr double kDripScale = 0.3;
constexpr double kBlobFrame = 4;  // the round droplet of the blob's wobble
constexpr double kBigDropScale = 0.9;
}  // namespace

rt::SpriteId PX_RedDrip::Picture() { return spr::Spr_Splatter; }
void PX_RedDrip::Draw() {
  DrawEffect(sprite_index, 0, x, y, kDripScale, kDripScale, 0, kDripRed, image_alpha, kBlend);
}
RT_REGISTER_KIND(PX_RedDrip);

rt::SpriteId PX_WaterDrip::Picture() { return spr::Spr_Waterblob; }
void PX_WaterDrip::Draw() {
  DrawEffect(sprite_index, kBlobFrame, x, y, kBigDropScale, kBigDropScale, image_angle, rt::kWhite,
             image_alpha, kBlend);
}
RT_REGISTER_KIND(PX_WaterDrip);

rt::SpriteId PX_WaterDrip2::Picture() { return spr::Spr_Waterblob; }
void PX_WaterDrip2::Draw() {
  DrawEffect(sprite_index, kBlobFrame, x, y, 1, 1, -image_angle, rt::kWhite, image_alpha, kBlend);
}
RT_REGISTER_KIND(PX_WaterDrip2);

// --- coins and combo tokens ---------------------------------------------------------

namespace {

constexpr double kTurnFrames = 8;
constexpr double kCell = 32;
constexpr double kCeilingProbe = 10;   // px above the centre: the top of the coin
constexpr double kSlowestBounce = -1;  // a floor bounce rises at least this fast
constexpr double kSlowestTurn = 1;     // slower off a ceiling, the coin ends
constexpr double kFloorGap = 0.001;    // left between a bounced coin and its floor

bool Stops(double y, double x) {
  const int a = GetAttribAtTile(y, x, AttrQueryRaw);
  return a == AttrSolid || a == AttrPlatform;
}

}  // namespace

void CoinTurnAndBounce(rt::Instance& self, ParticleRecord& p, bool upright) {
  self.image_index = std::fmod(std::floor(p.Px_Timer / 2), kTurnFrames);
  if (self.image_index < 0) self.image_index += kTurnFrames;
  if (upright) self.image_angle = 0;
  // The speed is a sum of steps of 0.4: at the top of a climb it is 0 and
  // after fifteen steps from -7 it is -1, within rounding.
  if (rt::Gt(p.Grav, 0)) {
    if (!Stops(self.y, self.x)) return;
    p.Grav = -p.Grav / 2;
    if (p.Grav > kSlowestBounce) p.Grav = kSlowestBounce;
    self.y = std::floor(self.y / kCell) * kCell - kFloorGap;
    PlaySFX(Sfx::CoinBounce);
  } else if (Stops(self.y - kCeilingProbe, self.x)) {
    p.Grav = -p.Grav;
    self.y = std::floor(self.y / kCell) * kCell + kCell;
    if (rt::Lt(std::fabs(p.Grav), kSlowestTurn)) self.Destroy();
  }
}

rt::SpriteId PX_BlueCoin::Picture() { return spr::PX_BlueCoin; }
RT_REGISTER_KIND(PX_BlueCoin);

rt::SpriteId PX_2x::Picture() { return spr::PX_2x; }
RT_REGISTER_KIND(PX_2x);

rt::SpriteId PX_3x::Picture() { return spr::PX_3x; }
RT_REGISTER_KIND(PX_3x);

rt::SpriteId PX_4x::Picture() { return spr::PX_4x; }
void PX_4x::Create() {
  BouncingParticle<PX_4x>::Create();
  SteamAwardAchievement(Ach5xMonsterBounce);
}
RT_REGISTER_KIND(PX_4x);

// --- the dust puff -------------------------------------------------------------------

namespace {
constexpr double kPuffLife = 25;  // the timer its frames are counted from
constexpr double kPuffStepsAFrame = 3;
constexpr double kPuffFramedSteps = 15;  // then it holds its last frame
constexpr double kPuffLastFrame = 4;
}  // namespace

rt::SpriteId PX_PuffDust::Picture() { return spr::PX_PuffDust; }
void PX_PuffDust::Step() {
  GeneralParticleProcess(*this, *this);
  const double age = kPuffLife - Px_Timer;
  // A puff given a longer life than usual holds its first frame meanwhile.
  image_index = age < kPuffFramedSteps ? std::max(0.0, age / kPuffStepsAFrame) : kPuffLastFrame;
}
RT_REGISTER_KIND(PX_PuffDust);

// --- the comic flash --------------------------------------------------------------------

namespace {
constexpr double kPowLife = 20;  // the word grows from scale 1 to 2 over this
constexpr double kPowTilt = 3;   // degrees of tilt per step of timer left
constexpr double kPowTiltEnd = -10;
}  // namespace

rt::SpriteId PX_PowFlash::Picture() { return spr::PX_PowFlash; }
void PX_PowFlash::Create() {
  Particle<PX_PowFlash>::Create();
  // An even pick: the lowest bit of the last frame's length.
  Word = (rt::GetClock().FrameMicros() & 1) == 0 ? spr::Spr_Pow : spr::Spr_Biff;
}
void PX_PowFlash::Draw() {
  DrawEffectSelf(*this, kBlend);
  const double s = 1 + (kPowLife - Px_Timer) / kPowLife;
  DrawEffect(Word, 0, x, y, s, s, kPowTilt * Px_Timer + kPowTiltEnd, rt::kWhite, image_alpha,
             kBlend);
}
RT_REGISTER_KIND(PX_PowFlash);

// --- the sparkle ---------------------------------------------------------------------------

namespace {
constexpr double kTwinkleLife = 50;   // steps
constexpr double kTwinkleFlare = 6;   // steps to full size; then it shrinks away
constexpr double kTwinkleFrames = 4;  // a glint cycle, a frame every 3 steps
constexpr double kTwinkleStepsAFrame = 3;
constexpr double kTwinkleRise = 0.25;  // px per step
constexpr double kTwinkleSpin = 4;     // degrees per step
constexpr double kTwinkleScale = 0.8;
constexpr double kTwinkleFirstScale = 0.15;
constexpr double kTwinkleDepth = -10;
}  // namespace

void PX_Twinkle::Create() {
  sprite_index = spr::PX_Twinkle;
  depth = kTwinkleDepth;
  image_xscale = image_yscale = kTwinkleFirstScale;
}
void PX_Twinkle::Step() {
  FrameCounter += 1;
  y -= kTwinkleRise;
  image_angle += kTwinkleSpin;
  // Flares up quickly, then shrinks and fades over the rest of its life.
  const double rest =
      std::clamp((FrameCounter - kTwinkleFlare) / (kTwinkleLife - kTwinkleFlare), 0.0, 1.0);
  const double grow = std::min(1.0, FrameCounter / kTwinkleFlare);
  image_xscale = image_yscale = kTwinkleScale * grow * (1 - rest);
  image_alpha = 1 - rest * rest;
  image_index = std::fmod(std::floor(FrameCounter / kTwinkleStepsAFrame), kTwinkleFrames);
  if (rt::Ge(FrameCounter, kTwinkleLife)) Destroy();
}
void PX_Twinkle::Draw() { DrawEffectSelf(*this, rt::BlendMode::Additive); }
RT_REGISTER_KIND(PX_Twinkle);
