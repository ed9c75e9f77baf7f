#pragma once
// A hero standing on a floor (top at y 320) of a level of a chosen goal kind,
// with pickups made next to it, and what the sound gate tells of a sound.
#include <string>

#include "harness/harness.h"
#include "play/player.h"
#include "play/player_fixture.h"
#include "runtime/core/world.h"
#include "state/global_state.h"

namespace pickup_test {

inline constexpr double kFloorTop = 320;
inline constexpr double kLevel = 12;  // any level number; its goal kind is set per test

class PickupWorld {
 public:
  explicit PickupWorld(int level_type = GemsLevel) {
    hero_test::PaintLevel({"", "", "", "", "", "", "", "", "", "", std::string(120, '#')});
    G().LevelToLoad = kLevel;
    G().LevelTypes[static_cast<size_t>(kLevel)] = level_type;
    h.clock().Advance(1'000'000);  // past the start of the sound gate
  }
  // The hero standing with its feet on the floor at x.
  Player* Hero(double x) {
    hero = hero_test::PlaceHero(h, x, hero_test::StandingY(kFloorTop));
    return hero;
  }
  // Stamp of the sound's last play; compare before and after a step.
  static double SoundStamp(int id) { return G().SoundEffectsGate[static_cast<size_t>(id)]; }
  // Runs one step and tells whether the sound played in it.
  bool StepPlays(int id) {
    const double before = SoundStamp(id);
    h.Run(1);
    return SoundStamp(id) != before;
  }
  template <typename T>
  int Count() const {
    return rt::W().Count<T>();
  }

  testing_support::Harness h;
  Player* hero = nullptr;
};

}  // namespace pickup_test
