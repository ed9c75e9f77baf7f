// The carry protocol and the moving platforms: the hero rides every platform
// kind, the catch rules, the truck's and lift's turns, the raft's run and
// reset and the cable car's path.
#include "play/platforms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "effects/particles.h"
#include "levelmap/attr_codes.h"
#include "play/bridges.h"
#include "play/platform_fixture.h"
#include "runtime/core/world.h"
#include "state/global_state.h"

using namespace hero_test;
using namespace platform_test;

namespace {

void SetAttr(int col, int row, int code) {
  G().AttrArray[static_cast<size_t>(row)][static_cast<size_t>(col)] = code;
}
void TrackRow(int row, int from, int to, int code) {
  for (int c = from; c <= to; ++c) SetAttr(c, row, code);
}
void TrackCol(int col, int from, int to) {
  for (int r = from; r <= to; ++r) SetAttr(col, r, AttrTrackV);
}

// One platform to ride: where it is placed (as the level load would), how to
// make it (painting its track first), and how long to ride it.
struct RideCase {
  std::string name;
  double x, y;
  std::function<rt::Instance*(testing_support::Harness&, double, double)> make;
  int ride_steps;
  double min_travel;  // px the platform must cover meanwhile
  double drop = 100;  // px the hero falls onto it
};

template <typename T>
rt::Instance* Make(testing_support::Harness& h, double x, double y) {
  return h.world().Create<T>(x, y);
}
// A truck or lift setting off left or up, as the level load makes it for its
// codes 7 and 9.
template <typename T>
rt::Instance* MakeBackward(testing_support::Harness& h, double x, double y) {
  T* p = h.world().Create<T>(x, y);
  p->DirectionTargetSpeed = -2;
  return p;
}

std::vector<RideCase> RideCases() {
  return {
      {"TruckRightAndBack", 20 * 32 + 16, 20 * 32 + 17,
       [](testing_support::Harness& h, double x, double y) {
         TrackRow(21, 14, 34, AttrTrackH);
         return Make<MOVING_PLATFORM_Truck>(h, x, y);
       },
       600, 100},
      {"TruckLeft", 30 * 32 + 16, 20 * 32 + 17,
       [](testing_support::Harness& h, double x, double y) {
         TrackRow(21, 10, 34, AttrTrackH);
         return MakeBackward<MOVING_PLATFORM_Truck>(h, x, y);
       },
       300, 100},
      {"LiftUpAndDown", 10 * 32 + 32, 60 * 32,
       [](testing_support::Harness& h, double x, double y) {
         TrackCol(10, 40, 64);
         return MakeBackward<MOVING_PLATFORM_LiftCog>(h, x, y);
       },
       700, 300},
      {"LiftDown", 10 * 32 + 32, 40 * 32,
       [](testing_support::Harness& h, double x, double y) {
         TrackCol(10, 38, 70);
         return Make<MOVING_PLATFORM_LiftCog>(h, x, y);
       },
       400, 300},
      {"Raft", 10 * 32 + 16, 30 * 32 - 7,
       [](testing_support::Harness& h, double x, double y) {
         TrackRow(30, 10, 30, AttrTrackH);
         return Make<MOVING_PLATFORM_Raft>(h, x, y);
       },
       700, 300},
      {"CableCar", 10 * 32 + 16, 20 * 32 + 144,
       [](testing_support::Harness& h, double x, double y) {
         // Right, up two, right, down two, right, then no arrow.
         TrackRow(20, 10, 14, AttrPathRight);
         SetAttr(15, 20, AttrPathUp);
         SetAttr(15, 19, AttrPathUp);
         SetAttr(15, 18, AttrPathRight);
         SetAttr(16, 18, AttrPathDown);
         SetAttr(16, 19, AttrPathDown);
         SetAttr(16, 20, AttrPathRight);
         return Make<MOVING_PLATFORM_CableCar>(h, x, y);
       },
       250, 180, 20},
      {"CollapseBridge", 20 * 32, 20 * 32, Make<MOVING_PLATFORM_CollapseBridge>, 48, 0},
      {"CollapseBridgeShort", 20 * 32, 20 * 32, Make<MOVING_PLATFORM_CollapseBridge_Short>, 48, 0},
      {"SneakyBridge", 20 * 32, 20 * 32, Make<MOVING_PLATFORM_SneakyBridge>, 48, 0},
      {"SneakyBridgeShort", 20 * 32, 20 * 32, Make<MOVING_PLATFORM_SneakyBridge_Short>, 48, 0},
      {"PartialPlatform", 20 * 32, 20 * 32, Make<MOVING_PLATFORM_PartialPlatform_0>, 100, 0},
  };
}

class PlatformRide : public testing::TestWithParam<RideCase> {};

}  // namespace

