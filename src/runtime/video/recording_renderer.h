#pragma once
// A renderer that draws nothing and keeps every command with its arguments,
// so tests can assert what was drawn. It also counts the draw calls the GL
// backend would make: consecutive draws that share a texture and the state
// fall into one batch.
//
// Each command is a fixed record; texts and triangle vertices go into stores
// that keep their room from frame to frame, so a steady run allocates
// nothing.
#include <array>
#include <cstddef>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/video/batch_counter.h"
#include "runtime/video/renderer.h"

namespace rt {

// The numeric arguments of a command, in call order.
class CommandArgs {
 public:
  static constexpr size_t kMax = 12;
  CommandArgs() = default;
  CommandArgs(std::initializer_list<double> values);
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  double operator[](size_t i) const { return values_[i]; }
  const double* begin() const { return values_.data(); }
  const double* end() const { return values_.data() + size_; }
  bool operator==(const CommandArgs& o) const;
  bool operator==(const std::vector<double>& v) const;

 private:
  std::array<double, kMax> values_{};
  size_t size_ = 0;
};
std::ostream& operator<<(std::ostream& out, const CommandArgs& args);

struct DrawCommand {
  std::string_view op;  // "sprite", "rect", "text", "blend", ...
  CommandArgs args;
  std::string_view text;  // font and text for "text"
  // "triangles": where its vertices lie in the recorder's vertex store.
  size_t first_vertex = 0, vertex_count = 0;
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

  // The commands of the current (or last) frame.
  const std::vector<DrawCommand>& Commands() const { return commands_; }
  // The commands with the given op, in order.
  std::vector<DrawCommand> CommandsOf(std::string_view op) const;
  // The vertices of a "triangles" command.
  std::span<const Vertex> VerticesOf(const DrawCommand& c) const;
  const View& LastView() const { return view_; }
  void Clear();
  BlendMode CurrentBlend() const { return state_.blend; }
  bool CurrentAlphaBlend() const { return state_.alpha_blend; }

 protected:
  // op must outlive the recorder (a literal).
  DrawCommand& Record(std::string_view op, CommandArgs args);
  void Draw(TextureKey key);
  void ChangeState(const DrawState& s);

 private:
  // Keeps a copy of the text for this frame; chunks stay where they are, so
  // earlier texts of the frame stay valid.
  std::string_view KeepText(std::string_view a, std::string_view b, std::string_view c);

  std::vector<DrawCommand> commands_;
  std::vector<std::unique_ptr<char[]>> text_chunks_;
  std::vector<size_t> text_chunk_sizes_;
  size_t text_chunk_ = 0, text_used_ = 0;
  std::vector<Vertex> vertices_;
  View view_;
  DrawState state_;
  BatchCounter batches_;
  SurfaceId app_surface_id_ = kNoSurface;
};

}  // namespace rt
