#pragma once
// The boot object placed in the first room, and the boot room's script.
#include "runtime/core/instance.h"

// Boot object: its Create runs start-up and sends the game to the title room.
// The room changes before it could step or draw, so it does neither.
class Obj_FrontEnd : public rt::Kind<Obj_FrontEnd> {
 public:
  static constexpr const char* kName = "Obj_FrontEnd";
  void Create() override;
  void Draw() override {}
};

// Creation script of the boot room.
void BootLoader();
void BootSequenceScript();
