// Drawing styles of the football set's objects: the ball and its shade, the
// goal net, the targets, the pinata, the balloons, the locked door and the
// rock a balloon may carry.
#include <array>
#include <string>

#include "style_kit.h"

namespace painter {

namespace {

std::string Param(const Ctx& k, const char* key, const char* fallback) {
  const auto it = k.s.params.find(key);
  return it == k.s.params.end() ? fallback : it->second;
}

// A regular polygon of n corners, the first at angle a0.
std::vector<P> Corners(float cx, float cy, int n, float r, float a0) {
  std::vector<P> p;
  for (int i = 0; i < n; ++i) {
    const float a = a0 + i * 2 * kPi / n;
    p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return p;
}

// The ink edge of a shape alone, for patterns painted over its fill.
void Outline(Ctx& k, const Sdf& s, float width) {
  k.c.Shape([=](float x, float y) { return std::max(s(x, y), -(s(x, y) + width)); }, Ink(), 0,
            Ink());
}

// --- the ball -------------------------------------------------------------------

// A white ball with a black patch in the middle, five cut patches round the
// rim and the seams between them; it reads as a football at any turn.
void Football(Ctx& k) {
  const float w = k.w, h = k.h, o = k.line;
  const P c{w / 2, h / 2};
  const float r = std::min(w, h) / 2 - o;
  const Sdf ball = Circle(c.x, c.y, r);
  const Rgb skin = k.C(0), patch = k.col.size() > 1 ? k.C(1) : Ink();
  k.c.Shape(ball, skin, o, Ink());
  const float a0 = -kPi / 2;
  const std::vector<P> middle = Corners(c.x, c.y, 5, r * 0.36f, a0);
  for (int i = 0; i < 5; ++i) {
    // Seams from each corner of the middle patch to the rim.
    const float b = a0 + i * 2 * kPi / 5;
    const P from{c.x + std::cos(b) * r * 0.3f, c.y + std::sin(b) * r * 0.3f};
    const P to{c.x + std::cos(b) * r * 0.66f, c.y + std::sin(b) * r * 0.66f};
    k.c.Shape(Intersect(ball, Capsule(from, to, o * 0.22f)), patch, 0, Ink());
    // A patch cut by the rim, between two seams.
    const float e = b + kPi / 5;
    const float px = c.x + std::cos(e) * r * 1.02f, py = c.y + std::sin(e) * r * 1.02f;
    k.c.Shape(Intersect(ball, Polygon(Corners(px, py, 5, r * 0.4f, e + kPi))), patch, 0, Ink());
  }
  k.c.Shape(Polygon(middle), patch, 0, Ink());
}

// The shaded side of the ball: a crescent towards the lower right, painted
// white so the game can tint it.
void BallShade(Ctx& k) {
  const float w = k.w, h = k.h;
  const float r = std::min(w, h) / 2 - k.line;
  k.c.Shape(
      Subtract(Circle(w / 2, h / 2, r), Circle(w / 2 - r * 0.35f, h / 2 - r * 0.4f, r * 0.95f)),
      k.C(0), 0, Ink());
}

// --- the goal mouth --------------------------------------------------------------

// A goal seen from the side, opening to the left: the front post, the roof
// sloping back to the rear stanchion, the net between, a base tube. The net
// stirs a little from frame to frame.
void GoalNet(Ctx& k) {
  const float w = k.w, h = k.h, o = k.line;
  const float fx = 0.125f * w, bx = 0.925f * w;  // front post and rear stanchion
  const float top = 0.14f * h, back_top = 0.36f * h, base = h - 4;
  const Rgb frame = k.C(0), mesh = k.col.size() > 1 ? k.C(1) : LightOf(k.C(0));
  const std::vector<P> net{{fx, top}, {bx, back_top}, {bx, base}, {fx, base}};
  const Sdf body = Polygon(net);
  k.c.Shape(body, PolyBox(net), mesh, 0, Ink(), 0.14f);
  const float sway = 1.5f * std::sin(k.t * 2 * kPi);
  const float cell = 7;
  Sdf lattice = [=](float x, float y) {
    const float u = std::fabs(std::fmod(x + y + sway + 1000.f, cell) - cell / 2);
    const float v = std::fabs(std::fmod(x - y - sway + 1000.f, cell) - cell / 2);
    return cell / 2 - 0.55f - std::max(u, v);
  };
  k.c.Shape(Intersect(body, lattice), PolyBox(net), mesh, 0, Ink(), 0.85f);
  Stick(k.c, {bx, back_top}, {bx, base}, 3.2f, ShadeOf(frame), o);
  Stick(k.c, {fx, top}, {bx, back_top}, 3.5f, frame, o);
  Stick(k.c, {fx, base}, {bx, base}, 3.2f, ShadeOf(frame), o);
  Lit(k.c, Capsule({fx, top}, {fx, base}, 4.5f), frame, o, 1.5f);
}

// --- targets -------------------------------------------------------------------

// A glint that crosses a board over the frames.
void Glint(Ctx& k, const Sdf& inside, float cx, float cy, float rx, float ry) {
  const float gx = cx - rx + 2 * rx * k.t, gy = cy - ry * 0.45f + ry * 0.2f * k.t;
  const float s = std::min(rx, ry) * (0.16f + 0.08f * std::sin(k.t * 2 * kPi));
  k.c.Shape(Intersect(inside, Polygon(StarPoints(gx, gy, 4, s, s * 0.3f, 0))), pal::white, 0, Ink(),
            0.9f);
}

// A round target face on: rings of the two colours and a gold middle.
void Bullseye(Ctx& k) {
  const float w = k.w, h = k.h;
  const float r = std::min(w, h) / 2 - k.line;
  const float cx = w / 2, cy = h / 2;
  const Rgb a = k.C(0), b = k.col.size() > 1 ? k.C(1) : pal::white;
  const Rgb mid = k.col.size() > 2 ? k.C(2) : pal::gold;
  Lit(k.c, Circle(cx, cy, r), a, k.line, r * 0.1f);
  for (int ring = 1; ring < 5; ++ring) {
    const float rr = r * (1 - 0.19f * ring);
    k.c.Shape(Circle(cx, cy, rr), CircleBox(cx, cy, rr), ring == 4 ? mid : (ring % 2 ? b : a),
              k.fine, Ink());
  }
  Glint(k, Circle(cx, cy, r), cx, cy, r, r);
}

// The same target seen edge-on in a bracket: the face looks left, the mount
// reaches to the right edge (a wall). Symmetric top to bottom, so the game's
// upside-down drawing changes nothing.
void TargetSide(Ctx& k) {
  const float w = k.w, h = k.h, o = k.line;
  const float cx = 0.4f * w, cy = h / 2, rx = 0.36f * w, ry = h / 2 - o;
  const Rgb a = k.C(0), b = k.col.size() > 1 ? k.C(1) : pal::white;
  // The mount: an arm to the wall and a plate on it.
  k.c.Shape(RoundBox(cx, cy - 0.06f * h, w - 0.14f * w, cy + 0.06f * h, o), pal::slate, o, Ink());
  k.c.Shape(RoundBox(w - 0.2f * w, cy - 0.22f * h, w - o / 2, cy + 0.22f * h, o), pal::grey, o,
            Ink());
  // The board's rim, then its rings seen at a slant.
  // Seen so narrow, the rings are bands of colour without lines of their own.
  k.c.Shape(Ellipse(cx + 0.08f * w, cy, rx, ry), ShadeOf(a), o, Ink());
  k.c.Shape(Ellipse(cx, cy, rx, ry), a, o, Ink());
  for (int ring = 1; ring < 5; ++ring) {
    const float f = 1 - 0.19f * ring;
    k.c.Shape(Ellipse(cx - (1 - f) * rx * 0.35f, cy, rx * f - o * 0.5f, ry * f),
              ring == 4 ? pal::gold : (ring % 2 ? b : a), 0, Ink());
  }
  Glint(k, Ellipse(cx, cy, rx, ry), cx, cy, rx, ry);
}

// A cardboard footballer on a plank, a small target on the shirt. The frame
// picks the shirt colour from the colour list.
void ManTarget(Ctx& k) {
  const float w = k.w, h = k.h, o = k.line;
  const Rgb shirt = k.C(static_cast<size_t>(k.frame));
  const Rgb skin = pal::tan, shorts = pal::white;
  const float feet = h - 6;
  k.c.Shape(RoundBox(0.1f * w, feet - 2, 0.9f * w, h - 0.5f, 2), pal::brown, o, Ink());
  for (int side = -1; side <= 1; side += 2) {
    const float lx = w / 2 + side * 0.15f * w;
    Stick(k.c, {lx, 0.68f * h}, {lx, feet - 4}, 0.09f * w, skin, o);
    k.c.Shape(RoundBox(lx - 0.12f * w, feet - 7, lx + 0.14f * w, feet, 2), Ink(), 0, Ink());
  }
  for (int side = -1; side <= 1; side += 2)
    Stick(k.c, {w / 2 + side * 0.28f * w, 0.32f * h}, {w / 2 + side * 0.36f * w, 0.56f * h},
          0.08f * w, skin, o);
  k.c.Shape(RoundBox(0.26f * w, 0.6f * h, 0.74f * w, 0.74f * h, 3), shorts, o, Ink());
  k.c.Shape(RoundBox(0.2f * w, 0.27f * h, 0.8f * w, 0.64f * h, 5), shirt, o, Ink());
  k.c.Shape(Circle(w / 2, 0.43f * h, 0.16f * w), pal::white, o * 0.6f, Ink());
  k.c.Shape(Circle(w / 2, 0.43f * h, 0.07f * w), pal::red, 0, Ink());
  k.c.Shape(Circle(w / 2, 0.16f * h, 0.19f * w), skin, o, Ink());
  k.c.Shape(Ellipse(w / 2, 0.1f * h, 0.19f * w, 0.07f * h), ShadeOf(ShadeOf(shirt)), 0, Ink());
}

// --- the pinata ----------------------------------------------------------------

// A paper donkey facing right, in fringed stripes, hung from a ring on its
// back. stage=0-3 tears it further (3: only a scrap left on the ring);
// part=left or part=right paints one half of the broken donkey.
void Pinata(Ctx& k) {
  const float w = k.w, h = k.h, o = k.line;
  const int stage = std::stoi(Param(k, "stage", "0"));
  const std::string part = Param(k, "part", "whole");
  auto X = [&](float v) { return v * w / 160; };
  auto Y = [&](float v) { return v * h / 128; };
  const float tear_x = X(80);
  // The torn edge of a half: a zigzag down the middle.
  Sdf zig = [=](float x, float y) {
    const float zz = std::fabs(std::fmod(y + 1000.f, 10.f) - 5) - 2.5f;
    return x - (tear_x + zz);
  };
  Sdf clip = [](float, float) { return -1000.f; };
  if (part == "left") clip = zig;
  if (part == "right") clip = [=](float x, float y) { return -zig(x, y); };
  if (stage == 3) {
    // What stays on the rope: the ring and a torn strip of the back.
    const Sdf scrap = Intersect(RoundBox(X(60), Y(22), X(100), Y(42), X(4)), [=](float x, float y) {
      return y - (Y(36) + 3 * std::sin(x * 0.7f));
    });
    k.c.Shape(scrap, pal::pink, o, Ink());
    k.c.Shape(Intersect(scrap, [=](float, float y) { return y - Y(29); }), pal::yellow, 0, Ink());
    k.c.Shape(Subtract(Circle(X(80), Y(20), X(6)), Circle(X(80), Y(20), X(3))), pal::gold, o * 0.6f,
              Ink());
    return;
  }
  const Rgb bands[] = {pal::pink, pal::yellow, pal::sky, pal::lime, pal::orange, pal::violet};
  auto Paper = [&](const Sdf& shape, float top, float bottom) {
    const Sdf s = Intersect(shape, clip);
    k.c.Shape(s, bands[0], o, Ink());
    int i = 0;
    for (float y = top; y < bottom; y += Y(8), ++i) {
      const Sdf band = [=](float, float yy) { return std::max(y - yy, yy - (y + Y(8))); };
      k.c.Shape(Intersect(s, band), bands[i % 6], 0, Ink());
      // The fringe: a row of little points at the band's foot.
      const float fy = y + Y(8);
      Sdf fringe = [=](float xx, float yy) {
        const float m = std::fabs(std::fmod(xx + 1000.f, X(6)) - X(3));
        return std::max(yy - fy, (fy - X(3) + m) - yy);
      };
      k.c.Shape(Intersect(s, fringe), ShadeOf(bands[i % 6]), 0, Ink());
    }
    Outline(k, s, o);
  };
  // Tail, legs, body, neck, head, ears.
  const Sdf tail = Capsule({X(26), Y(40)}, {X(10), Y(72)}, X(3));
  k.c.Shape(Intersect(tail, clip), pal::brown, o, Ink());
  k.c.Shape(Intersect(Circle(X(9), Y(76), X(7)), clip), pal::orange, o, Ink());
  for (float lx : {32.f, 52.f, 94.f, 112.f})
    Paper(RoundBox(X(lx), Y(80), X(lx + 12), Y(120), X(3)), Y(80), Y(120));
  Sdf body = RoundBox(X(22), Y(30), X(126), Y(88), X(16));
  if (stage >= 2) body = Subtract(body, Polygon({{X(56), Y(88)}, {X(70), Y(60)}, {X(84), Y(88)}}));
  Paper(body, Y(30), Y(88));
  Paper(Polygon({{X(108), Y(34)}, {X(128), Y(14)}, {X(142), Y(26)}, {X(124), Y(56)}}), Y(14),
        Y(56));
  const Sdf head = RoundBox(X(120), Y(10), X(156), Y(40), X(10));
  Paper(head, Y(10), Y(40));
  for (float ex : {127.f, 139.f}) {
    const Sdf ear = Rotate(Ellipse(X(ex), Y(7), X(5), Y(10)), {X(ex), Y(12)}, (ex - 133) * 0.04f);
    k.c.Shape(Intersect(ear, clip), pal::pink, o, Ink());
  }
  k.c.Shape(Intersect(Circle(X(140), Y(22), X(3.2f)), clip), pal::white, o * 0.6f, Ink());
  k.c.Shape(Intersect(Circle(X(141), Y(22), X(1.5f)), clip), Ink(), 0, Ink());
  k.c.Shape(Intersect(Capsule({X(146), Y(33)}, {X(153), Y(31)}, X(1)), clip), Ink(), 0, Ink());
  // Tears of a hit pinata.
  if (stage >= 1) {
    const std::vector<P> crack{{X(84), Y(34)}, {X(78), Y(46)}, {X(88), Y(54)}, {X(80), Y(68)}};
    for (size_t i = 0; i + 1 < crack.size(); ++i)
      k.c.Shape(Intersect(Capsule(crack[i], crack[i + 1], X(1.2f)), clip), Ink(), 0, Ink());
  }
  if (part == "whole")
    k.c.Shape(Subtract(Circle(X(80), Y(27), X(6)), Circle(X(80), Y(27), X(3))), pal::gold, o * 0.6f,
              Ink());
}

// --- balloons ---------------------------------------------------------------------

// A party balloon on its knot and a stub of string; each frame wears its own
// pattern of flag colours.
void Balloon(Ctx& k) {
  const float w = k.w, h = k.h, o = k.line;
  const float cx = w / 2, cy = 0.42f * h, rx = 0.42f * w, ry = 0.36f * h;
  const Sdf body = Ellipse(cx, cy, rx, ry);
  struct Look {
    Rgb base, a, b;
    int pattern;
  };
  const std::array<Look, 8> looks{{{pal::green, pal::yellow, pal::blue, 0},
                                   {pal::red, pal::white, pal::red, 1},
                                   {pal::blue, pal::white, pal::gold, 2},
                                   {pal::orange, pal::white, pal::green, 3},
                                   {pal::yellow, pal::red, pal::red, 4},
                                   {pal::sky, pal::white, pal::gold, 5},
                                   {pal::purple, pal::white, pal::violet, 6},
                                   {pal::crimson, pal::white, pal::gold, 7}}};
  const Look& l = looks[static_cast<size_t>(k.frame % 8)];
  Stick(k.c, {cx, cy + ry + 4}, {cx - 2, h - 1}, 0.7f, pal::grey, 0.5f);
  k.c.Shape(Polygon({{cx - 5, cy + ry + 7}, {cx + 5, cy + ry + 7}, {cx, cy + ry - 3}}),
            ShadeOf(l.base), o * 0.7f, Ink());
  k.c.Shape(body, l.base, o, Ink());
  auto In = [&](Sdf s) { return Intersect(body, std::move(s)); };
  switch (l.pattern) {
    case 0:  // a diamond with a disc in it
      k.c.Shape(In(Polygon({{cx - rx * 0.8f, cy},
                            {cx, cy - ry * 0.7f},
                            {cx + rx * 0.8f, cy},
                            {cx, cy + ry * 0.7f}})),
                l.a, 0, Ink());
      k.c.Shape(In(Circle(cx, cy, rx * 0.32f)), l.b, o * 0.5f, Ink());
      break;
    case 1:  // upright stripes
      k.c.Shape(In([=](float x, float) {
                  return std::fabs(std::fmod(x - cx + 1000.f, rx * 0.5f) - rx * 0.25f) - rx * 0.11f;
                }),
                l.a, 0, Ink());
      break;
    case 2:  // one big star
      k.c.Shape(In(Polygon(StarPoints(cx, cy, 5, rx * 0.55f, rx * 0.24f, -kPi / 2))), l.a, o * 0.5f,
                Ink());
      break;
    case 3:  // three bands across
      k.c.Shape(In([=](float, float y) { return std::fabs(y - cy) - ry * 0.3f; }), l.a, 0, Ink());
      k.c.Shape(In([=](float, float y) { return (cy + ry * 0.3f) - y; }), l.b, 0, Ink());
      break;
    case 4:  // a cross
      k.c.Shape(In(Union(RoundBox(cx - rx, cy - ry * 0.12f, cx + rx, cy + ry * 0.12f, 0),
                         RoundBox(cx - rx * 0.4f, cy - ry, cx - rx * 0.16f, cy + ry, 0))),
                l.a, 0, Ink());
      break;
    case 5:  // stripes across and a sun
      k.c.Shape(In([=](float, float y) {
                  return std::fabs(std::fmod(y - cy + 1000.f, ry * 0.5f) - ry * 0.25f) - ry * 0.1f;
                }),
                l.a, 0, Ink());
      k.c.Shape(
          In(Polygon(StarPoints(cx - rx * 0.35f, cy - ry * 0.3f, 8, rx * 0.28f, rx * 0.16f, 0))),
          l.b, o * 0.4f, Ink());
      break;
    case 6:  // a ring of small stars
      for (int i = 0; i < 6; ++i) {
        const float a = i * 2 * kPi / 6;
        k.c.Shape(In(Polygon(StarPoints(cx + std::cos(a) * rx * 0.5f, cy + std::sin(a) * ry * 0.5f,
                                        5, rx * 0.15f, rx * 0.07f, -kPi / 2))),
                  l.a, 0, Ink());
      }
      break;
    default:  // a disc with a rim
      k.c.Shape(In(Circle(cx, cy, rx * 0.45f)), l.a, o * 0.5f, Ink());
      k.c.Shape(In(Circle(cx, cy, rx * 0.22f)), l.b, 0, Ink());
      break;
  }
  Outline(k, body, o);
  ShadeOver(k.c, body, o, rx * 0.15f);
  k.c.Shape(Ellipse(cx - rx * 0.42f, cy - ry * 0.45f, rx * 0.16f, ry * 0.22f), pal::white, 0, Ink(),
            0.6f);
}

// --- the locked door ------------------------------------------------------------------

// A two-cell-wide plank door with iron bands and a padlock, standing on the
// bottom edge of the frame.
void Door(Ctx& k) {
  const float w = k.w, h = k.h, o = k.line;
  const Rgb wood = k.C(0), iron = k.col.size() > 1 ? k.C(1) : pal::slate;
  const Rgb lock = k.col.size() > 2 ? k.C(2) : pal::gold;
  const float x0 = 0.1f * w, x1 = 0.9f * w, y0 = 0.04f * h, y1 = h - 0.5f;
  k.c.Shape(RoundBox(x0, y0, x1, y1, 5), ShadeOf(wood), o, Ink());
  const float pw = (x1 - x0 - 8) / 3;
  for (int i = 0; i < 3; ++i) {
    const float px = x0 + 4 + i * pw;
    k.c.Shape(RoundBox(px + 1, y0 + 4, px + pw - 1, y1 - 3, 2), i == 1 ? wood : LightOf(wood),
              o * 0.6f, Ink());
  }
  for (float by : {0.2f * h, 0.8f * h}) {
    k.c.Shape(RoundBox(x0 + 2, by - 4, x1 - 2, by + 4, 2), iron, o * 0.7f, Ink());
    for (int i = 0; i < 5; ++i)
      k.c.Shape(Circle(x0 + 8 + i * (x1 - x0 - 16) / 4, by, 1.6f), LightOf(iron), 0, Ink());
  }
  const float lx = w / 2, ly = 0.52f * h;
  k.c.Shape(
      Subtract(RoundBox(lx - 9, ly - 20, lx + 9, ly, 9), RoundBox(lx - 5, ly - 16, lx + 5, ly, 5)),
      pal::grey, o * 0.6f, Ink());
  k.c.Shape(RoundBox(lx - 13, ly - 6, lx + 13, ly + 16, 4), lock, o, Ink());
  k.c.Shape(
      Union(Circle(lx, ly + 3, 3),
            Polygon({{lx - 2, ly + 4}, {lx + 2, ly + 4}, {lx + 3, ly + 11}, {lx - 3, ly + 11}})),
      Ink(), 0, Ink());
  k.c.Shape(Ellipse(lx - 6, ly - 2, 3, 1.6f), LightOf(LightOf(lock)), 0, Ink(), 0.8f);
}

// --- the rock -----------------------------------------------------------------------

// A lumpy boulder with a crack and a lit top.
void Rock(Ctx& k) {
  const float w = k.w, h = k.h, o = k.line;
  const Rgb stone = k.C(0), dark = k.col.size() > 1 ? k.C(1) : ShadeOf(ShadeOf(stone));
  std::vector<P> lump;
  for (int i = 0; i < 11; ++i) {
    const float a = i * 2 * kPi / 11;
    const float r = (0.42f + 0.05f * std::sin(i * 2.3f)) * std::min(w, h);
    lump.push_back({w / 2 + std::cos(a) * r, h / 2 + std::sin(a) * r});
  }
  const Sdf body = Polygon(lump);
  k.c.Shape(body, stone, o, Ink());
  k.c.Shape(Intersect(body, Circle(w * 0.62f, h * 0.66f, w * 0.34f)), dark, 0, Ink(), 0.5f);
  k.c.Shape(Intersect(body, Ellipse(w * 0.38f, h * 0.3f, w * 0.18f, h * 0.1f)), LightOf(stone), 0,
            Ink());
  Stick(k.c, {w * 0.55f, h * 0.2f}, {w * 0.48f, h * 0.42f}, 0.8f, Ink(), 0);
  Stick(k.c, {w * 0.48f, h * 0.42f}, {w * 0.6f, h * 0.55f}, 0.8f, Ink(), 0);
}

constexpr StyleRow kRows[] = {
    {"football", Football}, {"ballshade", BallShade},   {"goalnet", GoalNet},
    {"bullseye", Bullseye}, {"targetside", TargetSide}, {"mantarget", ManTarget},
    {"pinata", Pinata},     {"balloon", Balloon},       {"door", Door},
    {"rock", Rock},
};

}  // namespace

std::span<const StyleRow> FootballStyles() { return kRows; }

}  // namespace painter
