/*
 * Create runs start-up in a fixed order: the game record first, then the window size, then the
 * room change. Step and Draw only pass this object to hooks.
 */
#include "state/boot.h"

#include <numbers>

#include "runtime/core/hooks.h"
#include "runtime/core/world.h"
#include "runtime/log.h"
#include "runtime/os/platform.h"
#include "runtime/video/renderer.h"
#include "state/global_define.h"
#include "state/hooks.h"
#include "state/room_names.h"
#include "state/runtime_settings.h"

RT_REGISTER_KIND(Obj_FrontEnd);

void Obj_FrontEnd::Create() {
  GlobalDefine();                       // before any other game code
  MenuY[0] = std::numbers::pi / 2 + 1;  // the first row waits below the view
  // Read after GlobalDefine, which asks for a 1280 x 720 window on desktop and Android; an earlier
  // read would miss that request.
  StartWindowW = rt::GetRenderer().Window().width;
  StartWindowH = rt::GetRenderer().Window().height;
  rt::Log(">>> READING INI FILE <<<");
  if (rt::IsDesktopPlatform(rt::Platform())) ResetDisplay(/*antialias=*/false, /*vsync=*/true);
  rt::W().GotoRoom(Rooms::NEW_wibRoom);
}

void Obj_FrontEnd::Step() {
  // Calling an empty std::function throws, hence the test.
  if (const auto& step = rt::Hooks<StateHooks>().FrontEndPagesStep) step(*this);
}

void Obj_FrontEnd::Draw() {
  if (const auto& draw = rt::Hooks<StateHooks>().FrontEndPagesDraw) draw(*this);
}

void BootLoader() { BootSequenceScript(); }

void BootSequenceScript() {
  rt::Log("--- Boot Sequence Script ---");
  rt::Log("----------------------------");
}
