// Score labels, bits, booms and debris: how the labels rise and end, the
// body parts' blood trail, the debris bounce and the lens flare.
#include "effects/labels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "effects/particles.h"
#include "effects/spawners.h"
#include "effects/timed_effects.h"
#include "effects_fixture.h"
#include "play/player_fixture.h"
#include "runtime/os/platform.h"
#include "sprite_ids.h"
#include "state/global_state.h"

namespace {

using testing_support::Harness;

TEST(Labels, APointsLabelRisesLoopsItsFramesAndEndsInAPuffAndAStarburst) {
  Harness h;
  auto* l = h.world().Create<FloatyPoints100>(100, 500);
  std::vector<double> frames;
  for (int i = 0; i < 69; ++i) {
    h.Run(1);
    // Entry i is the frame after step i + 1, when the timer stands at 69 - i.
    frames.push_back(l->image_index);
  }
  // 0.05, 0.1, ... up: 0.05 * 69 * 70 / 2 px after 69 steps.
  EXPECT_NEAR(l->y, 500 - 0.05 * 69 * 70 / 2, 1e-9);
  // In whole numbers 69 / 4 is 17, and 17 mod 4 is 1; timer 64 gives 16, so frame 0.
  EXPECT_EQ(frames[0], 1);  // timer 69: (69 / 4) mod 4
  EXPECT_EQ(frames[5], 0);  // timer 64
  EXPECT_EQ(frames[68], 0);
  EXPECT_EQ(h.world().Count<PX_Starburst>(), 0);
  // Step 70 ends the label, so its pointer is not read again. The puff stands at the height after
  // the 70th rise, 124.25 px up, which shows that the label moves once more before it ends.
  h.Run(1);
  EXPECT_EQ(h.world().Count<FloatyPoints100>(), 0);
  ASSERT_EQ(h.world().Count<PX_Starburst>(), 1);
  ASSERT_EQ(h.world().Count<PX_PuffDust>(), 1);
  EXPECT_EQ(h.world().First<PX_Starburst>()->Px_Timer, 20);  // the quick one
  EXPECT_NEAR(h.world().First<PX_PuffDust>()->y, 500 - 0.05 * 70 * 71 / 2, 1e-9);
}

TEST(Labels, ABonusLabelRisesTwiceAsFastGrowsAndFadesAndChimesUnlessJustChimed) {
  Harness h;
  fx_test::Sounds sounds(h);
  auto* b = h.world().Create<FloatyBonus>(100, 2000);
  EXPECT_EQ(sounds.Playing(), 1);
  h.Run(120);  // timer 20
  // Twice the points label's climb: 2 * 363 = 726 px, so y is 1274.
  EXPECT_NEAR(b->y, 2000 - 2 * 0.05 * 120 * 121 / 2, 1e-9);
  EXPECT_NEAR(b->image_xscale, 2.2, 1e-9);
  EXPECT_NEAR(b->image_alpha, 0.5, 1e-9);
  // A second bonus less than 40 ms after a chime stays silent but rises.
  h.world().EndAllInstances();
  // Clears the first chime from the live count, so the counts below concern only the burst's chime
  // and the second bonus.
  rt::Audio().StopAll();
  AddSuperStarburstBonus(0, 0);
  ASSERT_EQ(sounds.Playing(), 1);
  // 10 ms on the test clock, well inside the 40 ms spacing. The count staying at 1 means that no
  // second chime started.
  h.clock().Advance(10000);
  auto* quiet = h.world().Create<FloatyBonus>(100, 500);
  EXPECT_EQ(sounds.Playing(), 1);
  h.Run(1);
  EXPECT_LT(quiet->y, 500);
}

TEST(Labels, ABodyPartDropsBloodEveryFourthStepInItsColour) {
  Harness h;
  auto* bit = h.world().Create<ZombieBit>(100, 100);
  EXPECT_EQ(bit->depth, -50);
  bit->XVec = 2;
  bit->BloodCol = 32768;
  std::set<rt::InstanceId> drops;
  // The id is copied because the part ends inside the loop, after which the pointer must not be
  // used.
  const rt::InstanceId id = bit->id;
  while (h.world().Exists(id)) {
    h.Run(1);
    h.world().ForEach<Particle_BloodDrop>([&](Particle_BloodDrop& d) {
      // A drop lives for several steps and is met again in each; the set lets it be checked once,
      // when first seen, and counts the drops for the end.
      if (!drops.insert(d.id).second) return;
      EXPECT_EQ(d.BloodCol, 32768);
      EXPECT_EQ(d.XVel, 1);
      EXPECT_LE(d.YVel, 0);
      EXPECT_GE(d.Lifetime, 10);
      EXPECT_EQ(d.depth, 20);
    });
  }
  // One drop every 4 steps up to step 148: 148 / 4 = 37.
  EXPECT_EQ(drops.size(), 37u);  // steps 4, 8, ..., 148
}

TEST(Labels, DebrisBouncesOnlyOffSolidAndPlatformCellsAlongItsMainAxis) {
  struct Case {
    const char* name;
    char cell;      // the painted cell at row 5, column 5 (x 160..191, y 160..191)
    double x, y;    // start
    double dx, dy;  // direction
    double want_x, want_y, want_dx, want_dy;
  };
  // Cells are 32 px, so column 5 starts at x 160. In the first case 150 + 12 = 162 would enter the
  // cell: x is held at 159 and DirX flips, while y still moves by 1. The longer direction decides
  // which axis bounces. With 10 and 10 the tie goes to the vertical, so y stops at 159 and x runs
  // on to 162.
  const Case cases[] = {
      {"moving right into a wall", '#', 150, 170, 12, 1, 159, 171, -12, 1},
      {"moving left into a wall", '#', 200, 170, -12, 1, 192, 171, 12, 1},
      {"falling onto a platform", '=', 170, 150, 1, 12, 171, 159, 1, -12},
      {"rising into a ceiling", '#', 170, 200, 1, -12, 171, 192, 1, 12},
      {"exactly diagonal: vertical", '#', 152, 152, 10, 10, 162, 159, 10, -10},
      {"through a player-only wall", 'P', 150, 170, 12, 1, 162, 171, 12, 1},
      {"through a checkpoint", 'C', 150, 170, 12, 1, 162, 171, 12, 1},
  };
  for (const Case& c : cases) {
    Harness h;
    // Five spaces put the cell in column 5; the second argument is its row.
    hero_test::PaintLevel({std::string(5, ' ') + c.cell}, 5);
    auto* d = h.world().Create<DirectionalParticle>(c.x, c.y);
    d->DirX = c.dx;
    d->DirY = c.dy;
    d->Life = 60;
    h.Run(1);
    EXPECT_EQ(d->x, c.want_x) << c.name;
    EXPECT_EQ(d->y, c.want_y) << c.name;
    EXPECT_EQ(d->DirX, c.want_dx) << c.name;
    EXPECT_EQ(d->DirY, c.want_dy) << c.name;
  }
}

TEST(Labels, FallingDebrisGainsSpeedUpToEightAndFadesAtTheEnd) {
  Harness h;
  auto* d = h.world().Create<DirectionalParticle>(500, 500);
  d->Grav = 0.4;
  d->Gravity = -3;
  d->Life = 40;
  h.Run(1);
  // Grav is added before the move: -3 + 0.4 = -2.6, so the first step already uses the new speed.
  EXPECT_NEAR(d->y, 500 - 2.6, 1e-9);
  h.Run(39);
  // Without the cap the speed would pass 8 on step 28, as -3 + 28 * 0.4 = 8.2.
  EXPECT_EQ(d->Gravity, 8);
  EXPECT_EQ(d->image_alpha, 0.0);  // Life 0: its last step
}

// The flare at a point (dx, dy) from the view's centre.
std::vector<rt::DrawCommand> Flare(Harness& h, double dx, double dy) {
  const rt::View& v = h.world().View0();
  // Placed relative to the view's centre because the flare's look depends on its distance from
  // there. One step draws it and ends it, so each call starts with no flare left.
  h.world().Create<LensFlare>(v.x + v.w / 2 + dx, v.y + v.h / 2 + dy);
  h.Run(1);
  return h.renderer().CommandsOf("sprite");
}

TEST(Labels, ALensFlareDrawsFiveAdditivePartsNearTheCentreOnly) {
  Harness h;
  h.world().View0().x = 100;
  const std::vector<rt::DrawCommand> centre = Flare(h, 0, 0);
  ASSERT_EQ(centre.size(), 5u);
  const double scales[] = {0.8, 1, 1, 1, 1.3}, alphas[] = {0.4, 0.4, 0.5, 0.5, 0.5};
  const double sprites[] = {spr::Spr_LF2, spr::Spr_LF3, spr::Spr_LF0, spr::Spr_LF0, spr::Spr_LF1};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(centre[i].args[0], sprites[i]);
    // The view starts at x 100 and its centre is 640 px further on.
    EXPECT_EQ(centre[i].args[2], 740);  // on the point itself
    EXPECT_EQ(centre[i].args[3], 360);
    EXPECT_NEAR(centre[i].args[4], scales[i], 1e-9);
    EXPECT_NEAR(centre[i].args[8], alphas[i], 1e-9);
  }
  int additive = 0;
  for (const auto& c : h.renderer().CommandsOf("blend")) additive += c.args[0] == 1;
  EXPECT_EQ(additive, 5);
  EXPECT_EQ(h.world().Count<LensFlare>(), 0);

