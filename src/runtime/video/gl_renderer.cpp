/*
 * Draws 2D quads, shapes, text and frozen vertex buffers through OpenGL, with SDL for the window.
 * Draw calls touch the screen late: they append vertices and commands to lists, and Execute
 * uploads the vertices together and replays the commands in order. Use opens a batch for a texture
 * and a state, Push adds corners to it and CloseBatch turns it into a command, so neighbouring
 * draws that agree share one call. Whatever changes or deletes something that recorded commands
 * still read has to run Execute first. ApplyState sends only the differences from the state last
 * applied, so code that calls GL directly clears applied_valid_ afterwards.
 */
#include "runtime/video/gl_renderer.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "runtime/files/files.h"
#include "runtime/log.h"
#include "runtime/video/atlas.h"

namespace rt {

namespace {

// A draw target beside the surfaces (0 and up) and the frame (-1): the window
// itself in window pixels.
constexpr int kWindowPixels = -2;

// a_add is 1 for a draw in the additive blend mode (per vertex in the
// stream, a constant for a frozen buffer).
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 a_pos;
layout(location = 1) in vec4 a_col;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in float a_add;
uniform mat4 u_proj;
out vec4 v_col;
out vec2 v_uv;
out float v_add;
void main() {
  v_col = a_col;
  v_uv = a_uv;
  v_add = a_add;
  gl_Position = u_proj * vec4(a_pos, 0.0, 1.0);
}
)";

// Alpha test in the shader: texels at or below the threshold are dropped
// (the threshold is -1 while the test is off). While blending is on the
// colour goes out premultiplied, with no alpha for an additive draw: one
// blend function then serves the normal and the additive mode, so draws of
// both share a batch (src + dst * (1 - src alpha) is the normal blend for
// alpha a, and src + dst for alpha 0).
constexpr const char* kFragmentShader = R"(#version 330 core
in vec4 v_col;
in vec2 v_uv;
in float v_add;
uniform sampler2D u_tex;
uniform float u_alpha_ref;
uniform int u_premultiply;
out vec4 o_col;
void main() {
  vec4 c = texture(u_tex, v_uv) * v_col;
  if (c.a <= u_alpha_ref) discard;
  if (u_premultiply == 0)
    o_col = c;
  else
    o_col = vec4(c.rgb * c.a, v_add > 0.5 ? 0.0 : c.a);
}
)";

constexpr double kDegToRad = 3.14159265358979323846 / 180.0;
constexpr Colour kMissingSpriteColour = MakeColour(255, 0, 255);

// Frozen buffers are culled in runs of this many vertices (64 quads).
constexpr size_t kChunkVertices = 384;

// Returns 0 after logging when the source does not compile, which Init takes as a reason to stop.
unsigned Compile(GLenum type, const char* src) {
  const GLuint s = glCreateShader(type);
  glShaderSource(s, 1, &src, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    LogError(std::string("video: shader does not compile: ") + log);
    glDeleteShader(s);
    return 0;
  }
  return s;
}

// Leaves the new texture bound. With null pixels only the storage is reserved and its contents are
// undefined until something is uploaded or cleared.
GLuint MakeTexture(int w, int h, const uint8_t* rgba, bool repeat) {
  GLuint t = 0;
  glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_2D, t);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  // Repeating serves DrawImageTiled, whose texture coordinates run far outside 0 to 1. Pages and
  // surfaces clamp, so their edges do not pick up texels from the opposite side.
  const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  return t;
}

// Column-major orthographic projection: (l, t) maps to the top-left corner.
void Ortho(float out[16], double l, double r, double b, double t) {
  // For l = 0, r = 320, t = 0, b = 240 the vertical scale is -1/120 and the offset 1, so y = 0
  // lands on 1 (the top) and y = 240 on -1.
  std::fill(out, out + 16, 0.f);
  out[0] = static_cast<float>(2.0 / (r - l));
  out[5] = static_cast<float>(2.0 / (t - b));
  out[10] = -1.f;
  out[12] = static_cast<float>(-(r + l) / (r - l));
  out[13] = static_cast<float>(-(t + b) / (t - b));
  out[15] = 1.f;
}

// The layout of a buffer of vertices `stride` bytes apart; with `add`, each
// carries the additive mark right after the Vertex.
void SetAttribs(size_t stride, bool add) {
  // The pointers below are stored in the bound vertex array and refer to the bound
  // GL_ARRAY_BUFFER, so both must be bound before the call.
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glEnableVertexAttribArray(2);
  const auto s = static_cast<GLsizei>(stride);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, s, reinterpret_cast<void*>(offsetof(Vertex, x)));
  // Four colour bytes starting at r, normalised by GL_TRUE so that 255 reaches the shader as 1.0.
  glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, s,
                        reinterpret_cast<void*>(offsetof(Vertex, r)));
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, s, reinterpret_cast<void*>(offsetof(Vertex, u)));
  if (add) {
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, s, reinterpret_cast<void*>(sizeof(Vertex)));
  } else {
    // With the array off, the shader reads the constant that Execute sets with glVertexAttrib1f
    // before a static draw.
    glDisableVertexAttribArray(3);
  }
}

}  // namespace

// Largest centred rectangle with the port's proportions. A 320 by 240 port in a 1920 by 1080
// window has scale min(6, 4.5) = 4.5, so it becomes 1440 by 1080 at x = 240, y = 0.
PortRect FitPort(int port_w, int port_h, int window_w, int window_h) {
  PortRect p;
  if (port_w <= 0 || port_h <= 0 || window_w <= 0 || window_h <= 0) return p;
  const double s = std::min(double(window_w) / port_w, double(window_h) / port_h);
  // A very flat port can round to nothing: 1000 by 1 in a 100 by 100 window gives a height of 0.1,
  // which is raised to 1.
  p.w = std::max(1, static_cast<int>(std::lround(port_w * s)));
  p.h = std::max(1, static_cast<int>(std::lround(port_h * s)));
  p.x = (window_w - p.w) / 2;
  p.y = (window_h - p.h) / 2;
  return p;
}

// When Init fails, the half-built object is destroyed on return, and its destructor releases
// whatever window and context were made.
std::unique_ptr<GlRenderer> GlRenderer::Create(const GlOptions& options) {
  std::unique_ptr<GlRenderer> r(new GlRenderer());
  if (!r->Init(options)) return nullptr;
  return r;
}

