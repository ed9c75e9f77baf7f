// The shared contact pieces, told on the mouse: stomp or hurt, the combo,
// several enemies in one step, energy across hits, the lethal touch, the
// dead cycle, the ball hit and the shared drawing.
#include "enemies/enemy_base.h"

#include <gtest/gtest.h>

#include "effects/labels.h"
#include "effects/timed_effects.h"
#include "enemies/enemy_fixture.h"
#include "enemies/walkers.h"
#include "sprite_ids.h"

using enemy_test::EnemyWorld;
using enemy_test::kFloorTop;

TEST(EnemyContact, StompOrHurtByTheHerosFall) {
  struct Case {
    const char* what;
    double grav, immune, facing, dead;
    bool stomped;
    double energy, xvel, invunerable;
  };
  const Case cases[] = {
      {"falling faster than 1 stomps", 1.5, 0, 0, 0, true, 100, 0, 0},
      {"a fall of 1 hurts", 1, 0, 0, 0, false, 90, -4, 200},
      {"1 within the tolerance hurts", 1 + 1e-7, 0, 0, 0, false, 90, -4, 200},
      {"facing left, pushed right", 0, 0, 1, 0, false, 90, 4, 200},
      {"rising, hurt", -3, 0, 0, 0, false, 90, -4, 200},
      {"an immune hero passes", 3, 50, 0, 0, false, 100, 0, 50},
      {"a tumbling body does nothing", 3, 0, 0, 1, false, 100, 0, 0},
  };
  for (const Case& c : cases) {
    EnemyWorld w;
    Player* hero = w.HeroAt(100, 200, c.grav);
    hero->Invunerable = c.immune;
    hero->Facing = c.facing;
    hero->XVel = 0;
    auto* mouse = w.Make<Enemy_Mouse>(100, kFloorTop);
    mouse->Dead = c.dead;
    mouse->OnPlayer(*hero);
    SCOPED_TRACE(c.what);
    EXPECT_EQ(mouse->Dead, c.stomped || c.dead ? 1 : 0);
    EXPECT_EQ(G().PlayerEnergy, c.energy);
    EXPECT_EQ(hero->XVel, c.xvel);
    EXPECT_EQ(hero->Invunerable, c.invunerable);  // a stomp gives no immunity
    EXPECT_EQ(hero->Grav, c.stomped ? -3.5 : c.grav);
    EXPECT_EQ(w.Count<FloatyPoints100>(), c.stomped ? 1 : 0);
    EXPECT_EQ(G().TouchFloor, c.stomped ? 1 : 0);
    if (c.stomped) {
      EXPECT_EQ(mouse->DeadGrav, -2);
      EXPECT_EQ(G().ScreenShakeTimer, 1);  // the mouse shakes the screen
    }
  }
}

TEST(EnemyContact, ChainedStompsCountTheCombo) {
  EnemyWorld w;
  Player* hero = w.HeroAt(100, 200, 2);
  G().BonusMulti = 0;
  for (int n = 1; n <= 5; ++n) {
    auto* mouse = w.Make<Enemy_Mouse>(100, kFloorTop);
    hero->Grav = 2;  // still falling: he never touches the ground between
    mouse->OnPlayer(*hero);
    EXPECT_EQ(G().TouchFloor, n);
    EXPECT_EQ(w.Count<FloatyPoints100>(), n);
    EXPECT_EQ(w.Count<FloatyBonus>(), n - 1) << "the combo label shows from the second stomp";
  }
  EXPECT_EQ(G().BonusMulti, 5);

  // The longest chain of the level stays.
  G().TouchFloor = 0;
  G().BonusMulti = 7;
  for (int n = 0; n < 2; ++n) {
    hero->Grav = 2;
    w.Make<Enemy_Mouse>(100, kFloorTop)->OnPlayer(*hero);
  }
  EXPECT_EQ(G().BonusMulti, 7);
}

