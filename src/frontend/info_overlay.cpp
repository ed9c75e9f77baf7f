/*
 * Runs the info panels: the credits scroll, and in the option screens a click on a row changes and
 * saves a setting. Create builds the row list and then calls OpenPanel, which freezes the other
 * instances. Each Step starts with BeginStep, then handles keys, a pending command and clicks, in
 * that order. The click test and the drawing both take a row's place from RowLine, and a routine
 * number ties the row to its option in RunRoutine and OptionValue. Leaving is delayed: BackCommand
 * starts a countdown, and ClosePanel runs in the step that ends it, using the frozen set that
 * OpenPanel stored.
 */
#include "frontend/info_overlay.h"

#include <cmath>

#include "frontend/cursor_grid.h"
#include "runtime/input/input.h"
#include "runtime/input/keys.h"
#include "runtime/os/platform.h"
#include "runtime/real.h"
#include "runtime/video/image_slots.h"
#include "runtime/video/renderer.h"
#include "sprite_ids.h"
#include "state/audio.h"
#include "state/game_data.h"
#include "state/global_state.h"
#include "state/input_poll.h"
#include "state/saves.h"
#include "state/services.h"
#include "state/window_mode.h"

namespace {

// Counted in steps. It holds off the arrows, Space and the pad after opening, and it is also the
// wait between a back command and the closing.
constexpr double kDebounce = 20;
constexpr double kScrollDelay = 100;
// At this speed a 32 px line takes 64 steps to pass, and the whole loop of 64 lines takes 4096.
constexpr double kScrollSpeed = 0.5;  // px a step
constexpr int kLinePixels = 32;
constexpr double kCreditsTop = 146;
constexpr int kAchievementLine = 63;  // the last line at the top asks for the credits award
constexpr double kViewWidth = 1280, kViewHeight = 720;

// Rows: a row's line lies at y 100 + offset; a click strictly between it and
// 25 px lower hits the row. Clicks right of x 800 never reach a row.
constexpr double kRowsTop = 100;
constexpr double kRowBand = 25;
constexpr double kRowClickRight = 800;

constexpr double kBackDx = 300, kBackDy = 100;  // from (half width, two thirds of the height)

constexpr rt::Colour kShadowColour = rt::MakeColour(35, 28, 52);
constexpr const char* kFont = "CrapHighscoreFont";

}  // namespace

void InfoPanel::PanelText(double x, double y, const std::string& text, rt::Colour colour,
                          double alpha, rt::HAlign align, bool shadow) {
  rt::Renderer& r = rt::GetRenderer();
  // The shadow goes first so that the text covers it; its alpha follows the text's, so both fade
  // together at the ends of the credits.
  if (shadow)
    r.DrawText(kFont, x + 2, y + 2, text, kShadowColour, alpha * 0.6, 1, align, rt::VAlign::Top);
  r.DrawText(kFont, x, y, text, colour, alpha, 1, align, rt::VAlign::Top);
}

// --- the panel -----------------------------------------------------------------

void InfoPanel::OpenPanel(const CreditText& credits) {
  ApplyDisplayShape();
  HideSystemPointer();
  FrameCounter = 0;
  debounce = kDebounce;
  what_to_do = -1;
  ScrollingTextPtr = 0;
  ScrollDelay = kScrollDelay;
  ScrollSpeed = 0;
  for (int i = 0; i < kCreditLines; ++i)
    ScrollingText[static_cast<size_t>(i)] = credits[static_cast<size_t>(i)];
  // The set is kept in the panel because ClosePanel needs it to wake these same instances. The
  // panel is excepted, or its own Step would stop too.
  frozen_ = rt::W().DeactivateAllExcept({this});
}

void InfoPanel::BeginStep() {
  JoypadUpdate();
  if (ScrollDelay > 0)
    ScrollDelay -= 1;
  else
    ScrollSpeed = kScrollSpeed;
  ScrollingTextPtr = std::fmod(ScrollingTextPtr + ScrollSpeed, kLinePixels * kCreditLines);
  const int p = static_cast<int>(std::floor(ScrollingTextPtr));
  // True for positions 2016 to 2047, which is 64 steps in a row at half a pixel a step, so the
  // request is repeated on each of them.
  if ((p / kLinePixels) % kCreditLines == kAchievementLine) SteamAwardAchievement(AchViewCredits);
  // This comes before the step's own countdown. A command whose delay reaches 0 later in the same
  // step is therefore still pending when it is checked; one left from an earlier step is dropped
  // here.
  if (rt::Eq(debounce, 0)) what_to_do = -1;
}

