/*
 * Opens character cards by star count, lets the player pick one through the shared menu grid and
 * stores the pick in the global PlayerSkin. Create fills the grid cells, the open flags in lgrid
 * and the pointer boxes. Step leaves everything to MenuStep, which calls Select for a press and
 * RunAction when the timer it arms runs down; Back skips the timer and leaves for the map at once.
 * Draw takes the highlighted card and its panel from the cursor, but the preview from PlayerSkin.
 * It also advances the slide-in and idle counters, so both run per draw, not per step.
 */
#include "frontend/character_select.h"

#include <cmath>
#include <string>

#include "effects/spawners.h"
#include "frontend/map_screen.h"
#include "frontend/room_scripts.h"
#include "frontend/title.h"
#include "play/player.h"
#include "runtime/clock.h"
#include "runtime/core/world.h"
#include "runtime/log.h"
#include "runtime/random.h"
#include "runtime/real.h"
#include "runtime/video/image_slots.h"
#include "runtime/video/renderer.h"
#include "sprite_ids.h"
#include "state/audio.h"
#include "state/checked_index.h"
#include "state/game_data.h"
#include "state/global_state.h"
#include "state/language.h"
#include "state/room_names.h"
#include "state/services.h"

namespace {

// Column 3 is also the column of card 3, drawn at x 779 like the back button, so the back keys put
// the cursor straight below that card.
constexpr MenuGridParams kGrid{
    .width = 5,
    .height = 2,
    .start_x = 1,
    .start_y = 0,
    .back_x = 3,
    .back_y = 2,
    .action_delay = 2,
    .press_sound = Sfx::LevelNumberClick,
    .selectable_cells = true,
};

// Column 0 repeats column 1, so a step left from card 1 or 5 stays on the same card. The -1 in
// column 5 stops a step right from cards 4 and 8.
constexpr int kCells[3][7] = {
    {1, 1, 2, 3, 4, -1, -1},
    {5, 5, 6, 7, 8, -1, -1},
    {CharacterBack, CharacterBack, CharacterBack, CharacterBack, CharacterBack, CharacterBack, -1},
};

constexpr double kStarsPerSkin = 15;
constexpr int kCards = 8;

// Card n's centre and its cursor cell; the pointer boxes span 172 x 150.
constexpr double kColumnX[] = {407, 593, 779, 965};
constexpr double kRowY[] = {248, 439};
constexpr double kBackX = 779, kBackY = 630;
constexpr double kBoxHalfW = 86, kBoxHalfH = 75;
int CardCellX(int n) { return (n - 1) % 4 == 0 ? 1 : (n - 1) % 4 + 1; }
int CardCellY(int n) { return n <= 4 ? 0 : 1; }

constexpr double kPanelX = 46, kPanelY = 175;
constexpr double kPreviewX = 1170, kPreviewY = 310, kPlinthY = 800;
constexpr double kPreviewScale = 1.5, kPlinthYScale = 2;
constexpr double kZipStep = 10;
constexpr double kTallAdd = 200;
// The preview's idle pose: frames 17 and 18 for 16 frames each after a rest.
constexpr double kIdleFrom = 140, kIdleRestart = 262, kIdleRandomRest = 150;
// The highlighted picture swells between 0.94375 and 1.05625 of its size.
constexpr double kPulseSwing = 0.9 / 16;
constexpr double kLockedAlpha = 0.5, kBackAlpha = 0.75;

}  // namespace

