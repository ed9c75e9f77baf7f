#pragma once
// A harness whose recording renderer also lets tests read buffer vertices,
// with helpers to paint small fixtures straight into the grids.
#include <gtest/gtest.h>

#include "harness/harness.h"
#include "runtime/video/recording_renderer.h"
#include "state/global_state.h"

namespace render_test {

class PeekRenderer : public rt::RecordingRenderer {
 public:
  const rt::VertexBufferData* Data(int64_t handle) const {
    return handle > 0 ? Buffer(static_cast<rt::VertexBufferId>(handle - 1)) : nullptr;
  }
};

class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::SetRenderer(&peek_);
    ClearGrids();
  }
  void TearDown() override { rt::SetRenderer(nullptr); }

  static void ClearGrids() {
    auto& g = G();
    for (auto* grid : {&g.BlockArray, &g.AttrArray, &g.AnimArray})
      for (auto& row : *grid) row.fill(0);
    for (auto& row : g.ColourArray) row.fill(12632256);
    g.AnimBuffCount = 0;
  }
  static void Cell(int r, int c, int tile_plus_one, int attr = 0) {
    G().BlockArray[size_t(r)][size_t(c)] = tile_plus_one;
    G().AttrArray[size_t(r)][size_t(c)] = attr;
  }
  // An animated cell in the grid and the anim list, as the loader makes it.
  static void Anim(int r, int c, int type) {
    auto& g = G();
    const size_t i = static_cast<size_t>(g.AnimBuffCount);
    g.AnimArray[size_t(r)][size_t(c)] = type + 1;
    g.AnimBuffX[i] = c;
    g.AnimBuffY[i] = r;
    g.AnimBuffType[i] = type + 1;
    g.AnimBuffCount += 1;
  }

  testing_support::Harness h_;
  PeekRenderer peek_;
};

// 24-bit colour of a vertex (red in the low byte).
inline int ColourOf(const rt::Vertex& v) { return v.r | (v.g << 8) | (v.b << 16); }

}  // namespace render_test
