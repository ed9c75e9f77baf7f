/*
 * Runs the things the hero collects: their idle motion, their drawing, and what a take sets off. A
 * PickupRow holds what differs between kinds (sprite, counter, sound, effects), and the shared
 * functions work from that row and a per-instance PickupRecord. Counts go into GlobalState, where
 * the level rules compare them with the totals to open the exit, so TakePickup must have counted
 * an item before the set checks that follow a take look at it. A completed gem, coin or chest set
 * earns a bonus, except on plasma levels and on levels where that set is the goal. The chest uses
 * no row and runs its own sequence from one counter, Touched.
 */
#include "play/pickups.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "effects/labels.h"
#include "effects/spawners.h"
#include "levelmap/camera.h"
#include "levelmap/tile_queries.h"
#include "play/exit.h"
#include "play/messages.h"
#include "runtime/core/world.h"
#include "runtime/geom/box.h"
#include "runtime/log.h"
#include "runtime/random.h"
#include "runtime/real.h"
#include "runtime/video/renderer.h"
#include "sprite_ids.h"
#include "state/audio.h"
#include "state/language.h"
#include "state/level_goals.h"
#include "state/services.h"

// --- the pickup base ------------------------------------------------------------

namespace {

constexpr double kHopPeriodMask = 255;  // a hop every 256 steps
constexpr double kHopStartSpeed = -4;   // px per step, up
constexpr double kHopGravity = 0.3;     // px per step per step

}  // namespace

// Takes the current y as the resting height, so the instance must be in its place before this
// runs. The random count spreads the hops of neighbouring pickups over the 256-step period, and
// hopping starts switched off.
void CreatePickup(rt::Instance& self, PickupRecord& p) {
  p.FrameCount = 0;
  p.BounceCount = rt::random(255);
  p.BounceGrav = 0;
  p.BounceStartY = self.y;
  p.BounceEnable = 0;
  self.image_xscale = self.image_yscale = 1;
}

void ProcessPickup(rt::Instance& self, PickupRecord& p) {
  p.FrameCount += 1;
  // Four frames of 8 steps each: FrameCount 8 to 15 shows frame 1, and at 32 the cycle is back at
  // frame 0.
  self.image_index = static_cast<double>((rt::Whole(p.FrameCount) / 8) % 4);
  p.BounceCount = rt::BitAnd(p.BounceCount + 1, kHopPeriodMask);
  // The speed is set even while hopping is off and is kept until a landing clears it, so a pickup
  // switched on later may hop at once.
  if (p.BounceCount == 0) p.BounceGrav = kHopStartSpeed;
  if (p.BounceEnable == 1) {
    // Gravity acts before the move, so a hop starts at -3.7 px, peaks about 25 px up after 13
    // steps and is back down on step 26.
    p.BounceGrav += kHopGravity;
    self.y += p.BounceGrav;
  }
  // Resting works through this clamp too: each step gravity pushes an enabled pickup 0.3 px down,
  // and it is put back with its speed cleared. Without the reset the speed would go on growing
  // between hops.
  if (self.y > p.BounceStartY) {
    self.y = p.BounceStartY;
    p.BounceGrav = 0;
  }
}

// Once the exit stands, a pickup that runs this bursts without being counted. Exit levels are left
// out because their goal can be met from the first step (OXALUNE_DLC not 1), which would clear the
// pickups at the start.
void BlowUpWithExit(rt::Instance& self) {
  if (CurrentLevelType() == ExitLevel || !rt::W().Exists<EXIT_LevelExit>()) return;
  AddStarshowerEffect(self.x, self.y);
  self.Destroy();
}

// LevelIsComplete counts up through the completion sequence, so testing for 0 bars takes during
// all of it, not just on its first step.
bool PickupTakeAllowed() { return G().PlayerDead == 0 && G().LevelIsComplete == 0; }

