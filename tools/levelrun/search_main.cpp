// velmora_levelsearch: finds the keys of the next stretch of a run against
// the game itself, so a designer who cannot play a level by hand can still
// make its run segment by segment (assets/levels/README.md).
//
//   velmora_levelsearch RUN GOAL... [--from STEP] [--beam B] [--depth D] [--out FILE]
//
// Plays RUN headless to its end (or to STEP), then searches the stretches of
// keys that reach GOAL soonest: a beam search over short moves (left, right or
// no key, with no jump, a tap or a held jump, for 10, 20 or 40 steps). Each
// try runs in a forked copy of the game at the place it starts from, so a
// search costs only the steps it tries. The keys found are added to RUN (or
// the whole run, cut at STEP, goes to FILE).
//
// GOAL (map rows and columns, as the level compiler names cells):
//   at ROW COL [R]    the hero's centre within R px (16) of the cell's centre
//   stand ROW COL     the hero standing in the cell
//   ball ROW COL [R]  the ball within R px (24) of the cell's centre, nearly still
//   collect R0 C0 R1 C1  every pickup inside the cell rectangle taken
//   hit ROW COL       the balloon, target or pinata placed in the cell hit by the ball
//   goal              the ball in the goal
//   exit              the hero in the exit
//
// The keys are sought to work in four variants of the run at once: as it
// is, one step later and earlier, and with the ball half a pixel off at the
// start, so a run does not hang on one step or one pixel (--fragile: the run
// alone).
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "levelmap/attr_codes.h"
#include "levelmap/cell_code.h"
#include "levelmap/level_checks.h"
#include "levelrun/headless_run.h"
#include "levelrun/run_script.h"
#include "play/football.h"
#include "play/pickups.h"
#include "play/pinata.h"
#include "play/player.h"
#include "play/targets.h"
#include "state/global_state.h"

namespace {

using namespace levelfile;

enum class GoalKind { At, Stand, Ball, Goal, Exit, Collect, Hit };

struct Goal {
  GoalKind kind = GoalKind::Goal;
  int row = 0, col = 0;
  int row1 = 0, col1 = 0;  // the far corner of a collect's rectangle
  double radius = 0;
};

struct Options {
  std::string run_path, out_path;
  Goal goal;
  int from = -1;
  int beam = 12, depth = 60;
  bool robust = true;
};

bool Parse(int argc, char** argv, Options& o) {
  std::vector<std::string> words;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool value = i + 1 < argc;
    if (a == "--from" && value) {
      o.from = std::atoi(argv[++i]);
    } else if (a == "--beam" && value) {
      o.beam = std::atoi(argv[++i]);
    } else if (a == "--depth" && value) {
      o.depth = std::atoi(argv[++i]);
    } else if (a == "--out" && value) {
      o.out_path = argv[++i];
    } else if (a == "--fragile") {
      o.robust = false;
    } else if (!a.empty() && a[0] == '-') {
      return false;
    } else {
      words.push_back(a);
    }
  }
  if (words.size() < 2 || o.beam < 1 || o.depth < 1) return false;
  o.run_path = words[0];
  const std::string& k = words[1];
  const size_t n = words.size() - 2;
  auto num = [&](size_t i) { return std::atof(words[2 + i].c_str()); };
  Goal& g = o.goal;
  if ((k == "at" || k == "ball") && (n == 2 || n == 3)) {
    g.kind = k == "at" ? GoalKind::At : GoalKind::Ball;
    g.row = static_cast<int>(num(0)), g.col = static_cast<int>(num(1));
    g.radius = n == 3 ? num(2) : (k == "at" ? 16 : 24);
  } else if (k == "stand" && n == 2) {
    g.kind = GoalKind::Stand;
    g.row = static_cast<int>(num(0)), g.col = static_cast<int>(num(1));
  } else if (k == "collect" && n == 4) {
    g.kind = GoalKind::Collect;
    g.row = static_cast<int>(num(0)), g.col = static_cast<int>(num(1));
    g.row1 = static_cast<int>(num(2)), g.col1 = static_cast<int>(num(3));
    if (g.row1 < g.row) std::swap(g.row, g.row1);
    if (g.col1 < g.col) std::swap(g.col, g.col1);
  } else if (k == "hit" && n == 2) {
    g.kind = GoalKind::Hit;
    g.row = static_cast<int>(num(0)), g.col = static_cast<int>(num(1));
  } else if (k == "goal" && n == 0) {
    g.kind = GoalKind::Goal;
  } else if (k == "exit" && n == 0) {
    g.kind = GoalKind::Exit;
  } else {
    return false;
  }
  return true;
}

