#include "play/exit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "effects/particles.h"
#include "effects/spawners.h"
#include "levelmap/controller.h"
#include "runtime/core/world.h"
#include "runtime/log.h"
#include "runtime/random.h"
#include "runtime/real.h"
#include "runtime/video/renderer.h"
#include "sprite_ids.h"
#include "state/audio.h"
#include "state/checked_index.h"

// --- exit vortex ----------------------------------------------------------------

namespace {

constexpr double kPulseRate = 0.03;          // radians per step: a full pulse in ~209 steps
constexpr rt::Colour kVortexGrey = 8421504;  // additive grey: the layers glow, never blow out

}  // namespace

EXIT_LevelExit::~EXIT_LevelExit() { DropLoopHandle(SwirlLoop); }

void EXIT_LevelExit::Create() {
  sprite_index = spr::Spr_ExitCenter;  // its box is the hero's way in
  FrameCounter = 0;
  PulsePi = 0;
  PlaySFX(Sfx::VortexOpen);
}

void EXIT_LevelExit::Step() {
  FrameCounter += 1;
  PulsePi += kPulseRate;
}

void EXIT_LevelExit::OnPlayer(Player&) {
  GlobalState& g = G();
  if (g.PlayerDead != 0 || g.LevelIsComplete != 0) return;
  rt::Log(" Level end sequence triggered");
  g.LevelIsComplete = 1;
  Audio_StartLevelMusic(TuneExitOpened);
  SwirlLoop = PlaySFX(Sfx::VortexUsed);
  PlaySFX(Sfx::Yeehaw);
}

void EXIT_LevelExit::Draw() {
  rt::Renderer& r = rt::GetRenderer();
  const double f = FrameCounter;
  const double pulse = std::sin(PulsePi);  // negative half the time: drawn mirrored
  r.SetBlendMode(rt::BlendMode::Additive);
  r.DrawSprite(spr::Spr_Godfingers, 0, x, y, 1, 1, -1.1 * f, kVortexGrey, 0.5);
  r.DrawSprite(spr::Spr_Godfingers, 0, x, y, 1.4, 1.4, -2.1234 * f, kVortexGrey, 0.5);
  r.DrawSprite(spr::Spr_ExitCenter, 0, x, y, pulse, pulse, -f, kVortexGrey, 1);
  r.DrawSprite(spr::Spr_Spiral, 0, x, y, 1, 1, -6 * f, kVortexGrey, 1);
  r.SetBlendMode(rt::BlendMode::Normal);
}

RT_REGISTER_KIND(EXIT_LevelExit);

// --- mini mollusk ---------------------------------------------------------------

namespace {

constexpr double kMiniMolluskBonus = 50;    // super-bonus units
constexpr rt::Colour kMolluskGlow = 65535;  // yellow
constexpr double kGrowFrom = 0.4, kGrowBy = 0.025, kGrowTo = 2;
constexpr double kFadeFrom = 1.5;  // the picture fades over its last 20 steps
constexpr double kPictureAlpha = 0.75;

// The found flag of the level being played, in the list of the set in force;
// null (and a warning) for a level outside the list.
double* FoundFlag() {
  GlobalState& g = G();
  const bool football = g.OXALUNE_DLC == 1;
  const TableRow n = football ? LevelIndex(g.OxaList) : LevelIndex(g.MolluskList);
  if (!n.in_table) {
    rt::LogWarning("Mollusk found on level " + rt::NumStr(g.LevelToLoad) +
                   ", which has no entry in the mollusk list: not remembered");
    return nullptr;
  }
  return football ? &g.OxaList[n.row] : &g.MolluskList[n.row];
}

}  // namespace

void Obj_MiniMollusk::Create() {
  sprite_index = spr::Spr_MiniMollusk;
  FrameCounter = 0;
}

void Obj_MiniMollusk::Step() { FrameCounter += 1; }

// Taken on any touch: while the hero is dead or drifting into the exit too.
void Obj_MiniMollusk::OnPlayer(Player&) {
  GlobalState& g = G();
  PlaySFX(Sfx::Mollusk);
  AddSuperStarburstBonus(x, y);
  AddBigBoomGravity(x, y);
  g.SuperBonusTotalizer += kMiniMolluskBonus;
  rt::W().Create<EffectGiantMollusk>(x, y);
  // Remembered in memory now; the next save of the progress files keeps it.
  if (double* found = FoundFlag()) *found = 1;
  Destroy();
}

void Obj_MiniMollusk::Draw() {
  rt::Renderer& r = rt::GetRenderer();
  const rt::SpriteId look = G().OXALUNE_DLC == 1 ? spr::Spr_MolluskCup : spr::Spr_MiniMollusk;
  r.DrawSprite(look, 0, x, y, 1, 1, 0, rt::kWhite, 1);
  r.SetBlendMode(rt::BlendMode::Additive);
  r.DrawSprite(spr::Spr_Godfingers, 0, x, y + 5 * std::cos(FrameCounter / 20), 0.5, 0.5,
               FrameCounter, kMolluskGlow, 0.3);
  r.SetBlendMode(rt::BlendMode::Normal);
}

