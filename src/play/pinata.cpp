#include "play/pinata.h"

#include <algorithm>
#include <cmath>

#include "effects/particles.h"
#include "effects/spawners.h"
#include "effects/timed_effects.h"
#include "levelmap/attr_codes.h"
#include "levelmap/camera.h"
#include "levelmap/level_fields.h"
#include "play/drops.h"
#include "play/seam_kinds.h"
#include "runtime/core/kind_lookup.h"
#include "runtime/core/world.h"
#include "runtime/random.h"
#include "runtime/real.h"
#include "runtime/video/renderer.h"
#include "sprite_ids.h"
#include "state/audio.h"
#include "state/device_math.h"
#include "state/global_state.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kCellSize = 32;
}  // namespace

void SetAttrAtPoint(double x, double y, int code) {
  if (!(x >= 0 && y >= 0)) return;  // also refuses a point that is not a number
  const double row = std::floor(y / kCellSize), col = std::floor(x / kCellSize);
  if (row >= kMapRows || col >= kMapCols) return;
  G().AttrArray[static_cast<size_t>(row)][static_cast<size_t>(col)] = code;
}

// --- the rope swing and the pinata ---------------------------------------------

namespace {

constexpr double kPinataScale = 0.5;
constexpr double kRopeStretch = 20;  // px of rope bounce at full elastic
constexpr double kSwingPull = 0.05;  // towards the middle, beyond kSwingFar px
constexpr double kSwingFar = 8;
constexpr double kSwingDamp = 0.025;  // near the middle, within kSwingNear px
constexpr double kSwingNear = 4;
constexpr double kSwingMax = 3.5;
constexpr double kElasticPhase = kPi / 20;  // a 40-step rope bounce
constexpr double kElasticFade = 0.01;
constexpr double kWobble = 17;  // degrees of picture wobble per unit of elastic

}  // namespace

void RopeSwing::Swing(rt::Instance& self) {
  const double r = RopeLength + std::min(Elastic, 1.0) * std::sin(ElasticSpeed) * kRopeStretch;
  const double a = Angle * kPi / 180;
  const RotatedPoint swing = RotateAroundPoint(0, r, -a);
  self.x = CenterX + swing.x;
  self.y = CenterY + swing.y;
  CenterMass = swing.x;

  if (CenterMass > kSwingFar) {
    SwingSpeed -= kSwingPull;
  } else if (CenterMass < -kSwingFar) {
    SwingSpeed += kSwingPull;
  } else if (CenterMass >= -kSwingNear && CenterMass <= kSwingNear) {
    // One step toward 0, which may pass it.
    if (SwingSpeed > 0)
      SwingSpeed -= kSwingDamp;
    else if (SwingSpeed < 0)
      SwingSpeed += kSwingDamp;
  }
  SwingSpeed = std::clamp(SwingSpeed, -kSwingMax, kSwingMax);
  Angle += SwingSpeed;
  DonkeyAngle = Angle;

  ElasticSpeed += kElasticPhase;
  Elastic = std::max(0.0, Elastic - kElasticFade);
}

double RopeSwing::WobbleAngle() const {
  return DonkeyAngle + Elastic * std::sin(ElasticSpeed) * kWobble;
}

namespace {

constexpr double kRopeReturn = 5;  // px per step the ball is sent back
constexpr double kRopePushed = 5;  // beyond this offset a hit pushes no further
constexpr double kBallKick = 1.5;  // swing speed of a ball hit
constexpr double kHitPause = 10;
constexpr double kHalfApart = 32;  // the broken halves start this far from the body
constexpr double kHalfSpeed = 3;

}  // namespace

void RopeSwing::Push(double kick) {
  if (kick > 0 ? CenterMass >= kRopePushed : CenterMass <= -kRopePushed) return;
  SwingSpeed = kick;
  Elastic = 2;
  ElasticSpeed = 0;
}

bool RopeSwing::TakeBall(rt::Instance& self, Obj_Football& ball) {
  PlaySFX(Sfx::TargetHit);
  PlaySFX(Sfx::Ball);
  const double arrival_yvel = ball.YVel;
  const bool from_left = ball.XVel > 0;
  ball.XVel = from_left ? -kRopeReturn : kRopeReturn;
  ball.YVel = 0;
  Push(from_left ? kBallKick : -kBallKick);
  Collidable = kHitPause;
  HitPoints -= 1;
  if (HitPoints > 0) return false;

  // Broken: the two halves fall away and the key drops from under the anchor.
  for (int side = 0; side < 2; ++side) {
    auto* bit = rt::W().Create<Pinata_bit>(self.x + (side == 0 ? -kHalfApart : kHalfApart), self.y);
    bit->Type = side;
    bit->XVel = side == 0 ? -kHalfSpeed : kHalfSpeed;
    bit->AngRot = DonkeyAngle;
    bit->Grav = arrival_yvel;
  }
  rt::W().Create<DropKey>(CenterX, CenterY + RopeLength);
  AddFireworkBurst(self.x, self.y);
  return true;
}

