// The level file loader on any level file: the level room starts on it (the
// load, the placements, the tile bake) and plays a few steps with the hero
// running and jumping over what it placed.
//
// The tile bake runs on the blocks of 64 x 64 cells that the input wrote and
// their neighbours (whose shading and light keys reach into them); every
// other block is empty in every layer and would take the bake's empty path,
// which the written blocks' empty cells take too. This keeps a run to a few
// milliseconds, where baking all 256 blocks would take many more.
//
// Input: a header byte, then runs that write cells anywhere in the file, so
// short inputs reach every layer:
//   byte 0     bits 0-4 the level number, bit 5 the main set instead of the
//              football set, bit 6 a cut file, bit 7 a file longer than a
//              level file
//   runs       [layer 0-4] [cell, 2 bytes, little-endian] [n] then n cells of
//              2 bytes each, the cells following each other in the layer
//   (a cut file ends at the byte given by the last two input bytes times 16)
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz_support.h"
#include "harness/harness.h"
#include "levelmap/cell_code.h"
#include "levelmap/hooks.h"
#include "levelmap/level_room.h"
#include "levelmap/level_source.h"
#include "levelmap/tile_buffers.h"
#include "runtime/input/keys.h"
#include "state/global_define.h"
#include "state/global_state.h"
#include "state/room_names.h"

namespace {

constexpr int kBlockCells = levelfile::kRows / kBlockRows;  // the bake's blocks
std::array<std::array<bool, kBlockCols>, kBlockRows> g_touched;

void MarkCell(size_t cell) {
  const int r = int(cell / levelfile::kCols) % levelfile::kRows, c = int(cell % levelfile::kCols);
  for (int dr = -1; dr <= 1; ++dr)
    for (int dc = -1; dc <= 1; ++dc) {
      const int br = r / kBlockCells + dr, bc = c / kBlockCells + dc;
      if (br >= 0 && br < kBlockRows && bc >= 0 && bc < kBlockCols)
        g_touched[size_t(br)][size_t(bc)] = true;
    }
}

// The bake in MungeBuilder's order, over the written blocks only.
void BakeTouched() {
  DestroyTileVBArray();
  for (auto fill : {FillTileVBs, FillVBBlank, FillForegroundVBs, FillForegroundVBsSeeThru})
    for (int by = 0; by < kBlockRows; ++by)
      for (int bx = 0; bx < kBlockCols; ++bx)
        if (g_touched[size_t(by)][size_t(bx)]) fill(by, bx);
  G().TilesAllocated = 1;
  for (int f = 0; f < 8; ++f) FillAnimVBs(f);
  for (int f = 0; f < 8; ++f) FillAnimVBsForeground(f);
}

testing_support::Harness& World() {
  static testing_support::Harness* h = [] {
    // The level file is written for every input: on a memory file system
    // when there is one.
    if (std::filesystem::is_directory("/dev/shm")) setenv("TMPDIR", "/dev/shm", 1);
    auto* harness = new testing_support::Harness();
    rt::LogCaptureStop();
    fuzz::QuietLog();
    GlobalDefine();
    // The per-level images are PNG decodes of their own (their own target);
    // here they would only slow every run.
    rt::Hooks<LevelmapHooks>().mungeLoader_Background = [] {};
    rt::Hooks<LevelmapHooks>().MungeBuilder = BakeTouched;
    harness->world().AddRoom(MainGameRoom());
    rt::RoomDef idle;
    idle.name = "FuzzIdle";
    harness->world().AddRoom(idle);
    return harness;
  }();
  return *h;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  testing_support::Harness& h = World();
  if (size < 1) return 0;
  const uint8_t head = data[0];
  const bool main_set = head & 0x20;
  const int level = 1 + (head & 0x1F) % (main_set ? 50 : 20);
  static std::string file;
  file.assign(size_t(levelfile::kFileBytes), '\0');
  for (auto& row : g_touched) row.fill(false);
  size_t p = 1;
  while (p + 4 <= size) {
    const int layer = data[p] % levelfile::kLayerCount;
    size_t cell = data[p + 1] | size_t(data[p + 2]) << 8;
    const size_t n = data[p + 3];
    p += 4;
    for (size_t k = 0; k < n && p + 2 <= size; ++k, ++cell, p += 2) {
      const size_t at = size_t(levelfile::LayerOffset(layer)) + 2 * (cell % 65536);
      file[at] = static_cast<char>(data[p]);
      file[at + 1] = static_cast<char>(data[p + 1]);
      MarkCell(cell % 65536);
    }
  }
  if ((head & 0x40) && size >= 3)
    file.resize(std::min(file.size(), (size_t(data[size - 2]) << 8 | data[size - 1]) * 16));
  if (head & 0x80) file.append(300, '\x7f');
  const std::string name = LevelOutputName(main_set ? LevelSet::Main : LevelSet::Football, level);
  h.WriteDataFile(name, file);

  GlobalState& g = G();
  g.OXALUNE_DLC = main_set ? 0 : 1;
  g.LevelToLoad = level;
  h.world().StartRoom(Rooms::MainGame);
  rt::InputSnapshot run;
  run.Hold(rt::KeyRight);
  run.Press(rt::KeySpace);
  h.Run(3, run);
  h.world().StartRoom("FuzzIdle");
  std::filesystem::remove(std::filesystem::path(h.data_dir()) / name);
  return 0;
}
