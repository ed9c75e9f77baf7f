// The ground walkers: their turns, the walker's fall and timed vanish, the
// zombie ant's rush, the left placement of the level load and the shot
// reactions (against a stand-in shot record).
#include "enemies/walkers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "effects/labels.h"
#include "effects/timed_effects.h"
#include "enemies/enemy_fixture.h"
#include "levelmap/level_fixture.h"
#include "levelmap/level_loader.h"
#include "sprite_ids.h"
#include "state/audio.h"

using enemy_test::EnemyWorld;
using enemy_test::FloorRows;
using enemy_test::kFloorTop;

namespace {

// Instances made by kind name come back as plain rt::Instance, so this reaches the fields the
// walkers share. Because it casts to a reference, a kind that is not a WalkerRecord throws
// std::bad_cast instead of giving null.
WalkerRecord& Walk(rt::Instance& e) { return dynamic_cast<WalkerRecord&>(e); }

}  // namespace

TEST(Walkers, TurnWhereTheirProbesSay) {
  // Floor row 10 of each picture; the walker starts at x 200 walking right.
  struct Case {
    const char* what;
    const char* kind;
    // Replaces the bottom row of the picture, so it decides where the support ends: ten cells of
    // 32 px end at x 320.
    std::string floor;
    std::vector<std::string> above;  // rows 8 and 9
    double y;
    bool turns;   // turned back within 200 steps
    // A strict bound; 1e9 switches the check off for the case that walks on.
    double edge;  // x it never passes
  };
  const std::string ledge = std::string(10, '#');
  const std::string seam = std::string(10, '#') + std::string(20, '=');
  const std::string hazard = std::string(10, 'H');  // then open: both pass
  const Case cases[] = {
      {"mouse at a ledge", "Enemy_Mouse", ledge, {}, kFloorTop, true, 320 - 24 + 11},
      {"mouse at a solid-platform seam", "Enemy_Mouse", seam, {}, kFloorTop, true, 320},
      {"mouse over a passable seam walks on", "Enemy_Mouse", hazard, {}, kFloorTop, false, 1e9},
      {"snake at a passable seam", "Enemy_GreenSnake", hazard, {}, kFloorTop, true, 320},
      {"gnome at a ledge", "Enemy_ZombGnome", ledge, {}, kFloorTop, true, 320},
      {"walker at a wall 64 px ahead",
       "Enemy_Walker",
       std::string(30, '#'),
       {std::string(12, '.') + "#", std::string(12, '.') + "#"},
       kFloorTop - 24,
       true,
       384 - 64 + 11},
  };
  for (const Case& c : cases) {
    std::vector<std::string> rows = FloorRows(c.above);
    // The floor goes in after FloorRows has put the upper rows in place, since only then is the
    // last row the floor.
    rows.back() = c.floor;
    EnemyWorld w(rows);
    rt::Instance* e = rt::W().CreateByName(c.kind, 200, c.y);
    // The furthest x has to be kept while running: a walker that turned is on its way back by step
    // 200, and its final x would hide an overshoot.
    double most = e->x;
    for (int i = 0; i < 200; ++i) {
      w.h.Run(1);
      most = std::max(most, e->x);
    }
    SCOPED_TRACE(c.what);
    // Direction 0 is right and 1 is left, so a second turn within the 200 steps would read 0 and
    // fail a turning case.
    EXPECT_EQ(Walk(*e).Direction, c.turns ? 1 : 0);
    EXPECT_EQ(e->image_xscale, c.turns ? -1 : 1);
    EXPECT_LT(most, c.edge);
    // The kinds are compared as std::string because comparing the char pointers would compare
    // addresses.
    if (c.turns && std::string(c.kind) != "Enemy_Walker" && std::string(c.kind) != "Enemy_Mouse") {
      const double leg = std::fabs(Walk(*e).TargetSpeed);
      EXPECT_GE(leg, 0.5);
      // The speed after a turn is held to a range, 0.5 up to but not including about 1.33. The
      // 10.0 matters: 10 / 12 in integers would be 0.
      EXPECT_LT(leg, 0.5 + 10.0 / 12);
    }
  }
}

TEST(Walkers, MouseNeverFallsAndFramesFollowTheSpeed) {
  EnemyWorld w;
  auto* mouse = w.Make<Enemy_Mouse>(200, 160);  // above open cells
  auto* snake = w.Make<Enemy_GreenSnake>(600, kFloorTop);
  auto* walker = w.Make<Enemy_Walker>(1000, kFloorTop - 24);
  w.h.Run(6);
  EXPECT_EQ(mouse->image_index, 1);   // |1| / 6 a step: a frame every 6 steps
  EXPECT_EQ(walker->image_index, 0);  // two units a frame
  EXPECT_EQ(snake->image_index, 0);   // |0.5| / 8: a frame every 16 steps
  w.h.Run(10);
  EXPECT_EQ(walker->image_index, 1);
  // 16 steps have now run, and 16 * 0.5 / 8 is exactly 1, so this is the first step at which the
  // snake can show its second frame.
  EXPECT_EQ(snake->image_index, 1);
  w.h.Run(84);
  EXPECT_EQ(mouse->y, 161);
  // 6 + 10 + 84 steps at 1 px each take it from 200 to 300, while y stays at one value with
  // nothing under it.
  EXPECT_EQ(mouse->x, 300);
}