  // Off the centre: mirrored vertically, turned by the distance.
  const auto off = Flare(h, 30, 40);
  ASSERT_EQ(off.size(), 5u);
  // The offset (30, 40) is 50 px long. The first part moves back towards the centre in x, to 758,
  // but away from it in y, to 416. Its angle equals the distance, 50.
  EXPECT_NEAR(off[0].args[2], 770 - 0.4 * 30, 1e-9);
  EXPECT_NEAR(off[0].args[3], 400 + 0.4 * 40, 1e-9);
  EXPECT_NEAR(off[0].args[6], 50, 1e-9);
  // Alpha falls in a straight line to nothing at 250 px: at 50 px, 200 / 250 of 0.5 is 0.4.
  EXPECT_NEAR(off[4].args[8], 0.5 * 200 / 250, 1e-9);

  EXPECT_TRUE(Flare(h, 250, 0).empty());  // exactly 250 px away
  G().gEnhanced = 0;
  EXPECT_TRUE(Flare(h, 0, 0).empty());
  // Switched back on so that the platform alone accounts for the next empty draw.
  G().gEnhanced = 1;
  rt::SetPlatform(rt::PlatformWindowsPhone);
  EXPECT_TRUE(Flare(h, 0, 0).empty());
  EXPECT_EQ(h.world().Count<LensFlare>(), 0);  // gone after its draw, drawn or not
}

TEST(Labels, TheDebugLabelIsOutlinedInBlack) {
  Harness h;
  auto* d = h.world().Create<PX_DEBUG>(10, 20);
  d->DebugText = "A#B";
  h.Run(1);
  const auto texts = h.renderer().CommandsOf("text");
  ASSERT_EQ(texts.size(), 5u);
  // The four black copies come first and the white text last, so the white lies on top of its
  // outline.
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(texts[i].args[2], rt::kBlack);
  EXPECT_EQ(texts[4].args[0], 10);
  EXPECT_EQ(texts[4].args[1], 20);
  EXPECT_EQ(texts[4].args[2], rt::kWhite);
  EXPECT_EQ(std::string(texts[4].text), "DebugFont|A#B");
}

}  // namespace
