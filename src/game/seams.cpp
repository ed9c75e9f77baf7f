/*
 * Installing starts by emptying both hook structs, so hooks set earlier do not survive, and any
 * hook not assigned here stays at its default value until something else sets it.
 */
#include "game/seams.h"

#include "frontend/paged_front_end.h"
#include "levelmap/god_rays.h"
#include "levelmap/hooks.h"
#include "play/hud.h"
#include "play/level_rules.h"
#include "runtime/core/hooks.h"
#include "state/hooks.h"

void InstallSeams() {
  ResetSeams();
  rt::Hooks<StateHooks>().CreateGodRays = CreateGodRays;
  rt::Hooks<StateHooks>().FrontEndPagesStep = FrontEndPagesStep;
  rt::Hooks<StateHooks>().FrontEndPagesDraw = FrontEndPagesDraw;
  rt::Hooks<LevelmapHooks>().ProcessLevelTimer = ProcessLevelTimer;
  rt::Hooks<LevelmapHooks>().InGameGUI = InGameGUI;
}

void ResetSeams() {
  rt::Hooks<StateHooks>() = {};
  rt::Hooks<LevelmapHooks>() = {};
}
