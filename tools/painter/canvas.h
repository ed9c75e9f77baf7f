#pragma once
// A small RGBA canvas with anti-aliased signed-distance shapes: every shape is
// filled and outlined in the shared ink colour, which gives the flat-vector
// look of the game's art. The sprites and the level art both paint on it; a
// shape given its bounding box visits only the pixels inside it, so large
// pictures stay quick to paint.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace painter {

constexpr float kPi = 3.14159265f;

struct Rgb {
  float r = 0, g = 0, b = 0;
};

constexpr Rgb Hex(uint32_t rgb) {
  return {((rgb >> 16) & 255) / 255.f, ((rgb >> 8) & 255) / 255.f, (rgb & 255) / 255.f};
}
constexpr Rgb Mix(Rgb a, Rgb b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
constexpr Rgb Lighter(Rgb a, float t) { return Mix(a, {1, 1, 1}, t); }
constexpr Rgb Darker(Rgb a, float t) { return Mix(a, {0, 0, 0}, t); }

// The shared palette: the colours a sprite manifest names, and the ones the
// level art paints with, so tiles and sprites sit in one picture.
struct PaletteEntry {
  const char* name;
  uint32_t rgb;
};
inline constexpr PaletteEntry kPalette[] = {
    {"ink", 0x231c34},   {"white", 0xfbf8ef},  {"cream", 0xf4e3b5},  {"yellow", 0xffd93d},
    {"gold", 0xf2a516},  {"orange", 0xf26b1d}, {"red", 0xe0303a},    {"crimson", 0xa8183a},
    {"pink", 0xf77fbe},  {"purple", 0x8d4bd6}, {"violet", 0xb995f2}, {"blue", 0x2f6fe0},
    {"sky", 0x6cc6f5},   {"cyan", 0x4be3e0},   {"teal", 0x1c9e8f},   {"green", 0x2fb24a},
    {"lime", 0x9be34a},  {"leaf", 0x4f8a2b},   {"brown", 0x8a5530},  {"tan", 0xd5a06a},
    {"sand", 0xe8c77a},  {"grey", 0x9aa0ad},   {"slate", 0x4d5569},  {"black", 0x111111},
    {"glass", 0xc9eef7}, {"pure", 0xffffff},
};

// A palette colour by name; false for a name the palette lacks.
constexpr bool PaletteColour(std::string_view name, Rgb& out) {
  for (const auto& e : kPalette)
    if (name == e.name) {
      out = Hex(e.rgb);
      return true;
    }
  return false;
}

namespace pal {
// A colour the palette must have (a missing name stops the build).
consteval Rgb Named(std::string_view name) {
  Rgb c;
  if (!PaletteColour(name, c)) throw "no such palette colour";
  return c;
}
inline constexpr Rgb ink = Named("ink"), white = Named("white"), cream = Named("cream"),
                     yellow = Named("yellow"), gold = Named("gold"), orange = Named("orange"),
                     red = Named("red"), crimson = Named("crimson"), pink = Named("pink"),
                     purple = Named("purple"), violet = Named("violet"), blue = Named("blue"),
                     sky = Named("sky"), cyan = Named("cyan"), teal = Named("teal"),
                     green = Named("green"), lime = Named("lime"), leaf = Named("leaf"),
                     brown = Named("brown"), tan = Named("tan"), sand = Named("sand"),
                     grey = Named("grey"), slate = Named("slate"), black = Named("black"),
                     glass = Named("glass");
}  // namespace pal

// Deterministic hash noise in [0, 1).
inline float Hash(int x, int y, int seed) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               static_cast<uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xffffff) / 16777216.f;
}

// Smooth value noise; period (in lattice cells) wraps when > 0.
inline float Noise(float x, float y, int seed, int period = 0) {
  const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
  const float fx = x - ix, fy = y - iy;
  auto h = [&](int a, int b) {
    if (period > 0) {
      a = ((a % period) + period) % period;
      b = ((b % period) + period) % period;
    }
    return Hash(a, b, seed);
  };
  const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const float a = h(ix, iy) + (h(ix + 1, iy) - h(ix, iy)) * sx;
  const float b = h(ix, iy + 1) + (h(ix + 1, iy + 1) - h(ix, iy + 1)) * sx;
  return a + (b - a) * sy;
}

