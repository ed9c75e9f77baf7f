/*
 * Reads a TrueType font from memory and turns code points into glyph numbers, advances and
 * coverage bitmaps. Open checks the table directory and the table sizes and keeps the tables as
 * spans of offsets into bytes_; the later lookups rely on those checks. Glyph searches the
 * character map Open chose. Render decodes a glyph's outline, recursing through composites,
 * converts it to stb_truetype vertices and rasterises them. Reads are bounds-checked, so damaged
 * data ends in 0 or false.
 */
#include "runtime/video/font_face.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>

namespace rt {

namespace {

// Packs four characters the way U32 reads them from the file, so a tag compares as one integer.
constexpr uint32_t Tag(const char (&s)[5]) {
  return uint32_t(uint8_t(s[0])) << 24 | uint32_t(uint8_t(s[1])) << 16 |
         uint32_t(uint8_t(s[2])) << 8 | uint32_t(uint8_t(s[3]));
}

// Limits that no font of the game comes near; they bound the work a damaged
// record can ask for.
constexpr int kMaxComponentDepth = 8;
constexpr int kMaxGlyphRecords = 256;  // glyph records one outline may visit
constexpr size_t kMaxOutlinePoints = 1 << 16;

// A component's scale and offset can push a point past the 16 bits a vertex holds, and casting an
// out-of-range float is undefined, so the value is capped first.
short ClampShort(float v) {
  if (!(v > -32768.f)) return -32768;  // NaN too
  if (v > 32767.f) return 32767;
  return static_cast<short>(std::lround(v));
}

// The on-curve point implied between two off-curve ones, in whole font units.
float Mid(float a, float b) { return std::floor((a + b) / 2); }

stbtt_vertex MakeVertex(unsigned char type, float x, float y, float cx = 0, float cy = 0) {
  stbtt_vertex v{};
  v.type = type;
  v.x = ClampShort(x);
  v.y = ClampShort(y);
  v.cx = ClampShort(cx);
  v.cy = ClampShort(cy);
  return v;
}

}  // namespace

uint16_t FontFace::U16(Span t, size_t at) const {
  // Subtracting after the first test avoids a sum that could wrap. In a 10-byte table, offset 9
  // leaves one byte and reads as 0.
  if (at > t.len || t.len - at < 2) return 0;
  const uint8_t* p = bytes_.data() + t.off + at;
  return static_cast<uint16_t>(p[0] << 8 | p[1]);
}

uint32_t FontFace::U32(Span t, size_t at) const {
  if (at > t.len || t.len - at < 4) return 0;
  const uint8_t* p = bytes_.data() + t.off + at;
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

// Returns null on failure and, when why is given, a reason phrased to follow the file's name in a
// log line.
std::unique_ptr<FontFace> FontFace::Open(std::vector<uint8_t> bytes, std::string* why) {
  auto fail = [&](const std::string& reason) {
    if (why) *why = reason;
    return std::unique_ptr<FontFace>();
  };
  std::unique_ptr<FontFace> f(new FontFace());
  f->bytes_ = std::move(bytes);
  const Span all{0, f->bytes_.size()};
  if (all.len < 12) return fail("too short to be a font");
  const uint32_t version = f->U32(all, 0);
  if (version == Tag("OTTO")) return fail("has PostScript outlines, which are not drawn");
  if (version == Tag("ttcf")) return fail("is a font collection, which is not read");
  if (version != 0x00010000u && version != Tag("true")) return fail("is not a TrueType font");

  const size_t tables = f->U16(all, 4);
  // The directory has a 12-byte header and 16 bytes a record, so 10 tables need 172 bytes. The
  // length test above keeps the subtraction from wrapping.
  if (all.len - 12 < tables * 16) return fail("is cut short in its table directory");
  struct Want {
    uint32_t tag;
    Span* span;
    size_t least;
  };
  const Want wants[] = {{Tag("head"), &f->head_, 54}, {Tag("hhea"), &f->hhea_, 36},
                        {Tag("maxp"), nullptr, 6},    {Tag("hmtx"), &f->hmtx_, 0},
                        {Tag("loca"), &f->loca_, 0},  {Tag("glyf"), &f->glyf_, 0},
                        {Tag("cmap"), &f->cmap_, 4}};
  Span maxp;
  for (const Want& w : wants) {
    // The maxp table is read just in this function, so its span stays local.
    Span* dst = w.span ? w.span : &maxp;
    bool found = false;
    for (size_t i = 0; i < tables && !found; ++i) {
      const size_t rec = 12 + 16 * i;
      if (f->U32(all, rec) != w.tag) continue;
      const size_t off = f->U32(all, rec + 8), len = f->U32(all, rec + 12);
      // Checked here once, so that bytes_.data() plus a span's offset and a position inside the
      // span stays within the file.
      if (off > all.len || all.len - off < len) return fail("is cut short in a table");
      if (len < w.least) return fail("has a table too short for its kind");
      *dst = {off, len};
      found = true;
    }
    if (!found) return fail("lacks a table a TrueType font needs");
  }

  const int loca_format = static_cast<int16_t>(f->U16(f->head_, 50));
  if (loca_format != 0 && loca_format != 1) return fail("has an unknown glyph index format");
  f->long_loca_ = loca_format == 1;
  f->num_glyphs_ = f->U16(maxp, 4);
  if (f->num_glyphs_ == 0) return fail("has no glyphs");
  f->ascent_ = static_cast<int16_t>(f->U16(f->hhea_, 4));
  f->descent_ = static_cast<int16_t>(f->U16(f->hhea_, 6));
  f->line_gap_ = static_cast<int16_t>(f->U16(f->hhea_, 8));
  // ScaleForPixelHeight divides by this height.
  if (f->ascent_ - f->descent_ <= 0) return fail("has no height between ascent and descent");
  // Advance indexes with num_hmetrics_ - 1, so the count must be at least 1 and at most the number
  // of glyphs.
  f->num_hmetrics_ = std::min<int>(f->U16(f->hhea_, 34), f->num_glyphs_);
  if (f->num_hmetrics_ == 0) return fail("has no glyph advances");
  // Full records take 4 bytes and the glyphs after them 2: 100 glyphs with 90 full records need
  // 380 bytes.
  if (f->hmtx_.len < 4 * size_t(f->num_hmetrics_) + 2 * size_t(f->num_glyphs_ - f->num_hmetrics_))
    return fail("has fewer glyph advances than glyphs");
  // One entry more than there are glyphs, because a glyph's data ends where the next one's begins.
  if (f->loca_.len < (size_t(f->num_glyphs_) + 1) * (f->long_loca_ ? 4 : 2))
    return fail("has fewer glyph places than glyphs");

  // The Unicode character map: the full-range form first, then the basic one.
  const size_t maps = f->U16(f->cmap_, 2);
  int best = 0;
  for (size_t i = 0; i < maps; ++i) {
    const size_t rec = 4 + 8 * i;
    if (rec + 8 > f->cmap_.len) break;
    const int platform = f->U16(f->cmap_, rec), encoding = f->U16(f->cmap_, rec + 2);
    const size_t sub = f->U32(f->cmap_, rec + 4);
    const bool unicode = platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10));
    // The bound also keeps cmap_.len - cmap_sub_ in Glyph from wrapping.
    if (!unicode || sub + 4 > f->cmap_.len) continue;
    const int format = f->U16(f->cmap_, sub);
    const int rank = format == 12 ? 2 : format == 4 ? 1 : 0;
    // Strictly greater, so the first of several equal maps is kept; unsupported formats rank 0 and
    // are never chosen.
    if (rank > best) {
      best = rank;
      f->cmap_format_ = format;
      f->cmap_sub_ = sub;
    }
  }
  if (best == 0) return fail("has no Unicode character map");
  return f;
}