// --- distances over the level's cells ------------------------------------------

// Steps of a flood from the target cells, in cells; -1 where it never gets.
class Field {
 public:
  Field() : d_(static_cast<size_t>(kRows * kCols), -1) {}
  // blocked(row, col); eight neighbours when diagonal.
  template <typename Blocked>
  void Flood(const std::vector<std::pair<int, int>>& from, Blocked blocked, bool diagonal) {
    std::deque<std::pair<int, int>> q;
    for (auto [r, c] : from) {
      if (r < 0 || r >= kRows || c < 0 || c >= kCols) continue;
      d_[Index(r, c)] = 0;
      q.push_back({r, c});
    }
    while (!q.empty()) {
      const auto [r, c] = q.front();
      q.pop_front();
      for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc) {
          if ((dr == 0 && dc == 0) || (!diagonal && dr != 0 && dc != 0)) continue;
          const int nr = r + dr, nc = c + dc;
          if (nr < 0 || nr >= kRows || nc < 0 || nc >= kCols) continue;
          if (d_[Index(nr, nc)] >= 0 || blocked(nr, nc)) continue;
          d_[Index(nr, nc)] = d_[Index(r, c)] + 1;
          q.push_back({nr, nc});
        }
    }
  }
  // Pixels along the flood from a point to the targets (far when unreachable).
  double At(double x, double y) const {
    const int r = static_cast<int>(std::floor(y / kCellSize));
    const int c = static_cast<int>(std::floor(x / kCellSize));
    if (r < 0 || r >= kRows || c < 0 || c >= kCols) return 1e6;
    const int d = d_[Index(r, c)];
    return d < 0 ? 1e6 : d * kCellSize;
  }

 private:
  static size_t Index(int r, int c) { return static_cast<size_t>(r * kCols + c); }
  std::vector<int> d_;
};

int AttrOf(int r, int c) { return G().AttrArray[static_cast<size_t>(r)][static_cast<size_t>(c)]; }
bool BallBlocked(int r, int c) {
  const int a = AttrOf(r, c);
  return a == AttrSolid || a == AttrPlatform || a == AttrPlayerSolid;
}

// --- what a try achieves ----------------------------------------------------------

struct Score {
  double h = 1e9;   // distance still to go; lower is better
  int done = 0;     // the goal is reached
  int dead = 0;     // the hero died or the level ended
  int64_t sig = 0;  // where the hero and the ball are, coarsely (equal tries are one)
};

// The placed and dropped things the hero collects.
bool IsPickup(const rt::Instance& i) {
  const std::string& k = i.KindName();
  if (k == Obj_Football::kName) return false;
  return k.rfind("Obj_", 0) == 0 || k == "ObjDrop" || k == "DropKey";
}
// A chest stays a while once opened.
bool Taken(const rt::Instance& i) {
  const auto* chest = dynamic_cast<const Obj_Chest*>(&i);
  return chest && chest->Touched != 0;
}
// What the ball can hit, and whether it has.
bool Hittable(const rt::Instance& i) {
  return dynamic_cast<const BrazilBalloon*>(&i) || dynamic_cast<const Enemy_FootyTarget*>(&i) ||
         dynamic_cast<const Enemy_ManTarget*>(&i) || dynamic_cast<const Enemy_MovingTarget*>(&i) ||
         dynamic_cast<const Enemy_piniata*>(&i);
}
// How many hits the thing has taken (a pinata takes three).
int Hits(const rt::Instance& i) {
  if (const auto* b = dynamic_cast<const BrazilBalloon*>(&i)) return b->Type < 0;
  if (const auto* t = dynamic_cast<const Enemy_FootyTarget*>(&i)) return t->RenderAlpha < 1;
  if (const auto* t = dynamic_cast<const Enemy_ManTarget*>(&i)) return t->TargetSizeDrop != 0;
  if (const auto* t = dynamic_cast<const Enemy_MovingTarget*>(&i)) return t->RenderAlpha < 1;
  if (const auto* t = dynamic_cast<const Enemy_piniata*>(&i))
    return 3 - static_cast<int>(t->HitPoints);
  return 0;
}
constexpr double kPerPickup = 400;  // px a pickup still to take weighs in a collect
constexpr double kPerHop = 160;     // px a walk, fall or jump still to make weighs
constexpr double kPickupHalf = 10;  // the box a pickup is touched in, either way

