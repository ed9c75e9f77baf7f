// Drawing styles of the effects: sparks, glows, clouds and explosions,
// spirals, drops, tokens, flashes, fragments, fireworks, labels, debris and
// the lens flare's parts. Pictures the game draws additively get no ink
// outline; the rest are outlined and lit like every other sprite, at the
// house look's line weights whatever their size.
#include <string>

#include "style_kit.h"

namespace painter {

namespace {

const Rgb kPure = Hex(0xffffff);

std::string Param(const Ctx& k, const char* key, const char* fallback) {
  const auto it = k.s.params.find(key);
  return it == k.s.params.end() ? fallback : it->second;
}

// The frame's place in its animation, 0 at the first frame and 1 at the last.
float Progress(const Ctx& k) { return k.s.frames > 1 ? float(k.frame) / (k.s.frames - 1) : 0.f; }

float Smooth(float t) {
  t = std::clamp(t, 0.f, 1.f);
  return t * t * (3 - 2 * t);
}

// A union of discs: the lumps of a cloud.
struct Lump {
  float x, y, r;
};
Sdf Lumps(std::vector<Lump> lumps) {
  return [lumps = std::move(lumps)](float x, float y) {
    float d = 1e9f;
    for (const Lump& l : lumps) d = std::min(d, std::hypot(x - l.x, y - l.y) - l.r);
    return d;
  };
}
// A ring of n lumps around the centre plus one in it.
std::vector<Lump> CloudLumps(float cx, float cy, int n, float dist, float r, float centre_r,
                             int seed) {
  std::vector<Lump> out;
  if (centre_r > 0) out.push_back({cx, cy, centre_r});
  for (int i = 0; i < n; ++i) {
    const float a = i * 2 * kPi / n + Hash(i, 0, seed) * 0.6f;
    const float jr = 0.8f + 0.4f * Hash(i, 1, seed);
    out.push_back({cx + std::cos(a) * dist, cy + std::sin(a) * dist, r * jr});
  }
  return out;
}

// --- sparks and glows -------------------------------------------------------------

void FxSpark(Ctx& k) {
  const float cx = k.w / 2, cy = k.h / 2, r = std::min(k.w, k.h) / 2;
  k.c.Glow(cx, cy, r, k.C(0), 0.7f);
  k.c.Shape(Polygon(StarPoints(cx, cy, 4, r * 0.95f, r * 0.16f, -kPi / 2)), LightOf(k.C(0)), 0,
            Ink());
  k.c.Glow(cx, cy, r * 0.4f, kPure, 1.f);
}

void FxOrb(Ctx& k) {
  const float cx = k.w / 2, cy = k.h / 2, r = std::min(k.w, k.h) / 2;
  k.c.Glow(cx, cy, r, k.C(0), 0.9f);
  k.c.Glow(cx, cy, r * 0.45f, LightOf(LightOf(k.C(0))), 1.f);
}

// A sparkle that flares and dies back over its frames: a four-point star
// with a smaller one across it.
void FxTwinkle(Ctx& k) {
  const float cx = k.w / 2, cy = k.h / 2, r = std::min(k.w, k.h) / 2;
  const float pulse = 0.65f + 0.35f * std::sin(k.t * 2 * kPi + kPi / 2);
  k.c.Glow(cx, cy, r * pulse, k.C(1), 0.6f);
  k.c.Shape(Polygon(StarPoints(cx, cy, 4, r * 0.95f * pulse, r * 0.14f, -kPi / 2)), k.C(0), 0,
            Ink());
  k.c.Shape(Polygon(StarPoints(cx, cy, 4, r * 0.5f * (1.4f - pulse), r * 0.1f, -kPi / 4)),
            LightOf(k.C(1)), 0, Ink());
}

// A double chevron pointing right.
void FxChevron(Ctx& k) {
  const float w = k.w, h = k.h, th = 0.16f * w;
  for (int i = 0; i < 2; ++i) {
    const float x0 = 0.1f * w + i * 0.34f * w, tip = x0 + 0.42f * w;
    const float a = i == 0 ? 0.6f : 1.f;
    k.c.Shape(Polygon({{x0, 0.1f * h},
                       {x0 + th, 0.1f * h},
                       {tip, 0.5f * h},
                       {x0 + th, 0.9f * h},
                       {x0, 0.9f * h},
                       {tip - th, 0.5f * h}}),
              i ? LightOf(k.C(0)) : k.C(0), 0, Ink(), a);
  }
  k.c.Glow(0.7f * w, 0.5f * h, 0.3f * w, k.C(0), 0.5f);
}

// --- clouds and explosions ----------------------------------------------------------

// A puff that grows and breaks up over its frames: sand dust drawn additively
// (soft, no outline), or with mode=poof a white smoke puff with an outline.
void FxCloud(Ctx& k) {
  const bool poof = Param(k, "mode", "dust") == "poof";
  const float cx = k.w / 2, cy = k.h / 2, R = std::min(k.w, k.h) / 2 - k.line;
  const float t = Progress(k);
  const float dist = R * (0.2f + 0.4f * t), r = R * (0.42f - 0.2f * t);
  const float centre = R * (0.38f - 0.3f * t);
  const Sdf cloud = Lumps(CloudLumps(cx, cy, 6, dist, r, centre, 7));
  if (poof) {
    // Smoke: each lump lit from the top left, fading as it breaks up.
    const float alpha = 1.f - 0.55f * t * t;
    k.c.Shape(cloud, k.C(0), k.line, Ink(), alpha);
    const Sdf shade =
        Lumps(CloudLumps(cx + r * 0.25f, cy + r * 0.3f, 6, dist, r * 0.7f, centre * 0.7f, 7));
    k.c.Shape(Intersect(Grown(cloud, -k.line), shade), ShadeOf(k.C(0)), 0, Ink(), alpha * 0.8f);
    return;
  }
  const float alpha = 0.6f * (1.f - 0.5f * t);
  k.c.Shape(cloud, k.C(0), 0.f, Ink(), alpha);
  // A lighter upper side on each lump.
  const Sdf light =
      Lumps(CloudLumps(cx - r * 0.15f, cy - r * 0.2f, 6, dist, r * 0.55f, centre * 0.55f, 7));
  k.c.Shape(Intersect(light, cloud), LightOf(k.C(0)), 0, Ink(), alpha * 0.7f);
}

// An explosion: a bright flash that swells into a fiery cloud, then turns to
// smoke and breaks apart. The cloud steps from fire through its shade to
// the smoke's light step and the smoke.
void FxBoom(Ctx& k) {
  const float cx = k.w / 2, cy = k.h / 2, R = std::min(k.w, k.h) / 2 - k.line;
  const float t = Progress(k);
  const float grow = 0.35f + 0.65f * std::sqrt(t);
  const float spread = 1 + 0.5f * Smooth((t - 0.5f) * 2);
  const float shrink = 1 - 0.45f * Smooth((t - 0.55f) / 0.45f);
  const float dist = R * 0.42f * grow * spread, r = R * 0.4f * grow * shrink;
  const float alpha = t < 0.6f ? 1.f : 1.f - 0.75f * (t - 0.6f) / 0.4f;
  const Rgb outer = t < 0.3f   ? k.C(1)
                    : t < 0.5f ? ShadeOf(k.C(1))
                    : t < 0.7f ? LightOf(k.C(2))
                               : k.C(2);
  const Sdf cloud = Lumps(CloudLumps(cx, cy, 8, dist, r, t < 0.7f ? R * 0.5f * grow : 0.f, 11));
  k.c.Shape(cloud, outer, k.line, Ink(), alpha);
  // Shade on the lower right of the lumps.
  const Sdf shade = Lumps(CloudLumps(cx + r * 0.3f, cy + r * 0.35f, 8, dist, r * 0.7f, 0.f, 11));
  k.c.Shape(Intersect(Grown(cloud, -k.line), shade), ShadeOf(outer), 0, Ink(), alpha * 0.9f);
  // The fiery core cools as the cloud spreads.
  const float core = 1 - Smooth((t - 0.2f) / 0.5f);
  if (core > 0) {
    const Sdf inner = Lumps(CloudLumps(cx, cy, 5, dist * 0.5f, r * 0.6f, R * 0.35f * grow, 5));
    k.c.Shape(Intersect(inner, cloud), k.C(0), 0, Ink(), alpha * core);
    k.c.Glow(cx, cy, R * 0.5f * grow, kPure, 0.8f * core);
  }
  // Shine on the upper side of the lumps.
  const Sdf shine = Lumps(CloudLumps(cx - r * 0.2f, cy - r * 0.25f, 8, dist, r * 0.45f, 0.f, 11));
  k.c.Shape(Intersect(shine, Grown(cloud, -k.line)), LightOf(outer), 0, Ink(), alpha * 0.8f);
}

// --- spirals -------------------------------------------------------------------------

// Three arms of an Archimedean spiral, thicker toward the rim. Large spirals
// are outlined; small ones glow.
void FxSpiral(Ctx& k) {
  const float cx = k.w / 2, cy = k.h / 2, R = std::min(k.w, k.h) / 2 - k.line;
  const int arms = 3;
  const float turns = 1.25f;
  const float b = R / (turns * 2 * kPi);
  const float thick = R * 0.13f;
  Sdf spiral = [=](float x, float y) {
    const float dx = x - cx, dy = y - cy, r = std::hypot(dx, dy);
    const float th = std::atan2(dy, dx);
    float best = 1e9f;
    for (int a = 0; a < arms; ++a) {
      float ta = std::fmod(th + a * 2 * kPi / arms + 4 * kPi, 2 * kPi);
      for (int n = 0; n <= 2; ++n) best = std::min(best, std::fabs(r - b * (ta + 2 * kPi * n)));
    }
    return best - thick * (0.3f + 0.7f * std::min(1.f, r / R));
  };
  spiral = Intersect(spiral, Circle(cx, cy, R));
  const bool outlined = k.w >= 64;
  k.c.Glow(cx, cy, R, k.C(k.col.size() > 1 ? 1 : 0), 0.6f);
  k.c.Shape(spiral, LightOf(k.C(0)), outlined ? k.line : 0.f, Ink());
  k.c.Glow(cx, cy, R * 0.25f, kPure, 0.9f);
}

// --- drops and splats -----------------------------------------------------------------

// A splat: a round blot with droplets thrown out around it.
void FxSplat(Ctx& k) {
  const float cx = k.w / 2, cy = k.h / 2, R = std::min(k.w, k.h) / 2;
  std::vector<Lump> blots{{cx, cy, R * 0.42f}};
  for (int i = 0; i < 7; ++i) {
    const float a = i * 2 * kPi / 7 + 0.4f * Hash(i, 2, 3);
    const float d = R * (0.55f + 0.3f * Hash(i, 3, 3));
    blots.push_back(
        {cx + std::cos(a) * d, cy + std::sin(a) * d, R * (0.08f + 0.1f * Hash(i, 4, 3))});
    blots.push_back({cx + std::cos(a) * d * 0.6f, cy + std::sin(a) * d * 0.6f, R * 0.14f});
  }
  k.c.Shape(Lumps(blots), k.C(0), 0, Ink());
}

// A drop of water that wobbles over its frames; the middle frame is round.
void FxDrop(Ctx& k) {
  const float cx = k.w / 2, cy = k.h / 2, R = std::min(k.w, k.h) / 2 - 1;
  const float sq = std::cos(k.t * 2 * kPi) * 0.22f;
  const float rx = R * 0.62f * (1 + sq), ry = R * 0.62f * (1 - sq);
  const Sdf drop =
      Union(Ellipse(cx, cy + R * 0.2f, rx, ry),
            Polygon({{cx - rx * 0.55f, cy}, {cx, cy - R * (0.95f - sq)}, {cx + rx * 0.55f, cy}}));
  k.c.Shape(drop, k.C(0), 0, Ink(), 0.9f);
  k.c.Shape(Ellipse(cx - rx * 0.35f, cy + R * 0.05f, rx * 0.22f, ry * 0.3f), kPure, 0, Ink(), 0.9f);
}

void FxBubble(Ctx& k) {
  // See-through: its rim is a deep shade of the glass rather than ink.
  const float cx = k.w / 2, cy = k.h / 2, r = std::min(k.w, k.h) / 2 - k.line;
  k.c.Shape(Circle(cx, cy, r), k.C(0), k.line, ShadeOf(ShadeOf(k.C(0))), 0.55f);
  k.c.Shape(Ellipse(cx - r * 0.35f, cy - r * 0.35f, r * 0.28f, r * 0.18f), kPure, 0, Ink(), 0.95f);
  k.c.Shape(Circle(cx + r * 0.4f, cy + r * 0.35f, r * 0.1f), kPure, 0, Ink(), 0.7f);
}

void FxSphere(Ctx& k) {
  const float cx = k.w / 2, cy = k.h / 2, r = std::min(k.w, k.h) / 2 - 1;
  // Ten pixels: a fine line leaves room for the light.
  k.c.Shape(Circle(cx, cy, r), ShadeOf(k.C(0)), k.fine, Ink());
  k.c.Shape(Circle(cx - r * 0.15f, cy - r * 0.15f, r * 0.6f), k.C(0), 0, Ink());
  k.c.Shape(Circle(cx - r * 0.35f, cy - r * 0.35f, r * 0.22f), kPure, 0, Ink());
}

// --- tokens, flashes and labels -----------------------------------------------------------

// A combo token that turns like a coin, its text on the face while it faces
// the viewer.
void FxToken(Ctx& k) {
  const int W = k.c.W(), H = k.c.H();
  const float cx = k.w / 2, cy = k.h / 2;
  const float turn = std::cos(k.t * 2 * kPi), side = std::sin(k.t * 2 * kPi);
  const float R = k.w / 2 - k.line - 1;
  const float rx = std::max(0.12f, std::fabs(turn)) * R, ry = k.h / 2 - k.line;
  const Rgb c = k.C(0);
  // The rim shows beside the face as it turns, as on the coins.
  const float rim = (side >= 0 ? 1.f : -1.f) * std::max(k.fine, R * 0.22f * std::fabs(side));
  const Sdf face = Ellipse(cx, cy, rx, ry);
  k.c.Shape(Union(Union(Ellipse(cx + rim, cy, rx, ry), face),
                  RoundBox(cx + std::min(0.f, rim), cy - ry, cx + std::max(0.f, rim), cy + ry, 0)),
            ShadeOf(c), k.line, Ink());
  Lit(k.c, Grown(face, k.fine - k.line), c, k.fine, std::max(k.fine, 0.12f * ry));
  if (std::fabs(turn) < 0.35f) return;
  const std::string text = Param(k, "text", "x2");
  const int tw = static_cast<int>(k.w * 0.62f), th = static_cast<int>(k.h * 0.5f);
  const std::vector<float> m = TextMask(text, tw, th);
  const float squeeze = std::fabs(turn);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      // Sample the text squeezed to the face's width.
      const float u = (x + 0.5f - cx) / squeeze + tw / 2.f, v = y + 0.5f - cy + th / 2.f;
      const int ix = static_cast<int>(std::floor(u)), iy = static_cast<int>(std::floor(v));
      if (ix < 0 || iy < 0 || ix >= tw || iy >= th) continue;
      const float a = m[static_cast<size_t>(iy) * tw + ix];
      k.c.Blend(x, y, kPure, a);
    }
  Glint(k.c, cx - rx * 0.4f, cy - ry * 0.55f, std::max(k.fine, rx * 0.16f), ry * 0.1f, 0.7f);
}

// A comic burst: a jagged star in two colours.
void FxBurst(Ctx& k) {
  const float cx = k.w / 2, cy = k.h / 2, R = std::min(k.w, k.h) / 2 - k.line;
  auto jag = [&](float scale) {
    std::vector<P> p;
    const int n = 12;
    for (int i = 0; i < n * 2; ++i) {
      const float a = -kPi / 2 + kPi * i / n;
      const float r = (i % 2 == 0 ? R * (0.82f + 0.18f * Hash(i, 5, 9)) : R * 0.55f) * scale;
      p.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
    }
    return p;
  };
  k.c.Shape(Polygon(jag(1)), k.C(0), k.line, Ink());
  k.c.Shape(Polygon(jag(0.62f)), k.C(1), k.fine, ShadeOf(k.C(1)));
}

// A flash: a many-pointed white burst with a warm heart.
void FxFlash(Ctx& k) {
  const float cx = k.w / 2, cy = k.h / 2, R = std::min(k.w, k.h) / 2 - k.line;
  k.c.Shape(Polygon(StarPoints(cx, cy, 16, R, R * 0.62f, -kPi / 2)), k.C(0), k.line, Ink());
  k.c.Glow(cx, cy, R * 0.7f, k.C(1), 0.9f);
  k.c.Shape(Circle(cx, cy, R * 0.22f), kPure, 0, Ink());
}

// A banner with three stars that twinkle in turn over its frames.
void FxRibbon(Ctx& k) {
  const float w = k.w, h = k.h, o = k.line;
  const Rgb band = k.C(0), edge = k.C(1), star = k.C(2);
  const float wave = 0.06f * h * std::sin(k.t * 2 * kPi);
  for (int side = -1; side <= 1; side += 2) {
    const float x0 = side < 0 ? 0.02f * w : 0.78f * w, x1 = side < 0 ? 0.22f * w : 0.98f * w;
    const float notch = side < 0 ? x0 + 0.06f * w : x1 - 0.06f * w;
    k.c.Shape(Polygon({{x0, 0.3f * h - wave},
                       {x1, 0.3f * h - wave},
                       {x1, 0.88f * h - wave},
                       {x0, 0.88f * h - wave},
                       {notch, 0.59f * h - wave}}),
              ShadeOf(band), o, Ink());
  }
  Lit(k.c, RoundBox(0.14f * w, 0.12f * h + wave, 0.86f * w, 0.78f * h + wave, 0.08f * h), band, o,
      0.12f * h);
  for (int i = 0; i < 3; ++i) {
    const float sx = w * (0.3f + 0.2f * i), sy = 0.45f * h + wave;
    const float lit = 0.5f + 0.5f * std::cos(k.t * 2 * kPi - i * 2 * kPi / 3);
    const float r = h * (0.17f + 0.07f * lit);
    k.c.Shape(Polygon(StarPoints(sx, sy, 5, r, r * 0.45f, -kPi / 2)), lit > 0.5f ? star : edge,
              k.fine, Ink());
  }
}

// --- fragments, fireworks and debris -------------------------------------------------------

// A flame shard pointing up.
void FxEmber(Ctx& k) {
  const float w = k.w, h = k.h, o = k.line;
  const Sdf flame =
      Union(Circle(0.5f * w, 0.62f * h, 0.28f * w),
            Polygon({{0.24f * w, 0.6f * h}, {0.5f * w, 0.06f * h}, {0.76f * w, 0.6f * h}}));
  Lit(k.c, flame, k.C(0), o, 0.1f * w);
  k.c.Shape(Union(Circle(0.5f * w, 0.66f * h, 0.14f * w),
                  Polygon({{0.37f * w, 0.64f * h}, {0.5f * w, 0.34f * h}, {0.63f * w, 0.64f * h}})),
            k.C(1), 0, Ink());
}

// A comet: a round head at the lower left, its tail streaming to the upper
// right.
void FxComet(Ctx& k) {
  const float w = k.w, h = k.h, o = k.line;
  const P head{0.34f * w, 0.66f * h}, tail{0.94f * w, 0.06f * h};
  const float hr = 0.2f * w;
  // The tail narrows from the head's width to a point.
  const float dx = tail.x - head.x, dy = tail.y - head.y, len = std::hypot(dx, dy);
  const float nx = -dy / len, ny = dx / len;
  k.c.Shape(Polygon({{head.x + nx * hr, head.y + ny * hr},
                     {tail.x, tail.y},
                     {head.x - nx * hr, head.y - ny * hr}}),
            k.C(0), o, Ink(), 0.9f);
  k.c.Shape(Polygon({{head.x + nx * hr * 0.45f, head.y + ny * hr * 0.45f},
                     {head.x + dx * 0.7f, head.y + dy * 0.7f},
                     {head.x - nx * hr * 0.45f, head.y - ny * hr * 0.45f}}),
            k.C(2), 0, Ink(), 0.9f);
  Lit(k.c, Circle(head.x, head.y, hr), k.C(1), o, hr * 0.4f);
  Glint(k.c, head.x - hr * 0.35f, head.y - hr * 0.35f, hr * 0.25f, hr * 0.2f);
}

// A firework spark: an eight-pointed star with a white heart.
void FxFirework(Ctx& k) {
  const float cx = k.w / 2, cy = k.h / 2, R = std::min(k.w, k.h) / 2 - 0.5f;
  k.c.Glow(cx, cy, R, k.C(1), 0.5f);
  k.c.Shape(Polygon(StarPoints(cx, cy, 8, R * 0.95f, R * 0.4f, -kPi / 2)), k.C(0), k.fine, Ink());
  k.c.Shape(Circle(cx, cy, R * 0.3f), kPure, 0, Ink());
}

// A rocket pointing up, with fins and a flame under it.
void FxRocket(Ctx& k) {
  const float w = k.w, h = k.h, o = k.line;
  const Rgb red = k.C(0), body = k.C(1), flame = k.C(2);
  k.c.Shape(Polygon({{0.38f * w, 0.8f * h}, {0.5f * w, 0.99f * h}, {0.62f * w, 0.8f * h}}), flame,
            k.fine, Ink());
  for (int s = -1; s <= 1; s += 2)
    k.c.Shape(Polygon({{0.5f * w + s * 0.16f * w, 0.58f * h},
                       {0.5f * w + s * 0.44f * w, 0.84f * h},
                       {0.5f * w + s * 0.16f * w, 0.8f * h}}),
              s < 0 ? red : ShadeOf(red), o, Ink());
  const Sdf hull = RoundBox(0.3f * w, 0.2f * h, 0.7f * w, 0.84f * h, 0.12f * w);
  Lit(k.c, hull, body, o, 0.1f * w);
  Lit(k.c, Polygon({{0.3f * w, 0.26f * h}, {0.5f * w, 0.02f * h}, {0.7f * w, 0.26f * h}}), red, o,
      0.06f * w);
  k.c.Shape(Intersect(Grown(hull, -o), RoundBox(0, 0.5f * h, w, 0.58f * h, 0)), red, 0, Ink());
  k.c.Shape(Circle(0.5f * w, 0.38f * h, 0.1f * w), pal::sky, k.fine, Ink());
  Glint(k.c, 0.47f * w, 0.36f * h, 0.03f * w, 0.015f * h);
}

// A bone with a scrap of body on it.
void FxGib(Ctx& k) {
  const float w = k.w, h = k.h, o = k.line;
  const Rgb flesh = k.C(0), bone = k.C(1);
  Lit(k.c,
      Union(Capsule({0.22f * w, 0.7f * h}, {0.78f * w, 0.3f * h}, 0.07f * w),
            Union(Union(Circle(0.16f * w, 0.68f * h, 0.1f * w),
                        Circle(0.24f * w, 0.8f * h, 0.1f * w)),
                  Union(Circle(0.76f * w, 0.2f * h, 0.1f * w),
                        Circle(0.84f * w, 0.32f * h, 0.1f * w)))),
      bone, o, 0.06f * w);
  Lit(k.c, Lumps({{0.5f * w, 0.52f * h, 0.2f * w}, {0.62f * w, 0.44f * h, 0.14f * w}}), flesh, o,
      0.08f * w);
}

void FxSpeck(Ctx& k) {
  const float cx = k.w / 2, cy = k.h / 2, r = std::min(k.w, k.h) / 2;
  k.c.Shape(Polygon({{cx, cy - r}, {cx + r * 0.6f, cy}, {cx, cy + r}, {cx - r * 0.6f, cy}}), k.C(0),
            0, Ink(), 0.9f);
  k.c.Glow(cx, cy, r, k.C(0), 0.5f);
}

// A shard of debris: an uneven four-sided chip with a lit facet and a glint.
void FxShard(Ctx& k) {
  const float w = k.w, h = k.h, o = k.line;
  const std::vector<P> chip{
      {0.18f * w, 0.3f * h}, {0.62f * w, 0.1f * h}, {0.88f * w, 0.56f * h}, {0.4f * w, 0.9f * h}};
  k.c.Shape(Polygon(chip), k.C(1), o, Ink());
  k.c.Shape(Polygon({{0.24f * w, 0.32f * h}, {0.6f * w, 0.17f * h}, {0.52f * w, 0.52f * h}}),
            k.C(0), 0, Ink());
  k.c.Shape(Polygon(StarPoints(0.42f * w, 0.3f * h, 4, 0.16f * w, 0.04f * w, 0)), kPure, 0, Ink());
}

// The lens flare's parts: shape=ring, hex, disc or glow, all soft.
void FxFlare(Ctx& k) {
  const float cx = k.w / 2, cy = k.h / 2, R = std::min(k.w, k.h) / 2 - 1;
  const std::string shape = Param(k, "shape", "disc");
  if (shape == "ring") {
    k.c.Shape(Subtract(Circle(cx, cy, R * 0.9f), Circle(cx, cy, R * 0.72f)), k.C(0), 0, Ink(),
              0.7f);
    k.c.Glow(cx, cy, R, k.C(0), 0.25f);
  } else if (shape == "hex") {
    std::vector<P> hex;
    for (int i = 0; i < 6; ++i)
      hex.push_back({cx + std::cos(i * kPi / 3) * R * 0.9f, cy + std::sin(i * kPi / 3) * R * 0.9f});
    k.c.Shape(Polygon(hex), k.C(0), 0, Ink(), 0.35f);
    std::vector<P> inner;
    for (const P& p : hex) inner.push_back({cx + (p.x - cx) * 0.85f, cy + (p.y - cy) * 0.85f});
    k.c.Shape(Subtract(Polygon(hex), Polygon(inner)), LightOf(k.C(0)), 0, Ink(), 0.6f);
  } else if (shape == "glow") {
    k.c.Glow(cx, cy, R, k.C(0), 0.9f);
  } else {
    k.c.Shape(Circle(cx, cy, R * 0.85f), k.C(0), 0, Ink(), 0.45f);
    k.c.Glow(cx, cy, R * 0.6f, LightOf(k.C(0)), 0.5f);
  }
}

constexpr StyleRow kRows[] = {
    {"fx_spark", FxSpark},     {"fx_orb", FxOrb},       {"fx_twinkle", FxTwinkle},
    {"fx_chevron", FxChevron}, {"fx_cloud", FxCloud},   {"fx_boom", FxBoom},
    {"fx_spiral", FxSpiral},   {"fx_splat", FxSplat},   {"fx_drop", FxDrop},
    {"fx_bubble", FxBubble},   {"fx_sphere", FxSphere}, {"fx_token", FxToken},
    {"fx_burst", FxBurst},     {"fx_flash", FxFlash},   {"fx_ribbon", FxRibbon},
    {"fx_ember", FxEmber},     {"fx_comet", FxComet},   {"fx_firework", FxFirework},
    {"fx_rocket", FxRocket},   {"fx_gib", FxGib},       {"fx_speck", FxSpeck},
    {"fx_shard", FxShard},     {"fx_flare", FxFlare},
};

}  // namespace

std::span<const StyleRow> EffectStyles() { return kRows; }

}  // namespace painter
