/*
 * Shows one area of ten levels and lets the player pick a level or change area. LevelToLoad in the
 * global state decides the area: Create derives the level offset, scores, open cells and pointer
 * boxes from it once, and Draw and the grid then work from these copies. Select records a choice
 * and RunAction turns it into a new LevelToLoad and a room change. Changing area re-enters this
 * same room, with FROMPREVIOUS telling the next Create which way the player came, so that the
 * cursor lands on a fitting button.
 */
#include "frontend/map_screen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "effects/spawners.h"
#include "frontend/room_scripts.h"
#include "frontend/title.h"
#include "runtime/clock.h"
#include "runtime/core/world.h"
#include "runtime/log.h"
#include "runtime/os/platform.h"
#include "runtime/video/image_slots.h"
#include "runtime/video/renderer.h"
#include "sprite_ids.h"
#include "state/audio.h"
#include "state/checked_index.h"
#include "state/game_data.h"
#include "state/global_state.h"
#include "state/level_goals.h"
#include "state/room_names.h"
#include "state/saves.h"
#include "state/services.h"

namespace {

// The width and height are the last column and row: the cells in use are columns 0 to 5 of rows 0
// to 2. With selectable_cells on, MenuSelectable can close single cells, which Create uses for
// locked levels.
constexpr MenuGridParams kGrid{
    .width = 5,
    .height = 2,
    .start_x = 1,
    .start_y = 0,
    .back_x = 0,
    .back_y = 0,
    .action_delay = 2,
    .press_sound = Sfx::LevelNumberClick,
    .selectable_cells = true,
};

// The cursor grid of every entry; row 2 of area 1 holds the character button
// where the previous-area button would be.
constexpr int kCells[3][7] = {
    {MapHome, 1, 2, 3, 4, 5, -1},
    {MapHome, 6, 7, 8, 9, 10, -1},
    {MapPreviousArea, MapPreviousArea, MapPreviousArea, MapCharacter, MapNextArea, MapNextArea, -1},
};

// Kept as double because LevelToLoad and lvplus are doubles; the divisions by it must not drop the
// fraction before std::floor does.
constexpr double kLevelsPerArea = 10;
constexpr double kStarsPerArea = 30;
// Card c opens at 15 * c stars, so card 9 needs 135 of the main set's 150.
constexpr double kStarsPerCard = 15;
constexpr int kCards = 9;  // PlayedAs slots 1-9 open by stars
constexpr int kKitRepeat = 15;

// Centres of the buttons (view pixels); the pointer boxes span 172 x 150
// around the level buttons.
constexpr double kColumnX[] = {407, 593, 779, 965, 1151};
// Columns are 186 px apart and the boxes 172 wide, which leaves 14 px between neighbours. The
// rows' boxes span y 173 to 323 and 364 to 514.
constexpr double kRowY[] = {248, 439};
constexpr double kStarStripBelow = 72;
constexpr double kHomeX = 176, kHomeY = 87;
constexpr double kBottomY = 630;
constexpr double kPreviousX = 407, kCharacterX = 779, kNextX = 1151;
constexpr double kEmblemX = 46, kEmblemY = 175;
constexpr double kBannerX = 786, kBannerY = 75;
constexpr double kBoxHalfW = 86, kBoxHalfH = 75;
constexpr double kQuotaTextX = 1148;
// The bottom row's pointer boxes do not sit evenly around their buttons.
constexpr double kBottomTop = 555, kBottomBottom = 705;
// The last two numbers are the cell that the box stands for. In the bottom row a button covers
// several cells, and each box names one of them: column 1 for the previous area, 3 for the
// character, 5 for the next area.
constexpr MenuHitBox kPreviousBox{320, 492, kBottomTop, kBottomBottom, MapPreviousArea, 1, 2};
constexpr MenuHitBox kCharacterBox{696, 868, kBottomTop, kBottomBottom, MapCharacter, 3, 2};
constexpr MenuHitBox kNextBox{1066, 1238, kBottomTop, kBottomBottom, MapNextArea, 5, 2};

constexpr double kPulseSwing = 0.9 / 16;
constexpr double kRestingAlpha = 0.75;
constexpr double kHomeAlpha = 0.8;
constexpr double kLockedAlpha = 0.5;
constexpr rt::Colour kYellow = 65535;
constexpr double kGlowScale = 2.2, kGlowAlpha = 0.5;
constexpr double kGlowMicrosPerDegree = 100000;
constexpr double kKitScale = 1.5;
constexpr double kFlagApart = 50;

// The backdrop's cycle: four 4-second phases over the two pack images.
constexpr double kPhaseMicros = 4000000;
// Phase p fades from entry p to entry p + 1, wrapping at the end. Equal neighbours make a hold:
// fade to the background, hold it, fade back to the backdrop, hold that.
constexpr rt::ImageSlot kCrossFade[] = {PackBackdropImage, PackBackgroundImage, PackBackgroundImage,
                                        PackBackdropImage};
constexpr rt::Colour kLightGrey = 12632256;
constexpr double kTallStretch = 1.3;

bool FootballSet() { return G().OXALUNE_DLC == 1; }
int LastLevel() { return FootballSet() ? 20 : 50; }

// The step back by 1 puts an area's tenth level in the right group: level 20 gives floor(1.9) * 10
// + 1 = 11, while 21 gives 21.
double FirstLevelOfArea(double level) {
  return std::floor((level - 1) / kLevelsPerArea) * kLevelsPerArea + 1;
}

// Level button k's cell.
int ButtonCellX(int k) { return k <= 5 ? k : k - 5; }
// Column 0 belongs to the home button in both rows, so the levels use columns 1 to 5: button 7
// sits in column 2 of row 1. This must agree with kCells.
int ButtonCellY(int k) { return k <= 5 ? 0 : 1; }

MenuHitBox BoxAround(double cx, double cy, int id, int cell_x, int cell_y) {
  return {cx - kBoxHalfW, cx + kBoxHalfW, cy - kBoxHalfH, cy + kBoxHalfH, id, cell_x, cell_y};
}

}  // namespace

