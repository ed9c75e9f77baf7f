/*
 * Tests a level's cell grids without running the game. One part floods outward from the ball's
 * start to see whether it can reach the goal mouth or slip off the map. The other steps a
 * simplified hero through fixed jump patterns and builds a graph of standing places, with the ways
 * between them and the target boxes touched on the way. A Mapper does that search breadth first,
 * using HeroModelStep for the physics. The two closing checks put their question as target boxes
 * and read the answer from the touching lists.
 */
#include "levelmap/level_checks.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>

#include "levelmap/attr_codes.h"
#include "levelmap/hero_numbers.h"

namespace levelcheck {

using namespace levelfile;

PlayCells::PlayCells()
    : attr(static_cast<size_t>(kRows * kCols), 0),
      water(static_cast<size_t>(kRows * kCols), 0),
      link(static_cast<size_t>(kRows * kCols), 0) {}

// The order of the tests decides the corners: above the map is empty and below it is solid at any
// x, so a fall always ends on something. The sides are open.
int PlayCells::AttrAt(double x, double y) const {
  if (y < 0) return AttrEmpty;
  if (y >= kMapHeight) return AttrSolid;
  if (x < 0 || x >= kMapWidth) return AttrEmpty;
  return attr[Index(static_cast<int>(y / kCellSize), static_cast<int>(x / kCellSize))];
}

// --- the ball ---------------------------------------------------------------

BallRoute CheckBallRoute(const PlayCells& cells, Cell start, const std::vector<Cell>& mouth_cells,
                         const Area& area) {
  // A blocked start queues nothing, so neither an escape nor the goal is reported.
  BallRoute out;
  // The cells the ball's probe bounces off (see-through solids load as solids).
  auto blocked = [&](int r, int c) {
    const int a = cells.attr[PlayCells::Index(r, c)];
    return a == AttrSolid || a == AttrPlatform || a == AttrPlayerSolid;
  };
  // The start is its own predecessor, which marks it as seen and ends the walk back below.
  constexpr int kUnseen = -1;
  std::vector<int> from(cells.attr.size(), kUnseen);  // the cell each was reached from
  std::deque<Cell> queue;
  if (!blocked(start.row, start.col)) {
    from[PlayCells::Index(start.row, start.col)] =
        static_cast<int>(PlayCells::Index(start.row, start.col));
    queue.push_back(start);
  }
  Cell edge;
  while (!queue.empty()) {
    const Cell at = queue.front();
    queue.pop_front();
    // Breadth-first order makes this the open edge cell fewest moves from the start. The bottom
    // row does not count as a way out. The fill goes on after an edge is found, because the mouth
    // cells are looked up in the finished table.
    if (!edge.valid() && (at.row == 0 || at.col == 0 || at.col == kCols - 1)) edge = at;
    constexpr int dr[] = {1, -1, 0, 0}, dc[] = {0, 0, 1, -1};
    for (int d = 0; d < 4; ++d) {
      const int r = at.row + dr[d], c = at.col + dc[d];
      if (r < 0 || r >= kRows || c < 0 || c >= kCols) continue;
      const size_t i = PlayCells::Index(r, c);
      if (from[i] != kUnseen || blocked(r, c)) continue;
      from[i] = static_cast<int>(PlayCells::Index(at.row, at.col));
      queue.push_back({r, c});
    }
  }
  if (edge.valid()) {
    // Back along the way from the edge: the first cell inside the area.
    out.escape = edge;
    for (Cell c = edge;;) {
      if (area.Holds(c)) {
        out.escape = c;
        break;
      }
      const int prev = from[PlayCells::Index(c.row, c.col)];
      if (prev == static_cast<int>(PlayCells::Index(c.row, c.col))) break;
      // Undoes the cell index: 1029 is row 2, column 5, as 2 * 512 + 5 = 1029.
      c = {prev / kCols, prev % kCols};
    }
  }
  for (const Cell& m : mouth_cells)
    if (m.row >= 0 && m.row < kRows && m.col >= 0 && m.col < kCols &&
        from[PlayCells::Index(m.row, m.col)] != kUnseen)
      out.reaches_goal = true;
  return out;
}

// --- the hero model -----------------------------------------------------------

namespace {

// The hero's movement numbers are the hero's own (hero_numbers.h).
using namespace hero_numbers;
constexpr double kFeetDY = 32, kHeadDY = -24, kFootDX = 5;
// The low wall probe sits 1 px above the feet, so a hero standing at y 319.999 reads row 10 with
// it (350.999 / 32) and not the floor in row 11.
constexpr double kWallDX = 8, kWallLowDY = 31, kWallHighDY = -6;
constexpr double kEps = 1e-5;  // the game's tolerance for reals
// The hero's box and the exit vortex's, from their origins.
constexpr double kHeroHalfW = 12, kHeroTop = -24, kHeroBottom = 32;
constexpr double kExitHalf = 32;

double Row(double y) { return std::floor(y / kCellSize); }
bool IsWall(int a) { return a == AttrSolid || a == AttrPlayerSolid; }
// A platform counts as a floor but not as a wall, so the hero passes it from the side or from
// below and lands on it from above.
bool IsFloor(int a) { return IsWall(a) || a == AttrPlatform; }

bool InWater(const PlayCells& cells, double x, double y) {
  if (y < 0 || y >= kMapHeight || x < 0 || x >= kMapWidth) return false;
  return cells.water[PlayCells::Index(static_cast<int>(y / kCellSize),
                                      static_cast<int>(x / kCellSize))] != 0;
}

}  // namespace

// One step of the hero: input, sideways move, wall probes, vertical move, then floor or ceiling.
// The wall probes use the new x with the old y, so a wall can undo the sideways move before the
// fall is worked out.
void HeroModelStep(const PlayCells& cells, HeroBody& h, HeroInput in) {
  const double old_x = h.x, old_y = h.y;
  bool input = false;
  if (in.right && !in.left) {
    h.XVel = std::min(h.XVel + RunAccel, RunMax);
    input = true;
  }
  // Left has no check for right, so left wins when both are held.
  if (in.left) {
    h.XVel = std::max(h.XVel - RunAccel, -RunMax);
    input = true;
  }
  if (in.jump && h.Landed && h.MyRotation == 0) {
    h.Grav = JumpSpeed;
    h.MyRotation = 360;
    h.MyRotationspeed = 20;
  }
  // Holding the key renews the jump speed while the spin is above 11. The spin starts at 20 and
  // drops by 1 a step, so a hold counts for at most 9 steps (20 down to 12), each rising 5.35 px
  // in air once gravity is added.
  if (h.MyRotationspeed > 11 && in.jump) h.Grav = JumpSpeed;
  if (h.MyRotationspeed > 10) h.MyRotationspeed -= 1;

  // Water is read once, at the position before the move, and scales the distance moved on both
  // axes; the stored speeds stay unscaled.
  const double f = InWater(cells, h.x, h.y) ? WaterFactor : 1;
  h.x += h.XVel * f;
  if (!input) {
    if (h.XVel > kEps)
      h.XVel = std::max(0.0, h.XVel - RunFriction);
    else if (h.XVel < -kEps)
      h.XVel = std::min(0.0, h.XVel + RunFriction);
    else
      h.XVel = 0;
  }

  for (int side = 0; side < 2; ++side) {
    const bool right = side == 0;
    // A side is skipped only when the hero moves away from it, so at rest both are probed. A wall
    // on either probe takes precedence over a hazard on that side.
    if (right ? h.XVel < -kEps : h.XVel > kEps) continue;
    const double px = right ? h.x + kWallDX : h.x - kWallDX;
    const int a = cells.AttrAt(px, h.y + kWallLowDY);
    const int b = cells.AttrAt(px, h.y + kWallHighDY);
    if (IsWall(a) || IsWall(b)) {
      h.x = old_x;
      h.XVel = 0;
    } else if (a == AttrHazard || b == AttrHazard) {
      h.hurt = true;
    }
  }

  h.Grav += Gravity;
  h.y += h.Grav * f;
  // The cap comes after the move, so a hero at full fall speed covers 8.25 px a step in air, not
  // 8.
  if (h.Grav > FallMax) h.Grav = FallMax;

  h.Landed = false;
  const double probe = h.Grav >= 0 ? h.y + kFeetDY : h.y + kHeadDY;
  if (cells.AttrAt(h.x, probe) == AttrHazard || cells.AttrAt(h.x, h.y) == AttrHazard) h.hurt = true;
  if (h.Grav >= 0) {
    const bool floor = IsFloor(cells.AttrAt(h.x - kFootDX, probe)) ||
                       IsFloor(cells.AttrAt(h.x, probe)) ||
                       IsFloor(cells.AttrAt(h.x + kFootDX, probe));
    // The feet are exactly one cell below the origin, so both cross a row line in the same step,
    // and only that crossing can land. Resting 0.001 px above the line lets the next step's
    // gravity cross it again: 319.999 becomes 320.249, row 9 turns to 10, and the hero is put back
    // and stays Landed.
    if (floor && Row(h.y) != Row(old_y)) {
      h.Grav = 0;
      h.y = Row(h.y) * kCellSize - 0.001;
      h.Landed = true;
      h.MyRotation = 0;
    }
  } else if (IsWall(cells.AttrAt(h.x - kFootDX, probe)) || IsWall(cells.AttrAt(h.x, probe)) ||
             IsWall(cells.AttrAt(h.x + kFootDX, probe))) {
    // A bumped head drops the hero 1 px below its old height, and a spin of 10 ends the renewal of
    // the jump speed even if the key is still held.
    h.y = old_y + 1;
    h.Grav = 0;
    h.MyRotationspeed = 10;
  }
  if (h.MyRotation > 0)
    h.MyRotation -= h.MyRotationspeed;
  else
    h.MyRotation = 0;
}

// --- the hero's ways ---------------------------------------------------------------

namespace {

double StandY(int floor) { return (floor - 1) * kCellSize - 0.001; }

struct Jump {
  bool run_up;  // starts at full speed
  int dir;      // -1 left, 1 right, 0 straight up
  int jump;     // steps the jump key is held (0: walks off an edge)
  int steer;    // steps the direction is held, then it brakes; -1: held throughout
};

// Built once: 80 sideways patterns and 2 straight up. The longest hold is 9 steps, as a longer one
// adds no height.
const std::vector<Jump>& Jumps() {
  static const std::vector<Jump> jumps = [] {
    std::vector<Jump> out;
    for (bool run_up : {false, true})
      for (int dir : {-1, 1})
        for (int jump : {0, 1, 5, 9})
          for (int steer : {-1, 6, 12, 20, 30}) out.push_back({run_up, dir, jump, steer});
    for (int jump : {1, 9}) out.push_back({false, 0, jump, -1});
    return out;
  }();
  return jumps;
}

// Box edges that merely meet do not overlap.
bool Overlaps(const Box& b, double x0, double x1, double y) {
  return x0 - kHeroHalfW < b.x1 && x1 + kHeroHalfW > b.x0 && y + kHeroTop < b.y1 &&
         y + kHeroBottom > b.y0;
}

// Runs one search and then gives its result away, so each Mapper is good for a single Run. It
// keeps references to the cells and targets, which must outlive it.
class Mapper {
 public:
  Mapper(const PlayCells& cells, const std::vector<Box>& targets, bool stop_at_target)
      : cells_(cells), targets_(targets), stop_(stop_at_target) {
    // Indexed by floor row, which goes up to kRows (the solid ground below the map), hence the
    // extra row.
    out_.index.assign(static_cast<size_t>((kRows + 1) * kCols), -1);
    out_.touching.resize(targets.size());
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < kCols; ++c)
        if (const int n = cells.link[PlayCells::Index(r, c)]; n > 0) links_[n].push_back({r, c});
  }

