#pragma once
// The checkpoint, the trunk and tube props and the hint arrows.
#include "play/player.h"
#include "runtime/core/instance.h"

// A checkpoint: touching it makes it the hero's restart point; the spot
// touched last sparkles, the others stand grey. It collides at its position
// and draws 32 px lower.
class Zombie_memorySpot : public rt::Kind<Zombie_memorySpot> {
 public:
  static constexpr const char* kName = "Zombie_memorySpot";
  void Create() override;
  void Step() override;
  void Draw() override;
  static void Collisions(rt::CollisionList<Zombie_memorySpot>& c) {
    c.With(&Zombie_memorySpot::OnPlayer);
  }
  void OnPlayer(Player& hero);

  double FrameCounter = 0;  // steps since creation
  double itsme = 0;         // 1 for the active spot
};

// The strip of decoration images a prop draws one frame of.
enum class FixStrip { Trunk, Tube };

void FixSetup(rt::Instance& self, double& fix_frame, FixStrip strip);
void FixDraw(const rt::Instance& self, double fix_frame, FixStrip strip);

template <typename T>
class PropFix : public rt::Kind<T> {
 public:
  void Create() override { FixSetup(*this, FixFrame, T::kStrip); }
  void Draw() override { FixDraw(*this, FixFrame, T::kStrip); }

  double FixFrame = 0;  // set by the level load
};

class TrunkFix : public PropFix<TrunkFix> {
 public:
  static constexpr const char* kName = "TrunkFix";
  static constexpr FixStrip kStrip = FixStrip::Trunk;
};
class TubeFix : public PropFix<TubeFix> {
 public:
  static constexpr const char* kName = "TubeFix";
  static constexpr FixStrip kStrip = FixStrip::Tube;
};

// A hint arrow that fades in as the hero comes near and rocks about its
// angle; the runtime draws it.
class HelperArrow : public rt::Kind<HelperArrow> {
 public:
  static constexpr const char* kName = "HelperArrow";
  void Create() override;
  void Step() override;

  double PointerAngle = 0;  // degrees clockwise from pointing right; set by the level load
  double Visibility = 0;    // 0 to 1
  double w = 0;             // rocking phase, radians
};