// Returns 0, the font's missing-glyph number, for a code point the map does not cover or a result
// past the glyph count.
int FontFace::Glyph(uint32_t cp) const {
  const Span t{cmap_.off + cmap_sub_, cmap_.len - cmap_sub_};
  uint32_t glyph = 0;
  if (cmap_format_ == 4) {
    if (cp > 0xFFFF) return 0;
    // The file stores twice the segment count. Four parallel arrays follow, with two unused bytes
    // after the first: for 3 segments the ends start at 14, starts at 22, deltas at 28 and ranges
    // at 34.
    const size_t segs = U16(t, 6) / 2;
    const size_t ends = 14, starts = 16 + 2 * segs, deltas = starts + 2 * segs,
                 ranges = deltas + 2 * segs;
    // The first segment whose end is at or past the code point.
    size_t lo = 0, hi = segs;
    while (lo < hi) {
      const size_t mid = (lo + hi) / 2;
      if (U16(t, ends + 2 * mid) < cp)
        lo = mid + 1;
      else
        hi = mid;
    }
    if (lo == segs) return 0;
    const uint32_t start = U16(t, starts + 2 * lo);
    // The code point can fall in the gap before the segment found.
    if (cp < start || cp > U16(t, ends + 2 * lo)) return 0;
    const uint16_t delta = U16(t, deltas + 2 * lo), range = U16(t, ranges + 2 * lo);
    if (range == 0) {
      // The delta works modulo 65536, which lets it be negative: 0x41 plus 0xFFE3 gives 0x24.
      glyph = (cp + delta) & 0xFFFF;
    } else {
      // A range offset counts in bytes from its own position in the ranges array. For segment 1,
      // offset 8 and the third character of the segment, the read is at ranges + 2 + 8 + 4.
      glyph = U16(t, ranges + 2 * lo + range + 2 * (cp - start));
      if (glyph != 0) glyph = (glyph + delta) & 0xFFFF;
    }
  } else if (cmap_format_ == 12) {
    // The stated group count is cut to what fits in the table after its 16-byte header, at 12
    // bytes a group.
    const size_t groups = std::min<size_t>(U32(t, 12), t.len < 16 ? 0 : (t.len - 16) / 12);
    size_t lo = 0, hi = groups;
    while (lo < hi) {
      const size_t mid = (lo + hi) / 2;
      const size_t g = 16 + 12 * mid;
      if (U32(t, g + 4) < cp) {
        lo = mid + 1;
      } else if (U32(t, g) > cp) {
        hi = mid;
      } else {
        // Glyph numbers run on through a group: if it starts at U+AC00 with glyph 500, U+AC05 is
        // glyph 505. The sum is 64-bit so a damaged start glyph cannot wrap into range.
        const uint64_t found = uint64_t(U32(t, g + 8)) + (cp - U32(t, g));
        glyph = found < uint64_t(num_glyphs_) ? static_cast<uint32_t>(found) : 0;
        break;
      }
    }
  }
  return glyph < uint32_t(num_glyphs_) ? static_cast<int>(glyph) : 0;
}

