/*
 * Keeps the part of the renderer that does not depend on a backend: vertex buffers, surface
 * records and window settings, with hooks for the GPU side. An id is an index into buffers_ or
 * surfaces_. Creation appends and deletion only resets the slot, so a deleted id is not handed out
 * again and later calls with it find nothing. A buffer accepts vertices only after it is begun and
 * until it is ended or frozen.
 */
#include "runtime/video/renderer.h"

#include "runtime/log.h"

namespace rt {

// Returns null for a negative, out-of-range or deleted id, which lets callers treat such ids as
// no-ops. The pointer leads into buffers_, so a later CreateVertexBuffer may move the storage and
// leave it dangling.
VertexBufferData* Renderer::Buffer(VertexBufferId id) {
  if (id < 0 || static_cast<size_t>(id) >= buffers_.size()) return nullptr;
  VertexBufferData& b = buffers_[static_cast<size_t>(id)];
  return b.alive ? &b : nullptr;
}

const VertexBufferData* Renderer::Buffer(VertexBufferId id) const {
  return const_cast<Renderer*>(this)->Buffer(id);
}

VertexBufferId Renderer::CreateVertexBuffer() {
  VertexBufferData b;
  b.alive = true;
  buffers_.push_back(std::move(b));
  return static_cast<VertexBufferId>(buffers_.size() - 1);
}

void Renderer::BeginVertexBuffer(VertexBufferId id) {
  VertexBufferData* b = Buffer(id);
  if (!b) return;
  if (b->frozen) OnDeleteBuffer(*b);
  b->frozen = false;
  b->building = true;
  b->vertices.clear();
  b->count = 0;
}

void Renderer::AppendVertex(VertexBufferId id, const Vertex& v) { AppendVertices(id, &v, 1); }

void Renderer::AppendVertices(VertexBufferId id, const Vertex* v, size_t count) {
  VertexBufferData* b = Buffer(id);
  if (!b || !b->building) return;
  b->vertices.insert(b->vertices.end(), v, v + count);
  b->count = b->vertices.size();
}

void Renderer::EndVertexBuffer(VertexBufferId id) {
  if (VertexBufferData* b = Buffer(id)) b->building = false;
}

void Renderer::FreezeVertexBuffer(VertexBufferId id) {
  VertexBufferData* b = Buffer(id);
  // A second freeze is ignored, so OnFreeze runs once until the buffer is begun again.
  if (!b || b->frozen) return;
  b->building = false;
  b->frozen = true;
  OnFreeze(*b);
}

void Renderer::DeleteVertexBuffer(VertexBufferId id) {
  VertexBufferData* b = Buffer(id);
  if (!b) return;
  OnDeleteBuffer(*b);
  *b = VertexBufferData{};
}

bool Renderer::VertexBufferExists(VertexBufferId id) const { return Buffer(id) != nullptr; }

size_t Renderer::VertexCount(VertexBufferId id) const {
  const VertexBufferData* b = Buffer(id);
  return b ? b->count : 0;
}

size_t Renderer::LiveVertexBuffers() const {
  size_t n = 0;
  for (const auto& b : buffers_) n += b.alive ? 1 : 0;
  return n;
}

Renderer::SurfaceData* Renderer::Surface(SurfaceId id) {
  if (id < 0 || static_cast<size_t>(id) >= surfaces_.size()) return nullptr;
  SurfaceData& s = surfaces_[static_cast<size_t>(id)];
  return s.alive ? &s : nullptr;
}

SurfaceId Renderer::CreateSurface(int w, int h) {
  // A side of 8192 is accepted, 8193 is refused.
  if (w <= 0 || h <= 0 || w > 8192 || h > 8192) {
    LogWarning("video: refused a surface of " + std::to_string(w) + "x" + std::to_string(h));
    return kNoSurface;
  }
  SurfaceData s;
  s.alive = true;
  s.w = w;
  s.h = h;
  surfaces_.push_back(s);
  return static_cast<SurfaceId>(surfaces_.size() - 1);
}

void Renderer::FreeSurface(SurfaceId id) {
  if (!Surface(id)) return;
  // The hook receives just the id, so it has to run before the record with the backend handles is
  // cleared.
  OnFreeSurface(id);
  surfaces_[static_cast<size_t>(id)] = SurfaceData{};
}

bool Renderer::SurfaceExists(SurfaceId id) const {
  return const_cast<Renderer*>(this)->Surface(id) != nullptr;
}
int Renderer::SurfaceWidth(SurfaceId id) const {
  const SurfaceData* s = const_cast<Renderer*>(this)->Surface(id);
  return s ? s->w : 0;
}
int Renderer::SurfaceHeight(SurfaceId id) const {
  const SurfaceData* s = const_cast<Renderer*>(this)->Surface(id);
  return s ? s->h : 0;
}

void Renderer::SetWindowSize(int w, int h) {
  if (w > 0 && h > 0) {
    window_.width = w;
    window_.height = h;
  }
}
void Renderer::SetFullScreen(bool on) { window_.full_screen = on; }
void Renderer::SetVSync(bool on) { window_.vsync = on; }
void Renderer::SetCursorVisible(bool on) { window_.cursor_visible = on; }

bool Renderer::Screenshot(const std::string& path) {
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  // SavePng is reached only when pixels were read; a backend whose ReadPixels returns false ends
  // in the warning.
  if (!ReadPixels(rgba, w, h) || !SavePng(path, w, h, rgba)) {
    LogWarning("video: cannot write the screenshot " + path);
    return false;
  }
  return true;
}

}  // namespace rt
