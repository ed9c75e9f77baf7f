// The least of the enemy and hazard kinds, until the enemies land: the kinds
// exist by name so they can be created and followed. None moves or hurts yet.
#include "runtime/core/world.h"

namespace {

#define PLAIN_KIND(Name)                        \
  class Name : public rt::Kind<Name> {          \
   public:                                      \
    static constexpr const char* kName = #Name; \
    void Draw() override {}                     \
  };                                            \
  RT_REGISTER_KIND(Name)

// The kinds that the level load places have their stand-ins next to the
// placement tables' fields (placed_standins.cpp); these are the ones that
// enemies make of their own or that the positional sound follows.

PLAIN_KIND(Enemy_BigAxe);  // the pendulum's blade
PLAIN_KIND(Enemy_LIttleRollingRock);
PLAIN_KIND(Zombie_SpitPlantWeapon);
PLAIN_KIND(Zombie_PodSwarmer);
PLAIN_KIND(Zombie_Cubebomb);
PLAIN_KIND(ZombieWalker);

}  // namespace