// Gives the effects, the count and the sound of a take. It neither asks PickupTakeAllowed nor
// destroys the pickup; both are left to the caller.
void TakePickup(rt::Instance& self, const PickupRow& row) {
  const double x = self.x, y = self.y;
  if (row.effects == TakeEffects::FlashOnly) {
    AddFlash(x, y - 16);
  } else {
    AddStarshowerEffect(x, y);
    AddStarburstEffect(x, y);
    if (row.effects == TakeEffects::SparkleWithPoints) rt::W().Create<FloatyPoints100>(x, y - 16);
    AddFlash(x, y - 16);
  }
  // The counter is a pointer to a GlobalState member, null for kinds that count toward nothing,
  // such as the hourglass and the heart.
  if (row.counter) G().*row.counter += 1;
  PlaySFX(row.sound);
}

namespace {

// The hint when a take leaves exactly three of a set on the level of that goal.
void ThreeLeftHint(double taken, double total, int goal, int second_line) {
  GlobalState& g = G();
  // With a total of 10 the hint comes on the 7th take. A total of 3 never gives it, since the
  // first take already leaves two. A message still holding the lines wins, and the hint is then
  // dropped, not delayed.
  if (!rt::Eq(taken + 3, total) || g.MessageTimer != 0 || CurrentLevelType() != goal) return;
  g.MessageTimer = 400;
  g.MessageString = GetTranslation(Txt::OnlyThreeLeft);
  g.MessageString2 = GetTranslation(second_line);
}

// An all-collected bonus: the bursts, the banner, the level's flag, the
// analytics text and the achievement.
struct SetBonus {
  // GrantSetBonus raises this flag without testing it, so whether a bonus is due is wholly the
  // caller's decision.
  double GlobalState::*flag;
  const char* analytics;  // followed by the level number
  int achievement;
  bool boom_first;  // the chest's debris comes before its starburst
};
constexpr SetBonus kGemBonus{&GlobalState::LevelGemBonus, "ZRK->Gem Bonus->Level->", AchGems,
                             false};
constexpr SetBonus kCoinBonus{&GlobalState::LevelCoinBonus, "ZRK->Coin Bonus->Level->", AchCoins,
                              false};
constexpr SetBonus kChestBonus{&GlobalState::LevelChestBonus, "ZRK->Chest Bonus->Level->",
                               AchTreasure, true};

void GrantSetBonus(const SetBonus& b, double x, double y) {
  if (b.boom_first) AddBigBoomGravity(x, y);
  AddSuperStarburstBonus(x, y);
  if (!b.boom_first) AddBigBoomGravity(x, y);
  // A banner already showing serves for a second bonus as well: it is not restarted and its sound
  // does not play again. The 0, 0 is no real place, as the banner positions itself in its Draw.
  if (!rt::W().Exists<MessageSuperBonus>()) rt::W().Create<MessageSuperBonus>(0, 0);
  G().*b.flag = 1;
  DataGather(b.analytics + rt::NumStr(G().LevelToLoad));
  SteamAwardAchievement(b.achievement);
}

// A set counted complete: all taken, and there was at least one.
bool SetComplete(double taken, double total) { return rt::Eq(taken, total) && taken != 0; }

}  // namespace

// --- gems -----------------------------------------------------------------------

namespace {

// The three colours differ only in sprite and counter; gems are the one kind here whose take also
// floats up points.
constexpr PickupRow kGemRow(rt::SpriteId sprite, double GlobalState::*counter) {
  return {sprite, counter, Sfx::Ding, TakeEffects::SparkleWithPoints, 1, true, true};
}

constexpr double kGemLift = 13;            // the gem is drawn this far above its origin
constexpr double kGemOutlineScale = 0.63;  // black under-copy
constexpr double kGemFillScale = 0.55;
constexpr double kSparkleFull = 300;  // the sparkle is full strength up to this distance
constexpr double kSparkleFade = 300;  // and fades out over this much more

}  // namespace

