/*
 * Moves, ages and draws short-lived visual effects, each of which removes itself. Create sets
 * picture and depth, and the creator may then overwrite fields before the first Step. Step moves
 * the instance, advances its own counter and calls Destroy at the end of its life; the lens flare
 * has no Step and ends in Draw instead. Most drawing goes through DrawEffect, which skips a
 * missing sprite and clamps alpha to 0 to 1, so the steps here may compute values slightly outside
 * that range.
 */
#include "effects/labels.h"

#include <algorithm>
#include <cmath>

#include "effects/particles.h"
#include "effects/spawners.h"
#include "effects/timed_effects.h"
#include "levelmap/tile_queries.h"
#include "runtime/core/world.h"
#include "runtime/os/platform.h"
#include "runtime/random.h"
#include "runtime/real.h"
#include "sprite_ids.h"
#include "state/audio.h"
#include "state/global_state.h"

namespace {
constexpr double kEffectDepth = -10;
constexpr double kCell = 32;
}  // namespace

// --- score labels ----------------------------------------------------------------

namespace {
constexpr double kLabelFrames = 4;
constexpr double kLabelStepsAFrame = 4;
constexpr double kBonusGrowth = 0.01;  // of scale per step
constexpr double kBonusFade = 40;      // steps of fading at the end
}  // namespace

template <typename T>
void FloatyLabel<T>::Create() {
  this->sprite_index = T::Picture();
  this->depth = kEffectDepth;
}

template <typename T>
void FloatyLabel<T>::Step() {
  // Speed changes before the move, so the first step already rises by 0.05 times kRise. Over its
  // 70 steps the points label climbs about 124 px.
  Grav += RateOfChange;
  this->y += T::kRise * Grav;
  FloatyTimer -= 1;
  // The timer counts down, so the four frames play backwards: 69 / 4 floors to 17 and gives frame
  // 1, and 67 / 4 floors to 16 and gives frame 0.
  this->image_index = std::fmod(std::floor(FloatyTimer / kLabelStepsAFrame), kLabelFrames);
  // fmod keeps the sign of its first operand, so a timer that ends below zero would otherwise give
  // a negative frame.
  if (this->image_index < 0) this->image_index += kLabelFrames;
  if constexpr (T::kGrowsAndFades) {
    this->image_xscale += kBonusGrowth;
    this->image_yscale += kBonusGrowth;
    this->image_alpha = FloatyTimer < kBonusFade ? FloatyTimer / kBonusFade : 1;
  }
  if (rt::Le(FloatyTimer, 0)) {
    AddStarburstEffectQuick(this->x, this->y);
    AddPuffDust(this->x, this->y);
    this->Destroy();
  }
}

template <typename T>
void FloatyLabel<T>::Draw() {
  DrawEffectSelf(*this);
}

// The template's bodies live only in this source file, so a new label type needs its own
// instantiation here or its users fail to link.
template class FloatyLabel<FloatyPoints100>;
template class FloatyLabel<FloatyBonus>;

rt::SpriteId FloatyPoints100::Picture() { return spr::Floaty100; }
RT_REGISTER_KIND(FloatyPoints100);

rt::SpriteId FloatyBonus::Picture() { return spr::FloatyBonus; }
void FloatyBonus::Create() {
  // This override hides the template's Create, so it must call it to get the picture and depth.
  FloatyLabel<FloatyBonus>::Create();
  PlaySFX(Sfx::BonusBing);
}
RT_REGISTER_KIND(FloatyBonus);

// --- bonus stars -------------------------------------------------------------------

namespace {
constexpr double kStarLife = 75;
constexpr double kStarScaleDivisor = 120;  // scale 0.625 at the start
}  // namespace

void SuperStarburstStar::Create() {
  sprite_index = spr::SuperStarburstStar;
  depth = kEffectDepth;
}
void SuperStarburstStar::Step() {
  x += xvec;
  y += yvec;
  image_angle = rot;
  // Scale and alpha are taken before the countdown, so the first step shows 75 / 120 = 0.625 at
  // full alpha, and both shrink in proportion to the life left.
  image_xscale = image_yscale = Lifetime / kStarScaleDivisor;
  image_alpha = Lifetime / kStarLife;
  Lifetime -= 1;
  if (rt::Le(Lifetime, 0)) Destroy();
}
void SuperStarburstStar::Draw() { DrawEffectSelf(*this); }
RT_REGISTER_KIND(SuperStarburstStar);

