// Scenario tests of the hero's movement on small fixture levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "levelmap/camera.h"
#include "play/player_fixture.h"
#include "runtime/audio/audio.h"
#include "runtime/core/world.h"
#include "runtime/input/keys.h"

using namespace hero_test;

namespace {

// Floor top at y 320 (row 10), open air above, walls far away.
constexpr double kFloorTop = 320;
const std::vector<std::string> kFlat = {
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "################################################################",
};

struct JumpResult {
  double rise = 0;
  int landed_after = 0;
};

// Holds the jump key for `hold` steps from a standstill, then lets go; how
// high the hero rose and in which step he stood again.
JumpResult JumpFor(int hold) {
  testing_support::Harness h;
  PaintLevel(kFlat);
  const double y0 = StandingY(kFloorTop);
  Player* p = PlaceHero(h, 400, y0);
  JumpResult r;
  double top = y0;
  for (int step = 1; step <= 200; ++step) {
    h.Run(1, step <= hold ? Jump() : kNone);
    top = std::min(top, p->y);
    if (p->Landed == 1) {
      r.landed_after = step;
      break;
    }
  }
  r.rise = y0 - top;
  EXPECT_NEAR(p->y, y0, 1e-9);
  EXPECT_EQ(p->MyRotation, 0);
  return r;
}

}  // namespace

TEST(PlayerJump, TappedJumpRises59_95AndLandsAfter44Steps) {
  const JumpResult r = JumpFor(1);
  EXPECT_NEAR(r.rise, 59.95, 1e-6);
  EXPECT_EQ(r.landed_after, 44);
}

TEST(PlayerJump, HeldJumpRises102_75AndLandsAfter59Steps) {
  for (int hold : {9, 12, 30}) {
    const JumpResult r = JumpFor(hold);
    EXPECT_NEAR(r.rise, 102.75, 1e-6) << "held " << hold;
    EXPECT_EQ(r.landed_after, 59) << "held " << hold;
  }
  // Eight steps of boost fall short.
  EXPECT_LT(JumpFor(8).rise, 102.75 - 1);
}

TEST(PlayerJump, StandingHeroStaysOnTheFloorEveryStep) {
  testing_support::Harness h;
  PaintLevel(kFlat);
  Player* p = PlaceHero(h, 400, StandingY(kFloorTop));
  for (int i = 0; i < 30; ++i) {
    h.Run(1, kNone);
    ASSERT_EQ(p->Landed, 1) << i;
    ASSERT_EQ(p->Grav, 0);
    ASSERT_NEAR(p->y, StandingY(kFloorTop), 1e-9);
  }
  EXPECT_EQ(p->TimeStill, 30);
}

TEST(PlayerJump, FiftyStandingJumpsCountAndAnySideStepResets) {
  testing_support::Harness h;
  PaintLevel(kFlat);
  PlaceHero(h, 400, StandingY(kFloorTop));
  for (int i = 0; i < 49; ++i) {
    h.Run(1, Jump());
    h.Run(60, kNone);
  }
  EXPECT_EQ(G().Bounce50, 49);
  h.Run(1, Left());
  EXPECT_EQ(G().Bounce50, 0);
}

TEST(PlayerRun, AcceleratesToTheCapIn20StepsAndFrictionStopsIn24) {
  testing_support::Harness h;
  PaintLevel(kFlat);
  Player* p = PlaceHero(h, 200, StandingY(kFloorTop));
  h.Run(19, Right());
  EXPECT_LT(p->XVel, 3.3 - 0.01);
  h.Run(1, Right());
  EXPECT_NEAR(p->XVel, 3.3, 1e-9);
  h.Run(10, Right());
  EXPECT_NEAR(p->XVel, 3.3, 1e-9);
  EXPECT_EQ(p->Facing, 0);
  h.Run(23, kNone);
  EXPECT_GT(p->XVel, 0);
  h.Run(1, kNone);
  EXPECT_EQ(p->XVel, 0);
}

TEST(PlayerRun, LeftWinsOverRightAndRunFramesCycle) {
  testing_support::Harness h;
  PaintLevel(kFlat);
  Player* p = PlaceHero(h, 1000, StandingY(kFloorTop));
  const double x0 = p->x;
  h.Run(30, Keys({rt::KeyLeft, rt::KeyRight}));
  EXPECT_LT(p->x, x0);
  EXPECT_EQ(p->Facing, 1);
  EXPECT_EQ(p->image_xscale, -1);
  EXPECT_GE(p->image_index, 0);
  EXPECT_LT(p->image_index, 12);
}

