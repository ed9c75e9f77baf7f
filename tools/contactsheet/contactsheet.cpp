// The contact sheet: every sprite of the manifests, every frame, at 1x and at
// 2x over the game's backdrops, in one PNG, so the art can be judged side by
// side as a player sees it. Each manifest is a band of its own over one of
// the backdrops; each sprite a label line, a row of its frames at 1x and a row
// at 2x (where its collision box and origin are marked). Beside the sheet an
// index (the same name, .json) says where each frame lies and how many of its
// pixels are painted; a frame with none is named on stderr.
//
//   velmora_contactsheet <sprites_dir> <label_font.ttf> <data_dir> <out.png>
//                        [--only NAME,...] [--width PX] [--stack NAME,NAME:RRGGBB,...]...
//
// --only keeps the manifests (by file stem, "hero") or sprites (by name) it
// lists, and --width narrows the sheet, for looking at a part of the art.
// --stack adds a block of sprites drawn over each other frame by frame, each
// after the first tinted by its colour, with the pixels under the hero's
// alpha cut dropped: the hero in a kit as the game draws it.
#include <stb_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "canvas.h"
#include "manifest.h"
#include "paint_all.h"
#include "png_file.h"
#include "style_kit.h"
#include "styles.h"

namespace {

constexpr int kWidth = 2560;    // two backdrops side by side, unless --width
constexpr int kMinBlock = 200;  // room for a sprite's label
constexpr int kMargin = 16, kGap = 8;
constexpr int kHeading = 40, kLabel = 20;
// A painted pixel: at least this alpha (out of 255).
constexpr int kPaintedAlpha = 16;
// The hero is drawn with pixels under this alpha dropped.
constexpr int kHeroAlphaCut = 249;

// The game's backdrops, one per band in turn: stadiums of the football set
// between the worlds of the main set.
constexpr const char* kBackdrops[] = {
    "RORAD/soccer_area1a.png",
    "area1.png",
    "RORAD/soccer_area1e.png",
    "area2.png",
    "RORAD/soccer_area1h.png",
    "area3.png",
    "area4.png",
    "area5.png",
};

struct Image {
  int w = 0, h = 0;
  std::vector<uint8_t> px;  // RGBA
};

Image LoadPng(const std::filesystem::path& p) {
  Image img;
  int n = 0;
  unsigned char* data = stbi_load(p.string().c_str(), &img.w, &img.h, &n, 4);
  if (!data) {
    std::fprintf(stderr, "contactsheet: no backdrop %s; a plain one stands in\n",
                 p.string().c_str());
    img.w = img.h = 1;
    img.px = {90, 110, 140, 255};
    return img;
  }
  img.px.assign(data, data + static_cast<size_t>(img.w) * img.h * 4);
  stbi_image_free(data);
  return img;
}

class Sheet {
 public:
  Sheet(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w) * h * 4, 255) {}
  int H() const { return h_; }
  const std::vector<uint8_t>& Pixels() const { return px_; }

  // Straight "over" of one colour with coverage a (0..1).
  void Over(int x, int y, const uint8_t* c, float a) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_ || a <= 0) return;
    uint8_t* p = &px_[(static_cast<size_t>(y) * w_ + x) * 4];
    for (int k = 0; k < 3; ++k) p[k] = static_cast<uint8_t>(c[k] * a + p[k] * (1 - a) + 0.5f);
  }
  void Fill(int x0, int y0, int x1, int y1, const uint8_t* c, float a) {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) Over(x, y, c, a);
  }
  // The backdrop repeated over the rows [y0, y1), its top at y0.
  void Backdrop(const Image& b, int y0, int y1) {
    for (int y = y0; y < std::min(y1, h_); ++y)
      for (int x = 0; x < w_; ++x) {
        const uint8_t* s = &b.px[(static_cast<size_t>((y - y0) % b.h) * b.w + x % b.w) * 4];
        uint8_t* p = &px_[(static_cast<size_t>(y) * w_ + x) * 4];
        std::copy_n(s, 3, p);
        p[3] = 255;
      }
  }
  // A frame's pixels, each as a scale x scale block.
  void Frame(const std::vector<uint8_t>& rgba, int fw, int fh, int x0, int y0, int scale) {
    for (int y = 0; y < fh * scale; ++y)
      for (int x = 0; x < fw * scale; ++x) {
        const uint8_t* s = &rgba[(static_cast<size_t>(y / scale) * fw + x / scale) * 4];
        Over(x0 + x, y0 + y, s, s[3] / 255.f);
      }
  }
  // A one-pixel rectangle outline, dotted when `dots`.
  void Outline(int x0, int y0, int x1, int y1, const uint8_t* c, float a, bool dots) {
    for (int x = x0; x < x1; ++x)
      if (!dots || (x / 2) % 2 == 0) {
        Over(x, y0, c, a);
        Over(x, y1 - 1, c, a);
      }
    for (int y = y0; y < y1; ++y)
      if (!dots || (y / 2) % 2 == 0) {
        Over(x0, y, c, a);
        Over(x1 - 1, y, c, a);
      }
  }
  // A line of text from its left edge within `box` pixels, light on a dark
  // shadow.
  void Label(const std::string& text, int x, int y, int box, int height) {
    const std::vector<float> m = painter::TextMask(text, box, height);
    int left = box;
    for (int yy = 0; yy < height; ++yy)
      for (int xx = 0; xx < box; ++xx)
        if (m[static_cast<size_t>(yy) * box + xx] > 0) left = std::min(left, xx);
    static constexpr uint8_t kInk[3] = {20, 16, 30}, kPaper[3] = {251, 248, 239};
    for (int pass = 0; pass < 2; ++pass)
      for (int yy = 0; yy < height; ++yy)
        for (int xx = left; xx < box; ++xx) {
          const float a = m[static_cast<size_t>(yy) * box + xx];
          if (a <= 0) continue;
          if (pass == 0) {
            Over(x + xx - left + 1, y + yy + 1, kInk, a);
          } else {
            Over(x + xx - left, y + yy, kPaper, a);
          }
        }
  }

 private:
  int w_, h_;
  std::vector<uint8_t> px_;
};

