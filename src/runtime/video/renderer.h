#pragma once
// The drawing interface the game uses. Two backends implement it: the GL
// renderer for the window and the recording renderer for tests and headless
// runs. Colours are 24-bit with red in the low byte; angles are degrees
// counterclockwise.
#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/video/sprite.h"

namespace rt {

using Colour = uint32_t;  // 0xBBGGRR
inline constexpr Colour kWhite = 0xFFFFFF;
inline constexpr Colour kBlack = 0x000000;
inline constexpr Colour MakeColour(int r, int g, int b) {
  return static_cast<Colour>((r & 255) | ((g & 255) << 8) | ((b & 255) << 16));
}

enum class BlendMode { Normal, Additive, Subtractive };
enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Middle, Bottom };

// The visible part of the room, in room pixels, and where it lands in the
// window.
struct View {
  double x = 0, y = 0, w = 1280, h = 720;
  int port_w = 1280, port_h = 720;
};

class Renderer {
 public:
  virtual ~Renderer() = default;

  virtual void BeginFrame(const View& view) = 0;
  virtual void EndFrame() = 0;

  virtual void DrawSprite(SpriteId sprite, double frame, double x, double y, double xscale,
                          double yscale, double angle, Colour blend, double alpha) = 0;
  virtual void DrawRect(double x1, double y1, double x2, double y2, Colour colour, double alpha,
                        bool outline) = 0;
  virtual void DrawText(std::string_view font, double x, double y, std::string_view text,
                        Colour colour, double alpha, double scale, HAlign halign,
                        VAlign valign) = 0;
  virtual void SetBlendMode(BlendMode mode) = 0;

  // How many draw calls the last frame took.
  virtual int DrawCalls() const = 0;
};

Renderer& GetRenderer();
void SetRenderer(Renderer* renderer);  // not owned; null restores the recording stand-in

}  // namespace rt
