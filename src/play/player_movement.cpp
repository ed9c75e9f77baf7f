// The hero's step: input, running, jumping, gravity, the probes against the
// attribute grid, water, checkpoints, hazards and the animation frame.
#include <cmath>

#include "effects/spawners.h"
#include "effects/timed_effects.h"
#include "levelmap/cell_code.h"
#include "levelmap/hero_numbers.h"
#include "levelmap/tile_queries.h"
#include "play/player.h"
#include "runtime/audio/audio.h"
#include "runtime/core/world.h"
#include "runtime/input/input.h"
#include "runtime/input/keys.h"
#include "runtime/log.h"
#include "runtime/random.h"
#include "runtime/real.h"
#include "state/audio.h"
#include "state/global_state.h"
#include "state/input_poll.h"
#include "state/services.h"

namespace {

using namespace hero_numbers;
constexpr double CellSize = 32;
constexpr double BelowTheMap = 16384;  // px: lower than any row of a level

// Probe offsets from the hero's origin.
constexpr double FeetDY = 32;
constexpr double HeadDY = -24;
constexpr double FootDX = 5;
constexpr double WallDX = 8;
constexpr double WallLowDY = 31;
constexpr double WallHighDY = -6;

double Row(double py) { return std::floor(py / CellSize); }

int Attr(double py, double px) { return GetAttribAtTile(py, px, AttrQueryRaw); }

bool IsWall(int a) { return a == AttrSolid || a == AttrPlayerSolid; }
// A platform is floor but no wall, so the hero walks and jumps through it and still lands on it
// from above.
bool IsFloor(int a) { return a == AttrSolid || a == AttrPlatform || a == AttrPlayerSolid; }

bool RightHeld() { return rt::Input().KeyHeld(rt::KeyRight) || G().RightButton == 1; }
bool LeftHeld() { return rt::Input().KeyHeld(rt::KeyLeft) || G().LeftButton == 1; }
bool JumpHeld() { return rt::Input().KeyHeld(rt::KeySpace) || G().JumpButton == 1; }

}  // namespace

void Player::CreatePlayer() {
  XVel = 0;
  Grav = -5;
  Landed = 0;
  Facing = 0;
  Invunerable = 0;
  Hurt = 0;
  MyRotation = 0;
  MyRotationspeed = 0;
  SpecialThing = 0;
  KickedFrameCount = 0;
  Framecount = 0;
  CAF = 0;
  TimeStill = 0;
  LastGround = y;
  Player_Blink = 100;
  WalkSound = -1;
  image_index = 0;
  image_xscale = 1;
  image_angle = 0;
  GlobalState& g = G();
  g.PlayerEnergy = 100;
  g.DoNotRegenerate = 0;
  g.DNRTime = 0;
  rt::Log("--- PLAYER CREATING ----");
  rt::Log(rt::NumStr(CAF));
  rt::Log("--- Player CREATED ----");
}

void Player::ProcessPlayer() {
  GlobalState& g = G();
  Framecount += 1;
  if (KickedFrameCount > 0) KickedFrameCount -= 1;
  if (SpecialThing > 0) SpecialThing -= 1;
  skid_ = false;

  // Footsteps: one loop for the whole level, heard only while running on the ground.
  if (WalkSound == -1) WalkSound = static_cast<double>(PlaySFX(Sfx::Footsteps));
  if (WalkSound != -1)
    rt::Audio().SetGain(static_cast<rt::SoundHandle>(WalkSound),
                        Landed == 1 ? std::fabs(XVel) / 5 : 0);

  if (Landed == 1) {
    LastGround = y;
    // TouchFloor is added to the bonus at the landing and cleared at once, so standing on does not
    // pay it again.
    if (g.TouchFloor > 0) {
      g.SuperBonusTotalizer += g.TouchFloor;
      g.TouchFloor = 0;
    }
  }
  if (Hurt > 0) Hurt -= 1;

  // The hero places itself once, on the first step after a load found the
  // start cell: in the cell's middle column.
  if (g.Player_start_found == 1) {
    x = g.Player_start_x + 16;
    y = g.Player_start_y;
    // Below every row of the map: the first fall into the level is no long fall.
    LastGround = BelowTheMap;
    rt::Log(">>>>>> PLAYER SET<<<<<<<");
    g.Player_start_found = 0;
  }

  if (g.PlayerDead == 0 && g.LevelIsComplete == 0) LivingStep();
  DeathCountdown();
  if (g.LevelIsComplete != 0) ExitDrift();
}

