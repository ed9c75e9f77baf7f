/*
 * Writes tightly packed RGBA rows to a PNG through stb_image_write, so rgba must hold w * h * 4
 * bytes.
 */
#include "png_file.h"

#include <stb_image_write.h>

#include <cstdio>
#include <system_error>

namespace painter {

bool WritePng(const std::filesystem::path& p, int w, int h, const std::vector<uint8_t>& rgba,
              const char* tool) {
  std::error_code ec;
  // A failure here is reported by the write that follows.
  std::filesystem::create_directories(p.parent_path(), ec);
  if (!stbi_write_png(p.string().c_str(), w, h, 4, rgba.data(), w * 4)) {
    std::fprintf(stderr, "%s: cannot write %s\n", tool, p.string().c_str());
    return false;
  }
  return true;
}

}  // namespace painter
