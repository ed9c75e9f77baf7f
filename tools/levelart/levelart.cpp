// Paints the level art into the data folder: the seven tilesets, the
// animation sheet, the level backdrops, the loading maps and the front-end
// backgrounds. Usage: velmora_levelart <data folder>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "png_file.h"
#include "themes.h"

namespace levelart {

namespace {

// clang-format off
const Theme kThemes[] = {
  // Meadow: grass over brown earth.
  {"meadow", Top::Grass, Hex(0x2fb24a), Hex(0x9be34a), Hex(0x8a5530), Hex(0x5e3820), Hex(0xd5a06a),
   Hex(0x9aa0ad), Hex(0xc0604a), Hex(0xd59a5a), Hex(0x4a3a4a), Hex(0x3f9a3a), Hex(0xf77fbe),
   Hex(0x5fb8f0), Hex(0xc9eef7), Hex(0x7fa8c8), Hex(0x6cae5a)},
  // Jungle: deep leaf green, mossy stone.
  {"jungle", Top::Grass, Hex(0x4f8a2b), Hex(0x8fcf4a), Hex(0x6a4a2a), Hex(0x3e2a18), Hex(0xa08a60),
   Hex(0x6f8a7a), Hex(0x8a6a4a), Hex(0xa87a4a), Hex(0x2a3a30), Hex(0x2f7a3a), Hex(0xf26b1d),
   Hex(0x4fa0b8), Hex(0xbfe8c0), Hex(0x4f8a6a), Hex(0x3f7a3a)},
  // Desert: sand over sandstone.
  {"desert", Top::Sand, Hex(0xe8c77a), Hex(0xf4e3b5), Hex(0xd5a06a), Hex(0xa8743a), Hex(0xf4e3b5),
   Hex(0xc8a070), Hex(0xd08a50), Hex(0xb07a40), Hex(0x6a4a3a), Hex(0x6a8a3a), Hex(0x4be3e0),
   Hex(0x3f9ae0), Hex(0xfbe8b0), Hex(0xd8b080), Hex(0xe0b870)},
  // Ice: snow over blue rock.
  {"ice", Top::Snow, Hex(0xfbf8ef), Hex(0xffffff), Hex(0x6a8ab0), Hex(0x3a5a80), Hex(0xc9eef7),
   Hex(0xa8c0d8), Hex(0x7a9ac0), Hex(0x9a7a5a), Hex(0x2a3a5a), Hex(0x2f6a5a), Hex(0x6cc6f5),
   Hex(0x6a9ae0), Hex(0xe8f6fb), Hex(0xa8c0e0), Hex(0xe0eef8)},
  // Volcano: ash over basalt.
  {"volcano", Top::Ash, Hex(0x5a5060), Hex(0x8a8090), Hex(0x4d4559), Hex(0x2a2432), Hex(0xa8183a),
   Hex(0x6a6070), Hex(0x7a3a3a), Hex(0x6a4a3a), Hex(0x1e1a26), Hex(0x4a5a3a), Hex(0xf26b1d),
   Hex(0x3a2a4a), Hex(0xe07a4a), Hex(0x4a3040), Hex(0x5a4050)},
  // Football, first world: a sunny pitch.
  {"pitch", Top::Turf, Hex(0x2fb24a), Hex(0x6fd86a), Hex(0x8a5530), Hex(0x5e3820), Hex(0xd5a06a),
   Hex(0x9aa0ad), Hex(0xc0604a), Hex(0xd59a5a), Hex(0x3a3f5a), Hex(0x3f9a3a), Hex(0xe0303a),
   Hex(0x5fb8f0), Hex(0xc9eef7), Hex(0x7fa8c8), Hex(0x6cae5a)},
  // Football, second world: the big stadium under lights.
  {"stadium", Top::Turf, Hex(0x24a040), Hex(0x5ad060), Hex(0x5a5a6a), Hex(0x3a3a48), Hex(0x9aa0ad),
   Hex(0x9aa0ad), Hex(0x6a6a8a), Hex(0xb08050), Hex(0x23283f), Hex(0x2f8a3a), Hex(0x2f6fe0),
   Hex(0x1a2050), Hex(0x4a4a8a), Hex(0x3a3a6a), Hex(0x2a4a3a)},
};
// clang-format on

struct Job {
  // Relative to the data folder, with forward slashes for subfolders; main joins it to the folder
  // given on the command line.
  std::string file;
  // Passed to the PNG writer apart from the pixels, so it must equal the size of the picture that
  // paint returns: w * h * 4 bytes.
  int w, h;
  // Deferred so that the pixels are made on a worker thread, when the job is taken. The closures
  // outlive the loops that build them, so loop counters must be captured by value.
  std::function<std::vector<uint8_t>()> paint;
};

}  // namespace

// The index is clamped to the table's seven rows, so -1 gives the meadow and 9 the stadium. Raise
// the 6 when a theme is added. The reference points into a static table and stays valid for the
// whole run.
const Theme& WorldTheme(int i) { return kThemes[std::clamp(i, 0, 6)]; }

// Builds the complete work list, 50 pictures, without painting anything. The position in the list
// has no effect on the result, as each closure carries its own theme, seed and variant.
std::vector<Job> Jobs() {
  std::vector<Job> jobs;
  // In the order of the theme table: entry i is painted with WorldTheme(i).
  const char* tilesets[] = {"world1_tiles.png",    "world2_tiles.png", "world3_tiles.png",
                            "world4_tiles.png",    "world5_tiles.png", "RORAD/oxa1_tiles.png",
                            "RORAD/oxa2_tiles.png"};
  // The seeds run from 11 to 17, so two worlds with similar colours still differ in their pebbles
  // and grain.
  for (int i = 0; i < 7; ++i)
    jobs.push_back({tilesets[i], 1024, 1024, [i] { return PaintTileset(WorldTheme(i), 11 + i); }});
  jobs.push_back({"anim_tiles.png", 512, 512, [] { return PaintAnimSheet(); }});
  const char* sfx[] = {"", "b", "c"};
  // Five worlds with three skies each. World index 2 with variant 2 becomes area3c.png, the desert
  // at dusk; variant 0 has no suffix.
  for (int w = 0; w < 5; ++w)
    for (int v = 0; v < 3; ++v)
      jobs.push_back({"area" + std::to_string(w + 1) + sfx[v] + ".png", kSceneW, kSceneH,
                      [w, v] { return PaintScene(Scene::Backdrop, WorldTheme(w), v); }});
  // Variants 0 to 9 become the letters a to j, so v = 4 writes soccer_area1e.png, which Stadium
  // paints as a night game.
  for (int v = 0; v < 10; ++v)
    jobs.push_back({std::string("RORAD/soccer_area1") + static_cast<char>('a' + v) + ".png",
                    kSceneW, kSceneH,
                    [v] { return PaintScene(Scene::Stadium, WorldTheme(5), v); }});
  // Starting at variant 10 puts these three into Stadium's night range and gives them kits of
  // their own.
  for (int v = 0; v < 3; ++v)
    jobs.push_back({std::string("OXA/oxa_area1") + sfx[v] + ".png", kSceneW, kSceneH,
                    [v] { return PaintScene(Scene::Stadium, WorldTheme(6), 10 + v); }});
  // The world index doubles as the variant, because LoadMap uses it to choose the block of ten
  // pins.
  for (int w = 0; w < 5; ++w)
    jobs.push_back({"areaload" + std::to_string(w + 1) + ".png", kSceneW, kSceneH,
                    [w] { return PaintScene(Scene::LoadMap, WorldTheme(w), w); }});
  for (int k = 0; k < 2; ++k)
    jobs.push_back({"RORAD/oxa_areaload" + std::to_string(k + 1) + ".png", kSceneW, kSceneH,
                    [k] { return PaintScene(Scene::LoadMap, WorldTheme(5 + k), k); }});
  // Front-end backgrounds.
  jobs.push_back({"QVT_BACKDROP.png", kTitleW, kTitleH,
                  [] { return PaintScene(Scene::Title, WorldTheme(0), 0); }});
  // The meadow has no turf top, so the Menu scene paints a landscape here; variant 1 selects the
  // afternoon sky. The two menus below use turf themes and get a stadium.
  jobs.push_back(
      {"__XJMENU.png", kSceneW, kSceneH, [] { return PaintScene(Scene::Menu, WorldTheme(0), 1); }});
  jobs.push_back({"RORAD/OxaBackdrop.png", kSceneW, kSceneH,
                  [] { return PaintScene(Scene::Menu, WorldTheme(5), 0); }});
  jobs.push_back({"OXA/OxaBackdrop.png", kSceneW, kSceneH,
                  [] { return PaintScene(Scene::Menu, WorldTheme(6), 1); }});
  jobs.push_back({"OXA/area5c.png", kSceneW, kSceneH,
                  [] { return PaintScene(Scene::Celebration, WorldTheme(6), 0); }});
  jobs.push_back({"OXA/FunkyBackdrop.png", kSceneW, kSceneH,
                  [] { return PaintScene(Scene::Funky, WorldTheme(5), 0); }});
  jobs.push_back({"OXA/FunkyBackground2.png", kSceneW, kSceneH,
                  [] { return PaintScene(Scene::FunkyBack, WorldTheme(5), 0); }});
  return jobs;
}

}  // namespace levelart

