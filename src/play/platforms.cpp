#include "play/platforms.h"

#include <cmath>

#include "effects/spawners.h"
#include "levelmap/attr_codes.h"
#include "levelmap/level_fields.h"
#include "levelmap/tile_queries.h"
#include "play/messages.h"
#include "runtime/log.h"
#include "runtime/real.h"
#include "runtime/video/renderer.h"
#include "sprite_ids.h"
#include "state/global_state.h"
#include "state/language.h"
#include "state/services.h"
#include "state/text_ids.h"

namespace {

constexpr double kLiftUp = 2;         // the platform stands this much higher than placed
constexpr double kCarryFeet = 31;     // the carried hero's y above the platform's y
constexpr double kCarryYSlack = 0.5;  // the hero's y must lie this far above the line
constexpr double kEaseRate = 0.025;   // px per step per step, the trucks' and lifts' ease

int RawAttr(double y, double x) { return GetAttribAtTile(y, x, AttrQueryRaw); }

}  // namespace

void PlatformSetup(rt::Instance& self, PlatformRecord& p, double scale) {
  self.y -= kLiftUp;
  p.DirectionX = p.DirectionY = 0;
  p.DirectionTargetSpeed = 2;
  p.BrakingTimer = 0;
  p.AnimFrame = 0;
  self.image_xscale = self.image_yscale = scale;
}

bool CarryCatches(const rt::Instance& self, const PlatformRecord& p, const Player& hero) {
  return rt::Ge(hero.Grav, 0) && rt::Lt(hero.y + hero.Grav + kCarryYSlack + p.DirectionY, self.y) &&
         hero.Landed == 0;
}

void CatchHero(Player& hero) {
  hero.Landed = 1;
  hero.Grav = 0;
}

void PlaceHero(const rt::Instance& self, const PlatformRecord& p, Player& hero) {
  hero.y = self.y - kCarryFeet;
  // Moving down, the hero sinks with the platform until the next catch.
  if (p.DirectionY > 0) hero.Grav = p.DirectionY;
  GlobalState& g = G();
  g.PlayerOnALift = 1;
  g.PlayerXPush = p.DirectionX;
}

// --- truck ------------------------------------------------------------------

namespace {

constexpr double kTruckLookAhead = 128;  // px ahead of the centre, on the track row below
constexpr double kTruckTrackDY = 40;
constexpr double kTruckBrakeSteps = 28;
constexpr double kTruckDustDX = 40;
constexpr double kTruckDustDY = 50;

}  // namespace

void MOVING_PLATFORM_Truck::Create() {
  MovingPlatform::Create();
  sprite_index = spr::Spr_Truck;
}

void MOVING_PLATFORM_Truck::Step() {
  AnimFrame -= DirectionX;
  x += DirectionX;
  const double ahead = DirectionTargetSpeed < 0 ? x - kTruckLookAhead : x + kTruckLookAhead;
  if (RawAttr(y + kTruckTrackDY, ahead) != AttrTrackH) {
    DirectionTargetSpeed = -DirectionTargetSpeed;
    BrakingTimer = kTruckBrakeSteps;
  }
  if (BrakingTimer != 0) {
    BrakingTimer -= 1;
    // Dust at 25, 21, ... 1: every fourth step of the braking.
    if (rt::BitAnd(BrakingTimer, 3) == 1) {
      AddPuffDust(x - kTruckDustDX, y + kTruckDustDY);
      AddPuffDust(x + kTruckDustDX, y + kTruckDustDY);
    }
  }
  rt::EaseToward(DirectionX, DirectionTargetSpeed, kEaseRate);
  // One wheel frame per 4 px travelled.
  image_index = 3 - rt::BitAnd(rt::ShiftRight(AnimFrame, 2), 3);
}
RT_REGISTER_KIND(MOVING_PLATFORM_Truck);
LEVEL_FIELD(MOVING_PLATFORM_Truck, DirectionTargetSpeed);

// --- lift cog ---------------------------------------------------------------

namespace {

constexpr double kLiftTrackDX = -32;     // the track column is left of the centre
constexpr double kLiftLookUp = -72;      // headroom kept above the deck
constexpr double kLiftLookDown = 120;    // the lift's depth below its deck
constexpr double kLiftStillBelow = 0.5;  // slower than this the cogs show frame 0

}  // namespace

void MOVING_PLATFORM_LiftCog::Create() {
  MovingPlatform::Create();
  sprite_index = spr::Spr_LiftCog;
}