bool GlRenderer::Init(const GlOptions& o) {
  // SDL reads these attributes when the window and the context are created, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
  if (o.hidden) flags |= SDL_WINDOW_HIDDEN;
  if (o.full_screen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             o.width, o.height, flags);
  if (!window_) {
    LogError(std::string("video: cannot open a window: ") + SDL_GetError());
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    LogError(std::string("video: cannot create an OpenGL 3.3 context: ") + SDL_GetError());
    return false;
  }
  SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
  // The base versions are named on purpose: the window already has this size and mode, and the
  // overrides in this class would resize or switch it again.
  Renderer::SetWindowSize(o.width, o.height);
  Renderer::SetFullScreen(o.full_screen);
  // The swap interval belongs to the current context, so this comes after SDL_GL_MakeCurrent.
  SetVSync(o.vsync);

  const unsigned vs = Compile(GL_VERTEX_SHADER, kVertexShader);
  const unsigned fs = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
  if (!vs || !fs) return false;
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  // Shaders that are still attached are only marked here; GL frees them together with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    LogError("video: the shader program does not link");
    return false;
  }
  // The program is bound once and stays bound, so later uniform calls in ApplyState and
  // ApplyTarget reach it without binding it again.
  glUseProgram(program_);
  u_proj_ = glGetUniformLocation(program_, "u_proj");
  u_tex_ = glGetUniformLocation(program_, "u_tex");
  u_alpha_ref_ = glGetUniformLocation(program_, "u_alpha_ref");
  u_premultiply_ = glGetUniformLocation(program_, "u_premultiply");
  // Texture unit 0, the one Execute makes active before it binds textures.
  glUniform1i(u_tex_, 0);
  glUniform1f(u_alpha_ref_, -1.f);

  // The stream: quads through one static index buffer.
  glGenVertexArrays(1, &stream_vao_);
  glBindVertexArray(stream_vao_);
  glGenBuffers(1, &stream_vbo_);
  glBindBuffer(GL_ARRAY_BUFFER, stream_vbo_);
  SetAttribs(sizeof(StreamVertex), true);
  glGenBuffers(1, &quad_ibo_);
  // The index buffer binding is part of the bound vertex array, so stream_vao_ must be bound at
  // this point.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quad_ibo_);
  EnsureQuadIndices(4096);
  // The static buffer of every frozen vertex buffer.
  glGenVertexArrays(1, &static_vao_);
  glBindVertexArray(static_vao_);
  glGenBuffers(1, &static_vbo_);
  glBindBuffer(GL_ARRAY_BUFFER, static_vbo_);
  SetAttribs(sizeof(Vertex), false);

  const uint8_t white[4] = {255, 255, 255, 255};
  // One white texel gives the same colour at any texture coordinate, so it can take the place of a
  // missing atlas page or image.
  white_.id = MakeTexture(1, 1, white, true);

  // Atlas pages; the first one gets the first glyph page below its sprites.
  GLint max_size = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &max_size);
  const std::string assets = o.assets_dir.empty() ? DataDir() : o.assets_dir;
  // These sizes hold unless the first atlas page has room for glyphs below its sprites.
  int glyph_w = FontCache::kDefaultPageWidth, glyph_h = FontCache::kDefaultPageHeight;
  if (Atlas().Load(assets + "/sprites")) {
    for (int p = 0; p < Atlas().PageCount(); ++p) {
      Tex t;
      const bool read = WithPngPixels(Atlas().PageFile(p), [&](int w, int h, const uint8_t* px) {
        if (w > max_size || h > max_size)
          LogError("video: the atlas page " + Atlas().PageFile(p) + " is larger than " +
                   std::to_string(max_size) + " pixels, the most this display takes");
        // The glyph page as wide as the atlas page, of about a million texels.
        const int gh = std::max(128, (1 << 20) / std::max(w, 1));
        // For a page of 1024 by 1024, gh is 1048576 / 1024 = 1024, so sprites and glyphs share a
        // texture of 1024 by 2048 if the display allows that height.
        const bool shared = p == 0 && w >= 64 && h + gh <= max_size;
        t.w = w;
        t.h = shared ? h + gh : h;
        // Storage for both parts is reserved without pixels. The sprites go in just below, the
        // glyph part later from SyncGlyphPages.
        t.id = MakeTexture(t.w, t.h, nullptr, false);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, px);
        if (shared) {
          // The row where the glyph page starts. A value of 0 or more tells GlyphPage and
          // SyncGlyphPages that glyph page 0 lives inside atlas page 0.
          glyph_y0_ = h;
          glyph_w = w;
          glyph_h = gh;
        }
      });
      if (!read) {
        LogWarning("video: cannot load the atlas page " + Atlas().PageFile(p));
        // The white texture keeps the place in the list, because atlas frames find their texture
        // by page number. The destructor knows this alias and does not delete it twice.
        t = white_;
      }
      atlas_pages_.push_back(t);
    }
  }
  // The cache gets the sizes chosen above, so its first page fits exactly into the rows reserved
  // for it.
  fonts_ = std::make_unique<FontCache>(assets, glyph_w, glyph_h);
  // The first page has to exist and have a texture before White() is asked, since the white
  // coordinates below point into it.
  fonts_->EnsureFirstPage();
  SyncGlyphPages();
  const Source white_src = White();
  // Filled shapes use this one texel of the glyph page, so they share a texture, and often a
  // batch, with text and with the sprites of page 0. With the glyph page at row 1024 of 2048, v is
  // (1024 + kWhiteTexel) / 2048.
  white_u_ = static_cast<float>(FontCache::kWhiteTexel / white_src.tex->w);
  white_v_ = static_cast<float>((white_src.y0 + FontCache::kWhiteTexel) / white_src.tex->h);
  // The order of drawing alone decides what covers what, and a negative scale reverses a quad's
  // winding, so neither test may be on.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  return true;
}

GlRenderer::~GlRenderer() {
  // GL objects can only be deleted while their context lives, so the context goes after them and
  // the window last.
  if (context_) {
    // Surfaces go first: OnFreeSurface runs Execute, which may still need the buffers, textures
    // and program deleted below.
    for (size_t i = 0; i < surfaces_.size(); ++i)
      if (surfaces_[i].alive) OnFreeSurface(static_cast<SurfaceId>(i));
    for (auto& t : atlas_pages_)
      if (t.id != white_.id) glDeleteTextures(1, &t.id);
    for (auto& [slot, t] : slots_) glDeleteTextures(1, &t.first.id);
    for (auto& t : glyph_pages_) glDeleteTextures(1, &t.id);
    glDeleteTextures(1, &white_.id);
    glDeleteBuffers(1, &stream_vbo_);
    glDeleteBuffers(1, &quad_ibo_);
    glDeleteBuffers(1, &static_vbo_);
    glDeleteVertexArrays(1, &stream_vao_);
    glDeleteVertexArrays(1, &static_vao_);
    glDeleteProgram(program_);
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  }
  if (window_) SDL_DestroyWindow(window_);
  // Another renderer may have been installed since; the global one is cleared only if it is this
  // object.
  if (&GetRenderer() == this) SetRenderer(nullptr);
}

// Asked from SDL on each call, so a resized window is picked up, and given in drawable pixels, the
// unit glViewport works in.
int GlRenderer::WindowWidth() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return w;
}

int GlRenderer::WindowHeight() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return h;
}

// --- frame -------------------------------------------------------------------

void GlRenderer::BeginFrame(const View& view) {
  // A width or height of zero would divide by zero in Ortho, so both are raised to at least 1.
  view_ = view;
  if (view_.w <= 0) view_.w = 1;
  if (view_.h <= 0) view_.h = 1;
  Execute();  // anything left from outside a frame
  // Reset after Execute, because closing a leftover batch there still adds to the count.
  draw_calls_ = 0;
  in_frame_ = true;
  if (frame_drawing_) {
    port_ = FitPort(view.port_w, view.port_h, WindowWidth(), WindowHeight());
    // Clear the whole window (bars included) with everything writable.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, WindowWidth(), WindowHeight());
    // glClear obeys the colour mask, and the last draw may have left some channels closed.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(ColourRed(clear_colour_) / 255.f, ColourGreen(clear_colour_) / 255.f,
                 ColourBlue(clear_colour_) / 255.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    // The calls above went past ApplyState, so its record no longer matches GL and the next
    // command must set everything.
    applied_valid_ = false;
    executed_ = true;
  }

  if (AppSurfaceEnabled()) {
    // The frame surface follows the port's size and is made anew when that changes or when it no
    // longer exists.
    if (!SurfaceExists(app_surface_id_) || SurfaceWidth(app_surface_id_) != view.port_w ||
        SurfaceHeight(app_surface_id_) != view.port_h) {
      FreeSurface(app_surface_id_);
      app_surface_id_ = CreateSurface(std::max(1, view.port_w), std::max(1, view.port_h));
    }
    // Only the target changes. Blending, mask and filtering carry over from one frame to the next.
    DrawState s = state_;
    s.target = app_surface_id_;
    SetState(s);
    // Recorded as a command, not done at once, so it keeps its place before the frame's draws.
    ClearTarget(clear_colour_, 1);
  } else {
    if (app_surface_id_ != kNoSurface) FreeSurface(app_surface_id_);
    app_surface_id_ = kNoSurface;
    DrawState s = state_;
    s.target = -1;
    SetState(s);
  }
}

void GlRenderer::EndFrame() {
  // Seals the last batch with the state it was opened in before the state is changed for the final
  // copy.
  CloseBatch();
  if (AppSurfaceShown() && AppSurface() != kNoSurface && frame_drawing_) {
    // Show the frame surface over the port, in the view's coordinates.
    const DrawState saved = state_;
    // Starts from a default state, so the game's blend mode, mask or alpha test cannot affect the
    // copy. Blending is off, so the surface's alpha does not matter either. The target must leave
    // the surface first, because DrawSurface refuses to draw a surface into itself.
    DrawState s;
    s.target = -1;
    s.alpha_blend = false;
    SetState(s);
    DrawSurface(app_surface_id_, view_.x, view_.y, view_.w, view_.h, kWhite, 1);
    CloseBatch();
    // Back to the caller's state, with the frame surface as the target.
    state_ = saved;
    state_.target = app_surface_id_;
  }
  // Everything recorded in the frame reaches GL here, so Present has only to swap.
  Execute();
  // Hand the frame to the driver even when nothing presents it, so a run
  // that draws every frame does not pile frames up.
  if (executed_) glFlush();
  executed_ = false;
  in_frame_ = false;
}

