// The hero's drawing through the recording renderer.
#include <gtest/gtest.h>

#include <cmath>

#include "play/player_fixture.h"
#include "runtime/core/world.h"
#include "sprite_ids.h"
#include "state/language.h"

using namespace hero_test;

namespace {

// Turns one call of the hero's Draw into a list of recorded sprite commands that the tests check.
// The recording is cleared first, so a result holds just that draw, in drawing order, and the hero
// is drawn directly without a world step, leaving the fields and globals a test has set as they
// are. In a command, args[0] is the sprite, 1 the frame, 2 and 3 the position, 4 and 5 the scale,
// 6 the angle, 7 the colour and 8 the opacity.
std::vector<rt::DrawCommand> DrawHero(testing_support::Harness& h, Player& p) {
  h.renderer().Clear();
  p.Draw();
  return h.renderer().CommandsOf("sprite");
}

// Gives the first match in drawing order, or null. The pointer leads into the caller's vector, so
// that vector must outlive it; a temporary will do only for a null check within the same
// expression.
const rt::DrawCommand* Find(const std::vector<rt::DrawCommand>& cmds, rt::SpriteId s) {
  for (const auto& c : cmds)
    if (c.args[0] == s) return &c;
  return nullptr;
}

}  // namespace

TEST(PlayerDraw, EachSkinHasItsSprite) {
  // Indexed by PlayerSkin, so the order is part of the expectation: skin 5 must draw Dina.
  constexpr rt::SpriteId kSprites[] = {spr::Dino,         spr::Dino_Dotty,   spr::Dino_Afro,
                                       spr::Dino_Gnome,   spr::Dino_Corvane, spr::Dina,
                                       spr::Dino_Vantorp, spr::Dino_Drusset};
  testing_support::Harness h;
  G().OXALUNE_DLC = 0;
  Player* p = PlaceHero(h, 200, 200);
  p->Framecount = 500;  // no level-start stars
  for (int skin = 0; skin < 8; ++skin) {
    G().PlayerSkin = skin;
    const auto cmds = DrawHero(h, *p);
    ASSERT_EQ(cmds.size(), 1u) << skin;
    EXPECT_EQ(cmds[0].args[0], kSprites[skin]);
    EXPECT_EQ(cmds[0].args[7], rt::kWhite);
    EXPECT_EQ(cmds[0].args[8], 1);
  }
}

// A NaN has no defined conversion to an integer index in C++, so the lookups by skin and kit must
// turn it into entry 0 before they index.
TEST(PlayerDraw, NumbersThatAreNotNumbersReadTheFirstTableEntry) {
  testing_support::Harness h;
  Player* p = PlaceHero(h, 200, 200);
  p->Framecount = 500;
  G().PlayerSkin = std::nan("");
  G().StripNumber = std::nan("");
  G().LevelToLoad = std::nan("");
  G().OXALUNE_DLC = 0;
  auto cmds = DrawHero(h, *p);
  ASSERT_EQ(cmds.size(), 1u);
  EXPECT_EQ(cmds[0].args[0], spr::Dino);
  G().OXALUNE_DLC = 1;
  cmds = DrawHero(h, *p);
  // Three layers are certain; a fourth appears only for a kit with stripes.
  ASSERT_GE(cmds.size(), 3u);
  EXPECT_EQ(cmds[1].args[7], G().StripColours[0][1]);
}

