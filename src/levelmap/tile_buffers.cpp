/*
 * Bakes the level's cell arrays into frozen vertex buffers, one set per block of 64 by 64 cells
 * plus one pair per animation frame. The cell data, the buffer handles and the vertex counts all
 * live in the global state, where a count of 0 means there is no buffer. MungeBuilder drives the
 * whole bake: it releases the old buffers, then fills the background tiles, whose pass also counts
 * the cells that the blank, foreground and see-through passes rely on to skip a block. The
 * animation frames come last.
 */
#include "levelmap/tile_buffers.h"

#include <algorithm>
#include <string>
#include <vector>

#include "levelmap/attr_codes.h"
#include "levelmap/cell_code.h"
#include "levelmap/seam_kinds.h"
#include "runtime/clock.h"
#include "runtime/core/world.h"
#include "runtime/log.h"
#include "state/global_state.h"

using rt::Log;
using rt::NumStr;

namespace {

// A block therefore has 4096 cells and covers 2048 by 2048 pixels.
constexpr int kBlockCells = 64;
constexpr int kCell = 32;
const std::string kHashLine(34, '#');

// For array indexing only. A negative value turns into a huge index, so callers check the range or
// mask first.
size_t U(int v) { return static_cast<size_t>(v); }

int64_t Now() { return rt::GetClock().Micros(); }
std::string Seconds(int64_t us) { return NumStr(static_cast<double>(us) / 1000000.0); }

// Cells of these kinds go into the foreground buffer and are left out of the background one.
// FillTileVBs and FillForegroundVBs must share this test, or tiles would be doubled or lost.
bool Foreground(int a) { return a == AttrSolid || a == AttrPlayerSolid || a == AttrForeground; }
bool SeeThru(int a) { return a == AttrSolidSeeThru || a == AttrSeeThru; }
int AnimTypeAt(int r, int c) { return AnimTypeOf(G().AnimArray[U(r)][U(c)]); }
// Platform cells whose animation type is 64 to 87, both ends included, also join the see-through
// buffer.
bool PlatformSeeThru(int r, int c) {
  const int t = AnimTypeAt(r, c);
  return t >= 64 && t <= 87;
}

// One quad over cell (r, c), corners top-left, top-right, bottom-left,
// bottom-right, in the fixed vertex order.
void Quad(std::vector<rt::Vertex>& out, int r, int c, const int col[4], double u0, double v0,
          double u1, double v1) {
  // Rows run down and columns run right: cell (2, 3) covers x 96 to 128 and y 64 to 96.
  const double x0 = kCell * c, y0 = kCell * r, x1 = x0 + kCell, y1 = y0 + kCell;
  const rt::Vertex tl = rt::MakeVertex(x0, y0, static_cast<rt::Colour>(col[0]), 1, u0, v0);
  const rt::Vertex tr = rt::MakeVertex(x1, y0, static_cast<rt::Colour>(col[1]), 1, u1, v0);
  const rt::Vertex bl = rt::MakeVertex(x0, y1, static_cast<rt::Colour>(col[2]), 1, u0, v1);
  const rt::Vertex br = rt::MakeVertex(x1, y1, static_cast<rt::Colour>(col[3]), 1, u1, v1);
  const size_t n = out.size();
  // Six vertices a quad, so the counts kept in the global state are six times the number of tiles
  // drawn.
  out.resize(n + 6);
  // Taken after the resize, which may move the storage.
  rt::Vertex* q = &out[n];
  // Two triangles that share the edge from top right to bottom left, both wound the same way.
  q[0] = tl, q[1] = tr, q[2] = bl, q[3] = tr, q[4] = br, q[5] = bl;
}

// Texture rectangle of tileset tile t (32 x 32 tiles, half-texel inset).
void TileQuad(std::vector<rt::Vertex>& out, int r, int c, int v, const int col[4]) {
  // Cell values are 1-based because 0 means no tile.
  const int t = v - 1;
  // The low five bits give the column and the next five the row. Value 35 gives t = 34, so column
  // 2 and row 1, and u = 0.0625, w = 0.03125.
  const double u = (t & 31) / 32.0, w = ((t & 992) >> 5) / 32.0;
  // A tile spans 64/2048 of the sheet. Leaving 1/2048 free at each side keeps filtering from
  // picking up the neighbouring tile.
  Quad(out, r, c, col, u + 1 / 2048.0, w + 1 / 2048.0, u + 63 / 2048.0, w + 63 / 2048.0);
}

// Texture rectangle of animation sheet cell s (16 x 16 cells, one-texel inset).
void SheetQuad(std::vector<rt::Vertex>& out, int r, int c, int s) {
  static constexpr int kWhite4[4] = {kWhiteCorner, kWhiteCorner, kWhiteCorner, kWhiteCorner};
  // Only the low eight bits of s count. Cell 37 is column 5, row 2.
  const double u = (s & 15) / 16.0, w = ((s & 240) >> 4) / 16.0;
  Quad(out, r, c, kWhite4, u + 1 / 512.0, w + 1 / 512.0, u + 31 / 512.0, w + 31 / 512.0);
}

// Keeps the vertices as a frozen buffer when there are any; returns the
// stored handle (0 for none) and the count through `count`.
int64_t Keep(const std::vector<rt::Vertex>& verts, double& count) {
  // Written even when there are no vertices, since Release takes this count, not the handle, as
  // the sign that a buffer exists.
  count = static_cast<double>(verts.size());
  if (verts.empty()) return 0;
  rt::Renderer& r = rt::GetRenderer();
  const rt::VertexBufferId id = r.CreateVertexBuffer();
  r.BeginVertexBuffer(id);
  r.AppendVertices(id, verts.data(), verts.size());
  r.EndVertexBuffer(id);
  r.FreezeVertexBuffer(id);
  // Shifted by one so that renderer id 0 is not mistaken for the stored 0 that means none. Release
  // turns it back through BufferOf.
  return static_cast<int64_t>(id) + 1;
}

// Deletes one buffer, clears its handle and count, and logs the line. A second call on the same
// pair finds the count at 0 and does nothing.
void Release(int64_t& handle, double& count, const std::string& line) {
  if (count == 0) return;
  if (handle > 0) rt::GetRenderer().DeleteVertexBuffer(BufferOf(handle));
  handle = 0;
  count = 0;
  Log(line);
}

// Reused between builders so a bake allocates little.
std::vector<rt::Vertex>& Scratch() {
  // One vector shared by the builders. Clearing keeps its capacity, but a caller must pass its
  // vertices to Keep before anything else asks for the scratch.
  static std::vector<rt::Vertex> v;
  v.clear();
  return v;
}

// The tint of a light key (GetMapCol without the bounds).
int TintOfKey(int key);

// GetMapCol on a record already at hand.
int MapCol(const GlobalState& g, int row, int column) {
  // Outside the map there is no tint. FillTileVBs relies on this when it asks for row r + 1 or
  // column c + 1 at the last row or column.
  if (row < 0 || row >= kMapRows || column < 0 || column >= kMapCols) return -1;
  return TintOfKey(g.ColourArray[U(row)][U(column)]);
}

}  // namespace

