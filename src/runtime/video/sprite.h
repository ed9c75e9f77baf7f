#pragma once
// Sprite metadata: what collision and drawing need to know of a sprite
// without its pixels. The game installs its table (generated from its sprite
// manifests) at start-up; tests may register their own.
#include <span>
#include <string_view>
#include <vector>

#include "runtime/geom/box.h"

namespace rt {

using SpriteId = int;
inline constexpr SpriteId kNoSprite = -1;

struct SpriteInfo {
  std::string_view name;
  int frames = 1;
  int width = 0, height = 0;
  int xorigin = 0, yorigin = 0;
  MaskRect mask;  // exclusive right/bottom
};

class SpriteTable {
 public:
  // Adds sprites; returns the id of the first one. Ids are dense from 0.
  SpriteId Add(const SpriteInfo& info);
  const SpriteInfo* Get(SpriteId id) const;
  SpriteId Find(std::string_view name) const;
  size_t Size() const { return sprites_.size(); }
  void Clear() { sprites_.clear(); }

 private:
  std::vector<SpriteInfo> sprites_;
};

SpriteTable& Sprites();

// Puts these sprites at ids 0..n-1 (the generated sprite ids). Does nothing
// when they are already there; sprites added before them move behind them.
void InstallSpritesAtFront(std::span<const SpriteInfo> sprites);

// A frame index wrapped into [0, frames), negative frames too.
int WrapFrame(double image_index, int frames);

}  // namespace rt
