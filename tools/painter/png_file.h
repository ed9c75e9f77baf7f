#pragma once
// PNG output for the baking tools.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace painter {

// Writes w x h 8-bit RGBA pixels as a PNG, making its folder first; false,
// with a line on stderr that names the tool, when the file cannot be written.
bool WritePng(const std::filesystem::path& p, int w, int h, const std::vector<uint8_t>& rgba,
              const char* tool);

}  // namespace painter
