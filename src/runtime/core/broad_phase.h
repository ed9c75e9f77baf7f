#pragma once
// The collision phase's broad phase for one partner kind: a uniform grid of
// the partners' bounding rectangles, with coarser levels for boxes too big
// for the fine cells. Built once a step from the boxes as they stand; a
// partner whose box changes afterwards (a handler moved it) is put into the
// cells of its new box, and its old entries are known stale by their version,
// so a query always answers from the current boxes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "runtime/geom/box.h"

namespace rt {

class Instance;

class KindGrid {
 public:
  // What a cell holds: the partner, its bounding rectangle when the entry was
  // made (rounded outward to floats, to keep cells small) and the version of
  // its box then.
  struct Entry {
    Instance* inst;
    float minx, miny, maxx, maxy;
    uint32_t version;
  };
  // A partner as the grid is built: its entry, and whether its box has a
  // finite, non-empty rectangle.
  struct Member {
    Entry entry;
    bool usable;
  };
  static Member MakeMember(Instance* inst, const Bounds& b, uint32_t version) {
    return {MakeEntry(inst, b, version), Usable(b)};
  }

  // Starts afresh with these partners.
  void Build(const std::vector<Member>& members);
  // Adds a partner's changed box; its older entries are left to go stale.
  void Insert(Instance* inst, const Bounds& box, uint32_t version);
  // Calls visit(entry) for every entry whose rectangle overlaps the box's
  // (touching does not count), and for every partner without a usable box.
  // Entries may repeat and may be stale: the caller checks. visit may Insert
  // into this grid. Returns the rectangle tests made.
  template <typename F>
  int64_t Query(const Bounds& box, F&& visit) const;

  int64_t built_step = -1;

 private:
  static constexpr int kMaxCellsPerAxis = 256;
  static constexpr int kMaxSpan = 9;         // cells a box may cover on its level
  static constexpr double kLevelGrowth = 4;  // each coarser level's cells are this much wider
  static constexpr int kMaxLevels = 8;

  struct Level {
    double cell = 64, inv = 1.0 / 64;
    int nx = 1, ny = 1;
    std::vector<uint32_t> start;  // entries of cell c: [start[c], start[c + 1])
    std::vector<Entry> entries;
    std::vector<int32_t> head;  // the newest added entry of each cell, -1 for none
    size_t added = 0;           // entries added since the build
  };
  struct Link {
    Entry entry;
    int32_t next;
  };

  static bool Usable(const Bounds& b) {
    return !b.empty && std::isfinite(b.minx) && std::isfinite(b.maxx) && std::isfinite(b.miny) &&
           std::isfinite(b.maxy);
  }
  static int Clamp(double v, int n) {
    if (!(v >= 0)) return 0;  // also NaN
    if (v >= n - 1) return n - 1;
    return static_cast<int>(v);  // v >= 0: truncation is the floor
  }
  // The cells a rectangle covers on a level (anything with minx..maxy).
  template <typename R>
  void CellRange(const Level& l, const R& b, int& x0, int& y0, int& x1, int& y1) const {
    x0 = Clamp((b.minx - ox_) * l.inv, l.nx);
    y0 = Clamp((b.miny - oy_) * l.inv, l.ny);
    x1 = Clamp((b.maxx - ox_) * l.inv, l.nx);
    y1 = Clamp((b.maxy - oy_) * l.inv, l.ny);
  }
  // Calls f(cell index) for each cell the rectangle covers on the level.
  template <typename R, typename F>
  void ForCells(const Level& l, const R& b, F&& f) const {
    int x0, y0, x1, y1;
    CellRange(l, b, x0, y0, x1, y1);
    for (int cy = y0; cy <= y1; ++cy)
      for (int cx = x0; cx <= x1; ++cx)
        f(static_cast<size_t>(cy) * static_cast<size_t>(l.nx) + static_cast<size_t>(cx));
  }
  // The finest level on which the rectangle covers few cells; the coarsest
  // holds the rest.
  int LevelFor(const Entry& e) const {
    const int top = static_cast<int>(levels_.size()) - 1;
    for (int i = 0; i < top; ++i) {
      int x0, y0, x1, y1;
      CellRange(levels_[static_cast<size_t>(i)], e, x0, y0, x1, y1);
      if ((x1 - x0 + 1) * (y1 - y0 + 1) <= kMaxSpan) return i;
    }
    return top;
  }
  void Add(Level& l, const Entry& e);
  // Rounded outward by more than a float's step (rectangles only sort out
  // candidates; the exact test reads the boxes themselves).
  static float Down(double v) {
    const float f = static_cast<float>(v);
    return f - std::fabs(f) * 2.5e-7f - 1e-30f;
  }
  static float Up(double v) {
    const float f = static_cast<float>(v);
    return f + std::fabs(f) * 2.5e-7f + 1e-30f;
  }
  static Entry MakeEntry(Instance* inst, const Bounds& b, uint32_t version) {
    return {inst, Down(b.minx), Down(b.miny), Up(b.maxx), Up(b.maxy), version};
  }

  double ox_ = 0, oy_ = 0;
  std::vector<Level> levels_;
  std::vector<Link> links_;
  std::vector<Entry> always_;  // empty or unbounded boxes: always returned
  std::vector<int> level_of_;  // scratch of Build
};

template <typename F>
int64_t KindGrid::Query(const Bounds& b, F&& visit) const {
  int64_t tests = 0;
  // By index and by copy: visit may add entries.
  for (size_t i = 0, n = always_.size(); i < n; ++i) {
    ++tests;
    const Entry e = always_[i];
    visit(e);
  }
  if (!Usable(b)) return tests;
  auto overlaps = [&b](const Entry& e) {
    return e.maxx > b.minx && b.maxx > e.minx && e.maxy > b.miny && b.maxy > e.miny;
  };
  for (const Level& l : levels_) {
    if (l.entries.empty() && l.added == 0) continue;
    int x0, y0, x1, y1;
    CellRange(l, b, x0, y0, x1, y1);
    for (int cy = y0; cy <= y1; ++cy)
      for (int cx = x0; cx <= x1; ++cx) {
        const size_t c =
            static_cast<size_t>(cy) * static_cast<size_t>(l.nx) + static_cast<size_t>(cx);
        for (uint32_t i = l.start[c]; i < l.start[c + 1]; ++i) {
          ++tests;
          if (overlaps(l.entries[i])) visit(l.entries[i]);
        }
        if (l.added == 0) continue;
        for (int32_t k = l.head[c]; k >= 0;) {
          const Link link = links_[static_cast<size_t>(k)];
          ++tests;
          if (overlaps(link.entry)) visit(link.entry);
          k = link.next;
        }
      }
  }
  return tests;
}

}  // namespace rt
