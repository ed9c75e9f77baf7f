#include "frontend/end_game.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "effects/timed_effects.h"
#include "frontend/cursor_grid.h"
#include "frontend/room_scripts.h"
#include "frontend/title.h"
#include "play/hud.h"
#include "play/player.h"
#include "runtime/core/world.h"
#include "runtime/log.h"
#include "runtime/os/platform.h"
#include "runtime/random.h"
#include "runtime/real.h"
#include "runtime/video/image_slots.h"
#include "runtime/video/renderer.h"
#include "sprite_ids.h"
#include "state/audio.h"
#include "state/game_data.h"
#include "state/global_state.h"
#include "state/language.h"
#include "state/room_names.h"

namespace {

// The timeline of the show, in steps.
constexpr double kShowSteps = 2000;  // the main menu follows step 2001
constexpr double kRocketEvery = 8;
constexpr double kRocketsUntil = 1800;
constexpr double kFadeInSteps = 40;
constexpr double kFadeOutFrom = 1800, kFadeOutEnd = 1850, kFadeOutSteps = 50;
constexpr double kJumpsUntil = 1600;
constexpr double kPoseOrigin = 1800;

// A rocket starts at the bottom edge, 10 to 26 px a step upward, drifting
// left by 2.25 to 2.5 px a step.
constexpr double kRocketY = 720;

constexpr double kBackdropDepth = 1000;  // the backdrop lies under everything of the show

// The figures on the podium's steps, each with its skin.
struct Figure {
  double x, y;
  int skin;
};
constexpr Figure kFigures[] = {
    {270, 532, SkinDino}, {320, 532, SkinGnome}, {450, 596, SkinDotty},   {500, 596, SkinCorvane},
    {780, 596, SkinAfro}, {830, 596, SkinDina},  {960, 532, SkinDrusset}, {1010, 532, SkinVantorp},
};
constexpr double kMirrorRightOf = 640;

// Where each area's star number stands on the podium (areas 1-5).
struct At {
  double x, y;
};
constexpr At kAreaNumbers[] = {{290, 624}, {481, 688}, {799, 688}, {990, 624}, {640, 592}};
constexpr int kNumberBase = 20;  // frame 0 shows 20 stars, frame 10 shows 30

constexpr double kLogoY = 130;
constexpr double kLogoScale = 0.4;  // the title stays clear of the total below it
constexpr double kTotalY = 180;

// A jump: up at 8 px a step under 0.4 of gravity; the next one 51 to 100
// steps later.
constexpr double kJumpSpeed = -8, kJumpGravity = 0.4;
constexpr double kFirstWait = 40, kNextWait = 50, kMinWait = 50;
constexpr int kFrameAir = 16, kFramePose = 17;

// The cup falls from the top under 0.25 of gravity up to 11 px a step and
// bounces on the podium keeping 0.6 of its speed.
constexpr double kCupGravity = 0.25, kCupMaxSpeed = 11, kCupRestY = 532, kCupBounce = 0.6;
constexpr double kCupStill = 0.2;

bool FootballSet() { return G().OXALUNE_DLC == 1; }

}  // namespace

void EndGameScreens::Create() {
  GlobalState& g = G();
  aspect_ratio = DisplayAspect();
  ApplyDisplayShape();
  FrameCount = 0;
  depth = kBackdropDepth;
  Audio_StartLevelMusic(TuneFrontEnd);
  AddAreaStars();
  for (int a = 0; a < 5; ++a)
    rt::Log("TSC " + std::to_string(a + 1) + " - " + rt::NumStr(g.TopStarCounts[a]));
  g.LevelToLoad = 1;
  rt::Images().ReplaceFromPng(BackdropImage, FootballSet() ? "OXA\\area5c.png" : "area5c.png");
  rt::W().Create<EndPodium>(640, 720);
}

void EndGameScreens::Step() {
  FrameCount += 1;
  if (FrameCount > kShowSteps) rt::W().GotoRoom(Rooms::NEW_MenuScreen);
  if (rt::Eq(std::fmod(FrameCount, kRocketEvery), 0) && FrameCount < kRocketsUntil) {
    Rocket* r = rt::W().Create<Rocket>(rt::random(1280), kRocketY);
    r->Grav = -rt::random(16) - 10;
    r->XVec = rt::random(20) / 80 - 2.5;
  }
}

