#include "styles.h"

#include <stb_truetype.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>

namespace painter {

namespace {

struct Ctx {
  Canvas& c;
  const SpriteLine& s;
  int frame;
  float t;  // frame / frames, 0..1
  float w, h, ow;
  std::vector<Rgb> col;
  Rgb C(size_t i) const { return col[std::min(i, col.size() - 1)]; }
};

// --- label font ---------------------------------------------------------------
std::vector<unsigned char> g_font_bytes;
stbtt_fontinfo g_font;
bool g_font_ok = false;

// Coverage mask of the text fitted into w x h (centred).
std::vector<float> TextMask(const std::string& text, int w, int h) {
  std::vector<float> m(static_cast<size_t>(w) * h, 0.f);
  if (!g_font_ok || text.empty()) return m;
  float scale = stbtt_ScaleForPixelHeight(&g_font, static_cast<float>(h));
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&g_font, &ascent, &descent, &gap);
  auto width_at = [&](float sc) {
    float x = 0;
    for (char ch : text) {
      int adv = 0, lsb = 0;
      stbtt_GetCodepointHMetrics(&g_font, static_cast<unsigned char>(ch), &adv, &lsb);
      x += adv * sc;
    }
    return x;
  };
  const float fit = std::min(1.f, (w * 0.98f) / std::max(1.f, width_at(scale)));
  scale *= fit;
  const float tw = width_at(scale);
  const float th = (ascent - descent) * scale;
  float x = (w - tw) / 2;
  const float base = (h - th) / 2 + ascent * scale;
  for (char ch : text) {
    const int cp = static_cast<unsigned char>(ch);
    int adv = 0, lsb = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetCodepointHMetrics(&g_font, cp, &adv, &lsb);
    stbtt_GetCodepointBitmapBox(&g_font, cp, scale, scale, &x0, &y0, &x1, &y1);
    const int gw = x1 - x0, gh = y1 - y0;
    if (gw > 0 && gh > 0) {
      std::vector<unsigned char> g(static_cast<size_t>(gw) * gh);
      stbtt_MakeCodepointBitmap(&g_font, g.data(), gw, gh, gw, scale, scale, cp);
      const int ox = static_cast<int>(x) + x0, oy = static_cast<int>(base) + y0;
      for (int yy = 0; yy < gh; ++yy)
        for (int xx = 0; xx < gw; ++xx) {
          const int px = ox + xx, py = oy + yy;
          if (px < 0 || py < 0 || px >= w || py >= h) continue;
          float& d = m[static_cast<size_t>(py) * w + px];
          d = std::max(d, g[static_cast<size_t>(yy) * gw + xx] / 255.f);
        }
    }
    x += adv * scale;
  }
  return m;
}

// --- styles -------------------------------------------------------------------

void Solid(Ctx& k) {
  k.c.Shape([](float, float) { return -100.f; }, k.C(0), 0, Ink());
}

void Marker(Ctx& k) {
  const float o = k.ow;
  k.c.Shape(Subtract(RoundBox(0, 0, k.w, k.h, 0), RoundBox(o, o, k.w - o, k.h - o, 0)), k.C(0), 0,
            Ink());
  k.c.Shape(Capsule({o, o}, {k.w - o, k.h - o}, o / 2), k.C(0), 0, Ink());
  k.c.Shape(Capsule({k.w - o, o}, {o, k.h - o}, o / 2), k.C(0), 0, Ink());
}

void Gem(Ctx& k) {
  const float w = k.w, h = k.h;
  const Rgb c = k.C(0);
  std::vector<P> body{{0.3f * w, 0.14f * h},
                      {0.7f * w, 0.14f * h},
                      {0.93f * w, 0.4f * h},
                      {0.5f * w, 0.92f * h},
                      {0.07f * w, 0.4f * h}};
  k.c.Shape(Polygon(body), c, k.ow, Ink());
  // Facets: a light crown and a dark side.
  k.c.Shape(Polygon({{0.32f * w, 0.2f * h},
                     {0.68f * w, 0.2f * h},
                     {0.84f * w, 0.4f * h},
                     {0.16f * w, 0.4f * h}}),
            Lighter(c, 0.45f), 0, Ink());
  k.c.Shape(Polygon({{0.5f * w, 0.84f * h}, {0.8f * w, 0.44f * h}, {0.6f * w, 0.44f * h}}),
            Darker(c, 0.3f), 0, Ink());
  // A glint that travels across the gem.
  const float gx = 0.2f * w + 0.6f * w * k.t;
  const float gs = std::min(w, h) * (0.1f + 0.06f * std::sin(k.t * 2 * kPi));
  k.c.Shape(Polygon(StarPoints(gx, 0.32f * h, 4, gs, gs * 0.3f, 0)), Hex(0xffffff), 0, Ink());
}

void Coin(Ctx& k) {
  const float w = k.w, h = k.h;
  const Rgb c = k.C(0);
  const float turn = std::cos(k.t * 2 * kPi);
  const float rx = std::max(0.12f, std::fabs(turn)) * (w / 2 - k.ow);
  const float ry = h / 2 - k.ow;
  k.c.Shape(Ellipse(w / 2, h / 2, rx, ry), Darker(c, 0.15f), k.ow, Ink());
  k.c.Shape(Ellipse(w / 2, h / 2, rx * 0.7f, ry * 0.7f), Lighter(c, 0.25f), 0, Ink());
  if (std::fabs(turn) > 0.45f) {
    const float r = std::min(rx, ry) * 0.45f;
    k.c.Shape(Polygon(StarPoints(w / 2, h / 2, 5, r, r * 0.45f, -kPi / 2)), c, k.ow * 0.6f,
              Darker(c, 0.5f));
  }
}

void Star(Ctx& k) {
  const float w = k.w, h = k.h;
  const float r = (std::min(w, h) / 2 - k.ow) * (0.92f + 0.08f * std::sin(k.t * 2 * kPi));
  const float a = -kPi / 2 + k.t * 2 * kPi / 5;
  k.c.Shape(Polygon(StarPoints(w / 2, h / 2, 5, r, r * 0.48f, a)), k.C(0), k.ow, Ink());
  k.c.Shape(Polygon(StarPoints(w / 2, h / 2, 5, r * 0.55f, r * 0.26f, a)), Lighter(k.C(0), 0.4f), 0,
            Ink());
}

void Heart(Ctx& k) {
  const float w = k.w, h = k.h;
  const float s = 0.9f + 0.08f * std::sin(k.t * 2 * kPi);
  const float cx = w / 2, cy = h / 2;
  auto X = [&](float v) { return cx + (v - 0.5f) * w * s; };
  auto Y = [&](float v) { return cy + (v - 0.5f) * h * s; };
  const float r = 0.24f * w * s;
  Sdf heart = Union(Union(Circle(X(0.3f), Y(0.35f), r), Circle(X(0.7f), Y(0.35f), r)),
                    Polygon({{X(0.08f), Y(0.45f)}, {X(0.92f), Y(0.45f)}, {X(0.5f), Y(0.92f)}}));
  k.c.Shape(heart, k.C(0), k.ow, Ink());
  k.c.Shape(Ellipse(X(0.3f), Y(0.32f), r * 0.35f, r * 0.22f), Lighter(k.C(0), 0.6f), 0, Ink());
}

void Hourglass(Ctx& k) {
  const float w = k.w, h = k.h, o = k.ow;
  const Rgb wood = k.C(0), sand = k.C(1);
  const float top = 0.16f * h, bot = 0.84f * h, mid = h / 2;
  Sdf glass =
      Union(Polygon({{0.2f * w, top}, {0.8f * w, top}, {0.54f * w, mid}, {0.46f * w, mid}}),
            Polygon({{0.46f * w, mid}, {0.54f * w, mid}, {0.8f * w, bot}, {0.2f * w, bot}}));
  k.c.Shape(glass, Hex(0xc9eef7), o, Ink());
  // Sand runs from the top bulb to the bottom one over the frames.
  const float left = 1.f - k.t;
  const float ty = mid - (mid - top - o) * left;
  k.c.Shape(Intersect(glass, [=](float, float y) { return std::max(ty - y, y - mid); }), sand, 0,
            Ink());
  const float by = bot - (bot - mid) * 0.85f * k.t;
  k.c.Shape(Intersect(glass, [=](float, float y) { return by - y; }), sand, 0, Ink());
  if (k.t > 0 && k.t < 1) k.c.Shape(Capsule({w / 2, mid}, {w / 2, by}, o * 0.4f), sand, 0, Ink());
  k.c.Shape(RoundBox(0.1f * w, 0.04f * h, 0.9f * w, top + o, o), wood, o, Ink());
  k.c.Shape(RoundBox(0.1f * w, bot - o, 0.9f * w, 0.96f * h, o), wood, o, Ink());
}

void Pointer(Ctx& k) {
  const float w = k.w, h = k.h;
  const float tilt = 0.12f * std::sin(k.t * 2 * kPi);
  std::vector<P> arrow{{0.08f * w, 0.05f * h}, {0.9f * w, 0.55f * h},  {0.5f * w, 0.6f * h},
                       {0.72f * w, 0.92f * h}, {0.58f * w, 0.98f * h}, {0.36f * w, 0.66f * h},
                       {0.1f * w, 0.9f * h}};
  k.c.Shape(Rotate(Polygon(arrow), {0.08f * w, 0.05f * h}, tilt), k.C(0), k.ow, Ink());
  k.c.Shape(Rotate(Polygon({{0.16f * w, 0.18f * h}, {0.5f * w, 0.42f * h}, {0.18f * w, 0.5f * h}}),
                   {0.08f * w, 0.05f * h}, tilt),
            Lighter(k.C(0), 0.5f), 0, Ink());
}

void Ball(Ctx& k) {
  const float w = k.w, h = k.h;
  const float r = std::min(w, h) / 2 - k.ow;
  const P c{w / 2, h / 2};
  Sdf ball = Circle(c.x, c.y, r);
  k.c.Shape(ball, k.C(0), k.ow, Ink());
  const float a = k.t * 2 * kPi / 5;
  const Rgb patch = k.col.size() > 1 ? k.C(1) : Ink();
  k.c.Shape(Polygon(StarPoints(c.x, c.y, 5, r * 0.36f, r * 0.36f * 0.81f, a)), patch, 0, Ink());
  for (int i = 0; i < 5; ++i) {
    const float b = a + kPi / 5 + i * 2 * kPi / 5;
    const float px = c.x + std::cos(b) * r * 0.95f, py = c.y + std::sin(b) * r * 0.95f;
    k.c.Shape(Intersect(ball, Polygon(StarPoints(px, py, 5, r * 0.3f, r * 0.3f * 0.81f, b))), patch,
              0, Ink());
  }
  k.c.Shape(Ellipse(c.x - r * 0.35f, c.y - r * 0.45f, r * 0.22f, r * 0.12f), Hex(0xffffff), 0,
            Ink(), 0.6f);
}

void Spark(Ctx& k) {
  const float w = k.w, h = k.h;
  const float r = std::min(w, h) / 2;
  k.c.Glow(w / 2, h / 2, r, k.C(0), 0.9f);
  const float a = k.t * kPi / 2;
  const float s = r * (0.8f + 0.2f * std::sin(k.t * 2 * kPi));
  k.c.Shape(Polygon(StarPoints(w / 2, h / 2, 4, s, s * 0.18f, a)), Lighter(k.C(0), 0.7f), 0, Ink());
}

void Dino(Ctx& k) {
  const float w = k.w, h = k.h, o = k.ow;
  const Rgb body = k.C(0), belly = k.col.size() > 1 ? k.C(1) : Lighter(body, 0.5f);
  const float ph = k.t * 2 * kPi;
  const float bob = std::fabs(std::sin(ph)) * h * 0.03f;
  auto X = [&](float v) { return v * w; };
  auto Y = [&](float v) { return v * h - bob; };
  // Legs swing in opposite phase.
  for (int leg = 0; leg < 2; ++leg) {
    const float sw = std::sin(ph + leg * kPi) * 0.12f;
    const Rgb lc = leg == 0 ? Darker(body, 0.25f) : body;
    k.c.Shape(Capsule({X(0.42f + leg * 0.14f), Y(0.66f)},
                      {X(0.42f + leg * 0.14f + sw), h - o - w * 0.07f}, w * 0.07f),
              lc, o, Ink());
  }
  // Tail, body, head.
  k.c.Shape(
      Polygon(
          {{X(0.3f), Y(0.46f)}, {X(0.02f), Y(0.62f + 0.04f * std::sin(ph))}, {X(0.34f), Y(0.66f)}}),
      body, o, Ink());
  k.c.Shape(Ellipse(X(0.48f), Y(0.56f), w * 0.24f, h * 0.17f), body, o, Ink());
  k.c.Shape(Ellipse(X(0.52f), Y(0.63f), w * 0.14f, h * 0.08f), belly, 0, Ink());
  // Back plates.
  for (int i = 0; i < 3; ++i) {
    const float px = 0.34f + i * 0.1f;
    k.c.Shape(Polygon({{X(px - 0.05f), Y(0.43f)}, {X(px), Y(0.32f)}, {X(px + 0.05f), Y(0.43f)}}),
              k.col.size() > 2 ? k.C(2) : Hex(0xf26b1d), o * 0.8f, Ink());
  }
  k.c.Shape(Union(Circle(X(0.74f), Y(0.34f), w * 0.15f),
                  RoundBox(X(0.74f), Y(0.3f), X(0.97f), Y(0.46f), w * 0.06f)),
            body, o, Ink());
  k.c.Shape(Circle(X(0.78f), Y(0.3f), w * 0.055f), Hex(0xffffff), o * 0.6f, Ink());
  k.c.Shape(Circle(X(0.795f), Y(0.3f), w * 0.025f), Ink(), 0, Ink());
  k.c.Shape(Capsule({X(0.86f), Y(0.42f)}, {X(0.94f), Y(0.41f)}, o * 0.4f), Ink(), 0, Ink());
}

void Text(Ctx& k) {
  const int w = k.c.W(), h = k.c.H();
  auto it = k.s.params.find("text");
  const std::string text = it == k.s.params.end() ? k.s.name : it->second;
  const int pad = static_cast<int>(std::ceil(k.ow * 1.5f));
  std::vector<float> inner = TextMask(text, w - 2 * pad, h - 2 * pad);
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
      float dil = 0;
      for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
          if (dx * dx + dy * dy <= r * r) dil = std::max(dil, M(x + dx, y + dy));
      k.c.Blend(x, y, Ink(), dil);
      const float m = M(x, y);
      if (m <= 0) continue;
      // Two-tone fill: a lighter top half, a shine band that sweeps across.
      Rgb f = y < h * (0.5f + 0.02f * bounce) ? Lighter(k.C(0), 0.25f) : k.C(0);
      if (k.col.size() > 1 && std::fabs(x - sweep - (h - y) * 0.5f) < w * 0.05f) f = k.C(1);
      k.c.Blend(x, y, f, m);
    }
}

