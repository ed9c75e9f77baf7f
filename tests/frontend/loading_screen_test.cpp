// The loading screen: the picture and pin of the level, the help lines of
// the main set, the total of best scores over the whole set, and the level
// room on the step after the 20th drawn frame.
#include "frontend/loading_screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "frontend/frontend_fixture.h"
#include "runtime/video/image_slots.h"
#include "sprite_ids.h"
#include "state/game_data.h"
#include "state/global_state.h"
#include "state/language.h"
#include "state/room_names.h"

namespace {

// Writes a one-row PNG of the given width into the data folder, so the slot's
// width tells which picture was loaded.
void Picture(const testing_support::Harness& h, const std::string& name, int width) {
  const std::filesystem::path path = std::filesystem::path(h.data_dir()) / name;
  std::filesystem::create_directories(path.parent_path());
  ASSERT_TRUE(rt::SavePng(path.string(), width, 1, std::vector<uint8_t>(width * 4, 255)));
}

TEST(LoadingScreen, PictureAndPinOfTheLevelInEachSet) {
  struct Case {
    double set, level;
    int picture_width;  // 0: the slot keeps its image
    rt::SpriteId pin;
    double pin_x, pin_y;
    bool help;
  };
  const Case cases[] = {
      {1, 3, 11, spr::OxaPin, 946 * 0.8, 267 * 0.8 - 29, false},
      {1, 20, 12, spr::OxaPin, 853 * 0.8, 445 * 0.8 - 29, false},
      {0, 50, 5, spr::RedPin, 807.2, 374.2, true},
      {0, 1, 1, spr::RedPin, 168 * 0.8, 306 * 0.8 - 29, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    frontend_test::GameRooms w;
    for (int a = 1; a <= 5; ++a) Picture(w.h, "areaload" + std::to_string(a) + ".png", a);
    Picture(w.h, "RORAD/oxa_areaload1.png", 11);
    Picture(w.h, "RORAD/oxa_areaload2.png", 12);
    G().OXALUNE_DLC = c.set;
    G().LevelToLoad = c.level;
    w.h.world().StartRoom(Rooms::LevelLoad);
    EXPECT_EQ(rt::Images().Get(LoadingImage)->width, c.picture_width);
    if (c.set == 1) {
      EXPECT_EQ(G().LevelTypes[static_cast<size_t>(c.level)], ExitLevel);
    }
    if (c.level == 50) {
      EXPECT_EQ(G().LevelTypes[50], PlasmaLevel);
    }
    w.h.Run(1, {});
    const auto pins = frontend_test::SpriteDraws(w.h.renderer(), c.pin);
    ASSERT_EQ(pins.size(), 1u);
    EXPECT_NEAR(pins[0].args[2], c.pin_x, 1e-9);
    EXPECT_NEAR(pins[0].args[3], c.pin_y, 1e-9);
    EXPECT_EQ(pins[0].args[4], 0.8);
    // Level 50 is a plasma level: its seven lines start at text 117.
    const auto help = frontend_test::TextDraws(w.h.renderer(), GetTranslation(117));
    EXPECT_EQ(help.size(), c.help && c.level == 50 ? 1u : 0u);
    if (!help.empty()) {
      EXPECT_NEAR(help[0].args[0], 261.8, 1e-9);
      EXPECT_NEAR(help[0].args[1], 87, 1e-9);
    }
  }
}

TEST(LoadingScreen, HelpTextOfEachGoalKind) {
  EXPECT_EQ(LoadingHelpText(GemsLevel), 96);
  EXPECT_EQ(LoadingHelpText(ChestsLevel), 103);
  EXPECT_EQ(LoadingHelpText(ExitLevel), 110);
  EXPECT_EQ(LoadingHelpText(PlasmaLevel), 117);
  EXPECT_EQ(LoadingHelpText(BombsLevel), 124);
  EXPECT_EQ(LoadingHelpText(CoinsLevel), 132);
  EXPECT_EQ(LoadingHelpText(3), 110);  // a kind without help of its own
}

TEST(LoadingScreen, TotalCoversEveryLevelOfTheSetAndTheLevelFollowsTheFade) {
  frontend_test::GameRooms w;
  G().OxaHighScores[1] = 1000;
  G().OxaHighScores[15] = 250;  // the second area counts too
  G().OxaHighScores[21] = 99;   // beyond the set
  G().LevelToLoad = 12;
  w.h.world().StartRoom(Rooms::LevelLoad);
  const std::string total = GetTranslation(Txt::TotalScore) + " 1250";
  for (int frame = 1; frame <= 20; ++frame) {
    w.h.Run(1, {});
    ASSERT_EQ(w.h.world().CurrentRoomName(), Rooms::LevelLoad) << frame;
    // The veil is kept in 8 bits.
    EXPECT_NEAR(frontend_test::Veil(w.h.renderer()).value_or(-1), 1 - frame / 20.0, 0.003);
  }
  const auto text = frontend_test::TextDraws(w.h.renderer(), total);
  ASSERT_EQ(text.size(), 1u);
  EXPECT_EQ(text[0].args[1], 450);
  w.h.Run(1, {});  // the step after the 20th frame
  EXPECT_EQ(w.h.world().CurrentRoomName(), Rooms::MainGame);
}

}  // namespace
