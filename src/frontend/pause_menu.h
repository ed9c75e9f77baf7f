#pragma once
// The in-level pause menu (Restart, Continue, Quit) and the hold screen that
// shows while the game comes back from a suspend.
//
// Stand-in pause menu until the screen lands: it freezes the level and its
// music, and Continue (Escape, Return, Space or jump, once it has settled)
// wakes what it froze; it draws only a caption. The hold screen shows its
// texts for three steps, marks the graphics for a rebuild and wakes the level.
#include "runtime/core/world.h"

class NEW_PAUSEMENU : public rt::Kind<NEW_PAUSEMENU> {
 public:
  static constexpr const char* kName = "NEW_PAUSEMENU";
  void Create() override;
  void Step() override;
  void Draw() override;

 private:
  rt::FrozenSet frozen_;
  int steps_ = 0;
};

class PauseMenu : public rt::Kind<PauseMenu> {
 public:
  static constexpr const char* kName = "PauseMenu";
  void Step() override;
  void Draw() override;

 private:
  int steps_ = 0;
};