// Level 10 gives area 1 and level 11 gives area 2. The clamp keeps the result usable as a table
// index even for a level outside 1 to 50.
int AreaOfLevel(double level) {
  return std::clamp(static_cast<int>(std::floor((level - 1) / kLevelsPerArea)) + 1, 1, 5);
}

double AreaStarQuota(int area) {
  constexpr double kMainQuota[] = {18, 20, 22, 24, 28};
  constexpr double kFootballQuota[] = {25, 30};
  // The range is tested before either table is indexed. The football set has two areas, so its
  // areas 3 to 5 get 0 as well.
  if (area < 1 || area > 5) return 0;
  if (FootballSet()) return area <= 2 ? kFootballQuota[area - 1] : 0;
  return kMainQuota[area - 1];
}

// At 10 seconds q is 2.5, so phase 2 is half done and both images are drawn at alpha 0.5. elapsed
// must not be negative, because p indexes kCrossFade. The images keep their own width and are not
// fitted to the view; an empty slot is skipped.
void DrawPackCrossFade(double elapsed, double aspect) {
  rt::Renderer& r = rt::GetRenderer();
  const rt::View& v = rt::W().View0();
  const double q = elapsed / kPhaseMicros;
  const int p = static_cast<int>(std::fmod(std::floor(q), 4.0));
  const double f = q - std::floor(q);
  const double ys = aspect < 1.5 ? kTallStretch : 1;
  const auto draw = [&](rt::ImageSlot slot, double alpha) {
    const rt::ImageData* img = rt::Images().Get(slot);
    if (!img) return;
    r.DrawImageStretched(slot, v.x, v.y, img->width, img->height * ys, kLightGrey, alpha);
  };
  draw(kCrossFade[p], 1 - f);
  draw(kCrossFade[(p + 1) % 4], f);
}

