#pragma once
// The exit vortex that ends a level, the hidden mini mollusk with its growing
// picture, and the giant mollusk that opens an exit of its own.
//
// The vortex exists only once the level's goal is met (the level rules make
// it) or the giant mollusk opens it; its existence is the signal that the exit
// is open. The hero's touch starts the completion sequence and a looping
// swirl that the vortex owns: the loop stops when the vortex ends with the
// level room, however the level is left.
#include "play/player.h"
#include "runtime/core/instance.h"
#include "state/global_state.h"

class EXIT_LevelExit : public rt::Kind<EXIT_LevelExit> {
 public:
  static constexpr const char* kName = "EXIT_LevelExit";
  ~EXIT_LevelExit() override;
  void Create() override;
  void Step() override;
  void Draw() override;
  static void Collisions(rt::CollisionList<EXIT_LevelExit>& c) {
    c.With(&EXIT_LevelExit::OnPlayer);
  }
  void OnPlayer(Player& player);

  double FrameCounter = 0;  // steps since creation; turns the layers
  double PulsePi = 0;       // the centre is drawn at scale sin(PulsePi)
  Handle SwirlLoop = -1;    // the looping swirl started by the hero's touch
};

// A hidden collectible: the game remembers per level whether it was found.
class Obj_MiniMollusk : public rt::Kind<Obj_MiniMollusk> {
 public:
  static constexpr const char* kName = "Obj_MiniMollusk";
  void Create() override;
  void Step() override;
  void Draw() override;
  static void Collisions(rt::CollisionList<Obj_MiniMollusk>& c) {
    c.With(&Obj_MiniMollusk::OnPlayer);
  }
  void OnPlayer(Player& player);

  double FrameCounter = 0;
};

// The mini mollusk's picture, growing and fading where it was taken.
class EffectGiantMollusk : public rt::Kind<EffectGiantMollusk> {
 public:
  static constexpr const char* kName = "EffectGiantMollusk";
  void Create() override;
  void Step() override;
  void Draw() override;

  double ScaleSize = 0.4;
};

// The giant mollusk: breathes until touched, pays a large super bonus at the
// touch and opens an exit above it and to its left 199 steps later.
class GIANTENDGAMEMOLLUSK : public rt::Kind<GIANTENDGAMEMOLLUSK> {
 public:
  static constexpr const char* kName = "GIANTENDGAMEMOLLUSK";
  void Create() override;
  void Step() override;
  void Draw() override;
  static void Collisions(rt::CollisionList<GIANTENDGAMEMOLLUSK>& c) {
    c.With(&GIANTENDGAMEMOLLUSK::OnPlayer);
  }
  void OnPlayer(Player& player);

  double PlayerHasntTouchedYet = 0;  // 0 untouched; then the steps since the touch + 1
  double FrameCounter = 0;
  double PiCounter = 0;  // breathing phase, 0 to pi
};

// The point of the giant mollusk's exit, from the corner of its cell.
inline constexpr double kMolluskExitDX = -62, kMolluskExitDY = -130;
