// The GL backend's CPU cost per frame: 10,000 sprites from one atlas page,
// and the same with a blend change every 100 sprites. Runs on a hidden
// window (SDL_VIDEODRIVER=offscreen when nothing else is set).
//
// "Batch" benchmarks time the renderer's own work (building the batches for
// the draw calls); "Frame" benchmarks time the whole frame including the GL
// driver's submission, which on Mesa's software rasteriser (llvmpipe) runs
// the vertex pipeline on the calling thread and dominates.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "bench_support.h"
#include "runtime/log.h"
#include "runtime/video/gl_renderer.h"
#include "sprite_ids.h"
#include "state/game_data.h"

namespace {

void Sprites(rt::GlRenderer& gl, int change_every) {
  constexpr int kSprites = 10000;
  for (int i = 0; i < kSprites; ++i) {
    if (change_every > 0 && i % change_every == 0)
      gl.SetBlendMode((i / change_every) % 2 ? rt::BlendMode::Additive : rt::BlendMode::Normal);
    gl.DrawSprite(spr::Spr_HudCoin, i, (i * 37) % 1280, (i * 53) % 720, 1, 1, (i % 7) * 10.0,
                  rt::kWhite, 1);
  }
  gl.SetBlendMode(rt::BlendMode::Normal);
}

void Run(benchmark::State& state, int change_every, bool whole_frame) {
  auto gl = benchsupport::OpenHiddenGl();
  if (!gl) {
    state.SkipWithError("no OpenGL context");
    return;
  }
  for (auto _ : state) {
    if (!whole_frame) state.PauseTiming();
    gl->BeginFrame(rt::View{});
    if (!whole_frame) state.ResumeTiming();
    Sprites(*gl, change_every);
    if (!whole_frame) state.PauseTiming();
    gl->EndFrame();
    if (!whole_frame) state.ResumeTiming();
  }
  state.counters["draw_calls"] = gl->DrawCalls();
  state.counters["sprites"] = 10000;
  gl.reset();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void BM_Batch10kSpritesOneState(benchmark::State& s) { Run(s, 0, false); }
void BM_Batch10kSpritesStateChangeEvery100(benchmark::State& s) { Run(s, 100, false); }
void BM_Frame10kSpritesOneState(benchmark::State& s) { Run(s, 0, true); }
void BM_Frame10kSpritesStateChangeEvery100(benchmark::State& s) { Run(s, 100, true); }

BENCHMARK(BM_Batch10kSpritesOneState)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Batch10kSpritesStateChangeEvery100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame10kSpritesOneState)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame10kSpritesStateChangeEvery100)->Unit(benchmark::kMillisecond);

}  // namespace
