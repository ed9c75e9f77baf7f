/*
 * Keeps one process-wide view of the game's font rows, replaced whole on each install and searched
 * from the front by exact name.
 */
#include "runtime/video/fonts.h"

namespace rt {

namespace {
std::span<const FontInfo>& Table() {
  static std::span<const FontInfo> table;
  return table;
}
}  // namespace

void InstallFonts(std::span<const FontInfo> fonts) { Table() = fonts; }

std::span<const FontInfo> InstalledFonts() { return Table(); }

const FontInfo* FindFont(std::string_view name) {
  for (const FontInfo& f : Table())
    if (f.name == name) return &f;
  return nullptr;
}

}  // namespace rt
