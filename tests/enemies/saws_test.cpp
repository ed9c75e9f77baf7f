// The mechanical hazards: the track saws' reversal, the boulder's landing,
// its split after eight wall bounces and its return, the small rocks, the
// Drusset skin's smash, the pendulum's swing and blade, the slab's cycle,
// and the boxes these kinds collide with.
#include "enemies/saws.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "effects/particles.h"
#include "effects/timed_effects.h"
#include "enemies/enemy_fixture.h"
#include "levelmap/attr_codes.h"
#include "runtime/os/platform.h"
#include "state/audio.h"

using enemy_test::EnemyWorld;
using enemy_test::FloorRows;
using enemy_test::kFloorTop;

namespace {

void SetAttr(int row, int col, int code) {
  G().AttrArray[static_cast<size_t>(row)][static_cast<size_t>(col)] = code;
}

}  // namespace

TEST(Saws, TrackSawsComeToRestShortOfTheTrackEndAndRunBack) {
  struct Case {
    const char* kind;
    bool vertical;
    bool track;
  };
  for (const Case c : {Case{"Enemy_BigBuzzLR", false, true}, Case{"Enemy_BigBuzzUD", true, true},
                       Case{"Enemy_BigBuzzLR", false, false}}) {
    SCOPED_TRACE(std::string(c.kind) + (c.track ? "" : " without track"));
    EnemyWorld w;
    // Track cells 5 to 20 along row 4 (sideways) or column 4 (up and down).
    for (int i = 5; i <= 20 && c.track; ++i)
      c.vertical ? SetAttr(i, 4, AttrTrackV) : SetAttr(4, i, AttrTrackH);
    rt::Instance* saw = c.vertical ? rt::W().CreateByName(c.kind, 128, 320)
                                   : rt::W().CreateByName(c.kind, 320, 160);
    double& pos = c.vertical ? saw->y : saw->x;
    const double start = pos;
    w.StandingHero(3000);
    double lo = pos, hi = pos;
    for (int i = 0; i < 1500; ++i) {
      w.h.Run(1);
      lo = std::min(lo, pos);
      hi = std::max(hi, pos);
    }
    if (!c.track) {
      // The probe finds no track either way: the target flips every step and
      // the saw drifts on at about its start speed.
      EXPECT_GT(pos - start, 1500 * 1.9);
      continue;
    }
    // The probe 128 px ahead leaves the track at the last track cell's far
    // edge; the saw runs on 79 px and rests 47 to 49 px short of the first
    // cell that is not track.
    EXPECT_GE(21 * 32 - hi, 47);
    EXPECT_LE(21 * 32 - hi, 49);
    EXPECT_GE(lo - 5 * 32, 47);
    EXPECT_LE(lo - 5 * 32, 49);
  }
}

TEST(Saws, SpinWithAnUprightBoxAndKillAtATouch) {
  EnemyWorld w;
  auto* saw = w.Make<Enemy_BigBuzzSaw>(300, 320);
  const rt::Box upright = saw->GetBox();
  w.h.Run(3);
  EXPECT_NEAR(saw->image_angle, -3 * 17.11, 1e-9);
  const rt::Box now = saw->GetBox();
  EXPECT_TRUE(now.axis_aligned);
  EXPECT_EQ(now.minx, upright.minx);
  EXPECT_EQ(now.maxy, upright.maxy);
  // Immune or not, a touch kills.
  Player* hero = w.HeroAt(300, 260, 0);
  hero->Invunerable = 100;
  w.h.Run(1);
  EXPECT_EQ(G().PlayerDead, 200);
}

