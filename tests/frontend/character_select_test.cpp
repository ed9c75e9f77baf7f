// The character select (reached in the main set): cards open by stars, a
// card's choice changes the skin only when open and new, Back marks the card
// chosen last as played and returns to the map.
#include "frontend/character_select.h"

#include <gtest/gtest.h>

#include <string>

#include "frontend/frontend_fixture.h"
#include "runtime/services/analytics.h"
#include "sprite_ids.h"
#include "state/global_state.h"
#include "state/level_goals.h"
#include "state/room_names.h"

namespace {

using frontend_test::Press;

// The main set with this many stars: three a level from level 1 on, the
// rest on the next level.
void MainSetWithStars(int stars) {
  G().OXALUNE_DLC = 0;
  int level = 1;
  for (; stars >= 3; stars -= 3, ++level)
    G().LevelHighScores[static_cast<size_t>(level)] = frontend_test::ScoreForStars(level, 3);
  if (stars > 0)
    G().LevelHighScores[static_cast<size_t>(level)] = frontend_test::ScoreForStars(level, stars);
}

struct Select {
  void Enter() {
    w.h.world().StartRoom(Rooms::NEW_CharacterSelect);
    screen = w.h.world().First<FrontEnd_CharacterSelect>();
  }
  testing_support::Harness& h() { return w.h; }
  // Puts the cursor on card n and presses Space in the 30th step; the card's
  // action runs one step later.
  void Choose(int n) {
    screen->GridPosX = n == 1 || n == 5 ? 1 : (n - 1) % 4 + 1;
    screen->GridPosY = n <= 4 ? 0 : 1;
    screen->ButtonTimedown = 1;
    w.h.Run(1, Press(rt::KeySpace));
    w.h.Run(1, {});
  }
  frontend_test::GameRooms w;
  FrontEnd_CharacterSelect* screen = nullptr;
};

TEST(CharacterSelect, CardsOpenByStarsAndRaiseTheirSlots) {
  struct Case {
    int stars;
    int open_cards;
  };
  for (const Case c : {Case{0, 1}, Case{59, 4}, Case{60, 5}, Case{150, 8}}) {
    SCOPED_TRACE(c.stars);
    Select s;
    MainSetWithStars(c.stars);
    G().PlayedAs[2] = 2;  // a slot already chosen stays chosen
    s.Enter();
    EXPECT_EQ(s.screen->TotalNumberStars, c.stars);
    for (int k = 1; k <= 9; ++k) {
      const double expect = k == 2 && c.stars >= 30 ? 2 : c.stars >= 15 * k ? 1 : k == 2 ? 2 : 0;
      EXPECT_EQ(G().PlayedAs[static_cast<size_t>(k)], expect) << "slot " << k;
    }
    s.h().Run(1, {});
    const auto cards = frontend_test::SpriteDraws(s.h().renderer(), spr::NFE_CharacterPickCards);
    EXPECT_EQ(static_cast<int>(cards.size()), c.open_cards);
    EXPECT_EQ(static_cast<int>(frontend_test::SpriteDraws(s.h().renderer(), spr::NFE_Lock).size()),
              8 - c.open_cards);
  }
}

TEST(CharacterSelect, OpensWithoutAVeilThoughItCountsItsFadeIn) {
  Select s;
  MainSetWithStars(0);
  s.Enter();
  s.h().Run(1, {});
  EXPECT_GT(s.screen->FirstOff, 0);
  EXPECT_LT(s.screen->FirstOff, 1);
  EXPECT_FALSE(frontend_test::Veil(s.h().renderer()).has_value());
}

TEST(CharacterSelect, OnlyAnOpenNewSkinIsTakenAndBackMarksTheLastCard) {
  Select s;
  MainSetWithStars(60);
  s.Enter();
  s.Choose(8);  // locked: the sound, no skin
  EXPECT_EQ(s.screen->OptionSelected, 8);
  EXPECT_EQ(G().PlayerSkin, 0);
  s.Choose(3);
  EXPECT_EQ(G().PlayerSkin, 2);
  s.Choose(2);
  EXPECT_EQ(G().PlayerSkin, 1);
  // A click on a locked card takes nothing.
  s.h().Run(1, frontend_test::Click(965, 439));
  EXPECT_EQ(s.screen->OptionSelected, 2);
  s.h().Run(1, Press(rt::KeyEscape));
  EXPECT_EQ(s.h().world().CurrentRoomName(), Rooms::NEW_MapScreen);
  EXPECT_EQ(G().PlayedAs[1], 2);  // card 2 was chosen last
  EXPECT_EQ(G().PlayedAs[2], 1);
  EXPECT_TRUE(s.h().Logged(std::string(rt::kAnalyticsPrefix) + "Character Select->1"));
}

TEST(CharacterSelect, EscapeAtOnceChangesNoSlot) {
  Select s;
  MainSetWithStars(30);
  s.Enter();
  s.h().Run(1, Press(rt::KeyEscape));
  EXPECT_EQ(s.h().world().CurrentRoomName(), Rooms::NEW_MapScreen);
  EXPECT_EQ(G().PlayedAs[1], 1);
  EXPECT_EQ(G().PlayedAs[2], 1);
  EXPECT_TRUE(s.h().Logged(std::string(rt::kAnalyticsPrefix) + "Character Select->0"));
}

}  // namespace
