// The art as built: the contact sheet shows every frame of every sprite of
// the manifests at 1x and 2x, and the atlas the game draws from holds every
// frame painted, none empty and none a repeat of the frame before it.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "painter/manifest.h"

namespace {

// A failed read is recorded by EXPECT and does not stop here, so the caller's loop then runs over
// whatever rows were read.
std::vector<painter::SpriteLine> Manifests() {
  std::vector<painter::SpriteLine> out;
  EXPECT_TRUE(painter::ReadSpriteFolder(std::string(VELMORA_SOURCE_DIR) + "/assets/sprites", out));
  return out;
}

// A file that cannot be opened fails the test but yields an empty object, so the caller can go on
// to its own checks. Malformed JSON makes parse throw instead.
nlohmann::json ReadJson(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    ADD_FAILURE() << "the build writes " << path;
    return nlohmann::json::object();
  }
  return nlohmann::json::parse(in);
}

struct Rect {
  int x, y, w, h;
  // The comparisons are strict, so rectangles that only share an edge do not overlap: with
  // {0,0,8,8} and {8,0,8,8}, o.x < x + w is 8 < 8, which is false.
  bool Overlaps(const Rect& o) const {
    return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
  }
};

TEST(ContactSheet, ShowsEveryFrameAtOneAndTwiceItsSize) {
  const std::string base = std::string(VELMORA_BINARY_DIR) + "/contactsheet/contact_sheet";
  const nlohmann::json index = ReadJson(base + ".json");
  ASSERT_TRUE(index.contains("frames"));
  int w = 0, h = 0, n = 0;
  ASSERT_TRUE(stbi_info((base + ".png").c_str(), &w, &h, &n)) << "the sheet is a PNG";
  EXPECT_EQ(w, index["width"].get<int>());
  EXPECT_EQ(h, index["height"].get<int>());

  // Gathers the scales found for each sprite and frame. A frame absent from the index gets an
  // empty set from operator[] below, which differs from {1, 2} and fails.
  std::map<std::pair<std::string, int>, std::set<int>> scales;
  std::vector<Rect> rects;
  for (const auto& f : index["frames"]) {
    const Rect r{f["x"], f["y"], f["w"], f["h"]};
    EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= w && r.y + r.h <= h) << f.dump();
    scales[{f["sprite"].get<std::string>(), f["frame"].get<int>()}].insert(f["scale"].get<int>());
    rects.push_back(r);
  }
  const std::set<int> both{1, 2};
  for (const auto& s : Manifests())
    for (int frame = 0; frame < s.frames; ++frame)
      EXPECT_EQ(scales[std::make_pair(s.name, frame)], both) << s.name << " frame " << frame;
  for (size_t i = 0; i < rects.size(); ++i)
    for (size_t j = i + 1; j < rects.size(); ++j)
      ASSERT_FALSE(rects[i].Overlaps(rects[j])) << "frames " << i << " and " << j << " overlap";
}

class Atlas {
 public:
  Atlas() {
    const std::string dir = std::string(VELMORA_DATA_DIR) + "/sprites/";
    index_ = ReadJson(dir + "atlas.json");
    for (const auto& name : index_.value("pages", nlohmann::json::array())) {
      int n = 0;
      Page p;
      unsigned char* px = stbi_load((dir + name.get<std::string>()).c_str(), &p.w, &p.h, &n, 4);
      EXPECT_NE(px, nullptr) << name;
      // A page that fails to load is still pushed, with no pixels, because the atlas entries refer
      // to pages by their position in this list.
      if (px) p.px.assign(px, px + static_cast<size_t>(p.w) * p.h * 4);
      stbi_image_free(px);
      pages_.push_back(std::move(p));
    }
  }
  // The frame's pixels (RGBA rows), empty when the atlas lacks it.
  std::vector<uint8_t> Frame(const std::string& sprite, int frame) const {
    // The name is checked before it is used as a key, since operator[] on a const json object must
    // not be given a missing key.
    if (!index_["sprites"].contains(sprite) || frame >= int(index_["sprites"][sprite].size()))
      return {};
    // An entry holds page, x, y, width and height in that order. The at() call throws if the page
    // number is out of range.
    const auto& e = index_["sprites"][sprite][frame];
    const Page& p = pages_.at(e[0].get<size_t>());
    const int x = e[1], y = e[2], w = e[3], h = e[4];
    std::vector<uint8_t> out;
    for (int r = 0; r < h; ++r) {
      // Rows are cut out of the wider page one at a time. On a page 256 wide, row 1 of a frame at
      // x 8, y 2 starts at byte (3 * 256 + 8) * 4 = 3104.
      const auto* row = &p.px[(static_cast<size_t>(y + r) * p.w + x) * 4];
      out.insert(out.end(), row, row + w * 4);
    }
    return out;
  }

 private:
  struct Page {
    int w = 0, h = 0;
    std::vector<uint8_t> px;
  };
  nlohmann::json index_;
  std::vector<Page> pages_;
};

// Counts pixels by their alpha, the fourth byte of each; below 16 a pixel is too faint to count,
// the same limit the contact sheet tool uses.
int Painted(const std::vector<uint8_t>& rgba) {
  int n = 0;
  for (size_t i = 3; i < rgba.size(); i += 4) n += rgba[i] >= 16 ? 1 : 0;
  return n;
}

TEST(SpriteAtlas, EveryFrameIsPaintedAndMoves) {
  const Atlas atlas;
  for (const auto& s : Manifests()) {
    // Starts empty for each sprite, so frame 0 has nothing to repeat. Only neighbours are
    // compared: frame 2 may equal frame 0.
    std::vector<uint8_t> before;
    for (int frame = 0; frame < s.frames; ++frame) {
      const std::vector<uint8_t> px = atlas.Frame(s.name, frame);
      ASSERT_EQ(px.size(), static_cast<size_t>(s.width) * s.height * 4)
          << s.name << " frame " << frame << " is in the atlas at its size";
      EXPECT_GT(Painted(px), 0) << s.name << " frame " << frame << " is empty";
      EXPECT_NE(px, before) << s.name << " frame " << frame << " repeats the frame before it";
      before = px;
    }
  }
}

// The big leaping dinosaur is the hero's 64 px layout painted at four times
// the size: it must reach across its frame, not sit in a corner of it.
TEST(SpriteAtlas, TheBigPictureOfTheHeroFillsItsFrame) {
  const Atlas atlas;
  for (const auto& s : Manifests()) {
    if (s.name != "FrontEnd_BigDino") continue;
    const std::vector<uint8_t> px = atlas.Frame(s.name, 0);
    ASSERT_EQ(px.size(), static_cast<size_t>(s.width) * s.height * 4);
    // The box starts inside out, so a picture with no painted pixel leaves x1 - x0 negative and
    // fails the checks below.
    int x0 = s.width, y0 = s.height, x1 = -1, y1 = -1;
    for (int y = 0; y < s.height; ++y)
      for (int x = 0; x < s.width; ++x)
        if (px[(static_cast<size_t>(y) * s.width + x) * 4 + 3] >= 16) {
          x0 = std::min(x0, x);
          y0 = std::min(y0, y);
          x1 = std::max(x1, x);
          y1 = std::max(y1, y);
        }
    EXPECT_GT(x1 - x0, s.width / 2) << "painted x " << x0 << ".." << x1;
    EXPECT_GT(y1 - y0, s.height / 2) << "painted y " << y0 << ".." << y1;
    EXPECT_GT(x1, s.width * 3 / 4);
    return;
  }
  FAIL() << "the manifests name FrontEnd_BigDino";
}

}  // namespace
