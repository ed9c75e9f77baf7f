#pragma once
// A renderer that draws nothing and keeps every command with its arguments,
// so tests can assert what was drawn. It also counts the draw calls the GL
// backend would make: consecutive draws that share a texture and the state
// fall into one batch.
//
// Commands keep their records from frame to frame: a frame overwrites the
// records of the last one in place (strings and argument lists keep their
// room), so a steady run allocates nothing.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/video/batch_counter.h"
#include "runtime/video/renderer.h"

namespace rt {

struct DrawCommand {
  std::string op;            // "sprite", "rect", "text", "blend", ...
  std::vector<double> args;  // numeric arguments in call order
  std::string text;          // font and text for "text"
};

class RecordingRenderer : public Renderer {
 public:
  void BeginFrame(const View& view) override;
  void EndFrame() override;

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
  void SetDrawColour(Colour c) override;
  void SetDrawAlpha(double a) override;

  void SubmitVertexBuffer(VertexBufferId id, ImageSlot slot) override;
  void SetTarget(SurfaceId id) override;
  void ResetTarget() override;
  void DrawSurface(SurfaceId id, double x, double y, double w, double h, Colour blend,
                   double alpha) override;
  void ClearTarget(Colour c, double alpha) override;
  void SetAppSurfaceEnabled(bool on) override;
  void SetAppSurfaceShown(bool on) override;
  // A stand-in frame surface of the port's size exists from the first frame
  // begun while the frame surface is on.
  SurfaceId AppSurface() const override;
  void DrawSurfaceOnWindow(SurfaceId id, double x, double y, double w, double h) override;

  void SetWindowSize(int w, int h) override;
  void SetFullScreen(bool on) override;
  void SetVSync(bool on) override;
  void SetCursorVisible(bool on) override;

  bool ReadPixels(std::vector<uint8_t>&, int&, int&) override { return false; }
  int DrawCalls() const override { return batches_.Count(); }

  // The commands of the current (or last) frame; valid until the next one
  // is recorded.
  std::span<const DrawCommand> Commands() const { return {commands_.data(), live_}; }
  // Copies of the commands with the given op, in order.
  std::vector<DrawCommand> CommandsOf(std::string_view op) const;
  const View& LastView() const { return view_; }
  void Clear();
  BlendMode CurrentBlend() const { return state_.blend; }
  bool CurrentAlphaBlend() const { return state_.alpha_blend; }

 protected:
  // The next record, its op set and its arguments taken.
  DrawCommand& Record(std::string_view op, std::initializer_list<double> args);
  void Draw(TextureKey key);
  void ChangeState(const DrawState& s);

 private:
  std::vector<DrawCommand> commands_;  // records in use: the first live_
  size_t live_ = 0;
  View view_;
  DrawState state_;
  BatchCounter batches_;
  SurfaceId app_surface_id_ = kNoSurface;
};

}  // namespace rt
