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

constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 a_pos;
layout(location = 1) in vec4 a_col;
layout(location = 2) in vec2 a_uv;
uniform mat4 u_proj;
out vec4 v_col;
out vec2 v_uv;
void main() {
  v_col = a_col;
  v_uv = a_uv;
  gl_Position = u_proj * vec4(a_pos, 0.0, 1.0);
}
)";

// Alpha test in the shader: texels at or below the threshold are dropped
// (the threshold is -1 while the test is off).
constexpr const char* kFragmentShader = R"(#version 330 core
in vec4 v_col;
in vec2 v_uv;
uniform sampler2D u_tex;
uniform float u_alpha_ref;
out vec4 o_col;
void main() {
  vec4 c = texture(u_tex, v_uv) * v_col;
  if (c.a <= u_alpha_ref) discard;
  o_col = c;
}
)";

constexpr double kDegToRad = 3.14159265358979323846 / 180.0;
constexpr Colour kMissingSpriteColour = MakeColour(255, 0, 255);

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

GLuint MakeTexture(int w, int h, const uint8_t* rgba, bool repeat) {
  GLuint t = 0;
  glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_2D, t);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  return t;
}

// Column-major orthographic projection: (l, t) maps to the top-left corner.
void Ortho(float out[16], double l, double r, double b, double t) {
  std::fill(out, out + 16, 0.f);
  out[0] = static_cast<float>(2.0 / (r - l));
  out[5] = static_cast<float>(2.0 / (t - b));
  out[10] = -1.f;
  out[12] = static_cast<float>(-(r + l) / (r - l));
  out[13] = static_cast<float>(-(t + b) / (t - b));
  out[15] = 1.f;
}

void SetAttribs() {
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, x)));
  glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, r)));
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, u)));
}

}  // namespace

PortRect FitPort(int port_w, int port_h, int window_w, int window_h) {
  PortRect p;
  if (port_w <= 0 || port_h <= 0 || window_w <= 0 || window_h <= 0) return p;
  const double s = std::min(double(window_w) / port_w, double(window_h) / port_h);
  p.w = std::max(1, static_cast<int>(std::lround(port_w * s)));
  p.h = std::max(1, static_cast<int>(std::lround(port_h * s)));
  p.x = (window_w - p.w) / 2;
  p.y = (window_h - p.h) / 2;
  return p;
}

std::unique_ptr<GlRenderer> GlRenderer::Create(const GlOptions& options) {
  std::unique_ptr<GlRenderer> r(new GlRenderer());
  if (!r->Init(options)) return nullptr;
  return r;
}

bool GlRenderer::Init(const GlOptions& o) {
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
  Renderer::SetWindowSize(o.width, o.height);
  Renderer::SetFullScreen(o.full_screen);
  SetVSync(o.vsync);

  const unsigned vs = Compile(GL_VERTEX_SHADER, kVertexShader);
  const unsigned fs = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
  if (!vs || !fs) return false;
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    LogError("video: the shader program does not link");
    return false;
  }
  glUseProgram(program_);
  u_proj_ = glGetUniformLocation(program_, "u_proj");
  u_tex_ = glGetUniformLocation(program_, "u_tex");
  u_alpha_ref_ = glGetUniformLocation(program_, "u_alpha_ref");
  glUniform1i(u_tex_, 0);
  glUniform1f(u_alpha_ref_, -1.f);

  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glGenBuffers(1, &stream_vbo_);
  glBindBuffer(GL_ARRAY_BUFFER, stream_vbo_);
  SetAttribs();

  const uint8_t white[4] = {255, 255, 255, 255};
  white_.id = MakeTexture(1, 1, white, true);

  const std::string assets = o.assets_dir.empty() ? DataDir() : o.assets_dir;
  if (Atlas().Load(assets + "/sprites")) {
    for (int p = 0; p < Atlas().PageCount(); ++p) {
      int w = 0, h = 0;
      std::vector<uint8_t> rgba;
      Tex t;
      if (LoadPng(Atlas().PageFile(p), w, h, rgba)) {
        t.id = MakeTexture(w, h, rgba.data(), false);
        t.w = w;
        t.h = h;
      } else {
        LogWarning("video: cannot load the atlas page " + Atlas().PageFile(p));
        t = white_;
      }
      atlas_pages_.push_back(t);
    }
  }
  fonts_ = std::make_unique<FontCache>(assets);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  return true;
}

