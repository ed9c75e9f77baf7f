// Drawing styles of the in-level messages: the banners and the hint sign.
#include <string>

#include "style_kit.h"

namespace painter {

namespace {

// A banner: a band with folded tails at both ends and an emblem in a
// medallion at its centre (extra=cup: a trophy, extra=star: a big star),
// with little stars along the band. Colours: band, tails, emblem.
void Ribbon(Ctx& k) {
  const float w = k.w, h = k.h, o = k.line;
  const Rgb band = k.C(0), tail = k.C(1), emblem = k.C(2);
  const float top = 0.3f * h, bottom = 0.72f * h, mid = (top + bottom) / 2;
  // Tails: notched ends that tuck behind the band.
  for (int side : {-1, 1}) {
    const float x0 = side < 0 ? 0.02f * w : 0.98f * w, x1 = side < 0 ? 0.2f * w : 0.8f * w;
    const float xn = side < 0 ? 0.09f * w : 0.91f * w;
    Poly(k.c,
         {{x1, top + 0.1f * h},
          {x0, top + 0.1f * h},
          {xn, mid + 0.1f * h},
          {x0, bottom + 0.1f * h},
          {x1, bottom + 0.1f * h}},
         tail, o);
    Poly(k.c, {{x1, bottom + 0.1f * h}, {side < 0 ? 0.14f * w : 0.86f * w, bottom}, {x1, bottom}},
         ShadeOf(ShadeOf(tail)), k.fine);
  }
  // The band, gently arched.
  std::vector<P> pts;
  const int n = 24;
  for (int i = 0; i <= n; ++i) {
    const float x = 0.14f * w + 0.72f * w * i / n;
    const float bow = 0.05f * h * std::sin(kPi * i / n);
    pts.push_back({x, top - bow});
  }
  for (int i = n; i >= 0; --i) {
    const float x = 0.14f * w + 0.72f * w * i / n;
    const float bow = 0.05f * h * std::sin(kPi * i / n);
    pts.push_back({x, bottom - bow});
  }
  Poly(k.c, pts, band, o);
  Stick(k.c, {0.16f * w, top + 0.06f * h}, {0.84f * w, top + 0.06f * h}, 0.02f * h, LightOf(band),
        0);
  // Little stars along the band.
  for (const float at : {0.22f, 0.32f, 0.68f, 0.78f}) {
    const float x = at * w;
    const float r = 0.06f * h;
    Poly(k.c, StarPoints(x, mid - 0.03f * h, 5, r, r * 0.45f, -kPi / 2), emblem, k.fine);
  }
  // The medallion and its emblem.
  const float r = 0.46f * h;
  Disc(k.c, w / 2, h / 2, r, ShadeOf(tail), o);
  Disc(k.c, w / 2, h / 2, r * 0.82f, LightOf(band), k.fine);
  const auto it = k.s.params.find("extra");
  const std::string extra = it == k.s.params.end() ? "" : it->second;
  if (extra == "cup") {
    const float s = 0.62f * h;
    Trophy(k.c, w / 2 - 0.45f * s, h / 2 - 0.52f * s, 0.9f * s, s, emblem, o);
  } else {
    const float s = r * 0.7f;
    Poly(k.c, StarPoints(w / 2, h / 2 + 0.03f * h, 5, s, s * 0.46f, -kPi / 2), emblem, o);
    k.c.Glow(w / 2 - 0.1f * s, h / 2 - 0.15f * s, s * 0.5f, pal::white, 0.6f);
  }
}

// A hint sign: a board on a post, a speech bubble painted on the board.
void Signpost(Ctx& k) {
  const float w = k.w, h = k.h, o = k.line;
  const Rgb board = k.C(0), post = k.C(1), mark = k.C(2);
  RBox(k.c, 0.42f * w, 0.5f * h, 0.58f * w, 0.98f * h, 0.04f * w, post, o);
  RBox(k.c, 0.04f * w, 0.06f * h, 0.96f * w, 0.62f * h, 0.1f * w, board, o);
  Stick(k.c, {0.12f * w, 0.16f * h}, {0.88f * w, 0.16f * h}, 0.03f * h, LightOf(board), 0);
  // The bubble with its three dots.
  k.c.Shape(Union(Ellipse(0.5f * w, 0.32f * h, 0.3f * w, 0.17f * h),
                  Polygon({{0.3f * w, 0.4f * h}, {0.42f * w, 0.44f * h}, {0.26f * w, 0.54f * h}})),
            Box{0.18f * w, 0.14f * h, 0.82f * w, 0.56f * h}, mark, k.fine, Ink());
  for (int i = -1; i <= 1; ++i) Disc(k.c, (0.5f + 0.12f * i) * w, 0.32f * h, 0.04f * w, Ink(), 0);
}

constexpr StyleRow kRows[] = {{"ribbon", Ribbon}, {"signpost", Signpost}};

}  // namespace

std::span<const StyleRow> MessageStyles() { return kRows; }

}  // namespace painter