  HeroWays Run(HeroBody h) {
    // From wherever the hero is, until it first stands.
    for (int t = 0; t < 600 && !h.Landed; ++t) {
      HeroModelStep(cells_, h, {});
      Touch(-1, h.x, h.x, h.y);
    }
    // With no landing within 600 steps there is no place to search from, and the lists stay empty.
    if (h.Landed) out_.start = Push(Landing(h));
    while (!queue_.empty() && !(stop_ && found_)) {
      const int p = queue_.front();
      queue_.pop_front();
      Expand(p);
    }
    return std::move(out_);
  }

 private:
  static StandPlace Landing(const HeroBody& h) {
    return {static_cast<int>(std::floor((h.y + 0.01) / kCellSize)) + 1,
            static_cast<int>(std::floor(h.x / kCellSize))};
  }

  // The hero's box, its x anywhere from x0 to x1, against the targets; from
  // place p (-1: before the first place).
  void Touch(int p, double x0, double x1, double y) {
    for (size_t k = 0; k < targets_.size(); ++k) {
      if (!Overlaps(targets_[k], x0, x1, y)) continue;
      found_ = true;
      auto& list = out_.touching[k];
      // Only repeats in a row are dropped; a place may still appear more than once in a list.
      if (p >= 0 && (list.empty() || list.back() != p)) list.push_back(p);
      if (p < 0) start_touches_.push_back(k);
    }
  }

