/*
 * Runs the main menu as one row of five cells on the shared cursor grid. FrontEnd_MainMenu_Create
 * starts the services and reads the settings, then makes the menu object, whose Create fills the
 * grid and starts the intro timer. A press reaches Select, which either acts at once or records
 * the choice, and RunAction carries out a recorded one. Draw derives the place of each button from
 * the timer, and takes the audio and language state from the global state in every frame, so a
 * switch shows without further notice.
 */
#include "frontend/main_menu.h"

#include <array>
#include <cmath>
#include <string>

#include "frontend/info_overlay.h"
#include "frontend/room_scripts.h"
#include "play/hud.h"
#include "runtime/core/world.h"
#include "runtime/log.h"
#include "runtime/os/platform.h"
#include "runtime/random.h"
#include "runtime/video/image_slots.h"
#include "runtime/video/renderer.h"
#include "sprite_ids.h"
#include "state/audio.h"
#include "state/device_math.h"
#include "state/game_data.h"
#include "state/global_state.h"
#include "state/language.h"
#include "state/room_names.h"
#include "state/saves.h"
#include "state/services.h"

namespace {

// The width and height are the last column and row, not counts: Create fills columns 0 to 4 of row
// 0, hence 4 and 0. The cursor starts on Play, the middle button.
constexpr MenuGridParams kGrid{
    .width = 4,
    .height = 0,
    .start_x = MenuPlay,
    .start_y = 0,
    .back_x = MenuExit,
    .back_y = 0,
    .action_delay = 30,
    .press_sound = Sfx::StartScreenClick,
    .selectable_cells = false,
};

// Each button's resting centre; its box is 180 px square around it. The
// boxes are tested in this order, so Audio wins where it overlaps Exit and
// Language where it overlaps Info.
struct ButtonPlace {
  double x, y;
};
// Indexed by button id, so the order must stay that of MenuExit to MenuLanguage. The position,
// sprite and frame arrays in Draw rely on the same order.
constexpr ButtonPlace kRest[] = {{280, 552}, {432, 408}, {639, 360}, {848, 408}, {1003, 552}};
constexpr double kBoxHalf = 90;
// A button's id is also its column, so i fills both fields and the row is 0. Exit spans x 190 to
// 370 and y 462 to 642, while Audio starts at x 342 and ends at y 498, which makes their overlap.
// The boxes use the resting places and do not follow the buttons during the fly-in.
constexpr auto kBoxes = [] {
  std::array<MenuHitBox, 5> boxes{};
  for (int i = 0; i < 5; ++i)
    boxes[static_cast<size_t>(i)] = {kRest[i].x - kBoxHalf,
                                     kRest[i].x + kBoxHalf,
                                     kRest[i].y - kBoxHalf,
                                     kRest[i].y + kBoxHalf,
                                     i,
                                     i,
                                     0};
  return boxes;
}();

// The fly-in: the intro timer counts from 300 to 150; for its first 80 steps
// the offset eases from 942 to 0 along a quarter cosine.
constexpr double kIntroStart = 300;
constexpr double kIntroEnd = 150;
constexpr double kFlyInEnd = 220;
// Equal to kIntroStart - kFlyInEnd, so the angle in FlyInOffset runs from 1 radian down to 0.
constexpr double kFlyInSpan = 80;
// 300 times pi, rounded: the same size as the cosine's factor in FlyInOffset. The two cancel when
// the angle reaches 0; changing one alone would leave the buttons standing off their resting
// places.
constexpr double kFlyInFar = 942.48;
constexpr double kPi = 3.14159265358979323846;
constexpr double kPiStep = 0.4;

// The backdrop drifts around (120, 80) by up to 30 and 20 px; it is drawn that
// much larger than the view, so no edge of it shows.
constexpr double kDriftX = 120, kDriftXAmp = 30, kDriftXPeriod = 31.238891;
// PiTimer grows by 0.4 a step, so a full swing takes about 491 steps across (2 pi * 31.24 / 0.4)
// and about 628 down. The unequal periods keep the path from closing after one swing.
constexpr double kDriftY = 80, kDriftYAmp = 20, kDriftYPeriod = 40;

// The glitter band across the top of the screen and around the chosen button.
constexpr double kBandX = 640, kBandWidth = 1000, kBandY = 50, kBandHeight = 100;
constexpr double kButtonScatter = 80;

constexpr double kTallLift = 180;  // the maker's logo and legal line move down on a tall view
constexpr double kLogoY = 130;
constexpr double kMakerLogoY = 580, kMakerLogoScale = 0.4;
constexpr double kLegalY = 660;
constexpr double kRestingAlpha = 0.8;

// The quit prompt of Android; its answer arrives as an AsyncDialog event.
constexpr const char* kQuitQuestion = "Do you want to QUIT?";
// The ids start at 1 and keep counting while the program runs, even when the menu is made anew.
// They therefore differ from the idle value -1 of AsyncMsg, and an answer to an earlier prompt
// does not match a later one.
int ShowQuitPrompt() {
  static int next_id = 1;
  rt::Log(std::string("QUESTION: ") + kQuitQuestion);
  return next_id++;
}

// The languages a touch system offers, in the order the button steps them.
int NextTouchLanguage(int lang) {
  switch (lang) {
    case LangEnglish:
      return LangFrench;
    case LangFrench:
      return LangSwedish;
    case LangSwedish:
      return LangFinnish;
    case LangFinnish:
      return LangRussian;
    case LangRussian:
      return LangEnglish;
  }
  // A language outside this cycle stays as it is.
  return lang;
}

struct LanguageButton {
  const char* label;  // null: the language's own name, text 76
  rt::SpriteId sprite;
  int frame;
};
// Indexed by the value of GameLanguage, so the entries must keep the order of the language
// numbers. Languages that share a flag sprite differ by frame.
constexpr LanguageButton kLanguages[kLanguageCount] = {
    {"English", spr::BUTTON_Flags, 4},  {"Française", spr::BUTTON_Flags, 0},
    {"Italiano", spr::BUTTON_Flags, 2}, {"Deutsch", spr::BUTTON_Flags, 1},
    {"Española", spr::BUTTON_Flags, 3}, {"Svenska", spr::BUTTON_Swedish, 0},
    {"Korean", spr::BUTTON_Korean, 0},  {"Suomen", spr::BUTTON_Finnish, 0},
    {nullptr, spr::BUTTON_Russian, 0},
};

// A number outside the table falls back to entry 0, English, so the returned reference is valid
// for whatever value the global state holds.
const LanguageButton& CurrentLanguage() {
  const int lang = static_cast<int>(G().GameLanguage);
  return kLanguages[lang >= 0 && lang < kLanguageCount ? lang : 0];
}

// The caption of the button under the cursor: its text and where it stands
// from the button's centre.
struct ButtonCaption {
  std::string text;
  double dx, dy;
  rt::HAlign align;
};

// Left-hand captions are right-aligned and right-hand ones left-aligned, so longer translations
// grow away from the button. An empty text, as for Exit on iOS or an unknown id, makes Draw skip
// the caption.
ButtonCaption CaptionOf(int id) {
  const rt::PlatformKind p = rt::Platform();
  switch (id) {
    case MenuExit:
      return {p == rt::PlatformIOS ? std::string() : GetTranslation(Txt::Exit), -104, 0,
              rt::HAlign::Right};
    case MenuAudio:
      return {GetTranslation(Txt::Audio), -96, -96, rt::HAlign::Right};
    case MenuPlay:
      return {GetTranslation(Txt::Play), 0, -128, rt::HAlign::Centre};
    case MenuInfo: {
      const bool desktop_caption = !rt::IsTouchPlatform(p);
      return {desktop_caption ? "DLC," + GetTranslation(Txt::Options) : GetTranslation(Txt::Info),
              96, -96, rt::HAlign::Left};
    }
    case MenuLanguage: {
      const LanguageButton& l = CurrentLanguage();
      return {l.label ? std::string(l.label) : GetTranslation(Txt::LanguageName), 104, 0,
              rt::HAlign::Left};
    }
  }
  return {};
}

// This affects the drawing of the button alone: the Exit cell and its box stay in the grid, and
// Select and BackKeys have their own branches for these platforms.
bool ExitHidden() {
  const rt::PlatformKind p = rt::Platform();
  return p == rt::PlatformIOS || p == rt::PlatformAndroid;
}

// The legal line: one wording for English, one that reads in every language.
constexpr const char* kLegalEnglish =
    "Velmora Football Edition \xC2\xA9 2025 Tumblefox Studio. All rights reserved.";
constexpr const char* kLegalOther =
    "Velmora Football Edition  \xC2\xB7  \xC2\xA9 2025 Tumblefox Studio";

}  // namespace

