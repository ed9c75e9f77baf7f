#pragma once
// The OpenGL 3.3 core backend over an SDL2 window. Draws are collected into
// one vertex stream of quads (four vertices each, drawn through one static
// index buffer) and issued as one draw call per run of draws that share a
// texture and the draw state. Sprites, text and filled shapes share the
// first atlas page (it holds the glyphs and a white texel below the
// sprites), so a frame of them is one call. Frozen vertex buffers live in
// one static GPU buffer; frozen buffers submitted one after another with the
// same image and state go out in one call, each culled in chunks to the view.
#include <map>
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
  // Off: frames are not drawn (headless steps that nobody looks at). Every
  // call is still taken, the state follows them and resources are made, and
  // drawing into surfaces goes on, as their pixels outlast the frame; only
  // drawing into the frame itself is dropped, and DrawCalls is 0.
  void SetFrameDrawing(bool on) { frame_drawing_ = on; }
  bool FrameDrawing() const { return frame_drawing_; }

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
  // Where something samples: the texture, its batch key and, for glyph
  // pages, the row of the texture where the page starts.
  struct Source {
    const Tex* tex = nullptr;
    TextureKey key;
    int y0 = 0;
  };
  // The frame is recorded as a list of commands and run in one go at the end
  // of the frame (or earlier when something must see the pixels): all
  // streamed vertices go up in one buffer upload.
  struct Command {
    enum Kind : uint8_t { Stream, Static, Clear } kind = Stream;
    DrawState state;
    unsigned texture = 0;
    // Stream: quads [first, first + count); Static: ranges [first, first +
    // count) of static_first_ / static_count_.
    size_t first = 0, count = 0;
    bool additive = false;  // Static: the buffer is drawn in the additive mode
    float clear[4] = {0, 0, 0, 0};
  };
  // A streamed vertex: the vertex and its additive mark.
  struct StreamVertex {
    Vertex v;
    float add;
  };
  // A frozen buffer in the static buffer: its vertices, and the rectangle of
  // each chunk of them for culling.
  struct Rect {
    float minx, miny, maxx, maxy;
  };
  struct StaticBuffer {
    size_t first = 0, count = 0;
    std::vector<Rect> chunks;
  };

  // Queues a quad with the texture under the current state; quads that
  // miss the view of the frame are left out.
  void Quad(const Source& src, const Vertex (&v)[4]);
  // A triangle list as quads whose last corner repeats the third.
  void StreamTriangles(const Vertex* v, size_t count);
  // Appends a vertex of the open batch, marked for the current blend mode.
  void Push(const Vertex& v);
  void Use(const Source& src);
  void CloseBatch();
  bool SkipDraw() const;
  bool CullToView() const;
  // Runs the recorded commands.
  void Execute();
  void ApplyState(const DrawState& s);
  void ApplyTarget(int target);
  Tex* SlotTexture(ImageSlot slot);
  Tex* SurfaceTexture(SurfaceId id);
  // Glyph page `page` (uploading what changed on any page); null texture when
  // there is no such page.
  Source GlyphPage(int page);
  void SyncGlyphPages();
  // Untextured drawing samples the white texel of the first glyph page.
  Source White();
  Vertex WhiteVertex(double x, double y, Colour c, double alpha) const {
    return MakeVertex(x, y, c, alpha, white_u_, white_v_);
  }
  void SetState(const DrawState& s);
  void EnsureQuadIndices(size_t quads);
  // The static buffer: room for `count` vertices, and its release.
  size_t StaticAlloc(size_t count);
  void StaticFree(size_t first, size_t count);
  // The unscaled width of one line of text.
  double LineAdvance(std::string_view font, const std::u32string& line);
  void PolygonFan(const std::vector<std::pair<double, double>>& pts, Colour c, double alpha,
                  bool outline);

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  unsigned program_ = 0;
  int u_proj_ = -1, u_tex_ = -1, u_alpha_ref_ = -1, u_premultiply_ = -1;
  unsigned stream_vao_ = 0, stream_vbo_ = 0, quad_ibo_ = 0;
  size_t stream_capacity_ = 0, quad_capacity_ = 0;
  unsigned static_vao_ = 0, static_vbo_ = 0;
  size_t static_capacity_ = 0, static_end_ = 0;  // in vertices
  std::map<size_t, size_t> static_free_;         // free ranges below static_end_
  std::vector<StaticBuffer> static_;             // by vertex buffer id

  std::vector<Tex> atlas_pages_;
  Tex white_;
  std::unordered_map<int, std::pair<Tex, uint64_t>> slots_;  // slot -> texture, version
  std::vector<Tex> glyph_pages_;  // glyph pages past the first, or all without an atlas
  int glyph_y0_ = -1;             // row of atlas page 0 where glyph page 0 starts; -1: apart
  float white_u_ = 0, white_v_ = 0;
  std::unique_ptr<FontCache> fonts_;

  std::vector<StreamVertex> vertices_;  // every streamed vertex of the frame, four a quad
  std::vector<Command> commands_;
  std::vector<int> static_first_, static_count_;
  size_t batch_first_ = 0;  // first vertex of the open batch
  unsigned batch_texture_ = 0;
  TextureKey batch_key_;
  DrawState batch_state_;
  bool batch_open_ = false;
  std::unordered_map<unsigned, int> filter_of_;  // texture -> applied GL filter

  DrawState state_;    // what the game asked for
  DrawState applied_;  // what GL has
  bool applied_valid_ = false;
  View view_;
  PortRect port_;
  int draw_calls_ = 0;
  Colour clear_colour_ = kBlack;
  SurfaceId app_surface_id_ = kNoSurface;
  bool in_frame_ = false;
  bool frame_drawing_ = true;
  bool executed_ = false;  // GL work was issued since the last flush
};

}  // namespace rt
