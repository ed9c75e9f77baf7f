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

// Light keys by anim type; types no range lists have none.
struct LightKeyRange {
  int first, last, key;
};
inline constexpr LightKeyRange kLightKeyRanges[] = {
    {0, 7, 4235519},       // orange
    {8, 15, 16777215},     // white
    {16, 31, 65535},       // yellow
    {56, 63, 65535},       // yellow
    {64, 103, 16711680},   // blue
    {104, 119, 8388736},   // purple
    {120, 127, 16777215},  // white
};

// Light key of each anim type, -1 for none.
inline constexpr std::array<int, 256> BlockCols = [] {
  std::array<int, 256> k{};
  k.fill(-1);
  for (const LightKeyRange& r : kLightKeyRanges)
    for (int t = r.first; t <= r.last; ++t) k[static_cast<size_t>(t)] = r.key;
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
