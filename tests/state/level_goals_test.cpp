/*
 * Checks how a best score becomes zero to three stars and which goal each level carries. The set
 * flag OXALUNE_DLC in the shared record G() picks the score list and the goal table, so tests set
 * it before the call it should affect. Threshold rows and the first goal table are read straight
 * after the Harness is built, so those checks depend on the start values.
 */
#include "state/level_goals.h"

#include <cmath>

#include <gtest/gtest.h>

#include "harness/harness.h"
#include "runtime/log.h"

namespace {

struct StarCase {
  int dlc;
  int level;
  double best;
  int stars;
};

void PrintTo(const StarCase& c, std::ostream* os) {
  *os << "set " << c.dlc << " level " << c.level << " best " << c.best << " -> " << c.stars;
}

// googletest needs unique names made of letters, digits and underscores. {0, 38, 42000, 3} becomes
// MainLevel38Score42000; two rows differing only in stars or in a fraction of the score would
// clash.
std::string CaseName(const ::testing::TestParamInfo<StarCase>& info) {
  const StarCase& c = info.param;
  return (c.dlc ? std::string("Football") : std::string("Main")) + "Level" +
         std::to_string(c.level) + "Score" + std::to_string(static_cast<long>(c.best));
}

class StarCountTest : public ::testing::TestWithParam<StarCase> {};

TEST_P(StarCountTest, RatesTheBestScoreOfTheCurrentSet) {
  testing_support::Harness h;
  const StarCase& c = GetParam();
  GlobalState& g = G();
  g.OXALUNE_DLC = c.dlc;
  if (c.level >= 0 && c.level < 100) {
    // The other set's list gets 0, so a rating taken from the wrong list fails every row that
    // expects a star.
    g.LevelHighScores[c.level] = c.dlc == 0 ? c.best : 0;
    g.OxaHighScores[c.level] = c.dlc == 1 ? c.best : 0;
  }
  EXPECT_EQ(GetStarCount(c.level), c.stars);
}

INSTANTIATE_TEST_SUITE_P(
    Thresholds, StarCountTest,
    ::testing::Values(
        // A score equal to a threshold earns that star.
        StarCase{0, 2, 9999, 0}, StarCase{0, 2, 10000, 1}, StarCase{0, 2, 15999, 1},
        StarCase{0, 2, 16000, 2}, StarCase{0, 2, 17999, 2}, StarCase{0, 2, 18000, 3},
        // Level 38: three stars below two; no score gives two stars.
        StarCase{0, 38, 32999, 0}, StarCase{0, 38, 33000, 1}, StarCase{0, 38, 41999, 1},
        StarCase{0, 38, 42000, 3}, StarCase{0, 38, 1000000, 3},
        // Never won.
        StarCase{0, 11, 0, 0}, StarCase{1, 1, 0, 0},
        // Outside 1-50, though rows 0 and 51 hold thresholds.
        StarCase{0, 0, 99999, 0}, StarCase{1, 0, 99999, 0}, StarCase{0, 51, 99999, 0},
        StarCase{1, 51, 99999, 0},
        // Football set.
        StarCase{1, 1, 37000, 3}, StarCase{1, 3, 42000, 2}, StarCase{1, 20, 44999, 2},
        StarCase{1, 30, 0, 0}, StarCase{1, 30, 10000, 1}),
    CaseName);

// Levels that are not a row of the grid (NaN, beyond int) rate 0 rather than
// being cast to an index first.
TEST(LevelGoalsTest, LevelsOutsideTheGridRateNothing) {
  testing_support::Harness h;
  for (double level : {std::nan(""), 1e300, -1e300, -0.5, 100.0}) {
    EXPECT_EQ(StarsForScore(1e9, level), 0) << level;
    EXPECT_EQ(GetStarCount(level), 0) << level;
  }
  // 99.5 still falls on the last row, so the grid ends just below 100 here, while GetStarCount
  // already rates level 51 as 0.
  EXPECT_EQ(StarsForScore(1e9, 99.5), 3);
}

TEST(LevelGoalsTest, UnsetRowsKeepTheDefaultThresholds) {
  testing_support::Harness h;
  const GlobalState& g = G();
  // Column n is the score for n stars: with this row a best of 10000 earns one star, as the last
  // Thresholds case expects.
  EXPECT_EQ(g.OxaPars[30], (std::array<double, 4>{0, 10000, 20000, 30000}));
  EXPECT_EQ(g.RoomPars[51], (std::array<double, 4>{0, 10000, 20000, 30000}));
  EXPECT_EQ(g.RoomPars[0], (std::array<double, 4>{0, 10000, 20000, 30000}));
  EXPECT_EQ(g.OxaPars[0], g.OxaPars[1]);
  EXPECT_EQ(g.OxaPars[21], (std::array<double, 4>{0, 10000, 35000, 45000}));
  EXPECT_EQ(g.RoomPars[50], (std::array<double, 4>{0, 10000, 20000, 150000}));
}

TEST(LevelGoalsTest, SetLevelParsLogsBetweenTheTwoSets) {
  testing_support::Harness h;
  StoreDefaultParRows(G());
  SetLevelPars();
  EXPECT_TRUE(h.Logged("->ROOM PARS SETUP<-"));
  EXPECT_EQ(G().RoomPars[1][1], 26000);
  EXPECT_EQ(G().OxaPars[12][2], 52000);
}

TEST(LevelGoalsTest, GoalTableFollowsTheLevelSet) {
  testing_support::Harness h;
  GlobalState& g = G();
  // Start-up holds the main set's table.
  EXPECT_EQ(g.LevelTypes[1], ExitLevel);
  EXPECT_EQ(g.LevelTypes[2], ChestsLevel);
  EXPECT_EQ(g.LevelTypes[10], PlasmaLevel);
  EXPECT_EQ(g.LevelTypes[50], PlasmaLevel);
  EXPECT_EQ(g.LevelTypes[0], GemsLevel);
  EXPECT_EQ(g.LevelTypes[59], GemsLevel);

  g.OXALUNE_DLC = 1;
  SetupLevelTypes();
  // All 60 rows must change, including those that held GemsLevel, so nothing of the main table may
  // remain.
  for (int n = 0; n < 60; ++n) EXPECT_EQ(g.LevelTypes[n], ExitLevel) << n;

  g.OXALUNE_DLC = 0;
  SetupLevelTypes();
  EXPECT_EQ(g.LevelTypes[8], CoinsLevel);
  EXPECT_EQ(g.LevelTypes[6], BombsLevel);
  EXPECT_EQ(g.LevelTypes[55], GemsLevel);
}

}  // namespace
