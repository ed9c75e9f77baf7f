#include "frontend/end_game.h"

#include "frontend/room_scripts.h"
#include "frontend/standin_screen.h"
#include "frontend/title.h"
#include "runtime/core/world.h"
#include "state/global_state.h"
#include "state/room_names.h"

namespace {

constexpr int kEndGameSteps = 2000;

}  // namespace

void EndGameScreens::Create() {
  AddAreaStars();
  G().LevelToLoad = 1;
}

void EndGameScreens::Step() {
  ++steps_;
  if (steps_ > kEndGameSteps) rt::W().GotoRoom(Rooms::NEW_MenuScreen);
}

void EndGameScreens::Draw() { Caption("Well played!"); }
RT_REGISTER_KIND(EndGameScreens);

void NEW_ENDGAMEWIB() { rt::W().Create<EndGameScreens>(0, 0); }
