// The pinata, the prize balloons, the locked door and the goal mouth's back
// column.
#include "play/pinata.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "effects/timed_effects.h"
#include "enemies/saws.h"
#include "levelmap/attr_codes.h"
#include "play/drops.h"
#include "play/football_fixture.h"
#include "runtime/core/world.h"
#include "sprite_ids.h"
#include "state/global_state.h"

using namespace football_test;

namespace {

// --- the pinata ---------------------------------------------------------------

TEST(Pinata, HangsAtItsRopeAndItsBoxFollowsTheSwingingBody) {
  testing_support::Harness h;
  auto* p = h.world().Create<Enemy_piniata>(400, 200);
  p->RopeLength = 200;
  h.Run(1);
  EXPECT_NEAR(p->x, 400, 1e-9);
  EXPECT_NEAR(p->y, 400, 1e-9);
  // Pushed to swing right: the body and its box move out and turn with it.
  p->SwingSpeed = 3;
  h.Run(10);
  EXPECT_GT(p->CenterMass, 8);
  EXPECT_NEAR(p->x, 400 + p->CenterMass, 1e-9);
  const rt::Box b = p->GetBox();
  EXPECT_FALSE(b.axis_aligned);
  EXPECT_LT(b.minx, p->x);
  EXPECT_GT(b.maxx, p->x);
  EXPECT_LT(p->SwingSpeed, 3);  // pulled back towards the middle
  // It swings to and fro under its anchor, never faster than 3.5 degrees a step.
  double right = 0, left = 0;
  for (int i = 0; i < 1000; ++i) {
    h.Run(1);
    right = std::max(right, p->CenterMass);
    left = std::min(left, p->CenterMass);
    ASSERT_LE(std::fabs(p->SwingSpeed), 3.5);
  }
  EXPECT_GT(right, 30);
  EXPECT_LT(left, -30);
}

// Within 4 px of the anchor the swing slows by 0.025 a step toward 0 and may
// step past it; between 4 and 8 px it keeps its speed.
TEST(Pinata, NearTheMiddleTheSwingSlowsByASteadyStepThatMayPassZero) {
  struct Case {
    double angle, speed, after;
  };
  const Case cases[] = {
      {0, 0.1, 0.075},   {0, 0.01, -0.015}, {0, -0.01, 0.015},
      {0, -0.1, -0.075}, {3.5, 0.01, 0.01},  // about 6 px out: no change
  };
  for (const Case& c : cases) {
    testing_support::Harness h;
    auto* p = h.world().Create<Enemy_piniata>(400, 200);
    p->Angle = c.angle;
    p->SwingSpeed = c.speed;
    h.Run(1);
    EXPECT_NEAR(p->SwingSpeed, c.after, 1e-12) << c.angle << " " << c.speed;
  }
}

TEST(Pinata, ThreeHitsTenStepsApartBreakItAndDropTheKeyUnderTheAnchor) {
  testing_support::Harness h;
  auto* p = h.world().Create<Enemy_piniata>(400, 200);
  auto* ball = h.world().Create<Obj_Football>(0, 0);
  h.Run(1);
  auto hit = [&](double xvel) {
    ball->XVel = xvel;
    ball->YVel = 2.5;
    p->OnBall(*ball);
  };
  hit(4);
  EXPECT_EQ(p->HitPoints, 2);
  EXPECT_EQ(ball->XVel, -5);  // sent back
  EXPECT_EQ(ball->YVel, 0);
  EXPECT_EQ(p->SwingSpeed, 1.5);  // pushed the way the ball came
  EXPECT_EQ(p->Elastic, 2);
  for (int step = 1; step <= 9; ++step) {
    h.Run(1);
    hit(-4);
    ASSERT_EQ(p->HitPoints, 2) << "counted " << step << " steps after the hit";
  }
  h.Run(1);
  hit(-4);
  EXPECT_EQ(p->HitPoints, 1);
  EXPECT_EQ(ball->XVel, 5);
  EXPECT_EQ(h.world().Count<DropKey>(), 0);

  h.Run(10);
  p->Angle = 25;  // wherever it swings, the key falls from its rest position
  h.Run(1);
  hit(-4);
  EXPECT_EQ(p->HitPoints, 0);
  ASSERT_EQ(h.world().Count<DropKey>(), 1);
  const DropKey* key = h.world().First<DropKey>();
  EXPECT_EQ(key->x, 400);
  EXPECT_EQ(key->y, 300);
  ASSERT_EQ(h.world().Count<Pinata_bit>(), 2);
  const Pinata_bit* left = h.world().Nth<Pinata_bit>(0);
  const Pinata_bit* right = h.world().Nth<Pinata_bit>(1);
  EXPECT_EQ(left->Type, 0);
  EXPECT_EQ(right->Type, 1);
  EXPECT_EQ(left->XVel, -3);
  EXPECT_EQ(right->XVel, 3);
  EXPECT_EQ(left->Grav, 2.5);  // the ball's fall on arrival
  EXPECT_EQ(left->x, p->x - 32);
  EXPECT_GT(h.world().Count<Firework>(), 0);

  // Broken, it hangs on and ignores the ball.
  h.Run(20);
  hit(4);
  EXPECT_EQ(p->HitPoints, 0);
  EXPECT_EQ(ball->XVel, 4);
  EXPECT_EQ(h.world().Count<DropKey>(), 1);
}

TEST(Pinata, ABallFromTheLeftDoesNotPushAPinataAlreadyHangingRight) {
  testing_support::Harness h;
  auto* p = h.world().Create<Enemy_piniata>(400, 200);
  p->Angle = 5;  // about 8.7 px right of the anchor
  h.Run(1);
  ASSERT_GE(p->CenterMass, 5);
  const double swing = p->SwingSpeed;
  auto* ball = h.world().Create<Obj_Football>(0, 0);
  ball->XVel = 4;
  p->OnBall(*ball);
  EXPECT_EQ(ball->XVel, -5);
  EXPECT_EQ(p->SwingSpeed, swing);
}

// --- balloons ---------------------------------------------------------------------

struct PrizeCase {
  const char* name;
  double type;
  double ball_xvel;  // on arrival
  double out_xvel;   // afterwards
  double prize_dy;   // where the prize leaves, below the balloon
};

class BalloonPop : public testing::TestWithParam<PrizeCase> {};

TEST_P(BalloonPop, PopsIntoItsPrizeAndRisesAway) {
  const PrizeCase& c = GetParam();
  testing_support::Harness h;
  auto* b = h.world().Create<BrazilBalloon>(320, 400);
  b->Type = c.type;
  h.Run(1);
  auto* ball = h.world().Create<Obj_Football>(0, 0);
  ball->XVel = c.ball_xvel;
  ball->YVel = 2;
  b->OnBall(*ball);
  EXPECT_EQ(b->Type, -1);
  EXPECT_EQ(ball->XVel, c.out_xvel);
  if (c.type == 9) {
    ASSERT_EQ(h.world().Count<Enemy_RollingRock>(), 1);
    const Enemy_RollingRock* rock = h.world().First<Enemy_RollingRock>();
    EXPECT_EQ(rock->NeverRegenerate, 1);  // it does not come back
    EXPECT_EQ(rock->y, b->y + c.prize_dy);
    EXPECT_EQ(ball->YVel, 2);
  } else {
    ASSERT_EQ(h.world().Count<ObjDrop>(), 1);
    const ObjDrop* drop = h.world().First<ObjDrop>();
    EXPECT_EQ(drop->Type, c.type);
    EXPECT_EQ(drop->x, 320);
    EXPECT_EQ(drop->y, b->y + c.prize_dy);
    EXPECT_EQ(ball->YVel, 0);
  }
  // Each balloon gives its prize once, then rises ever faster out of the room.
  b->OnBall(*ball);
  EXPECT_EQ(h.world().Count<ObjDrop>() + h.world().Count<Enemy_RollingRock>(), 1);
  h.Run(100);
  EXPECT_FALSE(h.world().Exists<BrazilBalloon>());
}

INSTANTIATE_TEST_SUITE_P(
    Prizes, BalloonPop,
    testing::Values(PrizeCase{"Points", 0, 3, -5, 17}, PrizeCase{"Key", 1, -3, 5, 17},
                    PrizeCase{"RedGem", 2, 0, 5, 23}, PrizeCase{"FirstLetter", 3, 2, -5, 64},
                    PrizeCase{"ExtraTime", 8, 2, -5, 32}, PrizeCase{"Rock", 9, 4, 4, 44}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Balloons, BobAtTheirOwnPaceWithTheFlagOfTheirColumn) {
  testing_support::Harness h;
  auto* a = h.world().Create<BrazilBalloon>(32 * 13, 400);
  auto* b = h.world().Create<BrazilBalloon>(32 * 14, 400);
  EXPECT_EQ(a->FlagType, 5);
  EXPECT_EQ(b->FlagType, 6);
  EXPECT_NE(a->FrameCounter, b->FrameCounter);
  double top = 400, bottom = 400;
  for (int i = 0; i < 500; ++i) {
    h.Run(1);
    ASSERT_NEAR(a->y, 400 + 50 * std::sin(a->FrameCounter / 75), 1e-9);
    top = std::min(top, a->y);
    bottom = std::max(bottom, a->y);
  }
  EXPECT_NEAR(top, 350, 0.1);
  EXPECT_NEAR(bottom, 450, 0.1);
}

TEST(Balloons, LetterBalloonsPopOnlyInTheOrderOfTheirLetters) {
  testing_support::Harness h;
  auto* first = h.world().Create<BrazilBalloon>(320, 400);
  auto* second = h.world().Create<BrazilBalloon>(640, 400);
  first->Type = 3;
  second->Type = 4;
  auto* ball = h.world().Create<Obj_Football>(0, 0);
  h.Run(1);
  auto alpha_of = [&](const BrazilBalloon* b) {
    for (const auto& d : h.renderer().CommandsOf("sprite"))
      if (d.args[2] == b->x && d.args[0] == spr::Spr_Balloon) return d.args[8];
    return -1.0;
  };
  EXPECT_EQ(alpha_of(first), 1);
  EXPECT_EQ(alpha_of(second), 0.5);

  ball->XVel = 4;
  second->OnBall(*ball);  // not its turn: the ball passes through
  EXPECT_EQ(second->Type, 4);
  EXPECT_EQ(ball->XVel, 4);
  first->OnBall(*ball);
  EXPECT_EQ(first->Type, -1);
  ObjDrop* t = h.world().First<ObjDrop>();
  ASSERT_NE(t, nullptr);
  t->OnPlayer(*h.world().Create<Player>(0, 0));  // the hero takes the T
  EXPECT_EQ(G().TizikLetter, 1);
  h.Run(1);
  EXPECT_EQ(alpha_of(second), 1);
  second->OnBall(*ball);
  EXPECT_EQ(second->Type, -1);
}

// --- the locked door --------------------------------------------------------------

// A door as the load places it for a code cell at (10, 20): at (704, 415),
// filling columns 21-22 of rows 10-12.
constexpr double kDoorX = 20 * 32 + 64, kDoorY = 10 * 32 + 95;
bool DoorCells(int code) {
  for (int r = 10; r <= 12; ++r)
    for (int col = 21; col <= 22; ++col)
      if (G().AttrArray[r][col] != code) return false;
  return true;
}

TEST(LockedDoor, TurnsSolidOnItsThirdStepAndSinksOnceWithOneKey) {
  testing_support::Harness h;
  SoundWatch rumble(h, "SFX_DoorRumnble.wav");
  ASSERT_TRUE(rumble.Ready());
  for (int col = 21; col <= 22; ++col) G().AttrArray[11][col] = AttrPlatform;  // the file's own
  auto* door = h.world().Create<LockedDoor>(kDoorX, kDoorY);
  Steps(h, 2);
  EXPECT_FALSE(DoorCells(AttrSolid));
  EXPECT_EQ(door->depth, -2);
  Steps(h, 1);
  EXPECT_TRUE(DoorCells(AttrSolid));
  EXPECT_EQ(door->depth, -10);

  Player hero;
  door->OnPlayer(hero);  // no key: nothing
  EXPECT_EQ(door->DoorLocked, 1);
  EXPECT_FALSE(rumble.Started());

  G().PlayerKeys = 2;
  door->OnPlayer(hero);
  EXPECT_EQ(door->DoorLocked, 0);
  EXPECT_EQ(G().PlayerKeys, 1);
  EXPECT_TRUE(rumble.Started());
  EXPECT_TRUE(DoorCells(AttrEmpty));
  EXPECT_EQ(door->depth, -1);

  // The newest dust puff tells whether the step made one.
  auto newest_puff = [&] {
    const int n = h.world().Count<PX_PuffDust>();
    return n == 0 ? rt::kNoInstance : h.world().Nth<PX_PuffDust>(n - 1)->id;
  };
  int sinking = 0, dusty = 0, stretched = 0;
  while (door->OffsetPosition < 96 && sinking < 200) {
    const rt::InstanceId puff = newest_puff();
    Steps(h, 1);
    ++sinking;
    if (newest_puff() != puff) {
      ++dusty;
      // Each puff's two scales are drawn apart, within (1.5, 2].
      const PX_PuffDust* p = h.world().Nth<PX_PuffDust>(h.world().Count<PX_PuffDust>() - 1);
      EXPECT_GT(std::min(p->image_xscale, p->image_yscale), 1.5);
      EXPECT_LE(std::max(p->image_xscale, p->image_yscale), 2);
      stretched += p->image_xscale != p->image_yscale;
    }
    door->OnPlayer(hero);  // touched again while it sinks: no key spent
  }
  EXPECT_EQ(sinking, 63);
  EXPECT_EQ(dusty, 62);
  EXPECT_GT(stretched, 40);
  EXPECT_EQ(door->y, kDoorY + 96);
  Steps(h, 30);
  EXPECT_EQ(door->y, kDoorY + 96);  // at rest
  EXPECT_EQ(G().PlayerKeys, 1);
  EXPECT_TRUE(DoorCells(AttrEmpty));
}

TEST(LockedDoor, AHeroWalkingIntoItIsStoppedButTouchesItAndOpensItWithAKey) {
  testing_support::Harness h;
  // A floor at y 416 (row 13); the door stands on it.
  hero_test::PaintLevel({"##################################"}, 13);
  auto* door = h.world().Create<LockedDoor>(kDoorX, kDoorY);
  Player* hero = hero_test::PlaceHero(h, 500, hero_test::StandingY(416));
  Steps(h, 120, hero_test::Right());
  EXPECT_LT(hero->x, 21 * 32);  // the solid door stops the hero
  EXPECT_EQ(door->DoorLocked, 1);
  G().PlayerKeys = 1;
  Steps(h, 2, hero_test::Right());
  EXPECT_EQ(door->DoorLocked, 0);
  EXPECT_EQ(G().PlayerKeys, 0);
  Steps(h, 120, hero_test::Right());
  EXPECT_GT(hero->x, 23 * 32);  // through the open way
}

// --- cells written by the door and the goal ---------------------------------------------

TEST(GoalMouth, TurnsItsBackColumnSolidOnItsThirdStep) {
  testing_support::Harness h;
  // Code cells at (10, 20) facing left and (10, 30) facing right.
  auto* left = h.world().Create<GoalEnemy>(20 * 32, 10 * 32 + 110);
  auto* right = h.world().Create<GoalEnemy>(30 * 32, 10 * 32 + 110);
  right->Direction = -1;
  h.Run(2);
  EXPECT_EQ(G().AttrArray[11][21], AttrEmpty);
  EXPECT_EQ(right->image_xscale, 1);
  h.Run(1);
  for (int r = 11; r <= 13; ++r) {
    EXPECT_EQ(G().AttrArray[r][21], AttrSolid) << "row " << r;
    EXPECT_EQ(G().AttrArray[r][28], AttrSolid) << "row " << r;  // two columns left
    EXPECT_EQ(G().AttrArray[r][29], AttrEmpty) << "row " << r;  // not the next one
  }
  EXPECT_EQ(G().AttrArray[10][21], AttrEmpty);
  EXPECT_EQ(G().AttrArray[14][21], AttrEmpty);
  EXPECT_EQ(right->image_xscale, -1);
  EXPECT_EQ(left->image_xscale, 1);
}

TEST(GoalMouth, DoorAndGoalAtTheMapsEdgesWriteNoCellOutsideIt) {
  testing_support::Harness h;
  const auto before = G().AttrArray;
  // Back columns and door cells beyond every edge of the map.
  auto* goal = h.world().Create<GoalEnemy>(16, 2);
  goal->Direction = -1;
  h.world().Create<GoalEnemy>(kMapCols * 32 - 8, kMapRows * 32 + 200);
  h.world().Create<LockedDoor>(kMapCols * 32 + 40, 60);
  h.world().Create<LockedDoor>(-100, -100);
  h.Run(3);
  EXPECT_EQ(G().AttrArray, before);
}

}  // namespace