TEST(PlayerDraw, FootballKitLayersTakeTheKitColours) {
  testing_support::Harness h;
  G().OXALUNE_DLC = 1;
  Player* p = PlaceHero(h, 200, 200);
  p->Framecount = 500;
  // A frame other than 0 exposes a layer that ignores the hero's frame.
  p->image_index = 3;
  for (double kit : {0.0, 1.0}) {
    G().StripNumber = kit;
    // Column 0 colours the shirt, 1 the shorts and 2 the stripes, where -1 means that no stripes
    // layer is drawn. The skin changes none of this.
    const auto& col = G().StripColours[static_cast<size_t>(kit)];
    for (int skin = 0; skin < 8; ++skin) {
      G().PlayerSkin = skin;
      const auto cmds = DrawHero(h, *p);
      ASSERT_GE(cmds.size(), 3u);
      EXPECT_EQ(cmds[0].args[0], spr::DinoFooty);
      EXPECT_EQ(cmds[1].args[0], spr::DinoShorts);
      EXPECT_EQ(cmds[1].args[7], col[1]);
      EXPECT_EQ(cmds[2].args[0], spr::DinoShirt);
      EXPECT_EQ(cmds[2].args[7], col[0]);
      for (const auto& c : cmds) EXPECT_EQ(c.args[1], 3);  // one frame for every layer
      if (col[2] == -1) {
        EXPECT_EQ(cmds.size(), 3u);
      } else {
        ASSERT_EQ(cmds.size(), 4u);
        EXPECT_EQ(cmds[3].args[0], spr::DinoStripes);
        EXPECT_EQ(cmds[3].args[7], col[2]);
      }
    }
  }
}

TEST(PlayerDraw, ImmunityTintAlphaAndHurtFlash) {
  testing_support::Harness h;
  G().OXALUNE_DLC = 0;
  Player* p = PlaceHero(h, 200, 200);
  p->Framecount = 500;
  const rt::Colour half_green = rt::MakeColour(128, 255, 128);
  struct Case {
    double inv;
    rt::SpriteId sprite;
    rt::Colour tint;
    double alpha;
  };
  // Up to 50 the opacity is 1 - inv / 100, so 25 gives 0.75, while red and blue sink from 255
  // toward 128; at 100 both still have their values from 50. 100 & 3 is 0 as well, yet shows no
  // silhouette, so the flash also depends on how high the timer is.
  const Case cases[] = {
      {0, spr::Dino, rt::kWhite, 1},
      {100, spr::Dino, half_green, 0.5},
      {50, spr::Dino, half_green, 0.5},
      {25, spr::Dino, rt::MakeColour(192, 255, 192), 0.75},
      {1, spr::Dino, rt::MakeColour(252, 255, 252), 0.99},
      {148, spr::DinoWhite, rt::kWhite, 1},  // 148 & 3 = 0: white silhouette
      {150, spr::Dino, half_green, 0.5},     // 150 & 3 = 2: normal look
  };
  for (const Case& c : cases) {
    p->Invunerable = c.inv;
    const auto cmds = DrawHero(h, *p);
    const rt::DrawCommand* body = Find(cmds, c.sprite);
    ASSERT_NE(body, nullptr) << c.inv;
    EXPECT_EQ(body->args[7], c.tint) << c.inv;
    EXPECT_NEAR(body->args[8], c.alpha, 1e-9) << c.inv;
  }
  // Full opacity cuts faint pixels; immunity does not.
  p->Invunerable = 0;
  // Called for its recording alone: the alpha_test commands read next belong to this draw.
  DrawHero(h, *p);
  ASSERT_FALSE(h.renderer().CommandsOf("alpha_test").empty());
  EXPECT_EQ(h.renderer().CommandsOf("alpha_test")[0].args[0], 1);
  p->Invunerable = 10;
  DrawHero(h, *p);
  EXPECT_EQ(h.renderer().CommandsOf("alpha_test")[0].args[0], 0);
}