void FrontEnd_MapScreen::Create() {
  GlobalState& g = G();
  aspect_ratio = DisplayAspect();
  ApplyDisplayShape();
  SteamStat_WorldCupTracker();
  if (FootballSet()) {
    rt::Images().ReplaceFromPng(PackBackdropImage, "OXA\\FunkyBackdrop.png");
    rt::Images().ReplaceFromPng(PackBackgroundImage, "OXA\\FunkyBackground2.png");
  }
  HideSystemPointer();
  SteamUpdateLeaderboard(BestScoreTotal());
  // After the last level the map shows its area with the cursor on button 9;
  // a level outside the set (left by a change of set) shows the nearest area.
  if (g.LevelToLoad >= 50) g.LevelToLoad = 49;
  // Written as a negation so that a NaN, for which the comparison is false, also becomes 1. After
  // these three lines the level lies inside the current set, and the area and all indices below
  // depend on that.
  if (!(g.LevelToLoad >= 1)) g.LevelToLoad = 1;
  if (g.LevelToLoad > LastLevel()) g.LevelToLoad = LastLevel();
  g.DoNotRegenerate = 0;

  SetUpGrid(kGrid);
  // The table is written row by row but the grid is indexed [column][row], hence the swapped
  // indices.
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 7; ++x) g.MenuGrid[x][y] = kCells[y][x];
  // Every cell starts open; the locks further down close some of them, so this must come first.
  for (auto& column : MenuSelectable) column.fill(1);

  const int area = AreaOfLevel(g.LevelToLoad);
  // Level 23 lies in area 3, so lvplus is 20 and lgrid[4] takes the score of level 24. lgrid[0]
  // stays 0, and Draw reads it for button 1.
  lvplus = (area - 1) * kLevelsPerArea;
  StarQuota = AreaStarQuota(area);
  lgrid.fill(0);
  for (int k = 1; k <= 10; ++k) {
    const size_t n = static_cast<size_t>(lvplus) + static_cast<size_t>(k);
    lgrid[static_cast<size_t>(k)] = FootballSet() ? g.OxaHighScores[n] : g.LevelHighScores[n];
  }
  TotalNumberStars = TotalStars();
  if (!FootballSet() && TotalNumberStars == 150) SteamAwardAchievement(AchComplete);
  mystars = AreaStars(area);

  // A new star record for the area bursts over the next-area button, twice
  // when the rise also meets the quota.
  double& record = g.TopStarCounts[static_cast<size_t>(area - 1)];
  // With a quota of 18, going from 17 to 19 stars gives two bursts and from 19 to 20 one. record
  // refers to the global state, so storing the new count there keeps the burst from repeating on
  // the next entry.
  if (mystars > record) {
    if (record < StarQuota && mystars >= StarQuota) AddSuperStarburstBonus(kNextX, kBottomY);
    AddSuperStarburstBonus(kNextX, kBottomY);
    record = mystars;
  }
  // Area 1 has no previous area, so columns 0 to 3 all lead to the character button and the cursor
  // cannot reach a button that is not drawn.
  if (area == 1)
    for (int x = 0; x <= 3; ++x) g.MenuGrid[x][2] = MapCharacter;

  const int k = static_cast<int>(g.LevelToLoad - lvplus);
  GridPosX = ButtonCellX(k);
  GridPosY = ButtonCellY(k);
  // After a change of area the cursor waits on the button that continues in the same direction, so
  // repeated presses walk through the areas. If that way ends or is locked, it takes the opposite
  // button.
  if (g.FROMPREVIOUS == 1) {
    GridPosX = g.LevelToLoad > 10 ? 2 : 4;
    GridPosY = 2;
  } else if (g.FROMPREVIOUS == 2) {
    GridPosX = g.LevelToLoad < 41 && mystars >= StarQuota ? 4 : 2;
    GridPosY = 2;
  }
  // Used up here, so a later entry by another way puts the cursor on the level itself.
  g.FROMPREVIOUS = 0;

  // A level opens once the one before it has a score. With scores on levels 1 and 2 alone, buttons
  // 1 to 3 are open and 4 to 10 closed. Button 1 is not tested and stays open in every area.
  for (int b = 2; b <= 10; ++b)
    if (lgrid[static_cast<size_t>(b - 1)] == 0) MenuSelectable[ButtonCellX(b)][ButtonCellY(b)] = 0;
  if (mystars < StarQuota) MenuSelectable[4][2] = MenuSelectable[5][2] = 0;

  Audio_StartLevelMusic(TuneMapScreen);
  if (mystars >= kStarsPerArea) SteamAwardAchievement(AchWorld1 + area - 1);

  // Only cards still at 0 are raised to 1, so a card with another value keeps it. At 47 stars,
  // cards 1 to 3 open. The glow is then switched on if any slot holds exactly 1.
  for (int c = 1; c <= kCards; ++c)
    if (TotalNumberStars >= kStarsPerCard * c && g.PlayedAs[static_cast<size_t>(c)] == 0)
      g.PlayedAs[static_cast<size_t>(c)] = 1;
  ShinyStarThing = std::find(g.PlayedAs.begin(), g.PlayedAs.end(), 1.0) != g.PlayedAs.end();

  // The pointer boxes whose condition holds for this entry, in the order
  // they are tested.
  boxes_.clear();
  // The conditions repeat those of the cell locks above, so pointer and cursor keys reach the same
  // levels; a change to one needs the same change in the other. The next-area box depends directly
  // on its cell.
  for (int b = 1; b <= 10; ++b)
    if (b == 1 || lgrid[static_cast<size_t>(b - 1)] > 0)
      boxes_.push_back(
          BoxAround(kColumnX[(b - 1) % 5], kRowY[(b - 1) / 5], b, ButtonCellX(b), ButtonCellY(b)));
  boxes_.push_back({97, 225, 11, 139, MapHome, 0, 0});
  if (g.LevelToLoad > 10) boxes_.push_back(kPreviousBox);
  boxes_.push_back(kCharacterBox);
  if (MenuSelectable[5][2] != 0) boxes_.push_back(kNextBox);
}