void InfoPanel::DrawCredits(int lines, double centre_x, rt::Colour colour, bool shadow) const {
  const rt::View& v = rt::W().View0();
  // Splits the position into the top line and the pixels it has already moved: at 70.5, p is 70,
  // the top line f is 2 and the offset o is 6, so the lines start 6 px higher.
  const int p = static_cast<int>(std::floor(ScrollingTextPtr));
  const int o = p % kLinePixels;
  const int f = (p / kLinePixels) % kCreditLines;
  for (int k = 0; k < lines; ++k) {
    double alpha = 1;
    // The top line goes from 31/32 at offset 0 to 0 at offset 31, just before it drops out, while
    // the bottom line rises from 0 to 31/32. No line appears or vanishes abruptly.
    if (k == 0) alpha = (31.0 - o) / kLinePixels;
    if (k == lines - 1) alpha = static_cast<double>(o) / kLinePixels;
    const std::string& line = ScrollingText[static_cast<size_t>((f + k) % kCreditLines)];
    PanelText(centre_x, v.y + kCreditsTop - o + kLinePixels * k, line, colour, alpha,
              rt::HAlign::Centre, shadow);
  }
}

void InfoPanel::DrawPanel() const {
  const rt::View& v = rt::W().View0();
  rt::GetRenderer().DrawImageStretched(PanelImage, v.x, v.y, v.w, v.h, rt::kWhite, 1);
}

// The view size is reset before the display shape is applied. A null backdrop leaves the backdrop
// image as it is. The frozen instances are woken before the panel is destroyed, because the set
// belongs to the panel.
void InfoPanel::ClosePanel(const char* backdrop) {
  rt::View& v = rt::W().View0();
  v.w = kViewWidth;
  v.h = kViewHeight;
  v.port_w = static_cast<int>(kViewWidth);
  v.port_h = static_cast<int>(kViewHeight);
  if (backdrop) rt::Images().ReplaceFromPng(BackdropImage, backdrop);
  ApplyDisplayShape();
  rt::W().Reactivate(frozen_);
  Destroy();
}

void InfoPanel::PostDraw() { DrawPointerImage(spr::PanelPointerSprite); }

// --- the overlay's rows and credits ------------------------------------------------

