// Drawing styles of the front-end screens: the studio and title logos, the
// round menu buttons with their icons, the language flags, the pause buttons
// and the game icon.
#include <string>

#include "style_kit.h"

namespace painter {

// Paints the menu buttons, flag medallions, logos and icon by layering filled shapes from back to
// front: shadow, body, then details. The style functions read size, line width, colours and
// parameters from the Ctx, and the table at the end ties each one to a style name. Part renders
// another style, such as the hero, the ball or lettering, into a canvas of its own, and Over
// blends that canvas into the picture at an offset. Later shapes cover earlier ones, so the order
// of calls within a function decides what stands in front.
Canvas Part(const char* style, int w, int h, std::vector<std::string> colours,
            std::map<std::string, std::string> params, int frame, int frames) {
  SpriteLine s;
  s.name = style;
  s.frames = frames;
  s.width = w;
  s.height = h;
  s.style = style;
  s.colours = std::move(colours);
  s.params = std::move(params);
  Canvas c(w, h);
  // The hero is laid out for its 64 px frame: a bigger picture of it is that
  // layout zoomed, its lines painted for the size it is shown at.
  constexpr int kHeroFrame = 64;
  // A 128 by 128 hero gets a zoom of 128 / 64 = 2: the sprite still claims 64 by 64, so the pose
  // coordinates hold, while the canvas keeps its 128 pixels. With unequal sides the smaller one
  // sets the zoom, so the figure fits both ways.
  if (s.style == "hero" && (w != kHeroFrame || h != kHeroFrame)) {
    const float zoom = static_cast<float>(std::min(w, h)) / kHeroFrame;
    s.width = s.height = kHeroFrame;
    s.params["scale"] = std::to_string(zoom);
    c.SetZoom(zoom);
  }
  std::string error;
  PaintFrame(c, s, frame, error);
  // No zoom may stay set on the canvas handed to the caller, which copies from it pixel by pixel.
  c.SetZoom(1);
  return c;
}

void Over(Canvas& dst, const Canvas& src, int dx, int dy, float alpha) {
  for (int y = 0; y < src.H(); ++y)
    for (int x = 0; x < src.W(); ++x) {
      const float a = src.AlphaAt(x, y) * alpha;
      if (a > 0) dst.Blend(x + dx, y + dy, src.At(x, y), a);
    }
}

namespace {

// The fallback applies only when the key is absent. A key that is present with an empty value
// returns the empty string, which the callers then have to cope with.
std::string Param(const Ctx& k, const char* key, const char* fallback = "") {
  const auto it = k.s.params.find(key);
  return it == k.s.params.end() ? fallback : it->second;
}

// Fill and shine become colours 0 and 1 of the "text" style. Passing frame 0 of 1 gives still
// lettering; passing the caller's own frame and count lets it animate along with the caller.
Canvas Lettering(const std::string& text, int w, int h, const char* fill, const char* shine,
                 int frame, int frames) {
  return Part("text", w, h, {fill, shine}, {{"text", text}}, frame, frames);
}

// --- icons, drawn white with an ink edge inside a disc of radius r at (cx, cy)

// A ring piece between radii r0 and r1 covering the angles a0..a1 (radians,
// clockwise on screen from the right).
Sdf Arc(float cx, float cy, float r0, float r1, float a0, float a1) {
  return [=](float x, float y) {
    const float d = std::hypot(x - cx, y - cy);
    // Negative inside the ring, positive outside. With r0 = 10 and r1 = 12, a point at distance 11
    // gives max(-1, -1) = -1, and one at 14 gives max(-4, 2) = 2.
    float band = std::max(r0 - d, d - r1);
    // atan2 yields -pi to pi, so angles before a0 are moved up a full turn to be compared with a1.
    // For a sweep of -0.3 pi to 1.42 pi, straight up is -0.5 pi, becomes 1.5 pi and so falls in
    // the gap.
    float a = std::atan2(y - cy, x - cx);
    while (a < a0) a += 2 * kPi;
    if (a > a1) {
      // Outside the sweep: the distance to the nearer end cap.
      const auto cap = [&](float e) {
        const float ex = cx + std::cos(e) * (r0 + r1) / 2, ey = cy + std::sin(e) * (r0 + r1) / 2;
        return std::hypot(x - ex, y - ey) - (r1 - r0) / 2;
      };
      // The caps are circles half a band wide, centred on the middle of the band, so the arc ends
      // round instead of being cut square.
      band = std::min(cap(a0), cap(a1));
    }
    return band;
  };
}

// Spans -0.55 s to 0.1 s around cx, so it is heavier on the left; callers move it further left to
// leave room for what they draw on the right.
void Speaker(Canvas& c, float cx, float cy, float s, float o) {
  Poly(c,
       {{cx - 0.55f * s, cy - 0.22f * s},
        {cx - 0.25f * s, cy - 0.22f * s},
        {cx + 0.1f * s, cy - 0.55f * s},
        {cx + 0.1f * s, cy + 0.55f * s},
        {cx - 0.25f * s, cy + 0.22f * s},
        {cx - 0.55f * s, cy + 0.22f * s}},
       pal::white, o);
}

// Coordinates are multiples of s around (cx, cy), so an icon scales with its button. A name that
// matches no branch paints nothing and leaves the button blank.
void Icon(Canvas& c, const std::string& icon, float cx, float cy, float s, float o) {
  const Rgb w = pal::white;
  if (icon == "play" || icon == "continue") {
    Poly(c,
         {{cx - 0.35f * s, cy - 0.55f * s}, {cx + 0.6f * s, cy}, {cx - 0.35f * s, cy + 0.55f * s}},
         w, o);
  } else if (icon == "exit") {
    // An open door with an arrow stepping out of it.
    RBox(c, cx - 0.6f * s, cy - 0.62f * s, cx + 0.05f * s, cy + 0.62f * s, 0.06f * s, w, o);
    // The opening shares its lower edge with the door frame, so the doorway reaches the floor. It
    // must come before the arrow, which starts inside it.
    RBox(c, cx - 0.46f * s, cy - 0.48f * s, cx - 0.09f * s, cy + 0.62f * s, 0.03f * s,
         ShadeOf(pal::slate), o * 0.6f);
    Poly(c,
         {{cx - 0.2f * s, cy - 0.12f * s},
          {cx + 0.25f * s, cy - 0.12f * s},
          {cx + 0.25f * s, cy - 0.34f * s},
          {cx + 0.66f * s, cy},
          {cx + 0.25f * s, cy + 0.34f * s},
          {cx + 0.25f * s, cy + 0.12f * s},
          {cx - 0.2f * s, cy + 0.12f * s}},
         w, o);
  } else if (icon == "audio_on") {
    Speaker(c, cx - 0.12f * s, cy, s, o);
    // The two waves cover 0.36 s to 0.49 s and 0.6 s to 0.73 s. They are centred on cx, not on the
    // shifted speaker, whose right edge ends at cx - 0.02 s.
    for (int i = 0; i < 2; ++i) {
      const float r = (0.36f + 0.24f * i) * s;
      c.Shape(Arc(cx, cy, r, r + 0.13f * s, -0.9f, 0.9f), w, o * 0.8f, pal::ink);
    }
  } else if (icon == "audio_off") {
    Speaker(c, cx - 0.2f * s, cy, s, o);
    Stick(c, {cx + 0.2f * s, cy - 0.25f * s}, {cx + 0.66f * s, cy + 0.25f * s}, 0.09f * s, pal::red,
          o * 0.8f);
    Stick(c, {cx + 0.66f * s, cy - 0.25f * s}, {cx + 0.2f * s, cy + 0.25f * s}, 0.09f * s, pal::red,
          o * 0.8f);
  } else if (icon == "info") {
    Disc(c, cx, cy - 0.42f * s, 0.14f * s, w, o);
    Stick(c, {cx, cy - 0.12f * s}, {cx, cy + 0.56f * s}, 0.13f * s, w, o);
  } else if (icon == "back") {
    Poly(c,
         {{cx - 0.62f * s, cy},
          {cx - 0.1f * s, cy - 0.5f * s},
          {cx - 0.1f * s, cy - 0.2f * s},
          {cx + 0.58f * s, cy - 0.2f * s},
          {cx + 0.58f * s, cy + 0.2f * s},
          {cx - 0.1f * s, cy + 0.2f * s},
          {cx - 0.1f * s, cy + 0.5f * s}},
         w, o);
  } else if (icon == "forward") {
    Poly(c,
         {{cx + 0.62f * s, cy},
          {cx + 0.1f * s, cy - 0.5f * s},
          {cx + 0.1f * s, cy - 0.2f * s},
          {cx - 0.58f * s, cy - 0.2f * s},
          {cx - 0.58f * s, cy + 0.2f * s},
          {cx + 0.1f * s, cy + 0.2f * s},
          {cx + 0.1f * s, cy + 0.5f * s}},
         w, o);
  } else if (icon == "home") {
    // A house: the roof over a square body with a door.
    Poly(c,
         {{cx - 0.66f * s, cy - 0.02f * s}, {cx, cy - 0.62f * s}, {cx + 0.66f * s, cy - 0.02f * s}},
         w, o);
    // The body starts 0.08 s above the base of the roof and is painted after it, so the two join
    // without a gap.
    RBox(c, cx - 0.44f * s, cy - 0.1f * s, cx + 0.44f * s, cy + 0.56f * s, 0.04f * s, w, o);
    RBox(c, cx - 0.13f * s, cy + 0.16f * s, cx + 0.13f * s, cy + 0.56f * s, 0.03f * s,
         ShadeOf(pal::brown), o * 0.6f);
  } else if (icon == "mail") {
    // An envelope with its flap folded down.
    RBox(c, cx - 0.62f * s, cy - 0.42f * s, cx + 0.62f * s, cy + 0.42f * s, 0.06f * s, w, o);
    // The flap stops 0.06 s short of the envelope's sides and top, which keeps the envelope's own
    // outline visible around it.
    Poly(c,
         {{cx - 0.56f * s, cy - 0.36f * s}, {cx, cy + 0.08f * s}, {cx + 0.56f * s, cy - 0.36f * s}},
         ShadeOf(w), o * 0.8f);
  } else if (icon == "globe") {
    // A globe with two meridians and the equator.
    Disc(c, cx, cy, 0.6f * s, w, o);
    // Taking the narrow ellipse out of the wide one leaves a curved band on each side, 0.1 s thick
    // at the equator, so one shape gives both meridians.
    c.Shape(Subtract(Ellipse(cx, cy, 0.28f * s, 0.6f * s), Ellipse(cx, cy, 0.18f * s, 0.5f * s)),
            CircleBox(cx, cy, 0.6f * s), pal::ink, 0, pal::ink, 0.8f);
    Stick(c, {cx - 0.58f * s, cy}, {cx + 0.58f * s, cy}, 0.05f * s, pal::ink, 0);
    // At 0.3 s from the centre a disc of radius 0.6 s is about 0.52 s wide to each side, so this
    // line is shorter than the equator to stay inside it.
    Stick(c, {cx - 0.48f * s, cy - 0.3f * s}, {cx + 0.48f * s, cy - 0.3f * s}, 0.04f * s, pal::ink,
          0);
    Stick(c, {cx - 0.48f * s, cy + 0.3f * s}, {cx + 0.48f * s, cy + 0.3f * s}, 0.04f * s, pal::ink,
          0);
  } else if (icon == "restart") {
    // A ring with a gap at the top right and an arrow head at one end of it,
    // pointing on round the ring.
    const float r = 0.4f * s, wdt = 0.17f * s, a0 = -kPi * 0.3f;
    // The sweep leaves a gap of 0.28 pi, from 1.42 pi round to 1.7 pi, which is the same direction
    // as a0. The arrow head below reaches into that gap.
    c.Shape(Arc(cx, cy, r, r + wdt, a0, kPi * 1.42f), w, o, pal::ink);
    const float rm = r + wdt / 2;
    // n points outward from the centre at the angle a0, and t runs along the ring towards growing
    // angles, clockwise on screen.
    const P n{std::cos(a0), std::sin(a0)}, t{-std::sin(a0), std::cos(a0)};
    const P at{cx + n.x * rm, cy + n.y * rm};
    // The base lies across the band, 0.3 s to either side and 0.04 s back into the ring so that no
    // seam shows. The tip goes against t, away from the painted arc and into the gap.
    Poly(c,
         {{at.x + n.x * 0.3f * s + t.x * 0.04f * s, at.y + n.y * 0.3f * s + t.y * 0.04f * s},
          {at.x - n.x * 0.3f * s + t.x * 0.04f * s, at.y - n.y * 0.3f * s + t.y * 0.04f * s},
          {at.x - t.x * 0.36f * s, at.y - t.y * 0.36f * s}},
         w, o);
  }
}

// A round button with a drop shadow filling the frame: lit from the top
// left, with a soft glint.
void RoundButton(Canvas& c, float w, float h, Rgb fill, float o, float press) {
  // The margin makes room for the shadow, which sits 3 px below the middle. In a 64 px frame with
  // o = 2, r is 27 and the shadow ends at 32 + 3 + 27 = 62, inside the frame.
  const float r = std::min(w, h) / 2 - o - 3;
  // Only the face moves with press; the shadow stays put. An icon drawn on top has to be given the
  // same shift by the caller.
  const float cx = w / 2, cy = h / 2 - 2 + press;
  c.Shape(Circle(w / 2, h / 2 + 3, r), pal::ink, 0, pal::ink, 0.35f);
  Lit(c, Circle(cx, cy, r), fill, o, 0.16f * r);
  Glint(c, cx - 0.3f * r, cy - 0.52f * r, 0.36f * r, 0.16f * r, 0.4f);
}

// The main menu's buttons and the overlay's back button: icon=...
void MenuButton(Ctx& k) {
  const float o = k.line;
  RoundButton(k.c, k.w, k.h, k.C(0), o, 0);
  const float s = std::min(k.w, k.h) * 0.3f;
  // The icon's centre repeats the 2 px lift that RoundButton gives the face at press 0; change one
  // and the other must follow.
  Icon(k.c, Param(k, "icon", "play"), k.w / 2, k.h / 2 - 2, s, o);
}

// The pause menu's buttons: a rounded tab with an icon.
void PauseButton(Ctx& k) {
  const float w = k.w, h = k.h, o = k.line;
  const float r = h * 0.26f;
  // The shadow's lower edge is 5 px below that of the face painted over it, which leaves a dark
  // rim under the tab.
  k.c.Shape(RoundBox(o, o + 5, w - o, h - o + 1, r), pal::ink, 0, pal::ink, 0.35f);
  Lit(k.c, RoundBox(o, o, w - o, h - o - 4, r), k.C(0), o, 0.1f * h);
  Glint(k.c, w * 0.36f, h * 0.24f, w * 0.24f, h * 0.07f, 0.4f);
  // Icon size follows the height alone, so a wider tab does not enlarge the icon.
  Icon(k.c, Param(k, "icon", "continue"), w / 2, h / 2 - 3, h * 0.3f, o);
}

// --- flags ---------------------------------------------------------------

void Stripes(Canvas& c, Sdf clip, Box b, bool vertical, std::initializer_list<Rgb> cols,
             std::initializer_list<float> shares) {
  // Shares are fractions of the box and are summed as the loop runs: 0.25, 0.5, 0.25 gives bands
  // at 0 to 0.25, 0.25 to 0.75 and 0.75 to 1. The list needs at least one share per colour,
  // because the iterator is not checked against its end.
  float at = 0;
  auto share = shares.begin();
  for (Rgb col : cols) {
    const float from = at, to = at + *share++;
    at = to;
    const float x0 = vertical ? b.x0 + (b.x1 - b.x0) * from : b.x0;
    const float x1 = vertical ? b.x0 + (b.x1 - b.x0) * to : b.x1;
    const float y0 = vertical ? b.y0 : b.y0 + (b.y1 - b.y0) * from;
    const float y1 = vertical ? b.y1 : b.y0 + (b.y1 - b.y0) * to;
    // Each band runs half a pixel past its end so that no seam shows between neighbours; the next
    // band is painted over the excess.
    c.Shape(Intersect(clip, RoundBox(x0, y0, x1 + 0.5f, y1 + 0.5f, 0.01f)), b, col, 0, pal::ink);
  }
}

void NordicCross(Canvas& c, Sdf clip, Box b, Rgb field, Rgb cross) {
  const float w = b.x1 - b.x0, h = b.y1 - b.y0;
  c.Shape(clip, b, field, 0, pal::ink);
  // In a box of 100 by 100 the bars are 20 wide: the upright covers 28 to 48, left of centre, and
  // the level one 40 to 60.
  const float bar = h * 0.2f, vx = b.x0 + w * 0.38f, hy = b.y0 + h / 2;
  c.Shape(Intersect(clip, Union(RoundBox(vx - bar / 2, b.y0, vx + bar / 2, b.y1, 0.01f),
                                RoundBox(b.x0, hy - bar / 2, b.x1, hy + bar / 2, 0.01f))),
          b, cross, 0, pal::ink);
}

// All painting is cut to clip, while proportions come from the box b. An unlisted code paints
// nothing, so whatever is already under the flag stays visible.
void Flag(Canvas& c, const std::string& flag, Sdf clip, Box b) {
  const Rgb white = pal::white, navy = ShadeOf(pal::blue), red = pal::red;
  const float w = b.x1 - b.x0, h = b.y1 - b.y0, cx = b.x0 + w / 2, cy = b.y0 + h / 2;
  if (flag == "fr") {
    Stripes(c, clip, b, true, {navy, white, red}, {1 / 3.f, 1 / 3.f, 1 / 3.f});
  } else if (flag == "it") {
    Stripes(c, clip, b, true, {pal::green, white, red}, {1 / 3.f, 1 / 3.f, 1 / 3.f});
  } else if (flag == "de") {
    Stripes(c, clip, b, false, {pal::black, red, pal::yellow}, {1 / 3.f, 1 / 3.f, 1 / 3.f});
  } else if (flag == "es") {
    Stripes(c, clip, b, false, {red, pal::yellow, red}, {0.25f, 0.5f, 0.25f});
  } else if (flag == "ru") {
    Stripes(c, clip, b, false, {white, navy, red}, {1 / 3.f, 1 / 3.f, 1 / 3.f});
  } else if (flag == "en") {
    c.Shape(clip, b, white, 0, pal::ink);
    const float bar = h * 0.2f;
    c.Shape(Intersect(clip, Union(RoundBox(cx - bar / 2, b.y0, cx + bar / 2, b.y1, 0.01f),
                                  RoundBox(b.x0, cy - bar / 2, b.x1, cy + bar / 2, 0.01f))),
            b, red, 0, pal::ink);
  } else if (flag == "se") {
    NordicCross(c, clip, b, pal::blue, pal::yellow);
  } else if (flag == "fi") {
    NordicCross(c, clip, b, white, navy);
  } else if (flag == "kr") {
    c.Shape(clip, b, white, 0, pal::ink);
    // The red and blue halves of the disc, curled into each other.
    const float r = h * 0.22f;
    const Sdf disc = Circle(cx, cy, r);
    // Red is the upper half of the disc, less a small circle on the right, plus one on the left.
    // Both small circles have half the radius and sit on the midline, which bends the border into
    // an S.
    const Sdf top = Union(Subtract(Intersect(disc, [=](float, float y) { return y - cy; }),
                                   Circle(cx + r / 2, cy, r / 2)),
                          Circle(cx - r / 2, cy, r / 2));
    // The whole disc goes down in navy first, so only the red part needs a shape of its own.
    c.Shape(disc, b, navy, 0, pal::ink);
    c.Shape(Intersect(top, disc), b, red, 0, pal::ink);
    // Four bar groups at the corners.
    for (int q = 0; q < 4; ++q) {
      // q counts top left, top right, bottom left, bottom right.
      const float sx = (q % 2 == 0) ? -1.f : 1.f, sy = q < 2 ? -1.f : 1.f;
      const float ax = cx + sx * w * 0.3f, ay = cy + sy * h * 0.3f;
      // The bars lie across the line from the centre to their corner and are stacked along it,
      // 0.05 h apart. In a square box the outermost reaches about 0.49 h from the centre, just
      // inside a round clip of 0.5 h.
      const float ang = std::atan2(sy, sx) + kPi / 2;
      for (int i = -1; i <= 1; ++i) {
        const float ox = std::cos(ang + kPi / 2) * i * h * 0.05f;
        const float oy = std::sin(ang + kPi / 2) * i * h * 0.05f;
        const float hx = std::cos(ang) * h * 0.07f, hy = std::sin(ang) * h * 0.07f;
        c.Shape(Intersect(clip, Capsule({ax + ox - hx, ay + oy - hy}, {ax + ox + hx, ay + oy + hy},
                                        h * 0.014f)),
                b, pal::black, 0, pal::ink);
      }
    }
  }
}

// A round flag medallion: flag=xx, or flags=xx,yy,... one per frame.
void FlagButton(Ctx& k) {
  std::string flag = Param(k, "flag");
  const std::string list = Param(k, "flags");
  // A non-empty list takes precedence over the single flag.
  if (!list.empty()) {
    size_t start = 0;
    // Each pass skips one comma. For "fr,de,it", frame 1 starts at 3 and yields "de"; frame 2
    // starts at 6, where no further comma makes the length huge and substr stops at the end,
    // giving "it". A frame past the list wraps to the start, because npos + 1 is 0.
    for (int i = 0; i < k.frame; ++i) start = list.find(',', start) + 1;
    flag = list.substr(start, list.find(',', start) - start);
  }
  const float o = k.line;
  const float r = std::min(k.w, k.h) / 2 - o - 3;
  const float cx = k.w / 2, cy = k.h / 2 - 2;
  k.c.Shape(Circle(k.w / 2, k.h / 2 + 3, r), pal::ink, 0, pal::ink, 0.35f);
  Disc(k.c, cx, cy, r, k.C(0), o);
  // The flag takes 82% of the radius, so the button's own colour remains as a rim around it.
  const float fr = r * 0.82f;
  const Sdf clip = Circle(cx, cy, fr);
  // The flag's field fills the whole disc.
  Flag(k.c, flag, clip, Box{cx - fr, cy - fr, cx + fr, cy + fr});
  // An ink ring just outside the flag divides it from the rim. It comes after the flag so that the
  // flag's edge cannot cover it.
  k.c.Shape(Subtract(Circle(cx, cy, fr + o * 0.6f), clip), CircleBox(cx, cy, fr + o), pal::ink, 0,
            pal::ink);
  k.c.Shape(Ellipse(cx - 0.2f * r, cy - 0.5f * r, 0.45f * r, 0.18f * r), pal::white, 0, pal::ink,
            0.4f);
}

// --- logos and the icon --------------------------------------------------

// The fox of the studio's badge, tumbling a little with the frame.
void Fox(Canvas& c, float cx, float cy, float s, float turn, float o) {
  // Every part turns about the same centre, so the head moves as one piece.
  auto R = [&](Sdf d) { return Rotate(std::move(d), {cx, cy}, turn); };
  auto Pt = [&](float x, float y) { return P{cx + x * s, cy + y * s}; };
  // These bounds do not turn with the parts. The ear tips lie about 1.27 s from the centre, so the
  // margin suits small turns like the 0.08 radians used by StudioLogo.
  const Box b{cx - 1.2f * s, cy - 1.2f * s, cx + 1.2f * s, cy + 1.2f * s};
  // Ears come before the head, which then covers their roots; side mirrors the x coordinates.
  for (float side : {-1.f, 1.f}) {
    c.Shape(R(Polygon({Pt(0.25f * side, -0.5f), Pt(0.78f * side, -1.f), Pt(0.72f * side, -0.2f)})),
            b, pal::orange, o, pal::ink);
    c.Shape(
        R(Polygon({Pt(0.38f * side, -0.5f), Pt(0.7f * side, -0.82f), Pt(0.66f * side, -0.36f)})), b,
        pal::ink, 0, pal::ink);
  }
  c.Shape(R(Polygon({Pt(-0.85f, -0.35f), Pt(0.85f, -0.35f), Pt(0.55f, 0.35f), Pt(0, 0.85f),
                     Pt(-0.55f, 0.35f)})),
          b, pal::orange, o, pal::ink);
  c.Shape(R(Polygon({Pt(-0.7f, 0.0f), Pt(0, 0.25f), Pt(0.7f, 0.0f), Pt(0.35f, 0.5f), Pt(0, 0.82f),
                     Pt(-0.35f, 0.5f)})),
          b, pal::white, 0, pal::ink);
  c.Shape(R(Circle(cx - 0.32f * s, cy - 0.08f * s, 0.1f * s)), b, pal::ink, 0, pal::ink);
  c.Shape(R(Circle(cx + 0.32f * s, cy - 0.08f * s, 0.1f * s)), b, pal::ink, 0, pal::ink);
  c.Shape(R(Ellipse(cx, cy + 0.68f * s, 0.13f * s, 0.09f * s)), b, pal::ink, 0, pal::ink);
}

// The maker's logo: a round fox badge and the studio's name, a shine sweeping
// over the lettering from frame to frame.
void StudioLogo(Ctx& k) {
  const float w = k.w, h = k.h, o = k.line;
  const float r = h / 2 - o - 4;
  // Here cx equals h / 2, so the badge fills the left end of the logo. With h = 100 and o = 2, r
  // is 44, the lettering starts at 50 + 44 + 4 = 98 and takes the remaining width.
  const float cx = r + o + 4, cy = h / 2;
  k.c.Shape(Circle(cx, cy + 4, r), pal::ink, 0, pal::ink, 0.35f);
  Lit(k.c, Circle(cx, cy, r), k.C(0), o, r * 0.14f);
  Disc(k.c, cx, cy, r * 0.8f, pal::cream, k.fine);
  // The sine makes one full swing while k.t goes from 0 to 1, so the last frame leads back into
  // the first.
  Fox(k.c, cx, cy + r * 0.14f, r * 0.64f, 0.08f * std::sin(k.t * 2 * kPi), o * 0.7f);
  const int tx = static_cast<int>(cx + r + o * 2);
  const int tw = static_cast<int>(w) - tx;
  Over(k.c,
       Lettering("TUMBLEFOX", tw, static_cast<int>(h * 0.6f), "orange", "yellow", k.frame,
                 k.s.frames),
       tx, static_cast<int>(h * 0.06f));
  // Half the lettering's width, set in by a quarter, centres this line under the name. It begins
  // at 0.66 h, where the box of the name ends.
  Over(k.c,
       Lettering("STUDIO", static_cast<int>(tw * 0.5f), static_cast<int>(h * 0.28f), "cream",
                 "white", 0, 1),
       tx + static_cast<int>(tw * 0.25f), static_cast<int>(h * 0.66f));
}

// The game's title: the lettering on a ribbon naming the edition, the ball
// and the hero beside it.
void TitleLogo(Ctx& k) {
  const int W = static_cast<int>(k.w), H = static_cast<int>(k.h);
  const float o = k.line;
  // The ribbon, with folded ends behind it.
  const float rx0 = W * 0.22f, rx1 = W * 0.78f, ry0 = H * 0.66f, ry1 = H * 0.92f;
  for (float side : {-1.f, 1.f}) {
    const float ex = side < 0 ? rx0 : rx1, dir = side;
    // Each end starts 0.02 W under the ribbon and runs 0.09 W beyond it; the middle point at 0.06
    // W cuts the notch. The ribbon is painted afterwards and hides the inner edge.
    Poly(k.c,
         {{ex - dir * W * 0.02f, ry0 + H * 0.05f},
          {ex + dir * W * 0.09f, ry0 + H * 0.05f},
          {ex + dir * W * 0.06f, (ry0 + ry1) / 2 + H * 0.05f},
          {ex + dir * W * 0.09f, ry1 + H * 0.05f},
          {ex - dir * W * 0.02f, ry1 + H * 0.05f}},
         ShadeOf(pal::red), o);
  }
  Lit(k.c, RoundBox(rx0, ry0, rx1, ry1, H * 0.03f), pal::red, o, (ry1 - ry0) * 0.2f);
  Over(k.c,
       Lettering("FOOTBALL EDITION", static_cast<int>(rx1 - rx0 - 20),
                 static_cast<int>(ry1 - ry0 - 4), "white", "cream", 0, 1),
       static_cast<int>(rx0 + 10), static_cast<int>(ry0 + 2));
  Over(k.c,
       Lettering("VELMORA", static_cast<int>(W * 0.8f), static_cast<int>(H * 0.66f), "yellow",
                 "white", 0, 1),
       static_cast<int>(W * 0.1f), 0);
  const int ball = static_cast<int>(H * 0.42f);
  // The ball and the hero go on last, in the lower corners, so they stand in front of the ribbon
  // and the lettering.
  Over(k.c, Part("ball", ball, ball, {"white", "ink"}), W - ball - 4, H - ball - 2);
  const int dino = static_cast<int>(H * 0.5f);
  // Frame 17 of the 20 is the idle pose with a raised toe. For H = 256 the hero is 128 px, which
  // Part paints at zoom 2.
  Over(k.c, Part("hero", dino, dino, {"green", "lime", "orange"}, {}, 17, 20), 4, H - dino - 2);
}

// The game's icon: the hero and the ball on a sunny pitch in a rounded tile.
void GameIcon(Ctx& k) {
  const float w = k.w, h = k.h, o = k.line;
  const float rr = w * 0.18f;
  const Sdf tile = RoundBox(o, o, w - o, h - o, rr);
  const Box all{0, 0, w, h};
  k.c.Shape(tile, all, pal::ink, 0, pal::ink);
  k.c.Paint([&](int x, int y, Rgb& c, float& a) {
    // Depth inside the tile less the outline width. With o = 3, alpha is 0 at a depth of 2.5, 0.5
    // at 3 and 1 from 3.5, so the ink laid down before shows as a smooth-edged border.
    const float inside = -tile(x + 0.5f, y + 0.5f) - o;
    a = std::clamp(inside + 0.5f, 0.f, 1.f);
    const float dx = x - w * 0.5f, dy = y - h * 0.42f;
    // The sine changes sign 20 times around the circle, giving ten light rays and ten plain ones
    // from a point above the middle.
    const float ray = std::sin(std::atan2(dy, dx) * 10) > 0 ? 0.08f : 0.f;
    c = Mix(Lighter(pal::sky, 0.45f + ray), pal::blue,
            std::clamp(std::hypot(dx, dy) / w, 0.f, 1.f));
    // Squares are a fixed 24 px, so a larger icon shows more of them. At x = 30, y = 180 the sum
    // is 1 + 7 = 8, which is even and takes the darker green.
    if (y > h * 0.7f) c = (x / 24 + y / 24) % 2 ? pal::green : ShadeOf(pal::green);
  });
  // Hero and ball both rest at 0.74 h, slightly below the horizon at 0.7 h, so they stand on the
  // grass. The ball overlaps the hero's box by 0.06 w and is painted in front.
  const int dino = static_cast<int>(w * 0.62f);
  Over(k.c, Part("hero", dino, dino, {"green", "lime", "orange"}, {}, 0, 20),
       static_cast<int>(w * 0.06f), static_cast<int>(h * 0.74f) - dino);
  const int ball = static_cast<int>(w * 0.3f);
  Over(k.c, Part("ball", ball, ball, {"white", "ink"}), static_cast<int>(w * 0.62f),
       static_cast<int>(h * 0.74f) - ball);
  // Fills the strip between the frame's edge and the tile with ink. The radius is larger by o so
  // that the outer and inner corners share a centre.
  k.c.Shape(Subtract(RoundBox(0, 0, w, h, rr + o), tile), all, pal::ink, 0, pal::ink);
}

constexpr StyleRow kRows[] = {
    {"menubutton", MenuButton}, {"pausebutton", PauseButton}, {"flagbutton", FlagButton},
    {"studiologo", StudioLogo}, {"titlelogo", TitleLogo},     {"gameicon", GameIcon},
};

}  // namespace

// The span points into a constant table with static storage, so it stays valid for the whole run.
std::span<const StyleRow> FrontEndStyles() { return kRows; }

}  // namespace painter