void Plaque(Ctx& k) {
  const float w = k.w, h = k.h, o = k.ow;
  k.c.Shape(RoundBox(o / 2, o / 2, w - o / 2, h - o / 2, std::min(w, h) * 0.25f), k.C(0), o, Ink());
  k.c.Shape(RoundBox(o * 2.5f, o * 2.5f, w - o * 2.5f, h * 0.45f, std::min(w, h) * 0.15f),
            Lighter(k.C(0), 0.3f), 0, Ink());
}

void Button(Ctx& k) {
  const float w = k.w, h = k.h, o = k.ow;
  const bool pressed = k.frame % 2 == 1;
  const Rgb c = pressed ? Darker(k.C(0), 0.2f) : k.C(0);
  const float d = pressed ? o : 0;
  k.c.Shape(RoundBox(o / 2, o / 2 + d, w - o / 2, h - o / 2, std::min(w, h) * 0.3f), c, o, Ink());
  k.c.Shape(Ellipse(w * 0.35f, h * 0.3f + d, w * 0.18f, h * 0.08f), Lighter(c, 0.5f), 0, Ink());
  if (k.col.size() > 1)
    k.c.Shape(Circle(w / 2, h / 2 + d, std::min(w, h) * 0.2f), k.C(1), o, Ink());
}

