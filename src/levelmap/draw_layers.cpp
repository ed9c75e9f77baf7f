#include "levelmap/draw_layers.h"

#include <algorithm>
#include <cmath>

#include "levelmap/level_images.h"
#include "levelmap/seam_kinds.h"
#include "levelmap/tile_buffers.h"
#include "runtime/core/world.h"
#include "state/game_data.h"
#include "state/global_state.h"

namespace {

constexpr double kBlockPixels = 2048;
size_t U(int v) { return static_cast<size_t>(v); }

void Submit(int64_t handle, double count, rt::ImageSlot slot) {
  if (count == 0) return;
  rt::GetRenderer().SubmitVertexBuffer(BufferOf(handle), slot);
}

bool BlockInRange(int by, int bx) {
  return by >= 0 && by < kBlockRows && bx >= 0 && bx < kBlockCols;
}

const rt::View& View() { return rt::W().View0(); }

template <typename F>
void ForEachBlock(F&& f) {
  for (int by = 0; by < kBlockRows; ++by)
    for (int bx = 0; bx < kBlockCols; ++bx) f(by, bx);
}

}  // namespace

bool BlockVisible(int by, int bx, const rt::View& v) {
  const double x0 = kBlockPixels * bx, y0 = kBlockPixels * by;
  return !(x0 > v.x + v.w || x0 + kBlockPixels < v.x || y0 > v.y + v.h || y0 + kBlockPixels < v.y);
}

void RenderBackgroundBlock(int by, int bx) {
  if (!BlockInRange(by, bx) || !BlockVisible(by, bx, View())) return;
  auto& g = G();
  rt::Renderer& r = rt::GetRenderer();
  r.SetAlphaBlend(true);
  Submit(g.TileVBArray[U(by)][U(bx)], g.TileVBAllocated[U(by)][U(bx)], TilesetImage);
}

void RenderForegroundBlock(int by, int bx) {
  if (!BlockInRange(by, bx) || !BlockVisible(by, bx, View())) return;
  auto& g = G();
  rt::Renderer& r = rt::GetRenderer();
  // The opaque family replaces what lies beneath, whatever its alpha.
  if (g.TileVBForegroundAllocated[U(by)][U(bx)] != 0) {
    r.SetAlphaBlend(false);
    Submit(g.TileVBArrayForeground[U(by)][U(bx)], g.TileVBForegroundAllocated[U(by)][U(bx)],
           TilesetImage);
  }
  r.SetAlphaBlend(true);
  Submit(g.TileVBArrayForegroundSeeThru[U(by)][U(bx)],
         g.TileVBForegroundAllocatedSeeThru[U(by)][U(bx)], TilesetImage);
}

void RenderJustBackTile(int by, int bx) {
  if (!BlockInRange(by, bx) || !BlockVisible(by, bx, View())) return;
  auto& g = G();
  if (g.TileVBForegroundAllocated[U(by)][U(bx)] == 0) return;
  rt::Renderer& r = rt::GetRenderer();
  r.SetAlphaBlend(false);
  Submit(g.TileVBArrayForeground[U(by)][U(bx)], g.TileVBForegroundAllocated[U(by)][U(bx)],
         BackdropImage);
  r.SetAlphaBlend(true);
}

namespace {
// One frame's buffer of animated cells (behind or in front of the hero),
// blended over what is drawn.
void RenderAnimFrame(int frame, bool foreground) {
  if (frame < 0 || frame >= kAnimFrames) return;
  rt::Renderer& r = rt::GetRenderer();
  r.SetAlphaBlend(true);
  r.SetBlendMode(rt::BlendMode::Normal);
  EnsureAnimSheet();
  auto& g = G();
  if (foreground)
    Submit(g.AnimVBArrayForeground[U(frame)], g.AnimVBArrayAllocatedForeground[U(frame)],
           AnimSheetImage);
  else
    Submit(g.AnimVBArray[U(frame)], g.AnimVBArrayAllocated[U(frame)], AnimSheetImage);
}
}  // namespace

void RenderAnimBlock(int frame) { RenderAnimFrame(frame, /*foreground=*/false); }

void RenderAnimBlockForeground(int frame) { RenderAnimFrame(frame, /*foreground=*/true); }

// --- the layer objects --------------------------------------------------------

void VBTileBuffer::Create() { depth = kDepthTileBuffer; }
void VBTileBuffer::Step() { AnimBlockFrame += 1; }
void VBTileBuffer::Draw() {
  rt::Renderer& r = rt::GetRenderer();
  const rt::View& v = View();
  r.SetAlphaBlend(false);
  r.DrawImageStretched(BackdropImage, v.x, v.y, v.w, v.h, rt::kWhite, 1);
  r.SetAlphaBlend(true);
  ForEachBlock(RenderBackgroundBlock);
  RenderAnimBlock(static_cast<int>(AnimBlockFrame) & 7);
}