// The level's cells as the hero model sees them now.
levelcheck::PlayCells CellsNow() {
  const GlobalState& g = G();
  levelcheck::PlayCells cells;
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c) {
      const size_t i = levelcheck::PlayCells::Index(r, c);
      cells.attr[i] =
          static_cast<uint8_t>(g.AttrArray[static_cast<size_t>(r)][static_cast<size_t>(c)]);
      const int anim = g.AnimArray[static_cast<size_t>(r)][static_cast<size_t>(c)];
      cells.water[i] = anim != 0 && AnimTypeWater(AnimTypeOf(anim));
    }
  return cells;
}

class Judge {
 public:
  Judge(const Goal& goal, rt::World& w) : goal_(goal) {
    const GlobalState& g = G();
    if (goal.kind == GoalKind::Hit) {
      // The ball's mark nearest the cell's centre.
      const double cx = goal.col * kCellSize + 16, cy = goal.row * kCellSize + 16;
      double best = 1e9;
      w.ForAll([&](rt::Instance& i) {
        if (!Hittable(i)) return;
        const double d = std::hypot(i.x - cx, i.y - cy);
        if (d < best) best = d, mark_ = i.id, hits_ = Hits(i);
      });
      if (best > 4 * kCellSize) std::printf("hit: nothing to hit near that cell\n");
      MapWays(w, {});
      return;
    }
    if (goal.kind == GoalKind::Goal || goal.kind == GoalKind::Ball) {
      std::vector<std::pair<int, int>> cells;
      if (goal.kind == GoalKind::Ball) {
        cells.push_back({goal.row, goal.col});
        tx_ = goal.col * kCellSize + 16, ty_ = goal.row * kCellSize + 16;
      } else if (const GoalEnemy* m = w.First<GoalEnemy>()) {
        // The mouth: the cells the net catches the ball in.
        const int c = static_cast<int>(std::floor(m->x / kCellSize)) - (m->Direction == 1 ? 0 : 1);
        const int r = static_cast<int>(std::floor(m->y / kCellSize));
        for (int k = 0; k < 3; ++k) cells.push_back({r - k, c});
        tx_ = c * kCellSize + 16, ty_ = r * kCellSize - 16;
      }
      ball_field_.Flood(cells, BallBlocked, false);
      MapWays(w, {});
      return;
    }
    // The hero's goals: boxes to touch, each with the ways to go from every
    // place the hero can stand.
    std::vector<levelcheck::Box> boxes;
    if (goal.kind == GoalKind::Exit) {
      boxes.push_back({g.ExitPosX - 32, g.ExitPosY - 32, g.ExitPosX + 32, g.ExitPosY + 32});
    } else if (goal.kind == GoalKind::Collect) {
      const double x0 = goal.col * kCellSize, x1 = (goal.col1 + 1) * kCellSize;
      const double y0 = goal.row * kCellSize, y1 = (goal.row1 + 1) * kCellSize;
      // A pickup stands at its cell's corner plus its offset (right and down
      // to the cell's far edge at most).
      w.ForAll([&](rt::Instance& i) {
        const double x = i.x - 1, y = i.y - 1;
        if (!IsPickup(i) || x < x0 || x >= x1 || y < y0 || y >= y1) return;
        pickups_.push_back(i.id);
        boxes.push_back(
            {i.x - kPickupHalf, i.y - kPickupHalf, i.x + kPickupHalf, i.y + kPickupHalf});
      });
      std::printf("collect: %zu pickups in the rectangle\n", pickups_.size());
    } else {
      const double x = goal.col * kCellSize + 16, y = goal.row * kCellSize + 16;
      const double r = goal.kind == GoalKind::At ? goal.radius : 16;
      boxes.push_back({x - r, y - r, x + r, y + r});
    }
    MapWays(w, boxes);
    for (size_t k = 0; k < boxes.size(); ++k) {
      targets_.push_back({(boxes[k].x0 + boxes[k].x1) / 2, (boxes[k].y0 + boxes[k].y1) / 2,
                          ways_.HopsTo(ways_.touching[k])});
    }
  }

