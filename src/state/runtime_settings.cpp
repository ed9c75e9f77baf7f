/*
 * Passes window, display, power and sound requests on to the runtime. A setter first notes its
 * request in the single record behind Requests, then tells the renderer if that has a part in it,
 * and last calls its hook if one is set. The record therefore shows the request even when no hook
 * is installed.
 */
#include "state/runtime_settings.h"

#include "runtime/video/renderer.h"
#include "state/hooks.h"

RuntimeRequests& Requests() {
  static RuntimeRequests r;
  return r;
}

namespace {

StateHooks& SettingHooks() { return rt::Hooks<StateHooks>(); }

}  // namespace

// Assigns over the existing record, so references obtained from Requests stay valid.
void ResetRuntimeRequests() { Requests() = RuntimeRequests(); }

void SetApplicationSurface(bool on) { Requests().application_surface = on; }

void SetWindowSize(int width, int height) {
  Requests().window_width = width;
  Requests().window_height = height;
  rt::GetRenderer().SetWindowSize(width, height);
  if (SettingHooks().set_window_size) SettingHooks().set_window_size(width, height);
}

void SetFullScreen(bool on) {
  Requests().full_screen = on ? 1 : 0;
  rt::GetRenderer().SetFullScreen(on);
  if (SettingHooks().set_full_screen) SettingHooks().set_full_screen(on);
}

void ResetDisplay(bool antialias, bool vsync) {
  // Counted so that two resets with equal settings can still be told apart.
  ++Requests().display_resets;
  Requests().display_antialias = antialias;
  Requests().display_vsync = vsync;
  rt::GetRenderer().SetVSync(vsync);  // no antialiasing is ever used
  if (SettingHooks().reset_display) SettingHooks().reset_display(antialias, vsync);
}

void SetPowerSaving(bool on) {
  Requests().power_saving = on;
  if (SettingHooks().set_power_saving) SettingHooks().set_power_saving(on);
}

void SetSoundChannels(int count) {
  Requests().sound_channels = count;
  if (SettingHooks().set_sound_channels) SettingHooks().set_sound_channels(count);
}

Handle CreateTileVertexFormat() {
  ++Requests().vertex_formats;
  // A hook's handle takes the place of the built-in one. Without a hook, repeated calls return the
  // same handle 1 while vertex_formats keeps counting.
  if (SettingHooks().create_tile_vertex_format) return SettingHooks().create_tile_vertex_format();
  return 1;  // position, colour, texture coordinate; the renderer knows the layout
}
