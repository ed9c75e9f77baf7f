#pragma once
// The character select: the eight skins, opened by stars, on the menu cursor
// grid.
//
// Stand-in until the screen lands: it does what the rest of the game relies
// on (skins open by stars, Escape or Return goes back to the map) and draws only a caption.
#include "runtime/core/instance.h"

class FrontEnd_CharacterSelect : public rt::Kind<FrontEnd_CharacterSelect> {
 public:
  static constexpr const char* kName = "FrontEnd_CharacterSelect";
  void Create() override;
  void Step() override;
  void Draw() override;
};
