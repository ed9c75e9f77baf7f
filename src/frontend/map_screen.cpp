#include "frontend/map_screen.h"

#include "frontend/room_scripts.h"
#include "frontend/standin_screen.h"
#include "runtime/core/world.h"
#include "runtime/input/input.h"
#include "runtime/input/keys.h"
#include "runtime/log.h"
#include "state/audio.h"
#include "state/global_state.h"
#include "state/input_poll.h"
#include "state/room_names.h"
#include "state/services.h"

void FrontEnd_MapScreen::Create() {
  GlobalState& g = G();
  g.FROMPREVIOUS = 0;
  SteamStat_WorldCupTracker();
  double total = 0;
  if (g.OXALUNE_DLC == 1)
    for (int n = 1; n <= 10; ++n) total += g.OxaHighScores[n];
  else
    for (int n = 1; n <= 50; ++n) total += g.LevelHighScores[n];
  SteamUpdateLeaderboard(total);
  Audio_StartLevelMusic(TuneMapScreen);
}

void FrontEnd_MapScreen::Step() {
  JoypadUpdate();
  GlobalState& g = G();
  if (ConfirmPressed() || g.JoypadJump == 1) {
    DataGather("Start Level->" + rt::NumStr(g.LevelToLoad));
    rt::W().GotoRoom(Rooms::LevelLoad);
  } else if (rt::Input().KeyPressed(rt::KeyEscape)) {
    rt::W().GotoRoom(Rooms::NEW_MenuScreen);
  }
}

void FrontEnd_MapScreen::Draw() { Caption("Level " + rt::NumStr(G().LevelToLoad)); }

void FrontEnd_MapScreen::AsyncStore(const rt::AsyncEvent& e) { SteamDecryptLeaderboard(e); }
RT_REGISTER_KIND(FrontEnd_MapScreen);

void FrontEnd_MapScreen_Create() { rt::W().Create<FrontEnd_MapScreen>(0, 0); }
