// The spider's thread cycle, its waiting drop, its ball hits and key, its
// shots; the worm's body loss and bomb fans; the spike trap's cycle.
#include "enemies/spider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "effects/labels.h"
#include "effects/timed_effects.h"
#include "enemies/enemy_fixture.h"
#include "enemies/plants.h"
#include "play/drops.h"
#include "play/pinata.h"
#include "sprite_ids.h"

using enemy_test::EnemyWorld;
using enemy_test::FloorRows;
using enemy_test::kFloorTop;

namespace {

// Open air down to a floor on row `floor_row`.
std::vector<std::string> DeepRows(int floor_row) {
  std::vector<std::string> rows(static_cast<size_t>(floor_row), "");
  rows.push_back(std::string(120, '#'));
  return rows;
}

Weapon_Basic* Shot(double xvel) {
  auto* s = rt::W().Create<Weapon_Basic>(0, 0);
  s->XVel = xvel;
  return s;
}

}  // namespace

TEST(Spider, AWaitingSpiderDropsItsAnchorWhenTheHeroPassesThenLetsItselfDown) {
  EnemyWorld w(DeepRows(40));
  auto* spider = w.Make<Zombie_Spider>(1000, 100);
  spider->SpiderMode = 1;
  spider->Grav2 = 0;
  spider->DescendModeTimer = -50;
  Player* hero = w.StandingHero(1040);  // 40 px off: not strictly within
  w.h.Run(100);
  EXPECT_EQ(spider->CenterY, 100);
  EXPECT_EQ(spider->RopeLength, 100);
  EXPECT_NEAR(spider->y, 200, 0.5);  // the rope's first bounce has faded
  EXPECT_EQ(spider->DescendMode, 0);

  hero->x = 961;  // within 40 px of the anchor's x, however far below
  w.h.Run(62);
  EXPECT_EQ(spider->DescendMode, 0);
  EXPECT_LT(spider->CenterY, 100 + 204.75);
  w.h.Run(1);  // 63 steps: the anchor has dropped and the descent starts at once
  EXPECT_NEAR(spider->CenterY, 100 + 204.75, 1e-6);
  EXPECT_EQ(spider->DescendMode, 1);
  EXPECT_EQ(spider->DescendModeTimer, 0);

  hero->x = 400;  // out of its way
  w.h.Run(63);
  EXPECT_EQ(spider->DescendMode, 1);
  w.h.Run(1);  // 64 steps down, to about 312 px of thread
  EXPECT_EQ(spider->DescendMode, 2);
  EXPECT_NEAR(spider->RopeLength, 312, 1);
  EXPECT_NEAR(spider->SwingSpeed, 0.2 - 0.025, 1e-9);  // less this step's damping
  w.h.Run(100);
  EXPECT_EQ(spider->DescendMode, 2);
  w.h.Run(1);  // 101 steps back up, then a pause of 20 to 60 steps
  EXPECT_EQ(spider->DescendMode, 3);
  EXPECT_GE(spider->DescendModeTimer, 20);
  EXPECT_LT(spider->DescendModeTimer, 60);
  EXPECT_NEAR(spider->RopeLength, 100, 1);
  EXPECT_EQ(spider->CenterY, 100 + 204.75) << "the anchor drops once";
}

TEST(Spider, RestsThenTurnsBackWhereItMeetsAFloor) {
  EnemyWorld w(DeepRows(10));  // floor top at 320
  auto* spider = w.Make<Zombie_Spider>(1000, 40);
  w.h.Run(31);
  EXPECT_EQ(spider->DescendMode, 1) << "31 steps of rest";
  int down = 0;
  while (spider->DescendMode == 1 && down < 100) {
    w.h.Run(1);
    ++down;
  }
  EXPECT_EQ(spider->DescendMode, 2);
  EXPECT_LT(down, 64) << "the floor turns it before the curve's end";
  EXPECT_LE(spider->DescendModeTimer, 100);
  EXPECT_GE(spider->y + 20, 320 - 10);  // its probe 20 px below it reached the floor
  const double place = spider->DescendModeTimer;
  const int climb = static_cast<int>(std::floor(place)) + 1;
  w.h.Run(climb - 1);
  EXPECT_EQ(spider->DescendMode, 2);
  w.h.Run(1);
  EXPECT_EQ(spider->DescendMode, 3) << "it climbs back from that place of its curve";
}

