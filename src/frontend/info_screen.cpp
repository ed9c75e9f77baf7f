#include "frontend/info_screen.h"

#include "frontend/cursor_grid.h"
#include "runtime/core/world.h"
#include "runtime/video/renderer.h"
#include "state/global_state.h"

namespace {

constexpr int kShownLines = 8;
constexpr double kCreditsRight = 200;  // the column's centre right of the view's
// The rows' texts stand at these room x, on the lines where the rows take
// clicks.
constexpr double kLabelX = 200, kValueX = 400;
constexpr double kRowBand = 25;

// clang-format off
constexpr InfoPanel::CreditText kCredits = {
    " ",
    "Shell Hunt sent a small dinosaur",
    "after the golden mollusks.",
    "This time there is a ball to kick.",
    " ",
    "Keep the shells safe!",
    " ",
    "- CREDIT WHERE ITS DUE -",
    " ",
    "GAME DESIGN",
    "Orla Fenwick",
    "Tobias Marchetti",
    " ",
    "PROGRAMMING",
    "Ines Calloway",
    "Radek Vorsin",
    " ",
    "ART AND ANIMATION",
    "Saskia Brenholt",
    " ",
    "MUSIC AND SOUND",
    "Elias Thornquist",
    " ",
    "LEVEL DESIGN",
    "Priya Lindqvist",
    "Caspar Moreau",
    " ",
    "QUALITY",
    "Mei-Lin Oduya",
    " ",
    "TESTING",
    "The Tumblefox crew",
    " ", " ", " ", " ", " ", " ", " ",
    "SPECIAL THANKS",
    "Juniper Okafor",
    "Our families and friends",
    "Everyone who played Shell Hunt",
    " ", " ", " ", " ",
    "Drawn, composed and coded by hand",
    "with tools made for this game",
    " ", " ",
    "Produced by Tumblefox Studio",
    " ",
    "Published by Tumblefox Studio in 2025",
    " ", " ",
    "The follow-up to",
    "Velmora: Shell Hunt",
    " ", " ",
    " ", " ", " ", " ",
};
// clang-format on

}  // namespace

const InfoPanel::CreditText& NEW_INFO::Credits() const { return kCredits; }

// The classic row chooses the main set and keeps the skin.
void NEW_INFO::ClassicRoutine() { G().OXALUNE_DLC = 0; }

void NEW_INFO::Draw() {
  const rt::View& v = rt::W().View0();
  DrawPanel();
  DrawBackButton();
  DrawCredits(kShownLines, v.x + v.w / 2 + kCreditsRight, rt::kBlack, /*shadow=*/false);

  // A toggle is white while the pointer's height lies in its band, wherever
  // the pointer is across.
  const double pointer_y = MenuPointer().y - v.y;
  for (int i = 0; i < kRows; ++i) {
    const auto row = static_cast<size_t>(i);
    if (OptionTextType[row] == RowEnd) break;
    const double line = RowLine(i);
    const bool toggle = OptionTextType[row] == RowToggle;
    const bool lit = toggle && line < pointer_y && pointer_y < line + kRowBand;
    const rt::Colour colour = lit ? rt::kWhite : rt::kBlack;
    PanelText(kLabelX, line, OptionText[row], colour, 1, rt::HAlign::Left, false);
    const double value = toggle ? OptionValue(static_cast<int>(OptionFunc[row])) : 0;
    if (value == 0 || value == 1)
      PanelText(kValueX, line, value == 1 ? OptionText2[row] : OptionText1[row], colour, 1,
                rt::HAlign::Left, false);
  }
  DrawDarkening();
}
RT_REGISTER_KIND(NEW_INFO);
