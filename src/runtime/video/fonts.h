#pragma once
// The font table: each font name the game uses, the TTF file in the data
// folder and the pixel size. Generated from assets/fonts.txt.
#include <span>
#include <string_view>

namespace rt {

struct FontInfo {
  std::string_view name;
  std::string_view file;  // data-folder name, "fonts/..."
  int size = 16;
};

std::span<const FontInfo> GameFonts();
// Null when the name is not in the table.
const FontInfo* FindFont(std::string_view name);

}  // namespace rt
