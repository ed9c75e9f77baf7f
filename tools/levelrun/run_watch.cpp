/*
 * Feeds a run's keys to the game and notes what the play achieves. PrepareLevel sets the global
 * state before the room starts; RunDriver::Install then adds a step hook that first observes the
 * step just run and then sets the input for the next. Observe fills the report from the global
 * state and the room's objects and decides when the play is done. FormatReport and SameOutcome
 * work on the finished report.
 */
#include "levelrun/run_watch.h"

#include <cmath>
#include <cstdio>

#include "play/exit.h"
#include "play/football.h"
#include "play/tally.h"
#include "runtime/input/keys.h"
#include "runtime/random.h"
#include "state/global_define.h"
#include "state/global_state.h"
#include "state/language.h"
#include "state/level_goals.h"
#include "state/room_names.h"
#include "state/text_ids.h"

namespace levelrun {

namespace {

// A run whose keys have ended gets this long to enter the exit ...
constexpr int kGraceSteps = 600;
// ... and once in, the completion and the tally this long to finish.
constexpr int kTallySteps = 4000;
// The tally's stage once everything is paid.
constexpr double kTallyCounted = 9;

int Whole(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

void PrepareLevel(bool football, int level) {
  GlobalDefine();
  G().OXALUNE_DLC = football ? 1 : 0;
  G().LevelToLoad = level;
  SetupLevelTypes();
  // A caller that wants another seed must set it after this call, as HeadlessSession does.
  rt::Rng().Seed(kRunSeed);
}

// Only football levels 1 to 20 have a title, level 1 at the first text id. A text that starts with
// "Text " counts as no title and gives an empty string.
std::string LevelTitle(bool football, int level) {
  if (!football || level < 1 || level > 20) return {};
  const std::string& t = GetTranslation(Txt::FootballLevelNameFirst + level - 1);
  return t.rfind("Text ", 0) == 0 ? std::string() : t;
}

// Compares the milestones and results exactly, with no tolerance for the fractional values, so
// even a tiny drift between two plays shows.
bool RunReport::SameOutcome(const RunReport& o) const {
  return ball_in_goal == o.ball_in_goal && exit_opened == o.exit_opened &&
         exit_entered == o.exit_entered && tally == o.tally && tally_counted == o.tally_counted &&
         confirmed == o.confirmed && hero_deaths == o.hero_deaths && score == o.score &&
         stars == o.stars && coins == o.coins && gems == o.gems && targets == o.targets &&
         letters == o.letters && health == o.health && time_left == o.time_left;
}

std::string FormatReport(const RunReport& r, int min_stars) {
  char buf[512];
  std::string out = std::string(r.football ? "football " : "main ") + std::to_string(r.level);
  if (!r.title.empty()) out += " \"" + r.title + "\"";
  const bool enough = r.stars >= min_stars;
  if (r.Completed() && enough) {
    out += ": completed, " + std::to_string(r.stars) + (r.stars == 1 ? " star" : " stars");
  } else if (r.Completed()) {
    out += ": completed with " + std::to_string(r.stars) + " stars, the run asks for " +
           std::to_string(min_stars);
  } else {
    // Tested in the order of play, so the earliest stage that was missed is the one named.
    const char* why = r.ball_in_goal < 0    ? "the ball never went into the goal"
                      : r.exit_entered < 0  ? "the hero never entered the exit"
                      : r.tally_counted < 0 ? "the tally never finished counting"
                                            : "the tally was not confirmed";
    out += std::string(": NOT completed: ") + why;
  }
  std::snprintf(buf, sizeof buf, " (score %.0f; stars at %.0f %.0f %.0f)\n", r.score, r.pars[0],
                r.pars[1], r.pars[2]);
  out += buf;
  // Steps are turned into seconds at 60 a second: 90 gives "step 90 (1.5 s)". A negative step
  // means it did not happen.
  auto at = [](int step) {
    char b[48];
    if (step < 0) return std::string("never");
    std::snprintf(b, sizeof b, "step %d (%.1f s)", step, step / 60.0);
    return std::string(b);
  };
  out += "  ball in goal " + at(r.ball_in_goal) + ", exit opened " + at(r.exit_opened) +
         ", exit entered " + at(r.exit_entered) + ", tally " + at(r.tally) + ", counted " +
         at(r.tally_counted) + "\n";
  if (r.exit_entered >= 0) {
    std::snprintf(
        buf, sizeof buf,
        "  at the exit: coins %d/%d, gems %d/%d, food %d/%d, chests %d/%d, targets %d/%d, "
        "letters %d/5, health %.0f, super bonus %.0f, time left %.1f s; hero deaths %d\n",
        r.coins, r.coins_total, r.gems, r.gems_total, r.food, r.food_total, r.chests,
        r.chests_total, r.targets, r.targets_total, r.letters, r.health, r.super_bonus, r.time_left,
        r.hero_deaths);
    out += buf;
  }
  if (r.confirmed) {
    std::snprintf(buf, sizeof buf, "  best score stored %.0f\n", r.best_stored);
    out += buf;
  }
  return out;
}

RunDriver::RunDriver(const RunScript& run) : run_(run) {
  report_.football = run.football;
  report_.level = run.level;
  const auto& pars = ParRow(run.level);
  // Entry 0 of the row is skipped; entries 1 to 3 are the scores for one, two and three stars.
  for (int k = 0; k < 3; ++k) report_.pars[k] = pars[static_cast<size_t>(k) + 1];
}

void RunDriver::Install(rt::World& world) {
  // The level's name comes from the language texts, loaded by now.
  report_.title = LevelTitle(run_.football, run_.level);
  // The hook holds the driver's address, so the driver must stay in place while the world runs
  // steps. Observe comes before Input because it may find the tally counted, which changes the
  // input, or end the run, after which no input is set and no step counted. Before step 0 there is
  // nothing to observe.
  world.AddStepHook([this, &world] {
    if (done_) return;  // the player's own input from here on
    if (step_ > 0) Observe(world);
    if (done_) return;
    rt::SetInput(Input());
    ++step_;
  });
}

rt::InputSnapshot RunDriver::Input() const {
  // Once the tally has counted, the run's own keys are ignored and Space is held in each step
  // until the room changes.
  if (report_.tally_counted >= 0) {
    rt::InputSnapshot confirm;
    confirm.Hold(rt::KeySpace);
    return confirm;
  }
  return run_.InputAt(step_);
}

// Milestones are step numbers, negative until they happen and written once, so each keeps the
// first step it was seen in.
void RunDriver::Observe(rt::World& world) {
  RunReport& r = report_;
  const int step = step_ - 1;  // the step just run
  r.steps = step_;
  const GlobalState& g = G();
  // Leaving the room ends the play whatever the reason, but it counts as confirmed only after the
  // tally was counted. The stored best score is read at that point.
  if (world.CurrentRoomName() != Rooms::MainGame) {
    if (r.tally_counted >= 0) {
      r.confirmed = true;
      r.best_stored = run_.football ? g.OxaHighScores[static_cast<size_t>(run_.level)]
                                    : g.LevelHighScores[static_cast<size_t>(run_.level)];
    }
    done_ = true;
    return;
  }
  const bool dead = g.PlayerDead != 0;
  // Counts the change from alive to dead, so a death that lasts many steps is one death.
  if (dead && !dead_) ++r.hero_deaths;
  dead_ = dead;

  if (r.ball_in_goal < 0)
    if (const Obj_Football* ball = world.First<Obj_Football>(); ball && ball->BallInGoal == 1)
      r.ball_in_goal = step;
  if (r.exit_opened < 0 && world.Exists<EXIT_LevelExit>()) r.exit_opened = step;
  if (r.exit_entered < 0 && g.LevelIsComplete != 0) {
    // The figures are copied in the first step that finds the level complete, so later changes to
    // the global state don't reach the report.
    r.exit_entered = step;
    r.coins = Whole(g.PlayerCoins), r.coins_total = Whole(g.TotalCoins);
    r.gems = Whole(g.PlayerRedGems + g.PlayerBlueGems + g.PlayerGreenGems);
    r.gems_total = Whole(g.TotalRedGems + g.TotalBlueGems + g.TotalGreenGems);
    r.food = Whole(g.PlayerFood), r.food_total = Whole(g.TotalFood);
    r.chests = Whole(g.PlayerChests), r.chests_total = Whole(g.TotalChests);
    r.targets = Whole(g.PlayerTargets), r.targets_total = Whole(g.TotalTargets);
    r.letters = Whole(g.TizikLetter);
    r.health = g.PlayerHealthBonus;
    r.time_left = g.LevelTimer;
    r.super_bonus = g.SuperBonusTotalizer;
  }
  if (const LEVEL_COMPLETE_MASTER* tally = world.First<LEVEL_COMPLETE_MASTER>()) {
    if (r.tally < 0) r.tally = step;
    // Read again in each step while the tally exists, so the report ends with the last values
    // seen.
    r.score = tally->BonusScore;
    r.stars = static_cast<int>(tally->LevelStars);
    if (r.tally_counted < 0 && tally->BonusToShow >= kTallyCounted) r.tally_counted = step;
  }

  // With the last key let go after step 185, the hero may still enter the exit up to step 785;
  // step 786 ends the play. Once he is in, only the tally's limit below applies, counted from the
  // step he entered.
  if (r.exit_entered < 0 && step > run_.LastStep() + kGraceSteps) done_ = true;
  if (r.exit_entered >= 0 && step > r.exit_entered + kTallySteps) done_ = true;
}

}  // namespace levelrun
