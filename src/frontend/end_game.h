#pragma once
// The end-of-game show: fireworks over the podium of the eight characters,
// then the main menu.
//
// Stand-in until the screen lands: it does what the rest of the game relies
// on (the star totals, the level back to 1, the main menu after 2000 steps) and draws only a
// caption.
#include "runtime/core/instance.h"

class EndGameScreens : public rt::Kind<EndGameScreens> {
 public:
  static constexpr const char* kName = "EndGameScreens";
  void Create() override;
  void Step() override;
  void Draw() override;

 private:
  int steps_ = 0;
};