// Dropped onto it, the hero is caught and then stays on the carry line
// in every step, at a fixed place along the platform (the cable car may
// overshoot its last stop by its last 2-px push).
TEST_P(PlatformRide, CarriesTheHeroWithoutSlidingOffOrFallingThrough) {
  const RideCase& rc = GetParam();
  testing_support::Harness h;
  const double dx = 10;  // off the centre
  Player* hero = HeroOver(h, rc.x + dx, rc.y, rc.drop);
  rt::Instance* plat = rc.make(h, rc.x, rc.y);
  ASSERT_TRUE(RunUntilCarried(h)) << "never caught";
  EXPECT_EQ(hero->y, plat->y - kCarry);
  const double offset = hero->x - plat->x;
  const double x0 = plat->x, y0 = plat->y;
  double travel = 0;
  for (int i = 0; i < rc.ride_steps; ++i) {
    h.Run(1, kNone);
    ASSERT_EQ(G().PlayerOnALift, 1) << "fell off in ride step " << i;
    ASSERT_EQ(hero->Landed, 1);
    ASSERT_EQ(hero->y, plat->y - kCarry) << "ride step " << i;
    ASSERT_NEAR(hero->x - plat->x, offset, 2.0) << "slid in ride step " << i;
    travel = std::max(travel, std::hypot(plat->x - x0, plat->y - y0));
  }
  EXPECT_GE(travel, rc.min_travel);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, PlatformRide, testing::ValuesIn(RideCases()),
                         [](const testing::TestParamInfo<RideCase>& i) { return i.param.name; });

TEST(CarryCheck, RisingHeroPassesUpThroughAndIsCaughtOnTheWayDown) {
  testing_support::Harness h;
  const double px = 20 * 32, py = 20 * 32;
  Player* hero = h.world().Create<Player>(px, py + 40);
  hero->Grav = -7;  // rising through the bridge from below
  auto* bridge = h.world().Create<MOVING_PLATFORM_CollapseBridge>(px, py);
  bool carried_rising = false;
  for (int i = 0; i < 40 && hero->Grav < 0; ++i) {
    h.Run(1, kNone);
    carried_rising = carried_rising || G().PlayerOnALift == 1;
  }
  EXPECT_FALSE(carried_rising);
  EXPECT_EQ(bridge->Touched, 0);  // only a catch starts a bridge
  EXPECT_LT(hero->y, bridge->y - kCarry);
  ASSERT_TRUE(RunUntilCarried(h));
  EXPECT_EQ(hero->y, bridge->y - kCarry);
}

TEST(CarryCheck, AHeroLandedOnTilesOrByAnotherPlatformIsNotCaughtAgain) {
  testing_support::Harness h;
  // Floor top at y 640; a bridge whose line lies 4 px higher, overlapping the
  // standing hero's feet.
  FloorAt640();
  Player* hero = PlaceHero(h, 320, StandingY(640));
  auto* bridge = h.world().Create<MOVING_PLATFORM_CollapseBridge>(320, 638);
  h.Run(10, kNone);
  EXPECT_EQ(G().PlayerOnALift, 0);
  EXPECT_EQ(bridge->Touched, 0);
  EXPECT_NEAR(hero->y, StandingY(640), 1e-9);

  // Two overlapping bridges: the first catch sets Landed, the second fails.
  testing_support::Harness h2;
  HeroOver(h2, 640, 640);
  auto* first = h2.world().Create<MOVING_PLATFORM_CollapseBridge>(640, 640);
  auto* second = h2.world().Create<MOVING_PLATFORM_SneakyBridge>(650, 640);
  ASSERT_TRUE(RunUntilCarried(h2));
  EXPECT_EQ(first->Touched, 1);
  EXPECT_EQ(second->Touched, 0);
}