// Maps the distance from ascent to descent, not the em square, to px: ascent 1900 and descent -500
// at 24 pixels give 0.01.
float FontFace::ScaleForPixelHeight(float px) const {
  return px / static_cast<float>(ascent_ - descent_);
}

// Gives the advance in font units. Glyphs past the last full record share its advance, as in
// fixed-width fonts.
int FontFace::Advance(int glyph) const {
  if (glyph < 0 || glyph >= num_glyphs_) return 0;
  const size_t at = glyph < num_hmetrics_ ? size_t(glyph) : size_t(num_hmetrics_ - 1);
  return U16(hmtx_, 4 * at);
}

bool FontFace::GlyphRecord(int glyph, Span& out) const {
  if (glyph < 0 || glyph >= num_glyphs_) return false;
  const size_t g = static_cast<size_t>(glyph);
  // The short format stores half the offset, so a stored 150 means byte 300.
  const size_t start = long_loca_ ? U32(loca_, 4 * g) : size_t(U16(loca_, 2 * g)) * 2;
  const size_t end = long_loca_ ? U32(loca_, 4 * g + 4) : size_t(U16(loca_, 2 * g + 2)) * 2;
  // Rejecting start > end keeps the length below from wrapping; equal values are valid and mean a
  // glyph without an outline.
  if (start > end || end > glyf_.len) return false;
  out = {glyf_.off + start, end - start};
  return true;
}