// Where a frame goes on the sheet.
struct Place {
  size_t frame;  // into the painted frames
  int scale, x, y;
};

// A sprite's block: its label line, then its frames at 1x, then at 2x.
struct Block {
  std::string label;
  int x, y, w;
};

struct Band {
  std::string name;  // the manifest's stem
  int top = 0, bottom = 0;
  std::vector<Block> blocks;
  size_t backdrop = 0;
};

std::vector<std::string> SplitList(const std::string& s) {
  std::vector<std::string> out;
  std::stringstream in(s);
  for (std::string item; std::getline(in, item, ',');)
    if (!item.empty()) out.push_back(item);
  return out;
}

// Lays out the frames of sprite `s` (the first at painted frame `first`) in a
// block `w` wide from (x, y), wrapping rows; returns the block's height.
int LayOutBlock(const painter::SpriteLine& s, size_t first, int x, int y, int w,
                std::vector<Place>& places) {
  int at = y + kLabel;
  for (int scale = 1; scale <= 2; ++scale) {
    const int fw = s.width * scale, fh = s.height * scale;
    int cx = x;
    for (int f = 0; f < s.frames; ++f) {
      if (cx > x && cx + fw > x + w) {
        cx = x;
        at += fh + kGap;
      }
      places.push_back({first + static_cast<size_t>(f), scale, cx, at});
      cx += fw + kGap;
    }
    at += fh + kGap;
  }
  return at - y;
}

// Sprites drawn over each other: the first as it is, the others tinted.
struct Stack {
  std::string text;
  std::vector<std::pair<std::string, uint32_t>> layers;  // name, tint 0xRRGGBB
};

bool ParseStack(const std::string& spec, Stack& out) {
  out.text = spec;
  for (const std::string& item : SplitList(spec)) {
    const size_t colon = item.find(':');
    uint32_t tint = 0xffffff;
    if (colon != std::string::npos) {
      char* end = nullptr;
      tint = static_cast<uint32_t>(std::strtoul(item.c_str() + colon + 1, &end, 16));
      if (*end != '\0') return false;
    }
    out.layers.emplace_back(item.substr(0, colon), tint);
  }
  return !out.layers.empty();
}

// The frames of a stack composed; empty when its sprites are missing or
// differ in size or frame count.
std::vector<std::vector<uint8_t>> Compose(const Stack& st,
                                          const std::vector<painter::SpriteLine>& sprites,
                                          const std::vector<painter::PaintedFrame>& frames,
                                          const std::vector<size_t>& first, size_t& base) {
  std::vector<size_t> idx;
  for (const auto& layer : st.layers) {
    const auto it = std::find_if(sprites.begin(), sprites.end(), [&](const painter::SpriteLine& s) {
      return s.name == layer.first;
    });
    if (it == sprites.end()) return {};
    idx.push_back(static_cast<size_t>(it - sprites.begin()));
    const auto& a = sprites[idx.front()];
    if (it->width != a.width || it->height != a.height || it->frames != a.frames) return {};
  }
  base = idx.front();
  const auto& s = sprites[base];
  std::vector<std::vector<uint8_t>> out;
  for (int f = 0; f < s.frames; ++f) {
    std::vector<float> acc(static_cast<size_t>(s.width) * s.height * 4, 0.f);
    for (size_t l = 0; l < idx.size(); ++l) {
      const uint32_t tint = st.layers[l].second;
      const float tr[3] = {((tint >> 16) & 255) / 255.f, ((tint >> 8) & 255) / 255.f,
                           (tint & 255) / 255.f};
      const auto& px = frames[first[idx[l]] + static_cast<size_t>(f)].rgba;
      for (size_t i = 0; i < acc.size() / 4; ++i) {
        if (px[i * 4 + 3] < kHeroAlphaCut) continue;
        for (int c = 0; c < 3; ++c) acc[i * 4 + c] = px[i * 4 + c] / 255.f * tr[c];
        acc[i * 4 + 3] = 1;
      }
    }
    std::vector<uint8_t> rgba(acc.size());
    for (size_t i = 0; i < acc.size(); ++i)
      rgba[i] = static_cast<uint8_t>(std::clamp(acc[i], 0.f, 1.f) * 255 + 0.5f);
    out.push_back(std::move(rgba));
  }
  return out;
}

