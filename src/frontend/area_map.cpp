/*
 * Runs a row of ten level boxes with a marker that walks between them and, separately, a one-step
 * move to the next level. Create places the marker, Step turns input into TargetBox and moves
 * LittleMister toward it, and Draw shows the result. Marker and target are both pixel offsets from
 * the first box, so the marker rests when they are equal, and a level starts only at rest. The
 * best scores in the global state decide which boxes are open, and LevelToLoad carries the chosen
 * level to the loading room.
 */
#include "frontend/area_map.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "frontend/cursor_grid.h"
#include "play/hud.h"
#include "runtime/core/world.h"
#include "runtime/input/input.h"
#include "runtime/input/keys.h"
#include "runtime/log.h"
#include "runtime/real.h"
#include "runtime/video/renderer.h"
#include "sprite_ids.h"
#include "state/checked_index.h"
#include "state/game_data.h"
#include "state/global_state.h"
#include "state/input_poll.h"
#include "state/language.h"
#include "state/room_names.h"

namespace {

constexpr int kMainSetLevels = 50;
constexpr int kFootballSetLevels = 20;
constexpr int kAreaLevels = 10;

constexpr double kBoxPitch = 100;   // px between boxes, and the marker's unit
constexpr double kMarkerSpeed = 4;  // px a step: 25 steps a box
constexpr double kFrameStep = 0.25;
constexpr double kFrames = 6;
constexpr double kSelectAfter = 50;  // steps before a level can be started
constexpr double kFadeSteps = 25;

// Box b stands centred at (200 + 100 b, 300); the pointer hits it strictly
// inside 32 px of its centre.
constexpr double kBoxX = 200, kBoxY = 300, kBoxHit = 32;
constexpr double kPassageX = 250;  // between box b and b + 1
constexpr double kMarkerY = 268;   // standing on the box's top

// The level's goal and score, left-aligned at x 200.
constexpr double kTextX = 200;
constexpr double kGoalY[] = {100, 140, 170, 200};
constexpr double kStateY = 380, kScoreY = 420;

struct GoalText {
  int type;
  const char* lines[4];
};
// Draw skips a null line and leaves its row empty; a type with no entry here shows no goal text.
constexpr GoalText kGoalTexts[] = {
    {GemsLevel,
     {"GEM SNATCH AND GRAB...", "COLLECT ALL THE GEMS TO OPEN UP",
      "THE EXIT PORTAL, SO YOU CAN ESCAPE", nullptr}},
    {ChestsLevel,
     {"TREASURE RUN...", "FIND AND OPEN ALL THE TRASURE CHESTS AND", "THE EXIT PORTAL WILL OPEN",
      nullptr}},
    {BombsLevel,
     {"SURVIVE...", "THE BOMBS WILL FIZZ, AND YOU MUST", "DISARM THEM WHEN THEY DO.",
      "THE EXIT OPENS WHEN YOU HAVE THEM ALL."}},
    {ExitLevel, {"FIND THE EXIT...", "VERY SIMPLE...", "FIND THE EXIT VORTEX", " "}},
    {CoinsLevel,
     {"MONEY GRAB...", "COLLECT ALL THE GOLD COINS", "ONLY HAVING THEM ALL WILL", "OPEN THE EXIT"}},
};

double BestScore(double level) {
  return G().LevelHighScores[TableIndex(level, G().LevelHighScores.size()).row];
}
// A stored best of 0 counts as not completed, so it keeps the next box shut.
bool Completed(double level) { return BestScore(level) > 0; }

}  // namespace

void obj_MAPSCREEN::Create() {
  ApplyDisplayShape();
  HideSystemPointer();
  // A level outside the main set reads as its nearest level.
  const double level =
      std::max<double>(1, static_cast<double>(TableIndex(G().LevelToLoad, kMainSetLevels + 1).row));
  // Taking 1 off first keeps an area's last level in its own area: level 10 gives base 1, level 11
  // gives base 11.
  base = 1 + kAreaLevels * std::floor((level - 1) / kAreaLevels);
  // Both get the same value so the marker begins at rest: level 13 has base 11 and stands at 200.
  LittleMister = TargetBox = kBoxPitch * (level - base);
  FrameCounter = 0;
  PlrFrame = 0;
}

bool obj_MAPSCREEN::Rests() const { return rt::Eq(LittleMister, TargetBox); }

// Testing b == 0 first opens the first box whatever the scores, and avoids looking up level 0 when
// base is 1.
bool obj_MAPSCREEN::BoxOpen(int b) const { return b == 0 || Completed(base + b - 1); }