bool FontFace::Decode(int glyph, int depth, std::vector<int>& stack, Budget& budget,
                      Outline& out) const {
  // The record count is shared by the whole outline, the depth is per branch. Depth alone would
  // not do: composites naming ten parts each, eight levels deep, would ask for a hundred million
  // records.
  if (++budget.glyphs > kMaxGlyphRecords || depth > kMaxComponentDepth) return false;
  // The stack holds the composites now being decoded, so a glyph may appear twice side by side but
  // not inside itself.
  if (std::find(stack.begin(), stack.end(), glyph) != stack.end()) return false;  // a cycle
  Span g;
  if (!GlyphRecord(glyph, g)) return false;
  if (g.len == 0) return true;  // no outline
  if (g.len < 10) return false;
  // A negative contour count marks a composite glyph.
  const int contours = static_cast<int16_t>(U16(g, 0));
  if (contours >= 0) return DecodeSimple(g, out);
  stack.push_back(glyph);
  const bool ok = DecodeComposite(g, depth, stack, budget, out);
  stack.pop_back();
  return ok;
}

bool FontFace::DecodeSimple(Span g, Outline& out) const {
  const size_t contours = U16(g, 0);
  if (contours == 0) return true;
  std::vector<size_t> ends(contours);
  for (size_t i = 0; i < contours; ++i) {
    if (10 + 2 * i + 2 > g.len) return false;
    // The file gives the index of a contour's last point; adding 1 makes it an exclusive end.
    ends[i] = size_t(U16(g, 10 + 2 * i)) + 1;
    // Ends that never fall make the last one the total point count and keep the contours in order.
    // Equal ends are an empty contour, which Render skips.
    if (i > 0 && ends[i] < ends[i - 1]) return false;
  }
  const size_t n = ends.back();
  if (out.points.size() + n > kMaxOutlinePoints) return false;
  size_t p = 10 + 2 * contours;
  if (p + 2 > g.len) return false;
  // May land past the record; byte_at then refuses the first read.
  p += 2 + U16(g, p);  // skip the hinting instructions
  const uint8_t* b = bytes_.data() + g.off;
  auto byte_at = [&](size_t at, uint8_t& v) {
    if (at >= g.len) return false;
    v = b[at];
    return true;
  };

  std::vector<uint8_t> flags(n);
  for (size_t i = 0; i < n;) {
    uint8_t f = 0, repeat = 0;
    if (!byte_at(p++, f)) return false;
    if ((f & 8) && !byte_at(p++, repeat)) return false;
    // The repeat byte counts extra copies, so 3 fills four points. The i < n test stops a run that
    // goes beyond the last point.
    for (size_t k = 0; k <= repeat && i < n; ++k) flags[i++] = f;
  }
  // x then y: a short delta with its sign in a flag, a repeat, or a word.
  std::vector<int32_t> xs(n), ys(n);
  for (int axis = 0; axis < 2; ++axis) {
    const uint8_t short_bit = axis == 0 ? 2 : 4, same_bit = axis == 0 ? 16 : 32;
    std::vector<int32_t>& v = axis == 0 ? xs : ys;
    // Each axis starts from 0, while p runs on, since the y data follows the x data. Deltas add
    // up: from 100, a short byte of 5 without same_bit gives 95, and a point with same_bit alone
    // stays at 95.
    int32_t at = 0;
    for (size_t i = 0; i < n; ++i) {
      const uint8_t f = flags[i];
      if (f & short_bit) {
        uint8_t d = 0;
        if (!byte_at(p++, d)) return false;
        at += (f & same_bit) ? d : -int32_t(d);
      } else if (!(f & same_bit)) {
        if (p + 2 > g.len) return false;
        at += static_cast<int16_t>(U16(g, p));
        p += 2;
      }
      v[i] = at;
    }
  }
  const size_t base = out.points.size();
  for (size_t i = 0; i < n; ++i)
    out.points.push_back({float(xs[i]), float(ys[i]), (flags[i] & 1) != 0});
  for (size_t e : ends) out.ends.push_back(base + e);
  return true;
}