namespace {

// Where the overlay draws its rows: labels from the left, values
// right-aligned, both left of the credits column.
constexpr double kLabelX = 60;
constexpr double kValueRight = 400;
constexpr int kShownLines = 14;

// The credits: 64 lines, blank lines between the groups and a gap of blank
// lines where the scroll wraps.
// clang-format off
constexpr InfoPanel::CreditText kCredits = {
    " ",
    "VELMORA",
    " ",
    "2025  Tumblefox Studio",
    " ", " ", " ",
    "- CREDITS -",
    " ",
    "GAME DESIGN",
    "Orla Fenwick",
    "Tobias Marchetti",
    " ",
    "PROGRAMMING",
    "Ines Calloway",
    "Radek Vorsin",
    "Mei-Lin Oduya",
    " ",
    "ART AND ANIMATION",
    "Saskia Brenholt",
    "Juniper Okafor",
    " ",
    "MUSIC AND SOUND",
    "Elias Thornquist",
    " ",
    "LEVEL DESIGN",
    "Priya Lindqvist",
    "Caspar Moreau",
    " ",
    "TESTING",
    "The Tumblefox crew",
    " ", " ", " ", " ", " ", " ", " ", " ",
    "SPECIAL THANKS",
    "Our families and friends",
    " ",
    "THANK YOU",
    "for playing!",
    " ", " ", " ",
    "Drawn, composed and coded by hand",
    " ",
    "Produced and published",
    "by Tumblefox Studio in 2025",
    " ", " ", " ", " ",
    "The sequel to Velmora: Shell Hunt",
    " ", " ", " ", " ", " ",
    " ", " ", " ",
};
// clang-format on

struct RowSpec {
  const char* label;
  // The same numbers as RowEnd, RowCaption and RowToggle: 0 ends the list, 1 takes no clicks, 2 is
  // a toggle.
  int kind;
  const char* off;  // value text while the option is 0
  const char* on;   // and while it is 1
  // The number RunRoutine and OptionValue switch on; 0 stands for no option.
  int routine;
  double gap;  // added to the running offset after the row
};

constexpr RowSpec kGraphics{"GRAPHICS", 1, " ", " ", 0, 40};
constexpr RowSpec kFullScreen{"FullScreen", 2, "Off", "On", 1, 25};
constexpr RowSpec kPixelSmoothing{"Pixel Smoothing", 2, "Off", "On", 2, 25};
constexpr RowSpec kEnhanced{"Enhanced Rendering", 2, "Off", "On", 3, 40};
// Takes the place of the toggle when SHIELD_MODE is 1. As a caption it ignores clicks, but it
// keeps routine 3, so its value text still follows the option.
constexpr RowSpec kEnhancedShield{"Enhanced Rendering", 1, "NVIDIA ENHANCED", "On", 3, 40};
constexpr RowSpec kAudio{"AUDIO", 1, " ", " ", 0, 40};
constexpr RowSpec kMusic{"Music", 2, "Off", "On", 4, 25};
constexpr RowSpec kSoundFx{"SoundFX", 2, "Off", "On", 5, 40};
constexpr RowSpec kControl{"CONTROL", 1, " ", " ", 0, 40};
constexpr RowSpec kKeyboard{"- Keyboard", 1, "Ready", "Ready", 0, 25};
constexpr RowSpec kController{"- Game Controller", 1, "Ready", "Ready", 0, 25};
constexpr double kAfterControls = 15;
constexpr RowSpec kPackages{"PACKAGES / DLC", 1, " ", " ", 0, 40};
constexpr RowSpec kClassic{"- Quollop Classic", 2, "    Off", "    On", 6, 25};
constexpr RowSpec kOxalune{"- Oxalune ", 2, "Off", "On", 7, 25};
constexpr RowSpec kEnd{"END", 0, " ", " ", 0, 0};

// Row colours of the overlay: group headings in gold, the other rows in white
// with an on value in lime and an off value in grey.
constexpr rt::Colour kCaptionColour = rt::MakeColour(242, 165, 22);
constexpr rt::Colour kOnColour = rt::MakeColour(155, 227, 74);
constexpr rt::Colour kOffColour = rt::MakeColour(244, 227, 181);

// The screens with rows darken the panel everywhere but on the phone and
// store systems.
bool DarkensPanel() {
  const rt::PlatformKind p = rt::Platform();
  return p != rt::PlatformWindowsPhone && p != rt::PlatformWindowsStore;
}

}  // namespace

// --- the screens with option rows ---------------------------------------------------

void InfoOptionsScreen::Create() {
  const rt::InputSnapshot& in = rt::Input();
  // Must be known before BuildOptionList, which adds the controller row from it. It is read once,
  // so a pad connected later gets no row while the screen is open.
  gpad_available = 0;
  for (int i = 0; i < in.pad_slots && i < rt::kMaxPads; ++i)
    if (in.pads[static_cast<size_t>(i)].connected) gpad_available = 1;
  BuildOptionList();
  OpenPanel(Credits());
}

