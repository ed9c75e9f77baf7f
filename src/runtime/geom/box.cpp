/*
 * Builds boxes from masks or limits and answers overlap, containment, distance and direction
 * queries. An axis-aligned box is described by its bounds alone; a rotated one also carries its
 * corners. Queries use plain bounds arithmetic where the boxes allow it, and otherwise go through
 * Corners, which gives both kinds in one form, to separating axes, edge sides or segment
 * distances.
 */
#include "runtime/geom/box.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rt {
namespace {

constexpr double kDegToRad = std::numbers::pi / 180.0;

void FinishBounds(Box& b) {
  b.minx = b.maxx = b.corners[0].x;
  b.miny = b.maxy = b.corners[0].y;
  for (const Vec2& c : b.corners) {
    b.minx = std::min(b.minx, c.x);
    b.maxx = std::max(b.maxx, c.x);
    b.miny = std::min(b.miny, c.y);
    b.maxy = std::max(b.maxy, c.y);
  }
}

// Projects the corners on an axis and returns [min, max].
void Project(const std::array<Vec2, 4>& c, Vec2 axis, double& lo, double& hi) {
  lo = hi = c[0].x * axis.x + c[0].y * axis.y;
  for (int i = 1; i < 4; ++i) {
    const double p = c[i].x * axis.x + c[i].y * axis.y;
    lo = std::min(lo, p);
    hi = std::max(hi, p);
  }
}

// True when some edge normal of `b` separates the two boxes (or they only
// touch along it).
bool SeparatedByAxesOf(const std::array<Vec2, 4>& b, const std::array<Vec2, 4>& a,
                       const std::array<Vec2, 4>& c) {
  // Opposite edges are parallel, so two edges give every distinct normal. The axis is not
  // normalised: both projections are scaled alike, so comparing them still holds.
  for (int i = 0; i < 2; ++i) {
    const Vec2 e{b[i + 1].x - b[i].x, b[i + 1].y - b[i].y};
    const Vec2 axis{-e.y, e.x};
    double alo, ahi, clo, chi;
    Project(a, axis, alo, ahi);
    Project(c, axis, clo, chi);
    if (ahi <= clo || chi <= alo) return true;
  }
  return false;
}

// Projects p on the line through a and b, then clamps t to stay on the segment. From (0,0) to
// (10,0) with p at (13,4), t is 1.3, clamped to 1, and the distance is 5. A zero-length segment
// takes t = 0 instead of dividing by zero.
double SegmentPointDistance(Vec2 a, Vec2 b, Vec2 p) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len2 = dx * dx + dy * dy;
  double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y);
}

}  // namespace

Box MakeBox(const MaskRect& mask, Vec2 origin, Vec2 position, double xscale, double yscale,
            double angle_deg) {
  Box b;
  const double w = (mask.right - mask.left) * xscale;
  const double h = (mask.bottom - mask.top) * yscale;
  if (w == 0 || h == 0 || std::isnan(w) || std::isnan(h)) {
    b.empty = true;
    b.minx = b.maxx = position.x;
    b.miny = b.maxy = position.y;
    return b;
  }
  b.empty = false;
  // A negative scale swaps the sides: left 0, right 32, origin 8 and scale -1 give l = 8 and r =
  // -24, so the unrotated path below sorts them.
  const double l = (mask.left - origin.x) * xscale, r = (mask.right - origin.x) * xscale;
  const double t = (mask.top - origin.y) * yscale, btm = (mask.bottom - origin.y) * yscale;
  if (angle_deg == 0 || std::fmod(angle_deg, 360.0) == 0) {
    // The common case: no rotation, the corners are the bounding rectangle.
    const double x0 = position.x + std::min(l, r), x1 = position.x + std::max(l, r);
    const double y0 = position.y + std::min(t, btm), y1 = position.y + std::max(t, btm);
    b.axis_aligned = true;
    b.minx = x0;
    b.maxx = x1;
    b.miny = y0;
    b.maxy = y1;
    return b;
  }
  const std::array<Vec2, 4> local{Vec2{l, t}, Vec2{r, t}, Vec2{r, btm}, Vec2{l, btm}};
  const double a = std::fmod(angle_deg, 360.0);
  // Counterclockwise on screen with y down.
  const double c = std::cos(a * kDegToRad), s = std::sin(a * kDegToRad);
  for (int i = 0; i < 4; ++i) {
    b.corners[i] = {position.x + local[i].x * c + local[i].y * s,
                    position.y - local[i].x * s + local[i].y * c};
  }
  // Quarter turns count as aligned within 1e-9 degrees on either side: 270 leaves 0, while 45
  // leaves 45 and stays oriented.
  const double rem = std::fmod(std::fabs(a), 90.0);
  b.axis_aligned = rem < 1e-9 || 90.0 - rem < 1e-9;
  FinishBounds(b);
  if (b.axis_aligned) {  // snap a quarter turn's rounding onto whole bounds
    b.minx = std::round(b.minx * 1e9) / 1e9;
    b.maxx = std::round(b.maxx * 1e9) / 1e9;
    b.miny = std::round(b.miny * 1e9) / 1e9;
    b.maxy = std::round(b.maxy * 1e9) / 1e9;
  }
  return b;
}