GlRenderer::~GlRenderer() {
  if (context_) {
    for (auto& b : buffers_)
      if (b.gpu) glDeleteBuffers(1, &b.gpu);
    for (size_t i = 0; i < surfaces_.size(); ++i)
      if (surfaces_[i].alive) OnFreeSurface(static_cast<SurfaceId>(i));
    for (auto& t : atlas_pages_)
      if (t.id != white_.id) glDeleteTextures(1, &t.id);
    for (auto& [slot, t] : slots_) glDeleteTextures(1, &t.first.id);
    for (auto& t : font_pages_) glDeleteTextures(1, &t.id);
    glDeleteTextures(1, &white_.id);
    glDeleteBuffers(1, &stream_vbo_);
    glDeleteVertexArrays(1, &vao_);
    glDeleteProgram(program_);
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  }
  if (window_) SDL_DestroyWindow(window_);
  if (&GetRenderer() == this) SetRenderer(nullptr);
}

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
  view_ = view;
  if (view_.w <= 0) view_.w = 1;
  if (view_.h <= 0) view_.h = 1;
  Execute();  // anything left from outside a frame
  draw_calls_ = 0;
  in_frame_ = true;
  port_ = FitPort(view.port_w, view.port_h, WindowWidth(), WindowHeight());

  // Clear the whole window (bars included) with everything writable.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, WindowWidth(), WindowHeight());
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearColor(ColourRed(clear_colour_) / 255.f, ColourGreen(clear_colour_) / 255.f,
               ColourBlue(clear_colour_) / 255.f, 1.f);
  glClear(GL_COLOR_BUFFER_BIT);
  applied_valid_ = false;

  if (AppSurfaceEnabled()) {
    if (!SurfaceExists(app_surface_id_) || SurfaceWidth(app_surface_id_) != view.port_w ||
        SurfaceHeight(app_surface_id_) != view.port_h) {
      FreeSurface(app_surface_id_);
      app_surface_id_ = CreateSurface(std::max(1, view.port_w), std::max(1, view.port_h));
    }
    DrawState s = state_;
    s.target = app_surface_id_;
    SetState(s);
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
  CloseBatch();
  if (AppSurfaceShown() && AppSurface() != kNoSurface) {
    // Show the frame surface over the port, in the view's coordinates.
    const DrawState saved = state_;
    DrawState s;
    s.target = -1;
    s.alpha_blend = false;
    SetState(s);
    DrawSurface(app_surface_id_, view_.x, view_.y, view_.w, view_.h, kWhite, 1);
    CloseBatch();
    state_ = saved;
    state_.target = app_surface_id_;
  }
  Execute();
  in_frame_ = false;
}

void GlRenderer::Present() { SDL_GL_SwapWindow(window_); }

// --- batching ----------------------------------------------------------------

void GlRenderer::SetState(const DrawState& s) {
  if (s == state_) return;
  CloseBatch();
  state_ = s;
}

void GlRenderer::CloseBatch() {
  if (!batch_open_) return;
  batch_open_ = false;
  if (vertices_.size() <= batch_first_) return;
  Command c;
  c.kind = Command::Stream;
  c.state = state_;
  c.texture = batch_texture_;
  c.first = batch_first_;
  c.count = vertices_.size() - batch_first_;
  commands_.push_back(c);
  ++draw_calls_;
}

