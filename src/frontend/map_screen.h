#pragma once
// The level map screen: one area's ten level buttons with their stars, the
// steps to the previous and next area (the next one locked until the area
// holds its quota of stars, and leading to the end-of-game show after the
// set's last area), the character button (main set) or the kit button
// (football set), and the way home. It runs on the menu cursor grid.
#include <array>
#include <vector>

#include "frontend/cursor_grid.h"

class FrontEnd_MapScreen : public MenuScreen<FrontEnd_MapScreen> {
 public:
  static constexpr const char* kName = "FrontEnd_MapScreen";
  void Create() override;
  void Step() override;
  void Draw() override;
  void PostDraw() override;
  void AsyncStore(const rt::AsyncEvent& e) override;
  void AsyncSocial(const rt::AsyncEvent& e) override;

  double aspect_ratio = 0;
  double lvplus = 0;               // level number = button number + lvplus
  double StarQuota = 0;            // the area's stars that open its next-area button
  std::array<double, 11> lgrid{};  // [k]: best score of the area's level k (1-10)
  double mystars = 0;              // the area's stars
  double TotalNumberStars = 0;     // the set's stars, levels 1-50
  double AnnoyMe = 0;              // step counter 0-255
  double ShinyStarThing = 0;       // 1 while a character card is open and never chosen

 protected:
  void StepExtras() override;
  void RunAction(int id) override;
  void Select(int id) override;
  std::span<const MenuHitBox> HitBoxes() const override { return boxes_; }

 private:
  void DrawKitButton(double scale, double alpha) const;
  std::vector<MenuHitBox> boxes_;  // the pointer boxes whose condition held at entry
};

// The map's button ids: levels 1-10, then these.
inline constexpr int MapHome = 11;
inline constexpr int MapPreviousArea = 12;
inline constexpr int MapNextArea = 13;
inline constexpr int MapCharacter = 14;  // the kit button in the football set

// The area (1-5) that holds a level, and the star quota that opens the next
// area from it in the current set (0 where the set has no such area).
int AreaOfLevel(double level);
double AreaStarQuota(int area);

// The backdrop of the map and the character select: the two pack images
// cross-fading over a 16-second cycle, tinted light grey, stretched 1.3 times
// in height on a tall display; elapsed is microseconds since the screen opened.
void DrawPackCrossFade(double elapsed, double aspect);
