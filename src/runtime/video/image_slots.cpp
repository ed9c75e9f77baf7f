/*
 * Keeps the table of named images and does the PNG reading and writing for it. An ImageSlot is an
 * index into that table; the first Get reads a slot's default file, and later pictures arrive
 * through ReplaceFromPng or SetPixels. Each change of pixels raises the slot's version, which
 * tells a backend that its texture is stale. Once a backend has uploaded, ReleasePixels may drop
 * the CPU copy, and Pixels reads the file again on demand. All decoding passes through
 * DecodeCheckedPng.
 */
#include "runtime/video/image_slots.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <climits>

#include "runtime/files/files.h"
#include "runtime/log.h"

namespace rt {

ImageSlot ImageSlots::Find(std::string_view name) const {
  for (size_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].name == name) return static_cast<ImageSlot>(i);
  return kNoImage;
}

// The default file counts only when the slot is made; for a known name it is ignored. Nothing is
// read yet. Adding a slot can move the table, so pointers from Get or Pixels must not be kept
// across this call.
ImageSlot ImageSlots::FindOrAdd(std::string_view name, std::string_view default_file) {
  if (ImageSlot s = Find(name); s != kNoImage) return s;
  ImageData d;
  d.name = std::string(name);
  d.default_file = std::string(default_file);
  slots_.push_back(std::move(d));
  return static_cast<ImageSlot>(slots_.size() - 1);
}

// This renumbers slots, so an ImageSlot fetched earlier may name another image afterwards. With x,
// b in the table and a, b installed, the result is a, b, x: b keeps its pixels and x goes from 0
// to 2.
void ImageSlots::InstallAtFront(std::span<const ImageSlotDef> slots) {
  bool present = slots_.size() >= slots.size();
  for (size_t i = 0; present && i < slots.size(); ++i) present = slots_[i].name == slots[i].name;
  if (present) return;
  std::vector<ImageData> front;
  for (const ImageSlotDef& def : slots) {
    ImageData d;
    if (ImageSlot old = Find(def.name); old != kNoImage) {
      d = std::move(slots_[static_cast<size_t>(old)]);
      // A moved-from string is valid but not surely empty, so the name is cleared for the loop
      // below to skip this entry.
      slots_[static_cast<size_t>(old)].name.clear();  // taken: not among the others
    }
    d.name = std::string(def.name);
    // Pixels already loaded stay; for them the new default file matters only after a Reset.
    d.default_file = std::string(def.default_file);
    ++d.version;  // its number changes: backends upload it again
    front.push_back(std::move(d));
  }
  size_t moved = 0;
  for (ImageData& d : slots_)
    if (!d.name.empty()) {
      ++d.version;
      front.push_back(std::move(d));
      ++moved;
    }
  if (moved > 0)
    Log("video: " + std::to_string(moved) +
        " image slots were added before the game's slots and moved behind them");
  slots_ = std::move(front);
}

const ImageData* ImageSlots::Get(ImageSlot slot) {
  if (slot < 0 || static_cast<size_t>(slot) >= slots_.size()) return nullptr;
  ImageData& d = slots_[static_cast<size_t>(slot)];
  if (!d.loaded) {
    // Set before the read and left set when it fails, so a missing file is tried and logged once,
    // not on every Get.
    d.loaded = true;
    if (!d.default_file.empty()) ReplaceFromPng(slot, d.default_file);
  }
  return &d;
}

bool ImageSlots::ReplaceFromPng(ImageSlot slot, std::string_view file_name) {
  if (slot < 0 || static_cast<size_t>(slot) >= slots_.size()) {
    LogWarning("video: no image slot " + std::to_string(slot) + " for " + std::string(file_name));
    return false;
  }
  ImageData& d = slots_[static_cast<size_t>(slot)];
  d.loaded = true;
  const auto path = DataPath(file_name);
  // Decoding goes into locals, so a failed read leaves the slot's size and pixels alone.
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  if (!path || !LoadPng(*path, w, h, rgba)) {
    if (d.has_image) {
      LogWarning("video: cannot load image " + std::string(file_name) + " into " + d.name +
                 "; keeping the old image");
    } else {
      // Nothing to keep: a checkerboard shows where the picture is missing.
      LogWarning("video: cannot load image " + std::string(file_name) + " into " + d.name +
                 "; showing a placeholder");
      d.width = d.height = kPlaceholderSize;
      d.rgba = PlaceholderPixels();
      // Without a source ReleasePixels keeps the checkerboard, as no file could bring it back.
      d.source.clear();
      d.released = false;
      ++d.version;
    }
    return false;
  }
  d.width = w;
  d.height = h;
  d.rgba = std::move(rgba);
  d.has_image = true;
  d.source = std::string(file_name);
  d.released = false;
  ++d.version;
  return true;
}

const std::vector<uint8_t>* ImageSlots::Pixels(ImageSlot slot) {
  const ImageData* got = Get(slot);
  if (!got) return nullptr;
  ImageData& d = slots_[static_cast<size_t>(slot)];
  if (d.released) {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    const auto path = DataPath(d.source);
    // The size must match because width, height and version stay as they were on release. A file
    // that has since changed its size counts as unreadable.
    if (path && LoadPng(*path, w, h, rgba) && w == d.width && h == d.height) {
      d.rgba = std::move(rgba);
    } else {
      Log("video: cannot read image " + d.source + " again for " + d.name);
      // Transparent black of the old size, so the buffer still holds width * height * 4 bytes for
      // an upload.
      d.rgba.assign(size_t(d.width) * size_t(d.height) * 4, 0);
    }
    d.released = false;
  }
  return &d.rgba;
}