void Blob(Ctx& k) {
  const float w = k.w, h = k.h, o = k.ow;
  const float sq = std::sin(k.t * 2 * kPi);
  const float rx = (w / 2 - o) * (0.9f + 0.1f * sq), ry = (h / 2 - o) * (0.9f - 0.1f * sq);
  const float cy = h - o - ry;
  k.c.Shape(Ellipse(w / 2, cy, rx, ry), k.C(0), o, Ink());
  k.c.Shape(Ellipse(w / 2, cy + ry * 0.35f, rx * 0.6f, ry * 0.4f), Lighter(k.C(0), 0.4f), 0, Ink());
  for (int e = -1; e <= 1; e += 2) {
    k.c.Shape(Circle(w / 2 + e * rx * 0.35f, cy - ry * 0.25f, rx * 0.18f), Hex(0xffffff), o * 0.6f,
              Ink());
    k.c.Shape(Circle(w / 2 + e * rx * 0.35f, cy - ry * 0.22f, rx * 0.08f), Ink(), 0, Ink());
  }
}

void Mist(Ctx& k) {
  const float w = k.w, h = k.h;
  for (int i = 0; i < 7; ++i) {
    const float cx = w * (0.08f + 0.14f * i);
    const float cy = h * (0.55f + 0.15f * std::sin(i * 1.7f + k.t * 2 * kPi));
    k.c.Glow(cx, cy, h * 0.45f, k.C(0), 0.5f);
  }
}

