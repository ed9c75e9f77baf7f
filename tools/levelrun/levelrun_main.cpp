// velmora_levelrun: plays scripted runs of levels headless and reports what
// they achieve (assets/levels/README.md tells the workflow).
//
//   velmora_levelrun [--check] [--robust] [--trace N] [--until S] [--data DIR] RUN...
//
// Exit status 0 when every run completes its level with at least the stars
// it asks for.
//   --check   plays each run twice and fails when the two plays differ
//   --robust  also plays each run with other seeds, with its keys moved a step
//             or two earlier and later and with the ball starting half a pixel
//             off, and says how many still complete
//   --trace N prints the hero and the ball every N steps
//   --until S stops after step S and prints where everything is (no report check)
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "levelrun/headless_run.h"
#include "levelrun/run_script.h"
#include "play/football.h"
#include "play/player.h"
#include "state/global_state.h"

namespace {

struct Options {
  bool check = false, robust = false;
  int trace = 0, until = 0;
  std::string data_dir;
  std::vector<std::string> runs;
};

bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool value = i + 1 < argc;
    if (a == "--check") {
      o.check = true;
    } else if (a == "--robust") {
      o.robust = true;
    } else if (a == "--trace" && value) {
      o.trace = std::atoi(argv[++i]);
    } else if (a == "--until" && value) {
      o.until = std::atoi(argv[++i]);
    } else if (a == "--data" && value) {
      o.data_dir = argv[++i];
    } else if (!a.empty() && a[0] != '-') {
      o.runs.push_back(a);
    } else {
      return false;
    }
  }
  return !o.runs.empty() && o.trace >= 0 && o.until >= 0;
}

// One line of where the hero and the ball are.
void PrintState(rt::World& world, int step) {
  const GlobalState& g = G();
  std::printf("step %d:", step);
  if (const Player* p = world.First<Player>())
    std::printf(" hero %.1f,%.1f vx %.2f grav %.2f landed %.0f", p->x, p->y, p->XVel, p->Grav,
                p->Landed);
  if (const Obj_Football* b = world.First<Obj_Football>())
    std::printf(" | ball %.1f,%.1f v %.2f,%.2f goal %.0f", b->x, b->y, b->XVel, b->YVel,
                b->BallInGoal);
  std::printf(" | coins %.0f gems %.0f targets %.0f letters %.0f keys %.0f time %.1f\n",
              g.PlayerCoins, g.PlayerRedGems + g.PlayerBlueGems + g.PlayerGreenGems,
              g.PlayerTargets, g.TizikLetter, g.PlayerKeys, g.LevelTimer);
}

bool Good(const levelrun::RunReport& r, const levelrun::RunScript& run) {
  return r.Completed() && r.stars >= run.min_stars;
}

// Plays the run against other seeds, with its keys a step or two earlier and
// later, and with the ball starting half a pixel off; prints how many of the
// variants still complete.
void Robustness(const levelrun::RunScript& run, const levelrun::HeadlessOptions& base) {
  int good = 0, all = 0;
  std::string failed;
  auto play = [&](const levelrun::RunScript& r, levelrun::HeadlessOptions o,
                  const std::string& what) {
    const bool ok = Good(levelrun::PlayHeadless(r, o), run);
    good += ok, ++all;
    if (!ok) failed += " " + what;
  };
  for (uint64_t seed = 1; seed <= 6; ++seed) {
    levelrun::HeadlessOptions o = base;
    o.seed = seed;
    play(run, o, "seed " + std::to_string(seed));
  }
  for (int delta : {-2, -1, 1, 2}) play(run.Shifted(delta), base, "shift " + std::to_string(delta));
  for (double nudge : {-0.5, 0.5}) {
    levelrun::HeadlessOptions o = base;
    o.ball_nudge = nudge;
    play(run, o, nudge < 0 ? "ball -0.5 px" : "ball +0.5 px");
  }
  std::printf("  robust: %d of %d variants complete%s%s\n", good, all,
              failed.empty() ? "" : "; failed:", failed.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  if (!Parse(argc, argv, opt)) {
    std::fprintf(stderr,
                 "usage: velmora_levelrun [--check] [--robust] [--trace N] [--until S] "
                 "[--data DIR] RUN...\n");
    return 2;
  }
  int status = 0;
  for (const std::string& path : opt.runs) {
    levelrun::RunScript run;
    if (!levelrun::ReadRunFile(path, run)) {
      status = 1;
      continue;
    }
    levelrun::HeadlessOptions o;
    o.data_dir = opt.data_dir;
    levelrun::HeadlessOptions traced = o;
    if (opt.trace > 0 || opt.until > 0) {
      traced.stop_after = opt.until;
      traced.after_step = [&opt](rt::World& w, int step) {
        if ((opt.trace > 0 && step % opt.trace == 0) || (opt.until > 0 && step + 1 == opt.until))
          PrintState(w, step);
      };
    }
    const levelrun::RunReport first = levelrun::PlayHeadless(run, traced);
    std::printf("%s: %s", path.c_str(), levelrun::FormatReport(first, run.min_stars).c_str());
    if (opt.until > 0) continue;
    if (!Good(first, run)) status = 1;
    if (opt.check) {
      const levelrun::RunReport second = levelrun::PlayHeadless(run, o);
      if (!second.SameOutcome(first)) {
        std::printf("  NOT deterministic: the second play differs:\n%s",
                    levelrun::FormatReport(second, run.min_stars).c_str());
        status = 1;
      } else {
        std::printf("  a second play gives the same outcome\n");
      }
    }
    if (opt.robust) Robustness(run, o);
  }
  std::fflush(stdout);
  return status;
}
