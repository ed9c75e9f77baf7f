#pragma once
// Settings that start-up and the options ask of the runtime (window, display,
// power saving, sound channels, the tile vertex format). Each request is
// recorded here, so headless runs and tests can see it; window, full screen
// and vertical sync go to the current renderer, and every request also to its
// hook in StateHooks (power saving and channels have no runtime layer here).
#include "state/global_state.h"

struct RuntimeRequests {
  bool application_surface = true;
  int window_width = 0, window_height = 0;  // 0: never set
  int full_screen = -1;                     // -1 never set, 0 window, 1 full screen
  int display_resets = 0;
  bool display_antialias = false, display_vsync = false;
  bool power_saving = true;
  int sound_channels = 0;
  int vertex_formats = 0;
};

RuntimeRequests& Requests();
void ResetRuntimeRequests();  // tests

void SetApplicationSurface(bool on);
void SetWindowSize(int width, int height);
void SetFullScreen(bool on);
void ResetDisplay(bool antialias, bool vsync);
void SetPowerSaving(bool on);
void SetSoundChannels(int count);
Handle CreateTileVertexFormat();