const PickupRow Obj_RedGem::kRow = kGemRow(spr::HUD_Ruby, &GlobalState::PlayerRedGems);
const PickupRow Obj_BlueGem::kRow = kGemRow(spr::HUD_Saphire, &GlobalState::PlayerBlueGems);
const PickupRow Obj_GreenGem::kRow = kGemRow(spr::HUD_Emerald, &GlobalState::PlayerGreenGems);
const GemColour Obj_RedGem::kColour{&GlobalState::TotalRedGems, Txt::RedGems};
const GemColour Obj_BlueGem::kColour{&GlobalState::TotalBlueGems, Txt::BlueGems};
const GemColour Obj_GreenGem::kColour{&GlobalState::TotalGreenGems, Txt::GreenGems};

// The gem is drawn twice from one sprite, the larger black copy first, so that its rim shows as an
// outline. The sparkle on top depends on the distance to the nearest hero and is left out when
// there is none.
void DrawGem(rt::Instance& self, const PickupRecord& p) {
  rt::Renderer& r = rt::GetRenderer();
  const double x = self.x, y = self.y;
  const rt::SpriteId sprite = self.sprite_index;
  r.DrawSprite(sprite, 0, x, y - kGemLift, kGemOutlineScale, kGemOutlineScale, 0, rt::kBlack, 1);
  r.DrawSprite(sprite, 0, x, y - kGemLift, kGemFillScale, kGemFillScale, 0, rt::kWhite, 1);
  // The draws above pass their own scales, so this does not change the picture; it keeps the
  // instance itself at full size.
  self.image_xscale = self.image_yscale = 1;
  const Player* hero = rt::W().Nearest<Player>(x, y);
  if (!hero) return;
  const double d = rt::PointDistance(hero->x, hero->y, x, y);
  if (d >= kSparkleFull + kSparkleFade) return;
  // Full strength up to 300 px, half at 450, and gone from 600, where the return above has already
  // left. The same value shrinks the star: at 450 px it is drawn at 0.8 by 0.95.
  const double a = 1 - std::max(d - kSparkleFull, 0.0) / kSparkleFade;
  r.SetBlendMode(rt::BlendMode::Additive);
  r.DrawSprite(spr::Spr_SparkleStarMini, 0, x - 4, y - 20, 0.55 + a / 2, 0.75 + a / 2.5,
               p.FrameCount, rt::kWhite, a);
  // The blend mode stays set in the renderer, so without this later sprites would be drawn
  // additively too.
  r.SetBlendMode(rt::BlendMode::Normal);
}

// Must run after the gem has been counted: with 5 of 5 taken, a call made too early would see 4
// and miss the bonus.
void GemTaken(rt::Instance& self, const PickupRow& row, const GemColour& colour) {
  GlobalState& g = G();
  // Comes before the level type return below, because the hint is meant for just the gem levels
  // that the return leaves out.
  ThreeLeftHint(g.*row.counter, g.*colour.total, GemsLevel, colour.hint_text);
  const int type = CurrentLevelType();
  if (type == GemsLevel || type == PlasmaLevel) return;
  rt::Log(rt::NumStr(g.PlayerRedGems) + "r" + rt::NumStr(g.TotalRedGems));
  rt::Log(rt::NumStr(g.PlayerGreenGems) + "g" + rt::NumStr(g.TotalGreenGems));
  rt::Log(rt::NumStr(g.PlayerBlueGems) + "b" + rt::NumStr(g.TotalBlueGems));
  // Each colour must be present as well as complete. A level with no blue gems gives no gem bonus,
  // although LevelGoalMet counts a total of 0 as met.
  if (SetComplete(g.PlayerRedGems, g.TotalRedGems) &&
      SetComplete(g.PlayerGreenGems, g.TotalGreenGems) &&
      SetComplete(g.PlayerBlueGems, g.TotalBlueGems)) {
    rt::Log("GEMS BONUS");
    GrantSetBonus(kGemBonus, self.x, self.y);
  }
}