void ImageSlots::ReleasePixels(ImageSlot slot) {
  if (slot < 0 || static_cast<size_t>(slot) >= slots_.size()) return;
  ImageData& d = slots_[static_cast<size_t>(slot)];
  if (d.source.empty() || d.released) return;
  // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
  std::vector<uint8_t>().swap(d.rgba);
  d.released = true;
}

bool ImageSlots::SetPixels(ImageSlot slot, int w, int h, std::vector<uint8_t> rgba) {
  // The byte count must be exact: 2 by 3 pixels need 24 bytes. A refused call changes nothing.
  if (slot < 0 || static_cast<size_t>(slot) >= slots_.size() || w <= 0 || h <= 0 ||
      rgba.size() != static_cast<size_t>(w) * static_cast<size_t>(h) * 4)
    return false;
  ImageData& d = slots_[static_cast<size_t>(slot)];
  d.loaded = true;
  d.width = w;
  d.height = h;
  d.rgba = std::move(rgba);
  d.has_image = true;
  d.source.clear();
  d.released = false;
  ++d.version;
  return true;
}

void ImageSlots::Reset() {
  for (ImageData& d : slots_) {
    d.loaded = false;
    d.has_image = false;
    d.width = d.height = 1;
    d.rgba = {255, 255, 255, 0};
    d.source.clear();
    d.released = false;
    // The version counts on instead of returning to 0, or a backend could take new pixels for ones
    // it already holds.
    ++d.version;
  }
}

ImageSlots& Images() {
  static ImageSlots s;
  return s;
}

std::vector<uint8_t> PlaceholderPixels() {
  std::vector<uint8_t> rgba(size_t(kPlaceholderSize) * kPlaceholderSize * 4);
  for (int y = 0; y < kPlaceholderSize; ++y)
    for (int x = 0; x < kPlaceholderSize; ++x) {
      uint8_t* p = &rgba[(size_t(y) * kPlaceholderSize + size_t(x)) * 4];
      // Cells are 8 pixels wide: (0, 0) and (8, 8) give even sums and are magenta, (8, 0) gives 1
      // and is dark grey.
      const bool light = ((x / 8) + (y / 8)) % 2 == 0;
      p[0] = light ? 255 : 64;
      p[1] = light ? 0 : 64;
      p[2] = light ? 255 : 64;
      p[3] = 255;
    }
  return rgba;
}

namespace {

// Only PNG: the signature is checked here so no other decoder of the image
// library ever sees the bytes; the size is checked before any pixel is
// decoded, so a damaged header cannot ask for gigabytes. The pixels (free
// them with stbi_image_free), or null.
stbi_uc* DecodeCheckedPng(const uint8_t* data, size_t size, int& w, int& h) {
  static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (size < sizeof kSignature || size > size_t(INT_MAX) ||
      !std::equal(kSignature, kSignature + sizeof kSignature, data))
    return nullptr;
  int iw = 0, ih = 0, n = 0;
  const int len = static_cast<int>(size);
  if (!stbi_info_from_memory(data, len, &iw, &ih, &n) || iw <= 0 || ih <= 0 || iw > kMaxPngSide ||
      ih > kMaxPngSide)
    return nullptr;
  // The 4 asks for RGBA whatever the file stores; n receives the file's own channel count.
  stbi_uc* p = stbi_load_from_memory(data, len, &w, &h, &n, 4);
  // The limits were checked on iw and ih, while callers size their copies by w and h, so the two
  // must agree.
  if (p && (w != iw || h != ih)) {
    stbi_image_free(p);
    return nullptr;
  }
  return p;
}

}  // namespace

bool DecodePng(const uint8_t* data, size_t size, int& w, int& h, std::vector<uint8_t>& rgba) {
  stbi_uc* p = DecodeCheckedPng(data, size, w, h);
  if (!p) return false;
  rgba.assign(p, p + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  stbi_image_free(p);
  return true;
}

bool WithPngPixels(const std::string& path,
                   const std::function<void(int w, int h, const uint8_t* rgba)>& use) {
  auto bytes = ReadFileBytes(path, false);
  if (!bytes) return false;
  int w = 0, h = 0;
  stbi_uc* p = DecodeCheckedPng(bytes->data(), bytes->size(), w, h);
  if (!p) return false;
  bytes.reset();  // the file's bytes go before the pixels are used
  // The pixels are freed right after this call, so `use` must copy what it wants to keep, as
  // LoadPng does.
  use(w, h, p);
  stbi_image_free(p);
  return true;
}

bool LoadPng(const std::string& path, int& w, int& h, std::vector<uint8_t>& rgba) {
  return WithPngPixels(path, [&](int pw, int ph, const uint8_t* px) {
    w = pw;
    h = ph;
    rgba.assign(px, px + static_cast<size_t>(pw) * static_cast<size_t>(ph) * 4);
  });
}

bool SavePng(const std::string& path, int w, int h, const std::vector<uint8_t>& rgba) {
  if (w <= 0 || h <= 0 || rgba.size() < static_cast<size_t>(w) * static_cast<size_t>(h) * 4)
    return false;
  // A longer buffer is accepted and its tail ignored; w * 4 is the length of a row in bytes.
  return stbi_write_png(path.c_str(), w, h, 4, rgba.data(), w * 4) != 0;
}

}  // namespace rt