struct P {
  float x = 0, y = 0;
};

// Signed distance: negative inside.
using Sdf = std::function<float(float, float)>;

struct Box {
  float x0, y0, x1, y1;
};

class Canvas {
 public:
  Canvas(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w) * h * 4, 0.f) {}
  int W() const { return w_; }
  int H() const { return h_; }

  // Premultiplied "over" of a colour with coverage a at a pixel.
  void Blend(int x, int y, Rgb c, float a) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_ || a <= 0) return;
    float* p = &px_[(static_cast<size_t>(y) * w_ + x) * 4];
    a = std::min(a, 1.f);
    p[0] = c.r * a + p[0] * (1 - a);
    p[1] = c.g * a + p[1] * (1 - a);
    p[2] = c.b * a + p[2] * (1 - a);
    p[3] = a + p[3] * (1 - a);
  }
  // Straight colour of a pixel (black where empty) and its alpha.
  Rgb At(int x, int y) const {
    x = std::clamp(x, 0, w_ - 1);
    y = std::clamp(y, 0, h_ - 1);
    const float* p = &px_[(static_cast<size_t>(y) * w_ + x) * 4];
    return p[3] > 0 ? Rgb{p[0] / p[3], p[1] / p[3], p[2] / p[3]} : Rgb{};
  }
  float AlphaAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return 0;
    return px_[(static_cast<size_t>(y) * w_ + x) * 4 + 3];
  }

  // Fills the shape, then an ink outline of the given width inside its edge;
  // alpha scales both. Only pixels inside the box (and a 2-pixel margin) are
  // visited.
  void Shape(const Sdf& d, Box b, Rgb fill, float outline, Rgb ink = pal::ink, float alpha = 1.f) {
    outline *= zoom_;
    InBox(b, [&](int x, int y) {
      const float v = d((x + 0.5f) / zoom_, (y + 0.5f) / zoom_) * zoom_;
      if (v > 1.f) return;
      const float cover = std::clamp(0.5f - v, 0.f, 1.f);
      if (outline <= 0) {
        Blend(x, y, fill, cover * alpha);
        return;
      }
      // Inside the band [-outline, 0] ink, deeper the fill.
      const float inner = std::clamp(0.5f - (v + outline), 0.f, 1.f);
      Blend(x, y, ink, cover * alpha);
      Blend(x, y, fill, inner * alpha);
    });
  }
  // The same over the whole canvas.
  void Shape(const Sdf& d, Rgb fill, float outline, Rgb ink, float alpha = 1.f) {
    Shape(d, Box{0, 0, w_ / zoom_, h_ / zoom_}, fill, outline, ink, alpha);
  }

  // Shapes and erasing take their coordinates and widths in units of zoom
  // pixels (1 unless set): a picture laid out for a small frame fills a
  // bigger canvas, drawn as finely as the canvas allows.
  void SetZoom(float zoom) { zoom_ = zoom; }

  // Clears what lies under the shape (anti-aliased at its edge), so a layer
  // drawn underneath shows through.
  void Erase(const Sdf& d, Box b) {
    InBox(b, [&](int x, int y) {
      const float v = d((x + 0.5f) / zoom_, (y + 0.5f) / zoom_) * zoom_;
      const float keep = 1 - std::clamp(0.5f - v, 0.f, 1.f);
      float* p = &px_[(static_cast<size_t>(y) * w_ + x) * 4];
      for (int k = 0; k < 4; ++k) p[k] *= keep;
    });
  }

  // Pixel-exact rectangle [x0, x1) x [y0, y1).
  void Rect(int x0, int y0, int x1, int y1, Rgb c, float a = 1.f) {
    for (int y = std::max(0, y0); y < std::min(h_, y1); ++y)
      for (int x = std::max(0, x0); x < std::min(w_, x1); ++x) Blend(x, y, c, a);
  }

  // Every pixel from a function giving colour and coverage.
  void Paint(const std::function<void(int, int, Rgb&, float&)>& f) {
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x) {
        Rgb c;
        float a = 0;
        f(x, y, c, a);
        Blend(x, y, c, a);
      }
  }

  // A soft glow: alpha falls from the centre to the radius.
  void Glow(float cx, float cy, float r, Rgb c, float alpha) {
    for (int y = std::max(0, int(cy - r)); y < std::min(h_, int(cy + r) + 1); ++y)
      for (int x = std::max(0, int(cx - r)); x < std::min(w_, int(cx + r) + 1); ++x) {
        const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) / r;
        if (d >= 1) continue;
        Blend(x, y, c, alpha * (1 - d) * (1 - d));
      }
  }

  // Copies another canvas in with its top-left corner at (dx, dy), replacing
  // what lies there.
  void Put(const Canvas& src, int dx, int dy) {
    for (int y = 0; y < src.h_; ++y)
      for (int x = 0; x < src.w_; ++x) {
        const int tx = dx + x, ty = dy + y;
        if (tx < 0 || ty < 0 || tx >= w_ || ty >= h_) continue;
        for (int k = 0; k < 4; ++k)
          px_[(static_cast<size_t>(ty) * w_ + tx) * 4 + k] =
              src.px_[(static_cast<size_t>(y) * src.w_ + x) * 4 + k];
      }
  }

  // Every pixel fully opaque (for tiles that are drawn with blending off).
  void MakeOpaque(Rgb under) {
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x) {
        float* p = &px_[(static_cast<size_t>(y) * w_ + x) * 4];
        const float a = std::min(p[3], 1.f);
        p[0] += under.r * (1 - a);
        p[1] += under.g * (1 - a);
        p[2] += under.b * (1 - a);
        p[3] = 1;
      }
  }

  // 8-bit straight-alpha RGBA.
  std::vector<uint8_t> ToRgba() const {
    std::vector<uint8_t> out(static_cast<size_t>(w_) * h_ * 4);
    for (size_t i = 0; i < static_cast<size_t>(w_) * h_; ++i) {
      const float a = std::clamp(px_[i * 4 + 3], 0.f, 1.f);
      for (int k = 0; k < 3; ++k) {
        const float v = a > 0 ? px_[i * 4 + k] / a : 0.f;
        out[i * 4 + k] = static_cast<uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
      }
      out[i * 4 + 3] = static_cast<uint8_t>(a * 255.f + 0.5f);
    }
    return out;
  }

  // Clear pixels take the colour of a coloured neighbour, so linear filtering
  // does not darken the edges of a shape.
  void Bleed(std::vector<uint8_t>& px) const {
    for (int pass = 0; pass < 2; ++pass) {
      std::vector<uint8_t> src = px;
      for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
          uint8_t* p = &px[(static_cast<size_t>(y) * w_ + x) * 4];
          if (p[3] != 0 || p[0] || p[1] || p[2]) continue;
          int n = 0, r = 0, g = 0, b = 0;
          for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
              const int nx = x + dx, ny = y + dy;
              if (nx < 0 || ny < 0 || nx >= w_ || ny >= h_) continue;
              const uint8_t* q = &src[(static_cast<size_t>(ny) * w_ + nx) * 4];
              if (q[3] == 0 && !q[0] && !q[1] && !q[2]) continue;
              r += q[0];
              g += q[1];
              b += q[2];
              ++n;
            }
          if (n == 0) continue;
          p[0] = static_cast<uint8_t>(r / n);
          p[1] = static_cast<uint8_t>(g / n);
          p[2] = static_cast<uint8_t>(b / n);
        }
    }
  }

 private:
  // Visits the pixels of the box and a 2-pixel margin that lie on the canvas.
  template <typename F>
  void InBox(Box b, F visit) {
    b = {b.x0 * zoom_, b.y0 * zoom_, b.x1 * zoom_, b.y1 * zoom_};
    const int x0 = std::max(0, static_cast<int>(std::floor(b.x0 - 2)));
    const int y0 = std::max(0, static_cast<int>(std::floor(b.y0 - 2)));
    const int x1 = std::min(w_, static_cast<int>(std::ceil(b.x1 + 2)));
    const int y1 = std::min(h_, static_cast<int>(std::ceil(b.y1 + 2)));
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) visit(x, y);
  }

  int w_, h_;
  float zoom_ = 1;
  std::vector<float> px_;  // premultiplied
};

