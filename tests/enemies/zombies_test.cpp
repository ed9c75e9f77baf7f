// The zombie generator's fill, refill and the zombies that leave; the
// zombies' burial, rise, walk, queue, touch and burst; the walker of a
// type-2 generator.
#include "enemies/zombies.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/labels.h"
#include "effects/timed_effects.h"
#include "enemies/enemy_fixture.h"

using enemy_test::EnemyWorld;
using enemy_test::FloorRows;
using enemy_test::kFloorTop;

namespace {

constexpr double kGenX = 1024;
constexpr double kGenY = kFloorTop - 32;  // the cell above the floor

Zombie_Gen* Generator(double type) {
  auto* gen = rt::W().Create<Zombie_Gen>(kGenX, kGenY);
  gen->GenType = type;
  return gen;
}

Zombie_type* InSlot(const Zombie_Gen& gen, double slot) {
  return static_cast<Zombie_type*>(
      rt::W().Find(static_cast<rt::InstanceId>(const_cast<Zombie_Gen&>(gen).Slot(slot))));
}

void Shoot(Zombie_type& z, int times) {
  for (int i = 0; i < times; ++i) z.OnShot(*rt::W().Create<Weapon_Basic>(0, 0));
}

}  // namespace

TEST(ZombieGen, TypeOneFillsFourSlotsAtOnceAndTheirZombiesRiseInTurn) {
  {
    EnemyWorld w;
    Generator(1);
    w.StandingHero(kGenX - 300);  // 300 px from its box: not in range
    w.h.Run(5);
    EXPECT_EQ(w.Count<Zombie_type>(), 0);
  }
  EnemyWorld w;
  auto* gen = Generator(1);
  w.StandingHero(kGenX - 299);
  w.h.Run(1);
  ASSERT_EQ(w.Count<Zombie_type>(), 4);
  EXPECT_EQ(gen->Generated, 1);
  int started[4] = {0, 0, 0, 0};
  for (int n = 0; n < 4; ++n) {
    Zombie_type* z = InSlot(*gen, n);
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->x, kGenX + 100 * (n + 1));
    EXPECT_EQ(z->y, kGenY + 64);
    EXPECT_EQ(z->RiseUp, -64 - 16 * n);
    EXPECT_EQ(z->ZombieNumber, n);
    EXPECT_EQ(z->Direction, 1) << "it faces the hero";
  }
  for (int step = 2; step < 100; ++step) {
    w.h.Run(1);
    for (int n = 0; n < 4; ++n)
      if (started[n] == 0 && InSlot(*gen, n)->RiseUp > -64) started[n] = step;
  }
  EXPECT_EQ(started[0], 2);
  EXPECT_EQ(started[1] - started[0], 16);
  EXPECT_EQ(started[2] - started[0], 32);
  EXPECT_EQ(started[3] - started[0], 48);
  // Risen in 32 steps to the generator's own height, with 16 puffs.
  const Zombie_type* first = InSlot(*gen, 0);
  EXPECT_EQ(first->RiseUp, 0);
  EXPECT_EQ(first->y, kGenY);
}

TEST(ZombieGen, RefillsAShotZombiesSlotInThe81stStepInRange) {
  EnemyWorld w;
  auto* gen = Generator(1);
  Player* hero = w.StandingHero(kGenX - 250);
  w.h.Run(1);
  Zombie_type* z = InSlot(*gen, 0);
  ASSERT_NE(z, nullptr);
  Shoot(*z, 4);
  EXPECT_FALSE(z->Destroyed());
  Shoot(*z, 1);
  EXPECT_TRUE(z->Destroyed());
  EXPECT_EQ(gen->Zombie0, -1);
  EXPECT_EQ(gen->Generated, -80);
  EXPECT_EQ(w.Count<ZombieBit>(), 6);
  EXPECT_EQ(w.Count<Boom>(), 1);
  EXPECT_EQ(rt::W().First<Boom>()->y, kGenY + 64 + 32);

  w.h.Run(40);
  hero->x = kGenX - 500;  // out of range, not yet far enough for zombies to leave
  w.h.Run(50);
  EXPECT_EQ(gen->Generated, -40) << "steps out of range do not count";
  hero->x = kGenX - 250;
  w.h.Run(40);
  EXPECT_EQ(gen->Zombie0, -1);
  w.h.Run(1);
  EXPECT_NE(gen->Zombie0, -1);
  EXPECT_EQ(w.Count<Zombie_type>(), 4);
}

