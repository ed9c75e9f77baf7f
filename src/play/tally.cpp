/*
 * Pays out a finished level's score and leads back to the map screen. Create copies the level's
 * counts into its own counters, and each step PayStage takes one unit from the current one while
 * BonusToShow walks through stages 0 to 8. At stage 9 Step waits for a key or touch, and Confirm
 * stores the best score and changes room. Draw reads the same counters to show rows, icons and
 * rings, and also runs RateStars, so the stars follow the growing score.
 */
#include "play/tally.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "effects/spawners.h"
#include "levelmap/camera.h"
#include "levelmap/tile_buffers.h"
#include "runtime/core/world.h"
#include "runtime/input/input.h"
#include "runtime/input/keys.h"
#include "runtime/log.h"
#include "runtime/os/platform.h"
#include "runtime/random.h"
#include "runtime/real.h"
#include "runtime/video/renderer.h"
#include "sprite_ids.h"
#include "state/audio.h"
#include "state/checked_index.h"
#include "state/game_data.h"
#include "state/global_state.h"
#include "state/input_poll.h"
#include "state/language.h"
#include "state/level_goals.h"
#include "state/room_names.h"
#include "state/saves.h"
#include "state/services.h"

namespace {

constexpr double kBonusUnits = 50;  // units of an all-collected bonus
constexpr double kLastStage = 9;    // everything paid: waiting for the confirmation

GlobalState& g() { return G(); }
bool FootballSet() { return G().OXALUNE_DLC == 1; }
// Returns a reference into the table of the set being played, so Confirm's assignment writes the
// record itself.
double& BestScore() {
  const size_t level = LevelIndex(G().LevelHighScores).row;
  return FootballSet() ? G().OxaHighScores[level] : G().LevelHighScores[level];
}
// Half the view's width serves as a room x because Create sets view 0 to the origin and stops it
// following the camera.
double Mid() { return rt::W().View0().w / 2; }

// The pointer in room pixels: the mouse, scaled from the window into view 0.
struct RoomPoint {
  double x, y;
};
// A window 1280 wide over a view of 640 gives a scale of 0.5, so mouse 400 becomes 200 plus the
// view's x. A window size of 0 falls back to scale 1 instead of dividing by it.
RoomPoint Pointer() {
  const rt::View& v = rt::W().View0();
  const rt::Renderer& r = rt::GetRenderer();
  const double sx = r.WindowWidth() > 0 ? v.w / r.WindowWidth() : 1;
  const double sy = r.WindowHeight() > 0 ? v.h / r.WindowHeight() : 1;
  return {v.x + rt::Input().mouse_x * sx, v.y + rt::Input().mouse_y * sy};
}

// The primary button of a pointer device 0-3 is held (the mouse is device 0).
bool AnyTouch() {
  const rt::InputSnapshot& in = rt::Input();
  if (in.mouse_held[static_cast<size_t>(rt::MouseButton::Left)]) return true;
  for (const rt::TouchPoint& t : in.touch)
    if (t.held) return true;
  return false;
}

void Frame(const char* line) {
  rt::Log(" ----------------- ");
  rt::Log(line);
  rt::Log(" ----------------- ");
}

}  // namespace

void LEVEL_COMPLETE_MASTER::Create() {
  auto& r = rt::GetRenderer();
  r.SetFiltering(true);
  // The game's own pointer replaces the system's, except where fingers point.
  if (!rt::IsTouchPlatform(rt::Platform())) r.SetCursorVisible(false);

  GlobalState& s = g();
  TotalGemCount = s.PlayerRedGems + s.PlayerBlueGems + s.PlayerGreenGems;
  PHB = s.PlayerHealthBonus;
  SPRBT = s.SuperBonusTotalizer;
  // Kept apart for the rings: paying out runs PlayerChests, PlayerCoins and TotalGemCount down to
  // 0.
  StarChestCount = s.PlayerChests;
  StarCoinCount = s.PlayerCoins;
  StarFoodCount = s.PlayerFood;
  StarTargetCount = s.PlayerTargets;
  StarGemCount = TotalGemCount;
  GemCount = s.TotalRedGems + s.TotalBlueGems + s.TotalGreenGems;
  Frame(" LEVEL IS DONE ... ");
  DestroyTileVBArray();  // the level map is not drawn again
  Frame("  VB's DESTROYED   ");

  // A level finished with less than a second left still pays one unit.
  LVLT = std::floor(s.LevelTimer);
  // A timer of 42.7 pays 42 units, 1050 points. A negative one also becomes 1, since PayStage
  // counts down to exactly 0 and would never meet it from below.
  if (LVLT <= 0) LVLT = 1;
  rt::Log("L T = " + rt::NumStr(LVLT));

  // Following goes off first, or the camera could move the view away from the origin again.
  SetViewFollowsCamera(false);
  rt::W().View0().x = 0;
  rt::W().View0().y = 0;

  StopAllAudio();
  Audio_StartLevelMusic(TuneLevelComplete);

  LCHEST = s.LevelChestBonus == 1 ? kBonusUnits : 0;
  LCOIN = s.LevelCoinBonus == 1 ? kBonusUnits : 0;
  LFOOD = s.LevelFoodBonus == 1 ? kBonusUnits : 0;
  LGEM = s.LevelGemBonus == 1 ? kBonusUnits : 0;
  AddSuperStarburstBonus(Mid() + 190, 180);
}

