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
  const float w = k.w, h = k.h, o = k.line;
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
    // The centre step in the light, the outer ones a shade down, the inner
    // ones, lowest, two.
    const Rgb face = i == 2 ? base : i == 0 || i == 4 ? ShadeOf(base) : ShadeOf(ShadeOf(base));
    Lit(k.c, RoundBox(s.x0 * w / 880, s.top + o / 2, s.x1 * w / 880, h + o, 6), face, o, 8);
    const Rgb top = pitch ? pal::green : LightOf(face);
    RBox(k.c, s.x0 * w / 880, s.top + o / 2, s.x1 * w / 880, s.top + 18, 6, top, o);
    if (pitch)
      k.c.Shape(RoundBox(s.x0 * w / 880 + 10, s.top + 9, s.x1 * w / 880 - 10, s.top + 11, 1),
                pal::white, 0, pal::ink);
    // A star badge on the face under the number.
    const float cx = (s.x0 + s.x1) / 2 * w / 880, cy = s.top + 60;
    Poly(k.c, StarPoints(cx, cy, 5, 34, 15, -kPi / 2), LightOf(face), 0, 1);
  }
}

// The trophy cup, standing on its base at the frame's bottom centre: frame 0
// gold, 1 silver, 2 bronze, with a football on the lid. The cup is the one
// every family shows.
void FinalCup(Ctx& k) {
  const float w = k.w, h = k.h;
  const Rgb metals[] = {pal::gold, LightOf(pal::grey), pal::tan};  // gold, silver, bronze
  const Rgb m = metals[std::clamp(k.frame, 0, 2)];
  const float top = h * 0.2f;
  Trophy(k.c, 0, top, w, h - top, m, k.line);
  const int ball = static_cast<int>(w * 0.34f);
  Over(k.c, Part("ball", ball, ball, {"white", "ink"}), static_cast<int>(w / 2 - ball / 2.f),
       static_cast<int>(top + (h - top) * 0.14f - ball * 0.85f));
}

// The stars of an area on a podium step: frame n shows base + n on a gold
// plate.
void NumberPlate(Ctx& k) {
  const float w = k.w, h = k.h, o = k.line;
  const auto it = k.s.params.find("base");
  const int base = it == k.s.params.end() ? 0 : std::stoi(it->second);
  Lit(k.c, RoundBox(o, o, w - o, h - o, h * 0.25f), k.C(0), o, h * 0.1f);
  const int tw = static_cast<int>(w * 0.8f), th = static_cast<int>(h * 0.8f);
  Over(k.c, Part("text", tw, th, {"white", "cream"}, {{"text", std::to_string(base + k.frame)}}),
       static_cast<int>((w - tw) / 2), static_cast<int>((h - th) / 2));
}

constexpr StyleRow kRows[] = {
    {"podium", Podium}, {"trophy", FinalCup}, {"numberplate", NumberPlate}};

}  // namespace

std::span<const StyleRow> EndGameStyles() { return kRows; }

}  // namespace painter