void Rays(Ctx& k) {
  const float w = k.w, h = k.h;
  const float r = std::min(w, h) / 2;
  const int n = 8;
  for (int i = 0; i < n; ++i) {
    const float a = i * 2 * kPi / n + k.t * 2 * kPi / n;
    const float a1 = a - 0.12f, a2 = a + 0.12f;
    Sdf wedge = Polygon({{w / 2, h / 2},
                         {w / 2 + std::cos(a1) * r, h / 2 + std::sin(a1) * r},
                         {w / 2 + std::cos(a2) * r, h / 2 + std::sin(a2) * r}});
    k.c.Shape(Intersect(wedge, Circle(w / 2, h / 2, r * 0.98f)), k.C(0), 0, Ink(), 0.55f);
  }
  k.c.Glow(w / 2, h / 2, r * 0.6f, k.C(0), 0.8f);
}

// The hero: a small dinosaur facing right, one pose per frame of the shared
// 20-frame layout (run 0-5, run with eyes shut 6-11, hurt 12, skid 13, long
// fall 14-15, fall 16, idle fidget 17-18, rise 19). layer= picks what is
// painted: body (the default), shorts, shirt, stripes (white kit layers that
// the game tints) or white (a flat silhouette). extra= adds a skin's mark.
struct HeroPose {
  float bob = 0, lean = 0;  // px up, radians (negative leans back)
  float swing[2] = {0, 0};  // foot x offsets of the far and near leg
  float lift[2] = {0, 0};   // foot lifts
  float arm = 0, arm_up = 0, tail = 0, head_up = 0;
  bool shut = false, hurt = false;
};