// Walks the component records while kMore is set, decoding each part through Decode and appending
// it, transformed, to out. A part that fails makes the whole glyph fail.
bool FontFace::DecodeComposite(Span g, int depth, std::vector<int>& stack, Budget& budget,
                               Outline& out) const {
  constexpr uint16_t kWords = 1, kXyValues = 2, kScale = 8, kMore = 0x20, kXyScale = 0x40,
                     kTwoByTwo = 0x80;
  auto f2dot14 = [&](size_t at) { return static_cast<int16_t>(U16(g, at)) / 16384.f; };
  size_t p = 10;
  uint16_t flags = 0;
  do {
    if (p + 4 > g.len) return false;
    flags = U16(g, p);
    const int component = U16(g, p + 2);
    p += 4;
    float dx = 0, dy = 0;
    if (flags & kWords) {
      if (p + 4 > g.len) return false;
      dx = static_cast<int16_t>(U16(g, p));
      dy = static_cast<int16_t>(U16(g, p + 2));
      p += 4;
    } else {
      if (p + 2 > g.len) return false;
      // Byte offsets are signed too: 0xFF moves by -1.
      dx = static_cast<int8_t>(bytes_[g.off + p]);
      dy = static_cast<int8_t>(bytes_[g.off + p + 1]);
      p += 2;
    }
    if (!(flags & kXyValues)) dx = dy = 0;  // point matching is not supported
    float a = 1, b = 0, c = 0, d = 1;
    // The scale flags exclude one another; if several are set, the first in this order decides
    // both the size and the reading below.
    size_t need = (flags & kScale) ? 2 : (flags & kXyScale) ? 4 : (flags & kTwoByTwo) ? 8 : 0;
    if (p + need > g.len) return false;
    if (flags & kScale) {
      // Fixed point with 14 fraction bits: 0x2000 is 8192 / 16384, or 0.5.
      a = d = f2dot14(p);
    } else if (flags & kXyScale) {
      a = f2dot14(p);
      d = f2dot14(p + 2);
    } else if (flags & kTwoByTwo) {
      a = f2dot14(p);
      b = f2dot14(p + 2);
      c = f2dot14(p + 4);
      d = f2dot14(p + 6);
    }
    p += need;
    // Collected apart so the matrix touches just this part's points, nested parts included, and
    // not those already in out.
    Outline part;
    if (!Decode(component, depth + 1, stack, budget, part)) return false;
    if (out.points.size() + part.points.size() > kMaxOutlinePoints) return false;
    const size_t base = out.points.size();
    // The offset is added after scaling and is not scaled itself: x 100 at scale 0.5 with dx 30
    // lands at 80.
    for (const Point& q : part.points)
      out.points.push_back({a * q.x + c * q.y + dx, b * q.x + d * q.y + dy, q.on});
    // The part's ends count from its own first point: after 12 earlier points, an end of 4 becomes
    // 16.
    for (size_t e : part.ends) out.ends.push_back(base + e);
  } while (flags & kMore);
  return true;
}