void GlRenderer::Use(const Tex& tex, TextureKey key) {
  if (batch_open_ && key == batch_key_ && tex.id == batch_texture_) return;
  CloseBatch();
  batch_open_ = true;
  batch_key_ = key;
  batch_texture_ = tex.id;
  batch_first_ = vertices_.size();
}

void GlRenderer::Quad(const Tex& tex, TextureKey key, const Vertex (&v)[4]) {
  Use(tex, key);
  vertices_.insert(vertices_.end(), {v[0], v[1], v[2], v[0], v[2], v[3]});
}

void GlRenderer::ApplyTarget(int target) {
  float proj[16];
  if (target >= 0 && SurfaceExists(target)) {
    SurfaceData* s = Surface(target);
    SurfaceTexture(target);
    glBindFramebuffer(GL_FRAMEBUFFER, s->fbo);
    glViewport(0, 0, s->w, s->h);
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
    glViewport(port_.x, WindowHeight() - port_.y - port_.h, port_.w, port_.h);
    Ortho(proj, view_.x, view_.x + view_.w, view_.y + view_.h, view_.y);
  }
  glUniformMatrix4fv(u_proj_, 1, GL_FALSE, proj);
}

void GlRenderer::ApplyState(const DrawState& s) {
  const bool all = !applied_valid_;
  if (all || s.target != applied_.target) ApplyTarget(s.target);
  if (all || s.alpha_blend != applied_.alpha_blend || s.blend != applied_.blend) {
    if (!s.alpha_blend) {
      glDisable(GL_BLEND);
    } else {
      glEnable(GL_BLEND);
      switch (s.blend) {
        case BlendMode::Normal:
          glBlendEquation(GL_FUNC_ADD);
          glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
          break;
        case BlendMode::Additive:
          glBlendEquation(GL_FUNC_ADD);
          glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
          break;
        case BlendMode::Subtractive:
          // What lies beneath minus the source.
          glBlendEquation(GL_FUNC_REVERSE_SUBTRACT);
          glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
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
  CloseBatch();
  if (commands_.empty()) {
    vertices_.clear();
    return;
  }
  glBindVertexArray(vao_);
  glActiveTexture(GL_TEXTURE0);
  if (!vertices_.empty()) {
    glBindBuffer(GL_ARRAY_BUFFER, stream_vbo_);
    const size_t bytes = vertices_.size() * sizeof(Vertex);
    // Fresh storage each time, so the driver need not wait for the last use.
    stream_capacity_ = std::max(bytes, stream_capacity_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(stream_capacity_), nullptr,
                 GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices_.data());
  }
  unsigned bound_buffer = 0;
  for (const Command& c : commands_) {
    ApplyState(c.state);
    if (c.kind == Command::Clear) {
      if (c.state.target < 0) {
        // Only the port, not the bars.
        glEnable(GL_SCISSOR_TEST);
        glScissor(port_.x, WindowHeight() - port_.y - port_.h, port_.w, port_.h);
      }
      glClearColor(c.clear[0], c.clear[1], c.clear[2], c.clear[3]);
      glClear(GL_COLOR_BUFFER_BIT);
      glDisable(GL_SCISSOR_TEST);
      continue;
    }
    glBindTexture(GL_TEXTURE_2D, c.texture);
    // Filtering is switched per texture when a draw asks for the other mode.
    const int filter = c.state.linear ? GL_LINEAR : GL_NEAREST;
    int& applied = filter_of_[c.texture];
    if (applied != filter) {
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
      applied = filter;
    }
    const unsigned buffer = c.kind == Command::Static ? c.buffer : stream_vbo_;
    if (buffer != bound_buffer) {
      glBindBuffer(GL_ARRAY_BUFFER, buffer);
      SetAttribs();
      bound_buffer = buffer;
    }
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(c.first), static_cast<GLsizei>(c.count));
  }
  commands_.clear();
  vertices_.clear();
}

// --- textures ----------------------------------------------------------------

GlRenderer::Tex* GlRenderer::SlotTexture(ImageSlot slot) {
  const ImageData* d = Images().Get(slot);
  if (!d) return nullptr;
  auto it = slots_.find(slot);
  if (it != slots_.end() && it->second.second == d->version) return &it->second.first;
  if (it == slots_.end()) {
    it = slots_.emplace(slot, std::make_pair(Tex{}, d->version)).first;
    it->second.first.id = MakeTexture(d->width, d->height, d->rgba.data(), true);
  } else {
    // The slot changed: draws recorded so far still show the old image.
    Execute();
    glBindTexture(GL_TEXTURE_2D, it->second.first.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, d->width, d->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 d->rgba.data());
  }
  it->second.first.w = d->width;
  it->second.first.h = d->height;
  it->second.second = d->version;
  return &it->second.first;
}

GlRenderer::Tex* GlRenderer::FontPage(int page) {
  const auto& pages = fonts_->Pages();
  while (font_pages_.size() < pages.size()) {
    Tex t;
    t.id = MakeTexture(FontCache::kPageSize, FontCache::kPageSize, nullptr, false);
    t.w = t.h = FontCache::kPageSize;
    font_pages_.push_back(t);
  }
  for (size_t i = 0; i < pages.size(); ++i)
    if (pages[i].dirty) {
      glBindTexture(GL_TEXTURE_2D, font_pages_[i].id);
      glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, FontCache::kPageSize, FontCache::kPageSize, GL_RGBA,
                      GL_UNSIGNED_BYTE, pages[i].rgba.data());
      fonts_->MarkClean(i);
    }
  if (page < 0 || static_cast<size_t>(page) >= font_pages_.size()) return nullptr;
  return &font_pages_[static_cast<size_t>(page)];
}

GlRenderer::Tex* GlRenderer::SurfaceTexture(SurfaceId id) {
  SurfaceData* s = Surface(id);
  if (!s) return nullptr;
  static Tex tex;  // a view of the surface's texture for Use()
  if (!s->texture) {
    GLuint t = MakeTexture(s->w, s->h, nullptr, false);
    GLuint fbo = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
      LogWarning("video: a surface of " + std::to_string(s->w) + "x" + std::to_string(s->h) +
                 " is not complete");
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    s->texture = t;
    s->fbo = fbo;
    applied_valid_ = false;
  }
  tex.id = s->texture;
  tex.w = s->w;
  tex.h = s->h;
  return &tex;
}

void GlRenderer::OnFreeze(VertexBufferData& b) {
  if (b.gpu) glDeleteBuffers(1, &b.gpu);
  b.gpu = 0;
  if (b.vertices.empty()) return;
  glGenBuffers(1, &b.gpu);
  glBindBuffer(GL_ARRAY_BUFFER, b.gpu);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(b.vertices.size() * sizeof(Vertex)),
               b.vertices.data(), GL_STATIC_DRAW);
}