TEST(ZombieGen, ZombiesLeaveAHeroBeyond800AndRiseAgainWhenHeComesBack) {
  EnemyWorld w;
  auto* gen = Generator(1);
  Player* hero = w.StandingHero(kGenX - 250);
  w.h.Run(100);  // all risen
  ASSERT_EQ(w.Count<Zombie_type>(), 4);
  hero->x = kGenX - 801;
  w.h.Run(1);
  EXPECT_EQ(w.Count<Zombie_type>(), 0);
  for (int n = 0; n < 4; ++n) EXPECT_EQ(gen->Slot(n), -1);
  hero->x = kGenX - 250;
  w.h.Run(1);
  EXPECT_EQ(w.Count<Zombie_type>(), 4);
}

TEST(ZombieGen, TwoGeneratorsAtOnePointRaisePairsThatWalkTogether) {
  EnemyWorld w;
  Generator(0);
  Generator(0);
  w.StandingHero(kGenX - 240);
  w.h.Run(1);
  ASSERT_EQ(w.Count<Zombie_type>(), 8);
  for (double dx : {100, 200, -100, -200}) {
    int at = 0;
    rt::W().ForEach<Zombie_type>([&](Zombie_type& z) { at += z.x == kGenX + dx; });
    EXPECT_EQ(at, 2) << dx;
  }
  w.h.Run(120);
  // The two of a pair are side by side: neither held the other back.
  std::vector<double> xs;
  rt::W().ForEach<Zombie_type>([&](Zombie_type& z) { xs.push_back(z.x); });
  ASSERT_EQ(xs.size(), 8u);
  int paired = 0;
  for (double a : xs)
    for (double b : xs) paired += a == b;
  EXPECT_GE(paired, 16);
}

TEST(Zombies, StayBuriedNearTheHeroAndHurtFromUnderTheGround) {
  EnemyWorld w;
  auto* z = w.Make<Zombie_type>(500, kGenY + 64);
  Player* hero = w.StandingHero(500 + 129 + 12);  // 129 px from its box
  w.h.Run(50);
  EXPECT_EQ(z->RiseUp, -64);
  EXPECT_EQ(z->y, kGenY + 64);
  hero->x = 500 + 130 + 12;
  w.h.Run(1);
  EXPECT_EQ(z->RiseUp, -62);
  w.h.Run(5);
  // Still rising, and it hurts: 50, with the push and no starburst.
  hero->x = 500;
  w.h.Run(1);
  EXPECT_EQ(G().PlayerEnergy, 50);
  EXPECT_EQ(hero->Invunerable, 200);
  EXPECT_EQ(hero->XVel, -4);
}

TEST(Zombies, StopAtLedgesPlatformsAndWallsAndQueueBehindTheFrontOne) {
  for (char beyond : {'.', '='}) {
    std::vector<std::string> rows = FloorRows();
    rows.back() = std::string(21, '#') + std::string(20, beyond);
    rows.push_back("");
    rows.push_back("");
    rows.push_back("");
    rows.push_back(std::string(60, '#'));  // a lower floor for the hero
    EnemyWorld w(rows);
    auto* z = w.Make<Zombie_type>(500, kGenY);
    z->RiseUp = 0;
    w.HeroAt(900, hero_test::StandingY(14 * 32), 0);
    w.h.Run(300);
    SCOPED_TRACE(std::string(1, beyond));
    // It stops once its probe 24 px ahead leaves the solid floor.
    EXPECT_GE(z->x + 24, 21 * 32);
    EXPECT_LT(z->x + 24, 21 * 32 + 1);
    EXPECT_EQ(z->y, kGenY) << "it never falls";
  }
  // A wall ahead stops the front one 24 px before it; the one behind stops
  // where it meets the front one.
  const std::string wall = std::string(25, '.') + "#";
  EnemyWorld w(FloorRows({wall, wall}));
  auto* rear = w.Make<Zombie_type>(300, kGenY);
  auto* front = w.Make<Zombie_type>(700, kGenY);
  rear->RiseUp = front->RiseUp = 0;
  w.StandingHero(1200);
  w.h.Run(500);
  EXPECT_GE(front->x + 24, 25 * 32);
  EXPECT_LT(front->x + 24, 25 * 32 + 1);
  EXPECT_LT(rear->x, front->x - 20);
  EXPECT_GT(rear->x, front->x - 26);
}

