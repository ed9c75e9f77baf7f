#include "frontend/paged_front_end.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "effects/particles.h"
#include "effects/timed_effects.h"
#include "frontend/cursor_grid.h"
#include "runtime/clock.h"
#include "runtime/core/world.h"
#include "runtime/input/input.h"
#include "runtime/input/keys.h"
#include "runtime/log.h"
#include "runtime/os/platform.h"
#include "runtime/random.h"
#include "runtime/real.h"
#include "sprite_ids.h"
#include "state/boot.h"
#include "state/game_data.h"
#include "state/global_state.h"
#include "state/input_poll.h"
#include "state/language.h"
#include "state/room_names.h"

namespace {

constexpr double kPi = std::numbers::pi;

// --- the stars of a burst ----------------------------------------------------------

constexpr double kDropStarLift = 0.4;   // taken from Grav every step
constexpr double kDropStarGone = -50;   // above the view's top
constexpr double kDropStarAlpha = 0.5;  // additive
constexpr int kBurstStars = 10;
constexpr double kBurstX = 800, kBurstSpacing = 40;
constexpr double kBurstY = 320;    // under row 0
constexpr double kBurstFall = 15;  // the middle stars' first speed down
constexpr double kBurstSpread = 2.7;

// --- the pages -------------------------------------------------------------------

constexpr double kPiStep = kPi / 8;   // PiTimer a step
constexpr double kSlideStep = 0.021;  // MenuY a step
constexpr double kRowPitch = 70;      // px between rows, and the bar's unit
constexpr double kBarSpeed = 3.5;     // px a step: 20 steps a row
constexpr double kSlideDrop = 600;    // px below its rest a row waits
// A page change starts row r's slide at pi/2 + 0.5 + 0.2 r: the rows wait
// below the view and arrive one after another.
constexpr double kSlideWait = 0.5, kSlideStagger = 0.2;

// The pointer takes part only over the rows' band.
constexpr double kPressLeft = 500, kPressRight = 1100;
constexpr double kRowsPressTop = 300;  // row r is pressed between 300 + 70 r and 70 px lower

constexpr double kRowsX = 800, kRowsTop = 287;
constexpr double kBarLeft = 450, kBarRight = 1150, kBarTop = 295, kBarBottom = 360;
constexpr rt::Colour kBarColour = 16711680;
constexpr double kBarAlpha = 0.3;
constexpr rt::Colour kRowColour = 12632256;  // drawn as faint white
constexpr double kFaintAlpha = 0.7;
constexpr double kOutlineShift = 3;

// The dinosaur leaps from the bottom edge, across the middle.
constexpr double kDinoGravity = 0.4;
constexpr double kDinoRun = 5;   // px a step along DinoJumpDirection
constexpr double kDinoTurn = 3;  // degrees a step
constexpr double kDinoFloor = 1000;
constexpr double kDinoMiddle = 640;
constexpr double kDinoLeap = 20;  // plus up to 10
constexpr double kDinoLeapSpread = 10;
constexpr double kDinoStartX = 240, kDinoStartY = 400;
constexpr double kShadowAlpha = 0.2;

// Glow orbs rise from y 900, one in ten steps on each side.
constexpr double kOrbY = 900;
constexpr double kOrbChance = 10;
constexpr double kOrbRightX = 900, kOrbRightSpread = 380;
constexpr double kOrbLeftSpread = 540;

// The world list's first levels, and the pictures of its worlds.
constexpr double kWorldFirstLevel[] = {1, 11, 21, 31, 41};
constexpr int kBackRow = 5;
constexpr double kWorldPictureX = 50, kWorldPictureY = 200, kWorldPicturePitch = 420;
constexpr double kWorldPictureScroll = 6;  // px per px of the bar

constexpr double kSpiralX = 800, kSpiralY = 360, kSpiralScale = 1.6;
constexpr double kLogoX = 800, kLogoY = 160;
constexpr double kPromptY = 500;
constexpr double kTitleDinoX = 250, kTitleDinoY = 400;

// The texts of each page's rows: language texts, or the world names.
constexpr int kMenuRows[] = {Txt::Play, Txt::Characters, Txt::Options, Txt::Credits, Txt::Exit};
constexpr int kOptionRows[] = {Txt::Graphics, Txt::Audio, Txt::Info, Txt::Back};
constexpr const char* kWorldRows[] = {"Kilauea Caverns",  "Nubian Delta",      "Cusco Underworld",
                                      "Hills off Orisha", "Torngat Mountains", "BACK"};
constexpr int kMenuRowCount = 5, kOptionRowCount = 4, kWorldRowCount = 6;

int RowsOf(int page) {
  switch (page) {
    case PageMenu:
      return kMenuRowCount;
    case PageOptions:
      return kOptionRowCount;
    case PageWorlds:
      return kWorldRowCount;
  }
  return 0;
}

int PageOf(const Obj_FrontEnd& fe) { return static_cast<int>(rt::Whole(fe.PageScreen)); }

// Opens a page: its rows slide in and the bar glides up from the last row.
void OpenPage(Obj_FrontEnd& fe, int page) {
  const int rows = RowsOf(page);
  fe.PageScreen = page;
  for (int r = 0; r < rows; ++r)
    fe.MenuY[static_cast<size_t>(r)] = kPi / 2 + kSlideWait + kSlideStagger * r;
  fe.MenuBar = fe.MenuBarMax = kRowPitch * (rows - 1);
  fe.MenuBarTarget = 0;
}

// The row a press in the rows' band points at; -1 above row 0 or below the
// last row.
int PressedRow(const Obj_FrontEnd& fe) {
  const double d = fe.MyMouseY - kRowsPressTop;
  if (d < 0 || !(d < fe.MenuBarMax + kRowPitch)) return -1;
  return static_cast<int>(std::floor(d / kRowPitch));
}

int BarRow(const Obj_FrontEnd& fe) {
  return static_cast<int>(std::floor(fe.MenuBar / kRowPitch + rt::kRealEpsilon));
}

// The row the menu and options pages act on: the bar's when selected, else
// the pressed one; -1 for none.
int ActedRow(const Obj_FrontEnd& fe) {
  if (fe.canpress != 1) return -1;
  if (fe.selected == 1) return BarRow(fe);
  if (fe.pressed == 1) return PressedRow(fe);
  return -1;
}

void AddGlowOrbs(bool left_too) {
  if (rt::random(kOrbChance) < 1)
    rt::W().Create<FrontEndStar>(kOrbRightX + rt::random(kOrbRightSpread), kOrbY);
  if (left_too && rt::random(kOrbChance) < 1)
    rt::W().Create<FrontEndStar>(rt::random(kOrbLeftSpread), kOrbY);
}

void ProcessTitleScreen(Obj_FrontEnd& fe) {
  const bool go = MenuPointer().held || rt::Input().KeyHeld(rt::KeySpace) || G().JoypadJump == 1;
  if (!go) return;
  G().LevelToLoad = 1;
  OpenPage(fe, PageMenu);
  fe.DinoJumpX = kDinoStartX;
  fe.DinoJumpY = kDinoStartY;
  fe.DinoJumpGrav = 0;
  fe.DinoJumpRot = 0;
  fe.DinoJumpDirection = 1;
}

void ProcessMenuScreen(Obj_FrontEnd& fe) {
  AddGlowOrbs(true);
  switch (ActedRow(fe)) {
    case 0:
      G().LevelToLoad = 1;
      OpenPage(fe, PageWorlds);
      FrontEndStarburst(0);
      break;
    case 2:
      OpenPage(fe, PageOptions);
      FrontEndStarburst(2);
      break;
    case 4:
      rt::RequestQuit();
      break;
    default:  // rows 1 and 3 do nothing
      break;
  }
}

void ProcessOptionsScreen(Obj_FrontEnd& fe) {
  AddGlowOrbs(true);
  if (ActedRow(fe) != 3) return;  // rows 0 to 2 do nothing
  OpenPage(fe, PageMenu);
  FrontEndStarburst(3);
}

// A press on another row sends the bar there; the bar's row acts on a press
// on it or on a selection.
void ProcessMapScreen(Obj_FrontEnd& fe) {
  AddGlowOrbs(false);
  if (fe.canpress != 1) return;
  const int bar = BarRow(fe);
  if (fe.selected != 1) {
    if (fe.pressed != 1) return;
    const int row = PressedRow(fe);
    if (row < 0) return;
    if (row != bar) {
      fe.MenuBarTarget = kRowPitch * row;
      return;
    }
  }
  if (bar == kBackRow) {
    OpenPage(fe, PageMenu);
    FrontEndStarburst(kBackRow);
    return;
  }
  if (bar < 0 || bar >= static_cast<int>(std::size(kWorldFirstLevel))) return;
  G().LevelToLoad = kWorldFirstLevel[bar];
  rt::W().GotoRoom(Rooms::MapScreen);
}

// Lowers every sliding row; the pages take no input while any slides.
void SlideRows(Obj_FrontEnd& fe) {
  for (double& m : fe.MenuY) {
    if (!(m > 0)) continue;
    m = std::max(0.0, m - kSlideStep);
    fe.canpress = 0;
  }
}

// The bar glides toward its target and bursts where it lands; resting, it
// follows Up and Down (wrapping round the page's rows) and Space selects.
void StepBar(Obj_FrontEnd& fe) {
  const GlobalState& g = G();
  const rt::InputSnapshot& in = rt::Input();
  if (!rt::Eq(fe.MenuBar, fe.MenuBarTarget)) {
    fe.canpress = 0;
    const double gap = fe.MenuBarTarget - fe.MenuBar;
    fe.MenuBar =
        std::fabs(gap) <= kBarSpeed ? fe.MenuBarTarget : fe.MenuBar + std::copysign(kBarSpeed, gap);
    if (rt::Eq(fe.MenuBar, fe.MenuBarTarget)) FrontEndStarburst(fe.MenuBar / kRowPitch);
  }
  if (!rt::Eq(fe.MenuBar, fe.MenuBarTarget)) return;
  if (in.KeyHeld(rt::KeyUp) || g.JoypadUp == 1) {
    fe.MenuBarTarget -= kRowPitch;
    if (rt::Lt(fe.MenuBarTarget, 0)) fe.MenuBarTarget = fe.MenuBarMax;
  }
  if (in.KeyHeld(rt::KeyDown) || g.JoypadDown == 1) {
    fe.MenuBarTarget += kRowPitch;
    if (rt::Gt(fe.MenuBarTarget, fe.MenuBarMax)) fe.MenuBarTarget = 0;
  }
  if (in.KeyHeld(rt::KeySpace) || g.JoypadJump == 1) fe.selected = 1;
}

void StepDinosaur(Obj_FrontEnd& fe) {
  fe.DinoJumpGrav += kDinoGravity;
  fe.DinoJumpX += kDinoRun * fe.DinoJumpDirection;
  fe.DinoJumpY += fe.DinoJumpGrav;
  fe.DinoJumpRot -= kDinoTurn * fe.DinoJumpDirection;
  if (!(fe.DinoJumpY > kDinoFloor)) return;
  if (fe.DinoJumpX > kDinoMiddle) fe.DinoJumpDirection = -1;
  if (fe.DinoJumpX < kDinoMiddle) fe.DinoJumpDirection = 1;
  fe.DinoJumpY = kDinoFloor - 1;
  fe.DinoJumpGrav = -kDinoLeap - rt::random(kDinoLeapSpread);
}

// How far below its rest row r is drawn: 600 px while it waits, easing to 0.
double RowDrop(const Obj_FrontEnd& fe, int r) {
  return kSlideDrop * (1 - std::cos(std::min(fe.MenuY[static_cast<size_t>(r)], kPi / 2)));
}

std::string RowText(int page, int r) {
  switch (page) {
    case PageMenu:
      if (r == 2 && rt::IsTouchPlatform(rt::Platform())) return GetTranslation(Txt::Info);
      return GetTranslation(kMenuRows[r]);
    case PageOptions:
      return GetTranslation(kOptionRows[r]);
    case PageWorlds:
      return kWorldRows[r];
  }
  return {};
}

// A picture with a shadow: first in black at 0.2, 10 px up and left.
void DrawWithShadow(rt::SpriteId s, double x, double y, double xs, double ys, double angle) {
  rt::Renderer& r = rt::GetRenderer();
  r.DrawSprite(s, 0, x - 10, y - 10, xs, ys, angle, rt::kBlack, kShadowAlpha);
  r.DrawSprite(s, 0, x, y, xs, ys, angle, rt::kWhite, 1);
}

void DrawBackground(const Obj_FrontEnd& fe) {
  rt::Renderer& r = rt::GetRenderer();
  const double t = fe.PiTimer;
  r.DrawSprite(spr::FrontEnd_Spiral, 0, kSpiralX, kSpiralY, kSpiralScale + 0.0011 * std::sin(t),
               kSpiralScale + 0.0011 * std::sin(t), -2 * t, rt::kWhite,
               0.5 + 0.037 * std::cos(t + 0.123));
  r.DrawSprite(spr::FrontEnd_Spiral, 0, kSpiralX, kSpiralY, kSpiralScale + 0.0011 * std::cos(t),
               kSpiralScale + 0.0011 * std::cos(t), -3.12932 * t, rt::kWhite,
               0.6 + 0.04 * std::cos(t));
  if (PageOf(fe) != PageTitle)
    r.DrawSprite(spr::FrontEnd_BigDino, 0, fe.DinoJumpX, fe.DinoJumpY, 1, 1, fe.DinoJumpRot,
                 rt::kBlack, kShadowAlpha);
  // The logo bobs and swells, over a shadow and a one-pixel black edge.
  const double ly = kLogoY + 5.5 * std::sin(0.2 * t);
  const double xs = 1 + 0.1 * std::sin(0.4 * t), ys = 1 + 0.05 * std::sin(0.3 * t);
  r.DrawSprite(spr::SuperKwo, 0, kLogoX - 10, ly - 10, xs, ys, 0, rt::kBlack, kShadowAlpha);
  constexpr double kEdge[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (const auto& e : kEdge)
    r.DrawSprite(spr::SuperKwo, 0, kLogoX + e[0], ly + e[1], xs, ys, 0, rt::kBlack, 1);
  r.DrawSprite(spr::SuperKwo, 0, kLogoX, ly, xs, ys, 0, rt::kWhite, 1);
}

void DrawTitleScreen(const Obj_FrontEnd& fe) {
  const double t = fe.PiTimer;
  DrawOutlineText(kRowsX, kPromptY - 5 * std::sin(t), GetTranslation(Txt::PressToStart), rt::kWhite,
                  kFaintAlpha);
  DrawWithShadow(spr::FrontEnd_BigDino, kTitleDinoX, kTitleDinoY + 10 * std::cos(0.05 * t), 1, 1,
                 4 * std::cos(0.1 * t));
}

// The bar and the rows of the menu, options and world list.
void DrawRows(const Obj_FrontEnd& fe) {
  const int page = PageOf(fe);
  const double bar_y = fe.MenuBar + RowDrop(fe, 0);
  rt::GetRenderer().DrawRect(kBarLeft, kBarTop + bar_y, kBarRight, kBarBottom + bar_y, kBarColour,
                             kBarAlpha, false);
  for (int r = 0; r < RowsOf(page); ++r) {
    const bool on_bar = rt::Eq(fe.MenuBar, kRowPitch * r);
    DrawOutlineText(kRowsX, kRowsTop + kRowPitch * r + RowDrop(fe, r), RowText(page, r),
                    on_bar ? rt::kWhite : kRowColour);
  }
}

void DrawMapScreen(const Obj_FrontEnd& fe) {
  for (int k = 0; k < static_cast<int>(std::size(kWorldFirstLevel)); ++k)
    rt::GetRenderer().DrawSprite(
        spr::FrontEnd_MapSprites, k, kWorldPictureX,
        kWorldPictureY + kWorldPicturePitch * k - kWorldPictureScroll * fe.MenuBar, 1, 1, 0,
        rt::kWhite, 1);
}

// The display lines over every page: the display, the window at start-up
// and now, and the frame rate.
void DrawDisplayLines(const Obj_FrontEnd& fe) {
  rt::Renderer& r = rt::GetRenderer();
  const rt::DisplaySize d = rt::Display();
  const int64_t frame = rt::GetClock().FrameMicros();
  const std::string lines[] = {
      "display " + std::to_string(d.width) + " x " + std::to_string(d.height),
      "window at start " + std::to_string(fe.StartWindowW) + " x " +
          std::to_string(fe.StartWindowH),
      "window " + std::to_string(r.WindowWidth()) + " x " + std::to_string(r.WindowHeight()),
      "fps " + rt::NumStr(frame > 0 ? std::round(1e6 / static_cast<double>(frame)) : 0),
  };
  constexpr double kLineX = 8, kLineY = 8, kLineGap = 16;
  for (size_t i = 0; i < std::size(lines); ++i)
    r.DrawText("DebugFont", kLineX, kLineY + kLineGap * static_cast<double>(i), lines[i],
               rt::kWhite, 1, 1, rt::HAlign::Left, rt::VAlign::Top);
}

}  // namespace

void FrontEndStarburst(double n) {
  for (int k = 0; k < kBurstStars; ++k) {
    const double off = k - kBurstStars / 2;
    auto* s = rt::W().Create<Obj_FrontEndDropStar>(kBurstX + kBurstSpacing * off,
                                                   kBurstY + kRowPitch * n);
    s->Xmove = 3 * off;
    s->Grav = kBurstFall * std::cos(off / kBurstSpread);
  }
}

void DrawOutlineText(double x, double y, const std::string& text, rt::Colour colour, double alpha) {
  rt::Renderer& r = rt::GetRenderer();
  const std::string& font = CurrentFont();
  if (colour == rt::kWhite) {
    r.DrawText(font, x - kOutlineShift, y - kOutlineShift, text, rt::kBlack, alpha, 1,
               rt::HAlign::Centre, rt::VAlign::Top);
    r.DrawText(font, x, y, text, rt::kWhite, alpha, 1, rt::HAlign::Centre, rt::VAlign::Top);
  } else {
    r.DrawText(font, x, y, text, rt::kWhite, alpha * kFaintAlpha, 1, rt::HAlign::Centre,
               rt::VAlign::Top);
  }
}

void FrontEndPagesStep(Obj_FrontEnd& fe) {
  JoypadUpdate();
  HideSystemPointer();
  fe.PiTimer += kPiStep;
  fe.canpress = 1;
  fe.pressed = 0;
  fe.selected = 0;
  SlideRows(fe);
  StepBar(fe);
  StepDinosaur(fe);
  const MenuPointerState p = MenuPointer();
  if (p.held && kPressLeft < p.x && p.x < kPressRight && fe.canpress == 1) {
    fe.pressed = 1;
    fe.MyMouseY = p.y;
  }
  switch (PageOf(fe)) {
    case PageTitle:
      ProcessTitleScreen(fe);
      break;
    case PageMenu:
      ProcessMenuScreen(fe);
      break;
    case PageOptions:
      ProcessOptionsScreen(fe);
      break;
    case PageWorlds:
      ProcessMapScreen(fe);
      break;
    default:
      break;
  }
}

void FrontEndPagesDraw(Obj_FrontEnd& fe) {
  rt::GetRenderer().DrawImageTiled(TallyPatternImage, 0, 0, rt::kWhite, 1);
  FontMagic(0);
  DrawBackground(fe);
  const int page = PageOf(fe);
  if (page == PageTitle)
    DrawTitleScreen(fe);
  else
    DrawRows(fe);
  if (page == PageWorlds) DrawMapScreen(fe);
  DrawDisplayLines(fe);
  DrawPointerImage(spr::Spr_MenuPointer);
}

// --- the stars of a burst ----------------------------------------------------------

void Obj_FrontEndDropStar::Create() { sprite_index = spr::SparkOrb; }

void Obj_FrontEndDropStar::Step() {
  Grav -= kDropStarLift;
  y += Grav;
  x += Xmove;
  image_angle += Xmove;
  image_xscale = image_yscale = 1;
  if (y < kDropStarGone) Destroy();
}

void Obj_FrontEndDropStar::Draw() {
  DrawEffect(spr::SparkOrb, 0, x, y, image_xscale, image_yscale, image_angle, rt::kWhite,
             kDropStarAlpha, rt::BlendMode::Additive);
}
RT_REGISTER_KIND(Obj_FrontEndDropStar);
