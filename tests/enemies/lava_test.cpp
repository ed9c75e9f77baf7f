// The liquids' hazards: the spout's cycle and lift, the drip's timeline and
// its one harmful state, the fish's swim and leap, the fireball's flight,
// its copy after a burst and its one-shot life.
#include "enemies/lava.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "effects/particles.h"
#include "enemies/enemy_fixture.h"
#include "runtime/os/platform.h"
#include "state/audio.h"

using enemy_test::EnemyWorld;
using enemy_test::FloorRows;
using enemy_test::kFloorTop;

namespace {
constexpr double kTwoPi = 2 * std::numbers::pi;
}  // namespace

TEST(LavaSpout, RisesAndSinksThenWaitsAndLiftsEveryStep) {
  EnemyWorld w;
  auto* spout = w.Make<Enemy_LavaSpout>(300, 400);
  w.h.Run(1);
  EXPECT_EQ(spout->y, 432);  // it starts at its lowest
  w.h.Run(157);
  EXPECT_NEAR(spout->y, 368, 0.01);  // at the top halfway
  w.h.Run(156);
  EXPECT_EQ(spout->EndTimer, kTwoPi) << "the first cycle has no wait";
  w.h.Run(1);  // 315 steps: at the bottom again, and the next cycle drawn
  EXPECT_NEAR(spout->y, 432, 0.01);
  EXPECT_GE(spout->EndTimer, kTwoPi);
  EXPECT_LT(spout->EndTimer, kTwoPi + 4);
  // The second cycle rises and falls, then waits at the bottom for what it
  // has beyond one turn.
  const double length = spout->EndTimer;
  int waited = 0;
  for (int i = 0; i < 600; ++i) {
    const double phase = spout->RiseTimer;
    w.h.Run(1);
    if (phase >= kTwoPi) {
      ++waited;
      EXPECT_EQ(spout->y, 432);
    }
    if (spout->RiseTimer < phase) break;
  }
  EXPECT_NEAR(waited, (length - kTwoPi) / 0.02, 1.5);

  // Immune or not, the hero overlapping it is thrown up and loses nothing.
  Player* hero = w.HeroAt(spout->x, spout->y - 10, 3);
  hero->Invunerable = 100;
  w.h.Run(1);
  EXPECT_EQ(hero->Grav, -5.5);
  EXPECT_EQ(G().PlayerEnergy, 100);
}

TEST(RedDrip, FormsFallsSplashesAndWaitsUnseen) {
  EnemyWorld w;
  auto* drip = w.Make<Enemy_RedDrip>(216, 224);
  EXPECT_EQ(drip->y, 208);  // the middle of its cell
  w.StandingHero(600);      // within 500 px of the drop
  w.h.Run(19);
  EXPECT_EQ(drip->State, 0);
  EXPECT_EQ(drip->image_index, 2);
  w.h.Run(1);  // 20 steps of swelling, then it lets go
  EXPECT_EQ(drip->State, 1);
  EXPECT_EQ(drip->image_index, 3);
  int fall = 0;
  bool dripped = false;
  while (drip->State == 1 && fall < 200) {
    dripped = w.RunPlays(Sfx::Drip) || dripped;
    ++fall;
  }
  EXPECT_EQ(drip->State, 2);
  EXPECT_TRUE(dripped);
  EXPECT_GE(drip->y + 16, kFloorTop);  // it lands where its probe meets the floor
  EXPECT_LT(drip->y + 16, kFloorTop + 5);
  w.h.Run(30);
  EXPECT_EQ(drip->State, 2);
  EXPECT_EQ(drip->image_index, 4);
  w.h.Run(1);  // the 31st splash step starts it again, unseen
  EXPECT_EQ(drip->State, 0);
  EXPECT_EQ(drip->y, 208);
  EXPECT_EQ(drip->image_alpha, 0);
  EXPECT_LE(drip->FrameTimer, -5);
  EXPECT_GT(drip->FrameTimer, -15);
  while (drip->FrameTimer < -5 + 0.15) w.h.Run(1);
  w.h.Run(1);
  EXPECT_GT(drip->image_alpha, 0) << "it fades in over the end of its wait";
  EXPECT_LT(drip->image_alpha, 0.9);

  // A hero more than 500 px from the drop does not hear it.
  EnemyWorld far;
  auto* d2 = far.Make<Enemy_RedDrip>(216, 224);
  far.StandingHero(1200);
  bool heard = false;
  for (int i = 0; i < 200 && d2->State != 2; ++i) heard = far.RunPlays(Sfx::Drip) || heard;
  EXPECT_FALSE(heard);
}