void Enemy_piniata::Create() {
  CenterX = x;
  CenterY = y;
  sprite_index = spr::Piniata;
  image_xscale = image_yscale = kPinataScale;
}

void Enemy_piniata::Step() {
  if (Collidable > 0) Collidable -= 1;
  Swing(*this);
  image_angle = DonkeyAngle;  // the box turns with the body
}

void Enemy_piniata::OnBall(Obj_Football& ball) {
  if (Collidable != 0 || HitPoints <= 0) return;
  AddScreenShake();
  TakeBall(*this, ball);
}

namespace {
constexpr int kRopeDots = 10;
constexpr rt::SpriteId kPinataStages[] = {spr::Pinata_stage3, spr::Pinata_stage2,
                                          spr::Pinata_stage1, spr::Piniata};
}  // namespace

void DrawRopeDots(double x0, double y0, double x1, double y1, int dots, double scale,
                  rt::Colour colour, double alpha) {
  auto& r = rt::GetRenderer();
  for (int k = 0; k < dots; ++k) {
    const double f = static_cast<double>(k) / dots;
    r.DrawSprite(spr::Spr_SphereParticle, 0, x0 + (x1 - x0) * f, y0 + (y1 - y0) * f, scale, scale,
                 0, colour, alpha);
  }
}

void Enemy_piniata::Draw() {
  auto& r = rt::GetRenderer();
  DrawRopeDots(CenterX, CenterY, x, y, kRopeDots, 1, rt::kWhite, 1);
  const int stage = static_cast<int>(std::clamp(HitPoints, 0.0, 3.0));
  r.DrawSprite(kPinataStages[stage], 0, x, y, kPinataScale, kPinataScale, WobbleAngle(), rt::kWhite,
               1);
}
RT_REGISTER_KIND(Enemy_piniata);
LEVEL_FIELD(Enemy_piniata, RopeLength);

// --- the balloons --------------------------------------------------------------

namespace {

constexpr double kBalloonScale = 0.75;
constexpr double kBobHeight = 50;  // px up and down
constexpr double kBobPace = 75;    // steps per radian of the bob
constexpr double kBobPhases = 50;  // balloons start at a random phase below this
constexpr double kFlyAway = -0.1;  // a popped balloon rises ever faster
constexpr double kBalloonReturn = 5;

constexpr double kRockPrize = 9;
constexpr double kFirstLetter = 3, kLastLetter = 7;

// Where the prize hangs under the balloon (and leaves from), by type 0-9.
constexpr double kPrizeOffset[] = {17, 17, 23, 64, 64, 64, 64, 64, 32, 44};

}  // namespace

void BrazilBalloon::Create() {
  StartX = x;
  StartY = y;
  FrameCounter = rt::random(kBobPhases);
  FlagType = rt::BitAnd(x / kCellSize, 7);
  sprite_index = spr::Spr_Balloon;
  image_index = FlagType;
  image_xscale = image_yscale = kBalloonScale;
}

bool BrazilBalloon::LetterWaits() const {
  return Type >= kFirstLetter && Type <= kLastLetter &&
         !rt::Eq(G().TizikLetter, Type - kFirstLetter);
}

void BrazilBalloon::Step() {
  FrameCounter += 1;
  if (Type != -1) {
    y = StartY + kBobHeight * std::sin(FrameCounter / kBobPace);
    return;
  }
  y += Grav;
  Grav += kFlyAway;
  if (y < 0) Destroy();
}

void BrazilBalloon::OnBall(Obj_Football& ball) {
  if (Type == -1 || LetterWaits()) return;
  const int type = static_cast<int>(std::clamp(Type, 0.0, kRockPrize));
  const double py = y + kPrizeOffset[type];
  if (type == kRockPrize) {
    // The rock is let loose for good; the ball flies on.
    if (rt::Instance* rock = rt::ByName(play_seams::Enemy_RollingRock).Create(x, py))
      if (FieldRef f = FindLevelField(*rock, "NeverRegenerate"); f.num) *f.num = 1;
  } else {
    rt::W().Create<ObjDrop>(x, py)->Type = type;
    ball.XVel = ball.XVel > 0 ? -kBalloonReturn : kBalloonReturn;
    ball.YVel = 0;
  }
  Type = -1;
  PlaySFX(Sfx::Deflate);
  AddScreenShake();
}

namespace {
constexpr double kWaitingAlpha = 0.5;
}  // namespace

