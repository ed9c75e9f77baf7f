// The world tilesets: 32 x 32 tiles of 32 px. The layout (which number is
// which tile) is the same in every tileset and is listed in
// assets/levelart/README.md; the level sources pick tiles by these numbers.
#include <functional>

#include "themes.h"

namespace levelart {

namespace {

// Tile size in pixels. The sheet also has 32 tiles per row, but Put expresses that with its own
// mask and shift.
constexpr int T = 32;

// Neighbour bits of the edge-aware materials: a set bit means the cell on
// that side holds the same material, so no edge is drawn there.
constexpr int kUp = 1, kRight = 2, kDown = 4, kLeft = 8;

// The two Back materials share a texture routine with their solid partners in Body and get a
// fainter outline in Edges.
enum class Mat { Ground, Rock, Brick, Wood, BackEarth, BackBrick, Hedge, Turf };

// Signed brightness: 0.1 lightens by 0.1 and -0.1 darkens by 0.1, so random offsets centred on
// zero can be passed straight in.
Rgb Shade(Rgb c, float k) { return k >= 0 ? Lighter(c, k) : Darker(c, -k); }

// Body texture of a material; seamless at 32 px.
void Body(Canvas& c, Mat m, const Theme& th, int seed) {
  // Each case covers the whole cell. Edges depends on that, because it samples colours from the
  // finished texture.
  switch (m) {
    case Mat::Ground:
    case Mat::BackEarth: {
      const bool back = m == Mat::BackEarth;
      const Rgb base = back ? Mix(th.back, th.earth_dark, 0.3f) : th.earth;
      c.Paint([&](int x, int y, Rgb& o, float& a) {
        // 32 px at 8 px per noise cell makes 4 cells, the number in the last argument, so the
        // pattern meets itself at the tile's border.
        const float n = Noise(x / 8.f, y / 8.f, seed, 4);
        // Strata 16 px apart, two per tile, so they also continue into the next one; the noise
        // bends them by up to 4 px.
        const float band = 0.5f + 0.5f * std::sin((y + 4 * n) * 2 * kPi / 16);
        o = Shade(base, (n - 0.5f) * 0.18f - band * 0.06f);
        a = 1;
      });
      // Pebbles, away from the edges so the texture tiles.
      const Rgb peb = back ? Mix(th.pebble, th.back, 0.5f) : th.pebble;
      const P spots[] = {{8, 12}, {22, 7}, {19, 22}, {7, 26}, {27, 17}};
      for (int i = 0; i < 5; ++i) {
        // Drops about a third of the pebbles. Which ones go depends on the seed, so tiles painted
        // with one seed agree.
        if (Hash(i, seed, 3) < 0.35f) continue;
        // The radius stays between 1.6 and 3.2. The widest pebble extends about 4.2 px sideways,
        // which still fits at the outermost spot, x 27.
        const float r = 1.6f + 1.6f * Hash(i, seed, 4);
        c.Shape(Ellipse(spots[i].x, spots[i].y, r * 1.3f, r),
                CircleBox(spots[i].x, spots[i].y, r * 1.4f),
                Shade(peb, 0.1f * (Hash(i, seed, 5) - 0.5f)), 0.8f, Darker(base, 0.3f));
        // A glint on the upper left of the pebble, one pixel high.
        c.Rect(static_cast<int>(spots[i].x - r * 0.6f), static_cast<int>(spots[i].y - r * 0.5f),
               static_cast<int>(spots[i].x), static_cast<int>(spots[i].y - r * 0.5f) + 1,
               Lighter(peb, 0.4f), 0.8f);
      }
      break;
    }
    case Mat::Rock: {
      // The dark ground goes first and remains visible as the joints between the cobbles.
      c.Rect(0, 0, T, T, Darker(th.rock, 0.45f));
      // Four cobbles that fill the cell.
      const Box stones[] = {{1, 1, 17, 13}, {18, 1, 31, 15}, {1, 14, 13, 31}, {14, 16, 31, 31}};
      for (int i = 0; i < 4; ++i) {
        const Box b = stones[i];
        // Each cobble varies by up to 0.06 to either side of the rock colour.
        const Rgb f = Shade(th.rock, 0.12f * (Hash(i, seed, 7) - 0.5f));
        RBox(c, b.x0, b.y0, b.x1, b.y1, 3.5f, f, 1.f, 1.f);
        // A light strip inside the top of the stone, clipped to its first 6 px.
        c.Shape(RoundBox(b.x0 + 2, b.y0 + 2, b.x1 - 4, b.y0 + 5, 1.5f),
                {b.x0, b.y0, b.x1, b.y0 + 6}, Lighter(f, 0.18f), 0);
      }
      break;
    }
    case Mat::Brick:
    case Mat::BackBrick: {
      const bool back = m == Mat::BackBrick;
      const Rgb base = back ? Mix(th.back, th.brick, 0.35f) : th.brick;
      // Mortar, left showing by the half pixel that each brick is inset on all sides.
      c.Rect(0, 0, T, T, Darker(base, 0.5f));
      for (int row = 0; row < 4; ++row) {
        const int off = (row & 1) ? 8 : 0;
        // Starting one brick to the left fills the shifted rows: with an offset of 8 the bricks
        // begin at -8, 8 and 24, and the outer two are cut by the tile's borders.
        for (int k = -1; k < 2; ++k) {
          const float x0 = static_cast<float>(k * 16 + off), y0 = static_cast<float>(row * 8);
          const Rgb f = Shade(base, 0.1f * (Hash(row, k + off, seed) - 0.5f));
          c.Shape(RoundBox(x0 + 0.5f, y0 + 0.5f, x0 + 15.5f, y0 + 7.5f, 1.2f),
                  {x0, y0, x0 + 16, y0 + 8}, f, 0);
          c.Rect(static_cast<int>(x0) + 1, static_cast<int>(y0) + 1, static_cast<int>(x0) + 15,
                 static_cast<int>(y0) + 2, Lighter(f, 0.2f), 0.8f);
        }
      }
      break;
    }
    case Mat::Wood: {
      for (int row = 0; row < 4; ++row) {
        // Boards vary a little at random and get darker downwards, by 0.02 per row.
        const Rgb f = Shade(th.wood, 0.08f * (Hash(row, 1, seed) - 0.5f) - 0.02f * row);
        c.Rect(0, row * 8, T, row * 8 + 8, f);
        c.Rect(0, row * 8, T, row * 8 + 1, Darker(th.wood, 0.55f));
        c.Rect(0, row * 8 + 1, T, row * 8 + 2, Lighter(f, 0.2f));
        // Grain.
        const int gx = 4 + static_cast<int>(Hash(row, 2, seed) * 20);
        c.Rect(gx, row * 8 + 4, gx + 7, row * 8 + 5, Darker(f, 0.25f));
        // The nails alternate between the right and the left end from board to board.
        Disc(c, (row & 1) ? 27.f : 4.f, row * 8 + 4.5f, 1.1f, Darker(th.wood, 0.5f), 0);
      }
      break;
    }
    case Mat::Hedge:
    case Mat::Turf: {
      const bool turf = m == Mat::Turf;
      c.Rect(0, 0, T, T, Darker(turf ? th.cap : th.hedge, 0.3f));
      if (turf) {
        // Mowing stripes, 16 px wide.
        c.Paint([&](int x, int, Rgb& o, float& a) {
          // The left half is dark and the right half light. One full pair per tile lets the
          // stripes run on across neighbours.
          o = ((x / 16) & 1) ? Lighter(th.cap, 0.08f) : Darker(th.cap, 0.06f);
          a = 1;
        });
        for (int i = 0; i < 14; ++i) {
          // These ranges keep the 1 x 3 px blades inside the cell: x stays below 31 and y below
          // 30.
          const float x = Hash(i, 1, seed) * 30 + 1, y = Hash(i, 2, seed) * 26 + 4;
          c.Rect(static_cast<int>(x), static_cast<int>(y), static_cast<int>(x) + 1,
                 static_cast<int>(y) + 3, Darker(th.cap, 0.25f), 0.7f);
        }
      } else {
        for (int i = 0; i < 9; ++i) {
          // Centres at 5, 16 and 27. With a radius of 6.5 the balls overlap each other and run
          // over the borders, while the dark ground shows through in the gaps between four of
          // them.
          const float x = static_cast<float>((i % 3) * 11 + 5),
                      y = static_cast<float>((i / 3) * 11 + 5);
          const Rgb f = Shade(th.hedge, 0.15f * (Hash(i, 3, seed) - 0.5f));
          Disc(c, x, y, 6.5f, f, 1.f);
          Disc(c, x - 1.5f, y - 2, 2.f, Lighter(f, 0.25f), 0);
        }
      }
      break;
    }
  }
}

// Edges on the sides without a neighbour of the same material.
void Edges(Canvas& c, Mat m, int mask, const Theme& th) {
  const Rgb ink = pal::ink;
  const bool back = m == Mat::BackEarth || m == Mat::BackBrick;
  // Back walls get a weaker line so that they recede behind solid ground.
  const float inkw = back ? 0.55f : 1.f;
  if (!(mask & kLeft)) {
    // The strip's colour is sampled from the texture, so Body must have run on this canvas. Left
    // and top sides are lightened, right and bottom ones darkened, as if lit from the upper left.
    c.Rect(2, 0, 4, T, Lighter(c.At(8, 16), 0.2f), 0.5f);
    c.Rect(0, 0, 2, T, ink, inkw);
  }
  if (!(mask & kRight)) {
    c.Rect(T - 4, 0, T - 2, T, Darker(c.At(24, 16), 0.25f), 0.6f);
    c.Rect(T - 2, 0, T, T, ink, inkw);
  }
  // Runs over the full width, so it covers the ends of the side lines at the corners.
  if (!(mask & kDown)) {
    c.Rect(0, T - 4, T, T - 2, Darker(c.At(16, 24), 0.25f), 0.6f);
    c.Rect(0, T - 2, T, T, ink, inkw);
  }
  if (!(mask & kUp)) {
    // Three kinds of top edge: ground and turf get the theme's surface cap, a hedge gets a row of
    // leafy bumps, and the other materials a light strip.
    if (m == Mat::Ground || m == Mat::Turf) {
      // The surface cap: grass, snow, sand, ash or turf with a wavy lower edge.
      const float depth = th.top == Top::Snow ? 11.f : 10.f;
      c.Paint([&](int x, int y, Rgb& o, float& a) {
        const float fx = x + 0.5f, fy = y + 0.5f;
        // Waves of 16 and 8 px both divide the tile width, so the lower edge of the cap lines up
        // from tile to tile. With grass or turf it reaches down to at most 10 + 1.8 + 1.4 = 13.2
        // px.
        const float wave =
            depth + 1.8f * std::sin(fx * 2 * kPi / 16) +
            (th.top == Top::Grass || th.top == Top::Turf ? 1.4f * std::sin(fx * 2 * kPi / 8 + 1)
                                                         : 0.f);
        const float d = fy - wave;  // < 0 inside the cap
        if (d > 1.5f) return;
        if (d > -1.4f) {
          o = ink;
          // The line is densest around d = -0.2 and fades on both sides: full at 0, 0.3 at 1,
          // nothing from 1.3 on.
          a = std::clamp(1.5f - std::fabs(d + 0.2f), 0.f, 1.f);
          return;
        }
        // Light surface colour down to 5.5 px, a half-and-half step to 7.5, then the plain cap
        // colour down to the line.
        o = fy < 5.5f ? th.cap_hi : (fy < 7.5f ? Mix(th.cap_hi, th.cap, 0.5f) : th.cap);
        // Uses the same 16 px halves as the turf body, so the mowing stripes run up through the
        // cap.
        if (th.top == Top::Turf) o = ((x / 16) & 1) ? Lighter(o, 0.08f) : o;
        a = 1;
      });
      // Highlights and blades.
      if (th.top == Top::Grass || th.top == Top::Turf) {
        for (int i = 0; i < 4; ++i) {
          // Eight pixels apart, so the tufts keep their rhythm across tiles.
          const float x = 4.f + i * 8;
          Stick(c, {x, depth + 1}, {x + 1, depth + 3.5f}, 0.9f, th.cap, 0.6f);
        }
      } else if (th.top == Top::Snow) {
        for (int i = 0; i < 3; ++i) Disc(c, 6.f + i * 10, 4, 1.2f, pal::white, 0);
      } else if (th.top == Top::Ash) {
        // Embers just below the ash, partly on the earth.
        for (int i = 0; i < 3; ++i) Disc(c, 7.f + i * 9, depth + 3, 1.f, pal::orange, 0, 0.8f);
      }
    } else if (m == Mat::Hedge) {
      for (int i = 0; i < 4; ++i) Disc(c, 4.f + i * 8, 6, 5.5f, Lighter(th.hedge, 0.1f), 1.f);
      c.Rect(0, 0, T, 1, ink, 0.4f);
    } else {
      c.Rect(0, 2, T, 4, Lighter(c.At(16, 8), 0.25f), 0.6f);
    }
    // Comes last among the top edges so that it also covers the cap and the hedge's bumps.
    c.Rect(0, 0, T, 2, ink, inkw);
  }
  // Grass hangs over a side edge a little.
  if ((m == Mat::Ground || m == Mat::Turf) && !(mask & kUp)) {
    // Has to follow the side lines, because it paints over their upper 13 px. The opposite corner
    // is the same outline mirrored about the middle of the tile.
    if (!(mask & kLeft)) Poly(c, {{0, 0}, {5, 0}, {4, 9}, {1.5f, 13}, {0, 10}}, th.cap, 1.f);
    if (!(mask & kRight))
      Poly(c, {{T, 0}, {T - 5.f, 0}, {T - 4.f, 9}, {T - 1.5f, 13}, {T, 10}}, th.cap, 1.f);
  }
}

using TilePainter = std::function<void(Canvas&)>;

struct Sheet {
  Canvas big{1024, 1024};
  // Tile n goes to column n & 31 and row n >> 5: 257 lands in column 1 of row 8, at pixel (32,
  // 256). The painter gets a separate 32 x 32 canvas, so shapes that run over its border are
  // clipped and cannot reach a neighbouring tile. Valid numbers are 0 to 1023.
  void Put(int n, const TilePainter& p, bool opaque, Rgb under = pal::ink) {
    Canvas c(T, T);
    p(c);
    // Solid tiles are flattened on a backing colour so that no soft edge lets the background
    // through.
    if (opaque) c.MakeOpaque(under);
    big.Put(c, (n & 31) * T, (n >> 5) * T);
  }
};

// Fills 16 consecutive numbers, one per combination of neighbours, so the tile is base + mask.
// With base 256, neighbours on the right, below and on the left give 2 + 4 + 8 = 14 and tile 270,
// a ground surface. All 16 share a seed, so their textures join.
void Autotiles(Sheet& s, int base, Mat m, const Theme& th, int seed) {
  for (int mask = 0; mask < 16; ++mask)
    s.Put(
        base + mask,
        [&](Canvas& c) {
          Body(c, m, th, seed);
          Edges(c, m, mask, th);
        },
        true, Darker(th.earth, 0.5f));
}

// Thin platforms: a slab over the top 12 px of the cell, see-through below.
enum class Slab { Plank, Ledge, Girder, Bridge };
void Platform(Canvas& c, Slab kind, int part, const Theme& th) {
  // Parts are 0 left, 1 middle, 2 right and 3 single; a single piece has both ends.
  const bool l = part == 0 || part == 3, r = part == 2 || part == 3;
  // A free end stops 1 px inside the cell. A joined end runs 2 px beyond it, which pushes its
  // rounded corner and outline out of sight and lets the slabs connect.
  const float x0 = l ? 1.f : -2.f, x1 = r ? 31.f : 34.f;
  switch (kind) {
    case Slab::Plank:
      // The brackets precede the slab, which hides their upper ends.
      if (l) Poly(c, {{3, 10}, {10, 10}, {4, 22}}, Darker(th.wood, 0.2f), 1.2f);
      if (r) Poly(c, {{29, 10}, {22, 10}, {28, 22}}, Darker(th.wood, 0.2f), 1.2f);
      RBox(c, x0, 1, x1, 12, 2.f, th.wood, 1.5f);
      // At a joined end the 2 px inset lands exactly on the border, so the highlight is continuous
      // along the platform.
      c.Rect(static_cast<int>(x0) + 2, 3, static_cast<int>(x1) - 2, 4, Lighter(th.wood, 0.25f));
      Disc(c, 8, 7, 1.2f, pal::slate, 0.6f);
      Disc(c, 24, 7, 1.2f, pal::slate, 0.6f);
      break;
    case Slab::Ledge:
      RBox(c, x0, 1, x1, 12, 3.f, th.rock, 1.5f);
      c.Rect(static_cast<int>(x0) + 2, 3, static_cast<int>(x1) - 2, 5, Lighter(th.rock, 0.2f));
      // Two stone teeth under the ledge, starting a pixel inside the slab so that they look
      // attached.
      Poly(c, {{8, 11}, {14, 11}, {11, 17}}, Darker(th.rock, 0.15f), 1.f);
      Poly(c, {{20, 11}, {24, 11}, {22, 15}}, Darker(th.rock, 0.15f), 1.f);
      break;
    case Slab::Girder: {
      // A touch of the world's accent keeps the steel in tune with each theme.
      const Rgb steel = Mix(pal::grey, th.accent, 0.15f);
      RBox(c, x0, 1, x1, 12, 1.f, steel, 1.5f);
      for (int i = 0; i < 4; ++i) {
        const float x = 4.f + i * 8;
        // Short struts 8 px apart with a rivet on each, repeating evenly from tile to tile.
        Stick(c, {x - 3, 4}, {x + 3, 9}, 0.6f, Darker(steel, 0.35f), 0);
        Disc(c, x, 6.5f, 1.f, Lighter(steel, 0.3f), 0.5f);
      }
      break;
    }
    case Slab::Bridge:
      // The bridge does not use the slab's ends: rope and boards look the same in all four parts,
      // and only a free end adds a post.
      c.Rect(0, 1, T, 2, pal::brown, 1.f);
      for (int i = 0; i < 4; ++i)
        RBox(c, 1.f + i * 8, 3, 7.f + i * 8, 11, 1.f, Shade(th.wood, 0.1f * (i & 1)), 1.2f);
      if (l) Stick(c, {2, 0}, {2, 14}, 1.3f, pal::brown, 0.8f);
      if (r) Stick(c, {30, 0}, {30, 14}, 1.3f, pal::brown, 0.8f);
      break;
  }
}

void Spike(Canvas& c, int dir) {
  // Drawn pointing up, then the canvas is turned.
  Canvas u(T, T);
  RBox(u, 0, 25, 32, 32, 1.f, pal::slate, 1.5f);
  // Four spikes with 8 px bases fill the width exactly, so a row of these tiles has no gaps.
  for (int i = 0; i < 4; ++i) {
    const float x = 4.f + i * 8;
    Poly(u, {{x - 4, 26}, {x + 4, 26}, {x, 6}}, pal::grey, 1.2f);
    Poly(u, {{x - 1, 24}, {x, 24}, {x, 10}}, pal::white, 0, 0.6f);
  }
  // Walks over the target pixels and looks up the source of each, so the turned picture has no
  // holes.
  for (int y = 0; y < T; ++y)
    for (int x = 0; x < T; ++x) {
      int sx = x, sy = y;
      if (dir == 1) {
        // Half a turn: pixel (0, 0) takes its colour from (31, 31).
        sx = T - 1 - x;
        sy = T - 1 - y;
      }  // down
      else if (dir == 2) {
        sx = y;
        sy = T - 1 - x;
      }  // left
      else if (dir == 3) {
        sx = T - 1 - y;
        sy = x;
      }  // right
      // Colour and coverage are fetched from the same source pixel, so the soft outlines survive
      // the turn.
      c.Blend(x, y, u.At(sx, sy), u.AlphaAt(sx, sy));
    }
}

// Paints three groups: the see-through pieces at 128 to 159, the hedge set from 352, and the solid
// blocks at 176 to 191.
void Decorations(Sheet& s, const Theme& th, int seed) {
  const Rgb ink = pal::ink;
  // 128-159: see-through decorations drawn behind the player.
  s.Put(
      128,
      [&](Canvas& c) {  // grass tuft
        for (int i = 0; i < 5; ++i) {
          const float x = 6.f + i * 5;
          // The tips lean outwards from the middle blade and alternate between y 16 and y 21.
          Poly(c, {{x - 2.5f, 32}, {x + 2.5f, 32}, {x + (i - 2) * 1.5f, 16.f + (i & 1) * 5}},
               Shade(th.cap, 0.05f * i), 1.f);
        }
      },
      false);
  s.Put(
      129,
      [&](Canvas& c) {  // flowers
        for (int i = 0; i < 3; ++i) {
          const float x = 7.f + i * 9, y = 16.f + (i & 1) * 5;
          // Stem first, then petals, then the centre, each covering the joint of the one before.
          Stick(c, {x, y}, {x, 32}, 1.f, pal::leaf, 0.6f);
          // Five petals, 72 degrees apart on a circle of 3.2 px.
          for (int k = 0; k < 5; ++k)
            Disc(c, x + 3.2f * std::cos(k * 2 * kPi / 5), y + 3.2f * std::sin(k * 2 * kPi / 5),
                 2.2f, i == 1 ? pal::white : th.accent, 0.8f);
          Disc(c, x, y, 1.6f, pal::yellow, 0.6f);
        }
      },
      false);
  s.Put(
      130,
      [&](Canvas& c) {  // bush
        Disc(c, 10, 22, 8, th.hedge);
        Disc(c, 22, 21, 9, Lighter(th.hedge, 0.08f));
        Disc(c, 16, 16, 8, Lighter(th.hedge, 0.15f));
        // Levels the bottom of the three balls, so the bush sits flat on the ground.
        c.Rect(2, 30, 30, 32, th.hedge);
      },
      false);
  s.Put(
      131,
      [&](Canvas& c) {  // rock
        Poly(c, {{4, 31}, {7, 19}, {15, 14}, {25, 17}, {29, 31}}, th.rock, 1.5f);
        Poly(c, {{9, 21}, {15, 17}, {20, 19}}, Lighter(th.rock, 0.25f), 0);
      },
      false);
  s.Put(
      132,
      [&](Canvas& c) {  // mushroom
        RBox(c, 13, 18, 19, 31, 2.f, pal::cream);
        // The second shape is negative above y 19, so the intersection keeps the upper half of the
        // ellipse as the cap.
        c.Shape(Intersect(Ellipse(16, 19, 12, 10), [](float, float y) { return y - 19; }),
                {4, 8, 28, 20}, pal::red, 1.5f);
        Disc(c, 11, 14, 1.8f, pal::white, 0);
        Disc(c, 19, 12, 2.2f, pal::white, 0);
      },
      false);
  s.Put(
      133,
      [&](Canvas& c) {  // crystal cluster
        Poly(c, {{10, 31}, {8, 14}, {13, 6}, {16, 14}, {15, 31}}, th.accent, 1.3f);
        Poly(c, {{16, 31}, {18, 16}, {23, 10}, {26, 18}, {23, 31}}, Lighter(th.accent, 0.2f), 1.3f);
        Poly(c, {{10, 29}, {10, 16}, {12, 11}}, Lighter(th.accent, 0.5f), 0);
      },
      false);
  s.Put(
      134,
      [&](Canvas& c) {  // fence
        // The rail spans the full cell and lies behind the posts, which stand 16 px apart, so
        // fence tiles join with even spacing.
        c.Rect(0, 13, 32, 17, th.wood);
        c.Rect(0, 12, 32, 13, ink);
        c.Rect(0, 17, 32, 18, ink);
        for (int i = 0; i < 2; ++i)
          Poly(c,
               {{5.f + i * 16, 32},
                {5.f + i * 16, 8},
                {8.f + i * 16, 5},
                {11.f + i * 16, 8},
                {11.f + i * 16, 32}},
               th.wood, 1.2f);
      },
      false);
  for (int k = 0; k < 2; ++k)
    s.Put(
        135 + k,
        [&](Canvas& c) {  // signpost, arrow right / left
          RBox(c, 14, 14, 18, 32, 1.f, th.wood);
          // Mirrors the sign about x 16: the point is at x 29 for tile 135 and at x 3 for tile
          // 136.
          const float d = k == 0 ? 1.f : -1.f;
          Poly(c,
               {{16 - 12 * d, 5},
                {16 + 7 * d, 5},
                {16 + 13 * d, 10.5f},
                {16 + 7 * d, 16},
                {16 - 12 * d, 16}},
               Lighter(th.wood, 0.2f), 1.4f);
          Poly(c,
               {{16 - 7 * d, 9.5f},
                {16 + 4 * d, 9.5f},
                {16 + 4 * d, 7.5f},
                {16 + 8 * d, 10.5f},
                {16 + 4 * d, 13.5f},
                {16 + 4 * d, 11.5f},
                {16 - 7 * d, 11.5f}},
               pal::white, 0);
        },
        false);
  s.Put(
      137,
      [&](Canvas& c) {  // wall torch bracket (unlit)
        Poly(c, {{12, 14}, {20, 14}, {18, 28}, {14, 28}}, pal::brown, 1.3f);
        RBox(c, 10, 11, 22, 15, 1.f, pal::slate);
        Disc(c, 16, 10, 3, pal::slate, 1.f);
      },
      false);
  s.Put(
      138,
      [&](Canvas& c) {  // lantern post
        RBox(c, 14, 10, 18, 32, 1.f, pal::slate);
        RBox(c, 9, 1, 23, 12, 2.f, pal::yellow);
        c.Rect(9, 5, 23, 7, ink, 0.6f);
        // The glow is painted last, over the lamp and its crossbar.
        c.Glow(16, 6, 14, pal::yellow, 0.35f);
      },
      false);
  s.Put(
      139,
      [&](Canvas& c) {  // barrel
        RBox(c, 6, 4, 26, 31, 6.f, th.wood);
        c.Rect(6, 9, 26, 11, pal::slate);
        c.Rect(6, 24, 26, 26, pal::slate);
        c.Rect(11, 6, 13, 29, Lighter(th.wood, 0.25f), 0.7f);
      },
      false);
  s.Put(
      140,
      [&](Canvas& c) {  // small crate
        RBox(c, 4, 8, 28, 31, 1.f, th.wood, 1.5f);
        Stick(c, {6, 10}, {26, 29}, 1.2f, Darker(th.wood, 0.2f), 0.6f);
        Stick(c, {26, 10}, {6, 29}, 1.2f, Darker(th.wood, 0.2f), 0.6f);
      },
      false);
  s.Put(
      141,
      [&](Canvas& c) {  // bones
        Stick(c, {5, 29}, {27, 24}, 1.6f, pal::cream);
        Disc(c, 5, 29, 2.5f, pal::cream, 1.f);
        Disc(c, 27, 24, 2.5f, pal::cream, 1.f);
        Disc(c, 16, 19, 6, pal::cream);
        Disc(c, 14, 19, 1.5f, ink, 0);
        Disc(c, 18.5f, 19, 1.5f, ink, 0);
      },
      false);
  s.Put(
      142,
      [&](Canvas& c) {  // tall plant (cactus in the desert, fern elsewhere)
        if (th.top == Top::Sand) {
          RBox(c, 12, 4, 20, 32, 4.f, pal::leaf);
          RBox(c, 4, 12, 10, 22, 3.f, pal::leaf);
          RBox(c, 22, 8, 28, 18, 3.f, pal::leaf);
          // These two pieces join the arms to the stem and paint over the ink between them.
          c.Rect(8, 19, 13, 22, pal::leaf);
          c.Rect(19, 15, 24, 18, pal::leaf);
        } else {
          for (int i = -2; i <= 2; ++i)
            c.Shape(Capsule({16, 32}, {16.f + i * 6, 8.f + std::abs(i) * 5}, 2.5f), {0, 0, 32, 32},
                    Shade(th.hedge, 0.06f * i), 1.f);
        }
      },
      false);
  s.Put(
      143,
      [&](Canvas& c) {  // window
        RBox(c, 4, 3, 28, 29, 10.f, pal::sky, 2.f);
        c.Rect(15, 4, 17, 29, ink);
        c.Rect(5, 15, 28, 17, ink);
        Poly(c, {{8, 12}, {12, 7}, {13, 9}, {9, 14}}, pal::white, 0, 0.7f);
      },
      false);
  // Trees.
  s.Put(
      144,
      [&](Canvas& c) {  // trunk
        // Reaches from the top to the bottom border with no closing line, so trunk tiles can be
        // stacked to any height.
        c.Rect(9, 0, 23, 32, pal::brown);
        c.Rect(8, 0, 10, 32, ink);
        c.Rect(22, 0, 24, 32, ink);
        c.Rect(13, 4, 15, 14, Darker(pal::brown, 0.3f));
        c.Rect(17, 18, 19, 28, Darker(pal::brown, 0.3f));
      },
      false);
  s.Put(
      145,
      [&](Canvas& c) {  // trunk base with roots
        // Starts with the trunk's inner width at the top, so it continues the tile above, then
        // spreads into the roots.
        Poly(c, {{9, 0}, {23, 0}, {24, 22}, {31, 31}, {1, 31}, {8, 22}}, pal::brown, 1.8f);
        c.Rect(14, 4, 16, 18, Darker(pal::brown, 0.3f));
      },
      false);
  for (int k = 0; k < 3; ++k)
    s.Put(
        146 + k,
        [&](Canvas& c) {  // canopy left / middle / right
          // The end pieces have their centre shifted towards the middle piece. For the left one
          // the five balls lie between x 10 and 38, so the foliage runs off the right border.
          const float cx = k == 0 ? 24.f : (k == 1 ? 16.f : 8.f);
          for (int i = 0; i < 5; ++i) {
            const float x = cx + (i - 2) * 7.f + (k == 1 ? 0 : (k == 0 ? 4 : -4)) * 0.f;
            if (k == 0 && x < 8) continue;
            if (k == 2 && x > 24) continue;
            Disc(c, x, 14.f + (i & 1) * 6, 10, Shade(th.hedge, 0.05f * (i - 2)));
          }
          // Closes the gaps under the balls in the middle piece, which has neighbours on both
          // sides.
          if (k == 1) c.Rect(0, 18, 32, 32, th.hedge);
        },
        false);
  s.Put(
      149,
      [&](Canvas& c) {  // canopy top
        Disc(c, 16, 24, 14, th.hedge);
        Disc(c, 11, 18, 3, Lighter(th.hedge, 0.25f), 0);
      },
      false);
  s.Put(
      150,
      [&](Canvas& c) {  // pillar capital
        RBox(c, 2, 2, 30, 12, 2.f, pal::cream);
        // The stub of the shaft runs to the lower border in the same colour as the shaft tile.
        RBox(c, 6, 11, 26, 32, 0.f, Mix(pal::cream, th.rock, 0.3f));
      },
      false);
  s.Put(
      151,
      [&](Canvas& c) {  // pillar shaft
        // No ink at the top or bottom, so shafts stack without visible joints.
        c.Rect(6, 0, 26, 32, Mix(pal::cream, th.rock, 0.3f));
        c.Rect(5, 0, 7, 32, ink);
        c.Rect(25, 0, 27, 32, ink);
        for (int i = 0; i < 3; ++i)
          c.Rect(11 + i * 5, 0, 12 + i * 5, 32, Darker(pal::cream, 0.25f));
      },
      false);
  s.Put(
      152,
      [&](Canvas& c) {  // pillar base
        RBox(c, 6, 0, 26, 22, 0.f, Mix(pal::cream, th.rock, 0.3f));
        RBox(c, 2, 20, 30, 31, 2.f, pal::cream);
      },
      false);
  s.Put(
      153,
      [&](Canvas& c) {  // hanging vines
        for (int i = 0; i < 3; ++i) {
          // The seed sets the length of each strand, between 18 and 28 px; its leaves are spread
          // over thirds of that length.
          const float x = 6.f + i * 10, len = 18.f + 10 * Hash(i, 9, seed);
          Stick(c, {x, 0}, {x + 2, len}, 1.2f, pal::leaf, 0.6f);
          for (int k = 0; k < 3; ++k)
            c.Shape(Ellipse(x + 3, 5 + k * len / 3, 3, 1.8f),
                    {x, 2 + k * len / 3, x + 6, 8 + k * len / 3}, pal::green, 0.8f);
        }
      },
      false);
  s.Put(
      154,
      [&](Canvas& c) {
        // Wide at the upper border and tapering to a blunt end at y 28, so it hangs from the cell
        // above.
        Poly(c, {{6, 0}, {26, 0}, {18, 18}, {16, 28}, {13, 16}}, th.rock, 1.4f);
      },
      false);
  s.Put(
      155,
      [&](Canvas& c) {
        // The standing counterpart: its base is on the lower border and its point at y 4.
        Poly(c, {{5, 32}, {27, 32}, {19, 14}, {16, 4}, {13, 14}}, th.rock, 1.4f);
      },
      false);
  for (int k = 0; k < 3; ++k)
    s.Put(
        156 + k,
        [&](Canvas& c) {  // cloud left / middle / right
          const Rgb w = pal::white;
          if (k == 0) {
            Disc(c, 26, 20, 9, w);
            Disc(c, 34, 14, 11, w);
          }
          if (k == 1) {
            Disc(c, 6, 18, 11, w);
            Disc(c, 20, 14, 12, w);
            Disc(c, 34, 19, 10, w);
          }
          if (k == 2) {
            Disc(c, -2, 14, 11, w);
            Disc(c, 6, 20, 9, w);
          }
          // A shared flat underside at one height in all three pieces, so clouds of any length
          // line up. The left piece starts at x 24 and the right one ends at x 8.
          c.Rect(k == 0 ? 24 : 0, 22, k == 2 ? 8 : 32, 29, w);
          c.Rect(k == 0 ? 24 : 0, 29, k == 2 ? 8 : 32, 30, ink);
        },
        false);
  s.Put(
      159,
      [&](Canvas& c) {  // sparkle
        Poly(c, StarPoints(16, 16, 4, 12, 3.5f, -kPi / 2), pal::yellow, 1.2f);
        Poly(c, StarPoints(16, 16, 4, 5, 1.5f, -kPi / 4), pal::white, 0);
      },
      false);

  // Opaque foreground foliage (edge-aware) at 352; 176-191 opaque blocks.
  Autotiles(s, 352, Mat::Hedge, th, seed + 5);
  // A dark wash of this colour goes over the normal ground in tile 176, so the texture still shows
  // faintly.
  const Rgb deep = Darker(th.earth, 0.55f);
  s.Put(
      176,
      [&](Canvas& c) {
        Body(c, Mat::Ground, th, seed);
        c.Rect(0, 0, 32, 32, deep, 0.55f);
      },
      true);
  s.Put(
      177,
      [&](Canvas& c) {
        Body(c, Mat::Rock, th, seed + 1);
        c.Rect(0, 0, 32, 32, pal::ink, 0.45f);
      },
      true);
  for (int k = 0; k < 4; ++k)
    s.Put(
        178 + k,
        [&](Canvas& c) {  // earth with roots, bones, a fossil, ore
          // A seed for each of the four, so their pebbles differ as well as what is buried in
          // them.
          Body(c, Mat::Ground, th, seed + 11 + k);
          if (k == 0) {
            Stick(c, {4, 0}, {12, 14}, 1.2f, Darker(pal::brown, 0.2f), 0.6f);
            Stick(c, {12, 14}, {9, 28}, 1.f, Darker(pal::brown, 0.2f), 0.6f);
            Stick(c, {24, 0}, {22, 18}, 1.f, Darker(pal::brown, 0.2f), 0.6f);
          } else if (k == 1) {
            Stick(c, {8, 20}, {24, 14}, 1.6f, pal::cream);
            Disc(c, 8, 20, 2.4f, pal::cream, 1.f);
            Disc(c, 24, 14, 2.4f, pal::cream, 1.f);
          } else if (k == 2) {
            // Discs of radius 10, 7.5, 5 and 2.5, largest first, leave alternating rings.
            for (int i = 0; i < 4; ++i)
              Disc(c, 16, 16, 10.f - i * 2.5f, i & 1 ? th.pebble : Lighter(th.pebble, 0.2f), 1.f);
          } else {
            for (int i = 0; i < 3; ++i)
              Poly(c, StarPoints(8.f + i * 8, 10.f + (i & 1) * 12, 3, 5, 2.5f, i * 0.6f), th.accent,
                   1.f);
          }
        },
        true);
  s.Put(
      182,
      [&](Canvas& c) {  // metal block
        RBox(c, 0, 0, 32, 32, 0.f, pal::grey, 2.f);
        RBox(c, 5, 5, 27, 27, 2.f, Lighter(pal::grey, 0.15f), 1.f);
        // The two bits of i choose the corner: bit 0 right, bit 1 bottom.
        for (int i = 0; i < 4; ++i)
          Disc(c, (i & 1) ? 28.f : 4.f, (i & 2) ? 28.f : 4.f, 1.3f, pal::slate, 0);
      },
      true);
  s.Put(
      183,
      [&](Canvas& c) {  // riveted hazard block
        c.Rect(0, 0, 32, 32, pal::yellow);
        // Stripes 6 px wide at a pitch of 12 that lean 32 px over the height. The first starts at
        // x -24 on the lower border and enters through the left side.
        for (int i = -2; i < 4; ++i)
          c.Shape(
              Polygon({{i * 12.f, 32}, {i * 12.f + 6, 32}, {i * 12.f + 38, 0}, {i * 12.f + 32, 0}}),
              {0, 0, 32, 32}, pal::ink, 0);
        RBox(c, 0, 0, 32, 32, 0.f, pal::ink, 0, 0);
        // The frame goes on after the stripes and trims their ends.
        c.Rect(0, 0, 32, 2, pal::ink);
        c.Rect(0, 30, 32, 32, pal::ink);
        c.Rect(0, 0, 2, 32, pal::ink);
        c.Rect(30, 0, 32, 32, pal::ink);
      },
      true);
  s.Put(
      184,
      [&](Canvas& c) {  // ice block
        c.Rect(0, 0, 32, 32, pal::glass);
        Poly(c, {{3, 24}, {10, 4}, {14, 4}, {7, 24}}, pal::white, 0, 0.8f);
        Stick(c, {18, 26}, {27, 12}, 0.6f, pal::sky, 0);
        RBox(c, 0, 0, 32, 32, 0.f, pal::glass, 2.f, 0);
        c.Rect(0, 0, 32, 2, pal::ink);
        c.Rect(0, 30, 32, 32, pal::ink);
        c.Rect(0, 0, 2, 32, pal::ink);
        c.Rect(30, 0, 32, 32, pal::ink);
      },
      true);
  s.Put(
      185,
      [&](Canvas& c) {  // sand block
        c.Paint([&](int x, int y, Rgb& o, float& a) {
          // A fixed seed and a palette colour make this block the same in each tileset. As with
          // the earth, the 8 equals 32 px divided by the 4 px noise cell.
          o = Shade(pal::sand, (Noise(x / 4.f, y / 4.f, 5, 8) - 0.5f) * 0.2f);
          a = 1;
        });
        c.Rect(0, 30, 32, 32, pal::ink, 0.8f);
      },
      true);
  s.Put(
      186,
      [&](Canvas& c) {  // hay bale
        c.Rect(0, 0, 32, 32, pal::gold);
        // Straw lines every 4 px, which carry on across stacked bales; the two straps come after
        // them.
        for (int i = 0; i < 8; ++i) c.Rect(0, i * 4 + 1, 32, i * 4 + 2, Darker(pal::gold, 0.25f));
        c.Rect(9, 0, 11, 32, pal::brown);
        c.Rect(21, 0, 23, 32, pal::brown);
      },
      true);
  s.Put(
      187,
      [&](Canvas& c) {  // crate block
        c.Rect(0, 0, 32, 32, th.wood);
        RBox(c, 0, 0, 32, 32, 0.f, th.wood, 2.f);
        RBox(c, 5, 5, 27, 27, 0.f, Darker(th.wood, 0.1f), 1.5f);
        Stick(c, {6, 6}, {26, 26}, 1.8f, Lighter(th.wood, 0.1f), 1.f);
      },
      true);
  s.Put(
      188,
      [&](Canvas& c) {  // glowing lava rock
        Body(c, Mat::Rock, th, seed + 7);
        // The three cracks meet at (14, 16).
        Stick(c, {3, 28}, {14, 16}, 1.f, pal::orange, 0);
        Stick(c, {14, 16}, {27, 20}, 1.f, pal::orange, 0);
        Stick(c, {14, 16}, {18, 3}, 0.8f, pal::yellow, 0);
      },
      true);
  s.Put(
      189,
      [&](Canvas& c) {  // chequered block
        // Four 8 px squares per side; the even number lets the chequers continue into adjoining
        // tiles.
        for (int y = 0; y < 4; ++y)
          for (int x = 0; x < 4; ++x)
            c.Rect(x * 8, y * 8, x * 8 + 8, y * 8 + 8, ((x + y) & 1) ? pal::white : pal::black);
      },
      true);
  s.Put(
      190,
      [&](Canvas& c) {  // deep dark fill
        // The same colour as tile 15.
        c.Rect(0, 0, 32, 32, Darker(th.back, 0.6f));
      },
      true);
  s.Put(
      191,
      [&](Canvas& c) {  // pitch turf, no edge
        // Without Edges the stripes run to all four borders.
        Body(c, Mat::Turf, th, seed);
      },
      true);
}

// 192-223: football ground pieces, in every tileset.
void FootballTiles(Sheet& s, const Theme& th) {
  const Rgb post = pal::white, net = Mix(pal::white, pal::grey, 0.3f);
  // Mesh shared by the goal pieces: two sets of 45 degree lines that cross into diamonds. It is
  // painted before the posts so that they stand in front.
  auto netmesh = [&](Canvas& c, float a) {
    for (int i = 0; i < 5; ++i) {
      c.Shape(Capsule({i * 8.f - 8, 0}, {i * 8.f + 24, 32}, 0.55f), {0, 0, 32, 32}, net, 0,
              pal::ink, a);
      c.Shape(Capsule({i * 8.f + 8, 0}, {i * 8.f - 24, 32}, 0.55f), {0, 0, 32, 32}, net, 0,
              pal::ink, a);
    }
  };
  s.Put(
      192,
      [&](Canvas& c) {
        netmesh(c, 0.7f);
        // The bar runs to the right border and the post to the lower one, where the next goal
        // pieces take over.
        RBox(c, 2, 2, 32, 9, 1.f, post, 1.3f);
        RBox(c, 2, 2, 9, 32, 1.f, post, 1.3f);
      },
      false);
  s.Put(
      193,
      [&](Canvas& c) {
        netmesh(c, 0.7f);
        // Two pixels too long on both sides, which moves the end outlines off the tile.
        RBox(c, -2, 2, 34, 9, 1.f, post, 1.3f);
      },
      false);
  s.Put(
      194,
      [&](Canvas& c) {
        netmesh(c, 0.7f);
        RBox(c, 0, 2, 30, 9, 1.f, post, 1.3f);
        // Covers x 23 to 30, the mirror image of the left post at 2 to 9.
        RBox(c, 23, 2, 30, 32, 1.f, post, 1.3f);
      },
      false);
  s.Put(
      195,
      [&](Canvas& c) {
        netmesh(c, 0.7f);
        RBox(c, 2, -2, 9, 34, 1.f, post, 1.3f);
      },
      false);
  s.Put(
      196,
      [&](Canvas& c) {
        netmesh(c, 0.7f);
        RBox(c, 23, -2, 30, 34, 1.f, post, 1.3f);
      },
      false);
  s.Put(
      197, [&](Canvas& c) { netmesh(c, 0.7f); }, false);
  s.Put(
      198,
      [&](Canvas& c) {  // net, back edge
        netmesh(c, 0.7f);
        Stick(c, {29, 0}, {29, 32}, 1.2f, net, 0.6f);
      },
      false);
  s.Put(
      199,
      [&](Canvas& c) {  // corner flag
        Stick(c, {10, 4}, {10, 32}, 1.3f, pal::white, 0.8f);
        Poly(c, {{11, 4}, {27, 8}, {11, 14}}, th.accent, 1.2f);
      },
      false);
  const Rgb board = th.accent;
  for (int k = 0; k < 4; ++k)
    s.Put(
        200 + k,
        [&](Canvas& c) {  // advertising boards (opaque)
          c.Rect(0, 0, 32, 32, Darker(board, 0.3f));
          c.Rect(0, 4, 32, 26, board);
          c.Rect(0, 3, 32, 4, pal::ink);
          c.Rect(0, 26, 32, 27, pal::ink);
          for (int i = 0; i < 3; ++i)
            RBox(c, 3.f + i * 10, 10, 9.f + i * 10, 20, 2.f, pal::white, 0);
          // Numbered like the platforms: 0 left, 1 middle, 2 right, 3 single. A dark end line
          // appears only where the row of boards stops.
          if (k == 0 || k == 3) c.Rect(0, 0, 2, 32, pal::ink);
          if (k == 2 || k == 3) c.Rect(30, 0, 32, 32, pal::ink);
        },
        true);
  s.Put(
      204,
      [&](Canvas& c) {  // crowd in the seats (opaque)
        c.Rect(0, 0, 32, 32, Darker(th.back, 0.2f));
        for (int r = 0; r < 2; ++r) {
          c.Rect(0, r * 16 + 12, 32, r * 16 + 16, Mix(th.back, pal::grey, 0.5f));
          for (int i = 0; i < 4; ++i) {
            // The second row is shifted by half a seat, so its people sit between those of the
            // first.
            const float x = 4.f + i * 8 + (r ? 4 : 0);
            // The hash does not use the tileset's seed, so the crowd is arranged alike in each
            // world and just changes colour.
            const Rgb shirt = Hash(i, r, 17) < 0.5f ? th.accent : pal::white;
            RBox(c, x - 3, r * 16 + 6.f, x + 3, r * 16 + 13.f, 2.f, shirt, 1.f);
            Disc(c, x, r * 16 + 4.f, 2.4f, Mix(pal::tan, pal::brown, Hash(i, r, 3)), 0.8f);
          }
        }
      },
      true);
  s.Put(
      205,
      [&](Canvas& c) {  // seat rows, empty
        c.Rect(0, 0, 32, 32, Darker(th.back, 0.2f));
        for (int r = 0; r < 4; ++r)
          for (int i = 0; i < 4; ++i)
            RBox(c, 1.f + i * 8, r * 8 + 1.f, 7.f + i * 8, r * 8 + 7.f, 1.5f,
                 Mix(th.accent, pal::grey, 0.4f), 1.f);
      },
      true);
  s.Put(
      206,
      [&](Canvas& c) {  // stand roof
        c.Rect(0, 0, 32, 32, pal::slate);
        for (int i = 0; i < 4; ++i) c.Rect(i * 8, 0, i * 8 + 1, 32, Darker(pal::slate, 0.3f));
        c.Rect(0, 26, 32, 32, Lighter(pal::slate, 0.2f));
        c.Rect(0, 25, 32, 26, pal::ink);
      },
      true);
  s.Put(
      207,
      [&](Canvas& c) {  // floodlight pole (lattice)
        c.Rect(11, 0, 13, 32, pal::grey);
        c.Rect(19, 0, 21, 32, pal::grey);
        for (int i = 0; i < 4; ++i)
          Stick(c, {12, i * 8.f}, {20, i * 8.f + 8}, 0.7f, pal::grey, 0.4f);
      },
      false);
  s.Put(
      208,
      [&](Canvas& c) {  // floodlight head
        RBox(c, 2, 6, 30, 24, 2.f, pal::slate, 1.5f);
        for (int i = 0; i < 3; ++i)
          for (int k = 0; k < 2; ++k) Disc(c, 8.f + i * 8, 11.f + k * 8, 2.8f, pal::white, 0.8f);
        c.Rect(15, 24, 17, 32, pal::grey);
      },
      false);
  s.Put(
      209,
      [&](Canvas& c) {  // turf top with the touch line (opaque)
        Body(c, Mat::Turf, th, 3);
        // Three neighbours are set, so only the top edge is drawn. The touch line follows, because
        // the cap would paint over it.
        Edges(c, Mat::Turf, kLeft | kRight | kDown, th);
        c.Rect(0, 13, 32, 15, pal::white, 0.9f);
      },
      true);
  s.Put(
      210,
      [&](Canvas& c) {  // turf with a painted arc
        Body(c, Mat::Turf, th, 4);
        // Part of a circle of radius 52 centred above the tile at (16, -40). The line is at y 12
        // in the middle and rises to about 9.5 at the sides.
        c.Shape([](float x, float y) { return std::fabs(std::hypot(x - 16, y + 40) - 52) - 1; },
                {0, 0, 32, 32}, pal::white, 0, pal::ink, 0.9f);
      },
      true);
  s.Put(
      211,
      [&](Canvas& c) {  // bench
        RBox(c, 2, 14, 30, 18, 1.f, th.wood);
        RBox(c, 2, 6, 30, 10, 1.f, th.wood);
        c.Rect(5, 10, 7, 32, pal::slate);
        c.Rect(25, 10, 27, 32, pal::slate);
      },
      false);
  for (int k = 0; k < 2; ++k)
    s.Put(
        212 + k,
        [&](Canvas& c) {  // scoreboard halves (opaque)
          c.Rect(0, 0, 32, 32, pal::black);
          c.Rect(0, 0, 32, 2, pal::ink);
          c.Rect(0, 30, 32, 32, pal::ink);
          // The left half has its frame on the left and the right half on the right, so the pair
          // reads as one board.
          c.Rect(k == 0 ? 0 : 30, 0, k == 0 ? 2 : 32, 32, pal::ink);
          for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 3; ++x) {
              // Lamps in a grid of 3 by 5. The left half lights all but the three inner ones, a
              // zero; the right half lights its last column and the top middle lamp.
              const bool on = k == 0 ? !(x == 1 && y > 0 && y < 4) : x == 2 || (y == 0 && x > 0);
              if (on) Disc(c, 9.f + x * 5, 6.f + y * 5, 1.8f, pal::gold, 0);
            }
        },
        true);
  s.Put(
      214,
      [&](Canvas& c) {  // trophy
        c.Shape(Intersect(Circle(16, 8, 10), [](float, float y) { return y - 8; }), {6, 0, 26, 20},
                pal::gold, 1.3f);
        c.Rect(6, 4, 26, 8, pal::gold);
        RBox(c, 14, 16, 18, 24, 0.f, pal::gold, 1.f);
        RBox(c, 9, 24, 23, 30, 1.f, pal::brown, 1.2f);
      },
      false);
  s.Put(
      215,
      [&](Canvas& c) {  // ball
        Disc(c, 16, 20, 9, pal::white, 1.5f);
        Poly(c, StarPoints(16, 20, 5, 4, 3.2f, -kPi / 2), pal::ink, 0);
      },
      false);
  s.Put(
      216,
      [&](Canvas& c) {  // training cone
        Poly(c, {{9, 28}, {14, 6}, {18, 6}, {23, 28}}, pal::orange, 1.3f);
        c.Rect(11, 15, 21, 18, pal::white);
        RBox(c, 5, 27, 27, 31, 1.f, pal::orange, 1.2f);
      },
      false);
  s.Put(
      217,
      [&](Canvas& c) {  // hanging banner
        Poly(c, {{2, 2}, {30, 2}, {30, 24}, {16, 30}, {2, 24}}, th.accent, 1.5f);
        Poly(c, StarPoints(16, 14, 5, 6, 2.6f, -kPi / 2), pal::white, 0);
      },
      false);
  s.Put(
      218,
      [&](Canvas& c) {  // wire fence
        for (int i = 0; i < 5; ++i) {
          Stick(c, {i * 8.f - 8, 32}, {i * 8.f + 24, 0}, 0.5f, pal::grey, 0);
          Stick(c, {i * 8.f + 8, 32}, {i * 8.f - 24, 0}, 0.5f, pal::grey, 0);
        }
        c.Rect(0, 1, 32, 3, pal::slate);
      },
      false);
  s.Put(
      219,
      [&](Canvas& c) {  // fence post
        for (int i = 0; i < 5; ++i)
          Stick(c, {i * 8.f - 8, 32}, {i * 8.f + 24, 0}, 0.5f, pal::grey, 0);
        RBox(c, 13, 0, 19, 32, 1.f, pal::slate);
      },
      false);
  s.Put(
      220,
      [&](Canvas& c) {  // concrete terrace (opaque)
        c.Rect(0, 0, 32, 32, Mix(pal::grey, th.back, 0.3f));
        for (int r = 0; r < 2; ++r) {
          // Two steps, 16 px each, with a light tread and a dark line under it; stacked tiles keep
          // the same spacing.
          c.Rect(0, r * 16, 32, r * 16 + 3, Lighter(pal::grey, 0.3f));
          c.Rect(0, r * 16 + 3, 32, r * 16 + 4, pal::ink, 0.7f);
        }
      },
      true);
  s.Put(
      221,
      [&](Canvas& c) {  // kit-coloured stripes (opaque)
        // Four stripes of 8 px, an even number, so the colours keep alternating across tiles.
        for (int i = 0; i < 4; ++i)
          c.Rect(i * 8, 0, i * 8 + 8, 32, (i & 1) ? pal::white : th.accent);
      },
      true);
  s.Put(
      222,
      [&](Canvas& c) {  // tunnel mouth (opaque)
        c.Rect(0, 0, 32, 32, Mix(pal::grey, th.back, 0.3f));
        // The opening extends 2 px below the cell, so its bottom outline is not visible.
        RBox(c, 4, 6, 28, 34, 10.f, pal::black, 2.f);
      },
      true);
  s.Put(
      223,
      [&](Canvas& c) {  // goal-line flag pole
        Stick(c, {16, 0}, {16, 32}, 1.3f, pal::white, 0.8f);
      },
      false);
}

}  // namespace

