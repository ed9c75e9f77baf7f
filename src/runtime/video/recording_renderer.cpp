#include "runtime/video/recording_renderer.h"

namespace rt {

void RecordingRenderer::BeginFrame(const View& view) {
  view_ = view;
  commands_.clear();
}

void RecordingRenderer::Record(std::string op, std::vector<double> args, std::string text) {
  commands_.push_back(DrawCommand{std::move(op), std::move(args), std::move(text)});
}

void RecordingRenderer::DrawSprite(SpriteId sprite, double frame, double x, double y,
                                   double xscale, double yscale, double angle, Colour blend,
                                   double alpha) {
  Record("sprite", {double(sprite), frame, x, y, xscale, yscale, angle, double(blend), alpha});
}

void RecordingRenderer::DrawRect(double x1, double y1, double x2, double y2, Colour colour,
                                 double alpha, bool outline) {
  Record("rect", {x1, y1, x2, y2, double(colour), alpha, outline ? 1.0 : 0.0});
}

void RecordingRenderer::DrawText(std::string_view font, double x, double y, std::string_view text,
                                 Colour colour, double alpha, double scale, HAlign halign,
                                 VAlign valign) {
  Record("text",
         {x, y, double(colour), alpha, scale, double(static_cast<int>(halign)),
          double(static_cast<int>(valign))},
         std::string(font) + "|" + std::string(text));
}

void RecordingRenderer::SetBlendMode(BlendMode mode) {
  Record("blend", {double(static_cast<int>(mode))});
}

namespace {
RecordingRenderer& Fallback() {
  static RecordingRenderer r;
  return r;
}
Renderer*& Slot() {
  static Renderer* r = &Fallback();
  return r;
}
}  // namespace

Renderer& GetRenderer() { return *Slot(); }
void SetRenderer(Renderer* renderer) { Slot() = renderer ? renderer : &Fallback(); }

}  // namespace rt
