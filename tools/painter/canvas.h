#pragma once
// A small RGBA canvas with anti-aliased signed-distance shapes: every shape is
// filled and outlined in the shared ink colour, which gives the flat-vector
// look of the game's art.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace painter {

struct Rgb {
  float r = 0, g = 0, b = 0;
};

inline Rgb Hex(uint32_t rgb) {
  return {((rgb >> 16) & 255) / 255.f, ((rgb >> 8) & 255) / 255.f, (rgb & 255) / 255.f};
}
inline Rgb Mix(Rgb a, Rgb b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
inline Rgb Lighter(Rgb a, float t) { return Mix(a, {1, 1, 1}, t); }
inline Rgb Darker(Rgb a, float t) { return Mix(a, {0, 0, 0}, t); }

struct P {
  float x = 0, y = 0;
};

// Signed distance: negative inside.
using Sdf = std::function<float(float, float)>;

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

  // Fills the shape, then draws an ink outline of the given width inside its
  // edge. alpha scales both.
  void Shape(const Sdf& d, Rgb fill, float outline, Rgb ink, float alpha = 1.f) {
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x) {
        const float v = d(x + 0.5f, y + 0.5f);
        if (v > 1.f) continue;
        const float cover = std::clamp(0.5f - v, 0.f, 1.f);
        if (outline <= 0) {
          Blend(x, y, fill, cover * alpha);
          continue;
        }
        // Inside the band [-outline, 0] ink, deeper the fill.
        const float inner = std::clamp(0.5f - (v + outline), 0.f, 1.f);
        Blend(x, y, ink, cover * alpha);
        Blend(x, y, fill, inner * alpha);
      }
  }

  // A soft glow: alpha falls from the centre to the radius.
  void Glow(float cx, float cy, float r, Rgb c, float alpha) {
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x) {
        const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) / r;
        if (d >= 1) continue;
        Blend(x, y, c, alpha * (1 - d) * (1 - d));
      }
  }

  // Copies into 8-bit straight-alpha RGBA.
  void ToRgba(std::vector<uint8_t>& out) const {
    out.resize(static_cast<size_t>(w_) * h_ * 4);
    for (size_t i = 0; i < static_cast<size_t>(w_) * h_; ++i) {
      const float a = px_[i * 4 + 3];
      for (int k = 0; k < 3; ++k) {
        const float v = a > 0 ? px_[i * 4 + k] / a : 0.f;
        out[i * 4 + k] = static_cast<uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
      }
      out[i * 4 + 3] = static_cast<uint8_t>(std::clamp(a, 0.f, 1.f) * 255.f + 0.5f);
    }
    Bleed(out);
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
  int w_, h_;
  std::vector<float> px_;  // premultiplied
};

// --- distance functions -----------------------------------------------------

inline Sdf Circle(float cx, float cy, float r) {
  return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}

inline Sdf Ellipse(float cx, float cy, float rx, float ry) {
  return [=](float x, float y) {
    const float nx = (x - cx) / rx, ny = (y - cy) / ry;
    const float k = std::hypot(nx, ny);
    return (k - 1.f) * std::min(rx, ry);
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

// A closed polygon (any winding, even-odd inside test).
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

inline Sdf Union(Sdf a, Sdf b) {
  return [=](float x, float y) { return std::min(a(x, y), b(x, y)); };
}
inline Sdf Subtract(Sdf a, Sdf b) {
  return [=](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}
inline Sdf Intersect(Sdf a, Sdf b) {
  return [=](float x, float y) { return std::max(a(x, y), b(x, y)); };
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
    const float a = a0 + static_cast<float>(M_PI) * i / n;
    p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return p;
}

}  // namespace painter