TEST(Walkers, WalkerFallsThumpsAndWalksOffLedges) {
  // Row 10 floor for the first 10 columns, row 14 below the rest.
  std::vector<std::string> rows(15, "");
  rows[10] = std::string(10, '#');
  rows[14] = std::string(60, '#');
  {
    EnemyWorld w(rows);
    auto* walker = w.Make<Enemy_Walker>(100, 100);
    EXPECT_TRUE(w.RunPlays(Sfx::GroundThump, 60)) << "it lands faster than 3 px a step";
    EXPECT_NEAR(walker->y, kFloorTop - 2, 0.5);
    // The ledge is at x 320, 220 px from the start, so the run must be long enough for the walk
    // and the 128 px drop after it.
    w.h.Run(300);
    EXPECT_NEAR(walker->y, 14 * 32 - 2, 0.5) << "off the ledge onto the floor below";
    EXPECT_GT(walker->x, 320);
  }
  {
    EnemyWorld w(rows);
    w.Make<Enemy_Walker>(100 + 2000, 100);  // off the screen: no thump
    EXPECT_FALSE(w.RunPlays(Sfx::GroundThump, 60));
  }
}

TEST(Walkers, WalkerVanishesWhenItsTimeRunsOutAndComesBack) {
  EnemyWorld w;
  auto* walker = w.Make<Enemy_Walker>(300, kFloorTop - 24);
  EXPECT_LE(walker->TimeAlive, 0);
  EXPECT_GT(walker->TimeAlive, -250);
  // Lets it walk away from x 300 first, so that finding it at 300 again later proves a return to
  // the spawn.
  w.h.Run(100);
  // Sets the clock just short of its end, so the very next step makes the walker vanish.
  walker->TimeAlive = 999.5;
  w.h.Run(1);
  EXPECT_EQ(walker->Dead, 1);
  EXPECT_EQ(walker->y, 16384);
  // Far below the level it is harmless: a hero where it was is not touched.
  Player* hero = w.StandingHero(walker->x);
  w.h.Run(400);
  EXPECT_EQ(G().PlayerEnergy, 100);
  EXPECT_EQ(hero->Invunerable, 0);
  EXPECT_EQ(walker->Dead, 0);
  EXPECT_EQ(walker->x, 300);
  // This is the spawn height, not the resting height of 2 px above the floor, so the run has to
  // end as the walker reappears, before it falls again.
  EXPECT_EQ(walker->y, kFloorTop - 24);
  EXPECT_LE(walker->TimeAlive, 0);
  EXPECT_GT(walker->TimeAlive, -250);
}

TEST(Walkers, ZombieAntRushesAtAHeroAhead) {
  struct Case {
    const char* what;
    double dx, dy, direction;
    bool rushes;
  };
  const Case cases[] = {
      {"79 px above, 200 ahead", 200, -79, 0, true},
      {"80 px above", 200, -80, 0, false},
      {"79 px below", 200, 79, 0, true},
      {"behind it", -200, 0, 0, false},
      {"ahead to the left", -200, 0, 1, true},
      {"out of range", 300, 0, 0, false},
  };
  for (const Case& c : cases) {
    EnemyWorld w;
    auto* ant = w.Make<Enemy_Zombint>(1000, kFloorTop);
    if (c.direction == 1) {
      ant->Direction = 1;
      // An ant facing left needs negative speeds as well as Direction 1; with both speeds equal it
      // is already at its target.
      ant->WalkSpeed = ant->TargetSpeed = -0.5;
    }
    w.HeroAt(ant->x + c.dx, ant->y + c.dy, 0);
    // Only the ant's own step is called, so the hero stays exactly at the tested offset instead of
    // falling or colliding first.
    ant->Step();
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ant->Rushing, c.rushes ? 1 : 0);
    EXPECT_EQ(ant->TargetSpeed, c.rushes ? (c.direction == 0 ? 3 : -3) : ant->WalkSpeed);
  }

  // A rush ends dead at the next turn.
  std::vector<std::string> rows = FloorRows();
  // Forty cells put the floor's end at x 1280, 30 px past the ant at 1250.
  rows.back() = std::string(40, '#');
  EnemyWorld w(rows);
  auto* ant = w.Make<Enemy_Zombint>(1250, kFloorTop);
  ant->Rushing = 1;
  ant->WalkSpeed = ant->TargetSpeed = 3;
  ant->Step();  // the floor ends 40 px ahead
  EXPECT_EQ(ant->Rushing, 0);
  EXPECT_EQ(ant->Direction, 1);
  // The turn drops the speed of 3 at once, leaving at most 0.025 either way; merely easing off by
  // that much would still leave nearly 3.
  EXPECT_LE(std::fabs(ant->WalkSpeed), 0.025 + 1e-9);
}

