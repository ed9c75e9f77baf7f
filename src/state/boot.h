#pragma once
// The boot object placed in the first room, and the boot room's script.
#include <functional>

#include "runtime/core/instance.h"

// Boot object: its Create runs start-up and sends the game to the title room.
class Obj_FrontEnd : public rt::Kind<Obj_FrontEnd> {
 public:
  static constexpr const char* kName = "Obj_FrontEnd";
  void Create() override;
  void Step() override;
  void Draw() override;

  // Fields of the retired paged front end that this object once drove.
  double FrontEndTimer = 0, PiTimer = 0, PageScreen = 0;
  double MenuY[10] = {};
  double DinoJumpGrav = 0, DinoJumpX = 0, DinoJumpY = 1000, DinoJumpRot = 0, DinoJumpDirection = 1;
  double MenuBar = 0, MenuBarTarget = 0, MenuBarMax = 210;
  double pressed = 0, MyMouseY = -1, selected = 0, canpress = 0;

  // The paged front end's step and draw, if one is installed; the boot room
  // changes before either could run, so nothing reaches them today.
  static std::function<void(Obj_FrontEnd&)>& PagedStep();
  static std::function<void(Obj_FrontEnd&)>& PagedDraw();
};

// Creation script of the boot room.
void BootLoader();
void BootSequenceScript();
