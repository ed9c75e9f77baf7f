#include "state/boot.h"

#include "runtime/core/world.h"
#include "runtime/log.h"
#include "runtime/os/platform.h"
#include "state/global_define.h"
#include "state/room_names.h"
#include "state/runtime_settings.h"

RT_REGISTER_KIND(Obj_FrontEnd);

void Obj_FrontEnd::Create() {
  GlobalDefine();  // before any other game code
  rt::Log(">>> READING INI FILE <<<");
  if (rt::IsDesktopPlatform(rt::Platform())) ResetDisplay(/*antialias=*/false, /*vsync=*/true);
  rt::W().GotoRoom(Rooms::NEW_wibRoom);
}

void BootLoader() { BootSequenceScript(); }

void BootSequenceScript() {
  rt::Log("--- Boot Sequence Script ---");
  rt::Log("----------------------------");
}
