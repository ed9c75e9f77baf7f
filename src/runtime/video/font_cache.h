#pragma once
// Glyphs rasterised on demand into RGBA atlas pages (white with coverage in
// alpha). A glyph missing from a font is taken from another font file of the
// table that has it, so Hangul and Cyrillic always show; a font file that
// cannot be read is replaced by the first one of the table that can.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rt {

class FontFace;

struct Glyph {
  int page = -1;  // -1: nothing to draw (a space)
  int x = 0, y = 0, w = 0, h = 0;
  float xoff = 0, yoff = 0;  // from the pen on the baseline to the bitmap's top-left
  float advance = 0;
};

struct FontMetrics {
  float ascent = 0, line_height = 0;
};

class FontCache {
 public:
  static constexpr int kPageSize = 1024;

  explicit FontCache(std::string data_dir);
  ~FontCache();

  // Metrics of a font name; an unknown name uses DebugFont (logged once).
  // False when no font file at all can be read.
  bool Metrics(std::string_view font, FontMetrics& out);
  const Glyph& Get(std::string_view font, uint32_t codepoint);

  struct Page {
    std::vector<uint8_t> rgba;
    bool dirty = true;
  };
  const std::vector<Page>& Pages() const { return pages_; }
  void MarkClean(size_t page) { pages_[page].dirty = false; }

 private:
  struct Font;
  Font* Resolve(std::string_view name);
  // The face of a font file; null (logged once) when the file cannot be read.
  const FontFace* LoadFace(const std::string& file);
  // The face a font file's fonts are drawn with: its own, or the fallback
  // chosen when it could not be read.
  const FontFace* FaceFor(const std::string& file);
  Glyph Rasterise(Font& f, uint32_t cp);
  bool Place(int w, int h, int& page, int& x, int& y);

  std::string data_dir_;
  std::map<std::string, std::unique_ptr<FontFace>, std::less<>>
      faces_;                                                        // by file; null: unreadable
  std::map<std::string, const FontFace*, std::less<>> fallback_;     // by unreadable file
  std::map<std::string, std::unique_ptr<Font>, std::less<>> fonts_;  // by font name
  std::vector<Page> pages_;
  int shelf_x_ = 0, shelf_y_ = 0, shelf_h_ = 0;
};

// Decodes UTF-8; bad bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view s);

}  // namespace rt