// --- flying body parts -----------------------------------------------------------------

namespace {
constexpr double kBitDepth = -50;  // in front of the particles
constexpr double kBitFall = 0.4;
constexpr double kBitLife = 150;
constexpr double kBitDripEvery = 4;  // steps between blood drops
constexpr double kDripLift = 10;     // a drop is thrown up at up to half this
constexpr double kDripLife = 10, kDripLifeRandom = 25;
constexpr double kDripDepth = 20;
}  // namespace

void ZombieBit::Create() {
  sprite_index = spr::ZombieBit;
  depth = kBitDepth;
}
void ZombieBit::Step() {
  y += Grav;
  Grav += kBitFall;
  image_angle += RotationSpeed;
  x += XVec;
  FrameCounter += 1;
  if (rt::Ge(FrameCounter, kBitLife)) {
    Destroy();
    // Leaves before the drip code, so a bit that has just ended spawns nothing more.
    return;
  }
  if (rt::Eq(std::fmod(FrameCounter, kBitDripEvery), 0)) {
    // Fields are set after Create so that they replace the drop's defaults, depth included. The
    // drop keeps half the sideways speed, starts upward at 0 to 5 px per step and lives 10 to 35
    // steps.
    auto* d = rt::W().Create<Particle_BloodDrop>(x, y);
    d->BloodCol = BloodCol;
    d->XVel = XVec / 2;
    d->YVel = -rt::random(kDripLift) / 2;
    d->Lifetime = kDripLife + rt::random(kDripLifeRandom);
    d->depth = kDripDepth;
  }
}
void ZombieBit::Draw() { DrawEffectSelf(*this); }
RT_REGISTER_KIND(ZombieBit);

// --- checkpoint specks ---------------------------------------------------------------------

namespace {
constexpr double kSpeckDepth = 20;
constexpr double kSpeckLift = 0.2;  // it rises ever faster
constexpr double kSpeckLife = 30;
}  // namespace

void FloatyBit::Create() {
  sprite_index = spr::FloatyBit;
  depth = kSpeckDepth;
}
void FloatyBit::Step() {
  // The move uses the speed from before the lift is added, so a speck starting at rest stays level
  // for one step, then rises 0.2, 0.4 and so on.
  y += Grav;
  Grav -= kSpeckLift;
  image_angle += RotationSpeed;
  x += XVec;
  FrameCounter += 1;
  // Counted in fractional steps: it ends once the counter reaches or passes
  // its life.
  if (rt::Ge(FrameCounter, kSpeckLife)) Destroy();
}
void FloatyBit::Draw() { DrawEffectSelf(*this, rt::BlendMode::Subtractive); }
RT_REGISTER_KIND(FloatyBit);

// --- explosions ---------------------------------------------------------------------------

namespace {
constexpr double kBoomStepsAFrame = 4;
constexpr double kBoomLife = 48;
}  // namespace

void Boom::Create() {
  sprite_index = spr::Spr_BombExplode;
  depth = kEffectDepth;
}
void Boom::Step() {
  FrameCounter += 1;
  // The life must stay frame count times steps a frame: the last count drawn is 47, and 47 / 4
  // floors to frame 11, the twelfth.
  if (rt::Ge(FrameCounter, kBoomLife)) Destroy();
}
void Boom::Draw() {
  DrawEffect(sprite_index, std::floor(FrameCounter / kBoomStepsAFrame), x, y, 1, 1, 0, rt::kWhite,
             1);
}
RT_REGISTER_KIND(Boom);

// --- boom debris ----------------------------------------------------------------------------

namespace {
constexpr double kDebrisFade = 20;
constexpr double kDebrisMaxFall = 8;

// Takes the row coordinate first, like the tile query it wraps; swapping the two would test
// another cell.
bool Bounces(double y, double x) {
  const int a = GetAttribAtTile(y, x, AttrQueryCollision);
  return a == AttrSolid || a == AttrPlatform;
}
}  // namespace