void FrontEnd_MapScreen::Step() { MenuStep(); }

// Draw fires a burst on the character button when this is 0, so it returns every 256 steps while
// the glow is on.
void FrontEnd_MapScreen::StepExtras() { AnnoyMe = std::fmod(AnnoyMe + 1, 256); }

void FrontEnd_MapScreen::Select(int id) {
  // Handled at the press, before the guard, and without setting OptionSelected. In the football
  // set it moves to the next kit, wrapping after the last, and saves it while the map stays open.
  if (id == MapCharacter) {
    GlobalState& g = G();
    if (!FootballSet()) {
      rt::W().GotoRoom(Rooms::NEW_CharacterSelect);
      return;
    }
    g.StripNumber = static_cast<double>((KitIndex().row + 1) % kKitCount);
    SaveKitOption();
    ButtonTimedown = kKitRepeat;
    return;
  }
  // A choice already counting down cannot be replaced by another press.
  if (OptionSelectedTimer > 0) return;
  OptionSelected = id;
  OptionSelectedTimer = kGrid.action_delay;
  PlaySFX(id <= 10 ? Sfx::LevelNumberClick : Sfx::StartScreenClick);
}

void FrontEnd_MapScreen::RunAction(int id) {
  GlobalState& g = G();
  if (id >= 1 && id <= 10) {
    // Button 4 with lvplus 20 loads level 24.
    g.LevelToLoad = id + lvplus;
    DataGather("Start Level->" + rt::NumStr(g.LevelToLoad));
    rt::W().GotoRoom(Rooms::LevelLoad);
  } else if (id == MapHome) {
    rt::W().GotoRoom(Rooms::NEW_MenuScreen);
  } else if (id == MapPreviousArea) {
    g.FROMPREVIOUS = 1;
    // From level 23 this gives 13 and then 11, the first level of the area before.
    g.LevelToLoad = FirstLevelOfArea(g.LevelToLoad - kLevelsPerArea);
    rt::W().GotoRoom(Rooms::NEW_MapScreen);
  } else if (id == MapNextArea) {
    g.FROMPREVIOUS = 2;
    g.LevelToLoad += kLevelsPerArea;
    // From level 23 this gives 33 and then 31. From 45 it gives 55, which is left alone and leads
    // to the end-of-game room. In the football set 15 becomes 21, which is past its last level 20.
    // Create brings such a number back into the set if it is still there on the next entry.
    if (g.LevelToLoad >= 1 && g.LevelToLoad <= 50) g.LevelToLoad = FirstLevelOfArea(g.LevelToLoad);
    rt::W().GotoRoom(g.LevelToLoad > LastLevel() ? Rooms::NEW_EndGame : Rooms::NEW_MapScreen);
  }
}