int GetMapCol(int row, int column) { return MapCol(G(), row, column); }

namespace {
// Moves a light key one step down its chain: 16777215 gives 4235519, and that key in turn gives
// 255, which has no case and gives -1. Callers treat -1 as no tint.
int TintOfKey(int key) {
  switch (key) {
    case 65535:
      return 65535;  // yellow stays yellow
    case 16777215:
      return 4235519;  // white gives orange
    case 4235519:
      return 255;  // orange gives red
    case 16711680:
      return 8421376;  // blue gives teal
    case 8388736:
      return kDarkGrey;  // purple gives dark grey
    default:
      return -1;
  }
}
}  // namespace

// Stores the raw key; the tint is worked out when it is read. Positions wrap here (row 130 becomes
// 2, column -1 becomes 511), while GetMapCol returns -1 outside the map. Buffers already baked do
// not change until they are filled again.
void SetMapCol(int row, int column, int key) {
  G().ColourArray[U(row & 127)][U(column & 511)] = key;
}

// Builds the background buffer of one block and counts its cells. It has to run before the other
// three tile builders, which read these totals to decide whether to skip the block.
void FillTileVBs(int by, int bx) {
  if (by < 0 || by >= kBlockRows || bx < 0 || bx >= kBlockCols) return;
  auto& g = G();
  const int64_t start = Now();
  std::vector<rt::Vertex>& verts = Scratch();
  double zero = 0, fore = 0, sixteen = 0;
  // Light value of a cell, looked up by the low byte of its attribute. The masks wrap the
  // position, so row -1 at the top edge reads row 127 instead of leaving the array.
  auto open = [&](int r, int c) {
    return g.AttrColourTable[U(g.AttrArray[U(r & 127)][U(c & 511)] & 255)];
  };
  for (int r = by * kBlockCells; r < (by + 1) * kBlockCells; ++r)
    for (int c = bx * kBlockCells; c < (bx + 1) * kBlockCells; ++c) {
      const int v = g.BlockArray[U(r)][U(c)];
      const int a = g.AttrArray[U(r)][U(c)];
      // Depends on the tile value alone; FillVBBlank compares this total with the full 4096.
      if (v == 0) ++zero;
      // The counts first: they take every cell, tile or not.
      bool in_foreground = false;
      if (Foreground(a)) {
        in_foreground = true;
        ++fore;
      } else if (a == AttrPlatform) {
        // in_foreground stays false here, so such a platform tile is drawn in this buffer and
        // again in the see-through one.
        if (PlatformSeeThru(r, c)) ++sixteen;
      } else if (SeeThru(a)) {
        in_foreground = true;
        ++sixteen;
      }
      if (v == 0 || in_foreground) continue;
      // The corners of a quad that goes into this family.
      int col[4] = {kSilver, kSilver, kSilver, kSilver};
      if (a == AttrPlatform) {
        // Neither shadow nor light.
      } else if (a == AttrFullBright) {
        for (int& k : col) k = kWhiteCorner;
      } else {
        // A corner where any of its four cells casts a shadow is shaded.
        if (open(r - 1, c - 1) + open(r - 1, c) + open(r, c - 1) + open(r, c) != 4)
          col[0] = kDarkGrey;
        if (open(r - 1, c) + open(r - 1, c + 1) + open(r, c) + open(r, c + 1) != 4)
          col[1] = kDarkGrey;
        if (open(r, c - 1) + open(r, c) + open(r + 1, c - 1) + open(r + 1, c) != 4)
          col[2] = kDarkGrey;
        if (open(r, c) + open(r, c + 1) + open(r + 1, c) + open(r + 1, c + 1) != 4)
          col[3] = kDarkGrey;
        // Each corner takes the tint of the cell that has this point as its top-left corner.
        // Neighbouring tiles lit this way read the same cell for a shared corner, so the colour
        // runs on without a seam.
        const int tint[4] = {MapCol(g, r, c), MapCol(g, r, c + 1), MapCol(g, r + 1, c),
                             MapCol(g, r + 1, c + 1)};
        // Applied after the shading, so a tint replaces the dark grey of a shadowed corner rather
        // than mixing with it.
        for (int k = 0; k < 4; ++k)
          if (tint[k] != -1) col[k] = tint[k];
      }
      TileQuad(verts, r, c, v, col);
    }
  g.TotalZeroTiles[U(by)][U(bx)] = zero;
  g.TotalForeTiles[U(by)][U(bx)] = fore;
  g.Total16Tiles[U(by)][U(bx)] = sixteen;
  Log(" ENDING VB - y" + NumStr(by) + " x" + NumStr(bx) + " verts " + NumStr(double(verts.size())));
  Log(" TOTAL ZERO TILES " + NumStr(zero));
  Log(" TOTAL FWD TILES " + NumStr(fore));
  Log(" TOTAL 16 TILES " + NumStr(sixteen));
  // Overwrites the handle without freeing the previous one, so a block that already has a buffer
  // must go through DestroyTileVBArray first.
  g.TileVBArray[U(by)][U(bx)] = Keep(verts, g.TileVBAllocated[U(by)][U(bx)]);
  const int64_t us = Now() - start;
  Log("TOTAL #TILEVB BUILD TIME - " + NumStr(double(us)) + " - " + Seconds(us));
}

