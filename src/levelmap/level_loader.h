#pragma once
// The level load: picks the level file by level number and set, reads it
// whole into a byte buffer, fills the grids, records the start, exit and
// giant-mollusk cells, places pickups and objects, lists the animated cells
// with their light keys, bakes the tile buffers and waits out the two-second
// minimum on the runtime's clock.
#include <array>
#include <string>

#include "levelmap/placement_tables.h"

// Light key of a corner that no animated cell lit.
inline constexpr int kNoLightKey = 12632256;

// Light key of each anim type, -1 for none.
inline constexpr std::array<int, 256> BlockCols = [] {
  std::array<int, 256> k{};
  for (int t = 0; t < 256; ++t) {
    int key = -1;
    if (t <= 7) key = 4235519;                      // orange
    else if (t <= 15) key = 16777215;               // white
    else if (t <= 31) key = 65535;                  // yellow
    else if (t <= 55) key = -1;
    else if (t <= 63) key = 65535;                  // yellow
    else if (t <= 103) key = 16711680;              // blue
    else if (t <= 119) key = 8388736;               // purple
    else if (t <= 127) key = 16777215;              // white
    k[static_cast<size_t>(t)] = key;
  }
  return k;
}();

void LoadMungedData();

// Sets G().LevNameMaj and G().LevNameMin from G().LevelToLoad.
void Get_MapConcatName();

// The byte reader of one load; its handle is G().FileVar.
void Magic_Allocate(int size);
void Magic_Open(const std::string& name);
int Magic_Read();
void Magic_Close();

// Creates what one pickup or object cell places (code after CellCodeTransform)
// at the cell (row, col). Used by the load, in file order.
void PlacePickupCode(int code, int row, int col);
void PlaceObjectCode(int code, int row, int col);