void FrontEnd_CharacterSelect::Create() {
  GlobalState& g = G();
  aspect_ratio = DisplayAspect();
  AspectAdd = 0;
  if (aspect_ratio < 1.5) {
    ApplyDisplayShape();
    AspectAdd = kTallAdd;
  }
  if (g.OXALUNE_DLC == 1) {
    rt::Images().ReplaceFromPng(PackBackdropImage, "OXA\\FunkyBackdrop.png");
    rt::Images().ReplaceFromPng(PackBackgroundImage, "OXA\\FunkyBackground2.png");
  }
  HideSystemPointer();
  g.DoNotRegenerate = 0;
  zipin = 500;
  countingthing = 0;
  TotalNumberStars = TotalStars();
  rt::Log("----------------------------");
  rt::Log("Total Stars = " + rt::NumStr(TotalNumberStars));
  rt::Log("----------------------------");

  SetUpGrid(kGrid);
  // The table is stored row first and MenuGrid column first, hence the swapped indices. MenuGrid
  // is global, so every cell the cursor can reach has to be written here.
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 7; ++x) g.MenuGrid[x][y] = kCells[y][x];
  for (auto& column : MenuSelectable) column.fill(0);
  for (int x = 0; x <= 4; ++x)
    for (int y = 0; y <= 2; ++y) MenuSelectable[x][y] = 1;

  // Skin 0 needs no stars and skin k needs 15 * k: with 47 stars, skins 0 to 3 are open.
  lgrid.fill(0);
  lgrid[0] = 1;
  for (int k = 1; k <= 9; ++k) {
    if (TotalNumberStars >= kStarsPerSkin * k) {
      lgrid[static_cast<size_t>(k)] = 1;
      // Only a 0 is raised, so a slot that Select has already moved to 2 keeps its value.
      if (g.PlayedAs[static_cast<size_t>(k)] == 0) g.PlayedAs[static_cast<size_t>(k)] = 1;
    }
  }
  g.FROMPREVIOUS = 0;
  Audio_StartLevelMusic(TuneMapScreen);

  // A card's box counts only while the card is open.
  box_count_ = 0;
  // Eight open cards and Back fill all nine entries of boxes_. With fewer, HitBoxes still hands
  // out the zeroed rest, which can never match because a box's edges are excluded.
  for (int n = 1; n <= kCards; ++n) {
    if (lgrid[static_cast<size_t>(n - 1)] != 1) continue;
    const double x = kColumnX[(n - 1) % 4], y = kRowY[(n - 1) / 4];
    // Card 6, centred on (593, 439), gets x 507 to 679, y 364 to 514 and cell (2, 1).
    boxes_[static_cast<size_t>(box_count_++)] = {
        x - kBoxHalfW, x + kBoxHalfW, y - kBoxHalfH, y + kBoxHalfH, n, CardCellX(n), CardCellY(n)};
  }
  boxes_[static_cast<size_t>(box_count_++)] = {696, 868, 555, 705, CharacterBack, 3, 2};
}

void FrontEnd_CharacterSelect::Step() { MenuStep(); }

void FrontEnd_CharacterSelect::Select(int id) {
  if (id == CharacterBack) {
    GlobalState& g = G();
    DataGather("Character Select->" + rt::NumStr(g.PlayerSkin));
    // The slot of the skin on the card selected last.
    if (OptionSelected >= 1 && OptionSelected <= kCards) {
      // OptionSelected stays -1 until a card is picked, and the range test above then leaves
      // PlayedAs alone. Card n stands for skin n - 1.
      double& slot = g.PlayedAs[static_cast<size_t>(OptionSelected) - 1];
      if (slot == 1) slot = 2;
    }
    rt::W().GotoRoom(Rooms::NEW_MapScreen);
    return;
  }
  // A card, open or not, and with no guard against a running timer.
  OptionSelectedTimer = kGrid.action_delay;
  // MenuStep passes this id to RunAction in the next step, when the timer falls from 2 to 1.
  OptionSelected = id;
  PlaySFX(Sfx::LevelNumberClick);
}

void FrontEnd_CharacterSelect::RunAction(int id) {
  GlobalState& g = G();
  if (id < 1 || id > kCards) return;
  const int skin = id - 1;
  // Locked cards are turned down here, not in Select. Skipping the skin already in use keeps a
  // held input from repeating the starburst.
  if (lgrid[static_cast<size_t>(skin)] != 1 || g.PlayerSkin == skin) return;
  g.PlayerSkin = skin;
  // The burst adds the same offsets as the preview, so it meets the figure even during the
  // slide-in.
  AddSuperStarburstBonus(kPreviewX, kPreviewY + zipin + AspectAdd);
}

