#include "runtime/core/broad_phase.h"

#include <algorithm>

namespace rt {

void KindGrid::Build(const std::vector<Member>& members) {
  always_.clear();
  links_.clear();
  double minx = INFINITY, miny = INFINITY, maxx = -INFINITY, maxy = -INFINITY, extent = 0;
  size_t usable = 0;
  for (const Member& m : members) {
    if (!m.usable) continue;
    const Entry& e = m.entry;
    ++usable;
    minx = std::min(minx, double(e.minx));
    miny = std::min(miny, double(e.miny));
    maxx = std::max(maxx, double(e.maxx));
    maxy = std::max(maxy, double(e.maxy));
    extent += std::max(double(e.maxx) - e.minx, double(e.maxy) - e.miny);
  }
  if (usable == 0) minx = miny = maxx = maxy = 0;
  ox_ = minx;
  oy_ = miny;
  // Fine cells about twice the typical box, and about as many cells as
  // partners (sparse kinds spread over a level need no fine grid), capped per
  // axis; then coarser levels up to one that spans everything in a few cells.
  const double n = static_cast<double>(std::max<size_t>(usable, 1));
  const double w = maxx - minx, h = maxy - miny;
  double cell = std::max({32.0, 2.0 * extent / n, std::sqrt(std::max(1.0, w * h) / n) / 1.5});
  cell = std::max({cell, w / kMaxCellsPerAxis, h / kMaxCellsPerAxis});
  size_t count = 0;
  for (;;) {
    if (levels_.size() <= count) levels_.emplace_back();
    Level& l = levels_[count++];
    l.cell = cell;
    l.inv = 1.0 / cell;
    l.nx = static_cast<int>(w / cell) + 1;
    l.ny = static_cast<int>(h / cell) + 1;
    if ((l.nx <= 2 && l.ny <= 2) || static_cast<int>(count) == kMaxLevels) break;
    cell *= kLevelGrowth;
  }
  levels_.resize(count);

  // Counting sort of the members into the cells of their levels.
  level_of_.assign(members.size(), -1);
  for (Level& l : levels_) {
    const size_t cells = static_cast<size_t>(l.nx) * static_cast<size_t>(l.ny);
    l.start.assign(cells + 1, 0);
    l.head.assign(cells, -1);
    l.added = 0;
  }
  for (size_t i = 0; i < members.size(); ++i) {
    if (!members[i].usable) {
      always_.push_back(members[i].entry);
      continue;
    }
    const int li = LevelFor(members[i].entry);
    level_of_[i] = li;
    Level& l = levels_[static_cast<size_t>(li)];
    ForCells(l, members[i].entry, [&](size_t c) { ++l.start[c + 1]; });
  }
  for (Level& l : levels_) {
    for (size_t c = 1; c < l.start.size(); ++c) l.start[c] += l.start[c - 1];
    l.entries.resize(l.start.back());
  }
  // Filled from the back of each cell so the cells keep the members' order.
  for (size_t i = members.size(); i-- > 0;) {
    if (level_of_[i] < 0) continue;
    Level& l = levels_[static_cast<size_t>(level_of_[i])];
    const Entry& e = members[i].entry;
    ForCells(l, e, [&](size_t c) { l.entries[--l.start[c + 1]] = e; });
  }
  // The back-filling left start[c + 1] at cell c's first entry: shift down.
  for (Level& l : levels_) {
    for (size_t c = 0; c + 1 < l.start.size(); ++c) l.start[c] = l.start[c + 1];
    l.start.back() = static_cast<uint32_t>(l.entries.size());
  }
}

void KindGrid::Insert(Instance* inst, const Bounds& b, uint32_t version) {
  const Entry e = MakeEntry(inst, b, version);
  if (!Usable(b) || levels_.empty()) {
    always_.push_back(e);
    return;
  }
  Level& l = levels_[static_cast<size_t>(LevelFor(e))];
  ++l.added;
  ForCells(l, e, [&](size_t c) {
    links_.push_back({e, l.head[c]});
    l.head[c] = static_cast<int32_t>(links_.size() - 1);
  });
}

}  // namespace rt
