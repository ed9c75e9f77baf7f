/*
 * Turns a font name and a code point into a glyph packed in a shared coverage page. Get resolves
 * the name to a font backed by a loaded face, and rasterises a code point the first time it is
 * asked for; later calls are map lookups. Place packs bitmaps left to right on shelves of the last
 * page and opens a new page when the height runs out. Each change widens that page's dirty
 * rectangle, which stays until MarkClean.
 */
#include "runtime/video/font_cache.h"

#include <algorithm>
#include <cmath>

#include "runtime/files/files.h"
#include "runtime/log.h"
#include "runtime/video/font_face.h"
#include "runtime/video/fonts.h"

namespace rt {

struct FontCache::Font {
  const FontFace* face = nullptr;
  float px = 16, scale = 1;
  FontMetrics metrics;
  std::unordered_map<uint32_t, Glyph> glyphs;
};

FontCache::FontCache(std::string data_dir, int page_width, int page_height)
    : data_dir_(std::move(data_dir)),
      page_w_(std::max(page_width, 16)),
      page_h_(std::max(page_height, 16)) {}
FontCache::~FontCache() = default;

const FontFace* FontCache::LoadFace(const std::string& file) {
  auto it = faces_.find(file);
  if (it != faces_.end()) return it->second.get();
  std::unique_ptr<FontFace> face;
  std::string why = "is missing or unreadable";
  if (auto bytes = ReadFileBytes(data_dir_ + "/" + file, false))
    face = FontFace::Open(std::move(*bytes), &why);
  const FontFace* out = face.get();
  // The entry, null or not, goes in before the search below. That search calls LoadFace again for
  // other files, and if one of those is broken too, its own search finds this null entry instead
  // of recursing forever.
  faces_.emplace(file, std::move(face));
  if (!out) {
    // Its fonts are drawn with the first file of the table that reads.
    const FontFace* other = nullptr;
    std::string other_file;
    for (const FontInfo& info : InstalledFonts()) {
      if (info.file == file) continue;
      if ((other = LoadFace(std::string(info.file)))) {
        other_file = info.file;
        break;
      }
    }
    LogWarning("video: the font file " + file + " " + why +
               (other ? "; its fonts are drawn with " + other_file : "; its fonts are not drawn"));
    fallback_[file] = other;
  }
  return out;
}

const FontFace* FontCache::FaceFor(const std::string& file) {
  if (const FontFace* face = LoadFace(file)) return face;
  auto it = fallback_.find(file);
  return it == fallback_.end() ? nullptr : it->second;
}

FontCache::Font* FontCache::Resolve(std::string_view name) {
  auto it = fonts_.find(name);
  if (it != fonts_.end()) return it->second.get();
  const FontInfo* info = FindFont(name);
  if (!info) {
    LogWarning("video: unknown font " + std::string(name) + "; using DebugFont");
    info = FindFont("DebugFont");
    if (!info && !InstalledFonts().empty()) info = &InstalledFonts()[0];
  }
  std::unique_ptr<Font> f;
  if (info) {
    if (const FontFace* face = FaceFor(std::string(info->file))) {
      f = std::make_unique<Font>();
      f->face = face;
      f->px = static_cast<float>(info->size);
      f->scale = face->ScaleForPixelHeight(f->px);
      f->metrics.ascent = face->Ascent() * f->scale;
      // Descent is negative below the baseline, hence the subtraction. Ascent 800, descent -200
      // and gap 100 at 16 pixels give scale 0.016, ascent 12.8 and line height 17.6.
      f->metrics.line_height = (face->Ascent() - face->Descent() + face->LineGap()) * f->scale;
    }
  }
  Font* out = f.get();
  // A null font is stored as well, so a name that cannot be drawn is not looked up and logged
  // again.
  fonts_.emplace(std::string(name), std::move(f));
  return out;
}

bool FontCache::Metrics(std::string_view font, FontMetrics& out) {
  Font* f = Resolve(font);
  if (!f) return false;
  out = f->metrics;
  return true;
}

void FontCache::AddDirty(Page& p, int x0, int y0, int x1, int y1) {
  // A clean page has a rectangle of zeros; merging with it would stretch the new one to the
  // corner, so it is replaced instead.
  if (!p.Dirty()) {
    p.dirty_x0 = x0, p.dirty_y0 = y0, p.dirty_x1 = x1, p.dirty_y1 = y1;
    return;
  }
  p.dirty_x0 = std::min(p.dirty_x0, x0);
  p.dirty_y0 = std::min(p.dirty_y0, y0);
  p.dirty_x1 = std::max(p.dirty_x1, x1);
  p.dirty_y1 = std::max(p.dirty_y1, y1);
}

void FontCache::NewPage() {
  Page p;
  p.coverage.assign(size_t(page_w_) * size_t(page_h_), 0);
  for (int y = 1; y <= kWhiteBlock; ++y)
    for (int x = 1; x <= kWhiteBlock; ++x)
      p.coverage[size_t(y) * size_t(page_w_) + size_t(x)] = 255;
  // The whole page goes up once: the backend's texture starts undefined.
  AddDirty(p, 0, 0, page_w_, page_h_);
  pages_.push_back(std::move(p));
  // The first shelf starts right of the white block.
  shelf_x_ = kWhiteBlock + 2;
  shelf_y_ = 1;
  // Counting the block's height keeps the next shelf below it even when the glyphs beside it are
  // shorter.
  shelf_h_ = kWhiteBlock;
}

bool FontCache::Place(int w, int h, int& page, int& x, int& y) {
  if (w + 2 > page_w_ || h + 2 > page_h_) return false;
  if (pages_.empty()) NewPage();
  // One texel is kept free after each glyph so neighbours do not bleed into each other under
  // filtering. On a 2048 wide page a 20 wide glyph still fits at x 2027, but at 2028 it starts a
  // new shelf.
  if (shelf_x_ + w + 1 > page_w_) {
    shelf_x_ = 1;
    shelf_y_ += shelf_h_ + 1;
    shelf_h_ = 0;
  }
  if (shelf_y_ + h + 1 > page_h_) NewPage();
  page = static_cast<int>(pages_.size()) - 1;
  x = shelf_x_;
  y = shelf_y_;
  shelf_x_ += w + 1;
  shelf_h_ = std::max(shelf_h_, h);
  return true;
}

Glyph FontCache::Rasterise(Font& f, uint32_t cp) {
  // The font's own face first, then any other face of the table that has it.
  const FontFace* face = f.face;
  int glyph = face->Glyph(cp);
  // Glyph 0 means the face lacks the character. Spaces and control codes, 32 and below, are not
  // searched for elsewhere.
  if (glyph == 0 && cp > 32) {
    face = nullptr;
    for (const FontInfo& info : InstalledFonts()) {
      const FontFace* other = LoadFace(std::string(info.file));
      if (other && (glyph = other->Glyph(cp)) != 0) {
        face = other;
        break;
      }
    }
    if (!face) {
      face = f.face;
      glyph = face->Glyph('?');
    }
  }
  // Computed from the face actually used, since a borrowed one has its own ascent and descent and
  // f.scale does not apply to it.
  const float scale = face->ScaleForPixelHeight(f.px);
  Glyph g;
  g.advance = face->Advance(glyph) * scale;
  GlyphBitmap bm;
  // The advance is already set, so a space or a glyph too large for a page still moves the pen.
  // The limits match the margin Place demands.
  if (!face->Render(glyph, scale, page_w_ - 2, page_h_ - 2, bm) || bm.cover.empty()) return g;
  int page = 0, px = 0, py = 0;
  if (!Place(bm.w, bm.h, page, px, py)) return g;
  Page& p = pages_[static_cast<size_t>(page)];
  for (int yy = 0; yy < bm.h; ++yy)
    std::copy_n(&bm.cover[size_t(yy) * size_t(bm.w)], bm.w,
                &p.coverage[size_t(py + yy) * size_t(page_w_) + size_t(px)]);
  AddDirty(p, px, py, px + bm.w, py + bm.h);
  g.page = page;
  g.x = px;
  g.y = py;
  g.w = bm.w;
  g.h = bm.h;
  g.xoff = static_cast<float>(bm.x0);
  g.yoff = static_cast<float>(bm.y0);
  return g;
}

const Glyph& FontCache::Get(std::string_view font, uint32_t codepoint) {
  // Page -1 and advance 0: draws nothing and leaves the pen where it is.
  static const Glyph kNone;
  Font* f = Resolve(font);
  if (!f) return kNone;
  auto it = f->glyphs.find(codepoint);
  if (it != f->glyphs.end()) return it->second;
  // The returned reference outlives later insertions, because unordered_map does not move its
  // elements.
  return f->glyphs.emplace(codepoint, Rasterise(*f, codepoint)).first->second;
}

std::u32string DecodeUtf8(std::string_view s) {
  std::u32string out;
  size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The number of continuation bytes the lead byte announces, -1 for a byte that cannot lead.
    const int n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    // Keeps the lead byte's payload bits. For C3 A9, n is 1 and the mask 1F, leaving 3; the loop
    // adds 29 to give E9.
    uint32_t cp = n <= 0 ? c : (c & (0x3Fu >> n));
    bool bad = n < 0 || i + static_cast<size_t>(n) >= s.size() + (n == 0 ? 1 : 0);
    for (int k = 1; !bad && k <= n; ++k) {
      const auto cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
      bad = (cc >> 6) != 2;
      cp = (cp << 6) | (cc & 0x3Fu);
    }
    if (bad) {
      out.push_back(0xFFFD);
      // Skips just one byte, so a good character right after a broken sequence is still decoded.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<size_t>(n) + 1;
  }
  return out;
}

}  // namespace rt
