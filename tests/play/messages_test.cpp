// The in-level messages: the two requests, the blips of the hurry and exit
// announcements, the lives of the two banners and how they meet, the hint
// sign's rest and the unknown-code marker.
#include "play/messages.h"

#include <gtest/gtest.h>

#include "effects/labels.h"
#include "effects/particles.h"
#include "harness/harness.h"
#include "play/player_fixture.h"
#include "play/sound_counter.h"
#include "runtime/core/world.h"
#include "sprite_ids.h"
#include "state/global_state.h"
#include "state/language.h"

namespace {

using testing_support::Harness;

// The sprite commands of one sprite in the last frame.
std::vector<rt::DrawCommand> SpritesOf(const Harness& h, rt::SpriteId id) {
  std::vector<rt::DrawCommand> out;
  // Argument 0 of a sprite command is the sprite id. The tests below also read 2 and 3 as the
  // position, 4 as the value that wobbles and 8 as the opacity. The cast is there to call
  // renderer() on a const harness.
  for (const auto& c : const_cast<Harness&>(h).renderer().CommandsOf("sprite"))
    if (c.args[0] == id) out.push_back(c);
  return out;
}

TEST(Messages, RequestsWriteTheLinesAndANonPriorityOneWaitsForANewerMessage) {
  Harness h;
  auto& g = G();
  ShowPlayerMessage("first");
  EXPECT_EQ(g.MessageTimer, 400);
  EXPECT_EQ(g.MessageString, "first");
  EXPECT_EQ(g.MessageString2, " ");
  MessageNonPriority("late", "too late");  // same step: the newer message holds
  EXPECT_EQ(g.MessageString, "first");
  struct Case {
    double timer;
    bool writes;
  };
  // The limit is strict: with 200 steps left the older message still holds, with 199 it gives way.
  // A refused request must leave the timer alone as well as both lines, or it would lengthen the
  // message it failed to replace.
  for (const Case c : {Case{200, false}, Case{199, true}, Case{0, true}}) {
    g.MessageTimer = c.timer;
    g.MessageString = g.MessageString2 = "old";
    MessageNonPriority("a", "b");
    EXPECT_EQ(g.MessageString, c.writes ? "a" : "old") << c.timer;
    EXPECT_EQ(g.MessageString2, c.writes ? "b" : "old") << c.timer;
    EXPECT_EQ(g.MessageTimer, c.writes ? 400 : c.timer);
  }
}

TEST(Messages, HurryAndExitAnnouncementsBlipOnceAndLeaveAtOnce) {
  Harness h;
  play_test::SoundCounter blip("SFX_BLOPPY.wav");
  ASSERT_TRUE(blip.Ready());
  h.clock().Advance(1000000);  // past the sound gate's start
  h.world().Create<Message_Hurry>(0, 0);
  EXPECT_TRUE(blip.Started());
  EXPECT_EQ(G().MessageString, GetTranslation(Txt::HurryUp));
  // Both announcements use the same sound, so time has to pass between them for the gate to let it
  // start again.
  h.clock().Advance(100000);
  h.world().Create<Message_FindExit>(0, 0);
  EXPECT_TRUE(blip.Started());
  EXPECT_EQ(G().MessageString, GetTranslation(Txt::ExitOpen));
  // No step has run since the two were created, so each does its work and ends within its
  // creation. The text outlives them because it is kept in the global state.
  EXPECT_FALSE(h.world().Exists<Message_Hurry>());
  EXPECT_FALSE(h.world().Exists<Message_FindExit>());
  h.Run(1);
  EXPECT_FALSE(blip.Started());
  h.world().Create<Message_GetGoing>(0, 0);
  EXPECT_FALSE(h.world().Exists<Message_GetGoing>());
}

TEST(Messages, LevelCompleteBannerRisesRestsFadesAndEnds) {
  Harness h;
  // The view starts away from 0, 0 to tell the two coordinate systems apart: y_pos counts from the
  // top of the view (710 high, so 760 is 50 px below its lower edge), while the drawn position
  // adds the view's corner.
  h.world().View0() = {1000, 2000, 1100, 710};
  auto* banner = h.world().Create<Message_LevelComplete>(0, 0);
  EXPECT_EQ(banner->y_pos, 710 + 50);
  h.Run(50);
  // 127.5 equals 5.0 + 4.9 + ... + 0.1, the way covered in 50 steps by a speed that loses 0.1 a
  // step and ends at 0.
  EXPECT_NEAR(banner->y_pos, 760 - 127.5, 1e-9);
  EXPECT_NEAR(banner->Grav, 0, 1e-9);
  h.Run(10);
  EXPECT_NEAR(banner->y_pos, 760 - 127.5, 1e-9);  // at rest
  const auto drawn = SpritesOf(h, spr::Spr_LevelComplete);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].args[2], 1000 + 550);
  EXPECT_NEAR(drawn[0].args[3], 2000 + 632.5, 1e-9);
  EXPECT_EQ(drawn[0].args[8], 1);
  h.Run(230);  // FrameTimer 290: halfway through the fade
  EXPECT_NEAR(SpritesOf(h, spr::Spr_LevelComplete)[0].args[8], 0.5, 1e-9);
  h.Run(10);  // 300: still there, invisible
  EXPECT_TRUE(h.world().Exists<Message_LevelComplete>());
  h.Run(1);
  EXPECT_FALSE(h.world().Exists<Message_LevelComplete>());
}

