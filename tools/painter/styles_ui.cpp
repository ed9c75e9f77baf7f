// Drawing styles of the front end and the labels: lettering in the label font, plaques, buttons,
// pointers.
#include <stb_truetype.h>

#include <fstream>
#include <iterator>

#include "style_kit.h"
#include "styles.h"

namespace painter {

namespace {

// --- label font ---------------------------------------------------------------
std::vector<unsigned char> g_font_bytes;
// Keeps a pointer into g_font_bytes instead of a copy, so those bytes must stay unchanged for as
// long as glyphs are drawn.
stbtt_fontinfo g_font;
bool g_font_ok = false;

}  // namespace

// Coverage mask of the text fitted into w x h (centred); other styles letter
// with it too.
std::vector<float> TextMask(const std::string& text, int w, int h) {
  // Row-major, one value from 0 to 1 per pixel. Without a loaded font, or for empty text, the mask
  // stays all zero.
  std::vector<float> m(static_cast<size_t>(w) * h, 0.f);
  if (!g_font_ok || text.empty()) return m;
  float scale = stbtt_ScaleForPixelHeight(&g_font, static_cast<float>(h));
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&g_font, &ascent, &descent, &gap);
  // The width is the sum of the advances, without kerning. Each byte counts as one code point, and
  // the unsigned cast keeps bytes above 127 from turning negative.
  auto width_at = [&](float sc) {
    float x = 0;
    for (char ch : text) {
      int adv = 0, lsb = 0;
      stbtt_GetCodepointHMetrics(&g_font, static_cast<unsigned char>(ch), &adv, &lsb);
      x += adv * sc;
    }
    return x;
  };
  // Text is shrunk to fit but never enlarged: 140 px of text in a width of 100 gives 98 / 140 =
  // 0.7, while 60 px stays at 1. The inner max avoids dividing by zero.
  const float fit = std::min(1.f, (w * 0.98f) / std::max(1.f, width_at(scale)));
  scale *= fit;
  const float tw = width_at(scale);
  // The font's descent is negative, so subtracting it adds the part below the baseline.
  const float th = (ascent - descent) * scale;
  float x = (w - tw) / 2;
  const float base = (h - th) / 2 + ascent * scale;
  for (char ch : text) {
    const int cp = static_cast<unsigned char>(ch);
    int adv = 0, lsb = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetCodepointHMetrics(&g_font, cp, &adv, &lsb);
    stbtt_GetCodepointBitmapBox(&g_font, cp, scale, scale, &x0, &y0, &x1, &y1);
    const int gw = x1 - x0, gh = y1 - y0;
    // A space has an empty box: it draws nothing but still advances the pen.
    if (gw > 0 && gh > 0) {
      std::vector<unsigned char> g(static_cast<size_t>(gw) * gh);
      stbtt_MakeCodepointBitmap(&g_font, g.data(), gw, gh, gw, scale, scale, cp);
      const int ox = static_cast<int>(x) + x0, oy = static_cast<int>(base) + y0;
      for (int yy = 0; yy < gh; ++yy)
        for (int xx = 0; xx < gw; ++xx) {
          const int px = ox + xx, py = oy + yy;
          if (px < 0 || py < 0 || px >= w || py >= h) continue;
          float& d = m[static_cast<size_t>(py) * w + px];
          // Neighbouring glyph boxes can overlap; taking the maximum keeps one glyph's empty
          // pixels from erasing another.
          d = std::max(d, g[static_cast<size_t>(yy) * gw + xx] / 255.f);
        }
    }
    x += adv * scale;
  }
  return m;
}

