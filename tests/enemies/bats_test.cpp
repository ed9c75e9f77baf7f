// The cave bat's patrol between turn markers and its one hit; the swarmers'
// chase, the hiding places that stop it, the leash home, the hidden spell
// after a hit, the wasp's blind spot and the stealth flag.
#include "enemies/bats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "effects/timed_effects.h"
#include "enemies/enemy_fixture.h"
#include "levelmap/attr_codes.h"
#include "state/audio.h"

using enemy_test::EnemyWorld;

namespace {

void SetAttr(int row, int col, int code) {
  G().AttrArray[static_cast<size_t>(row)][static_cast<size_t>(col)] = code;
}
void SetAnim(double x, double y, int value) {
  G().AnimArray[static_cast<size_t>(y / 32)][static_cast<size_t>(x / 32)] = value;
}

// A swarmer held still at a point, aiming nowhere.
template <typename T>
T* StillSwarmer(EnemyWorld& w, double x, double y) {
  T* s = w.Make<T>(x, y);
  s->XVel = s->YVel = s->XTargetVel = s->YTargetVel = 0;
  return s;
}

}  // namespace

TEST(CaveBat, PatrolsBetweenItsMarkersTurnAfterTurn) {
  EnemyWorld w;
  // Markers in the bat's row at columns 4 and 20.
  SetAttr(5, 4, AttrBatTurn);
  SetAttr(5, 20, AttrBatTurn);
  auto* bat = w.Make<Enemy_CaveBat>(320, 176);
  w.StandingHero(3000);
  double lo = bat->x, hi = bat->x;
  int turns = 0;
  double last_target = bat->XTargetVel;
  for (int i = 0; i < 6000; ++i) {
    w.h.Run(1);
    lo = std::min(lo, bat->x);
    hi = std::max(hi, bat->x);
    if (bat->XTargetVel != last_target) ++turns;
    last_target = bat->XTargetVel;
  }
  // Each turn starts when the probe 64 px ahead meets a marker and drifts on
  // some 44 px: the bat never reaches either marker cell. An exact test of
  // the eased speed would miss the end of the first turn and let it fly off.
  EXPECT_GE(turns, 20);
  EXPECT_GT(lo, 5 * 32 + 64 - 48);
  EXPECT_LT(lo, 5 * 32 + 64 - 40);
  EXPECT_GT(hi, 20 * 32 - 64 + 40);
  EXPECT_LT(hi, 20 * 32 - 64 + 48);

  // The flap: 0 1 2 3 4 3 2 1, four counts a frame; mirrored flying left.
  for (const auto& [count, frame] : {std::pair{0, 0}, {4, 1}, {16, 4}, {20, 3}, {28, 1}, {32, 0}})
    EXPECT_EQ(BatFlapFrame(count), frame) << count;
  auto& r = w.h.renderer();
  r.BeginFrame(rt::W().View0());
  bat->XVel = -1;
  bat->Draw();
  EXPECT_EQ(r.CommandsOf("sprite")[0].args[4], -1);
}

TEST(CaveBat, IsSpentOnItsFirstHitAndPassesAnImmuneHero) {
  for (const double immune : {0, 30}) {
    EnemyWorld w;
    auto* bat = w.Make<Enemy_CaveBat>(300, 200);
    Player* hero = w.HeroAt(300, 190, 0);
    hero->Invunerable = immune;
    hero->XVel = 1;
    bat->OnPlayer(*hero);
    SCOPED_TRACE(immune);
    EXPECT_EQ(bat->Destroyed(), immune == 0);
    EXPECT_EQ(G().PlayerEnergy, immune == 0 ? 90 : 100);
    EXPECT_EQ(hero->Invunerable, immune == 0 ? 200 : immune);
    EXPECT_EQ(hero->XVel, 1) << "no push";
  }
}

TEST(Swarmers, ChaseASeenHeroButNotAHiddenOne) {
  struct Case {
    int anim;  // the animated-tile value under the hero's origin
    bool seen;
  };
  for (const Case c : {Case{0, true}, Case{1, true}, Case{89, false}, Case{17, false}}) {
    EnemyWorld w;
    G().RadarLove = 1;
    auto* s = StillSwarmer<Enemy_CaveBatSwarmer>(w, 400, 200);
    Player* hero = w.HeroAt(360, 250, 0);  // below left, within 90 px
    SetAnim(hero->x, hero->y, c.anim);
    const bool beeped = w.RunPlays(Sfx::Radar);
    SCOPED_TRACE(c.anim);
    EXPECT_EQ(s->ObMode, c.seen ? 1 : 0);
    EXPECT_EQ(G().RadarLove, c.seen ? 2 : 1);
    EXPECT_EQ(beeped, c.seen);
    if (!c.seen) continue;
    EXPECT_EQ(s->XTargetVel, -3);
    EXPECT_EQ(s->YTargetVel, 3);
    // Hiding stops the chase in the next step.
    SetAnim(hero->x, hero->y, 89);
    w.h.Run(1);
    EXPECT_EQ(s->ObMode, 0);
  }
}

