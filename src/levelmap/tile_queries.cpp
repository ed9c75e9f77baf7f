/*
 * Both queries turn a pixel point into a grid cell by dividing by the cell size, after range
 * checks that keep the indices in bounds.
 */
#include "levelmap/tile_queries.h"

#include <cmath>

#include "levelmap/cell_code.h"
#include "state/global_state.h"

int GetAttribAtTile(double y, double x, int mode) {
  // NaN fails every comparison below, so it would slip past the range checks into the integer
  // casts.
  if (std::isnan(x) || std::isnan(y)) return AttrEmpty;
  if (y < 0) return AttrEmpty;
  // Tested before x, so a point both below and beside the map reads solid.
  if (y >= levelfile::kMapHeight) return AttrSolid;
  if (x < 0 || x >= levelfile::kMapWidth) return AttrEmpty;
  const int row = static_cast<int>(y / levelfile::kCellSize);
  const int col = static_cast<int>(x / levelfile::kCellSize);
  const int a = G().AttrArray[static_cast<size_t>(row)][static_cast<size_t>(col)];
  // Any other mode returns the raw code.
  if (mode == AttrQueryCollision) {
    switch (a) {
      case AttrSolid:
      case AttrPlatform:
      case AttrPlayerStart:
      case AttrPlayerSolid:
      case AttrCheckpoint:
        return a;
      default:
        return AttrEmpty;
    }
  }
  return a;
}

int GetAnimAtTile(double y, double x) {
  if (std::isnan(x) || std::isnan(y)) return 0;
  if (y < 0 || y >= levelfile::kMapHeight || x < 0 || x >= levelfile::kMapWidth) return 0;
  const int row = static_cast<int>(y / levelfile::kCellSize);
  const int col = static_cast<int>(x / levelfile::kCellSize);
  // Bits above the low byte are dropped from the result.
  return G().AnimArray[static_cast<size_t>(row)][static_cast<size_t>(col)] & 255;
}
