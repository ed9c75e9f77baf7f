// The level compiler: a source compiled and loaded gives back its cells, its
// errors name line and column, and the real levels in the data folder load.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "harness/harness.h"
#include "level_fixture.h"
#include "levelmap/attr_codes.h"
#include "levelmap/level_fields.h"
#include "levelmap/level_loader.h"
#include "levelmap/level_names.h"
#include "levelmap/level_source.h"
#include "runtime/core/world.h"
#include "state/global_state.h"

namespace {

// Feeds level sources to the compiler and checks both ways out: the bytes of a good level and the
// errors or warnings of a bad one. Good bytes are written to the harness's data folder and read
// back by LoadMungedData, which fills the global map arrays and creates the objects in the world.
// The level number, the set switch and the file have to be in place before that call. Other tests
// compare the compiler's file names with the loader's tables and load the levels found in the data
// folder.
rt::KindId K(const char* name) { return rt::KindRegistry::Get().Find(name); }

// The origin places the layers' first character at map row 100, column 2, so every expected
// position below is the row in the text plus 100 and the column plus 2. Both layers start from
// that same cell and are laid over each other.
const char* kRoundTrip = R"(// a small main-set level
set main
level 1
origin 100 2

legend
  .  -
  #  tile=4 attr=solid
  =  tile=70 attr=platform
  S  attr=start
  E  attr=exit
  ~  anim=90 tile=0
  r  pickup=Obj_RedGem
  b  pickup=30               // cherry bomb 6
  m  object=2                // mouse walking left
  d  object=Enemy_GodDoor_Gems
end

layer ground
......
..==..
######
end

layer things
Sr  E
 b m~
   d
end
)";

TEST(LevelCompiler, RoundTripThroughTheLoader) {
  testing_support::Harness h;
  G().OXALUNE_DLC = 0;
  G().LevelToLoad = 1;
  // The name is the one the loader opens for level 1 of the main set, chosen by the two values set
  // just above.
  h.WriteDataFile("M1_01.d", levelfixture::Compile(kRoundTrip));
  LoadMungedData();
  auto& g = G();
  EXPECT_EQ(g.Player_start_x, 2 * 32);
  EXPECT_EQ(g.Player_start_y, 100 * 32);
  // E is the fifth character of its row: column 4 plus the origin's 2.
  EXPECT_EQ(g.ExitPosX, 6 * 32);
  // Tiles are stored one higher than in the source, so 4 becomes 5 and 0 is left to mean an empty
  // cell.
  EXPECT_EQ(g.BlockArray[102][2], 5);
  EXPECT_EQ(g.AttrArray[102][7], AttrSolid);
  EXPECT_EQ(g.BlockArray[101][4], 71);
  EXPECT_EQ(g.AttrArray[101][4], AttrPlatform);
  // A dot is defined as "-" and leaves its cell untouched.
  EXPECT_EQ(g.AttrArray[101][2], 0);
  EXPECT_EQ(g.BlockArray[101][6], 1);  // tile 0 stored as 1
  // Animated tiles are shifted by one in the same way, 90 to 91.
  EXPECT_EQ(g.AnimArray[101][6], 91);
  EXPECT_EQ(g.AnimBuffCount, 1);
  EXPECT_EQ(g.TotalRedGems, 1);
  EXPECT_EQ(g.TotalBombs, 1);
  ASSERT_EQ(h.world().Count(K("Obj_CherryBomb")), 1);
  // The pickup code decides more than the kind: 30 also gives the bomb its place in the sequence,
  // 6.
  EXPECT_EQ(*FindLevelField(*h.world().First(K("Obj_CherryBomb")), "BombSequenceNumber").num, 6);
  ASSERT_EQ(h.world().Count(K("Enemy_Mouse")), 1);
  // Object code 2 is a mouse facing left, expressed as a horizontal scale of -1.
  EXPECT_EQ(h.world().First(K("Enemy_Mouse"))->image_xscale, -1);
  ASSERT_EQ(h.world().Count(K("Enemy_GodDoor_Gems")), 1);
  // The door stands one cell, 32 pixels, to the right of the column it is drawn in.
  EXPECT_EQ(h.world().First(K("Enemy_GodDoor_Gems"))->x, 5 * 32 + 32);
  // Nothing else anywhere in the map.
  int tiles = 0;
  for (const auto& row : g.BlockArray)
    for (int v : row) tiles += v != 0;
  // Six ground tiles, two platform tiles and the tile 0 under the animated cell. The start, exit,
  // pickup and object cells add no tile.
  EXPECT_EQ(tiles, 6 + 2 + 1);
}

std::string WithLayer(const std::string& head, const std::string& layer) {
  return head + "layer a\n" + layer + "end\n";
}

