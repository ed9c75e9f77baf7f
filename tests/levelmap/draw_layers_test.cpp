// Draw layers: block culling at the view's edges, what each layer submits
// with which blending, and the animation frame counters.
#include "levelmap/draw_layers.h"

#include <cmath>

#include "levelmap/tile_buffers.h"
#include "render_fixture.h"
#include "runtime/core/world.h"
#include "state/game_data.h"

namespace {

using render_test::RenderTest;

// Paints map cells, lets MungeBuilder turn them into vertex buffers, then draws and compares the
// recorded renderer commands with what the view calls for. Tests either call a draw function
// directly or create the layer objects and run whole steps. Buffers are recognised by the handles
// kept in the global state, so cells have to be painted before MungeBuilder runs, and the command
// list is cleared wherever earlier drawing would get into the comparison. The last test covers
// TileRenderer, which is checked by its triangle count because it records no commands.
class DrawLayersTest : public RenderTest {
 protected:
  // A tile in every block, a solid and a see-through one in block (0, 0).
  void FillEveryBlock() {
    // Blocks are 64 by 64 cells, 2048 pixels a side, in 2 rows of 8. One tile per block is enough
    // to give every block a buffer, so a missing submit means culling and not an empty block.
    for (int by = 0; by < 2; ++by)
      for (int bx = 0; bx < 8; ++bx) Cell(by * 64 + 5, bx * 64 + 5, 1);
    Cell(1, 1, 2, 1);
    Cell(1, 2, 2, 31);
    MungeBuilder();
  }
  // Buffer ids submitted since the last Clear, in order.
  std::vector<int64_t> Submitted(rt::ImageSlot slot) {
    // A recorded submit holds the handle minus one, so 1 is added back to compare with the arrays
    // in G(): a recorded 4 is the array's 5.
    std::vector<int64_t> out;
    for (const auto& c : peek_.CommandsOf("submit"))
      if (static_cast<int>(c.args[1]) == slot) out.push_back(static_cast<int64_t>(c.args[0]) + 1);
    return out;
  }
  void SetView(double x, double y, double w, double h) {
    rt::View& v = h_.world().View0();
    v.x = x, v.y = y, v.w = w, v.h = h;
  }
};

TEST(BlockCulling, EdgesOfTheView) {
  // The view covers x 2048 to 3048 and y 2048 to 2648. Arguments are block row, then block column:
  // block (0, 1) ends at y 2048, exactly on the view's top edge.
  const rt::View v{2048, 2048, 1000, 600};
  EXPECT_TRUE(BlockVisible(1, 1, v));
  EXPECT_TRUE(BlockVisible(0, 1, v));  // touching counts as visible
  EXPECT_TRUE(BlockVisible(1, 0, v));  // right edge on the view's left edge
  // Block column 2 starts at x 4096. A width of 2047 ends the view at 4095, one pixel short; 2048
  // ends it at 4096, which touches.
  EXPECT_FALSE(BlockVisible(1, 2, {2048, 2048, 2047, 600}));
  EXPECT_TRUE(BlockVisible(1, 2, {2048, 2048, 2048, 600}));
  // Spans x 3000 to 4100 and y 2100 to 2810. Block row 0 ends at 2048, above it; column 1 ends at
  // 4096 and column 2 begins there, so both are in view, while column 3 begins at 6144.
  const rt::View low{3000, 2100, 1100, 710};  // inside the lower block row
  for (int bx = 0; bx < 8; ++bx) EXPECT_FALSE(BlockVisible(0, bx, low));
  EXPECT_TRUE(BlockVisible(1, 1, low));
  EXPECT_TRUE(BlockVisible(1, 2, low));
  EXPECT_FALSE(BlockVisible(1, 0, low));
  EXPECT_FALSE(BlockVisible(1, 3, low));
}

TEST_F(DrawLayersTest, BackgroundLayerDrawsBackdropThenVisibleBlocksThenAnimation) {
  FillEveryBlock();
  Anim(70, 100, 20);
  // FillEveryBlock has already built the buffers without the animated cell, so they are built
  // again to take it in.
  MungeBuilder();
  SetView(3000, 2100, 1100, 710);
  auto* layer = h_.world().Create<VBTileBuffer>(0, 0);
  peek_.Clear();
  layer->Draw();
  const auto& cmds = peek_.Commands();
  ASSERT_GE(cmds.size(), 3u);
  EXPECT_EQ(cmds[0].op, "alpha_blend");
  EXPECT_EQ(cmds[0].args[0], 0);
  EXPECT_EQ(cmds[1].op, "image_stretched");
  EXPECT_EQ(cmds[1].args,
            (std::vector<double>{BackdropImage, 3000, 2100, 1100, 710, rt::kWhite, 1}));
  auto& g = G();
  // The same view as in the culling test, so just the two blocks found visible there are
  // submitted, left to right.
  EXPECT_EQ(Submitted(TilesetImage),
            (std::vector<int64_t>{g.TileVBArray[1][1], g.TileVBArray[1][2]}));
  // Draw is called without running a step, so the animation counter still stands at frame 0.
  EXPECT_EQ(Submitted(AnimSheetImage), (std::vector<int64_t>{g.AnimVBArray[0]}));
  // The layer switched blending off for the backdrop; it has to leave the usual state behind for
  // whatever draws next.
  EXPECT_TRUE(peek_.CurrentAlphaBlend());
  EXPECT_EQ(peek_.CurrentBlend(), rt::BlendMode::Normal);
}

TEST_F(DrawLayersTest, ForegroundBlendsOffForOpaqueAndOnForSeeThrough) {
  FillEveryBlock();
  SetView(0, 0, 1100, 710);
  RenderForegroundBlock(0, 0);
  // Each command becomes one string, with + or - telling whether blending was switched on or off,
  // so a single comparison covers both the order and the state at each submit.
  std::vector<std::string> ops;
  for (const auto& c : peek_.Commands())
    ops.push_back(std::string(c.op) + (c.op == "alpha_blend" ? (c.args[0] ? "+" : "-") : ""));
  EXPECT_EQ(ops, (std::vector<std::string>{"alpha_blend-", "submit", "alpha_blend+", "submit"}));
  auto& g = G();
  EXPECT_EQ(Submitted(TilesetImage), (std::vector<int64_t>{g.TileVBArrayForeground[0][0],
                                                           g.TileVBArrayForegroundSeeThru[0][0]}));
  peek_.Clear();
  RenderJustBackTile(0, 0);
  // The opaque foreground's buffer is drawn a second time with the backdrop as its image; the
  // see-through buffer is not used for this.
  EXPECT_EQ(Submitted(BackdropImage), (std::vector<int64_t>{g.TileVBArrayForeground[0][0]}));
  EXPECT_TRUE(peek_.CurrentAlphaBlend());
  peek_.Clear();
  // Block rows run 0 to 1 and columns 0 to 7, so row 2 and column 8 are the first past the end.
  // Nothing is recorded for them, not even a blend switch.
  RenderForegroundBlock(2, 0);  // outside the map's blocks
  RenderBackgroundBlock(0, 8);
  EXPECT_TRUE(peek_.Commands().empty());
}

TEST_F(DrawLayersTest, AfterTheReleaseOnlyTheBackdropIsDrawn) {
  FillEveryBlock();
  Anim(3, 3, 90);
  MungeBuilder();
  DestroyTileVBArray();
  auto& w = h_.world();
  w.Create<VBTileBufferJustBackground>(0, 0);
  w.Create<VBTileBuffer>(0, 0);
  w.Create<VBTileBufferForeground>(0, 0);
  w.Create<VBAnimBuffer>(0, 0);
  h_.Run(1);
  EXPECT_TRUE(peek_.CommandsOf("submit").empty());
  EXPECT_EQ(peek_.CommandsOf("image_stretched").size(), 1u);
}

TEST_F(DrawLayersTest, LayersDrawInTheirOrderAndAnimateAtTheirRates) {
  Cell(2, 2, 1);
  Cell(3, 3, 1, 1);
  Anim(4, 4, 20);  // background
  Anim(5, 5, 90);  // foreground
  MungeBuilder();
  auto& w = h_.world();
  auto* just = w.Create<VBTileBufferJustBackground>(0, 0);
  auto* back = w.Create<VBTileBuffer>(0, 0);
  auto* fore = w.Create<VBTileBufferForeground>(0, 0);
  auto* anim = w.Create<VBAnimBuffer>(0, 0);
  // Greater depth is drawn earlier, so the larger value lies further back.
  EXPECT_GT(back->depth, just->depth);
  EXPECT_GT(just->depth, 99);    // behind the props
  EXPECT_LT(fore->depth, -100);  // in front of the lowest sprites
  EXPECT_LT(anim->depth, -100);
  auto& g = G();
  std::vector<int> back_frames, fore_frames;
  // 32 steps are one full foreground cycle, 8 frames of 4 steps, and four background cycles of 8
  // steps.
  for (int i = 0; i < 32; ++i) {
    h_.Run(1);
    for (const auto& c : peek_.CommandsOf("submit")) {
      const int64_t handle = static_cast<int64_t>(c.args[0]) + 1;
      for (int f = 0; f < 8; ++f) {
        if (handle == g.AnimVBArray[size_t(f)]) back_frames.push_back(f);
        if (handle == g.AnimVBArrayForeground[size_t(f)]) fore_frames.push_back(f);
      }
    }
  }
  ASSERT_EQ(back_frames.size(), 32u);
  ASSERT_EQ(fore_frames.size(), 32u);
  for (int i = 0; i < 32; ++i) {
    // The counter advances before drawing: step 0 shows background frame 1 and step 7 wraps to 0.
    // The foreground stays on frame 0 for steps 0 to 2 and reaches frame 1 at step 3.
    EXPECT_EQ(back_frames[size_t(i)], (i + 1) & 7);
    EXPECT_EQ(fore_frames[size_t(i)], ((i + 1) & 31) >> 2);
  }
  // The backdrop comes first in the frame, the foreground animation last.
  const auto& cmds = peek_.Commands();
  // cmds.size() stands for "not found", so a frame without a backdrop fails the comparison below
  // instead of passing by accident.
  size_t first_image = cmds.size(), last_submit = 0;
  for (size_t i = 0; i < cmds.size(); ++i) {
    if (cmds[i].op == "image_stretched" && first_image == cmds.size()) first_image = i;
    if (cmds[i].op == "submit") last_submit = i;
  }
  EXPECT_LT(first_image, last_submit);
  // After 32 steps the foreground counter has wrapped to 0, hence frame 0.
  EXPECT_EQ(static_cast<int64_t>(cmds[last_submit].args[0]) + 1, g.AnimVBArrayForeground[0]);
}

TEST_F(DrawLayersTest, AppSurfDrawShowsTheFrameSurfaceFrom50AcrossAtTheWindowSize) {
  h_.world().Create<AppSurfDraw>(0, 0);
  // Without a frame surface (the game's case) it only takes the showing over.
  h_.Run(1);
  ASSERT_EQ(peek_.CommandsOf("app_surface_shown").size(), 1u);
  EXPECT_EQ(peek_.CommandsOf("app_surface_shown")[0].args[0], 0);
  EXPECT_TRUE(peek_.CommandsOf("surface_on_window").empty());

  peek_.SetWindowSize(1600, 900);
  peek_.SetAppSurfaceEnabled(true);
  h_.Run(1);
  EXPECT_TRUE(peek_.AppSurfaceEnabled());
  EXPECT_FALSE(peek_.AppSurfaceShown());
  const auto shown = peek_.CommandsOf("surface_on_window");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].args, (std::vector<double>{double(peek_.AppSurface()), 50, 0, 1600, 900}));
  EXPECT_EQ(peek_.Commands().back().op, "surface_on_window");  // after all drawing
  peek_.SetAppSurfaceEnabled(false);
  peek_.SetAppSurfaceShown(true);
}