void BrazilBalloon::Draw() {
  const double alpha = LetterWaits() ? kWaitingAlpha : 1;
  rt::GetRenderer().DrawSprite(spr::Spr_Balloon, FlagType, x, y, kBalloonScale, kBalloonScale, 0,
                               rt::kWhite, alpha);
  if (Type == -1) return;
  const int type = static_cast<int>(std::clamp(Type, 0.0, kRockPrize));
  if (type == kRockPrize) {
    rt::GetRenderer().DrawSprite(spr::Spr_RollingRock, 0, x, y + kPrizeOffset[type], 1, 1, 0,
                                 rt::kWhite, 1);
    return;
  }
  DrawPrize(type, x, y + kPrizeOffset[type], alpha, 0);
}
RT_REGISTER_KIND(BrazilBalloon);
LEVEL_FIELD(BrazilBalloon, Type);

// --- the locked door -------------------------------------------------------------

namespace {

constexpr double kDoorDepthWaiting = -2;
constexpr double kDoorDepthShut = -10;
constexpr double kDoorDepthOpen = -1;
constexpr double kCellsStep = 3;  // the load's cell codes are in place by then
constexpr double kSinkDepth = 96;
constexpr double kSinkPull = 0.05;

// The six cells the door fills: two columns, three rows above its origin.
constexpr double kDoorCellDx[] = {-16, 16};
constexpr double kDoorCellDy[] = {-10, -42, -74};

}  // namespace

void LockedDoor::Create() {
  StartY = y;
  depth = kDoorDepthWaiting;
  sprite_index = spr::LockedDoor;
}

void LockedDoor::SetCells(int code) {
  for (double dy : kDoorCellDy)
    for (double dx : kDoorCellDx) SetAttrAtPoint(x + dx, StartY + dy, code);
}

void LockedDoor::Step() {
  FrameCounter += 1;
  // A door already opened (touched in its first two steps) stays open.
  if (FrameCounter == kCellsStep && DoorLocked == 1) {
    SetCells(AttrSolid);
    depth = kDoorDepthShut;
  }
  if (DoorLocked != 0) return;
  y += Grav;
  OffsetPosition += Grav;
  Grav += kSinkPull;
  if (rt::Ge(OffsetPosition, kSinkDepth)) {
    y = StartY + kSinkDepth;
    OffsetPosition = kSinkDepth;
    return;
  }
  for (int i = 0; i < 2; ++i) {
    auto* d = rt::W().Create<PX_PuffDust>(x + rt::random_range(-64, 64),
                                          StartY + rt::random_range(0, 16));
    d->Grav = 0;
    d->Px_Timer = 25;
    d->RotateWithXVel = rt::random(7) - 4;
    d->XVel = 0;
    d->Px_FadeAt = 10;
    d->Px_FadeBy = 0.1;
    d->image_alpha = 0.7;
    d->image_xscale = 2 - rt::random(10) / 20;  // drawn apart: the puff is stretched
    d->image_yscale = 2 - rt::random(10) / 20;
    d->Px_ScaleRate = 0.01;
    d->Px_Type = 1;
    AddScreenShake();
  }
}

void LockedDoor::OnPlayer(Player&) {
  if (DoorLocked != 1 || !(G().PlayerKeys > 0)) return;
  PlaySFX(Sfx::DoorRumble);
  DoorLocked = 0;
  G().PlayerKeys -= 1;
  SetCells(AttrEmpty);
  depth = kDoorDepthOpen;
}

void LockedDoor::Draw() {
  // The sinking door goes into the ground: only its part above the floor line
  // it stood on shows.
  const rt::SpriteInfo* info = rt::Sprites().Get(sprite_index);
  if (!info) return;
  const double shown = info->height - OffsetPosition;
  if (shown <= 0) return;
  rt::GetRenderer().DrawSpritePart(sprite_index, 0, 0, 0, info->width, shown, x - info->xorigin,
                                   y - info->yorigin, 1, 1, rt::kWhite, 1);
}
RT_REGISTER_KIND(LockedDoor);

// --- the goal mouth ----------------------------------------------------------------

namespace {

constexpr double kGoalDepth = -5;  // the net in front of a ball inside it
constexpr double kNetSway = 12;    // steps per frame of the net's stir
// The back column: right of the origin, or (mirrored) two columns left of it.
constexpr double kGoalBackRight = 32;
constexpr double kGoalBackLeft = -64;
constexpr double kGoalCellDy[] = {-10, -42, -74};

}  // namespace

void GoalEnemy::Create() {
  sprite_index = spr::Spr_Goal;
  depth = kGoalDepth;
}

void GoalEnemy::Step() {
  FrameCounter += 1;
  image_index = std::floor(FrameCounter / kNetSway);
  if (FrameCounter != kCellsStep) return;
  const double bx = x + (Direction == -1 ? kGoalBackLeft : kGoalBackRight);
  for (double dy : kGoalCellDy) SetAttrAtPoint(bx, y + dy, AttrSolid);
  if (Direction == -1) image_xscale = -1;
}
RT_REGISTER_KIND(GoalEnemy);
LEVEL_FIELD(GoalEnemy, Direction);
