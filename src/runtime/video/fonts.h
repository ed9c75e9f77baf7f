#pragma once
// The font table: each font name the game uses, the TTF file in the data
// folder and the pixel size. The game installs its table at start-up, as it
// does its sprites; the runtime holds no font names of its own.
#include <span>
#include <string_view>

namespace rt {

struct FontInfo {
  std::string_view name;
  std::string_view file;  // data-folder name, "fonts/..."
  int size = 16;
};

// Replaces the font table. The rows must outlive every use (the game's table
// is a constant array).
void InstallFonts(std::span<const FontInfo> fonts);
// The installed table; empty until something is installed.
std::span<const FontInfo> InstalledFonts();
// Null when the name is not in the table.
const FontInfo* FindFont(std::string_view name);

}  // namespace rt
