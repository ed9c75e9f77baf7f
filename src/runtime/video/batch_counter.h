#pragma once
// The batching rule both backends share: consecutive draws with the same
// texture and the same draw state go into one draw call; a change of either
// starts a new one. What counts is the state at each draw: setting a state to
// the value it already has, or changing it and back before the next draw,
// splits nothing.
#include <cstdint>

#include "runtime/video/renderer.h"

namespace rt {

struct DrawState {
  BlendMode blend{};
  bool alpha_blend = true;
  uint8_t write_mask = 15;  // bit 0 red .. bit 3 alpha
  bool alpha_test = false;
  float alpha_ref = 0;
  bool linear = false;
  int target = -1;  // surface, -1 the frame
  bool operator==(const DrawState&) const = default;
};

// What a draw samples: a kind (white, atlas page, slot, font page, surface,
// or a slot under frozen buffers, which are drawn apart from the streamed
// draws) and an index inside the kind.
struct TextureKey {
  enum Kind : uint8_t { White, AtlasPage, Slot, FontPage, SurfaceTex, StaticSlot } kind = White;
  int index = 0;
  bool operator==(const TextureKey&) const = default;
};

// What a batch is keyed by: the state with the normal and the additive blend
// mode as one (the GL backend marks additive draws in their vertices and
// blends premultiplied), and no blend mode while blending is off.
inline DrawState BatchState(DrawState s) {
  if (!s.alpha_blend || s.blend == BlendMode::Additive) s.blend = BlendMode::Normal;
  return s;
}

class BatchCounter {
 public:
  void Reset() {
    count_ = 0;
    open_ = false;
  }
  // A draw with this texture under this state.
  void Draw(TextureKey key, const DrawState& state) {
    const DrawState keyed = BatchState(state);
    if (!open_ || !(key == key_) || !(keyed == state_)) {
      ++count_;
      open_ = true;
      key_ = key;
      state_ = keyed;
    }
  }
  // The next draw starts a new batch whatever it is.
  void Split() { open_ = false; }
  int Count() const { return count_; }

 private:
  int count_ = 0;
  bool open_ = false;
  TextureKey key_;
  DrawState state_;
};

}  // namespace rt