// Swaps the buffers without running recorded commands, so EndFrame has to come first.
void GlRenderer::Present() { SDL_GL_SwapWindow(window_); }

// Frames that are not drawn drop what goes into the frame, nothing else.
bool GlRenderer::SkipDraw() const {
  // Draws into other surfaces still go ahead in a frame that is not drawn, since later frames may
  // use what they hold.
  return !frame_drawing_ && (state_.target < 0 || state_.target == app_surface_id_);
}

// Room coordinates of the view: the frame and the frame surface.
bool GlRenderer::CullToView() const {
  // Other surfaces and the window have coordinates of their own, and testing those against the
  // view would drop visible quads.
  return state_.target == -1 || (state_.target >= 0 && state_.target == app_surface_id_);
}

// --- batching ----------------------------------------------------------------

// A state change closes nothing by itself: the next draw starts a new batch
// only if the state then differs from the open batch's, so a change that is
// undone before anything is drawn costs no call.
void GlRenderer::SetState(const DrawState& s) { state_ = s; }

// Positions are stored in quads of four vertices: a batch that starts at vertex 40 and ends at 64
// becomes first = 10, count = 6.
void GlRenderer::CloseBatch() {
  if (!batch_open_) return;
  batch_open_ = false;
  // A batch that was opened but got no vertices leaves no command.
  if (vertices_.size() <= batch_first_) return;
  Command c;
  c.kind = Command::Stream;
  c.state = batch_state_;  // already keyed
  c.texture = batch_texture_;
  c.first = batch_first_ / 4;
  c.count = (vertices_.size() - batch_first_) / 4;
  commands_.push_back(c);
  ++draw_calls_;
}

// Makes the open batch fit this source and the current state, or starts a new one. It must come
// before Push, because batch_first_ marks where the batch's vertices begin.
void GlRenderer::Use(const Source& src) {
  const DrawState keyed = BatchState(state_);
  if (batch_open_ && src.key == batch_key_ && src.tex->id == batch_texture_ &&
      keyed == batch_state_)
    return;
  CloseBatch();
  batch_open_ = true;
  batch_state_ = keyed;
  batch_key_ = src.key;
  batch_texture_ = src.tex->id;
  batch_first_ = vertices_.size();
}

// The smallest and largest corner are taken because a rotated or mirrored quad can have any corner
// leftmost or topmost. A quad that just touches the view's edge is kept.
void GlRenderer::Quad(const Source& src, const Vertex (&v)[4]) {
  if (CullToView()) {
    const float x0 = std::min({v[0].x, v[1].x, v[2].x, v[3].x});
    const float x1 = std::max({v[0].x, v[1].x, v[2].x, v[3].x});
    const float y0 = std::min({v[0].y, v[1].y, v[2].y, v[3].y});
    const float y1 = std::max({v[0].y, v[1].y, v[2].y, v[3].y});
    if (x1 < view_.x || x0 > view_.x + view_.w || y1 < view_.y || y0 > view_.y + view_.h) return;
  }
  // Reached only by quads that passed the test, so one outside the view cannot break a batch by
  // asking for another texture.
  Use(src);
  Push(v[0]), Push(v[1]), Push(v[2]), Push(v[3]);
}

void GlRenderer::Push(const Vertex& v) {
  // The additive mark is stored with each vertex, which lets normal and additive draws sit in one
  // batch.
  vertices_.push_back({v, state_.blend == BlendMode::Additive ? 1.f : 0.f});
}

// Each triangle becomes a quad with its third corner repeated, so the quad's second triangle has
// no area. Seven vertices give two triangles, eight pushed corners, and the seventh is ignored.
// The caller must have called Use.
void GlRenderer::StreamTriangles(const Vertex* v, size_t count) {
  for (size_t i = 0; i + 3 <= count; i += 3)
    Push(v[i]), Push(v[i + 1]), Push(v[i + 2]), Push(v[i + 2]);
}

// Capacity at least doubles, so growth stays rare. The pattern depends only on the quad's number,
// so it is uploaded again only when the buffer grows.
void GlRenderer::EnsureQuadIndices(size_t quads) {
  if (quads <= quad_capacity_) return;
  const size_t n = std::max(quads, quad_capacity_ * 2);
  std::vector<uint32_t> idx(n * 6);
  for (size_t q = 0; q < n; ++q) {
    // Quad 2 starts at vertex 8 and gets the indices 8, 9, 10 and 8, 10, 11. The corners therefore
    // have to go round the quad in order.
    const uint32_t b = static_cast<uint32_t>(q * 4);
    const uint32_t pattern[6] = {b, b + 1, b + 2, b, b + 2, b + 3};
    std::copy_n(pattern, 6, &idx[q * 6]);
  }
  // Binding the vertex array also brings its index buffer, the one glBufferData fills next.
  glBindVertexArray(stream_vao_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(uint32_t)),
               idx.data(), GL_STATIC_DRAW);
  quad_capacity_ = n;
}

// Binds the framebuffer, viewport and projection together, since each target has its own
// coordinates.
void GlRenderer::ApplyTarget(int target) {
  float proj[16];
  if (target >= 0 && SurfaceExists(target)) {
    SurfaceData* s = Surface(target);
    // Makes the texture and framebuffer if this surface has none yet, so s->fbo can be used on the
    // next line.
    SurfaceTexture(target);
    glBindFramebuffer(GL_FRAMEBUFFER, s->fbo);
    glViewport(0, 0, s->w, s->h);
    // The frame surface takes view coordinates, so the same draws land in the same place with or
    // without it. Other surfaces count in their own pixels from the top left.
    if (target == app_surface_id_)
      Ortho(proj, view_.x, view_.x + view_.w, view_.y + view_.h, view_.y);
    else
      Ortho(proj, 0, s->w, s->h, 0);
  } else if (target == kWindowPixels) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, WindowWidth(), WindowHeight());
    Ortho(proj, 0, WindowWidth(), WindowHeight(), 0);
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // GL counts rows from the bottom and port_ from the top. In a window 1001 high, a port at y =
    // 50 of height 900 starts at 1001 - 50 - 900 = 51.
    glViewport(port_.x, WindowHeight() - port_.y - port_.h, port_.w, port_.h);
    Ortho(proj, view_.x, view_.x + view_.w, view_.y + view_.h, view_.y);
  }
  glUniformMatrix4fv(u_proj_, 1, GL_FALSE, proj);
}

void GlRenderer::ApplyState(const DrawState& s) {
  // When the record is not valid, every part is sent whatever applied_ says.
  const bool all = !applied_valid_;
  if (all || s.target != applied_.target) ApplyTarget(s.target);
  if (all || s.alpha_blend != applied_.alpha_blend || s.blend != applied_.blend) {
    // The shader's colour is premultiplied while blending is on.
    glUniform1i(u_premultiply_, s.alpha_blend ? 1 : 0);
    if (!s.alpha_blend) {
      glDisable(GL_BLEND);
    } else {
      glEnable(GL_BLEND);
      switch (s.blend) {
        case BlendMode::Normal:
        case BlendMode::Additive:  // additive draws come with no alpha
          glBlendEquation(GL_FUNC_ADD);
          // The colour arrives already multiplied by alpha, so the source factor is one, and alpha
          // is combined by the same rule as the colour.
          glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
          break;
        case BlendMode::Subtractive:
          // What lies beneath minus the source.
          glBlendEquation(GL_FUNC_REVERSE_SUBTRACT);
          // The source is premultiplied, so a value of 200 at alpha 0.5 takes 100 away. The second
          // pair of factors leaves the target's alpha as it was.
          glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
          break;
      }
    }
  }
  if (all || s.write_mask != applied_.write_mask)
    glColorMask((s.write_mask & 1) != 0, (s.write_mask & 2) != 0, (s.write_mask & 4) != 0,
                (s.write_mask & 8) != 0);
  if (all || s.alpha_test != applied_.alpha_test || s.alpha_ref != applied_.alpha_ref)
    glUniform1f(u_alpha_ref_, s.alpha_test ? s.alpha_ref : -1.f);
  applied_ = s;
  applied_valid_ = true;
}