  Score Of(rt::World& w) const {
    Score s;
    const GlobalState& g = G();
    const Player* p = w.First<Player>();
    const Obj_Football* b = w.First<Obj_Football>();
    if (g.PlayerDead != 0 || !p || !b) {
      s.dead = 1;
      return s;
    }
    switch (goal_.kind) {
      case GoalKind::At:
        s.h = ToTarget(0, p->x, p->y);
        s.done = std::hypot(p->x - targets_[0].x, p->y - targets_[0].y) <= goal_.radius;
        break;
      case GoalKind::Exit:
        s.h = ToTarget(0, p->x, p->y);
        s.done = g.LevelIsComplete != 0;
        break;
      case GoalKind::Stand:
        s.h = ToTarget(0, p->x, p->y);
        s.done = p->Landed == 1 && static_cast<int>(std::floor(p->x / kCellSize)) == goal_.col &&
                 static_cast<int>(std::floor((p->y + 1) / kCellSize)) == goal_.row;
        break;
      case GoalKind::Collect: {
        int left = 0;
        double nearest = 1e9;
        for (size_t k = 0; k < pickups_.size(); ++k) {
          const rt::Instance* i = w.Find(pickups_[k]);
          if (!i || Taken(*i)) continue;
          ++left;
          nearest = std::min(nearest, ToTarget(k, p->x, p->y));
        }
        s.h = left == 0 ? 0 : kPerPickup * left + nearest;
        s.done = left == 0;
        break;
      }
      case GoalKind::Hit: {
        const rt::Instance* m = w.Find(mark_);
        s.done = !m || Hits(*m) > hits_;
        const double to_mark = m ? std::hypot(b->x - m->x, b->y - m->y) : 0;
        s.h = s.done ? 0 : to_mark + 0.2 * std::max(0.0, ToBall(p, b) - 40);
        break;
      }
      case GoalKind::Ball:
      case GoalKind::Goal: {
        const double e = std::hypot(b->x - tx_, b->y - ty_);
        const double to_goal = e < 2 * kCellSize ? e : std::max(e, ball_field_.At(b->x, b->y));
        s.h = to_goal + 0.2 * std::max(0.0, ToBall(p, b) - 40);
        if (goal_.kind == GoalKind::Goal)
          s.done = b->BallInGoal == 1;
        else
          s.done = to_goal <= goal_.radius && std::fabs(b->XVel) < 1;
        break;
      }
    }
    auto q = [](double v, double step) { return static_cast<int64_t>(std::floor(v / step)); };
    s.sig = (((q(p->x, 6) * 4096 + q(p->y, 6)) * 4096 + q(b->x, 10)) * 4096 + q(b->y, 10)) * 4 +
            (p->Landed == 1 ? 1 : 0) * 2 + (p->XVel > 0 ? 1 : 0);
    return s;
  }

 private:
  void MapWays(rt::World& w, const std::vector<levelcheck::Box>& boxes) {
    levelcheck::HeroBody from;
    if (const Player* p = w.First<Player>()) {
      from.x = p->x, from.y = p->y, from.XVel = p->XVel, from.Grav = p->Grav;
      from.Landed = p->Landed == 1, from.MyRotation = p->MyRotation;
      from.MyRotationspeed = p->MyRotationspeed;
    }
    ways_ = levelcheck::MapHeroWays(CellsNow(), from, boxes, false);
  }

  // The hero has to get to the ball: the ways to go there weigh too.
  double ToBall(const Player* p, const Obj_Football* b) const {
    const int ball_place = ways_.PlaceAt(b->x, b->y - 16);
    const int hero_place = ways_.PlaceAt(p->x, p->y);
    int hops = 0;
    if (ball_place >= 0 && hero_place >= 0 && ball_place != hero_place) {
      hops = ways_.HopsTo({ball_place})[static_cast<size_t>(hero_place)];
      if (hops < 0) hops = 50;
    }
    return std::hypot(p->x - b->x, p->y - b->y) + kPerHop * hops;
  }

  // The ways still to go to a target, and then the straight distance.
  double ToTarget(size_t k, double x, double y) const {
    const Target& t = targets_[k];
    const double e = std::hypot(x - t.x, y - t.y);
    const int place = ways_.PlaceAt(x, y);
    const int hops = place >= 0 ? t.hops[static_cast<size_t>(place)] : -1;
    return (hops < 0 ? 50 : hops) * kPerHop + e;
  }