void GlRenderer::OnDeleteBuffer(VertexBufferData& b) {
  if (b.gpu) glDeleteBuffers(1, &b.gpu);
  b.gpu = 0;
}

void GlRenderer::OnFreeSurface(SurfaceId id) {
  SurfaceData* s = Surface(id);
  if (!s) return;
  Execute();  // recorded draws may still use it
  if (state_.target == id) state_.target = -1;
  if (s->fbo) glDeleteFramebuffers(1, &s->fbo);
  // GL may hand the name out again; its new texture starts with nearest.
  filter_of_.erase(s->texture);
  if (s->texture) glDeleteTextures(1, &s->texture);
  s->fbo = s->texture = 0;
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
    static std::set<SpriteId> warned;
    // Without an atlas at all, its own load said so once.
    if (sprite != kNoSprite && Atlas().Loaded() && warned.insert(sprite).second)
      LogWarning("video: sprite " + std::to_string(sprite) + " has no picture in the atlas");
    if (!info || info->width <= 0 || info->height <= 0) return;
    box.w = info->width;
    box.h = info->height;
    f = &box;
    blend = kMissingSpriteColour;
  }
  const bool placeholder = f == &box;
  const Tex& tex = placeholder ? white_ : atlas_pages_[static_cast<size_t>(f->page)];
  const TextureKey key = placeholder ? TextureKey{} : TextureKey{TextureKey::AtlasPage, f->page};
  const double l = -info->xorigin * xscale, t = -info->yorigin * yscale;
  const double r = (f->w - info->xorigin) * xscale, b = (f->h - info->yorigin) * yscale;
  const double iw = 1.0 / tex.w, ih = 1.0 / tex.h;
  const double u0 = f->x * iw, v0 = f->y * ih, u1 = (f->x + f->w) * iw, v1 = (f->y + f->h) * ih;
  Vertex v[4];
  if (angle == 0) {
    v[0] = MakeVertex(x + l, y + t, blend, alpha, u0, v0);
    v[1] = MakeVertex(x + r, y + t, blend, alpha, u1, v0);
    v[2] = MakeVertex(x + r, y + b, blend, alpha, u1, v1);
    v[3] = MakeVertex(x + l, y + b, blend, alpha, u0, v1);
  } else {
    // Counterclockwise on screen, where y grows downward.
    const double c = std::cos(angle * kDegToRad), s = std::sin(angle * kDegToRad);
    auto P = [&](double px, double py, double u, double vv) {
      return MakeVertex(x + px * c + py * s, y - px * s + py * c, blend, alpha, u, vv);
    };
    v[0] = P(l, t, u0, v0);
    v[1] = P(r, t, u1, v0);
    v[2] = P(r, b, u1, v1);
    v[3] = P(l, b, u0, v1);
  }
  Quad(tex, key, v);
}

