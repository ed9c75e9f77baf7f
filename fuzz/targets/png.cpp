// The PNG decoder behind the image slots and atlas pages on any bytes.
#include "fuzz_support.h"
#include "runtime/video/image_slots.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  if (rt::DecodePng(data, size, w, h, rgba)) {
    fuzz::Check(w > 0 && h > 0 && w <= rt::kMaxPngSide && h <= rt::kMaxPngSide, "a size in range");
    fuzz::Check(rgba.size() == size_t(w) * size_t(h) * 4, "four bytes a pixel");
  }
  return 0;
}
