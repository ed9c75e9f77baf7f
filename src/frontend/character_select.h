#pragma once
// The character select: the eight skins as cards, opened by the stars of the
// main set (15 more for each card), with an information panel for the card
// under the cursor and a preview of the chosen skin on its plinth. It runs on
// the menu cursor grid; Back returns to the level map.
#include <array>

#include "frontend/cursor_grid.h"

class FrontEnd_CharacterSelect : public MenuScreen<FrontEnd_CharacterSelect> {
 public:
  static constexpr const char* kName = "FrontEnd_CharacterSelect";
  void Create() override;
  void Step() override;
  void Draw() override;
  void PostDraw() override;

  double TotalNumberStars = 0;
  std::array<double, 11> lgrid{};  // [k]: 1 while skin k is open
  double aspect_ratio = 0;
  double AspectAdd = 0;  // the preview sits 200 px lower on a tall view
  double zipin = 500;    // slide-in offset of the preview
  double countingthing = 0;

 protected:
  void RunAction(int id) override;
  void Select(int id) override;
  std::span<const MenuHitBox> HitBoxes() const override { return boxes_; }

 private:
  std::array<MenuHitBox, 9> boxes_{};
  int box_count_ = 0;
};

inline constexpr int CharacterBack = 14;
