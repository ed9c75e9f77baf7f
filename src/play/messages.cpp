#include "play/messages.h"

#include <cmath>

#include "effects/spawners.h"
#include "levelmap/level_fields.h"
#include "play/player.h"
#include "runtime/core/world.h"
#include "runtime/geom/box.h"
#include "runtime/random.h"
#include "runtime/video/renderer.h"
#include "sprite_ids.h"
#include "state/audio.h"
#include "state/global_state.h"
#include "state/language.h"

namespace {

constexpr double kMessageLife = 400;  // steps a new message holds the lines
constexpr double kNewerMessageAbove =
    200;  // a non-priority request waits while the timer is higher

}  // namespace

void ShowPlayerMessage(std::string_view text) {
  GlobalState& g = G();
  g.MessageTimer = kMessageLife;
  g.MessageString = std::string(text);
  g.MessageString2 = " ";
  PlaySFX(Sfx::Bloppy);
}

void MessageNonPriority(std::string_view line1, std::string_view line2) {
  GlobalState& g = G();
  if (!(g.MessageTimer < kNewerMessageAbove)) return;
  g.MessageTimer = kMessageLife;
  g.MessageString = std::string(line1);
  g.MessageString2 = std::string(line2);
}

// --- the announcements ---------------------------------------------------------

void Message_Hurry::Create() {
  ShowPlayerMessage(GetTranslation(Txt::HurryUp));
  Destroy();
}
RT_REGISTER_KIND(Message_Hurry);

void Message_FindExit::Create() {
  ShowPlayerMessage(GetTranslation(Txt::ExitOpen));
  Destroy();
}
RT_REGISTER_KIND(Message_FindExit);

RT_REGISTER_KIND(Message_GetGoing);

// --- the level-complete banner ---------------------------------------------------

namespace {
constexpr double kBannerStartBelow = 50;  // px below the view's bottom edge
constexpr double kBannerRise = -5;        // px per step at the start
constexpr double kBannerBrake = 0.1;      // taken off the rise each step: rests after 50 steps
constexpr double kBannerLife = 300;
constexpr double kBannerFadeFrom = 280;  // fades out over its last 20 steps
// A showing bonus banner goes straight to its fade-out when this one comes.
constexpr double kBonusFadeIn = 50;
constexpr double kBonusFadeOut = 200;
}  // namespace

void Message_LevelComplete::Create() {
  FrameTimer = 0;
  y_pos = rt::W().View0().h + kBannerStartBelow;
  Grav = kBannerRise;
  sprite_index = spr::Spr_LevelComplete;
  if (MessageSuperBonus* bonus = rt::W().First<MessageSuperBonus>()) {
    const double c = bonus->FrameCounter;
    if (c < kBonusFadeIn)
      bonus->FrameCounter = kBonusFadeOut + c;
    else if (c < kBonusFadeOut + 1)
      bonus->FrameCounter = kBonusFadeOut + 1;
  }
}

void Message_LevelComplete::Step() {
  FrameTimer += 1;
  y_pos += Grav;
  if (Grav < 0) Grav = std::min(0.0, Grav + kBannerBrake);
  if (FrameTimer > kBannerLife) Destroy();
}

void Message_LevelComplete::Draw() {
  const rt::View& v = rt::W().View0();
  const double alpha = FrameTimer < kBannerFadeFrom
                           ? 1
                           : (kBannerLife - kBannerFadeFrom - (FrameTimer - kBannerFadeFrom)) /
                                 (kBannerLife - kBannerFadeFrom);
  rt::GetRenderer().DrawSprite(sprite_index, 0, v.x + v.w / 2, v.y + y_pos, 1, 1, 0, rt::kWhite,
                               alpha);
}
RT_REGISTER_KIND(Message_LevelComplete);

// --- the super-bonus banner ------------------------------------------------------

namespace {
constexpr double kBonusLife = 250;
constexpr double kBonusFadeSteps = 50;
constexpr double kBonusTop = 0.075;  // of the view's height
// The twinkles fall in a 256 x 128 px field around the banner.
constexpr double kTwinkleWidth = 256, kTwinkleHeight = 128;
}  // namespace

void MessageSuperBonus::Create() {
  FrameCounter = 0;
  sprite_index = spr::Spr_SuperBonusBanner;
  PlaySFX(Sfx::BonusBing);
}

void MessageSuperBonus::Step() {
  FrameCounter += 1;
  const double a = rt::random(kTwinkleWidth), b = rt::random(kTwinkleHeight);
  AddTwinkleEffect(x - a + kTwinkleWidth / 2, y + b - kTwinkleHeight / 2);
  if (FrameCounter > kBonusLife) Destroy();
}

void MessageSuperBonus::Draw() {
  const rt::View& v = rt::W().View0();
  x = v.x + v.w / 2;
  y = v.y + kBonusTop * v.h;
  double alpha = 1;
  if (FrameCounter < kBonusFadeSteps)
    alpha = FrameCounter / kBonusFadeSteps;
  else if (FrameCounter > kBonusFadeOut)
    alpha = 1 - (FrameCounter - kBonusFadeOut) / kBonusFadeSteps;
  const double xs = 0.65 + 0.1 * std::sin(0.2 * FrameCounter);
  const double ys = 0.65 + 0.05 * std::sin(0.15 * FrameCounter);
  rt::GetRenderer().DrawSprite(sprite_index, 0, x, y, xs, ys, 0, rt::kWhite, alpha);
}
RT_REGISTER_KIND(MessageSuperBonus);

// --- the hint sign ---------------------------------------------------------------

namespace {
constexpr double kSignReach = 64;   // px between the sign's box and the hero's
constexpr double kSignRest = 1000;  // steps before it speaks again
}  // namespace

void Message_Me::Create() {
  GameMessage = 0;
  MessageShown = 0;
  sprite_index = spr::Spr_HintSign;
}

void Message_Me::Step() {
  if (MessageShown != 0) MessageShown -= 1;
  const Player* hero = rt::W().First<Player>();
  if (!hero || MessageShown != 0) return;
  if (rt::Gap(GetBox(), hero->GetBox()) < kSignReach) {
    ShowPlayerMessage(GetTranslation(Txt::HintSignFirst + GameMessage));
    MessageShown = kSignRest;
    AddBigBoomGravity(x, y);
    AddFlash(x, y);
  }
}
RT_REGISTER_KIND(Message_Me);
LEVEL_FIELD(Message_Me, GameMessage);

// --- the unknown-code marker -----------------------------------------------------

void QuestionMark::Create() {
  strn = "debug";
  sprite_index = spr::Spr_QuestionMark;
}

void QuestionMark::Draw() {
  DrawSelf();
  rt::GetRenderer().DrawText("DebugFont", x + 16, y, strn, rt::kWhite, 1, 1, rt::HAlign::Left,
                             rt::VAlign::Top);
}
RT_REGISTER_KIND(QuestionMark);
LEVEL_FIELD(QuestionMark, strn);