void GlRenderer::Execute() {
  // The open batch has to become a command first, or its vertices would be cleared below without
  // being drawn.
  CloseBatch();
  if (commands_.empty()) {
    vertices_.clear();
    static_first_.clear();
    static_count_.clear();
    return;
  }
  executed_ = true;
  glActiveTexture(GL_TEXTURE0);
  if (!vertices_.empty()) {
    glBindVertexArray(stream_vao_);
    // The largest quad index a command can use follows from the vertex count, so the index buffer
    // is checked once for all of them.
    EnsureQuadIndices(vertices_.size() / 4);
    glBindBuffer(GL_ARRAY_BUFFER, stream_vbo_);
    const size_t bytes = vertices_.size() * sizeof(StreamVertex);
    // Fresh storage each time, so the driver need not wait for the last use.
    stream_capacity_ = std::max(bytes, stream_capacity_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(stream_capacity_), nullptr,
                 GL_STREAM_DRAW);
    // Only the part in use is filled. The storage keeps the largest size reached so far and does
    // not shrink.
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices_.data());
  }
  // Zero stands for none bound yet, so the first drawing command binds its vertex array whatever
  // was bound before.
  unsigned bound_vao = 0;
  for (const Command& c : commands_) {
    ApplyState(c.state);
    if (c.kind == Command::Clear) {
      // A surface is cleared whole. On the window a plain clear would also paint the bars, as
      // glClear ignores the viewport and obeys only the scissor.
      if (c.state.target < 0) {
        // Only the port, not the bars.
        glEnable(GL_SCISSOR_TEST);
        glScissor(port_.x, WindowHeight() - port_.y - port_.h, port_.w, port_.h);
      }
      glClearColor(c.clear[0], c.clear[1], c.clear[2], c.clear[3]);
      glClear(GL_COLOR_BUFFER_BIT);
      // Turned off again at once, or the draws that follow would be cut to the port as well.
      glDisable(GL_SCISSOR_TEST);
      continue;
    }
    glBindTexture(GL_TEXTURE_2D, c.texture);
    // Filtering is switched per texture when a draw asks for the other mode.
    const int filter = c.state.linear ? GL_LINEAR : GL_NEAREST;
    // A texture not seen before gets an entry of 0, which is neither filter, so its first draw
    // sets the filter explicitly.
    int& applied = filter_of_[c.texture];
    if (applied != filter) {
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
      applied = filter;
    }
    const unsigned vao = c.kind == Command::Static ? static_vao_ : stream_vao_;
    if (vao != bound_vao) {
      glBindVertexArray(vao);
      bound_vao = vao;
    }
    if (c.kind == Command::Static) {
      // The static vertices carry no additive mark, so one constant serves the whole command.
      glVertexAttrib1f(3, c.additive ? 1.f : 0.f);
      // Here c.first and c.count select entries of the two range lists, not vertices. Each entry
      // is one run of the static buffer.
      glMultiDrawArrays(GL_TRIANGLES, &static_first_[c.first], &static_count_[c.first],
                        static_cast<GLsizei>(c.count));
    } else {
      // c.first counts quads: quad 10 begins at index 60, which is byte 240 of the index buffer.
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(c.count * 6), GL_UNSIGNED_INT,
                     reinterpret_cast<void*>(c.first * 6 * sizeof(uint32_t)));
    }
  }
  // The commands refer to positions in the other lists, so all four are emptied together.
  commands_.clear();
  vertices_.clear();
  static_first_.clear();
  static_count_.clear();
}

// --- textures ----------------------------------------------------------------

GlRenderer::Tex* GlRenderer::SlotTexture(ImageSlot slot) {
  const ImageData* d = Images().Get(slot);
  if (!d) return nullptr;
  auto it = slots_.find(slot);
  // The version recorded at the last upload shows whether the image changed. If it did not, the
  // pixels are never asked for.
  if (it != slots_.end() && it->second.second == d->version) return &it->second.first;
  const std::vector<uint8_t>* rgba = Images().Pixels(slot);
  if (it == slots_.end()) {
    it = slots_.emplace(slot, std::make_pair(Tex{}, d->version)).first;
    // Made repeating, because the same texture serves both plain and tiled draws.
    it->second.first.id = MakeTexture(d->width, d->height, rgba->data(), true);
  } else {
    // The slot changed: draws recorded so far still show the old image.
    Execute();
    // The image is replaced under the same GL name, and its size may differ from before.
    glBindTexture(GL_TEXTURE_2D, it->second.first.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, d->width, d->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 rgba->data());
  }
  it->second.first.w = d->width;
  it->second.first.h = d->height;
  // From now on the early return above applies until the version changes again.
  it->second.second = d->version;
  // The texture has the pixels now; a copy read from a file can go.
  Images().ReleasePixels(slot);
  return &it->second.first;
}

void GlRenderer::SyncGlyphPages() {
  const auto& pages = fonts_->Pages();
  // With page 0 inside the atlas, three cache pages need only two textures here, and
  // glyph_pages_[0] holds cache page 1.
  const size_t apart_from = glyph_y0_ >= 0 ? 1 : 0;  // pages that need a texture of their own
  while (glyph_pages_.size() + apart_from < pages.size()) {
    Tex t;
    t.id = MakeTexture(fonts_->PageWidth(), fonts_->PageHeight(), nullptr, false);
    t.w = fonts_->PageWidth();
    t.h = fonts_->PageHeight();
    glyph_pages_.push_back(t);
  }
  std::vector<uint8_t> rgba;
  for (size_t i = 0; i < pages.size(); ++i) {
    const FontCache::Page& p = pages[i];
    // Pages without new glyphs are passed over, so calling this before each line of text costs
    // little.
    if (!p.Dirty()) continue;
    const Source src = GlyphPage(static_cast<int>(i));
    // Only the changed rectangle goes up, as white texels with the coverage
    // in alpha.
    const int w = p.dirty_x1 - p.dirty_x0, h = p.dirty_y1 - p.dirty_y0;
    rgba.assign(size_t(w) * size_t(h) * 4, 255);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        rgba[(size_t(y) * size_t(w) + size_t(x)) * 4 + 3] =
            p.coverage[size_t(p.dirty_y0 + y) * size_t(fonts_->PageWidth()) +
                       size_t(p.dirty_x0 + x)];
    glBindTexture(GL_TEXTURE_2D, src.tex->id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // src.y0 moves the rectangle below the sprites when the glyph page shares the atlas texture,
    // and is 0 otherwise.
    glTexSubImage2D(GL_TEXTURE_2D, 0, p.dirty_x0, src.y0 + p.dirty_y0, w, h, GL_RGBA,
                    GL_UNSIGNED_BYTE, rgba.data());
    // Without this the same rectangle would be uploaded again on the next call.
    fonts_->MarkClean(i);
  }
}

// A shared page 0 gets the atlas page's own key, so text and sprites can go into one batch. A page
// that has no texture gives a source with a null tex.
GlRenderer::Source GlRenderer::GlyphPage(int page) {
  if (page == 0 && glyph_y0_ >= 0) return {&atlas_pages_[0], {TextureKey::AtlasPage, 0}, glyph_y0_};
  // With sharing, cache page 2 is glyph_pages_[1]. A negative page wraps to a huge index here but
  // is turned away by the next test.
  const size_t i = static_cast<size_t>(page) - (glyph_y0_ >= 0 ? 1 : 0);
  if (page < 0 || i >= glyph_pages_.size()) return {};
  return {&glyph_pages_[i], {TextureKey::FontPage, page}, 0};
}

// Shapes prefer the white texel of the glyph page, so they batch with text. The texture of a
// single texel is used only when there is no such page.
GlRenderer::Source GlRenderer::White() {
  Source src = GlyphPage(0);
  if (!src.tex) src = {&white_, {}, 0};
  return src;
}

// The returned pointer refers to one static record that the next call overwrites, so it must be
// used before another surface is asked for.
GlRenderer::Tex* GlRenderer::SurfaceTexture(SurfaceId id) {
  SurfaceData* s = Surface(id);
  if (!s) return nullptr;
  static Tex tex;  // a view of the surface's texture for Use()
  // Texture and framebuffer are made on first use, so a surface that is never drawn or shown takes
  // no GPU memory.
  if (!s->texture) {
    GLuint t = MakeTexture(s->w, s->h, nullptr, false);
    GLuint fbo = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
      LogWarning("video: a surface of " + std::to_string(s->w) + "x" + std::to_string(s->h) +
                 " is not complete");
    // New storage holds undefined texels, so it is cleared to transparent, with the mask opened
    // because glClear obeys it.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    s->texture = t;
    s->fbo = fbo;
    // The framebuffer, colour mask and clear colour were changed here without ApplyState knowing.
    applied_valid_ = false;
  }
  tex.id = s->texture;
  tex.w = s->w;
  tex.h = s->h;
  return &tex;
}

// --- the static buffer ----------------------------------------------------------

size_t GlRenderer::StaticAlloc(size_t count) {
  // First fit among the freed ranges, else at the end.
  for (auto it = static_free_.begin(); it != static_free_.end(); ++it) {
    if (it->second < count) continue;
    // Positions and sizes are in vertices. Asking for 600 from a free range at 600 of length 900
    // returns 600 and leaves a range at 1200 of length 300. Both values are read before erase
    // makes the iterator invalid.
    const size_t first = it->first, left = it->second - count;
    static_free_.erase(it);
    if (left > 0) static_free_.emplace(first + count, left);
    return first;
  }
  const size_t first = static_end_;
  static_end_ += count;
  // Capacity starts at 65536 vertices and at least doubles. Needing 70000 then gives 131072.
  if (static_end_ > static_capacity_) {
    // Grow: a bigger buffer with the old contents at the same places.
    const size_t cap = std::max({static_end_, static_capacity_ * 2, size_t(65536)});
    GLuint bigger = 0;
    glGenBuffers(1, &bigger);
    glBindBuffer(GL_COPY_WRITE_BUFFER, bigger);
    glBufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>(cap * sizeof(Vertex)), nullptr,
                 GL_STATIC_DRAW);
    // first is the old end, so everything in use lies below it and that part is copied. At 0 there
    // is nothing to keep.
    if (first > 0) {
      glBindBuffer(GL_COPY_READ_BUFFER, static_vbo_);
      glCopyBufferSubData(GL_COPY_READ_BUFFER, GL_COPY_WRITE_BUFFER, 0, 0,
                          static_cast<GLsizeiptr>(first * sizeof(Vertex)));
    }
    glDeleteBuffers(1, &static_vbo_);
    // Recorded static draws hold vertex positions, not the buffer's name, so they stay right after
    // the move.
    static_vbo_ = bigger;
    static_capacity_ = cap;
    // The vertex array still points at the deleted buffer until its attributes are set again from
    // the new one.
    glBindVertexArray(static_vao_);
    glBindBuffer(GL_ARRAY_BUFFER, static_vbo_);
    SetAttribs(sizeof(Vertex), false);
  }
  return first;
}

