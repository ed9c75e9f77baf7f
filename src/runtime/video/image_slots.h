#pragma once
// Image slots: named whole textures (tilesets, backdrops, the animation sheet,
// loading images, panels). Baked UVs span 0..1 of a slot, so a slot is never
// packed into an atlas. A slot's pixels can be replaced at run time from a
// PNG in the data folder; a missing or unreadable PNG keeps the old image.
// The runtime knows no slot of its own: the game adds its slots by name.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

using ImageSlot = int;
inline constexpr ImageSlot kNoImage = -1;

struct ImageData {
  std::string name;
  std::string default_file;  // data-folder PNG loaded on first use; may be empty
  int width = 1, height = 1;
  // May be empty once a backend has the pixels (see ReleasePixels).
  std::vector<uint8_t> rgba{255, 255, 255, 0};
  uint64_t version = 0;  // grows with every change; backends re-upload on change
  bool loaded = false;
  bool has_image = false;  // holds a picture, not the start pixel or a placeholder
  std::string source;      // the PNG the pixels came from; empty when set directly
  bool released = false;   // rgba dropped; read again from source when needed
};

// A slot by name, with the data-folder PNG it loads on first use (may be
// empty).
struct ImageSlotDef {
  std::string_view name;
  std::string_view default_file;
};

class ImageSlots {
 public:
  ImageSlot Find(std::string_view name) const;
  ImageSlot FindOrAdd(std::string_view name, std::string_view default_file = {});
  // Puts these slots at 0..n-1 in order, so a table of named constants can
  // index them. Does nothing when they are already there; a slot of the same
  // name keeps its pixels, and slots added before them move behind them.
  void InstallAtFront(std::span<const ImageSlotDef> slots);
  // Loads the default image on first use.
  const ImageData* Get(ImageSlot slot);
  size_t Size() const { return slots_.size(); }

  // Replaces the slot's pixels from a PNG in the data folder. On failure the
  // old image stays (a placeholder when the slot had none) and one line is
  // logged. Returns whether it was replaced.
  bool ReplaceFromPng(ImageSlot slot, std::string_view file_name);
  // Replaces the pixels directly (RGBA, rows from the top).
  bool SetPixels(ImageSlot slot, int w, int h, std::vector<uint8_t> rgba);
  // Forgets every replacement: the next Get loads the default again.
  void Reset();

  // The pixels for an upload: a copy dropped by ReleasePixels is read again
  // from its file. Null for an unknown slot.
  const std::vector<uint8_t>* Pixels(ImageSlot slot);
  // Drops the CPU copy of pixels that came from a file, once a backend holds
  // them; size and version stay. Pixels set directly are kept.
  void ReleasePixels(ImageSlot slot);

 private:
  std::vector<ImageData> slots_;
};

ImageSlots& Images();

// PNG helpers on stb_image / stb_image_write. Paths are full paths. Images
// wider or taller than kMaxPngSide are refused.
inline constexpr int kMaxPngSide = 4096;
bool DecodePng(const uint8_t* data, size_t size, int& w, int& h, std::vector<uint8_t>& rgba);
bool LoadPng(const std::string& path, int& w, int& h, std::vector<uint8_t>& rgba);
// Decodes a PNG and lends its pixels (RGBA, rows from the top) to `use`, with
// no copy of them; false when the file cannot be read.
bool WithPngPixels(const std::string& path,
                   const std::function<void(int w, int h, const uint8_t* rgba)>& use);

// The opaque checkerboard shown in place of a picture that cannot be loaded.
inline constexpr int kPlaceholderSize = 64;
std::vector<uint8_t> PlaceholderPixels();
bool SavePng(const std::string& path, int w, int h, const std::vector<uint8_t>& rgba);

}  // namespace rt
