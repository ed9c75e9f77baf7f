#pragma once
// The two springs, which throw the hero high with a somersault, and the
// invisible platform, a one-cell floor only while the hero touches it.
#include "play/player.h"
#include "runtime/core/instance.h"

// The launch count both springs keep.
struct SpringRecord {
  double TouchMode = 0;              // 0 ready; 1 in the 24 steps after a launch
  double CurrentAnimationFrame = 0;  // steps since the launch
};

// The plain spring: launches a hero whose feet pass its top 10 px, standing,
// falling or rising.
class SPRING_BOUNCY : public rt::Kind<SPRING_BOUNCY>, public SpringRecord {
 public:
  static constexpr const char* kName = "SPRING_BOUNCY";
  void Create() override;
  void Step() override;
  void Draw() override;
  static void Collisions(rt::CollisionList<SPRING_BOUNCY>& c) { c.With(&SPRING_BOUNCY::OnPlayer); }
  void OnPlayer(Player& hero);
};

// The spring under a shaft of rising arrows: launches a hero falling into its
// 50-px window, shows its arrows while the hero or the ball is near. The
// ball's own collision with it throws the ball; the spring only offers its box.
class SPRING_BOUNCY_LIGHTSHAFT : public rt::Kind<SPRING_BOUNCY_LIGHTSHAFT>, public SpringRecord {
 public:
  static constexpr const char* kName = "SPRING_BOUNCY_LIGHTSHAFT";
  void Create() override;
  void Step() override;
  void Draw() override;
  static void Collisions(rt::CollisionList<SPRING_BOUNCY_LIGHTSHAFT>& c) {
    c.With(&SPRING_BOUNCY_LIGHTSHAFT::OnPlayer);
  }
  void OnPlayer(Player& hero);

  double PlayerNear = 0;  // 0 to 30: up while the hero or the ball is within 100 px
  double ArrowRush = 0;   // 0 to 31; an arrow may rise when it wraps
};

// A one-cell floor, invisible until stood on. The hero's floor test sees its
// cell as the last step's touch left it: the hero steps before the platform.
class MagicInvisiblePlatform : public rt::Kind<MagicInvisiblePlatform> {
 public:
  static constexpr const char* kName = "MagicInvisiblePlatform";
  void Create() override;
  void Step() override;
  void Draw() override;
  static void Collisions(rt::CollisionList<MagicInvisiblePlatform>& c) {
    c.With(&MagicInvisiblePlatform::OnPlayer);
  }
  void OnPlayer(Player& hero);

  double alpha_boof = 0;      // visibility 0 to 1
  double AnimationFrame = 0;  // 0 to 7.5 in steps of 0.5
};