void VBAnimBuffer::Create() { depth = kDepthAnimForeground; }
void VBAnimBuffer::Step() {
  AnimBlockFrame = static_cast<double>((static_cast<int>(AnimBlockFrame) + 1) & 31);
}
void VBAnimBuffer::Draw() { RenderAnimBlockForeground(static_cast<int>(AnimBlockFrame) >> 2); }

void VBTileBufferForeground::Create() { depth = kDepthTileForeground; }
void VBTileBufferForeground::Draw() { ForEachBlock(RenderForegroundBlock); }

void VBTileBufferJustBackground::Create() { depth = kDepthTileJustBackground; }
void VBTileBufferJustBackground::Draw() { ForEachBlock(RenderJustBackTile); }

void Disable_ABLEND_minus4::Draw() { rt::GetRenderer().SetAlphaBlend(false); }
void Enable_ABLEND_minus6::Draw() { rt::GetRenderer().SetAlphaBlend(true); }

void BackGroundDrawing::Draw() {
  rt::Renderer& r = rt::GetRenderer();
  const rt::View& v = View();
  r.SetAlphaBlend(false);
  r.DrawImageTiled(BackdropImage, v.x * 0.5, v.y, rt::kWhite, 1);
  r.SetAlphaBlend(true);
}

// After all drawing of the frame: the frame surface, shown by this kind
// instead of the renderer, stretched over the window from (50, 0). The game
// switches the frame surface off at start-up, so there is usually none.
void AppSurfDraw::PostDraw() {
  rt::Renderer& r = rt::GetRenderer();
  const int w = r.WindowWidth(), h = r.WindowHeight();
  r.SetAppSurfaceShown(false);
  const rt::SurfaceId frame = r.AppSurface();
  if (frame != rt::kNoSurface) r.DrawSurfaceOnWindow(frame, 50, 0, w, h);
}

RT_REGISTER_KIND(VBTileBuffer);
RT_REGISTER_KIND(VBAnimBuffer);
RT_REGISTER_KIND(VBTileBufferForeground);
RT_REGISTER_KIND(VBTileBufferJustBackground);
RT_REGISTER_KIND(Disable_ABLEND_minus4);
RT_REGISTER_KIND(Enable_ABLEND_minus6);
RT_REGISTER_KIND(BackGroundDrawing);
RT_REGISTER_KIND(AppSurfDraw);

// --- the controller's tile services -------------------------------------------

namespace {
size_t g_immediate_triangles = 0;
}

void TileAnimator(double frame_counter) {
  if (rt::ByNameOnce<levelmap_seams::PauseMenu>().Exists()) return;
  const int fc = static_cast<int>(std::floor(frame_counter));
  const int one = ((fc - 1) >> 1) & 7, two = (fc >> 1) & 7;
  // The level room keeps no runtime tile layers at depths -20 to -27, so the
  // flip from layer one to layer two (and hiding both while the tally runs)
  // has nothing to act on.
  (void)one;
  (void)two;
}

int GetAnimTileType(int row, int column) {
  if (row < 0 || row >= kMapRows || column < 0 || column >= kMapCols) return 0;
  return G().AnimArray[U(row)][U(column)];
}

double GetTileX(int n) { return ((n - 1) & 15) * 32.0 / 512.0; }
double GetTileY(int n) { return (((n - 1) & 240) >> 4) * 32.0 / 512.0; }

namespace {
// The cell of a view coordinate, held in a band around the map so that any
// view, far off or not a number, gives a usable int (and no cells).
int ViewCell(double px) {
  const double c = std::floor(px / 32);
  if (std::isnan(c)) return -64;
  return static_cast<int>(std::clamp(c, -64.0, 1024.0));
}
}  // namespace

void TileRenderer() {
  // The immediate lists are issued in the step, outside every Draw, so they
  // never reach the frame: only their size is kept, two triangles for each
  // animated cell of the 20 x 30 cells from the view's top-left cell.
  const rt::View& v = View();
  const int row0 = ViewCell(v.y), col0 = ViewCell(v.x);
  g_immediate_triangles = 0;
  for (int r = row0; r < row0 + 20; ++r)
    for (int c = col0; c < col0 + 30; ++c)
      if (GetAnimTileType(r, c) != 0) g_immediate_triangles += 2;
}

size_t TileRendererTriangles() { return g_immediate_triangles; }