RT_REGISTER_KIND(Obj_RedGem);
RT_REGISTER_KIND(Obj_BlueGem);
RT_REGISTER_KIND(Obj_GreenGem);

// --- hourglass ------------------------------------------------------------------

namespace {

constexpr double kHourglassTime = 25;    // seconds added
constexpr double kHourglassTurn = 0.05;  // animation per step: a cycle of 120 steps
// The heart and the coin wrap their animation at this count too.
constexpr double kImgFrames = 6;
constexpr double kBobHeight = 5;  // px of the hourglass's bob

}  // namespace

const PickupRow Obj_Hourglass::kRow{
    spr::Spr_HourGlass, nullptr, Sfx::HourGlass, TakeEffects::Sparkle, 2, false, true};

void Obj_Hourglass::OwnStep() {
  ImgCount += kHourglassTurn;
  if (rt::Ge(ImgCount, kImgFrames)) ImgCount -= kImgFrames;
}

// The hurry message is tied to the timer falling past 50, so it can come twice: taken at 40
// seconds, an hourglass lifts the timer to 65, and 15 seconds later it crosses 50 again.
void Obj_Hourglass::OnTaken(Player&) { G().LevelTimer += kHourglassTime; }

void Obj_Hourglass::Draw() {
  image_xscale = image_yscale = 1;
  const double frame = static_cast<double>(rt::Whole(ImgCount));
  // Over the last frame of the cycle it turns half a turn clockwise.
  const double angle = rt::Ge(ImgCount, 5) ? (ImgCount - 5) * -180 : 0;
  // At ImgCount 5.5 the angle is -90; it nears -180 just before the wrap to frame 0 at angle 0.
  // The bob is separate and repeats about every 126 steps.
  rt::GetRenderer().DrawSprite(spr::Spr_HourGlass, frame, x,
                               y + kBobHeight * std::cos(FrameCount / 20), 1, 1, angle, rt::kWhite,
                               1);
  // It shows only under a cell with an attribute. The top row has no cell
  // above it: such an hourglass reads open air like any point above the map.
  if (y - 10 < 0)
    rt::LogWarning("Hourglass at " + rt::NumStr(x) + "," + rt::NumStr(y) +
                   " has no cell above it (top row): removed");
  // Asked on every draw, not just at the start, so the hourglass also goes when the cell above it
  // loses its attribute during play. The query takes y before x.
  if (GetAttribAtTile(y - 10, x - 16, AttrQueryRaw) == AttrEmpty) Destroy();
}

RT_REGISTER_KIND(Obj_Hourglass);

// --- heart ----------------------------------------------------------------------

namespace {

constexpr double kHeartTurn = 0.2;  // animation per step: a cycle of 30 steps

}  // namespace

const PickupRow Obj_Heart::kRow{
    spr::Spr_HeartPickup, nullptr, Sfx::PickupHeart, TakeEffects::Sparkle, 2, false, true};

void Obj_Heart::OwnStep() {
  ImgCount += kHeartTurn;
  if (rt::Ge(ImgCount, kImgFrames)) ImgCount -= kImgFrames;
}

void Obj_Heart::Draw() {
  image_xscale = image_yscale = 1;
  rt::Renderer& r = rt::GetRenderer();
  // One offset moves both the glow and the heart, so they bob together, about once every 119
  // steps.
  const double b = 5.1 * std::cos(FrameCount / 19);
  r.SetBlendMode(rt::BlendMode::Additive);
  r.DrawSprite(spr::Spr_Godfingers, 0, x, y - 16 + b, 0.7, 0.7, FrameCount, 255, 1);
  r.SetBlendMode(rt::BlendMode::Normal);
  r.DrawSprite(spr::Spr_HeartPickup, static_cast<double>(rt::Whole(ImgCount)), x, y + b, 1, 1, 0,
               rt::kWhite, 1);
}