TEST(Spider, KillsAtATouchImmuneOrNot) {
  EnemyWorld w(DeepRows(10));
  auto* spider = w.Make<Zombie_Spider>(300, 150);
  spider->DescendMode = 3;
  spider->DescendModeTimer = 1e6;  // keeps still
  w.h.Run(1);
  Player* hero = w.HeroAt(spider->x, spider->y, 0);
  hero->Invunerable = 150;
  w.h.Run(1);
  EXPECT_NE(G().PlayerDead, 0);
}

TEST(Spider, ThreeBallHitsBreakItOpenAndItsKeyOpensALockedDoor) {
  EnemyWorld w;
  auto* spider = w.Make<Zombie_Spider>(400, 100);
  spider->DescendMode = 3;
  spider->DescendModeTimer = 1e6;  // it pauses on its thread
  auto* door = w.Make<LockedDoor>(704, kFloorTop);
  w.h.Run(3);  // the door's cells are solid from its third step
  auto* ball = w.Ball(spider->x, spider->y, 4);
  w.h.Run(1);  // the ball meets it through the collision
  EXPECT_EQ(spider->HitPoints, 2);
  EXPECT_EQ(ball->XVel, -5);
  EXPECT_EQ(spider->SwingSpeed, 1.5);
  EXPECT_EQ(spider->Collidable, 10);
  ball->Destroy();

  auto* b = w.Ball(-200, 100, 0);
  for (int hit = 0; hit < 2; ++hit) {
    w.h.Run(10);
    b->XVel = -4;
    b->YVel = 1.5;
    spider->OnBall(*b);
  }
  EXPECT_EQ(spider->HitPoints, 0);
  EXPECT_EQ(w.Count<Pinata_bit>(), 2);
  EXPECT_GT(w.Count<Firework>(), 0);
  ASSERT_EQ(w.Count<DropKey>(), 1);
  EXPECT_EQ(rt::W().First<DropKey>()->x, 400);
  EXPECT_EQ(rt::W().First<DropKey>()->y, 200);  // under the anchor, a thread's length down
  // Broken, it hangs on, lethal, and the ball passes.
  w.h.Run(20);
  b->XVel = 4;
  spider->OnBall(*b);
  EXPECT_EQ(b->XVel, 4);
  EXPECT_FALSE(spider->Destroyed());
  b->Destroy();

  // The key falls to the floor; the hero walks over it and on into the door.
  Player* hero = w.StandingHero(250);
  for (int i = 0; i < 200 && door->DoorLocked == 1; ++i) w.h.Run(1, hero_test::Right());
  EXPECT_EQ(w.Count<DropKey>(), 0);
  EXPECT_EQ(door->DoorLocked, 0);
  EXPECT_EQ(G().PlayerKeys, 0);
  EXPECT_GT(hero->x, 400);

  // One shot now bursts it into its six parts.
  auto* shot = Shot(8);
  spider->OnShot(*shot);
  EXPECT_TRUE(spider->Destroyed());
  EXPECT_EQ(shot->BlowUp, 1);
  EXPECT_EQ(w.Count<ZombieBit>(), 6);
  EXPECT_EQ(w.Count<Particle_BloodDrop>(), 0) << "a spider throws no blood";
}

TEST(Spider, ShotsCountOnceAndAShotDownSpiderCanStillBeBroken) {
  EnemyWorld w;
  auto* spider = w.Make<Zombie_Spider>(400, 100);
  w.h.Run(1);
  // A shot another enemy marked costs nothing, but still swings it.
  auto* marked = Shot(-8);
  marked->BlowUp = 2;
  spider->OnShot(*marked);
  EXPECT_EQ(spider->HitPoints, 3);
  EXPECT_EQ(marked->BlowUp, 2);
  EXPECT_EQ(spider->SwingSpeed, -1.2);
  for (int n = 0; n < 3; ++n) spider->OnShot(*Shot(8));
  EXPECT_EQ(spider->HitPoints, 0);
  EXPECT_FALSE(spider->Destroyed());

  // At 0 hit points the ball still breaks it, so its key is not lost.
  auto* ball = w.Ball(-200, 100, 4);
  spider->OnBall(*ball);
  EXPECT_EQ(w.Count<DropKey>(), 1);
  EXPECT_EQ(spider->Broken, 1);
  spider->OnShot(*Shot(8));
  EXPECT_TRUE(spider->Destroyed());
}

