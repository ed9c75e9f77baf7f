#include "play/drops.h"

#include <algorithm>
#include <cmath>

#include "effects/spawners.h"
#include "effects/timed_effects.h"
#include "levelmap/attr_codes.h"
#include "levelmap/tile_queries.h"
#include "play/pickups.h"
#include "runtime/core/world.h"
#include "runtime/log.h"
#include "runtime/video/renderer.h"
#include "sprite_ids.h"
#include "state/audio.h"
#include "state/global_state.h"

namespace {

constexpr double kFallPull = 0.16;
constexpr double kFallCap = 8;
constexpr double kProbeSide = 10;  // the two floor probes, either side of x
constexpr double kCellSize = 32;

bool Floor(int attr) {
  return attr == AttrSolid || attr == AttrPlatform || attr == AttrPlayerSolid;
}

// One step of the fall: move, speed up, then look p px under the item. True
// when it stands on a floor cell; the caller then sets it onto that floor.
// Below the map the query answers solid, so nothing falls out of a level.
bool FallAndProbe(rt::Instance& self, double& grav, double p) {
  self.y += grav;
  grav = std::min(grav + kFallPull, kFallCap);
  const double py = self.y + 1 + p;
  return Floor(GetAttribAtTile(py, self.x - kProbeSide, AttrQueryRaw)) ||
         Floor(GetAttribAtTile(py, self.x + kProbeSide, AttrQueryRaw));
}

double CellTop(double y) { return std::floor(y / kCellSize) * kCellSize; }

// The sparkle of anything taken.
void TakenEffects(double x, double y) {
  AddStarshowerEffect(x, y);
  AddStarburstEffect(x, y);
  AddFlash(x, y - 16);
}

}  // namespace

// --- the key ------------------------------------------------------------------

namespace {
constexpr double kKeyScale = 0.5;
constexpr double kGlowScale = 0.75;
constexpr double kGlowAlpha = 0.5;
constexpr rt::Colour kKeyGlow = 4235519;  // orange
}  // namespace

void DropKey::Create() { sprite_index = spr::Spr_Key; }  // collides at scale 1

void DropKey::Step() {
  if (FallAndProbe(*this, Grav, 0)) {
    Grav = 0;
    y = CellTop(y);
  }
  FrameCounter += 1;
}

void DropKey::OnPlayer(Player&) {
  // A key is taken whatever state the hero is in, also while the level ends.
  G().PlayerKeys += 1;
  rt::Log("KEY COLLECT");
  TakenEffects(x, y);
  PlaySFX(Sfx::Coin);
  Destroy();
}

void DropKey::Draw() {
  auto& r = rt::GetRenderer();
  r.DrawSprite(spr::Spr_Godfingers, 0, x, y, kGlowScale, kGlowScale, FrameCounter, kKeyGlow,
               kGlowAlpha);
  r.DrawSprite(spr::Spr_Key, 0, x, y, kKeyScale, kKeyScale, 0, rt::kWhite, 1);
}
RT_REGISTER_KIND(DropKey);

// --- the balloon prizes -------------------------------------------------------------

namespace {

// How far under its origin each prize looks for the floor, by type 0-8.
constexpr double kProbeOffset[] = {14, 0, 16, 0, 0, 0, 0, 0, 16};
constexpr double kPrizeBox = 32;  // a square centred on the drop, at scale 1
constexpr double kPointsUnits = 5;
constexpr double kLetterUnits = 5;  // times the letter's place, 1-5
constexpr double kExtraTime = 25;   // seconds
constexpr double kHourglassLift = 4;
constexpr double kGemDrop = 13;  // a landed red gem becomes a placed one this far down
// The hourglass image flies to the timer of the in-level display.
constexpr double kTimerX = 400, kTimerY = 40;

int PrizeOf(double type) { return static_cast<int>(std::clamp(type, 0.0, 8.0)); }

}  // namespace

void ObjDrop::Create() {
  SetBox(rt::MaskRect{0, 0, kPrizeBox, kPrizeBox}, rt::Vec2{kPrizeBox / 2, kPrizeBox / 2});
}

void ObjDrop::Step() {
  const double p = kProbeOffset[PrizeOf(Type)];
  if (!FallAndProbe(*this, Grav, p)) return;
  Grav = 1;
  y = CellTop(y) + p + 1;
  if (PrizeOf(Type) == DropRedGem) {
    rt::W().Create<Obj_RedGem>(x, y + kGemDrop);
    Destroy();
  }
}

void ObjDrop::OnPlayer(Player&) {
  GlobalState& g = G();
  if (g.PlayerDead != 0) return;
  TakenEffects(x, y);
  const int type = PrizeOf(Type);
  if (type == DropPoints) {
    rt::Log("Some score");
    g.SuperBonusTotalizer += kPointsUnits;
  } else if (type == DropKeyPrize) {
    g.PlayerKeys += 1;
  } else if (type == DropRedGem) {
    g.PlayerRedGems += 1;
  } else if (type >= DropLetterFirst && type <= DropLetterLast) {
    g.TizikLetter += 1;
    g.SuperBonusTotalizer += kLetterUnits * (type - DropLetterFirst + 1);
  }
  if (type != DropExtraTime) {
    PlaySFX(Sfx::Coin);
    Destroy();
    return;
  }
  // Extra time is no use once the level is ending: the prize stays.
  if (g.LevelIsComplete != 0) return;
  TakenEffects(x, y);
  g.LevelTimer += kExtraTime;
  const rt::View& view = rt::W().View0();
  auto* zap = rt::W().Create<ZapTo>(x, y);
  zap->StartX = x - view.x;
  zap->StartY = y - view.y;
  zap->TargetX = kTimerX;
  zap->TargetY = kTimerY;
  zap->ZapSprite = spr::Spr_HourGlass;
  zap->RealScale = 1;
  PlaySFX(Sfx::HourGlass);
  Destroy();
}

void ObjDrop::Draw() { DrawPrize(PrizeOf(Type), x, y, 1, kHourglassLift); }
RT_REGISTER_KIND(ObjDrop);

namespace {
constexpr double kGemShadowScale = 0.63;
constexpr double kGemScale = 0.55;
constexpr rt::SpriteId kLetters[] = {spr::Spr_LetterT, spr::Spr_LetterI, spr::Spr_LetterZ,
                                     spr::Spr_LetterI, spr::Spr_LetterK};
}  // namespace

void DrawPrize(int type, double x, double y, double alpha, double lift) {
  auto& r = rt::GetRenderer();
  if (type == DropPoints) {
    r.DrawSprite(spr::Floaty100, 0, x, y, 1, 1, 0, rt::kWhite, alpha);
  } else if (type == DropKeyPrize) {
    r.DrawSprite(spr::Spr_Key, 0, x, y, kKeyScale, kKeyScale, 0, rt::kWhite, alpha);
  } else if (type == DropRedGem) {
    r.DrawSprite(spr::HUD_Ruby, 0, x, y, kGemShadowScale, kGemShadowScale, 0, rt::kBlack, alpha);
    r.DrawSprite(spr::HUD_Ruby, 0, x, y, kGemScale, kGemScale, 0, rt::kWhite, alpha);
  } else if (type >= DropLetterFirst && type <= DropLetterLast) {
    r.DrawSprite(kLetters[type - DropLetterFirst], 0, x, y, 1, 1, 0, rt::kWhite, alpha);
  } else if (type == DropExtraTime) {
    r.DrawSprite(spr::Spr_HourGlass, 0, x, y - lift, 1, 1, 0, rt::kWhite, alpha);
  }
}