void GlRenderer::StaticFree(size_t first, size_t count) {
  // An empty buffer owns no range, and an entry of length 0 would only clutter the list.
  if (count == 0) return;
  auto it = static_free_.emplace(first, count).first;
  // Join the free neighbours.
  if (auto next = std::next(it);
      next != static_free_.end() && it->first + it->second == next->first) {
    // With free ranges at 0 (length 600) and 900 (length 300), freeing 600 to 900 joins first to
    // 600 to 1200 and then to a single range of 1200 from 0.
    it->second += next->second;
    static_free_.erase(next);
  }
  if (it != static_free_.begin()) {
    auto prev = std::prev(it);
    if (prev->first + prev->second == it->first) {
      prev->second += it->second;
      static_free_.erase(it);
      it = prev;
    }
  }
  // A free range at the end gives its room back.
  if (it->first + it->second == static_end_) {
    // The range leaves the free list as the end moves down; otherwise the same room could be
    // handed out twice.
    static_end_ = it->first;
    static_free_.erase(it);
  }
}

void GlRenderer::OnFreeze(VertexBufferData& b) {
  // A buffer that is frozen again first gives up its old range.
  OnDeleteBuffer(b);
  // The id is the position in buffers_, so b has to be an element of that vector and not a copy.
  const size_t id = static_cast<size_t>(&b - buffers_.data());
  if (static_.size() <= id) static_.resize(id + 1);
  StaticBuffer& sb = static_[id];
  // Only whole triangles are kept: 1000 vertices become 999. With none left, gpu stays 0 and the
  // buffer gets no range.
  sb.count = b.vertices.size() / 3 * 3;
  if (sb.count == 0) return;
  sb.first = StaticAlloc(sb.count);
  // Bound only after StaticAlloc, which may have replaced static_vbo_ with a bigger buffer.
  glBindBuffer(GL_ARRAY_BUFFER, static_vbo_);
  glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(sb.first * sizeof(Vertex)),
                  static_cast<GLsizeiptr>(sb.count * sizeof(Vertex)), b.vertices.data());
  // The rectangle of each chunk, for culling at submission.
  sb.chunks.clear();
  // 999 vertices make chunks of 384, 384 and 231. Since 384 divides by three, no triangle is split
  // between two chunks.
  for (size_t c = 0; c < sb.count; c += kChunkVertices) {
    const size_t end = std::min(sb.count, c + kChunkVertices);
    // Starts inside out, so the first vertex sets all four sides.
    Rect r{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (size_t i = c; i < end; ++i) {
      r.minx = std::min(r.minx, b.vertices[i].x);
      r.miny = std::min(r.miny, b.vertices[i].y);
      r.maxx = std::max(r.maxx, b.vertices[i].x);
      r.maxy = std::max(r.maxy, b.vertices[i].y);
    }
    sb.chunks.push_back(r);
  }
  // Tells SubmitVertexBuffer to draw from the static buffer; the vertices of b are gone after the
  // next step.
  b.gpu = 1;
  // The GPU has the vertices: the CPU copy goes.
  std::vector<Vertex>().swap(b.vertices);
}

void GlRenderer::OnDeleteBuffer(VertexBufferData& b) {
  if (!b.gpu) return;
  const size_t id = static_cast<size_t>(&b - buffers_.data());
  if (id < static_.size()) {
    // Draws recorded so far may still read its place.
    if (!commands_.empty()) Execute();
    // Only after those draws have run may the range be reused, since the next freeze could
    // overwrite it.
    StaticFree(static_[id].first, static_[id].count);
    static_[id] = StaticBuffer{};
  }
  b.gpu = 0;
}

void GlRenderer::OnFreeSurface(SurfaceId id) {
  SurfaceData* s = Surface(id);
  if (!s) return;
  Execute();  // recorded draws may still use it
  // Later draws go to the frame rather than to a surface that no longer exists.
  if (state_.target == id) state_.target = -1;
  if (s->fbo) glDeleteFramebuffers(1, &s->fbo);
  // GL may hand the name out again; its new texture starts with nearest.
  filter_of_.erase(s->texture);
  if (s->texture) glDeleteTextures(1, &s->texture);
  // Zero marks the surface as having no GL objects, the value SurfaceTexture tests before it makes
  // them.
  s->fbo = s->texture = 0;
  // The deleted framebuffer may have been the bound one, so the target must be set afresh.
  applied_valid_ = false;
}

// --- sprites and images ----------------------------------------------------------

void GlRenderer::DrawSprite(SpriteId sprite, double frame, double x, double y, double xscale,
                            double yscale, double angle, Colour blend, double alpha) {
  const SpriteInfo* info = Sprites().Get(sprite);
  const AtlasFrame* f = info ? Atlas().Frame(sprite, frame) : nullptr;
  // A sprite the atlas lacks (a missing or damaged atlas) still shows where it
  // stands: a magenta box of its size.
  AtlasFrame box;
  if (!f) {
    // Remembers the sprites already reported, so one drawn in every frame is logged once.
    static std::set<SpriteId> warned;
    // Without an atlas at all, its own load said so once.
    if (sprite != kNoSprite && Atlas().Loaded() && warned.insert(sprite).second)
      LogWarning("video: sprite " + std::to_string(sprite) + " has no picture in the atlas");
    // With no sprite record or no size there is nothing to place a box by, so nothing is drawn.
    if (!info || info->width <= 0 || info->height <= 0) return;
    box.w = info->width;
    box.h = info->height;
    f = &box;
  }
  // Placed after the warning, so a missing picture is reported even in frames that are not drawn.
  if (SkipDraw()) return;
  const bool placeholder = f == &box;
  const Source src = placeholder ? White()
                                 : Source{&atlas_pages_[static_cast<size_t>(f->page)],
                                          {TextureKey::AtlasPage, f->page}};
  const Tex& tex = *src.tex;
  // Edges relative to the origin, so scaling and turning happen about it. With width 32, origin 16
  // and scale -1 the left edge is at 16 and the right at -16, which mirrors the sprite in place.
  const double l = -info->xorigin * xscale, t = -info->yorigin * yscale;
  const double r = (f->w - info->xorigin) * xscale, b = (f->h - info->yorigin) * yscale;
  const double iw = 1.0 / tex.w, ih = 1.0 / tex.h;
  const double u0 = f->x * iw, v0 = f->y * ih, u1 = (f->x + f->w) * iw, v1 = (f->y + f->h) * ih;
  // Counterclockwise on screen, where y grows downward.
  const double c = angle == 0 ? 1 : std::cos(angle * kDegToRad);
  const double s = angle == 0 ? 0 : std::sin(angle * kDegToRad);
  // Turns a corner about the origin and then moves it to x, y. At 90 degrees c is 0 and s is 1, so
  // the corner (10, 0) goes to (x, y - 10), straight up.
  auto P = [&](double px, double py, double u, double vv) {
    const double vx = x + px * c + py * s, vy = y - px * s + py * c;
    return placeholder ? WhiteVertex(vx, vy, kMissingSpriteColour, alpha)
                       : MakeVertex(vx, vy, blend, alpha, u, vv);
  };
  // Top left, top right, bottom right, bottom left: the order the quad indices expect.
  const Vertex v[4] = {P(l, t, u0, v0), P(r, t, u1, v0), P(r, b, u1, v1), P(l, b, u0, v1)};
  Quad(src, v);
}

