#pragma once
// The level-complete tally: the end-of-level screen that counts the score,
// rates the stars, saves and returns to the level map.
//
// Stand-in until the family lands: the kind exists, so the pause and display
// checks that look for a running tally can name it. Nothing makes it yet (the
// level rules do, once they land) and it draws nothing.
#include "runtime/core/instance.h"

class LEVEL_COMPLETE_MASTER : public rt::Kind<LEVEL_COMPLETE_MASTER> {
 public:
  static constexpr const char* kName = "LEVEL_COMPLETE_MASTER";
  void Draw() override {}
};
