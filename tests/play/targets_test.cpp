// The football targets: each counts one hit and turns the ball its own way,
// the side boards keep their boxes where their pictures are, the man target
// folds away, and the moving board follows the arrow cells.
#include "play/targets.h"

#include <gtest/gtest.h>

#include "effects/labels.h"
#include "levelmap/attr_codes.h"
#include "play/football_fixture.h"
#include "runtime/core/world.h"
#include "sprite_ids.h"
#include "state/global_state.h"

using namespace football_test;

namespace {

enum class Kind { Board, Man, Moving };

struct HitCase {
  const char* name;
  Kind kind;
  double type;
  double xvel, yvel;          // the ball on arrival
  double out_xvel, out_yvel;  // and after the hit
};

class TargetHit : public testing::TestWithParam<HitCase> {};

TEST_P(TargetHit, CountsOnceAndTurnsTheBallItsOwnWay) {
  const HitCase& c = GetParam();
  testing_support::Harness h;
  auto* ball = h.world().Create<Obj_Football>(400, 300);
  ball->XVel = c.xvel;
  ball->YVel = c.yvel;
  auto hit_twice = [&](auto* target) {
    target->OnBall(*ball);
    EXPECT_EQ(G().PlayerTargets, 1);
    EXPECT_NEAR(ball->XVel, c.out_xvel, 1e-9);
    EXPECT_NEAR(ball->YVel, c.out_yvel, 1e-9);
    EXPECT_EQ(h.world().Count<FloatyPoints100>(), 1);
    ball->XVel = 7;  // a later touch changes nothing
    ball->YVel = 7;
    target->OnBall(*ball);
    EXPECT_EQ(G().PlayerTargets, 1);
    EXPECT_EQ(ball->XVel, 7);
    EXPECT_EQ(ball->YVel, 7);
    EXPECT_EQ(h.world().Count<FloatyPoints100>(), 1);
  };
  if (c.kind == Kind::Board) {
    auto* t = h.world().Create<Enemy_FootyTarget>(400, 300);
    t->TargetType = c.type;
    hit_twice(t);
    EXPECT_DOUBLE_EQ(t->RenderAlpha, 0.3);
  } else if (c.kind == Kind::Man) {
    hit_twice(h.world().Create<Enemy_ManTarget>(400, 300));
  } else {
    hit_twice(h.world().Create<Enemy_MovingTarget>(400, 400));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TargetHit,
    testing::Values(HitCase{"SmallFrontBoardLetsItPass", Kind::Board, 0, 4, -1, 4, -1},
                    HitCase{"FrontBoardLetsItPass", Kind::Board, 1, -4, 2, -4, 2},
                    HitCase{"RightFacingSmallSideSendsItBackRight", Kind::Board, 2, -4, 0, 4, 3},
                    HitCase{"RightFacingSmallSideHitFromBehind", Kind::Board, 2, 4, 1, 4, 3},
                    HitCase{"LeftFacingSmallSideSendsItBackLeft", Kind::Board, 3, 4, 0, -4, 3},
                    HitCase{"RightFacingSideSendsItDownFaster", Kind::Board, 4, -4, 0, 4, 5},
                    HitCase{"LeftFacingSideSendsItDownFaster", Kind::Board, 5, 4, 0, -4, 5},
                    HitCase{"ManTargetPopsItStraightUp", Kind::Man, 0, 6, 1, 0, -5},
                    HitCase{"MovingBoardLetsItPass", Kind::Moving, 0, 4, 1, 4, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Targets, EveryBoardsBoxStaysOnItsPictureMirroredOrNot) {
  testing_support::Harness h;
  for (double type = 0; type <= 5; ++type) {
    auto* t = h.world().Create<Enemy_FootyTarget>(400, 300);
    t->TargetType = type;
    h.Run(1);
    const rt::Box b = t->GetBox();
    EXPECT_DOUBLE_EQ((b.minx + b.maxx) / 2, 400) << "type " << type;
    EXPECT_DOUBLE_EQ((b.miny + b.maxy) / 2, 300) << "type " << type;
    t->Destroy();
  }
  // A right-facing side board covers the same ground as its left-facing twin.
  auto* right = h.world().Create<Enemy_FootyTarget>(400, 300);
  auto* left = h.world().Create<Enemy_FootyTarget>(400, 300);
  right->TargetType = 4;
  left->TargetType = 5;
  h.Run(1);
  EXPECT_DOUBLE_EQ(right->GetBox().maxx - right->GetBox().minx,
                   left->GetBox().maxx - left->GetBox().minx);
}

TEST(Targets, ABallRestingAgainstABoardCountsOneHit) {
  testing_support::Harness h;
  hero_test::PaintLevel({"####################"}, 10);  // a floor at y 320
  auto* t = h.world().Create<Enemy_FootyTarget>(300, 300);
  t->TargetType = 1;
  auto* ball = h.world().Create<Obj_Football>(300, 300);
  ball->XVel = 0;
  Steps(h, 200);
  EXPECT_EQ(G().PlayerTargets, 1);
  EXPECT_EQ(ball->x, 300);  // the board does not move it
  const auto boards = h.renderer().CommandsOf("sprite");
  bool drawn_hit = false;
  for (const auto& d : boards)
    if (d.args[0] == spr::Spr_FootyTargetFront) drawn_hit = d.args[8] == 0.3;
  EXPECT_TRUE(drawn_hit);
}

TEST(Targets, AHitFigureFoldsDownAndIsGoneOnTheTwentiethStep) {
  testing_support::Harness h;
  auto* man = h.world().Create<Enemy_ManTarget>(300, 300);
  man->ManColour = 2;
  auto* ball = h.world().Create<Obj_Football>(300, 200);  // out of reach
  man->OnBall(*ball);
  for (int step = 1; step <= 19; ++step) {
    h.Run(1);
    ASSERT_EQ(Draws(h, spr::Spr_ManTarget), 1) << "step " << step;
  }
  h.Run(1);
  EXPECT_EQ(Draws(h, spr::Spr_ManTarget), 0);
  EXPECT_EQ(man->TargetSize, 0);
  // The box stayed whole while the picture shrank.
  EXPECT_EQ(man->image_yscale, 1);
}

TEST(Targets, TheMovingBoardCirclesItsArrowLoopAndCountsOnce) {
  testing_support::Harness h;
  // A loop of four arrow cells: right at (10, 10), down, left, up.
  G().AttrArray[10][10] = AttrPathRight;
  G().AttrArray[10][11] = AttrPathDown;
  G().AttrArray[11][11] = AttrPathLeft;
  G().AttrArray[11][10] = AttrPathUp;
  // Placed as the load does: the code cell's corner + (16, 144).
  auto* t = h.world().Create<Enemy_MovingTarget>(320 + 16, 320 + 144);
  EXPECT_EQ(t->x, 336);
  EXPECT_EQ(t->y, 348);
  h.Run(16);
  EXPECT_EQ(t->x, 368);  // one cell in 16 steps
  EXPECT_EQ(t->y, 348);
  h.Run(48);
  EXPECT_EQ(t->x, 336);  // round the loop
  EXPECT_EQ(t->y, 348);
  auto* ball = h.world().Create<Obj_Football>(0, 0);
  t->OnBall(*ball);
  h.Run(64 * 10);
  t->OnBall(*ball);
  EXPECT_EQ(t->x, 336);  // still circling
  EXPECT_EQ(t->y, 348);
  EXPECT_EQ(G().PlayerTargets, 1);

  // Off the arrows it stands still.
  auto* idle = h.world().Create<Enemy_MovingTarget>(32 * 20 + 16, 320 + 144);
  h.Run(50);
  EXPECT_EQ(idle->x, 656);
  EXPECT_EQ(idle->y, 348);
}

}  // namespace