void MOVING_PLATFORM_LiftCog::Step() {
  AnimFrame -= DirectionY;
  y += DirectionY;
  const double probe = DirectionTargetSpeed < 0 ? y + kLiftLookUp : y + kLiftLookDown;
  if (RawAttr(probe, x + kLiftTrackDX) != AttrTrackV) DirectionTargetSpeed = -DirectionTargetSpeed;
  rt::EaseToward(DirectionY, DirectionTargetSpeed, kEaseRate);
  image_index =
      std::fabs(DirectionY) < kLiftStillBelow ? 0 : rt::BitAnd(rt::ShiftRight(AnimFrame, 2), 3);
}
RT_REGISTER_KIND(MOVING_PLATFORM_LiftCog);
LEVEL_FIELD(MOVING_PLATFORM_LiftCog, DirectionTargetSpeed);

// --- raft -------------------------------------------------------------------

namespace {

constexpr double kRaftLookAhead = 96;  // px right of the centre
constexpr double kRaftTrackDY = 14;
constexpr double kRaftSpeed = 1;     // after the first landing
constexpr double kRaftSinkBy = 10;   // how far it sinks under the hero
constexpr double kRaftSinkStep = 2;  // per carried step; it floats up 1 per step

}  // namespace

void MOVING_PLATFORM_Raft::Create() {
  MovingPlatform::Create();
  sprite_index = spr::Spr_Raft;
  DirectionTargetSpeed = 0;
  StartX = x;
  StartY = y;
  NeverLanded = 0;
}

void MOVING_PLATFORM_Raft::Step() {
  if (G().PlayerDead != 0) {
    x = StartX;
    y = StartY;
    DirectionX = DirectionY = 0;
    DirectionTargetSpeed = 0;
    NeverLanded = 0;
    rt::Log("RAFT reset");
  }
  if (rt::Gt(y, StartY)) y -= 1;
  x += DirectionX;
  if (RawAttr(y + kRaftTrackDY, x + kRaftLookAhead) != AttrTrackH) {
    DirectionTargetSpeed = 0;
    DirectionX = 0;
  }
  if (rt::Gt(DirectionTargetSpeed, DirectionX)) DirectionX += kEaseRate;
}

void MOVING_PLATFORM_Raft::WhileCaught(Player&) {
  if (rt::Lt(y, StartY + kRaftSinkBy)) y += kRaftSinkStep;
  if (NeverLanded == 0) {
    NeverLanded = 1;
    DirectionTargetSpeed = kRaftSpeed;
    MessageNonPriority(GetTranslation(Txt::AllAboard), " ");
  }
}
RT_REGISTER_KIND(MOVING_PLATFORM_Raft);

// --- cable car --------------------------------------------------------------

namespace {

constexpr double kCarPathOnCreate = -114;  // the arrow cell above, read at Create
constexpr double kCarPathDY = -130;        // the same cell, read between moves
constexpr double kCarCellMove = 32;
constexpr double kCarSpeed = 2;
constexpr double kCarCogFrames = 6;
constexpr double kCarCogsDY = -88;

// Sets the next 32-px move from the arrow cell over the car; none without one.
void ReadPath(MOVING_PLATFORM_CableCar& car, double dy) {
  car.XSteps = car.YSteps = 0;
  switch (RawAttr(car.y + dy, car.x)) {
    case AttrPathLeft:
      car.XSteps = -kCarCellMove;
      break;
    case AttrPathRight:
      car.XSteps = kCarCellMove;
      break;
    case AttrPathUp:
      car.YSteps = -kCarCellMove;
      break;
    case AttrPathDown:
      car.YSteps = kCarCellMove;
      break;
    default:
      break;
  }
}

// Moves one axis 2 px toward the end of its move.
void MoveAxis(double& steps, double& pos, double& direction) {
  if (steps < 0) {
    steps += kCarSpeed;
    pos -= kCarSpeed;
    direction = -kCarSpeed;
  } else if (steps > 0) {
    steps -= kCarSpeed;
    pos += kCarSpeed;
    direction = kCarSpeed;
  }
}

}  // namespace

void MOVING_PLATFORM_CableCar::Create() {
  MovingPlatform::Create();
  sprite_index = spr::Spr_CableCar;
  ReadPath(*this, kCarPathOnCreate);
  FrameCounter = 0;
}

void MOVING_PLATFORM_CableCar::Step() {
  FrameCounter += 1;
  if (FrameCounter >= kCarCogFrames) FrameCounter = 0;
  DirectionX = DirectionY = 0;
  if (XSteps == 0 && YSteps == 0) ReadPath(*this, kCarPathDY);
  MoveAxis(XSteps, x, DirectionX);
  MoveAxis(YSteps, y, DirectionY);
}

void MOVING_PLATFORM_CableCar::Draw() {
  DrawSelf();
  rt::GetRenderer().DrawSprite(spr::Spr_CableCarCogs, FrameCounter, x, y + kCarCogsDY, 1, 1, 0,
                               rt::kWhite, 1);
}

void MOVING_PLATFORM_CableCar::Carried(Player&) {
  if (DirectionY <= 0) Steam_OnLiftCounter();
}
RT_REGISTER_KIND(MOVING_PLATFORM_CableCar);