void GlRenderer::DrawSpritePart(SpriteId sprite, double frame, double left, double top,
                                double width, double height, double x, double y, double xscale,
                                double yscale, Colour blend, double alpha) {
  const AtlasFrame* f = Sprites().Get(sprite) ? Atlas().Frame(sprite, frame) : nullptr;
  if (!f) return;
  // Clip the part to the frame.
  if (left < 0) {
    x -= left * xscale;
    width += left;
    left = 0;
  }
  if (top < 0) {
    y -= top * yscale;
    height += top;
    top = 0;
  }
  width = std::min(width, f->w - left);
  height = std::min(height, f->h - top);
  if (width <= 0 || height <= 0) return;
  const Tex& tex = atlas_pages_[static_cast<size_t>(f->page)];
  const double iw = 1.0 / tex.w, ih = 1.0 / tex.h;
  const double u0 = (f->x + left) * iw, v0 = (f->y + top) * ih;
  const double u1 = (f->x + left + width) * iw, v1 = (f->y + top + height) * ih;
  const double x2 = x + width * xscale, y2 = y + height * yscale;
  const Vertex v[4] = {
      MakeVertex(x, y, blend, alpha, u0, v0), MakeVertex(x2, y, blend, alpha, u1, v0),
      MakeVertex(x2, y2, blend, alpha, u1, v1), MakeVertex(x, y2, blend, alpha, u0, v1)};
  Quad(tex, {TextureKey::AtlasPage, f->page}, v);
}

void GlRenderer::DrawImage(ImageSlot slot, double x, double y, Colour blend, double alpha) {
  const ImageData* d = Images().Get(slot);
  if (!d) return;
  DrawImageStretched(slot, x, y, d->width, d->height, blend, alpha);
}

void GlRenderer::DrawImageStretched(ImageSlot slot, double x, double y, double w, double h,
                                    Colour blend, double alpha) {
  Tex* tex = SlotTexture(slot);
  if (!tex) return;
  const Vertex v[4] = {
      MakeVertex(x, y, blend, alpha, 0, 0), MakeVertex(x + w, y, blend, alpha, 1, 0),
      MakeVertex(x + w, y + h, blend, alpha, 1, 1), MakeVertex(x, y + h, blend, alpha, 0, 1)};
  Quad(*tex, {TextureKey::Slot, slot}, v);
}

