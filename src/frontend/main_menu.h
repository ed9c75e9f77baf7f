#pragma once
// The main menu: Exit, Audio, Play, Info and Language over a drifting
// backdrop, on the menu cursor grid.
//
// Stand-in until the screen lands: it does what the rest of the game relies
// on (Play opens the level map, Escape quits, the leaderboard answers) and draws only a caption.
#include "runtime/core/instance.h"

class FrontEnd_MainMenu : public rt::Kind<FrontEnd_MainMenu> {
 public:
  static constexpr const char* kName = "FrontEnd_MainMenu";
  void Step() override;
  void Draw() override;
  void AsyncStore(const rt::AsyncEvent& e) override;
};