HeroPose PoseOf(int frame) {
  HeroPose p;
  if (frame < 12) {
    const float ph = static_cast<float>(frame % 6) / 6.f * 2 * kPi;
    for (int leg = 0; leg < 2; ++leg) {
      const float s = std::sin(ph + leg * kPi);
      p.swing[leg] = 7 * s;
      p.lift[leg] = std::max(0.f, std::cos(ph + leg * kPi)) * 5;
    }
    p.bob = std::fabs(std::sin(ph)) * 2;
    p.lean = 0.08f + 0.06f * std::cos(ph);  // forward, rocking with the stride
    p.arm = -3 * std::sin(ph);
    p.tail = 2 * std::sin(ph);
    p.shut = frame >= 6;
  } else if (frame == 12) {
    p.lean = -0.3f, p.swing[0] = -4, p.swing[1] = 5, p.arm_up = 6, p.hurt = true;
  } else if (frame == 13) {
    p.lean = -0.4f, p.swing[0] = 5, p.swing[1] = 10, p.arm = 4, p.tail = -3;
  } else if (frame == 14 || frame == 15) {
    const float f = frame == 14 ? 1.f : -1.f;
    p.swing[0] = -6 * f, p.swing[1] = 6 * f, p.lift[0] = 3, p.lift[1] = 1, p.arm_up = 9;
    p.tail = 4 * f, p.head_up = 2, p.arm = 2 * f;
  } else if (frame == 16) {
    p.swing[0] = -3, p.swing[1] = 3, p.arm_up = 4, p.tail = -2;
  } else if (frame == 17 || frame == 18) {
    const float f = frame == 17 ? 1.f : -1.f;
    p.head_up = 3, p.tail = 4 * f, p.shut = frame == 18, p.arm = -1.5f * f, p.lean = 0.05f * f;
  } else {  // 19: rising with the legs tucked
    p.lift[0] = 7, p.lift[1] = 7, p.swing[0] = -2, p.swing[1] = 2, p.arm_up = 3;
  }
  return p;
}

