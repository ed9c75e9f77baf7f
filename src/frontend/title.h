#pragma once
// The title sequence: the maker's logo drops in and bounces over the title
// backdrop while the options are read and the handheld service signs in; after
// 300 steps the main menu opens. Nothing the player presses shortens it.
#include "runtime/core/instance.h"

class TitleScreens : public rt::Kind<TitleScreens> {
 public:
  static constexpr const char* kName = "TitleScreens";
  void Create() override;
  void Step() override;
  void Draw() override;
  void AsyncSocial(const rt::AsyncEvent& e) override;

  double FrameCount = 0;  // steps since creation, counted at the start of every step
  double WibY = -200;     // height of the falling logo (room y)
  double WibGrav = 0;     // its speed, px per step, positive downward
  double aspect_ratio = 0;
};

// Adds each area's star total (levels 1-10, 11-20, ... 41-50) to TopStarCounts.
void AddAreaStars();

// The stars of area a (1-5, levels 10(a-1)+1 to 10a) in the current set.
int AreaStars(int area);
// The stars of levels 1-50 in the current set (0-150).
int TotalStars();
// The total of best scores of every level of the current set: levels 1-50 of
// the main set, 1-20 of the football set. The map's leaderboard upload, the
// loading screen and the podium show this one total.
double BestScoreTotal();