  struct Target {
    double x, y;
    std::vector<int> hops;
  };
  Goal goal_;
  Field ball_field_;
  double tx_ = 0, ty_ = 0;
  levelcheck::HeroWays ways_;
  std::vector<Target> targets_;
  std::vector<rt::InstanceId> pickups_;
  rt::InstanceId mark_ = 0;
  int hits_ = 0;  // the mark's hits when the search began
};

// --- the moves -----------------------------------------------------------------

struct Move {
  int dir;   // -1 left, 0 none, 1 right
  int jump;  // steps the jump key is held from the move's start
  int len;
};

std::vector<Move> Moves() {
  std::vector<Move> out;
  for (int len : {10, 20, 40})
    for (int dir : {1, -1, 0})
      for (int jump : {0, 1, 12}) out.push_back({dir, jump, len});
  return out;
}

void Apply(levelrun::HeadlessSession& s, const Move& m) {
  levelrun::RunScript& run = s.driver().run();
  const int at = s.driver().Step();
  if (m.dir != 0) run.Add({at, at + m.len - 1, m.dir > 0 ? levelrun::KeyRight : levelrun::KeyLeft});
  if (m.jump > 0) run.Add({at, at + std::min(m.jump, m.len) - 1, levelrun::KeyJump});
  for (int i = 0; i < m.len && !s.Over(); ++i) s.Step();
}

struct Node {
  std::vector<int> moves;
  Score score;
  int steps = 0;
};

struct Report {
  int node, move;
  Score score;
};

// Tries every move after every node of the beam, each in a forked copy of
// the game; returns what each try achieved.
std::vector<Report> Expand(levelrun::HeadlessSession& s, const Judge& judge,
                           const std::vector<std::vector<int>>& beam,
                           const std::vector<Move>& moves, int parallel) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  std::vector<Report> out;
  auto drain = [&](bool block) {
    pollfd p{fds[0], POLLIN, 0};
    while (poll(&p, 1, block ? 50 : 0) > 0 && (p.revents & POLLIN)) {
      Report r;
      if (read(fds[0], &r, sizeof r) != static_cast<ssize_t>(sizeof r)) break;
      out.push_back(r);
    }
  };
  int running = 0;
  for (size_t n = 0; n < beam.size(); ++n) {
    while (running >= parallel) {
      drain(true);
      while (waitpid(-1, nullptr, WNOHANG) > 0) --running;
    }
    std::fflush(stdout);
    const pid_t node = fork();
    if (node == 0) {
      close(fds[0]);
      for (int m : beam[n]) Apply(s, moves[static_cast<size_t>(m)]);
      for (size_t m = 0; m < moves.size(); ++m) {
        const pid_t child = fork();
        if (child == 0) {
          Apply(s, moves[m]);
          Report r{static_cast<int>(n), static_cast<int>(m), judge.Of(s.world())};
          if (s.Over() && r.score.done == 0) r.score.dead = 1;
          (void)!write(fds[1], &r, sizeof r);
          _exit(0);
        }
        if (child > 0) waitpid(child, nullptr, 0);
      }
      _exit(0);
    }
    if (node > 0) ++running;
  }
  close(fds[1]);
  while (running > 0) {
    drain(true);
    while (waitpid(-1, nullptr, WNOHANG) > 0) --running;
  }
  // What is still in the pipe.
  Report r;
  while (read(fds[0], &r, sizeof r) == static_cast<ssize_t>(sizeof r)) out.push_back(r);
  close(fds[0]);
  return out;
}

// --- variants of the run ---------------------------------------------------------

// The search wants keys that reach the goal in every variant: the run as it
// is, its keys one step later and one step earlier, the ball half a pixel off
// at the start. Keys that work for all of them do not hang on one step or one
// pixel.
struct Variant {
  int shift;
  double nudge;
};
constexpr Variant kVariants[] = {{0, 0}, {1, 0}, {-1, 0}, {0, 0.5}};

void WriteAll(int fd, const void* data, size_t n) {
  const char* p = static_cast<const char*>(data);
  while (n > 0) {
    const ssize_t k = write(fd, p, n);
    if (k <= 0) _exit(1);
    p += k, n -= static_cast<size_t>(k);
  }
}
bool ReadAll(int fd, void* data, size_t n) {
  char* p = static_cast<char*>(data);
  while (n > 0) {
    const ssize_t k = read(fd, p, n);
    if (k <= 0) return false;
    p += k, n -= static_cast<size_t>(k);
  }
  return true;
}