TEST(Zombies, BurstAtTheirFifthHitUnlessTheShotAlreadyKilledAnother) {
  EnemyWorld w;
  auto* z = w.Make<Zombie_type>(500, kGenY);
  z->RiseUp = 0;
  z->HitPoints = 1;
  auto* marked = rt::W().Create<Weapon_Basic>(0, 0);
  marked->BlowUp = 2;
  z->OnShot(*marked);
  EXPECT_FALSE(z->Destroyed());
  EXPECT_EQ(z->HitPoints, 0);
  EXPECT_EQ(w.Count<ZombieBit>(), 0);
  // Two white frames show each hit.
  auto picture = [&] {
    for (const auto& c : w.h.renderer().CommandsOf("sprite"))
      if (c.args[2] == z->x && c.args[3] == z->y) return static_cast<int>(c.args[0]);
    return -1;
  };
  w.h.Run(1);
  EXPECT_EQ(picture(), spr::DinoWhite);
  w.h.Run(1);
  EXPECT_EQ(picture(), spr::DinoWhite);
  w.h.Run(1);
  EXPECT_EQ(picture(), spr::Spr_Zombeez);

  auto* fresh = rt::W().Create<Weapon_Basic>(0, 0);
  z->OnShot(*fresh);
  EXPECT_TRUE(z->Destroyed());
  EXPECT_EQ(fresh->BlowUp, 2);
  EXPECT_EQ(w.Count<ZombieBit>(), 6);
  int heads = 0;
  rt::W().ForEach<ZombieBit>([&](ZombieBit& b) { heads += b.sprite_index == spr::AfroHead; });
  EXPECT_EQ(heads, 1);
}

TEST(ZombieWalker, ATypeTwoGeneratorKeepsOneThatFacesTheHeroAndBurstsAtItsEnd) {
  EnemyWorld w;
  auto* gen = Generator(2);
  Player* hero = w.StandingHero(kGenX - 500);
  w.h.Run(1);
  ASSERT_EQ(w.Count<ZombieWalker>(), 1);
  auto* walker = rt::W().First<ZombieWalker>();
  EXPECT_EQ(walker->x, kGenX);
  EXPECT_EQ(walker->y, kGenY - 80);
  EXPECT_EQ(walker->Direction, 1);
  EXPECT_EQ(walker->image_xscale, -1);
  EXPECT_EQ(walker->TargetSpeed, -2);
  EXPECT_EQ(walker->WalkSpeed, 2) << "it eases round from 2";
  EXPECT_EQ(walker->Start_XScale, -1);
  EXPECT_EQ(walker->StartWalkSpeed, 2);
  EXPECT_EQ(gen->Zombie0, static_cast<double>(walker->id));

  walker->TimeAlive = 999.5;
  const rt::InstanceId id = walker->id;  // a removed instance is gone with its step
  w.h.Run(1);
  EXPECT_FALSE(rt::W().Exists(id));
  EXPECT_EQ(w.Count<Particle_BloodDrop>(), 24);
  EXPECT_EQ(gen->Zombie0, -1);
  EXPECT_EQ(gen->Generated, -100);

  // Once more than 1000 px from the hero, its next hit bursts it twice over.
  gen->Generated = 0;
  w.h.Run(1);
  walker = rt::W().First<ZombieWalker>();
  ASSERT_NE(walker, nullptr);
  hero->x = walker->x - 1100;
  w.h.Run(1);
  EXPECT_EQ(walker->BlowUp, 1);
  hero->x = kGenX - 500;
  const int before = w.Count<Particle_BloodDrop>();
  walker->OnShot(*rt::W().Create<Weapon_Basic>(0, 0));
  EXPECT_TRUE(walker->Destroyed());
  EXPECT_EQ(w.Count<Particle_BloodDrop>() - before, 2 * (4 + 24));
  EXPECT_EQ(walker->HitPoints, 8);
  EXPECT_EQ(gen->Zombie0, -1);
  EXPECT_EQ(gen->Generated, -180);
}