// Fills one sheet of 1024 x 1024 and returns its pixels. Tile numbers are fixed by the level
// sources, while the theme and the seed change just the look. Materials take fixed offsets from
// the seed so that they do not share a random pattern.
std::vector<uint8_t> PaintTileset(const Theme& th, int seed) {
  Sheet s;
  // 0-15: the plain picks, for sources that name one tile per character.
  const int top = kLeft | kRight | kDown, fill = kUp | kLeft | kRight | kDown;
  // Paints a single tile with a fixed set of neighbours. It matches the edge-aware set of the same
  // material as long as both use the same seed offset: tile 0 looks like 256 + 14 and tile 1 like
  // 256 + 15.
  auto plain = [&](int n, Mat m, int mask, int sd) {
    s.Put(
        n,
        [&](Canvas& c) {
          Body(c, m, th, sd);
          Edges(c, m, mask, th);
        },
        true, Darker(th.earth, 0.5f));
  };
  // Open at the top alone, so this is the walkable surface; the next one has neighbours all round
  // and is the filling.
  plain(0, Mat::Ground, top, seed);
  plain(1, Mat::Ground, fill, seed);
  plain(2, Mat::Rock, fill, seed + 1);
  s.Put(
      3, [&](Canvas& c) { Platform(c, Slab::Plank, 1, th); }, false);
  plain(4, Mat::Brick, fill, seed + 2);
  s.Put(
      5, [&](Canvas& c) { Spike(c, 0); }, false);
  plain(16, Mat::Wood, fill, seed + 3);
  // 32-34: cave rock (floor, fill, wall); 40 a see-through crystal.
  auto cave = [&](int n, int mask) {
    s.Put(
        n,
        [&](Canvas& c) {
          Body(c, Mat::Rock, th, seed + 9);
          // The dark veil lies between texture and edges, so the outline keeps its full strength
          // while the sampled edge colours follow the darkened rock.
          c.Rect(0, 0, T, T, Mix(pal::ink, th.back, 0.4f), 0.45f);
          Edges(c, Mat::Rock, mask, th);
        },
        true, pal::ink);
  };
  cave(32, top);
  cave(33, fill);
  // Neighbours above and below only, so both vertical sides get an edge.
  cave(34, kUp | kDown);
  s.Put(
      40,
      [&](Canvas& c) {
        // The body is 0.7 opaque and the facet on it 0.55, so the scene behind stays visible.
        Poly(c, {{16, 1}, {30, 10}, {26, 31}, {6, 31}, {2, 10}}, Mix(th.accent, pal::glass, 0.5f),
             1.5f, 0.7f);
        Poly(c, {{16, 4}, {20, 12}, {16, 28}, {12, 12}}, pal::white, 0, 0.55f);
      },
      false);
  plain(6, Mat::BackEarth, fill, seed + 4);
  plain(7, Mat::BackBrick, fill, seed + 6);
  s.Put(
      8, [&](Canvas& c) { Platform(c, Slab::Plank, 0, th); }, false);
  s.Put(
      9, [&](Canvas& c) { Platform(c, Slab::Plank, 2, th); }, false);
  s.Put(
      10, [&](Canvas& c) { Platform(c, Slab::Ledge, 1, th); }, false);
  s.Put(
      11, [&](Canvas& c) { Platform(c, Slab::Girder, 1, th); }, false);
  plain(12, Mat::Turf, top, seed + 8);
  plain(13, Mat::Rock, top, seed + 1);
  plain(14, Mat::Hedge, fill, seed + 5);
  s.Put(
      15, [&](Canvas& c) { c.Rect(0, 0, T, T, Darker(th.back, 0.6f)); }, true);
  // 256-383: the edge-aware materials.
  Autotiles(s, 256, Mat::Ground, th, seed);
  // Each material takes 16 numbers, so the bases go up in steps of 16.
  Autotiles(s, 272, Mat::Rock, th, seed + 1);
  Autotiles(s, 288, Mat::Brick, th, seed + 2);
  Autotiles(s, 304, Mat::Wood, th, seed + 3);
  // 64-79: thin platforms, left / middle / right / single.
  const Slab slabs[] = {Slab::Plank, Slab::Ledge, Slab::Girder, Slab::Bridge};
  // Four kinds with four parts each: the right end of a girder is 64 + 2 * 4 + 2 = 74.
  for (int k = 0; k < 4; ++k)
    for (int part = 0; part < 4; ++part)
      s.Put(
          64 + k * 4 + part, [&](Canvas& c) { Platform(c, slabs[k], part, th); }, false);
  // 80-83: rails for the track movers.
  s.Put(
      80,
      [&](Canvas& c) {
        // Sleepers first, then the rail across them; the rail overshoots both borders so that the
        // pieces join without an end line.
        for (int i = 0; i < 4; ++i) RBox(c, 2.f + i * 8, 11, 6.f + i * 8, 21, 1.f, th.wood, 1.f);
        RBox(c, -2, 13, 34, 16, 0.f, pal::grey, 1.f);
      },
      false);
  s.Put(
      81,
      [&](Canvas& c) {
        for (int i = 0; i < 4; ++i) RBox(c, 11, 2.f + i * 8, 21, 6.f + i * 8, 1.f, th.wood, 1.f);
        RBox(c, 13, -2, 16, 34, 0.f, pal::grey, 1.f);
      },
      false);
  s.Put(
      82,
      [&](Canvas& c) {
        RBox(c, -2, 13, 34, 16, 0.f, pal::grey, 1.f);
        RBox(c, 13, -2, 16, 34, 0.f, pal::grey, 1.f);
        // The hub hides the place where the two rails overlap.
        Disc(c, 14.5f, 14.5f, 4, pal::slate, 1.f);
      },
      false);
  s.Put(
      83,
      [&](Canvas& c) {
        // The rail ends at x 22, under the red buffer that begins at x 20.
        RBox(c, -2, 13, 22, 16, 0.f, pal::grey, 1.f);
        RBox(c, 20, 8, 28, 22, 2.f, pal::red, 1.3f);
      },
      false);
  // 84-87: ladder, chain, rope, vine.
  s.Put(
      84,
      [&](Canvas& c) {
        c.Rect(6, 0, 10, 32, th.wood);
        c.Rect(22, 0, 26, 32, th.wood);
        c.Rect(5, 0, 6, 32, pal::ink);
        c.Rect(10, 0, 11, 32, pal::ink);
        c.Rect(21, 0, 22, 32, pal::ink);
        c.Rect(26, 0, 27, 32, pal::ink);
        for (int i = 0; i < 2; ++i)
          RBox(c, 9, 6.f + i * 16, 23, 10.f + i * 16, 1.f, Lighter(th.wood, 0.1f), 1.f);
      },
      false);
  s.Put(
      85,
      [&](Canvas& c) {
        for (int i = 0; i < 4; ++i) {
          // Odd links are seen edge-on and even ones as open rings. Each is 10 px tall on an 8 px
          // pitch, so neighbours overlap, and four links per tile keep the alternation going.
          if (i & 1)
            RBox(c, 14, i * 8.f - 1, 18, i * 8.f + 9, 2.f, pal::grey, 1.f);
          else
            c.Shape(Subtract(RoundBox(11, i * 8.f - 1, 21, i * 8.f + 9, 4.f),
                             RoundBox(14, i * 8.f + 2, 18, i * 8.f + 6, 1.5f)),
                    {10, i * 8.f - 2, 22, i * 8.f + 10}, pal::grey, 1.f);
        }
      },
      false);
  s.Put(
      86,
      [&](Canvas& c) {
        c.Rect(14, 0, 18, 32, pal::tan);
        c.Rect(13, 0, 14, 32, pal::ink);
        c.Rect(18, 0, 19, 32, pal::ink);
        // Eight slanted strokes, 4 px apart, give the twist and repeat at the border.
        for (int i = 0; i < 8; ++i) Stick(c, {14, i * 4.f}, {18, i * 4.f + 3}, 0.4f, pal::brown, 0);
      },
      false);
  s.Put(
      87,
      [&](Canvas& c) {
        // The stem sways 3 px to either side, with one full sine wave per tile, so its ends meet
        // when vines are stacked.
        c.Shape([](float x,
                   float y) { return std::fabs(x - 16 - 3 * std::sin(y * 2 * kPi / 32)) - 1.8f; },
                {10, 0, 22, 32}, pal::leaf, 0.8f);
        for (int i = 0; i < 4; ++i)
          c.Shape(Ellipse(16.f + ((i & 1) ? 5 : -5), 4.f + i * 8, 4, 2.2f),
                  {8, i * 8.f, 24, i * 8.f + 8}, pal::green, 0.9f);
      },
      false);
  // 88-91: spikes up, down, left, right (hazard cells).
  for (int d = 0; d < 4; ++d)
    s.Put(
        88 + d, [&](Canvas& c) { Spike(c, d); }, false);
  // 92-95: see-through blocks for blended cells.
  s.Put(
      92,
      [&](Canvas& c) {
        // The last argument makes the fill half transparent.
        RBox(c, 1, 1, 31, 31, 2.f, pal::glass, 1.5f, 0.5f);
        Poly(c, {{5, 20}, {14, 5}, {18, 5}, {9, 20}}, pal::white, 0, 0.7f);
      },
      false);
  s.Put(
      93,
      [&](Canvas& c) {
        Poly(c, {{16, 1}, {30, 10}, {26, 31}, {6, 31}, {2, 10}}, Mix(pal::glass, pal::sky, 0.4f),
             1.5f, 0.65f);
        Poly(c, {{16, 4}, {20, 12}, {16, 28}, {12, 12}}, pal::white, 0, 0.5f);
      },
      false);
  s.Put(
      94,
      [&](Canvas& c) {
        c.Shape(Subtract(RoundBox(0, 0, 32, 32, 0),
                         [](float x, float y) {
                           // Measures from the middle of each 8 px square. Cutting a 5 px hole out
                           // of each leaves bars 3 px wide.
                           const float fx = std::fmod(x, 8.f) - 4, fy = std::fmod(y, 8.f) - 4;
                           return std::max(std::fabs(fx), std::fabs(fy)) - 2.5f;
                         }),
                {0, 0, 32, 32}, pal::slate, 0.8f);
      },
      false);
  s.Put(
      95,
      [&](Canvas& c) {
        RBox(c, 1, 1, 31, 31, 6.f, th.accent, 1.2f, 0.35f);
        // The glow lies over the pale block and brightens its middle.
        c.Glow(16, 16, 16, Lighter(th.accent, 0.5f), 0.5f);
      },
      false);
  // Back walls (drawn behind everything, not solid).
  Autotiles(s, 320, Mat::BackEarth, th, seed + 4);
  // Offsets 4 and 6 match tiles 6 and 7, the single picks of the two back walls.
  Autotiles(s, 336, Mat::BackBrick, th, seed + 6);
  Decorations(s, th, seed);
  FootballTiles(s, th);
  // Turf ground, edge-aware, for pitches (the football worlds use it as their
  // main ground; the others have it too).
  Autotiles(s, 368, Mat::Turf, th, seed + 8);
  // Converts the finished sheet to bytes in one go, so all tiles must have been put by now.
  return s.big.ToRgba();
}

}  // namespace levelart