void GlRenderer::DrawSpritePart(SpriteId sprite, double frame, double left, double top,
                                double width, double height, double x, double y, double xscale,
                                double yscale, Colour blend, double alpha) {
  if (SkipDraw()) return;
  const AtlasFrame* f = Sprites().Get(sprite) ? Atlas().Frame(sprite, frame) : nullptr;
  // Unlike DrawSprite, this draws no box for a missing picture.
  if (!f) return;
  // Clip the part to the frame.
  if (left < 0) {
    // The cut moves the drawn edge too, so the rest stays in place. With left = -4, width = 20 and
    // scale 2, x moves right by 8 and the width becomes 16.
    x -= left * xscale;
    width += left;
    left = 0;
  }
  if (top < 0) {
    y -= top * yscale;
    height += top;
    top = 0;
  }
  // The right and bottom are cut at the frame's edge, so no neighbouring picture on the page
  // shows.
  width = std::min(width, f->w - left);
  height = std::min(height, f->h - top);
  if (width <= 0 || height <= 0) return;
  const Tex& tex = atlas_pages_[static_cast<size_t>(f->page)];
  const double iw = 1.0 / tex.w, ih = 1.0 / tex.h;
  const double u0 = (f->x + left) * iw, v0 = (f->y + top) * ih;
  const double u1 = (f->x + left + width) * iw, v1 = (f->y + top + height) * ih;
  // x, y is the top left of the clipped part; the sprite's origin and rotation play no role here.
  const double x2 = x + width * xscale, y2 = y + height * yscale;
  const Vertex v[4] = {
      MakeVertex(x, y, blend, alpha, u0, v0), MakeVertex(x2, y, blend, alpha, u1, v0),
      MakeVertex(x2, y2, blend, alpha, u1, v1), MakeVertex(x, y2, blend, alpha, u0, v1)};
  Quad({&tex, {TextureKey::AtlasPage, f->page}}, v);
}

void GlRenderer::DrawImage(ImageSlot slot, double x, double y, Colour blend, double alpha) {
  if (SkipDraw()) return;
  const ImageData* d = Images().Get(slot);
  if (!d) return;
  DrawImageStretched(slot, x, y, d->width, d->height, blend, alpha);
}

void GlRenderer::DrawImageStretched(ImageSlot slot, double x, double y, double w, double h,
                                    Colour blend, double alpha) {
  if (SkipDraw()) return;
  // Fetched before any vertex is added, because for a changed image SlotTexture runs Execute,
  // which empties the vertex list.
  Tex* tex = SlotTexture(slot);
  if (!tex) return;
  const Vertex v[4] = {
      MakeVertex(x, y, blend, alpha, 0, 0), MakeVertex(x + w, y, blend, alpha, 1, 0),
      MakeVertex(x + w, y + h, blend, alpha, 1, 1), MakeVertex(x, y + h, blend, alpha, 0, 1)};
  Quad({tex, {TextureKey::Slot, slot}}, v);
}

void GlRenderer::DrawImageTiled(ImageSlot slot, double xoffset, double yoffset, Colour blend,
                                double alpha) {
  if (SkipDraw()) return;
  Tex* tex = SlotTexture(slot);
  if (!tex) return;
  // One quad over the view; the texture repeats.
  const double x0 = view_.x, y0 = view_.y, x1 = view_.x + view_.w, y1 = view_.y + view_.h;
  // One repeat is one unit of u. With a texture 64 wide, an offset of 10 and a view from 0 to 320,
  // u runs from about -0.16 to 4.84, and the texture begins anew at x = 10.
  const double u0 = (x0 - xoffset) / tex->w, v0 = (y0 - yoffset) / tex->h;
  const double u1 = (x1 - xoffset) / tex->w, v1 = (y1 - yoffset) / tex->h;
  const Vertex v[4] = {
      MakeVertex(x0, y0, blend, alpha, u0, v0), MakeVertex(x1, y0, blend, alpha, u1, v0),
      MakeVertex(x1, y1, blend, alpha, u1, v1), MakeVertex(x0, y1, blend, alpha, u0, v1)};
  Quad({tex, {TextureKey::Slot, slot}}, v);
}

// --- primitives ----------------------------------------------------------------

void GlRenderer::DrawRect(double x1, double y1, double x2, double y2, Colour colour, double alpha,
                          bool outline) {
  if (SkipDraw()) return;
  // The strips of the outline are measured inward from each side, which needs the corners in
  // ascending order.
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  const Source white = White();
  auto fill = [&](double a, double b, double c, double d) {
    const Vertex v[4] = {WhiteVertex(a, b, colour, alpha), WhiteVertex(c, b, colour, alpha),
                         WhiteVertex(c, d, colour, alpha), WhiteVertex(a, d, colour, alpha)};
    Quad(white, v);
  };
  if (!outline) {
    fill(x1, y1, x2, y2);
    return;
  }
  // The top and bottom strips take the full width and the sides fit between them, so a translucent
  // outline is not darker at its corners. For 0 to 10 the sides run from 1 to 9.
  fill(x1, y1, x2, y1 + 1);
  fill(x1, y2 - 1, x2, y2);
  fill(x1, y1 + 1, x1 + 1, y2 - 1);
  fill(x2 - 1, y1 + 1, x2, y2 - 1);
}

// The filled form fans out from the mean of the points, so every edge must be visible from there,
// as it is for the convex shapes passed in by DrawCircle and DrawRoundRect.
void GlRenderer::PolygonFan(const std::vector<std::pair<double, double>>& pts, Colour c,
                            double alpha, bool outline) {
  if (pts.size() < 3) return;
  if (outline) {
    for (size_t i = 0; i < pts.size(); ++i) {
      const auto& a = pts[i];
      // The remainder joins the last point to the first and closes the shape.
      const auto& b = pts[(i + 1) % pts.size()];
      DrawLine(a.first, a.second, b.first, b.second, 1, c, alpha);
    }
    return;
  }
  double cx = 0, cy = 0;
  for (const auto& p : pts) {
    cx += p.first;
    cy += p.second;
  }
  cx /= double(pts.size());
  cy /= double(pts.size());
  // Corners are pushed directly below, without Quad, so a filled polygon is not tested against the
  // view.
  Use(White());
  // Each triangle of the fan as a quad whose last corner repeats the third.
  const Vertex centre = WhiteVertex(cx, cy, c, alpha);
  for (size_t i = 0; i < pts.size(); ++i) {
    const auto& a = pts[i];
    const auto& b = pts[(i + 1) % pts.size()];
    const Vertex vb = WhiteVertex(b.first, b.second, c, alpha);
    Push(centre), Push(WhiteVertex(a.first, a.second, c, alpha)), Push(vb), Push(vb);
  }
}

