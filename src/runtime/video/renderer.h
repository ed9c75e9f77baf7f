#pragma once
// The drawing interface the game uses. Two backends implement it: the GL
// renderer for the window and the recording renderer for tests and headless
// runs. Colours are 24-bit with red in the low byte; angles are degrees
// counterclockwise. Positions are room pixels of view 0 unless a surface is
// the target, where they are the surface's own pixels.
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/video/image_slots.h"
#include "runtime/video/sprite.h"

namespace rt {

using Colour = uint32_t;  // 0xBBGGRR
inline constexpr Colour kWhite = 0xFFFFFF;
inline constexpr Colour kBlack = 0x000000;
inline constexpr Colour MakeColour(int r, int g, int b) {
  return static_cast<Colour>((r & 255) | ((g & 255) << 8) | ((b & 255) << 16));
}
inline constexpr int ColourRed(Colour c) { return static_cast<int>(c & 255); }
inline constexpr int ColourGreen(Colour c) { return static_cast<int>((c >> 8) & 255); }
inline constexpr int ColourBlue(Colour c) { return static_cast<int>((c >> 16) & 255); }
// The colour a share t (0..1) of the way from a to b, channel by channel.
inline Colour MixColour(Colour a, Colour b, double t) {
  const auto ch = [t](int ca, int cb) { return static_cast<int>(std::lround(ca + (cb - ca) * t)); };
  return MakeColour(ch(ColourRed(a), ColourRed(b)), ch(ColourGreen(a), ColourGreen(b)),
                    ch(ColourBlue(a), ColourBlue(b)));
}

enum class BlendMode { Normal, Additive, Subtractive };
enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Middle, Bottom };

// The visible part of the room, in room pixels, and the size of the port it
// is drawn into. The port is fitted into the window keeping its shape.
struct View {
  double x = 0, y = 0, w = 1280, h = 720;
  int port_w = 1280, port_h = 720;
};

// One vertex of a triangle list: 2D position, colour with alpha, texture
// coordinate. 20 bytes, laid out as the GL backend uploads it.
struct Vertex {
  float x = 0, y = 0;
  uint8_t r = 255, g = 255, b = 255, a = 255;
  float u = 0, v = 0;
};
static_assert(sizeof(Vertex) == 20);

inline Vertex MakeVertex(double x, double y, Colour c, double alpha, double u = 0, double v = 0) {
  const double a = alpha < 0 ? 0 : (alpha > 1 ? 1 : alpha);
  return Vertex{static_cast<float>(x),
                static_cast<float>(y),
                static_cast<uint8_t>(ColourRed(c)),
                static_cast<uint8_t>(ColourGreen(c)),
                static_cast<uint8_t>(ColourBlue(c)),
                static_cast<uint8_t>(a * 255.0 + 0.5),
                static_cast<float>(u),
                static_cast<float>(v)};
}

using VertexBufferId = int;
using SurfaceId = int;
inline constexpr VertexBufferId kNoVertexBuffer = -1;
inline constexpr SurfaceId kNoSurface = -1;

// A CPU-side vertex buffer. Frozen buffers are read-only and, on the GL
// backend, live in a static GPU buffer (which then drops the CPU copy:
// `count` stays the number of vertices).
struct VertexBufferData {
  bool alive = false;
  bool building = false;
  bool frozen = false;
  std::vector<Vertex> vertices;
  size_t count = 0;
  unsigned gpu = 0;  // backend handle
};

// Window settings the game asks for; the GL backend applies them.
struct WindowSettings {
  int width = 1280, height = 720;
  bool full_screen = false;
  bool vsync = true;
  bool cursor_visible = true;
};

class Renderer {
 public:
  virtual ~Renderer() = default;

  virtual void BeginFrame(const View& view) = 0;
  virtual void EndFrame() = 0;

  // --- sprites and images ---------------------------------------------------
  virtual void DrawSprite(SpriteId sprite, double frame, double x, double y, double xscale,
                          double yscale, double angle, Colour blend, double alpha) = 0;
  // A part of a frame: (left, top, width, height) in the frame's pixels, drawn
  // with its top-left corner at (x, y).
  virtual void DrawSpritePart(SpriteId sprite, double frame, double left, double top, double width,
                              double height, double x, double y, double xscale, double yscale,
                              Colour blend, double alpha) = 0;
  // An image slot with its top-left corner at (x, y), at its own size.
  virtual void DrawImage(ImageSlot slot, double x, double y, Colour blend, double alpha) = 0;
  virtual void DrawImageStretched(ImageSlot slot, double x, double y, double w, double h,
                                  Colour blend, double alpha) = 0;
  // Repeats the image over the whole view; one copy's top-left corner lies at
  // (xoffset, yoffset).
  virtual void DrawImageTiled(ImageSlot slot, double xoffset, double yoffset, Colour blend,
                              double alpha) = 0;

  // --- primitives -------------------------------------------------------------
  virtual void DrawRect(double x1, double y1, double x2, double y2, Colour colour, double alpha,
                        bool outline) = 0;
  virtual void DrawRoundRect(double x1, double y1, double x2, double y2, double radius,
                             Colour colour, double alpha, bool outline) = 0;
  virtual void DrawLine(double x1, double y1, double x2, double y2, double width, Colour colour,
                        double alpha) = 0;
  virtual void DrawCircle(double x, double y, double radius, Colour colour, double alpha,
                          bool outline) = 0;
  // An immediate triangle list (3 vertices per triangle); untextured when the
  // slot is kNoImage, else with the slot's texture (UVs span 0..1).
  virtual void DrawTriangles(const Vertex* vertices, size_t count, ImageSlot slot) = 0;

