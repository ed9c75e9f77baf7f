#pragma once
// Where each sprite frame lies in the atlas pages the painter bakes. The
// painter writes sprites/atlas.json next to the page PNGs; frames are looked
// up by sprite name so any sprite table can be matched to it.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/video/sprite.h"

namespace rt {

struct AtlasFrame {
  int page = 0;
  int x = 0, y = 0, w = 0, h = 0;  // in page pixels
};

class SpriteAtlas {
 public:
  // Reads <dir>/atlas.json. Logs one line and keeps nothing on failure.
  bool Load(const std::string& dir);
  // Reads the text of an atlas index whose pages lie in dir; false, keeping
  // nothing, when it is not one.
  bool Parse(std::string_view text, const std::string& dir);
  bool Loaded() const { return loaded_; }
  int PageCount() const { return static_cast<int>(pages_.size()); }
  const std::string& PageFile(int page) const { return pages_[static_cast<size_t>(page)]; }
  int PageWidth() const { return page_w_; }
  int PageHeight() const { return page_h_; }
  // The frame's place, the frame wrapped into the sprite's frames; null when
  // the sprite is not in the atlas.
  const AtlasFrame* Frame(SpriteId sprite, double frame);
  int PageOf(SpriteId sprite, double frame) {
    const AtlasFrame* f = Frame(sprite, frame);
    return f ? f->page : 0;
  }
  void Clear();

 private:
  bool loaded_ = false;
  int page_w_ = 0, page_h_ = 0;
  std::vector<std::string> pages_;
  std::unordered_map<std::string, std::vector<AtlasFrame>> by_name_;
  std::vector<const std::vector<AtlasFrame>*> by_id_;  // resolved lazily
  size_t resolved_for_ = 0;
};

SpriteAtlas& Atlas();

}  // namespace rt
