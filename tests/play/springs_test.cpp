// The springs' launches, their count and frames, the light shaft's throw of
// the ball and its arrows, and the invisible platform.
#include "play/springs.h"

#include <gtest/gtest.h>

#include <string>

#include "effects/particles.h"
#include "levelmap/attr_codes.h"
#include "play/football.h"
#include "play/platform_fixture.h"
#include "runtime/core/world.h"
#include "runtime/os/platform.h"
#include "sprite_ids.h"
#include "state/global_state.h"

using namespace hero_test;

namespace {

// A spring placed on a floor at row 20 (top y 640), as the level load places
// it in the cell above the floor: 6 px above that cell's top.
constexpr double kSpringX = 20 * 32 + 32;
constexpr double kSpringY = 19 * 32 - 6;

// How the hero meets the spring: feet entering its window from above, rising
// up through it, or standing at its height.
struct LaunchCase {
  std::string name;
  double feet;  // the feet's y when made, relative to the spring's y
  double grav;  // the hero's speed then
  bool light_shaft;
  bool launches;
  bool ledge = false;  // a floor under the hero with its top 6 px below the spring's y
};

class SpringLaunch : public testing::TestWithParam<LaunchCase> {};

}  // namespace

TEST_P(SpringLaunch, ThrowsTheHeroWithASomersault) {
  const LaunchCase& lc = GetParam();
  testing_support::Harness h;
  platform_test::FloorAt640();
  if (lc.ledge) PaintLevel({"##########################################################"}, 19);
  Player* hero = h.world().Create<Player>(kSpringX, kSpringY + lc.feet - 32);
  hero->Grav = lc.grav;
  hero->Landed = 0;
  SpringRecord* spring;
  if (lc.light_shaft)
    spring = h.world().Create<SPRING_BOUNCY_LIGHTSHAFT>(kSpringX, kSpringY);
  else
    spring = h.world().Create<SPRING_BOUNCY>(kSpringX, kSpringY);
  bool launched = false;
  for (int i = 0; i < 6 && !launched; ++i) {
    h.Run(1, kNone);
    launched = spring->TouchMode == 1;
  }
  EXPECT_EQ(launched, lc.launches);
  if (!lc.launches) return;
  EXPECT_EQ(hero->Grav, lc.light_shaft ? -12 : -12.6);
  EXPECT_EQ(hero->MyRotation, 360);
  EXPECT_EQ(hero->MyRotationspeed, 8);
  // It flies clear of the floor: the throw is not cut short by a held jump.
  h.Run(30, Jump());
  EXPECT_LT(hero->y, kSpringY - 200);
}

INSTANTIATE_TEST_SUITE_P(
    Springs, SpringLaunch,
    testing::Values(LaunchCase{"PlainFalling", -4, 6, false, true},
                    LaunchCase{"PlainRising", 20, -3, false, true},
                    LaunchCase{"PlainStandingOnAFloorAtItsHeight", 6 - 0.001, 0, false, true, true},
                    LaunchCase{"PlainBelowItsWindow", 30, 0, false, false},
                    LaunchCase{"ShaftFalling", 20, 4, true, true},
                    LaunchCase{"ShaftRising", 30, -3, true, true},
                    LaunchCase{"ShaftHeroStandingOnTheFloor", 38 - 0.001, 0, true, false}),
    [](const testing::TestParamInfo<LaunchCase>& i) { return i.param.name; });

