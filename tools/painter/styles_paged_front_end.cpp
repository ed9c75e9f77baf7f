// Drawing styles of the boot object's paged front end: the leaping dinosaur
// and the pictures of the five worlds of its world list.
#include <string>

#include "style_kit.h"

namespace painter {

namespace {

// The hero in its leaping pose (legs tucked), drawn as big as the frame.
void LeapDino(Ctx& k) {
  // Poses count from zero, so 19 is the last of the 20; both go to Part together and have to agree
  // with the hero style's frames. The caller's colours and parameters are handed on unchanged.
  constexpr int kHeroFrames = 20, kLeapPose = 19;
  Over(k.c, Part("hero", k.c.W(), k.c.H(), k.s.colours, k.s.params, kLeapPose, kHeroFrames), 0, 0);
}

// --- the world pictures ---------------------------------------------------------

// What a scene paints with: the card's inside as the clip of every shape.
struct Scene {
  Canvas& c;
  // Fill cuts every shape with this. Stick and Glow calls made directly on c bypass it, so their
  // coordinates must lie inside the picture by themselves.
  Sdf clip;
  Box box;
  // The size of the whole card, not of the picture inside it, so a fraction of 0 or 1 falls under
  // the cream frame.
  float w, h, o;
  void Fill(const Sdf& d, Rgb col, float outline = 0, float alpha = 1) const {
    c.Shape(Intersect(clip, d), box, col, outline, Ink(), alpha);
  }
  // Eight flat bands stand in for a gradient. Dividing by 7 makes the first band exactly top and
  // the last exactly bottom. Each is 1 pixel taller than its share, so no seam shows, and 4 pixels
  // wider on both sides, which puts its rounded corners outside the clip.
  void Sky(Rgb top, Rgb bottom) const {
    for (int band = 0; band < 8; ++band) {
      const float y0 = box.y0 + (box.y1 - box.y0) * band / 8.f;
      Fill(RoundBox(box.x0 - 4, y0, box.x1 + 4, y0 + (box.y1 - box.y0) / 8.f + 1, 0.5f),
           Mix(top, bottom, band / 7.f));
    }
  }
  P At(float fx, float fy) const { return {w * fx, h * fy}; }
  // Within Scene this name hides the free function Poly: it draws nothing and returns a shape for
  // Fill. Points may lie outside 0 to 1, as with 1.02, because Fill clips them.
  Sdf Poly(std::initializer_list<P> fractions) const {
    std::vector<P> pts;
    for (const P& f : fractions) pts.push_back(At(f.x, f.y));
    return Polygon(std::move(pts));
  }
};

// Kilauea Caverns: a red cave over a glowing lava pool.
void Caverns(const Scene& s) {
  s.Sky(ShadeOf(ShadeOf(pal::crimson)), ShadeOf(pal::red));
  s.Fill(Ellipse(s.w * 0.5f, s.h * 0.52f, s.w * 0.34f, s.h * 0.3f), ShadeOf(pal::crimson));
  for (int i = 0; i < 6; ++i) {
    // (i * 7) % 3 runs 0, 1, 2, 0, 1, 2, so the stalactites are 0.16, 0.24 and 0.32 of the height
    // long, twice over.
    const float x = 0.1f + i * 0.16f, len = 0.16f + 0.08f * ((i * 7) % 3);
    s.Fill(s.Poly({{x - 0.05f, 0}, {x + 0.05f, 0}, {x, len}}), ShadeOf(ShadeOf(pal::brown)), s.o);
  }
  s.Fill(Ellipse(s.w * 0.5f, s.h * 0.92f, s.w * 0.6f, s.h * 0.2f), pal::orange, s.o);
  s.Fill(Ellipse(s.w * 0.45f, s.h * 0.86f, s.w * 0.3f, s.h * 0.05f), pal::yellow);
  for (int i = 0; i < 4; ++i)
    s.Fill(Circle(s.w * (0.25f + 0.17f * i), s.h * (0.8f - 0.04f * (i % 2)), s.w * 0.025f),
           pal::yellow, s.o * 0.6f);
  // The two side ledges come after the lava so that they stand in front of the pool.
  s.Fill(s.Poly({{0, 0.7f}, {0.22f, 0.62f}, {0.3f, 0.78f}, {0, 0.84f}}),
         ShadeOf(ShadeOf(pal::brown)), s.o);
  s.Fill(s.Poly({{1, 0.66f}, {0.76f, 0.6f}, {0.7f, 0.8f}, {1, 0.86f}}),
         ShadeOf(ShadeOf(pal::brown)), s.o);
}

// Nubian Delta: dunes and palms along a winding river under a hot sun.
void Delta(const Scene& s) {
  s.Sky(LightOf(pal::sky), LightOf(LightOf(pal::sand)));
  s.Fill(Circle(s.w * 0.74f, s.h * 0.24f, s.w * 0.1f), pal::yellow, s.o);
  s.Fill(Ellipse(s.w * 0.25f, s.h * 0.78f, s.w * 0.5f, s.h * 0.26f), pal::sand, s.o);
  s.Fill(Ellipse(s.w * 0.85f, s.h * 0.8f, s.w * 0.45f, s.h * 0.24f), pal::tan, s.o);
  // Listed up one bank and down the other. The river narrows from 0.21w at the bottom to 0.08w at
  // its far end, and is painted over both dunes.
  s.Fill(s.Poly({{0.35f, 1.02f},
                 {0.5f, 0.8f},
                 {0.42f, 0.66f},
                 {0.58f, 0.56f},
                 {0.66f, 0.58f},
                 {0.52f, 0.68f},
                 {0.62f, 0.82f},
                 {0.56f, 1.02f}}),
         pal::blue, s.o);
  for (float px : {0.2f, 0.78f}) {
    Stick(s.c, s.At(px, 0.72f), s.At(px + 0.03f, 0.46f), s.w * 0.018f, pal::brown, s.o * 0.7f);
    for (int leaf = 0; leaf < 4; ++leaf) {
      // Leaves 0 and 1 go left, 2 and 3 right, with reaches of 0.06 and 0.1. They start at the
      // trunk's top, 0.46, and end at 0.5 or 0.47, so they droop.
      const float dx = (leaf < 2 ? -1.f : 1.f) * (0.06f + 0.04f * (leaf % 2));
      s.Fill(Capsule(s.At(px + 0.03f, 0.46f), s.At(px + 0.03f + dx, 0.5f - 0.03f * (leaf % 2)),
                     s.w * 0.02f),
             pal::leaf, s.o * 0.7f);
    }
  }
}

// Cusco Underworld: a stepped stone temple with a glowing door in a teal dark.
void Underworld(const Scene& s) {
  s.Sky(ShadeOf(ShadeOf(pal::teal)), ShadeOf(pal::teal));
  for (int step = 0; step < 4; ++step) {
    // The half width shrinks from 0.4 to 0.16 as the top climbs from 0.86 to 0.5. Steps are 0.13
    // high but 0.12 apart, so each overlaps the one below by 0.01.
    const float half = 0.4f - step * 0.08f, top = 0.86f - step * 0.12f;
    s.Fill(RoundBox(s.w * (0.5f - half), s.h * top, s.w * (0.5f + half), s.h * (top + 0.13f), 2),
           Mix(pal::grey, pal::slate, step / 4.f), s.o);
  }
  s.Fill(RoundBox(s.w * 0.44f, s.h * 0.42f, s.w * 0.56f, s.h * 0.52f, 3), pal::gold, s.o);
  s.c.Glow(s.w * 0.5f, s.h * 0.47f, s.w * 0.16f, pal::yellow, 0.5f);
  for (float vx : {0.12f, 0.88f})
    for (int i = 0; i < 5; ++i)
      s.Fill(
          Circle(s.w * (vx + 0.02f * ((i % 2) ? 1 : -1)), s.h * (0.08f + 0.09f * i), s.w * 0.03f),
          pal::leaf, s.o * 0.6f);
  s.Fill(RoundBox(s.box.x0 - 4, s.h * 0.96f, s.box.x1 + 4, s.box.y1 + 4, 1), ShadeOf(pal::slate),
         s.o);
}

// Hills off Orisha: rolling green hills with trees under white clouds.
void Hills(const Scene& s) {
  s.Sky(pal::sky, LightOf(LightOf(pal::sky)));
  for (float cx : {0.3f, 0.72f}) {
    // The union gives the three circles one common outline; filled one by one they would show
    // outlines inside the cloud.
    s.Fill(Union(Circle(s.w * cx, s.h * 0.2f, s.w * 0.07f),
                 Union(Circle(s.w * (cx - 0.07f), s.h * 0.23f, s.w * 0.05f),
                       Circle(s.w * (cx + 0.08f), s.h * 0.23f, s.w * 0.055f))),
           pal::white, s.o * 0.7f);
  }
  // The hills go from back to front, each covering the foot of the ones before.
  s.Fill(Ellipse(s.w * 0.2f, s.h * 0.86f, s.w * 0.5f, s.h * 0.32f), pal::leaf, s.o);
  s.Fill(Ellipse(s.w * 0.85f, s.h * 0.9f, s.w * 0.55f, s.h * 0.3f), pal::green, s.o);
  s.Fill(Ellipse(s.w * 0.5f, s.h * 1.05f, s.w * 0.6f, s.h * 0.25f), pal::lime, s.o);
  for (float tx : {0.16f, 0.62f, 0.8f}) {
    // The left tree stands higher, at 0.58, than the two on the right at 0.64. The crown is
    // centred on the trunk's top and hides it, so it is painted second.
    const float ty = tx < 0.5f ? 0.58f : 0.64f;
    Stick(s.c, s.At(tx, ty), s.At(tx, ty + 0.1f), s.w * 0.015f, pal::brown, s.o * 0.7f);
    s.Fill(Circle(s.w * tx, s.h * ty, s.w * 0.06f), ShadeOf(pal::leaf), s.o);
  }
}

// Torngat Mountains: snow-capped peaks with pines at their feet.
void Mountains(const Scene& s) {
  s.Sky(LightOf(pal::blue), LightOf(pal::glass));
  // The snow takes the top 30 percent of the peak, and its outer corners lie on the slopes because
  // width and height shrink by the same factor. For top 0.2 and half 0.42 they are at height
  // 0.446, 0.126 from the middle. The other three lower points make the ragged edge.
  const auto peak = [&](float x, float top, float half, Rgb rock) {
    s.Fill(s.Poly({{x - half, 1.02f}, {x, top}, {x + half, 1.02f}}), rock, s.o);
    const float cap = 0.3f;
    s.Fill(s.Poly({{x - half * cap, top + (1.02f - top) * cap},
                   {x, top},
                   {x + half * cap, top + (1.02f - top) * cap},
                   {x + half * cap * 0.4f, top + (1.02f - top) * cap * 0.8f},
                   {x, top + (1.02f - top) * cap * 1.1f},
                   {x - half * cap * 0.5f, top + (1.02f - top) * cap * 0.85f}}),
           pal::white, s.o * 0.7f);
  };
  peak(0.72f, 0.2f, 0.42f, pal::slate);
  peak(0.3f, 0.32f, 0.4f, LightOf(pal::slate));
  for (int i = 0; i < 6; ++i) {
    const float x = 0.08f + i * 0.17f, y = 0.92f - 0.03f * (i % 2);
    s.Fill(s.Poly({{x - 0.05f, y}, {x, y - 0.16f}, {x + 0.05f, y}}), ShadeOf(pal::leaf), s.o);
  }
  s.Fill(RoundBox(s.box.x0 - 4, s.h * 0.93f, s.box.x1 + 4, s.box.y1 + 4, 1), pal::white, s.o);
}

// A postcard of one world per frame, in a cream frame with a soft shadow.
void WorldCard(Ctx& k) {
  const float w = k.w, h = k.h, o = k.line;
  const float m = w * 0.04f, r = w * 0.06f;
  // The shadow reaches 8 pixels past the card's lower edge, so it fits the frame only if m is at
  // least 8, which means a width of 200 or more.
  k.c.Shape(RoundBox(m + 6, m + 8, w - m + 6, h - m + 8, r), pal::ink, 0, pal::ink, 0.3f);
  RBox(k.c, m, m, w - m, h - m, r, pal::cream, o);
  const float in = m + w * 0.04f;
  // The scene borrows the canvas by reference and lives only for this call. Clip and box describe
  // the same rectangle, 0.08w in from every edge.
  const Scene s{k.c, RoundBox(in, in, w - in, h - in, r * 0.6f), Box{in, in, w - in, h - in}, w, h,
                o};
  // Frame 4 and any frame outside 0 to 3 show the mountains.
  switch (k.frame) {
    case 0:
      Caverns(s);
      break;
    case 1:
      Delta(s);
      break;
    case 2:
      Underworld(s);
      break;
    case 3:
      Hills(s);
      break;
    default:
      Mountains(s);
      break;
  }
  // A ring o wide around the picture, painted after the scene to frame its cut edges. Adding o to
  // the corner radius keeps the ring evenly thick round the corners.
  k.c.Shape(Subtract(RoundBox(in - o, in - o, w - in + o, h - in + o, r * 0.6f + o), s.clip),
            Box{0, 0, w, h}, pal::ink, 0, pal::ink);
}

constexpr StyleRow kRows[] = {{"leapdino", LeapDino}, {"worldcard", WorldCard}};

}  // namespace

std::span<const StyleRow> PagedFrontEndStyles() { return kRows; }

}  // namespace painter