void HeroDino(Ctx& k) {
  // A fine outline: the hero is small and busy, the default ink would swamp it.
  const float S = k.w / 64.f, o = 1.4f * S;
  const HeroPose p = PoseOf(k.frame);
  const auto it = k.s.params.find("layer");
  const std::string layer = it == k.s.params.end() ? "body" : it->second;
  const auto ex = k.s.params.find("extra");
  const std::string extra = ex == k.s.params.end() ? "" : ex->second;
  // Positions in the 64 px design grid; the feet stand on the bottom edge.
  const P pivot{30 * S, 63 * S};
  auto T = [&](Sdf d) { return Rotate(std::move(d), pivot, -p.lean); };
  auto Y = [&](float v) { return (v - p.bob) * S; };
  auto X = [&](float v) { return v * S; };
  const Sdf body = T(Ellipse(X(30), Y(40), 12 * S, 10 * S));
  const Sdf head = T(Union(Circle(X(41), Y(24 - p.head_up), 8.5f * S),
                           RoundBox(X(41), Y(19 - p.head_up), X(52), Y(30 - p.head_up), 4 * S)));
  const Sdf tail = T(Polygon({{X(20), Y(35)}, {X(5), Y(44 + p.tail)}, {X(21), Y(47)}}));
  Sdf leg[2], foot[2];
  for (int i = 0; i < 2; ++i) {
    const float hx = 27 + i * 6, fx = hx + p.swing[i], fy = 59.5f - p.lift[i];
    leg[i] = T(Capsule({X(hx), Y(45)}, {X(fx), fy * S}, 3.5f * S));
    foot[i] = T(Ellipse(X(fx + 2), (fy + 1.5f) * S, 4.5f * S, 2.5f * S));
  }
  const Sdf arm = T(Capsule({X(38), Y(37)}, {X(42 + p.arm), Y(43 - p.arm_up)}, 2.2f * S));
  const Rgb white = Hex(0xffffff), shade = Hex(0xe4e4e4);

  if (layer == "white") {
    Sdf all = Union(Union(Union(body, head), Union(tail, arm)),
                    Union(Union(leg[0], leg[1]), Union(foot[0], foot[1])));
    k.c.Shape(all, white, 0, white);
    return;
  }
  auto below = [&](float yline) { return T([=](float, float y) { return yline - y; }); };
  if (layer == "shirt" || layer == "stripes") {
    const Sdf shirt =
        Union(Intersect(body, [&, b = below(Y(43))](float x, float y) { return -b(x, y); }),
              // the sleeve follows the arm
              T(Capsule({X(37), Y(36)}, {X(38 + 0.4f * (4 + p.arm)), Y(37 + 0.4f * (6 - p.arm_up))},
                        3.2f * S)));
    if (layer == "shirt") {
      k.c.Shape(shirt, white, o * 0.8f, Ink());
    } else {
      const float band = 6 * S;
      k.c.Shape(Intersect(shirt,
                          [=](float x, float) {
                            const float m = std::fmod(x, band);
                            return std::fabs(m - band / 2) - band / 4;
                          }),
                white, 0, Ink());
    }
    return;
  }
  if (layer == "shorts") {
    const Sdf hips = Intersect(body, below(Y(43)));
    Sdf thighs = Union(T(Capsule({X(27), Y(45)}, {X(27 + p.swing[0] * 0.35f), Y(51)}, 4.2f * S)),
                       T(Capsule({X(33), Y(45)}, {X(33 + p.swing[1] * 0.35f), Y(51)}, 4.2f * S)));
    k.c.Shape(Union(hips, thighs), white, o * 0.8f, Ink());
    k.c.Shape(Intersect(Union(hips, thighs), below(Y(49))), shade, 0, Ink());
    return;
  }

  // The body layer.
  const Rgb skin = k.C(0), belly = k.col.size() > 1 ? k.C(1) : Lighter(skin, 0.5f);
  const Rgb accent = k.col.size() > 2 ? k.C(2) : Hex(0xf26b1d);
  k.c.Shape(tail, skin, o, Ink());
  k.c.Shape(Union(leg[0], foot[0]), Darker(skin, 0.25f), o, Ink());
  for (int i = 0; i < 3; ++i) {
    const float px = 22 + i * 5.5f;
    k.c.Shape(T(Polygon({{X(px - 3), Y(33 - i * 0.5f)}, {X(px), Y(26 - i)}, {X(px + 3), Y(33)}})),
              accent, o * 0.8f, Ink());
  }
  k.c.Shape(body, skin, o, Ink());
  k.c.Shape(T(Ellipse(X(33), Y(43), 7 * S, 5.5f * S)), belly, 0, Ink());
  if (extra == "spots")
    for (int i = 0; i < 3; ++i)
      k.c.Shape(T(Circle(X(24 + i * 6), Y(37 + (i % 2) * 4), 1.8f * S)), accent, 0, Ink());
  k.c.Shape(Union(leg[1], foot[1]), skin, o, Ink());
  k.c.Shape(head, skin, o, Ink());
  const float hy = 22 - p.head_up;
  if (p.hurt) {
    k.c.Shape(T(Capsule({X(42), Y(hy - 2)}, {X(46), Y(hy + 2)}, 0.9f * S)), Ink(), 0, Ink());
    k.c.Shape(T(Capsule({X(46), Y(hy - 2)}, {X(42), Y(hy + 2)}, 0.9f * S)), Ink(), 0, Ink());
    k.c.Shape(T(Ellipse(X(48), Y(hy + 6), 2.5f * S, 2 * S)), Hex(0x8a1a2a), o * 0.5f, Ink());
  } else if (p.shut) {
    k.c.Shape(T(Capsule({X(42), Y(hy)}, {X(46.5f), Y(hy)}, 0.9f * S)), Ink(), 0, Ink());
  } else {
    k.c.Shape(T(Circle(X(44), Y(hy), 2.8f * S)), white, o * 0.5f, Ink());
    k.c.Shape(T(Circle(X(45), Y(hy), 1.3f * S)), Ink(), 0, Ink());
  }
  if (!p.hurt)
    k.c.Shape(T(Capsule({X(47), Y(hy + 5.5f)}, {X(51), Y(hy + 5)}, 0.6f * S)), Ink(), 0, Ink());
  if (extra == "afro")
    k.c.Shape(T(Union(Circle(X(37), Y(hy - 8), 6 * S), Circle(X(43), Y(hy - 9), 6 * S))), accent, o,
              Ink());
  else if (extra == "hat")
    k.c.Shape(T(Polygon({{X(34), Y(hy - 5)}, {X(40), Y(hy - 20)}, {X(47), Y(hy - 5)}})), accent, o,
              Ink());
  else if (extra == "bow")
    k.c.Shape(T(Union(Polygon({{X(38), Y(hy - 9)}, {X(33), Y(hy - 13)}, {X(33), Y(hy - 5)}}),
                      Polygon({{X(38), Y(hy - 9)}, {X(43), Y(hy - 13)}, {X(43), Y(hy - 5)}}))),
              accent, o * 0.8f, Ink());
  else if (extra == "glasses")
    k.c.Shape(T(Subtract(RoundBox(X(40), Y(hy - 3), X(49), Y(hy + 3), 2 * S),
                         RoundBox(X(41.5f), Y(hy - 1.5f), X(47.5f), Y(hy + 1.5f), 1 * S))),
              accent, 0, Ink());
  else if (extra == "cap")
    k.c.Shape(T(Union(RoundBox(X(34), Y(hy - 9), X(47), Y(hy - 4), 3 * S),
                      RoundBox(X(44), Y(hy - 6), X(54), Y(hy - 4), 1 * S))),
              accent, o, Ink());
  else if (extra == "scarf")
    k.c.Shape(T(Union(RoundBox(X(33), Y(30), X(43), Y(34), 2 * S),
                      Capsule({X(34), Y(32)}, {X(28 - p.arm), Y(38)}, 1.8f * S))),
              accent, o * 0.8f, Ink());
  k.c.Shape(arm, skin, o * 0.8f, Ink());
}

