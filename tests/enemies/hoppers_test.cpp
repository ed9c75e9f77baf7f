// The jumping cricket and the vulture: the cricket's leap timeline, its
// long dead cycle and its own ball reaction; the vulture's loop, its facing,
// its return where it was stomped; both kinds' answers to a stomp, a touch
// and the ball.
#include "enemies/hoppers.h"

#include <gtest/gtest.h>

#include <cmath>

#include "effects/timed_effects.h"
#include "enemies/enemy_fixture.h"
#include "state/audio.h"
#include "state/device_math.h"

using enemy_test::EnemyWorld;
using enemy_test::kFloorTop;

TEST(Hoppers, AnswerAStompATouchAndTheBall) {
  struct Case {
    const char* kind;
    int stomp_sound;
    bool shake, ball_removes;
  };
  const Case cases[] = {
      {"Enemy_JumpingCricket", Sfx::Fart, true, false},
      {"Enemy_Vulture", Sfx::BirdSquawk, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    {
      EnemyWorld w;
      rt::Instance* e = rt::W().CreateByName(c.kind, 300, 200);
      Player* hero = w.HeroAt(300, 150, 2);
      const double stamp = w.SoundStamp(c.stomp_sound);
      e->Step();  // the vulture takes its place on its loop
      if (auto* cricket = dynamic_cast<Enemy_JumpingCricket*>(e)) cricket->OnPlayer(*hero);
      if (auto* vulture = dynamic_cast<Enemy_Vulture*>(e)) vulture->OnPlayer(*hero);
      EXPECT_EQ(dynamic_cast<StompState&>(*e).Dead, 1);
      EXPECT_EQ(hero->Grav, -3.5);
      EXPECT_NE(w.SoundStamp(c.stomp_sound), stamp);
      EXPECT_EQ(G().ScreenShakeTimer, c.shake ? 1 : 0);
    }
    {
      EnemyWorld w;
      rt::Instance* e = rt::W().CreateByName(c.kind, 300, 200);
      e->Step();
      Player* hero = w.HeroAt(e->x, e->y - 20, 0);
      if (auto* cricket = dynamic_cast<Enemy_JumpingCricket*>(e)) cricket->OnPlayer(*hero);
      if (auto* vulture = dynamic_cast<Enemy_Vulture*>(e)) vulture->OnPlayer(*hero);
      EXPECT_EQ(dynamic_cast<StompState&>(*e).Dead, 0);
      EXPECT_EQ(G().PlayerEnergy, 90);
      EXPECT_EQ(hero->XVel, -4);
      EXPECT_EQ(hero->Invunerable, 200);
    }
    for (double dead : {0, 1}) {
      EnemyWorld w;
      rt::Instance* e = rt::W().CreateByName(c.kind, 300, 200);
      dynamic_cast<StompState&>(*e).Dead = dead;
      dynamic_cast<StompState&>(*e).DeadTimer = dead ? 300 : 0;
      e->Step();
      Obj_Football* ball = w.Ball(e->x, e->y - 10, -2);
      const rt::InstanceId id = e->id;  // a removed instance is gone with its step
      w.h.Run(1);
      // The vulture goes also while it falls; a dead cricket lets the ball pass.
      EXPECT_EQ(!rt::W().Exists(id), c.ball_removes) << dead;
      const bool turned = c.ball_removes || dead == 0;
      EXPECT_EQ(ball->XVel, turned ? 5 : -2) << dead;
    }
  }
}

TEST(Cricket, LeapsOnItsTimerAndRestsBetween) {
  struct Case {
    int code;
    double jump_delay;
    double x;
    bool chirps;  // only strictly inside the view
  };
  const Case cases[] = {
      {43, 100, 300, true}, {44, 150, 300, true},   {45, 200, 300, true},
      {46, 250, 300, true}, {43, 100, 3000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EnemyWorld w;
    auto* cricket = w.Make<Enemy_JumpingCricket>(c.x, kFloorTop);
    cricket->JumpDelay = c.jump_delay;  // as the level load sets it
    const double rest = cricket->y;
    w.h.Run(static_cast<int>(c.jump_delay) - 1);
    EXPECT_EQ(cricket->y, rest);
    EXPECT_EQ(w.RunPlays(Sfx::Cricket), c.chirps);
    EXPECT_EQ(cricket->y, rest - 10);
    w.h.Run(51);
    EXPECT_LT(cricket->y, rest);
    EXPECT_EQ(cricket->image_index, 2);
    w.h.Run(1);  // 53 steps in the air
    EXPECT_EQ(cricket->y, rest);
    EXPECT_EQ(cricket->JumpDelay, 300);
    w.h.Run(299);
    EXPECT_EQ(cricket->y, rest);
    w.h.Run(1);
    EXPECT_EQ(cricket->y, rest - 10);
  }
}

TEST(Cricket, StompedComesBackAfter1400StepsAndLeaps300Later) {
  EnemyWorld w;
  auto* cricket = w.Make<Enemy_JumpingCricket>(300, kFloorTop);
  Player* hero = w.HeroAt(300, 200, 2);
  cricket->OnPlayer(*hero);
  EXPECT_EQ(cricket->depth, -100);
  hero->x = 3000;
  w.h.Run(1359);
  EXPECT_EQ(w.Count<PX_SpiralLarge>(), 0);
  w.h.Run(1);
  ASSERT_EQ(w.Count<PX_SpiralLarge>(), 1);
  EXPECT_EQ(rt::W().First<PX_SpiralLarge>()->y, cricket->StartY - 16);
  w.h.Run(40);  // 1400: back at its resting point, upright
  EXPECT_EQ(cricket->Dead, 0);
  EXPECT_EQ(cricket->y, cricket->StartY);
  EXPECT_EQ(cricket->image_angle, 0);
  w.h.Run(300);
  EXPECT_EQ(cricket->y, cricket->StartY);
  w.h.Run(1);
  EXPECT_EQ(cricket->y, cricket->StartY - 10);
}

TEST(Cricket, BallMakesARestingCricketLeap) {
  struct Case {
    const char* what;
    double jump_delay, dead;
    bool leaps, turns_ball;
  };
  const Case cases[] = {
      {"resting", 100, 0, true, true},
      {"in the air", -20, 0, false, true},
      {"dead", 100, 1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EnemyWorld w;
    auto* cricket = w.Make<Enemy_JumpingCricket>(300, kFloorTop);
    cricket->JumpDelay = c.jump_delay;
    cricket->Grav = c.jump_delay < 0 ? -2 : 0;
    cricket->Dead = c.dead;
    Obj_Football* ball = w.Ball(300, kFloorTop - 20, 3);
    const bool chuckled = w.RunPlays(Sfx::FrogChuckle);
    EXPECT_EQ(chuckled, c.leaps);
    if (c.leaps) {
      EXPECT_EQ(cricket->JumpDelay, -1);
      EXPECT_EQ(cricket->Grav, -10);
    }
    EXPECT_EQ(ball->XVel, c.turns_ball ? -5 : 3);
    if (c.turns_ball) {
      EXPECT_EQ(ball->YVel, -7);
    }
    EXPECT_EQ(G().ScreenShakeTimer, c.turns_ball ? 1 : 0);
    EXPECT_FALSE(cricket->Destroyed());
  }
}

TEST(Vulture, LoopsRoundItsHomeFacingTheHero) {
  EnemyWorld w;
  auto* vulture = w.Make<Enemy_Vulture>(500, 400);
  EXPECT_GE(vulture->Framecount, 0);
  EXPECT_LE(vulture->Framecount, 59);
  vulture->Framecount = 29;  // a step on, phase 30: 90 degrees across, 39 up
  Player* hero = w.HeroAt(100, 100, 0);
  hero->Grav = 0;
  w.h.Run(1);
  EXPECT_NEAR(vulture->x, 500 + 64, 1e-9);
  EXPECT_NEAR(vulture->y, 400 - 128 * std::cos(DegreesToRadians(39)), 1e-9);
  EXPECT_EQ(vulture->image_xscale, -1);  // the hero is to its left
  EXPECT_EQ(vulture->Direction, 0);      // it moved right
  EXPECT_EQ(vulture->image_index, 1);    // frames 0, 1, 2, 1 of 8 steps: phase 30 shows 1
  w.h.Run(34);                           // swinging back left, still facing the hero
  EXPECT_EQ(vulture->Direction, 1);
  EXPECT_EQ(vulture->image_xscale, -1);
  EXPECT_EQ(vulture->image_index, 0);
  hero->x = 900;
  w.h.Run(1);
  EXPECT_EQ(vulture->image_xscale, 1);
}

TEST(Vulture, ComesBackWhereItWasStomped) {
  EnemyWorld w;
  auto* vulture = w.Make<Enemy_Vulture>(500, 400);
  vulture->Framecount = 10;
  w.h.Run(1);
  Player* hero = w.HeroAt(vulture->x, vulture->y - 30, 2);
  const double sx = vulture->x, sy = vulture->y;
  vulture->OnPlayer(*hero);
  hero->x = 3000;
  EXPECT_EQ(vulture->StartX, sx);
  EXPECT_EQ(vulture->StartY, sy);
  w.h.Run(449);
  EXPECT_GT(vulture->y, 8000) << "the body drops out of the level";
  EXPECT_EQ(w.Count<PX_SpiralLarge>(), 0);
  w.h.Run(1);  // 50 steps before its return
  ASSERT_EQ(w.Count<PX_SpiralLarge>(), 1);
  EXPECT_EQ(rt::W().First<PX_SpiralLarge>()->x, sx);
  EXPECT_EQ(rt::W().First<PX_SpiralLarge>()->y, sy - 16);
  w.h.Run(49);
  EXPECT_EQ(vulture->x, sx);
  EXPECT_EQ(vulture->y, sy);
  EXPECT_EQ(vulture->Dead, 1);
  w.h.Run(1);  // 500: alive, still at the stomp point
  EXPECT_EQ(vulture->Dead, 0);
  EXPECT_EQ(vulture->y, sy);
  w.h.Run(1);  // its loop goes on from phase 12, centred on the stomp point
  EXPECT_NEAR(vulture->x, sx + 64 * std::sin(DegreesToRadians(36)), 1e-9);
  EXPECT_NEAR(vulture->y, sy - 128 * std::cos(DegreesToRadians(1.3 * 12)), 1e-9);
}