  bool Standable(StandPlace s) const {
    if (s.floor < 2 || s.floor > kRows || s.col < 0 || s.col >= kCols) return false;
    const double x = s.col * kCellSize + 16, y = StandY(s.floor);
    auto open = [&](double py) {
      const int a = cells_.AttrAt(x, py);
      return !IsWall(a) && a != AttrHazard;
    };
    return IsFloor(cells_.AttrAt(x, y + kFeetDY)) && open(y + kWallLowDY) &&
           open(y + kWallHighDY) && open(y + kHeadDY);
  }

  // The place's index, new ones queued; -1 off the map.
  int Push(StandPlace s) {
    if (s.floor < 1 || s.floor > kRows || s.col < 0 || s.col >= kCols) return -1;
    int& i = out_.index[static_cast<size_t>(s.floor * kCols + s.col)];
    if (i >= 0) return i;
    i = static_cast<int>(out_.places.size());
    out_.places.push_back(s);
    out_.ways.emplace_back();
    // Touches made during the opening fall had no place to belong to, so the first place takes
    // them over.
    if (out_.start < 0 && !start_touches_.empty())
      for (size_t k : start_touches_) out_.touching[k].push_back(i);
    // The hero may stand anywhere in the column, so its box is swept across the full cell: column
    // 10 covers x 308 to 364.
    const double x0 = s.col * kCellSize;
    Touch(i, x0, x0 + kCellSize, StandY(s.floor));
    queue_.push_back(i);
    return i;
  }