TEST(Pendulum, SwingsToItsExtremesWithAFixedPeriodAndCarriesItsBlade) {
  struct Case {
    double direction, speed;  // as the level's codes 31 and 32 leave them
    double first_extreme;
    int first_steps;
  };
  for (const Case c : {Case{1, -3.5, -59.5, 35}, Case{0, 3.5, 66.5, 37}}) {
    SCOPED_TRACE(c.first_extreme);
    EnemyWorld w;
    auto* p = w.Make<Enemy_Pendulum>(400, 64);
    p->Direction = c.direction;
    p->SwingSpeed = c.speed;
    auto* blade = dynamic_cast<Enemy_BigAxe*>(rt::W().Find(p->Pendulum));
    ASSERT_NE(blade, nullptr);
    // Steps at which the swing turns back, and the angles there.
    std::vector<int> at;
    std::vector<double> extreme;
    double last = 0;
    for (int i = 1; i <= 700; ++i) {
      w.h.Run(1);
      const double moved = p->Angle - last;
      last = p->Angle;
      if (std::fabs(p->SwingSpeed) < 1e-6) {  // it turns back in this step
        EXPECT_LT(std::fabs(moved), 1e-6);
        at.push_back(i);
        extreme.push_back(p->Angle);
      }
    }
    ASSERT_GE(at.size(), 5u);
    EXPECT_EQ(at[0], c.first_steps);
    EXPECT_NEAR(extreme[0], c.first_extreme, 1e-6);
    for (size_t k = 1; k < at.size(); ++k) {
      EXPECT_NEAR(std::fabs(extreme[k]), 66.5, 1e-6) << k;
      EXPECT_EQ(extreme[k] > 0, extreme[k - 1] < 0) << k;
      if (k >= 3) {  // a full swing between the outer extremes
        EXPECT_EQ(at[k] - at[k - 2], 146) << k;
      }
    }
    // The blade hangs 200 px down the rope, turned with it.
    const double a = p->Angle * std::numbers::pi / 180;
    EXPECT_NEAR(blade->x, 400 + 200 * std::sin(a), 1e-9);
    EXPECT_NEAR(blade->y, 64 + 200 * std::cos(a), 1e-9);
    EXPECT_EQ(blade->image_angle, p->Angle);
    EXPECT_EQ(p->image_angle, p->Angle);
  }
}

TEST(Pendulum, DrawsSixLinksDownTheRopeAndTheBladeBoxTurns) {
  EnemyWorld w;
  auto* p = w.Make<Enemy_Pendulum>(400, 64);
  p->Angle = 30;
  auto& r = w.h.renderer();
  r.BeginFrame(rt::W().View0());
  p->Draw();
  const auto sprites = r.CommandsOf("sprite");
  ASSERT_EQ(sprites.size(), 7u);
  EXPECT_NEAR(sprites[5].args[2], 400 + 190 * 0.5, 1e-9);  // the last link, 190 px down
  EXPECT_NEAR(sprites[5].args[3], 64 + 190 * std::sqrt(3) / 2, 1e-9);

  // The blade's box is an oriented box that turns with it: a hero beside
  // the bounding rectangle's corner is not touched, one on the blade is.
  auto* blade = dynamic_cast<Enemy_BigAxe*>(rt::W().Find(p->Pendulum));
  blade->x = 600;
  blade->y = 200;
  blade->image_angle = 45;
  const rt::Box b = blade->GetBox();
  EXPECT_FALSE(b.axis_aligned);
  EXPECT_FALSE(rt::ContainsPoint(b, b.minx + 4, b.miny + 4));
  const rt::Vec2 c0 = rt::Corners(b)[0], c2 = rt::Corners(b)[2];
  EXPECT_TRUE(rt::ContainsPoint(b, (c0.x + c2.x) / 2, (c0.y + c2.y) / 2));
}

TEST(Slab, DropsRisesWaitsAndDropsAgain) {
  EnemyWorld w;
  auto* slab = w.Make<Enemy_Slab>(300, 64);
  int fall = 0;
  bool thud = false;
  while (slab->Mode == 0 && fall < 200) {
    thud = w.RunPlays(Sfx::BigThud) || thud;
    ++fall;
  }
  EXPECT_TRUE(thud);
  EXPECT_EQ(slab->Mode, 1) << "the rise starts in the step of the landing";
  EXPECT_GE(slab->y + 2, kFloorTop);
  EXPECT_LT(slab->y + 2, kFloorTop + 8);
  EXPECT_EQ(slab->Grav, 0);
  int rise = 0;
  while (slab->Mode == 1 && rise < 300) {
    w.h.Run(1);
    ++rise;
  }
  EXPECT_EQ(slab->y, 64);
  EXPECT_NEAR(rise, (kFloorTop - 64) / 2, 5);
  // At the top for 100 steps, the arrival included, with a creak 70 steps in.
  int wait = 1, creak = -1;  // steps at the top; the arrival was the first
  while (slab->Mode == 2 && wait < 200) {
    ++wait;
    if (w.RunPlays(Sfx::ChopTastic)) creak = wait;
  }
  EXPECT_EQ(wait, 100);
  EXPECT_EQ(creak, 70);
  w.h.Run(1);
  EXPECT_GT(slab->y, 64) << "falling again";

  // Where no floor lies under it, it lands on the room's bottom edge.
  EnemyWorld open;
  auto* lost = open.Make<Enemy_Slab>(125 * 32, 64);
  for (int i = 0; i < 1000 && lost->Mode == 0; ++i) open.h.Run(1);
  EXPECT_EQ(lost->Mode, 1);
  EXPECT_GE(lost->y + 2, 4096);
  EXPECT_LT(lost->y + 2, 4096 + 8);
}