void FillForegroundVBs(int by, int bx) {
  if (by < 0 || by >= kBlockRows || bx < 0 || bx >= kBlockCols) return;
  auto& g = G();
  const int64_t start = Now();
  auto done = [&] {
    const int64_t us = Now() - start;
    Log("TOTAL #ForeGroundVB BUILD TIME - " + NumStr(double(us)) + " - " + Seconds(us));
  };
  // Uses the total left by FillTileVBs. Cells are counted there even without a tile, so a block
  // that passes this test can still end up with no vertices; Keep then stores 0.
  if (g.TotalForeTiles[U(by)][U(bx)] == 0) {
    Log("foreground tiles skipped");
    g.TileVBForegroundAllocated[U(by)][U(bx)] = 0;
    g.TileVBArrayForeground[U(by)][U(bx)] = 0;
    done();
    return;
  }
  static constexpr int kWhite4[4] = {kWhiteCorner, kWhiteCorner, kWhiteCorner, kWhiteCorner};
  std::vector<rt::Vertex>& verts = Scratch();
  for (int r = by * kBlockCells; r < (by + 1) * kBlockCells; ++r)
    for (int c = bx * kBlockCells; c < (bx + 1) * kBlockCells; ++c) {
      const int v = g.BlockArray[U(r)][U(c)];
      // Foreground tiles are drawn plain white at each corner, without shadow or light tint.
      if (v != 0 && Foreground(g.AttrArray[U(r)][U(c)])) TileQuad(verts, r, c, v, kWhite4);
    }
  Log("FORE ENDING VB - y" + NumStr(by) + " x" + NumStr(bx) + " verts " +
      NumStr(double(verts.size())));
  g.TileVBArrayForeground[U(by)][U(bx)] = Keep(verts, g.TileVBForegroundAllocated[U(by)][U(bx)]);
  done();
}

