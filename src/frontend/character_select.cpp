#include "frontend/character_select.h"

#include "frontend/room_scripts.h"
#include "frontend/standin_screen.h"
#include "runtime/core/world.h"
#include "runtime/input/input.h"
#include "runtime/input/keys.h"
#include "state/global_state.h"
#include "state/level_goals.h"
#include "state/room_names.h"

namespace {

constexpr int kStarsPerSkin = 15;

}  // namespace

void FrontEnd_CharacterSelect::Create() {
  GlobalState& g = G();
  int stars = 0;
  for (int n = 1; n <= 50; ++n) stars += GetStarCount(n);
  for (int k = 1; k <= 9; ++k)
    if (g.PlayedAs[k] == 0 && stars >= kStarsPerSkin * k) g.PlayedAs[k] = 1;
}

void FrontEnd_CharacterSelect::Step() {
  if (rt::Input().KeyPressed(rt::KeyEscape) || ConfirmPressed())
    rt::W().GotoRoom(Rooms::NEW_MapScreen);
}

void FrontEnd_CharacterSelect::Draw() { Caption("Characters"); }
RT_REGISTER_KIND(FrontEnd_CharacterSelect);

void FrontEnd_CharacterScreen_Create() { rt::W().Create<FrontEnd_CharacterSelect>(0, 0); }
