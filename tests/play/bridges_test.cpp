// The bridges' timeline from a landing to their return, and the timed
// platforms' cycle.
#include "play/bridges.h"

#include <gtest/gtest.h>

#include <cmath>

#include "effects/particles.h"
#include "levelmap/placement_tables.h"
#include "play/platform_fixture.h"
#include "runtime/core/world.h"
#include "runtime/real.h"
#include "sprite_ids.h"
#include "state/global_state.h"

using namespace hero_test;
using namespace platform_test;

namespace {

constexpr double kX = 20 * 32, kY = 20 * 32;

// What each bridge must do: its return count and whether it warns.
template <typename T>
struct Expect;
template <>
struct Expect<MOVING_PLATFORM_CollapseBridge> {
  static constexpr int kReturn = 800;
  static constexpr bool kWarns = true;
};
template <>
struct Expect<MOVING_PLATFORM_CollapseBridge_Short> {
  static constexpr int kReturn = 400;
  static constexpr bool kWarns = true;
};
template <>
struct Expect<MOVING_PLATFORM_SneakyBridge> {
  static constexpr int kReturn = 400;
  static constexpr bool kWarns = false;
};
template <>
struct Expect<MOVING_PLATFORM_SneakyBridge_Short> {
  static constexpr int kReturn = 800;
  static constexpr bool kWarns = false;
};

template <typename T>
class BridgeTimeline : public testing::Test {};
using BridgeKinds =
    testing::Types<MOVING_PLATFORM_CollapseBridge, MOVING_PLATFORM_CollapseBridge_Short,
                   MOVING_PLATFORM_SneakyBridge, MOVING_PLATFORM_SneakyBridge_Short>;
TYPED_TEST_SUITE(BridgeTimeline, BridgeKinds);

}  // namespace

// Landed on: shaking and solid for 49 steps (warning kinds sparkle 24
// times), then the hero falls through; away until the count passes L, fading
// back in over its last 20 steps, not landable until it is back, and solid
// from the step it is.
TYPED_TEST(BridgeTimeline, CollapsesOnALandingAndReturnsOnItsCount) {
  using E = Expect<TypeParam>;
  testing_support::Harness h;
  Player* hero = HeroOver(h, kX, kY);
  auto* bridge = h.world().Create<TypeParam>(kX, kY);
  EXPECT_EQ(bridge->y, kY - kLift);
  h.Run(5, kNone);
  EXPECT_EQ(bridge->Touched, 0);  // nothing happens until it is landed on
  ASSERT_TRUE(RunUntilCarried(h));
  EXPECT_EQ(bridge->Touched, 1);
  h.Run(48, kNone);
  EXPECT_EQ(bridge->Touched, 49);
  EXPECT_EQ(G().PlayerOnALift, 1);
  EXPECT_EQ(h.world().template Count<PX_Twinkle>(), E::kWarns ? 24 : 0);

  h.Run(1, kNone);  // Touched 50: away under the hero
  EXPECT_EQ(G().PlayerOnALift, 0);
  h.Run(20, kNone);
  EXPECT_GT(hero->y, bridge->y);
  EXPECT_GT(bridge->RenderOrigin, bridge->y + 50);  // the drawn bridge falls

  // Put the hero back over it while it fades in: it is not caught.
  while (bridge->Touched < E::kReturn - 12) h.Run(1, kNone);
  hero->x = kX;
  hero->y = bridge->y - kCarry - 0.5;  // its feet meet the bridge in the next step
  hero->Grav = 0;
  h.Run(1, kNone);
  EXPECT_EQ(G().PlayerOnALift, 0);
  // The fading copy over the falling one.
  const rt::SpriteId drawn = E::kWarns ? spr::Spr_CollapseBridge : spr::Spr_Liftprototype;
  const auto draws = DrawsOf(h, drawn);
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[1].args[3], bridge->y);
  EXPECT_NEAR(draws[1].args[8], 9.0 / 20, 1e-9);
  EXPECT_EQ(draws[1].args[4], E::kWarns ? 2 : 1);

  // Still falling through it, the hero is caught in the step it is back.
  while (bridge->Touched >= kBridgeFallsAt) {
    ASSERT_FALSE(bridge->Solid());
    ASSERT_EQ(G().PlayerOnALift, 0);
    h.Run(1, kNone);
  }
  EXPECT_EQ(G().PlayerOnALift, 1);
  EXPECT_EQ(bridge->Touched, 1);  // and the landing starts it again
  EXPECT_EQ(bridge->RenderOrigin, bridge->y);
  EXPECT_EQ(bridge->Grav, 0);
}

