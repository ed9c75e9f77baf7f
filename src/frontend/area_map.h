#pragma once
// The one-row area map of room MapScreen, which the boot pages' world list
// enters, and the level-complete stub. Neither is reached in the game: the
// live level map is FrontEnd_MapScreen.
#include "runtime/core/instance.h"

// The area's ten levels as a row of boxes joined by passages, a marker that
// walks from box to box over the levels opened so far, the goal and best
// score of the level under the marker, and the level started through the
// loading room. It reads the main set's tables whatever set is in force.
class obj_MAPSCREEN : public rt::Kind<obj_MAPSCREEN> {
 public:
  static constexpr const char* kName = "obj_MAPSCREEN";
  static constexpr int kBoxes = 10;
  void Create() override;
  void Step() override;
  void Draw() override;
  void PostDraw() override;

  double base = 1;          // the area's first level; box b is level base + b
  double LittleMister = 0;  // the marker, 100 px a box
  double TargetBox = 0;     // where the marker walks to, in the same units
  double FrameCounter = 0;
  double PlrFrame = 0;  // the marker's frame, six of four steps each

  // The marker stands on a box (it is not walking).
  bool Rests() const;
  // Box b can be walked to: the first one, or one whose level before it has
  // a best score.
  bool BoxOpen(int b) const;
};

// Moves on to the next level in its first step: LevelToLoad + 1, held inside
// the set's levels, and the loading room.
class Obj_LevelComplete : public rt::Kind<Obj_LevelComplete> {
 public:
  static constexpr const char* kName = "Obj_LevelComplete";
  void Step() override;
  void Draw() override {}
};