void EndGameScreens::Draw() {
  const rt::View& v = rt::W().View0();
  rt::GetRenderer().DrawImageStretched(BackdropImage, v.x, v.y, v.w, v.h, rt::kWhite, 1);
  if (FrameCount > kFadeOutFrom) DrawFade((kFadeOutEnd - FrameCount) / kFadeOutSteps);
  if (FrameCount < kFadeInSteps) DrawFade(FrameCount / kFadeInSteps);
}
RT_REGISTER_KIND(EndGameScreens);

void EndPodium::Create() {
  HideSystemPointer();
  for (const Figure& f : kFigures)
    rt::W().Create<JumpyPlayer>(f.x, f.y)->TheSprite = SkinSprite(f.skin);
  rt::W().Create<FINAL_CUP>(640, 0);
}

void EndPodium::Draw() {
  rt::Renderer& r = rt::GetRenderer();
  const rt::PlatformKind p = rt::Platform();
  if (rt::IsDesktopPlatform(p) || p == rt::PlatformWindowsStore) DrawDarkenOverlay();
  r.DrawSprite(FootballSet() ? spr::OXA_End_Podium : spr::EndPodium, 0, x, y, 1, 1, 0, rt::kWhite,
               1);
  r.DrawSprite(spr::NFE_KXLOGO, 0, 640, kLogoY, kLogoScale, kLogoScale, 0, rt::kWhite, 1);
  if (!FootballSet())
    for (int a = 1; a <= 5; ++a) {
      // An area left with fewer than 20 stars shows the lowest number.
      const int frame = std::max(0, AreaStars(a) - kNumberBase);
      const At& at = kAreaNumbers[a - 1];
      r.DrawSprite(spr::NFE_TotalSprites, frame, at.x, at.y, 1, 1, 0, rt::kWhite, 1);
    }
  const std::string total = GetTranslation(Txt::TotalScore) + " " + rt::NumStr(BestScoreTotal());
  DrawOutlinedText("Font_Ingame", rt::W().View0().w / 2, kTotalY, total);
}
RT_REGISTER_KIND(EndPodium);

void JumpyPlayer::Create() {
  TheSprite = spr::Dino;
  YStart = y;
  FrameTime = rt::random(kFirstWait) + kNextWait;
  if (x > kMirrorRightOf) image_xscale = -1;
}

void JumpyPlayer::Step() {
  sprite_index = TheSprite;
  image_index = 0;
  FrameCount += 1;
  FrameTime -= 1;
  if (FrameCount < kJumpsUntil && FrameTime < 0) {
    FrameTime = rt::random(kNextWait) + kMinWait;
    Jumped = 1;
    Grav = kJumpSpeed;
  }
  if (FrameCount >= kJumpsUntil && Jumped == 0)
    image_index = kFramePose + rt::BitAnd(rt::ShiftRight(FrameCount - kPoseOrigin, 4), 1);
  if (Jumped == 1) {
    image_index = kFrameAir;
    Grav += kJumpGravity;
    y += Grav;
    if (y > YStart) {
      Jumped = 0;
      y = YStart;
    }
  }
}
RT_REGISTER_KIND(JumpyPlayer);

void FINAL_CUP::Create() { sprite_index = spr::FINAL_CUP; }

void FINAL_CUP::Step() {
  Grav = std::min(Grav + kCupGravity, kCupMaxSpeed);
  y += Grav;
  if (y >= kCupRestY) {
    Grav = -kCupBounce * Grav;
    if (std::fabs(Grav) < kCupStill) Grav = 0;
    y = kCupRestY;
  }
  // The grade of the set's stars: all 150, 140 and more, fewer.
  const int stars = TotalStars();
  image_index = stars == 150 ? 0 : stars >= 140 ? 1 : 2;
}
RT_REGISTER_KIND(FINAL_CUP);

void NEW_ENDGAMEWIB() { rt::W().Create<EndGameScreens>(0, 0); }