namespace {

// Unit values of the stages 0-8.
constexpr double kStageUnit[] = {1000, 100, 100, 25, 200, 100, 100, 100, 100};

// Bursts beside the score rows as a stage is left (stages 0-3), and beside
// the collection icons on the second unit of an all-collected bonus (5-8),
// as x from the middle and y.
struct Burst {
  bool on;
  double dx, y;
};
// Indexed by stage like kStageUnit and kSecondUnitBurst; a new stage needs an entry in all three
// and a higher kLastStage.
constexpr Burst kLeaveBurst[] = {
    {true, 190, 210}, {true, 190, 240}, {true, 190, 270}, {true, 190, 300}, {false, 0, 0},
    {false, 0, 0},    {false, 0, 0},    {false, 0, 0},    {false, 0, 0},
};
constexpr Burst kSecondUnitBurst[] = {
    {false, 0, 0},     {false, 0, 0},     {false, 0, 0},    {false, 0, 0},    {false, 0, 0},
    {true, -300, 390}, {true, -150, 390}, {true, 150, 390}, {true, 300, 390},
};
constexpr double kSecondUnitLeft = kBonusUnits - 1;  // the counter as its second unit is paid

// The pointer's sparkle.
constexpr double kSparkJitter = 16;

}  // namespace

// Pays one unit of the stage when it has one left.
bool LEVEL_COMPLETE_MASTER::PayStage(int stage) {
  GlobalState& s = g();
  // counter is what is left to pay, paid the number Draw shows as the multiplier. Stages 5 to 8
  // have no score row, so paid stays null there.
  double* counter = nullptr;
  double* paid = nullptr;
  switch (stage) {
    case 0:
      counter = &TotalGemCount, paid = &TotalGemCountB;
      break;
    case 1:
      // Chests and coins together, counted down in the level's own counters.
      if (s.PlayerChests == 0 && s.PlayerCoins == 0) return false;
      // One unit covers a chest and a coin at once, so the larger count decides: 3 chests and 10
      // coins make 10 units, 1000 points.
      if (s.PlayerChests != 0) s.PlayerChests -= 1;
      if (s.PlayerCoins != 0) s.PlayerCoins -= 1;
      ChestCountB += 1;
      BonusScore += kStageUnit[1];
      return true;
    case 2:
      counter = &PHB, paid = &PHBB;
      break;
    case 3:
      counter = &LVLT, paid = &LVLTB;
      break;
    case 4:
      counter = &SPRBT, paid = &SPRBC;
      break;
    case 5:
      counter = &LCHEST;
      break;
    case 6:
      counter = &LCOIN;
      break;
    case 7:
      counter = &LFOOD;
      break;
    default:
      counter = &LGEM;
      break;
  }
  if (*counter == 0) return false;
  const Burst& b = kSecondUnitBurst[stage];
  if (b.on && *counter == kSecondUnitLeft) AddSuperStarburstBonus(Mid() + b.dx, b.y);
  *counter -= 1;
  if (paid) *paid += 1;
  BonusScore += kStageUnit[stage];
  return true;
}

// Reached when PayStage finds nothing left, so a stage without units sets off its burst too.
// Raising BonusToShow also brings up the next score row in Draw.
void LEVEL_COMPLETE_MASTER::LeaveStage(int stage) {
  const Burst& b = kLeaveBurst[stage];
  if (b.on) AddSuperStarburstBonus(Mid() + b.dx, b.y);
  BonusToShow += 1;
}