// A forked copy of the game playing one variant: it plays the prefix, then
// expands the beams the search sends it and sends back what each try did.
[[noreturn]] void ServeVariant(levelrun::HeadlessSession& s, const Variant& v,
                               const levelrun::RunScript& prefix, int start, const Goal& goal,
                               int commands, int results, int parallel) {
  if (v.shift != 0) s.driver().run() = prefix.Shifted(v.shift);
  if (v.nudge != 0)
    if (Obj_Football* ball = s.world().First<Obj_Football>()) ball->x += v.nudge;
  while (s.driver().Step() < start + v.shift && !s.Over()) s.Step();
  const Judge judge(goal, s.world());
  Score first = judge.Of(s.world());
  if (s.Over()) first.dead = 1;
  WriteAll(results, &first, sizeof first);
  const std::vector<Move> moves = Moves();
  for (;;) {
    int n = 0;
    if (!ReadAll(commands, &n, sizeof n) || n < 0) _exit(0);
    std::vector<std::vector<int>> beam(static_cast<size_t>(n));
    for (auto& node : beam) {
      int len = 0;
      if (!ReadAll(commands, &len, sizeof len)) _exit(1);
      node.resize(static_cast<size_t>(len));
      if (len > 0 && !ReadAll(commands, node.data(), sizeof(int) * node.size())) _exit(1);
    }
    const std::vector<Report> tries = Expand(s, judge, beam, moves, parallel);
    const int count = static_cast<int>(tries.size());
    WriteAll(results, &count, sizeof count);
    if (count > 0) WriteAll(results, tries.data(), sizeof(Report) * tries.size());
  }
}

