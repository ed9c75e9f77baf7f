// Self-timed effects, labels and debris: how long each lives, and the rules
// that shape their lives (spirals, the flying picture, bubbles, the death
// fragments, fireworks and rockets, poofs and blood drops).
#include "effects/timed_effects.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "effects/labels.h"
#include "effects/particles.h"
#include "effects/spawners.h"
#include "effects_fixture.h"
#include "play/player_fixture.h"
#include "runtime/core/world.h"
#include "sprite_ids.h"
#include "state/global_state.h"

namespace {

using fx_test::Life;
using testing_support::Harness;

struct LifeCase {
  const char* name;
  std::function<rt::Instance*(rt::World&)> make;  // at a point in the open view
  int steps;
};

template <typename T>
std::function<rt::Instance*(rt::World&)> Plain() {
  return [](rt::World& w) { return w.Create<T>(300, 300); };
}
template <typename T, typename F>
std::function<rt::Instance*(rt::World&)> With(F set) {
  return [set](rt::World& w) {
    T* t = w.Create<T>(300, 300);
    set(*t);
    return t;
  };
}

TEST(TimedEffects, EachRemovesItselfOnItsStep) {
  const std::vector<LifeCase> cases = {
      {"PX_SpiralLarge", Plain<PX_SpiralLarge>(), 129},
      {"PX_SpiralSmall", Plain<PX_SpiralSmall>(), 129},
      {"Obj_ExitStar", Plain<Obj_ExitStar>(), 101},
      {"ZapTo", Plain<ZapTo>(), 50},
      {"PX_Bubble", Plain<PX_Bubble>(), 100},
      {"FrontEndStar", With<FrontEndStar>([](FrontEndStar& s) {
         s.y = 900;
         s.StarSize = 1;  // 6.5 px a step: above -50 after 147
       }),
       147},
      {"PX_FireBallDeath", Plain<PX_FireBallDeath>(), 50},
      {"PX_PlayerFireballDeath", Plain<PX_PlayerFireballDeath>(), 60},
      {"Firework", Plain<Firework>(), 51},
      {"Rocket", Plain<Rocket>(), 27},  // -8 + 0.3 a step reaches 0 on step 27
      {"Pinata_bit", With<Pinata_bit>([](Pinata_bit& b) { b.y = 0; }), 647},
      {"Particle_Poof", Plain<Particle_Poof>(), 24},
      {"Particle_Poof, delayed 12.7",
       With<Particle_Poof>([](Particle_Poof& p) { p.FrameCounter = -12.7; }), 37},
      {"Particle_BloodDrop", Plain<Particle_BloodDrop>(), 41},
      {"FloatyPoints100", Plain<FloatyPoints100>(), 70},
      {"FloatyBonus", Plain<FloatyBonus>(), 140},
      {"SuperStarburstStar", Plain<SuperStarburstStar>(), 75},
      {"ZombieBit", Plain<ZombieBit>(), 150},
      {"FloatyBit", Plain<FloatyBit>(), 30},
      {"FloatyBit, started at -12.5", With<FloatyBit>([](FloatyBit& b) { b.FrameCounter = -12.5; }),
       43},
      {"Boom", Plain<Boom>(), 48},
      {"DirectionalParticle", Plain<DirectionalParticle>(), 11},
      {"PX_DEBUG", Plain<PX_DEBUG>(), 101},
      {"LensFlare", Plain<LensFlare>(), 1},
      {"Waterfall", Plain<Waterfall>(), 0},
      {"PX_Twinkle", Plain<PX_Twinkle>(), 50},
      {"PX_Explode", Plain<PX_Explode>(), 50},
  };
  for (const LifeCase& c : cases) {
    Harness h;
    rt::Instance* p = c.make(h.world());
    EXPECT_EQ(Life(h, p), c.steps) << c.name;
  }
}

TEST(TimedEffects, ASpiralPeaksAt98PercentAndEndsSmall) {
  Harness h;
  auto* big = h.world().Create<PX_SpiralLarge>(0, 0);
  auto* small = h.world().Create<PX_SpiralSmall>(0, 0);
  h.Run(49);
  EXPECT_NEAR(big->image_alpha, 0.98, 1e-9);
  EXPECT_NEAR(big->image_xscale, 1.1125, 1e-9);
  EXPECT_NEAR(small->image_xscale, 0.80625, 1e-9);
  h.Run(1);  // the held step: only the turn changes
  EXPECT_NEAR(big->image_alpha, 0.98, 1e-9);
  EXPECT_NEAR(big->image_angle, -350, 1e-9);
  h.Run(78);  // step 128: the last one it is drawn
  EXPECT_NEAR(big->image_xscale, 0.1375, 1e-9);
  EXPECT_NEAR(small->image_xscale, 0.31875, 1e-9);
  EXPECT_GT(big->image_alpha, 0);
}

TEST(TimedEffects, AZapFliesInScreenSpaceAndStopsOneStepShort) {
  Harness h;
  h.world().View0().x = 1000;
  h.world().View0().y = 500;
  auto* z = h.world().Create<ZapTo>(0, 0);
  EXPECT_EQ(z->RealScale, 2);
  z->StartX = 100;
  z->StartY = 200;
  z->TargetX = 400;
  z->TargetY = 40;
  z->RealScale = 1;
  h.Run(1);
  EXPECT_NEAR(z->x, 1100, 1e-9);  // the start, plus the view's corner
  EXPECT_NEAR(z->y, 700, 1e-9);
  h.Run(48);
  EXPECT_NEAR(z->x, 1000 + 100 + 300 * 0.96, 1e-9);
  EXPECT_NEAR(z->y, 500 + 200 - 160 * 0.96, 1e-9);
  // Its 50th and last step puts it 98 % of the way, then it ends.
  EXPECT_NEAR(z->lerpval, 0.98, 1e-9);
  h.Run(1);
  EXPECT_FALSE(h.world().Exists<ZapTo>());
  EXPECT_GT(h.world().Count<PX_Twinkle>(), 0);  // its trail
}

TEST(TimedEffects, ABubbleMadeOutsideTheViewNeverShowsAndOneEndsAtTheSurface) {
  Harness h;
  // Columns 0-3; rows 5-9 water with its surface at row 5 (96) and row 6
  // (103).
  hero_test::PaintLevel({"~~~~", "~~~~", "~~~~"}, 7);
  G().AnimArray[5][1] = 96 + 1;
  G().AnimArray[6][2] = 103 + 1;
  auto* out = h.world().Create<PX_Bubble>(-5, 300);
  EXPECT_FALSE(h.world().Exists(out->id));
  for (int col : {1, 2}) {
    auto* b = h.world().Create<PX_Bubble>(col * 32 + 16, 9 * 32 + 16);
    EXPECT_GE(b->image_xscale, 0.25);
    EXPECT_LT(b->image_xscale, 1.25);
    const int steps = Life(h, b);
    EXPECT_LT(steps, 100) << col;  // ended at the surface, not by its counter
    EXPECT_GT(steps, 20) << col;   // the water cells below did not stop it
  }
}

TEST(TimedEffects, ADeathFragmentShattersOnTheGroundEvenAsItsLifeEnds) {
  Harness h;
  hero_test::PaintLevel({"####"}, 10);  // the floor's top at y 320
  auto* f = h.world().Create<PX_PlayerFireballDeath>(48, 0);
  // It falls 0 + 0.3 + 0.6 ... and reaches the floor on step 47.
  f->FrameCounter = 47;
  EXPECT_EQ(Life(h, f), 47);
  EXPECT_EQ(h.world().Count<PX_InstFlashFront>(), 1);
  EXPECT_EQ(h.world().Count<PX_FireBallDeath>(), 4);
  // Its heading swings toward the way it flies.
  auto* g = h.world().Create<PX_PlayerFireballDeath>(48, 0);
  g->XVel = 3;
  h.Run(4);
  EXPECT_NEAR(g->Ang, -10, 1e-9);
  EXPECT_NEAR(g->image_angle, -7.5 - 135, 1e-9);
}

TEST(TimedEffects, FireworkAndRocketTrailsStartAtTheirCreationPoint) {
  Harness h;
  auto* f = h.world().Create<Firework>(100, 200);
  f->XVec = 10;
  auto* r = h.world().Create<Rocket>(500, 720);
  h.Run(1);
  EXPECT_EQ(f->LastX, 100);
  EXPECT_EQ(f->LastX2, 100);
  EXPECT_EQ(r->LastY, 720);
  EXPECT_EQ(r->LastY2, 720);
  h.Run(1);
  EXPECT_EQ(f->LastX, 105);
  EXPECT_EQ(f->LastX2, 100);
  // The rocket bursts into a firework at the top of its climb.
  const rt::InstanceId rocket = r->id;
  while (h.world().Exists(rocket)) h.Run(1);
  EXPECT_EQ(h.world().Count<Firework>(), 1 + 18);
}

TEST(TimedEffects, ABloodDropFromACeilingFallsToTheFloorAndSticksThere) {
  Harness h;
  // A ceiling row 4 and a floor row 9, open between.
  hero_test::PaintLevel({"####", "    ", "    ", "    ", "    ", "####"}, 4);
  auto* d = h.world().Create<Particle_BloodDrop>(48, 5 * 32 + 8);
  d->YVel = -10;  // up into the ceiling at once
  d->Lifetime = 200;
  h.Run(1);
  EXPECT_EQ(d->y, 5 * 32);  // the ceiling's underside
  EXPECT_EQ(d->Move, 1);
  EXPECT_NEAR(d->Grav, 0.4, 1e-12);
  while (d->Move == 1) h.Run(1);
  EXPECT_EQ(d->y, 9 * 32);  // the floor's top
  EXPECT_EQ(d->Grav, 0);
  const double left = d->Lifetime;
  EXPECT_GT(left, 180);  // the stuck drop got 50 steps more
  EXPECT_EQ(Life(h, d), static_cast<int>(left) + 1);
}

TEST(TimedEffects, APoofDrawsFromItsFirstWholeStepInSixFrames) {
  Harness h;
  auto* p = h.world().Create<Particle_Poof>(50, 60);
  p->FrameCounter = -12.7;
  std::vector<int> drawn_on;
  std::set<double> frames;
  const rt::InstanceId id = p->id;
  for (int step = 1; h.world().Exists(id); ++step) {
    h.Run(1);
    for (const auto& c : h.renderer().CommandsOf("sprite")) {
      if (c.args[0] != spr::Spr_Poof) continue;
      drawn_on.push_back(step);
      frames.insert(c.args[1]);
      EXPECT_EQ(c.args[7], 4235519);  // orange
    }
  }
  ASSERT_FALSE(drawn_on.empty());
  EXPECT_EQ(drawn_on.front(), 13);
  EXPECT_EQ(frames, (std::set<double>{0, 1, 2, 3, 4, 5}));
}

TEST(TimedEffects, PinataHalvesDrawTheirOwnPicturesOnce) {
  Harness h;
  auto* left = h.world().Create<Pinata_bit>(100, 100);
  auto* right = h.world().Create<Pinata_bit>(164, 100);
  right->Type = 1;
  left->AngRot = right->AngRot = 20;
  left->XVel = -3;
  right->XVel = 3;
  h.Run(1);
  std::vector<double> pictures;
  for (const auto& c : h.renderer().CommandsOf("sprite")) {
    pictures.push_back(c.args[0]);
    EXPECT_EQ(c.args[4], 0.5);
  }
  EXPECT_EQ(pictures, (std::vector<double>{spr::Pinata_leftside, spr::Pinata_rightside}));
  EXPECT_NEAR(left->AngRot, 20.5, 1e-9);  // the halves turn apart
  EXPECT_NEAR(right->AngRot, 19.5, 1e-9);
}

}  // namespace