void FillForegroundVBsSeeThru(int by, int bx) {
  if (by < 0 || by >= kBlockRows || bx < 0 || bx >= kBlockCols) return;
  auto& g = G();
  // This total includes the qualifying platform cells, so a block with nothing but those is still
  // built.
  if (g.Total16Tiles[U(by)][U(bx)] == 0) {
    Log("foreground See thru tiles skipped");
    g.TileVBForegroundAllocatedSeeThru[U(by)][U(bx)] = 0;
    g.TileVBArrayForegroundSeeThru[U(by)][U(bx)] = 0;
    return;
  }
  static constexpr int kWhite4[4] = {kWhiteCorner, kWhiteCorner, kWhiteCorner, kWhiteCorner};
  std::vector<rt::Vertex>& verts = Scratch();
  for (int r = by * kBlockCells; r < (by + 1) * kBlockCells; ++r)
    for (int c = bx * kBlockCells; c < (bx + 1) * kBlockCells; ++c) {
      const int a = g.AttrArray[U(r)][U(c)];
      bool taken = SeeThru(a);
      if (a == AttrPlatform && PlatformSeeThru(r, c)) {
        taken = true;
        Log("WOOF - handshake atile - " + NumStr(AnimTypeAt(r, c)));
      }
      const int v = g.BlockArray[U(r)][U(c)];
      // Tested after the platform log line, which is therefore written for cells without a tile
      // too.
      if (taken && v != 0) TileQuad(verts, r, c, v, kWhite4);
    }
  Log("FORE ENDING VB - y" + NumStr(by) + " x" + NumStr(bx) + " verts " +
      NumStr(double(verts.size())));
  g.TileVBArrayForegroundSeeThru[U(by)][U(bx)] =
      Keep(verts, g.TileVBForegroundAllocatedSeeThru[U(by)][U(bx)]);
}

void FillVBBlank(int by, int bx) {
  if (by < 0 || by >= kBlockRows || bx < 0 || bx >= kBlockCols) return;
  auto& g = G();
  const int64_t start = Now();
  // Wholly empty blocks get no buffer at all, so a count of 0 here means either 4096 empty cells
  // or none; TotalZeroTiles tells the two apart.
  if (g.TotalZeroTiles[U(by)][U(bx)] == kBlockCells * kBlockCells) {
    Log("zero tiles skipped");
    g.ZeroVBArrayAllocated[U(by)][U(bx)] = 0;
    g.ZeroVBArray[U(by)][U(bx)] = 0;
    const int64_t us = Now() - start;
    Log(kHashLine);
    Log("######### TOTAL EMPTY TILES BUILD TIME 'special'- " + NumStr(double(us)) + " - " +
        Seconds(us));
    Log(kHashLine);
    return;
  }
  static constexpr int kWhite4[4] = {kWhiteCorner, kWhiteCorner, kWhiteCorner, kWhiteCorner};
  std::vector<rt::Vertex>& verts = Scratch();
  // The quads get the same texture coordinate (0, 1) at each corner, so an empty cell shows one
  // flat texel rather than a picture.
  for (int r = by * kBlockCells; r < (by + 1) * kBlockCells; ++r)
    for (int c = bx * kBlockCells; c < (bx + 1) * kBlockCells; ++c)
      if (g.BlockArray[U(r)][U(c)] == 0) Quad(verts, r, c, kWhite4, 0, 1, 0, 1);
  Log("Zero ENDING VB - y" + NumStr(by) + " x" + NumStr(bx) + " verts " +
      NumStr(double(verts.size())));
  g.ZeroVBArray[U(by)][U(bx)] = Keep(verts, g.ZeroVBArrayAllocated[U(by)][U(bx)]);
  const int64_t us = Now() - start;
  Log(kHashLine);
  Log("######### TOTAL EMPTY TILES BUILD TIME - " + NumStr(double(us)) + " - " + Seconds(us));
  Log(kHashLine);
}

