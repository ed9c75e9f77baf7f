// The bird's sleep, wake, chase, sting and rest; the swarmer's differences;
// the mushroom's growth and burst; the pod's hop, stomp, push and return.
#include "enemies/pods.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "effects/labels.h"
#include "effects/particles.h"
#include "effects/timed_effects.h"
#include "enemies/enemy_fixture.h"
#include "state/audio.h"

using enemy_test::EnemyWorld;
using enemy_test::FloorRows;
using enemy_test::kFloorTop;

TEST(Bird, SleepsUntilTheHeroComesWithin250ThenChasesAndStingsOnce) {
  EnemyWorld w;
  auto* bird = w.Make<Zombie_Bird>(800, 150);
  const rt::Box box = bird->GetBox();
  Player* hero = w.StandingHero(box.maxx + 260);  // 260 px from its box (his origin)
  w.h.Run(100);
  EXPECT_EQ(bird->Activated, 0);
  EXPECT_EQ(bird->x, 800);
  EXPECT_EQ(bird->y, 150);
  EXPECT_EQ(w.Count<PX_Spark>(), 0);

  hero->x = box.maxx + 120;
  bool cried = w.RunPlays(Sfx::Radar);
  EXPECT_EQ(bird->Activated, 1);
  EXPECT_EQ(bird->ObMode, 1) << "the hero's box is within 300 of its box";
  EXPECT_EQ(bird->XTargetVel, 3);
  EXPECT_EQ(bird->YTargetVel, 3);
  EXPECT_EQ(G().RadarLove, 2);
  EXPECT_TRUE(cried);
  EXPECT_EQ(bird->LastSound, 99) << "the cry waits 100 steps";
  EXPECT_GT(w.Count<PX_Spark>(), 0);

  // The sting: 10, the push, and home to rest asleep.
  hero->Invunerable = 0;
  bird->x = hero->x;
  bird->y = hero->y;
  w.h.Run(1);
  EXPECT_EQ(G().PlayerEnergy, 90);
  EXPECT_EQ(hero->Invunerable, 200);
  EXPECT_EQ(bird->TimeDead, 400);
  EXPECT_EQ(bird->Activated, 0);
  EXPECT_EQ(bird->x, 800);
  EXPECT_EQ(bird->y, 150);
  // Resting it is not drawn and touching it does nothing.
  hero->Invunerable = 0;
  hero->x = 800;
  hero->y = 150;
  w.h.Run(1);
  EXPECT_EQ(G().PlayerEnergy, 90);
  for (const auto& c : w.h.renderer().CommandsOf("sprite")) {
    EXPECT_NE(c.args[0], spr::Spr_ZombieBird);
    EXPECT_NE(c.args[0], spr::Spr_Pumpkinhead);
  }
}

TEST(Bird, LeavesAHeroHiddenInAnAnimatedTileAndSteersHomeFromAfar) {
  // Water at the hero's feet row hides him.
  std::vector<std::string> above(2, std::string(40, '~'));
  EnemyWorld w(FloorRows(above));
  auto* bird = w.Make<Zombie_Bird>(800, 150);
  bird->Activated = 1;
  const double xt = bird->XTargetVel, yt = bird->YTargetVel;
  w.StandingHero(850);
  w.h.Run(1);
  EXPECT_EQ(bird->ObMode, 0);
  EXPECT_EQ(bird->XTargetVel, xt);
  EXPECT_EQ(bird->YTargetVel, yt);

  bird->x = 800 + 1100;
  bird->y = 150 - 50;
  w.h.Run(1);
  EXPECT_EQ(bird->XTargetVel, -1.5);
  EXPECT_EQ(bird->YTargetVel, 1.5);
}

TEST(Bird, ShotsWakeAndBlinkABirdAndBurstItAtTheThird) {
  EnemyWorld w;
  auto* bird = w.Make<Zombie_Bird>(800, 150);
  for (int hit = 1; hit <= 3; ++hit) {
    auto* shot = rt::W().Create<Weapon_Basic>(0, 0);
    bird->OnShot(*shot);
    EXPECT_EQ(bird->Activated, 1);
    EXPECT_EQ(bird->Flicker, 20);
    EXPECT_EQ(shot->BlowUp, hit == 3 ? 2 : 1);
  }
  EXPECT_TRUE(bird->Destroyed());
  EXPECT_EQ(w.Count<Particle_BloodDrop>(), 3 * 4 + 24);
}

TEST(PodSwarmer, WakesWithin1000AndKeepsAwakeAfterItStings) {
  EnemyWorld w;
  auto* pod = w.Make<Zombie_PodSwarmer>(800, 150);
  Player* hero = w.StandingHero(800 + 990);
  EXPECT_FALSE(w.RunPlays(Sfx::Radar, 1));
  EXPECT_EQ(pod->Activated, 1);
  hero->x = pod->x;
  hero->y = pod->y;
  w.h.Run(1);
  EXPECT_EQ(G().PlayerEnergy, 90);
  EXPECT_EQ(pod->TimeDead, 400);
  EXPECT_EQ(pod->Activated, 1);
}