// Returns false when there is nothing to draw. It can also return true with a size but empty
// cover, when the bitmap would exceed max_w or max_h, so callers must test cover as well.
bool FontFace::Render(int glyph, float scale, int max_w, int max_h, GlyphBitmap& out) const {
  out = GlyphBitmap{};
  // Font sizes are a few dozen pixels; anything else is a caller's mistake.
  if (!(scale > 0 && scale < 1024)) return false;
  Outline o;
  std::vector<int> stack;
  Budget budget;
  if (!Decode(glyph, 0, stack, budget, o) || o.points.empty()) return false;

  // Contours of on- and off-curve points into moves, lines and quadratic
  // curves; two off-curve points in a row imply an on-curve one between them.
  std::vector<stbtt_vertex> v;
  v.reserve(o.points.size() * 2);
  size_t begin = 0;
  for (size_t end : o.ends) {
    if (end <= begin) continue;
    const Point* c = o.points.data() + begin;
    const size_t n = end - begin;
    begin = end;
    // Start at an on-curve point, or between the last and first points when
    // every point is off the curve; then visit the others in order and
    // close at the start.
    size_t first = 0;
    while (first < n && !c[first].on) ++first;
    Point start;
    size_t visits = n - 1;
    if (first < n) {
      start = c[first];
    } else {
      start = {Mid(c[0].x, c[n - 1].x), Mid(c[0].y, c[n - 1].y), true};
      // Makes the walk below begin at point 0 and take in all n points, since the start is an
      // extra point between the last and the first.
      first = n - 1;
      visits = n;
    }
    v.push_back(MakeVertex(STBTT_vmove, start.x, start.y));
    bool have_ctrl = false;
    Point ctrl{};
    // The extra last pass returns to the start, closing the contour with a curve if a control
    // point is still pending. With 4 points and first 1, the order is 2, 3, 0, then the start.
    for (size_t k = 1; k <= visits + 1; ++k) {
      const Point& q = k > visits ? start : c[(first + k) % n];
      const bool on = k > visits || q.on;
      if (on) {
        v.push_back(have_ctrl ? MakeVertex(STBTT_vcurve, q.x, q.y, ctrl.x, ctrl.y)
                              : MakeVertex(STBTT_vline, q.x, q.y));
        have_ctrl = false;
      } else {
        // Ends the pending curve halfway: controls at x 10 and 21 meet at 15, and the second
        // becomes the new pending control.
        if (have_ctrl)
          v.push_back(MakeVertex(STBTT_vcurve, Mid(ctrl.x, q.x), Mid(ctrl.y, q.y), ctrl.x, ctrl.y));
        ctrl = q;
        have_ctrl = true;
      }
    }
  }
  if (v.empty()) return false;

  // The box over every point the rasteriser is given, control points too, so
  // nothing it draws falls outside the bitmap.
  int minx = 32767, miny = 32767, maxx = -32768, maxy = -32768;
  for (const stbtt_vertex& q : v) {
    // Moves and lines carry a control point of 0, which would drag the box to the origin, so it
    // counts for curves alone.
    minx = std::min<int>({minx, q.x, q.type == STBTT_vcurve ? q.cx : q.x});
    maxx = std::max<int>({maxx, q.x, q.type == STBTT_vcurve ? q.cx : q.x});
    miny = std::min<int>({miny, q.y, q.type == STBTT_vcurve ? q.cy : q.y});
    maxy = std::max<int>({maxy, q.y, q.type == STBTT_vcurve ? q.cy : q.y});
  }
  const float x0 = std::floor(minx * scale), x1 = std::ceil(maxx * scale);
  // Font y points up and bitmap y down, so the highest point gives the top row. At scale 0.01, y
  // from -200 to 700 gives y0 -7, y1 2 and a height of 9.
  const float y0 = std::floor(-maxy * scale), y1 = std::ceil(-miny * scale);
  out.x0 = static_cast<int>(x0);
  out.y0 = static_cast<int>(y0);
  out.w = static_cast<int>(x1 - x0);
  out.h = static_cast<int>(y1 - y0);
  if (out.w <= 0 || out.h <= 0) return false;
  if (out.w > max_w || out.h > max_h) return true;
  out.cover.assign(size_t(out.w) * size_t(out.h), 0);
  // The row stride equals the width, so cover is tightly packed, as FontCache's row copy expects.
  stbtt__bitmap bitmap{out.w, out.h, out.w, out.cover.data()};
  // The 0.35 is the curve flatness in pixels. Passing x0 and y0 puts the box's corner at pixel 0,
  // 0, and the 1 flips y to match the box.
  stbtt_Rasterize(&bitmap, 0.35f, v.data(), static_cast<int>(v.size()), scale, scale, 0, 0, out.x0,
                  out.y0, 1, nullptr);
  return true;
}

}  // namespace rt