TEST(SpringCount, NeitherSpringLaunchesAgainWithin24StepsAndThePlainOneRestsOnFrame5) {
  for (bool shaft : {false, true}) {
    SCOPED_TRACE(shaft ? "light shaft" : "plain");
    testing_support::Harness h;
    Player* hero = h.world().Create<Player>(kSpringX, kSpringY + 5 - 32);
    rt::Instance* s;
    SpringRecord* rec;
    if (shaft) {
      auto* k = h.world().Create<SPRING_BOUNCY_LIGHTSHAFT>(kSpringX, kSpringY);
      s = k;
      rec = k;
    } else {
      auto* k = h.world().Create<SPRING_BOUNCY>(kSpringX, kSpringY);
      s = k;
      rec = k;
    }
    EXPECT_EQ(s->image_index, shaft ? 6 : 5);
    std::vector<double> frames;
    int launches = 0;
    for (int i = 0; i < 26; ++i) {
      // Held in the window, falling, every step.
      hero->y = kSpringY + 5 - 32;
      hero->Grav = 1;
      hero->Landed = 0;
      const double before = rec->CurrentAnimationFrame;
      h.Run(1, kNone);
      if (rec->TouchMode == 1 && rec->CurrentAnimationFrame == 0 && (i == 0 || before != 0))
        ++launches;
      frames.push_back(s->image_index);
    }
    EXPECT_EQ(launches, 2);  // the first touch, and again once the 24 steps are over
    if (!shaft) {
      const std::vector<double> after_launch(frames.begin() + 1, frames.begin() + 25);
      EXPECT_EQ(after_launch, (std::vector<double>{6, 5, 5, 4, 4, 3, 3, 2, 2, 1, 1, 0,
                                                   0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6}));
    }
    h.renderer().Clear();
    h.Run(1, kNone);
    const auto draws = platform_test::DrawsOf(h, s->sprite_index);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].args[3], s->y - 1);  // drawn 1 px above its position
    if (shaft) {
      EXPECT_EQ(draws[0].args[1], 6);
    }
  }
}

TEST(SpringSkin, TheCapSkinThrowsHigherAndOnlyThePlainSpringAwardsIt) {
  for (bool shaft : {false, true}) {
    testing_support::Harness h;
    rt::SetPlatform(rt::PlatformWindows);  // records achievements for the run
    G().PlayerSkin = SkinVantorp;
    Player* hero = h.world().Create<Player>(kSpringX, kSpringY + 5 - 32);
    hero->Grav = 1;
    hero->Landed = 0;
    if (shaft)
      h.world().Create<SPRING_BOUNCY_LIGHTSHAFT>(kSpringX, kSpringY);
    else
      h.world().Create<SPRING_BOUNCY>(kSpringX, kSpringY);
    h.Run(1, kNone);
    EXPECT_EQ(hero->Grav, -15);
    EXPECT_EQ(hero->SpecialThing, 40);
    EXPECT_EQ(G().AchievementPool[AchVantorp], shaft ? 0 : 1);
  }
}

// The ball's own collision throws it off the spring: the spring offers its
// box down its whole window, and no wider.
TEST(LightShaft, ThrowsTheBallThatFallsIntoItsWindow) {
  testing_support::Harness h;
  h.world().Create<SPRING_BOUNCY_LIGHTSHAFT>(kSpringX, kSpringY);
  auto* deep = h.world().Create<Obj_Football>(kSpringX, kSpringY + 40);
  auto* beside = h.world().Create<Obj_Football>(kSpringX + 80, kSpringY + 20);
  h.Run(1, kNone);
  EXPECT_LT(deep->YVel, 0);
  EXPECT_GE(beside->YVel, 0);
}

TEST(LightShaft, ArrowsRiseForTheBallAloneAndKeepRising30StepsAfter) {
  testing_support::Harness h;
  h.world().Create<Player>(kSpringX + 2000, kSpringY);  // far away
  auto* shaft = h.world().Create<SPRING_BOUNCY_LIGHTSHAFT>(kSpringX, kSpringY);
  h.Run(64, kNone);
  EXPECT_EQ(h.world().Count<PX_uparrow>(), 0);

  // Held in place beside the spring, whatever the ball would do by itself.
  auto* ball = h.world().Create<Obj_Football>(kSpringX + 80, kSpringY);
  for (int i = 0; i < 64; ++i) {
    ball->x = kSpringX + 80;
    ball->y = kSpringY;
    h.Run(1, kNone);
  }
  EXPECT_EQ(shaft->PlayerNear, 30);
  EXPECT_EQ(h.world().Count<PX_uparrow>(), 2);  // one every 32 steps
  const auto* arrow = h.world().First<PX_uparrow>();
  EXPECT_EQ(arrow->x, shaft->x);
  EXPECT_EQ(arrow->image_xscale, 0.35);

  ball->x += 1000;
  h.Run(29, kNone);
  EXPECT_GT(shaft->PlayerNear, 0);
  h.Run(1, kNone);
  EXPECT_EQ(shaft->PlayerNear, 0);
}

