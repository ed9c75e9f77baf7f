#pragma once
// The boot object's paged front end: while the boot object Obj_FrontEnd
// (state/boot.h) stays in its room, its Step and Draw show one of four pages
// chosen by PageScreen: the title, the menu, the options and the world list
// that leads into the one-row area map of room MapScreen. Rows slide in from
// below one after another; a bar glides from row to row and bursts stars when
// it lands; glow orbs rise from the bottom edge and a dinosaur leaps behind
// the rows. In the game the boot object leaves its room at once, so nothing
// runs these pages; src/game installs them as the boot object's hooks.
#include <string>

#include "runtime/core/instance.h"
#include "runtime/video/renderer.h"

class Obj_FrontEnd;

// The pages (Obj_FrontEnd::PageScreen).
enum FrontEndPage : int {
  PageTitle = 0,
  PageMenu = 3,
  PageOptions = 4,
  PageWorlds = 5,
};

// The boot object's step and drawing while it stays in its room.
void FrontEndPagesStep(Obj_FrontEnd& fe);
void FrontEndPagesDraw(Obj_FrontEnd& fe);

// Ten stars burst under row n of the pages.
void FrontEndStarburst(double n);

// The pages' lettering: white text gets a black copy 3 px up and left under
// it; any other colour is drawn once, in white at 0.7 of the alpha. Centred
// on x, top at y; '#' breaks the line.
void DrawOutlineText(double x, double y, const std::string& text, rt::Colour colour,
                     double alpha = 1);

// One star of a burst: it falls, slows, turns back up and leaves over the
// top of the view.
class Obj_FrontEndDropStar : public rt::Kind<Obj_FrontEndDropStar> {
 public:
  static constexpr const char* kName = "Obj_FrontEndDropStar";
  void Create() override;
  void Step() override;
  void Draw() override;
  double Grav = 0;   // px a step, + down
  double Xmove = 0;  // px a step across, and degrees of turn a step
};
