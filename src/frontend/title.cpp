#include "frontend/title.h"

#include <string>

#include "frontend/cursor_grid.h"
#include "frontend/room_scripts.h"
#include "play/hud.h"
#include "runtime/core/world.h"
#include "runtime/log.h"
#include "runtime/os/platform.h"
#include "runtime/services/games_service.h"
#include "runtime/video/image_slots.h"
#include "runtime/video/renderer.h"
#include "sprite_ids.h"
#include "state/audio.h"
#include "state/game_data.h"
#include "state/global_state.h"
#include "state/level_goals.h"
#include "state/room_names.h"
#include "state/saves.h"
#include "state/services.h"

void AddAreaStars() {
  GlobalState& g = G();
  for (int a = 0; a < 5; ++a) g.TopStarCounts[a] += AreaStars(a + 1);
}

int AreaStars(int area) {
  int stars = 0;
  for (int n = 1; n <= 10; ++n) stars += GetStarCount(10 * (area - 1) + n);
  return stars;
}

int TotalStars() {
  int stars = 0;
  for (int a = 1; a <= 5; ++a) stars += AreaStars(a);
  return stars;
}

double BestScoreTotal() {
  const GlobalState& g = G();
  double total = 0;
  if (g.OXALUNE_DLC == 1)
    for (int n = 1; n <= 20; ++n) total += g.OxaHighScores[n];
  else
    for (int n = 1; n <= 50; ++n) total += g.LevelHighScores[n];
  return total;
}

namespace {

constexpr double kTitleSteps = 300;  // the main menu is asked for once the count passes it
constexpr double kWibSoundStep = 110;
constexpr double kFadeSteps = 40;  // fade in over the first 40, out over the last 40
constexpr double kFadeOutFrom = kTitleSteps - kFadeSteps;

// The logo's fall: it starts above the view and rests on y 360, each bounce
// keeping half its speed; a rebound faster than 2 px a step thumps.
constexpr double kWibStartY = -200;
constexpr double kWibRestY = 360;
constexpr double kWibGravity = 0.5;
constexpr double kThumpSpeed = -2;
constexpr double kWibX = 760;
constexpr double kWibDrawLift = 50;  // the logo is drawn this far above WibY
// The reflection: flattened upside down on the floor, faint.
constexpr double kMirrorY = 480;
constexpr double kMirrorLine = 560;
constexpr double kMirrorScaleY = -0.75;
constexpr double kMirrorAlpha = 0.25;

// The title room's background shows the backdrop scaled up.
constexpr double kBackdropScaleX = 1.25;
constexpr double kBackdropScaleY = 1.4;

}  // namespace

void TitleScreens::Create() {
  G().GooglePlayGS = 0;
  aspect_ratio = DisplayAspect();
  ApplyDisplayShape();
  READ_OPTIONS_FILE();
  Android_login();
  HideSystemPointer();
  FrameCount = 0;
  WibY = kWibStartY;
  WibGrav = 0;
  rt::Images().ReplaceFromPng(BackdropImage, "QVT_BACKDROP.png");
  Audio_StartLevelMusic(TuneFrontEnd);
  AddAreaStars();
  for (int a = 0; a < 5; ++a)
    rt::Log("TSC " + std::to_string(a + 1) + " - " + rt::NumStr(G().TopStarCounts[a]));
}

void TitleScreens::Step() {
  FrameCount += 1;
  if (FrameCount == kWibSoundStep) PlaySFX(Sfx::Wib);
  if (FrameCount > kTitleSteps) rt::W().GotoRoom(Rooms::NEW_MenuScreen);
  WibY += WibGrav;
  if (WibY >= kWibRestY) {
    WibY = kWibRestY;
    WibGrav = -(WibGrav / 2);
    if (WibGrav < kThumpSpeed) PlaySFX(Sfx::Fart);
  }
  WibGrav += kWibGravity;
}

void TitleScreens::Draw() {
  rt::Renderer& r = rt::GetRenderer();
  if (const rt::ImageData* back = rt::Images().Get(BackdropImage))
    r.DrawImageStretched(BackdropImage, 0, 0, back->width * kBackdropScaleX,
                         back->height * kBackdropScaleY, rt::kWhite, 1);
  r.DrawSprite(spr::WIBWIB, 0, kWibX, kMirrorY + (kMirrorLine - WibY), 1, kMirrorScaleY, 0,
               rt::kWhite, kMirrorAlpha);
  r.DrawSprite(spr::WIBWIB, 0, kWibX, WibY - kWibDrawLift, 1, 1, 0, rt::kWhite, 1);
  if (FrameCount > kFadeOutFrom) DrawFade((kTitleSteps - FrameCount) / kFadeSteps);
  if (FrameCount < kFadeSteps) DrawFade(FrameCount / kFadeSteps);
}

void TitleScreens::AsyncSocial(const rt::AsyncEvent& e) {
  if (rt::Platform() != rt::PlatformAndroid) return;
  rt::Log("SOCIAL CALLBACK ->");
  if (!e.map.is_object() || !e.map.contains("id") || !e.map["id"].is_number()) return;
  if (e.map["id"].get<double>() != rt::kSignInAnswerId) return;
  GlobalState& g = G();
  // An answer field that is not a text leaves an empty text.
  const auto text = [&](const char* key) {
    const auto it = e.map.find(key);
    return it != e.map.end() && it->is_string() ? it->get<std::string>() : std::string();
  };
  g.OurName = text("name");
  g.OurId = text("playerid");
  rt::Log(g.OurName);
  rt::Log(g.OurId);
  rt::Games().LoadFriends();
  rt::Games().LoadProgress();
}
RT_REGISTER_KIND(TitleScreens);

void NEWFRONTEND_WIBWIB() { rt::W().Create<TitleScreens>(0, 0); }