const std::string kHead =
    "set main\nlevel 2\nlegend\n  #  tile=1 attr=solid\n  S  attr=start\n  g  "
    "object=GoalEnemy\nend\n";

TEST(LevelCompiler, ErrorsNameLineAndColumn) {
  struct Case {
    std::string source;
    int line, col;
    std::string says;
  };
  // Lines and columns count from 1. The map is 128 rows by 512 columns: from origin row 127 the
  // second layer row is the first one outside, and from origin column 510 the third character is.
  // The non-ASCII case is a character of two bytes, reported at its first byte, column 3.
  const Case cases[] = {
      {WithLayer(kHead, "###\n"), 8, 1, "no start cell"},
      {WithLayer(kHead, "S  S\n"), 9, 4, "second start cell"},
      {WithLayer(kHead, "S x\n"), 9, 3, "'x' is not in the legend"},
      {WithLayer(kHead, "S \xC3\xA9\n"), 9, 3, "is not in the legend"},  // beyond ASCII
      {"set main\nlevel 2\nlegend\n  p  pickup=16\nend\n", 4, 13, "can never be placed"},
      {"set main\nlevel 2\nlegend\n  p  pickup=54\nend\n", 4, 13, "unknown pickup"},
      {"set main\nlevel 2\nlegend\n  o  object=145\nend\n", 4, 13, "unknown object"},
      {"set main\nlevel 2\nlegend\n  a  attr=20\nend\n", 4, 11, "unknown attribute"},
      {"set main\nlevel 2\nlegend\n  a  attr=solid\n  a  tile=3\nend\n", 5, 3, "already defined"},
      {"set main\nlevel 2\nlegend\n  a  colour=3\nend\n", 4, 6, "unknown key"},
      {"set main\nlevel 2\nbogus 1\n", 3, 1, "unknown directive"},
      {"set main\nlevel 99\n", 2, 7, "1 to 50"},
      {"set football\nlevel 21\n", 2, 7, "1 to 20"},
      {"level 2\n", 1, 1, "missing 'set"},
      {WithLayer(kHead + "legend\n  t  tile=9\nend\n", "S\n#\n") + "layer b\n \nt\nend\n", 17, 1,
       "different tile from line 13 column 1"},
      {kHead + "origin 127 0\nlayer a\nS\n#\nend\n", 11, 1, "past the bottom"},
      {kHead + "origin 0 510\nlayer a\nS##\nend\n", 10, 3, "past the right edge"},
      {kHead + "layer a\nS\n", 8, 1, "layer without 'end'"},
  };
  for (const Case& c : cases) {
    const CompiledLevel level = CompileLevelSource(c.source);
    ASSERT_FALSE(level.ok()) << c.source;
    // A failed compile gives no bytes at all, so a half-built level cannot be written out.
    EXPECT_TRUE(level.bytes.empty());
    // One mistake may bring other errors with it, so any entry may match, but line, column and
    // text have to agree within the same entry.
    bool found = false;
    for (const auto& e : level.errors)
      found |= e.line == c.line && e.col == c.col && e.message.find(c.says) != std::string::npos;
    EXPECT_TRUE(found) << c.says << "\n got: " << FormatLevelError("src", level.errors[0]);
  }
}

TEST(LevelCompiler, AtMost4096AnimatedCells) {
  std::string rows;
  // 8 rows of 512 make exactly 4096, so the limit is first passed at the start of the ninth row.
  for (int r = 0; r < 9; ++r) rows += std::string(512, '~') + "\n";  // 4608 cells
  const std::string src =
      "set main\nlevel 1\nlegend\n  ~  anim=3\n  S  attr=start\nend\nlayer a\nS\n" + rows + "end\n";
  const CompiledLevel level = CompileLevelSource(src);
  // The 512 cells over the limit give one error between them, not one each.
  ASSERT_EQ(level.errors.size(), 1u);
  EXPECT_NE(level.errors[0].message.find("4096"), std::string::npos);
  EXPECT_EQ(level.errors[0].line, 9 + 8);  // the 4097th cell: layer row 9, column 1
  EXPECT_EQ(level.errors[0].col, 1);
}

