/*
 * Checks how a number kept as a double is turned into a table row plus a flag that tells whether
 * the number lay inside the table. The first test calls TableIndex directly; the second goes
 * through the helpers that read the global record.
 */
#include "state/checked_index.h"

#include <gtest/gtest.h>

#include <cmath>

#include "harness/harness.h"
#include "state/global_state.h"

namespace {

TEST(CheckedIndexTest, ANumberReadsAWholeRowHeldToTheTable) {
  struct Case {
    double v;
    size_t row;
    bool in_table;
  };
  // With 51 rows, 50.9 still reads row 50, while -0.5 is outside although cutting its fraction
  // would give 0. 2.9999999 reads row 3, not 2. NaN is outside and reports row 0.
  const Case cases[] = {
      {0, 0, true},
      {3, 3, true},
      {50, 50, true},
      {3.5, 3, true},
      {2.9999999, 3, true},
      {50.9, 50, true},
      {-0.5, 0, false},
      {-1, 0, false},
      {51, 50, false},
      {77, 50, false},
      {1e300, 50, false},
      {-1e300, 0, false},
      {std::nan(""), 0, false},
  };
  for (const Case& c : cases) {
    const TableRow r = TableIndex(c.v, 51);
    EXPECT_EQ(r.row, c.row) << c.v;
    EXPECT_EQ(r.in_table, c.in_table) << c.v;
    EXPECT_EQ(r.Or(1), c.in_table ? c.row : 1) << c.v;
  }
}

TEST(CheckedIndexTest, TheRecordsNumbersReadTheirOwnTables) {
  testing_support::Harness h;
  GlobalState& g = G();
  g.LevelToLoad = 55;
  EXPECT_TRUE(LevelIndex(g.LevelTypes).in_table);   // 60 rows
  EXPECT_FALSE(LevelIndex(g.LevelNames).in_table);  // 51 rows
  EXPECT_EQ(LevelIndex(g.LevelNames).row, 50u);
  g.PlayerSkin = 8;
  EXPECT_EQ(SkinIndex().row, size_t{kSkinCount - 1});
  g.StripNumber = std::nan("");
  EXPECT_EQ(KitIndex().row, 0u);
  // A language is a code: a fraction is none, though its whole part is one.
  g.GameLanguage = static_cast<double>(LangKorean) + 0.5;
  EXPECT_FALSE(LanguageIndex().in_table);
  g.GameLanguage = LangKorean;
  EXPECT_TRUE(LanguageIndex().in_table);
  EXPECT_EQ(LanguageIndex().row, size_t{LangKorean});
}

}  // namespace
