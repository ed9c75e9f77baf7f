// Drawing styles of the hero and what is drawn with it.
#include <string>

#include "style_kit.h"

namespace painter {

namespace {

// The hero: a small dinosaur facing right, one pose per frame of the shared
// 20-frame layout (run 0-5, run with eyes shut 6-11, hurt 12, skid 13, long
// fall 14-15, fall 16, idle fidget 17-18, rise 19); standing still shows
// frame 0, so the run starts from a firm stance. Head, neck, body and tail
// are one melted shape under one outline; the far limbs sit behind it a shade
// darker, the near ones in front.
//
// layer= picks what is painted: body (the default), shorts, shirt, stripes
// (white kit layers the game tints with the kit's colours, so their shading
// is in greys) or white (a flat silhouette for the hurt flash). The kit is a
// short-sleeved shirt with a collar, shorts and socks; every layer leaves the
// near forearm and the near leg bare where they pass in front of it.
// extra= adds a skin's mark; extra=boots gives the body under the kit its
// football boots.

enum class Eyes { Open, Shut, Hurt, Wide };
enum class Mouth { Smile, Open, Grit };

// One pose. The far limb is index 0, the near one 1.
struct Pose {
  float bob = 0;                  // body up, px
  float lean = 0;                 // radians about the hip, forward > 0
  P foot[2] = {};                 // ankle: x from the hip, y up from standing
  float toe[2] = {0, 0};          // foot turn, radians, toe up > 0
  float arm[2] = {0, 0};          // upper arm from hanging down, radians, forward > 0
  float elbow[2] = {0.7f, 0.7f};  // forearm bend, forward > 0
  float head = 0;                 // head tilt, radians, up > 0
  float tail = 0;                 // tail tip, px up
  Eyes eyes = Eyes::Open;
  Mouth mouth = Mouth::Smile;
};

// Where a foot is at phase u of the run (0..1): planted and sliding back over
// the first half, lifted and swung forward over the second.
void RunFoot(float u, P& foot, float& toe) {
  constexpr float kStride = 6, kLift = 5;
  if (u < 0.5f) {
    foot = {kStride * (1 - 4 * u), 0};
    toe = u > 0.35f ? -0.25f : 0;
  } else {
    const float v = (u - 0.5f) * 2;
    foot = {-kStride * std::cos(kPi * v), kLift * std::sin(kPi * v)};
    toe = v < 0.5f ? -0.35f : 0.2f;
  }
}

Pose PoseOf(int frame) {
  Pose p;
  if (frame < 12) {
    const float u = static_cast<float>(frame % 6) / 6;
    RunFoot(u, p.foot[1], p.toe[1]);
    RunFoot(std::fmod(u + 0.5f, 1.f), p.foot[0], p.toe[0]);
    const float s = std::sin(2 * kPi * u);
    p.bob = 1.2f * s * s;
    p.lean = 0.12f;
    // The arms pump opposite to the legs, the near one kept before the chest
    // so its fist reads clear of the shirt.
    p.arm[1] = 0.55f - 0.55f * std::cos(2 * kPi * u);
    p.arm[0] = 0.55f + 0.55f * std::cos(2 * kPi * u);
    p.elbow[0] = p.elbow[1] = 1.0f;
    p.tail = 1.5f * std::sin(4 * kPi * u);
    p.head = 0.04f * std::cos(4 * kPi * u);
    if (frame >= 6) p.eyes = Eyes::Shut;
    return p;
  }
  switch (frame) {
    case 12:  // hurt: knocked back, head thrown up, arms flung
      p.lean = -0.22f, p.head = 0.3f, p.tail = 4;
      p.foot[0] = {-4, 0}, p.foot[1] = {5, 4}, p.toe[1] = 0.4f;
      p.arm[0] = 2.3f, p.arm[1] = 2.6f, p.elbow[0] = p.elbow[1] = 0.3f;
      p.eyes = Eyes::Hurt, p.mouth = Mouth::Open;
      break;
    case 13:  // skid: leaning back on the front heel
      p.lean = -0.3f, p.head = -0.05f, p.tail = 3;
      p.foot[0] = {-3, 0}, p.foot[1] = {9, 0}, p.toe[1] = 0.5f;
      p.arm[0] = -0.9f, p.arm[1] = 1.5f, p.elbow[1] = 0.4f;
      p.eyes = Eyes::Wide, p.mouth = Mouth::Grit;
      break;
    case 14:
    case 15: {  // a long fall: arms and legs flailing
      const float f = frame == 14 ? 1.f : -1.f;
      p.head = 0.15f, p.tail = 4 * f;
      p.foot[0] = {-4 * f, 4}, p.foot[1] = {4 * f, 6};
      p.toe[0] = -0.3f * f, p.toe[1] = 0.3f * f;
      p.arm[0] = 2.6f - 0.4f * f, p.arm[1] = 2.6f + 0.4f * f;
      p.elbow[0] = p.elbow[1] = 0.4f;
      p.eyes = Eyes::Wide, p.mouth = Mouth::Open;
      break;
    }
    case 16:  // falling: arms out, legs hanging, looking down
      p.head = -0.12f, p.tail = -2;
      p.foot[0] = {-3, 2}, p.foot[1] = {3, 3}, p.toe[0] = p.toe[1] = -0.3f;
      p.arm[0] = 1.7f, p.arm[1] = 1.9f, p.elbow[0] = p.elbow[1] = 0.5f;
      p.mouth = Mouth::Open;
      break;
    case 17:  // idle: tapping a toe, chin up
      p.head = 0.12f, p.tail = 3;
      p.foot[0] = {-2, 0}, p.foot[1] = {3, 0}, p.toe[1] = 0.45f;
      p.arm[0] = -0.4f, p.arm[1] = -0.5f, p.elbow[0] = p.elbow[1] = 1.2f;
      break;
    case 18:  // idle: a slow blink, the tail flicks
      p.head = 0.04f, p.tail = -2, p.lean = 0.03f;
      p.foot[0] = {-2, 0}, p.foot[1] = {3, 0};
      p.arm[0] = -0.3f, p.arm[1] = -0.4f, p.elbow[0] = p.elbow[1] = 1.2f;
      p.eyes = Eyes::Shut;
      break;
    default:  // 19, rising: legs tucked, a fist up
      p.lean = 0.05f, p.tail = -3;
      p.foot[0] = {-3, 5}, p.foot[1] = {4, 7}, p.toe[0] = p.toe[1] = -0.3f;
      p.arm[0] = 1.2f, p.arm[1] = 2.8f, p.elbow[0] = 0.6f, p.elbow[1] = 0.2f;
      break;
  }
  return p;
}

// The figure of one pose, its parts as shapes in the 64-px frame.
struct Figure {
  Sdf trunk;        // head, neck, body and tail as one shape
  Sdf torso, neck;  // parts of the trunk, for the kit
  Sdf leg[2], foot[2], shin_low[2], thigh_top[2], thigh_short[2];
  Sdf upper_arm[2], forearm[2], sleeve[2], sleeve_short[2];
  Sdf spikes[3];
  Sdf belly;
  // Points of the head for the face, the marks and the hats.
  std::function<P(float, float)> head_at;
  std::function<P(float, float)> body_at;
  float head_turn = 0;  // the head's whole turn, radians
};

Figure Build(const Pose& p) {
  Figure f;
  constexpr float kThigh = 8.4f, kShin = 8.4f;
  const P hip{30, 47 - p.bob};
  // The upper body turns about the hip; the head turns further about the neck.
  auto body_at = [=](float x, float y) {
    const float dx = x - 30, dy = y - 47;
    const float c = std::cos(p.lean), s = std::sin(p.lean);
    return P{hip.x + dx * c - dy * s, hip.y + dx * s + dy * c};
  };
  auto Body = [=](Sdf d) { return Rotate(Moved(std::move(d), 0, -p.bob), hip, -p.lean); };
  const P neck_joint = body_at(36, 28);
  const float turn = p.lean - p.head;
  auto head_at = [=](float x, float y) {
    const P q = body_at(x, y);
    const float c = std::cos(-p.head), s = std::sin(-p.head);
    const float dx = q.x - neck_joint.x, dy = q.y - neck_joint.y;
    return P{neck_joint.x + dx * c - dy * s, neck_joint.y + dx * s + dy * c};
  };
  auto Head = [=](Sdf d) {
    return Rotate(Rotate(Moved(std::move(d), 0, -p.bob), hip, -p.lean), neck_joint, p.head);
  };
  f.head_at = head_at;
  f.body_at = body_at;
  f.head_turn = turn;

  f.torso = Body(Ellipse(30, 39, 10, 10.5f));
  f.neck = Body(Taper({32, 34}, 7, {37, 25}, 5.5f));
  const Sdf head = Head(SmoothUnion(Circle(38.5f, 18, 9), RoundBox(40, 13.5f, 54, 27, 6.5f), 3));
  // The tail sweeps back from the hips and curls up at its tip.
  const P bend{12, 48.5f - p.tail * 0.4f}, tip{3.5f, 44 - p.tail};
  const Sdf tail =
      Body(SmoothUnion(Taper({23, 43}, 7.5f, bend, 4.6f), Taper(bend, 4.6f, tip, 2), 3));
  f.trunk = SmoothUnion(SmoothUnion(SmoothUnion(f.torso, f.neck, 3), head, 2.5f), tail, 3);
  f.belly = Body(Ellipse(35.5f, 38, 6.5f, 10.5f));

  // Back spikes: plates along the crown and the back of the neck, rooted
  // inside the trunk and drawn behind it.
  const struct {
    P base, dir;
    bool on_head;
  } kSpikes[] = {{{37.2f, 11}, {-0.17f, -0.98f}, true},
                 {{33.1f, 13.5f}, {-0.77f, -0.64f}, true},
                 {{30.8f, 26.5f}, {-0.87f, -0.49f}, false}};
  for (int i = 0; i < 3; ++i) {
    const auto& s = kSpikes[i];
    const P n{-s.dir.y, s.dir.x};
    const std::vector<P> tri{{s.base.x - n.x * 4.2f, s.base.y - n.y * 4.2f},
                             {s.base.x + s.dir.x * 8, s.base.y + s.dir.y * 8},
                             {s.base.x + n.x * 4.2f, s.base.y + n.y * 4.2f}};
    f.spikes[i] = s.on_head ? Head(Polygon(tri)) : Body(Polygon(tri));
  }

  // Legs: two bones from the hip, the knee bent forward, onto the ankle.
  for (int i = 0; i < 2; ++i) {
    const P h{hip.x + (i == 0 ? -1.5f : 1.5f), hip.y};
    P a{hip.x + p.foot[i].x, 59.5f - p.foot[i].y};
    float dx = a.x - h.x, dy = a.y - h.y;
    float d = std::hypot(dx, dy);
    const float reach = kThigh + kShin - 0.05f;
    if (d > reach) {
      a = {h.x + dx / d * reach, h.y + dy / d * reach};
      dx = a.x - h.x, dy = a.y - h.y, d = reach;
    }
    const P dir{dx / d, dy / d}, fwd{dir.y, -dir.x};
    const float up = std::sqrt(std::max(0.f, kThigh * kThigh - d * d / 4));
    const P knee{h.x + dir.x * d / 2 + fwd.x * up, h.y + dir.y * d / 2 + fwd.y * up};
    f.leg[i] = SmoothUnion(Taper(h, 4.8f, knee, 3.3f), Taper(knee, 3.3f, a, 2.6f), 1);
    // The shorts reach halfway down the thigh; their hem is the last part.
    const P hem{h.x + (knee.x - h.x) * 0.5f, h.y + (knee.y - h.y) * 0.5f};
    const P hem_in{h.x + (knee.x - h.x) * 0.25f, h.y + (knee.y - h.y) * 0.25f};
    f.thigh_top[i] = Taper(h, 5.4f, hem, 4.6f);
    f.thigh_short[i] = Taper(h, 5.4f, hem_in, 5);
    const P sock{knee.x + (a.x - knee.x) * 0.35f, knee.y + (a.y - knee.y) * 0.35f};
    f.shin_low[i] = Taper(sock, 3.5f, a, 3.1f);
    f.foot[i] = Rotate(RoundBox(a.x - 3, a.y - 2.2f, a.x + 6.5f, a.y + 3.5f, 2.6f), a, p.toe[i]);
  }

  // Arms: from the shoulder, the upper arm then the forearm and a round hand.
  for (int i = 0; i < 2; ++i) {
    const P sh = body_at(i == 0 ? 33 : 35.5f, i == 0 ? 33 : 34);
    const float a1 = p.arm[i] + p.lean, a2 = a1 + p.elbow[i];
    const P el{sh.x + 5 * std::sin(a1), sh.y + 5 * std::cos(a1)};
    const P hand{el.x + 4.8f * std::sin(a2), el.y + 4.8f * std::cos(a2)};
    f.upper_arm[i] = Capsule(sh, el, 2.4f);
    f.forearm[i] = Union(Capsule(el, hand, 2.2f), Circle(hand.x, hand.y, 2.9f));
    f.sleeve[i] = Capsule(sh, {sh.x + 4.4f * std::sin(a1), sh.y + 4.4f * std::cos(a1)}, 3.8f);
    f.sleeve_short[i] = Capsule(sh, {sh.x + 2.4f * std::sin(a1), sh.y + 2.4f * std::cos(a1)}, 3.8f);
  }
  return f;
}

// The side of the line through a and b (a to the left of b) below it, and
// above it, as shapes.
Sdf Below(P a, P b) {
  const float nx = -(b.y - a.y), ny = b.x - a.x, len = std::hypot(nx, ny);
  return [=](float x, float y) { return -((x - a.x) * nx + (y - a.y) * ny) / len; };
}
Sdf Above(P a, P b) {
  const Sdf below = Below(a, b);
  return [=](float x, float y) { return -below(x, y); };
}

std::string Param(const Ctx& k, const char* key, const char* fallback) {
  const auto it = k.s.params.find(key);
  return it == k.s.params.end() ? fallback : it->second;
}

// Greys of the white kit layers: the tint keeps their steps.
const Rgb kKitLight = Hex(0xffffff), kKitShade = Hex(0xc8c8c8), kKitDeep = Hex(0x8c8c8c);

// The kit's own lines: finer than the hero's silhouette, most of them lie
// over the body.
float KitLine(const Ctx& k) { return k.line - 0.5f; }

// A kit piece: its fill with the outline and a grey shade on the lower right.
void KitPiece(Ctx& k, const Sdf& s, Rgb fill = kKitLight) {
  const float o = KitLine(k);
  k.c.Shape(s, fill, o, Ink());
  k.c.Shape(Intersect(Grown(s, -o), [s](float x, float y) { return -s(x + 2.5f, y + 2.5f); }),
            Mix(fill, kKitShade, fill.r > 0.9f ? 1.f : 0.5f), 0, Ink());
}

// A band along the inside of a piece's edge where `edge` holds.
void Band(Ctx& k, const Sdf& piece, const Sdf& edge, Rgb c) {
  k.c.Shape(Intersect(Grown(piece, -KitLine(k)), edge), c, 0, Ink());
}

// What passes in front of the kit: the near forearm and hand. A kit layer is
// cleared there, so the arm under it shows with its own outline.
void Bare(Ctx& k, const Figure& f) { k.c.Erase(f.forearm[1], {0, 0, k.w, k.h}); }

void Shirt(Ctx& k, const Figure& f, bool stripes) {
  // From the line of the collar, back of the neck to the throat, down to the
  // hem, with a V at the throat.
  const Sdf neckline = Below(f.body_at(24, 28), f.body_at(40, 30.5f));
  const Sdf hem = Above(f.body_at(18, 46.5f), f.body_at(42, 46.5f));
  Sdf body = Intersect(Intersect(Grown(SmoothUnion(f.torso, f.neck, 3), 1.2f), neckline), hem);
  body = Subtract(body,
                  Polygon({f.body_at(36.5f, 29), f.body_at(42.5f, 29), f.body_at(39.8f, 34.5f)}));
  const Sdf far = f.sleeve[0], mid = body, near = f.sleeve[1];
  if (stripes) {
    // Upright bands across the body's own x axis.
    const P o = f.body_at(30, 40), ax = f.body_at(31, 40);
    const float ux = ax.x - o.x, uy = ax.y - o.y;
    const Sdf bands = [=](float x, float y) {
      const float u = (x - o.x) * ux + (y - o.y) * uy + 100;
      return std::fabs(std::fmod(u, 5.5f) - 2.75f) - 1.3f;
    };
    for (const Sdf& piece : {far, mid, near})
      k.c.Shape(Intersect(Grown(piece, -KitLine(k)), bands), kKitLight, 0, Ink());
    return Bare(k, f);
  }
  KitPiece(k, far, kKitShade);
  KitPiece(k, mid);
  // The collar: a deeper band along the neckline and the V.
  Band(
      k, mid, [mid](float x, float y) { return -mid(x, y - 2.2f); }, kKitDeep);
  KitPiece(k, near);
  // The cuff at the sleeve's end.
  Band(k, near, Subtract(f.sleeve[1], f.sleeve_short[1]), kKitDeep);
  Bare(k, f);
}

void Shorts(Ctx& k, const Figure& f) {
  const Sdf hips =
      Intersect(Grown(f.torso, 1.2f), Below(f.body_at(18, 45.5f), f.body_at(42, 45.5f)));
  const Sdf near_leg = Grown(Union(f.leg[1], f.foot[1]), k.line * 0.5f);
  // The far leg's side first, cut where the near leg passes in front; the
  // near side over it; a hem round each leg.
  const Sdf far = Subtract(Union(hips, f.thigh_top[0]), near_leg);
  const Sdf near = f.thigh_top[1];
  KitPiece(k, far);
  Band(k, far, Subtract(f.thigh_top[0], f.thigh_short[0]), kKitDeep);
  KitPiece(k, near);
  Band(k, near, Subtract(f.thigh_top[1], f.thigh_short[1]), kKitDeep);
  Bare(k, f);
}

// The face and the skin's marks, on the body layer.
void Face(Ctx& k, const Figure& f, const Pose& p) {
  const auto H = [&f](float x, float y) { return f.head_at(x, y); };
  const float fine = k.fine;
  const P eye = H(44, 16.5f);
  switch (p.eyes) {
    case Eyes::Open:
    case Eyes::Wide: {
      const float r = p.eyes == Eyes::Wide ? 4.2f : 3.6f;
      k.c.Shape(Ellipse(eye.x, eye.y, r * 0.92f, r), pal::white, fine, Ink());
      const P pupil = H(p.eyes == Eyes::Wide ? 44.8f : 45.3f, 17);
      k.c.Shape(Circle(pupil.x, pupil.y, p.eyes == Eyes::Wide ? 1.4f : 2.1f), Ink(), 0, Ink());
      const P glint = H(44.4f, 15.6f);
      k.c.Shape(Circle(glint.x, glint.y, 0.8f), pal::white, 0, Ink());
      break;
    }
    case Eyes::Shut: {
      const P a = H(41.5f, 16.3f), b = H(44, 18), c = H(46.6f, 16.3f);
      k.c.Shape(Union(Capsule(a, b, 0.9f), Capsule(b, c, 0.9f)), Ink(), 0, Ink());
      break;
    }
    case Eyes::Hurt: {
      const P a = H(42, 14.5f), b = H(46.5f, 19), c = H(46.5f, 14.5f), d = H(42, 19);
      k.c.Shape(Union(Capsule(a, b, 0.9f), Capsule(c, d, 0.9f)), Ink(), 0, Ink());
      break;
    }
  }
  if (p.eyes == Eyes::Wide || p.eyes == Eyes::Hurt) {  // a worried brow
    const P a = H(41, 11.5f), b = H(46.5f, 12.5f);
    k.c.Shape(Capsule(a, b, 0.8f), Ink(), 0, Ink());
  }
  const P nose = H(51.3f, 18);
  k.c.Shape(Circle(nose.x, nose.y, 0.9f), Ink(), 0, Ink());
  switch (p.mouth) {
    case Mouth::Smile: {
      const P a = H(45.5f, 23.3f), b = H(49, 24.6f), c = H(52.3f, 23);
      k.c.Shape(Union(Capsule(a, b, 0.6f * fine), Capsule(b, c, 0.6f * fine)), Ink(), 0, Ink());
      break;
    }
    case Mouth::Open: {
      const P m = H(49.5f, 24);
      k.c.Shape(Rotate(Ellipse(m.x, m.y, 3, 2.1f), m, -f.head_turn), Darker(pal::crimson, 0.4f),
                fine, Ink());
      const P t = H(49.2f, 25.3f);
      k.c.Shape(Ellipse(t.x, t.y, 1.7f, 0.8f), pal::pink, 0, Ink());
      break;
    }
    case Mouth::Grit: {
      const P a = H(45.5f, 23.5f), b = H(52.5f, 23.5f);
      k.c.Shape(Capsule(a, b, 1.3f), pal::white, fine, Ink());
      const P m = H(49, 23.5f);
      k.c.Shape(Capsule({m.x, m.y - 1.2f}, {m.x, m.y + 1.2f}, 0.35f), Ink(), 0, Ink());
      break;
    }
  }
}

void Marks(Ctx& k, const Figure& f, const std::string& extra, Rgb accent) {
  const auto H = [&f](float x, float y) { return f.head_at(x, y); };
  const auto B = [&f](float x, float y) { return f.body_at(x, y); };
  const float o = k.line;
  if (extra == "afro") {
    const P a = H(33, 11), b = H(39.5f, 8), c = H(45.5f, 11);
    Lit(k.c, Union(Union(Circle(a.x, a.y, 6), Circle(b.x, b.y, 6.5f)), Circle(c.x, c.y, 5)), accent,
        o, 2.5f);
  } else if (extra == "hat") {
    const P a = H(30, 13.5f), b = H(47, 10.5f), tip = H(36, 0.5f);
    Lit(k.c, Polygon({a, b, tip}), accent, o, 2.5f);
    k.c.Shape(Capsule(a, b, 1.6f), Darker(accent, 0.25f), o, Ink());
  } else if (extra == "glasses") {
    const P e = H(44, 16.5f), arm = H(36, 15.5f);
    k.c.Shape(Subtract(Circle(e.x, e.y, 5), Circle(e.x, e.y, 3.3f)), accent, k.fine, Ink());
    k.c.Shape(Capsule(arm, H(39.2f, 16), 0.9f), accent, k.fine, Ink());
  } else if (extra == "bow") {
    const P m = H(37, 8.5f);
    Lit(k.c,
        Union(Polygon({m, H(31.5f, 4.5f), H(32, 12.5f)}),
              Polygon({m, H(42.5f, 4.5f), H(42, 12.5f)})),
        accent, o, 1.5f);
    k.c.Shape(Circle(m.x, m.y, 1.8f), Darker(accent, 0.25f), k.fine, Ink());
  } else if (extra == "cap") {
    const P c = H(38.5f, 18);
    const Sdf dome = Intersect(Circle(c.x, c.y, 9.8f), Above(H(28, 12.5f), H(48, 12.5f)));
    k.c.Shape(Capsule(H(44, 11.8f), H(53, 12.6f), 1.5f), Darker(accent, 0.25f), o, Ink());
    Lit(k.c, dome, accent, o, 2);
  } else if (extra == "scarf") {
    const P a = B(27, 30.5f), b = B(40, 31), end = B(21, 36);
    k.c.Shape(Union(Capsule(a, b, 2.3f), Taper(a, 2.1f, end, 1.6f)), accent, o, Ink());
  } else if (extra == "spots") {
    const Sdf inside = Grown(f.trunk, -o);
    for (const P s : {B(24, 37), B(28.5f, 33), B(22.5f, 43), B(13, 47)})
      k.c.Shape(Intersect(inside, Circle(s.x, s.y, 1.9f)), accent, 0, Ink());
  }
}

// A limb in front: lit like the trunk, a smaller volume.
void NearPart(Ctx& k, const Sdf& s, Rgb skin) { Lit(k.c, s, skin, k.line, 1.8f); }
void FarPart(Ctx& k, const Sdf& s, Rgb skin) { k.c.Shape(s, ShadeOf(skin), k.line, Ink()); }

// A football boot with a white sock above it.
void Boot(Ctx& k, const Figure& f, int i) {
  const bool near = i == 1;
  k.c.Shape(f.shin_low[i], near ? pal::white : ShadeOf(pal::white), k.line, Ink());
  const Rgb leather = near ? pal::black : Mix(pal::black, pal::slate, 0.5f);
  const Sdf foot = f.foot[i];
  k.c.Shape(foot, leather, k.line, Ink());
  k.c.Shape(
      Intersect(Grown(foot, -k.line), [foot](float x, float y) { return -foot(x, y - 1.5f); }),
      pal::grey, 0, Ink());
}

void HeroDino(Ctx& k) {
  // The game draws the hero filtered between pixels and with an alpha cut,
  // which together drop about a pixel of every edge: its outlines are painted
  // that much wider.
  k.line += 1;
  const Pose p = PoseOf(k.frame);
  const Figure f = Build(p);
  const std::string layer = Param(k, "layer", "body"), extra = Param(k, "extra", "");

  if (layer == "white") {
    Sdf all = Union(f.trunk, Union(Union(f.leg[0], f.leg[1]), Union(f.foot[0], f.foot[1])));
    for (int i = 0; i < 2; ++i) all = Union(all, Union(f.upper_arm[i], f.forearm[i]));
    for (const Sdf& s : f.spikes) all = Union(all, s);
    k.c.Shape(all, pal::white, 0, pal::white);
    return;
  }
  if (layer == "shirt" || layer == "stripes") return Shirt(k, f, layer == "stripes");
  if (layer == "shorts") return Shorts(k, f);

  // The body layer, back to front.
  const Rgb skin = k.C(0), belly = k.col.size() > 1 ? k.C(1) : LightOf(skin);
  const Rgb accent = k.col.size() > 2 ? k.C(2) : pal::orange;
  const bool boots = extra == "boots";
  for (const Sdf& s : f.spikes) k.c.Shape(s, accent, k.fine + 0.5f, Ink());
  FarPart(k, Union(f.upper_arm[0], f.forearm[0]), skin);
  FarPart(k, f.leg[0], skin);
  if (boots)
    Boot(k, f, 0);
  else
    FarPart(k, f.foot[0], skin);
  // The trunk: fill, the belly, then light and shade over both.
  k.c.Shape(f.trunk, skin, k.line, Ink());
  const Sdf inside = Grown(f.trunk, -k.line);
  k.c.Shape(Intersect(inside, f.belly), belly, 0, Ink());
  ShadeOver(k.c, f.trunk, k.line, 3);
  const P shine = f.head_at(36, 13);
  Glint(k.c, shine.x, shine.y, 2.6f, 1.5f, 0.5f);
  Marks(k, f, extra == "boots" ? "" : extra, accent);
  NearPart(k, f.leg[1], skin);
  if (boots)
    Boot(k, f, 1);
  else
    NearPart(k, f.foot[1], skin);
  Face(k, f, p);
  // The near arm in a finer line: it is small and lies over the chest.
  Lit(k.c, f.upper_arm[1], skin, k.fine + 0.5f, 1.2f);
  Lit(k.c, f.forearm[1], skin, k.fine + 0.5f, 1.2f);
}

// An arrow pointing right (angle 0), so a turned copy points along its angle;
// bold, since the pointers are drawn small.
void Arrow(Ctx& k) {
  const float w = k.w, h = k.h;
  const float pulse = 0.04f * std::sin(k.t * 2 * kPi);
  Lit(k.c,
      Polygon({{0.06f * w, 0.32f * h},
               {0.5f * w, 0.32f * h},
               {0.5f * w, 0.06f * h},
               {(0.95f + pulse) * w, 0.5f * h},
               {0.5f * w, 0.94f * h},
               {0.5f * w, 0.68f * h},
               {0.06f * w, 0.68f * h}}),
      k.C(0), k.line, 0.08f * h);
}

constexpr StyleRow kRows[] = {{"hero", HeroDino}, {"arrow", Arrow}};

}  // namespace

std::span<const StyleRow> HeroStyles() { return kRows; }

}  // namespace painter
