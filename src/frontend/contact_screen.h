#pragma once
// The contact and web-site screen: an info panel with three buttons (contact,
// web site, back) and its own credits. The contact and web-site buttons
// report to the analytics hook and open the studio's contact page or home
// page in the system's browser; back, Escape and Backspace close it. Nothing
// in the game opens it.
#include "frontend/info_overlay.h"

class NEW_INFO2 : public InfoKind<NEW_INFO2, InfoPanel> {
 public:
  static constexpr const char* kName = "NEW_INFO2";
  // The buttons, as MenuPosition and what_to_do hold them.
  static constexpr int ButtonContact = 0, ButtonWebSite = 1, ButtonBack = 2;
  // The pages the buttons open: fixed addresses of the studio's own.
  static constexpr const char* kContactPage = "https://www.tumblefox.example/contact";
  static constexpr const char* kHomePage = "https://www.tumblefox.example/";

  void Create() override;
  void Step() override;
  void Draw() override;

  double MenuPosition = ButtonBack;

 private:
  // Runs the pending command; false once the screen has closed.
  bool Act();
  // The pad's jump as it was in the previous step: a command needs a new
  // press, so a held button does not open a page again and again.
  bool jump_was_held_ = false;
};
