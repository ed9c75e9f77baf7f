// The end-of-game show: its timeline (rockets, fades, the figures' closing
// pose, the cup's fall), the podium's numbers and grade, and the return to
// the main menu after step 2001 whatever is pressed.
#include "frontend/end_game.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "effects/timed_effects.h"
#include "frontend/frontend_fixture.h"
#include "frontend/main_menu.h"
#include "sprite_ids.h"
#include "state/global_state.h"
#include "state/level_goals.h"
#include "state/room_names.h"

namespace {

struct Show {
  void Enter() {
    w.h.world().StartRoom(Rooms::NEW_EndGame);
    show = w.h.world().First<EndGameScreens>();
  }
  testing_support::Harness& h() { return w.h; }
  frontend_test::GameRooms w;
  EndGameScreens* show = nullptr;
};

TEST(EndGame, TimelineAndReturnToTheMenu) {
  Show s;
  G().TopStarCounts[0] = 4;  // the totals are added to what the record holds
  G().OxaHighScores[1] = 3 * 10000;
  G().LevelToLoad = 20;
  s.Enter();
  EXPECT_EQ(G().LevelToLoad, 1);
  EXPECT_EQ(G().TopStarCounts[0], 4 + GetStarCount(1));
  EXPECT_EQ(s.h().world().Count<JumpyPlayer>(), 8u);
  ASSERT_TRUE(s.h().world().Exists<FINAL_CUP>());

  s.h().Run(1, {});
  EXPECT_NEAR(frontend_test::Veil(s.h().renderer()).value_or(-1), 1 - 1 / 40.0, 0.003);
  // Holding every key changes nothing: a rocket every 8 steps until 1800.
  rt::InputSnapshot mash;
  mash.Hold(rt::KeySpace);
  mash.Hold(rt::KeyEscape);
  mash.Hold(rt::KeyReturn);
  s.h().Run(7, mash);
  EXPECT_EQ(s.h().world().Count<Rocket>(), 1u);
  s.h().Run(175, mash);  // step 183: the cup rests on the podium
  const FINAL_CUP* cup = s.h().world().First<FINAL_CUP>();
  EXPECT_EQ(cup->y, 532);
  EXPECT_EQ(cup->Grav, 0);
  EXPECT_EQ(cup->image_index, 2);  // the football set can never hold 150 stars over 1-50

  s.h().Run(1600 - 183, {});
  s.h().world().ForEach<JumpyPlayer>([](const JumpyPlayer& p) {
    if (p.Jumped == 0) {
      EXPECT_GE(p.image_index, 17);
    }
  });
  s.h().Run(250, {});  // step 1850: black behind the podium
  EXPECT_NEAR(frontend_test::Veil(s.h().renderer()).value_or(-1), 1, 1e-9);
  s.h().Run(150, mash);
  EXPECT_EQ(s.h().world().CurrentRoomName(), Rooms::NEW_EndGame);
  s.h().Run(1, {});  // step 2001
  EXPECT_EQ(s.h().world().CurrentRoomName(), Rooms::NEW_MenuScreen);
  EXPECT_TRUE(s.h().world().Exists<FrontEnd_MainMenu>());
}

TEST(EndGame, PodiumNumbersAndTheCupsGrade) {
  struct Case {
    int stars_per_area[5];
    int cup;
  };
  const Case cases[] = {
      {{30, 30, 30, 30, 30}, 0},
      {{30, 30, 30, 28, 27}, 1},
      {{30, 30, 30, 30, 19}, 2},  // 19 stars: no number below 20, the lowest shows
  };
  for (const Case& c : cases) {
    Show s;
    G().OXALUNE_DLC = 0;
    for (int a = 0; a < 5; ++a) {
      int left = c.stars_per_area[a];
      for (int n = 1; n <= 10; ++n) {
        const int stars = std::min(3, left);
        left -= stars;
        const int level = 10 * a + n;
        G().LevelHighScores[static_cast<size_t>(level)] =
            frontend_test::ScoreForStars(level, stars);
      }
    }
    s.Enter();
    s.h().Run(1, {});
    EXPECT_EQ(s.h().world().First<FINAL_CUP>()->image_index, c.cup);
    const auto numbers = frontend_test::SpriteDraws(s.h().renderer(), spr::NFE_TotalSprites);
    ASSERT_EQ(numbers.size(), 5u);
    // Area 5 stands in the middle, at (640, 592).
    EXPECT_EQ(numbers[4].args[2], 640);
    EXPECT_EQ(numbers[4].args[1], std::max(0, c.stars_per_area[4] - 20));
    EXPECT_EQ(numbers[0].args[1], c.stars_per_area[0] - 20);
  }
}

}  // namespace