RT_REGISTER_KIND(Obj_Heart);

// --- food -----------------------------------------------------------------------

namespace {

// All food adds to the one PlayerFood counter, so the food bonus looks at fruit and cakes
// together.
constexpr PickupRow FoodRow(rt::SpriteId sprite) {
  return {sprite, &GlobalState::PlayerFood, Sfx::Chomp, TakeEffects::Sparkle, 1, false, true};
}
constexpr double kFoodScale = 0.5;  // the collision box's scale from the first Draw
constexpr FoodLook kFruit{0.40, 0.35, rt::kBlack};
constexpr FoodLook kCake{0.45, 0.40, rt::kBlack};
constexpr FoodLook kWhiteOutlinedCake{0.45, 0.40, rt::kWhite};

}  // namespace

// The two cakes that could stay collectable after the exit opens burst with
// the rest of the food, so every food of the level behaves alike.
#define FOOD_ROW(Name, Sprite, Look)            \
  const PickupRow Name::kRow = FoodRow(Sprite); \
  const FoodLook Name::kLook = Look;            \
  RT_REGISTER_KIND(Name)

FOOD_ROW(Obj_Froot_Strawberry, spr::Spr_Strawberry, kFruit);
FOOD_ROW(Obj_Froot_Pineapple, spr::Spr_Pineapple, kFruit);
FOOD_ROW(Obj_Froot_Pear, spr::Spr_Pear, kFruit);
FOOD_ROW(Obj_Froot_Orange, spr::Spr_Orange, kFruit);
FOOD_ROW(Obj_Froot_Melon, spr::Spr_Melon, kFruit);
FOOD_ROW(Obj_Froot_Cherries, spr::Spr_Cherries, kFruit);
FOOD_ROW(Obj_Froot_Bananas, spr::Spr_Bananas, kFruit);
FOOD_ROW(Obj_Froot_Apple, spr::Spr_Apple, kFruit);
FOOD_ROW(Obj_Cake_Orange, spr::Spr_CakeOrange, kCake);
FOOD_ROW(Obj_Cake_Slice, spr::Spr_Slice, kCake);
FOOD_ROW(Obj_Cake_CupCake, spr::Spr_CupCake, kCake);
FOOD_ROW(Obj_Cake_Donut, spr::Spr_ChoccyDonut, kCake);
FOOD_ROW(Obj_Cake_Cheesecake, spr::Spr_Cheescake, kCake);
FOOD_ROW(Obj_Cake_Blueberry, spr::Spr_BlueberryCake, kCake);
FOOD_ROW(Obj_Cake_Knickerbocker, spr::Spr_Knickerbocker, kWhiteOutlinedCake);
FOOD_ROW(Obj_Cake_Icecream, spr::Spr_IceCream, kCake);

#undef FOOD_ROW

// The outline copy goes first and the smaller fill covers its middle, leaving a rim. The
// instance's own scale is set apart from both drawn scales.
void DrawFood(rt::Instance& self, const FoodLook& look) {
  self.image_index = 0;
  self.image_xscale = self.image_yscale = kFoodScale;
  rt::Renderer& r = rt::GetRenderer();
  r.DrawSprite(self.sprite_index, 0, self.x, self.y, look.outline_scale, look.outline_scale, 0,
               look.outline_colour, 1);
  r.DrawSprite(self.sprite_index, 0, self.x, self.y, look.fill_scale, look.fill_scale, 0,
               rt::kWhite, 1);
}

// Only the burst at the place of the take; the banner and the flag come from FoodBonus in the
// level rules. Since it looks at the food count alone, a plasma ball taken while the food is
// complete and the flag still 0 sets it off too.
void FoodCompleteStarburst(double x, double y) {
  const GlobalState& g = G();
  if (SetComplete(g.PlayerFood, g.TotalFood) && g.LevelFoodBonus == 0) AddSuperStarburstBonus(x, y);
}