// Moves x and tests the walls first, then moves y and tests floor or ceiling, so a wall hit undoes
// just the sideways move and the fall goes on.
void Player::LivingStep() {
  GlobalState& g = G();
  const double old_x = x, old_y = y;

  CheckForLeftVButton();
  CheckForRightVButton();
  CheckForJumpVButton();

  if (rt::Eq(XVel, 0) && Landed == 1)
    TimeStill += 1;
  else
    TimeStill = 0;

  bool input = false;
  const bool left = LeftHeld();
  if (RightHeld() && !left) {
    g.Bounce50 = 0;
    const double s = XVel;
    XVel = std::min(XVel + RunAccel, RunMax);
    Facing = 0;
    input = true;
    // s is the speed before this push: dust needs a fast enough turn, and the skid frame also
    // needs the push to leave some of the old motion.
    if (s <= -2 && Landed == 1) {
      AddPuffDust(x - 5, y + 28);
      if (XVel < 0) skid_ = true;
    }
  }
  if (left) {
    g.Bounce50 = 0;
    const double s = XVel;
    XVel = std::max(XVel - RunAccel, -RunMax);
    Facing = 1;
    input = true;
    if (s >= 1 && Landed == 1) {
      AddPuffDust(x + 5, y + 28);
      if (XVel > 0) skid_ = true;
    }
  }

  const bool jump = JumpHeld();
  if (jump && Landed == 1) {
    if (rt::Eq(XVel, 0)) {
      g.Bounce50 += 1;
      if (g.Bounce50 == 50) SteamAwardAchievement(Ach50Bounces);
    }
    // A spring can throw a hero who still counts as landed. The 360 it puts in MyRotation stops a
    // held jump from replacing the throw with JumpSpeed.
    if (MyRotation == 0) {
      Grav = JumpSpeed;
      MyRotation = 360;
      MyRotationspeed = 20;
      PlaySFX(Sfx::PlayerJump);
    }
  }
  // The held boost: the first nine steps of a jump keep the launch speed.
  if (MyRotationspeed > 11 && jump) Grav = JumpSpeed;
  // The spin is also the boost's timer: 20 in the launch step, 12 in the ninth, then down to 10,
  // where it stays.
  if (MyRotationspeed > 10) MyRotationspeed -= 1;
  if (rt::Lt(Grav, JumpSpeed)) AddTwinkleEffect(x + rt::random(32) - 16, y + 24);

  // Water slows both axes (not the speeds themselves).
  double f = 1;
  const int v = GetAnimAtTile(y, x);
  if (v != 0) {
    const int t = AnimTypeOf(v);
    if (AnimTypeWater(t)) {
      f = g.PlayerSkin == static_cast<double>(SkinDina) ? 1 : WaterFactor;
      if (rt::irandom(29) == 0) {
        const double bx = image_xscale > 0 ? x + 14 : x - 14;
        rt::W().Create<PX_Bubble>(bx, y - 15);
      }
    } else if (AnimTypeWaterSurface(t)) {
      // y - Grav stands for the height one step back: at y 130 with Grav 5 the rows are 4 and 3,
      // so the splash lies on their border at 128.
      if (Row(y) != Row(y - Grav)) AddWaterSplash(x, Row(y) * CellSize);
    }
  }

  x += XVel * f;
  // The push is not slowed by water and lasts one step, as it is cleared at the end.
  x += g.PlayerXPush;

  if (!input) {
    // A speed within rounding of 0 is at rest already.
    if (rt::Gt(XVel, 0))
      XVel = std::max(0.0, XVel - RunFriction);
    else if (rt::Lt(XVel, 0))
      XVel = std::min(0.0, XVel + RunFriction);
    else
      XVel = 0;
  }

  image_xscale = Facing == 0 ? 1 : -1;

  // Must come before the fall: the low probe could otherwise reach into the floor that FloorTest
  // has yet to lift the hero out of, and stop the run.
  Walls(old_x);

  Grav += Gravity;
  y += Grav * f;
  if (Grav > FallMax) Grav = FallMax;

  // Runs before Landed is cleared; after that line a standing hero would get an airborne frame.
  AnimationFrame();

  Landed = 0;
  if (Grav >= 0)
    FloorTest(old_y);
  else
    CeilingTest(old_y);

  if (MyRotation > 0)
    MyRotation -= MyRotationspeed;
  else
    MyRotation = 0;
  image_angle = Facing == 0 ? MyRotation - 1.5 * XVel : 360 - MyRotation - 1.5 * XVel;

  if (Invunerable > 0) Invunerable -= 1;
  if (Invunerable > 0) AddTwinkleEffect(x + rt::random(24) - 12, y + rt::random(56) - 20);

  Player_Blink -= 1;
  if (Player_Blink <= 0) Player_Blink = 60 + rt::random(200);
  g.PlayerOnALift = 0;
  g.PlayerXPush = 0;
}

// A hit takes x back to before the run and the push. After a hit on the right XVel is 0, so the
// left side is probed too, from the old x.
void Player::Walls(double old_x) {
  // Each side is probed low (feet) and high (chest); with no speed (within
  // rounding: three presses right then three left leave about -5.6e-17) both are.
  for (int side = 0; side < 2; ++side) {
    const bool right = side == 0;
    if (right ? rt::Lt(XVel, 0) : rt::Gt(XVel, 0)) continue;
    const double px = right ? x + WallDX : x - WallDX;
    const int a = Attr(y + WallLowDY, px);
    const int b = Attr(y + WallHighDY, px);
    if (IsWall(a) || IsWall(b)) {
      x = old_x;
      XVel = 0;
    } else if (a == AttrHazard || b == AttrHazard) {
      PlayerChangeEnergy(-50);
    }
  }
}