TEST(EnemyContact, SeveralEnemiesInOneStep) {
  {
    // Two walkers touching a standing hero in one step hurt once.
    EnemyWorld w;
    Player* hero = w.StandingHero(200);
    w.Make<Enemy_Mouse>(190, kFloorTop);
    w.Make<Enemy_Mouse>(210, kFloorTop);
    w.h.Run(1);
    EXPECT_EQ(G().PlayerEnergy, 90);
    EXPECT_EQ(hero->Invunerable, 200);
  }
  {
    // Landing on two overlapping walkers stomps the first and the second,
    // now that the hero rises, hurts.
    EnemyWorld w;
    Player* hero = w.HeroAt(200, 274, 3);
    auto* first = w.Make<Enemy_Mouse>(196, kFloorTop);
    auto* second = w.Make<Enemy_Mouse>(204, kFloorTop);
    w.h.Run(1);
    EXPECT_EQ(first->Dead, 1);
    EXPECT_EQ(second->Dead, 0);
    EXPECT_EQ(hero->Grav, -3.5);
    EXPECT_EQ(G().PlayerEnergy, 90);
    EXPECT_EQ(hero->XVel, -4);
  }
}

TEST(EnemyContact, EnergyAcrossHitsAndTheLethalTouch) {
  EnemyWorld w;
  Player* hero = w.HeroAt(100, 200, 0);
  auto* mouse = w.Make<Enemy_Mouse>(100, kFloorTop);
  for (int hit = 1; hit <= 10; ++hit) {
    hero->Invunerable = 0;
    ASSERT_TRUE(ContactDamage(*mouse, *hero));
  }
  EXPECT_EQ(G().PlayerEnergy, 0);
  EXPECT_EQ(G().PlayerDead, 0) << "energy 0 is survived";
  hero->Invunerable = 0;
  ContactDamage(*mouse, *hero);
  EXPECT_EQ(G().PlayerDead, 200);

  // A lethal touch kills an immune hero; during the death it changes nothing.
  EnemyWorld w2;
  Player* h2 = w2.HeroAt(100, 200, 0);
  h2->Invunerable = 150;
  LethalTouch();
  EXPECT_EQ(G().PlayerDead, 200);
  EXPECT_EQ(h2->Invunerable, 150);
  G().PlayerDead = 120;
  LethalTouch();
  EXPECT_EQ(G().PlayerDead, 120);
}

TEST(EnemyDeadCycle, MouseTumblesAndComesBackAsItStarted) {
  EnemyWorld w;
  Player* hero = w.HeroAt(600, 200, 2);
  auto* mouse = w.Make<Enemy_Mouse>(100, kFloorTop);
  // Placed walking left, as the level load's left recipe leaves it.
  mouse->Direction = 1;
  mouse->WalkSpeed = mouse->TargetSpeed = -1;
  mouse->image_xscale = -1;
  mouse->KeepStart(*mouse);
  const double sx = mouse->x, sy = mouse->y;
  mouse->OnPlayer(*hero);
  hero->x = 2000;  // out of reach for the rest

  w.h.Run(1);
  EXPECT_EQ(mouse->y, sy - 2);  // it first rises
  EXPECT_EQ(mouse->x, sx - 1);  // drifting on at its speed
  EXPECT_EQ(mouse->image_angle, -1);
  EXPECT_EQ(mouse->depth, -2);  // the mouse keeps its depth while dead
  w.h.Run(319);
  EXPECT_EQ(w.Count<PX_Twinkle>(), 0);
  w.h.Run(1);  // 321: sparkles gather at the start
  EXPECT_EQ(w.Count<PX_Twinkle>(), 1);
  w.h.Run(38);
  EXPECT_EQ(w.Count<PX_SpiralLarge>(), 0);
  w.h.Run(1);  // 360
  ASSERT_EQ(w.Count<PX_SpiralLarge>(), 1);
  EXPECT_EQ(rt::W().First<PX_SpiralLarge>()->x, sx);
  EXPECT_EQ(rt::W().First<PX_SpiralLarge>()->y, sy - 16);
  w.h.Run(39);
  EXPECT_EQ(mouse->Dead, 1);
  w.h.Run(1);  // 400: back, facing and walking left, upright, mirrored
  EXPECT_EQ(mouse->Dead, 0);
  EXPECT_EQ(mouse->DeadTimer, 0);
  EXPECT_EQ(mouse->y, sy);
  EXPECT_EQ(mouse->x, sx);
  EXPECT_EQ(mouse->image_xscale, -1);
  EXPECT_EQ(mouse->image_angle, 0);
  EXPECT_EQ(mouse->Direction, 1);
  EXPECT_EQ(mouse->WalkSpeed, -1);
  EXPECT_EQ(mouse->FrameTimer, 0);
}

