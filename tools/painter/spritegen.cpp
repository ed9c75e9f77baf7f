// Generates the sprite-id header, the sprite metadata table and the font
// table from the manifests (the sprite folder and the font table), so sprites
// and fonts are compile-time names.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "common/gen_text.h"
#include "manifest.h"

namespace {

std::string Basename(const std::string& p) {
  auto s = p.find_last_of('/');
  return s == std::string::npos ? p : p.substr(s + 1);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: velmora_spritegen sprites_dir fonts.txt out_dir\n");
    return 2;
  }
  std::vector<painter::SpriteLine> sprites;
  std::vector<painter::FontLine> fonts;
  if (!painter::ReadSpriteFolder(argv[1], sprites) || !painter::ReadFonts(argv[2], fonts)) return 1;
  const std::string out = argv[3];

  std::ostringstream h;
  h << "#pragma once\n// Generated from assets/sprites/*.txt by velmora_spritegen. Do not edit.\n"
       "#include \"runtime/video/sprite.h\"\n\n// The game's sprites, in their own namespace so a "
       "sprite never clashes\n"
       "// with a kind class of the same name.\nnamespace spr {\n";
  for (size_t i = 0; i < sprites.size(); ++i)
    h << "inline constexpr rt::SpriteId " << sprites[i].name << " = " << i << ";\n";
  h << "}  // namespace spr\n\ninline constexpr int kGameSpriteCount = " << sprites.size()
    << ";\n\n// Puts the game's sprites at ids 0.." << sprites.size() - 1
    << " of the sprite table; safe to call again.\nvoid RegisterGameSprites();\n";
  if (!gentext::WriteIfChanged(out + "/sprite_ids.h", h.str(), "velmora_spritegen")) return 1;

  std::ostringstream c;
  c << "// Generated from assets/sprites/*.txt by velmora_spritegen. Do not edit.\n"
       "#include \"sprite_ids.h\"\n\nnamespace {\n"
       "constexpr rt::SpriteInfo kGameSprites[] = {\n";
  for (const auto& s : sprites)
    c << "    {\"" << s.name << "\", " << s.frames << ", " << s.width << ", " << s.height << ", "
      << s.xorigin << ", " << s.yorigin << ", {" << s.mask_left << ", " << s.mask_top << ", "
      << s.mask_right << ", " << s.mask_bottom << "}},\n";
  c << "};\n}  // namespace\n\nvoid RegisterGameSprites() { "
       "rt::InstallSpritesAtFront(kGameSprites); "
       "}\n";
  if (!gentext::WriteIfChanged(out + "/game_sprites.cpp", c.str(), "velmora_spritegen")) return 1;

  std::ostringstream f;
  f << "#pragma once\n// Generated from assets/fonts.txt by velmora_spritegen. Do not edit.\n"
       "#include \"runtime/video/fonts.h\"\n\n"
       "inline constexpr rt::FontInfo kGameFonts[] = {\n";
  for (const auto& fl : fonts)
    f << "    {\"" << fl.name << "\", \"fonts/" << Basename(fl.file) << "\", " << fl.size << "},\n";
  if (fonts.empty()) f << "    {\"DebugFont\", \"fonts/DejaVuSans.ttf\", 12},\n";
  f << "};\n";
  if (!gentext::WriteIfChanged(out + "/game_fonts.h", f.str(), "velmora_spritegen")) return 1;
  return 0;
}