void DirectionalParticle::Create() {
  sprite_index = spr::DirectionalParticle;
  depth = kEffectDepth;
}
void DirectionalParticle::Step() {
  x += DirX;
  y += DirY;
  Life -= 1;
  // A life that starts under 20 is never fully opaque: the default 10 shows 9 / 20 = 0.45 after
  // its first step.
  if (Life < kDebrisFade) image_alpha = Life / kDebrisFade;
  if (Bounces(y, x)) {
    // Only the main axis turns back, out of the cell it entered.
    const double left = std::floor(x / kCell) * kCell, top = std::floor(y / kCell) * kCell;
    // Equal speeds count as vertical. Moving right at 6 into x = 70, the cell starts at 64, so x
    // becomes 63 and DirX -6; without the push out, the next step could find it still inside and
    // turn it again.
    if (std::fabs(DirX) > std::fabs(DirY)) {
      x = DirX > 0 ? left - 1 : left + kCell;
      DirX = -DirX;
    } else {
      y = DirY > 0 ? top - 1 : top + kCell;
      DirY = -DirY;
    }
  }
  // This fall is kept apart from DirY, so a bounce doesn't reverse it, and the move it makes is
  // only tested against tiles on the next step.
  Gravity = std::min(kDebrisMaxFall, Gravity + Grav);
  y += Gravity;
  // Zero still counts as alive, so a life of 10 lasts eleven steps.
  if (Life < 0) Destroy();
}
void DirectionalParticle::Draw() { DrawEffectSelf(*this); }
RT_REGISTER_KIND(DirectionalParticle);

// --- the debugging label ----------------------------------------------------------------------

namespace {
constexpr double kDebugLife = 100;
}  // namespace

void PX_DEBUG::Step() {
  Timer += 1;
  if (Timer > kDebugLife) Destroy();
}
void PX_DEBUG::Draw() {
  rt::Renderer& r = rt::GetRenderer();
  constexpr double kOutline[][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
  // Four black copies, each one pixel off, form the outline; the white text must come last to lie
  // on top.
  for (const auto& o : kOutline)
    r.DrawText("DebugFont", x + o[0], y + o[1], DebugText, rt::kBlack, 1, 1, rt::HAlign::Left,
               rt::VAlign::Top);
  r.DrawText("DebugFont", x, y, DebugText, rt::kWhite, 1, 1, rt::HAlign::Left, rt::VAlign::Top);
}
RT_REGISTER_KIND(PX_DEBUG);

// --- the lens flare -----------------------------------------------------------------------------

namespace {

constexpr double kFlareReach = 250;  // px from the view's centre where it vanishes

struct FlarePart {
  rt::SpriteId sprite;
  double along;  // of the offset from the centre: toward it across, away from it down
  double scale;  // plus the distance / 250
  double alpha;  // times the fall-off
};
constexpr FlarePart kFlareParts[] = {{spr::Spr_LF2, -0.4, 0.8, 0.4},
                                     {spr::Spr_LF3, -0.8, 1, 0.4},
                                     {spr::Spr_LF0, -1.2, 1, 0.5},
                                     {spr::Spr_LF0, 0.6, 1, 0.5},
                                     {spr::Spr_LF1, 1.1, 1.3, 0.5}};

bool FlareShows() {
  if (G().gEnhanced != 1) return false;
  switch (rt::Platform()) {
    case rt::PlatformWindows:
    case rt::PlatformMacOS:
    case rt::PlatformLinux:
    case rt::PlatformIOS:
    case rt::PlatformAndroid:
    case rt::PlatformWindowsStore:
      return true;
    default:
      return false;
  }
}

}  // namespace

void LensFlare::Draw() {
  if (FlareShows()) {
    const rt::View& v = rt::W().View0();
    const double vx = x - (v.x + v.w / 2), vy = y - (v.y + v.h / 2);
    const double d = std::hypot(vx, vy);
    // Keeps the fall-off above zero; at 250 px or more nothing is drawn.
    if (d < kFlareReach) {
      const double f = (kFlareReach - d) / kFlareReach;
      const auto tint = static_cast<rt::Colour>(rt::Whole(ColourBlend));
      for (const FlarePart& p : kFlareParts) {
        // For a light 60 px right of and 80 px below the centre, d is 100 and f is 0.6. The first
        // part then lands 24 px left of and 32 px below the light, at scale 0.8 + 0.4 = 1.2 and
        // alpha 0.4 * 0.6 = 0.24. The distance also serves as the angle, so parts turn as the view
        // moves.
        const double s = p.scale + d / kFlareReach;
        DrawEffect(p.sprite, 0, x + p.along * vx, y - p.along * vy, s, s, d, tint, p.alpha * f,
                   rt::BlendMode::Additive);
      }
    }
  }
  // Runs even when nothing was drawn, so a lasting flare needs a new instance for every frame.
  Destroy();
}
RT_REGISTER_KIND(LensFlare);

RT_REGISTER_KIND(Waterfall);
