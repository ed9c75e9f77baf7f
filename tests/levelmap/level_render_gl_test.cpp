// A compiled fixture level baked and drawn by the GL backend at a known view:
// the backdrop shows through the open sky, background tiles carry their corner
// shade, and an animated cell changes frame from one step to the next. The
// frame is written next to the test output for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "harness/gl_fixture.h"
#include "harness/harness.h"
#include "levelmap/draw_layers.h"
#include "levelmap/level_images.h"
#include "levelmap/level_loader.h"
#include "levelmap/level_source.h"
#include "levelmap/tile_buffers.h"
#include "runtime/files/files.h"
#include "state/global_state.h"

namespace {

constexpr int kW = 640, kH = 360;

// Rows 60-71 of level 1. The view below shows cells from row 60, column 0.
constexpr const char* kFixture = R"(set main
level 1
origin 60 0
legend
  .  -
  #  tile=0 attr=solid
  %  tile=1 attr=solid
  =  tile=3 attr=platform
  b  tile=7
  w  anim=72
  l  anim=0
  S  attr=start
end
layer map
....................
....................
.......====.........
....................
..bbbb..........w...
..bbbb..........w...
..bbbb..........w...
..bbbb..S.......w...
####################
%%%%%%%%%%lll%%%%%%%
%%%%%%%%%%%%%%%%%%%%
end
)";

struct Px {
  int r, g, b;
  int Sum() const { return r + g + b; }
};

class LevelRenderGlTest : public ::testing::Test {
 protected:
  void SetUp() override { gl_.Open(kW, kH, /*make_current=*/true); }
  void TearDown() override {
    DestroyTileVBArray();
    h_.world().EndAllInstances();
    gl_.Close();
  }
  void Frame() {
    h_.Run(1);
    int w = 0, h = 0;
    ASSERT_TRUE(gl_->ReadPixels(px_, w, h));
    ASSERT_EQ(w, kW);
    ASSERT_EQ(h, kH);
  }
  Px At(int x, int y) const {
    const uint8_t* p = &px_[(size_t(y) * kW + size_t(x)) * 4];
    return {p[0], p[1], p[2]};
  }
  // Room pixel to window pixel for the view at (0, 1920) of size 640 x 360.
  Px Room(int x, int y) const { return At(x, y - 1920); }

  testing_support::Harness h_;
  testing_support::GlWindow gl_;
  std::vector<uint8_t> px_;
};

TEST_F(LevelRenderGlTest, BackdropShadedTilesAndAnimationOnScreen) {
  const CompiledLevel level = CompileLevelSource(kFixture);
  ASSERT_TRUE(level.ok()) << (level.errors.empty() ? "" : level.errors[0].message);
  {
    std::ofstream f(std::filesystem::path(h_.data_dir()) / LevelOutputName(LevelSet::Main, 1),
                    std::ios::binary);
    f.write(reinterpret_cast<const char*>(level.bytes.data()), std::streamsize(level.bytes.size()));
  }
  auto& g = G();
  g.LevelToLoad = 1;
  g.OXALUNE_DLC = 0;
  LoadMungedData();
  ASSERT_GT(g.TileVBAllocated[0][0], 0);
  // The art comes from the build's data folder.
  rt::SetDataDir(VELMORA_DATA_DIR);
  mungeLoader_Background();

  auto& w = h_.world();
  w.Create<VBTileBufferJustBackground>(0, 0);
  w.Create<VBTileBuffer>(0, 0);
  w.Create<VBTileBufferForeground>(0, 0);
  w.Create<VBAnimBuffer>(0, 0);
  rt::View& v = w.View0();
  v = rt::View{0, 1920, kW, kH, kW, kH};

  Frame();
  const std::vector<uint8_t> first = px_;
  // Open sky at the top of the view: the backdrop (a blue sky), not black.
  const Px sky = Room(40, 1930);
  EXPECT_GT(sky.b, sky.r);
  EXPECT_GT(sky.Sum(), 200);
  // The back-wall tile at (67, 2) stands on the ground: its bottom corners are
  // shaded, its top corners (open cells around) silver.
  const Px top = Room(2 * 32 + 4, 64 * 32 + 4);      // row 64: top row of the wall, top-left
  const Px bottom = Room(2 * 32 + 4, 67 * 32 + 29);  // row 67: above the ground, bottom-left
  EXPECT_GT(top.Sum(), bottom.Sum() + 60) << "top " << top.Sum() << " bottom " << bottom.Sum();
  // Ground (opaque foreground) is drawn at full colour: grass green on top.
  const Px grass = Room(5 * 32 + 16, 68 * 32 + 5);
  EXPECT_GT(grass.g, grass.r);
  EXPECT_GT(grass.g, grass.b);

  // The waterfall (background animation) moves on one frame every step.
  Frame();
  int changed = 0;
  for (int y = 64 * 32; y < 68 * 32; ++y)
    for (int x = 16 * 32; x < 17 * 32; ++x) {
      const size_t i = (size_t(y - 1920) * kW + size_t(x)) * 4;
      changed += (first[i] != px_[i] || first[i + 1] != px_[i + 1]) ? 1 : 0;
    }
  EXPECT_GT(changed, 50);

  const std::filesystem::path out = std::filesystem::path(VELMORA_BINARY_DIR) / "test_output";
  std::filesystem::create_directories(out);
  EXPECT_TRUE(gl_->Screenshot((out / "level_render.png").string()));
}

}  // namespace
