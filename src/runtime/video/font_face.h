#pragma once
// A TrueType font face read from a file's bytes. Every table, offset and
// glyph record is checked against the bytes before it is used, so a
// truncated, damaged or hostile file gives a refusal or an empty glyph, never
// a read outside the file. Outlines are decoded here and only the finished
// points are handed to stb_truetype's rasteriser.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rt {

struct GlyphBitmap {
  int x0 = 0, y0 = 0;  // top-left of the bitmap from the pen on the baseline
  int w = 0, h = 0;
  std::vector<uint8_t> cover;  // w * h coverage bytes; empty when not drawn
};

class FontFace {
 public:
  // Null, with the reason in *why, when the bytes are not a TrueType font
  // this game can draw (PostScript outlines and collections are refused).
  static std::unique_ptr<FontFace> Open(std::vector<uint8_t> bytes, std::string* why);

  // The glyph of a code point; 0 (the font's missing-glyph box) when none.
  int Glyph(uint32_t codepoint) const;
  int GlyphCount() const { return num_glyphs_; }
  // Font units to pixels for a font whose ascent-to-descent is px.
  float ScaleForPixelHeight(float px) const;
  int Ascent() const { return ascent_; }
  int Descent() const { return descent_; }
  int LineGap() const { return line_gap_; }
  // Advance width in font units.
  int Advance(int glyph) const;
  // Rasterises a glyph at a scale. The box is always filled in; the coverage
  // only when the box fits max_w by max_h. False when the glyph has no
  // outline (a space) or its record is damaged.
  bool Render(int glyph, float scale, int max_w, int max_h, GlyphBitmap& out) const;

 private:
  struct Span {
    size_t off = 0, len = 0;
  };
  struct Point {
    float x, y;
    bool on;
  };
  struct Outline {
    std::vector<Point> points;
    std::vector<size_t> ends;  // one past the last point of each contour
  };
  struct Budget {
    int glyphs = 0;  // glyph records visited for one outline
  };

  FontFace() = default;
  uint16_t U16(Span t, size_t at) const;
  uint32_t U32(Span t, size_t at) const;
  bool GlyphRecord(int glyph, Span& out) const;
  bool Decode(int glyph, int depth, std::vector<int>& stack, Budget& budget, Outline& out) const;
  bool DecodeSimple(Span g, Outline& out) const;
  bool DecodeComposite(Span g, int depth, std::vector<int>& stack, Budget& budget,
                       Outline& out) const;

  std::vector<uint8_t> bytes_;
  Span head_, hhea_, hmtx_, loca_, glyf_, cmap_;
  int num_glyphs_ = 0, num_hmetrics_ = 0;
  bool long_loca_ = false;
  int ascent_ = 0, descent_ = 0, line_gap_ = 0;
  int cmap_format_ = 0;  // 4 or 12
  size_t cmap_sub_ = 0;  // offset of the chosen subtable inside cmap
};

}  // namespace rt