  void Way(int from, int to) {
    if (to < 0 || to == from) return;
    auto& w = out_.ways[static_cast<size_t>(from)];
    if (std::find(w.begin(), w.end(), to) == w.end()) w.push_back(to);
  }

  void Expand(int p) {
    // A copy, because Push grows the places list and would leave a reference dangling.
    const StandPlace s = out_.places[static_cast<size_t>(p)];
    for (int dc : {-1, 1})
      if (Standable({s.floor, s.col + dc})) Way(p, Push({s.floor, s.col + dc}));
    // The link is read from the cell just above the floor. Each cell with the same number leads to
    // the floor below it; Way drops the link back to this place.
    if (s.floor - 1 < kRows)
      if (const int n = cells_.link[PlayCells::Index(s.floor - 1, s.col)]; n > 0)
        for (const Cell& c : links_[n]) Way(p, Push({c.row + 1, c.col}));
    for (const Jump& j : Jumps()) {
      if (j.run_up && !Standable({s.floor, s.col - j.dir})) continue;
      Fly(p, s, j);
      if (stop_ && found_) return;
    }
  }

  // Plays one pattern from the middle of the column. A flight that gets hurt or leaves the sides
  // adds no way, though targets touched earlier in it still count.
  void Fly(int p, StandPlace s, const Jump& j) {
    HeroBody h;
    h.x = s.col * kCellSize + 16;
    h.y = StandY(s.floor);
    h.Landed = true;
    h.XVel = j.run_up ? RunMax * j.dir : 0;
    bool airborne = false;
    for (int t = 0; t < 300; ++t) {
      HeroInput in;
      const bool steering = j.steer < 0 || t < j.steer;
      // Braking presses against the motion until the speed is 0.2 or less. One step takes off
      // 0.17, so it can't reverse the hero: from 3.3 it takes 19 steps to reach 0.07, and friction
      // does the rest.
      const bool braking = !steering && h.XVel * j.dir > 0.2;
      const int dir = steering ? j.dir : braking ? -j.dir : 0;
      in.right = dir > 0;
      in.left = dir < 0;
      in.jump = t < j.jump;
      HeroModelStep(cells_, h, in);
      if (h.hurt || h.x < 0 || h.x >= kMapWidth) return;
      Touch(p, h.x, h.x, h.y);
      if (stop_ && found_) return;
      if (!h.Landed) airborne = true;
      if (h.Landed && airborne) {
        Way(p, Push(Landing(h)));
        return;
      }
      // Still on the ground two columns on: a walk, which the walks cover.
      if (h.Landed && std::abs(Landing(h).col - s.col) >= 2) return;
    }
  }

