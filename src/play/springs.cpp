#include "play/springs.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "effects/particles.h"
#include "levelmap/attr_codes.h"
#include "levelmap/camera.h"
#include "play/football.h"
#include "runtime/core/world.h"
#include "runtime/random.h"
#include "runtime/real.h"
#include "runtime/video/renderer.h"
#include "sprite_ids.h"
#include "state/audio.h"
#include "state/global_state.h"
#include "state/services.h"

namespace {

constexpr double kFeetDY = 32;         // the hero's feet below its y
constexpr double kSpringDrawDY = -1;   // both springs draw 1 px above their position
constexpr double kSomersault = 360;    // degrees of the throw's spin
constexpr double kSomersaultRate = 8;  // degrees per step: too slow to count as a held jump
constexpr double kVantorpThrow = -15;  // the cap skin's throw, for both springs
constexpr double kVantorpGlow = 40;    // steps of SpecialThing it gives
constexpr double kCountEnds = 12;      // the launch count ends at 24 steps (12 frame pairs)
constexpr double kTopFrame = 6;        // the frames run 6 down to 0 and back

// Starts a launch: the count, the shake and the somersault; the throw is the
// caller's.
void Launch(SpringRecord& s, Player& hero, double grav) {
  s.TouchMode = 1;
  s.CurrentAnimationFrame = 0;
  AddScreenShake();
  hero.Grav = grav;
  hero.MyRotation = kSomersault;
  hero.MyRotationspeed = kSomersaultRate;
}

bool Vantorp() { return G().PlayerSkin == static_cast<double>(SkinVantorp); }

// One step of the launch count; the frame it shows. true in the step it ends.
bool CountLaunch(SpringRecord& s, double& frame) {
  s.CurrentAnimationFrame += 1;
  const double k = std::floor(s.CurrentAnimationFrame / 2);
  frame = std::fabs(k - kTopFrame);
  if (k < kCountEnds) return false;
  s.TouchMode = 0;
  return true;
}

// Feet within [top, top + depth).
bool FeetIn(const rt::Instance& spring, const Player& hero, double depth) {
  const double feet = hero.y + kFeetDY;
  return rt::Ge(feet, spring.y) && rt::Lt(feet, spring.y + depth);
}

}  // namespace

// --- the plain spring -------------------------------------------------------

namespace {

constexpr double kBouncyWindow = 10;
constexpr double kBouncyThrow = -12.6;
constexpr double kBouncyRestFrame = 5;

}  // namespace

void SPRING_BOUNCY::Create() {
  sprite_index = spr::Spr_Spring;
  image_index = kBouncyRestFrame;
}

void SPRING_BOUNCY::Step() {
  if (TouchMode == 0) {
    image_index = kBouncyRestFrame;
    return;
  }
  CountLaunch(*this, image_index);
}

void SPRING_BOUNCY::OnPlayer(Player& hero) {
  if (TouchMode != 0 || !FeetIn(*this, hero, kBouncyWindow)) return;
  if (Vantorp()) {
    Launch(*this, hero, kVantorpThrow);
    hero.SpecialThing = kVantorpGlow;
    SteamAwardAchievement(AchVantorp);
  } else {
    Launch(*this, hero, kBouncyThrow);
  }
  PlaySFX(Sfx::Boing);
}

void SPRING_BOUNCY::Draw() {
  rt::GetRenderer().DrawSprite(sprite_index, image_index, x, y + kSpringDrawDY, image_xscale,
                               image_yscale, image_angle, image_blend, image_alpha);
}
RT_REGISTER_KIND(SPRING_BOUNCY);

// --- the light-shaft spring -------------------------------------------------

namespace {

constexpr double kShaftWindow = 50;
constexpr double kShaftThrow = -12;
constexpr double kShaftDepth = -4;  // over the hero
constexpr double kNearWithin = 100;
constexpr double kNearMax = 30;     // steps the arrows keep rising after everyone left
constexpr double kArrowEvery = 32;  // steps; a power of two, the counter wraps by a mask
constexpr double kArrowDY = 15;

// The gap from the spring's box to the nearer of the hero and the ball.
double NearestGap(const rt::Instance& spring) {
  const rt::Box mine = spring.GetBox();
  double d = std::numeric_limits<double>::infinity();
  if (const Player* hero = rt::W().First<Player>()) d = rt::Gap(mine, hero->GetBox());
  if (const Obj_Football* ball = rt::W().First<Obj_Football>())
    d = std::min(d, rt::Gap(mine, ball->GetBox()));
  return d;
}

void RiseArrow(double x, double y) {
  auto* a = rt::W().Create<PX_uparrow>(x, y);
  a->XVel = 0;
  a->Grav = 0;
  a->RateOfGrav = -0.2;  // rising ever faster
  a->Px_Timer = 50 + rt::random(20);
  a->RotateWithXVel = 0;
  a->Px_FadeAt = 25;
  a->Px_FadeBy = 0.04;
  a->image_alpha = 0.5;
  a->image_xscale = a->image_yscale = 0.35;
}

}  // namespace