TEST(EnemyBall, WalkersAnswerTheBall) {
  struct Case {
    const char* kind;
    bool removed, shake;
  };
  const Case cases[] = {
      {"Enemy_Mouse", true, true},    {"Enemy_GreenSnake", true, true},
      {"Enemy_Zombint", true, false}, {"Enemy_ZombGnome", true, false},
      {"Enemy_Walker", false, false},
  };
  for (const Case& c : cases) {
    for (double dead : {0, 1}) {
      EnemyWorld w;
      rt::Instance* e = rt::W().CreateByName(c.kind, 300, kFloorTop);
      dynamic_cast<StompState&>(*e).Dead = dead;  // also while it tumbles
      Obj_Football* ball = w.Ball(300, 300, -3);
      const rt::InstanceId id = e->id;  // a removed instance is gone with its step
      w.h.Run(1);
      SCOPED_TRACE(std::string(c.kind) + (dead ? " dead" : " alive"));
      EXPECT_EQ(!rt::W().Exists(id), c.removed);
      EXPECT_EQ(G().ScreenShakeTimer > 0, c.shake);
      if (c.removed) {
        EXPECT_EQ(ball->XVel, 5);
        EXPECT_EQ(ball->YVel, -3);
      }
    }
  }
  // A ball moving right is sent back left.
  EnemyWorld w;
  w.Make<Enemy_Mouse>(300, kFloorTop);
  Obj_Football* ball = w.Ball(300, 300, 2);
  w.h.Run(1);
  EXPECT_EQ(ball->XVel, -5);
}

TEST(EnemyFlash, LiftsTheLivingClampsTheFrameAndFlashesTheDead) {
  EnemyWorld w;
  auto& r = w.h.renderer();
  auto* mouse = w.Make<Enemy_Mouse>(100, kFloorTop);
  auto* walker = w.Make<Enemy_Walker>(200, kFloorTop);
  auto DrawOf = [&](rt::Instance& e) {
    r.BeginFrame(rt::W().View0());
    e.Draw();
    return r.Commands();
  };
  mouse->image_index = 9;  // past the last of its four frames
  auto cmds = DrawOf(*mouse);
  ASSERT_EQ(cmds.size(), 1u);
  EXPECT_EQ(cmds[0].args[0], spr::Spr_Mouse);
  EXPECT_EQ(cmds[0].args[1], 3);
  EXPECT_EQ(cmds[0].args[3], mouse->y - 2);
  EXPECT_EQ(DrawOf(*walker)[0].args[3], walker->y + 2);  // the walker shows 4 px lower

  mouse->Dead = 1;
  for (double t : {0, 1, 2, 3, 4, 5}) {
    mouse->DeadTimer = t;
    cmds = DrawOf(*mouse);
    const bool bright = static_cast<int>(t) % 4 < 2;
    ASSERT_EQ(cmds.size(), bright ? 3u : 1u) << t;
    const auto& sprite = cmds[bright ? 1 : 0];
    EXPECT_EQ(sprite.args[3], mouse->y) << "drawn at its place while dead";
    if (bright) {
      EXPECT_EQ(cmds[0].op, "blend");
    }
  }
}
