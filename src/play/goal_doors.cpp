#include "play/goal_doors.h"

#include <array>
#include <cmath>

#include "runtime/log.h"
#include "runtime/random.h"
#include "runtime/real.h"
#include "sprite_ids.h"
#include "state/audio.h"
#include "state/global_state.h"

namespace {

// One pickup colour or class: taken and in the level.
struct DoorCounter {
  double GlobalState::*collected;
  double GlobalState::*total;
};

struct DoorRow {
  rt::SpriteId sprite;
  std::array<DoorCounter, 3> counters;
  size_t count;
  const char* open_line;
};

constexpr DoorRow kDoors[] = {
    {spr::Spr_GodDoor_Gems,
     {{{&GlobalState::PlayerGreenGems, &GlobalState::TotalGreenGems},
       {&GlobalState::PlayerBlueGems, &GlobalState::TotalBlueGems},
       {&GlobalState::PlayerRedGems, &GlobalState::TotalRedGems}}},
     3,
     "GEMS DOOR OPEN"},
    {spr::Spr_GodDoor_Treasure,
     {{{&GlobalState::PlayerChests, &GlobalState::TotalChests}}},
     1,
     "TREASURE DOOR OPEN"},
    {spr::Spr_GodDoor_Coins,
     {{{&GlobalState::PlayerCoins, &GlobalState::TotalCoins}}},
     1,
     "COIN DOOR OPEN"},
    {spr::Spr_GodDoor_Food,
     {{{&GlobalState::PlayerFood, &GlobalState::TotalFood}}},
     1,
     "FOOD DOOR OPEN"},
};

const DoorRow& Row(DoorClass cls) { return kDoors[static_cast<size_t>(cls)]; }

constexpr double kFullWidth = 0.6;  // x scale of a door with nothing taken
constexpr double kFrameRate = 0.2;  // frames per step
constexpr double kFrameWrap = 7;    // frames 0 to 6; the count shows 7 once as it wraps

}  // namespace

void GoalDoorSetup(rt::Instance& self, double& frame_count, DoorClass cls) {
  self.sprite_index = Row(cls).sprite;
  self.image_xscale = kFullWidth;
  frame_count = 0;
}

void GoalDoorStep(rt::Instance& self, double& frame_count, DoorClass cls) {
  self.image_alpha = 0.5 + rt::random(32) / 64;  // the flicker
  frame_count += kFrameRate;
  // Within rounding: fifths summed step by step fall just short of whole numbers.
  self.image_index = std::floor(frame_count + rt::kRealEpsilon);
  if (rt::Ge(frame_count, kFrameWrap)) frame_count = 0;

  const DoorRow& row = Row(cls);
  const GlobalState& g = G();
  double collected = 0, total = 0;
  bool open = true;
  for (size_t i = 0; i < row.count; ++i) {
    const double c = g.*row.counters[i].collected, t = g.*row.counters[i].total;
    collected += c;
    total += t;
    open = open && rt::Eq(c, t);
  }
  // The lethal width narrows with the drawing.
  if (total > 0) self.image_xscale = kFullWidth * (1 - collected / total);
  if (!open) return;
  PlaySFX(Sfx::DoorsOpen);
  rt::Log(row.open_line);
  self.Destroy();
}

RT_REGISTER_KIND(Enemy_GodDoor_Gems);
RT_REGISTER_KIND(Enemy_GodDoor_Treasure);
RT_REGISTER_KIND(Enemy_GodDoor_Coins);
RT_REGISTER_KIND(Enemy_GodDoor_Food);