// --- distance functions -----------------------------------------------------

inline Sdf Circle(float cx, float cy, float r) {
  return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}
inline Box CircleBox(float cx, float cy, float r) { return {cx - r, cy - r, cx + r, cy + r}; }

inline Sdf Ellipse(float cx, float cy, float rx, float ry) {
  return [=](float x, float y) {
    const float nx = (x - cx) / rx, ny = (y - cy) / ry;
    return (std::hypot(nx, ny) - 1.f) * std::min(rx, ry);
  };
}

inline Sdf RoundBox(float x0, float y0, float x1, float y1, float r) {
  const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
  const float hx = (x1 - x0) / 2 - r, hy = (y1 - y0) / 2 - r;
  return [=](float x, float y) {
    const float qx = std::fabs(x - cx) - hx, qy = std::fabs(y - cy) - hy;
    const float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
    return std::hypot(ox, oy) + std::min(std::max(qx, qy), 0.f) - r;
  };
}

inline Sdf Capsule(P a, P b, float r) {
  return [=](float x, float y) {
    const float bx = b.x - a.x, by = b.y - a.y;
    const float len2 = bx * bx + by * by;
    float t = len2 > 0 ? ((x - a.x) * bx + (y - a.y) * by) / len2 : 0;
    t = std::clamp(t, 0.f, 1.f);
    return std::hypot(x - a.x - bx * t, y - a.y - by * t) - r;
  };
}
inline Box CapsuleBox(P a, P b, float r) {
  return {std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r,
          std::max(a.y, b.y) + r};
}

