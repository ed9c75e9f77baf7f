// The spitting plant's rise and spit cycle, the spit and the fire bombs on
// the hero and on cells, the wriggler's growth and retreat, the blob's
// throws and its end.
#include "enemies/plants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "effects/timed_effects.h"
#include "enemies/enemy_fixture.h"
#include "sprite_ids.h"

using enemy_test::EnemyWorld;
using enemy_test::FloorRows;
using enemy_test::kFloorTop;

namespace {

// The hero x whose box lies `gap` px right of the plant at x 1000.
constexpr double HeroRightOfPlant(double gap) { return 1000 + 14 + gap + 12; }

}  // namespace

TEST(SpitPlant, RisesNearTheHeroAndSpitsEvery94StepsTheFirstToTheLeft) {
  EnemyWorld w;
  auto* plant = w.Make<Zombie_SpitPlant>(1000, kFloorTop);
  Player* hero = w.StandingHero(HeroRightOfPlant(340));
  hero->Invunerable = 100000;  // the spit bursts on him and he stays put
  struct Spit {
    int step;
    double xvel, x, y;
  };
  std::vector<Spit> spits;
  bool wide_open = false;
  for (int step = 1; step <= 420; ++step) {
    w.h.Run(1);
    rt::W().ForEach<Zombie_SpitPlantWeapon>([&](Zombie_SpitPlantWeapon& s) {
      if (s.FrameCounter == 0) spits.push_back({step, s.XVel, s.x, s.y});
    });
    for (const auto& c : w.h.renderer().CommandsOf("sprite"))
      if (c.args[0] == spr::Spr_SpitPlant && c.args[1] == 9) wide_open = true;
  }
  ASSERT_EQ(spits.size(), 4u);
  EXPECT_EQ(spits[0].xvel, -8) << "the first spit goes left, the hero on the right";
  EXPECT_EQ(spits[0].x, 1000 - 32);
  EXPECT_EQ(spits[0].y, kFloorTop - 40);
  for (size_t i = 1; i < spits.size(); ++i) {
    EXPECT_EQ(spits[i].step - spits[i - 1].step, 94);
    EXPECT_EQ(spits[i].xvel, 8);
    EXPECT_EQ(spits[i].x, 1000 + 32);
  }
  EXPECT_FALSE(wide_open) << "between 300 and 400 px it spits without gaping";

  // With the hero 380 px or more away it sinks at the end of its cycle; he
  // is within 400, so it rises again at once, and waits.
  hero->x = HeroRightOfPlant(385);
  std::set<double> modes;
  for (int i = 0; i < 200; ++i) {
    w.h.Run(1);
    modes.insert(plant->PlantMode);
  }
  EXPECT_TRUE(modes.count(Zombie_SpitPlant::Sinking));
  EXPECT_TRUE(modes.count(Zombie_SpitPlant::Buried));
  EXPECT_EQ(plant->PlantMode, Zombie_SpitPlant::Waiting);
  EXPECT_EQ(w.Count<Zombie_SpitPlantWeapon>(), 0);
  EXPECT_EQ(plant->image_xscale, -1) << "it keeps the side it last turned to";
}

TEST(SpitPlant, ARisenPlantWaitsForAHeroBeyond380) {
  EnemyWorld w;
  auto* plant = w.Make<Zombie_SpitPlant>(1000, kFloorTop);
  w.StandingHero(HeroRightOfPlant(390));
  w.h.Run(400);
  EXPECT_EQ(plant->PlantMode, Zombie_SpitPlant::Waiting);
  EXPECT_EQ(w.Count<Zombie_SpitPlantWeapon>(), 0);
}