void obj_MAPSCREEN::Step() {
  JoypadUpdate();
  const GlobalState& g = G();
  const rt::InputSnapshot& in = rt::Input();
  FrameCounter += 1;
  PlrFrame += kFrameStep;
  if (PlrFrame >= kFrames) PlrFrame -= kFrames;

  // A held press on an open box walks the marker there; on the box it stands
  // on, it starts the level.
  bool pointer_select = false;
  const MenuPointerState p = MenuPointer();
  // Unlike the keys, a press may change the target in mid-walk. If it is held until the marker
  // arrives, the next step finds the two equal and selects the level.
  if (p.held) {
    for (int b = 0; b < kBoxes; ++b) {
      const double cx = kBoxX + kBoxPitch * b;
      const bool inside = cx - kBoxHit < p.x && p.x < cx + kBoxHit && kBoxY - kBoxHit < p.y &&
                          p.y < kBoxY + kBoxHit;
      if (!inside || !BoxOpen(b)) continue;
      TargetBox = kBoxPitch * b;
      if (rt::Eq(LittleMister, TargetBox)) pointer_select = true;
    }
  }

  const int m = static_cast<int>(std::lround(LittleMister / kBoxPitch));
  // Going left needs the level on the left completed, going right the one underfoot. With both
  // held, a left move that is allowed wins, since the new target makes Rests() false for the test
  // below.
  if ((in.KeyHeld(rt::KeyLeft) || g.JoypadLeft == 1) && Rests() && m > 0 && Completed(base + m - 1))
    TargetBox = kBoxPitch * (m - 1);
  if ((in.KeyHeld(rt::KeyRight) || g.JoypadRight == 1) && Rests() && m < kBoxes - 1 &&
      Completed(base + m))
    TargetBox = kBoxPitch * (m + 1);

  const double gap = TargetBox - LittleMister;
  // The last stretch snaps to the target, because Rests() needs equality and a gap under 4 px
  // would otherwise be overshot back and forth.
  LittleMister =
      std::fabs(gap) <= kMarkerSpeed ? TargetBox : LittleMister + std::copysign(kMarkerSpeed, gap);

  const bool select = in.KeyHeld(rt::KeySpace) || g.JoypadJump == 1 || pointer_select;
  // Tested after the move, so a held jump starts the level in the very step the marker arrives,
  // from the 51st step on.
  if (select && Rests() && FrameCounter > kSelectAfter) {
    G().LevelToLoad = base + std::lround(LittleMister / kBoxPitch);
    rt::W().GotoRoom(Rooms::LevelLoad);
  }
}

void obj_MAPSCREEN::Draw() {
  rt::Renderer& r = rt::GetRenderer();
  // The room's background: the light pattern the boot pages use, so the
  // black texts read on it.
  r.DrawImageTiled(TallyPatternImage, 0, 0, rt::kWhite, 1);
  for (int b = 0; b < kBoxes; ++b)
    r.DrawSprite(Completed(base + b) ? spr::Spr_MapBoxFull : spr::Spr_MapBoxEmpty, 0,
                 kBoxX + kBoxPitch * b, kBoxY, 1, 1, 0, rt::kWhite, 1);
  // Passage b appears under the same condition that opens box b + 1.
  for (int b = 0; b < kBoxes - 1; ++b)
    if (Completed(base + b))
      r.DrawSprite(spr::Spr_MapPassage, 0, kPassageX + kBoxPitch * b, kBoxY, 1, 1, 0, rt::kWhite,
                   1);
  r.DrawSprite(spr::Dino_BoxHead, std::floor(PlrFrame), kBoxX + LittleMister, kMarkerY, 1, 1, 0,
               rt::kWhite, 1);

  if (Rests()) {
    FontMagic(1);
    const auto text = [&](double y, const std::string& line) {
      r.DrawText(CurrentFont(), kTextX, y, line, rt::kBlack, 1, 1, rt::HAlign::Left,
                 rt::VAlign::Top);
    };
    // At rest the offset is a whole number of boxes: 300 with base 11 is level 14.
    const double level = base + std::lround(LittleMister / kBoxPitch);
    const double type = G().LevelTypes[TableIndex(level, G().LevelTypes.size()).row];
    for (const GoalText& goal : kGoalTexts) {
      if (!rt::Eq(type, goal.type)) continue;
      for (size_t i = 0; i < std::size(goal.lines); ++i)
        if (goal.lines[i]) text(kGoalY[i], goal.lines[i]);
    }
    if (Completed(level)) {
      text(kStateY, "GLOMVAR COMPLETED");
      text(kScoreY, "...CURRENT TOP SCORE... " + rt::NumStr(BestScore(level)));
    } else {
      text(kStateY, "UNCOMPLETED GLOMVAR");
      text(kScoreY, "...NO RECORDED SCORE...");
    }
  }
  DrawFade(std::clamp(FrameCounter / kFadeSteps, 0.0, 1.0));
}

void obj_MAPSCREEN::PostDraw() { DrawPointerImage(spr::Spr_MenuPointer); }
RT_REGISTER_KIND(obj_MAPSCREEN);

// The next level, held to the set's last: after it the stub loads the last
// level again.
void Obj_LevelComplete::Step() {
  GlobalState& g = G();
  const int last = g.OXALUNE_DLC == 1 ? kFootballSetLevels : kMainSetLevels;
  // The size is one more than the last level because row 0 counts too: with 50 levels, 50 is in
  // the table and 51 is logged.
  const TableRow next = TableIndex(g.LevelToLoad + 1, static_cast<size_t>(last) + 1);
  if (!next.in_table) rt::Log("level complete: no level " + rt::NumStr(g.LevelToLoad + 1));
  // Row 0 is not a level, so the lowest result is 1.
  g.LevelToLoad = std::max<double>(1, static_cast<double>(next.row));
  rt::W().GotoRoom(Rooms::LevelLoad);
  JoypadUpdate();
}
RT_REGISTER_KIND(Obj_LevelComplete);