struct VariantProcess {
  pid_t pid = -1;
  int commands = -1, results = -1;
};

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  if (!Parse(argc, argv, opt)) {
    std::fprintf(stderr,
                 "usage: velmora_levelsearch RUN GOAL [--from STEP] [--beam B] [--depth D] "
                 "[--out FILE] [--fragile]\n  GOAL: at ROW COL [R] | stand ROW COL | ball ROW COL "
                 "[R] | collect R0 C0 R1 C1 | hit ROW COL | goal | exit\n");
    return 2;
  }
  std::string text;
  levelrun::RunScript run;
  if (!levelrun::ReadRunFile(opt.run_path, run, &text)) return 1;

  // The prefix: the run (cut at --from) up to its last key.
  const levelrun::RunScript prefix = opt.from >= 0 ? run.Cut(opt.from) : run;
  const int start = opt.from >= 0 ? opt.from : run.LastStep() + 1;
  levelrun::HeadlessSession session(prefix, {});

  // One forked copy of the loaded level per variant.
  const int variants = opt.robust ? static_cast<int>(std::size(kVariants)) : 1;
  const int parallel = std::max(1, 4 / variants);  // the machine is shared
  std::vector<VariantProcess> procs(static_cast<size_t>(variants));
  std::fflush(stdout);
  for (int v = 0; v < variants; ++v) {
    int down[2], up[2];
    if (pipe(down) != 0 || pipe(up) != 0) return 1;
    const pid_t pid = fork();
    if (pid == 0) {
      close(down[1]);
      close(up[0]);
      ServeVariant(session, kVariants[v], prefix, start, opt.goal, down[0], up[1], parallel);
    }
    close(down[0]);
    close(up[1]);
    procs[static_cast<size_t>(v)] = {pid, down[1], up[0]};
  }
  auto stop = [&] {
    const int quit = -1;
    for (const VariantProcess& p : procs) {
      WriteAll(p.commands, &quit, sizeof quit);
      waitpid(p.pid, nullptr, 0);
    }
  };
  bool over = false, done = true;
  for (const VariantProcess& p : procs) {
    Score first;
    if (!ReadAll(p.results, &first, sizeof first)) return 1;
    over |= first.dead != 0;
    done &= first.done != 0;
  }
  if (over || done) {
    stop();
    std::printf(over ? "the level is over before step %d\n" : "the goal is reached at step %d\n",
                start);
    return over ? 1 : 0;
  }

  const std::vector<Move> moves = Moves();
  std::vector<Node> beam{Node{}};
  Node found;
  bool any_done = false;
  for (int depth = 0; depth < opt.depth && !any_done; ++depth) {
    // Every variant tries every move after every node.
    for (const VariantProcess& p : procs) {
      const int n = static_cast<int>(beam.size());
      WriteAll(p.commands, &n, sizeof n);
      for (const Node& node : beam) {
        const int len = static_cast<int>(node.moves.size());
        WriteAll(p.commands, &len, sizeof len);
        if (len > 0) WriteAll(p.commands, node.moves.data(), sizeof(int) * node.moves.size());
      }
    }
    // A try counts as far as its worst variant got.
    std::map<std::pair<int, int>, std::pair<Score, int>> combined;  // score, variants seen
    for (const VariantProcess& p : procs) {
      int count = 0;
      if (!ReadAll(p.results, &count, sizeof count)) return 1;
      std::vector<Report> tries(static_cast<size_t>(count));
      if (count > 0 && !ReadAll(p.results, tries.data(), sizeof(Report) * tries.size())) return 1;
      for (const Report& r : tries) {
        auto [it, fresh] = combined.try_emplace({r.node, r.move}, r.score, 0);
        Score& c = it->second.first;
        if (!fresh) {
          c.h = std::max(c.h, r.score.h);
          c.done = c.done && r.score.done;
          c.dead = c.dead || r.score.dead;
        }
        it->second.second += 1;
      }
    }
    std::map<int64_t, Node> next;  // one node per coarse place, the nearest
    for (const auto& [key, value] : combined) {
      const auto& [score, seen] = value;
      if (seen < variants || score.dead) continue;
      Node child = beam[static_cast<size_t>(key.first)];
      child.moves.push_back(key.second);
      child.steps += moves[static_cast<size_t>(key.second)].len;
      child.score = score;
      if (score.done) {
        if (!any_done || child.steps < found.steps) found = child;
        any_done = true;
        continue;
      }
      auto it = next.find(score.sig);
      if (it == next.end() || score.h < it->second.score.h ||
          (score.h == it->second.score.h && child.steps < it->second.steps))
        next[score.sig] = child;
    }
    if (any_done) break;
    beam.clear();
    for (auto& [sig, node] : next) beam.push_back(node);
    std::sort(beam.begin(), beam.end(), [](const Node& a, const Node& b) {
      return a.score.h != b.score.h ? a.score.h < b.score.h : a.steps < b.steps;
    });
    if (beam.size() > static_cast<size_t>(opt.beam)) beam.resize(static_cast<size_t>(opt.beam));
    if (beam.empty()) break;
    std::printf("depth %d: nearest %.0f px after %d steps\n", depth + 1, beam[0].score.h,
                beam[0].steps);
    std::fflush(stdout);
  }
  stop();
  if (!any_done) {
    std::printf("no keys found that reach the goal\n");
    return 1;
  }

  // The keys found, as run lines from the start step on.
  levelrun::RunScript found_keys;
  int at = start;
  for (int m : found.moves) {
    const Move& mv = moves[static_cast<size_t>(m)];
    if (mv.dir != 0)
      found_keys.Add({at, at + mv.len - 1, mv.dir > 0 ? levelrun::KeyRight : levelrun::KeyLeft});
    if (mv.jump > 0) found_keys.Add({at, at + std::min(mv.jump, mv.len) - 1, levelrun::KeyJump});
    at += mv.len;
  }
  std::string goal_words;
  for (int i = 2; i < argc && argv[i][0] != '-'; ++i) goal_words += std::string(" ") + argv[i];
  const std::string lines = found_keys.Format(
      {"to" + goal_words + ": steps " + std::to_string(start) + "-" + std::to_string(at - 1)},
      false);
  std::printf("found in %d steps:\n%s", found.steps, lines.c_str());
  if (!opt.out_path.empty()) {
    levelrun::RunScript whole = prefix;
    for (const levelrun::Hold& h : found_keys.holds()) whole.Add(h);
    std::ofstream(opt.out_path, std::ios::binary | std::ios::trunc) << whole.Format();
  } else {
    std::ofstream out(opt.run_path, std::ios::binary | std::ios::app);
    if (!text.empty() && text.back() != '\n') out << "\n";
    out << lines;
  }
  return 0;
}
