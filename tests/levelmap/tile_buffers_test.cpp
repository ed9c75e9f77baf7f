// The tile bake: families, counters, shading, light tints, UVs, the release
// and the rebuild.
#include "levelmap/tile_buffers.h"

#include <algorithm>

#include "render_fixture.h"

namespace {

using render_test::ColourOf;
using render_test::RenderTest;

// The bake is checked through the recording renderer: tests paint cells into the global grids, run
// MungeBuilder, then read vertices back by the handles it stored.
class TileBuffersTest : public RenderTest {
 protected:
  // The four corner colours (tl, tr, bl, br) of the only quad of block (0, 0).
  std::array<int, 4> Corners() {
    // A quad is two triangles in the order tl, tr, bl, tr, br, bl. Vertices 3 and 5 repeat
    // corners, so 0, 1, 2 and 4 cover all four.
    const auto* d = peek_.Data(G().TileVBArray[0][0]);
    EXPECT_NE(d, nullptr);
    // EXPECT_NE does not stop the test, so a missing buffer, or one with more or less than one
    // quad, returns -1 values that match no expected colour.
    if (!d || d->vertices.size() != 6) return {-1, -1, -1, -1};
    const auto& v = d->vertices;
    return {ColourOf(v[0]), ColourOf(v[1]), ColourOf(v[2]), ColourOf(v[4])};
  }
  size_t CountLines(const std::string& prefix) {
    return static_cast<size_t>(
        std::count_if(h_.Log().begin(), h_.Log().end(),
                      [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
  }
};

// The counts are made stale while TilesAllocated is 0. The release must then skip the buffers, log
// nothing and still zero the counts, and a second call must do no harm.
TEST_F(TileBuffersTest, ReleaseWithNothingAllocatedOnlyZeroesTheCounts) {
  auto& g = G();
  g.TilesAllocated = 0;
  g.TileVBAllocated[1][3] = 6;
  g.TotalForeTiles[0][2] = 9;
  g.AnimVBArrayAllocatedForeground[5] = 12;
  DestroyTileVBArray();
  DestroyTileVBArray();
  EXPECT_EQ(CountLines("TILES"), 0u);
  EXPECT_EQ(CountLines("ZERO TILE"), 0u);
  EXPECT_EQ(g.TileVBAllocated[1][3], 0);
  EXPECT_EQ(g.TotalForeTiles[0][2], 0);
  EXPECT_EQ(g.AnimVBArrayAllocatedForeground[5], 0);
}

TEST_F(TileBuffersTest, EmptyLevelBakesNoBuffers) {
  MungeBuilder();
  auto& g = G();
  EXPECT_EQ(g.TilesAllocated, 1);
  // The map's 128 rows and 512 columns split into 2 by 8 blocks of 64 by 64, or 4096 cells each. A
  // wholly blank block is counted but gets no buffer.
  for (int by = 0; by < 2; ++by)
    for (int bx = 0; bx < 8; ++bx) {
      EXPECT_EQ(g.TileVBAllocated[by][bx], 0);
      EXPECT_EQ(g.ZeroVBArrayAllocated[by][bx], 0);
      EXPECT_EQ(g.TotalZeroTiles[by][bx], 4096);
    }
  for (int f = 0; f < 8; ++f) {
    EXPECT_EQ(g.AnimVBArrayAllocated[f], 0);
    EXPECT_EQ(g.AnimVBArrayAllocatedForeground[f], 0);
  }
  EXPECT_EQ(peek_.LiveVertexBuffers(), 0u);
  EXPECT_TRUE(h_.Logged("zero tiles skipped"));
  EXPECT_FALSE(h_.Logged("---------ANIM BUFFS---------"));
  EXPECT_TRUE(h_.Logged("Vital Stats"));
  EXPECT_TRUE(h_.Logged("Total Anims : 0"));
}

TEST_F(TileBuffersTest, SecondBakeReleasesTheFirstBuffers) {
  Cell(10, 10, 1);
  Cell(11, 10, 2, 1);   // opaque foreground
  Cell(12, 10, 3, 31);  // see-through
  // Row 70 / 64 gives block row 1, and column 300 / 64 gives block column 4.
  Cell(70, 300, 4);     // block (1, 4)
  Anim(5, 5, 3);        // foreground lava
  Anim(6, 6, 20);       // background torch
  MungeBuilder();
  const size_t first = peek_.LiveVertexBuffers();
  // Background and blank of the two used blocks, fore, see-through, and
  // 8 + 8 animation frames.
  EXPECT_EQ(first, 2u + 2u + 1u + 1u + 16u);
  // The second bake has to release the first one's buffers before it builds its own. Otherwise the
  // 22 live buffers would become 44.
  MungeBuilder();
  EXPECT_EQ(peek_.LiveVertexBuffers(), first);
  EXPECT_TRUE(h_.Logged("TILES BACKGROUND 0 0 Destroyed"));
  EXPECT_TRUE(h_.Logged("TILES BACKGROUND 1 4 Destroyed"));
  EXPECT_TRUE(h_.Logged("TILES FOREGROUND SEETHRU0 0 Destroyed"));
  EXPECT_TRUE(h_.Logged("TILES ANIMS Foreground7 Destroyed"));
  EXPECT_TRUE(h_.Logged("ZERO TILE VB ARRAY1 4 Destroyed"));
  EXPECT_FALSE(h_.Logged("TILES BACKGROUND 0 1 Destroyed"));  // count 0: nothing to release
  DestroyTileVBArray();
  EXPECT_EQ(peek_.LiveVertexBuffers(), 0u);
  EXPECT_EQ(G().TilesAllocated, 0);
}

// A corner turns dark when one of the other cells touching it casts a shadow. Cell (9, 9) touches
// just the top-left corner of (10, 10), while (11, 10) below it touches both bottom corners.
// Neighbours wrap around the map's edges.
TEST_F(TileBuffersTest, CornerShadingAndLightTints) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing and work through the
    // globals.
    void (*setup)();
    std::array<int, 4> corners;
  };
  constexpr int S = kSilver, D = kDarkGrey;
  const Case cases[] = {
      {"open on all sides", [] { Cell(10, 10, 1); }, {S, S, S, S}},
      {"one solid diagonal",
       [] {
         Cell(10, 10, 1);
         G().AttrArray[9][9] = 1;
       },
       {D, S, S, S}},
      {"platform below",
       [] {
         Cell(10, 10, 1);
         G().AttrArray[11][10] = 2;
       },
       {S, S, D, D}},
      {"hazard casts no shadow",
       [] {
         Cell(10, 10, 1);
         G().AttrArray[9][10] = 10;
       },
       {S, S, S, S}},
      {"wraps at column 0",
       [] {
         Cell(10, 0, 1);
         G().AttrArray[10][511] = 8;
       },
       {D, S, D, S}},
      {"wraps at row 0",
       [] {
         Cell(0, 10, 1);
         G().AttrArray[127][11] = 1;
       },
       {S, D, S, S}},
      {"light beats shadow",
       [] {
         Cell(10, 10, 1);
         G().AttrArray[9][9] = 1;
         // Light keys sit on corner points, not on cells: (10, 10) is this tile's top-left corner
         // and (11, 11) its bottom-right. The tint is a colour derived from the key, not the key
         // itself.
         SetMapCol(10, 10, 16777215);  // white key: orange tint
         SetMapCol(11, 11, 16711680);  // blue key: teal tint
       },
       {4235519, S, S, 8421376}},
      {"silver key keeps the shade",
       [] {
         Cell(10, 10, 1);
         G().AttrArray[9][9] = 1;
         SetMapCol(10, 10, 12632256);
       },
       {D, S, S, S}},
      {"platform tile stays silver",
       [] {
         // The tile's own attribute decides here: a platform ignores both the shadow at its
         // top-left and the yellow key at its top-right.
         Cell(10, 10, 1, 2);
         G().AttrArray[9][9] = 1;
         SetMapCol(10, 11, 65535);
       },
       {S, S, S, S}},
      {"full bright is white",
       [] {
         Cell(10, 10, 1, 30);
         G().AttrArray[9][9] = 1;
       },
       {kWhiteCorner, kWhiteCorner, kWhiteCorner, kWhiteCorner}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Attributes and light keys from the previous case would change the next one's corners, so the
    // grids start afresh each time. The old buffers are released by the next bake.
    ClearGrids();
    c.setup();
    MungeBuilder();
    EXPECT_EQ(Corners(), c.corners);
  }
}

// The bake does not wrap when it reads light keys. Only the top-left corner of the last cell lies
// on a valid point, so it alone takes the yellow.
TEST_F(TileBuffersTest, EdgeCornersOfTheMapTakeNoTint) {
  Cell(127, 511, 1);
  for (int r : {0, 127})
    for (int c : {0, 511}) SetMapCol(r, c, 65535);
  MungeBuilder();
  const auto* d = peek_.Data(G().TileVBArray[1][7]);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(ColourOf(d->vertices[0]), 65535);    // (127, 511) is inside
  EXPECT_EQ(ColourOf(d->vertices[1]), kSilver);  // (127, 512) is outside
  EXPECT_EQ(ColourOf(d->vertices[4]), kSilver);  // (128, 512)
  EXPECT_EQ(GetMapCol(128, 0), -1);
  // Writing wraps but reading does not: (128, 0) reads as -1, yet a write to (128, 512) lands on
  // (0, 0) and replaces the yellow there. The purple key reads back as the dark grey tint.
  SetMapCol(128, 512, 8388736);  // wraps to (0, 0)
  EXPECT_EQ(GetMapCol(0, 0), kDarkGrey);
}

TEST_F(TileBuffersTest, FamiliesSortCellsByAttribute) {
  Cell(1, 1, 5, 1);   // solid: opaque foreground
  Cell(1, 2, 5, 4);   // player-solid
  Cell(1, 3, 5, 8);   // foreground
  Cell(1, 4, 0, 1);   // solid without a tile: counted, no quad
  Cell(2, 1, 5, 16);  // see-through solid
  Cell(2, 2, 5, 31);  // see-through
  Cell(3, 1, 5, 2);   // platform: background only
  Cell(3, 2, 5, 2);   // platform over a waterfall type: both
  // Stored as type plus one, so this is type 70. It goes into the grid alone and not the anim
  // list, which is enough to send the platform cell to the see-through family as well.
  G().AnimArray[3][2] = 70 + 1;
  Cell(4, 1, 5, 9);  // checkpoint: background
  MungeBuilder();
  auto& g = G();
  // The four are the cells of row 1, including the one without a tile. That one yields no quad,
  // hence 3 * 6 vertices below.
  EXPECT_EQ(g.TotalForeTiles[0][0], 4);
  EXPECT_EQ(g.Total16Tiles[0][0], 3);
  // Nine cells were painted, but the one without a tile still counts as blank, which leaves eight.
  EXPECT_EQ(g.TotalZeroTiles[0][0], 4096 - 8);
  EXPECT_EQ(g.TileVBForegroundAllocated[0][0], 3 * 6);
  EXPECT_EQ(g.TileVBForegroundAllocatedSeeThru[0][0], 3 * 6);
  // The background holds both platforms and the checkpoint, so the platform over the waterfall
  // type is drawn in two families.
  EXPECT_EQ(g.TileVBAllocated[0][0], 3 * 6);
  EXPECT_EQ(g.ZeroVBArrayAllocated[0][0], (4096 - 8) * 6);
  EXPECT_TRUE(h_.Logged("WOOF - handshake atile - 70"));
  // Foreground quads are white at every corner.
  for (const auto& v : peek_.Data(g.TileVBArrayForeground[0][0])->vertices)
    EXPECT_EQ(ColourOf(v), kWhiteCorner);
}

TEST_F(TileBuffersTest, QuadLayoutAndTextureRectangles) {
  Cell(2, 3, 34);         // tile 33: column 1, row 1
  // The sheet has 32 * 32 = 1024 tiles, so tile 1057 wraps to 33, as 1057 - 1024 = 33.
  Cell(2, 5, 34 + 1024);  // 1024 apart: the same tile
  MungeBuilder();
  const auto& v = peek_.Data(G().TileVBArray[0][0])->vertices;
  ASSERT_EQ(v.size(), 12u);
  // top-left, top-right, bottom-left, top-right, bottom-right, bottom-left
  const float xs[6] = {96, 128, 96, 128, 128, 96}, ys[6] = {64, 64, 96, 64, 96, 96};
  for (int i = 0; i < 6; ++i) {
    EXPECT_FLOAT_EQ(v[size_t(i)].x, xs[i]);
    EXPECT_FLOAT_EQ(v[size_t(i)].y, ys[i]);
    EXPECT_EQ(v[size_t(i)].a, 255);
  }
  // A tile is 1/32 of the sheet, or 64 of 2048 texels. The rectangle is pulled in by one texel on
  // each side, from 1 to 63, which keeps neighbouring tiles from bleeding in.
  EXPECT_FLOAT_EQ(v[0].u, float(1 / 32.0 + 1 / 2048.0));
  EXPECT_FLOAT_EQ(v[0].v, float(1 / 32.0 + 1 / 2048.0));
  EXPECT_FLOAT_EQ(v[4].u, float(1 / 32.0 + 63 / 2048.0));
  EXPECT_FLOAT_EQ(v[4].v, float(1 / 32.0 + 63 / 2048.0));
  // Vertices 6 to 11 are the second quad, which must have the same texture rectangle as the first.
  for (int i = 0; i < 6; ++i) {
    EXPECT_FLOAT_EQ(v[size_t(6 + i)].u, v[size_t(i)].u);
    EXPECT_FLOAT_EQ(v[size_t(6 + i)].v, v[size_t(i)].v);
  }
}

TEST_F(TileBuffersTest, AnimationFramesFollowTheFrameRule) {
  // Frames stay within a group of eight sheet cells: type 3 at frame 5 would be 8, so it wraps to
  // 0. Type 8 starts its own group and runs from 8 to 15.
  const int expected3[8] = {3, 4, 5, 6, 7, 0, 1, 2};
  for (int f = 0; f < 8; ++f) {
    EXPECT_EQ(AnimSheetCell(3, f), expected3[f]);
    EXPECT_EQ(AnimSheetCell(8, f), 8 + f);
  }
  Anim(0, 0, 3);    // foreground (lava)
  Anim(0, 1, 20);   // background (torch)
  Anim(0, 2, 100);  // foreground (water surface)
  MungeBuilder();
  auto& g = G();
  for (int f = 0; f < 8; ++f) {
    // Each frame has its own buffer. The one background cell gives 6 vertices, the two foreground
    // cells 12.
    EXPECT_EQ(g.AnimVBArrayAllocated[f], 6);
    EXPECT_EQ(g.AnimVBArrayAllocatedForeground[f], 12);
    // The torch's sheet cell in frame f: column s & 15, row s >> 4 of 16.
    const int s = AnimSheetCell(20, f);
    const auto& v = peek_.Data(g.AnimVBArray[size_t(f)])->vertices;
    // The sheet is 16 cells wide, and 1/512 is the inset that keeps sampling off the cell's edge.
    EXPECT_FLOAT_EQ(v[0].u, float((s & 15) / 16.0 + 1 / 512.0));
    EXPECT_FLOAT_EQ(v[0].v, float((s >> 4) / 16.0 + 1 / 512.0));
    EXPECT_FLOAT_EQ(v[0].x, 32);
    EXPECT_EQ(ColourOf(v[0]), kWhiteCorner);
  }
  EXPECT_TRUE(h_.Logged("---------ANIM BUFFS---------"));
  EXPECT_TRUE(h_.Logged(" ANIMs BACKGROUND VB - y7 x verts 6"));
  EXPECT_TRUE(h_.Logged(" ANIMs Foreground VB - y0 x verts 12"));
  // Cells are counted once each, not once per frame.
  EXPECT_TRUE(h_.Logged("Total Anims : 3"));
}

}  // namespace