void GlRenderer::DrawRoundRect(double x1, double y1, double x2, double y2, double radius,
                               Colour colour, double alpha, bool outline) {
  if (SkipDraw()) return;
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  // The radius is held to half the shorter side: a 100 by 20 rectangle with radius 30 gets 10, so
  // opposite arcs meet and do not cross.
  const double r = std::clamp(radius, 0.0, std::min(x2 - x1, y2 - y1) / 2);
  std::vector<std::pair<double, double>> pts;
  constexpr int kSeg = 8;
  // Corner centres from top right through top left and bottom left to bottom right, matching the
  // quarter turns that start at 0, 90, 180 and 270 degrees.
  const double cx[4] = {x2 - r, x1 + r, x1 + r, x2 - r};
  const double cy[4] = {y1 + r, y1 + r, y2 - r, y2 - r};
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i <= kSeg; ++i) {
      // Both ends of each arc are included, nine points a corner and 36 in all. The straight sides
      // come from joining one arc's end to the next one's start.
      const double a = (k * 90.0 + i * 90.0 / kSeg) * kDegToRad;
      pts.emplace_back(cx[k] + std::cos(a) * r, cy[k] - std::sin(a) * r);
    }
  PolygonFan(pts, colour, alpha, outline);
}

void GlRenderer::DrawLine(double x1, double y1, double x2, double y2, double width, Colour colour,
                          double alpha) {
  if (SkipDraw()) return;
  const double dx = x2 - x1, dy = y2 - y1;
  const double len = std::hypot(dx, dy);
  // A line without length has no direction, and the division below would fail.
  if (len <= 0) return;
  const double hw = std::max(width, 1.0) / 2;
  // The line's normal, scaled to half the width. From (0, 0) to (10, 0) with width 4 it is (0, 2),
  // so the quad spans y from -2 to 2.
  const double nx = -dy / len * hw, ny = dx / len * hw;
  const Vertex v[4] = {
      WhiteVertex(x1 + nx, y1 + ny, colour, alpha), WhiteVertex(x2 + nx, y2 + ny, colour, alpha),
      WhiteVertex(x2 - nx, y2 - ny, colour, alpha), WhiteVertex(x1 - nx, y1 - ny, colour, alpha)};
  Quad(White(), v);
}

void GlRenderer::DrawCircle(double x, double y, double radius, Colour colour, double alpha,
                            bool outline) {
  if (SkipDraw() || radius <= 0) return;
  // More sides for bigger circles, within limits: radius 4 gives 11, raised to 12, radius 40 gives
  // 38, and radius 200 gives 158, lowered to 96.
  const int n = std::clamp(static_cast<int>(radius * 0.75) + 8, 12, 96);
  std::vector<std::pair<double, double>> pts;
  for (int i = 0; i < n; ++i) {
    const double a = i * 2 * 3.14159265358979323846 / n;
    pts.emplace_back(x + std::cos(a) * radius, y + std::sin(a) * radius);
  }
  PolygonFan(pts, colour, alpha, outline);
}

void GlRenderer::DrawTriangles(const Vertex* vertices, size_t count, ImageSlot slot) {
  // One or two vertices left over at the end make no triangle and are dropped.
  count -= count % 3;
  if (count == 0 || SkipDraw()) return;
  if (slot == kNoImage) {
    // Untextured: the vertices' own UVs are replaced by the white texel's.
    Use(White());
    for (size_t i = 0; i + 3 <= count; i += 3) {
      // Copied, because the caller's vertices are const and their texture coordinates have to
      // change.
      Vertex t[3] = {vertices[i], vertices[i + 1], vertices[i + 2]};
      for (Vertex& v : t) v.u = white_u_, v.v = white_v_;
      StreamTriangles(t, 3);
    }
    return;
  }
  Tex* tex = SlotTexture(slot);
  if (!tex) return;
  // Called after SlotTexture, whose Execute would close a batch opened earlier.
  Use({tex, {TextureKey::Slot, slot}});
  StreamTriangles(vertices, count);
}

void GlRenderer::SubmitVertexBuffer(VertexBufferId id, ImageSlot slot) {
  VertexBufferData* b = Buffer(id);
  if (!b || b->count < 3 || SkipDraw()) return;
  Tex* tex = SlotTexture(slot);
  // Without an image the buffer is drawn with the single white texel, so its own texture
  // coordinates do no harm.
  if (!tex) tex = &white_;
  // Earlier streamed draws become a command first, so the buffer is drawn over them in the right
  // order.
  CloseBatch();
  if (!b->frozen || !b->gpu) {
    // Not frozen: streamed, still a draw of its own.
    Use({tex, {TextureKey::Slot, slot}});
    StreamTriangles(b->vertices.data(), b->vertices.size() / 3 * 3);
    CloseBatch();
    return;
  }
  const StaticBuffer& sb = static_[static_cast<size_t>(id)];
  // Right after a frozen buffer with the same image and state: the same call.
  const DrawState keyed = BatchState(state_);
  // The mark is one constant for a whole static command, so buffers that differ in it cannot be
  // merged.
  const bool additive = state_.blend == BlendMode::Additive;
  const bool merge = !commands_.empty() && commands_.back().kind == Command::Static &&
                     commands_.back().state == keyed && commands_.back().texture == tex->id &&
                     commands_.back().additive == additive;
  // Tells the ranges added by this call from those of earlier commands.
  const size_t ranges_before = static_first_.size();
  const bool cull = CullToView();
  for (size_t c = 0; c < sb.chunks.size(); ++c) {
    const Rect& r = sb.chunks[c];
    if (cull && (r.maxx < view_.x || r.minx > view_.x + view_.w || r.maxy < view_.y ||
                 r.miny > view_.y + view_.h))
      continue;
    // For a buffer of 999 vertices stored at 1000, chunk 2 starts at 1000 + 768 = 1768 and has 231
    // vertices.
    const int first = static_cast<int>(sb.first + c * kChunkVertices);
    const int count = static_cast<int>(std::min(kChunkVertices, sb.count - c * kChunkVertices));
    // Chunks that follow each other in the buffer make one range.
    const bool joins = (merge || static_first_.size() > ranges_before) && !static_first_.empty() &&
                       static_first_.back() + static_count_.back() == first;
    // The last range may be extended only if it belongs to this call or to the command being
    // merged with. With chunks 0, 1 and 3 visible the ranges are 0 with 768 vertices and 1152 with
    // 384, counted from the buffer's start.
    if (joins) {
      static_count_.back() += count;
    } else {
      static_first_.push_back(first);
      static_count_.push_back(count);
    }
  }
  const size_t added = static_first_.size() - ranges_before;
  if (merge) {
    // Chunks that only lengthened the last range add nothing here, and a merge does not raise the
    // number of draw calls.
    commands_.back().count += added;
    return;
  }
  if (added == 0) return;  // wholly outside the view
  Command c;
  c.kind = Command::Static;
  c.state = keyed;
  c.additive = additive;
  c.texture = tex->id;
  c.first = ranges_before;
  c.count = added;
  commands_.push_back(c);
  ++draw_calls_;
}

// --- text ----------------------------------------------------------------------

namespace {
// Splits at '#' (and newlines); "\#" is a literal '#'.
std::vector<std::u32string> SplitLines(std::string_view text) {
  // Starts with one line, so empty text still counts as one, and each separator adds another:
  // "a##b" gives "a", an empty line and "b".
  std::vector<std::u32string> lines(1);
  const std::u32string s = DecodeUtf8(text);
  for (size_t i = 0; i < s.size(); ++i) {
    // A backslash counts only right before '#'; anywhere else it is kept as an ordinary character.
    if (s[i] == U'\\' && i + 1 < s.size() && s[i + 1] == U'#') {
      lines.back().push_back(U'#');
      ++i;
    } else if (s[i] == U'#' || s[i] == U'\n') {
      lines.emplace_back();
    } else if (s[i] != U'\r') {
      // Carriage returns are dropped, so a pair of "\r\n" breaks the line once.
      lines.back().push_back(s[i]);
    }
  }
  return lines;
}
}  // namespace

double GlRenderer::LineAdvance(std::string_view font, const std::u32string& line) {
  double w = 0;
  // Unscaled, so callers multiply by their scale. Asking for each glyph also brings it into the
  // cache, which DrawText relies on before it uploads pages.
  for (char32_t cp : line) w += fonts_->Get(font, cp).advance;
  return w;
}

double GlRenderer::TextWidth(std::string_view font, std::string_view text, double scale) {
  double best = 0;
  for (const auto& line : SplitLines(text)) best = std::max(best, LineAdvance(font, line));
  return best * scale;
}

