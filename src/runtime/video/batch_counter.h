#pragma once
// The batching rule both backends share: consecutive draws with the same
// texture and the same draw state go into one draw call; a change of either
// starts a new one. Setting a state to the value it already has splits
// nothing.
#include <cstdint>

namespace rt {

enum class BlendMode;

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

class BatchCounter {
 public:
  void Reset() {
    count_ = 0;
    open_ = false;
  }
  // A draw with this texture under the current state.
  void Draw(TextureKey key) {
    if (!open_ || !(key == key_)) {
      ++count_;
      open_ = true;
      key_ = key;
    }
  }
  // The state changed: the next draw starts a new batch.
  void Split() { open_ = false; }
  int Count() const { return count_; }

 private:
  int count_ = 0;
  bool open_ = false;
  TextureKey key_;
};

}  // namespace rt