TEST(Swarmers, ThreeSeeingAtOnceBeepOnceAndEachRepeatsOnlyEvery100Steps) {
  EnemyWorld w;
  Enemy_CaveBatSwarmer* s[3];
  for (int i = 0; i < 3; ++i) s[i] = StillSwarmer<Enemy_CaveBatSwarmer>(w, 380 + 20 * i, 200);
  Player* hero = w.HeroAt(400, 230, 0);
  hero->Invunerable = 1000;  // no touch sends them home
  int beeps = 0;
  for (int i = 0; i < 250; ++i) {
    for (auto* e : s) {  // held in place, so they keep seeing him
      e->x = 380;
      e->y = 200;
    }
    beeps += w.RunPlays(Sfx::Radar);
  }
  EXPECT_EQ(beeps, 3) << "in steps 1, 101 and 201";
  EXPECT_EQ(s[1]->LastSound, 50);
}

TEST(Swarmers, WaspLeavesTheCorvaneSkinAloneButStillHurtsHim) {
  EnemyWorld w;
  G().PlayerSkin = SkinCorvane;
  G().RadarLove = 1;
  auto* wasp = StillSwarmer<Enemy_WaspSwarmer>(w, 400, 200);
  auto* bat = StillSwarmer<Enemy_CaveBatSwarmer>(w, 600, 200);
  Player* hero = w.HeroAt(400, 250, 0);
  hero->Invunerable = 5;
  const bool beeped = w.RunPlays(Sfx::Radar);
  EXPECT_FALSE(beeped);
  EXPECT_EQ(wasp->ObMode, 0);
  EXPECT_EQ(G().RadarLove, 1);
  EXPECT_EQ(hero->SpecialThing, 20 - 1) << "the glow, less his own step's";
  // The bat swarmer sees him like anyone.
  hero->x = 560;
  hero->y = 250;
  w.h.Run(1);
  EXPECT_EQ(bat->ObMode, 1);
  EXPECT_EQ(G().RadarLove, 2);
  // The wasp's touch hurts him all the same.
  hero->Invunerable = 0;
  wasp->OnPlayer(*hero);
  EXPECT_EQ(G().PlayerEnergy, 90);
  EXPECT_EQ(wasp->TimeDead, 400);
}

TEST(Swarmers, VanishHomeAfterAHitAndComeBackThere) {
  EnemyWorld w;
  auto* s = StillSwarmer<Enemy_CaveBatSwarmer>(w, 400, 200);
  s->x = 450;  // away from home
  Player* hero = w.HeroAt(450, 200, 0);
  hero->Facing = 1;
  s->OnPlayer(*hero);
  EXPECT_EQ(G().PlayerEnergy, 90);
  EXPECT_EQ(hero->XVel, 4) << "pushed against his facing";
  EXPECT_EQ(s->TimeDead, 400);
  EXPECT_EQ(s->x, 400);
  // Harmless and unseen while hidden, even when touched again.
  hero->Invunerable = 0;
  s->OnPlayer(*hero);
  EXPECT_EQ(G().PlayerEnergy, 90);
  auto& r = w.h.renderer();
  r.BeginFrame(rt::W().View0());
  s->Draw();
  EXPECT_TRUE(r.CommandsOf("sprite").empty());

  hero->x = 3000;  // out of its sight
  s->XVel = 1;     // it drifts while hidden, then comes to a stop
  int spiral_at = -1;
  for (int i = 1; i < 400; ++i) {
    const int before = rt::W().Count<PX_SpiralSmall>();
    w.h.Run(1);
    if (spiral_at < 0 && rt::W().Count<PX_SpiralSmall>() > before) spiral_at = i;
    if (i == 398) {
      EXPECT_NEAR(s->x, 400 + 5.5, 1e-6);
    }
  }
  EXPECT_EQ(spiral_at, 360);
  EXPECT_EQ(s->TimeDead, 1);
  EXPECT_NEAR(s->x, 400, 1e-6) << "put back exactly at home";
  EXPECT_EQ(s->y, 200);
  w.h.Run(1);
  EXPECT_EQ(s->TimeDead, 0);
}

TEST(Swarmers, LeashTurnsThemHomeAndTheyWanderThroughIt) {
  EnemyWorld w;
  w.StandingHero(3000);
  auto* s = StillSwarmer<Enemy_CaveBatSwarmer>(w, 1000, 200);
  s->XVel = s->XTargetVel = 3;
  const double half = (s->GetBox().maxx - s->GetBox().minx) / 2;
  double lo = s->x, hi = s->x;
  int crossings = 0;
  double side = 1;
  for (int i = 0; i < 4000; ++i) {
    const double target = s->XTargetVel;
    w.h.Run(1);
    lo = std::min(lo, s->x);
    hi = std::max(hi, s->x);
    // It turns home only once its box is 120 px from home, on either side.
    if (s->XTargetVel != target) {
      EXPECT_GE(std::fabs(s->x - 1000) - half, 120 - 3.1) << i;
    }
    if ((s->x - 1000) * side < 0) {
      ++crossings;
      side = -side;
    }
  }
  EXPECT_GE(crossings, 8) << "it never settles";
  EXPECT_LT(hi - 1000, 120 + half + 80);
  EXPECT_LT(1000 - lo, 120 + half + 80);
  EXPECT_EQ(std::fabs(s->XTargetVel), 1.5);
}