Box MakeAabb(double minx, double miny, double maxx, double maxy) {
  Box b;
  // Emptiness is judged before the sides are sorted, so reversed limits give an empty box with
  // ordered bounds; the negated test makes NaN limits empty too.
  b.empty = !(maxx > minx && maxy > miny);
  b.minx = std::min(minx, maxx);
  b.maxx = std::max(minx, maxx);
  b.miny = std::min(miny, maxy);
  b.maxy = std::max(miny, maxy);
  return b;
}

std::array<Vec2, 4> Corners(const Box& b) {
  // The unrotated path in MakeBox leaves the corners array at zero, so aligned boxes must be
  // rebuilt from their bounds.
  if (!b.axis_aligned) return b.corners;
  return {Vec2{b.minx, b.miny}, Vec2{b.maxx, b.miny}, Vec2{b.maxx, b.maxy}, Vec2{b.minx, b.maxy}};
}

bool Overlap(const Box& a, const Box& b) {
  if (a.empty || b.empty) return false;
  if (a.maxx <= b.minx || b.maxx <= a.minx || a.maxy <= b.miny || b.maxy <= a.miny) return false;
  if (a.axis_aligned && b.axis_aligned) return true;
  const auto ca = Corners(a), cb = Corners(b);
  return !SeparatedByAxesOf(ca, ca, cb) && !SeparatedByAxesOf(cb, ca, cb);
}

bool ContainsPoint(const Box& a, double px, double py) {
  if (a.empty) return false;
  // Half-open: bounds 0 to 32 hold 0 but not 32, so a point on the side shared by two adjoining
  // aligned boxes belongs to one of them.
  if (px < a.minx || px >= a.maxx || py < a.miny || py >= a.maxy) return false;
  if (a.axis_aligned) return true;
  // Inside when on the same side of every edge.
  int sign = 0;
  const auto c = Corners(a);
  for (int i = 0; i < 4; ++i) {
    const Vec2 p0 = c[i], p1 = c[(i + 1) % 4];
    const double cross = (p1.x - p0.x) * (py - p0.y) - (p1.y - p0.y) * (px - p0.x);
    const int s = cross > 0 ? 1 : (cross < 0 ? -1 : 0);
    // A point on an edge's line takes no side. The first nonzero sign sets the reference, so
    // either winding works, as after mirroring.
    if (s == 0) continue;
    if (sign == 0) sign = s;
    if (s != sign) return false;
  }
  return true;
}

double GapToPoint(const Box& a, double px, double py) {
  if (a.axis_aligned) {
    const double dx = std::max({a.minx - px, 0.0, px - a.maxx});
    const double dy = std::max({a.miny - py, 0.0, py - a.maxy});
    return std::hypot(dx, dy);
  }
  if (ContainsPoint(a, px, py)) return 0;
  const auto c = Corners(a);
  double best = INFINITY;
  for (int i = 0; i < 4; ++i)
    best = std::min(best, SegmentPointDistance(c[i], c[(i + 1) % 4], {px, py}));
  return best;
}

double Gap(const Box& a, const Box& b) {
  if (a.axis_aligned && b.axis_aligned) {
    // At most one difference per axis is positive; zero wins where the spans meet. Gaps of 3
    // across and 4 down give 5.
    const double dx = std::max({a.minx - b.maxx, 0.0, b.minx - a.maxx});
    const double dy = std::max({a.miny - b.maxy, 0.0, b.miny - a.maxy});
    return std::hypot(dx, dy);
  }
  if (Overlap(a, b)) return 0;
  // Two convex polygons apart: the gap is the least corner-to-edge distance.
  const auto ca = Corners(a), cb = Corners(b);
  double best = INFINITY;
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      best = std::min(best, SegmentPointDistance(cb[j], cb[(j + 1) % 4], ca[i]));
      best = std::min(best, SegmentPointDistance(ca[j], ca[(j + 1) % 4], cb[i]));
    }
  }
  return best;
}

double PointDistance(double x1, double y1, double x2, double y2) {
  return std::hypot(x2 - x1, y2 - y1);
}

double PointDirection(double x1, double y1, double x2, double y2) {
  if (x1 == x2 && y1 == y2) return 0;
  double d = std::atan2(-(y2 - y1), x2 - x1) / kDegToRad;
  // atan2 spans -180 to 180. A tiny negative angle plus 360 can round to exactly 360, which the
  // next line brings back to 0.
  if (d < 0) d += 360.0;
  if (d >= 360.0) d -= 360.0;
  return d;
}

double LengthDirX(double length, double dir_deg) { return length * std::cos(dir_deg * kDegToRad); }
// Negated because y grows downward: length 10 at 90 degrees gives -10.
double LengthDirY(double length, double dir_deg) { return -length * std::sin(dir_deg * kDegToRad); }

}  // namespace rt
