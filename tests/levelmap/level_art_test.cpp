// The painted level art in the build's data folder: every file the levels and
// screens load exists at its size, and the tiles that may be drawn with
// blending off are fully opaque.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "levelmap/level_images.h"
#include "runtime/video/image_slots.h"

namespace {

// Loads the picture files from the data folder and checks their sizes and their alpha values. The
// tilesets are tested tile by tile for the tiles that are drawn without blending, and the names
// that LevelImagesFor gives for all levels, with the fixed screen pictures added, are gathered and
// loaded once each. Data joins a relative name to the folder set at build time.
std::string Data(const std::string& name) { return std::string(VELMORA_DATA_DIR) + "/" + name; }

bool TileOpaque(const std::vector<uint8_t>& rgba, int n) {
  // 32 tiles to a row of the 1024-pixel sheet: tile 204 is column 12, row 6, so its corner is
  // (384, 192). The alpha is the fourth byte of each pixel.
  const int x0 = (n & 31) * 32, y0 = (n >> 5) * 32;
  for (int y = y0; y < y0 + 32; ++y)
    for (int x = x0; x < x0 + 32; ++x)
      if (rgba[(size_t(y) * 1024 + size_t(x)) * 4 + 3] != 255) return false;
  return true;
}

TEST(LevelArt, TilesetsHaveOpaqueSolidTiles) {
  std::vector<int> opaque = {0,  1,  2,  4,  6,   7,   12,  13,  14, 15,
                             16, 32, 33, 34, 204, 205, 206, 209, 220};
  for (int n = 176; n < 192; ++n) opaque.push_back(n);
  for (int n = 256; n < 384; ++n) opaque.push_back(n);
  for (const char* file :
       {"world1_tiles.png", "world2_tiles.png", "world3_tiles.png", "world4_tiles.png",
        "world5_tiles.png", "RORAD/oxa1_tiles.png", "RORAD/oxa2_tiles.png"}) {
    SCOPED_TRACE(file);
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    ASSERT_TRUE(rt::LoadPng(Data(file), w, h, rgba));
    // Has to stop the test on a wrong size, because TileOpaque indexes the pixels with a fixed
    // width of 1024 and would read past a smaller picture.
    ASSERT_EQ(w, 1024);
    ASSERT_EQ(h, 1024);
    for (int n : opaque) EXPECT_TRUE(TileOpaque(rgba, n)) << "tile " << n;
    // Also shows that TileOpaque can say no.
    EXPECT_FALSE(TileOpaque(rgba, 3));  // a plank: see-through below
  }
}

TEST(LevelArt, EveryLevelPictureExists) {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  ASSERT_TRUE(rt::LoadPng(Data(kAnimSheetFile), w, h, rgba));
  EXPECT_EQ(w, 512);
  EXPECT_EQ(h, 512);
  // Many levels share a file; the set loads each one once.
  std::set<std::string> files;
  for (int level = 1; level <= 50; ++level)
    for (bool football : {false, true}) {
      const LevelImageFiles f = LevelImagesFor(level, football);
      files.insert(f.backdrop);
      files.insert(f.tileset);
    }
  for (int i = 1; i <= 5; ++i) files.insert("areaload" + std::to_string(i) + ".png");
  for (const char* f : {"RORAD/oxa_areaload1.png", "RORAD/oxa_areaload2.png", "QVT_BACKDROP.png",
                        "__XJMENU.png", "RORAD/OxaBackdrop.png", "OXA/OxaBackdrop.png",
                        "OXA/area5c.png", "OXA/FunkyBackdrop.png", "OXA/FunkyBackground2.png"})
    files.insert(f);
  for (const std::string& f : files) {
    SCOPED_TRACE(f);
    ASSERT_TRUE(rt::LoadPng(Data(f), w, h, rgba));
    // Tileset sizes are checked in the test above, so here it is enough that they load.
    if (f.find("_tiles") != std::string::npos) continue;
    // The title shows its backdrop scaled 1.25 x 1.4, so it is painted smaller.
    const bool title = f == "QVT_BACKDROP.png";
    EXPECT_EQ(w, title ? 1024 : 1280);
    EXPECT_EQ(h, title ? 686 : 720);
    // Samples two corners, the first and the last pixel, not the whole picture.
    EXPECT_EQ(rgba[3], 255);
    EXPECT_EQ(rgba[rgba.size() - 1], 255);
  }
}

}  // namespace