TEST(PlayerWalls, StopAtTheProbeDistanceAndLetGo) {
  // A wall at column 20 (x 640) and a player-only wall at column 4 (x 128 .. 160).
  std::vector<std::string> level = kFlat;
  for (int r = 5; r < 10; ++r) level[static_cast<size_t>(r)] = "....P...............#";
  testing_support::Harness h;
  PaintLevel(level);
  Player* p = PlaceHero(h, 500, StandingY(kFloorTop));
  h.Run(120, Right());
  EXPECT_LT(p->x + 8, 640);
  EXPECT_GT(p->x + 8, 640 - 0.2);  // pushing closes the gap to under one step
  EXPECT_EQ(p->XVel, 0);
  h.Run(200, Left());
  EXPECT_GE(p->x - 8, 160);
  EXPECT_LT(p->x - 8, 160 + 0.2);
  h.Run(10, Right());
  EXPECT_GT(p->x - 8, 161);  // no sticking
}

TEST(PlayerWalls, ASpeedWithinRoundingOfZeroProbesBothSides) {
  testing_support::Harness h;
  PaintLevel(kFlat);
  Player* p = PlaceHero(h, 346, StandingY(kFloorTop));
  // Three presses right then three left leave about -5.6e-17.
  h.Run(3, Right());
  h.Run(2, Left());
  // A hazard at chest height in the next column to the right: only the
  // right probe can see it.
  const int col = static_cast<int>(std::floor((p->x + 8) / 32));
  ASSERT_NE(col, static_cast<int>(std::floor(p->x / 32)));
  G().AttrArray[8][static_cast<size_t>(col)] = AttrHazard;
  h.Run(1, Left());
  ASSERT_NE(p->XVel, 0);
  ASSERT_LT(std::fabs(p->XVel), 1e-12);
  EXPECT_EQ(G().PlayerEnergy, 50);
  // With no input such a speed is at rest.
  G().AttrArray[8][static_cast<size_t>(col)] = AttrEmpty;
  h.Run(1, kNone);
  EXPECT_EQ(p->XVel, 0);
}

TEST(PlayerFloor, PlatformCatchesFromAboveButNotFromBelow) {
  // A platform two rows above the floor (row 8, top at y 256).
  std::vector<std::string> level = kFlat;
  level[8] = "..........==========";
  {
    // A tapped jump from below lifts the feet into the platform row but not
    // over it: the hero falls back to the floor.
    testing_support::Harness h;
    PaintLevel(level);
    Player* p = PlaceHero(h, 400, StandingY(kFloorTop));
    h.Run(1, Jump());
    h.Run(60, kNone);
    EXPECT_NEAR(p->y, StandingY(kFloorTop), 1e-9);
  }
  {
    // A held jump passes up through it (no ceiling bump) and lands on it.
    testing_support::Harness h;
    PaintLevel(level);
    Player* p = PlaceHero(h, 400, StandingY(kFloorTop));
    h.Run(12, Jump());
    h.Run(60, kNone);
    EXPECT_EQ(p->Landed, 1);
    EXPECT_NEAR(p->y, StandingY(256), 1e-9);
  }
}

TEST(PlayerFloor, LongFallIsCappedAndLandsOnTheFloorBelow) {
  testing_support::Harness h;
  std::vector<std::string> level(101, "");
  level[100] = "################";
  PaintLevel(level);
  Player* p = PlaceHero(h, 200, 100);
  p->Landed = 0;
  double last = p->y;
  int steps = 0;
  while (p->Landed != 1 && steps < 1000) {
    h.Run(1, kNone);
    ASSERT_LE(p->y - last, 8.25 + 1e-9);
    last = p->y;
    ++steps;
  }
  EXPECT_NEAR(p->y, StandingY(3200), 1e-9);
  EXPECT_EQ(p->Grav, 0);
}

