#pragma once
// The loading screen between the map (or a restart) and the level: the
// area's loading picture with the level's pin, the goal's help lines (main
// set), the total of best scores, a fade in from black over 20 drawn frames,
// then the level room.
#include "runtime/core/instance.h"

class Obj_Loading : public rt::Kind<Obj_Loading> {
 public:
  static constexpr const char* kName = "Obj_Loading";
  void Create() override;
  void Step() override;
  void Draw() override;

  double FrontEndTimer = 0;  // frames drawn; counted at the start of every Draw
};

// The first of the seven help texts for a goal kind (LevelType).
int LoadingHelpText(int level_type);