TEST(Slab, ShakesOverTheEndOfItsWait) {
  EnemyWorld w;
  auto* slab = w.Make<Enemy_Slab>(300, 64);
  slab->Mode = 2;
  slab->y = 64 + 100;  // four links of chain hang above it
  auto& r = w.h.renderer();
  for (const double left : {50, 19}) {
    slab->FrameCounter = left;
    r.BeginFrame(rt::W().View0());
    slab->Draw();
    const auto sprites = r.CommandsOf("sprite");
    ASSERT_EQ(sprites.size(), 5u);
    const double x = sprites.back().args[2];
    if (left == 50) {
      EXPECT_EQ(x, 300);
    } else {
      EXPECT_GE(x, 295);
      EXPECT_LT(x, 304);
    }
  }
}

TEST(RollingRock, LandsByItsSpeed) {
  struct Case {
    double grav;
    bool dust, bounce;
  };
  const Case cases[] = {{1.5, false, false},
                        {2.5, true, false},
                        {5.9, true, false},
                        {6, true, true},
                        {9, true, true}};
  for (const Case c : cases) {
    SCOPED_TRACE(c.grav);
    EnemyWorld w;
    auto* rock = w.Make<Enemy_RollingRock>(300, kFloorTop - 32 + 3);  // its bottom in the floor
    rock->Grav = c.grav;
    const int dust = rt::W().Count<PX_PuffDust>();
    const bool thump = w.RunPlays(Sfx::BoulderHit);
    EXPECT_EQ(rt::W().Count<PX_PuffDust>() - dust, c.dust ? 2 : 0);
    EXPECT_EQ(thump, c.bounce);
    if (c.bounce) {
      EXPECT_NEAR(rock->Grav, -c.grav / 3, 1e-9);
      EXPECT_NEAR(rock->y, kFloorTop - 32 - 1 - c.grav / 3, 1e-9);
    } else {
      EXPECT_EQ(rock->Grav, 0);
      EXPECT_EQ(rock->y, kFloorTop - 32) << "its bottom on the floor's top";
    }
    EXPECT_EQ(rock->x, 302);
  }
}

TEST(RollingRock, SplitsAtItsEighthWallBounceAndComesBack) {
  std::vector<std::string> rows = FloorRows();
  rows[9] = "     #         #";  // two low walls, columns 5 and 15
  EnemyWorld w(rows);
  auto* rock = w.Make<Enemy_RollingRock>(320, kFloorTop - 32);
  w.StandingHero(3000);
  int steps = 0;
  double bounces = 0;
  while (rt::W().Count<Enemy_LIttleRollingRock>() == 0 && steps < 3000) {
    w.h.Run(1);
    ++steps;
    if (rock->Bounces > bounces) bounces = rock->Bounces;
    EXPECT_GT(rock->x, 5 * 32 + 32 - 3);
    EXPECT_LT(rock->x, 15 * 32 - 32 + 3);
  }
  EXPECT_EQ(bounces, 7);
  EXPECT_EQ(rock->Bounces, 0);
  EXPECT_EQ(rt::W().Count<Enemy_LIttleRollingRock>(), 2);
  EXPECT_EQ(rock->FrameCounter, -1000);
  const double way = rock->Direction;

  // Out of play, parked below the level, until the spiral marks its spawn;
  // back there 39 steps later, rolling on the way it went.
  int spiral_at = -1;
  for (int i = 1; i <= 999; ++i) {
    const int spirals = rt::W().Count<PX_SpiralLarge>();
    w.h.Run(1);
    if (spiral_at < 0 && rt::W().Count<PX_SpiralLarge>() > spirals) spiral_at = i;
    if (i < 999) {
      ASSERT_GT(rock->y, 16000) << i;
    }
  }
  EXPECT_EQ(spiral_at, 960);
  EXPECT_EQ(rock->x, 320);
  EXPECT_EQ(rock->y, kFloorTop - 32);
  w.h.Run(1);
  EXPECT_EQ(rock->Direction, way);
  EXPECT_EQ(rock->x, way == 0 ? 322 : 318);
}