TEST(PlayerFloor, SolidCeilingBumpsTheHead) {
  std::vector<std::string> level = kFlat;
  level[7] = "..........##########";  // one free row between ceiling and floor
  testing_support::Harness h;
  PaintLevel(level);
  Player* p = PlaceHero(h, 400, StandingY(kFloorTop));
  double prev_y = p->y;
  bool bumped = false;
  for (int i = 0; i < 10 && !bumped; ++i) {
    prev_y = p->y;
    h.Run(1, Jump());
    bumped = p->MyRotationspeed == 10 && p->Grav == 0;
  }
  ASSERT_TRUE(bumped);
  EXPECT_NEAR(p->y, prev_y + 1, 1e-9);
  EXPECT_GE(p->y - 24, 256);  // the head stays below the ceiling row
}

TEST(PlayerWater, SlowsBothAxesButNotDina) {
  for (double skin : {0.0, 5.0}) {
    std::vector<std::string> level = kFlat;
    for (int r = 0; r < 10; ++r) level[static_cast<size_t>(r)] = std::string(40, '~');
    testing_support::Harness h;
    G().PlayerSkin = skin;
    PaintLevel(level);
    Player* p = PlaceHero(h, 400, 100);
    p->Landed = 0;
    p->XVel = 2;
    p->Grav = 3;
    const double x0 = p->x, y0 = p->y;
    h.Run(1, Right());
    const double f = skin == 5 ? 1 : 0.75;
    EXPECT_NEAR(p->x - x0, 2.17 * f, 1e-9) << skin;
    EXPECT_NEAR(p->y - y0, 3.25 * f, 1e-9) << skin;
    EXPECT_NEAR(p->XVel, 2.17, 1e-9);
  }
}

TEST(PlayerCells, HazardsCostFiftyPerProbeAndKillOnTheThirdStep) {
  {
    // A hazard in the floor row under the centre foot only; the left foot
    // stands on solid ground. One probe a step: 50, 0, then dead.
    std::vector<std::string> level = kFlat;
    level[10][12] = 'H';
    testing_support::Harness h;
    PaintLevel(level);
    Player* p = PlaceHero(h, 12 * 32 + 2, StandingY(kFloorTop));
    h.Run(1, kNone);
    EXPECT_EQ(G().PlayerEnergy, 50);
    EXPECT_EQ(p->Hurt, 20);
    h.Run(1, kNone);
    EXPECT_EQ(G().PlayerEnergy, 0);
    EXPECT_EQ(G().PlayerDead, 0);
    h.Run(1, kNone);
    EXPECT_EQ(G().PlayerDead, 199);  // set to 200, then one countdown step
  }
  {
    // A hazard cell at chest height in the hero's own column: with no speed
    // both wall sides probe it, 100 in one step, leaving energy 0 (alive).
    std::vector<std::string> level = kFlat;
    level[8] = "............H";
    testing_support::Harness h;
    G().PlayerHealthBonus = 100;
    PaintLevel(level);
    PlaceHero(h, 12 * 32 + 16, StandingY(kFloorTop));
    h.Run(1, kNone);
    EXPECT_EQ(G().PlayerEnergy, 0);
    EXPECT_EQ(G().PlayerDead, 0);
    EXPECT_EQ(G().PlayerHealthBonus, 50);
    h.Run(1, kNone);
    EXPECT_EQ(G().PlayerDead, 199);
  }
}

TEST(PlayerCells, CheckpointMovesTheRestartPointToTheHerosOwnCell) {
  // A checkpoint in the floor row under the centre foot only: the left foot
  // still stands on solid ground, and the restart point is the centre of the
  // hero's own cell, not of the checkpoint cell.
  std::vector<std::string> level = kFlat;
  level[10][12] = 'C';
  testing_support::Harness h;
  PaintLevel(level);
  Player* p = PlaceHero(h, 12 * 32 + 2, StandingY(kFloorTop));
  h.Run(1, kNone);
  EXPECT_EQ(p->Landed, 1);
  // The probe runs after gravity moved the hero 0.25 px into the next row.
  EXPECT_EQ(G().PlayerRestartX, 12 * 32 + 16);
  EXPECT_EQ(G().PlayerRestartY, 9 * 32 + 16);
  // A checkpoint cell is no floor: with both feet over it the hero falls in.
  level = kFlat;
  level[10] = std::string(40, 'C');
  level.push_back(std::string(40, '#'));
  testing_support::Harness h2;
  PaintLevel(level);
  Player* q = PlaceHero(h2, 400, StandingY(kFloorTop));
  h2.Run(40, kNone);
  EXPECT_NEAR(q->y, StandingY(kFloorTop + 32), 1e-9);
  EXPECT_EQ(G().PlayerRestartY, 10 * 32 + 16);
}

