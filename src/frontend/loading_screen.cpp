/*
 * Shows the loading picture of the chosen level's area, with the level's pin, help text and score
 * total, while the screen fades. Create loads the picture and sets up the level types that the
 * help text depends on. Draw advances FrontEndTimer, which sets the strength of the fade, and Step
 * enters the game room once it reaches 20.
 */
#include "frontend/loading_screen.h"

#include <string>

#include "frontend/cursor_grid.h"
#include "frontend/loading_pins.h"
#include "frontend/title.h"
#include "play/hud.h"
#include "runtime/core/world.h"
#include "runtime/log.h"
#include "runtime/video/image_slots.h"
#include "runtime/video/renderer.h"
#include "sprite_ids.h"
#include "state/game_data.h"
#include "state/global_state.h"
#include "state/language.h"
#include "state/level_goals.h"
#include "state/room_names.h"
#include "state/services.h"

namespace {

constexpr double kFadeFrames = 20;  // the level room follows the 20th drawn frame

// The loading picture of each area, main set and football set.
constexpr const char* kMainPictures[] = {"areaload1.png", "areaload2.png", "areaload3.png",
                                         "areaload4.png", "areaload5.png"};
constexpr const char* kFootballPictures[] = {"RORAD\\oxa_areaload1.png", "RORAD\\oxa_areaload2.png",
                                             "areaload3.png", "areaload4.png", "areaload5.png"};

// Where the first help line stands in each area (the lines below it 26 px
// apart).
struct TextAt {
  double x, y;
};
// One place for each value from 0 to 4 that AreaIndex can return.
constexpr TextAt kHelpAt[] = {{110.4, 260.6}, {565.4, 79}, {611.4, 79}, {61.2, 52}, {261.8, 87}};
constexpr int kHelpLines = 7;
constexpr double kHelpLineStep = 26;
constexpr double kHelpAlpha = 0.75;
constexpr double kTotalY = 450;

bool FootballSet() { return G().OXALUNE_DLC == 1; }

// The area (0-4) of a level of 1-50; -1 outside.
int AreaIndex(double level) {
  // Written as a negated range so that a NaN is rejected too. Levels 1 to 10 give area 0, 11 gives
  // 1 and 50 gives 4.
  if (!(level >= 1 && level < 51)) return -1;
  return static_cast<int>((level - 1) / 10);
}

}  // namespace

// Returns the id of the first of seven consecutive texts: a gems level uses 96 to 102. An unlisted
// type gets the same texts as an exit level.
int LoadingHelpText(int level_type) {
  switch (level_type) {
    case GemsLevel:
      return 96;
    case ChestsLevel:
      return 103;
    case ExitLevel:
      return 110;
    case PlasmaLevel:
      return 117;
    case BombsLevel:
      return 124;
    case CoinsLevel:
      return 132;
  }
  return 110;
}

void Obj_Loading::Create() {
  HideSystemPointer();
  SteamAwardAchievement(AchEasyPeasy);
  const int area = AreaIndex(G().LevelToLoad);
  // A level outside 1 to 50 has no area, and the image slot keeps what it holds.
  if (area >= 0)
    rt::Images().ReplaceFromPng(LoadingImage,
                                FootballSet() ? kFootballPictures[area] : kMainPictures[area]);
  FrontEndTimer = 0;
  SetupLevelTypes();
}

void Obj_Loading::Step() {
  if (FrontEndTimer >= kFadeFrames) rt::W().GotoRoom(Rooms::MainGame);
}

void Obj_Loading::Draw() {
  rt::Renderer& r = rt::GetRenderer();
  const rt::View& v = rt::W().View0();
  const GlobalState& g = G();
  r.SetFiltering(true);
  // Counted here rather than in Step, so the room changes only after 20 drawn frames, when the
  // fade has reached 20/20.
  FrontEndTimer += 1;
  // The room's backdrop: the loading picture over the whole view.
  r.DrawImageStretched(LoadingImage, v.x, v.y, v.w, v.h, rt::kWhite, 1);

  // Only the level's own pin; a level outside its set's table shows none.
  const double level = g.LevelToLoad;
  const int top = FootballSet() ? 20 : 50;
  // The bound keeps the table index at 20 or 50 at most, even for a fractional level such as 20.5.
  if (level >= 1 && level < top + 1) {
    const size_t n = static_cast<size_t>(level);
    // Main level 1 is stored at (168, 306) and drawn at (134.4, 215.8).
    const loading_pins::PinAt at = loading_pins::Drawn(
        FootballSet() ? loading_pins::kFootballPins[n] : loading_pins::kMainPins[n]);
    r.DrawSprite(FootballSet() ? spr::OxaPin : spr::RedPin, 0, at.x, at.y, loading_pins::kPinScale,
                 loading_pins::kPinScale, 0, rt::kWhite, 1);
  }

  if (!FootballSet()) {
    const int area = AreaIndex(level);
    // Without an area the text falls back to the first place, as -1 must not be used as an index.
    const TextAt at = kHelpAt[area < 0 ? 0 : area];
    const int first = LoadingHelpText(CurrentLevelType());
    FontMagic(FontSlot2);
    for (int i = 0; i < kHelpLines; ++i)
      r.DrawText(CurrentFont(), at.x, at.y + kHelpLineStep * i, GetTranslation(first + i),
                 rt::kBlack, kHelpAlpha, 1, rt::HAlign::Left, rt::VAlign::Top);
  }

  FontMagic(FontSlot1);
  r.DrawText(CurrentFont(), v.w / 2, kTotalY,
             GetTranslation(Txt::TotalScore) + " " + rt::NumStr(BestScoreTotal()), rt::kBlack, 1, 1,
             rt::HAlign::Centre, rt::VAlign::Middle);
  DrawDarkenOverlay();
  // Drawn last so that the fade covers the picture, the pin and the texts alike.
  DrawFade(FrontEndTimer / kFadeFrames);
}
RT_REGISTER_KIND(Obj_Loading);
