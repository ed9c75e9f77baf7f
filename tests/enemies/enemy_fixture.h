#pragma once
// A small level for the enemies: a floor whose top is at y 320 (row 10),
// with a hero, a ball and enemies placed by their kinds, and what the sound
// gate tells of a sound.
#include <string>
#include <vector>

#include "harness/harness.h"
#include "play/football.h"
#include "play/player.h"
#include "play/player_fixture.h"
#include "runtime/core/world.h"
#include "state/global_state.h"

namespace enemy_test {

inline constexpr double kFloorTop = 320;
inline constexpr int kFloorRow = 10;

// Rows 0-9 open, row 10 solid (unless the rows say otherwise).
inline std::vector<std::string> FloorRows(std::vector<std::string> above = {}) {
  std::vector<std::string> rows(static_cast<size_t>(kFloorRow), "");
  for (size_t i = 0; i < above.size() && i < rows.size(); ++i)
    rows[rows.size() - above.size() + i] = above[i];
  rows.push_back(std::string(120, '#'));
  return rows;
}

class EnemyWorld {
 public:
  explicit EnemyWorld(const std::vector<std::string>& rows = FloorRows()) {
    hero_test::PaintLevel(rows);
    G().PlayerEnergy = 100;
    h.clock().Advance(1'000'000);  // past the start of the sound gate
  }
  // The hero standing on the floor at x, or with his feet at feet_y.
  Player* StandingHero(double x) {
    return hero = hero_test::PlaceHero(h, x, hero_test::StandingY(kFloorTop));
  }
  Player* HeroAt(double x, double y, double grav) {
    hero = hero_test::PlaceHero(h, x, y);
    hero->Grav = grav;
    hero->Landed = 0;
    return hero;
  }
  // The ball at (x, y), moving sideways at xvel. Its own step runs too, so a
  // test keeps it clear of cells (its ring probes 14 px round it) and of the
  // hero, who would kick it.
  Obj_Football* Ball(double x, double y, double xvel) {
    auto* b = rt::W().Create<Obj_Football>(x, y);
    b->XVel = xvel;
    b->YVel = 0;
    return b;
  }
  // An enemy made as the level load makes it: at the point, its Create run.
  template <typename T>
  T* Make(double x, double y) {
    return rt::W().Create<T>(x, y);
  }
  template <typename T>
  int Count() const {
    return rt::W().Count<T>();
  }
  static double SoundStamp(int id) { return G().SoundEffectsGate[static_cast<size_t>(id)]; }
  // Runs n steps and tells whether the sound played in them.
  bool RunPlays(int id, int n = 1) {
    const double before = SoundStamp(id);
    h.Run(n);
    return SoundStamp(id) != before;
  }

  testing_support::Harness h;
  Player* hero = nullptr;
};

}  // namespace enemy_test
