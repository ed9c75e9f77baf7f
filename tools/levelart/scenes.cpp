// Full-screen pictures: level backdrops, stadiums, the loading maps and the
// front-end backgrounds, 1280 x 720, opaque.
#include "frontend/loading_pins.h"
#include "themes.h"

namespace levelart {

namespace {

// The size of each scene except the title, which has its own canvas size and therefore asks the
// canvas for it.
constexpr int W = kSceneW, H = kSceneH;

void Sky(Canvas& c, Rgb top, Rgb low) {
  c.Paint([&](int, int y, Rgb& o, float& a) {
    // The exponent pulls the lower colour upwards: at half height t is 0.5 and the mix is already
    // about 0.57. Alpha is 1 everywhere, so the sky has to be painted first.
    const float t = static_cast<float>(y) / H;
    o = Mix(top, low, std::pow(t, 0.8f));
    a = 1;
  });
}

// A ridge: everything below height(x) in the fill, an ink line along it.
void Ridge(Canvas& c, const std::function<float(float)>& height, Rgb fill, float ink = 3.f,
           Rgb shade_to = {}, float shade = 0) {
  // The height function is evaluated once per column and kept, as the painter below needs it for
  // each pixel of that column.
  std::vector<float> h(W);
  for (int x = 0; x < W; ++x) h[x] = height(x + 0.5f);
  c.Paint([&](int x, int y, Rgb& o, float& a) {
    // Distance below the ridge line; y grows downwards, so negative values are still sky.
    const float d = (y + 0.5f) - h[x];
    if (d < -1) return;
    if (d < ink) {
      o = pal::ink;
      // Softens the upper side of the line: half a pixel above the ridge gives alpha 0.5, and from
      // the ridge down it is full ink.
      a = std::clamp(d + 1, 0.f, 1.f);
      return;
    }
    // The fill darkens over 400 px of depth. With shade 0.8, a pixel 200 px below the line is
    // mixed 0.5 * 0.8 = 0.4 towards shade_to.
    o = shade > 0 ? Mix(fill, shade_to, std::clamp((d - ink) / 400.f, 0.f, 1.f) * shade) : fill;
    a = 1;
  });
}

void Cloud(Canvas& c, float x, float y, float s, float alpha) {
  const Rgb w = pal::white;
  // The three puffs and the flat base are united into one shape so that the ink runs round the
  // whole cloud and not across it. The box must enclose them all: the tallest puff reaches y - 54
  // * s, and the box starts at y - 56 * s.
  c.Shape(Union(Union(Circle(x, y, 30 * s), Circle(x + 38 * s, y - 16 * s, 38 * s)),
                Union(Circle(x + 80 * s, y, 30 * s),
                      RoundBox(x - 10 * s, y - 4 * s, x + 100 * s, y + 26 * s, 14 * s))),
          {x - 32 * s, y - 56 * s, x + 112 * s, y + 30 * s}, w, 3.f, pal::ink, alpha);
}

// Four sines of rising frequency and falling weight, with phases taken from the seed. The weights
// add up to about 2.08, so an amp of 40 can move a ridge by up to 83 px either way. The same x and
// seed give the same height, which lets trees stand on a ridge drawn earlier.
float Sines(float x, int seed, float amp, float scale) {
  float v = 0;
  for (int i = 1; i <= 4; ++i) v += std::sin(x / scale * i * 1.37f + Hash(i, seed, 1) * 6.28f) / i;
  return v * amp;
}

void Trees(Canvas& c, const std::function<float(float)>& ground, Rgb leaf, int seed, float spacing,
           float size) {
  // Steps vary from 0.6 to 1.4 times the spacing, or 84 to 196 px for 140. Running 40 px past the
  // right edge lets a tree be cut off there instead of leaving a gap.
  for (float x = spacing * Hash(1, seed, 2); x < W + 40;
       x += spacing * (0.6f + 0.8f * Hash(int(x), seed, 3))) {
    const float gy = ground(x);
    const float s = size * (0.7f + 0.5f * Hash(int(x), seed, 4));
    // The trunk goes 6 px into the ground so that no gap shows on a slope, and its top is hidden
    // by the crown drawn next.
    RBox(c, x - 4 * s, gy - 30 * s, x + 4 * s, gy + 6, 2.f, pal::brown, 2.5f);
    Disc(c, x, gy - 40 * s, 20 * s, leaf, 2.5f);
    Disc(c, x - 6 * s, gy - 46 * s, 6 * s, Lighter(leaf, 0.25f), 0);
  }
}

void Stars(Canvas& c, int seed, float limit) {
  for (int i = 0; i < 160; ++i) {
    // The limit keeps the stars in the upper part of the picture.
    const float x = Hash(i, seed, 1) * W, y = Hash(i, seed, 2) * limit;
    Disc(c, x, y, 1.f + 1.2f * Hash(i, seed, 3), pal::white, 0, 0.4f + 0.6f * Hash(i, seed, 4));
  }
}

// The day, afternoon and dusk skies of one world.
void SkyFor(Canvas& c, const Theme& t, int variant) {
  if (variant == 0)
    Sky(c, t.sky_top, t.sky_low);
  else if (variant == 1)
    Sky(c, Mix(t.sky_top, pal::orange, 0.25f), Mix(t.sky_low, pal::gold, 0.45f));
  else
    Sky(c, Mix(t.sky_top, Hex(0x1a1440), 0.75f), Mix(t.sky_low, pal::pink, 0.45f));
  // Stars go in before the sun, so its glow and disc cover those behind it.
  if (variant == 2) Stars(c, 5, H * 0.45f);
  const float sx = variant == 0 ? 1000.f : (variant == 1 ? 240.f : 640.f);
  // At dusk the sun hangs low enough for the ridges painted later to cover part of it.
  const float sy = variant == 2 ? 330.f : 140.f;
  const Rgb sun = variant == 2 ? pal::pink : (variant == 1 ? pal::gold : pal::yellow);
  c.Glow(sx, sy, 220, sun, 0.35f);
  Disc(c, sx, sy, variant == 2 ? 90.f : 60.f, sun, 3.f);
}

// Works from back to front: sky, clouds, far ridge with its landmark, near hills with trees, then
// the foreground. Each ridge covers everything below its line, so details of a layer must follow
// that layer's ridge and precede the next one.
void Landscape(Canvas& c, const Theme& t, int variant) {
  SkyFor(c, t, variant);
  // Derived from the theme's own colours, so the worlds get different outlines without a table;
  // adding the variant also changes the shapes between the three skies.
  const int seed = static_cast<int>(t.cap.r * 100 + t.rock.g * 50) + variant;
  for (int i = 0; i < 5; ++i)
    Cloud(c, Hash(i, seed, 7) * W, 80 + Hash(i, seed, 8) * 180, 0.6f + 0.6f * Hash(i, seed, 9),
          variant == 2 || t.top == Top::Ash ? 0.3f : 0.97f);
  // The time of day colours the land too, and less so towards the viewer: outside the day variant
  // the far ridge takes 0.35 of the tint, the near hills 0.245 and the foreground 0.14.
  const Rgb tint = variant == 1 ? pal::orange : (variant == 2 ? Hex(0x2a1a50) : t.sky_low);
  const float tk = variant == 0 ? 0.15f : 0.35f;
  const Rgb far = Mix(t.hill_far, tint, tk), near = Mix(t.hill_near, tint, tk * 0.7f);

  auto mountains = [&](float x) {
    // Smaller y is higher, so the subtracted term raises rounded peaks by up to 90 px; where the
    // sine crosses zero the absolute value leaves a sharp valley.
    return 330 + Sines(x, seed, 55, 140) - 90 * std::fabs(std::sin(x / 260 + seed));
  };
  if (t.top == Top::Sand) {
    // Dunes and a far mesa.
    Ridge(
        c,
        [&](float x) {
          // The mesa is centred on x 920: flat at y 270 for 120 px to each side, then sloping over
          // 40 px. At x 780 the distance is 140, the factor 0.5 and the height 315.
          return x > 760 && x < 1080
                     ? 360 - 90 * (std::fabs(x - 920) < 120 ? 1.f : (160 - std::fabs(x - 920)) / 40)
                     : 360 + Sines(x, seed, 12, 90);
        },
        far);
  } else if (t.top == Top::Ash) {
    // A volcano with a glowing crater and smoke.
    Ridge(
        c,
        [&](float x) {
          // The minimum picks the higher of two outlines: a cone with its tip at (700, 150) that
          // falls 0.75 px per px, and the low hills around it. At x 900 the cone stands at y 300.
          return std::min(150 + std::fabs(x - 700) * 0.75f, 330 + Sines(x, seed, 30, 120));
        },
        far);
    c.Glow(700, 150, 160, pal::orange, 0.6f);
    // Lava running down the cone from the crater.
    Stick(c, {700, 156}, {650, 230}, 6, pal::orange, 2.5f);
    // Begins where the stretch above ended and is thinner, so the two read as one stream.
    Stick(c, {650, 230}, {620, 320}, 5, pal::orange, 2.5f);
    Stick(c, {702, 156}, {760, 260}, 5, pal::gold, 2.5f);
    // Each puff sits 34 px higher and is 8 px wider in radius than the last; the sixth is nearly
    // off the top edge.
    for (int i = 0; i < 6; ++i)
      Disc(c, 700 + 40 * std::sin(i * 1.7f), 110 - i * 34.f, 26 + i * 8.f,
           Mix(pal::slate, pal::grey, i / 6.f), 3.f, 0.7f);
  } else {
    Ridge(c, mountains, far);
    if (t.top == Top::Snow)
      c.Paint([&](int x, int y, Rgb& o, float& a) {
        // Uses the same height function as the ridge, so the snow follows it exactly. It starts 3
        // px down to leave the ink line free, and fades in with altitude: none at y 300, half at
        // 290, full from 280 upwards.
        const float h = mountains(x + 0.5f);
        if (y > h + 3 && y < h + 40 && h < 300) {
          o = pal::white;
          a = std::clamp((300 - h) / 20, 0.f, 1.f);
        }
      });
  }
  // The offset seed keeps the hills from repeating the outline of the mountains; the foreground
  // does the same with another offset.
  auto hills = [&](float x) { return 470 + Sines(x, seed + 3, 40, 110); };
  Ridge(c, hills, near);
  if (t.top == Top::Grass || t.top == Top::Turf)
    Trees(c, hills, Mix(t.hedge, tint, tk * 0.5f), seed, 140, 1.f);
  if (t.top == Top::Snow)
    for (float x = 30; x < W; x += 110) {
      const float gy = hills(x);
      Poly(c, {{x - 22, gy + 4}, {x + 22, gy + 4}, {x, gy - 70}}, Mix(t.hedge, tint, tk), 2.5f);
      // The snowy tip fits the fir: 34 px below the point the tree is about 10 px wide to each
      // side, as is this triangle.
      Poly(c, {{x - 10, gy - 36}, {x + 10, gy - 36}, {x, gy - 70}}, pal::white, 0);
    }
  auto front = [&](float x) { return 600 + Sines(x, seed + 9, 22, 70); };
  // About 120 px remain below this ridge, so the 400 px darkening gets no further than roughly a
  // quarter.
  Ridge(c, front, Mix(t.cap, tint, tk * 0.4f), 3.f, Darker(t.cap, 0.5f), 0.8f);
}

void Crowd(Canvas& c, float y0, float y1, int seed, Rgb a, Rgb b, float dim) {
  // Tiers of seats with supporters as little dots of their kit colours.
  for (float y = y0; y < y1; y += 22) {
    // The seat band takes the last 6 px of each 22 px tier and is painted before the people of
    // that tier.
    c.Rect(0, static_cast<int>(y) + 16, W, static_cast<int>(y) + 22,
           Darker(pal::slate, 0.3f + dim));
    // Starting at y modulo 14 staggers the tiers: y 184 starts at x 2 and y 206 at x 10.
    for (float x = std::fmod(y, 14.f); x < W; x += 14) {
      const float h = Hash(int(x), int(y), seed);
      // Hash values below 0.45 wear the first colour, those up to 0.8 the second, and the rest a
      // near-white grey.
      const Rgb shirt = h < 0.45f ? a : (h < 0.8f ? b : Mix(pal::grey, pal::white, h));
      RBox(c, x - 5, y + 6, x + 5, y + 17, 3.f, Darker(shirt, dim), 1.5f);
      // The head follows the shirt because it overlaps the collar by a pixel.
      Disc(c, x, y + 3, 4, Darker(Mix(pal::tan, pal::brown, Hash(int(x), int(y), seed + 1)), dim),
           1.5f);
    }
  }
}

void Stadium(Canvas& c, const Theme& t, int variant) {
  // Variants 0-9: the ten pitches of the first football world; 10-12 the
  // night games of the second.
  const bool night = variant >= 10 || variant == 4 || variant == 9;
  // Night is tested first below, so a variant belongs to one sky: 4, 9 and 10 upwards are night, 2
  // and 7 dusk, the others day.
  const bool dusk = variant == 2 || variant == 7;
  if (night)
    Sky(c, Hex(0x0d1030), Hex(0x2a2f6a));
  else if (dusk)
    Sky(c, Hex(0x4a3a8a), Hex(0xf2a060));
  else
    Sky(c, Mix(t.sky_top, pal::blue, 0.1f * (variant % 3)), t.sky_low);
  if (night) Stars(c, variant, 200);
  if (!night)
    for (int i = 0; i < 4; ++i)
      Cloud(c, 250 + Hash(i, variant, 7) * 780, 40 + Hash(i, variant, 8) * 60, 0.5f, 0.97f);
  const Rgb kits[][2] = {
      {pal::red, pal::white},   {pal::blue, pal::white},  {pal::yellow, pal::green},
      {pal::orange, pal::ink},  {pal::purple, pal::gold}, {pal::sky, pal::white},
      {pal::green, pal::white}, {pal::crimson, pal::sky}, {pal::black, pal::white},
      {pal::teal, pal::orange}, {pal::red, pal::gold},    {pal::blue, pal::yellow},
      {pal::white, pal::purple}};
  // Thirteen pairs serve variants 0 to 12 without a repeat; the modulo keeps larger numbers inside
  // the table.
  const Rgb ka = kits[variant % 13][0], kb = kits[variant % 13][1];
  // Floodlight towers behind the stand.
  for (int k = 0; k < 2; ++k) {
    const float x = k == 0 ? 110.f : 1170.f;
    // The poles reach down to y 260, behind the stand, whose roof starts between 150 and 170 and
    // covers their feet.
    c.Rect(static_cast<int>(x) - 6, 70, static_cast<int>(x) + 6, 260, pal::slate);
    RBox(c, x - 60, 40, x + 60, 90, 4.f, pal::slate, 3.f);
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 2; ++j) Disc(c, x - 42 + i * 28, 54 + j * 22.f, 8, pal::white, 2.f);
    if (night || dusk) c.Glow(x, 65, 260, pal::white, night ? 0.45f : 0.25f);
  }
  // The stand: roof, tiers, a front wall of advertising boards.
  const float roof = 150 + 10.f * (variant % 3);
  // Ten pixels beyond both sides, so the outline of the roof's ends falls outside the picture.
  Poly(c, {{-10, roof}, {W + 10.f, roof}, {W + 10.f, roof + 26}, {-10, roof + 26}}, pal::slate,
       3.f);
  for (int i = 0; i < 16; ++i)
    Stick(c, {i * 85.f, roof + 26}, {i * 85.f, roof + 60}, 2.f, pal::grey, 1.5f);
  c.Rect(0, static_cast<int>(roof) + 26, W, 520, Darker(pal::slate, 0.35f));
  // A tier is never cut short: from y 184 the last one starts at 492 and ends at 514. The boards,
  // painted later from 505 down, hide the excess.
  Crowd(c, roof + 34, 500, variant, ka, kb, night ? 0.25f : 0.f);
  // Banners.
  for (int i = 0; i < 4; ++i) {
    const float x = 160 + i * 280.f;
    // Banner and star swap the two kit colours from one banner to the next, so they always
    // contrast.
    RBox(c, x, roof + 40, x + 140, roof + 80, 4.f, i & 1 ? ka : kb, 3.f);
    Poly(c, StarPoints(x + 70, roof + 60, 5, 14, 6, -kPi / 2), i & 1 ? kb : ka, 0);
  }
  // Boards.
  c.Rect(0, 505, W, 560, pal::ink);
  for (int i = 0; i < 8; ++i) {
    const Rgb b = (i & 1) ? ka : kb;
    RBox(c, i * 160.f + 4, 510, i * 160.f + 156, 555, 4.f, b, 3.f);
    for (int k = 0; k < 3; ++k)
      RBox(c, i * 160.f + 24 + k * 40, 524, i * 160.f + 50 + k * 40, 541, 3.f, (i & 1) ? kb : ka,
           0);
  }
  // The pitch with its mowing stripes and a touch line.
  c.Paint([&](int x, int y, Rgb& o, float& a) {
    if (y < 560) return;
    const float persp = (y - 560) / 160.f;
    // Dividing the distance from the centre by 1 to 3 widens the stripes towards the viewer, from
    // 60 px at the far side to about 180. The 4000 keeps the value positive, since fmod of a
    // negative number would break the pattern left of the centre.
    const float stripe = std::fmod((x - W / 2.f) / (1 + persp * 2) + 4000, 120.f);
    o = stripe < 60 ? pal::green : Darker(pal::green, 0.12f);
    if (night) o = Darker(o, 0.2f);
    if (y >= 590 && y < 596) o = pal::white;
    a = 1;
  });
  // Drawn after the grass, which would otherwise cover it.
  c.Rect(0, 560, W, 563, pal::ink);
}

void LoadMap(Canvas& c, const Theme& t, int variant, bool football) {
  // Sea, an island in the world's colours, and a dotted path of ten stops.
  c.Paint([&](int x, int y, Rgb& o, float& a) {
    const float w = std::sin(x / 40.f + std::sin(y / 30.f) * 2) * std::sin(y / 24.f);
    o = w > 0.8f ? Lighter(pal::blue, 0.35f) : Mix(pal::blue, pal::sky, 0.3f);
    a = 1;
  });
  const int seed = variant * 7 + (football ? 50 : 0);
  auto edge = [&](float x, float y) {
    // The coast is an ellipse of 560 by 300 px with a wobble on its radius. The angle is
    // multiplied by whole numbers, 5 and 11, so the outline closes without a step where atan2
    // jumps. The final factor of 300 turns the result into rough pixels, negative inside the
    // island.
    const float nx = (x - W / 2.f) / 560, ny = (y - H / 2.f) / 300;
    const float r = std::hypot(nx, ny);
    const float ang = std::atan2(ny, nx);
    return (r -
            (0.95f + 0.08f * std::sin(ang * 5 + seed) + 0.05f * std::sin(ang * 11 + seed * 2))) *
           300;
  };
  c.Shape(edge, {0, 0, W, H}, pal::sand, 6.f);
  const Rgb land = football ? pal::green : t.cap;
  // Adding 26 to the distance shrinks the same outline, which leaves a strip of beach along the
  // coast.
  c.Shape([&](float x, float y) { return edge(x, y) + 26; }, {0, 0, W, H}, land, 3.f);
  if (football) {
    // A pitch drawn on the land.
    RBox(c, 300, 200, 980, 520, 4.f, Darker(pal::green, 0.08f), 4.f);
    c.Rect(638, 200, 642, 520, pal::white);
    // A ring: the distance from a circle of radius 70, less half the line width of 2.
    c.Shape([](float x, float y) { return std::fabs(std::hypot(x - 640, y - 360) - 70) - 2; },
            {560, 280, 720, 440}, pal::white, 0);
    RBox(c, 300, 290, 360, 430, 0.f, Darker(pal::green, 0.08f), 3.f);
    RBox(c, 920, 290, 980, 430, 0.f, Darker(pal::green, 0.08f), 3.f);
  } else {
    for (int i = 0; i < 14; ++i) {
      const float x = 260 + Hash(i, seed, 1) * 760, y = 180 + Hash(i, seed, 2) * 340;
      if (t.top == Top::Snow || t.top == Top::Ash || t.top == Top::Sand)
        Poly(c, {{x - 30, y + 20}, {x + 30, y + 20}, {x, y - 34}}, t.hill_far, 3.f);
      else
        Disc(c, x, y, 18, t.hedge, 3.f);
    }
  }
  // The path through the ten stops where the loading screen sets the level's
  // pin.
  std::vector<P> stops;
  for (int i = 1; i <= 10; ++i) {
    // Pin numbers start at 1 and run in blocks of ten, so variant 1 reads pins 11 to 20. The table
    // must reach index 10 * variant + 10, which is 50 for the fifth world.
    const loading_pins::PinAt at =
        loading_pins::Drawn(football ? loading_pins::kFootballPins[10 * variant + i]
                                     : loading_pins::kMainPins[10 * variant + i]);
    stops.push_back({static_cast<float>(at.x), static_cast<float>(at.y)});
  }
  for (int i = 0; i + 1 < 10; ++i)
    for (int k = 0; k < 6; ++k) {
      // The half step centres six dots in each leg, from 1/12 to 11/12 of the way, clear of the
      // stops at both ends.
      const float u = (k + 0.5f) / 6;
      Disc(c, stops[i].x + (stops[i + 1].x - stops[i].x) * u,
           stops[i].y + (stops[i + 1].y - stops[i].y) * u, 4, pal::cream, 1.5f);
    }
  // The stops go over the dotted path; the tenth is gold.
  for (int i = 0; i < 10; ++i)
    Disc(c, stops[i].x, stops[i].y, 16, i == 9 ? pal::gold : pal::white, 4.f);
  // A compass in the corner.
  Disc(c, 1160, 620, 50, pal::cream, 4.f);
  Poly(c, {{1160, 575}, {1172, 620}, {1160, 665}, {1148, 620}}, pal::red, 2.f);
  Poly(c, {{1115, 620}, {1160, 608}, {1205, 620}, {1160, 632}}, pal::grey, 2.f);
  // Parchment frame.
  c.Paint([&](int x, int y, Rgb& o, float& a) {
    const int d = std::min(std::min(x, W - 1 - x), std::min(y, H - 1 - y));
    if (d >= 24) return;
    // d counts pixels from the nearest edge: 0 to 3 and 20 to 23 are ink, the 16 between them
    // parchment.
    o = d < 4 || d > 19 ? pal::ink : Mix(pal::tan, pal::brown, 0.3f);
    a = 1;
  });
}

// The title: a sunburst behind the studio's logo (which rests on room y 360
// at x 760, so here at 608, 221) over a glossy floor that takes its
// reflection.
void Title(Canvas& c) {
  const float cx = 608, cy = 221, floor_y = 318;
  c.Paint([&](int x, int y, Rgb& o, float& a) {
    a = 1;
    if (y < floor_y) {
      const float dx = x - cx, dy = y - cy;
      const float ang = std::atan2(dy, dx);
      // The sine changes sign 24 times round the circle, giving twelve light and twelve plain rays
      // of 15 degrees each.
      const float ray = std::sin(ang * 12) > 0 ? 0.07f : 0.f;
      const float r = std::hypot(dx, dy) / 700;
      o = Mix(Lighter(pal::sky, 0.45f + ray), pal::blue, std::clamp(r, 0.f, 1.f));
      return;
    }
    // The floor: deep blue, lighter towards the horizon, with tiles that run
    // towards the middle.
    const float d = (y - floor_y) / static_cast<float>(c.H() - floor_y);
    // Perspective across: a tile is 90 * (0.25 + d) px wide, so 22.5 px at the horizon and about
    // 112 at the bottom.
    const float u = (x - cx) / (0.25f + d) / 90.f;
    // Perspective in depth: the logarithm packs the rows closely at the horizon and spreads them
    // below, between seven and eight rows in all.
    const float v = std::log(1 + d * 12) * 3.f;
    // Floor rather than a plain cast, which would round towards zero and make the tiles on both
    // sides of the centre line one double tile.
    const bool tile = (static_cast<int>(std::floor(u)) + static_cast<int>(std::floor(v))) % 2 == 0;
    o = Mix(Lighter(pal::sky, 0.2f), Darker(pal::blue, 0.35f), std::min(1.f, d * 1.4f));
    if (tile) o = Lighter(o, 0.06f);
    const float line = std::min(std::fabs(u - std::round(u)), std::fabs(v - std::round(v)));
    if (line < 0.03f) o = Lighter(o, 0.18f);
  });
  // The horizon's glow and a line of light along it.
  c.Rect(0, static_cast<int>(floor_y) - 1, c.W(), static_cast<int>(floor_y) + 2,
         Lighter(pal::sky, 0.7f), 0.9f);
  c.Glow(cx, floor_y, 420, Lighter(pal::sky, 0.6f), 0.45f);
}

void Funky(Canvas& c, bool second) {
  if (!second) {
    // Diagonal football stripes with a diamond lattice.
    c.Paint([&](int x, int y, Rgb& o, float& a) {
      const float u = (x + y) / 90.f, v = (x - y) / 90.f;
      const int band = static_cast<int>(std::floor(u));
      const Rgb cols[] = {pal::green, Darker(pal::green, 0.15f), pal::teal,
                          Darker(pal::green, 0.15f)};
      o = cols[((band % 4) + 4) % 4];
      // v is negative where y exceeds x; subtracting the floor still gives a fraction from 0 to 1,
      // so the lattice is unbroken there.
      const float fu = u - std::floor(u), fv = v - std::floor(v);
      if (std::min(fu, fv) < 0.04f) o = Lighter(o, 0.2f);
      a = 1;
    });
    for (int i = 0; i < 12; ++i) {
      const float x = Hash(i, 3, 1) * W, y = Hash(i, 3, 2) * H;
      Disc(c, x, y, 26, pal::white, 3.f, 0.35f);
      Poly(c, StarPoints(x, y, 5, 10, 8, -kPi / 2), pal::ink, 0, 0.35f);
    }
  } else {
    // Halftone dots over a deep blue.
    c.Paint([&](int x, int y, Rgb& o, float& a) {
      const float cx = std::fmod(x, 24.f) - 12, cy = std::fmod(y, 24.f) - 12;
      // Dots grow from radius 2 at the top to nearly 10 at the bottom; with cells of 24 px they
      // never touch.
      const float r = 2 + 8 * (static_cast<float>(y) / H);
      o = std::hypot(cx, cy) < r ? Mix(pal::blue, pal::sky, 0.35f) : Darker(pal::blue, 0.35f);
      a = 1;
    });
  }
}

void Confetti(Canvas& c, int seed) {
  const Rgb cols[] = {pal::red, pal::yellow, pal::blue, pal::green, pal::pink, pal::white};
  for (int i = 0; i < 400; ++i) {
    const float x = Hash(i, seed, 1) * W, y = Hash(i, seed, 2) * 560;
    // Half a turn is enough, since a strip looks the same from either end.
    const float a = Hash(i, seed, 3) * kPi;
    Stick(c, {x - 5 * std::cos(a), y - 5 * std::sin(a)}, {x + 5 * std::cos(a), y + 5 * std::sin(a)},
          2.5f, cols[i % 6], 1.f);
  }
  for (int k = 0; k < 3; ++k) {
    const float x = 300 + k * 340.f, y = 150 + 40.f * k;
    for (int i = 0; i < 16; ++i) {
      // Sixteen spokes, 22.5 degrees apart, running from 20 to 80 px from the burst's centre.
      const float a = i * kPi / 8;
      Stick(c, {x + 20 * std::cos(a), y + 20 * std::sin(a)},
            {x + 80 * std::cos(a), y + 80 * std::sin(a)}, 3, cols[(k + i) % 6], 1.5f);
    }
  }
}

}  // namespace

