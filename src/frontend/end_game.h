#pragma once
// The end-of-game show: 2000 steps of fireworks over the last area's
// backdrop while the eight characters hop on a podium around the trophy cup,
// with each area's stars on the podium's steps and the total of best scores
// above; then the main menu. Nothing the player presses shortens it.
#include "runtime/core/instance.h"
#include "runtime/video/sprite.h"

class EndGameScreens : public rt::Kind<EndGameScreens> {
 public:
  static constexpr const char* kName = "EndGameScreens";
  void Create() override;
  void Step() override;
  void Draw() override;

  double FrameCount = 0;  // steps since creation
  double aspect_ratio = 0;
};

// The podium with the stars of each area and the score total; it places the
// figures and the cup.
class EndPodium : public rt::Kind<EndPodium> {
 public:
  static constexpr const char* kName = "EndPodium";
  void Create() override;
  void Draw() override;
};

// One character hopping on the podium.
class JumpyPlayer : public rt::Kind<JumpyPlayer> {
 public:
  static constexpr const char* kName = "JumpyPlayer";
  void Create() override;
  void Step() override;

  rt::SpriteId TheSprite = 0;  // the creator sets the skin's character sprite
  double YStart = 0;           // the standing line
  double FrameTime = 0;        // steps until the next jump
  double Grav = 0;             // vertical speed, positive downward
  double Jumped = 0;           // 1 while in the air
  double FrameCount = 0;
};

// The trophy that drops onto the podium; its frame grades the star total.
class FINAL_CUP : public rt::Kind<FINAL_CUP> {
 public:
  static constexpr const char* kName = "FINAL_CUP";
  void Create() override;
  void Step() override;

  double Grav = 0;
};
