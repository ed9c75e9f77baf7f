// Drawing styles of the character select: the skin cards, their information
// panels, the title ribbon and the preview's plinth.
#include <string>

#include "style_kit.h"

namespace painter {

namespace {

// Each skin's hero colours and extra, as the hero manifest paints them.
struct SkinLook {
  std::vector<std::string> colours;
  const char* extra;
  Rgb card;
};
const SkinLook& Look(int skin) {
  static const SkinLook kLooks[] = {
      {{"green", "lime", "orange"}, "", pal::sky},
      {{"pink", "cream", "purple"}, "spots", pal::violet},
      {{"orange", "sand", "brown"}, "afro", pal::yellow},
      {{"leaf", "lime", "red"}, "hat", pal::lime},
      {{"slate", "grey", "cyan"}, "glasses", pal::teal},
      {{"violet", "pink", "red"}, "bow", pal::pink},
      {{"blue", "sky", "yellow"}, "cap", pal::orange},
      {{"tan", "cream", "crimson"}, "scarf", pal::red},
  };
  return kLooks[std::clamp(skin, 0, 7)];
}

Canvas Portrait(int skin, int size, int pose) {
  const SkinLook& l = Look(skin);
  std::map<std::string, std::string> params;
  if (*l.extra) params["extra"] = l.extra;
  return Part("hero", size, size, l.colours, params, pose, 20);
}

// A card: frame n shows skin n's hero on a tile of its colour.
void SkinCard(Ctx& k) {
  const float o = k.line;
  RoundTile(k.c, k.w, k.h, Look(k.frame).card, o);
  const int size = static_cast<int>(k.h * 0.86f);
  Over(k.c, Portrait(k.frame, size, 0), static_cast<int>((k.w - size) / 2),
       static_cast<int>(k.h * 0.02f));
}

// The information panel of a skin: a framed portrait and three bars that
// rate the skin's speed, jump and power.
void TopTrumps(Ctx& k) {
  const float w = k.w, h = k.h, o = k.line;
  const Rgb card = Look(k.frame).card;
  RBox(k.c, o, o, w - o, h - o, w * 0.08f, k.C(0), o);
  const float in = w * 0.06f;  // the cream frame round the picture
  RBox(k.c, in, in, w - in, h * 0.58f, w * 0.05f, LightOf(card), k.line);
  const int size = static_cast<int>(h * 0.5f);
  Over(k.c, Portrait(k.frame, size, 17), static_cast<int>((w - size) / 2),
       static_cast<int>(h * 0.06f));
  static constexpr float kRatings[8][3] = {
      {0.6f, 0.6f, 0.6f}, {0.7f, 0.5f, 0.6f}, {0.5f, 0.8f, 0.5f}, {0.4f, 0.6f, 0.9f},
      {0.8f, 0.4f, 0.7f}, {0.6f, 0.9f, 0.4f}, {0.9f, 0.6f, 0.5f}, {0.7f, 0.7f, 0.8f}};
  const Rgb bars[] = {pal::green, pal::sky, pal::orange};
  for (int i = 0; i < 3; ++i) {
    const float y0 = h * (0.64f + 0.11f * i), y1 = y0 + h * 0.07f;
    // The bar's sign: an arrow, a spring coil, a star.
    const float ix = w * 0.16f, iy = (y0 + y1) / 2;
    if (i == 0)
      Poly(k.c, {{ix - 9, iy - 8}, {ix + 9, iy}, {ix - 9, iy + 8}}, bars[i], o * 0.5f);
    else if (i == 1)
      Poly(k.c, {{ix - 8, iy + 8}, {ix, iy - 9}, {ix + 8, iy + 8}}, bars[i], o * 0.5f);
    else
      Poly(k.c, StarPoints(ix, iy, 5, 10, 4.5f, -kPi / 2), bars[i], o * 0.5f);
    RBox(k.c, w * 0.28f, y0, w * 0.88f, y1, 4, ShadeOf(k.C(0)), o * 0.6f);
    RBox(k.c, w * 0.28f, y0, w * (0.28f + 0.6f * kRatings[k.frame % 8][i]), y1, 4, bars[i],
         o * 0.6f);
  }
}

// The title ribbon; its caption is written over it by the game in the
// language in force. Each frame leans the stars at its ends a little.
void TitleRibbon(Ctx& k) {
  const float w = k.w, h = k.h, o = k.line;
  RibbonBand(k.c, w, h, k.C(0), o, h * 0.12f, h * 0.78f);
  for (float side : {-1.f, 1.f})
    Poly(k.c,
         StarPoints(w / 2 + side * w * 0.34f, h * 0.45f, 5, h * 0.16f, h * 0.07f,
                    -kPi / 2 + k.frame * 0.07f * side),
         pal::yellow, o * 0.6f);
}

// The preview's plinth: a fluted column with a cap, its top at the frame's
// top (the game stretches it downward from there).
void Plinth(Ctx& k) {
  const float w = k.w, h = k.h, o = k.line;
  RBox(k.c, o, o, w - o, h * 0.12f, 6, LightOf(k.C(0)), o);
  RBox(k.c, w * 0.12f, h * 0.11f, w * 0.88f, h - o, 4, k.C(0), o);
  for (int i = 1; i < 5; ++i) {
    const float x = w * (0.12f + 0.76f * i / 5);
    k.c.Shape(RoundBox(x - 3, h * 0.15f, x + 3, h - o * 3, 3), ShadeOf(k.C(0)), 0, pal::ink);
  }
  k.c.Shape(Ellipse(w * 0.5f, h * 0.05f, w * 0.3f, h * 0.02f), pal::white, 0, pal::ink, 0.4f);
}

constexpr StyleRow kRows[] = {{"skincard", SkinCard},
                              {"toptrumps", TopTrumps},
                              {"titleribbon", TitleRibbon},
                              {"plinth", Plinth}};

}  // namespace

std::span<const StyleRow> CharacterSelectStyles() { return kRows; }

}  // namespace painter