TEST(CarryCheck, ADownwardPlatformHandsItsSpeedAndTheTruckItsPush) {
  testing_support::Harness h;
  TrackCol(10, 38, 70);
  Player* hero = HeroOver(h, 352, 40 * 32);
  auto* lift = h.world().Create<MOVING_PLATFORM_LiftCog>(352, 40 * 32);
  ASSERT_TRUE(RunUntilCarried(h));
  h.Run(100, kNone);
  EXPECT_GT(lift->DirectionY, 1);
  EXPECT_EQ(hero->Grav, lift->DirectionY);
  EXPECT_EQ(G().PlayerXPush, 0);

  testing_support::Harness h2;
  TrackRow(21, 14, 34, AttrTrackH);
  HeroOver(h2, 20 * 32 + 16, 20 * 32 + 17);
  auto* truck = h2.world().Create<MOVING_PLATFORM_Truck>(20 * 32 + 16, 20 * 32 + 17);
  ASSERT_TRUE(RunUntilCarried(h2));
  h2.Run(40, kNone);
  EXPECT_GT(truck->DirectionX, 0.5);
  EXPECT_EQ(G().PlayerXPush, truck->DirectionX);
}

TEST(Truck, StartsFromRestReachesTwoIn80StepsAndTurnsAtTheTrackEnd) {
  testing_support::Harness h;
  TrackRow(21, 14, 34, AttrTrackH);
  auto* t = h.world().Create<MOVING_PLATFORM_Truck>(20 * 32 + 16, 20 * 32 + 17);
  EXPECT_EQ(t->y, 20 * 32 + 15);
  h.Run(79, kNone);
  EXPECT_LT(t->DirectionX, 2);
  h.Run(1, kNone);
  EXPECT_NEAR(t->DirectionX, 2, 1e-9);
  // It turns where the track runs out 128 px ahead and never leaves the track.
  double min_x = t->x, max_x = t->x;
  for (int i = 0; i < 1500; ++i) {
    h.Run(1, kNone);
    min_x = std::min(min_x, t->x);
    max_x = std::max(max_x, t->x);
  }
  EXPECT_GT(min_x, 14 * 32);
  EXPECT_LT(max_x, 35 * 32);
  EXPECT_GT(max_x - min_x, 300);
  EXPECT_GE(t->image_index, 0);
  EXPECT_LE(t->image_index, 3);
}

TEST(Truck, BrakesWithSevenPairsOfDustAtATrackEnd) {
  testing_support::Harness h;
  TrackRow(21, 0, 20, AttrTrackH);  // track behind it only
  h.world().Create<MOVING_PLATFORM_Truck>(20 * 32 + 16, 20 * 32 + 17);
  h.Run(2, kNone);  // it turns in its first step; dust from the third, every fourth step
  EXPECT_EQ(h.world().Count<PX_PuffDust>(), 0);
  h.Run(25, kNone);  // every puff lives 25 steps: all seven pairs are still here
  EXPECT_EQ(h.world().Count<PX_PuffDust>(), 14);
  h.Run(40, kNone);
  EXPECT_EQ(h.world().Count<PX_PuffDust>(), 0);
}

TEST(Truck, WithNoTrackEitherSideItOnlyWaversAndRaisesNoDust) {
  testing_support::Harness h;
  auto* t = h.world().Create<MOVING_PLATFORM_Truck>(320, 320);
  const double x0 = t->x;
  for (int i = 0; i < 200; ++i) {
    h.Run(1, kNone);
    ASSERT_LE(std::fabs(t->DirectionX), 0.025 + 1e-9);
    ASSERT_EQ(h.world().Count<PX_PuffDust>(), 0);
  }
  EXPECT_NEAR(t->x, x0, 200 * 0.025 / 2 + 1e-6);
}

