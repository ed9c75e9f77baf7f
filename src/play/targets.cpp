#include "play/targets.h"

#include <algorithm>
#include <cmath>

#include "effects/labels.h"
#include "effects/spawners.h"
#include "levelmap/attr_codes.h"
#include "levelmap/camera.h"
#include "levelmap/level_fields.h"
#include "levelmap/tile_queries.h"
#include "runtime/core/world.h"
#include "runtime/real.h"
#include "runtime/video/renderer.h"
#include "sprite_ids.h"
#include "state/audio.h"
#include "state/global_state.h"

namespace {

constexpr double kHitAlpha = 0.3;  // a board already hit
constexpr double kLabelRise = 16;  // the points label starts above the target
constexpr double kFlashLead = 2;   // steps of the ball's flight to the flash
constexpr double kGlintPace = 6;   // steps per frame of a board's glint

bool BoardHit(double alpha) { return rt::Eq(alpha, kHitAlpha); }

// A board's glint frame, the same for every board of the level.
double GlintFrame() { return std::floor(static_cast<double>(rt::W().StepCount()) / kGlintPace); }

}  // namespace

void TargetHitEffects(const rt::Instance& target, const Obj_Football& ball) {
  AddStarshowerEffect(target.x, target.y);
  AddStarburstEffect(target.x, target.y);
  rt::W().Create<FloatyPoints100>(target.x, target.y - kLabelRise);
  AddFlash(ball.x + kFlashLead * ball.XVel, ball.y + kFlashLead * ball.YVel);
  AddScreenShake();
  G().PlayerTargets += 1;
  PlaySFX(Sfx::TargetHit);
}

// --- fixed boards -------------------------------------------------------------

namespace {

// By TargetType: the picture, its scales, the horizontal scale of the box
// (side boards facing right are mirrored in the picture only), and the
// rebound: the side the ball is sent to (0 none) and its new YVel.
struct BoardShape {
  rt::SpriteId sprite;
  double xscale, yscale, box_xscale;
  double send, yvel;
};
constexpr BoardShape kBoards[] = {
    {spr::Spr_FootyTargetFront, 0.25, 0.25, 0.25, 0, 0},
    {spr::Spr_FootyTargetFront, 0.5, 0.5, 0.5, 0, 0},
    {spr::Spr_FootyTargetSideSmall, -0.5, -0.5, 0.5, 1, 3},
    {spr::Spr_FootyTargetSideSmall, 0.5, -0.5, 0.5, -1, 3},
    {spr::Spr_FootyTargetSide, -0.5, -0.5, 0.5, 1, 5},
    {spr::Spr_FootyTargetSide, 0.5, -0.5, 0.5, -1, 5},
};

const BoardShape& ShapeOf(double type) {
  return kBoards[static_cast<size_t>(std::clamp(type, 0.0, 5.0))];
}

}  // namespace

void Enemy_FootyTarget::Create() { sprite_index = spr::Spr_FootyTargetFront; }

void Enemy_FootyTarget::Step() {
  // The load sets the type after creation: the box follows it from here on.
  const BoardShape& s = ShapeOf(TargetType);
  sprite_index = s.sprite;
  image_xscale = s.box_xscale;
  image_yscale = s.yscale;
}

void Enemy_FootyTarget::OnBall(Obj_Football& ball) {
  if (BoardHit(RenderAlpha)) return;
  TargetHitEffects(*this, ball);
  const BoardShape& s = ShapeOf(TargetType);
  if (s.send != 0) {
    ball.XVel = s.send * std::fabs(ball.XVel);
    ball.YVel = s.yvel;
  }
  RenderAlpha = kHitAlpha;
}

void Enemy_FootyTarget::Draw() {
  const BoardShape& s = ShapeOf(TargetType);
  rt::GetRenderer().DrawSprite(s.sprite, GlintFrame(), x, y, s.xscale, s.yscale, 0, rt::kWhite,
                               RenderAlpha);
}
RT_REGISTER_KIND(Enemy_FootyTarget);
LEVEL_FIELD(Enemy_FootyTarget, TargetType);

// --- man-shaped figures -------------------------------------------------------------

namespace {
constexpr double kManPopUp = -5;         // the ball goes straight up off the figure
constexpr double kManFallStart = 0.005;  // also the mark of a hit figure
constexpr double kManFallGrow = 0.005;
}  // namespace

void Enemy_ManTarget::Create() { sprite_index = spr::Spr_ManTarget; }

void Enemy_ManTarget::Step() {
  image_index = ManColour;
  TargetSize -= TargetSizeDrop;
  if (TargetSizeDrop != 0) TargetSizeDrop += kManFallGrow;
  if (TargetSize < 0) TargetSize = 0;
}

void Enemy_ManTarget::OnBall(Obj_Football& ball) {
  if (TargetSizeDrop != 0) return;
  TargetHitEffects(*this, ball);
  ball.XVel = 0;
  ball.YVel = kManPopUp;
  TargetSizeDrop = kManFallStart;
  RenderAlpha = kHitAlpha;
}

void Enemy_ManTarget::Draw() {
  // The figure folds down towards its feet; its box stays whole.
  if (TargetSize > 0)
    rt::GetRenderer().DrawSprite(spr::Spr_ManTarget, ManColour, x, y, 1, TargetSize, 0, rt::kWhite,
                                 1);
}
RT_REGISTER_KIND(Enemy_ManTarget);
LEVEL_FIELD(Enemy_ManTarget, ManColour);

// --- the moving board ----------------------------------------------------------------

namespace {

constexpr double kMovingScale = 0.5;
constexpr double kMovingLift = 116;  // the load places it this far below its perch
constexpr double kCellMove = 32;
constexpr double kMoveSpeed = 2;       // px per step: a cell in 16 steps
constexpr double kMovingProbeUp = 16;  // its cell, read from above its origin

double Sign(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

}  // namespace

void Enemy_MovingTarget::ChooseMove(double probe_y) {
  switch (GetAttribAtTile(probe_y, x, AttrQueryRaw)) {
    case AttrPathLeft:
      XSteps = -kCellMove;
      break;
    case AttrPathRight:
      XSteps = kCellMove;
      break;
    case AttrPathUp:
      YSteps = -kCellMove;
      break;
    case AttrPathDown:
      YSteps = kCellMove;
      break;
    default:
      break;
  }
}

void Enemy_MovingTarget::Create() {
  y -= kMovingLift;
  sprite_index = spr::Spr_FootyTargetFront;
  image_xscale = image_yscale = kMovingScale;
  ChooseMove(y);
}

void Enemy_MovingTarget::Step() {
  if (XSteps == 0 && YSteps == 0) ChooseMove(y - kMovingProbeUp);
  const double dx = kMoveSpeed * Sign(XSteps), dy = kMoveSpeed * Sign(YSteps);
  x += dx;
  XSteps -= dx;
  y += dy;
  YSteps -= dy;
}

void Enemy_MovingTarget::OnBall(Obj_Football& ball) {
  if (BoardHit(RenderAlpha)) return;  // hit once; it carries on along its path
  TargetHitEffects(*this, ball);
  RenderAlpha = kHitAlpha;
}

void Enemy_MovingTarget::Draw() {
  rt::GetRenderer().DrawSprite(spr::Spr_FootyTargetFront, GlintFrame(), x, y, kMovingScale,
                               kMovingScale, 0, rt::kWhite, RenderAlpha);
}
RT_REGISTER_KIND(Enemy_MovingTarget);