// Cell x of row 0 receives id x, the match of column and id that kBoxes is built on. The timer is
// set to its start here, so the fly-in plays on each entry to the menu.
void FrontEnd_MainMenu::Create() {
  AsyncMsg = -1;
  aspect_ratio = DisplayAspect();
  ApplyDisplayShape();
  SteamScoreGet();
  HideSystemPointer();
  rt::Images().ReplaceFromPng(BackdropImage,
                              G().OXALUNE_DLC == 1 ? "RORAD\\OxaBackdrop.png" : "__XJMENU.png");
  SetUpGrid(kGrid);
  for (int i = 0; i < 5; ++i) G().MenuGrid[i][0] = i;
  PiTimer = 0;
  Audio_StartLevelMusic(TuneFrontEnd);
  MenuDrawModeTimer = kIntroStart;
}

void FrontEnd_MainMenu::Step() { MenuStep(); }

void FrontEnd_MainMenu::StepSparks() {
  // kBandX is the centre of the band but kBandY its top edge: the sparks fall between x 140 and
  // 1140 and between y 50 and 150.
  const double x = kBandX + rt::random(kBandWidth) - kBandWidth / 2;
  MenuSpark(x, kBandY + rt::random(kBandHeight));
  if (rt::IsDesktopPlatform(rt::Platform())) PointerSpark();
}

