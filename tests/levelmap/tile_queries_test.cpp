// The pixel-point queries: fixed answers outside the map, the collision
// filter, cell boundaries and coordinates that are not numbers.
#include "levelmap/tile_queries.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "harness/harness.h"
#include "state/global_state.h"

namespace {

// Paints attribute and animation cells by hand and checks what the two point queries read back.
// Cells are 32 px square and indexed by row, then column, while the queries take y before x. Every
// test builds its own Harness before it writes to G().
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(TileQueries, AnswersOutsideTheMap) {
  testing_support::Harness h;
  // No cell holds 0 or 1, so those answers in the table can't have been read from the map.
  for (auto& row : G().AttrArray) row.fill(AttrHazard);
  for (auto& row : G().AnimArray) row.fill(91);
  struct Case {
    double y, x;
    int mode, attr, anim;
  };
  // Below the map the attribute is 1, and this wins over a bad x: (4096, -5) gives 1. The last
  // case lies inside, in row 127, column 511.
  const Case cases[] = {
      {-1, 100, 0, 0, 0},      {4096, 100, 0, 1, 0},         {4096, -5, 1, 1, 0},
      {100, 16384, 0, 0, 0},   {100, -0.001, 0, 0, 0},       {-1e300, 5, 0, 0, 0},
      {1e300, 1e300, 0, 1, 0}, {100, kInf, 0, 0, 0},         {-kInf, 100, 1, 0, 0},
      {kInf, 100, 0, 1, 0},    {kNaN, 100, 0, 0, 0},         {100, kNaN, 1, 0, 0},
      {kNaN, kNaN, 0, 0, 0},   {4095.5, 16383.9, 0, 10, 91},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetAttribAtTile(c.y, c.x, c.mode), c.attr) << c.y << " " << c.x;
    EXPECT_EQ(GetAnimAtTile(c.y, c.x), c.anim) << c.y << " " << c.x;
  }
}

TEST(TileQueries, CollisionModeKeepsOnlySolidKinds) {
  testing_support::Harness h;
  for (int code = 0; code <= 256; ++code) {
    // The point (101, 133) falls in row 3, column 4: 101 / 32 = 3.2 and 133 / 32 = 4.2.
    G().AttrArray[3][4] = code;
    const bool kept = code == 1 || code == 2 || code == 3 || code == 4 || code == 9;
    EXPECT_EQ(GetAttribAtTile(3 * 32 + 5, 4 * 32 + 5, AttrQueryRaw), code);
    EXPECT_EQ(GetAttribAtTile(3 * 32 + 5, 4 * 32 + 5, AttrQueryCollision), kept ? code : 0) << code;
  }
}

TEST(TileQueries, CellBoundariesAndArgumentOrder) {
  testing_support::Harness h;
  G().AttrArray[127][0] = AttrSolid;
  G().AttrArray[0][3] = AttrCheckpoint;
  G().AttrArray[3][0] = AttrPlayerSolid;
  G().AnimArray[2][1] = 91;
  G().AnimArray[5][5] = 256 + 91;  // only the low byte answers
  EXPECT_EQ(GetAttribAtTile(4095.5, 10, 0), AttrSolid);
  EXPECT_EQ(GetAttribAtTile(31.99, 100, 1), AttrCheckpoint);
  // y 32 is already row 1, which was left unpainted.
  EXPECT_EQ(GetAttribAtTile(32, 100, 1), 0);
  // y comes first: swapping the coordinates reads another cell.
  EXPECT_EQ(GetAttribAtTile(100, 10, 0), AttrPlayerSolid);
  EXPECT_EQ(GetAttribAtTile(10, 100, 0), AttrCheckpoint);
  EXPECT_EQ(GetAnimAtTile(64, 32), 91);
  EXPECT_EQ(GetAnimAtTile(32, 64), 0);
  EXPECT_EQ(GetAnimAtTile(5 * 32, 5 * 32), 91);
}

}  // namespace