void GlRenderer::DrawImageTiled(ImageSlot slot, double xoffset, double yoffset, Colour blend,
                                double alpha) {
  Tex* tex = SlotTexture(slot);
  if (!tex) return;
  // One quad over the view; the texture repeats.
  const double x0 = view_.x, y0 = view_.y, x1 = view_.x + view_.w, y1 = view_.y + view_.h;
  const double u0 = (x0 - xoffset) / tex->w, v0 = (y0 - yoffset) / tex->h;
  const double u1 = (x1 - xoffset) / tex->w, v1 = (y1 - yoffset) / tex->h;
  const Vertex v[4] = {
      MakeVertex(x0, y0, blend, alpha, u0, v0), MakeVertex(x1, y0, blend, alpha, u1, v0),
      MakeVertex(x1, y1, blend, alpha, u1, v1), MakeVertex(x0, y1, blend, alpha, u0, v1)};
  Quad(*tex, {TextureKey::Slot, slot}, v);
}

// --- primitives ----------------------------------------------------------------

void GlRenderer::DrawRect(double x1, double y1, double x2, double y2, Colour colour, double alpha,
                          bool outline) {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  auto fill = [&](double a, double b, double c, double d) {
    const Vertex v[4] = {MakeVertex(a, b, colour, alpha), MakeVertex(c, b, colour, alpha),
                         MakeVertex(c, d, colour, alpha), MakeVertex(a, d, colour, alpha)};
    Quad(white_, {}, v);
  };
  if (!outline) {
    fill(x1, y1, x2, y2);
    return;
  }
  fill(x1, y1, x2, y1 + 1);
  fill(x1, y2 - 1, x2, y2);
  fill(x1, y1 + 1, x1 + 1, y2 - 1);
  fill(x2 - 1, y1 + 1, x2, y2 - 1);
}

