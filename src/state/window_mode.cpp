/*
 * Changes the option in memory, then the window to match; the key path stores the flipped value
 * last.
 */
#include "state/window_mode.h"

#include "runtime/real.h"
#include "state/global_state.h"
#include "state/runtime_settings.h"
#include "state/saves.h"

void FlipFullScreenOption() {
  GlobalState& g = G();
  g.gFullScreen = rt::BitXor(g.gFullScreen, 1);
  SetFullScreen(g.gFullScreen != 0);
}

void ToggleFullScreenByKey() {
  FlipFullScreenOption();
  SaveFullScreenOption();
}
