#include "frontend/title.h"

#include <string>

#include "frontend/room_scripts.h"
#include "frontend/standin_screen.h"
#include "runtime/core/world.h"
#include "runtime/log.h"
#include "runtime/os/platform.h"
#include "runtime/services/games_service.h"
#include "state/audio.h"
#include "state/global_state.h"
#include "state/room_names.h"
#include "state/saves.h"
#include "state/services.h"

namespace {

constexpr int kTitleSteps = 300;

}  // namespace

void TitleScreens::Create() {
  G().GooglePlayGS = 0;
  READ_OPTIONS_FILE();
  Android_login();
  Audio_StartLevelMusic(TuneFrontEnd);
  AddAreaStars();
}

void TitleScreens::Step() {
  ++steps_;
  if (steps_ > kTitleSteps) rt::W().GotoRoom(Rooms::NEW_MenuScreen);
}

void TitleScreens::Draw() { Caption("Velmora"); }

void TitleScreens::AsyncSocial(const rt::AsyncEvent& e) {
  if (rt::Platform() != rt::PlatformAndroid) return;
  if (!e.map.is_object() || !e.map.contains("id") || !e.map["id"].is_number()) return;
  if (e.map["id"].get<double>() != rt::kSignInAnswerId) return;
  GlobalState& g = G();
  g.OurName = e.map.value("name", std::string());
  g.OurId = e.map.value("playerid", std::string());
  rt::Log(g.OurName);
  rt::Log(g.OurId);
  rt::Games().LoadFriends();
  rt::Games().LoadProgress();
}
RT_REGISTER_KIND(TitleScreens);

void NEWFRONTEND_WIBWIB() { rt::W().Create<TitleScreens>(0, 0); }
