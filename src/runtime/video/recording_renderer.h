#pragma once
// A renderer that draws nothing and keeps every command with its arguments,
// so tests can assert what was drawn.
#include <string>
#include <vector>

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
  void EndFrame() override {}

  void DrawSprite(SpriteId sprite, double frame, double x, double y, double xscale, double yscale,
                  double angle, Colour blend, double alpha) override;
  void DrawRect(double x1, double y1, double x2, double y2, Colour colour, double alpha,
                bool outline) override;
  void DrawText(std::string_view font, double x, double y, std::string_view text, Colour colour,
                double alpha, double scale, HAlign halign, VAlign valign) override;
  void SetBlendMode(BlendMode mode) override;
  int DrawCalls() const override { return static_cast<int>(commands_.size()); }

  // The commands of the current (or last) frame.
  const std::vector<DrawCommand>& Commands() const { return commands_; }
  const View& LastView() const { return view_; }
  void Clear() { commands_.clear(); }

 protected:
  void Record(std::string op, std::vector<double> args, std::string text = {});

 private:
  std::vector<DrawCommand> commands_;
  View view_;
};

}  // namespace rt