// Each call paints on a canvas of its own and shares no changing state with other calls here,
// which suits the worker threads. The title returns 1024 x 686 pixels, the others 1280 x 720.
std::vector<uint8_t> PaintScene(Scene s, const Theme& t, int variant) {
  const bool title = s == Scene::Title;
  Canvas c(title ? kTitleW : W, title ? kTitleH : H);
  switch (s) {
    case Scene::Backdrop:
      Landscape(c, t, variant);
      break;
    case Scene::Stadium:
      Stadium(c, t, variant);
      break;
    case Scene::LoadMap:
      // The turf top is what marks a football world, and it selects the football pins and the
      // green island.
      LoadMap(c, t, variant, t.top == Top::Turf);
      break;
    case Scene::Title:
      Title(c);
      break;
    case Scene::Menu:
      // Adding 10 moves the menu's variant into Stadium's night games.
      if (t.top == Top::Turf)
        Stadium(c, t, 10 + variant);
      else
        Landscape(c, t, variant);
      c.Paint([&](int x, int y, Rgb& o, float& a) {  // soft darkening towards the edges
        const float dx = (x + 0.5f) / W * 2 - 1, dy = (y + 0.5f) / H * 2 - 1;
        o = pal::ink;
        // No darkening within 0.6 of the centre. The middle of a side edge gets about 0.16, and
        // the corners reach the cap of 0.5.
        a = std::clamp((std::hypot(dx * 0.8f, dy) - 0.6f) * 0.8f, 0.f, 0.5f);
      });
      break;
    case Scene::Funky:
      Funky(c, false);
      break;
    case Scene::FunkyBack:
      Funky(c, true);
      break;
    case Scene::Celebration:
      // The stadium variant is fixed at 12, and the confetti has to come after it to lie on top.
      Stadium(c, t, 12);
      Confetti(c, 9);
      break;
  }
  // Flattens any transparency that is left before the pixels are exported, so the pictures come
  // out opaque.
  c.MakeOpaque(pal::ink);
  return c.ToRgba();
}

}  // namespace levelart
