#pragma once
// The info, options and credits overlay that the main menu's Info button
// opens: it lies over the whole view, freezes everything else while open,
// scrolls the credits endlessly, keeps the option rows whose toggles change
// and save an option the moment they are clicked, and closes on Escape,
// Backspace, Space, the pad's jump or a click on the right half (its back
// button). Closing restores the menu's view and backdrop and wakes what it
// froze.
#include <array>
#include <string>

#include "runtime/core/world.h"

class NEW_INFO_HANDHELD : public rt::Kind<NEW_INFO_HANDHELD> {
 public:
  static constexpr const char* kName = "NEW_INFO_HANDHELD";
  static constexpr int kRows = 30;
  static constexpr int kCreditLines = 64;

  void Create() override;
  void Step() override;
  void Draw() override;
  void PostDraw() override;

  // Row kinds of OptionTextType.
  static constexpr double RowEnd = 0, RowCaption = 1, RowToggle = 2;

  // The option list: label, kind, offset of the row's line below y 100, the
  // value text while the option is 0 and while it is 1, and the routine a
  // click on a toggle runs.
  std::array<std::string, kRows> OptionText, OptionText1, OptionText2;
  std::array<double, kRows> OptionTextType{}, OptionPosition{}, OptionFunc{};
  double gpad_available = 0;

  std::array<std::string, kCreditLines> ScrollingText;
  double ScrollingTextPtr = 0;  // px the credits moved; only its value mod 2048 matters
  double ScrollDelay = 100;
  double ScrollSpeed = 0;
  double debounce = 20;
  double what_to_do = -1;  // 2: back pending
  double FrameCounter = 0;

  // The value of the option a toggle routine changes, 0 or 1 (-1 for none).
  static double OptionValue(int routine);

 private:
  void BuildOptionList();
  void BackCommand();
  void Close();
  void RunRoutine(int routine);
  rt::FrozenSet frozen_;
};