// --- the invisible platform -------------------------------------------------

namespace {

constexpr int kCol = 10, kRow = 20;
constexpr double kCellX = kCol * 32, kCellY = kRow * 32;

int32_t Cell(int col = kCol, int row = kRow) {
  return G().AttrArray[static_cast<size_t>(row)][static_cast<size_t>(col)];
}

}  // namespace

TEST(InvisiblePlatform, HoldsWhileTouchedFadesInWhileStoodOnAndOutAfter) {
  testing_support::Harness h;
  // A ledge left of the cell; nothing right of it.
  PaintLevel({"", "", "", "", "", "", "", "", "", "",          "",
              "", "", "", "", "", "", "", "", "", "##########"});
  Player* hero = PlaceHero(h, kCellX - 8, StandingY(kCellY));
  auto* plat = h.world().Create<MagicInvisiblePlatform>(kCellX, kCellY);
  // Walk until every foot probe is over the cell, then stop on it.
  while (hero->x - 5 < kCellX) h.Run(1, Right());
  h.Run(30, kNone);
  ASSERT_LT(hero->x + 5, kCellX + 32);
  EXPECT_EQ(hero->Landed, 1);
  EXPECT_NEAR(hero->y, StandingY(kCellY), 1e-9);
  EXPECT_EQ(Cell(), AttrPlatform);
  EXPECT_GT(plat->alpha_boof, 0.5);
  EXPECT_GT(h.world().Count<PX_Twinkle>(), 0);
  h.Run(20, kNone);
  EXPECT_EQ(plat->alpha_boof, 1);
  const auto draws = platform_test::DrawsOf(h, spr::Spr_InvisiblePlatform);
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].args[8], 1);

  // Off the far side: the cell is empty a step after the last touch, the
  // hero falls and the platform fades out.
  while (plat->GetBox().maxx > hero->GetBox().minx) h.Run(1, Right());
  h.Run(1, Right());
  EXPECT_EQ(Cell(), AttrEmpty);
  h.Run(10, kNone);
  EXPECT_GT(hero->y, StandingY(kCellY) + 20);
  EXPECT_LT(plat->alpha_boof, 0.6);
  EXPECT_GT(plat->alpha_boof, 0);
  h.Run(20, kNone);
  EXPECT_NEAR(plat->alpha_boof, 0, 1e-9);
  EXPECT_TRUE(platform_test::DrawsOf(h, spr::Spr_InvisiblePlatform).empty());
}

TEST(InvisiblePlatform, FromBelowItIsAFloorButNotRevealed) {
  testing_support::Harness h;
  Player* hero = h.world().Create<Player>(kCellX + 16, kCellY + 60);
  hero->Grav = -6;
  auto* plat = h.world().Create<MagicInvisiblePlatform>(kCellX, kCellY);
  bool floor = false;
  for (int i = 0; i < 10; ++i) {
    h.Run(1, kNone);
    floor = floor || Cell() == AttrPlatform;
  }
  EXPECT_TRUE(floor);
  EXPECT_EQ(plat->alpha_boof, 0);
}

// Outside the map a platform writes no cell: one just past the right edge of
// row 0 would otherwise land in row 1.
TEST(InvisiblePlatform, WritesNoCellOutsideTheMap) {
  for (double px : {-32.0, double(kMapCols * 32)}) {
    testing_support::Harness h;
    G().AttrArray[1][0] = AttrSolid;
    G().AttrArray[0][kMapCols - 1] = AttrSolid;
    Player* hero = h.world().Create<Player>(px + 16, 0);
    hero->Grav = 0;
    hero->Landed = 1;
    h.world().Create<MagicInvisiblePlatform>(px, 0);
    h.Run(3, kNone);
    EXPECT_EQ(G().AttrArray[1][0], AttrSolid);
    EXPECT_EQ(G().AttrArray[0][kMapCols - 1], AttrSolid);
  }
}
