/*
 * Stands in for a drawing backend: calls are stored as named commands with their numbers, and
 * nothing is put on a screen. Draws also go to a batch counter, together with a texture key and
 * the draw state of that moment. The state setters change only state_, so the counter learns of a
 * new state with the next draw. BeginFrame drops the last frame's commands and batches, while the
 * draw state carries over. The end of the file holds the program's current renderer, which is a
 * recorder until another one is set.
 */
#include "runtime/video/recording_renderer.h"

#include <algorithm>

#include "runtime/video/atlas.h"

namespace rt {

namespace {
double B(bool v) { return v ? 1.0 : 0.0; }
// Shapes sample the atlas's white texel and glyphs lie beside the sprites of
// the first page, so all three share a batch, as on the GL backend.
constexpr TextureKey kSharedPage{TextureKey::AtlasPage, 0};
}  // namespace

void RecordingRenderer::BeginFrame(const View& view) {
  view_ = view;
  Clear();
  // Makes the app surface on the first frame with the setting on, and again if its id has been
  // freed since. The max keeps each side at 1 or more when the port is 0.
  if (AppSurfaceEnabled() && !SurfaceExists(app_surface_id_))
    app_surface_id_ = CreateSurface(std::max(1, view.port_w), std::max(1, view.port_h));
  // Turning the setting off frees the surface here, at the next frame, not at the moment of the
  // call.
  if (!AppSurfaceEnabled() && app_surface_id_ != kNoSurface) {
    FreeSurface(app_surface_id_);
    app_surface_id_ = kNoSurface;
  }
}

void RecordingRenderer::EndFrame() {}

void RecordingRenderer::Clear() {
  // The old entries stay in commands_ with their memory, and Record fills them again.
  live_ = 0;
  batches_.Reset();
}

DrawCommand& RecordingRenderer::Record(std::string_view op, std::initializer_list<double> args) {
  // Grows only when all entries are in use. After a frame of five commands, the next frame
  // overwrites those five and its sixth call adds one.
  if (live_ == commands_.size()) commands_.emplace_back();
  DrawCommand& c = commands_[live_++];
  c.op.assign(op);
  c.args.assign(args);
  // A reused entry may still hold the text of an earlier frame. Callers that add text or more
  // numbers do so through the returned reference, before the next Record.
  c.text.clear();
  return c;
}

// Returns copies, so the result outlasts the next Clear.
std::vector<DrawCommand> RecordingRenderer::CommandsOf(std::string_view op) const {
  std::vector<DrawCommand> out;
  for (const auto& c : Commands())
    if (c.op == op) out.push_back(c);
  return out;
}

// The only way draws reach the counter; it passes state_ as it is now, so later setters affect
// later draws alone.
void RecordingRenderer::Draw(TextureKey key) { batches_.Draw(key, state_); }

void RecordingRenderer::ChangeState(const DrawState& s) { state_ = s; }

void RecordingRenderer::DrawSprite(SpriteId sprite, double frame, double x, double y, double xscale,
                                   double yscale, double angle, Colour blend, double alpha) {
  Record("sprite", {double(sprite), frame, x, y, xscale, yscale, angle, double(blend), alpha});
  // The key names the atlas page, not the sprite, so different sprites on one page get the same
  // key.
  Draw({TextureKey::AtlasPage, Atlas().PageOf(sprite, frame)});
}

void RecordingRenderer::DrawSpritePart(SpriteId sprite, double frame, double left, double top,
                                       double width, double height, double x, double y,
                                       double xscale, double yscale, Colour blend, double alpha) {
  Record("sprite_part", {double(sprite), frame, left, top, width, height, x, y, xscale, yscale,
                         double(blend), alpha});
  Draw({TextureKey::AtlasPage, Atlas().PageOf(sprite, frame)});
}

void RecordingRenderer::DrawImage(ImageSlot slot, double x, double y, Colour blend, double alpha) {
  Record("image", {double(slot), x, y, double(blend), alpha});
  Draw({TextureKey::Slot, slot});
}

void RecordingRenderer::DrawImageStretched(ImageSlot slot, double x, double y, double w, double h,
                                           Colour blend, double alpha) {
  Record("image_stretched", {double(slot), x, y, w, h, double(blend), alpha});
  Draw({TextureKey::Slot, slot});
}

void RecordingRenderer::DrawImageTiled(ImageSlot slot, double xoffset, double yoffset, Colour blend,
                                       double alpha) {
  Record("image_tiled", {double(slot), xoffset, yoffset, double(blend), alpha});
  // One draw for the counter, however many tiles would cover the view.
  Draw({TextureKey::Slot, slot});
}

void RecordingRenderer::DrawRect(double x1, double y1, double x2, double y2, Colour colour,
                                 double alpha, bool outline) {
  Record("rect", {x1, y1, x2, y2, double(colour), alpha, B(outline)});
  Draw(kSharedPage);
}

void RecordingRenderer::DrawRoundRect(double x1, double y1, double x2, double y2, double radius,
                                      Colour colour, double alpha, bool outline) {
  Record("round_rect", {x1, y1, x2, y2, radius, double(colour), alpha, B(outline)});
  Draw(kSharedPage);
}

void RecordingRenderer::DrawLine(double x1, double y1, double x2, double y2, double width,
                                 Colour colour, double alpha) {
  Record("line", {x1, y1, x2, y2, width, double(colour), alpha});
  Draw(kSharedPage);
}

void RecordingRenderer::DrawCircle(double x, double y, double radius, Colour colour, double alpha,
                                   bool outline) {
  Record("circle", {x, y, radius, double(colour), alpha, B(outline)});
  Draw(kSharedPage);
}

void RecordingRenderer::DrawTriangles(const Vertex* vertices, size_t count, ImageSlot slot) {
  DrawCommand& c = Record("triangles", {double(slot), double(count)});
  for (size_t i = 0; i < count; ++i) {
    const Vertex& v = vertices[i];
    // Each vertex adds six numbers after the slot and the count, so vertex i starts at args[2 + 6
    // * i] and three vertices make 20 numbers. Alpha goes from 0..255 to 0..1, the scale the other
    // commands take.
    c.args.insert(c.args.end(),
                  {v.x, v.y, double(MakeColour(v.r, v.g, v.b)), v.a / 255.0, v.u, v.v});
  }
  // Fewer than three vertices form no triangle: the call is recorded but not counted. Without an
  // image the triangles sample the shared page, like the shapes.
  if (count >= 3) Draw(slot == kNoImage ? kSharedPage : TextureKey{TextureKey::Slot, slot});
}

void RecordingRenderer::DrawText(std::string_view font, double x, double y, std::string_view text,
                                 Colour colour, double alpha, double scale, HAlign halign,
                                 VAlign valign) {
  DrawCommand& c =
      Record("text", {x, y, double(colour), alpha, scale, double(static_cast<int>(halign)),
                      double(static_cast<int>(valign))});
  // Font and text share one string: font "big" with text "Hi" is stored as "big|Hi".
  c.text.assign(font).append("|").append(text);
  // Empty text has no glyphs to draw, so it is recorded without a draw.
  if (!text.empty()) Draw(kSharedPage);
}

void RecordingRenderer::SetBlendMode(BlendMode mode) {
  // Recorded even when the mode is already set, as with the other setters.
  Record("blend", {double(static_cast<int>(mode))});
  DrawState s = state_;
  s.blend = mode;
  ChangeState(s);
}

void RecordingRenderer::SetAlphaBlend(bool on) {
  Record("alpha_blend", {B(on)});
  DrawState s = state_;
  s.alpha_blend = on;
  ChangeState(s);
}

void RecordingRenderer::SetColourWriteMask(bool r, bool g, bool b, bool a) {
  Record("write_mask", {B(r), B(g), B(b), B(a)});
  DrawState s = state_;
  // One bit per channel: red 1, green 2, blue 4, alpha 8. Colour without alpha is 7.
  s.write_mask = static_cast<uint8_t>((r ? 1 : 0) | (g ? 2 : 0) | (b ? 4 : 0) | (a ? 8 : 0));
  ChangeState(s);
}

void RecordingRenderer::SetAlphaTest(bool on, double threshold) {
  Record("alpha_test", {B(on), threshold});
  DrawState s = state_;
  s.alpha_test = on;
  // The state keeps the threshold as a float, even with the test off; the command has the double
  // as given.
  s.alpha_ref = static_cast<float>(threshold);
  ChangeState(s);
}

void RecordingRenderer::SetFiltering(bool linear) {
  Record("filtering", {B(linear)});
  DrawState s = state_;
  s.linear = linear;
  ChangeState(s);
}

void RecordingRenderer::SetDrawColour(Colour c) {
  // The draw colour goes to the base class and not into state_, so it plays no part in the state
  // given to the counter.
  Renderer::SetDrawColour(c);
  Record("draw_colour", {double(c)});
}

void RecordingRenderer::SetDrawAlpha(double a) {
  Renderer::SetDrawAlpha(a);
  Record("draw_alpha", {a});
}

void RecordingRenderer::SubmitVertexBuffer(VertexBufferId id, ImageSlot slot) {
  Record("submit", {double(id), double(slot), double(VertexCount(id))});
  // The command above is stored with its vertex count even when there is too little for one
  // triangle.
  if (VertexCount(id) < 3) return;
  const VertexBufferData* b = Buffer(id);
  if (b && b->frozen) {
    // Frozen buffers with the same image and state go out in one call; they
    // never join the streamed draws around them.
    Draw({TextureKey::StaticSlot, slot});
    return;
  }
  // An unfrozen buffer is a draw call of its own.
  batches_.Split();
  Draw({TextureKey::Slot, slot});
  // Without this second split, a DrawImage of the same slot that follows would carry the same key
  // and state and could join the buffer's batch.
  batches_.Split();
}

void RecordingRenderer::SetTarget(SurfaceId id) {
  Record("target", {double(id)});
  DrawState s = state_;
  // An unknown surface gives -1, the value ResetTarget sets, so drawing falls back to no surface.
  // The command keeps the id that was asked for.
  s.target = SurfaceExists(id) ? id : -1;
  ChangeState(s);
}

void RecordingRenderer::ResetTarget() {
  Record("reset_target", {});
  DrawState s = state_;
  s.target = -1;
  ChangeState(s);
}

void RecordingRenderer::DrawSurface(SurfaceId id, double x, double y, double w, double h,
                                    Colour blend, double alpha) {
  Record("surface", {double(id), x, y, w, h, double(blend), alpha});
  // A surface that does not exist leaves a command but no draw, and DrawSurfaceOnWindow does the
  // same.
  if (SurfaceExists(id)) Draw({TextureKey::SurfaceTex, id});
}

void RecordingRenderer::ClearTarget(Colour c, double alpha) {
  Record("clear", {double(c), alpha});
  // Draws before and after a clear must not merge, even with equal key and state, since the clear
  // lies between them.
  batches_.Split();
}

void RecordingRenderer::SetAppSurfaceEnabled(bool on) {
  Renderer::SetAppSurfaceEnabled(on);
  Record("app_surface", {B(on)});
}

void RecordingRenderer::SetAppSurfaceShown(bool on) {
  Renderer::SetAppSurfaceShown(on);
  Record("app_surface_shown", {B(on)});
}

SurfaceId RecordingRenderer::AppSurface() const {
  // The id can outlive its surface, so both the setting and the surface are checked. After the
  // first switch to on, this stays kNoSurface until BeginFrame has made the surface.
  return AppSurfaceEnabled() && SurfaceExists(app_surface_id_) ? app_surface_id_ : kNoSurface;
}

void RecordingRenderer::DrawSurfaceOnWindow(SurfaceId id, double x, double y, double w, double h) {
  Record("surface_on_window", {double(id), x, y, w, h});
  if (SurfaceExists(id)) Draw({TextureKey::SurfaceTex, id});
}

void RecordingRenderer::SetWindowSize(int w, int h) {
  Renderer::SetWindowSize(w, h);
  Record("window_size", {double(w), double(h)});
}

void RecordingRenderer::SetFullScreen(bool on) {
  Renderer::SetFullScreen(on);
  Record("full_screen", {B(on)});
}

void RecordingRenderer::SetVSync(bool on) {
  Renderer::SetVSync(on);
  Record("vsync", {B(on)});
}

void RecordingRenderer::SetCursorVisible(bool on) {
  Renderer::SetCursorVisible(on);
  Record("cursor", {B(on)});
}

namespace {
RecordingRenderer& Fallback() {
  static RecordingRenderer r;
  return r;
}
// Returns a reference to the pointer itself, so SetRenderer can assign through it. It starts at
// the fallback, so GetRenderer works before any SetRenderer.
Renderer*& Slot() {
  static Renderer* r = &Fallback();
  return r;
}
}  // namespace

Renderer& GetRenderer() { return *Slot(); }
// Null brings the fallback back, so the pointer is never null. The renderer is not owned: its
// owner must set another one or null before destroying it.
void SetRenderer(Renderer* renderer) { Slot() = renderer ? renderer : &Fallback(); }

}  // namespace rt