// Back means leaving here, and each platform does that differently. Android asks first and keeps
// the prompt's id for AsyncDialog; iOS moves the cursor to Exit and marks it as selected; the
// others use the common grid behaviour.
void FrontEnd_MainMenu::BackKeys() {
  const rt::PlatformKind p = rt::Platform();
  if (p == rt::PlatformAndroid) {
    AsyncMsg = ShowQuitPrompt();
    return;
  }
  if (p == rt::PlatformIOS) {  // the delay is not reset there
    GridPosX = MenuExit;
    GridPosY = 0;
    SomethingSelected = 1;
    return;
  }
  MenuScreenBase::BackKeys();
}

void FrontEnd_MainMenu::StepExtras() {
  // The timer stops at 150, well below the 220 where the offset reaches its end, so the buttons
  // stay at rest however long the menu is open.
  MenuDrawModeTimer = std::max(kIntroEnd, MenuDrawModeTimer - 1);
  PiTimer += kPiStep;
}

// Carries out the choice that Select recorded. Play and Exit leave the menu, while Audio and Info
// keep the room running.
void FrontEnd_MainMenu::RunAction(int id) {
  GlobalState& g = G();
  const rt::PlatformKind p = rt::Platform();
  switch (id) {
    case MenuPlay:
      SetupLanguageText();
      rt::W().GotoRoom(Rooms::NEW_MapScreen);
      break;
    case MenuExit:
      // On other platforms Exit does nothing here; Select already keeps iOS and Android from
      // recording it.
      if (rt::IsDesktopPlatform(p) || p == rt::PlatformWindowsPhone ||
          p == rt::PlatformWindowsStore) {
        Android_logout();
        rt::RequestQuit();
      }
      break;
    case MenuAudio:
      if (g.AudioOnOff == 0) {
        // The flag goes up before the click and the music are requested, so both calls run with
        // audio already marked as on. Switching off is the mirror: flag first, then silence.
        g.AudioOnOff = 1;
        PlaySFX(Sfx::StartScreenClick);
        Audio_StartLevelMusic(TuneFrontEnd);
      } else {
        g.AudioOnOff = 0;
        StopAllAudio();
      }
      break;
    case MenuInfo:
      rt::W().Create<NEW_INFO_HANDHELD>(0, 0);
      break;
    default:  // Language changed at the press
      break;
  }
}

