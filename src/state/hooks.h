#pragma once
// The hooks of the game state: its calls up into higher folders at start-up,
// and the runtime settings that have no runtime layer here (each request is
// also recorded in Requests()). src/game installs them (InstallSeams); reach
// them as rt::Hooks<StateHooks>(). An empty hook does nothing.
#include <functional>

#include "runtime/core/hooks.h"
#include "state/global_state.h"

class Obj_FrontEnd;

struct StateHooks {
  // Fills the light-ray table (start-up's global define).
  std::function<void()> CreateGodRays;
  // The boot object's paged front end: its step and its drawing. Empty, the
  // boot object does nothing in either.
  std::function<void(Obj_FrontEnd&)> FrontEndPagesStep;
  std::function<void(Obj_FrontEnd&)> FrontEndPagesDraw;

  // The runtime settings, after the renderer has its say.
  std::function<void(int, int)> set_window_size;
  std::function<void(bool)> set_full_screen;
  std::function<void(bool antialias, bool vsync)> reset_display;
  std::function<void(bool)> set_power_saving;
  std::function<void(int)> set_sound_channels;
  std::function<Handle()> create_tile_vertex_format;
};
