// The font reader on any bytes: open, map characters, measure and rasterise
// a few glyphs as the font cache does.
#include "fuzz_support.h"
#include "runtime/video/font_cache.h"
#include "runtime/video/font_face.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string why;
  const auto face = rt::FontFace::Open(fuzz::Bytes(data, size), &why);
  if (!face) {
    fuzz::Check(!why.empty(), "a refusal says why");
    return 0;
  }
  // Characters the game draws (Latin, Hangul, Cyrillic, the '?' fallback),
  // then the first few glyph records whatever the character map says.
  constexpr uint32_t kChars[] = {'A', 'g', '?', ' ', 0xE9, 0xD55C, 0x416, 0x1F600};
  std::vector<int> glyphs = {0, 1, 2, 3};
  for (uint32_t c : kChars) {
    const int g = face->Glyph(c);
    fuzz::Check(g >= 0 && g < face->GlyphCount(), "a mapped glyph exists");
    glyphs.push_back(g);
  }
  const float scale = face->ScaleForPixelHeight(24);
  for (int g : glyphs) {
    (void)face->Advance(g);
    rt::GlyphBitmap bm;
    constexpr int kMaxW = rt::FontCache::kDefaultPageWidth - 2;
    constexpr int kMaxH = rt::FontCache::kDefaultPageHeight - 2;
    if (face->Render(g, scale, kMaxW, kMaxH, bm) && !bm.cover.empty())
      fuzz::Check(bm.w > 0 && bm.h > 0 && bm.w <= kMaxW && bm.h <= kMaxH &&
                      bm.cover.size() == size_t(bm.w) * size_t(bm.h),
                  "a drawn glyph fits its box");
  }
  return 0;
}