TEST(Mushy, GrowsWhileTheHeroIsNearAndBurstsOnceIntoSixSwarmers) {
  EnemyWorld w;
  auto* mushy = w.Make<Zombie_Mushy>(500, kFloorTop);
  EXPECT_TRUE(w.h.Logged("MUSHY MUSH"));
  Player* hero = w.StandingHero(1500);  // far: it waits
  w.h.Run(50);
  EXPECT_EQ(mushy->PlantSize, 1);
  hero->x = 800;
  w.h.Run(100);
  EXPECT_NEAR(mushy->PlantSize, 3, 1e-6);
  // A shot sets it back a size: 50 steps more in range.
  auto* shot = rt::W().Create<Weapon_Basic>(0, 0);
  mushy->OnShot(*shot);
  EXPECT_NEAR(mushy->PlantSize, 2, 1e-6);
  EXPECT_EQ(mushy->WiggleShake, 20);
  EXPECT_EQ(shot->BlowUp, 1);
  w.h.Run(374);
  EXPECT_EQ(mushy->Kaboom, 0);
  w.h.Run(1);  // 425 + 50 steps in range in all
  EXPECT_EQ(mushy->Kaboom, 1);
  EXPECT_EQ(w.Count<Zombie_PodSwarmer>(), 6);
  int green = 0;
  rt::W().ForEach<Particle_BloodDrop>([&](Particle_BloodDrop& d) { green += d.BloodCol == 32768; });
  EXPECT_EQ(green, 16);
  w.h.Run(100);
  EXPECT_EQ(w.Count<Zombie_PodSwarmer>(), 6) << "it bursts once";

  // Small ones do not shrink.
  auto* small = w.Make<Zombie_Mushy>(2000, kFloorTop);
  small->PlantSize = 1.9;
  small->OnShot(*rt::W().Create<Weapon_Basic>(0, 0));
  EXPECT_EQ(small->PlantSize, 1.9);
}

TEST(PodPop, HopsInBurstsOf70StepsAndComesBackAfterItPops) {
  EnemyWorld w;
  auto* pod = w.Make<Zombie_PodPop>(600, kFloorTop - 10);
  pod->Direction = pod->StartDirection = 0;
  pod->TargetSpeed = pod->StartTargetSpeed = 1;
  pod->TimeAlive = -250;
  w.h.Run(30);  // down on the floor, easing from 4 to 1
  EXPECT_EQ(pod->WalkSpeed, 8) << "at 1 it starts a hop";
  const double start = pod->x;
  w.h.Run(1);
  EXPECT_EQ(pod->x - start, 3) << "half of 7.9, made whole";
  w.h.Run(69);
  EXPECT_EQ(pod->WalkSpeed, 8) << "the next hop, 70 steps on";
  EXPECT_GE(pod->image_xscale, 1) << "never mirrored";

  // A shot from the left slides it right and it hops on its own way after.
  auto* shot = rt::W().Create<Weapon_Basic>(0, 0);
  shot->XVel = 8;
  pod->OnShot(*shot);
  EXPECT_EQ(shot->BlowUp, 1);
  EXPECT_EQ(pod->WalkSpeed, 8);
  EXPECT_EQ(pod->TargetSpeed, -1);
  EXPECT_EQ(pod->Direction, 0);

  // Its time runs out: it pops, waits its dead cycle below the level and
  // comes back where it started.
  pod->TimeAlive = 999.5;
  w.h.Run(1);
  EXPECT_EQ(pod->Dead, 1);
  EXPECT_EQ(pod->y, 16384);
  EXPECT_EQ(w.Count<Boom>(), 1);
  w.h.Run(399);
  EXPECT_EQ(pod->Dead, 1);
  w.h.Run(1);
  EXPECT_EQ(pod->Dead, 0);
  EXPECT_EQ(pod->x, 600);
  EXPECT_EQ(pod->y, kFloorTop - 10);
  EXPECT_LE(pod->TimeAlive, 0);
}

TEST(PodPop, IsStompedLikeTheWalkers) {
  EnemyWorld w;
  auto* pod = w.Make<Zombie_PodPop>(600, kFloorTop);
  w.h.Run(5);
  Player* hero = w.HeroAt(pod->x, pod->y - 40, 4);
  w.h.Run(1);
  EXPECT_EQ(pod->Dead, 1);
  EXPECT_EQ(hero->Grav, -3.5);
  EXPECT_EQ(G().PlayerEnergy, 100);
}
