#include "play/bombs.h"

#include "effects/particles.h"
#include "effects/spawners.h"
#include "levelmap/level_fields.h"
#include "runtime/core/world.h"
#include "runtime/random.h"
#include "runtime/real.h"
#include "runtime/video/renderer.h"
#include "sprite_ids.h"
#include "state/audio.h"
#include "state/global_state.h"

namespace {

constexpr double kFuseSteps = 1200;      // steps from a take to the first explosion
constexpr double kExplosionSpacing = 2;  // steps between explosions, by number
constexpr double kTicksAfter = 800;      // the countdown ticks past this fuse value ...
constexpr double kTickMask = 63;         // ... every 64 steps ...
constexpr double kTickPhase = 3;         // ... at this phase: first at 835
constexpr double kBlast = -200;          // energy: kills a living hero
constexpr double kBombScale = 0.75;
constexpr rt::Colour kGlowRed = 255;

}  // namespace

int NextBombInOrder(int taken, const bool (&present)[kBombNumbers]) {
  for (int k = 1; k <= kBombNumbers; ++k) {
    const int n = (taken + k) % kBombNumbers;
    if (present[n]) return n;
  }
  return taken;
}

void Obj_CherryBomb::Create() {
  CreatePickup(*this, *this);
  sprite_index = spr::Spr_CherryBomb;
  BombSequenceNumber = -1;
}

bool Obj_CherryBomb::MyTurn() const { return rt::Eq(BombSequenceNumber, G().BombOrder); }

void Obj_CherryBomb::Step() {
  ProcessPickup(*this, *this);
  GlobalState& g = G();
  const double fuse = g.HotBombTimer;

  // Every bomb asks; the sound's repeat spacing lets one tick be heard.
  if (fuse > kTicksAfter && rt::BitAnd(fuse, kTickMask) == kTickPhase) PlaySFX(Sfx::Countdown);

  if (rt::Eq(fuse, kFuseSteps + kExplosionSpacing * BombSequenceNumber)) {
    AddBigBoom(x, y);
    Destroy();
    PlayerChangeEnergy(kBlast);
    if (rt::Eq(fuse, kFuseSteps)) {
      if (const Player* hero = rt::W().First<Player>()) AddBigBoom(hero->x, hero->y);
      PlaySFXOnlyOnscreen(x, y, Sfx::Bomb);
    }
    g.DoNotRegenerate = 1;
  }

  // Sparks fly from the fuse of the bomb whose turn it is.
  if (rt::BitAnd(FrameCount, 3) == 0 && MyTurn() && fuse < kFuseSteps) {
    auto* s = rt::W().Create<PX_Spark>(x + 19, y - 32);
    s->XVel = (rt::random(20) - 10) * 0.15;
    s->Grav = -rt::random(25) * 0.15;
    s->Px_Timer = 15;
    s->RotateWithXVel = 4;
    s->Px_FadeAt = 10;
    s->Px_FadeBy = 0.1;
    s->image_alpha = 1;
    s->image_xscale = s->image_yscale = 0.2;
  }
}

void Obj_CherryBomb::OnPlayer(Player&) {
  if (!PickupTakeAllowed()) return;
  GlobalState& g = G();
  if (g.BombOrder != -1 && !MyTurn()) return;  // out of turn: not even a sound

  PlaySFX(Sfx::Bomb);
  AddBigBoom(x, y);
  g.PlayerBombs += 1;

  bool present[kBombNumbers] = {};
  rt::W().ForEach<Obj_CherryBomb>([&](Obj_CherryBomb& b) {
    const int64_t n = rt::Whole(b.BombSequenceNumber);
    if (n >= 0 && n < kBombNumbers) present[n] = true;
  });

  const int mine = static_cast<int>(rt::Whole(BombSequenceNumber));
  if (g.BombOrder == -1) {
    g.BombOrder = mine;
    g.HotBombTimer = 0;
    Audio_StartLevelMusic(TuneBombRun);
  }
  g.BombsInSequence += 1;
  g.HotBombTimer = 0;
  if (mine >= 0 && mine < kBombNumbers) g.BombOrder = NextBombInOrder(mine, present);
  Destroy();
}

void Obj_CherryBomb::Draw() {
  image_index = 0;
  image_xscale = image_yscale = kBombScale;
  rt::Renderer& r = rt::GetRenderer();
  // Before the first take every bomb glows; during a run only the next one.
  if (G().BombOrder == -1 || MyTurn()) {
    r.SetBlendMode(rt::BlendMode::Additive);
    r.DrawSprite(spr::Spr_Godfingers, 0, x, y - 23, kBombScale, kBombScale, FrameCount, kGlowRed,
                 1);
    r.SetBlendMode(rt::BlendMode::Normal);
    r.DrawSprite(spr::Spr_CherryBomb, 0, x, y, kBombScale, kBombScale, 0, rt::kWhite, 1);
  } else {
    r.DrawSprite(spr::Spr_CherryBomb, 0, x, y, kBombScale, kBombScale, 0, rt::kWhite, 0.75);
  }
}

RT_REGISTER_KIND(Obj_CherryBomb);
LEVEL_FIELD(Obj_CherryBomb, BombSequenceNumber);
