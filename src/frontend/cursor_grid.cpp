/*
 * Turns mouse, touch, keyboard and pad input into a cursor on a grid of button ids and runs the
 * chosen button's action after a delay. A screen calls SetUpGrid once, writes its cells into the
 * global MenuGrid and then calls MenuStep every step. MenuStep moves the cursor, counts down a
 * pending action and passes new selections to the screen's Select hook, which may arm the timer
 * that later triggers RunAction. The free functions at the top serve the same screens: they map
 * the pointer into room pixels, adapt the view to the display and draw the pointer image, the
 * overlay and outlined text.
 */
#include "frontend/cursor_grid.h"

#include <cmath>

#include "effects/particles.h"
#include "effects/spawners.h"
#include "play/hud.h"
#include "runtime/clock.h"
#include "runtime/core/world.h"
#include "runtime/input/input.h"
#include "runtime/input/keys.h"
#include "runtime/os/platform.h"
#include "runtime/random.h"
#include "runtime/real.h"
#include "runtime/video/gl_renderer.h"
#include "runtime/video/renderer.h"
#include "state/audio.h"
#include "state/game_data.h"
#include "state/input_poll.h"

// --- pointer and screen helpers ----------------------------------------------

namespace {

constexpr double kTallAspect = 1.5;  // displays narrower than 3:2 get the tall view
constexpr double kViewWidth = 1280;
constexpr double kTallViewHeight = 960;

}  // namespace

MenuPointerState MenuPointer() {
  const rt::InputSnapshot& in = rt::Input();
  rt::Renderer& r = rt::GetRenderer();
  MenuPointerState p;
  double wx = 0, wy = 0;  // window pixels
  if (rt::IsTouchPlatform(rt::Platform())) {
    const rt::TouchPoint& t = in.touch[0];
    const rt::DisplaySize d = rt::Display();
    p.held = t.held;
    p.pressed = t.pressed;
    // Touches arrive in display pixels and are scaled to window pixels, so that both branches feed
    // the same mapping below. A display size of zero leaves the value unscaled instead of dividing
    // by it.
    wx = d.width > 0 ? t.x * r.WindowWidth() / d.width : t.x;
    wy = d.height > 0 ? t.y * r.WindowHeight() / d.height : t.y;
  } else {
    p.held = in.mouse_held[0];
    p.pressed = in.mouse_pressed[0];
    wx = in.mouse_x;
    wy = in.mouse_y;
  }
  // The view is fitted into the window keeping its shape, with bars on the
  // free sides.
  const rt::View& v = rt::W().View0();
  const rt::PortRect port = rt::FitPort(v.port_w, v.port_h, r.WindowWidth(), r.WindowHeight());
  // With a port 1440 px wide starting at x 240 and a view 1280 wide at 0, window x 960 becomes
  // (960 - 240) * 1280 / 1440 = 640. Nothing is clamped, so a pointer over the bars lands outside
  // the view.
  p.x = v.x + (wx - port.x) * v.w / port.w;
  p.y = v.y + (wy - port.y) * v.h / port.h;
  return p;
}

double DisplayAspect() {
  const rt::DisplaySize d = rt::Display();
  // The cast keeps the division from being done in integers. Without a known height the display
  // counts as 16:9, which leaves the view unchanged.
  return d.height > 0 ? static_cast<double>(d.width) / d.height : 16.0 / 9;
}

void ApplyDisplayShape() {
  // A 4:3 display (1.33) gets the tall view; exactly 3:2 does not.
  if (!(DisplayAspect() < kTallAspect)) return;
  rt::View& v = rt::W().View0();
  v.w = kViewWidth;
  v.h = kTallViewHeight;
  // The port has to change with the view: MenuPointer fits the port into the window and scales by
  // the view, so differing shapes would stretch one axis.
  v.port_w = static_cast<int>(kViewWidth);
  v.port_h = static_cast<int>(kTallViewHeight);
}

void HideSystemPointer() { rt::GetRenderer().SetCursorVisible(false); }

bool DrawsPointerImage() { return !rt::IsTouchPlatform(rt::Platform()); }

void DrawPointerImage(rt::SpriteId sprite) {
  if (!DrawsPointerImage()) return;
  const MenuPointerState p = MenuPointer();
  rt::GetRenderer().DrawSprite(sprite, 0, p.x, p.y, 1, 1, 0, rt::kWhite, 1);
}

