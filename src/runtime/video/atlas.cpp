/*
 * Loads the index of sprite frames in the atlas pages and answers where a given frame lies. Load
 * reads the file and hands its text to Parse, which fills the page list and a map from sprite name
 * to frames. Frame then works by sprite id, through a table of pointers into that map which it
 * builds on the first lookup and rebuilds when the number of sprites changes.
 */
#include "runtime/video/atlas.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "runtime/files/files.h"
#include "runtime/log.h"
#include "runtime/video/image_slots.h"

namespace rt {

bool SpriteAtlas::Load(const std::string& dir) {
  Clear();
  const std::string path = dir + "/atlas.json";
  auto bytes = ReadFileBytes(path, false);
  if (!bytes) {
    LogWarning("video: no sprite atlas at " + path);
    return false;
  }
  if (!Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), dir)) {
    LogWarning("video: the sprite atlas " + path + " is unreadable; sprites show as boxes");
    return false;
  }
  return true;
}

bool SpriteAtlas::Parse(std::string_view text, const std::string& dir) {
  Clear();
  // With exceptions turned off, bad JSON comes back as a discarded value, tested below.
  auto j = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded() || !j.is_object() || !j.contains("pages") || !j.contains("sprites"))
    return false;
  const auto whole = [](const nlohmann::json& v) { return v.is_number_integer(); };
  // On a non-const object, operator[] adds a null for a missing key, so a missing size ends as 0
  // just like one that is not an integer.
  page_w_ = whole(j["page_width"]) ? j["page_width"].get<int>() : 0;
  page_h_ = whole(j["page_height"]) ? j["page_height"].get<int>() : 0;
  // A page name that is refused keeps its index, so later pages keep theirs,
  // and its pictures are not drawn.
  for (const auto& p : j["pages"]) {
    auto rel = p.is_string() ? NormaliseName(p.get<std::string>()) : std::nullopt;
    pages_.push_back(rel ? dir + "/" + *rel : std::string());
  }
  for (const auto& [name, frames] : j["sprites"].items()) {
    std::vector<AtlasFrame> out;
    for (const auto& f : frames) {
      // A frame is five integers: page, x, y, width, height. A malformed one is skipped and the
      // rest of the sprite is kept.
      if (!f.is_array() || f.size() != 5 || !std::all_of(f.begin(), f.end(), whole)) continue;
      AtlasFrame a{f[0].get<int>(), f[1].get<int>(), f[2].get<int>(), f[3].get<int>(),
                   f[4].get<int>()};
      if (a.page < 0 || a.page >= PageCount() || pages_[static_cast<size_t>(a.page)].empty())
        continue;
      // Within the largest page a PNG may give, so sums of places stay small.
      if (a.x < 0 || a.y < 0 || a.w < 0 || a.h < 0 || a.x > kMaxPngSide - a.w ||
          a.y > kMaxPngSide - a.h)
        continue;
      out.push_back(a);
    }
    // A sprite left without frames gets no entry, so Frame never wraps into an empty list.
    if (!out.empty()) by_name_[name] = std::move(out);
  }
  loaded_ = true;
  return true;
}

void SpriteAtlas::Clear() {
  loaded_ = false;
  pages_.clear();
  by_name_.clear();
  // These point into by_name_, so the two must be emptied together.
  by_id_.clear();
  resolved_for_ = 0;
}

const AtlasFrame* SpriteAtlas::Frame(SpriteId sprite, double frame) {
  if (sprite < 0) return nullptr;
  const size_t n = Sprites().Size();
  if (resolved_for_ != n || by_id_.size() != n) {
    by_id_.assign(n, nullptr);
    for (size_t i = 0; i < n; ++i) {
      auto it = by_name_.find(std::string(Sprites().Get(static_cast<SpriteId>(i))->name));
      // Pointers to the values of an unordered_map survive rehashing, so they hold until Clear.
      if (it != by_name_.end()) by_id_[i] = &it->second;
    }
    resolved_for_ = n;
  }
  if (static_cast<size_t>(sprite) >= by_id_.size() || !by_id_[static_cast<size_t>(sprite)])
    return nullptr;
  const auto& frames = *by_id_[static_cast<size_t>(sprite)];
  return &frames[static_cast<size_t>(WrapFrame(frame, static_cast<int>(frames.size())))];
}

SpriteAtlas& Atlas() {
  static SpriteAtlas a;
  return a;
}

}  // namespace rt
