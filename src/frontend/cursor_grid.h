#pragma once
// The menu cursor grid: the cursor, selection and fade mechanism that every
// grid menu of the front end shares (the main menu, the level map screen and
// the character select), with the pointer helpers of the front-end screens
// and the menu glitter spark.
//
// A grid screen derives from MenuScreen<T> (in place of rt::Kind<T>):
//
//   class FrontEnd_MapScreen : public MenuScreen<FrontEnd_MapScreen> {
//     static constexpr MenuGridParams kGrid{...};   // its column of the table below
//     void Create() override { SetUpGrid(kGrid); ...write MenuGrid cells... }
//     void Step() override { MenuStep(); }
//     void RunAction(int id) override;              // what each button does
//   };
//
// MenuStep() runs one step in the shared order:
//   1. SomethingSelected = 0, JoypadUpdate, StepSparks() (default: the
//      pointer's glitter trail on the desktop systems);
//   2. ButtonTimedown counts down; while it is 0 the select inputs (Space or
//      the pad's jump held, the pointer held) and the moves are read: right,
//      left, down, up in this order on the cell the previous one left; a move
//      into a wall (-1) is taken back silently, every other move plays the
//      move click; both start the 30-step delay; a move against the grid's
//      edge does nothing at all;
//   3. Escape or Backspace pressed: BackKeys() (default: the cursor jumps to
//      the back cell and selects it at once, delay reset);
//   4. FirstOff fades in by 0.04 a step; StepExtras() (the screen's own
//      counters);
//   5. OptionSelectedTimer counts down; in the step it becomes 1 the pending
//      action runs: RunAction(OptionSelected);
//   6. with a select input seen (and a selectable cell, on screens that use
//      MenuSelectable), the selected id is the cell under the cursor, or with
//      the pointer held the last hit box (strictly) holding the pointer, whose
//      cell the cursor then takes (outside every box: nothing); Select(id)
//      applies the screen's selection rule (default SelectGuarded).
//
// Parameters per screen (MenuGridParams):
//
//   | parameter      | main menu | character select  | level map screen      |
//   |----------------|-----------|-------------------|-----------------------|
//   | grid (w, h)    | (4, 0)    | (5, 2)            | (5, 2)                |
//   | start cell     | (2, 0)    | (1, 0)            | from the level        |
//   | back cell      | (0, 0)    | (3, 2)            | (0, 0)                |
//   | action delay   | 30        | 2                 | 2                     |
//   | press sound    | 23        | 22                | 22 / 23 by id         |
//   | MenuSelectable | no        | yes               | yes                   |
//
// The screens' own exceptions (unguarded buttons, buttons that act at the
// press, the Android quit prompt) live in their Select and BackKeys.
//
// Drawing helpers: ChosenId() (the button under the cursor), PulseTime() (the
// real-time phase of the chosen button's swell), DrawMenuFadeIn() and
// DrawMenuFadeOut(). Screens draw their fades and the pointer in PostDraw, so
// the sparks made in their Draw lie under both.
#include <span>
#include <string>

#include "runtime/core/instance.h"
#include "runtime/video/sprite.h"
#include "state/global_state.h"

// --- pointer and screen helpers of the front end -----------------------------

// The pointer: the first mouse button, or on the touch systems the first
// touch, with its position in room pixels of view 0.
struct MenuPointerState {
  bool held = false;
  bool pressed = false;  // went down in this step
  double x = 0, y = 0;
};
MenuPointerState MenuPointer();

// The display-shape rule of every front-end screen: on a display narrower than
// 3:2 view 0 becomes 1280 by 960 room pixels; otherwise the view stays.
double DisplayAspect();
void ApplyDisplayShape();

// The front-end screens hide the system cursor and draw a pointer image of
// their own, except on the touch systems.
void HideSystemPointer();
bool DrawsPointerImage();
// Draws the pointer image at the pointer (nothing on the touch systems).
void DrawPointerImage(rt::SpriteId sprite);

// The darkening vignette over the whole view, in subtractive blending.
void DrawDarkenOverlay();

// A text centred on (x, y) with a black outline: four black copies a pixel
// left, right, above and below, then the white text over them.
void DrawOutlinedText(const char* font, double x, double y, const std::string& text);

// The menu glitter spark: a small fading PX_Spark at (x, y).
void MenuSpark(double x, double y);
// One MenuSpark at the pointer plus up to 16 px on each axis.
void PointerSpark();

// Escape or Backspace pressed in this step.
bool BackKeyPressed();

// --- the cursor grid -------------------------------------------------------

struct MenuGridParams {
  int width = 0, height = 0;  // MenuGridWidth, MenuGridHeight: the largest column and row
  int start_x = 0, start_y = 0;
  int back_x = 0, back_y = 0;
  int action_delay = 2;           // OptionSelectedTimer on a selection; acts delay - 1 steps later
  int press_sound = -1;           // played by SelectGuarded
  bool selectable_cells = false;  // MenuSelectable marks cells that cannot be selected
};

// A pointer box: strictly inside (x1, x2) x (y1, y2) selects id and moves the
// cursor to (cell_x, cell_y).
struct MenuHitBox {
  double x1, x2, y1, y2;
  int id;
  int cell_x, cell_y;
};

// The cursor fields of a grid screen and the shared step.
class MenuScreenBase : public rt::Instance {
 public:
  int GridPosX = 0, GridPosY = 0;
  double ButtonTimedown = 30;
  double SomethingSelected = 0;
  double OptionSelected = -1;
  double OptionSelectedTimer = 0;
  double FirstOff = 0;
  double gtime = 0;
  Grid<double, 9, 6> MenuSelectable{};  // [column][row], 1 selectable

 protected:
  // Writes -1 into cell [8, 5], MenuGridWidth and MenuGridHeight, and sets
  // the cursor fields for a screen that opens now. The screen then writes the
  // cells it uses.
  void SetUpGrid(const MenuGridParams& params);
  // One step of the mechanism (see the head of this file).
  void MenuStep();

  // The button id under the cursor; -1 outside the grid.
  int ChosenId() const;
  // (microsecond clock - gtime) / 100000: the chosen button swells with it.
  double PulseTime() const;
  // While FirstOff is not 1: the black veil of the fade-in.
  void DrawMenuFadeIn() const;
  // The veil of the fade-out while an action is pending: OptionSelectedTimer / 30.
  void DrawMenuFadeOut() const;
  // The common selection rule: only while no timer runs, the id becomes the
  // pending action with the screen's delay and its press sound.
  void SelectGuarded(int id);

  // Hooks of the screen.
  virtual void StepSparks();
  virtual void BackKeys();
  virtual void StepExtras() {}
  virtual void RunAction(int id) = 0;
  virtual void Select(int id) { SelectGuarded(id); }
  virtual std::span<const MenuHitBox> HitBoxes() const { return {}; }

  const MenuGridParams& Params() const { return params_; }

 private:
  void ReadSelectInputs();
  void MoveCursor();
  int PointerSelection();
  MenuGridParams params_;
};

// Base of the grid screens: the mechanism with the kind's id.
template <typename T>
class MenuScreen : public MenuScreenBase {
 public:
  MenuScreen() { kind_ = rt::KindOf<T>(); }
};
