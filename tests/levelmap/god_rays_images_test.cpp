// Light rays and the per-level image files.
#include <gtest/gtest.h>

#include <cmath>

#include "harness/harness.h"
#include "levelmap/god_rays.h"
#include "levelmap/level_images.h"
#include "runtime/os/platform.h"
#include "state/global_state.h"

namespace {

// Checks the light ray table, its drawing and slow slant, and the choice and loading of the level
// pictures. CreateGodRays fills parallel arrays in the global state, and RenderGodRays reads them,
// moves each phase on and turns the shared ray_angle. Tests either build the table or write a few
// entries by hand, then read the harness renderer's commands. The loader tests set LevelToLoad
// first and judge the result by the log.
class GodRaysTest : public ::testing::Test {
 protected:
  testing_support::Harness h_;
};

TEST_F(GodRaysTest, TableSpansTheLevelInGroupsOfFour) {
  CreateGodRays();
  const auto& g = G();
  const int n = static_cast<int>(g.godrays_count);
  // Rays come in batches of eight, two groups of four, so the bounds 128 and 232 stand for 16 to
  // 29 batches.
  EXPECT_EQ(n % 8, 0);
  EXPECT_GE(n, 128);
  EXPECT_LE(n, 232);
  for (int i = 0; i < n; ++i) {
    const size_t k = size_t(i);
    // The first two rays of each group may start as high as -360, the other two no higher than
    // -160.
    const bool first_two = (i % 4) < 2;
    EXPECT_LT(g.godrays_y[k], -1 + 1e-9);
    EXPECT_GE(g.godrays_y[k], first_two ? -360 : -160);
    EXPECT_GE(g.godrays_width[k], 0.9 - 1e-9);
    EXPECT_LE(g.godrays_width[k], 3.9 + 1e-9);
    EXPECT_GE(g.godrays_timestep[k], 0.0051 - 1e-9);
    EXPECT_LE(g.godrays_timestep[k], 0.015 + 1e-9);
    // Groups alternate: rays 0 to 3 have scale 0, rays 4 to 7 have 0.2, and so on.
    EXPECT_EQ(g.godrays_scale[k], (i / 4) % 2 == 0 ? 0 : 0.2);
  }
  // The level is 512 cells of 32 pixels, 16384 wide. The last batch has to begin beyond 15216, or
  // the right end of the level would be left without rays.
  EXPECT_GT(g.godrays_x[size_t(n - 8)], 16384 - 2 * 544 - 80);
}

TEST_F(GodRaysTest, DrawsLitRaysAdditivelyAndAdvancesEveryPhase) {
  auto& g = G();
  g.godrays_count = 2;
  g.godrays_time = {};
  g.godrays_time[0] = M_PI / 2;  // sine 1: drawn at alpha 0.3
  g.godrays_time[1] = -0.5;      // negative: not drawn
  g.godrays_timestep[0] = g.godrays_timestep[1] = 0.01;
  g.godrays_x[0] = 500;
  g.godrays_y[0] = -40;
  g.godrays_width[0] = 2;
  g.godrays_scale[0] = 0.2;
  g.ray_angle = -20;
  g.gEnhanced = 1;
  h_.world().View0().x = 1000;
  RenderGodRays(1);
  const auto sprites = h_.renderer().CommandsOf("sprite");
  ASSERT_EQ(sprites.size(), 1u);
  const auto& a = sprites[0].args;
  // Works out to 500 - 48 - 200 = 252; the 200 is the view's x times the ray's scale, which makes
  // the ray drift against the level as the view moves.
  EXPECT_NEAR(a[2], 500 - 160 * 0.3 - 1000 * 0.2, 1e-9);
  EXPECT_EQ(a[3], -40);
  EXPECT_EQ(a[4], 2);
  EXPECT_EQ(a[5], 9);
  EXPECT_EQ(a[6], -20);
  EXPECT_EQ(a[7], kRayColour);
  EXPECT_NEAR(a[8], 0.3, 1e-9);
  const auto blends = h_.renderer().CommandsOf("blend");
  // One switch to additive before the rays and one back to normal after them, so later drawing is
  // not brightened.
  ASSERT_EQ(blends.size(), 2u);
  EXPECT_EQ(blends[0].args[0], static_cast<int>(rt::BlendMode::Additive));
  EXPECT_EQ(blends[1].args[0], static_cast<int>(rt::BlendMode::Normal));
  // An undrawn ray still has to advance, from -0.5 to -0.49, or it would never come round to being
  // lit.
  EXPECT_NEAR(g.godrays_time[1], -0.49, 1e-12);
  EXPECT_NEAR(g.ray_angle, -20 + 1.0 / 375, 1e-12);
}

TEST_F(GodRaysTest, OffOrOnWindowsPhoneOnlyTheSlantMoves) {
  auto& g = G();
  CreateGodRays();
  const auto phases = g.godrays_time;
  for (int mode = 0; mode < 2; ++mode) {
    // Each pass turns the rays off for one reason alone: first the setting on Linux, then the
    // platform with the setting on.
    g.gEnhanced = mode == 0 ? 0 : 1;
    rt::SetPlatform(mode == 0 ? rt::PlatformLinux : rt::PlatformWindowsPhone);
    g.ray_angle = 19.999;
    RenderGodRays(1);
    EXPECT_TRUE(h_.renderer().CommandsOf("sprite").empty());
    EXPECT_EQ(g.godrays_time, phases);
    // The first call lands at about 20.0017, past the limit, so the second call adds nothing.
    EXPECT_NEAR(g.ray_angle, 19.999 + 1.0 / 375, 1e-12);
    RenderGodRays(1);
    EXPECT_NEAR(g.ray_angle, 19.999 + 1.0 / 375, 1e-12);  // stops once at 20 or past
  }
}

TEST_F(GodRaysTest, TheSlantSweepsFromMinus20To20In15000FramesAndStops) {
  auto& g = G();
  g.gEnhanced = 0;
  g.ray_angle = -20;
  // 40 degrees at 1/375 a call take 15000 calls. One call before the end the angle is still about
  // 0.0027 short, more than the 0.001 margin below.
  for (int i = 0; i < 14999; ++i) RenderGodRays(1);
  EXPECT_LT(g.ray_angle, 20 - 1e-3);
  RenderGodRays(1);
  EXPECT_NEAR(g.ray_angle, 20, 1e-9);
  for (int i = 0; i < 100; ++i) RenderGodRays(1);
  // Summing 15000 rounded steps can leave the angle a hair under 20, where a bare "less than 20"
  // test would add one more step and end near 20.0027.
  EXPECT_NEAR(g.ray_angle, 20, 1e-9);  // no step past 20 from rounding
}

TEST(LevelImages, FilesByLevelAndSet) {
  struct Case {
    int level;
    bool football;
    const char* tiles;
    const char* backdrop;
  };
  // Football changes the files only for levels 1 to 20: level 25 gets the main set's third world
  // even with the flag on. Levels 0 and 51, just outside the range, give empty names.
  const Case cases[] = {
      {12, true, "RORAD/oxa2_tiles.png", "OXA/oxa_area1.png"},
      {25, true, "world3_tiles.png", "area3b.png"},
      {7, false, "world1_tiles.png", "area1b.png"},
      {8, false, "world1_tiles.png", "area1c.png"},
      {1, true, "RORAD/oxa1_tiles.png", "RORAD/soccer_area1a.png"},
      {10, true, "RORAD/oxa1_tiles.png", "RORAD/soccer_area1j.png"},
      {20, true, "RORAD/oxa2_tiles.png", "OXA/oxa_area1c.png"},
      {50, false, "world5_tiles.png", "area5c.png"},
      {0, false, "", ""},
      {51, true, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    const LevelImageFiles f = LevelImagesFor(c.level, c.football);
    EXPECT_EQ(f.tileset, c.tiles);
    EXPECT_EQ(f.backdrop, c.backdrop);
  }
}

TEST_F(GodRaysTest, BackgroundLoaderLogsAndSkipsLevelZero) {
  // Levels outside 1-50, not-a-number included, log the banner and load nothing.
  for (double level : {0.0, 51.0, std::nan(""), -HUGE_VAL}) {
    SCOPED_TRACE(level);
    // The log's length is taken first so that exactly one new line, the banner, can be demanded;
    // an attempted load would add another.
    const size_t before = h_.Log().size();
    G().LevelToLoad = level;
    mungeLoader_Background();
    ASSERT_EQ(h_.Log().size(), before + 1);
    EXPECT_EQ(h_.Log().back(), ">>> LOADING BACKGROUND <<<");
  }
  // A level whose files are missing keeps the old images (one line each).
  G().LevelToLoad = 14;
  // With 0 the main set is used, where level 14 belongs to the second world.
  G().OXALUNE_DLC = 0;
  mungeLoader_Background();
  EXPECT_TRUE(h_.Logged("Loading 'area2.png"));
}

}  // namespace
