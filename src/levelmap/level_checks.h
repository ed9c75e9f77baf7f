#pragma once
// The play checks of a football level, run by the level compiler on the
// cells as the loaded level will hold them: the ball's route from where it
// appears into a goal mouth, inside a closed play area, and the hero's reach
// from the start to the exit, with the hero's own running and jumping.
// Plain C++, no runtime: the hero model repeats the numbers of the hero's
// movement, and a test holds the two together.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "levelmap/cell_code.h"

namespace levelcheck {

struct Cell {
  int row = -1, col = -1;
  bool valid() const { return row >= 0; }
};

// One value per map cell, row by row.
struct PlayCells {
  PlayCells();
  std::vector<uint8_t> attr;   // attribute code as loaded (start and exit 0)
  std::vector<uint8_t> water;  // 1 where the hero wades
  std::vector<int> link;       // a link number of the source; 0 none
  static size_t Index(int row, int col) {
    return static_cast<size_t>(levelfile::kCols * row + col);
  }
  // The attribute under a pixel point, as the game's raw query answers it
  // (above the map empty, below it solid, beside it empty).
  int AttrAt(double x, double y) const;
};

// The rows and columns a source fills, inclusive.
struct Area {
  int row0 = 0, col0 = 0, row1 = -1, col1 = -1;
  bool Holds(Cell c) const {
    return c.row >= row0 && c.row <= row1 && c.col >= col0 && c.col <= col1;
  }
};

// The ball's flood from its start cell through the cells it does not bounce
// off. mouth_cells are the cells a goal mouth catches it in.
struct BallRoute {
  bool reaches_goal = false;
  // Where the ball can get out: on its way to the map's top or side edge, the
  // last cell inside the source's area (invalid: the play area is closed).
  Cell escape;
};
BallRoute CheckBallRoute(const PlayCells& cells, Cell start, const std::vector<Cell>& mouth_cells,
                         const Area& area);

// The hero model, one step.
struct HeroInput {
  bool left = false, right = false, jump = false;
};
struct HeroBody {
  double x = 0, y = 0, XVel = 0, Grav = 0;
  bool Landed = false;
  double MyRotation = 0, MyRotationspeed = 0;
  bool hurt = false;  // touched a hazard cell
};
void HeroModelStep(const PlayCells& cells, HeroBody& hero, HeroInput in);

// A room-pixel rectangle the hero's box can touch.
struct Box {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// A place to stand: the floor row under the feet (kRows: the map's bottom
// edge) and the column.
struct StandPlace {
  int floor = 0, col = 0;
};

// The places the hero can stand and the ways between them (walks, falls,
// jumps, link cells: a lift or spring ride the model cannot see), as the
// hero finds them from one place.
struct HeroWays {
  std::vector<StandPlace> places;
  std::vector<std::vector<int>> ways;  // from each place, the places it leads to
  std::vector<int> index;              // floor * kCols + col: the place, -1 none
  int start = -1;                      // where the hero first stood
  // Per target box, the places from which the hero touches it (standing
  // there, walking across it or in a jump from it).
  std::vector<std::vector<int>> touching;
  // The place a hero at (x, y) stands on or falls onto; -1 none known.
  int PlaceAt(double x, double y) const;
  // Per place, the ways to go to reach one of the targets; -1: none.
  std::vector<int> HopsTo(const std::vector<int>& targets) const;
};
HeroWays MapHeroWays(const PlayCells& cells, const HeroBody& from, const std::vector<Box>& targets,
                     bool stop_at_first_touch);

// From the start cell (with the hero's hop at its creation) until the hero
// touches the exit vortex.
struct HeroReach {
  bool reaches_exit = false;
  Cell nearest;  // where the hero stood nearest the exit
};
HeroReach CheckHeroReach(const PlayCells& cells, Cell start, Cell exit);

// Of the given cells (pickups), those the hero cannot touch from the start.
std::vector<Cell> UnreachedCells(const PlayCells& cells, Cell start, const std::vector<Cell>& at);

}  // namespace levelcheck