TEST(Worm, LosesASegmentEveryFifthShotAndBurstsAtTheTwentyFifth) {
  EnemyWorld w(DeepRows(60));
  auto* worm = w.Make<Zombie_WormHead>(1000, 600);
  w.h.Run(12);  // its trail fills
  auto body_draws = [&] {
    int n = 0;
    for (const auto& c : w.h.renderer().CommandsOf("sprite"))
      n += c.args[0] == spr::Zombie_Landshark_body;
    return n;
  };
  EXPECT_EQ(body_draws(), 5);
  for (int shot = 1; shot <= 25; ++shot) {
    const int before = w.Count<Particle_BloodDrop>();
    const auto* trail = &worm->History;
    const double tail_x = (*trail)[9].x, tail_y = (*trail)[9].y;
    auto* s = Shot(8);
    worm->OnShot(*s);
    EXPECT_EQ(s->BlowUp, 1);
    const int drops = w.Count<Particle_BloodDrop>() - before;
    SCOPED_TRACE(shot);
    if (shot == 25) {
      EXPECT_EQ(drops, 4 + 48);
      EXPECT_TRUE(worm->Destroyed());
      break;
    }
    EXPECT_EQ(drops, shot % 5 == 0 ? 4 + 24 : 4);
    if (shot == 5) {
      // The tail segment burst where it was last drawn.
      int at_tail = 0;
      rt::W().ForEach<Particle_BloodDrop>(
          [&](Particle_BloodDrop& d) { at_tail += d.x == tail_x && d.y == tail_y; });
      EXPECT_EQ(at_tail, 24);
    }
    w.h.Run(21);  // past its blinking
    EXPECT_EQ(body_draws(), 5 - shot / 5);
  }
}

TEST(Worm, ThrowsOneFanOfFiveBombsARiseAtAHeroBelowIt) {
  for (bool below : {true, false}) {
    // A ledge high up for the hero above it; the floor far below.
    std::vector<std::string> rows = DeepRows(100);
    rows[8] = std::string(30, '.') + std::string(15, '#');
    EnemyWorld w(rows);
    auto* worm = w.Make<Zombie_WormHead>(2000, 1500);
    if (below)
      w.HeroAt(1200, 3000, 0);
    else
      w.HeroAt(1200, hero_test::StandingY(8 * 32), 0);
    std::multiset<double> angles;
    for (int i = 0; i < 75; ++i) {
      w.h.Run(1);
      rt::W().ForEach<Zombie_Cubebomb>([&](Zombie_Cubebomb& b) {
        if (b.FrameCounter == 0) angles.insert(b.Fangle);
      });
    }
    SCOPED_TRACE(below ? "hero below" : "hero above");
    if (!below) {
      EXPECT_TRUE(angles.empty());
      continue;
    }
    EXPECT_EQ(angles, (std::multiset<double>{-45, -22, 0, 22, 45}));
    EXPECT_EQ(worm->MoveMode, 0);
  }
}

TEST(SpikeTrap, ShootsItsSpikesUpAtATouchAndKillsUpOrDown) {
  EnemyWorld w;
  auto* trap = w.Make<Zombie_SpikeTrap>(300, kFloorTop);
  w.h.Run(1);
  EXPECT_EQ(trap->SpikePosition, 32);
  Player* hero = w.StandingHero(300);
  hero->Invunerable = 100;
  w.h.Run(1);
  EXPECT_NE(G().PlayerDead, 0) << "immune or not";
  EXPECT_EQ(trap->SpikeMode, 1);
  hero->Destroy();
  w.h.Run(8);
  EXPECT_LE(trap->SpikePosition, 0) << "fully up within 8 steps";
  w.h.Run(16);
  EXPECT_EQ(trap->SpikeMode, 1);
  w.h.Run(1);  // 25 steps after the touch
  EXPECT_EQ(trap->SpikeMode, 2);
  EXPECT_EQ(trap->SpikePosition, 0);
  w.h.Run(63);
  EXPECT_EQ(trap->SpikeMode, 2);
  w.h.Run(1);  // 64 steps down
  EXPECT_EQ(trap->SpikeMode, 0);
}
