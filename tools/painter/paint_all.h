#pragma once
// Paints every frame of a list of sprite lines, in parallel (frames are
// independent): the painter packs them into the atlas, the contact sheet lays
// them out for review.
#include <cstdint>
#include <string>
#include <vector>

#include "manifest.h"

namespace painter {

struct PaintedFrame {
  size_t sprite = 0;          // index into the sprite lines
  int index = 0;              // frame of that sprite
  std::vector<uint8_t> rgba;  // straight 8-bit RGBA, the sprite's size; empty on an error
  std::string error;
};

// Every frame of every line, sprite by sprite and frame by frame. Clear
// pixels take a neighbour's colour (see Canvas::Bleed) so filtering keeps
// the edges clean.
std::vector<PaintedFrame> PaintAll(const std::vector<SpriteLine>& sprites);

}  // namespace painter
