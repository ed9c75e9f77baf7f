#include "levelmap/level_images.h"

#include <cstdint>

#include "runtime/log.h"
#include "runtime/real.h"
#include "runtime/video/image_slots.h"
#include "state/checked_index.h"
#include "state/game_data.h"
#include "state/global_state.h"

namespace {

// Backdrop suffixes of the three level groups of a world: 1-3, 4-7, 8-10.
constexpr const char* kGroupSuffix[3] = {"", "b", "c"};
int GroupOf(int in_world) { return in_world <= 3 ? 0 : (in_world <= 7 ? 1 : 2); }

}  // namespace

LevelImageFiles LevelImagesFor(int level, bool football_set) {
  if (level < 1 || level > 50) return {};
  const int world = (level - 1) / 10 + 1;
  const int in_world = (level - 1) % 10 + 1;
  const int group = GroupOf(in_world);
  if (football_set && world == 1)
    return {"RORAD/oxa1_tiles.png",
            std::string("RORAD/soccer_area1") + static_cast<char>('a' + in_world - 1) + ".png"};
  if (football_set && world == 2)
    return {"RORAD/oxa2_tiles.png", std::string("OXA/oxa_area1") + kGroupSuffix[group] + ".png"};
  return {"world" + std::to_string(world) + "_tiles.png",
          "area" + std::to_string(world) + kGroupSuffix[group] + ".png"};
}

void mungeLoader_Background() {
  rt::Log(">>> LOADING BACKGROUND <<<");
  const auto& g = G();
  // Levels 1 to 50 have images; any other number keeps the slots as they are.
  const TableRow lev = LevelIndex(g.LevelNames);
  if (!lev.in_table || lev.row < 1) return;
  const int level = static_cast<int>(lev.row);
  const LevelImageFiles files = LevelImagesFor(level, rt::Eq(g.OXALUNE_DLC, 1));
  rt::Images().ReplaceFromPng(TilesetImage, files.tileset);
  rt::Images().ReplaceFromPng(BackdropImage, files.backdrop);
  rt::Log("Loading 'area" + std::to_string((level - 1) / 10 + 1) + ".png");
}

void EnsureAnimSheet() {
  const rt::ImageData* d = rt::Images().Get(AnimSheetImage);
  // A slot that never took an image is 1 x 1; load the sheet into it once.
  // A failed load is not retried until the slot changes.
  static uint64_t tried_version = ~uint64_t{0};
  if (d && d->width <= 1 && d->version != tried_version) {
    rt::Images().ReplaceFromPng(AnimSheetImage, kAnimSheetFile);
    tried_version = rt::Images().Get(AnimSheetImage)->version;
  }
}
