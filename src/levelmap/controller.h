#pragma once
// The level controller: one per level room, running the level-wide services
// each step in a fixed order, easing the view from a close start to the full
// playing size, easing the heart figure, counting the message timer down and
// drawing the in-level display.
#include "runtime/core/instance.h"
#include "runtime/core/world.h"

class GeneralProcessObject : public rt::Kind<GeneralProcessObject> {
 public:
  static constexpr const char* kName = "GeneralProcessObject";
  void Create() override;
  void Step() override;
  void Draw() override;

  double W_val = 700, H_val = 400;
  double Ease = 0;  // radians, 0 to pi
  double FrameCounter = 0;
  double HeartRender = 0;
  double FindExit = 0;
  // What the completion sequence froze when the tally came; a pause menu
  // opened over the tally freezes and wakes only what is still awake.
  rt::FrozenSet CompletionFrozen;
};

// The view size of an ease phase on the current platform.
void ViewEaseSize(double ease, double& w, double& h);