TEST(Walkers, LeftCodesPlaceThemMirroredAndWalkingLeft) {
  const char* kSource = R"(
set main
level 1
origin 100 0

legend
  .  -
  #  tile=0 attr=solid
  S  attr=start
  m  object=1
  M  object=2
  N  object=4
  W  object=29
end

layer ground
..............................
..............................
##############################
end

layer things

S  m  M  N  W
end
)";
  EnemyWorld w;
  G().OXALUNE_DLC = 0;
  G().LevelToLoad = 1;
  // LoadMungedData takes no arguments, so the level number and the data file must both be in place
  // before it is called.
  w.h.WriteDataFile("M1_01.d", levelfixture::Compile(kSource));
  LoadMungedData();
  ASSERT_EQ(w.Count<Enemy_Mouse>(), 2);
  auto* right = rt::W().Nth<Enemy_Mouse>(0);
  auto* left = rt::W().Nth<Enemy_Mouse>(1);
  auto* snake = rt::W().First<Enemy_GreenSnake>();
  auto* walker = rt::W().First<Enemy_Walker>();
  ASSERT_TRUE(snake && walker);
  // No step runs after the load, so these are the heights the placement itself gives, before any
  // walking or falling.
  EXPECT_EQ(right->y, 102 * 32 + 1);  // on the floor's top, 1 px into it
  EXPECT_EQ(walker->y, 102 * 32 - 8);
  EXPECT_EQ(right->image_xscale, 1);
  // The casts give the braced list one common pointer type, without which the loop would not
  // compile. The Start fields are checked beside the live ones, so a start state still facing
  // right would fail.
  for (WalkerRecord* r : {static_cast<WalkerRecord*>(left), static_cast<WalkerRecord*>(snake),
                          static_cast<WalkerRecord*>(walker)}) {
    EXPECT_EQ(r->Direction, 1);
    EXPECT_EQ(r->WalkSpeed, -1);  // the left snake walks at 1, the right one at 0.5
    EXPECT_EQ(r->StartWalkSpeed, -1);
    EXPECT_EQ(r->StartDirection, 1);
    EXPECT_EQ(r->Start_XScale, -1);
  }
  EXPECT_EQ(left->image_xscale, -1);
  EXPECT_EQ(walker->image_xscale, -1);
}

TEST(Walkers, ShotReactions) {
  {
    // The snake takes four shots; every hit marks the shot 1, also over a 2.
    EnemyWorld w;
    auto* snake = w.Make<Enemy_GreenSnake>(300, kFloorTop);
    for (int hit = 1; hit <= 3; ++hit) {
      ShotRecord shot;
      shot.BlowUp = hit == 2 ? 2 : 0;
      snake->OnShot(shot);
      EXPECT_EQ(shot.BlowUp, 1);
      EXPECT_EQ(snake->HitPoints, 4 - hit);
      // No step runs between the shots, so the drops pile up: 4, 8, then 12.
      EXPECT_EQ(w.Count<Particle_BloodDrop>(), 4 * hit);
    }
    ShotRecord shot;
    shot.XVel = -8;
    snake->OnShot(shot);
    EXPECT_EQ(shot.BlowUp, 2);
    EXPECT_TRUE(snake->Destroyed());
    // Four hits of 4 drops and the burst of 24 make 40.
    EXPECT_EQ(w.Count<Particle_BloodDrop>(), 4 * 4 + 24);
    // The hit spray flies back at the shooter: a shot flying left sprays right.
    int back = 0;
    rt::W().ForEach<Particle_BloodDrop>([&](Particle_BloodDrop& d) { back += d.XVel == 1.6; });
    EXPECT_EQ(back, 4);
  }
  struct Kill {
    const char* kind;
    bool shakes;
    int head;
  };
  for (const Kill& k : {Kill{"Enemy_Zombint", true, spr::ZombieHead},
                        Kill{"Enemy_ZombGnome", false, spr::GnomeHead}}) {
    EnemyWorld w;
    rt::Instance* e = rt::W().CreateByName(k.kind, 300, kFloorTop);
    auto shoot = [&](ShotRecord& s) {
      // A cast to the other kind gives null, so just one of the two handlers runs for each
      // instance.
      if (auto* ant = dynamic_cast<Enemy_Zombint*>(e)) ant->OnShot(s);
      if (auto* gnome = dynamic_cast<Enemy_ZombGnome*>(e)) gnome->OnShot(s);
    };
    ShotRecord first;
    shoot(first);
    // Read after one hit that does not kill, so the shake belongs to being hit, not to dying.
    EXPECT_EQ(G().ScreenShakeTimer, k.shakes ? 1 : 0) << k.kind;
    for (int n = 0; n < 3; ++n) {
      ShotRecord s;
      shoot(s);
    }
    // The fourth hit kills. The instance can still be asked because no step has run since to
    // remove it.
    EXPECT_TRUE(e->Destroyed()) << k.kind;
    EXPECT_EQ(w.Count<ZombieBit>(), 6);
    EXPECT_EQ(w.Count<Boom>(), 1);
    int heads = 0;
    rt::W().ForEach<ZombieBit>([&](ZombieBit& b) { heads += b.sprite_index == k.head; });
    EXPECT_EQ(heads, 1) << k.kind;
  }
}
