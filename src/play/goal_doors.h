#pragma once
// The goal doors: deadly flickering gates that narrow as one class of the
// level's pickups is taken and vanish when the last one is.
#include "play/player.h"
#include "runtime/core/instance.h"

// The pickup class a door watches.
enum class DoorClass { Gems, Treasure, Coins, Food };

void GoalDoorSetup(rt::Instance& self, double& frame_count, DoorClass cls);
// The flicker, the frame, the width; destroys the door once its class is complete.
void GoalDoorStep(rt::Instance& self, double& frame_count, DoorClass cls);

template <typename T>
class GoalDoor : public rt::Kind<T> {
 public:
  void Create() override { GoalDoorSetup(*this, FrameCount, T::kClass); }
  void Step() override { GoalDoorStep(*this, FrameCount, T::kClass); }
  static void Collisions(rt::CollisionList<T>& c) { c.template With<Player>(&GoalDoor::OnPlayer); }
  // Deadly in every step of touch, whatever the hero's immunity.
  void OnPlayer(Player&) { PlayerChangeEnergy(-200); }

  double FrameCount = 0;
};

class Enemy_GodDoor_Gems : public GoalDoor<Enemy_GodDoor_Gems> {
 public:
  static constexpr const char* kName = "Enemy_GodDoor_Gems";
  static constexpr DoorClass kClass = DoorClass::Gems;
};
class Enemy_GodDoor_Treasure : public GoalDoor<Enemy_GodDoor_Treasure> {
 public:
  static constexpr const char* kName = "Enemy_GodDoor_Treasure";
  static constexpr DoorClass kClass = DoorClass::Treasure;
};
class Enemy_GodDoor_Coins : public GoalDoor<Enemy_GodDoor_Coins> {
 public:
  static constexpr const char* kName = "Enemy_GodDoor_Coins";
  static constexpr DoorClass kClass = DoorClass::Coins;
};
class Enemy_GodDoor_Food : public GoalDoor<Enemy_GodDoor_Food> {
 public:
  static constexpr const char* kName = "Enemy_GodDoor_Food";
  static constexpr DoorClass kClass = DoorClass::Food;
};