void GlRenderer::DrawText(std::string_view font, double x, double y, std::string_view text,
                          Colour colour, double alpha, double scale, HAlign halign, VAlign valign) {
  FontMetrics m;
  if (SkipDraw() || text.empty() || !fonts_->Metrics(font, m)) return;
  const auto lines = SplitLines(text);
  const double lh = m.line_height * scale;
  // Alignment counts all lines. Three lines of 20 around y = 100 start at 70 when centred and at
  // 40 when they end there.
  const double total = lh * double(lines.size());
  double top = y;
  if (valign == VAlign::Middle) top = y - total / 2;
  if (valign == VAlign::Bottom) top = y - total;
  for (size_t li = 0; li < lines.size(); ++li) {
    // Measured before drawing for two reasons: centred and right-aligned lines need their width,
    // and the upload below needs the glyphs in the cache.
    const double w = LineAdvance(font, lines[li]) * scale;
    double pen = x;
    if (halign == HAlign::Centre) pen = x - w / 2;
    if (halign == HAlign::Right) pen = x - w;
    // Glyph offsets count from the baseline, which lies the font's ascent below the top of the
    // line.
    const double base = top + double(li) * lh + m.ascent * scale;
    SyncGlyphPages();  // the line's glyphs are rasterised by now
    for (char32_t cp : lines[li]) {
      const Glyph& g = fonts_->Get(font, cp);
      // A glyph with a negative page has no picture, such as a space, but still moves the pen.
      if (g.page >= 0) {
        const Source src = GlyphPage(g.page);
        if (src.tex) {
          const double gx = pen + g.xoff * scale, gy = base + g.yoff * scale;
          const double gx2 = gx + g.w * scale, gy2 = gy + g.h * scale;
          const double ku = 1.0 / src.tex->w, kv = 1.0 / src.tex->h;
          const double u0 = g.x * ku, u1 = (g.x + g.w) * ku;
          // Adding src.y0 finds the glyph when its page sits below the sprites in the atlas
          // texture.
          const double v0 = (src.y0 + g.y) * kv, v1 = (src.y0 + g.y + g.h) * kv;
          const Vertex v[4] = {MakeVertex(gx, gy, colour, alpha, u0, v0),
                               MakeVertex(gx2, gy, colour, alpha, u1, v0),
                               MakeVertex(gx2, gy2, colour, alpha, u1, v1),
                               MakeVertex(gx, gy2, colour, alpha, u0, v1)};
          Quad(src, v);
        }
      }
      pen += g.advance * scale;
    }
  }
}

// --- state -----------------------------------------------------------------------

void GlRenderer::SetBlendMode(BlendMode mode) {
  DrawState s = state_;
  s.blend = mode;
  SetState(s);
}

void GlRenderer::SetAlphaBlend(bool on) {
  DrawState s = state_;
  s.alpha_blend = on;
  SetState(s);
}

void GlRenderer::SetColourWriteMask(bool r, bool g, bool b, bool a) {
  DrawState s = state_;
  // The bits 1, 2, 4 and 8 for red, green, blue and alpha are the ones ApplyState tests.
  s.write_mask = static_cast<uint8_t>((r ? 1 : 0) | (g ? 2 : 0) | (b ? 4 : 0) | (a ? 8 : 0));
  SetState(s);
}

void GlRenderer::SetAlphaTest(bool on, double threshold) {
  DrawState s = state_;
  s.alpha_test = on;
  // Held to 0 to 1, so no threshold can be mistaken for the -1 that turns the test off. At 0 only
  // fully transparent texels are dropped.
  s.alpha_ref = static_cast<float>(std::clamp(threshold, 0.0, 1.0));
  SetState(s);
}

void GlRenderer::SetFiltering(bool linear) {
  DrawState s = state_;
  s.linear = linear;
  SetState(s);
}

void GlRenderer::SetTarget(SurfaceId id) {
  if (!SurfaceExists(id)) {
    LogWarning("video: no surface " + std::to_string(id) + " to draw into");
    return;
  }
  DrawState s = state_;
  s.target = id;
  SetState(s);
  // Makes and clears the surface's texture now if it has none, rather than while commands are
  // being replayed.
  SurfaceTexture(id);
}

void GlRenderer::ResetTarget() {
  DrawState s = state_;
  // The usual target is the frame surface while it is enabled and exists, else the frame itself.
  s.target = AppSurfaceEnabled() && SurfaceExists(app_surface_id_) ? app_surface_id_ : -1;
  SetState(s);
}

void GlRenderer::DrawSurface(SurfaceId id, double x, double y, double w, double h, Colour blend,
                             double alpha) {
  // A surface is never drawn into itself, since GL leaves undefined what comes of reading a
  // texture while writing it.
  if (SkipDraw() || !SurfaceExists(id) || id == state_.target) return;
  Tex* tex = SurfaceTexture(id);
  // Surface textures hold their top row at v = 1.
  const Vertex v[4] = {
      MakeVertex(x, y, blend, alpha, 0, 1), MakeVertex(x + w, y, blend, alpha, 1, 1),
      MakeVertex(x + w, y + h, blend, alpha, 1, 0), MakeVertex(x, y + h, blend, alpha, 0, 0)};
  Quad({tex, {TextureKey::SurfaceTex, id}}, v);
}

SurfaceId GlRenderer::AppSurface() const {
  return AppSurfaceEnabled() && SurfaceExists(app_surface_id_) ? app_surface_id_ : kNoSurface;
}

void GlRenderer::DrawSurfaceOnWindow(SurfaceId id, double x, double y, double w, double h) {
  if (!SurfaceExists(id)) return;
  const DrawState saved = state_;
  // A default state keeps the caller's blending, mask and alpha test out of the copy; the saved
  // state returns once the quad is recorded.
  DrawState s;
  s.target = kWindowPixels;
  s.alpha_blend = false;
  SetState(s);
  DrawSurface(id, x, y, w, h, kWhite, 1);
  SetState(saved);
}

void GlRenderer::ClearTarget(Colour c, double alpha) {
  if (SkipDraw()) return;
  // Draws made before the clear become a command ahead of it, so the order is kept.
  CloseBatch();
  Command cmd;
  cmd.kind = Command::Clear;
  // The clear takes the current target and write mask along, so closed channels keep their
  // contents.
  cmd.state = state_;
  cmd.clear[0] = ColourRed(c) / 255.f;
  cmd.clear[1] = ColourGreen(c) / 255.f;
  cmd.clear[2] = ColourBlue(c) / 255.f;
  cmd.clear[3] = static_cast<float>(std::clamp(alpha, 0.0, 1.0));
  commands_.push_back(cmd);
}

// --- window ----------------------------------------------------------------------

void GlRenderer::SetWindowSize(int w, int h) {
  Renderer::SetWindowSize(w, h);
  // In full screen the window is left alone; SetFullScreen applies the recorded size when that
  // mode ends.
  if (w > 0 && h > 0 && !Renderer::Window().full_screen) SDL_SetWindowSize(window_, w, h);
}

void GlRenderer::SetFullScreen(bool on) {
  Renderer::SetFullScreen(on);
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    LogWarning(std::string("video: cannot switch full screen: ") + SDL_GetError());
  if (!on) SDL_SetWindowSize(window_, Renderer::Window().width, Renderer::Window().height);
}

void GlRenderer::SetVSync(bool on) {
  Renderer::SetVSync(on);
  // A failure is reported only when sync was asked for.
  if (SDL_GL_SetSwapInterval(on ? 1 : 0) != 0 && on)
    LogWarning(std::string("video: no vertical sync: ") + SDL_GetError());
}

void GlRenderer::SetCursorVisible(bool on) {
  Renderer::SetCursorVisible(on);
  SDL_ShowCursor(on ? SDL_ENABLE : SDL_DISABLE);
}

bool GlRenderer::ReadPixels(std::vector<uint8_t>& rgba, int& w, int& h) {
  // Draws still waiting have to reach the back buffer before it is read.
  Execute();
  w = WindowWidth();
  h = WindowHeight();
  if (w <= 0 || h <= 0) return false;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // The back buffer's contents are undefined after a swap, so this has to be called before
  // Present.
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  rgba.resize(size_t(w) * size_t(h) * 4);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  // GL reads rows from the bottom: turn them over in place.
  const size_t row = size_t(w) * 4;
  // With five rows, 0 changes places with 4 and 1 with 3, and the middle row stays.
  for (int y = 0; y < h / 2; ++y)
    std::swap_ranges(rgba.begin() + long(size_t(y) * row), rgba.begin() + long(size_t(y + 1) * row),
                     rgba.begin() + long(size_t(h - 1 - y) * row));
  // The window's framebuffer was bound here directly, so the next command must set its target
  // again.
  applied_valid_ = false;
  return true;
}

}  // namespace rt
