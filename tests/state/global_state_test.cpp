/*
 * Pins the start values of the global record behind G(): plain fields, kit colours, file-name
 * tables and achievement strings. The last test changes two fields and checks that a reset brings
 * them back.
 */
#include "state/global_state.h"

#include <gtest/gtest.h>

#include "harness/harness.h"
#include "state/level_goals.h"

namespace {

TEST(GlobalStateTest, StartValuesOfAFirstRun) {
  testing_support::Harness h;
  GlobalState& g = G();
  EXPECT_EQ(g.OXALUNE_DLC, 1);
  EXPECT_EQ(g.PlayedAs[0], 1);
  for (int k = 1; k < 10; ++k) EXPECT_EQ(g.PlayedAs[k], 0);
  for (int n = 0; n <= 50; ++n) EXPECT_EQ(g.LevelStartTimer[n], 250) << n;
  EXPECT_EQ(g.CurrentTune, -1);
  EXPECT_EQ(g.MyMusicChannel, -1);
  EXPECT_EQ(g.mist_timer, -2);
  EXPECT_EQ(g.HS_Name[99], " ");
  EXPECT_EQ(g.MessageString, " ");
  EXPECT_EQ(g.Language_Text[7], "Text 7");
}

TEST(GlobalStateTest, KitStripesOnlyWhereTheTableHasThem) {
  testing_support::Harness h;
  const auto& kits = G().StripColours;
  for (int k = 0; k < kKitCount; ++k) {
    bool striped = k == 1 || k == 20 || k == 26 || k == 27;
    EXPECT_EQ(kits[k][2] != -1, striped) << "kit " << k;
  }
  // Colours are packed blue, green, red from the high byte down: 8421376 is 0x808000, so blue 128,
  // green 128, red 0. By the same order 255 is red and 16711680 is blue.
  EXPECT_EQ(kits[20][2], 8421376);  // teal
  EXPECT_EQ(kits[1][2], 255);
  EXPECT_EQ(kits[26][2], 255);
  EXPECT_EQ(kits[27][2], 16711680);
  EXPECT_EQ(kits[5][0], 4235519);
}

TEST(GlobalStateTest, FileNameTables) {
  testing_support::Harness h;
  const GlobalState& g = G();
  // World w, level n sits at row (w - 1) * 10 + n: World2_01 is 10 + 1 = 11 and World5_10 is 40 +
  // 10 = 50.
  EXPECT_EQ(g.LevelNames[0], "Munged_World1_00.dat");
  EXPECT_EQ(g.LevelNames[11], "Munged_World2_01.dat");
  EXPECT_EQ(g.LevelNames[50], "Munged_World5_10.dat");
  EXPECT_EQ(g.OxaNames[0], "RORAD\\munged_OxaWorld1_01.dat");
  EXPECT_EQ(g.OxaNames[10], "RORAD\\munged_OxaWorld1_10.dat");
  EXPECT_EQ(g.OxaNames[20], "RORAD\\munged_OxaWorld2_10.dat");
  EXPECT_EQ(g.OxaNames[21], "OXA\\munged_OxaWorld1_01.dat");
  EXPECT_EQ(g.ZombieNames[0], "ZOMBIE\\ZombieWorld1_01.dat");
  EXPECT_EQ(g.ZombieNames[20], "ZOMBIE\\ZombieWorld2_10.dat");
  EXPECT_EQ(g.ZombieNames[30], "ZOMBIE\\ZombieWorld1_10.dat");
  EXPECT_EQ(g.Ach_Strings[21][0], "STEAM_ACHEIVEMENT_AFROBOY");
  EXPECT_EQ(g.Ach_Strings[2][0], "STEAM_ACHIEVEMENT_FIRSTLEVEL");
  EXPECT_EQ(g.Ach_Strings[2][2], "IOS_FIRSTLEVEL");
  for (int n = 0; n < kAchievementCount; ++n) {
    EXPECT_EQ(g.Ach_Strings[n][1].size(), 18u);
    // With 18 characters in each and the first 16 shared, entries can differ only in their last
    // two.
    EXPECT_EQ(g.Ach_Strings[n][1].substr(0, 16), g.Ach_Strings[0][1].substr(0, 16));
  }
}

TEST(GlobalStateTest, ResetRestoresStartValuesInPlace) {
  testing_support::Harness h;
  // The address must survive the reset, because references taken from G() earlier would otherwise
  // dangle.
  GlobalState* before = &G();
  G().LevelToLoad = 17;
  G().RadarLove = 2;
  ResetGlobalState();
  EXPECT_EQ(&G(), before);
  EXPECT_EQ(G().LevelToLoad, 1);
  EXPECT_EQ(G().RadarLove, 0);
}

}  // namespace