TEST(LiftCog, ShowsFrameZeroWhileSlowAndTurnsBeforeTheTrackEnds) {
  testing_support::Harness h;
  TrackCol(10, 40, 64);
  auto* l = h.world().Create<MOVING_PLATFORM_LiftCog>(352, 60 * 32);
  l->DirectionTargetSpeed = -2;
  EXPECT_EQ(l->image_xscale, 2);
  h.Run(19, kNone);  // below 0.5 px per step for the first 20 steps
  EXPECT_EQ(l->image_index, 0);
  double top = l->y;
  for (int i = 0; i < 1200; ++i) {
    h.Run(1, kNone);
    top = std::min(top, l->y);
  }
  // It reverses when the track 72 px above its deck runs out, then slows.
  EXPECT_GT(top, 40 * 32 + 72 - 90);
  EXPECT_LT(top, 40 * 32 + 72);
}

TEST(Raft, SetsOffOnTheFirstLandingWithAHintAndWaitsAtItsStartWhileTheHeroIsDead) {
  testing_support::Harness h;
  G().Language_Text[39] = "All aboard!";
  TrackRow(30, 10, 20, AttrTrackH);
  HeroOver(h, 336, 30 * 32 - 7);
  auto* raft = h.world().Create<MOVING_PLATFORM_Raft>(336, 30 * 32 - 7);
  EXPECT_EQ(raft->StartY, 30 * 32 - 9);
  h.Run(5, kNone);
  EXPECT_EQ(raft->x, raft->StartX);  // waits for the hero
  ASSERT_TRUE(RunUntilCarried(h));
  EXPECT_EQ(raft->NeverLanded, 1);
  EXPECT_EQ(G().MessageString, "All aboard!");
  EXPECT_EQ(G().MessageString2, " ");
  EXPECT_EQ(G().MessageTimer, 400);
  h.Run(60, kNone);
  EXPECT_NEAR(raft->DirectionX, 1, 1e-9);
  EXPECT_GE(raft->y, raft->StartY + 9);  // sunk under the hero
  EXPECT_LE(raft->y, raft->StartY + 11);
  // It stops dead in the step its look-ahead, 96 px on, leaves the track.
  h.Run(400, kNone);
  EXPECT_EQ(raft->DirectionX, 0);
  EXPECT_GE(raft->x + 96, 21 * 32);
  EXPECT_LT(raft->x + 96, 21 * 32 + 1);

  G().PlayerDead = 100;
  h.Run(3, kNone);
  EXPECT_EQ(raft->x, raft->StartX);
  EXPECT_EQ(raft->y, raft->StartY);
  EXPECT_EQ(raft->NeverLanded, 0);
  int resets = 0;
  for (const auto& line : h.Log()) resets += line == "RAFT reset" ? 1 : 0;
  EXPECT_EQ(resets, 3);
}

TEST(Raft, WithoutTrackItNeverMovesButTheFirstLandingStillHints) {
  testing_support::Harness h;
  HeroOver(h, 336, 30 * 32 - 7);
  auto* raft = h.world().Create<MOVING_PLATFORM_Raft>(336, 30 * 32 - 7);
  ASSERT_TRUE(RunUntilCarried(h));
  EXPECT_EQ(G().MessageTimer, 400);
  h.Run(100, kNone);
  EXPECT_EQ(raft->x, raft->StartX);
}

TEST(CableCar, StaysForGoodUnderACellWithoutAnArrow) {
  testing_support::Harness h;
  auto* car = h.world().Create<MOVING_PLATFORM_CableCar>(336, 20 * 32 + 144);
  h.Run(50, kNone);
  EXPECT_EQ(car->x, 336);
  EXPECT_EQ(car->y, 20 * 32 + 142);
  EXPECT_GE(car->FrameCounter, 0);
  EXPECT_LT(car->FrameCounter, 6);
}

TEST(CableCar, FollowsItsArrowsAtTwoPixelsAStep) {
  testing_support::Harness h;
  TrackRow(20, 10, 11, AttrPathRight);
  SetAttr(12, 20, AttrPathDown);
  auto* car = h.world().Create<MOVING_PLATFORM_CableCar>(336, 20 * 32 + 144);
  h.Run(32, kNone);
  EXPECT_EQ(car->x, 336 + 64);
  h.Run(16, kNone);
  EXPECT_EQ(car->y, 20 * 32 + 142 + 32);
  h.Run(50, kNone);  // nothing under the cell it reached
  EXPECT_EQ(car->y, 20 * 32 + 142 + 32);
  EXPECT_EQ(car->DirectionY, 0);
}