// Exit codes: 0 when all pictures were written or listed, 1 when at least one write failed, 2 when
// the argument is missing.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: velmora_levelart <data folder> [--list]\n");
    return 2;
  }
  const auto jobs = levelart::Jobs();
  if (std::string(argv[1]) == "--list") {
    for (const auto& j : jobs) std::printf("%s\n", j.file.c_str());
    return 0;
  }
  const std::filesystem::path out = argv[1];
  // Shared by the workers as a ticket counter: each increment hands out a different index, so no
  // picture is painted twice.
  std::atomic<size_t> next{0};
  std::atomic<bool> ok{true};
  // hardware_concurrency may return 0 when the count is unknown, hence the lower bound of one; a
  // machine with 16 threads gets 8 workers.
  const unsigned n = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
  std::vector<std::thread> workers;
  for (unsigned t = 0; t < n; ++t)
    workers.emplace_back([&] {
      // Each worker's last ticket lies past the end and stops it, so with 50 jobs and 8 workers
      // the counter finishes at 58.
      for (size_t i = next++; i < jobs.size(); i = next++) {
        const auto& j = jobs[i];
        // A failed write only clears the flag; the remaining pictures are still painted.
        if (!painter::WritePng(out / j.file, j.w, j.h, j.paint(), "levelart")) ok = false;
      }
    });
  // Joining comes before the flag is read and before the jobs and the path, which the workers hold
  // by reference, are destroyed.
  for (auto& w : workers) w.join();
  return ok ? 0 : 1;
}
