#pragma once
// The boot object placed in the first room, and the boot room's script.
#include <array>

#include "runtime/core/instance.h"

// Boot object: its Create runs start-up and sends the game to the title room.
// The room changes before it could step or draw, so in the game it does
// neither. Were it to stay in its room, its Step and Draw would run the paged
// front end (frontend/paged_front_end.h, through StateHooks) on the fields
// below.
class Obj_FrontEnd : public rt::Kind<Obj_FrontEnd> {
 public:
  static constexpr const char* kName = "Obj_FrontEnd";
  void Create() override;
  void Step() override;
  void Draw() override;

  // The pages: which one shows, the animation phase, each row's slide-in
  // phase, the selection bar, the input of this step and the leaping
  // dinosaur behind the rows.
  double PiTimer = 0, PageScreen = 0;
  std::array<double, 10> MenuY{};
  double MenuBar = 0, MenuBarTarget = 0, MenuBarMax = 210;
  double canpress = 0, pressed = 0, MyMouseY = -1, selected = 0;
  double DinoJumpGrav = 0, DinoJumpX = 0, DinoJumpY = 1000, DinoJumpRot = 0, DinoJumpDirection = 1;
  // The window's size once start-up set it (the pages' display lines).
  int StartWindowW = 0, StartWindowH = 0;
};

// Creation script of the boot room.
void BootLoader();
void BootSequenceScript();
