#pragma once
// The OpenGL 3.3 core backend over an SDL2 window. Draws are collected into
// one vertex stream and issued as one draw call per run of draws that share
// a texture and the draw state; frozen vertex buffers are static GPU buffers.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/video/batch_counter.h"
#include "runtime/video/font_cache.h"
#include "runtime/video/renderer.h"

struct SDL_Window;

namespace rt {

struct GlOptions {
  int width = 1280, height = 720;
  bool hidden = false;  // tests and benchmarks draw into a hidden window
  bool vsync = true;
  bool full_screen = false;
  std::string title = "Velmora";
  // Where sprites/ (the atlas) and fonts/ are; the data folder when empty.
  std::string assets_dir;
};

// Where the port lands in the window: the view scaled to fit, kept in shape,
// centred with bars on the free sides.
struct PortRect {
  int x = 0, y = 0, w = 1, h = 1;
};
PortRect FitPort(int port_w, int port_h, int window_w, int window_h);

class GlRenderer : public Renderer {
 public:
  // Opens the window and the context; null (and one log line) on failure.
  // SDL's video subsystem must be initialised.
  static std::unique_ptr<GlRenderer> Create(const GlOptions& options);
  ~GlRenderer() override;

  void BeginFrame(const View& view) override;
  void EndFrame() override;
  // Shows the frame drawn since BeginFrame.
  void Present();

  void DrawSprite(SpriteId sprite, double frame, double x, double y, double xscale, double yscale,
                  double angle, Colour blend, double alpha) override;
  void DrawSpritePart(SpriteId sprite, double frame, double left, double top, double width,
                      double height, double x, double y, double xscale, double yscale, Colour blend,
                      double alpha) override;
  void DrawImage(ImageSlot slot, double x, double y, Colour blend, double alpha) override;
  void DrawImageStretched(ImageSlot slot, double x, double y, double w, double h, Colour blend,
                          double alpha) override;
  void DrawImageTiled(ImageSlot slot, double xoffset, double yoffset, Colour blend,
                      double alpha) override;
  void DrawRect(double x1, double y1, double x2, double y2, Colour colour, double alpha,
                bool outline) override;
  void DrawRoundRect(double x1, double y1, double x2, double y2, double radius, Colour colour,
                     double alpha, bool outline) override;
  void DrawLine(double x1, double y1, double x2, double y2, double width, Colour colour,
                double alpha) override;
  void DrawCircle(double x, double y, double radius, Colour colour, double alpha,
                  bool outline) override;
  void DrawTriangles(const Vertex* vertices, size_t count, ImageSlot slot) override;
  void DrawText(std::string_view font, double x, double y, std::string_view text, Colour colour,
                double alpha, double scale, HAlign halign, VAlign valign) override;

  void SetBlendMode(BlendMode mode) override;
  void SetAlphaBlend(bool on) override;
  void SetColourWriteMask(bool r, bool g, bool b, bool a) override;
  void SetAlphaTest(bool on, double threshold) override;
  void SetFiltering(bool linear) override;

  void SubmitVertexBuffer(VertexBufferId id, ImageSlot slot) override;
  void SetTarget(SurfaceId id) override;
  void ResetTarget() override;
  void DrawSurface(SurfaceId id, double x, double y, double w, double h, Colour blend,
                   double alpha) override;
  void ClearTarget(Colour c, double alpha) override;
  SurfaceId AppSurface() const override;
  void DrawSurfaceOnWindow(SurfaceId id, double x, double y, double w, double h) override;

  void SetWindowSize(int w, int h) override;
  void SetFullScreen(bool on) override;
  void SetVSync(bool on) override;
  void SetCursorVisible(bool on) override;
  int WindowWidth() const override;
  int WindowHeight() const override;

  bool ReadPixels(std::vector<uint8_t>& rgba, int& w, int& h) override;
  int DrawCalls() const override { return draw_calls_; }

  SDL_Window* SdlWindow() const { return window_; }
  // Where the port lies in the window this frame.
  PortRect Port() const { return port_; }
  void SetClearColour(Colour c) { clear_colour_ = c; }
  // Text metrics for layout by callers.
  double TextWidth(std::string_view font, std::string_view text, double scale);

 protected:
  void OnFreeze(VertexBufferData& b) override;
  void OnDeleteBuffer(VertexBufferData& b) override;
  void OnFreeSurface(SurfaceId id) override;

 private:
  GlRenderer() = default;
  bool Init(const GlOptions& options);

  struct Tex {
    unsigned id = 0;
    int w = 1, h = 1;
  };
  // The frame is recorded as a list of commands and run in one go at the end
  // of the frame (or earlier when something must see the pixels): all
  // streamed vertices go up in one buffer upload.
  struct Command {
    enum Kind : uint8_t { Stream, Static, Clear } kind = Stream;
    DrawState state;
    unsigned texture = 0;
    unsigned buffer = 0;  // Static: the frozen buffer
    size_t first = 0, count = 0;
    float clear[4] = {0, 0, 0, 0};
  };
  // Queues a quad (two triangles) with the texture under the current state.
  void Quad(const Tex& tex, TextureKey key, const Vertex (&v)[4]);
  void Use(const Tex& tex, TextureKey key);
  void CloseBatch();
  // Runs the recorded commands.
  void Execute();
  void ApplyState(const DrawState& s);
  void ApplyTarget(int target);
  Tex* SlotTexture(ImageSlot slot);
  Tex* SurfaceTexture(SurfaceId id);
  Tex* FontPage(int page);
  void SetState(const DrawState& s);
  // The unscaled width of one line of text.
  double LineAdvance(std::string_view font, const std::u32string& line);
  void PolygonFan(const std::vector<std::pair<double, double>>& pts, Colour c, double alpha,
                  bool outline);

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  unsigned program_ = 0, vao_ = 0, stream_vbo_ = 0;
  int u_proj_ = -1, u_tex_ = -1, u_alpha_ref_ = -1;
  size_t stream_capacity_ = 0;

  std::vector<Tex> atlas_pages_;
  Tex white_;
  std::unordered_map<int, std::pair<Tex, uint64_t>> slots_;  // slot -> texture, version
  std::vector<Tex> font_pages_;
  std::unique_ptr<FontCache> fonts_;

  std::vector<Vertex> vertices_;  // every streamed vertex of the frame
  std::vector<Command> commands_;
  size_t batch_first_ = 0;  // first vertex of the open batch
  unsigned batch_texture_ = 0;
  TextureKey batch_key_;
  bool batch_open_ = false;
  std::unordered_map<unsigned, int> filter_of_;  // texture -> applied GL filter

  DrawState state_;    // what the game asked for
  DrawState applied_;  // what GL has
  bool applied_valid_ = false;
  int applied_filter_ = -1;
  View view_;
  PortRect port_;
  int draw_calls_ = 0;
  Colour clear_colour_ = kBlack;
  SurfaceId app_surface_id_ = kNoSurface;
  bool in_frame_ = false;
};

}  // namespace rt