void GlRenderer::PolygonFan(const std::vector<std::pair<double, double>>& pts, Colour c,
                            double alpha, bool outline) {
  if (pts.size() < 3) return;
  if (outline) {
    for (size_t i = 0; i < pts.size(); ++i) {
      const auto& a = pts[i];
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
  Use(white_, {});
  const Vertex centre = MakeVertex(cx, cy, c, alpha);
  for (size_t i = 0; i < pts.size(); ++i) {
    const auto& a = pts[i];
    const auto& b = pts[(i + 1) % pts.size()];
    vertices_.insert(vertices_.end(), {centre, MakeVertex(a.first, a.second, c, alpha),
                                       MakeVertex(b.first, b.second, c, alpha)});
  }
}

void GlRenderer::DrawRoundRect(double x1, double y1, double x2, double y2, double radius,
                               Colour colour, double alpha, bool outline) {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  const double r = std::clamp(radius, 0.0, std::min(x2 - x1, y2 - y1) / 2);
  std::vector<std::pair<double, double>> pts;
  constexpr int kSeg = 8;
  const double cx[4] = {x2 - r, x1 + r, x1 + r, x2 - r};
  const double cy[4] = {y1 + r, y1 + r, y2 - r, y2 - r};
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i <= kSeg; ++i) {
      const double a = (k * 90.0 + i * 90.0 / kSeg) * kDegToRad;
      pts.emplace_back(cx[k] + std::cos(a) * r, cy[k] - std::sin(a) * r);
    }
  PolygonFan(pts, colour, alpha, outline);
}

void GlRenderer::DrawLine(double x1, double y1, double x2, double y2, double width, Colour colour,
                          double alpha) {
  const double dx = x2 - x1, dy = y2 - y1;
  const double len = std::hypot(dx, dy);
  if (len <= 0) return;
  const double hw = std::max(width, 1.0) / 2;
  const double nx = -dy / len * hw, ny = dx / len * hw;
  const Vertex v[4] = {
      MakeVertex(x1 + nx, y1 + ny, colour, alpha), MakeVertex(x2 + nx, y2 + ny, colour, alpha),
      MakeVertex(x2 - nx, y2 - ny, colour, alpha), MakeVertex(x1 - nx, y1 - ny, colour, alpha)};
  Quad(white_, {}, v);
}

void GlRenderer::DrawCircle(double x, double y, double radius, Colour colour, double alpha,
                            bool outline) {
  if (radius <= 0) return;
  const int n = std::clamp(static_cast<int>(radius * 0.75) + 8, 12, 96);
  std::vector<std::pair<double, double>> pts;
  for (int i = 0; i < n; ++i) {
    const double a = i * 2 * 3.14159265358979323846 / n;
    pts.emplace_back(x + std::cos(a) * radius, y + std::sin(a) * radius);
  }
  PolygonFan(pts, colour, alpha, outline);
}

void GlRenderer::DrawTriangles(const Vertex* vertices, size_t count, ImageSlot slot) {
  count -= count % 3;
  if (count == 0) return;
  if (slot == kNoImage) {
    Use(white_, {});
  } else {
    Tex* tex = SlotTexture(slot);
    if (!tex) return;
    Use(*tex, {TextureKey::Slot, slot});
  }
  vertices_.insert(vertices_.end(), vertices, vertices + count);
}

void GlRenderer::SubmitVertexBuffer(VertexBufferId id, ImageSlot slot) {
  VertexBufferData* b = Buffer(id);
  if (!b || b->vertices.size() < 3) return;
  Tex* tex = SlotTexture(slot);
  if (!tex) tex = &white_;
  const size_t count = b->vertices.size() / 3 * 3;
  CloseBatch();
  if (!b->frozen || !b->gpu) {
    // Not frozen: streamed, still a draw of its own.
    Use(*tex, {TextureKey::Slot, slot});
    vertices_.insert(vertices_.end(), b->vertices.begin(),
                     b->vertices.begin() + static_cast<long>(count));
    CloseBatch();
    return;
  }
  Command c;
  c.kind = Command::Static;
  c.state = state_;
  c.texture = tex->id;
  c.buffer = b->gpu;
  c.first = 0;
  c.count = count;
  commands_.push_back(c);
  ++draw_calls_;
}

// --- text ----------------------------------------------------------------------

namespace {
// Splits at '#' (and newlines); "\#" is a literal '#'.
std::vector<std::u32string> SplitLines(std::string_view text) {
  std::vector<std::u32string> lines(1);
  const std::u32string s = DecodeUtf8(text);
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == U'\\' && i + 1 < s.size() && s[i + 1] == U'#') {
      lines.back().push_back(U'#');
      ++i;
    } else if (s[i] == U'#' || s[i] == U'\n') {
      lines.emplace_back();
    } else if (s[i] != U'\r') {
      lines.back().push_back(s[i]);
    }
  }
  return lines;
}
}  // namespace