// --- plasma ball ----------------------------------------------------------------

namespace {

constexpr double kPlasmaTime = 20;  // seconds added
constexpr double kPlasmaScale = 0.5;
constexpr rt::Colour kPlasmaGlow = 8388736;  // purple

}  // namespace

const PickupRow Obj_PlasmaBall::kRow{spr::Spr_PlasmaBall,
                                     &GlobalState::PlayerPlasmaBalls,
                                     Sfx::Chomp,
                                     TakeEffects::Sparkle,
                                     1,
                                     false,
                                     false};

void Obj_PlasmaBall::OwnStep() {
  image_xscale = image_yscale = kPlasmaScale;
  Rotator += 1;
}

void Obj_PlasmaBall::OnTaken(Player&) {
  G().LevelTimer += kPlasmaTime;
  AddScreenShake();
  FoodCompleteStarburst(x, y);
  SteamStat_PlasmaCollected();
}

void Obj_PlasmaBall::Draw() {
  image_index = 0;
  image_xscale = image_yscale = kPlasmaScale;
  // Counts draws from 0 to 7, and halving it below holds each of the four frames for two draws: 2
  // and 3 both give frame 1.
  CurrentFrame = rt::BitAnd(CurrentFrame + 1, 7);
  rt::Renderer& r = rt::GetRenderer();
  r.SetBlendMode(rt::BlendMode::Additive);
  r.DrawSprite(spr::Spr_Godfingers, 0, x, y, 1, 1, Rotator, kPlasmaGlow, 0.7);
  r.SetBlendMode(rt::BlendMode::Normal);
  r.DrawSprite(spr::Spr_PlasmaBall, rt::BitAnd(std::floor(CurrentFrame / 2), 3), x, y, 0.75, 0.75,
               0, rt::kWhite, 1);
}

RT_REGISTER_KIND(Obj_PlasmaBall);

// --- gold coin ------------------------------------------------------------------

namespace {

constexpr double kCoinPullGap = 72;       // px between the boxes
constexpr double kCoinPullShare = 0.075;  // of the way to the hero per step
constexpr double kCoinSpin = 0.35;        // frames per drawn frame

// The reach is measured between bounding rectangles: a turned hero reaches to
// the corners of its rectangle.
rt::Box Bounds(const rt::Box& b) {
  // An empty box is passed on unchanged, so no rectangle is built from its limits.
  return b.empty ? b : rt::MakeAabb(b.minx, b.miny, b.maxx, b.maxy);
}

}  // namespace

const PickupRow Obj_FloatyCoin::kRow{spr::Spr_GoldSpinner,
                                     &GlobalState::PlayerCoins,
                                     Sfx::Coin,
                                     TakeEffects::FlashOnly,
                                     1,
                                     false,
                                     true};

void Obj_FloatyCoin::OwnCreate() {
  // A spin start that differs from coin to coin.
  AnimFrame = 5 * std::fabs(std::cos(0.258 * x) + std::cos(0.123 * y));
}

void Obj_FloatyCoin::OwnStep() {
  // Only the hero with this skin draws coins in; for others the coin keeps its place.
  if (G().PlayerSkin != static_cast<double>(SkinAfro)) return;
  Player* hero = rt::W().First<Player>();
  if (!hero || !(rt::Gap(Bounds(GetBox()), Bounds(hero->GetBox())) < kCoinPullGap)) return;
  // A share of the remaining way, so the pull weakens as the coin nears: 80 px off it moves 6 px,
  // 40 px off it moves 3.
  x += (hero->x - x) * kCoinPullShare;
  y += (hero->y - y) * kCoinPullShare;
  // Without this, ProcessPickup would put the coin back at its old height. A coin pulled upward
  // keeps the lower resting height.
  if (y > BounceStartY) BounceStartY = y;  // a coin pulled down rests at its new height
  hero->SpecialThing = 20;
  SteamAwardAchievement(AchAfroBoy);
}