TEST(RollingRock, OneThatNeverComesBackStaysParked) {
  EnemyWorld w;
  auto* rock = w.Make<Enemy_RollingRock>(320, kFloorTop - 32);
  rock->NeverRegenerate = 1;
  rock->Bounces = 8;  // past its last bounce: it splits in its next step
  w.h.Run(1);
  ASSERT_EQ(rock->FrameCounter, -1000);
  w.h.Run(2000);
  EXPECT_EQ(rt::W().Count<PX_SpiralLarge>(), 0);
  EXPECT_EQ(rock->y, 16384);
  EXPECT_LT(rock->FrameCounter, 0);
}

TEST(RollingRock, SmallRocksBurstAtTheirThirdBounce) {
  std::vector<std::string> rows = FloorRows();
  rows[9] = "     #     #";  // walls at columns 5 and 11
  EnemyWorld w(rows);
  // Born against the right wall: its first step is already a bounce.
  auto* small = w.Make<Enemy_LIttleRollingRock>(11 * 32 - 16, kFloorTop - 16);
  EXPECT_EQ(small->image_xscale, 0.5);
  w.StandingHero(3000);
  w.h.Run(1);
  EXPECT_EQ(small->Bounces, 1);
  EXPECT_EQ(small->Direction, 1);
  const rt::InstanceId id = small->id;  // a removed instance is gone with its step
  int steps = 1;
  while (rt::W().Exists(id) && steps < 1000) {
    w.h.Run(1);
    ++steps;
  }
  EXPECT_FALSE(rt::W().Exists(id));
  EXPECT_NEAR(steps, 1 + 2 * (11 * 32 - 16 - (5 * 32 + 32 + 16)), 4)
      << "two crossings at 1 px a step";
}

TEST(RollingRock, TheDrussetSkinSmashesRocksOthersAreHurt) {
  struct Case {
    double skin, immune;
  };
  for (const Case c : {Case{0, 0}, Case{0, 50}, Case{SkinDrusset, 0}, Case{SkinDrusset, 50}}) {
    SCOPED_TRACE(testing::Message() << "skin " << c.skin << " immune " << c.immune);
    EnemyWorld w;
    rt::SetPlatform(rt::PlatformWindows);  // where an award is kept
    G().PlayerSkin = c.skin;
    auto* rock = w.Make<Enemy_RollingRock>(320, 200);
    auto* small = w.Make<Enemy_LIttleRollingRock>(600, 200);
    Player* hero = w.HeroAt(320, 190, 0);
    hero->Invunerable = c.immune;
    const bool smash = c.skin == static_cast<double>(SkinDrusset);

    rock->OnPlayer(*hero);
    EXPECT_EQ(G().PlayerDead, smash ? 0 : 200) << "lethal, immune or not";
    if (smash) {
      EXPECT_EQ(rock->FrameCounter, -200);
      EXPECT_EQ(rock->y, 16416);
      EXPECT_EQ(hero->SpecialThing, 40);
      EXPECT_EQ(G().AchievementPool[AchDrusset], 1);
      int thrown = 0;
      rt::W().ForEach<Enemy_LIttleRollingRock>([&](Enemy_LIttleRollingRock& r) {
        if (&r != small && r.Grav == -5) ++thrown;
      });
      EXPECT_EQ(thrown, 2);
    }
    if (!smash) continue;

    // A small rock: passes an immune hero; smashed by the skin otherwise.
    hero->SpecialThing = 0;
    small->OnPlayer(*hero);
    EXPECT_EQ(small->Destroyed(), c.immune == 0);
    EXPECT_EQ(hero->SpecialThing, c.immune == 0 ? 20 : 0);
    EXPECT_EQ(G().PlayerEnergy, 100);
  }
  // Any other skin: 10 damage and the push, and the small rock is gone.
  EnemyWorld w;
  auto* small = w.Make<Enemy_LIttleRollingRock>(600, 200);
  Player* hero = w.HeroAt(600, 190, 0);
  small->OnPlayer(*hero);
  EXPECT_TRUE(small->Destroyed());
  EXPECT_EQ(G().PlayerEnergy, 90);
  EXPECT_EQ(hero->Invunerable, 200);
  EXPECT_EQ(hero->XVel, -4);
}