namespace {

// Letters the text with an ink outline, both made from one mask. The mask is smaller than the
// frame by pad on each side, which leaves the outline room to grow.
void Text(Ctx& k) {
  const int w = k.c.W(), h = k.c.H();
  auto it = k.s.params.find("text");
  const std::string text = it == k.s.params.end() ? k.s.name : it->second;
  const int pad = static_cast<int>(std::ceil(k.ow * 1.5f));
  std::vector<float> inner = TextMask(text, w - 2 * pad, h - 2 * pad);
  // Reads the mask in frame coordinates and gives 0 outside it, so the outline search below may
  // step past the edges.
  auto M = [&](int x, int y) {
    x -= pad;
    y -= pad;
    if (x < 0 || y < 0 || x >= w - 2 * pad || y >= h - 2 * pad) return 0.f;
    return inner[static_cast<size_t>(y) * (w - 2 * pad) + x];
  };
  const int r = pad;
  const float bounce = std::sin(k.t * 2 * kPi);
  const float sweep = -0.3f * w + 1.6f * w * k.t;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // The outline is the strongest coverage within a disc of radius r: for r = 3, 29 of the 49
      // offsets count.
      float dil = 0;
      for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
          if (dx * dx + dy * dy <= r * r) dil = std::max(dil, M(x + dx, y + dy));
      k.c.Blend(x, y, Ink(), dil);
      const float m = M(x, y);
      if (m <= 0) continue;
      // Two-tone fill: the light step on the top half, a shine band that
      // sweeps across.
      Rgb f = y < h * (0.5f + 0.02f * bounce) ? LightOf(k.C(0)) : k.C(0);
      // The band leans right towards the top and needs a second colour.
      if (k.col.size() > 1 && std::fabs(x - sweep - (h - y) * 0.5f) < w * 0.05f) f = k.C(1);
      k.c.Blend(x, y, f, m);
    }
}

// A lit rounded plaque filling the frame.
void Plaque(Ctx& k) {
  const float w = k.w, h = k.h, o = k.line;
  Lit(k.c, RoundBox(o / 2, o / 2, w - o / 2, h - o / 2, std::min(w, h) * 0.25f), k.C(0), o,
      std::min(w, h) * 0.1f);
}

// A rounded push button; odd frames are pressed (shaded and lowered).
void Button(Ctx& k) {
  const float w = k.w, h = k.h, o = k.line;
  const bool pressed = k.frame % 2 == 1;
  const Rgb c = pressed ? ShadeOf(k.C(0)) : k.C(0);
  // Pressing lowers the top edge, glint and mark by one line width while the bottom edge stays
  // put.
  const float d = pressed ? o : 0;
  Lit(k.c, RoundBox(o / 2, o / 2 + d, w - o / 2, h - o / 2, std::min(w, h) * 0.3f), c, o,
      std::min(w, h) * 0.1f);
  Glint(k.c, w * 0.32f, h * 0.28f + d, w * 0.14f, h * 0.07f, 0.6f);
  if (k.col.size() > 1)
    Lit(k.c, Circle(w / 2, h / 2 + d, std::min(w, h) * 0.2f), k.C(1), k.fine,
        std::min(w, h) * 0.05f);
}

// The arrow rocks by up to 0.12 radians about its tip, the first vertex, so the pointed-at spot
// holds still.
void Pointer(Ctx& k) {
  const float w = k.w, h = k.h;
  const float tilt = 0.12f * std::sin(k.t * 2 * kPi);
  std::vector<P> arrow{{0.08f * w, 0.05f * h}, {0.9f * w, 0.55f * h},  {0.5f * w, 0.6f * h},
                       {0.72f * w, 0.92f * h}, {0.58f * w, 0.98f * h}, {0.36f * w, 0.66f * h},
                       {0.1f * w, 0.9f * h}};
  Lit(k.c, Rotate(Polygon(arrow), {0.08f * w, 0.05f * h}, tilt), k.C(0), k.line, 0.08f * w);
}

constexpr StyleRow kRows[] = {
    {"text", Text}, {"plaque", Plaque}, {"button", Button}, {"pointer", Pointer}};

}  // namespace

std::span<const StyleRow> UiStyles() { return kRows; }

// Call before drawing any text. A missing or unusable file returns false and leaves later text
// masks blank.
bool LoadLabelFont(const std::string& ttf_path) {
  std::ifstream in(ttf_path, std::ios::binary);
  g_font_bytes.assign(std::istreambuf_iterator<char>(in), {});
  // The empty check comes first because the calls after it read the data.
  g_font_ok = !g_font_bytes.empty() &&
              stbtt_InitFont(&g_font, g_font_bytes.data(),
                             stbtt_GetFontOffsetForIndex(g_font_bytes.data(), 0)) != 0;
  return g_font_ok;
}

}  // namespace painter