void LEVEL_COMPLETE_MASTER::Step() {
  FrameCounter += 1;
  PiTimer += 0.4;
  rotater += 1;
  if (rotater > 360) rotater -= 360;
  JoypadUpdate();

  const RoomPoint at = Pointer();
  AddDriftingSpark(at.x + rt::random(kSparkJitter), at.y + rt::random(kSparkJitter));

  // At most one unit a step; an empty stage costs no step.
  while (BonusToShow < kLastStage) {
    // With no gems, chests, coins or health bonus, stages 0 to 2 are left and the first time unit
    // is paid in one step.
    const int stage = static_cast<int>(BonusToShow);
    if (PayStage(stage)) break;
    LeaveStage(stage);
  }

  if (BonusToShow >= kLastStage) {
    ShowTouchOrPress = 1;
    // Held states: a key still held when the count ends leaves at once.
    if (rt::Input().KeyHeld(rt::KeySpace) || G().JoypadJump == 1 || AnyTouch()) Confirm();
  }
}

void LEVEL_COMPLETE_MASTER::Confirm() {
  // Step calls this again while the key stays down, so without this test the statistic and the
  // save could repeat until the room changes.
  if (rt::W().RoomChangePending()) return;
  double& best = BestScore();
  // Must come before WriteINIFile, so that the save can hold the new record.
  if (BonusScore > best) best = BonusScore;  // an equal score changes nothing
  SteamStat_LevelPlus();
  WriteINIFile();
  rt::Log("Level Complete Sequence - DONE");
  rt::W().GotoRoom(Rooms::NEW_MapScreen);
}

// Runs at every draw, but LevelStars only rises here, so a rating bursts once and the award for 3
// stars is asked for once. A score that skips a rating skips its burst.
void LEVEL_COMPLETE_MASTER::RateStars() {
  const int stars = StarsForScore(BonusScore, G().LevelToLoad);
  if (stars <= LevelStars) return;
  LevelStars = stars;
  rt::Log("COUNT COUNT COUNT");
  // One burst for the rating reached, under the stars.
  AddSuperStarburstBonus(Mid() + 280 + 20 * stars, 466);
  if (stars == 3) SteamAwardAchievement(Ach3Stars);
}

namespace {

constexpr double kTextAlpha = 0.7;
constexpr rt::Colour kPanelColour = 4210752;
constexpr double kPanelRadius = 12;
constexpr rt::Colour kDim = 8421504;
constexpr rt::Colour kBlinkRed = 255;
constexpr double kLabelX = 100, kValueX = 150;  // from the middle
constexpr double kIconScale = 0.75;
constexpr double kIconDimAlpha = 0.3;
constexpr double kRowY = 390;  // the collection row
constexpr double kRingRadius = 44;
constexpr int kRingStars = 25;
constexpr double kRingStep = 360.0 / kRingStars;
constexpr double kRingStarScale = 0.25;
constexpr double kRingDimAlpha = 0.5;
constexpr double kMedallionRadius = 50;

constexpr double kPi = 3.14159265358979323846;

void Text(double x, double y, const std::string& text, rt::Colour c, rt::HAlign h) {
  rt::GetRenderer().DrawText(CurrentFont(), x, y, text, c, kTextAlpha, 1, h, rt::VAlign::Top);
}

// A label right-aligned at mid + 100 over its black shadow, the value
// left-aligned at mid + 150.
void Row(double mid, double y, double label, const std::string& value, rt::Colour c) {
  Text(mid + kLabelX - 1, y - 1, GetTranslation(label), rt::kBlack, rt::HAlign::Right);
  Text(mid + kLabelX, y, GetTranslation(label), c, rt::HAlign::Right);
  Text(mid + kValueX, y, value, c, rt::HAlign::Left);
}

// A star placed `deg` degrees clockwise from the top of a circle, turned back
// by `turn` degrees.
void RingStar(double cx, double cy, double r, double deg, double turn, rt::Colour c, double alpha) {
  // y grows downwards, so minus the cosine puts 0 degrees at the top and the sine puts 90 at the
  // right.
  const double a = deg * kPi / 180;
  rt::GetRenderer().DrawSprite(spr::Spr_YellowStar, 0, cx + r * std::sin(a), cy - r * std::cos(a),
                               kRingStarScale, kRingStarScale, turn, c, alpha);
}

void CollectionRing(double cx, double collected, double total) {
  // Also keeps a total of 0 out of the division below.
  if (collected == 0 || !(total > 0)) return;
  const double percent = 100 / total * collected;
  for (int i = 0; i < kRingStars; ++i) {
    RingStar(cx, kRowY, kRingRadius, kRingStep * i, -kRingStep * i, kDim, kRingDimAlpha);
    // Each star stands for 4 percent: 10 of 40 is 25 percent and lights stars 0 to 6, seven in
    // all; 100 percent lights all 25, as the last needs 96.
    if (4.0 * i <= percent)
      RingStar(cx, kRowY, kRingRadius, kRingStep * i, -kRingStep * i, rt::kWhite, 1);
  }
}

void Icon(rt::SpriteId sprite, double frame, double x, bool lit) {
  auto& r = rt::GetRenderer();
  r.DrawSprite(sprite, frame, x, kRowY, kIconScale, kIconScale, 0, kDim, kIconDimAlpha);
  if (lit) r.DrawSprite(sprite, frame, x, kRowY, kIconScale, kIconScale, 0, rt::kWhite, 1);
}

int FoundHidden() {
  const GlobalState& s = G();
  int n = 0;
  // Counts slots 0 to 50, so both lists need at least 51 entries; a slot counts once whatever its
  // value.
  for (int i = 0; i <= 50; ++i)
    n += (FootballSet() ? s.OxaList[static_cast<size_t>(i)]
                        : s.MolluskList[static_cast<size_t>(i)]) != 0;
  return n;
}

}  // namespace