TEST(Messages, SuperBonusBannerFadesInWobblesAndEndsAfter250Steps) {
  Harness h;
  play_test::SoundCounter bing("SFX_BONUSBING.wav");
  h.clock().Advance(1000000);
  h.world().View0() = {0, 0, 1000, 600};
  h.world().Create<MessageSuperBonus>(0, 0);
  EXPECT_TRUE(bing.Started());
  // 25 steps are half of a 50-step fade-in, hence opacity 0.5. The sine's 5.0 matches 0.2 radians
  // for each step.
  h.Run(25);
  auto drawn = SpritesOf(h, spr::Spr_SuperBonusBanner);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].args[2], 500);
  EXPECT_NEAR(drawn[0].args[3], 45, 1e-9);
  EXPECT_NEAR(drawn[0].args[8], 0.5, 1e-9);
  EXPECT_NEAR(drawn[0].args[4], 0.65 + 0.1 * std::sin(5.0), 1e-9);
  EXPECT_GT(h.world().Count<PX_Twinkle>(), 0);
  h.Run(200);  // 225: fading out
  EXPECT_NEAR(SpritesOf(h, spr::Spr_SuperBonusBanner)[0].args[8], 0.5, 1e-9);
  h.Run(25);
  EXPECT_TRUE(h.world().Exists<MessageSuperBonus>());
  h.Run(1);
  EXPECT_FALSE(h.world().Exists<MessageSuperBonus>());
}

// A bonus banner that shows when the level-complete banner comes goes
// straight to its fade-out; one that comes later runs its full life.
TEST(Messages, TheLevelCompleteBannerCutsAShowingBonusBannerShort) {
  struct Case {
    double count, after;
  };
  // During the fade-in the count moves on by 200 (30 becomes 230), at full strength it jumps to
  // 201 (from 50 as from 200), and in the fade-out it stays (220).
  for (const Case c :
       {Case{0, 200}, Case{30, 230}, Case{50, 201}, Case{200, 201}, Case{220, 220}}) {
    Harness h;
    auto* bonus = h.world().Create<MessageSuperBonus>(0, 0);
    bonus->FrameCounter = c.count;
    h.world().Create<Message_LevelComplete>(0, 0);
    EXPECT_EQ(bonus->FrameCounter, c.after) << c.count;
  }
  // The reverse order: the level-complete banner lives 300 steps, so it is present during all 250
  // steps here, yet the bonus banner counts on undisturbed. The cut happens only when the
  // level-complete banner is created.
  Harness h;
  h.world().Create<Message_LevelComplete>(0, 0);
  auto* late = h.world().Create<MessageSuperBonus>(0, 0);
  h.Run(250);
  EXPECT_EQ(late->FrameCounter, 250);
  EXPECT_TRUE(h.world().Exists<MessageSuperBonus>());
}

TEST(Messages, AHintSignSpeaksWhenTheHeroComesNearThenRestsAThousandSteps) {
  Harness h;
  hero_test::PaintLevel({"", "", "", "", "", "", "", "", "", "", "",
                         "################################################"});
  auto* sign = h.world().Create<Message_Me>(640, 320);  // the cell above the floor
  sign->GameMessage = 3;
  // The hero's box reaches 12 px either side of it: 65 px short of the sign.
  Player* hero = hero_test::PlaceHero(h, 640 - 12 - 65, hero_test::StandingY(352));
  h.Run(5, hero_test::kNone);
  EXPECT_EQ(sign->MessageShown, 0);
  // The gap shrinks from 65 to 63 px, which brings the hero within reach.
  hero->x += 2;
  h.Run(1, hero_test::kNone);
  EXPECT_EQ(G().MessageString, GetTranslation(Txt::HintCheckpoint));
  EXPECT_EQ(sign->MessageShown, 1000);
  EXPECT_EQ(h.world().Count<DirectionalParticle>(), 24);
  // Blanked by hand, since a repeat writes the same text and could not be told from the first. The
  // rest of 1000 is still running after 999 steps and is over in the next one, where the sign
  // speaks again.
  G().MessageString = " ";
  h.Run(999, hero_test::kNone);
  EXPECT_EQ(G().MessageString, " ");  // resting, though the hero stays
  h.Run(1, hero_test::kNone);
  EXPECT_EQ(G().MessageString, GetTranslation(Txt::HintCheckpoint));
}

TEST(Messages, TheUnknownCodeMarkerShowsItsText) {
  Harness h;
  auto* q = h.world().Create<QuestionMark>(96, 64);
  EXPECT_EQ(q->strn, "debug");
  q->strn = "OBJ - 201";
  h.Run(1);
  EXPECT_EQ(SpritesOf(h, spr::Spr_QuestionMark).size(), 1u);
  const auto texts = h.renderer().CommandsOf("text");
  ASSERT_EQ(texts.size(), 1u);
  // The recorded text is the font's name, a bar and the string shown.
  EXPECT_EQ(texts[0].text, "DebugFont|OBJ - 201");
  EXPECT_EQ(texts[0].args[0], 96 + 16);
  EXPECT_EQ(texts[0].args[1], 64);
}

}  // namespace