TEST(Missiles, BurstOnTheHeroAndHurtHimOnlyWhenHeIsNotImmune) {
  struct Case {
    bool bomb, immune;
  };
  for (const Case& c :
       {Case{false, false}, Case{false, true}, Case{true, false}, Case{true, true}}) {
    EnemyWorld w;
    Player* hero = w.StandingHero(600);
    hero->Invunerable = c.immune ? 100 : 0;
    if (c.bomb) {
      w.Make<Zombie_Cubebomb>(600, hero->y + 8);  // rises into him this step
    } else {
      auto* spit = w.Make<Zombie_SpitPlantWeapon>(604, hero->y);
      spit->XVel = -8;
    }
    w.h.Run(1);
    SCOPED_TRACE(std::string(c.bomb ? "bomb" : "spit") + (c.immune ? ", immune" : ""));
    EXPECT_EQ(w.Count<Zombie_SpitPlantWeapon>() + w.Count<Zombie_Cubebomb>(), 0);
    EXPECT_EQ(w.Count<Particle_Poof>(), 5);
    EXPECT_EQ(G().PlayerEnergy, c.immune ? 100 : 70);
    if (!c.immune) {
      EXPECT_EQ(hero->Invunerable, 200);
      // The push goes along the flight; a bomb going straight up pushes right.
      EXPECT_EQ(hero->XVel, c.bomb ? 5.2 : -5.2);
    }
  }
  // During the hero's death countdown they fly on.
  EnemyWorld w;
  Player* hero = w.StandingHero(600);
  G().PlayerDead = 100;
  auto* spit = w.Make<Zombie_SpitPlantWeapon>(600, hero->y);
  auto* bomb = w.Make<Zombie_Cubebomb>(600, hero->y);
  spit->OnPlayer(*hero);
  bomb->OnPlayer(*hero);
  EXPECT_FALSE(spit->Destroyed());
  EXPECT_FALSE(bomb->Destroyed());
  EXPECT_EQ(w.Count<Particle_Poof>(), 0);
}

TEST(Missiles, TheSpitStopsAtSolidCellsTheBombsAtFloors) {
  struct Case {
    char cell;
    bool spit_bursts, bomb_bursts;
  };
  for (const Case& c : {Case{'#', true, true}, Case{'=', false, true}, Case{'P', true, false}}) {
    // A row of the cells at row 8; the floor under it.
    EnemyWorld w(FloorRows({std::string(60, c.cell), ""}));
    auto* spit = w.Make<Zombie_SpitPlantWeapon>(100, 8 * 32 + 16 - 40);
    spit->YVel = 4;  // into the row, then on down to the floor
    auto* bomb = w.Make<Zombie_Cubebomb>(900, 8 * 32 - 40);
    bomb->Grav = 6;
    // A removed instance is gone with its step.
    const rt::InstanceId spit_id = spit->id, bomb_id = bomb->id;
    w.h.Run(14);
    SCOPED_TRACE(std::string(1, c.cell));
    EXPECT_EQ(!rt::W().Exists(spit_id), c.spit_bursts);
    EXPECT_EQ(!rt::W().Exists(bomb_id), c.bomb_bursts);
  }
}

TEST(FireBomb, ClimbsAsItsAngleSaysAndFallsBack) {
  struct Case {
    double fangle, climb, drift;
  };
  for (const Case& c : {Case{0, 236.5, 0}, Case{77, 146.2, 2.923}, Case{-77, 146.2, -2.923}}) {
    EnemyWorld w(FloorRows());
    auto* bomb = w.Make<Zombie_Cubebomb>(1000, 3000);  // below the floor: open to the level's end
    bomb->Fangle = c.fangle;
    double top = bomb->y;
    for (int i = 0; i < 60; ++i) {
      w.h.Run(1);
      top = std::min(top, bomb->y);
    }
    SCOPED_TRACE(c.fangle);
    EXPECT_NEAR(3000 - top, c.climb, 0.1);
    EXPECT_NEAR(bomb->XVel, c.drift, 0.001);
  }
}

