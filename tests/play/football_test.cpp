// The football: its fall and rebounds over the cells, the kicks, juggles and
// headers of the hero, the light-shaft spring, the goal mouth, and a fixture
// level in which the ball rolls from the start and is kicked into the goal.
#include "play/football.h"

#include <gtest/gtest.h>

#include <cmath>

#include "effects/particles.h"
#include "effects/timed_effects.h"
#include "game/seams.h"
#include "levelmap/level_fixture.h"
#include "levelmap/level_room.h"
#include "play/exit.h"
#include "play/football_fixture.h"
#include "play/pinata.h"
#include "play/springs.h"
#include "play/tally.h"
#include "runtime/core/world.h"
#include "runtime/input/keys.h"
#include "sprite_ids.h"
#include "state/global_state.h"
#include "state/room_names.h"

using namespace football_test;
using hero_test::PaintLevel;

namespace {

// A floor at y 320 between walls at x 32 and x 1888.
const std::vector<std::string> kPitch = {
    "#                                                           #",
    "#                                                           #",
    "#                                                           #",
    "#                                                           #",
    "#                                                           #",
    "#                                                           #",
    "#                                                           #",
    "#                                                           #",
    "#                                                           #",
    "#                                                           #",
    "#############################################################",
};
constexpr double kFloorTop = 320;

TEST(Football, DroppedOnAFloorItBouncesLosesSpeedPerTouchAndSettlesGlowing) {
  testing_support::Harness h;
  PaintLevel(kPitch);
  auto* ball = h.world().Create<Obj_Football>(200, 150);
  ASSERT_EQ(ball->XVel, 3);
  int touches = 0, last_touch = 0;
  for (int step = 1; step <= 3000; ++step) {
    const double xv = ball->XVel, yv = std::min(ball->YVel + 0.15, 7.0);
    Steps(h, 1);
    if (ball->xrebound == 1) continue;  // a wall: not the case looked at
    if (ball->yrebound == 1) {
      ++touches;
      last_touch = step;
      ASSERT_NEAR(ball->YVel, -0.7 * yv, 1e-9) << "step " << step;
      ASSERT_NEAR(ball->XVel, 0.95 * xv, 1e-9) << "step " << step;
    } else {
      ASSERT_EQ(ball->XVel, xv);
    }
    ASSERT_LT(ball->y + 14, kFloorTop) << "sank into the floor at step " << step;
    if (step > 2900) {
      ASSERT_LE(step - last_touch, 6) << "lay still at step " << step;
    }
  }
  EXPECT_GT(touches, 100);
  EXPECT_LT(std::fabs(ball->XVel), 0.2);
  EXPECT_NEAR(ball->y, kFloorTop - 14, 1.5);  // hops of a fraction of a pixel
  EXPECT_DOUBLE_EQ(ball->GlowFactor, 0.24);
  EXPECT_EQ(Draws(h, spr::Spr_Godfingers), 2);
}

// A wall or ceiling met at a given speed: the rebound, whether the ball is
// heard, and where it turned.
struct Rebound {
  const char* name;
  std::vector<std::string> cells;
  int row0;
  double x, y, xvel, yvel;
  bool heard;
  double turned_at_x;  // NaN: not checked
};

class FootballRebound : public testing::TestWithParam<Rebound> {};

TEST_P(FootballRebound, TurnsBackAndIsHeardOnlyWhenFast) {
  const Rebound& c = GetParam();
  testing_support::Harness h;
  SoundWatch ball_sound(h, "SFX_Ball.wav");
  ASSERT_TRUE(ball_sound.Ready());
  PaintLevel(c.cells, c.row0);
  auto* ball = h.world().Create<Obj_Football>(c.x, c.y);
  ball->XVel = c.xvel;
  ball->YVel = c.yvel;
  bool heard = false;
  int step = 0;
  double turned_x = 0;
  for (; step < 20; ++step) {
    const double x = ball->x;
    Steps(h, 1);
    heard = heard || ball_sound.Started();
    if (ball->xrebound == 1 || ball->yrebound == 1) {
      turned_x = x;
      break;
    }
  }
  ASSERT_LT(step, 20) << "never met the cells";
  if (c.yvel == 0) {
    EXPECT_NEAR(ball->XVel, -0.95 * c.xvel, 1e-9);
  } else {
    EXPECT_LT(0, ball->YVel);
  }
  EXPECT_EQ(heard, c.heard);
  if (!std::isnan(c.turned_at_x)) {
    EXPECT_EQ(turned_x, c.turned_at_x);
  }
}

// A wall at x 288-320 (column 9) and one at x 640-672 (column 20), rows 8-10;
// a ceiling at y 288-320 (row 9).
const std::vector<std::string> kWalls = {"         #          #", "         #          #",
                                         "         #          #"};
constexpr int kWallsRow = 8;
const std::vector<std::string> kCeiling = {"################"};
constexpr int kCeilingRow = 9;
INSTANTIATE_TEST_SUITE_P(
    Cells, FootballRebound,
    testing::Values(
        Rebound{"SlowIntoALeftWallIsSilent", kWalls, kWallsRow, 334.5, 300, -1, 0, false, 334.5},
        Rebound{"FastIntoALeftWallIsHeard", kWalls, kWallsRow, 334.5, 300, -2, 0, true, 334.5},
        // Moving right the ball meets a wall only once its centre line does.
        Rebound{"FastIntoARightWallTurnsAtItsCentreLine", kWalls, kWallsRow, 630, 300, 2, 0, true,
                638},
        Rebound{"FastIntoACeilingIsHeard", kCeiling, kCeilingRow, 200, 334.5, 0, -2, true, NAN}),
    [](const auto& info) { return std::string(info.param.name); });

// The hero's touch. The ball stands at x 400; the hero left of it (so the
// ball is "away" to the right) unless the case says otherwise.
struct Touch {
  const char* name;
  double hero_x, facing, hero_xvel, hero_grav, landed, rotation;
  double xrebound, yrebound;
  double ball_xvel, ball_yvel;  // expected afterwards
  double kicked_frames;
};

class FootballTouch : public testing::TestWithParam<Touch> {};

TEST_P(FootballTouch, MovesTheBallAsTheHeroAndItsReboundSay) {
  const Touch& c = GetParam();
  testing_support::Harness h;
  auto* ball = h.world().Create<Obj_Football>(400, 300);
  ball->XVel = 1.25;  // what a ball that met a wall keeps
  ball->YVel = 2;
  ball->xrebound = c.xrebound;
  ball->yrebound = c.yrebound;
  Player p;
  p.x = c.hero_x;
  p.y = 320;
  p.Facing = c.facing;
  p.XVel = c.hero_xvel;
  p.Grav = c.hero_grav;
  p.Landed = c.landed;
  p.MyRotation = c.rotation;
  ball->OnPlayer(p);
  EXPECT_NEAR(ball->XVel, c.ball_xvel, 1e-9);
  EXPECT_NEAR(ball->YVel, c.ball_yvel, 1e-9);
  EXPECT_EQ(p.KickedFrameCount, c.kicked_frames);
}

INSTANTIATE_TEST_SUITE_P(
    Hero, FootballTouch,
    testing::Values(
        // Running at 3.3 towards a ball that met the floor: the kick's lift stays.
        Touch{"RunningKickOffTheFloor", 380, 0, 3.3, 0, 1, 0, 0, 1, 3.63, -5.61, 5},
        Touch{"RunningKickWhileRising", 380, 0, 3.3, -2, 0, 0, 0, 1, 3.63, -7.26, 5},
        // The same in the air over a standing hero: a juggle at 3 px a step.
        Touch{"RunningKickOfABallInTheAir", 380, 0, 3.3, 0, 1, 0, 0, 0, 3.63, -3, 5},
        Touch{"StandingStillFacingNudges", 380, 0, 0, 0, 1, 0, 0, 0, 0.5, -3, 0},
        Touch{"StandingStillFacingAwayNudges", 380, 1, 0, 0, 1, 0, 0, 0, 0.5, -3, 0},
        Touch{"StandingStillBallOnTheFloor", 420, 0, 0, 0, 1, 0, 0, 1, -0.5, 0, 0},
        Touch{"BallThatMetAWallIsNotKicked", 380, 0, 0, 0, 1, 0, 1, 0, 1.25, -3, 0},
        Touch{"RunningAwayHeelsItBack", 380, 1, -3.3, 0, 1, 0, 0, 0, 2.5, -3, 0},
        Touch{"FallingOntoItThrowsItSideways", 380, 0, 2, 3, 0, 0, 0, 0, 5, 3.4, 5},
        Touch{"RidingDownPressesItDown", 380, 0, 0, 2, 1, 0, 0, 0, 0.5, 3, 0},
        Touch{"SomersaultLiftsItHigher", 380, 0, 0, -4, 0, 270, 0, 0, 5, -7, 0},
        Touch{"FastSomersaultIsHeldToTheRiseCap", 380, 0, 0, -9, 0, 270, 0, 0, 5, -10, 0},
        Touch{"LandingOnAGroundedBall", 380, 0, 0, 3, 0, 0, 0, 1, 0.5, -4, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Football, AHeroLandingOnAGroundedBallIsThrownUpInASomersault) {
  testing_support::Harness h;
  auto* ball = h.world().Create<Obj_Football>(400, 300);
  ball->yrebound = 1;
  Player p;
  p.x = 390;
  p.Grav = 3;
  p.Landed = 0;
  ball->OnPlayer(p);
  EXPECT_EQ(p.Grav, -10);
  EXPECT_EQ(p.MyRotation, 360);
  EXPECT_EQ(p.MyRotationspeed, 8);
}

TEST(Football, NothingHappensWhileTheHeroIsDead) {
  testing_support::Harness h;
  auto* ball = h.world().Create<Obj_Football>(400, 300);
  G().PlayerDead = 1;
  Player p;
  p.x = 380;
  p.XVel = 3.3;
  ball->OnPlayer(p);
  EXPECT_EQ(ball->XVel, 3);
  EXPECT_EQ(ball->YVel, 0);
}

TEST(Football, AHeaderShowsItsSparksOncePerPauseAndIsAlwaysHeard) {
  testing_support::Harness h;
  SoundWatch ball_sound(h, "SFX_Ball.wav");
  ASSERT_TRUE(ball_sound.Ready());
  Player p;
  p.x = 400;
  p.y = 300;  // header point (404, 285)
  p.Grav = 0;
  p.Landed = 1;
  // The ball's box reaches down to y 279: 6 px short of the point.
  auto* ball = h.world().Create<Obj_Football>(404, 265);
  ball->OnPlayer(p);
  EXPECT_EQ(ball->HeaderBlobX, 404);
  EXPECT_EQ(ball->HeaderBlobY, 285);
  EXPECT_EQ(ball->HeaderDetect, 10);
  EXPECT_EQ(h.world().Count<PX_Spark>(), 8);
  EXPECT_EQ(h.world().Count<PX_InstFlash>(), 1);
  EXPECT_TRUE(ball_sound.Started());

  h.clock().Advance(100000);
  ball->OnPlayer(p);
  EXPECT_EQ(h.world().Count<PX_Spark>(), 8);  // still pausing
  EXPECT_TRUE(ball_sound.Started());

  // Out of reach (11 px or more): no header, though the kick still plays.
  auto* far = h.world().Create<Obj_Football>(404, 260);  // box ends 11 px short
  far->OnPlayer(p);
  EXPECT_EQ(far->HeaderDetect, 0);
}

TEST(Football, TheLightShaftLaunchesABallInTheAirButNotOneOnTheFloor) {
  testing_support::Harness h;
  auto* spring = h.world().Create<SPRING_BOUNCY_LIGHTSHAFT>(0, 0);
  auto* ball = h.world().Create<Obj_Football>(400, 300);
  ball->yrebound = 1;
  ball->YVel = 0.5;
  ball->OnSpring(*spring);
  EXPECT_EQ(ball->y, 300);
  EXPECT_EQ(ball->YVel, 0.5);
  ball->yrebound = 0;
  ball->OnSpring(*spring);
  ball->OnSpring(*spring);  // every step of overlap
  EXPECT_EQ(ball->y, 280);
  EXPECT_EQ(ball->YVel, -10);
}

TEST(Football, OnlyTheFirstTouchOfTheGoalScoresLaterOnesStillStopIt) {
  testing_support::Harness h;
  SoundWatch goal_sound(h, "SFX_GOAL.wav");
  ASSERT_TRUE(goal_sound.Ready());
  auto* goal = h.world().Create<GoalEnemy>(0, 0);
  auto* ball = h.world().Create<Obj_Football>(400, 300);
  ball->OnGoal(*goal);
  EXPECT_EQ(ball->BallInGoal, 1);
  EXPECT_EQ(ball->XVel, 0);
  EXPECT_TRUE(goal_sound.Started());
  const int fireworks = h.world().Count<Firework>();
  EXPECT_GT(fireworks, 0);

  h.clock().Advance(1000000);
  ball->XVel = -4;  // kicked out and back in
  ball->OnGoal(*goal);
  EXPECT_EQ(ball->BallInGoal, 1);
  EXPECT_EQ(ball->XVel, 0);
  EXPECT_FALSE(goal_sound.Started());
  EXPECT_EQ(h.world().Count<Firework>(), fireworks);
}

TEST(Football, ItsCollisionsRunSpringThenGoalThenHero) {
  testing_support::Harness h;
  PaintLevel(kPitch);
  // The three partners all overlap the ball, beside a hero standing on the
  // floor.
  auto* spring = h.world().Create<SPRING_BOUNCY_LIGHTSHAFT>(400, 300);
  spring->SetBox({0, 0, 64, 64}, {32, 32});
  h.world().Create<GoalEnemy>(380, 300);
  auto* ball = h.world().Create<Obj_Football>(400, 300);
  hero_test::PlaceHero(h, 385, hero_test::StandingY(kFloorTop));
  Steps(h, 1);
  // The spring launched it, the goal stopped it, then the standing hero's
  // touch set both speeds last.
  EXPECT_EQ(ball->BallInGoal, 1);
  EXPECT_NEAR(ball->XVel, 0.5, 1e-9);
  EXPECT_NEAR(ball->YVel, -3, 1e-9);
}

// --- a football level ------------------------------------------------------------

// The start on the left, the goal mouth facing it 40 cells away on the floor.
constexpr const char* kFootballLevel = R"(set football
level 1
origin 110 0
legend
  .  -
  #  tile=0 attr=solid
  S  attr=start
  E  attr=exit
  G  object=GoalEnemy
end
layer ground
#################################################
#...............................................#
#...............................................#
#...............................................#
#...............................................#
#...............................................#
#...............................................#
#...............................................#
#...............................................#
#...............................................#
#...............................................#
#...............................................#
#...............................................#
#################################################
#################################################
end
layer things









                                            G


 S                                   E
end
)";

class FootballLevel : public testing::Test {
 protected:
  void SetUp() override {
    h.WriteDataFile("RORAD/munged_OxaWorld1_01.dat", levelfixture::Compile(kFootballLevel));
    G().OXALUNE_DLC = 1;
    G().LevelToLoad = 1;
    G().LevelTypes[1] = ExitLevel;
    InstallSeams();  // the level rules run in the controller
    rt::RoomDef map;
    map.name = Rooms::NEW_MapScreen;
    h.world().AddRoom(map);
    h.world().AddRoom(MainGameRoom());
    h.world().StartRoom(Rooms::MainGame);
    ball = h.world().First<Obj_Football>();
    hero = h.world().First<Player>();
  }
  testing_support::Harness h;
  Obj_Football* ball = nullptr;
  Player* hero = nullptr;
};

TEST_F(FootballLevel, TheBallDroppedAtTheStartRollsAndComesToRest) {
  ASSERT_NE(ball, nullptr);
  EXPECT_EQ(ball->x, G().Player_start_x + 50);
  EXPECT_EQ(ball->y, G().Player_start_y - 50);
  Steps(h, 1500);
  const double floor_top = 123 * 32;
  EXPECT_GT(ball->x, G().Player_start_x + 150);  // it rolled on its way
  EXPECT_LT(std::fabs(ball->XVel), 0.2);
  EXPECT_NEAR(ball->y, floor_top - 14, 1.5);
  EXPECT_EQ(ball->BallInGoal, 0);
}

TEST_F(FootballLevel, TheHeroDribblesTheBallIntoTheGoalWhichScoresOnce) {
  ASSERT_NE(ball, nullptr);
  SoundWatch goal_sound(h, "SFX_GOAL.wav");
  ASSERT_TRUE(goal_sound.Ready());
  Steps(h, 600);  // the ball rests
  int goals = 0, kicks = 0;
  int step = 0;
  for (; step < 1500 && ball->BallInGoal == 0; ++step) {
    Steps(h, 1, hero_test::Right());
    goals += goal_sound.Started();
    kicks += hero->KickedFrameCount == 5;
  }
  ASSERT_EQ(ball->BallInGoal, 1) << "ball at " << ball->x << " hero at " << hero->x;
  EXPECT_GT(kicks, 0);
  const GoalEnemy* goal = h.world().First<GoalEnemy>();
  ASSERT_NE(goal, nullptr);
  EXPECT_GT(ball->x, goal->x);  // caught inside the net
  EXPECT_LT(ball->x, goal->x + 32);
  for (int i = 0; i < 300; ++i) {
    Steps(h, 1, i < 100 ? hero_test::Right() : hero_test::kNone);
    goals += goal_sound.Started();
  }
  EXPECT_EQ(goals, 1);
  EXPECT_EQ(ball->BallInGoal, 1);
  // The goal opened the exit, once.
  EXPECT_EQ(h.world().Count<EXIT_LevelExit>(), 1);
}

TEST_F(FootballLevel, AGoalOpensTheExitOnceAndTheTallyEndsTheLevelOnTheMap) {
  Steps(h, 5);
  ASSERT_FALSE(h.world().Exists<EXIT_LevelExit>());
  // The ball goes in, is kicked out and goes in again.
  const GoalEnemy* goal = h.world().First<GoalEnemy>();
  ASSERT_NE(goal, nullptr);
  ASSERT_NE(ball, nullptr);
  for (int pass = 0; pass < 2; ++pass) {
    ball->x = goal->x + 24;
    ball->y = goal->y - 20;
    Steps(h, 2);
    ASSERT_EQ(ball->BallInGoal, 1);
    ball->x = goal->x - 200;
    Steps(h, 30);
  }
  EXPECT_EQ(h.world().Count<EXIT_LevelExit>(), 1);
  // The hero enters the exit: after the completion sequence the tally counts
  // and, once confirmed, stores the score and returns to the map.
  G().LevelIsComplete = 1;
  Steps(h, 299);
  ASSERT_TRUE(h.world().Exists<LEVEL_COMPLETE_MASTER>());
  EXPECT_FALSE(h.world().Exists<Obj_Football>());  // frozen with the level
  rt::InputSnapshot space;
  space.Hold(rt::KeySpace);
  for (int i = 0; i < 2000 && h.world().CurrentRoomName() == Rooms::MainGame; ++i)
    Steps(h, 1, space);
  EXPECT_EQ(h.world().CurrentRoomName(), Rooms::NEW_MapScreen);
  EXPECT_GT(G().OxaHighScores[1], 0);
}

}  // namespace
