// Collision boxes under mirroring, zero scale and rotation; gaps; directions.
#include <gtest/gtest.h>

#include <cmath>

#include "runtime/geom/box.h"

namespace {

using rt::Box;
using rt::MakeBox;

const rt::MaskRect kMask{0, 0, 32, 16};  // a 32x16 mask
const rt::Vec2 kOrigin{8, 16};           // origin near the bottom-left

TEST(Geom, ScaleAndMirrorMoveTheBoxAboutTheOrigin) {
  struct Case {
    double xs, ys;
    double minx, miny, maxx, maxy;
  };
  const Case cases[] = {
      {1, 1, 92, 184, 124, 200},    // left = 100 - 8, right = 100 + 24
      {-1, 1, 76, 184, 108, 200},   // mirrored: the box swings to the other side
      {2, 0.5, 84, 192, 148, 200},  // scaled about the origin
      {1, -1, 92, 200, 124, 216},   // flipped downward
  };
  for (const Case& c : cases) {
    const Box b = MakeBox(kMask, kOrigin, {100, 200}, c.xs, c.ys, 0);
    EXPECT_FALSE(b.empty);
    EXPECT_DOUBLE_EQ(b.minx, c.minx) << c.xs << "," << c.ys;
    EXPECT_DOUBLE_EQ(b.miny, c.miny) << c.xs << "," << c.ys;
    EXPECT_DOUBLE_EQ(b.maxx, c.maxx) << c.xs << "," << c.ys;
    EXPECT_DOUBLE_EQ(b.maxy, c.maxy) << c.xs << "," << c.ys;
  }
}

TEST(Geom, ZeroScaleHasNoArea) {
  const Box zero = MakeBox(kMask, kOrigin, {100, 200}, 0, 1, 0);
  const Box big = rt::MakeAabb(0, 0, 1000, 1000);
  EXPECT_TRUE(zero.empty);
  EXPECT_FALSE(rt::Overlap(zero, big));
  EXPECT_FALSE(rt::ContainsPoint(zero, 100, 200));
}

TEST(Geom, RotatedBoxesOverlapBySeparatingAxes) {
  // A 40x4 bar centred on its origin, turned 45 degrees counterclockwise.
  const rt::MaskRect bar{0, 0, 40, 4};
  const Box diag = MakeBox(bar, {20, 2}, {0, 0}, 1, 1, 45);
  EXPECT_FALSE(diag.axis_aligned);
  // Counterclockwise on screen with y down: the right end rises (y falls).
  EXPECT_TRUE(rt::ContainsPoint(diag, 10, -10));
  EXPECT_FALSE(rt::ContainsPoint(diag, 10, 10));
  // A small box inside the bounding rectangle but off the bar does not overlap.
  EXPECT_FALSE(rt::Overlap(diag, rt::MakeAabb(8, 8, 12, 12)));
  EXPECT_TRUE(rt::Overlap(diag, rt::MakeAabb(8, -12, 12, -8)));
  // A quarter turn stays axis-aligned and swaps the extents.
  const Box quarter = MakeBox(bar, {20, 2}, {0, 0}, 1, 1, 90);
  EXPECT_TRUE(quarter.axis_aligned);
  EXPECT_NEAR(quarter.maxx - quarter.minx, 4, 1e-9);
  EXPECT_NEAR(quarter.maxy - quarter.miny, 40, 1e-9);
}

TEST(Geom, GapsAreZeroWhenOverlappingOrTouching) {
  const Box a = rt::MakeAabb(0, 0, 10, 10);
  EXPECT_DOUBLE_EQ(rt::Gap(a, rt::MakeAabb(5, 5, 15, 15)), 0);
  EXPECT_DOUBLE_EQ(rt::Gap(a, rt::MakeAabb(10, 0, 20, 10)), 0);
  EXPECT_DOUBLE_EQ(rt::Gap(a, rt::MakeAabb(13, 14, 20, 20)), 5);  // 3-4-5 corner gap
  EXPECT_DOUBLE_EQ(rt::Gap(a, rt::MakeAabb(0, 30, 10, 40)), 20);
  EXPECT_DOUBLE_EQ(rt::GapToPoint(a, 5, 5), 0);
  EXPECT_DOUBLE_EQ(rt::GapToPoint(a, 13, 14), 5);
  // A rotated box: the gap is measured to its edge, not its bounding rectangle.
  const Box diamond = MakeBox({0, 0, 10, 10}, {5, 5}, {0, 0}, 1, 1, 45);
  EXPECT_NEAR(rt::GapToPoint(diamond, 10, 0), 10 - 5 * std::sqrt(2.0), 1e-9);
}

TEST(Geom, DirectionIsCounterclockwiseWithYDown) {
  struct Case {
    double x2, y2, dir;
  };
  const Case cases[] = {{10, 0, 0}, {0, -10, 90}, {-10, 0, 180}, {0, 10, 270}, {10, -10, 45}};
  for (const Case& c : cases) {
    EXPECT_NEAR(rt::PointDirection(0, 0, c.x2, c.y2), c.dir, 1e-9);
    EXPECT_NEAR(rt::LengthDirX(10, c.dir), c.x2 == 0 ? 0 : c.x2 / std::hypot(c.x2, c.y2) * 10, 1e-9);
    EXPECT_NEAR(rt::LengthDirY(10, c.dir), c.y2 == 0 ? 0 : c.y2 / std::hypot(c.x2, c.y2) * 10, 1e-9);
  }
  EXPECT_DOUBLE_EQ(rt::PointDistance(0, 0, 3, 4), 5);
}

}  // namespace
