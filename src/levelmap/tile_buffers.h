#pragma once
// The level's tile vertex buffers: six families baked once per level load from
// the grids (background, opaque foreground, see-through foreground, blank, and
// the eight frames of the background and foreground animation), released when
// the level is left.
//
// Buffer handles in GlobalState hold the renderer's buffer id + 1, so 0 means
// "no buffer"; the vertex count is the only test of whether a member exists.
#include <cstdint>

#include "runtime/video/renderer.h"

// Corner colours (red in the low byte).
inline constexpr int kSilver = 12632256;   // unlit background corner
inline constexpr int kDarkGrey = 4210752;  // shaded background corner
inline constexpr int kWhiteCorner = 16777215;

// Bakes every family from the grids and the anim list as they stand.
void MungeBuilder();
// Releases every buffer of the level and zeroes all counts and counters.
void DestroyTileVBArray();

void FillTileVBs(int by, int bx);
void FillVBBlank(int by, int bx);
void FillForegroundVBs(int by, int bx);
void FillForegroundVBsSeeThru(int by, int bx);
void FillAnimVBs(int frame);
void FillAnimVBsForeground(int frame);

// The tint of corner point (row, column) from its light key, -1 for none or
// outside the map.
int GetMapCol(int row, int column);
// Stores a light key; the map wraps (row & 127, column & 511).
void SetMapCol(int row, int column, int key);

// The sheet cell an animated cell of anim type t shows in frame f (0-7).
inline constexpr int AnimSheetCell(int t, int f) { return (t & 248) + ((t + f) & 7); }

// The renderer's buffer id of a stored handle, or kNoVertexBuffer.
inline rt::VertexBufferId BufferOf(int64_t handle) {
  return handle > 0 ? static_cast<rt::VertexBufferId>(handle - 1) : rt::kNoVertexBuffer;
}
