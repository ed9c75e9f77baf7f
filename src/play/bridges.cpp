#include "play/bridges.h"

#include <cmath>

#include "effects/particles.h"
#include "runtime/core/world.h"
#include "runtime/random.h"
#include "runtime/real.h"
#include "runtime/video/renderer.h"
#include "sprite_ids.h"
#include "state/audio.h"

namespace {

// A sparkle over the top of the 64-px span.
constexpr double kSparkleSpan = 64;
constexpr double kSparkleDepth = 6;

void Sparkle(const rt::Instance& self) {
  rt::W().Create<PX_Twinkle>(self.x + rt::random(kSparkleSpan) - kSparkleSpan / 2,
                             self.y + rt::random(kSparkleDepth));
}

// Every bridge and timed platform has the collapse bridge's box at double
// size; the sneaky bridges draw the plain lift at its natural size over it.
void DrawSpan(const rt::Instance& self, bool sneaky, double x, double y, double alpha) {
  if (sneaky)
    rt::GetRenderer().DrawSprite(spr::Spr_Liftprototype, 0, x, y, 1, 1, 0, rt::kWhite, alpha);
  else
    rt::GetRenderer().DrawSprite(self.sprite_index, 0, x, y, self.image_xscale, self.image_yscale,
                                 0, rt::kWhite, alpha);
}

constexpr double kBridgeFallAccel = 0.3;  // px per step per step
constexpr double kReturnFade = 20;        // the last steps of the count fade the bridge back in

}  // namespace

// --- bridges ----------------------------------------------------------------

void BridgeSetup(rt::Instance& self, BridgeRecord& b) {
  self.sprite_index = spr::Spr_CollapseBridge;
  b.Touched = 0;
  b.RenderOrigin = self.y;
  b.Grav = 0;
}

void BridgeStep(rt::Instance& self, BridgeRecord& b, const BridgeRow& row) {
  if (b.Touched <= 0) return;
  b.Touched += 1;
  const bool even = rt::BitAnd(b.Touched, 1) == 0;
  if (b.Touched < kBridgeFallsAt && even && !row.Sneaky) Sparkle(self);
  if (b.Touched >= kBridgeFallsAt) {
    b.RenderOrigin += b.Grav;
    b.Grav += kBridgeFallAccel;
  }
  if (b.Touched > row.ReturnAt - kReturnFade && even) Sparkle(self);
  if (b.Touched > row.ReturnAt) {
    b.Touched = 0;
    b.RenderOrigin = self.y;
    b.Grav = 0;
  }
}

void BridgeDraw(const rt::Instance& self, const BridgeRecord& b, const BridgeRow& row) {
  if (b.Touched == 0) {
    DrawSpan(self, row.Sneaky, self.x, self.y, 1);
    return;
  }
  // A shake of at most 1 px.
  const double sx = self.x + std::cos(b.Touched);
  DrawSpan(self, row.Sneaky, sx, b.Touched < kBridgeFallsAt ? self.y : b.RenderOrigin, 1);
  const double back_from = row.ReturnAt - kReturnFade;
  if (b.Touched > back_from)
    DrawSpan(self, row.Sneaky, sx, self.y, (b.Touched - back_from) / kReturnFade);
}

void BridgeLanded(const rt::Instance& self, BridgeRecord& b) {
  if (b.Touched != 0) return;
  b.Touched = 1;
  PlaySFXOnlyOnscreen(self.x, self.y, Sfx::ChopTastic);
}

RT_REGISTER_KIND(MOVING_PLATFORM_CollapseBridge);
RT_REGISTER_KIND(MOVING_PLATFORM_CollapseBridge_Short);
RT_REGISTER_KIND(MOVING_PLATFORM_SneakyBridge);
RT_REGISTER_KIND(MOVING_PLATFORM_SneakyBridge_Short);

// --- timed platforms --------------------------------------------------------

namespace {

constexpr double kCycle = 400;
constexpr double kShakeFrom = 130;  // the last 20 solid steps shake
constexpr double kGoneFrom = 170;   // after 20 steps of fading out
constexpr double kBackFrom = 380;   // fades in over the last 20 steps
constexpr double kTimedFade = 20;

// The sparkle windows: before it fades out and before it comes back.
bool SparkleAt(double fc) {
  return ((fc > 370 && fc < 390) || (fc > 130 && fc < 150)) && rt::BitAnd(fc, 3) == 0;
}

}  // namespace

void TimedSetup(rt::Instance& self, double& frame_count, double phase) {
  self.sprite_index = spr::Spr_CollapseBridge;
  frame_count = phase;
}

void TimedStep(const rt::Instance& self, double& frame_count) {
  frame_count += 1;
  if (frame_count >= kCycle) frame_count -= kCycle;
  if (SparkleAt(frame_count)) Sparkle(self);
}

void TimedDraw(const rt::Instance& self, double fc) {
  const double sx = self.x + std::cos(fc);
  if (fc < kShakeFrom)
    DrawSpan(self, false, self.x, self.y, 1);
  else if (fc < kTimedSolidUntil)
    DrawSpan(self, false, sx, self.y, 1);
  else if (fc < kGoneFrom)
    DrawSpan(self, false, sx, self.y, 1 - (fc - kTimedSolidUntil) / kTimedFade);
  else if (fc > kBackFrom)
    DrawSpan(self, false, sx, self.y, (fc - kBackFrom) / kTimedFade);
}

RT_REGISTER_KIND(MOVING_PLATFORM_PartialPlatform_0);
RT_REGISTER_KIND(MOVING_PLATFORM_PartialPlatform_1);
RT_REGISTER_KIND(MOVING_PLATFORM_PartialPlatform_2);
RT_REGISTER_KIND(MOVING_PLATFORM_PartialPlatform_3);