  // --- text -------------------------------------------------------------------
  // '#' breaks the line.
  virtual void DrawText(std::string_view font, double x, double y, std::string_view text,
                        Colour colour, double alpha, double scale, HAlign halign,
                        VAlign valign) = 0;

  // --- state ------------------------------------------------------------------
  virtual void SetBlendMode(BlendMode mode) = 0;
  // Alpha blending off: every texel replaces what lies beneath, whatever its
  // alpha.
  virtual void SetAlphaBlend(bool on) = 0;
  virtual void SetColourWriteMask(bool r, bool g, bool b, bool a) = 0;
  // Texels whose alpha is at or below the threshold (0..1) are discarded.
  virtual void SetAlphaTest(bool on, double threshold) = 0;
  virtual void SetFiltering(bool linear) = 0;

  // The current draw colour and alpha, kept for callers that draw "in the
  // draw colour"; the primitives take explicit colours.
  virtual void SetDrawColour(Colour c) { draw_colour_ = c; }
  virtual void SetDrawAlpha(double a) { draw_alpha_ = a; }
  Colour DrawColour() const { return draw_colour_; }
  double DrawAlpha() const { return draw_alpha_; }

  // --- vertex buffers -------------------------------------------------------
  VertexBufferId CreateVertexBuffer();
  void BeginVertexBuffer(VertexBufferId id);  // clears it for filling
  void AppendVertex(VertexBufferId id, const Vertex& v);
  void AppendVertices(VertexBufferId id, const Vertex* v, size_t count);
  void EndVertexBuffer(VertexBufferId id);
  void FreezeVertexBuffer(VertexBufferId id);
  // Draws the buffer as a triangle list with the slot's texture.
  virtual void SubmitVertexBuffer(VertexBufferId id, ImageSlot slot) = 0;
  void DeleteVertexBuffer(VertexBufferId id);
  bool VertexBufferExists(VertexBufferId id) const;
  size_t VertexCount(VertexBufferId id) const;
  size_t LiveVertexBuffers() const;

  // --- surfaces (render targets) --------------------------------------------
  SurfaceId CreateSurface(int w, int h);
  void FreeSurface(SurfaceId id);
  bool SurfaceExists(SurfaceId id) const;
  int SurfaceWidth(SurfaceId id) const;
  int SurfaceHeight(SurfaceId id) const;
  // Drawing goes to the surface until ResetTarget.
  virtual void SetTarget(SurfaceId id) = 0;
  virtual void ResetTarget() = 0;
  virtual void DrawSurface(SurfaceId id, double x, double y, double w, double h, Colour blend,
                           double alpha) = 0;
  virtual void ClearTarget(Colour c, double alpha) = 0;

  // The frame surface: when on, the frame is drawn off-screen and shown
  // stretched over the window; the game switches it off at start-up.
  virtual void SetAppSurfaceEnabled(bool on) { app_surface_ = on; }
  bool AppSurfaceEnabled() const { return app_surface_; }
  // Whether the renderer itself shows the frame surface at the end of the
  // frame; when off, the game draws it where it likes (DrawSurfaceOnWindow).
  virtual void SetAppSurfaceShown(bool on) { app_surface_shown_ = on; }
  bool AppSurfaceShown() const { return app_surface_shown_; }
  // The frame surface of the current frame; kNoSurface while there is none.
  virtual SurfaceId AppSurface() const { return kNoSurface; }
  // Draws a surface onto the window itself, in window pixels (the GUI size),
  // with blending off.
  virtual void DrawSurfaceOnWindow(SurfaceId id, double x, double y, double w, double h) {}

  // --- window -------------------------------------------------------------------
  virtual void SetWindowSize(int w, int h);
  virtual void SetFullScreen(bool on);
  virtual void SetVSync(bool on);
  virtual void SetCursorVisible(bool on);
  const WindowSettings& Window() const { return window_; }
  // The drawing area of the window in pixels (the GUI size).
  virtual int WindowWidth() const { return window_.width; }
  virtual int WindowHeight() const { return window_.height; }

  // Reads back the last frame; RGBA rows from the top. Empty when the backend
  // has no pixels.
  virtual bool ReadPixels(std::vector<uint8_t>& rgba, int& w, int& h) = 0;
  // Writes the last frame as a PNG file (any path; for tests and people).
  bool Screenshot(const std::string& path);

  // How many draw calls the last frame took.
  virtual int DrawCalls() const = 0;

 protected:
  // Backends hook the GPU side of buffers and surfaces here.
  virtual void OnFreeze(VertexBufferData&) {}
  virtual void OnDeleteBuffer(VertexBufferData&) {}
  virtual void OnFreeSurface(SurfaceId) {}
  VertexBufferData* Buffer(VertexBufferId id);
  const VertexBufferData* Buffer(VertexBufferId id) const;

  struct SurfaceData {
    bool alive = false;
    int w = 0, h = 0;
    unsigned fbo = 0, texture = 0;  // backend handles
  };
  SurfaceData* Surface(SurfaceId id);

  std::vector<VertexBufferData> buffers_;
  std::vector<SurfaceData> surfaces_;
  WindowSettings window_;
  Colour draw_colour_ = kWhite;
  double draw_alpha_ = 1;
  bool app_surface_ = false;
  bool app_surface_shown_ = true;
};

Renderer& GetRenderer();
void SetRenderer(Renderer* renderer);  // not owned; null restores the recording stand-in

}  // namespace rt
