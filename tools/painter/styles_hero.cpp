// Drawing styles of the hero and what is drawn with it.
#include "style_kit.h"

namespace painter {

namespace {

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

constexpr StyleRow kRows[] = {{"hero", HeroDino}, {"arrow", Arrow}};

}  // namespace

std::span<const StyleRow> HeroStyles() { return kRows; }

}  // namespace painter