int RowWidth(const painter::SpriteLine& s, int scale) {
  return s.frames * (s.width * scale + kGap) - kGap;
}

}  // namespace

int main(int argc, char** argv) {
  std::set<std::string> only;
  std::vector<Stack> stacks;
  int width = kWidth;
  bool ok = argc >= 5;
  for (int i = 5; ok && i < argc; i += 2) {
    const std::string a = argv[i];
    ok = i + 1 < argc;
    Stack st;
    if (ok && a == "--only") {
      for (const std::string& n : SplitList(argv[i + 1])) only.insert(n);
    } else if (ok && a == "--stack") {
      ok = ParseStack(argv[i + 1], st);
      stacks.push_back(st);
    } else if (ok && a == "--width")
      width = std::max(kMinBlock + 2 * kMargin, std::atoi(argv[i + 1]));
    else
      ok = false;
  }
  if (!ok) {
    std::fprintf(stderr,
                 "usage: velmora_contactsheet sprites_dir label_font.ttf data_dir out.png "
                 "[--only NAME,...] [--width PX] [--stack NAME,NAME:RRGGBB,...]...\n");
    return 2;
  }
  std::vector<painter::SpriteLine> all;
  if (!painter::ReadSpriteFolder(argv[1], all)) return 1;
  if (!painter::LoadLabelFont(argv[2]))
    std::fprintf(stderr, "contactsheet: no label font at %s; labels stay blank\n", argv[2]);
  const std::filesystem::path data = argv[3], out = argv[4];

  if (!only.empty())
    for (const Stack& st : stacks)
      for (const auto& layer : st.layers) only.insert(layer.first);
  std::vector<painter::SpriteLine> sprites;
  for (const auto& s : all)
    if (only.empty() || only.count(s.name) ||
        only.count(std::filesystem::path(s.file).stem().string()))
      sprites.push_back(s);
  if (sprites.empty()) {
    std::fprintf(stderr, "contactsheet: no sprite matches --only\n");
    return 1;
  }
  std::vector<painter::PaintedFrame> frames = painter::PaintAll(sprites);
  std::vector<size_t> first(sprites.size());  // each sprite's first frame
  for (size_t i = frames.size(); i-- > 0;) first[frames[i].sprite] = i;
  for (const auto& f : frames)
    if (!f.error.empty()) {
      const auto& s = sprites[f.sprite];
      std::fprintf(stderr, "%s:%d: %s\n", s.file.c_str(), s.line, f.error.c_str());
      return 1;
    }
  const size_t painted_frames = frames.size();  // the composed stacks follow

  // Lay out: a band per manifest, in the order the folder is read; in a band
  // the sprites' blocks fill shelves from left to right.
  std::vector<Band> bands;
  std::vector<Place> places;
  const int inner = width - 2 * kMargin;
  int y = 0, x = kMargin, shelf = 0;
  const size_t items = sprites.size() + stacks.size();
  for (size_t i = 0; i < items; ++i) {
    const bool stacked = i >= sprites.size();
    size_t base = i, at = stacked ? frames.size() : 0;
    std::string label;
    if (stacked) {
      const Stack& st = stacks[i - sprites.size()];
      auto composed = Compose(st, sprites, frames, first, base);
      if (composed.empty()) {
        std::fprintf(stderr, "contactsheet: cannot stack %s\n", st.text.c_str());
        return 1;
      }
      for (size_t f = 0; f < composed.size(); ++f)
        frames.push_back({base, static_cast<int>(f), std::move(composed[f]), {}});
      label = st.text;
    } else {
      at = first[i];
    }
    const auto& s = sprites[base];
    if (!stacked)
      label = s.name + "  " + std::to_string(s.frames) + " x " + std::to_string(s.width) + "x" +
              std::to_string(s.height);
    const std::string own = std::filesystem::path(s.file).stem().string();
    const std::string stem = stacked ? std::string("stacked") : own;
    if (bands.empty() || bands.back().name != stem) {
      if (!bands.empty()) {
        y += shelf + kMargin;
        bands.back().bottom = y;
      }
      // Stacks lie over the backdrop of their sprites' band.
      size_t backdrop = bands.size() % std::size(kBackdrops);
      for (const Band& b : bands)
        if (stacked && b.name == own) backdrop = b.backdrop;
      bands.push_back({stem, y, 0, {}, backdrop});
      y += kHeading;
      x = kMargin;
      shelf = 0;
    }
    const int w = std::clamp(std::max(RowWidth(s, 1), RowWidth(s, 2)), kMinBlock, inner);
    if (x > kMargin && x + w > kMargin + inner) {
      y += shelf + kGap;
      x = kMargin;
      shelf = 0;
    }
    bands.back().blocks.push_back({label, x, y, w});
    shelf = std::max(shelf, LayOutBlock(s, at, x, y, w, places));
    x += w + 2 * kGap;
  }
  bands.back().bottom = y + shelf + kMargin;
  const int height = bands.back().bottom;

  Sheet sheet(width, height);
  for (size_t b = 0; b < bands.size(); ++b) {
    const Band& band = bands[b];
    const char* file = kBackdrops[band.backdrop];
    sheet.Backdrop(LoadPng(data / file), band.top, band.bottom);
    static constexpr uint8_t kShade[3] = {20, 16, 30};
    sheet.Fill(0, band.top, width, band.top + kHeading - 6, kShade, 0.6f);
    sheet.Label(band.name + "   (over " + file + ")", kMargin, band.top + 6, inner, 24);
    for (const Block& k : band.blocks) {
      sheet.Fill(k.x, k.y, k.x + k.w, k.y + kLabel - 2, kShade, 0.5f);
      sheet.Label(k.label, k.x + 2, k.y + 2, k.w - 4, 14);
    }
  }

  int empty = 0;
  nlohmann::json list = nlohmann::json::array();
  for (const Place& p : places) {
    const painter::PaintedFrame& f = frames[p.frame];
    const auto& s = sprites[f.sprite];
    const int fw = s.width * p.scale, fh = s.height * p.scale;
    static constexpr uint8_t kCell[3] = {255, 255, 255}, kBox[3] = {60, 240, 240},
                             kOrigin[3] = {255, 60, 200};
    sheet.Outline(p.x - 1, p.y - 1, p.x + fw + 1, p.y + fh + 1, kCell, 0.3f, false);
    sheet.Frame(f.rgba, s.width, s.height, p.x, p.y, p.scale);
    if (p.frame >= painted_frames) continue;  // a stack: shown, not indexed
    int painted = 0;
    for (size_t i = 3; i < f.rgba.size(); i += 4) painted += f.rgba[i] >= kPaintedAlpha ? 1 : 0;
    if (p.scale == 2) {
      sheet.Outline(p.x + s.mask_left * 2, p.y + s.mask_top * 2, p.x + s.mask_right * 2,
                    p.y + s.mask_bottom * 2, kBox, 0.9f, true);
      const int ox = p.x + s.xorigin * 2, oy = p.y + s.yorigin * 2;
      sheet.Fill(ox - 4, oy, ox + 5, oy + 1, kOrigin, 1);
      sheet.Fill(ox, oy - 4, ox + 1, oy + 5, kOrigin, 1);
    }
    if (painted == 0 && p.scale == 1) {
      std::fprintf(stderr, "%s:%d: frame %d of %s is empty\n", s.file.c_str(), s.line, f.index,
                   s.name.c_str());
      ++empty;
    }
    list.push_back({{"sprite", s.name},
                    {"frame", f.index},
                    {"scale", p.scale},
                    {"x", p.x},
                    {"y", p.y},
                    {"w", fw},
                    {"h", fh},
                    {"painted", painted}});
  }
  nlohmann::json index;
  index["width"] = width;
  index["height"] = height;
  index["frames"] = list;
  for (const Band& b : bands)
    index["bands"].push_back({{"name", b.name}, {"top", b.top}, {"bottom", b.bottom}});

  if (!painter::WritePng(out, width, height, sheet.Pixels(), "contactsheet")) return 1;
  std::filesystem::path json = out;
  json.replace_extension(".json");
  std::ofstream stamp(json);
  stamp << index.dump(1);
  stamp.close();
  if (!stamp) {
    std::fprintf(stderr, "contactsheet: cannot write %s\n", json.string().c_str());
    return 1;
  }
  if (empty > 0) std::fprintf(stderr, "contactsheet: %d empty frames\n", empty);
  return 0;
}
