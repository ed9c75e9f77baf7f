#pragma once
// The info screens: panels that lie over the whole view, freeze everything
// else while open and scroll a credits text endlessly, asking for the credits
// award when its last line reaches the top.
//
// NEW_INFO_HANDHELD is the overlay that the main menu's Info button opens: it
// keeps the option rows whose toggles change and save an option the moment
// they are clicked, and closes on Escape, Backspace, Space, the pad's jump or
// a click on the right half (its back button). Closing restores the menu's
// view and backdrop and wakes what it froze. NEW_INFO (info_screen.h) is the
// same screen with its rows drawn and a classic row that chooses the main
// set; NEW_INFO2 (contact_screen.h) has three buttons in place of the rows.
#include <array>
#include <string>

#include "runtime/core/world.h"
#include "runtime/video/renderer.h"

// The panel, the credits and the opening and closing every info screen
// shares.
class InfoPanel : public rt::Instance {
 public:
  static constexpr int kCreditLines = 64;
  using CreditText = std::array<const char*, kCreditLines>;

  void PostDraw() override;  // the panel's pointer

  std::array<std::string, kCreditLines> ScrollingText;
  double ScrollingTextPtr = 0;  // px the credits moved; only its value mod 2048 matters
  double ScrollDelay = 100;
  double ScrollSpeed = 0;
  double debounce = 20;
  double what_to_do = -1;  // the pending command; -1 none, 2 back
  double FrameCounter = 0;

 protected:
  // Opening: the display shape, the system pointer hidden, the fields at
  // their opening values and every other instance frozen.
  void OpenPanel(const CreditText& credits);
  // What every info screen's step starts with: the pad poll, the credits (they
  // stand still for 100 steps, then move half a pixel a step; the award is
  // asked for in every step in which the last line is the top one), and the
  // command cleared once the delay is over.
  void BeginStep();
  // `lines` credit lines centred on x (room pixels), from y 146 of the view,
  // the top one fading out and the bottom one fading in as they move.
  void DrawCredits(int lines, double centre_x, rt::Colour colour, bool shadow) const;
  // The panel image over the whole view.
  void DrawPanel() const;
  // Text in the panels' font, top-aligned, with a soft dark shadow where it
  // must read on the panel's lattice.
  static void PanelText(double x, double y, const std::string& text, rt::Colour colour,
                        double alpha, rt::HAlign align, bool shadow);
  // Closing: view 0 back to 1280 x 720 (the backdrop replaced from the file,
  // when one is given), the display shape again, what the panel froze woken,
  // and the panel gone.
  void ClosePanel(const char* backdrop);

 private:
  rt::FrozenSet frozen_;
};

// An info screen with the option rows: opening, input, toggles and closing.
class InfoOptionsScreen : public InfoPanel {
 public:
  static constexpr int kRows = 30;

  void Create() override;
  void Step() override;

  // Row kinds of OptionTextType.
  static constexpr double RowEnd = 0, RowCaption = 1, RowToggle = 2;

  // The option list: label, kind, offset of the row's line below y 100, the
  // value text while the option is 0 and while it is 1, and the routine a
  // click on a toggle runs.
  std::array<std::string, kRows> OptionText, OptionText1, OptionText2;
  std::array<double, kRows> OptionTextType{}, OptionPosition{}, OptionFunc{};
  double gpad_available = 0;

  // The value of the option a toggle routine changes, 0 or 1 (-1 for none).
  static double OptionValue(int routine);
  // The line of row `row` (view pixels): its band lies strictly between the
  // line and 25 px below it.
  double RowLine(int row) const;

 protected:
  virtual const CreditText& Credits() const = 0;
  // Routine 6, the row "- Quollop Classic".
  virtual void ClassicRoutine() = 0;
  // The backdrop restored on closing while the football set is in force.
  virtual const char* FootballBackdrop() const = 0;
  // The pulsing back button on the right half.
  void DrawBackButton() const;
  // The darkening over the panel, on the systems that show it.
  void DrawDarkening() const;

 private:
  void BuildOptionList();
  void BackCommand();
  void RunRoutine(int routine);
};

// Gives an info screen class the kind id of T.
template <typename T, typename Base>
class InfoKind : public Base {
 public:
  InfoKind() { this->kind_ = rt::KindOf<T>(); }
};

class NEW_INFO_HANDHELD : public InfoKind<NEW_INFO_HANDHELD, InfoOptionsScreen> {
 public:
  static constexpr const char* kName = "NEW_INFO_HANDHELD";
  void Draw() override;

 protected:
  const CreditText& Credits() const override;
  void ClassicRoutine() override;
  const char* FootballBackdrop() const override { return "RORAD\\OxaBackdrop.png"; }
};
