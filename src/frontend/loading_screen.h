#pragma once
// The loading screen between the map (or a restart) and the level: the
// area's loading picture with the level's pin, fading in over 20 frames.
//
// Stand-in until the screen lands: it does what the rest of the game relies
// on (the level goal table, the level room after 20 drawn frames) and draws only a caption.
#include "runtime/core/instance.h"

class Obj_Loading : public rt::Kind<Obj_Loading> {
 public:
  static constexpr const char* kName = "Obj_Loading";
  void Create() override;
  void Draw() override;

 private:
  int frames_ = 0;
};
