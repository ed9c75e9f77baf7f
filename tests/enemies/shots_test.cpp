// The player shot: its flight and life, the cells it bursts in, its puffs,
// and how each reacting kind marks it.
#include "enemies/shots.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "effects/timed_effects.h"
#include "enemies/enemy_fixture.h"
#include "enemies/plants.h"
#include "enemies/pods.h"
#include "enemies/spider.h"
#include "enemies/walkers.h"
#include "enemies/zombies.h"

using enemy_test::EnemyWorld;
using enemy_test::FloorRows;
using enemy_test::kFloorTop;

namespace {

Weapon_Basic* Fire(double x, double y, double xvel, double yvel = 0) {
  auto* s = rt::W().Create<Weapon_Basic>(x, y);
  s->XVel = xvel;
  s->YVel = yvel;
  return s;
}

}  // namespace

TEST(Shot, FliesItsLifeOf40StepsAndVanishesWithoutAPuff) {
  EnemyWorld w;
  auto* shot = Fire(100, 100, 8);
  w.h.Run(39);
  ASSERT_EQ(w.Count<Weapon_Basic>(), 1);
  EXPECT_EQ(shot->x, 100 + 39 * 8);
  EXPECT_EQ(shot->image_xscale, 1);
  w.h.Run(1);
  EXPECT_EQ(w.Count<Weapon_Basic>(), 0);
  EXPECT_EQ(w.Count<Particle_Poof>(), 0);

  // Flying left it shows mirrored, and off the room's side it flies on.
  auto* left = Fire(40, 100, -8);
  w.h.Run(20);
  ASSERT_EQ(w.Count<Weapon_Basic>(), 1);
  EXPECT_EQ(left->image_xscale, -1);
  EXPECT_LT(left->x, 0);
}

TEST(Shot, BurstsInSolidAndPlayerSolidCellsAndPassesEverythingElse) {
  struct Case {
    char cell;  // the column of cells at x 320-351, rows 0-9
    bool bursts;
  };
  for (const Case& c : {Case{'#', true}, Case{'P', true}, Case{'=', false}, Case{'H', false}}) {
    std::vector<std::string> above(10, std::string(10, '.') + c.cell);
    EnemyWorld w(FloorRows(above));
    Fire(200, 100, 8);
    w.h.Run(20);  // it would reach the column in its 16th step
    SCOPED_TRACE(std::string(1, c.cell));
    EXPECT_EQ(w.Count<Weapon_Basic>(), c.bursts ? 0 : 1);
    EXPECT_EQ(w.Count<Particle_Poof>(), c.bursts ? 1 : 0);
  }
  // Below the room the query reads solid: a shot reaching the bottom bursts.
  EnemyWorld w;
  Fire(100, 4096 - 30, 0, 2);
  w.h.Run(20);
  EXPECT_EQ(w.Count<Weapon_Basic>(), 0);
  EXPECT_EQ(w.Count<Particle_Poof>(), 1);
}

TEST(Shot, AKillShowsFivePuffsAPlainHitOne) {
  EnemyWorld w;
  auto* kill = Fire(100, 100, 8);
  kill->BlowUp = 2;
  w.h.Run(1);
  ASSERT_EQ(w.Count<Particle_Poof>(), 5);
  int late = 0;
  rt::W().ForEach<Particle_Poof>([&](Particle_Poof& p) {
    if (p.FrameCounter < 0) {
      ++late;
      EXPECT_GT(p.FrameCounter, -20);  // shows 4 to 20 steps later
      EXPECT_LE(p.FrameCounter, -4);
    }
  });
  EXPECT_EQ(late, 4);

  // A kill mark is overwritten by a solid cell: one puff.
  EnemyWorld solid(FloorRows({std::string(10, '.') + "#"}));
  auto* into_wall = Fire(320 - 4, kFloorTop - 16, 8);
  into_wall->BlowUp = 2;
  solid.h.Run(1);
  EXPECT_EQ(solid.Count<Particle_Poof>(), 1);
}