// An arrow pointing right (angle 0), so a turned copy points along its angle.
void Arrow(Ctx& k) {
  const float w = k.w, h = k.h;
  const float pulse = 0.04f * std::sin(k.t * 2 * kPi);
  k.c.Shape(Polygon({{0.08f * w, 0.38f * h},
                     {0.55f * w, 0.38f * h},
                     {0.55f * w, 0.16f * h},
                     {(0.94f + pulse) * w, 0.5f * h},
                     {0.55f * w, 0.84f * h},
                     {0.55f * w, 0.62f * h},
                     {0.08f * w, 0.62f * h}}),
            k.C(0), k.ow, Ink());
}

// A key lying flat: ring on the left, bit on the right.
void Key(Ctx& k) {
  const float w = k.w, h = k.h;
  const Rgb c = k.C(0);
  k.c.Shape(
      Union(Subtract(Circle(0.28f * w, 0.5f * h, 0.22f * h), Circle(0.28f * w, 0.5f * h, 0.1f * h)),
            Union(RoundBox(0.42f * w, 0.43f * h, 0.92f * w, 0.57f * h, 0.03f * w),
                  Union(RoundBox(0.72f * w, 0.55f * h, 0.8f * w, 0.75f * h, 0.02f * w),
                        RoundBox(0.84f * w, 0.55f * h, 0.92f * w, 0.7f * h, 0.02f * w)))),
      c, k.ow, Ink());
  const float gx = 0.3f * w + 0.5f * w * k.t;
  k.c.Shape(Circle(gx, 0.45f * h, 0.05f * h), Lighter(c, 0.7f), 0, Ink(), 0.8f);
}