// A closed polygon (even-odd inside test).
inline Sdf Polygon(std::vector<P> pts) {
  return [pts = std::move(pts)](float x, float y) {
    float d = 1e9f;
    bool inside = false;
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
      const P a = pts[j], b = pts[i];
      const float ex = b.x - a.x, ey = b.y - a.y;
      const float len2 = ex * ex + ey * ey;
      float t = len2 > 0 ? ((x - a.x) * ex + (y - a.y) * ey) / len2 : 0;
      t = std::clamp(t, 0.f, 1.f);
      d = std::min(d, std::hypot(x - a.x - ex * t, y - a.y - ey * t));
      if ((a.y > y) != (b.y > y) && x < a.x + (y - a.y) * ex / ey) inside = !inside;
    }
    return inside ? -d : d;
  };
}
inline Box PolyBox(const std::vector<P>& pts) {
  Box b{1e9f, 1e9f, -1e9f, -1e9f};
  for (const P& p : pts) {
    b.x0 = std::min(b.x0, p.x);
    b.y0 = std::min(b.y0, p.y);
    b.x1 = std::max(b.x1, p.x);
    b.y1 = std::max(b.y1, p.y);
  }
  return b;
}

inline Sdf Union(Sdf a, Sdf b) {
  return [=](float x, float y) { return std::min(a(x, y), b(x, y)); };
}
inline Sdf Intersect(Sdf a, Sdf b) {
  return [=](float x, float y) { return std::max(a(x, y), b(x, y)); };
}
inline Sdf Subtract(Sdf a, Sdf b) {
  return [=](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}

// Two shapes melted into one where they meet, over about k pixels: the
// parts of a figure join without a seam in their outline.
inline Sdf SmoothUnion(Sdf a, Sdf b, float k) {
  return [=](float x, float y) {
    const float da = a(x, y), db = b(x, y);
    const float h = std::clamp(0.5f + 0.5f * (db - da) / k, 0.f, 1.f);
    return db + (da - db) * h - k * h * (1 - h);
  };
}

// A capsule whose radius runs from ra at a to rb at b (a limb, a tail).
inline Sdf Taper(P a, float ra, P b, float rb) {
  return [=](float x, float y) {
    const float bax = b.x - a.x, bay = b.y - a.y;
    const float l2 = bax * bax + bay * bay;
    if (l2 < 1e-6f) return std::hypot(x - a.x, y - a.y) - std::max(ra, rb);
    const float rr = ra - rb, a2 = l2 - rr * rr, il2 = 1 / l2;
    const float pax = x - a.x, pay = y - a.y;
    const float yy = pax * bax + pay * bay, z = yy - l2;
    const float qx = pax * l2 - bax * yy, qy = pay * l2 - bay * yy;
    const float x2 = qx * qx + qy * qy, y2 = yy * yy * l2, z2 = z * z * l2;
    const float k = (rr > 0 ? 1.f : rr < 0 ? -1.f : 0.f) * rr * rr * x2;
    if ((z > 0 ? 1.f : z < 0 ? -1.f : 0.f) * a2 * z2 > k) return std::sqrt(x2 + z2) * il2 - rb;
    if ((yy > 0 ? 1.f : yy < 0 ? -1.f : 0.f) * a2 * y2 < k) return std::sqrt(x2 + y2) * il2 - ra;
    return (std::sqrt(x2 * a2 * il2) + yy * rr) * il2 - ra;
  };
}

// The shape moved by (dx, dy), and grown by d pixels all round (shrunk when
// d < 0).
inline Sdf Moved(Sdf s, float dx, float dy) {
  return [=](float x, float y) { return s(x - dx, y - dy); };
}
inline Sdf Grown(Sdf s, float d) {
  return [=](float x, float y) { return s(x, y) - d; };
}

// The shape turned by angle (radians, counterclockwise on screen) about c.
inline Sdf Rotate(Sdf s, P c, float angle) {
  const float ca = std::cos(angle), sa = std::sin(angle);
  return [=](float x, float y) {
    const float dx = x - c.x, dy = y - c.y;
    // Screen y grows downward: counterclockwise on screen is clockwise in math.
    return s(c.x + dx * ca - dy * sa, c.y + dx * sa + dy * ca);
  };
}

// A regular star or polygon: n points, outer and inner radius, start angle.
inline std::vector<P> StarPoints(float cx, float cy, int n, float ro, float ri, float a0) {
  std::vector<P> p;
  for (int i = 0; i < n * 2; ++i) {
    const float r = (i % 2 == 0) ? ro : ri;
    const float a = a0 + kPi * i / n;
    p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return p;
}

// Convenience: a shape with its own box, outlined in ink.
inline void Disc(Canvas& c, float cx, float cy, float r, Rgb fill, float outline = 1.5f,
                 float alpha = 1.f) {
  c.Shape(Circle(cx, cy, r), CircleBox(cx, cy, r), fill, outline, pal::ink, alpha);
}
inline void RBox(Canvas& c, float x0, float y0, float x1, float y1, float r, Rgb fill,
                 float outline = 1.5f, float alpha = 1.f) {
  c.Shape(RoundBox(x0, y0, x1, y1, r), {x0, y0, x1, y1}, fill, outline, pal::ink, alpha);
}
inline void Poly(Canvas& c, std::vector<P> pts, Rgb fill, float outline = 1.5f, float alpha = 1.f) {
  const Box b = PolyBox(pts);
  c.Shape(Polygon(std::move(pts)), b, fill, outline, pal::ink, alpha);
}
inline void Stick(Canvas& c, P a, P b, float r, Rgb fill, float outline = 1.f, float alpha = 1.f) {
  c.Shape(Capsule(a, b, r), CapsuleBox(a, b, r), fill, outline, pal::ink, alpha);
}

}  // namespace painter
