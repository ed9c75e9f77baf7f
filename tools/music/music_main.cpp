// The music composer: renders every music track of the game and writes it as
// Ogg Vorbis with its loop point: velmora_music <output folder> [--report].
// The tracks render in parallel, one per thread; the output is the same on
// every build.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ogg_writer.h"
#include "tracks.h"

namespace {

constexpr float kQuality = 0.4f;   // about 128 kbit/s for stereo at 44.1 kHz
constexpr double kMaxPeak = 0.97;  // of the decoded samples

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3 || (argc == 3 && std::strcmp(argv[2], "--report") != 0)) {
    std::fprintf(stderr, "usage: velmora_music <output folder> [--report]\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  const bool report = argc == 3;
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);

  const std::vector<music::Track>& tracks = music::Tracks();
  std::atomic<size_t> next{0};
  std::atomic<bool> failed{false};
  std::mutex print;
  auto work = [&] {
    for (size_t i = next++; i < tracks.size(); i = next++) {
      const music::Track& t = tracks[i];
      char file[32];
      std::snprintf(file, sizeof file, "Music_%02d.ogg", t.number);
      try {
        const auto t0 = std::chrono::steady_clock::now();
        const music::Song song = t.compose();
        music::Rendered r = music::Render(song);
        const auto t1 = std::chrono::steady_clock::now();
        // The decoded file may overshoot the rendered peak a little: bring it
        // under full scale and encode again.
        std::string ogg = music::EncodeOgg(r, kQuality);
        for (int pass = 0; pass < 3; ++pass) {
          const double peak = music::DecodedPeak(ogg);
          if (peak <= kMaxPeak) break;
          if (peak < 0) {
            ogg.clear();
            break;
          }
          const float scale = static_cast<float>(kMaxPeak * 0.98 / peak);
          for (float& v : r.audio.l) v *= scale;
          for (float& v : r.audio.r) v *= scale;
          ogg = music::EncodeOgg(r, kQuality);
        }
        if (ogg.empty() || !music::WriteFile((dir / file).string(), ogg)) {
          std::fprintf(stderr, "velmora_music: cannot make %s\n", file);
          failed = true;
        }
        const auto t2 = std::chrono::steady_clock::now();
        if (report) {
          std::lock_guard<std::mutex> lock(print);
          std::printf("%s  %-14s %6.1f s  loop %6.2f s + %6.2f s  peak %.2f  (%.1f s + %.1f s)\n",
                      file, song.Name().c_str(), r.audio.Frames() / double(music::kRate),
                      r.loop_start / double(music::kRate), r.loop_length / double(music::kRate),
                      r.peak, std::chrono::duration<double>(t1 - t0).count(),
                      std::chrono::duration<double>(t2 - t1).count());
        }
      } catch (const music::ScoreError& e) {
        std::lock_guard<std::mutex> lock(print);
        std::fprintf(stderr, "velmora_music: %s: %s\n", file, e.what());
        failed = true;
      }
    }
  };
  const size_t workers = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, tracks.size());
  std::vector<std::thread> pool;
  for (size_t w = 0; w < workers; ++w) pool.emplace_back(work);
  for (std::thread& th : pool) th.join();
  return failed ? 1 : 0;
}
