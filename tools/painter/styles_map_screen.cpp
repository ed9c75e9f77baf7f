// Drawing styles of the level map screen: the numbered level tiles, the
// padlock, the area emblems and banners, and the kit pennants.
#include <string>

#include "style_kit.h"

namespace painter {

// The shadow is the face's box moved down 6 pixels, so it has to be painted first and only its
// lower rim stays visible. With w = h = 100 and o = 3 the face runs from y 3 to 92 and the shadow
// from 9 to 98. The corner radius and the lighting depth follow the shorter side, which keeps them
// in proportion on oblong tiles.
void RoundTile(Canvas& c, float w, float h, Rgb fill, float o) {
  const float r = std::min(w, h) * 0.2f;
  c.Shape(RoundBox(o, o + 6, w - o, h - o + 1, r), pal::ink, 0, pal::ink, 0.35f);
  Lit(c, RoundBox(o, o, w - o, h - o - 5, r), fill, o, std::min(w, h) * 0.08f);
  Glint(c, w * 0.38f, h * 0.2f, w * 0.26f, h * 0.06f, 0.4f);
}

// Draws a notched tail at each side, mirrored by side = -1 and 1, then lays the band over both. y0
// and y1 are the band's top and bottom in pixels; the tails hang lower, from y0 + 0.14h to y1 +
// 0.1h.
void RibbonBand(Canvas& c, float w, float h, Rgb ribbon, float o, float y0, float y1) {
  for (float side : {-1.f, 1.f}) {
    const float ex = side < 0 ? o : w - o, ix = w / 2 + side * w * 0.37f;
    const float top = y0 + h * 0.14f, bottom = y1 + h * 0.1f;
    // The third point is pulled 0.05w back towards the centre, which cuts the notch into the
    // tail's outer end.
    Poly(c,
         {{ix, top},
          {ex, top},
          {ex - side * w * 0.05f, (top + bottom) / 2},
          {ex, bottom},
          {ix, bottom}},
         ShadeOf(ribbon), o);
  }
  // The band spans 0.1w to 0.9w while the tails end at 0.13w and 0.87w, so it hides their inner
  // edges only if it is painted after them.
  Lit(c, RoundBox(w * 0.1f, y0, w * 0.9f, y1, h * 0.09f), ribbon, o, (y1 - y0) * 0.2f);
}

namespace {

// The fallback applies only when the key is absent; a key given with an empty value returns the
// empty string.
std::string Param(const Ctx& k, const char* key, const char* fallback = "") {
  const auto it = k.s.params.find(key);
  return it == k.s.params.end() ? fallback : it->second;
}

// The level buttons: frame k is level k + 1's number on a tile; the number
// bobs a little from frame to frame.
void LevelButton(Ctx& k) {
  const float o = k.line;
  RoundTile(k.c, k.w, k.h, k.C(0), o);
  const int tw = static_cast<int>(k.w * 0.7f), th = static_cast<int>(k.h * 0.58f);
  // The cast truncates towards zero, so the bob moves in whole pixels: t = 0.125 gives 1.41 and
  // shifts the number by 1.
  const int dy = static_cast<int>(std::sin(k.t * 2 * kPi) * 2);
  Over(k.c, Part("text", tw, th, {"white", "cream"}, {{"text", std::to_string(k.frame + 1)}}),
       static_cast<int>((k.w - tw) / 2), static_cast<int>(k.h * 0.15f) + dy);
}

// A padlock on a dark tile: frame 1 is a taller lock for a character card.
void LockCard(Ctx& k) {
  const float w = k.w, h = k.h, o = k.line;
  RoundTile(k.c, w, h, ShadeOf(k.C(0)), o);
  // Only frame 1 is enlarged, and by the same 1.1 in width and height. bw is half the body's
  // width, while the body's height is 1.5 bh.
  const float s = k.frame == 1 ? 1.1f : 1.f;
  const float cx = w / 2, cy = h * 0.58f, bw = w * 0.2f * s, bh = h * 0.18f * s;
  // The shackle: a thick arch over the body.
  const float sr = bw * 0.7f;
  // A ring with outer radius 0.96 bw and inner radius 0.635 bw, cut by a half-plane that keeps
  // what lies above cy - 0.2 bh. The cut is below the body's top edge at cy - 0.4 bh, so the body
  // painted next covers the open ends.
  k.c.Shape(Subtract(Intersect(Circle(cx, cy - bh * 0.6f, sr + bw * 0.26f),
                               [=](float, float y) { return y - (cy - bh * 0.2f); }),
                     Circle(cx, cy - bh * 0.6f, sr - bw * 0.065f)),
            CircleBox(cx, cy - bh * 0.6f, sr + bw * 0.3f), pal::grey, o, pal::ink);
  Lit(k.c, RoundBox(cx - bw, cy - bh * 0.4f, cx + bw, cy + bh * 1.1f, bw * 0.2f), pal::gold, o,
      bw * 0.15f);
  Glint(k.c, cx - bw * 0.45f, cy - bh * 0.12f, bw * 0.3f, bh * 0.12f, 0.5f);
  Disc(k.c, cx, cy + bh * 0.3f, bh * 0.18f, pal::ink, 0);
  // The keyhole's slot starts at the centre of the disc above, so the two join without a gap.
  k.c.Shape(RoundBox(cx - bh * 0.06f, cy + bh * 0.3f, cx + bh * 0.06f, cy + bh * 0.75f, 1),
            pal::ink, 0, pal::ink);
}

// The area emblems: a shield with the area's sign, motif=... or one per
// frame (grove, peaks, volcano, glacier, moon).
void Emblem(Ctx& k) {
  static const char* kMotifs[] = {"grove", "peaks", "volcano", "glacier", "moon"};
  // Frames past 4 stay on the last entry, which keeps the index inside the array. The torch and
  // sun scenes are reached only through the parameter, and an unknown motif leaves the plain sky
  // inside the rim.
  const std::string motif = Param(k, "motif", kMotifs[std::min(k.frame, 4)]);
  const float w = k.w, h = k.h, o = k.line;
  const float cx = w / 2;
  // Gives the outline moved inwards by "in" pixels. The shoulder points move only sideways and
  // stay at 0.55h, so the rim is not equally wide everywhere.
  const auto shield = [&](float in) {
    return std::vector<P>{{o + in, o + in},
                          {w - o - in, o + in},
                          {w - o - in, h * 0.55f},
                          {cx, h - o - in},
                          {o + in, h * 0.55f}};
  };
  k.c.Shape(Polygon(shield(0)), Box{0, 0, w, h}, ShadeOf(k.C(0)), o, pal::ink);
  const std::vector<P> inner = shield(w * 0.05f);  // a rim that reads at the size shown
  const Sdf clip = Polygon(inner);
  const Box b{0, 0, w, h};
  // A sky that turns with the motif, and a ground line.
  const Rgb sky = motif == "moon"      ? ShadeOf(ShadeOf(pal::violet))
                  : motif == "volcano" ? Mix(pal::orange, pal::yellow, 0.4f)
                  : motif == "glacier" ? LightOf(pal::sky)
                                       : pal::sky;
  k.c.Shape(clip, b, sky, 0, pal::ink);
  const float gy = h * 0.6f;
  // Cuts a shape to the inner shield. Scenery is drawn far wider than the shield, such as ground
  // boxes over the full width, and relies on this to stay off the rim.
  const auto in = [&](Sdf d) { return Intersect(clip, std::move(d)); };
  // Swings by 3 pixels either way, once per unit of t. Grove, peaks and glacier do not use it and
  // look the same at every t.
  const float bob = std::sin(k.t * 2 * kPi) * 3;
  if (motif == "grove") {
    k.c.Shape(in(RoundBox(0, gy, w, h, 0)), b, pal::green, o * 0.6f, pal::ink);
    for (int i = 0; i < 3; ++i) {
      // The middle tree has i % 2 = 1 and stands 0.14h above the ground line, the outer two 0.1h.
      const float tx = w * (0.28f + 0.22f * i), ty = gy - h * (0.1f + 0.04f * (i % 2));
      k.c.Shape(in(RoundBox(tx - 5, ty, tx + 5, gy + 4, 2)), b, pal::brown, o * 0.5f, pal::ink);
      k.c.Shape(in(Circle(tx, ty - h * 0.05f, w * 0.12f)), b, pal::leaf, o * 0.6f, pal::ink);
    }
  } else if (motif == "peaks" || motif == "glacier") {
    const Rgb rock = motif == "glacier" ? pal::glass : pal::slate;
    for (int i = 0; i < 2; ++i) {
      // The second peak is 0.1h lower and is painted over the first one's flank.
      const float px = w * (0.35f + 0.3f * i), top = h * (0.22f + 0.1f * i);
      k.c.Shape(in(Polygon({{px - w * 0.35f, gy + 10}, {px, top}, {px + w * 0.35f, gy + 10}})), b,
                rock, o * 0.6f, pal::ink);
      // The cap is a little wider than the rock at its lower edge, so the snow overhangs both
      // slopes.
      k.c.Shape(
          in(Polygon(
              {{px - w * 0.09f, top + h * 0.08f}, {px, top}, {px + w * 0.09f, top + h * 0.08f}})),
          b, pal::white, 0, pal::ink);
    }
    // Starts 2 pixels above the mountains' base at gy + 10, so it must follow them to cover their
    // bottom edge.
    k.c.Shape(in(RoundBox(0, gy + 8, w, h, 0)), b, motif == "glacier" ? pal::white : pal::leaf,
              o * 0.6f, pal::ink);
  } else if (motif == "volcano") {
    k.c.Shape(in(Polygon({{w * 0.1f, gy + 12},
                          {w * 0.4f, h * 0.3f},
                          {w * 0.6f, h * 0.3f},
                          {w * 0.9f, gy + 12}})),
              b, pal::brown, o * 0.6f, pal::ink);
    k.c.Shape(in(Circle(cx, h * 0.22f + bob, w * 0.09f)), b, pal::red, o * 0.5f, pal::ink);
    k.c.Shape(in(Circle(cx + w * 0.08f, h * 0.14f + bob, w * 0.06f)), b, pal::orange, o * 0.5f,
              pal::ink);
    k.c.Shape(in(RoundBox(0, gy + 10, w, h, 0)), b, ShadeOf(pal::brown), o * 0.6f, pal::ink);
  } else if (motif == "moon") {
    // Taking away a slightly smaller circle, moved right and up, leaves a crescent that is
    // thickest on the left, about 0.1w.
    k.c.Shape(
        in(Subtract(Circle(cx, h * 0.3f, w * 0.15f), Circle(cx + w * 0.08f, h * 0.27f, w * 0.13f))),
        b, pal::yellow, o * 0.5f, pal::ink);
    // The heights repeat every three stars: 0.15h, 0.2h, 0.25h, then again from 0.15h. A tenth of
    // bob serves as the angle, so the stars rock by up to 0.3 radians.
    for (int i = 0; i < 5; ++i)
      k.c.Shape(in(Polygon(StarPoints(w * (0.2f + 0.15f * i), h * (0.15f + 0.05f * (i % 3)), 4, 6,
                                      2.5f, bob * 0.1f))),
                b, pal::white, 0, pal::ink);
    k.c.Shape(in(RoundBox(0, gy, w, h, 0)), b, pal::purple, o * 0.6f, pal::ink);
  } else if (motif == "torch" || motif == "sun") {
    // The football areas: a pitch with a torch (north) or a rising sun (south).
    k.c.Shape(in(RoundBox(0, gy, w, h, 0)), b, pal::green, o * 0.6f, pal::ink);
    k.c.Shape(in(RoundBox(0, gy + h * 0.08f, w, gy + h * 0.1f, 0)), b, pal::white, 0, pal::ink);
    if (motif == "torch") {
      k.c.Shape(in(Polygon({{cx - w * 0.1f, h * 0.36f},
                            {cx + w * 0.1f, h * 0.36f},
                            {cx + w * 0.04f, gy + 6},
                            {cx - w * 0.04f, gy + 6}})),
                b, pal::teal, o * 0.6f, pal::ink);
      k.c.Shape(in(RoundBox(cx - w * 0.13f, h * 0.32f, cx + w * 0.13f, h * 0.37f, 2)), b, pal::teal,
                o * 0.5f, pal::ink);
      // An ellipse 0.08w wide and 0.128w high from its centre. Dividing y by 1.6 makes the value
      // grow more slowly upwards than a true distance does.
      const Sdf flame = [=](float x, float y) {
        const float fy = h * 0.2f + bob;
        return std::hypot((x - cx) / 1.0f, (y - fy) / 1.6f) - w * 0.08f;
      };
      k.c.Shape(in(flame), b, pal::orange, o * 0.5f, pal::ink);
      k.c.Shape(in(Circle(cx, h * 0.24f + bob, w * 0.04f)), b, pal::yellow, 0, pal::ink);
    } else {
      const float sy = gy - h * 0.02f + bob;
      for (int i = 0; i < 9; ++i) {
        // Spreads nine rays over the upper half circle, from 190 degrees at i = 0 through 270 at i
        // = 4 to 350 at i = 8. Since y grows downwards, these angles point up.
        const float a = kPi + kPi * (i + 0.5f) / 9;
        k.c.Shape(in(Capsule({cx + std::cos(a) * w * 0.2f, sy + std::sin(a) * w * 0.2f},
                             {cx + std::cos(a) * w * 0.3f, sy + std::sin(a) * w * 0.3f}, 3)),
                  b, pal::yellow, o * 0.4f, pal::ink);
      }
      // The ground is already painted and cannot hide the sun's lower part, so the half-plane cuts
      // the disc at the horizon gy.
      k.c.Shape(in(Intersect(Circle(cx, sy, w * 0.16f), [=](float, float y) { return y - gy; })), b,
                pal::gold, o * 0.5f, pal::ink);
    }
    // The ball in front.
    Over(k.c,
         Part("ball", static_cast<int>(w * 0.26f), static_cast<int>(w * 0.26f), {"white", "ink"}),
         static_cast<int>(w * 0.6f), static_cast<int>(gy + h * 0.06f));
  }
  // The shield's rim over the picture.
  k.c.Shape(Subtract(Polygon(shield(o * 0.5f)), clip), b, k.C(0), k.fine, pal::ink);
}

// The area banner: a ribbon with the area's number in a medal, stars on the
// wings that twinkle from frame to frame; number=N or frame + 1.
void AreaBanner(Ctx& k) {
  const float w = k.w, h = k.h, o = k.line;
  const std::string number = Param(k, "number", std::to_string(k.frame + 1).c_str());
  RibbonBand(k.c, w, h, k.C(0), o, h * 0.18f, h * 0.7f);
  for (int i = 0; i < 6; ++i) {
    const float side = i < 3 ? -1.f : 1.f;
    const float x = w / 2 + side * w * (0.16f + 0.08f * (i % 3));
    // The radius swings between 0.065h and 0.105h, and each star runs 0.21 of a cycle ahead of the
    // one before it, so they do not pulse together.
    const float r = h * 0.1f * (0.85f + 0.2f * std::sin((k.t + i * 0.21f) * 2 * kPi));
    Poly(k.c, StarPoints(x, h * 0.44f, 5, r, r * 0.45f, -kPi / 2), pal::yellow, o * 0.5f);
  }
  Lit(k.c, Circle(w / 2, h * 0.48f, h * 0.42f), pal::gold, o, h * 0.06f);
  Lit(k.c, Circle(w / 2, h * 0.48f, h * 0.32f), LightOf(pal::gold), k.fine, h * 0.04f);
  // The number's square is 0.56h wide, narrower than the inner disc's 0.64h diameter.
  const int tw = static_cast<int>(h * 0.56f);
  Over(k.c, Part("text", tw, tw, {"white", "cream"}, {{"text", number}}),
       static_cast<int>(w / 2 - tw / 2.f), static_cast<int>(h * 0.48f - tw / 2.f));
}

// The kit flags: a pennant on a short pole, two colours per frame, waving.
void Pennant(Ctx& k) {
  static constexpr Rgb kPairs[][2] = {
      {pal::red, pal::white},    {pal::blue, pal::white},   {pal::green, pal::yellow},
      {pal::yellow, pal::blue},  {pal::orange, pal::ink},   {pal::sky, pal::white},
      {pal::crimson, pal::gold}, {pal::purple, pal::cream}, {pal::teal, pal::white},
      {pal::black, pal::red},    {pal::white, pal::red},    {pal::lime, pal::leaf},
      {pal::pink, pal::white},   {pal::gold, pal::black},   {pal::slate, pal::sky},
      {pal::brown, pal::sand},
  };
  // Frame 20 takes pair 4, orange and ink, and draws it as halves; frame 4 draws the same pair
  // with a band.
  const Rgb* pair = kPairs[k.frame % 16];
  const bool split = k.frame >= 16;  // the second sixteen: halves instead of a band
  const float w = k.w, h = k.h, o = k.line;
  Stick(k.c, {w * 0.18f, h * 0.1f}, {w * 0.18f, h * 0.92f}, o * 0.9f, pal::brown, o * 0.6f);
  // Only the tip moves by the full wave, as the two corners at the pole are fixed.
  const float wave = std::sin(k.t * 2 * kPi + 1) * h * 0.04f;
  const std::vector<P> flag{
      {w * 0.22f, h * 0.12f}, {w * 0.92f, h * 0.32f + wave}, {w * 0.22f, h * 0.56f}};
  Poly(k.c, flag, pair[0], o);
  const Sdf clip = Polygon(flag);
  // Where this is negative the second colour is painted: above a line that shifts by half the
  // wave, or in a stripe from 0.35w to 0.49w. Intersecting it with the flag trims it to the
  // pennant.
  const Sdf mark = split
                       ? Sdf([=](float, float y) { return y - (h * 0.34f + wave * 0.5f); })
                       : Sdf([=](float x, float) { return std::fabs(x - w * 0.42f) - w * 0.07f; });
  k.c.Shape(Intersect(clip, mark), PolyBox(flag), pair[1], 0, pal::ink);
  Disc(k.c, w * 0.18f, h * 0.1f, o * 1.4f, pal::gold, o * 0.5f);
}

constexpr StyleRow kRows[] = {{"levelbutton", LevelButton},
                              {"lockcard", LockCard},
                              {"emblem", Emblem},
                              {"areabanner", AreaBanner},
                              {"pennant", Pennant}};

}  // namespace

// The span refers to the table without copying it, which is sound because kRows has static
// storage. A new style can be reached through it only once it has a row there.
std::span<const StyleRow> MapScreenStyles() { return kRows; }

}  // namespace painter