void FrontEnd_MainMenu::Select(int id) {
  const rt::PlatformKind p = rt::Platform();
  switch (id) {
    case MenuExit:
      if (OptionSelectedTimer > 0) return;
      PlaySFX(Sfx::StartScreenClick);
      if (p == rt::PlatformIOS) {
        Android_show_achievements();
      } else if (p != rt::PlatformAndroid) {
        // Recorded by hand and not through SelectGuarded, because the guard and the sound have
        // already been dealt with above for all platforms.
        OptionSelected = MenuExit;
        OptionSelectedTimer = kGrid.action_delay;
      }
      return;
    case MenuAudio:  // no guard and no sound: a held input keeps restarting the timer
      OptionSelected = MenuAudio;
      OptionSelectedTimer = kGrid.action_delay;
      return;
    case MenuLanguage: {
      // This test is needed besides the one that SelectGuarded's name promises: without it a press
      // during the delay would still step the language below.
      if (OptionSelectedTimer > 0) return;
      SelectGuarded(id);
      GlobalState& g = G();
      const int lang = static_cast<int>(g.GameLanguage);
      // Desktop steps through the whole table and wraps from the last entry to 0; other platforms
      // follow the shorter touch cycle. The texts are set up again afterwards, because they depend
      // on the new number.
      if (rt::IsDesktopPlatform(p))
        g.GameLanguage = (lang + 1) % kLanguageCount;
      else
        g.GameLanguage = NextTouchLanguage(lang);
      SetupLanguageText();
      return;
    }
    default:
      SelectGuarded(id);
  }
}

std::span<const MenuHitBox> FrontEnd_MainMenu::HitBoxes() const { return kBoxes; }

// With the timer at 300, d is 80 and cos(1) is about 0.54, so the offset is about 433. At 260 it
// is about 115, and from 220 down d is held at 0 and the offset is practically 0. The buttons thus
// start fast and settle gently.
double FrontEnd_MainMenu::FlyInOffset() const {
  const double d = std::max(0.0, MenuDrawModeTimer - kFlyInEnd);
  return kFlyInFar - 300 * kPi * std::cos(d / kFlyInSpan);
}

