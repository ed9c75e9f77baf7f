#pragma once
// The draw-layer objects that put the baked tile buffers on screen, the block
// and animation draws they use, four small blending/backdrop objects, and the
// two per-step tile services of the level controller.
#include "runtime/core/instance.h"
#include "runtime/video/renderer.h"

// Depths of the level's layers. Lower depth draws later (on top). The level's
// sprites use: props 99, the player and pickups around 0, effects -10, dead
// enemies -99 and -100. So the backdrop and background tiles go far behind
// everything, the foreground tiles and the foreground animation in front of
// the lowest sprite depth, and the controller's in-level display last.
inline constexpr double kDepthTileBuffer = 1000000;         // backdrop + background
inline constexpr double kDepthTileJustBackground = 999999;  // backdrop pass of fore quads
inline constexpr double kDepthTileForeground = -1000;       // opaque + see-through fore
inline constexpr double kDepthAnimForeground = -1001;       // foreground animation
inline constexpr double kDepthController = -1000000;        // in-level display

// A block (by 0-1, bx 0-7) is skipped when it lies wholly outside the view;
// one that only touches the view's edge is drawn.
bool BlockVisible(int by, int bx, const rt::View& view);

void RenderBackgroundBlock(int by, int bx);
void RenderForegroundBlock(int by, int bx);
void RenderJustBackTile(int by, int bx);
void RenderAnimBlock(int frame);
void RenderAnimBlockForeground(int frame);

class VBTileBuffer : public rt::Kind<VBTileBuffer> {
 public:
  static constexpr const char* kName = "VBTileBuffer";
  void Create() override;
  void Step() override;
  void Draw() override;
  double AnimBlockFrame = 0;
};

class VBAnimBuffer : public rt::Kind<VBAnimBuffer> {
 public:
  static constexpr const char* kName = "VBAnimBuffer";
  void Create() override;
  void Step() override;
  void Draw() override;
  double AnimBlockFrame = 0;  // 0-31
};

class VBTileBufferForeground : public rt::Kind<VBTileBufferForeground> {
 public:
  static constexpr const char* kName = "VBTileBufferForeground";
  void Create() override;
  void Draw() override;
};

class VBTileBufferJustBackground : public rt::Kind<VBTileBufferJustBackground> {
 public:
  static constexpr const char* kName = "VBTileBufferJustBackground";
  void Create() override;
  void Draw() override;
};

class Disable_ABLEND_minus4 : public rt::Kind<Disable_ABLEND_minus4> {
 public:
  static constexpr const char* kName = "Disable_ABLEND_minus4";
  void Draw() override;
};

class Enable_ABLEND_minus6 : public rt::Kind<Enable_ABLEND_minus6> {
 public:
  static constexpr const char* kName = "Enable_ABLEND_minus6";
  void Draw() override;
};

class BackGroundDrawing : public rt::Kind<BackGroundDrawing> {
 public:
  static constexpr const char* kName = "BackGroundDrawing";
  void Draw() override;
};

class AppSurfDraw : public rt::Kind<AppSurfDraw> {
 public:
  static constexpr const char* kName = "AppSurfDraw";
  void Draw() override {}
  void PostDraw() override;
};

// The controller's tile services. TileAnimator flips the room's animated tile
// layers (this room keeps none, so it only keeps the count); TileRenderer
// builds the immediate triangles of the animated cells around the view, which
// never reach the picture (the baked buffers draw the level).
void TileAnimator(double frame_counter);
void TileRenderer();
int GetAnimTileType(int row, int column);
double GetTileX(int n);
double GetTileY(int n);
// Triangles the last TileRenderer call built (for tests).
size_t TileRendererTriangles();
