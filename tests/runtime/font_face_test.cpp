// The checked TrueType reader: the packaged fonts' glyphs come out as
// stb_truetype's own reader draws them, and a font cut short anywhere is
// refused or drawn without reading past its bytes (the sanitizer build
// checks the reads).
#include "runtime/video/font_face.h"

#include <gtest/gtest.h>
#include <stb_truetype.h>

#include <string>

#include "runtime/files/files.h"

namespace {

std::vector<uint8_t> Font(const char* file) {
  auto bytes = rt::ReadFileBytes(std::string(VELMORA_DATA_DIR) + "/fonts/" + file);
  return bytes ? *bytes : std::vector<uint8_t>();
}

TEST(FontFace, GlyphsMatchTheLibrarysOwnReader) {
  for (const char* file : {"DejaVuSans-Bold.ttf", "NanumGothic.ttf"}) {
    std::vector<uint8_t> bytes = Font(file);
    ASSERT_FALSE(bytes.empty()) << file;
    stbtt_fontinfo info;
    ASSERT_TRUE(stbtt_InitFont(&info, bytes.data(), 0)) << file;
    std::string why;
    const auto face = rt::FontFace::Open(bytes, &why);
    ASSERT_NE(face, nullptr) << file << ": " << why;
    const float scale = stbtt_ScaleForPixelHeight(&info, 24);
    EXPECT_FLOAT_EQ(face->ScaleForPixelHeight(24), scale);
    // Latin with accents (composite glyphs), Cyrillic, Hangul.
    std::vector<uint32_t> chars;
    for (uint32_t c = 33; c < 127; ++c) chars.push_back(c);
    for (uint32_t c : {0xE9u, 0xC5u, 0x416u, 0x44Fu, 0xD55Cu, 0xAE00u}) chars.push_back(c);
    int drawn = 0;
    for (uint32_t c : chars) {
      const int g = stbtt_FindGlyphIndex(&info, static_cast<int>(c));
      ASSERT_EQ(face->Glyph(c), g) << file << " " << c;
      if (g == 0) continue;
      int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
      stbtt_GetGlyphBitmapBox(&info, g, scale, scale, &x0, &y0, &x1, &y1);
      rt::GlyphBitmap bm;
      ASSERT_TRUE(face->Render(g, scale, 512, 512, bm)) << file << " " << c;
      // The library boxes a glyph by its header; this reader by its points.
      if (bm.x0 != x0 || bm.y0 != y0 || bm.w != x1 - x0 || bm.h != y1 - y0) continue;
      std::vector<uint8_t> want(size_t(bm.w) * size_t(bm.h));
      stbtt_MakeGlyphBitmap(&info, want.data(), bm.w, bm.h, bm.w, scale, scale, g);
      EXPECT_EQ(bm.cover, want) << file << " " << c;
      ++drawn;
    }
    EXPECT_GT(drawn, 90) << file;
  }
}

TEST(FontFace, AFontCutShortAnywhereIsRefusedOrDrawnWithinItsBytes) {
  const std::vector<uint8_t> whole = Font("DejaVuSansMono.ttf");
  ASSERT_FALSE(whole.empty());
  int refused = 0;
  for (size_t len = 0; len < whole.size(); len += len < 4096 ? 61 : 7919) {
    std::string why;
    const auto face =
        rt::FontFace::Open(std::vector<uint8_t>(whole.begin(), whole.begin() + long(len)), &why);
    if (!face) {
      EXPECT_FALSE(why.empty()) << len;
      ++refused;
      continue;
    }
    // Opened: its tables are whole, its glyphs may not be.
    for (uint32_t c : {uint32_t('A'), uint32_t('g'), 0xE9u}) {
      rt::GlyphBitmap bm;
      face->Render(face->Glyph(c), face->ScaleForPixelHeight(20), 100, 100, bm);
    }
  }
  EXPECT_GT(refused, 10);
}

}  // namespace