TEST(Shot, MarksAndHitsEveryEnemyItOverlaps) {
  // Two snakes at one spot: a shot flying through both hurts both in one
  // step, and bursts in the next.
  EnemyWorld w;
  auto* a = w.Make<Enemy_GreenSnake>(300, kFloorTop);
  auto* b = w.Make<Enemy_GreenSnake>(300, kFloorTop);
  Fire(300 - 8, kFloorTop - 6, 8);
  w.h.Run(1);
  EXPECT_EQ(a->HitPoints, 3);
  EXPECT_EQ(b->HitPoints, 3);
  EXPECT_EQ(w.Count<Weapon_Basic>(), 1);
  w.h.Run(1);
  EXPECT_EQ(w.Count<Weapon_Basic>(), 0);
  EXPECT_EQ(w.Count<Particle_Poof>(), 1);
}

TEST(Shot, EachKindMarksItAsItsReactionSays) {
  // The mark a fresh shot gets, and what a shot already marked 2 by another
  // kill keeps ("always" kinds write 1 over it).
  struct Case {
    const char* kind;
    std::function<void(rt::Instance&)> ready;  // puts it where shots count
    double fresh, over_kill;
  };
  auto none = [](rt::Instance&) {};
  const Case cases[] = {
      {"Enemy_GreenSnake", none, 1, 1},
      {"Enemy_Zombint", none, 1, 1},
      {"Enemy_ZombGnome", none, 1, 1},
      {"Enemy_Kimono", none, 1, 2},
      {"Zombie_Bird", none, 1, 2},
      {"Zombie_PodSwarmer", none, 2, 2},  // one hit kills it
      {"Zombie_type", none, 1, 2},
      {"ZombieWalker", none, 1, 2},
      {"Zombie_Mushy", none, 1, 2},
      {"Zombie_Spider", none, 1, 2},
      {"Zombie_WormHead", none, 1, 1},
      {"Zombie_PodPop", none, 1, 1},
      {"Zombie_Flabber", none, 1, 1},
      {"Zombie_SpitPlant", [](rt::Instance& i) { static_cast<Zombie_SpitPlant&>(i).PlantMode = 2; },
       1, 2},
      {"Zombie_Wriggler", [](rt::Instance& i) { static_cast<Zombie_Wriggler&>(i).StartSize = 30; },
       1, 2},
  };
  for (const Case& c : cases) {
    for (double before : {0.0, 2.0}) {
      EnemyWorld w;
      rt::Instance* e = rt::W().CreateByName(c.kind, 600, kFloorTop - 32);
      ASSERT_NE(e, nullptr) << c.kind;
      c.ready(*e);
      auto* shot = Fire(0, 0, 8);
      shot->BlowUp = before;
      // The kind's own handler, as the collision runs it.
      for (const auto& d : rt::KindRegistry::Get().Collisions(e->Kind()))
        if (d.partner == rt::KindOf<Weapon_Basic>()) d.handler(*e, *shot);
      SCOPED_TRACE(std::string(c.kind) + (before == 0 ? " fresh" : " over a kill"));
      EXPECT_EQ(shot->BlowUp, before == 0 ? c.fresh : c.over_kill);
    }
  }

  // Buried, rising or sinking plants and a wriggler below ground let it fly on.
  for (double mode : {0, 1, 6}) {
    EnemyWorld w;
    auto* plant = w.Make<Zombie_SpitPlant>(600, kFloorTop);
    plant->PlantMode = mode;
    auto* shot = Fire(0, 0, 8);
    plant->OnShot(*shot);
    EXPECT_EQ(shot->BlowUp, 0) << "mode " << mode;
    EXPECT_EQ(plant->HitPoints, 10);
  }
  EnemyWorld w;
  auto* wriggler = w.Make<Zombie_Wriggler>(600, kFloorTop);
  auto* shot = Fire(0, 0, 8);
  wriggler->OnShot(*shot);
  EXPECT_EQ(shot->BlowUp, 0);
  EXPECT_EQ(wriggler->Retract, 0);
}
