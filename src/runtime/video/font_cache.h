#pragma once
// Glyphs rasterised on demand into glyph pages that hold the coverage of
// each texel (drawn as white with that alpha). A glyph missing from a font is
// taken from another font file of the table that has it, so Hangul and
// Cyrillic always show; a font file that cannot be read is replaced by the
// first one of the table that can. Each page opens with a small fully
// covered block, a white texel that untextured shapes can sample so they
// batch with text.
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
  static constexpr int kDefaultPageWidth = 2048, kDefaultPageHeight = 512;
  // The covered block at the top-left of every page: texels 1..4 each way.
  static constexpr int kWhiteBlock = 4;

  explicit FontCache(std::string data_dir, int page_width = kDefaultPageWidth,
                     int page_height = kDefaultPageHeight);
  ~FontCache();
  int PageWidth() const { return page_w_; }
  int PageHeight() const { return page_h_; }
  // The middle of the white block, in page pixels.
  static constexpr double kWhiteTexel = 1 + kWhiteBlock / 2.0;

  // Metrics of a font name; an unknown name uses DebugFont (logged once).
  // False when no font file at all can be read.
  bool Metrics(std::string_view font, FontMetrics& out);
  const Glyph& Get(std::string_view font, uint32_t codepoint);
  // Makes the first page (with its white block) if there is none yet.
  void EnsureFirstPage() {
    if (pages_.empty()) NewPage();
  }

  // A page's coverage, one byte a texel, rows from the top, and the
  // rectangle changed since the backend last took it (empty when clean).
  struct Page {
    std::vector<uint8_t> coverage;
    int dirty_x0 = 0, dirty_y0 = 0, dirty_x1 = 0, dirty_y1 = 0;
    bool Dirty() const { return dirty_x1 > dirty_x0 && dirty_y1 > dirty_y0; }
  };
  const std::vector<Page>& Pages() const { return pages_; }
  void MarkClean(size_t page) {
    Page& p = pages_[page];
    p.dirty_x0 = p.dirty_y0 = p.dirty_x1 = p.dirty_y1 = 0;
  }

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
  void NewPage();
  static void AddDirty(Page& p, int x0, int y0, int x1, int y1);

  std::string data_dir_;
  int page_w_, page_h_;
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
