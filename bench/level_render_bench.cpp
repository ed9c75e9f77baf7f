// The level bake and one drawn level frame.
//
// MungeBuilder_FullLevel: every cell a tile (a mix of background, solid and
// see-through cells) and 4,096 animated cells, baked into the six families on
// the recording backend (the CPU side of the bake) and on the GL backend
// (with the upload to static buffers). Target: under 20 ms.
//
// LevelFrame_GL: the four draw layers of that dense level at the full view
// size, on the GL backend. Reports the draw calls of the frame. Target: at
// most 40.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "bench_support.h"
#include "harness/harness.h"
#include "levelmap/draw_layers.h"
#include "levelmap/tile_buffers.h"
#include "runtime/files/files.h"
#include "runtime/log.h"
#include "runtime/video/gl_renderer.h"
#include "runtime/video/image_slots.h"
#include "state/game_data.h"
#include "state/global_state.h"

namespace {

void FillDenseLevel() {
  auto& g = G();
  for (int r = 0; r < kMapRows; ++r)
    for (int c = 0; c < kMapCols; ++c) {
      g.BlockArray[size_t(r)][size_t(c)] = 1 + ((r * 7 + c) % 200);
      const int k = (r * 13 + c * 7) % 10;
      g.AttrArray[size_t(r)][size_t(c)] = k < 5 ? 0 : (k < 8 ? 1 : (k == 8 ? 2 : 31));
      g.ColourArray[size_t(r)][size_t(c)] = 12632256;
      g.AnimArray[size_t(r)][size_t(c)] = 0;
    }
  g.AnimBuffCount = 0;
  for (int i = 0; i < 4096; ++i) {
    const int r = (i * 31) % kMapRows, c = (i * 17) % kMapCols;
    const int t = (i * 37) % 256;
    g.AnimArray[size_t(r)][size_t(c)] = t + 1;
    g.AnimBuffX[size_t(i)] = c;
    g.AnimBuffY[size_t(i)] = r;
    g.AnimBuffType[size_t(i)] = t + 1;
    g.AnimBuffCount += 1;
    if (t < 8) g.ColourArray[size_t(r)][size_t(c)] = 4235519;
  }
}

void BM_MungeBuilder_FullLevel(benchmark::State& state) {
  testing_support::Harness h;
  std::unique_ptr<rt::GlRenderer> gl;
  if (state.range(0) == 1) {
    gl = benchsupport::OpenHiddenGl();
    if (!gl) {
      state.SkipWithError("no OpenGL context");
      return;
    }
    rt::SetRenderer(gl.get());
  }
  FillDenseLevel();
  for (auto _ : state) {
    MungeBuilder();
    state.PauseTiming();
    rt::LogCaptureClear();
    state.ResumeTiming();
  }
  DestroyTileVBArray();
  rt::SetRenderer(nullptr);
  state.SetLabel(state.range(0) == 1 ? "GL backend" : "recording backend");
}
BENCHMARK(BM_MungeBuilder_FullLevel)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_LevelFrame_GL(benchmark::State& state) {
  testing_support::Harness h;
  auto gl = benchsupport::StartGlCase(state);
  if (!gl) return;
  FillDenseLevel();
  MungeBuilder();
  rt::Images().ReplaceFromPng(TilesetImage, "world1_tiles.png");
  rt::Images().ReplaceFromPng(BackdropImage, "area1.png");
  auto& w = h.world();
  auto* just = w.Create<VBTileBufferJustBackground>(0, 0);
  auto* back = w.Create<VBTileBuffer>(0, 0);
  auto* fore = w.Create<VBTileBufferForeground>(0, 0);
  auto* anim = w.Create<VBAnimBuffer>(0, 0);
  // The full playing view, across a block corner so four blocks are in view.
  w.View0() = rt::View{1500, 1700, 1100, 710, 1280, 720};
  int calls = 0;
  std::vector<uint8_t> px;
  int pw = 0, ph = 0;
  for (auto _ : state) {
    gl->BeginFrame(w.View0());
    back->Step();
    anim->Step();
    back->Draw();
    just->Draw();
    fore->Draw();
    anim->Draw();
    gl->EndFrame();
    gl->ReadPixels(px, pw, ph);  // waits for the frame to finish
    calls = gl->DrawCalls();
  }
  state.counters["draw_calls"] = calls;
  DestroyTileVBArray();
  w.EndAllInstances();
  rt::SetRenderer(nullptr);
}
BENCHMARK(BM_LevelFrame_GL)->Unit(benchmark::kMillisecond);

}  // namespace
