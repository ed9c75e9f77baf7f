#include "runtime/video/font_cache.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>

#include "runtime/files/files.h"
#include "runtime/log.h"
#include "runtime/video/fonts.h"

namespace rt {

struct FontCache::Face {
  std::vector<uint8_t> bytes;
  stbtt_fontinfo info{};
  bool ok = false;
};

struct FontCache::Font {
  Face* face = nullptr;
  float px = 16, scale = 1;
  FontMetrics metrics;
  std::unordered_map<uint32_t, Glyph> glyphs;
};

FontCache::FontCache(std::string data_dir, int page_width, int page_height)
    : data_dir_(std::move(data_dir)),
      page_w_(std::max(page_width, 16)),
      page_h_(std::max(page_height, 16)) {}
FontCache::~FontCache() = default;

FontCache::Face* FontCache::LoadFace(const std::string& file) {
  auto it = faces_.find(file);
  if (it != faces_.end()) return it->second->ok ? it->second.get() : nullptr;
  auto face = std::make_unique<Face>();
  if (auto bytes = ReadFileBytes(data_dir_ + "/" + file, false)) {
    face->bytes = std::move(*bytes);
    const int offset = stbtt_GetFontOffsetForIndex(face->bytes.data(), 0);
    face->ok = offset >= 0 && stbtt_InitFont(&face->info, face->bytes.data(), offset) != 0;
  }
  if (!face->ok) LogWarning("video: cannot read the font file " + file);
  Face* out = face->ok ? face.get() : nullptr;
  faces_.emplace(file, std::move(face));
  return out;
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
    if (Face* face = LoadFace(std::string(info->file))) {
      f = std::make_unique<Font>();
      f->face = face;
      f->px = static_cast<float>(info->size);
      f->scale = stbtt_ScaleForPixelHeight(&face->info, f->px);
      int asc = 0, desc = 0, gap = 0;
      stbtt_GetFontVMetrics(&face->info, &asc, &desc, &gap);
      f->metrics.ascent = asc * f->scale;
      f->metrics.line_height = (asc - desc + gap) * f->scale;
    }
  }
  Font* out = f.get();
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
  shelf_h_ = kWhiteBlock;
}

bool FontCache::Place(int w, int h, int& page, int& x, int& y) {
  if (w + 2 > page_w_ || h + 2 > page_h_) return false;
  if (pages_.empty()) NewPage();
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
  Face* face = f.face;
  if (stbtt_FindGlyphIndex(&face->info, static_cast<int>(cp)) == 0 && cp > 32) {
    face = nullptr;
    for (const FontInfo& info : InstalledFonts()) {
      Face* other = LoadFace(std::string(info.file));
      if (other && stbtt_FindGlyphIndex(&other->info, static_cast<int>(cp)) != 0) {
        face = other;
        break;
      }
    }
    if (!face) {
      face = f.face;
      cp = '?';
    }
  }
  const float scale = stbtt_ScaleForPixelHeight(&face->info, f.px);
  Glyph g;
  int adv = 0, lsb = 0;
  stbtt_GetCodepointHMetrics(&face->info, static_cast<int>(cp), &adv, &lsb);
  g.advance = adv * scale;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetCodepointBitmapBox(&face->info, static_cast<int>(cp), scale, scale, &x0, &y0, &x1, &y1);
  const int w = x1 - x0, h = y1 - y0;
  if (w <= 0 || h <= 0) return g;
  int page = 0, px = 0, py = 0;
  if (!Place(w, h, page, px, py)) return g;
  Page& p = pages_[static_cast<size_t>(page)];
  stbtt_MakeCodepointBitmap(&face->info, &p.coverage[size_t(py) * size_t(page_w_) + size_t(px)], w,
                            h, page_w_, scale, scale, static_cast<int>(cp));
  AddDirty(p, px, py, px + w, py + h);
  g.page = page;
  g.x = px;
  g.y = py;
  g.w = w;
  g.h = h;
  g.xoff = static_cast<float>(x0);
  g.yoff = static_cast<float>(y0);
  return g;
}

const Glyph& FontCache::Get(std::string_view font, uint32_t codepoint) {
  static const Glyph kNone;
  Font* f = Resolve(font);
  if (!f) return kNone;
  auto it = f->glyphs.find(codepoint);
  if (it != f->glyphs.end()) return it->second;
  return f->glyphs.emplace(codepoint, Rasterise(*f, codepoint)).first->second;
}

std::u32string DecodeUtf8(std::string_view s) {
  std::u32string out;
  size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    const int n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    uint32_t cp = n <= 0 ? c : (c & (0x3Fu >> n));
    bool bad = n < 0 || i + static_cast<size_t>(n) >= s.size() + (n == 0 ? 1 : 0);
    for (int k = 1; !bad && k <= n; ++k) {
      const auto cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
      bad = (cc >> 6) != 2;
      cp = (cp << 6) | (cc & 0x3Fu);
    }
    if (bad) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<size_t>(n) + 1;
  }
  return out;
}

}  // namespace rt
