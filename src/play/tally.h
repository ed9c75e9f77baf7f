#pragma once
// The level-complete tally: the end-of-level screen. The level rules create
// it once the hero has entered the exit, after freezing the level. It frees
// the level's tile buffers, pays the level's counters into a score one unit a
// step, rates the running score with stars, and on confirmation stores a
// better best score, saves every file and returns to the level map.
#include "runtime/core/instance.h"

class LEVEL_COMPLETE_MASTER : public rt::Kind<LEVEL_COMPLETE_MASTER> {
 public:
  static constexpr const char* kName = "LEVEL_COMPLETE_MASTER";
  void Create() override;
  void Step() override;
  void Draw() override;

  // Stages 0-8 pay gems, chests and coins, health, time, super bonus and the
  // four all-collected bonuses; 9 waits for the confirmation.
  double BonusToShow = 0;
  double BonusScore = 0;
  double TotalGemCount = 0, TotalGemCountB = 0;  // gems still to pay; paid
  double ChestCountB = 0;                        // chest-and-coin units paid
  double PHB = 0, PHBB = 0;                      // health units
  double LVLT = 0, LVLTB = 0;                    // whole seconds
  double SPRBT = 0, SPRBC = 0;                   // super-bonus units
  double LCHEST = 0, LCOIN = 0, LFOOD = 0, LGEM = 0;
  // What was collected, kept for the collection rings.
  double StarChestCount = 0, StarCoinCount = 0, StarFoodCount = 0, StarTargetCount = 0,
         StarGemCount = 0;
  double GemCount = 0;  // gems the level held
  double LevelStars = 0;
  double FrameCounter = 0;
  double PiTimer = 0;
  double rotater = 0;
  double ShowTouchOrPress = 0;

 private:
  bool PayStage(int stage);
  void LeaveStage(int stage);
  void RateStars();
  void Confirm();
  void DrawRings(double mid);
};