void InfoOptionsScreen::BuildOptionList() {
  for (int i = 0; i < kRows; ++i) {
    const auto r = static_cast<size_t>(i);
    OptionText[r] = "";
    OptionTextType[r] = 0;
    OptionPosition[r] = 0;
    OptionText1[r] = "1";
    OptionText2[r] = "2";
    OptionFunc[r] = 0;
  }
  size_t row = 0;
  double offset = 0;
  // Stores a row at the current offset and then moves the offset on by the row's gap. On a desktop
  // GRAPHICS lies at 0, FullScreen at 40 and Pixel Smoothing at 65, so their lines are at y 100,
  // 140 and 165. A row left out takes no space.
  const auto add = [&](const RowSpec& s) {
    OptionText[row] = s.label;
    OptionTextType[row] = s.kind;
    OptionPosition[row] = offset;
    OptionText1[row] = s.off;
    OptionText2[row] = s.on;
    OptionFunc[row] = s.routine;
    ++row;
    offset += s.gap;
  };
  const bool desktop = rt::IsDesktopPlatform(rt::Platform());
  add(kGraphics);
  if (desktop) add(kFullScreen);
  add(kPixelSmoothing);
  add(G().SHIELD_MODE == 1 ? kEnhancedShield : kEnhanced);
  add(kAudio);
  add(kMusic);
  add(kSoundFx);
  add(kControl);
  add(kKeyboard);
  if (gpad_available == 1) add(kController);
  offset += kAfterControls;
  if (desktop) {
    add(kPackages);
    add(kClassic);
    add(kOxalune);
  }
  // The loops over the rows stop here, so this must stay the last row added. The longest list has
  // 14 rows, this one included, of the 30 that fit.
  add(kEnd);
}

double InfoOptionsScreen::RowLine(int row) const {
  return kRowsTop + OptionPosition[static_cast<size_t>(row)];
}

void InfoOptionsScreen::BackCommand() {
  what_to_do = 2;
  debounce = kDebounce;
  // Filtering goes on as soon as the command is given, whatever the Pixel Smoothing option says.
  rt::GetRenderer().SetFiltering(true);
}

void InfoOptionsScreen::Step() {
  BeginStep();
  const GlobalState& g = G();
  const rt::InputSnapshot& in = rt::Input();
  // Not held off by the debounce: the back key works from the first step, and pressing it again
  // during the wait restarts the countdown.
  if (BackKeyPressed()) BackCommand();
  if (rt::Eq(debounce, 0)) {
    // The arrows select nothing here; they only hold the other inputs off.
    const bool left = in.KeyPressed(rt::KeyLeft) || g.JoypadLeft == 1;
    const bool right = in.KeyPressed(rt::KeyRight) || g.JoypadRight == 1;
    const bool space = in.KeyPressed(rt::KeySpace) || g.JoypadJump == 1;
    if (left) debounce = kDebounce;
    if (right) debounce = kDebounce;
    if (space) BackCommand();
  }
  if (debounce > 0) debounce -= 1;

  const rt::View& v = rt::W().View0();
  const MenuPointerState ptr = MenuPointer();
  const bool clicked = ptr.pressed;
  // The pointer is moved from room to view pixels, the units RowLine uses.
  const double cx = ptr.x - v.x, cy = ptr.y - v.y;
  if (clicked && cx > v.w / 2) BackCommand();

  if (what_to_do == 2 && rt::Eq(debounce, 0)) {
    // The option may have been toggled while the panel was open, so the backdrop is chosen from
    // the set in force now. The return keeps the rest of the step from running on a destroyed
    // panel.
    ClosePanel(G().OXALUNE_DLC == 0 ? "__XJMENU.png" : FootballBackdrop());
    return;
  }
  FrameCounter += 1;

  // A click toggles the row whose band holds it, even while a back command is
  // pending.
  if (!clicked || !(cx < kRowClickRight)) return;
  for (int i = 0; i < kRows; ++i) {
    const auto r = static_cast<size_t>(i);
    if (OptionTextType[r] == RowEnd) break;
    if (OptionTextType[r] != RowToggle) continue;
    const double line = RowLine(i);
    // Both ends are strict and rows are at least 25 px apart, so one click hits at most one row.
    // For the line at 140, heights between 140 and 165 count, but neither end does.
    if (!(line < cy && cy < line + kRowBand)) continue;
    PlaySFX(Sfx::LevelNumberClick);
    RunRoutine(static_cast<int>(OptionFunc[r]));
  }
}