// The plasma level shows just the food or target ring; chests, coins and gems levels leave out the
// ring of their own kind.
void LEVEL_COMPLETE_MASTER::DrawRings(double mid) {
  const GlobalState& s = G();
  const int type = CurrentLevelType();
  if (type != PlasmaLevel && type != ChestsLevel)
    CollectionRing(mid - 300, StarChestCount, s.TotalChests);
  if (type != PlasmaLevel && type != CoinsLevel)
    CollectionRing(mid - 150, StarCoinCount, s.TotalCoins);
  if (FootballSet())
    CollectionRing(mid + 150, StarTargetCount, s.TotalTargets);
  else
    CollectionRing(mid + 150, StarFoodCount, s.TotalFood);
  if (type != PlasmaLevel && type != GemsLevel) CollectionRing(mid + 300, StarGemCount, GemCount);
}

void LEVEL_COMPLETE_MASTER::Draw() {
  auto& r = rt::GetRenderer();
  const GlobalState& s = G();
  const rt::View& view = rt::W().View0();
  const double mid = Mid();
  const bool football = FootballSet();

  r.DrawImageTiled(TallyPatternImage, 0, 0, rt::kWhite, 1);
  if (rt::IsDesktopPlatform(rt::Platform()) || s.SHIELD_MODE == 1) {
    // Must go back to normal blending after the overlay, or the panels and text would be
    // subtracted too.
    r.SetBlendMode(rt::BlendMode::Subtractive);
    r.DrawImageStretched(DarkenOverlayImage, view.x, view.y, view.w, view.h, rt::kWhite, 1);
    r.SetBlendMode(rt::BlendMode::Normal);
  }
  // PiTimer grows 0.4 a step, so the title bobs once in about 79 steps; the three rates differ, so
  // bob, width and height drift apart.
  r.DrawSprite(spr::Spr_SuperBonus, 0, mid, 90 + 5.5 * std::sin(0.2 * PiTimer),
               1 + 0.1 * std::sin(0.4 * PiTimer), 1 + 0.05 * std::sin(0.3 * PiTimer), 0, rt::kWhite,
               1);
  r.DrawRoundRect(10, 180, view.w - 10, 350, kPanelRadius, kPanelColour, kTextAlpha, false);
  r.DrawRoundRect(10, 430, view.w - 10, 508, kPanelRadius, kPanelColour, kTextAlpha, false);

  FontMagic(1);
  struct ScoreRow {
    double y, label, unit, paid;
  };
  const ScoreRow rows[] = {{180, Txt::TallyGems, kStageUnit[0], TotalGemCountB},
                           {210, Txt::TallyChestsAndCoins, kStageUnit[1], ChestCountB},
                           {240, Txt::HealthBonus, kStageUnit[2], PHBB},
                           {270, Txt::TimeBonus, kStageUnit[3], LVLTB},
                           {300, Txt::SuperBonus, kStageUnit[4], SPRBC}};
  for (int k = 0; k < 5; ++k) {
    // A row appears once the count reaches its stage, and past stage 4 all five stay.
    if (BonusToShow < k) break;
    const ScoreRow& row = rows[k];
    Row(mid, row.y, row.label, rt::NumStr(row.unit) + " x " + rt::NumStr(row.paid), rt::kWhite);
  }

  // Still the old record while this score counts up, since Confirm writes it at the end. An equal
  // score is no new best, as there.
  const double best = BestScore();
  if (BonusScore <= best) {
    Row(mid, 436, Txt::Score, rt::NumStr(BonusScore), rt::kWhite);
    Row(mid, 466, Txt::BestScore, rt::NumStr(best), rt::kWhite);
  } else {
    const rt::Colour c = rt::BitAnd(FrameCounter, 31) < 16 ? kBlinkRed : rt::kWhite;
    Row(mid, 436, Txt::NewBestScore, rt::NumStr(BonusScore), c);
    Row(mid, 466, Txt::BestScore, rt::NumStr(BonusScore), c);
  }

  // Comes before the stars are drawn, so a rating just reached shows in the same frame.
  RateStars();
  r.DrawSprite(spr::CompleteStars, LevelStars, mid + 330, 466, 0.8, 0.8, 0, rt::kWhite, 1);

  // Each icon lights when its bonus stage begins, 5 for chests up to 8 for gems, not as soon as
  // the screen opens.
  Icon(spr::Spr_BigTChest, 1, mid - 300, BonusToShow >= 5 && s.LevelChestBonus == 1);
  Icon(spr::Spr_HudCoin, 0, mid - 150, BonusToShow >= 6 && s.LevelCoinBonus == 1);
  if (football)
    Icon(spr::NFE_Bullseye, 0, mid + 150,
         BonusToShow >= 7 && s.TotalTargets > 0 && s.PlayerTargets == s.TotalTargets);
  else
    Icon(spr::Spr_HudFood, 1, mid + 150, BonusToShow >= 7 && s.LevelFoodBonus == 1);
  Icon(spr::Spr_HudGems, 0, mid + 300, BonusToShow >= 8 && s.LevelGemBonus == 1);
  DrawRings(mid);

  // The hidden collectibles found over the whole set, around the medallion.
  r.DrawSprite(football ? spr::NFE_OxaBonus : spr::NFE_BonusMollusk, 0, mid, kRowY, kIconScale,
               kIconScale, 0, rt::kWhite, 1);
  const int segments = football ? 10 : 20;
  for (int i = 0; i < segments; ++i)
    RingStar(mid, kRowY, kMedallionRadius, rotater + 360.0 * i / segments, -(18 * i + rotater),
             kDim, kRingDimAlpha);
  // More than the ring holds goes on round it, over the lit ones, each star
  // turned by its own number.
  const int found = FoundHidden();
  // With ten places 36 degrees apart, the eleventh star lands on the first, turned half round from
  // it.
  for (int i = 0; i < found; ++i)
    RingStar(mid, kRowY, kMedallionRadius, rotater + 360.0 * i / segments, -(18 * i + rotater),
             rt::kWhite, 1);

  // The prompt shows for 31 of every 64 steps.
  if (BonusToShow >= kLastStage && rt::BitAnd(FrameCounter, 63) < 31) {
    const rt::PlatformKind p = rt::Platform();
    const bool keys =
        rt::IsDesktopPlatform(p) || p == rt::PlatformWindowsStore || s.UsingController == 1;
    rt::GetRenderer().DrawText(CurrentFont(), mid, 515,
                               GetTranslation(keys ? Txt::PressJumpToContinue : Txt::TapToContinue),
                               rt::kWhite, kTextAlpha, 1, rt::HAlign::Centre, rt::VAlign::Top);
  }

  // Same test as in Create, which hid the system pointer; drawn last to lie over everything else.
  if (!rt::IsTouchPlatform(rt::Platform())) {
    const RoomPoint at = Pointer();
    r.DrawSprite(spr::PanelPointerSprite, 0, at.x, at.y, 1, 1, 0, rt::kWhite, 1);
  }
}
RT_REGISTER_KIND(LEVEL_COMPLETE_MASTER);