// A soft beam of light hanging from the top edge: brightest along the middle,
// fading to the sides and towards the bottom.
void Beam(Ctx& k) {
  for (int y = 0; y < k.c.H(); ++y)
    for (int x = 0; x < k.c.W(); ++x) {
      const float u = std::fabs((x + 0.5f) / k.w * 2 - 1), v = (y + 0.5f) / k.h;
      const float a = (1 - u * u) * (1 - v) * (1 - v);
      k.c.Blend(x, y, k.C(0), std::max(a, 0.f));
    }
}

using StyleFn = void (*)(Ctx&);
struct StyleRow {
  const char* name;
  StyleFn fn;
};
constexpr StyleRow kStyles[] = {
    {"solid", Solid},         {"marker", Marker},   {"gem", Gem},
    {"coin", Coin},           {"star", Star},       {"heart", Heart},
    {"hourglass", Hourglass}, {"pointer", Pointer}, {"ball", Ball},
    {"spark", Spark},         {"dino", Dino},       {"text", Text},
    {"plaque", Plaque},       {"button", Button},   {"blob", Blob},
    {"mist", Mist},           {"rays", Rays},       {"beam", Beam},
    {"hero", HeroDino},       {"arrow", Arrow},     {"key", Key},
};

}  // namespace

Rgb Ink() { return pal::ink; }

bool LoadLabelFont(const std::string& ttf_path) {
  std::ifstream in(ttf_path, std::ios::binary);
  g_font_bytes.assign(std::istreambuf_iterator<char>(in), {});
  g_font_ok = !g_font_bytes.empty() &&
              stbtt_InitFont(&g_font, g_font_bytes.data(),
                             stbtt_GetFontOffsetForIndex(g_font_bytes.data(), 0)) != 0;
  return g_font_ok;
}

bool PaintFrame(Canvas& c, const SpriteLine& s, int frame, std::string& error) {
  Ctx k{c,
        s,
        frame,
        s.frames > 1 ? static_cast<float>(frame) / s.frames : 0.f,
        static_cast<float>(s.width),
        static_cast<float>(s.height),
        std::max(1.f, std::min(s.width, s.height) / 16.f),
        {}};
  for (const auto& name : s.colours) {
    Rgb v;
    if (!PaletteColour(name, v)) {
      error = "unknown palette colour " + name;
      return false;
    }
    k.col.push_back(v);
  }
  if (k.col.empty()) k.col.push_back(Hex(0xfbf8ef));
  for (const auto& row : kStyles)
    if (s.style == row.name) {
      row.fn(k);
      return true;
    }
  error = "unknown style " + s.style;
  return false;
}

}  // namespace painter
