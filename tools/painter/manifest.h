#pragma once
// The sprite and font manifests (assets/sprites/*.txt, assets/fonts.txt),
// read by the id generator and by the painter.
#include <map>
#include <string>
#include <vector>

namespace painter {

struct SpriteLine {
  std::string name;
  int frames = 1;
  int width = 0, height = 0;
  int xorigin = 0, yorigin = 0;
  int mask_left = 0, mask_top = 0, mask_right = 0, mask_bottom = 0;  // right/bottom exclusive
  std::string style;
  std::vector<std::string> colours;           // palette names
  std::map<std::string, std::string> params;  // key=value extras (text=VELMORA)
  std::string file;                           // the manifest it came from
  int line = 0;
};

struct FontLine {
  std::string name;
  std::string file;  // relative to the system's truetype folder
  int size = 16;
  int line = 0;
};

// Every *.txt of the folder in name order, lines in file order. Returns false
// and prints "file:line: reason" on the first bad line; a name used twice,
// in one file or across files, is a bad line.
bool ReadSpriteFolder(const std::string& dir, std::vector<SpriteLine>& out);
// Returns false and prints "file:line: reason" on the first bad line.
bool ReadFonts(const std::string& path, std::vector<FontLine>& out);

}  // namespace painter