void Obj_FloatyCoin::OnTaken(Player&) {
  const GlobalState& g = G();
  const int type = CurrentLevelType();
  // On a coin level the full set is the goal and opens the exit, so it earns no bonus besides.
  if (type == PlasmaLevel || type == CoinsLevel) return;
  rt::Log(rt::NumStr(g.PlayerCoins) + " " + rt::NumStr(g.TotalCoins));
  if (SetComplete(g.PlayerCoins, g.TotalCoins)) {
    rt::Log("COIN BONUS");
    GrantSetBonus(kCoinBonus, x, y);
  }
}

void Obj_FloatyCoin::Draw() {
  image_index = 0;
  image_xscale = image_yscale = 1;
  AnimFrame += kCoinSpin;
  if (rt::Ge(AnimFrame, kImgFrames)) AnimFrame -= kImgFrames;
  rt::GetRenderer().DrawSprite(spr::Spr_GoldSpinner, std::floor(AnimFrame), x, y, 1, 1, 0,
                               rt::kWhite, 1);
}

RT_REGISTER_KIND(Obj_FloatyCoin);

// --- treasure chest -------------------------------------------------------------

namespace {

constexpr double kChestScale = 1.5;
constexpr double kChestCoinsAt = 5;      // Touched value of the coin shower
constexpr double kChestTwinkleAt = 120;  // twinkles after this
constexpr double kChestFadeAt = 150;     // fades after this
constexpr double kChestGoneAt = 200;

}  // namespace

// Touched is the chest's whole state: 0 is closed and can be taken; from 1 it counts the steps
// since the take until the chest is removed.
void Obj_Chest::Create() {
  sprite_index = spr::Spr_Chest;
  image_xscale = image_yscale = kChestScale;
  Touched = 0;
}

void Obj_Chest::Step() {
  image_alpha = 1;
  if (Touched == 0) {
    image_index = 0;
  } else {
    image_index = 1;
    Touched += 1;
    if (Touched > kChestFadeAt)
      image_alpha = (kChestGoneAt - Touched) / (kChestGoneAt - kChestFadeAt);
    // About one step in three adds a twinkle, somewhere in a 64 px square centred on the chest's x
    // and reaching up from its y.
    if (Touched > kChestTwinkleAt && rt::random(3) < 1) {
      const double r1 = rt::random(64), r2 = rt::random(64);
      AddTwinkleEffect(x + 32 - r1, y - r2);
    }
    if (Touched >= kChestGoneAt) {
      Destroy();
      // Leaves before BlowUpWithExit, which could otherwise add a starshower to a chest that has
      // just been destroyed.
      return;
    }
  }
  // Touched grows by exactly 1 a step, so the equality holds once, four steps after the touch.
  if (Touched == kChestCoinsAt) {
    AddBlueCoinShower(x, y - 18);
    AddFlash(x, y - 40);
  }
  // Applies to opened chests as well, so an exit that appears cuts their fade short; a chest
  // already counted stays counted.
  BlowUpWithExit(*this);
}

void Obj_Chest::OnPlayer(Player&) {
  // The hero can stay in contact for many steps; the test of Touched makes the chest count only
  // once.
  if (!PickupTakeAllowed() || Touched != 0) return;
  GlobalState& g = G();
  Touched = 1;
  g.PlayerChests += 1;
  PlaySFX(Sfx::NewChestOpen);
  // Both checks need the count raised above. The hint is for chest levels and the bonus for the
  // others, so one take cannot give both.
  ThreeLeftHint(g.PlayerChests, g.TotalChests, ChestsLevel, Txt::TreasureChests);
  const int type = CurrentLevelType();
  if (type != PlasmaLevel && type != ChestsLevel && SetComplete(g.PlayerChests, g.TotalChests))
    GrantSetBonus(kChestBonus, x, y);
}

RT_REGISTER_KIND(Obj_Chest);