TEST(RedDrip, HurtsOnlyWhileFalling) {
  struct Case {
    double state, immune;
    bool hurts;
  };
  for (const Case c :
       {Case{0, 0, false}, Case{1, 0, true}, Case{2, 0, false}, Case{1, 50, false}}) {
    EnemyWorld w;
    auto* drip = w.Make<Enemy_RedDrip>(216, 224);
    drip->State = c.state;
    drip->y = 250;
    Player* hero = w.HeroAt(216, 230, 0);
    hero->Invunerable = c.immune;
    hero->XVel = 1;
    const double width = drip->GetBox().maxx - drip->GetBox().minx;
    drip->OnPlayer(*hero);
    SCOPED_TRACE(c.state);
    EXPECT_EQ(G().PlayerEnergy, c.hurts ? 90 : 100);
    EXPECT_EQ(hero->Invunerable, c.hurts ? 200 : c.immune);
    EXPECT_EQ(hero->XVel, 1) << "no push";
    if (!c.hurts) continue;
    EXPECT_EQ(drip->State, 0);
    EXPECT_EQ(drip->y, drip->StartY);
    EXPECT_LT(drip->FrameTimer, 0);
    EXPECT_EQ(drip->GetBox().maxx - drip->GetBox().minx, 2 * width);
    auto& r = w.h.renderer();
    r.BeginFrame(rt::W().View0());
    drip->Draw();
    EXPECT_EQ(r.CommandsOf("sprite")[0].args[4], 1) << "the picture keeps scale 1";
  }
}

TEST(Fish, SwimToAndFroAndNeverTouchTheHero) {
  // A channel of water between two walls, row 5.
  std::vector<std::string> rows = FloorRows();
  rows[5] = "#.............#";
  EnemyWorld w(rows);
  auto* fish = w.Make<Enemy_FishHoriz>(200, 160);
  Player* hero = w.HeroAt(180, 125, 0);       // over the fish
  Obj_Football* ball = w.Ball(215, 175, -2);  // through it, clear of the hero
  w.h.Run(1);
  EXPECT_EQ(G().PlayerEnergy, 100);
  EXPECT_EQ(ball->XVel, -2) << "the ball passes through";
  hero->x = 2000;
  double most = 0;
  int turned = -1, reversed = -1;
  for (int i = 0; i < 400 && reversed < 0; ++i) {
    w.h.Run(1);
    most = std::max(most, fish->x);
    if (turned < 0 && fish->xtargetspeed < 0) turned = i;
    if (fish->xspeed <= -1 + 1e-9) reversed = i;
  }
  EXPECT_LT(most, 14 * 32 - 32 + 14);    // it turns 32 px before the wall and eases back
  EXPECT_EQ(reversed - turned + 1, 40);  // from 1 to -1 at 0.05 a step
  auto& r = w.h.renderer();
  r.BeginFrame(rt::W().View0());
  fish->FrameCounter = 12;  // frames 0, 1, 2, 1: the fourth shows 1
  fish->Draw();
  EXPECT_EQ(r.CommandsOf("sprite")[0].args[1], 1);
  EXPECT_EQ(r.CommandsOf("sprite")[0].args[4], -1);  // it faces left
}

TEST(JumpFish, LeapsAtItsTurnsAndBouncesTheBall) {
  std::vector<std::string> rows = FloorRows();
  rows[6] = "#...........#";
  EnemyWorld w(rows);
  auto* fish = w.Make<Enemy_JumpFish>(200, 192);
  const double base = fish->ybaseline;
  double top = base;
  int up = -1, steps = 0;
  for (; steps < 600; ++steps) {
    w.h.Run(1);
    if (up < 0 && fish->GravROC != 0) {
      up = steps;
      // Nose up for a leap to the right, turning as it now heads left.
      EXPECT_NEAR(fish->myangle, 305 + fish->madrotate, 1e-9);
    }
    top = std::min(top, fish->y);
    if (up >= 0 && fish->GravROC == 0) break;
  }
  ASSERT_GE(up, 0) << "it leapt at its turn";
  const bool somersault = fish->madrotate == 9;
  EXPECT_NEAR(base - top, somersault ? 82 : 127.5, 1e-6);
  EXPECT_EQ(steps - up, somersault ? 81 : 101);
  EXPECT_EQ(fish->y, base);
  EXPECT_EQ(fish->myangle, 0);

  Obj_Football* ball = w.Ball(fish->x, fish->y, 2);
  EXPECT_TRUE(w.RunPlays(Sfx::Ball));
  EXPECT_EQ(ball->XVel, -5);
  EXPECT_EQ(ball->YVel, -6);
  EXPECT_FALSE(fish->Destroyed());

  auto& r = w.h.renderer();
  r.BeginFrame(rt::W().View0());
  fish->Draw();
  EXPECT_EQ(r.CommandsOf("sprite")[0].args[7], 4235519) << "tinted";
}