RT_REGISTER_KIND(Obj_MiniMollusk);

void EffectGiantMollusk::Create() { ScaleSize = kGrowFrom; }

void EffectGiantMollusk::Step() {
  ScaleSize += kGrowBy;
  if (rt::Ge(ScaleSize, kGrowTo)) Destroy();
}

void EffectGiantMollusk::Draw() {
  const double alpha =
      ScaleSize > kFadeFrom ? (kGrowTo - ScaleSize) * 2 * kPictureAlpha : kPictureAlpha;
  const rt::SpriteId look = G().OXALUNE_DLC == 1 ? spr::FanCup : spr::Spr_GiantMollusk;
  rt::GetRenderer().DrawSprite(look, 0, x, y, ScaleSize, ScaleSize, 0, rt::kWhite, alpha);
}

RT_REGISTER_KIND(EffectGiantMollusk);

// --- giant mollusk --------------------------------------------------------------

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kBreathSteps = 95;
constexpr double kGiantBonus = 1000;  // super-bonus units
constexpr double kSecondChimeAt = 190;
constexpr double kExitOpensAt = 200;
constexpr double kRayFullAt = 0.1;  // ray growth per step of the count, up to 3
constexpr rt::Colour kRayOrange = 4235519;
constexpr int kRays = 20;
constexpr double kSparkDepth = -11;

}  // namespace

void GIANTENDGAMEMOLLUSK::Create() {
  sprite_index = spr::Spr_GiantMollusk;
  PlayerHasntTouchedYet = 0;
  FrameCounter = 0;
  PiCounter = 0;
}

void GIANTENDGAMEMOLLUSK::Step() {
  GlobalState& g = G();
  FrameCounter += 1;

  // Breathing; after the touch the current breath runs out and it rests.
  if (rt::Lt(PiCounter, kPi)) PiCounter += kPi / kBreathSteps;
  if (rt::Ge(PiCounter, kPi) && PlayerHasntTouchedYet == 0) PiCounter = 0;
  image_xscale = 1 + 0.05 * std::sin(2 * PiCounter);
  image_yscale = 1 + 0.02 * std::cos(2 * PiCounter);

  AddDriftingSpark(x - 100 + rt::random(200), y - rt::random(96))->depth = kSparkDepth;

  if (PlayerHasntTouchedYet >= 1) PlayerHasntTouchedYet += 1;
  const double ex = g.MExitPosX + kMolluskExitDX, ey = g.MExitPosY + kMolluskExitDY;
  if (rt::Eq(PlayerHasntTouchedYet, kSecondChimeAt)) {
    PlaySFX(Sfx::Mollusk);
    AddSuperStarburstBonus(ex, ey);
  }
  if (rt::Eq(PlayerHasntTouchedYet, kExitOpensAt)) {
    if (auto* controller = rt::W().First<GeneralProcessObject>()) controller->FindExit = 1;
    g.ExitPosX = ex;
    g.ExitPosY = ey;
    rt::W().Create<EXIT_LevelExit>(ex, ey);
  }
}

// Touched once, whatever the hero's state; it stays.
void GIANTENDGAMEMOLLUSK::OnPlayer(Player&) {
  if (PlayerHasntTouchedYet != 0) return;
  PlayerHasntTouchedYet = 1;
  PlaySFX(Sfx::Mollusk);
  AddSuperStarburstBonus(x, y);
  AddBigBoomGravity(x, y);
  G().SuperBonusTotalizer += kGiantBonus;
}

void GIANTENDGAMEMOLLUSK::Draw() {
  rt::Renderer& r = rt::GetRenderer();
  r.DrawSprite(spr::Spr_GiantMollusk, 0, x, y, image_xscale, image_yscale, 0, rt::kWhite, 1);
  const double t = PlayerHasntTouchedYet;
  if (t < 1) return;
  r.SetBlendMode(rt::BlendMode::Additive);
  const double g = std::min(kRayFullAt * t, 3.0);
  for (int i = 0; i < kRays; ++i)
    r.DrawSprite(spr::Spr_Godray, 0, x, y - 50, 0.3 * g, g, -FrameCounter + 18 * i, kRayOrange,
                 0.2);
  // A fan that spreads and shrinks toward where the exit will open.
  if (t < kExitOpensAt) {
    const double s = 1 - t / kExitOpensAt;
    for (int i = 0; i < kRays; ++i)
      r.DrawSprite(spr::Spr_Godray, 0, x + kMolluskExitDX, y + kMolluskExitDY, s, s,
                   -FrameCounter + 18 * i * (t / 150), kRayOrange, 0.2);
  }
  r.SetBlendMode(rt::BlendMode::Normal);
}

RT_REGISTER_KIND(GIANTENDGAMEMOLLUSK);
