/*
 * Lists the frames of all sprites first, then paints them on up to 16 threads and joins these
 * before returning. The list no longer grows once threads start, and each writes only its own
 * elements, so no lock is needed.
 */
#include "paint_all.h"

#include <algorithm>
#include <thread>

#include "canvas.h"
#include "styles.h"

namespace painter {

std::vector<PaintedFrame> PaintAll(const std::vector<SpriteLine>& sprites) {
  std::vector<PaintedFrame> frames;
  for (size_t i = 0; i < sprites.size(); ++i)
    for (int f = 0; f < sprites[i].frames; ++f) frames.push_back(PaintedFrame{i, f, {}, {}});
  // hardware_concurrency may return 0, hence the minimum of one.
  const unsigned threads = std::max(1u, std::min(16u, std::thread::hardware_concurrency()));
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t)
    pool.emplace_back([&, t] {
      // With 4 threads, thread 1 takes frames 1, 5, 9.
      for (size_t i = t; i < frames.size(); i += threads) {
        const SpriteLine& s = sprites[frames[i].sprite];
        Canvas c(s.width, s.height);
        if (PaintFrame(c, s, frames[i].index, frames[i].error)) {
          frames[i].rgba = c.ToRgba();
          c.Bleed(frames[i].rgba);
        }
      }
    });
  for (auto& th : pool) th.join();
  return frames;
}

}  // namespace painter
