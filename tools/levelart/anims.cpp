// The animation sheet: 16 x 16 cells of 32 px, 32 animations of eight frames
// (animation g holds cells 8g to 8g + 7, frame f in cell 8g + f). Every
// animation loops: frame 7 leads back into frame 0. Liquids tile across and
// down so long pools and falls show no seams.
#include "themes.h"

namespace levelart {

namespace {

constexpr int T = 32;
constexpr float kTwoPi = 2 * kPi;

// Lava body: molten orange with drifting bright veins and a darker crust.
void LavaBody(Canvas& c, float ph, Rgb hot, Rgb mid, Rgb dark) {
  // Both sines make whole turns over 32 px and over one cycle of ph, so the cell joins its
  // neighbours and frame 7 leads into frame 0. A new term must keep to whole turns too.
  c.Paint([&](int x, int y, Rgb& o, float& a) {
    const float fx = x + 0.5f, fy = y + 0.5f;
    const float w = std::sin((fx / 32 + ph) * kTwoPi + std::sin(fy / 32 * kTwoPi) * 1.5f) +
                    std::sin((fy / 16 - ph) * kTwoPi + fx / 32 * kTwoPi);
    // w runs from -2 to 2, so k runs from 0 to 1. Below 0.35 the crust blends into mid, then mid
    // goes at most halfway to hot, and above 0.8 the colour jumps to full hot, which gives the
    // veins a hard edge. With w = 0, k is 0.5 and the blend is a sixth of the way to hot.
    const float k = 0.5f + 0.25f * w;
    o = k > 0.8f
            ? hot
            : (k > 0.35f ? Mix(mid, hot, (k - 0.35f) / 0.45f * 0.5f) : Mix(dark, mid, k / 0.35f));
    a = 1;
  });
}

// A surface line: a wave on top, the body below, empty above.
void Surface(Canvas& c, float ph, float level, Rgb body, Rgb top, float alpha, bool lava) {
  c.Paint([&](int x, int y, Rgb& o, float& a) {
    const float fx = x + 0.5f, fy = y + 0.5f;
    // The two waves travel in opposite directions, each 32 px per cycle, so the crest changes
    // shape yet still loops. Together they move the line at most 3.4 px from level.
    const float wave = level + 2.2f * std::sin((fx / 32 + ph) * kTwoPi) +
                       1.2f * std::sin((fx / 16 - 2 * ph) * kTwoPi);
    // d is the depth below the wave: negative is above it, up to 1.2 is the ink line, up to 4 the
    // bright top strip, and the rest is body.
    const float d = fy - wave;
    if (d < -1) return;
    if (d < 1.2f) {
      o = pal::ink;
      a = std::clamp(1.2f - std::fabs(d), 0.f, 1.f) * (lava ? 1.f : 0.9f);
      return;
    }
    o = d < 4 ? top : body;
    if (!lava) {
      const float caustic = std::sin((fx / 16 + ph) * kTwoPi) * std::sin((fy / 16 - ph) * kTwoPi);
      if (caustic > 0.6f) o = Lighter(o, 0.25f);
    }
    a = d < 4 ? std::max(alpha, 0.9f) : alpha;
  });
  if (lava) {
    // A bubble that swells and pops over the cycle.
    const float r = 4.5f * std::sin(ph * kPi);
    if (r > 0.6f) Disc(c, 10, level + 4 - r * 0.5f, r, Lighter(top, 0.2f), 1.f);
  }
}

void WaterBody(Canvas& c, float ph, Rgb base, float alpha) {
  c.Paint([&](int x, int y, Rgb& o, float& a) {
    const float fx = x + 0.5f, fy = y + 0.5f;
    // Each sine is bent by the other axis, which breaks up the grid a plain product would show.
    // The bends span 32 px, so the tile still closes.
    const float caustic = std::sin((fx / 16 + ph) * kTwoPi + std::sin(fy / 32 * kTwoPi)) *
                          std::sin((fy / 16 + ph) * kTwoPi + std::sin(fx / 32 * kTwoPi));
    o = caustic > 0.55f ? Lighter(base, 0.3f) : base;
    a = alpha;
  });
}

// A falling sheet: vertical streaks that run down one cell per cycle.
void Fall(Canvas& c, float ph, Rgb base, Rgb streak, float alpha, bool edges) {
  c.Paint([&](int x, int y, Rgb& o, float& a) {
    const float fx = x + 0.5f;
    // Subtracting ph * 32 moves the pattern down 4 px per frame. The terms in fy make one and two
    // turns per 32 px, so stacked cells join and the cycle closes.
    const float fy = y + 0.5f - ph * 32;
    const float s =
        std::sin(fy / 32 * kTwoPi * 2 + fx * 0.9f) + std::sin(fy / 32 * kTwoPi + fx * 0.37f);
    o = s > 1.1f ? streak : (s < -1.2f ? Darker(base, 0.15f) : base);
    a = alpha;
    // The two outer columns on each side become banks, overriding both the streaks and the sheet's
    // alpha.
    if (edges && (x < 2 || x >= 30)) {
      o = pal::ink;
      a = 0.8f;
    }
  });
}

void Flame(Canvas& c, float ph, float scale, float base_y, Rgb outer, Rgb inner) {
  // Three tongues that rise and fall out of step.
  for (int i = 0; i < 3; ++i) {
    const float x = 16 + (i - 1) * 7 * scale;
    // The tongues are a third of a cycle apart, and the middle one is the tallest, at most 25 *
    // scale. At scale 1.1 from base 31 its tip reaches y 3.5, still inside the cell.
    const float h = (14 + 6 * std::sin((ph + i / 3.f) * kTwoPi)) * scale * (i == 1 ? 1.25f : 0.9f);
    const float sway = 2.5f * std::sin((ph * 2 + i * 0.3f) * kTwoPi) * scale;
    Poly(c,
         {{x - 6 * scale, base_y},
          {x + 6 * scale, base_y},
          {x + 3 * scale + sway * 0.5f, base_y - h * 0.55f},
          {x + sway, base_y - h},
          {x - 3 * scale + sway * 0.5f, base_y - h * 0.55f}},
         outer, 1.2f);
  }
  // The cores need a loop of their own: drawn along with the outer tongues, they would be covered
  // where the next tongue overlaps.
  for (int i = 0; i < 3; ++i) {
    const float x = 16 + (i - 1) * 7 * scale;
    const float h =
        (8 + 4 * std::sin((ph + i / 3.f + 0.2f) * kTwoPi)) * scale * (i == 1 ? 1.2f : 0.8f);
    Poly(c, {{x - 3 * scale, base_y - 1}, {x + 3 * scale, base_y - 1}, {x, base_y - h}}, inner, 0);
  }
}

void Painter(Canvas& c, int g, int f) {
  // ph goes from 0 to 7/8 and never reaches 1, because that would repeat frame 0. Motion that
  // makes whole turns in ph loops without a jump.
  const float ph = f / 8.f;
  const Rgb lava_hot = pal::yellow, lava_mid = pal::orange, lava_dark = pal::crimson;
  const Rgb water = Mix(pal::blue, pal::sky, 0.35f);
  switch (g) {
    case 0:  // lava body
      LavaBody(c, ph, lava_hot, lava_mid, lava_dark);
      break;
    case 1:  // fire over a cell
      c.Glow(16, 24, 18, pal::orange, 0.35f);
      Flame(c, ph, 1.1f, 31, pal::orange, pal::yellow);
      break;
    case 2:  // wall torch
      Poly(c, {{12, 18}, {20, 18}, {18, 31}, {14, 31}}, pal::brown, 1.2f);
      RBox(c, 10, 15, 22, 19, 1.f, pal::slate);
      c.Glow(16, 10, 14, pal::yellow, 0.3f + 0.1f * std::sin(ph * kTwoPi));
      // The flame comes after the bracket and starts at y 16, just inside the bracket's top edge,
      // so it appears to rise out of it.
      Flame(c, ph, 0.5f, 16, pal::orange, pal::yellow);
      break;
    case 3: {  // hanging lantern, pulsing
      const float k = 0.5f + 0.5f * std::sin(ph * kTwoPi);
      Stick(c, {16, 0}, {16, 8}, 0.8f, pal::slate, 0);
      c.Glow(16, 18, 16, pal::yellow, 0.25f + 0.2f * k);
      RBox(c, 10, 8, 22, 28, 3.f, Mix(pal::gold, pal::yellow, k));
      c.Rect(10, 13, 22, 14, pal::ink, 0.6f);
      c.Rect(10, 22, 22, 23, pal::ink, 0.6f);
      break;
    }
    case 4:  // lava surface
      Surface(c, ph, 9, lava_mid, lava_hot, 1.f, true);
      break;
    case 5:  // lava fall
      Fall(c, ph, lava_mid, lava_hot, 1.f, true);
      break;
    case 6: {  // glowing crystal
      const float k = 0.5f + 0.5f * std::sin(ph * kTwoPi);
      c.Glow(16, 18, 16, pal::cyan, 0.15f + 0.25f * k);
      Poly(c, {{11, 31}, {9, 14}, {15, 4}, {19, 14}, {17, 31}}, Mix(pal::teal, pal::cyan, k), 1.3f);
      Poly(c, {{18, 31}, {20, 17}, {25, 11}, {27, 20}, {24, 31}},
           Mix(pal::cyan, pal::white, k * 0.5f), 1.3f);
      break;
    }
    case 7: {  // fireflies
      for (int i = 0; i < 4; ++i) {
        const float a = (ph + i / 4.f) * kTwoPi;
        // The angle is doubled for y, so each firefly swings up and down twice per round, and the
        // offset i gives each its own path. The centres stay within x 6 to 26 and y 8 to 24, which
        // keeps the 6 px glow inside the cell.
        const float x = 16 + 10 * std::cos(a + i), y = 16 + 8 * std::sin(2 * a + i);
        c.Glow(x, y, 6, pal::yellow, 0.5f);
        Disc(c, x, y, 1.5f, pal::yellow, 0);
      }
      break;
    }
    case 8:  // water lip at the top of a fall
      c.Paint([&](int x, int y, Rgb& o, float& a) {
        const float top = 14 + 3 * std::sin(((x + 0.5f) / 32 + ph) * kTwoPi);
        if (y < top) return;
        o = y < top + 3 ? pal::white : water;
        a = 0.8f;
      });
      break;
    case 9:  // waterfall
      Fall(c, ph, Mix(water, pal::sky, 0.3f), pal::white, 0.8f, false);
      break;
    case 10: {  // splash at the foot of a fall
      Fall(c, ph, Mix(water, pal::sky, 0.3f), pal::white, 0.8f, false);
      for (int i = 0; i < 5; ++i) {
        // Each drop starts a fifth of a cycle after the one before, and fmod sends it back to the
        // foot when it is done. It climbs from y 30 to about 19 at t = 0.7, then falls to about 21
        // while its radius shrinks from 4.5 to 1.
        const float t = std::fmod(ph + i / 5.f, 1.f);
        const float x = 4 + i * 6.f, y = 30 - 22 * t * (1.4f - t);
        Disc(c, x, y, 3.5f * (1 - t) + 1, pal::white, 1.f, 0.9f);
      }
      break;
    }
    case 11:  // water body
      WaterBody(c, ph, water, 0.6f);
      break;
    case 12:  // water surface
      Surface(c, ph, 8, water, Lighter(water, 0.4f), 0.6f, false);
      break;
    case 13:  // goo body
      WaterBody(c, ph, pal::purple, 0.75f);
      break;
    case 14:  // goo surface
      Surface(c, ph, 9, pal::purple, pal::violet, 0.75f, false);
      break;
    case 15: {  // white lamp
      const float k = 0.5f + 0.5f * std::sin(ph * kTwoPi);
      c.Glow(16, 12, 16, pal::white, 0.3f + 0.2f * k);
      RBox(c, 8, 6, 24, 16, 3.f, pal::white);
      c.Rect(15, 16, 17, 32, pal::slate);
      break;
    }
    case 16: {  // waving flag
      Stick(c, {4, 2}, {4, 32}, 1.2f, pal::white, 0.8f);
      std::vector<P> pts;
      for (int i = 0; i <= 8; ++i)
        pts.push_back({5.f + i * 3, 4 + 2.f * std::sin((i / 8.f - ph) * kTwoPi)});
      // The lower edge runs back from right to left so that the outline does not cross itself. It
      // uses the same wave as the upper edge, which keeps the cloth 14 px high throughout.
      for (int i = 8; i >= 0; --i)
        pts.push_back({5.f + i * 3, 18 + 2.f * std::sin((i / 8.f - ph) * kTwoPi)});
      Poly(c, pts, pal::red, 1.3f);
      break;
    }
    case 17: {  // cheering crowd
      c.Rect(0, 0, T, T, Darker(pal::slate, 0.2f));
      for (int r = 0; r < 2; ++r)
        for (int i = 0; i < 4; ++i) {
          const float x = 4.f + i * 8 + (r ? 4 : 0);
          // The hash depends on the seat and not on the frame, so each figure keeps its own
          // rhythm. The clamp at 0 leaves it standing for half the cycle.
          const float jump = std::max(0.f, std::sin((ph + Hash(i, r, 5)) * kTwoPi)) * 3;
          const float y = r * 16 + 8 - jump;
          const Rgb shirt = (i + r) & 1 ? pal::red : pal::white;
          RBox(c, x - 3, y, x + 3, y + 8, 2.f, shirt, 1.f);
          Disc(c, x, y - 2, 2.4f, Mix(pal::tan, pal::brown, Hash(i, r, 3)), 0.8f);
          if (jump > 1.5f) Stick(c, {x - 3, y + 1}, {x - 5, y - 5}, 0.8f, shirt, 0.5f);
        }
      break;
    }
    case 18: {  // scrolling light board
      c.Rect(0, 0, T, T, pal::black);
      for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) {
          const int gx = x + f * 4;  // scrolls half a cell a frame, 32 px per cycle... wraps
          // The lamps switch in blocks of four, and each frame swaps lit and dark blocks. The
          // pattern repeats every two frames, so eight frames close the loop. Row 1 stays lit.
          const bool on = ((gx / 4 + y) & 1) == 0 || y == 1;
          Disc(c, 2 + x * 4.f, 4 + y * 8.f, 1.5f, on ? pal::gold : Darker(pal::gold, 0.7f), 0);
        }
      c.Rect(0, 0, T, 2, pal::ink);
      c.Rect(0, 30, T, 32, pal::ink);
      break;
    }
    case 19: {  // swaying grass
      for (int i = 0; i < 5; ++i) {
        const float x = 5.f + i * 5.5f;
        const float sway = 4 * std::sin((ph + i * 0.15f) * kTwoPi);
        Poly(c, {{x - 2.5f, 32}, {x + 2.5f, 32}, {x + sway, 12.f + (i & 1) * 6}},
             Mix(pal::green, pal::lime, i / 5.f), 1.f);
      }
      break;
    }
    case 20: {  // spinning fan
      RBox(c, 2, 2, 30, 30, 4.f, pal::slate, 1.5f);
      for (int k = 0; k < 3; ++k) {
        // A third of a turn is enough for a loop, since the three blades look alike: after eight
        // frames of 15 degrees each blade stands where the next one began.
        const float a = (ph / 3 + k / 3.f) * kTwoPi;
        Stick(c, {16, 16}, {16 + 11 * std::cos(a), 16 + 11 * std::sin(a)}, 3.f, pal::grey, 1.f);
      }
      Disc(c, 16, 16, 3, pal::yellow, 1.f);
      break;
    }
    case 21: {  // drip
      Poly(c, {{8, 0}, {24, 0}, {16, 5}}, Mix(water, pal::sky, 0.4f), 1.f);
      const float y = 4 + ph * 28;
      c.Shape(Union(Circle(16, y, 2.6f), Capsule({16, y - 4}, {16, y}, 1.f)),
              {12, y - 6, 20, y + 3}, pal::sky, 1.f);
      break;
    }
    case 22: {  // rising bubbles
      for (int i = 0; i < 4; ++i) {
        // The bubbles are a quarter cycle apart, and fmod returns each to the bottom once it has
        // risen 30 px. The sideways sway makes one whole turn per rise, so it starts and ends on
        // the same column.
        const float t = std::fmod(ph + i / 4.f, 1.f);
        const float x = 6 + i * 7 + 2 * std::sin(t * kTwoPi);
        c.Shape(Circle(x, 31 - t * 30, 2.f + i * 0.4f), CircleBox(x, 31 - t * 30, 3),
                Lighter(pal::sky, 0.5f), 1.f, pal::ink, 0.8f);
      }
      break;
    }
    case 23: {  // twinkle
      const float k = std::fabs(std::sin(ph * kPi));
      Poly(c, StarPoints(16, 16, 4, 4 + 10 * k, 2 + k, -kPi / 2), pal::white, 1.f);
      break;
    }
    default: {  // 24-31: the liquids again in other colours (acid, tar, ice water, magma)
      // Bodies (24-27) and surfaces (28-31) share colours four apart: g = 30 gives k = 2, the
      // glass surface. With k = 3 the surface is also drawn as lava, with a bubble and no
      // caustics.
      const int k = (g - 24) & 3;
      const Rgb base =
          k == 0 ? pal::lime : (k == 1 ? pal::slate : (k == 2 ? pal::glass : pal::red));
      if (g < 28)
        WaterBody(c, ph, base, 0.8f);
      else
        Surface(c, ph, 9, base, Lighter(base, 0.35f), 0.85f, k == 3);
      break;
    }
  }
}

}  // namespace

std::vector<uint8_t> PaintAnimSheet() {
  Canvas sheet(512, 512);
  for (int g = 0; g < 32; ++g)
    for (int f = 0; f < 8; ++f) {
      // Each frame gets its own canvas, so glows and shapes that reach past 32 px are cut off
      // instead of spilling into a neighbouring cell.
      Canvas c(T, T);
      Painter(c, g, f);
      // Sixteen cells fill a row, so each row holds two animations. For g = 5, f = 3, s is 43:
      // column 11, row 2, at pixel (352, 64).
      const int s = g * 8 + f;
      sheet.Put(c, (s & 15) * T, (s >> 4) * T);
    }
  return sheet.ToRgba();
}

}  // namespace levelart
