#pragma once
// Collision boxes: a mask rectangle placed by an instance's origin, scale and
// angle. Unrotated boxes stay axis-aligned (the common, fast case); rotated
// ones are oriented rectangles tested by separating axes.
#include <array>

namespace rt {

// A rectangle in a sprite's own pixels, relative to its top-left corner.
// right and bottom are exclusive: a 32x32 mask is {0, 0, 32, 32}.
struct MaskRect {
  double left = 0, top = 0, right = 0, bottom = 0;
};

struct Vec2 {
  double x = 0, y = 0;
};

struct Box {
  bool empty = true;                              // zero scale or zero-sized mask: touches nothing
  bool axis_aligned = true;                       // corners are the AABB's
  double minx = 0, miny = 0, maxx = 0, maxy = 0;  // bounding rectangle
  std::array<Vec2, 4> corners{};  // around the box; only filled when not axis-aligned
};

// A box's bounding rectangle and whether the box is that rectangle.
struct Bounds {
  double minx = 0, miny = 0, maxx = 0, maxy = 0;
  bool empty = true, axis_aligned = true;
};
inline Bounds BoundsOf(const Box& b) {
  return {b.minx, b.miny, b.maxx, b.maxy, b.empty, b.axis_aligned};
}

// The four corners in order around the box.
std::array<Vec2, 4> Corners(const Box& b);

// origin: the sprite's origin in its own pixels. angle in degrees,
// counterclockwise on screen (y grows downward). A negative scale mirrors the
// mask about the origin.
Box MakeBox(const MaskRect& mask, Vec2 origin, Vec2 position, double xscale, double yscale,
            double angle_deg);
Box MakeAabb(double minx, double miny, double maxx, double maxy);

// Strict overlap: boxes that only touch along an edge do not overlap.
bool Overlap(const Box& a, const Box& b);
bool ContainsPoint(const Box& a, double px, double py);

// Gaps: 0 when overlapping (or touching), else the shortest distance.
double Gap(const Box& a, const Box& b);
double GapToPoint(const Box& a, double px, double py);

// Distances and directions between points. Directions are degrees in
// [0, 360), counterclockwise on screen with y growing downward: straight up
// is 90.
double PointDistance(double x1, double y1, double x2, double y2);
double PointDirection(double x1, double y1, double x2, double y2);
double LengthDirX(double length, double dir_deg);
double LengthDirY(double length, double dir_deg);

}  // namespace rt
