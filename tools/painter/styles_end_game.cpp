// Drawing styles of the end-of-game show: the podium, the trophy cup and the
// star numbers on the podium's steps.
#include <string>

#include "style_kit.h"

namespace painter {

namespace {

// The podium, bottom-centred: five steps side by side, highest in the middle,
// the outer ones next and the inner ones lowest; pitch=1 dresses the steps in
// turf with white lines for the football set.
void Podium(Ctx& k) {
  const float w = k.w, h = k.h, o = std::max(3.f, h / 40);
  const bool pitch = k.s.params.count("pitch") && k.s.params.at("pitch") == "1";
  // (left, right, top) of each step in frame pixels: outer, inner, centre,
  // inner, outer.
  struct Step {
    float x0, x1, top;
  };
  const Step steps[] = {
      {15, 200, 34}, {200, 370, 98}, {370, 510, 2}, {510, 680, 98}, {680, 865, 34}};
  const Rgb base = k.C(0);
  for (int i = 0; i < 5; ++i) {
    const Step& s = steps[i];
    const Rgb face = i == 2 ? base : i == 0 || i == 4 ? Darker(base, 0.12f) : Darker(base, 0.24f);
    RBox(k.c, s.x0 * w / 880, s.top + o / 2, s.x1 * w / 880, h + o, 6, face, o);
    const Rgb top = pitch ? pal::green : Lighter(face, 0.3f);
    RBox(k.c, s.x0 * w / 880, s.top + o / 2, s.x1 * w / 880, s.top + 18, 6, top, o);
    if (pitch)
      k.c.Shape(RoundBox(s.x0 * w / 880 + 10, s.top + 9, s.x1 * w / 880 - 10, s.top + 11, 1),
                pal::white, 0, pal::ink);
    // A star badge on the face under the number.
    const float cx = (s.x0 + s.x1) / 2 * w / 880, cy = s.top + 60;
    Poly(k.c, StarPoints(cx, cy, 5, 34, 15, -kPi / 2), Lighter(face, 0.18f), 0, 1);
  }
}

// The trophy cup, standing on its base at the frame's bottom centre: frame 0
// gold, 1 silver, 2 bronze, with a football on the lid.
void Trophy(Ctx& k) {
  const float w = k.w, h = k.h, o = std::max(3.f, w / 36);
  const Rgb metals[] = {pal::gold, Hex(0xc7ccd6), Hex(0xc57b3a)};
  const Rgb m = metals[std::clamp(k.frame, 0, 2)];
  const float cx = w / 2;
  for (float side : {-1.f, 1.f}) {
    const float hx = cx + side * w * 0.33f;
    k.c.Shape(Subtract(Ellipse(hx, h * 0.42f, w * 0.14f, h * 0.12f),
                       Ellipse(hx, h * 0.42f, w * 0.07f, h * 0.07f)),
              Box{0, 0, w, h}, Darker(m, 0.15f), o, pal::ink);
  }
  const float rim = h * 0.3f;
  k.c.Shape(Union(Intersect(Ellipse(cx, rim, w * 0.32f, h * 0.3f),
                            [=](float, float y) { return rim - y; }),
                  RoundBox(cx - w * 0.34f, rim - 6, cx + w * 0.34f, rim + 6, 4)),
            Box{0, 0, w, h}, m, o, pal::ink);
  RBox(k.c, cx - w * 0.07f, h * 0.58f, cx + w * 0.07f, h * 0.8f, 3, Darker(m, 0.2f), o);
  RBox(k.c, cx - w * 0.24f, h * 0.78f, cx + w * 0.24f, h * 0.88f, 4, m, o);
  RBox(k.c, cx - w * 0.3f, h * 0.87f, cx + w * 0.3f, h - o, 4, pal::brown, o);
  Poly(k.c, StarPoints(cx, h * 0.44f, 5, w * 0.1f, w * 0.045f, -kPi / 2), Lighter(m, 0.5f), 0, 1);
  k.c.Shape(Ellipse(cx - w * 0.15f, h * 0.4f, w * 0.04f, h * 0.08f), Hex(0xffffff), 0, pal::ink,
            0.6f);
  const int ball = static_cast<int>(w * 0.34f);
  Over(k.c, Part("ball", ball, ball, {"white", "ink"}), static_cast<int>(cx - ball / 2.f),
       static_cast<int>(rim - 6 - ball * 0.9f));
}

// The stars of an area on a podium step: frame n shows base + n on a gold
// plate.
void NumberPlate(Ctx& k) {
  const float w = k.w, h = k.h, o = std::max(2.f, h / 20);
  const auto it = k.s.params.find("base");
  const int base = it == k.s.params.end() ? 0 : std::stoi(it->second);
  RBox(k.c, o, o, w - o, h - o, h * 0.25f, k.C(0), o);
  const int tw = static_cast<int>(w * 0.8f), th = static_cast<int>(h * 0.8f);
  Over(k.c, Part("text", tw, th, {"white", "cream"}, {{"text", std::to_string(base + k.frame)}}),
       static_cast<int>((w - tw) / 2), static_cast<int>((h - th) / 2));
}

constexpr StyleRow kRows[] = {{"podium", Podium}, {"trophy", Trophy}, {"numberplate", NumberPlate}};

}  // namespace

std::span<const StyleRow> EndGameStyles() { return kRows; }

}  // namespace painter