void SPRING_BOUNCY_LIGHTSHAFT::Create() {
  sprite_index = spr::Spr_SpringLightShaft;
  image_index = kTopFrame;
  depth = kShaftDepth;
}

void SPRING_BOUNCY_LIGHTSHAFT::Step() {
  double frame = 0;
  if (TouchMode != 0 && CountLaunch(*this, frame)) CurrentAnimationFrame = 0;
  const double d = NearestGap(*this);
  PlayerNear = d < kNearWithin ? std::min(PlayerNear + 1, kNearMax) : std::max(PlayerNear - 1, 0.0);
  ArrowRush = rt::BitAnd(ArrowRush + 1, kArrowEvery - 1);
  if (ArrowRush == 0 && PlayerNear != 0) RiseArrow(x, y + kArrowDY);
}

void SPRING_BOUNCY_LIGHTSHAFT::OnPlayer(Player& hero) {
  if (TouchMode != 0 || hero.Landed != 0 || !FeetIn(*this, hero, kShaftWindow)) return;
  Launch(*this, hero, Vantorp() ? kVantorpThrow : kShaftThrow);
  if (Vantorp()) hero.SpecialThing = kVantorpGlow;
}

void SPRING_BOUNCY_LIGHTSHAFT::Draw() {
  image_index = kTopFrame;
  rt::GetRenderer().DrawSprite(sprite_index, image_index, x, y + kSpringDrawDY, image_xscale,
                               image_yscale, image_angle, image_blend, image_alpha);
}
RT_REGISTER_KIND(SPRING_BOUNCY_LIGHTSHAFT);

// --- the invisible platform -------------------------------------------------

namespace {

constexpr double kCell = 32;
constexpr double kFadeOut = 0.05;  // per step
constexpr double kFadeIn = 0.1;    // per step of touch while stood on
constexpr double kTwinkleBelow = 0.6;
constexpr double kBelowBy = 26;  // the hero's y less this must lie above the platform's
constexpr double kFrames = 8;
constexpr double kFrameRate = 0.5;  // frames per step

// The platform's own cell, when it lies inside the map.
int32_t* OwnCell(const rt::Instance& self) {
  if (!(self.x >= 0 && self.x < kMapCols * kCell && self.y >= 0 && self.y < kMapRows * kCell))
    return nullptr;
  const auto row = static_cast<size_t>(std::floor(self.y / kCell));
  const auto col = static_cast<size_t>(std::floor(self.x / kCell));
  return &G().AttrArray[row][col];
}

}  // namespace

void MagicInvisiblePlatform::Create() {
  sprite_index = spr::Spr_InvisiblePlatform;
  alpha_boof = 0;
  AnimationFrame = 0;
}

void MagicInvisiblePlatform::Step() {
  if (int32_t* cell = OwnCell(*this)) {
    if (rt::Gt(alpha_boof, 0)) alpha_boof -= kFadeOut;
    *cell = AttrEmpty;
  }
  AnimationFrame += kFrameRate;
  if (AnimationFrame >= kFrames) AnimationFrame -= kFrames;
}

void MagicInvisiblePlatform::OnPlayer(Player& hero) {
  if (hero.y - kBelowBy < y && hero.Landed == 1) {
    if (rt::Eq(alpha_boof, 0)) SteamStat_Platforms();  // a fresh reveal
    if (rt::Lt(alpha_boof, kTwinkleBelow))
      rt::W().Create<PX_Twinkle>(x + rt::random(kCell), y + rt::random(3));
    alpha_boof = std::min(alpha_boof + kFadeIn, 1.0);
  }
  if (int32_t* cell = OwnCell(*this)) *cell = AttrPlatform;
}

void MagicInvisiblePlatform::Draw() {
  if (rt::Eq(alpha_boof, 0)) return;
  // Neighbouring platforms shimmer out of step.
  const double o = std::fmod(std::floor(y / 16) + std::floor(x / 16), kFrames);
  const double frame = std::fmod(std::floor(AnimationFrame) + o, kFrames);
  rt::GetRenderer().DrawSprite(sprite_index, frame, x, y, 1, 1, 0, rt::kWhite, alpha_boof);
}
RT_REGISTER_KIND(MagicInvisiblePlatform);
