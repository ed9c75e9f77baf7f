// Energy, damage, the death countdown with its glide back to the restart
// point, the revival and the game-over hold.
#include <cmath>

#include "effects/spawners.h"
#include "effects/timed_effects.h"
#include "levelmap/camera.h"
#include "play/player.h"
#include "runtime/core/world.h"
#include "runtime/log.h"
#include "runtime/random.h"
#include "state/audio.h"
#include "state/global_state.h"

namespace {

constexpr double DeathSteps = 200;
constexpr double GlideFrom = 150;  // the glide runs while the countdown is below 151
constexpr double SpiralAt = 50;

}  // namespace

void PlayerChangeEnergy(double change) {
  GlobalState& g = G();
  if (g.PlayerDead != 0) return;  // a dying hero takes no further change
  Player* hero = rt::HasWorld() ? rt::W().First<Player>() : nullptr;
  if (change < 0) {
    if (hero) hero->Hurt = 20;
    AddScreenShake();
  }
  g.PlayerEnergy += change;
  if (hero) {
    hero->PlayerDeadPosX = hero->x;
    hero->PlayerDeadPosY = hero->y;
  }
  if (g.PlayerEnergy < 0) {
    g.PlayerDead = DeathSteps;
    g.PlayerEnergy = 0;
    PlaySFX(Sfx::PlayerDead);
  } else if (g.PlayerYelp == 1) {
    PlaySFX(Sfx::PlayerHurt);
  }
  double b = std::min(change, 100.0);
  b = std::floor(b / 2);
  g.PlayerHealthBonus += b;
  if (g.PlayerHealthBonus < 0) g.PlayerHealthBonus = 0;
}

void Player::DeathCountdown() {
  GlobalState& g = G();
  if (g.DNRTime >= 1) g.DNRTime += 1;
  if (g.PlayerDead == 0) return;

  g.PlayerDead -= 1;
  if (g.PlayerDead == DeathSteps - 1) {
    AddPlayerDeathEffect(x, y);
    if (g.DoNotRegenerate == 1) {
      Audio_StartLevelMusic(TuneGameOver);
      rt::Log("MUSIC");
    }
  }
  if (g.DoNotRegenerate == 1 && g.PlayerDead == 197) {
    // Game over: the count is held here for the rest of the level.
    g.PlayerDead = 198;
    if (g.CircleZoomSize >= 800) {
      g.CircleZoomDirection = -1;
      g.CircleZoomSize = 800;
    }
  }
  if (g.DoNotRegenerate == 1 && g.DNRTime == 0) g.DNRTime = 1;

  const double rx = g.PlayerRestartX + 16, ry = g.PlayerRestartY - 32;
  if (g.PlayerDead < GlideFrom + 1) {
    const double t = g.PlayerDead / GlideFrom;
    x = rx + (PlayerDeadPosX - rx) * t;
    y = ry + (PlayerDeadPosY - ry) * t;
    AddTwinkleEffect(x + rt::random(24) - 12, y + rt::random(56) - 20);
  }
  if (g.PlayerDead == SpiralAt) {
    rt::W().Create<PX_SpiralLarge>(g.PlayerRestartX, g.PlayerRestartY);
    PlaySFX(Sfx::PlayerRestart);
  }
  if (g.PlayerDead == 0) {
    x = rx;
    y = ry;
    Grav = -1;
    g.PlayerEnergy = 100;
    Invunerable = 0;
    XVel = 0;
    MyRotation = 0;
    MyRotationspeed = 0;
    Framecount = 0;
  }
}
