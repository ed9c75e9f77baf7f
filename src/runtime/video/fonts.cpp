#include "runtime/video/fonts.h"

namespace rt {

const FontInfo* FindFont(std::string_view name) {
  for (const FontInfo& f : GameFonts())
    if (f.name == name) return &f;
  return nullptr;
}

}  // namespace rt
