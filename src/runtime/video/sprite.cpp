/*
 * Keeps the shared sprite table, where an id is the position in the vector, and wraps animation
 * indices into frame numbers. Installing sprites at the front renumbers those already there, so
 * ids and Get pointers taken earlier no longer hold.
 */
#include "runtime/video/sprite.h"

#include <cmath>
#include <string>

#include "runtime/log.h"

namespace rt {

SpriteId SpriteTable::Add(const SpriteInfo& info) {
  sprites_.push_back(info);
  return static_cast<SpriteId>(sprites_.size() - 1);
}

const SpriteInfo* SpriteTable::Get(SpriteId id) const {
  if (id < 0 || static_cast<size_t>(id) >= sprites_.size()) return nullptr;
  return &sprites_[static_cast<size_t>(id)];
}

SpriteId SpriteTable::Find(std::string_view name) const {
  for (size_t i = 0; i < sprites_.size(); ++i)
    if (sprites_[i].name == name) return static_cast<SpriteId>(i);
  return kNoSprite;
}

SpriteTable& Sprites() {
  static SpriteTable t;
  return t;
}

void InstallSpritesAtFront(std::span<const SpriteInfo> sprites) {
  SpriteTable& t = Sprites();
  // Presence is judged by name and position alone: a same-named sprite with other sizes counts as
  // installed, and an empty span returns early.
  bool present = t.Size() >= sprites.size();
  for (size_t i = 0; present && i < sprites.size(); ++i)
    present = t.Get(static_cast<SpriteId>(i))->name == sprites[i].name;
  if (present) return;
  std::vector<SpriteInfo> others;
  for (size_t i = 0; i < t.Size(); ++i) others.push_back(*t.Get(static_cast<SpriteId>(i)));
  if (!others.empty())
    LogWarning("video: " + std::to_string(others.size()) +
               " sprites were added before the game's sprites and moved behind them");
  t.Clear();
  for (const SpriteInfo& s : sprites) t.Add(s);
  for (const SpriteInfo& s : others) t.Add(s);
}

int WrapFrame(double image_index, int frames) {
  // An infinite or huge index cannot be cast to an integer; fmod of whole
  // numbers is exact, so it wraps any finite index.
  if (frames <= 0 || !std::isfinite(image_index)) return 0;
  double m = std::fmod(std::floor(image_index), frames);
  // fmod keeps the sign of its first operand: with 4 frames, -0.5 floors to -1 and becomes 3,
  // while 5.7 gives 1.
  if (m < 0) m += frames;
  return static_cast<int>(m);
}

}  // namespace rt