void InfoOptionsScreen::RunRoutine(int routine) {
  GlobalState& g = G();
  const auto flip = [](double& v) { v = rt::BitXor(v, 1); };
  switch (routine) {
    case 1:
      FlipFullScreenOption();
      break;
    case 2:
      flip(g.gPixelSmooth);
      rt::GetRenderer().SetFiltering(g.gPixelSmooth == 1);
      break;
    case 3:
      flip(g.gEnhanced);
      break;
    case 4:
      flip(g.aMusic);
      break;
    case 5:
      flip(g.aSFX);
      break;
    case 6:
      ClassicRoutine();
      break;
    case 7:
      g.OXALUNE_DLC = 1;
      g.PlayerSkin = 0;
      break;
    default:
      // Leaves before the save, so a number without an option writes nothing.
      return;
  }
  WriteINIFile();
  // Music has to follow its option at once: turned off, the tune stops; turned on, the front-end
  // tune starts. CurrentTune is cleared either way, before any start.
  if (routine == 4) {
    if (g.aMusic == 0) {
      wib_audio_stop_music();
      g.CurrentTune = -1;
    } else {
      g.CurrentTune = -1;
      Audio_StartLevelMusic(TuneFrontEnd);
    }
  }
}

double InfoOptionsScreen::OptionValue(int routine) {
  const GlobalState& g = G();
  switch (routine) {
    case 1:
      return g.gFullScreen;
    case 2:
      return g.gPixelSmooth;
    case 3:
      return g.gEnhanced;
    case 4:
      return g.aMusic;
    case 5:
      return g.aSFX;
    case 6:
      // Routines 6 and 7 read the same flag in opposite ways, so exactly one of the two package
      // rows shows as on.
      return g.OXALUNE_DLC == 1 ? 0 : 1;  // the classic set is the one in force
    case 7:
      return g.OXALUNE_DLC == 1 ? 1 : 0;
  }
  return -1;
}

void InfoOptionsScreen::DrawBackButton() const {
  const rt::View& v = rt::W().View0();
  // The scale swings between 0.8 and 1.0, one pulse taking about 63 steps.
  const double pulse = 0.9 + 0.1 * std::cos(FrameCounter / 10);
  rt::GetRenderer().DrawSprite(spr::NFE_BackLevel_SPAZ, 0, v.x + v.w / 2 + kBackDx,
                               v.y + v.h * 2 / 3 + kBackDy, pulse, pulse, 0, rt::kWhite, 1);
}

void InfoOptionsScreen::DrawDarkening() const {
  if (DarkensPanel()) DrawDarkenOverlay();
}

// --- the overlay -------------------------------------------------------------------

const InfoPanel::CreditText& NEW_INFO_HANDHELD::Credits() const { return kCredits; }

// Both package rows choose the football set.
void NEW_INFO_HANDHELD::ClassicRoutine() {
  G().OXALUNE_DLC = 1;
  G().PlayerSkin = 0;
}

void NEW_INFO_HANDHELD::Draw() {
  const rt::View& v = rt::W().View0();
  DrawPanel();
  DrawBackButton();
  // The credits: 14 lines in the middle.
  DrawCredits(kShownLines, v.x + v.w / 2, rt::kWhite, /*shadow=*/true);

  // The option rows, drawn on the lines where they take clicks.
  for (int i = 0; i < kRows; ++i) {
    const auto row = static_cast<size_t>(i);
    if (OptionTextType[row] == RowEnd) break;
    const double y = v.y + RowLine(i) + 1;
    const bool caption = OptionTextType[row] == RowCaption;
    // Only group headings have a blank value text; captions such as the keyboard row show "Ready"
    // and stay white.
    const bool heading = caption && OptionText1[row] == " ";
    PanelText(v.x + kLabelX, y, OptionText[row], heading ? kCaptionColour : rt::kWhite, 1,
              rt::HAlign::Left, true);
    const double value = OptionValue(static_cast<int>(OptionFunc[row]));
    // Captions without an option get -1 from OptionValue and so show their first text.
    const std::string& text = value == 1 ? OptionText2[row] : OptionText1[row];
    const rt::Colour colour = caption ? rt::kWhite : (value == 1 ? kOnColour : kOffColour);
    PanelText(v.x + kValueRight, y, text, colour, 1, rt::HAlign::Right, true);
  }
  // Comes last so that the darkening also covers the credits and the rows.
  DrawDarkening();
}
RT_REGISTER_KIND(NEW_INFO_HANDHELD);
