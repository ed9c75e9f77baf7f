#pragma once
// A hero on a small ASCII level written straight into the grids.
//   #  solid          P  player-only solid   =  platform
//   C  checkpoint     H  hazard              ~  water body   w  water surface
// Row 0 of the picture lands on map row `row0`, column 0 on map column 0.
#include <string>
#include <vector>

#include "harness/harness.h"
#include "levelmap/attr_codes.h"
#include "play/player.h"
#include "runtime/input/input.h"
#include "runtime/input/keys.h"
#include "state/global_state.h"

namespace hero_test {

inline void PaintLevel(const std::vector<std::string>& rows, int row0 = 0) {
  GlobalState& g = G();
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < rows[r].size(); ++c) {
      auto& attr = g.AttrArray[static_cast<size_t>(row0) + r][c];
      auto& anim = g.AnimArray[static_cast<size_t>(row0) + r][c];
      switch (rows[r][c]) {
        case '#':
          attr = AttrSolid;
          break;
        case 'P':
          attr = AttrPlayerSolid;
          break;
        case '=':
          attr = AttrPlatform;
          break;
        case 'C':
          attr = AttrCheckpoint;
          break;
        case 'H':
          attr = AttrHazard;
          break;
        case '~':
          anim = 88 + 1;
          break;  // anim value = type + 1
        case 'w':
          anim = 96 + 1;
          break;
        default:
          break;
      }
    }
}

// The y of a hero standing on a floor whose top is at floor_top.
inline double StandingY(double floor_top) { return floor_top - 32 - 0.001; }

// A hero standing still at (x, y): the entry hop already over.
inline Player* PlaceHero(testing_support::Harness& h, double x, double y) {
  Player* p = h.world().Create<Player>(x, y);
  p->Grav = 0;
  p->Landed = 1;
  p->LastGround = y;
  return p;
}

inline rt::InputSnapshot Keys(std::initializer_list<int> held) {
  rt::InputSnapshot in;
  for (int k : held) in.Hold(k);
  return in;
}
inline const rt::InputSnapshot kNone{};
inline rt::InputSnapshot Right() { return Keys({rt::KeyRight}); }
inline rt::InputSnapshot Left() { return Keys({rt::KeyLeft}); }
inline rt::InputSnapshot Jump() { return Keys({rt::KeySpace}); }

}  // namespace hero_test