void FrontEnd_MapScreen::Draw() {
  rt::Renderer& r = rt::GetRenderer();
  const GlobalState& g = G();
  const double elapsed = static_cast<double>(rt::GetClock().Micros()) - gtime;
  DrawPackCrossFade(elapsed, aspect_ratio);
  DrawDarkenOverlay();

  const bool football = FootballSet();
  const int area_index = AreaOfLevel(g.LevelToLoad) - 1;
  const bool first_area = g.LevelToLoad < 11;
  r.DrawSprite(football ? (first_area ? spr::NFE_Liberty : spr::NFE_Sooth) : spr::NFE_GodIcon,
               area_index, kEmblemX, kEmblemY, 1, 1, 0, rt::kWhite, 1);
  r.DrawSprite(
      football ? (first_area ? spr::NFE_RORAD_NA : spr::NFE_RORAD_SA) : spr::NFE_AreaBanner,
      area_index, kBannerX, kBannerY, 1, 1, 0, rt::kWhite, 1);

  const int chosen = ChosenId();
  const double pulse = 1 + std::cos(PulseTime()) * kPulseSwing;
  for (int k = 1; k <= 10; ++k) {
    const bool on = k == chosen;
    const double scale = on ? pulse : 1;
    // This looks at the level before button k, not at k itself: a score there is what opens k. For
    // button 1 it reads the unused lgrid[0], so that button has its own case in the tests below.
    const bool played_before = lgrid[static_cast<size_t>(k - 1)] != 0;
    double alpha = 1;
    if (k > 1) {
      // The last test wins: a closed button stays at 0.5 even under the cursor, an open one ends
      // at 1. Button 1 skips all this and is fully opaque.
      alpha = on ? 1 : kLockedAlpha;
      if (played_before) alpha = 1;
      if (MenuSelectable[ButtonCellX(k)][ButtonCellY(k)] == 0) alpha = kLockedAlpha;
    }
    const double x = kColumnX[(k - 1) % 5], y = kRowY[(k - 1) / 5];
    r.DrawSprite(spr::NFE_LevelButtons, k - 1, x, y, scale, scale, 0, rt::kWhite, alpha);
    if (k == 1 || played_before)
      r.DrawSprite(spr::CompleteStars, GetStarCount(k + lvplus), x, y + kStarStripBelow, scale,
                   scale, 0, rt::kWhite, 1);
    else
      r.DrawSprite(spr::EmptyStars, 0, x, y + kStarStripBelow, scale, scale, 0, rt::kWhite, 1);
  }

  const auto button = [&](rt::SpriteId sprite, double x, double y, int id, double resting) {
    const bool on = id == chosen;
    r.DrawSprite(sprite, 0, x, y, on ? pulse : 1, on ? pulse : 1, 0, rt::kWhite, on ? 1 : resting);
  };
  button(spr::BUTTON_HomeSmall, kHomeX, kHomeY, MapHome, kHomeAlpha);
  if (lvplus != 0)
    button(spr::NFE_BackLevel_SPAZ, kPreviousX, kBottomY, MapPreviousArea, kRestingAlpha);
  if (MenuSelectable[5][2] != 0) {
    button(spr::NFE_FrontLevel_SPAZ, kNextX, kBottomY, MapNextArea, kRestingAlpha);
  } else {
    // The lock takes the place of the next-area button and shows the progress, such as 12/18. It
    // does not pulse; the cursor merely makes it opaque.
    r.DrawSprite(spr::NFE_Lock, 0, kNextX, kBottomY, 1, 1, 0, rt::kWhite,
                 chosen == MapNextArea ? 1 : kRestingAlpha);
    DrawOutlinedText("Font_Ingame", kQuotaTextX, kBottomY,
                     rt::NumStr(mystars) + "/" + rt::NumStr(StarQuota));
  }

  const bool on = chosen == MapCharacter;
  const double scale = on ? pulse : 1, alpha = on ? 1 : kRestingAlpha;
  if (ShinyStarThing == 1) {
    // One degree per 0.1 second, a full turn in 36 seconds. The glow is drawn before the card, so
    // it lies behind it.
    const double angle = static_cast<double>(rt::GetClock().Micros()) / kGlowMicrosPerDegree;
    r.DrawSprite(spr::Spr_Godfingers, 0, kCharacterX, kBottomY, kGlowScale, kGlowScale, angle,
                 kYellow, kGlowAlpha);
    if (AnnoyMe == 0) AddSuperStarburstBonus(kCharacterX, kBottomY);
  }
  if (football)
    DrawKitButton(scale, alpha);
  else
    r.DrawSprite(spr::NFE_CharacterPickCards, SkinIndex().row, kCharacterX, kBottomY, scale, scale,
                 0, rt::kWhite, alpha);
}

