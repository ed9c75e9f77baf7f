// Energy changes, the death countdown, the revival and the game-over hold.
#include <gtest/gtest.h>

#include "play/player_fixture.h"
#include "runtime/core/world.h"
#include "sprite_ids.h"

using namespace hero_test;

namespace {

int Count(const char* kind) { return rt::W().Count(rt::KindRegistry::Get().Find(kind)); }

bool BodyDrawn(const rt::RecordingRenderer& r) {
  for (const auto& c : r.CommandsOf("sprite"))
    if (c.args[0] == spr::DinoFooty || c.args[0] == spr::Dino || c.args[0] == spr::DinoWhite)
      return true;
  return false;
}

}  // namespace

TEST(PlayerEnergy, LossesHealthBonusAndDeath) {
  struct Case {
    double start;
    std::vector<double> changes;
    double energy, dead, bonus;
  };
  const Case cases[] = {
      {100, {-50, -50}, 0, 0, 50},         // energy 0 is alive
      {100, {-50, -50, -50}, 0, 200, 25},  // the third loss kills
      {5, {-10}, 0, 200, 95},
      {100, {-10, -50}, 40, 0, 70},
      {100, {-200}, 0, 200, 0},
      {100, {-200, -50}, 0, 200, 0},  // ignored while dying
  };
  for (const Case& c : cases) {
    testing_support::Harness h;
    Player* p = PlaceHero(h, 100, 100);
    G().PlayerEnergy = c.start;
    G().PlayerHealthBonus = 100;
    for (double d : c.changes) PlayerChangeEnergy(d);
    EXPECT_EQ(G().PlayerEnergy, c.energy) << c.start << " " << c.changes.size();
    EXPECT_EQ(G().PlayerDead, c.dead);
    EXPECT_EQ(G().PlayerHealthBonus, c.bonus);
    EXPECT_EQ(p->Hurt, 20);
    EXPECT_EQ(p->PlayerDeadPosX, 100);
  }
}

TEST(PlayerDeath, TimelineSpiralGlideAndRevival) {
  testing_support::Harness h;
  PaintLevel({"", "", "", "", "", "", "", "", "", "",
              "################################################################"});
  Player* p = PlaceHero(h, 1000, StandingY(320));
  G().PlayerRestartX = 96;
  G().PlayerRestartY = 272;
  const double dx = p->x, dy = p->y;
  const double rx = 96 + 16, ry = 272 - 32;
  PlayerChangeEnergy(-200);
  ASSERT_EQ(G().PlayerDead, 200);

  h.Run(1, Right());  // step 1: the burst; no input is taken
  EXPECT_EQ(G().PlayerDead, 199);
  EXPECT_EQ(Count("PX_InstFlashFront"), 1);
  EXPECT_EQ(p->XVel, 0);
  EXPECT_FALSE(BodyDrawn(h.renderer()));

  h.Run(48, kNone);  // steps 2-49: hidden where it died
  EXPECT_EQ(p->x, dx);
  EXPECT_EQ(p->y, dy);
  h.Run(1, kNone);  // step 50: the glide starts at the death position
  EXPECT_EQ(G().PlayerDead, 150);
  EXPECT_NEAR(p->x, dx, 1e-9);
  EXPECT_NEAR(p->y, dy, 1e-9);
  h.Run(75, kNone);  // halfway
  EXPECT_NEAR(p->x, (dx + rx) / 2, 1e-9);
  EXPECT_NEAR(p->y, (dy + ry) / 2, 1e-9);
  h.Run(24, kNone);  // step 149
  EXPECT_EQ(Count("PX_SpiralLarge"), 0);
  h.Run(1, kNone);  // step 150: the spiral marks the restart point
  EXPECT_EQ(G().PlayerDead, 50);
  EXPECT_EQ(Count("PX_SpiralLarge"), 1);
  h.Run(49, kNone);  // step 199: the last glide position is one step short
  EXPECT_EQ(G().PlayerDead, 1);
  EXPECT_FALSE(BodyDrawn(h.renderer()));
  G().PlayerEnergy = 0;
  p->Invunerable = 30;
  h.Run(1, kNone);  // step 200: revival
  EXPECT_EQ(G().PlayerDead, 0);
  EXPECT_EQ(p->x, rx);
  EXPECT_EQ(p->y, ry);
  EXPECT_EQ(p->Grav, -1);
  EXPECT_EQ(G().PlayerEnergy, 100);
  EXPECT_EQ(p->Invunerable, 0);
  EXPECT_EQ(p->Framecount, 0);
  EXPECT_TRUE(BodyDrawn(h.renderer()));
  h.Run(1, Right());  // living again
  EXPECT_GT(p->XVel, 0);
}

TEST(PlayerDeath, GameOverHoldsTheCountAndFadesToBlack) {
  testing_support::Harness h;
  Player* p = PlaceHero(h, 300, 300);
  G().DoNotRegenerate = 1;
  PlayerChangeEnergy(-200);
  h.Run(1, kNone);
  EXPECT_EQ(G().PlayerDead, 199);
  EXPECT_EQ(G().DNRTime, 1);
  EXPECT_TRUE(h.Logged("MUSIC"));
  for (int step = 2; step <= 200; ++step) {
    h.Run(1, kNone);
    ASSERT_EQ(G().PlayerDead, 198) << step;
    ASSERT_EQ(G().DNRTime, step);
    if (step == 190) {
      // d = 190: black at opacity 1 - (200 - 190) / 25, two triangles over the view.
      const auto fade = h.renderer().CommandsOf("triangles");
      ASSERT_EQ(fade.size(), 1u);
      EXPECT_EQ(fade[0].args[1], 6);
      EXPECT_NEAR(fade[0].args[2 + 3], 0.6, 1.0 / 255);
    }
    if (step == 175) {
      EXPECT_TRUE(h.renderer().CommandsOf("triangles").empty());
    }
  }
  EXPECT_EQ(p->x, 300);
}

TEST(PlayerDeath, GameOverDuringADeathLetsThatDeathRevive) {
  testing_support::Harness h;
  PlaceHero(h, 300, 300);
  PlayerChangeEnergy(-200);
  h.Run(5, kNone);  // past 197
  G().DoNotRegenerate = 1;
  PlayerChangeEnergy(-200);  // ignored: already dying
  h.Run(195, kNone);         // 200 steps after the first change
  EXPECT_EQ(G().PlayerDead, 0);
  EXPECT_EQ(G().PlayerEnergy, 100);
  EXPECT_EQ(G().DNRTime, 195);  // started in the first step that saw the game over
}