void FrontEnd_CharacterSelect::Draw() {
  rt::Renderer& r = rt::GetRenderer();
  const GlobalState& g = G();
  countingthing += 1;
  if (zipin > 0) zipin -= kZipStep;

  DrawPackCrossFade(static_cast<double>(rt::GetClock().Micros()) - gtime, aspect_ratio);
  DrawDarkenOverlay();
  r.DrawSprite(spr::NFE_BannerTops, LanguageIndex().row, 640, 75, 1, 1, 0, rt::kWhite, 1);
  // The banner's caption: the screen's name in the language in force.
  FontMagic(FontSlot1);
  r.DrawText(CurrentFont(), 640, 75, GetTranslation(Txt::Characters), rt::kWhite, 1, 1,
             rt::HAlign::Centre, rt::VAlign::Middle);

  const int chosen = ChosenId();
  const double pulse = 1 + std::cos(PulseTime()) * kPulseSwing;
  for (int n = 1; n <= kCards; ++n) {
    const bool on = n == chosen;
    const bool open = lgrid[static_cast<size_t>(n - 1)] == 1;
    const double scale = on ? pulse : 1;
    const double x = kColumnX[(n - 1) % 4], y = kRowY[(n - 1) / 4];
    if (open)
      r.DrawSprite(spr::NFE_CharacterPickCards, n - 1, x, y, scale, scale, 0, rt::kWhite, 1);
    else
      r.DrawSprite(spr::NFE_Lock, n == 2 ? 1 : 0, x, y, scale, scale, 0, rt::kWhite,
                   on ? 1 : kLockedAlpha);
    // The panel of a locked card is tinted black and half transparent.
    if (on)
      r.DrawSprite(spr::NFE_TopTrumps, n - 1, kPanelX, kPanelY, 1, 1, 0,
                   open ? rt::kWhite : rt::kBlack, open ? 1 : kLockedAlpha);
  }
  const bool back = chosen == CharacterBack;
  r.DrawSprite(spr::NFE_BackLevel_SPAZ, 0, kBackX, kBackY, back ? pulse : 1, back ? pulse : 1, 0,
               rt::kWhite, back ? 1 : kBackAlpha);

  r.DrawSprite(spr::Spr_Plinth, 0, kPreviewX, kPlinthY + zipin + AspectAdd, 1, kPlinthYScale, 0,
               rt::kWhite, 1);
  double frame = 0;
  // At count 141 the low five bits give 13, which shifts to 0 and shows frame 17; at 144 they give
  // 16, which shifts to 1 and shows frame 18.
  if (countingthing > kIdleFrom) frame = 17 + rt::ShiftRight(rt::BitAnd(countingthing, 31), 4);
  // Restarting at or below zero lengthens the next rest by a random number of draws on top of the
  // usual 140.
  if (countingthing >= kIdleRestart) countingthing = -std::floor(rt::random(kIdleRandomRest + 1));
  // The negative x scale mirrors the figure. It shares its offsets with the plinth, so the two
  // slide in together.
  r.DrawSprite(SkinSprite(g.PlayerSkin), frame, kPreviewX, kPreviewY + zipin + AspectAdd,
               -kPreviewScale, kPreviewScale, 0, rt::kWhite, 1);
}

// The screen counts its fade-in like the other grid screens but opens at
// once, without the veil.
void FrontEnd_CharacterSelect::PostDraw() { DrawPointerImage(spr::Spr_MenuPointer); }
RT_REGISTER_KIND(FrontEnd_CharacterSelect);

// The position does not matter, as the screen draws at fixed coordinates.
void FrontEnd_CharacterScreen_Create() { rt::W().Create<FrontEnd_CharacterSelect>(0, 0); }