TEST(Fireball, FliesItsCycleAndRelaunches) {
  EnemyWorld w;
  auto* ball = w.Make<Enemy_Fireball>(500, 700);  // nothing below it but the level's end
  EXPECT_TRUE(w.RunPlays(Sfx::Fireball)) << "launched inside the view";
  double top = 700;
  for (int i = 1; i < 106; ++i) {
    w.h.Run(1);
    top = std::min(top, ball->y);
    if (i == 52) {
      EXPECT_NEAR(ball->y, 700 - 209.35, 0.01);
    }
  }
  EXPECT_NEAR(700 - top, 209.35, 0.01);
  EXPECT_NEAR(ball->y, 702.65, 0.01);  // back at the launch height after 106 steps
  EXPECT_EQ(ball->x, 500);
  EXPECT_EQ(ball->image_angle, -135) << "straight up and down, without turning";
  w.h.Run(94);
  EXPECT_GT(ball->y, 700 + 1000);
  w.h.Run(1);  // step 201: back at the launch point
  EXPECT_EQ(ball->y, 700);
  EXPECT_EQ(ball->Grav, -8);
  EXPECT_EQ(ball->FrameCounter, 0);

  // A sideways one turns as it flies.
  auto* side = w.Make<Enemy_Fireball>(300, 700);
  side->XVel = 3.5;
  w.h.Run(10);
  EXPECT_EQ(side->x, 335);
  EXPECT_EQ(side->image_angle, -155);
}

TEST(Fireball, AFloorOrTheLevelsBottomPutsItOutForGood) {
  for (double y : {kFloorTop - 2.0, 4000.0}) {
    EnemyWorld w;
    w.Make<Enemy_Fireball>(500, y);
    w.h.Run(200);
    EXPECT_EQ(w.Count<Enemy_Fireball>(), 0) << y;
    w.h.Run(300);
    EXPECT_EQ(w.Count<Enemy_Fireball>(), 0) << "no copy comes back";
  }
}

TEST(Fireball, BurstsOnTheHeroAndACopyRestartsAtItsStart) {
  struct Case {
    const char* what;
    double skin, immune, dead, xvel;
    bool bursts, hurts;
    double push;
  };
  const Case cases[] = {
      {"hits a hero", 0, 0, 0, -3.5, true, true, -5.2},
      {"with no sideways speed pushes right", 0, 0, 0, 0, true, true, 5.2},
      {"passes an immune hero", 0, 50, 0, 3.5, false, false, 0},
      {"the gnome bursts it, immune or not", SkinGnome, 50, 0, 3.5, true, false, 0},
      {"nothing while the hero dies", SkinGnome, 0, 60, 3.5, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const bool gnome = c.skin == static_cast<double>(SkinGnome);
    EnemyWorld w;
    rt::SetPlatform(rt::PlatformWindows);  // where an award shows in the log
    G().PlayerSkin = c.skin;
    G().PlayerDead = c.dead;
    auto* fire = w.Make<Enemy_Fireball>(500, 300);
    fire->XVel = c.xvel;
    fire->x = 520;  // in flight, away from its start
    fire->FrameCounter = 30;
    Player* hero = w.HeroAt(520, 280, 0);
    hero->Invunerable = c.immune;
    hero->XVel = 0;
    const double cry = w.SoundStamp(Sfx::PlayerHitByFireball);
    fire->OnPlayer(*hero);
    EXPECT_EQ(fire->Destroyed(), c.bursts);
    EXPECT_EQ(G().PlayerEnergy, c.hurts ? 90 : 100);
    EXPECT_EQ(hero->XVel, c.push);
    EXPECT_EQ(w.SoundStamp(Sfx::PlayerHitByFireball) != cry, c.hurts);
    EXPECT_EQ(G().PlayerYelp, 1);
    EXPECT_EQ(hero->SpecialThing, gnome && c.bursts ? 20 : 0);
    EXPECT_EQ(w.h.Logged("FIREBALL - INVU"), gnome && c.bursts);
    const int copies = w.Count<Enemy_Fireball>() - (c.bursts ? 0 : 1);
    ASSERT_EQ(copies, c.bursts ? 1 : 0);
    if (!c.bursts) continue;
    EXPECT_EQ(w.Count<PX_InstFlash>(), 1);
    auto* copy = rt::W().First<Enemy_Fireball>();
    EXPECT_EQ(copy->x, 500);
    EXPECT_EQ(copy->y, 300);
    EXPECT_EQ(copy->XVel, c.xvel);
    EXPECT_EQ(copy->StartGrav, -8);  // its later launches are at -8
    EXPECT_GT(copy->Grav, -10 - 1e-9);
    EXPECT_LE(copy->Grav, -6);
    EXPECT_LE(copy->FrameCounter, -25);
    EXPECT_GT(copy->FrameCounter, -55);
    // It waits at its launch point, then flies.
    hero->x = 3000;
    const int wait = static_cast<int>(std::ceil(-copy->FrameCounter)) - 1;
    w.h.Run(wait);
    EXPECT_EQ(copy->y, 300);
    w.h.Run(1);
    EXPECT_LT(copy->y, 300);
  }

  // The gnome's award comes once a run.
  EnemyWorld w;
  rt::SetPlatform(rt::PlatformWindows);
  G().PlayerSkin = SkinGnome;
  Player* hero = w.HeroAt(520, 280, 0);
  for (int n = 0; n < 2; ++n) w.Make<Enemy_Fireball>(520, 300)->OnPlayer(*hero);
  EXPECT_EQ(std::count(w.h.Log().begin(), w.h.Log().end(), "FAKING THE ACHIEVEMENT"), 2);
}
