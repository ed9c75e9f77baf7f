#pragma once
// The invisible sound markers: they only mark where an ambient loop of the
// level comes from. The level load puts a water marker with each fish; the
// tile bake puts lava, flame and waterfall markers on animated cells. The
// positional sound measures the gap from the hero's box to the nearest
// marker's box, so each marker carries a declared box and no image.
#include "runtime/core/instance.h"

// A marker covers the 32 x 32 cell whose top-left corner it stands on, so the
// loop is at full gain up to its near distance from the cell's edge, whatever
// side the hero comes from.
inline constexpr rt::MaskRect kSoundMarkerBox{0, 0, 32, 32};

// Shared by the four markers: the box, no drawing, and the optional log line
// ("LE->" x y) that the tile bake's markers write.
template <typename T>
class SoundMarker : public rt::Kind<T> {
 public:
  void Create() override;
  void Draw() override {}
};

class AudioEmitter_Water : public SoundMarker<AudioEmitter_Water> {
 public:
  static constexpr const char* kName = "AudioEmitter_Water";
  static constexpr const char* kLogTag = nullptr;
};

class LAVA_EMITTER : public SoundMarker<LAVA_EMITTER> {
 public:
  static constexpr const char* kName = "LAVA_EMITTER";
  static constexpr const char* kLogTag = "LE->";
};

class FLAME_EMITTER : public SoundMarker<FLAME_EMITTER> {
 public:
  static constexpr const char* kName = "FLAME_EMITTER";
  static constexpr const char* kLogTag = "FE->";
};

class WATERFALL_EMITTER : public SoundMarker<WATERFALL_EMITTER> {
 public:
  static constexpr const char* kName = "WATERFALL_EMITTER";
  static constexpr const char* kLogTag = "WF->";
};