// The kit button: the card, the hero in the chosen kit and the kit's flag on
// both sides.
void FrontEnd_MapScreen::DrawKitButton(double scale, double alpha) const {
  rt::Renderer& r = rt::GetRenderer();
  const GlobalState& g = G();
  const size_t kit = KitIndex().row;
  const auto colour = [&](int layer) {
    return static_cast<rt::Colour>(static_cast<int64_t>(g.StripColours[kit][layer]));
  };
  r.DrawSprite(spr::NFE_Blonk, SkinIndex().row, kCharacterX, kBottomY, scale, scale, 0, rt::kWhite,
               alpha);
  const double ks = kKitScale * scale;
  r.DrawSprite(spr::DinoFooty, 0, kCharacterX, kBottomY, ks, ks, 0, rt::kWhite, 1);
  r.DrawSprite(spr::DinoShorts, 0, kCharacterX, kBottomY, ks, ks, 0, colour(1), 1);
  r.DrawSprite(spr::DinoShirt, 0, kCharacterX, kBottomY, ks, ks, 0, colour(0), 1);
  // A third colour of -1 marks a kit without stripes, so the layer is left out.
  if (g.StripColours[kit][2] != -1)
    r.DrawSprite(spr::DinoStripes, 0, kCharacterX, kBottomY, ks, ks, 0, colour(2), 1);
  for (const double side : {-kFlagApart, kFlagApart})
    r.DrawSprite(spr::Flagtastic, static_cast<double>(kit), kCharacterX + side, kBottomY, scale,
                 scale, 0, rt::kWhite, alpha);
}

void FrontEnd_MapScreen::PostDraw() {
  // Any recorded choice on this screen changes the room, so each one fades out. The kit button
  // records none, so changing kits does not darken the map.
  if (OptionSelected != -1) DrawMenuFadeOut();
  DrawMenuFadeIn();
  DrawPointerImage(spr::Spr_MenuPointer);
}

void FrontEnd_MapScreen::AsyncStore(const rt::AsyncEvent& e) { SteamDecryptLeaderboard(e); }

void FrontEnd_MapScreen::AsyncSocial(const rt::AsyncEvent&) { SocialAnswerHook(); }
RT_REGISTER_KIND(FrontEnd_MapScreen);

void FrontEnd_MapScreen_Create() { rt::W().Create<FrontEnd_MapScreen>(0, 0); }
