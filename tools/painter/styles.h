#pragma once
// Drawing styles: each paints one frame of a sprite line onto a canvas of the
// sprite's size. Adding a style is adding a function and a row to its family's
// table (styles_<family>.cpp, see style_kit.h).
#include <string>
#include <vector>

#include "canvas.h"
#include "manifest.h"

namespace painter {

// The ink colour of every outline (every manifest colour is a palette name,
// see PaletteColour in canvas.h).
Rgb Ink();

// Text rendering for the text style: the painter loads one TTF for labels.
bool LoadLabelFont(const std::string& ttf_path);

// Paints frame `frame` of the sprite; false (with a message) for an unknown
// style or colour.
bool PaintFrame(Canvas& c, const SpriteLine& s, int frame, std::string& error);

}  // namespace painter
