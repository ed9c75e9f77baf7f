/*
 * Resets the shared record first, then the state held outside it in services and function-local
 * statics.
 */
#include "state/reset.h"

#include "runtime/services/device_info.h"
#include "runtime/services/games_service.h"
#include "runtime/services/steam.h"
#include "state/global_state.h"
#include "state/input_poll.h"
#include "state/language.h"
#include "state/runtime_settings.h"

void ResetGameStateForTests() {
  ResetGlobalState();
  rt::ResetGamesService();
  rt::ResetSteam();
  rt::SetDeviceInfo(std::nullopt);
  ResetRuntimeRequests();
  SuspendFrozenSet().reset();
  // FontMagic reads GameLanguage, so the language is set before it.
  G().GameLanguage = 0;
  FontMagic(0);
}