TEST(Wriggler, GrowsOutOfTheFloorHurtsOnceShownAndPullsBackWhenShot) {
  EnemyWorld w;
  auto* wr = w.Make<Zombie_Wriggler>(500, kFloorTop);
  Player* hero = w.StandingHero(500);
  w.h.Run(100);
  EXPECT_EQ(wr->StartSize, 0);
  EXPECT_EQ(G().PlayerEnergy, 100) << "hidden, it cannot touch";
  w.h.Run(1);
  EXPECT_EQ(G().PlayerEnergy, 60) << "40 as soon as it shows";
  EXPECT_EQ(hero->XVel, -4);
  w.h.Run(29);
  EXPECT_EQ(wr->StartSize, 30);
  EXPECT_NEAR(wr->image_xscale, 0.7, 1e-9);
  EXPECT_NEAR(wr->image_yscale, 1.4, 1e-9);
  w.h.Run(10);
  EXPECT_EQ(wr->StartSize, 30) << "full grown it stays";

  hero->Destroy();
  auto* shot = rt::W().Create<Weapon_Basic>(0, 0);
  wr->OnShot(*shot);
  EXPECT_EQ(shot->BlowUp, 1);
  EXPECT_EQ(wr->Retract, 1);
  w.h.Run(170);
  EXPECT_EQ(wr->StartSize, -140);
  EXPECT_EQ(wr->Retract, 0);
  w.h.Run(140);
  EXPECT_EQ(wr->StartSize, 0);
  EXPECT_EQ(wr->image_yscale, 0);

  // A hanging one grows downward by the same rule.
  auto* hanging = w.Make<Zombie_Wriggler>(900, 100);
  hanging->UpSideDown = 1;
  w.h.Run(130);
  EXPECT_NEAR(hanging->image_yscale, -1.4, 1e-9);
}

TEST(Blob, ThrowsSevenBombsEvery256StepsAndOnceForAQuickSeriesOfHits) {
  EnemyWorld w;
  auto* blob = w.Make<Zombie_Flabber>(500, kFloorTop - 1);
  auto fresh_bombs = [&] {
    std::multiset<double> angles;
    rt::W().ForEach<Zombie_Cubebomb>([&](Zombie_Cubebomb& b) {
      if (b.FrameCounter == 0) angles.insert(b.Fangle);
    });
    return angles;
  };
  w.h.Run(255);
  EXPECT_EQ(w.Count<Zombie_Cubebomb>(), 0);
  w.h.Run(1);
  EXPECT_EQ(fresh_bombs(), (std::multiset<double>{-77, -45, -22, 0, 22, 45, 77}));
  EXPECT_NEAR(blob->image_yscale, 1.7, 1e-9) << "tallest at the throw";
  EXPECT_NEAR(blob->image_xscale, 0.5, 1e-9);
  const Zombie_Cubebomb* any = rt::W().First<Zombie_Cubebomb>();
  EXPECT_EQ(any->y, kFloorTop - 1 - 50);

  w.h.Run(100);
  auto hit = [&] {
    auto* shot = rt::W().Create<Weapon_Basic>(0, 0);
    blob->OnShot(*shot);
    return shot->BlowUp;
  };
  EXPECT_EQ(hit(), 1);
  w.h.Run(5);
  hit();
  w.h.Run(10);
  EXPECT_TRUE(fresh_bombs().empty());
  w.h.Run(1);  // 16 steps after the first hit: one throw for the series
  EXPECT_EQ(fresh_bombs().size(), 7u);
  for (int n = 3; n <= 10; ++n) hit();
  EXPECT_FALSE(blob->Destroyed()) << "ten hits leave it";
  const int before = w.Count<Zombie_Cubebomb>();
  EXPECT_EQ(hit(), 2);
  EXPECT_TRUE(blob->Destroyed());
  ASSERT_EQ(w.Count<Zombie_Cubebomb>(), before + 1);
  const Zombie_Cubebomb* last = rt::W().Nth<Zombie_Cubebomb>(before);
  EXPECT_EQ(last->Fangle, 77);
  EXPECT_EQ(last->x, 509);
}