// The caller passes the height of the feet or the head; the hero's own cell is looked at both
// times. One call asks for at most one loss of 50. The restart is the middle of the hero's cell: x
// 100 gives 3 * 32 + 16 = 112.
void Player::ProbeSpecialCells(double probe_y) {
  GlobalState& g = G();
  const int centre = Attr(probe_y, x);
  const int body = Attr(y, x);
  if (centre == AttrCheckpoint || body == AttrCheckpoint) {
    g.PlayerRestartX = CellSize * std::floor(x / CellSize) + 16;
    g.PlayerRestartY = CellSize * std::floor(y / CellSize) + 16;
  }
  if (centre == AttrHazard || body == AttrHazard) PlayerChangeEnergy(-50);
}

void Player::FloorTest(double old_y) {
  const double fy = y + FeetDY;
  const bool floor =
      IsFloor(Attr(fy, x - FootDX)) || IsFloor(Attr(fy, x)) || IsFloor(Attr(fy, x + FootDX));
  ProbeSpecialCells(fy);
  // Landing needs a row crossed in this step, so a hero halfway through a platform is not pulled
  // up onto it.
  if (floor && Row(y) != Row(old_y)) {
    if (Grav > 1) PlaySFX(Sfx::GroundThump);
    if (Grav > 3.5) {
      AddPuffDust(x - 11, y + 32);
      AddPuffDust(x + 11, y + 32);
      AddPuffDust(x, y + 32);
      AddPuffDust(x - 6, y + 27);
      AddPuffDust(x + 6, y + 27);
    }
    Grav = 0;
    // Rests just above the row border, so the next step's gravity crosses it again and renews
    // Landed: from 95.999 to, say, 96.4, feet in row 4, and back to 95.999.
    y = Row(y) * CellSize - 0.001;
    Landed = 1;
    MyRotation = 0;
  }
}

void Player::CeilingTest(double old_y) {
  const double hy = y + HeadDY;
  const bool ceiling =
      IsWall(Attr(hy, x - FootDX)) || IsWall(Attr(hy, x)) || IsWall(Attr(hy, x + FootDX));
  ProbeSpecialCells(hy);
  if (ceiling) {
    y = old_y + 1;
    Grav = 0;
    // A spin of 10 ends the held boost, which would otherwise set Grav back to JumpSpeed in the
    // next step.
    MyRotationspeed = 10;
    AddPuffDust(x - 13, y - 24);
    AddPuffDust(x + 13, y - 24);
    AddPuffDust(x, y - 24);
    AddPuffDust(x - 8, y - 21);
    AddPuffDust(x + 8, y - 21);
  }
}

// Later tests override earlier ones: being in the air beats hurt, then come skid, idle fidget and
// run.
void Player::AnimationFrame() {
  // Frames: run 0-5, run with eyes shut 6-11, hurt 12, skid 13, long fall
  // 14-15, fall 16, idle fidget 17-18, rise 19.
  const bool blinking = Player_Blink < 20 && MyRotation == 0;
  double frame;
  if (rt::Eq(XVel, 0)) {
    CAF = 0;
    frame = blinking ? 6 : 0;
  } else {
    CAF += std::fabs(XVel) / 12;
    if (CAF >= 6) CAF -= 6;
    frame = std::floor(CAF) + (blinking ? 6 : 0);
  }
  if (TimeStill > 100) {
    frame = rt::BitAnd(TimeStill, 8) != 0 ? 18 : 17;
    // Below zero the counter acts as a pause: the next fidget is about 150 to 250 steps away.
    if (TimeStill > 200) TimeStill = -(50 + rt::random(100));
  }
  if (skid_) frame = 13;
  if (Hurt > 0) frame = 12;
  if (Landed != 1) {
    frame = Grav < 2 ? 19 : 16;
    // The two frames swap every 64 px: 160 px down gives 14, 192 gives 15. With LastGround at
    // BelowTheMap the difference is negative, so no long fall shows.
    if (y - LastGround > 150) frame = 14 + rt::BitAnd(rt::ShiftRight(y - LastGround, 6), 1);
  }
  image_index = frame;
}

// Rounding down first lets steps of 1 px meet a whole-numbered exit exactly and stop there. Walls
// and gravity play no part, as LivingStep no longer runs.
void Player::ExitDrift() {
  const GlobalState& g = G();
  x = std::floor(x);
  y = std::floor(y);
  if (!rt::Eq(x, g.ExitPosX)) x += x < g.ExitPosX ? 1 : -1;
  if (!rt::Eq(y, g.ExitPosY)) y += y < g.ExitPosY ? 1 : -1;
}
