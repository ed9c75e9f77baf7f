#pragma once
// The level file's cell format: five layers of 128 x 512 little-endian 16-bit
// cells, and the code transform of the attribute, pickup and object layers.
// Header-only so the level compiler shares it with the game.
#include <cstdint>

namespace levelfile {

inline constexpr int kRows = 128;
inline constexpr int kCols = 512;
inline constexpr int kCellSize = 32;
inline constexpr int kMapWidth = kCols * kCellSize;    // 16384 px
inline constexpr int kMapHeight = kRows * kCellSize;   // 4096 px
inline constexpr int kLayerBytes = kRows * kCols * 2;  // 131,072
inline constexpr int kLayerCount = 5;
inline constexpr int kFileBytes = kLayerBytes * kLayerCount;  // 655,360
// The loader's buffer is a little longer than the file; the rest is never read.
inline constexpr int kBufferBytes = kFileBytes + 256;
inline constexpr int kMaxAnimCells = 4096;

enum Layer : int { BlockLayer = 0, AttrLayer = 1, PickupLayer = 2, ObjectLayer = 3, AnimLayer = 4 };

inline constexpr int LayerOffset(int layer) { return layer * kLayerBytes; }
inline constexpr int CellOffset(int layer, int row, int col) {
  return LayerOffset(layer) + 2 * (kCols * row + col);
}

}  // namespace levelfile

// Stored cell value v (not 0) to its code 1..256: bits 0-3 of v - 1 stay,
// bits 4-7 are inverted, the high byte is dropped. The transform is its own
// inverse on 1..256, so the compiler encodes a code with it too.
inline constexpr int CellCodeTransform(int v) {
  const int a = v - 1;
  return ((a & 15) | ((a & 240) ^ 240)) + 1;
}

// The stored form of a code 1..256 (241 for 1, 256 for 16, 16 for 256).
inline constexpr int EncodeCellCode(int code) { return CellCodeTransform(code); }

// An anim value's type, 0..255.
inline constexpr int AnimTypeOf(int v) { return (v - 1) & 255; }
