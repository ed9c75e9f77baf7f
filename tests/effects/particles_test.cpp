// The particle record: a particle's life, movement, spin and fade as its
// creator sets them, and the particle kinds made by type or by name.
#include "effects/particles.h"

#include <gtest/gtest.h>

#include <cmath>

#include "effects/spawners.h"
#include "harness/harness.h"
#include "runtime/core/world.h"

namespace {

using testing_support::Harness;

// Steps until the particle ends; the number of steps it lived.
int Life(Harness& h, const rt::Instance* p) {
  const rt::InstanceId id = p->id;
  int steps = 0;
  while (h.world().Exists(id) && steps < 1000) {
    h.Run(1);
    ++steps;
  }
  return steps;
}

TEST(Particles, AParticleLeftAloneFallsFromRestForFiftySteps) {
  Harness h;
  auto* p = h.world().Create<PX_Spark>(100, 100);
  EXPECT_EQ(p->depth, -10);
  h.Run(3);
  // Grav 0, 0.4, 0.8 added in turn: 1.2 px in three steps.
  EXPECT_NEAR(p->y, 101.2, 1e-9);
  EXPECT_EQ(p->x, 100);
  EXPECT_EQ(p->image_alpha, 1);  // no fade set
  EXPECT_EQ(Life(h, p) + 3, 50);
}

TEST(Particles, LifeIsTheStartTimerRoundedUpAndAlphaStopsAtZero) {
  Harness h;
  auto* p = h.world().Create<PX_PuffDust>(0, 0);
  p->Px_Timer = 64.3;
  p->Px_FadeAt = 25;
  p->Px_FadeBy = 0.3;  // more than enough to pass zero
  const rt::InstanceId id = p->id;
  int steps = 0;
  while (h.world().Exists(id)) {
    EXPECT_GE(p->image_alpha, 0);
    h.Run(1);
    ++steps;
  }
  EXPECT_EQ(steps, 65);
}

TEST(Particles, AFixedParticleSpinsGrowsAndFadesInPlace) {
  Harness h;
  auto* p = h.world().Create<PX_Starburst>(40, 50);
  p->Px_Type = 1;
  p->RotateWithXVel = 4;
  p->Px_ScaleRate = 0.01;
  p->Px_FadeAt = 100;
  p->Px_FadeBy = 0.1;
  h.Run(5);
  EXPECT_EQ(p->x, 40);
  EXPECT_EQ(p->y, 50);
  EXPECT_NEAR(p->image_angle, -20, 1e-9);
  EXPECT_NEAR(p->image_xscale, 1.05, 1e-9);
  EXPECT_NEAR(p->image_alpha, 0.5, 1e-9);
}

TEST(Particles, TheKindsAreMadeByTypeAndByName) {
  Harness h;
  for (const char* name :
       {"PX_Spark", "PX_PuffDust", "PX_Starburst", "PX_InstFlash", "PX_InstFlashFront",
        "PX_uparrow", "PX_BlueCoin", "PX_WaterDrip", "PX_WaterDrip2", "PX_Twinkle"}) {
    rt::Instance* p = h.world().CreateByName(name, 0, 0);
    ASSERT_NE(p, nullptr) << name;
    EXPECT_EQ(p->KindName(), name);
    EXPECT_NE(dynamic_cast<ParticleRecord*>(p), nullptr) << name;
  }
  // A spawner's fan: the coin shower makes five coins that spin as they fly.
  h.world().EndAllInstances();
  AddBlueCoinShower(300, 300);
  EXPECT_EQ(h.world().Count<PX_BlueCoin>(), 5);
  h.Run(1);
  int spinning = 0;
  h.world().ForEach<PX_BlueCoin>([&](PX_BlueCoin& c) { spinning += c.image_angle != 0; });
  EXPECT_EQ(spinning, 4);  // all but the one that rises straight up
}

}  // namespace
