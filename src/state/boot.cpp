#include "state/boot.h"

#include <numbers>

#include "runtime/core/world.h"
#include "runtime/log.h"
#include "runtime/os/platform.h"
#include "state/global_define.h"
#include "state/runtime_settings.h"

RT_REGISTER_KIND(Obj_FrontEnd);

void Obj_FrontEnd::Create() {
  GlobalDefine();  // before any other game code
  FrontEndTimer = PiTimer = PageScreen = 0;
  MenuY[0] = std::numbers::pi / 2 + 1;
  for (int i = 1; i < 10; ++i) MenuY[i] = 0;
  rt::Log(">>> READING INI FILE <<<");
  if (rt::IsDesktopPlatform(rt::Platform())) ResetDisplay(/*antialias=*/false, /*vsync=*/true);
  rt::W().GotoRoom("NEW_wibRoom");
}

void Obj_FrontEnd::Step() {
  if (PagedStep()) PagedStep()(*this);
}

void Obj_FrontEnd::Draw() {
  if (PagedDraw()) PagedDraw()(*this);
}

std::function<void(Obj_FrontEnd&)>& Obj_FrontEnd::PagedStep() {
  static std::function<void(Obj_FrontEnd&)> f;
  return f;
}

std::function<void(Obj_FrontEnd&)>& Obj_FrontEnd::PagedDraw() {
  static std::function<void(Obj_FrontEnd&)> f;
  return f;
}

void BootLoader() { BootSequenceScript(); }

void BootSequenceScript() {
  rt::Log("--- Boot Sequence Script ---");
  rt::Log("----------------------------");
}