void DrawDarkenOverlay() {
  rt::Renderer& r = rt::GetRenderer();
  const rt::View& v = rt::W().View0();
  r.SetBlendMode(rt::BlendMode::Subtractive);
  r.DrawImageStretched(DarkenOverlayImage, v.x, v.y, v.w, v.h, rt::kWhite, 1);
  // The blend mode stays set on the renderer, so without this later drawing would be subtractive
  // too.
  r.SetBlendMode(rt::BlendMode::Normal);
}

void DrawOutlinedText(const char* font, double x, double y, const std::string& text) {
  rt::Renderer& r = rt::GetRenderer();
  constexpr double kOffsets[][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (const auto& d : kOffsets)
    r.DrawText(font, x + d[0], y + d[1], text, rt::kBlack, 1, 1, rt::HAlign::Centre,
               rt::VAlign::Middle);
  r.DrawText(font, x, y, text, rt::kWhite, 1, 1, rt::HAlign::Centre, rt::VAlign::Middle);
}

namespace {

constexpr double kSparkScale = 0.25;    // plus up to 0.25
constexpr double kPointerScatter = 16;  // px the trail spreads behind the pointer

}  // namespace

// The effects' drifting spark, whose y scale the menus draw on its own, so
// the spark may come out slightly stretched.
void MenuSpark(double x, double y) {
  PX_Spark* s = AddDriftingSpark(x, y);
  s->image_yscale = kSparkScale + rt::random(10) / 40;
}

void PointerSpark() {
  const MenuPointerState p = MenuPointer();
  // Drawn in its own statement because C++ does not fix the order in which arguments are
  // evaluated; this way x always takes the first random number and y the second.
  const double dx = rt::random(kPointerScatter);
  MenuSpark(p.x + dx, p.y + rt::random(kPointerScatter));
}

bool BackKeyPressed() {
  const auto& in = rt::Input();
  return in.KeyPressed(rt::KeyEscape) || in.KeyPressed(rt::KeyBackspace);
}

// --- the cursor grid -------------------------------------------------------

namespace {

constexpr double kRepeatDelay = 30;   // ButtonTimedown after a move or the back keys
constexpr double kFadeInStep = 0.04;  // FirstOff per step: clear after 25 steps
constexpr double kFadeOutSteps = 30;  // the fade-out veil is OptionSelectedTimer / 30
constexpr double kPulseMicros = 100000;

bool InsideStrict(const MenuHitBox& b, double x, double y) {
  return b.x1 < x && x < b.x2 && b.y1 < y && y < b.y2;
}

}  // namespace

void MenuScreenBase::SetUpGrid(const MenuGridParams& params) {
  params_ = params;
  GlobalState& g = G();
  g.MenuGrid[8][5] = -1;
  g.MenuGridWidth = params.width;
  g.MenuGridHeight = params.height;
  GridPosX = params.start_x;
  GridPosY = params.start_y;
  // Held keys and the pointer are first read in the 30th step, so the press that opened the screen
  // does not select something at once. Escape and Backspace do not wait for this.
  ButtonTimedown = kRepeatDelay;
  SomethingSelected = 0;
  OptionSelected = -1;
  OptionSelectedTimer = 0;
  FirstOff = 0;
  // PulseTime counts from here, so a cosine swell starts at its largest.
  gtime = static_cast<double>(rt::GetClock().Micros());
}

void MenuScreenBase::MenuStep() {
  SomethingSelected = 0;
  JoypadUpdate();
  StepSparks();
  if (ButtonTimedown > 0) ButtonTimedown -= 1;
  if (rt::Eq(ButtonTimedown, 0)) {
    ReadSelectInputs();
    MoveCursor();
  }
  // Runs after MoveCursor, so a direction held in the same step cannot carry the cursor off the
  // back cell before it is selected.
  if (BackKeyPressed()) BackKeys();
  if (FirstOff < 1) FirstOff = std::min(1.0, FirstOff + kFadeInStep);
  StepExtras();
  // The countdown comes before Select, so a new selection never acts in its own step: a delay of 2
  // acts one step later, a delay of 30 acts 29 steps later. The delay must be at least 2, since a
  // timer starting at 1 drops to 0 without passing the test for 1.
  if (!rt::Eq(OptionSelectedTimer, 0)) {
    OptionSelectedTimer -= 1;
    if (rt::Eq(OptionSelectedTimer, 1)) RunAction(static_cast<int>(OptionSelected));
  }
  if (SomethingSelected == 0) return;
  if (params_.selectable_cells && MenuSelectable[GridPosX][GridPosY] == 0) return;
  int id = static_cast<int>(G().MenuGrid[GridPosX][GridPosY]);
  // A held pointer overrides the cursor's cell, even when a key set the flag. Outside every box
  // the id is -1 and nothing is selected.
  if (MenuPointer().held) id = PointerSelection();
  if (id >= 0) Select(id);
}

void MenuScreenBase::StepSparks() {
  if (rt::IsDesktopPlatform(rt::Platform())) PointerSpark();
}

void MenuScreenBase::BackKeys() {
  GridPosX = params_.back_x;
  GridPosY = params_.back_y;
  ButtonTimedown = kRepeatDelay;
  SomethingSelected = 1;
}

// These inputs count while held, and a selection does not restart ButtonTimedown. Select may
// therefore be called in every step of a long press and has to cope with repeats.
void MenuScreenBase::ReadSelectInputs() {
  if (G().JoypadJump == 1 || rt::Input().KeyHeld(rt::KeySpace)) SomethingSelected = 1;
  if (MenuPointer().held) SomethingSelected = 1;
}

void MenuScreenBase::MoveCursor() {
  const GlobalState& g = G();
  const auto& in = rt::Input();
  const auto step = [&](int dx, int dy) {
    GridPosX += dx;
    GridPosY += dy;
    // The move is made first and then tested, so the callers' edge checks must keep the new cell
    // inside the array. On the character select, right from (4, 0) tries (5, 0), finds -1 and
    // returns without a click.
    if (g.MenuGrid[GridPosX][GridPosY] == -1) {
      GridPosX -= dx;
      GridPosY -= dy;
    } else {
      PlaySFX(Sfx::StartScreenClick);
    }
    ButtonTimedown = kRepeatDelay;
  };
  if ((g.JoypadRight == 1 || in.KeyHeld(rt::KeyRight)) && GridPosX < g.MenuGridWidth) step(1, 0);
  if ((g.JoypadLeft == 1 || in.KeyHeld(rt::KeyLeft)) && GridPosX > 0) step(-1, 0);
  if ((g.JoypadDown == 1 || in.KeyHeld(rt::KeyDown)) && GridPosY < g.MenuGridHeight) step(0, 1);
  if ((g.JoypadUp == 1 || in.KeyHeld(rt::KeyUp)) && GridPosY > 0) step(0, -1);
}

int MenuScreenBase::PointerSelection() {
  const MenuPointerState p = MenuPointer();
  int id = -1;
  // The loop does not stop at a match, so where boxes overlap the later one wins. Moving the
  // cursor along makes ChosenId highlight the button that was pressed.
  for (const MenuHitBox& b : HitBoxes()) {
    if (!InsideStrict(b, p.x, p.y)) continue;
    id = b.id;
    GridPosX = b.cell_x;
    GridPosY = b.cell_y;
  }
  return id;
}

int MenuScreenBase::ChosenId() const {
  // Nine columns and six rows; the check comes before the read.
  if (GridPosX < 0 || GridPosX > 8 || GridPosY < 0 || GridPosY > 5) return -1;
  return static_cast<int>(G().MenuGrid[GridPosX][GridPosY]);
}

double MenuScreenBase::PulseTime() const {
  // One unit is a tenth of a second, so a full cosine swing takes about 0.63 seconds whatever the
  // step rate.
  return (static_cast<double>(rt::GetClock().Micros()) - gtime) / kPulseMicros;
}

void MenuScreenBase::DrawMenuFadeIn() const {
  if (!rt::Eq(FirstOff, 1)) DrawFade(FirstOff);
}

// The timer is not checked here. At 0 this would draw the same veil the fade-in starts from, so
// callers must ask only while an action is pending.
void MenuScreenBase::DrawMenuFadeOut() const { DrawFade(OptionSelectedTimer / kFadeOutSteps); }

void MenuScreenBase::SelectGuarded(int id) {
  // While an action is pending, further presses neither replace it nor restart its delay.
  if (OptionSelectedTimer > 0) return;
  OptionSelected = id;
  OptionSelectedTimer = params_.action_delay;
  if (params_.press_sound >= 0) PlaySFX(params_.press_sound);
}