double GlRenderer::LineAdvance(std::string_view font, const std::u32string& line) {
  double w = 0;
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
  if (text.empty() || !fonts_->Metrics(font, m)) return;
  const auto lines = SplitLines(text);
  const double lh = m.line_height * scale;
  const double total = lh * double(lines.size());
  double top = y;
  if (valign == VAlign::Middle) top = y - total / 2;
  if (valign == VAlign::Bottom) top = y - total;
  for (size_t li = 0; li < lines.size(); ++li) {
    const double w = LineAdvance(font, lines[li]) * scale;
    double pen = x;
    if (halign == HAlign::Centre) pen = x - w / 2;
    if (halign == HAlign::Right) pen = x - w;
    const double base = top + double(li) * lh + m.ascent * scale;
    for (char32_t cp : lines[li]) {
      const Glyph& g = fonts_->Get(font, cp);
      if (g.page >= 0) {
        Tex* tex = FontPage(g.page);
        if (tex) {
          const double gx = pen + g.xoff * scale, gy = base + g.yoff * scale;
          const double gx2 = gx + g.w * scale, gy2 = gy + g.h * scale;
          const double k = 1.0 / FontCache::kPageSize;
          const double u0 = g.x * k, v0 = g.y * k, u1 = (g.x + g.w) * k, v1 = (g.y + g.h) * k;
          const Vertex v[4] = {MakeVertex(gx, gy, colour, alpha, u0, v0),
                               MakeVertex(gx2, gy, colour, alpha, u1, v0),
                               MakeVertex(gx2, gy2, colour, alpha, u1, v1),
                               MakeVertex(gx, gy2, colour, alpha, u0, v1)};
          Quad(*tex, {TextureKey::FontPage, g.page}, v);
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
  s.write_mask = static_cast<uint8_t>((r ? 1 : 0) | (g ? 2 : 0) | (b ? 4 : 0) | (a ? 8 : 0));
  SetState(s);
}

void GlRenderer::SetAlphaTest(bool on, double threshold) {
  DrawState s = state_;
  s.alpha_test = on;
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
  SurfaceTexture(id);
}

void GlRenderer::ResetTarget() {
  DrawState s = state_;
  s.target = AppSurfaceEnabled() && SurfaceExists(app_surface_id_) ? app_surface_id_ : -1;
  SetState(s);
}

void GlRenderer::DrawSurface(SurfaceId id, double x, double y, double w, double h, Colour blend,
                             double alpha) {
  if (!SurfaceExists(id) || id == state_.target) return;
  Tex* tex = SurfaceTexture(id);
  // Surface textures hold their top row at v = 1.
  const Vertex v[4] = {
      MakeVertex(x, y, blend, alpha, 0, 1), MakeVertex(x + w, y, blend, alpha, 1, 1),
      MakeVertex(x + w, y + h, blend, alpha, 1, 0), MakeVertex(x, y + h, blend, alpha, 0, 0)};
  Quad(*tex, {TextureKey::SurfaceTex, id}, v);
}

SurfaceId GlRenderer::AppSurface() const {
  return AppSurfaceEnabled() && SurfaceExists(app_surface_id_) ? app_surface_id_ : kNoSurface;
}

void GlRenderer::DrawSurfaceOnWindow(SurfaceId id, double x, double y, double w, double h) {
  if (!SurfaceExists(id)) return;
  const DrawState saved = state_;
  DrawState s;
  s.target = kWindowPixels;
  s.alpha_blend = false;
  SetState(s);
  DrawSurface(id, x, y, w, h, kWhite, 1);
  SetState(saved);
}

void GlRenderer::ClearTarget(Colour c, double alpha) {
  CloseBatch();
  Command cmd;
  cmd.kind = Command::Clear;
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
  if (SDL_GL_SetSwapInterval(on ? 1 : 0) != 0 && on)
    LogWarning(std::string("video: no vertical sync: ") + SDL_GetError());
}

void GlRenderer::SetCursorVisible(bool on) {
  Renderer::SetCursorVisible(on);
  SDL_ShowCursor(on ? SDL_ENABLE : SDL_DISABLE);
}

bool GlRenderer::ReadPixels(std::vector<uint8_t>& rgba, int& w, int& h) {
  Execute();
  w = WindowWidth();
  h = WindowHeight();
  if (w <= 0 || h <= 0) return false;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  std::vector<uint8_t> raw(size_t(w) * size_t(h) * 4);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
  rgba.resize(raw.size());
  const size_t row = size_t(w) * 4;
  for (int y = 0; y < h; ++y)
    std::copy_n(&raw[size_t(h - 1 - y) * row], row, &rgba[size_t(y) * row]);
  applied_valid_ = false;
  return true;
}

}  // namespace rt