TEST(BridgeLanding, ATouchFromTheSideDoesNotStartIt) {
  testing_support::Harness h;
  // The hero walks into the bridge's end at head height: its y lies below the
  // bridge's line.
  FloorAt640();
  Player* hero = PlaceHero(h, 400, StandingY(640));
  auto* bridge = h.world().Create<MOVING_PLATFORM_CollapseBridge>(520, 602);
  h.Run(80, Right());
  EXPECT_GT(hero->x, bridge->x);
  EXPECT_EQ(bridge->Touched, 0);
}

// Every timed platform runs the same 400-step cycle from its own phase: solid
// for 150 steps, the last 20 shaking with sparkles, gone from 170 to 380.
TEST(TimedPlatform, EachKindHoldsFor150Of400StepsFromItsPhase) {
  struct Case {
    const char* kind;
    int code;
    double phase;
  };
  const Case cases[] = {{"MOVING_PLATFORM_PartialPlatform_3", 18, 300},
                        {"MOVING_PLATFORM_PartialPlatform_2", 19, 200},
                        {"MOVING_PLATFORM_PartialPlatform_1", 20, 100},
                        {"MOVING_PLATFORM_PartialPlatform_0", 21, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    testing_support::Harness h;
    EXPECT_STREQ(FindObjectRow(c.code)->spawns[0].kind, c.kind);
    rt::Instance* p = h.world().CreateByName(c.kind, kX, kY);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->y, kY - kLift);
    EXPECT_EQ(p->image_xscale, 2);
    // Read the cycle through its drawing: solid steps draw at full alpha.
    int solid = 0, drawn = 0, first_solid = -1;
    for (int step = 1; step <= 400; ++step) {
      h.Run(1, kNone);
      const auto d = DrawsOf(h, spr::Spr_CollapseBridge);
      drawn += d.empty() ? 0 : 1;
      const double fc = std::fmod(c.phase + step, 400);
      if (fc < 150) {
        ++solid;
        if (first_solid < 0) first_solid = step;
        ASSERT_EQ(d.size(), 1u) << "step " << step;
        EXPECT_EQ(d[0].args[8], 1);
        if (fc < 130) {
          EXPECT_EQ(d[0].args[2], kX);  // still until it shakes
        }
      }
    }
    EXPECT_EQ(solid, 150);
    EXPECT_EQ(drawn, 400 - (380 - 170 + 1));
  }
}

TEST(TimedPlatform, CarriesOnlyWhileSolidAndSparklesBeforeItGoesAndComes) {
  testing_support::Harness h;
  HeroOver(h, kX, kY, 4);
  auto* p = h.world().Create<MOVING_PLATFORM_PartialPlatform_1>(kX, kY);  // 100 into its cycle
  ASSERT_TRUE(RunUntilCarried(h));
  int twinkles_made = 0;
  while (p->FrameCount < 149) {
    h.Run(1, kNone);
    ASSERT_EQ(G().PlayerOnALift, 1) << p->FrameCount;
    if (rt::BitAnd(p->FrameCount, 3) == 0 && p->FrameCount > 130) ++twinkles_made;
  }
  EXPECT_EQ(twinkles_made, 5);  // at 132, 136, 140, 144 and 148
  EXPECT_EQ(h.world().Count<PX_Twinkle>(), 5);
  h.Run(1, kNone);
  EXPECT_EQ(p->FrameCount, 150);
  EXPECT_EQ(G().PlayerOnALift, 0);
}
