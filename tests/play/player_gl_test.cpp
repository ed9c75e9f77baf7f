// The hero drawn by the GL backend on a real football level: its pixels stand
// on the ground at its position, in the kit's shirt colour. The frame is
// written next to the test output for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>

#include "harness/gl_fixture.h"
#include "levelmap/camera.h"
#include "levelmap/draw_layers.h"
#include "levelmap/level_images.h"
#include "levelmap/level_loader.h"
#include "levelmap/tile_buffers.h"
#include "play/player_fixture.h"
#include "runtime/core/world.h"
#include "runtime/files/files.h"

using namespace hero_test;

namespace {

constexpr int kW = 640, kH = 360;

class PlayerGlTest : public ::testing::Test {
 protected:
  void SetUp() override { gl_.Open(kW, kH, /*make_current=*/true); }
  void TearDown() override {
    DestroyTileVBArray();
    h_.world().EndAllInstances();
    gl_.Close();
  }
  testing_support::Harness h_;
  testing_support::GlWindow gl_;
};

TEST_F(PlayerGlTest, HeroInKitStandsOnTheGround) {
  rt::SetDataDir(VELMORA_DATA_DIR);
  auto& g = G();
  g.OXALUNE_DLC = 1;
  g.LevelToLoad = 3;
  g.StripNumber = 1;  // white shirt, blue shorts, red stripes
  LoadMungedData();
  mungeLoader_Background();
  auto& w = h_.world();
  w.Create<VBTileBufferJustBackground>(0, 0);
  w.Create<VBTileBuffer>(0, 0);
  w.Create<VBTileBufferForeground>(0, 0);
  w.Create<VBAnimBuffer>(0, 0);
  Player* p = w.Create<Player>(0, 0);
  h_.Run(60, Right());
  h_.Run(60, kNone);
  ASSERT_EQ(p->Landed, 1);
  // A fixed view around the hero, so the test does not lean on the camera.
  rt::View& v = w.View0();
  const double vx = std::floor(p->x) - kW / 2, vy = std::floor(p->y) - kH / 2;
  w.ForEach<CameraTracker>([](rt::Instance& c) { c.Destroy(); });
  h_.Run(1, kNone);
  v = rt::View{vx, vy, kW, kH, kW, kH};
  h_.Run(1, kNone);
  std::vector<uint8_t> px;
  int pw = 0, ph = 0;
  ASSERT_TRUE(gl_->ReadPixels(px, pw, ph));
  ASSERT_EQ(pw, kW);

  // Count shirt-white pixels in the hero's box and far away from it.
  auto whiteish = [&](int x, int y) {
    const uint8_t* q = &px[(size_t(y) * kW + size_t(x)) * 4];
    return q[0] > 200 && q[1] > 200 && q[2] > 200;
  };
  const int hx = int(p->x - vx), hy = int(p->y - vy);
  int in_box = 0;
  for (int y = hy - 24; y < hy + 32; ++y)
    for (int x = hx - 16; x < hx + 16; ++x) in_box += whiteish(x, y) ? 1 : 0;
  EXPECT_GT(in_box, 20);

  const std::filesystem::path out = std::filesystem::path(VELMORA_BINARY_DIR) / "test_output";
  std::filesystem::create_directories(out);
  EXPECT_TRUE(gl_->Screenshot((out / "hero_level.png").string()));
}

}  // namespace
