// The level load: cell values of every layer, the recorded positions, light
// keys and the anim list, file names, the two-second minimum, and files that
// are missing, short or too long.
#include "levelmap/level_loader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "harness/harness.h"
#include "level_fixture.h"
#include "levelmap/attr_codes.h"
#include "runtime/core/world.h"
#include "runtime/log.h"
#include "state/global_state.h"

namespace {

using levelfile::AnimLayer;
using levelfile::AttrLayer;
using levelfile::ObjectLayer;
using levelfile::PickupLayer;
using levelfixture::LevelBytes;

// A main-set level 1 from the given bytes, loaded.
class LoaderTest : public ::testing::Test {
 protected:
  // Level 1 of the main set makes the loader open M1_01.d, the very name Load writes. A test that
  // changes either global has to write its own file.
  void SetUp() override {
    G().OXALUNE_DLC = 0;
    G().LevelToLoad = 1;
  }
  // Writes the bytes under the fixed name and runs the full load. Globals are not reset here, so a
  // second call in one test sees what the first one left behind.
  void Load(LevelBytes& level) {
    h.WriteDataFile("M1_01.d", level.Str());
    LoadMungedData();
  }
  // Kinds are looked up by their registered name, and the result is the number of instances in the
  // harness's world.
  int Count(const char* kind) { return h.world().Count(rt::KindRegistry::Get().Find(kind)); }
  testing_support::Harness h;
};

// The expected values fit a sheet 16 codes wide whose rows are stored bottom to top: 241 reads as
// 1, 256 as 16, 1 as 241. 497 is 241 + 256, so its low byte gives 1 again.
TEST_F(LoaderTest, AttributeCellValues) {
  LevelBytes level;
  level.Set(AttrLayer, 0, 0, 241);
  level.Set(AttrLayer, 0, 1, 256);
  level.Set(AttrLayer, 0, 2, 497);
  level.Set(AttrLayer, 0, 3, 1);
  level.Set(AttrLayer, 0, 4, 243);
  level.Set(AttrLayer, 5, 6, 247);  // exit
  level.Set(AttrLayer, 7, 8, EncodeCellCode(AttrGiantMollusk));
  Load(level);
  const auto& a = G().AttrArray[0];
  EXPECT_EQ(a[0], AttrSolid);
  EXPECT_EQ(a[1], AttrSolid);  // 16, see-through solid, reads solid once loaded
  EXPECT_EQ(a[2], AttrSolid);  // high byte 1 changes nothing
  EXPECT_EQ(a[3], 241);
  EXPECT_EQ(a[4], 0);  // the start is recorded, the cell reads empty
  EXPECT_EQ(G().Player_start_found, 1);
  // Column 4 gives x = 4 * 32 = 128, and row 0 gives y = 0. Set takes the row first, while
  // positions are checked x first.
  EXPECT_EQ(G().Player_start_x, 128);
  EXPECT_EQ(G().Player_start_y, 0);
  EXPECT_EQ(G().PlayerRestartX, 128);
  EXPECT_EQ(G().AttrArray[5][6], 0);
  EXPECT_EQ(G().ExitPosX, 6 * 32);
  EXPECT_EQ(G().ExitPosY, 5 * 32);
  EXPECT_TRUE(h.Logged("SETTING EXIT"));
  // Unlike the start and exit cells, this one keeps its code in the grid. It also records a
  // position of its own and creates an instance.
  EXPECT_EQ(G().AttrArray[7][8], AttrGiantMollusk);
  EXPECT_EQ(G().MExitPosX, 8 * 32);
  EXPECT_EQ(G().MExitPosY, 7 * 32);
  EXPECT_EQ(Count("GIANTENDGAMEMOLLUSK"), 1);
}

// The same stored value means different things by layer: 256 is nothing in the pickup layer, so no
// object and no food total, but in the object layer it is code 16, the long collapse bridge.
TEST_F(LoaderTest, PickupCell256IsEmptyButObjectCell256IsCode16) {
  LevelBytes level;
  level.Set(PickupLayer, 2, 2, 256);
  level.Set(ObjectLayer, 2, 2, 256);
  Load(level);
  EXPECT_EQ(Count("Obj_Cake_Slice"), 0);
  EXPECT_EQ(G().TotalFood, 0);
  EXPECT_EQ(Count("MOVING_PLATFORM_CollapseBridge"), 1);
  EXPECT_TRUE(h.Logged("MOVING PLATFORM - Collapse Bridge LONG"));
}

// With a start at row 9, column 4 and no exit cell, the exit takes the start's corner: x = 128, y
// = 288.
TEST_F(LoaderTest, NoExitOpensAtTheStartCorner) {
  LevelBytes level;
  level.SetCode(AttrLayer, 9, 4, AttrPlayerStart);
  Load(level);
  EXPECT_TRUE(h.Logged("EXIT - No exit in level data - using player start instead"));
  EXPECT_EQ(G().ExitPosX, 4 * 32);
  EXPECT_EQ(G().ExitPosY, 9 * 32);
}

// Cells are read from the top row down, so the start at row 3, column 2 overwrites the one at row
// 1, column 1 and gives x = 64, y = 96.
TEST_F(LoaderTest, LastStartCellWinsAndStartIsKeptWhenAbsent) {
  LevelBytes level;
  level.SetCode(AttrLayer, 1, 1, AttrPlayerStart);
  level.SetCode(AttrLayer, 3, 2, AttrPlayerStart);
  Load(level);
  EXPECT_EQ(G().Player_start_x, 64);
  EXPECT_EQ(G().Player_start_y, 96);

  // A level without a start keeps the previous position for the exit.
  G().Player_start_found = 0;
  // The flag is cleared by hand so that a 0 after the load proves no start was found. The exit
  // still falls back on the 64, 96 left from the first load.
  LevelBytes empty;
  Load(empty);
  EXPECT_EQ(G().Player_start_found, 0);
  EXPECT_EQ(G().ExitPosX, 64);
  EXPECT_EQ(G().ExitPosY, 96);
}

// A cell value is the type plus one. A keyed type writes its colour at the four corner points of
// its cell, so the cell at row 10, column 511 also reaches column 0 of rows 10 and 11.
TEST_F(LoaderTest, AnimKeysWrapAtTheRightEdgeAndUnkeyedTypesKeepKeys) {
  LevelBytes level;
  level.Set(AnimLayer, 10, 511, 1);    // type 0: orange
  level.Set(AnimLayer, 20, 30, 9);     // type 8: white
  level.Set(AnimLayer, 20, 31, 41);    // type 40: no key
  level.Set(AnimLayer, 127, 100, 65);  // type 64: blue, wraps to row 0
  Load(level);
  const auto& k = G().ColourArray;
  EXPECT_EQ(k[10][511], 4235519);
  EXPECT_EQ(k[10][0], 4235519);
  EXPECT_EQ(k[11][511], 4235519);
  EXPECT_EQ(k[11][0], 4235519);
  EXPECT_EQ(k[10][1], kNoLightKey);
  // The type 8 cell at column 30 covers corner points 30 and 31 of rows 20 and 21. Type 40 at
  // column 31 writes nothing, so the white stays here and point (21, 32) remains without a key.
  EXPECT_EQ(k[20][31], 16777215);  // left by the type-8 cell
  EXPECT_EQ(k[21][32], kNoLightKey);
  // Row 127 plus one wraps to row 0, for both column 100 and column 101.
  EXPECT_EQ(k[0][100], 16711680);
  EXPECT_EQ(k[0][101], 16711680);
  EXPECT_EQ(G().AnimArray[20][31], 41);
  // Type 40 counts too, since the list takes animated cells whether or not they carry a light key.
  EXPECT_EQ(G().AnimBuffCount, 4);
  // File order: rows from the top.
  EXPECT_EQ(G().AnimBuffX[0], 511);
  EXPECT_EQ(G().AnimBuffY[0], 10);
  // The list stores the raw cell value, 65 for type 64, as the grid does.
  EXPECT_EQ(G().AnimBuffType[3], 65);
}

TEST_F(LoaderTest, AnimListHoldsTheFirst4096Cells) {
  LevelBytes level;
  // Fills the layer row by row with 5000 nonzero cells, 904 more than the list holds. The last
  // one, 4999, lands at row 9, column 391, since 9 * 512 = 4608.
  for (int i = 0; i < 5000; ++i) level.Set(AnimLayer, i / 512, i % 512, 300 + i % 7);
  Load(level);
  EXPECT_EQ(G().AnimBuffCount, 4096);
  // Entry 4095 is column 511 of row 7, the end of the eighth full row, because 8 * 512 = 4096.
  EXPECT_EQ(G().AnimBuffX[4095], 4095 % 512);
  EXPECT_EQ(G().AnimBuffY[4095], 4095 / 512);
  EXPECT_EQ(G().AnimArray[9][391], 300 + 4999 % 7);  // past the list, still in the grid
  EXPECT_TRUE(h.Logged("### Total Anim buff count - 4096"));
}

// In the main set ten levels make a world: 11 gives M2_01 and 50 gives M5_10, while 77 and -3 fall
// back to M1_01. The other set has its own names for levels 1 and 20, but 21 and 0 get names of
// the main form.
TEST_F(LoaderTest, FileNamesBySetAndLevel) {
  struct Case {
    double dlc, level;
    const char* name;
  };
  const Case cases[] = {
      {1, 1, "RORAD\\munged_OxaWorld1_01.dat"},
      {1, 20, "RORAD\\munged_OxaWorld2_10.dat"},
      {1, 21, "M3_01.d"},
      {1, 0, "M1_00.d"},
      {0, 1, "M1_01.d"},
      {0, 10, "M1_10.d"},
      {0, 11, "M2_01.d"},
      {0, 50, "M5_10.d"},
      {0, 77, "M1_01.d"},
      {0, -3, "M1_01.d"},
  };
  for (const Case& c : cases) {
    G().OXALUNE_DLC = c.dlc;
    G().LevelToLoad = c.level;
    // Three cases expect M1_01.d, so a line left from an earlier pass could satisfy a later one if
    // the capture were not cleared.
    rt::LogCaptureClear();
    LoadMungedData();
    EXPECT_TRUE(h.Logged(std::string("--->>> MAGIC --->>") + c.name)) << c.level;
  }
}

// The per-level tables are read at the nearest valid index, so level 77 takes the timer of level
// 50. The file name follows a different rule and falls back to level 1.
TEST_F(LoaderTest, LevelOutsideTheTablesIsClampedAndLogged) {
  G().LevelToLoad = 77;
  G().LevelStartTimer[50] = 123;
  LoadMungedData();
  EXPECT_TRUE(h.Logged("LEVEL TO LOAD out of range - 77 - tables read level 50"));
  EXPECT_EQ(G().LevelTimer, 123);
}

TEST_F(LoaderTest, AbsentFileStillTakesTwoSecondsAndLoadsEmpty) {
  // Nonzero filler makes the later zero meaningful: it shows that the load cleared the grid even
  // though there was no file to read.
  for (auto& row : G().BlockArray) row.fill(5);
  const int64_t before = h.clock().Micros();
  LoadMungedData();
  // The clock counts microseconds, so 2,000,000 is the two-second minimum.
  EXPECT_GE(h.clock().Micros() - before, 2'000'000);
  EXPECT_TRUE(h.Logged("EXIT - No exit in level data - using player start instead"));
  EXPECT_TRUE(h.Logged("MAGIC - level file not found - M1_01.d - the level loads empty"));
  EXPECT_EQ(G().BlockArray[3][3], 0);
  EXPECT_EQ(G().ColourArray[3][3], kNoLightKey);
  EXPECT_EQ(G().FileVar, 0);  // the buffer is gone

  // The second half repeats the check with a file that exists but has no bytes. The capture is
  // cleared because the first half logged the same exit line.
  rt::LogCaptureClear();
  h.WriteDataFile("M1_01.d", "");
  const int64_t mid = h.clock().Micros();
  LoadMungedData();
  EXPECT_GE(h.clock().Micros() - mid, 2'000'000);
  EXPECT_TRUE(h.Logged("EXIT - No exit in level data - using player start instead"));
}

TEST_F(LoaderTest, ShortAndLongFiles) {
  LevelBytes level;
  level.Set(levelfile::BlockLayer, 0, 0, 7);
  // The full size is 5 layers * 128 rows * 512 columns * 2 bytes = 655360. The first 1000 bytes
  // still include block cell (0, 0), so its 7 must survive.
  std::string bytes = level.Str().substr(0, 1000);
  h.WriteDataFile("M1_01.d", bytes);
  LoadMungedData();
  EXPECT_EQ(G().BlockArray[0][0], 7);
  EXPECT_TRUE(h.Logged(
      "MAGIC - level file short - M1_01.d - 1000 of 655360 bytes - the missing cells are empty"));

  // Bytes past the format's end never reach a grid or the reader.
  rt::LogCaptureClear();
  // The extra bytes are nonzero on purpose: if they leaked into the anim layer they would show up
  // in AnimBuffCount.
  h.WriteDataFile("M1_01.d", level.Str() + std::string(100000, '\xF1'));
  LoadMungedData();
  EXPECT_EQ(G().BlockArray[0][0], 7);
  EXPECT_EQ(G().AnimBuffCount, 0);
  EXPECT_TRUE(
      h.Logged("MAGIC - level file longer than 655360 bytes - M1_01.d - the rest is ignored"));
}

TEST_F(LoaderTest, LogOrderAndStartMessage) {
  // The type is set at index 1 to match LevelToLoad. For a coins level the second message line
  // comes from text 22, while the first comes from text 0.
  G().LevelTypes[1] = CoinsLevel;
  G().Language_Text[0] = "Go!";
  G().Language_Text[22] = "Collect the coins";
  // Any value other than -1 will do here, so that the check below proves the load resets it.
  G().BoulderChannel = 7;
  LevelBytes level;
  level.SetCode(PickupLayer, 1, 1, 23);
  Load(level);
  EXPECT_EQ(G().MessageTimer, 300);
  EXPECT_EQ(G().MessageString, "Go!");
  EXPECT_EQ(G().MessageString2, "Collect the coins");
  EXPECT_EQ(G().BoulderChannel, -1);
  EXPECT_EQ(G().LevelTimer, 250);
  const auto& log = h.Log();
  // Gives the index of the first matching line, or the log's size when the line is missing.
  const auto at = [&](const std::string& line) {
    return std::find(log.begin(), log.end(), line) - log.begin();
  };
  // The allocation of 655616 is 256 bytes more than the 655360 of a full level file.
  const std::vector<std::string> order = {
      ">>>>>>>>>>>>>>>> <<<<<<<<<<<<<<",
      " Level to load - 1",
      "Munged_World1_01.dat",
      "Magic_Allocate - 655616",
      "--->>> MAGIC --->>M1_01.d",
      "Loading Blocks from MUNGE FILE",
      "Blocks Loaded from MUNGE FILE",
      "EXIT - No exit in level data - using player start instead",
      " CONVERTED ATTRIBUTES ",
      " BLOCK PLACING COMPLETE",
      "Loading Pickups - FROM MUNGEFILE",
      "Pickup - Goldcoin",
      "ANIMS incoming from MUNGE FILE",
      "Re_attr map",
      "Re_attr map - complete.",
      "Level Totals of items",
      "Coins - 1",
      "Tiles - 0"};
  // A missing line gets the log's size as its index, so it fails against the line after it. The
  // last entry has no line after it, which is why it gets a check of its own.
  for (size_t i = 1; i < order.size(); ++i) EXPECT_LT(at(order[i - 1]), at(order[i])) << order[i];
  EXPECT_LT(at("Tiles - 0"), static_cast<long>(log.size()));
  // Matched by its beginning, because the text after the arrow is not fixed by this test.
  const auto pause = std::find_if(log.begin(), log.end(), [](const std::string& l) {
    return l.rfind("LOAD PAUSING ENTERED -> ", 0) == 0;
  });
  EXPECT_NE(pause, log.end());
}

TEST_F(LoaderTest, FootballSetCreatesTheBallLast) {
  G().OXALUNE_DLC = 1;
  LevelBytes level;
  level.SetCode(AttrLayer, 10, 10, AttrPlayerStart);
  level.SetCode(AttrLayer, 1, 1, AttrGiantMollusk);
  level.SetCode(ObjectLayer, 12, 12, 1);
  // The file is written with a forward slash, although the loader's own name for it has a
  // backslash. The objects below exist only if both lead to the same file.
  h.WriteDataFile("RORAD/munged_OxaWorld1_01.dat", level.Str());
  LoadMungedData();
  const rt::Instance* ball = h.world().First(rt::KindRegistry::Get().Find("Obj_Football"));
  const rt::Instance* mollusk =
      h.world().First(rt::KindRegistry::Get().Find("GIANTENDGAMEMOLLUSK"));
  const rt::Instance* mouse = h.world().First(rt::KindRegistry::Get().Find("Enemy_Mouse"));
  ASSERT_TRUE(ball && mollusk && mouse);
  // The start cell's corner is (320, 320), and the ball goes 50 right of it and 50 up.
  EXPECT_EQ(ball->x, 320 + 50);
  EXPECT_EQ(ball->y, 320 - 50);
  // Cell (1, 1) has its corner at (32, 32), so the mollusk stands one cell lower.
  EXPECT_EQ(mollusk->x, 32);
  EXPECT_EQ(mollusk->y, 64);
  // Ids stand for creation order here: objects from the object layer first, then the mollusk, then
  // the ball.
  EXPECT_LT(mouse->id, mollusk->id);
  EXPECT_LT(mollusk->id, ball->id);
}

}  // namespace

namespace {

// The table is indexed by type, and the pairs test both ends of each range, where an off-by-one
// would show. A key of -1 means the type gives no light.
TEST(LightKeys, RangeEdges) {
  const std::pair<int, int> cases[] = {
      {0, 4235519},    {7, 4235519},    {8, 16777215},  {15, 16777215}, {16, 65535},
      {31, 65535},     {32, -1},        {55, -1},       {56, 65535},    {63, 65535},
      {64, 16711680},  {103, 16711680}, {104, 8388736}, {119, 8388736}, {120, 16777215},
      {127, 16777215}, {128, -1},       {255, -1}};
  for (const auto& [type, key] : cases)
    EXPECT_EQ(BlockCols[static_cast<size_t>(type)], key) << type;
}

}  // namespace