  const PlayCells& cells_;
  const std::vector<Box>& targets_;
  bool stop_;
  HeroWays out_;
  std::deque<int> queue_;
  std::map<int, std::vector<Cell>> links_;
  std::vector<size_t> start_touches_;
  bool found_ = false;
};

}  // namespace

// Looks only at places the search has reached, so ground it never stood on is passed over. Gives
// -1 off the sides or when nothing lies below.
int HeroWays::PlaceAt(double x, double y) const {
  const int col = static_cast<int>(std::floor(x / kCellSize));
  if (col < 0 || col >= kCols) return -1;
  // The first place at or below the hero's feet.
  for (int floor = std::max(1, static_cast<int>(std::floor((y + kFeetDY - 1) / kCellSize)));
       floor <= kRows; ++floor)
    if (const int i = index[static_cast<size_t>(floor * kCols + col)]; i >= 0) return i;
  return -1;
}

// Counts the fewest ways from each place to its nearest target by searching the reversed ways from
// the targets at once; -1 means no route. Targets must be real place indices, so a -1 from PlaceAt
// has to be left out. Repeats do no harm.
std::vector<int> HeroWays::HopsTo(const std::vector<int>& targets) const {
  std::vector<std::vector<int>> back(places.size());
  for (size_t p = 0; p < ways.size(); ++p)
    for (int q : ways[p]) back[static_cast<size_t>(q)].push_back(static_cast<int>(p));
  std::vector<int> hops(places.size(), -1);
  std::deque<int> queue;
  for (int t : targets)
    if (hops[static_cast<size_t>(t)] < 0) {
      hops[static_cast<size_t>(t)] = 0;
      queue.push_back(t);
    }
  while (!queue.empty()) {
    const int q = queue.front();
    queue.pop_front();
    for (int p : back[static_cast<size_t>(q)])
      if (hops[static_cast<size_t>(p)] < 0) {
        hops[static_cast<size_t>(p)] = hops[static_cast<size_t>(q)] + 1;
        queue.push_back(p);
      }
  }
  return hops;
}

HeroWays MapHeroWays(const PlayCells& cells, const HeroBody& from, const std::vector<Box>& targets,
                     bool stop_at_first_touch) {
  Mapper m(cells, targets, stop_at_first_touch);
  return m.Run(from);
}

namespace {
// The hero as it appears on the start cell.
HeroBody StartBody(Cell start) {
  HeroBody h;
  h.x = start.col * kCellSize + 16;
  h.y = start.row * kCellSize;
  h.Grav = -5;  // the hero's hop at its creation
  return h;
}
}  // namespace

HeroReach CheckHeroReach(const PlayCells& cells, Cell start, Cell exit) {
  const HeroBody h = StartBody(start);
  const double ex = exit.col * kCellSize, ey = exit.row * kCellSize;
  // The vortex box is centred on the cell's top left corner: an exit at row 5, column 10 covers x
  // 288 to 352 and y 128 to 192.
  const std::vector<Box> vortex = {
      {ex - kExitHalf, ey - kExitHalf, ex + kExitHalf, ey + kExitHalf}};
  const HeroWays ways = MapHeroWays(cells, h, vortex, true);
  HeroReach out;
  out.reaches_exit = !ways.touching[0].empty();
  double best = 0;
  for (const StandPlace& p : ways.places) {
    const double d = std::hypot(p.col * kCellSize + 16 - ex, StandY(p.floor) - ey);
    if (!out.nearest.valid() || d < best) {
      best = d;
      // The cell above the floor, where the hero's body is. As the search stops at the first
      // touch, this is the nearest of the places found until then.
      out.nearest = {p.floor - 1, p.col};
    }
  }
  return out;
}

std::vector<Cell> UnreachedCells(const PlayCells& cells, Cell start, const std::vector<Cell>& at) {
  std::vector<Box> boxes;
  for (const Cell& c : at) {
    const double x = c.col * kCellSize, y = c.row * kCellSize;
    boxes.push_back({x, y, x + kCellSize, y + kCellSize});
  }
  // The search must not stop at the first touch here, since each cell needs its own answer.
  // Results keep the order of the input.
  const HeroWays ways = MapHeroWays(cells, StartBody(start), boxes, false);
  std::vector<Cell> out;
  for (size_t k = 0; k < at.size(); ++k)
    if (ways.touching[k].empty()) out.push_back(at[k]);
  return out;
}

}  // namespace levelcheck