TEST(PlayerStep, StartPlacementAndExitDrift) {
  testing_support::Harness h;
  PaintLevel(kFlat);
  Player* p = PlaceHero(h, 0, 0);
  G().Player_start_found = 1;
  G().Player_start_x = 320;
  G().Player_start_y = 100;
  h.Run(1, kNone);
  EXPECT_EQ(G().Player_start_found, 0);
  EXPECT_TRUE(h.Logged(">>>>>> PLAYER SET<<<<<<<"));
  EXPECT_EQ(p->x, 320 + 16);
  EXPECT_EQ(p->LastGround, 16384);  // the first fall into the level is no long fall
  G().LevelIsComplete = 1;
  G().ExitPosX = p->x + 3;
  G().ExitPosY = std::floor(p->y) - 5;
  const double tx = G().ExitPosX, ty = G().ExitPosY;
  h.Run(3, kNone);
  EXPECT_EQ(p->x, tx);
  h.Run(10, kNone);
  EXPECT_EQ(p->x, tx);
  EXPECT_EQ(p->y, ty);
}

TEST(PlayerStep, CreatesItsCameraAndShowsItsSpeedToIt) {
  testing_support::Harness h;
  PaintLevel(kFlat);
  Player* p = PlaceHero(h, 400, StandingY(kFloorTop));
  EXPECT_EQ(h.world().Count<CameraTracker>(), 1);
  EXPECT_TRUE(h.Logged("--- PLAYER CREATING ----"));
  EXPECT_TRUE(h.Logged("--- Player CREATED ----"));
  h.Run(10, Right());
  // The hero hands its place and speed to its target: no shake, so the target
  // is the hero pushed ahead by the look-ahead its run built up.
  const CameraTracker* cam = h.world().First<CameraTracker>();
  EXPECT_GT(cam->LookAheadX, 0);
  EXPECT_EQ(cam->x, p->x + cam->LookAheadX);
  EXPECT_EQ(cam->y, p->y);
}

TEST(PlayerFootsteps, PauseHoldsTheLoopAndItEndsWithItsHero) {
  testing_support::Harness h;
  ASSERT_TRUE(rt::Audio().OpenLoopback());
  rt::Audio().SetSoundDir(std::string(VELMORA_DATA_DIR) + "/sound");
  h.clock().Advance(1000000);
  // The loudest sample of the next half second of output.
  auto loudest = [] {
    float m = 0;
    for (float s : rt::Audio().RenderLoopback(22050)) m = std::max(m, std::fabs(s));
    return m;
  };
  PaintLevel(kFlat);
  Player* p = PlaceHero(h, 400, StandingY(kFloorTop));
  h.Run(30, Right());
  const auto steps = static_cast<rt::SoundHandle>(p->WalkSound);
  ASSERT_TRUE(rt::Audio().IsPlaying(steps));
  EXPECT_NEAR(rt::Audio().Gain(steps), 3.3 / 5, 1e-9);
  EXPECT_GT(loudest(), 0.01f);

  // The pause menu freezes the hero and holds every sound until continue.
  ASSERT_NE(h.world().CreateByName("NEW_PAUSEMENU", 0, 0), nullptr);
  EXPECT_EQ(loudest(), 0.0f);
  h.Run(25, kNone);
  EXPECT_EQ(loudest(), 0.0f);
  rt::InputSnapshot esc;
  esc.Press(rt::KeyEscape);
  h.Run(1, esc);
  h.Run(19, kNone);  // Continue runs once the menu has faded out
  EXPECT_FALSE(h.world().Exists(rt::KindRegistry::Get().Find("NEW_PAUSEMENU")));
  EXPECT_GT(loudest(), 0.01f);
  EXPECT_EQ(p->WalkSound, double(steps));

  // The room ends (a restart, the tally, a game over): the loop ends with
  // the hero, and the next hero has only its own.
  h.world().EndAllInstances();
  EXPECT_FALSE(rt::Audio().IsPlaying(steps));
  Player* q = PlaceHero(h, 400, StandingY(kFloorTop));
  h.Run(1, kNone);
  EXPECT_NE(q->WalkSound, double(steps));
  q->Destroy();
  const auto second = static_cast<rt::SoundHandle>(q->WalkSound);
  h.Run(1, kNone);
  EXPECT_FALSE(rt::Audio().IsPlaying(second));
  rt::Audio().Close();
}
