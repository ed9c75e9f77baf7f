#include "frontend/main_menu.h"

#include <string>

#include "frontend/room_scripts.h"
#include "frontend/standin_screen.h"
#include "runtime/core/world.h"
#include "runtime/input/input.h"
#include "runtime/input/keys.h"
#include "runtime/log.h"
#include "runtime/os/platform.h"
#include "state/device_math.h"
#include "state/global_state.h"
#include "state/input_poll.h"
#include "state/language.h"
#include "state/room_names.h"
#include "state/saves.h"
#include "state/services.h"

void FrontEnd_MainMenu::Step() {
  JoypadUpdate();
  if (ConfirmPressed() || G().JoypadJump == 1) {  // the play button
    SetupLanguageText();
    rt::W().GotoRoom(Rooms::NEW_MapScreen);
  } else if (rt::Input().KeyPressed(rt::KeyEscape) &&
             rt::Platform() != rt::PlatformAndroid) {  // the quit button
    Android_logout();
    rt::RequestQuit();
  }
}

void FrontEnd_MainMenu::Draw() {
  GetOS_MapData();
  Caption("Main menu");
}

void FrontEnd_MainMenu::AsyncStore(const rt::AsyncEvent& e) { SteamDecryptLeaderboard(e); }
RT_REGISTER_KIND(FrontEnd_MainMenu);

void FrontEnd_MainMenu_Create() {
  const std::string stars(28, '*');
  for (int i = 0; i < 6; ++i) rt::Log(stars);
  SteamInit();
  for (int i = 0; i < 5; ++i) rt::Log(stars);
  SteamClearAchievements();
  ReadINIFile();
  rt::W().Create<FrontEnd_MainMenu>(0, 0);
}