namespace {

// Both animation builders: the cells of one side (foreground or background)
// as they look in the given frame.
void FillAnim(int frame, bool foreground, std::vector<rt::Vertex>& verts) {
  auto& g = G();
  // Stops one entry short of the buffer's size even if the counter has run past it.
  const int count = static_cast<int>(std::min<double>(g.AnimBuffCount, kAnimBuffSize - 1));
  for (int i = 0; i < count; ++i) {
    const int value = static_cast<int>(g.AnimBuffType[U(i)]);
    if (value == 0) continue;
    const int c = static_cast<int>(g.AnimBuffX[U(i)]), r = static_cast<int>(g.AnimBuffY[U(i)]);
    const int t = AnimTypeOf(value);
    // Only the background pass of frame 0 creates emitters, which gives one per cell instead of
    // one per frame and side. The test stands before the side filter so that foreground cells get
    // theirs too. Filling frame 0 again would create a second set.
    if (!foreground && frame == 0) {
      // Ambient-sound markers at the cell's corner, foreground lava included.
      const double x = kCell * c, y = kCell * r;
      if (AnimTypeLava(t))
        rt::ByName(levelmap_seams::LAVA_EMITTER).Create(x, y);
      else if (AnimTypeFlame(t))
        rt::ByName(levelmap_seams::FLAME_EMITTER).Create(x, y);
      else if (AnimTypeWaterfall(t))
        rt::ByName(levelmap_seams::WATERFALL_EMITTER).Create(x, y);
    }
    // Compares the cell's side with the side being built, so each cell lands in exactly one of the
    // two passes.
    if ((g.AnimFrontBackList[U(t)] != 0) != foreground) continue;
    // The frame changes only the sheet cell; position and vertex count stay the same from frame to
    // frame.
    SheetQuad(verts, r, c, AnimSheetCell(t, frame));
  }
}

}  // namespace

namespace {
// Builds one frame's buffer of animated cells behind or in front of the hero
// and logs its size and build time.
void FillAnimFrame(int frame, bool foreground) {
  if (frame < 0 || frame >= kAnimFrames) return;
  auto& g = G();
  const int64_t start = Now();
  if (!foreground && g.AnimBuffCount > 0) Log("---------ANIM BUFFS---------");
  std::vector<rt::Vertex>& verts = Scratch();
  FillAnim(frame, foreground, verts);
  Log(std::string(foreground ? " ANIMs Foreground VB - y" : " ANIMs BACKGROUND VB - y") +
      NumStr(frame) + " x" + " verts " + NumStr(double(verts.size())));
  if (foreground)
    g.AnimVBArrayForeground[U(frame)] = Keep(verts, g.AnimVBArrayAllocatedForeground[U(frame)]);
  else
    g.AnimVBArray[U(frame)] = Keep(verts, g.AnimVBArrayAllocated[U(frame)]);
  const int64_t us = Now() - start;
  Log(kHashLine);
  Log(std::string(foreground ? "TOTAL ANIM BUILD TIME (foreground) - "
                             : "######### TOTAL ANIM BUILD TIME - ") +
      NumStr(double(us)) + " - " + Seconds(us));
  Log(kHashLine);
}
}  // namespace

void FillAnimVBs(int frame) { FillAnimFrame(frame, /*foreground=*/false); }

void FillAnimVBsForeground(int frame) { FillAnimFrame(frame, /*foreground=*/true); }

