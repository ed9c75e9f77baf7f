#pragma once
// The level map screen: one area's ten level buttons with their stars, the
// area steps, the character or kit button and the way home; and its drawing.
//
// Stand-in until the screen lands: it does what the rest of the game relies
// on (the world-cup stat, the leaderboard total, the map tune, Return starts the level, Escape goes
// home) and draws only a caption.
#include "runtime/core/instance.h"

class FrontEnd_MapScreen : public rt::Kind<FrontEnd_MapScreen> {
 public:
  static constexpr const char* kName = "FrontEnd_MapScreen";
  void Create() override;
  void Step() override;
  void Draw() override;
  void AsyncStore(const rt::AsyncEvent& e) override;
};
