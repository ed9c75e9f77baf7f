#pragma once
// Playing a scripted run in a running game and watching what it achieves:
// the ball in the goal, the exit opened and entered, the tally and its stars.
// The headless runner and the development launcher's replay share it, so a
// run plays the same in a window as in CI.
#include <cstdint>
#include <string>

#include "levelrun/run_script.h"
#include "runtime/core/world.h"

namespace levelrun {

// The random seed of every scripted run and recording.
inline constexpr uint64_t kRunSeed = 12345;

// What the game does before a level room starts when the map screen sends
// the player there: the start-up defaults, the set and level, the loading
// screen's goal table, and (for runs) the fixed seed.
void PrepareLevel(bool football, int level);

// The level's name in the current language; empty for a level without one.
std::string LevelTitle(bool football, int level);

struct RunReport {
  bool football = true;
  int level = 1;
  std::string title;
  // Steps at which each event first happened; -1: never.
  int ball_in_goal = -1;
  int exit_opened = -1;
  int exit_entered = -1;
  int tally = -1;
  int tally_counted = -1;  // the tally has paid everything out
  bool confirmed = false;  // the tally was confirmed and the game left for the map
  int hero_deaths = 0;
  int steps = 0;  // steps played
  // The counters when the exit was entered.
  int coins = 0, coins_total = 0, gems = 0, gems_total = 0, food = 0, food_total = 0;
  int chests = 0, chests_total = 0, targets = 0, targets_total = 0, letters = 0;
  double health = 0, time_left = 0, super_bonus = 0;
  // The tally's outcome.
  double score = 0;
  int stars = 0;
  double best_stored = 0;  // the set's best score of the level after the confirmation
  double pars[3] = {0, 0, 0};

  bool Completed() const {
    return ball_in_goal >= 0 && exit_entered >= 0 && tally_counted >= 0 && confirmed;
  }
  // The outcome without the title: two plays of one run must agree on it.
  bool SameOutcome(const RunReport& o) const;
};

// Several lines: the outcome, the event steps, what was collected.
std::string FormatReport(const RunReport& r, int min_stars);

// Installs itself as a step hook of a world in which the level room has just
// started: from then on it replaces each step's input with the run's, watches
// the level after each step, and once the tally has counted holds jump to
// confirm it, as a player would.
class RunDriver {
 public:
  explicit RunDriver(const RunScript& run);
  void Install(rt::World& world);
  // The steps run so far; the report of what they achieved.
  int Step() const { return step_; }
  const RunReport& report() const { return report_; }
  // The run being played; keys added for steps still to come are played.
  RunScript& run() { return run_; }
  // The level is over (confirmed, left for another room), or the run is
  // long past its last key with the exit not entered.
  bool Done() const { return done_; }
  // Watches the step just run (the hook does this at the next step's start).
  void Observe(rt::World& world);

 private:
  rt::InputSnapshot Input() const;

  RunScript run_;
  RunReport report_;
  int step_ = 0;
  bool dead_ = false;
  bool done_ = false;
};

}  // namespace levelrun