// Frees the baked buffers and resets the counts and block totals. It may be called with nothing
// allocated, in which case only the resets take effect.
void DestroyTileVBArray() {
  auto& g = G();
  // Buffers are deleted only when this flag is set, yet the counts below are cleared regardless.
  // Filling buffers without setting the flag would thus lose track of them.
  if (g.TilesAllocated == 1) {
    for (int by = 0; by < kBlockRows; ++by)
      for (int bx = 0; bx < kBlockCols; ++bx)
        Release(g.TileVBArray[U(by)][U(bx)], g.TileVBAllocated[U(by)][U(bx)],
                "TILES BACKGROUND " + NumStr(by) + " " + NumStr(bx) + " Destroyed");
    for (int by = 0; by < kBlockRows; ++by)
      for (int bx = 0; bx < kBlockCols; ++bx)
        Release(g.TileVBArrayForeground[U(by)][U(bx)], g.TileVBForegroundAllocated[U(by)][U(bx)],
                "TILES FOREGROUND " + NumStr(by) + " " + NumStr(bx) + " Destroyed");
    for (int by = 0; by < kBlockRows; ++by)
      for (int bx = 0; bx < kBlockCols; ++bx)
        Release(g.TileVBArrayForegroundSeeThru[U(by)][U(bx)],
                g.TileVBForegroundAllocatedSeeThru[U(by)][U(bx)],
                "TILES FOREGROUND SEETHRU" + NumStr(by) + " " + NumStr(bx) + " Destroyed");
    for (int f = 0; f < kAnimFrames; ++f)
      Release(g.AnimVBArray[U(f)], g.AnimVBArrayAllocated[U(f)],
              "TILES ANIMS " + NumStr(f) + " Destroyed");
    for (int f = 0; f < kAnimFrames; ++f)
      Release(g.AnimVBArrayForeground[U(f)], g.AnimVBArrayAllocatedForeground[U(f)],
              "TILES ANIMS Foreground" + NumStr(f) + " Destroyed");
    for (int by = 0; by < kBlockRows; ++by)
      for (int bx = 0; bx < kBlockCols; ++bx)
        Release(g.ZeroVBArray[U(by)][U(bx)], g.ZeroVBArrayAllocated[U(by)][U(bx)],
                "ZERO TILE VB ARRAY" + NumStr(by) + " " + NumStr(bx) + " Destroyed");
    g.TilesAllocated = 0;
  }
  // Whatever was allocated: every count and counter back to 0. A handle whose
  // count was already 0 holds no buffer.
  for (int by = 0; by < kBlockRows; ++by)
    for (int bx = 0; bx < kBlockCols; ++bx) {
      g.TileVBAllocated[U(by)][U(bx)] = g.TileVBForegroundAllocated[U(by)][U(bx)] = 0;
      g.TileVBForegroundAllocatedSeeThru[U(by)][U(bx)] = g.ZeroVBArrayAllocated[U(by)][U(bx)] = 0;
      g.TotalZeroTiles[U(by)][U(bx)] = g.TotalForeTiles[U(by)][U(bx)] = 0;
      g.Total16Tiles[U(by)][U(bx)] = 0;
    }
  for (int f = 0; f < kAnimFrames; ++f)
    g.AnimVBArrayAllocated[U(f)] = g.AnimVBArrayAllocatedForeground[U(f)] = 0;
}

// Rebuilds the buffers for the current cell arrays. The order matters: release first, because Keep
// overwrites handles, then FillTileVBs for every block, because the later tile passes read its
// totals.
void MungeBuilder() {
  auto& g = G();
  DestroyTileVBArray();
  const int64_t t0 = Now();
  for (int by = 0; by < kBlockRows; ++by)
    for (int bx = 0; bx < kBlockCols; ++bx) FillTileVBs(by, bx);
  const int64_t t1 = Now();
  for (int by = 0; by < kBlockRows; ++by)
    for (int bx = 0; bx < kBlockCols; ++bx) FillVBBlank(by, bx);
  const int64_t t2 = Now();
  for (int by = 0; by < kBlockRows; ++by)
    for (int bx = 0; bx < kBlockCols; ++bx) FillForegroundVBs(by, bx);
  for (int by = 0; by < kBlockRows; ++by)
    for (int bx = 0; bx < kBlockCols; ++bx) FillForegroundVBsSeeThru(by, bx);
  // Lets the next DestroyTileVBArray free what was built, including the animation buffers filled
  // just below.
  g.TilesAllocated = 1;
  const int64_t t3 = Now();
  // Frame 0 of this loop also creates the ambient sound emitters.
  for (int f = 0; f < kAnimFrames; ++f) FillAnimVBs(f);
  for (int f = 0; f < kAnimFrames; ++f) FillAnimVBsForeground(f);
  const int64_t t4 = Now();
  const std::string underscores(52, '_');
  Log(underscores);
  Log("Vital Stats");
  Log(" ");
  // The time between t2 and t3, spent on the two foreground passes, appears in none of these
  // lines.
  Log("BLocks VB Building : " + Seconds(t1 - t0));
  Log("Zero Blocks VB Building : " + Seconds(t2 - t1));
  Log("Anims VB Building : " + Seconds(t4 - t3));
  Log("Total Anims : " + NumStr(g.AnimBuffCount));
  Log(" ");
  Log(underscores);
}