void FrontEnd_MainMenu::Draw() {
  rt::Renderer& r = rt::GetRenderer();
  const rt::View& v = rt::W().View0();
  // A view narrower than 3:2, such as 4:3 with 1.33, moves the lower logo and the legal line down
  // by 180.
  const double aspect_add = aspect_ratio < 1.5 ? kTallLift : 0;

  // The backdrop drifts; the darkening vignette lies over it.
  const double bx = kDriftX + kDriftXAmp * std::sin(PiTimer / kDriftXPeriod);
  const double by = kDriftY + kDriftYAmp * std::sin(PiTimer / kDriftYPeriod);
  // The left edge lies between 60 px outside the view and exactly on its border, and the added 64
  // px of width keep the right edge at least 4 px outside. Height works alike with 40 and 44.
  // Enlarging a drift amplitude keeps this true, since both terms use it.
  r.DrawImageStretched(BackdropImage, v.x + bx - (kDriftX + kDriftXAmp),
                       v.y + by - (kDriftY + kDriftYAmp), v.w + 2 * kDriftXAmp + 4,
                       v.h + 2 * kDriftYAmp + 4, rt::kWhite, 1);
  DrawDarkenOverlay();

  const double off = FlyInOffset();
  r.DrawSprite(spr::WIBWIB, 0, 640, kMakerLogoY + off + aspect_add, kMakerLogoScale,
               kMakerLogoScale, 0, rt::kWhite, 1);
  r.DrawSprite(spr::NFE_KXLOGO, 0, 640, kLogoY, 1, 1, 0, rt::kWhite, 1);

  // Where each button stands in this frame of the fly-in.
  const ButtonPlace at[] = {{kRest[0].x - 2 * off, kRest[0].y + off},
                            {kRest[1].x - off / 2, kRest[1].y - off},
                            {kRest[2].x, kRest[2].y - 2 * off},
                            {kRest[3].x + off / 2, kRest[3].y - off},
                            {kRest[4].x + 2 * off, kRest[4].y + off}};
  const LanguageButton& lang = CurrentLanguage();
  const rt::SpriteId sprite[] = {spr::BUTTON_Exit,
                                 G().AudioOnOff == 1 ? spr::BUTTON_AudioOn : spr::BUTTON_AudioOff,
                                 spr::BUTTON_Play, spr::BUTTON_Info, lang.sprite};
  const int frame[] = {0, 0, 0, 0, lang.frame};
  const int chosen = ChosenId();
  // Swings the chosen button's scale between 0.9375 and 1.0625; the others keep scale 1 and are
  // slightly transparent.
  const double pulse = 1 + std::sin(PulseTime()) / 16;
  for (int i = 0; i < 5; ++i) {
    if (i == MenuExit && ExitHidden()) continue;
    const bool on = i == chosen;
    r.DrawSprite(sprite[i], frame[i], at[i].x, at[i].y, on ? pulse : 1, on ? pulse : 1, 0,
                 rt::kWhite, on ? 1 : kRestingAlpha);
  }
  // The cursor may stand on no button, and chosen indexes the array at, so the range is tested
  // first.
  if (chosen >= 0 && chosen < 5) {
    const ButtonPlace& c = at[chosen];
    const double sx = c.x + rt::random(kButtonScatter) - kButtonScatter / 2;
    MenuSpark(sx, c.y + rt::random(kButtonScatter) - kButtonScatter / 2);
    const ButtonCaption cap = CaptionOf(chosen);
    if (!cap.text.empty()) {
      FontMagic(FontSlot4);
      const std::string& font = CurrentFont();
      // A black copy one pixel to the right and below goes first and serves as the shadow of the
      // white text.
      r.DrawText(font, c.x + cap.dx + 1, c.y + cap.dy + 1, cap.text, rt::kBlack, 1, 1, cap.align,
                 rt::VAlign::Middle);
      r.DrawText(font, c.x + cap.dx, c.y + cap.dy, cap.text, rt::kWhite, 1, 1, cap.align,
                 rt::VAlign::Middle);
    }
  }
  r.DrawText("RUCrapHighScoreFont", 640, kLegalY + off / 2 + aspect_add,
             static_cast<int>(G().GameLanguage) == LangEnglish ? kLegalEnglish : kLegalOther,
             rt::kWhite, 1, 1, rt::HAlign::Centre, rt::VAlign::Middle);
  GetOS_MapData();
}

void FrontEnd_MainMenu::PostDraw() {
  // These two choices leave the menu, so they fade to black. Audio, Info and Language stay here
  // and must not darken the screen. The pointer comes last and lies above both fades.
  if (OptionSelected == MenuExit || OptionSelected == MenuPlay) DrawMenuFadeOut();
  DrawMenuFadeIn();
  DrawPointerImage(spr::Spr_MenuPointer);
}

// Quits only on a clear yes to the latest prompt. Each field is tested for presence and type
// before it is read, so a malformed answer, one with another id or a refusal is ignored and the
// menu goes on.
void FrontEnd_MainMenu::AsyncDialog(const rt::AsyncEvent& e) {
  const auto& m = e.map;
  if (!m.is_object() || !m.contains("id") || !m["id"].is_number()) return;
  if (m["id"].get<double>() != AsyncMsg) return;
  if (!m.contains("status") || !m["status"].is_boolean() || !m["status"].get<bool>()) return;
  rt::Log("YES");
  Android_logout();
  rt::RequestQuit();
}

void FrontEnd_MainMenu::AsyncStore(const rt::AsyncEvent& e) { SteamDecryptLeaderboard(e); }

void FrontEnd_MainMenu::AsyncSocial(const rt::AsyncEvent&) { SocialAnswerHook(); }
RT_REGISTER_KIND(FrontEnd_MainMenu);

// The order matters: the menu object's Create already reads the global state, for instance to pick
// the backdrop, so the settings are read before the object is made.
void FrontEnd_MainMenu_Create() {
  const std::string stars(28, '*');
  for (int i = 0; i < 6; ++i) rt::Log(stars);
  SteamInit();
  for (int i = 0; i < 5; ++i) rt::Log(stars);
  SteamClearAchievements();
  ReadINIFile();
  rt::W().Create<FrontEnd_MainMenu>(0, 0);
}