TEST(PlayerDraw, GlowStarsAndKeys) {
  testing_support::Harness h;
  G().OXALUNE_DLC = 0;
  G().PlayerSkin = SkinGnome;
  Player* p = PlaceHero(h, 200, 200);
  p->Framecount = 60;
  p->SpecialThing = 10;
  G().PlayerKeys = 4;
  const auto cmds = DrawHero(h, *p);
  ASSERT_NE(Find(cmds, spr::Spr_Godfingers), nullptr);
  EXPECT_NEAR(Find(cmds, spr::Spr_Godfingers)->args[8], 0.5, 1e-9);
  EXPECT_NEAR(Find(cmds, spr::Spr_Starburst)->args[8], 1.0, 1e-9);
  EXPECT_NEAR(Find(cmds, spr::Dino_Gnome)->args[8], 0.5, 1e-9);  // the gnome fades with his power
  int stars = 0;
  std::vector<double> key_y;
  for (const auto& c : cmds) {
    if (c.args[0] == spr::Spr_ExitStar) {
      ++stars;
      const double r = std::hypot(c.args[2] - 200, c.args[3] - 200);
      // The ring widens by 2 px a frame from 32, so frame 60 puts each star 152 px from the hero.
      EXPECT_NEAR(r, 32 + 2 * 60, 1e-9);
      // Fading starts at frame 50: 60 is 10 frames in, which leaves 0.8. At 100 nothing is left,
      // hence no star in the last check.
      EXPECT_NEAR(c.args[8], 1 - 10.0 / 50, 1e-9);
      EXPECT_EQ(c.args[7], 255);
    }
    // Screen y grows downward, so this is the height above the hero. The keys stack upward 11 px
    // apart, and the comparison also fixes their drawing order.
    if (c.args[0] == spr::Spr_Key) key_y.push_back(200 - c.args[3]);
  }
  EXPECT_EQ(stars, 5);
  EXPECT_EQ(key_y, (std::vector<double>{31, 42, 53, 64}));
  p->Framecount = 100;
  EXPECT_EQ(Find(DrawHero(h, *p), spr::Spr_ExitStar), nullptr);
}

TEST(PlayerDraw, CompletingShrinksAndSpins) {
  testing_support::Harness h;
  G().OXALUNE_DLC = 0;
  Player* p = PlaceHero(h, 200, 200);
  p->Framecount = 500;
  // Mirrored on purpose: the positive 0.5 expected below shows that the shrink replaces the facing
  // scale instead of multiplying it.
  p->image_xscale = -1;
  p->image_angle = 20;
  G().LevelIsComplete = 250;
  const auto cmds = DrawHero(h, *p);
  ASSERT_EQ(cmds.size(), 1u);
  EXPECT_EQ(cmds[0].args[1], 0);
  EXPECT_NEAR(cmds[0].args[4], 0.5, 1e-9);  // 1 - 150 / 300, unmirrored
  EXPECT_NEAR(cmds[0].args[5], 0.5, 1e-9);
  EXPECT_NEAR(cmds[0].args[6], 15, 1e-9);
}

TEST(PlayerDraw, ArrowToTheBallOnlyBeyond120AndTheBombHint) {
  testing_support::Harness h;
  G().OXALUNE_DLC = 1;
  Player* p = PlaceHero(h, 200, 200);
  p->Framecount = 500;
  rt::Instance* ball = h.world().CreateByName("Obj_Football", 300, 200);
  ASSERT_NE(ball, nullptr);
  EXPECT_EQ(Find(DrawHero(h, *p), spr::Spr_UpArrow), nullptr);  // close: no arrow
  ball->x = 900;
  // Kept in a variable because the arrow pointer is read over several lines.
  const auto far_cmds = DrawHero(h, *p);
  const rt::DrawCommand* arrow = Find(far_cmds, spr::Spr_UpArrow);
  ASSERT_NE(arrow, nullptr);
  EXPECT_NEAR(arrow->args[2], 248, 1e-9);  // 48 px toward the ball
  EXPECT_NEAR(arrow->args[3], 200, 1e-9);
  EXPECT_NEAR(arrow->args[6], 0, 1e-9);
  // 50 is a tenth of the Framecount set above; the sine is about -0.26 there, and its absolute
  // value keeps the opacity positive.
  EXPECT_NEAR(arrow->args[8], std::fabs(std::sin(50.0)), 1e-9);

  G().HotBombTimer = 750;
  // Zeroed so that the 400 can come only from the draw, which writes the message globals as well
  // as drawing.
  G().MessageTimer = 0;
  DrawHero(h, *p);
  EXPECT_EQ(G().MessageTimer, 400);
  EXPECT_EQ(G().MessageString, GetTranslation(Txt::FuseBurning));
}