// The football checks on small closed pitches: the ball's route into a goal
// mouth, the closed play area, the hero's reach to the exit.
TEST(LevelCompiler, FootballPlayChecks) {
  // Thirteen lines, ending with the layer's opening, so kRow0 is 14. A legend line added here
  // moves every expected error line.
  const std::string head =
      "set football\nlevel 3\nlegend\n  #  tile=1 attr=solid\n  S  attr=start\n"
      "  E  attr=exit\n  G  object=GoalEnemy\n  H  object=128\n  =  attr=platform\n"
      "  1  link=1\n  ^  attr=hazard\nend\nlayer a\n";
  constexpr int kRow0 = 14;  // the layer's first row
  struct Case {
    const char* what;
    std::string rows;
    std::string says;  // empty: compiles
    int line, col;     // of the error, from the layer's first row and column 1
  };
  // The ledge cases set the height of a jump. The hero starts in row 11 and the exit is in row 5,
  // six rows up, which is too far. With a platform in row 9 he can stand in row 8, and two jumps
  // of three rows get him there. In the link case the two cells marked 1 are joined, which
  // replaces the jumps. An exit out of reach is reported at the exit's own cell.
  const Case cases[] = {
      {"an open pitch",
       "############\n"
       "#          #\n"
       "#       G  #\n"
       "#          #\n"
       "#          #\n"
       "#S      E  #\n"
       "############\n",
       "", 0, 0},
      {"a goal facing right opens on its left: its back column is two cells left",
       "############\n"
       "#          #\n"
       "#     H    #\n"
       "#          #\n"
       "#          #\n"
       "#S      E  #\n"
       "############\n",
       "", 0, 0},
      {"the goal walled off behind a solid column",
       "############\n"
       "#     #    #\n"
       "#     # G  #\n"
       "#     #    #\n"
       "#     #    #\n"
       "#S  E #    #\n"
       "############\n",
       "the ball cannot reach any goal mouth", 2, 9},
      {"no goal",
       "######\n"
       "#S E #\n"
       "######\n",
       "needs a goal mouth", -13, 1},
      {"no exit",
       "############\n"
       "#       G  #\n"
       "#          #\n"
       "#          #\n"
       "#S         #\n"
       "############\n",
       "needs an exit cell", -1, 1},
      {"a gap in the side wall lets the ball out",
       "############\n"
       "#          #\n"
       "#       G  #\n"
       "#           \n"
       "#          #\n"
       "#S      E  #\n"
       "############\n",
       "the play area is open", 3, 12},
      {"no ceiling over the walls",
       "#          #\n"
       "#       G  #\n"
       "#          #\n"
       "#          #\n"
       "#S      E  #\n"
       "############\n",
       "the play area is open", 0, 3},
      {"the exit over a ledge six cells up, out of the hero's jump",
       "##############\n"
       "#            #\n"
       "#         G  #\n"
       "#            #\n"
       "#            #\n"
       "#    E       #\n"
       "#   ===      #\n"
       "#            #\n"
       "#            #\n"
       "#            #\n"
       "#            #\n"
       "#S           #\n"
       "##############\n",
       "the hero cannot reach the exit", 5, 6},
      {"the same ledge over a step three cells up: two held jumps",
       "##############\n"
       "#            #\n"
       "#         G  #\n"
       "#            #\n"
       "#            #\n"
       "#    E       #\n"
       "#   ===      #\n"
       "#            #\n"
       "#            #\n"
       "#       ===  #\n"
       "#            #\n"
       "#S           #\n"
       "##############\n",
       "", 0, 0},
      {"a link joins the floor to the ledge (a lift's ride)",
       "##############\n"
       "#            #\n"
       "#         G  #\n"
       "#            #\n"
       "#            #\n"
       "#    E1      #\n"
       "#   ===      #\n"
       "#            #\n"
       "#            #\n"
       "#            #\n"
       "#            #\n"
       "#S       1   #\n"
       "##############\n",
       "", 0, 0},
      {"spikes across the only way",
       "##############\n"
       "#         G  #\n"
       "#            #\n"
       "#            #\n"
       "#S ^^^^^^^^ E#\n"
       "##############\n",
       "the hero cannot reach the exit", 4, 13},
  };
  for (const Case& c : cases) {
    const CompiledLevel level = CompileLevelSource(head + c.rows + "end\n");
    if (c.says.empty()) {
      EXPECT_TRUE(level.ok()) << c.what << ": "
                              << (level.ok() ? "" : FormatLevelError("src", level.errors[0]));
      // A level that compiled has no first error for the checks below to read.
      continue;
    }
    ASSERT_FALSE(level.ok()) << c.what;
    // Only the first error is looked at, so the fault a case is about has to be the first one
    // reported.
    EXPECT_NE(level.errors[0].message.find(c.says), std::string::npos)
        << c.what << ": " << level.errors[0].message;
    EXPECT_EQ(level.errors[0].line, kRow0 + c.line) << c.what;
    EXPECT_EQ(level.errors[0].col, c.col) << c.what;
  }
}