TEST_F(DrawLayersTest, ImmediatePassCoversTheCellsAroundTheView) {
  Anim(10, 10, 5);
  Anim(10, 45, 5);               // 30 columns from the view's first: outside
  Anim(40, 12, 5);               // 20 rows down: outside
  SetView(300, 300, 1100, 710);  // top-left cell (9, 9)
  TileRenderer();
  // Two triangles make one quad: of the three animated cells only (10, 10) is counted.
  EXPECT_EQ(TileRendererTriangles(), 2u);
  EXPECT_EQ(GetAnimTileType(-1, 0), 0);
  // Animated tiles are stored one higher than their number, so 5 reads back as 6 and 0 means none,
  // which is also the answer for a row off the map.
  EXPECT_EQ(GetAnimTileType(10, 10), 6);
  // Stored 18 is tile 17, and with 16 tiles of 32 pixels to a 512-pixel row that is column 1, row
  // 1.
  EXPECT_DOUBLE_EQ(GetTileX(18), 1 * 32.0 / 512);
  EXPECT_DOUBLE_EQ(GetTileY(18), 1 * 32.0 / 512);
  EXPECT_TRUE(peek_.Commands().empty());  // nothing reaches the picture
  // A view far off the map, or not a number, covers no cells.
  for (double at : {std::nan(""), 1e300, -1e300}) {
    SCOPED_TRACE(at);
    SetView(at, at, 1100, 710);
    TileRenderer();
    // Converting such a double to an int is undefined in C++, so the cell range has to be limited
    // before any conversion.
    EXPECT_EQ(TileRendererTriangles(), 0u);
  }
}

}  // namespace
