#pragma once
// The main menu: one row of five buttons (Exit, Audio, Play, Info, Language)
// that fly in from the edges over a slowly drifting backdrop, under the
// game's title and above the maker's logo and a legal line. It runs on the
// menu cursor grid: Play opens the level map, Exit ends the program, Audio
// switches all sound, Info opens the info overlay, Language steps the
// language.
#include "frontend/cursor_grid.h"

class FrontEnd_MainMenu : public MenuScreen<FrontEnd_MainMenu> {
 public:
  static constexpr const char* kName = "FrontEnd_MainMenu";
  void Create() override;
  void Step() override;
  void Draw() override;
  void PostDraw() override;
  void AsyncDialog(const rt::AsyncEvent& e) override;
  void AsyncStore(const rt::AsyncEvent& e) override;
  void AsyncSocial(const rt::AsyncEvent& e) override;

  double AsyncMsg = -1;  // id of the pending quit prompt (Android)
  double aspect_ratio = 0;
  double PiTimer = 0;              // drives the backdrop's drift
  double MenuDrawModeTimer = 300;  // counts down to 150: drives the fly-in

  // The fly-in offset of the buttons in the frame drawn now: about 423 in the
  // first frame, 0 from the 79th on.
  double FlyInOffset() const;

 protected:
  void StepSparks() override;
  void BackKeys() override;
  void StepExtras() override;
  void RunAction(int id) override;
  void Select(int id) override;
  std::span<const MenuHitBox> HitBoxes() const override;
};

// The button ids of the main menu, its grid columns 0-4.
inline constexpr int MenuExit = 0;
inline constexpr int MenuAudio = 1;
inline constexpr int MenuPlay = 2;
inline constexpr int MenuInfo = 3;
inline constexpr int MenuLanguage = 4;
