// The particle record: a particle's life, movement, spin and fade as its
// creator sets them; the kinds' frame rules, the coins' bounce, and how the
// effects draw (blend modes, frames, alpha held to 0..1).
#include "effects/particles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "effects/labels.h"
#include "effects/spawners.h"
#include "effects/timed_effects.h"
#include "effects_fixture.h"
#include "harness/harness.h"
#include "play/player_fixture.h"
#include "runtime/core/world.h"
#include "runtime/os/platform.h"
#include "sprite_ids.h"
#include "state/global_state.h"

namespace {

using fx_test::Life;
using testing_support::Harness;

TEST(Particles, AParticleLeftAloneFallsFromRestForFiftySteps) {
  Harness h;
  auto* p = h.world().Create<PX_Spark>(100, 100);
  EXPECT_EQ(p->depth, -10);
  h.Run(3);
  // Grav 0, 0.4, 0.8 added in turn: 1.2 px in three steps.
  EXPECT_NEAR(p->y, 101.2, 1e-9);
  EXPECT_EQ(p->x, 100);
  EXPECT_EQ(p->image_alpha, 1);  // no fade set
  EXPECT_EQ(Life(h, p) + 3, 50);
}

TEST(Particles, LifeIsTheStartTimerRoundedUpAndAlphaStopsAtZero) {
  Harness h;
  auto* p = h.world().Create<PX_PuffDust>(0, 0);
  p->Px_Timer = 64.3;
  p->Px_FadeAt = 25;
  p->Px_FadeBy = 0.3;  // more than enough to pass zero
  const rt::InstanceId id = p->id;
  int steps = 0;
  double first_fade_timer = -1;
  while (h.world().Exists(id)) {
    EXPECT_GE(p->image_alpha, 0);
    const double timer = p->Px_Timer;
    h.Run(1);
    if (first_fade_timer < 0 && p->image_alpha < 1) first_fade_timer = timer;
    ++steps;
  }
  EXPECT_EQ(steps, 65);
  EXPECT_NEAR(first_fade_timer, 24.3, 1e-9);  // the first step whose timer is below 25
}

TEST(Particles, AFixedParticleSpinsGrowsAndFadesInPlace) {
  Harness h;
  auto* p = h.world().Create<PX_Starburst>(40, 50);
  p->Px_Type = 1;
  p->RotateWithXVel = 4;
  p->Px_ScaleRate = 0.01;
  p->Px_FadeAt = 100;
  p->Px_FadeBy = 0.1;
  h.Run(5);
  EXPECT_EQ(p->x, 40);
  EXPECT_EQ(p->y, 50);
  EXPECT_NEAR(p->image_angle, -20, 1e-9);
  EXPECT_NEAR(p->image_xscale, 1.05, 1e-9);
  EXPECT_NEAR(p->image_alpha, 0.5, 1e-9);
}

TEST(Particles, TheKindsAreMadeByTypeAndByName) {
  Harness h;
  for (const char* name :
       {"PX_Spark", "PX_uparrow", "PX_Explode", "PX_MiniSpiral", "PX_RedDrip", "PX_WaterDrip",
        "PX_WaterDrip2", "PX_BlueCoin", "PX_2x", "PX_3x", "PX_4x", "PX_PuffDust", "PX_PowFlash",
        "PX_InstFlash", "PX_InstFlashFront", "PX_Starburst"}) {
    rt::Instance* p = h.world().CreateByName(name, 0, 0);
    ASSERT_NE(p, nullptr) << name;
    EXPECT_EQ(p->KindName(), name);
    EXPECT_NE(dynamic_cast<ParticleRecord*>(p), nullptr) << name;
    EXPECT_NE(p->sprite_index, rt::kNoSprite) << name;
  }
  ASSERT_NE(h.world().CreateByName("PX_Twinkle", 0, 0), nullptr);
}

// --- coins and tokens ---------------------------------------------------------------

TEST(Particles, CoinsAndTokensBounceOnSolidAndPlatformCellsOnly) {
  struct Case {
    const char* name;
    bool token;
    char floor;         // row 10 (y 320..351), or the ceiling row 5 (y 160..191)
    double x, y, grav;  // start; no gravity, so one step moves by grav
    double want_y, want_grav;
    bool gone;
  };
  const Case cases[] = {
      {"onto a solid cell", false, '#', 48, 318, 3, 320 - 0.001, -1.5, false},
      {"onto a platform cell", false, '=', 48, 318, 3, 320 - 0.001, -1.5, false},
      {"through a player-only cell", false, 'P', 48, 318, 3, 321, 3, false},
      {"a token landing at 1.5 rises at 1", true, '#', 48, 318.5, 1.5, 320 - 0.001, -1, false},
      {"below the room, beyond its left edge", false, ' ', -100, 4097, 3, 4096 - 0.001, -1.5,
       false},
      {"into a ceiling at 4: turns back", false, 'c', 48, 205, -4, 224, 4, false},
      {"into a ceiling at 0.5: ends", false, 'c', 48, 201.5, -0.5, 0, 0, true},
      {"above the room: nothing stops it", false, ' ', 48, -100, -4, -104, -4, false},
  };
  for (const Case& c : cases) {
    Harness h;
    if (c.floor == 'c') {
      hero_test::PaintLevel({"##"}, 5);
    } else {
      hero_test::PaintLevel({std::string(2, c.floor)}, 10);
    }
    ParticleRecord* p = nullptr;
    rt::Instance* inst = nullptr;
    if (c.token) {
      auto* t = h.world().Create<PX_3x>(c.x, c.y);
      p = t;
      inst = t;
    } else {
      auto* t = h.world().Create<PX_BlueCoin>(c.x, c.y);
      p = t;
      inst = t;
    }
    p->Grav = c.grav;
    p->RateOfGrav = 0;
    p->Px_Timer = 100;
    const rt::InstanceId id = inst->id;
    h.Run(1);
    EXPECT_EQ(!h.world().Exists(id), c.gone) << c.name;
    if (c.gone) continue;
    EXPECT_NEAR(inst->y, c.want_y, 1e-9) << c.name;
    EXPECT_NEAR(p->Grav, c.want_grav, 1e-9) << c.name;
  }
}

// The speed a coin meets a ceiling with is what its steps of 0.4 add up to:
// thrown up at 7 it is at 1 px per step on its 15th step (not below 1: it
// turns back); thrown up at 10 it is at rest on its 25th (it ends).
TEST(Particles, ACoinMeetsACeilingAtTheSpeedItsStepsAddUpTo) {
  struct Case {
    const char* name;
    double y, grav;
    int steps;  // until its top (10 px above it) first enters the ceiling row
    bool gone;
  };
  const Case cases[] = {
      {"at 1 px per step it turns back", 264.3, -7, 15, false},
      {"at rest at the top of its climb it ends", 331.8, -10, 25, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    hero_test::PaintLevel({"##"}, 5);  // the ceiling: y 160..191
    auto* coin = h.world().Create<PX_BlueCoin>(48, c.y);
    coin->Grav = c.grav;
    coin->Px_Timer = 100;
    const rt::InstanceId id = coin->id;
    h.Run(c.steps - 1);
    ASSERT_TRUE(h.world().Exists(id));
    EXPECT_LT(coin->Grav, 0) << "still rising below the ceiling";
    h.Run(1);
    EXPECT_EQ(!h.world().Exists(id), c.gone);
    if (!h.world().Exists(id)) continue;
    EXPECT_NEAR(coin->Grav, 1, 1e-9);
    EXPECT_EQ(coin->y, 224);  // the bottom edge of the cell that holds it
  }
}

TEST(Particles, ABounceChimesAndAFloorBounceNeverEndsACoin) {
  Harness h;
  fx_test::Sounds sounds(h);
  hero_test::PaintLevel({"##"}, 10);
  auto* c = h.world().Create<PX_BlueCoin>(48, 300);
  c->Px_Timer = 300;
  const rt::InstanceId id = c->id;
  int bounces = 0;
  double last = c->Grav;
  for (int i = 0; i < 299; ++i) {
    h.Run(1);
    ASSERT_TRUE(h.world().Exists(id)) << i;
    bounces += last > 0 && c->Grav < 0;
    last = c->Grav;
  }
  EXPECT_GT(bounces, 10);  // it hops on at the slowest bounce
  EXPECT_GE(sounds.Playing(), 1);
  h.Run(1);
  EXPECT_FALSE(h.world().Exists(id));
}

TEST(Particles, CoinsTurnWithTheTimerAndTokensStayUpright) {
  Harness h;
  auto* coin = h.world().Create<PX_BlueCoin>(500, 100);
  auto* token = h.world().Create<PX_4x>(600, 100);
  coin->Px_Timer = token->Px_Timer = 40;
  coin->RotateWithXVel = token->RotateWithXVel = 0.2;
  coin->XVel = token->XVel = 2;
  for (int step = 1; step <= 20; ++step) {
    h.Run(1);
    const double frame = std::fmod(std::floor((40 - step) / 2.0), 8);
    EXPECT_EQ(coin->image_index, frame) << step;
    EXPECT_EQ(token->image_index, frame) << step;
    EXPECT_EQ(token->image_angle, 0);
  }
  EXPECT_NEAR(coin->image_angle, -0.4 * 20, 1e-9);
}

TEST(Particles, TheNineTokensOfAFourTimesFanAwardTheAchievementOnce) {
  Harness h;
  rt::SetPlatform(rt::PlatformWindows);
  G().TouchFloor = 4;
  AddFloatyPointsBurst(100, 100);
  EXPECT_EQ(h.world().Count<PX_4x>(), 9);
  EXPECT_EQ(G().AchievementPool[Ach5xMonsterBounce], 1);
  const auto& log = h.Log();
  // One award writes this line before and after the achievement's id.
  EXPECT_EQ(std::count(log.begin(), log.end(), "FAKING THE ACHIEVEMENT"), 2);
}

// --- frame rules ------------------------------------------------------------------------

// The frame each step's draw shows for the first sprite of `sprite`.
std::vector<double> DrawnFrames(Harness& h, rt::InstanceId id, rt::SpriteId sprite) {
  std::vector<double> frames;
  while (h.world().Exists(id)) {
    h.Run(1);
    for (const auto& c : h.renderer().CommandsOf("sprite"))
      if (c.args[0] == sprite) {
        frames.push_back(c.args[1]);
        break;
      }
  }
  return frames;
}

TEST(Particles, APuffPlaysFiveFramesThreeStepsEachThenHoldsTheLast) {
  Harness h;
  AddPuffDust(50, 50);
  const std::vector<double> frames =
      DrawnFrames(h, h.world().First<PX_PuffDust>()->id, spr::PX_PuffDust);
  // Drawn on steps 1..24 (it ends on step 25, before its draw).
  const std::vector<double> want = {0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4,
                                    4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4};
  EXPECT_EQ(frames, want);
}

TEST(Particles, AnExplosionPlaysNineFramesOverATimerOfOneHundred) {
  Harness h;
  auto* e = h.world().Create<PX_Explode>(50, 50);
  e->Px_Timer = 100;
  const std::vector<double> frames = DrawnFrames(h, e->id, spr::PX_Explode);
  ASSERT_EQ(frames.size(), 99u);
  EXPECT_EQ(frames.front(), 0);
  EXPECT_EQ(frames.back(), 8);
  EXPECT_TRUE(std::is_sorted(frames.begin(), frames.end()));
  auto* half = h.world().Create<PX_Explode>(50, 50);  // the default timer starts half way
  h.Run(1);
  EXPECT_EQ(half->image_index, 4);
  EXPECT_EQ(half->image_alpha, 0.5);
}

// --- drawing ------------------------------------------------------------------------------

struct Drawn {
  rt::BlendMode blend = rt::BlendMode::Normal;
  std::vector<double> args;  // the sprite command's
};

// The sprite draws of the last frame with the blend mode each was drawn in.
std::vector<Drawn> SpritesWithBlend(const rt::RecordingRenderer& r) {
  std::vector<Drawn> out;
  rt::BlendMode mode = rt::BlendMode::Normal;
  for (const auto& c : r.Commands()) {
    if (c.op == "blend") mode = static_cast<rt::BlendMode>(static_cast<int>(c.args[0]));
    if (c.op == "sprite") out.push_back({mode, std::vector<double>(c.args.begin(), c.args.end())});
  }
  return out;
}

TEST(Particles, EffectsDrawInTheirBlendModesWithTheirOwnRules) {
  struct Case {
    const char* name;
    std::function<void(rt::World&)> make;  // one effect at (100, 100)
    rt::BlendMode blend;
    rt::SpriteId sprite;
    double frame, xscale, angle;  // kAny: not checked
    rt::Colour tint;
  };
  using BM = rt::BlendMode;
  const double kAny = std::nan("");
  const Case cases[] = {
      {"spark", [](rt::World& w) { w.Create<PX_Spark>(100, 100)->Px_Type = 2; }, BM::Additive,
       spr::PX_Spark, 0, 1, 0, rt::kWhite},
      {"up arrow: always up",
       [](rt::World& w) {
         auto* a = w.Create<PX_uparrow>(100, 100);
         a->image_angle = 33;
         a->Px_Type = 2;
       },
       BM::Additive, spr::PX_uparrow, 0, 1, 90, rt::kWhite},
      {"red drip: small, upright, red",
       [](rt::World& w) {
         auto* d = w.Create<PX_RedDrip>(100, 100);
         d->image_angle = 40;
         d->Px_Type = 2;
       },
       BM::Additive, spr::Spr_Splatter, 0, 0.3, 0, 255},
      {"side droplet: turned the other way",
       [](rt::World& w) {
         auto* d = w.Create<PX_WaterDrip2>(100, 100);
         d->image_angle = 180;
         d->Px_Type = 2;
       },
       BM::Additive, spr::Spr_Waterblob, 4, 1, -180, rt::kWhite},
      {"flash", [](rt::World& w) { w.Create<PX_InstFlash>(100, 100)->Px_Type = 2; }, BM::Normal,
       spr::PX_InstFlash, 0, 1, 0, rt::kWhite},
      {"checkpoint speck", [](rt::World& w) { w.Create<FloatyBit>(100, 100); }, BM::Subtractive,
       spr::FloatyBit, 0, 1, 0, rt::kWhite},
      {"explosion", [](rt::World& w) { w.Create<Boom>(100, 100)->FrameCounter = 9; }, BM::Normal,
       spr::Spr_BombExplode, 2, 1, 0, rt::kWhite},
      {"blood drop, stuck",
       [](rt::World& w) {
         auto* d = w.Create<Particle_BloodDrop>(100, 100);
         d->Move = 0;
         d->BloodCol = 32768;
       },
       BM::Normal, spr::Spr_SphereParticle, 0, 0.9, 0, 32768},
      {"twinkle", [](rt::World& w) { w.Create<PX_Twinkle>(100, 100); }, BM::Additive,
       spr::PX_Twinkle, 0, kAny, kAny, rt::kWhite},
  };
  for (const Case& c : cases) {
    Harness h;
    c.make(h.world());
    h.Run(1);
    const std::vector<Drawn> drawn = SpritesWithBlend(h.renderer());
    ASSERT_EQ(drawn.size(), 1u) << c.name;
    const Drawn& d = drawn[0];
    EXPECT_EQ(d.blend, c.blend) << c.name;
    EXPECT_EQ(d.args[0], c.sprite) << c.name;
    EXPECT_EQ(d.args[1], c.frame) << c.name;
    if (!std::isnan(c.xscale)) {
      EXPECT_NEAR(d.args[4], c.xscale, 1e-9) << c.name;
    }
    if (!std::isnan(c.angle)) {
      EXPECT_NEAR(d.args[6], c.angle, 1e-9) << c.name;
    }
    EXPECT_EQ(d.args[7], c.tint) << c.name;
    EXPECT_EQ(h.renderer().CurrentBlend(), BM::Normal) << c.name;  // put back after the draw
  }
}

TEST(Particles, AlphaIsHeldToZeroToOneWhenDrawn) {
  Harness h;
  auto* bright = h.world().Create<PX_Spark>(0, 0);
  bright->image_alpha = 3;
  bright->Px_Type = 2;
  auto* star = h.world().Create<SuperStarburstStar>(0, 0);
  star->Lifetime = 150;  // alpha 2 by its own rule
  auto* dark = h.world().Create<PX_InstFlash>(0, 0);
  dark->image_alpha = -0.5;
  dark->Px_Type = 2;
  h.Run(1);
  std::vector<double> alphas;
  for (const auto& c : h.renderer().CommandsOf("sprite")) alphas.push_back(c.args[8]);
  EXPECT_EQ(alphas, (std::vector<double>{1, 1, 0}));
}

TEST(Particles, TheComicFlashDrawsItsWordGrowingAndTilting) {
  Harness h;
  AddPowFlash(100, 100);  // the virtual clock's frames last 16667 us: odd
  h.Run(5);               // timer 15
  const auto sprites = h.renderer().CommandsOf("sprite");
  ASSERT_EQ(sprites.size(), 2u);
  EXPECT_EQ(sprites[0].args[0], spr::PX_PowFlash);
  EXPECT_EQ(sprites[1].args[0], spr::Spr_Biff);
  EXPECT_NEAR(sprites[1].args[4], 1.25, 1e-9);
  EXPECT_NEAR(sprites[1].args[6], 35, 1e-9);
  EXPECT_NEAR(sprites[1].args[8], 0.7, 1e-9);  // the flash's alpha, not yet fading
}

}  // namespace