// A pickup out of the hero's reach compiles, with a warning at its cell: the
// level's set of it could never be taken whole.
TEST(LevelCompiler, WarnsOfPickupsTheHeroCannotReach) {
  const std::string source =
      "set football\nlevel 3\nlegend\n  #  tile=1 attr=solid\n  S  attr=start\n"
      "  E  attr=exit\n  G  object=GoalEnemy\n  c  pickup=Obj_FloatyCoin\nend\nlayer a\n"
      "##############\n"
      "#  c         #\n"  // six cells over the floor: out of any jump
      "#         G  #\n"
      "#            #\n"
      "#            #\n"
      "#            #\n"
      "#    c       #\n"  // two cells up: a jump takes it
      "#S       c E #\n"
      "##############\n"
      "end\n";
  const CompiledLevel level = CompileLevelSource(source);
  ASSERT_TRUE(level.ok()) << FormatLevelError("src", level.errors[0]);
  // Of the three coins just the one in the layer's second row is reported; the one two cells up
  // and the one on the floor are within reach.
  ASSERT_EQ(level.warnings.size(), 1u);
  EXPECT_EQ(level.warnings[0].line, 12);
  EXPECT_EQ(level.warnings[0].col, 4);
  EXPECT_NE(FormatLevelWarning("src", level.warnings[0]).find("src:12:4: warning: the hero cannot"),
            std::string::npos);
}

TEST(LevelCompiler, OutputNamesMatchTheLoadersTables) {
  testing_support::Harness h;
  for (int n = 1; n <= 20; ++n) {
    // A copy, because the separators are changed below: the loader's table is written with
    // backslashes and the compiler's names with forward slashes.
    std::string want = G().OxaNames[static_cast<size_t>(n)];
    for (char& ch : want)
      if (ch == '\\') ch = '/';
    EXPECT_EQ(LevelOutputName(LevelSet::Football, n), want);
  }
  // Here the names are compared as they stand, separators included, and from entry 0, so the two
  // tables have to agree to the letter.
  for (int n = 0; n <= 50; ++n) {
    EXPECT_EQ(levelnames::OxaName(n), G().OxaNames[static_cast<size_t>(n)]);
    EXPECT_EQ(levelnames::LevelName(n), G().LevelNames[static_cast<size_t>(n)]);
  }
  for (int n = 0; n <= 30; ++n)
    EXPECT_EQ(levelnames::ZombieName(n), G().ZombieNames[static_cast<size_t>(n)]) << n;
  // The first digit counts worlds of ten levels and the last two the level within the world, so
  // level 50 is the tenth of world 5.
  EXPECT_EQ(LevelOutputName(LevelSet::Main, 1), "M1_01.d");
  EXPECT_EQ(LevelOutputName(LevelSet::Main, 50), "M5_10.d");
}

// Every level built into the data folder loads with a start, an exit,
// pickups, objects and animated cells; football levels hold a goal.
TEST(LevelCompiler, RealLevelsLoad) {
  struct Real {
    double dlc;
    int level;
  };
  int found = 0;
  for (const Real r : {Real{1, 1}, Real{1, 2}, Real{1, 11}, Real{0, 1}, Real{0, 2}, Real{0, 11}}) {
    const std::string name =
        LevelOutputName(r.dlc == 1 ? LevelSet::Football : LevelSet::Main, r.level);
    const std::string path = std::string(VELMORA_DATA_DIR) + "/" + name;
    // A missing file is passed over so that the remaining levels are still checked; the count
    // after the loop then fails the test.
    if (!std::filesystem::exists(path)) continue;
    ++found;
    // A new harness for each level keeps the objects and log lines of one from being counted for
    // the next.
    testing_support::Harness h;
    // Binary mode keeps the bytes as they are on platforms that translate line ends in text files.
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    // The loader reads from the harness's data folder, so the built level is copied there under
    // its own name.
    h.WriteDataFile(name, bytes.str());
    G().OXALUNE_DLC = r.dlc;
    G().LevelToLoad = r.level;
    LoadMungedData();
    EXPECT_EQ(G().Player_start_found, 1) << name;
    EXPECT_TRUE(h.Logged("SETTING EXIT")) << name;
    EXPECT_GT(G().AnimBuffCount, 0) << name;
    // Any one kind of pickup is enough; a level need not hold them all.
    EXPECT_GT(G().TotalRedGems + G().TotalCoins + G().TotalFood + G().TotalBlueGems +
                  G().TotalGreenGems + G().TotalChests,
              0)
        << name;
    // Objects of this kind stand for codes in the file that the loader does not know.
    EXPECT_EQ(h.world().Count(K(kUnknownCodeKind)), 0) << name;
    for (const std::string& line : h.Log()) {
      // Searching backwards from position 0 can match only at the start of the line, so this tests
      // for a prefix.
      EXPECT_EQ(line.rfind("kinds: unknown kind", 0), std::string::npos) << name << ": " << line;
      EXPECT_EQ(line.rfind("LEVEL LOAD - kind", 0), std::string::npos) << name << ": " << line;
    }
    if (r.dlc == 1) {
      EXPECT_GE(h.world().Count(K("GoalEnemy")), 1) << name;
    }
  }
  // All six levels have to be present; without this an empty data folder would pass.
  EXPECT_EQ(found, 6);
}

}  // namespace
