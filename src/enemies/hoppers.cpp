#include "enemies/hoppers.h"

#include <cmath>

#include "effects/spawners.h"
#include "levelmap/camera.h"
#include "levelmap/level_fields.h"
#include "runtime/core/world.h"
#include "runtime/random.h"
#include "runtime/real.h"
#include "sprite_ids.h"
#include "state/audio.h"
#include "state/device_math.h"

namespace {
constexpr double kAliveDepth = -2;
}  // namespace

// --- the cricket -----------------------------------------------------------------

namespace {

constexpr double kLeapSpeed = -10;  // rises 140 px and is back after 53 steps
constexpr double kLeapGrav = 0.4;
constexpr double kRestSteps = 300;   // between a landing and the next leap
constexpr double kTwitchFrom = 150;  // it twitches while the leap draws near
constexpr double kCricketDeadDepth = -100;
constexpr DeadCycle kCricketCycle{.length = 1400, .spiral_dy = 16, .drift = 0, .spin = 3};
constexpr StompStyle kCricketStomp{.sound = Sfx::Fart, .shake = true};
constexpr double kBallRise = -7;

}  // namespace

void Enemy_JumpingCricket::Create() {
  sprite_index = spr::Spr_Cricket;
  depth = kAliveDepth;
  StartX = x;
  StartY = y;
}

void Enemy_JumpingCricket::Step() {
  // The leap timer and the fall run alive and dead: a stomped cricket still
  // leaps when its time comes, and its body falls by both speeds.
  JumpDelay -= 1;
  if (rt::Eq(JumpDelay, 0)) {
    Grav = kLeapSpeed;
    PlaySFXOnlyOnscreen(x, y, Sfx::Cricket);
  }
  y += Grav;
  if (rt::Lt(JumpDelay, 0)) Grav += kLeapGrav;

  image_index = 0;
  if (rt::Gt(JumpDelay, 0) && rt::Lt(JumpDelay, kTwitchFrom))
    image_index = static_cast<double>((rt::Whole(JumpDelay) >> 4) & 1);
  if (rt::Lt(JumpDelay, 0)) image_index = 2;

  if (rt::Gt(y, StartY) && rt::Eq(Dead, 0)) {
    Grav = 0;
    JumpDelay = kRestSteps;
    y = StartY;
  }
  if (rt::Eq(Dead, 1)) {
    image_index = 1;
    DeadCycleStep(*this, *this, kCricketCycle);
  }
}

void Enemy_JumpingCricket::OnPlayer(Player& hero) {
  switch (StompOrHurt(*this, *this, hero, kCricketStomp)) {
    case Touch::Stomped:
      depth = kCricketDeadDepth;
      break;
    case Touch::Hurt:
      depth = kAliveDepth;
      break;
    case Touch::None:
      break;
  }
}

void Enemy_JumpingCricket::OnBall(Obj_Football& ball) {
  if (!rt::Eq(Dead, 0)) return;  // a dead cricket lets the ball pass
  AddScreenShake();
  if (rt::Ge(JumpDelay, 0)) {
    // Kicked at rest, it leaps at once, without its chirp.
    JumpDelay = -1;
    Grav = kLeapSpeed;
    AddPowFlash(ball.x, ball.y);
    AddStarshowerEffect(x, y);
    AddStarburstEffect(x, y);
    PlaySFX(Sfx::FrogChuckle);
  }
  SendBallBack(ball, kBallRise);
}

void Enemy_JumpingCricket::Draw() {
  rt::GetRenderer().DrawSprite(sprite_index, image_index, x, y + 1, image_xscale, image_yscale,
                               image_angle, image_blend, image_alpha);
}

RT_REGISTER_KIND(Enemy_JumpingCricket);
LEVEL_FIELD(Enemy_JumpingCricket, JumpDelay);

// --- the vulture ---------------------------------------------------------------

namespace {

constexpr double kSwingX = 64;     // px to either side, every 120 steps
constexpr double kSwingY = 128;    // px up and down, every 277 steps
constexpr double kSwingXRate = 3;  // degrees of phase per step
constexpr double kSwingYRate = 1.3;
constexpr double kVultureDeadSteps = 500;
constexpr double kVultureDeadDepth = -99;
constexpr double kVultureFallGrav = 0.4;  // no limit: the body drops out of the level
constexpr double kVultureMarkAt = 50;     // steps before the return
constexpr StompStyle kVultureStomp{.sound = Sfx::BirdSquawk, .shake = false};

}  // namespace

void Enemy_Vulture::Create() {
  sprite_index = spr::Spr_Vulture;
  depth = kAliveDepth;
  Framecount = static_cast<double>(rt::irandom(59));
  StartX = x;
  StartY = y;
}

void Enemy_Vulture::Step() {
  if (rt::Eq(Dead, 0))
    Fly();
  else
    Fall();
}

void Enemy_Vulture::Fly() {
  depth = kAliveDepth;
  const double was_x = x;
  Framecount += 1;
  x = StartX + kSwingX * std::sin(DegreesToRadians(kSwingXRate * Framecount));
  y = StartY - kSwingY * std::cos(DegreesToRadians(kSwingYRate * Framecount));
  image_index = SwingFrame(Framecount, 8);
  const Player* hero = Hero();
  image_xscale = hero && hero->x < x ? -1 : 1;
  Direction = x >= was_x ? 0 : 1;
}

void Enemy_Vulture::Fall() {
  DeadTimer -= 1;
  if (rt::Eq(DeadTimer, 0)) {
    Dead = 0;  // it flies again from the next step
    return;
  }
  depth = kVultureDeadDepth;
  y += DeadGrav;
  DeadGrav += kVultureFallGrav;
  // The body is far below the level by now: the marks show at the stomp
  // point, where the loop will start again.
  if (rt::Le(DeadTimer, kVultureMarkAt)) GatherSparkle(StartX, StartY);
  if (rt::Eq(DeadTimer, kVultureMarkAt)) MarkReturnPoint(StartX, StartY - 16);
  if (rt::Eq(DeadTimer, 1)) {
    x = StartX;
    y = StartY;
  }
}

void Enemy_Vulture::OnPlayer(Player& hero) {
  if (StompOrHurt(*this, *this, hero, kVultureStomp) != Touch::Stomped) return;
  // Its loop comes back centred where it was stomped.
  StartX = x;
  StartY = y;
  DeadTimer = kVultureDeadSteps;
}

void Enemy_Vulture::OnBall(Obj_Football& ball) { BallHit(*this, ball, kVultureStomp); }

RT_REGISTER_KIND(Enemy_Vulture);
