// Paints every sprite frame of the manifests in assets/sprites/, packs the frames into
// atlas pages (stb_rect_pack) and writes the pages with their index
// (sprites/atlas.json), plus the fixed overlay and panel images.
#include <stb_rect_pack.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "canvas.h"
#include "manifest.h"
#include "paint_all.h"
#include "png_file.h"
#include "styles.h"

namespace {

// Wide enough that the game's sprites share one page (so they batch together);
// a page keeps only the rows it fills.
constexpr int kPage = 4096;
constexpr int kPad = 2;

struct Frame {
  size_t sprite = 0;
  int index = 0;
  std::vector<uint8_t> rgba;
  int page = -1, x = 0, y = 0;
};

// The darkening vignette, drawn with subtractive blending: clear in the
// middle, a grey that grows towards the edges and corners.
std::vector<uint8_t> Vignette(int w, int h) {
  std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float dx = (x + 0.5f) / w * 2 - 1, dy = (y + 0.5f) / h * 2 - 1;
      const float d = std::sqrt(dx * dx * 0.8f + dy * dy);
      const float a = std::clamp((d - 0.55f) / 0.75f, 0.f, 1.f);
      uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
      p[0] = p[1] = p[2] = 150;
      p[3] = static_cast<uint8_t>(a * a * 255);
    }
  return px;
}

// The panel behind the info screens and the pause menu, drawn stretched over
// a 16:9 view (and tiled by the suspend screen): a mid blue field, lighter at
// the top, with a soft diamond lattice; opaque. White credits and the black
// goal help both read on it.
std::vector<uint8_t> Panel(int w, int h) {
  std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float u =
          std::fabs(std::fmod(x + y, 48.f) - 24) + std::fabs(std::fmod(x - y + 4800.f, 48.f) - 24);
      const float line = std::clamp(1.f - std::fabs(u - 24) / 1.5f, 0.f, 1.f);
      const float fall = static_cast<float>(y) / h;
      uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
      p[0] = static_cast<uint8_t>(std::lround(92 - 34 * fall + 40 * line));
      p[1] = static_cast<uint8_t>(std::lround(150 - 46 * fall + 40 * line));
      p[2] = static_cast<uint8_t>(std::lround(222 - 40 * fall + 28 * line));
      p[3] = 255;
    }
  return px;
}

// The tally's tileable pattern: diagonal stripes in two warm tones.
std::vector<uint8_t> Stripes(int n) {
  std::vector<uint8_t> px(static_cast<size_t>(n) * n * 4);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      const bool band = ((x + y) / (n / 4)) % 2 == 0;
      uint8_t* p = &px[(static_cast<size_t>(y) * n + x) * 4];
      p[0] = band ? 242 : 226;
      p[1] = band ? 165 : 128;
      p[2] = band ? 22 : 30;
      p[3] = 255;
    }
  return px;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: velmora_painter sprites_dir label_font.ttf data_dir\n");
    return 2;
  }
  std::vector<painter::SpriteLine> sprites;
  if (!painter::ReadSpriteFolder(argv[1], sprites)) return 1;
  if (!painter::LoadLabelFont(argv[2]))
    std::fprintf(stderr, "painter: no label font at %s; text sprites stay blank\n", argv[2]);
  const std::filesystem::path out = argv[3];

  for (const auto& s : sprites)
    if (s.width + kPad * 2 > kPage || s.height + kPad * 2 > kPage) {
      std::fprintf(stderr, "%s:%d: sprite larger than an atlas page\n", s.file.c_str(), s.line);
      return 1;
    }
  std::vector<Frame> frames;
  for (painter::PaintedFrame& p : painter::PaintAll(sprites)) {
    if (!p.error.empty()) {
      const auto& s = sprites[p.sprite];
      std::fprintf(stderr, "%s:%d: %s\n", s.file.c_str(), s.line, p.error.c_str());
      return 1;
    }
    frames.push_back(Frame{p.sprite, p.index, std::move(p.rgba), -1, 0, 0});
  }

  // Pack page by page until every frame has a place.
  std::vector<std::vector<uint8_t>> pages;
  std::vector<int> page_rows;  // rows each page uses: the page is cut below them
  size_t placed = 0;
  while (placed < frames.size()) {
    std::vector<stbrp_rect> rects;
    for (size_t i = 0; i < frames.size(); ++i)
      if (frames[i].page < 0) {
        const auto& s = sprites[frames[i].sprite];
        stbrp_rect r{};
        r.id = static_cast<int>(i);
        r.w = s.width + kPad * 2;
        r.h = s.height + kPad * 2;
        rects.push_back(r);
      }
    std::vector<stbrp_node> nodes(kPage);
    stbrp_context ctx;
    stbrp_init_target(&ctx, kPage, kPage, nodes.data(), static_cast<int>(nodes.size()));
    stbrp_pack_rects(&ctx, rects.data(), static_cast<int>(rects.size()));
    const int page = static_cast<int>(pages.size());
    pages.emplace_back(static_cast<size_t>(kPage) * kPage * 4, 0);
    page_rows.push_back(1);
    size_t now = 0;
    for (const auto& r : rects) {
      if (!r.was_packed) continue;
      Frame& f = frames[static_cast<size_t>(r.id)];
      const auto& s = sprites[f.sprite];
      f.page = page;
      f.x = r.x + kPad;
      f.y = r.y + kPad;
      page_rows.back() = std::max(page_rows.back(), r.y + r.h);
      for (int y = 0; y < s.height; ++y)
        std::copy_n(&f.rgba[static_cast<size_t>(y) * s.width * 4], s.width * 4,
                    &pages.back()[(static_cast<size_t>(f.y + y) * kPage + f.x) * 4]);
      ++now;
    }
    if (now == 0) {
      std::fprintf(stderr, "painter: cannot pack the frames\n");
      return 1;
    }
    placed += now;
  }

  nlohmann::json index;
  index["page_width"] = kPage;
  index["page_height"] = kPage;
  index["pages"] = nlohmann::json::array();
  for (size_t p = 0; p < pages.size(); ++p) {
    const std::string name = "atlas_" + std::to_string(p) + ".png";
    // Only the rows that hold frames: the page goes to the GPU whole.
    pages[p].resize(static_cast<size_t>(kPage) * page_rows[p] * 4);
    if (!painter::WritePng(out / "sprites" / name, kPage, page_rows[p], pages[p], "painter"))
      return 1;
    index["pages"].push_back(name);
  }
  nlohmann::json sj = nlohmann::json::object();
  for (const auto& f : frames) {
    const auto& s = sprites[f.sprite];
    sj[s.name].push_back({f.page, f.x, f.y, s.width, s.height});
  }
  index["sprites"] = sj;

  if (!painter::WritePng(out / "images" / "darken_overlay.png", 640, 360, Vignette(640, 360),
                         "painter") ||
      !painter::WritePng(out / "images" / "panel.png", 640, 360, Panel(640, 360), "painter") ||
      !painter::WritePng(out / "images" / "tally_pattern.png", 128, 128, Stripes(128), "painter"))
    return 1;

  // The index goes last: it is the build's output stamp.
  std::ofstream stamp(out / "sprites" / "atlas.json");
  stamp << index.dump();
  stamp.close();
  if (!stamp) {
    std::fprintf(stderr, "painter: cannot write %s\n", (out / "sprites" / "atlas.json").c_str());
    return 1;
  }
  return 0;
}
