// The random-play driver: plays the game from boot with seeded random input
// (keys, mouse, touch points, gamepads) on the recording renderer, the
// virtual clock and OpenAL's loopback device, and fails on unbounded growth.
//
//   velmora_random_play [--steps N] [--seed S] [--room-steps N]
//                       [--max-instances N] [--max-loops N] [--data DIR]
//
// It knows no screen: the rooms come from the room table, and every
// --room-steps steps it asks for the room of the table it has played least,
// so every room is played however the menus are laid out. A quit the game asks for ends the
// session; play restarts from boot. Checked after every step: the instance count, the looping
// sounds and the live vertex buffers stay under their bounds, and the instance count does not keep
// climbing within one visit of a room. Run it under the sanitizers (a VELMORA_SANITIZE build) to
// catch memory faults as well.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "game/game.h"
#include "harness/harness.h"
#include "runtime/audio/audio.h"
#include "runtime/files/files.h"
#include "runtime/input/input.h"
#include "runtime/input/keys.h"
#include "runtime/log.h"
#include "runtime/os/platform.h"
#include "runtime/random.h"
#include "runtime/video/renderer.h"

namespace {

struct Options {
  int64_t steps = 100000;
  uint64_t seed = 1;
  int64_t room_steps = 3000;
  int max_instances = 20000;
  int max_loops = 16;
  size_t max_vertex_buffers = 4096;
  std::string data = VELMORA_DATA_DIR;
};

bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (i + 1 >= argc) return false;
    const char* v = argv[++i];
    if (a == "--steps")
      o.steps = std::atoll(v);
    else if (a == "--seed")
      o.seed = std::strtoull(v, nullptr, 10);
    else if (a == "--room-steps")
      o.room_steps = std::atoll(v);
    else if (a == "--max-instances")
      o.max_instances = std::atoi(v);
    else if (a == "--max-loops")
      o.max_loops = std::atoi(v);
    else if (a == "--data")
      o.data = v;
    else
      return false;
  }
  return o.steps > 0 && o.room_steps > 0;
}

// Keys the game listens to, held and released often; any other key now and
// then.
constexpr int kKeyX = 27;  // scancodes of letters run from A = 4
constexpr int kGameKeys[] = {rt::KeyLeft,   rt::KeyRight, rt::KeyUp, rt::KeyDown, rt::KeySpace,
                             rt::KeyReturn, rt::KeyZ,     rt::KeyA,  kKeyX};
constexpr int kRareKeys[] = {rt::KeyEscape, rt::KeyBackspace, rt::KeyTab};

// Seeded random input that holds keys and buttons for a while, as a player
// does, and reports a press only in the step a hold begins.
class RandomInput {
 public:
  explicit RandomInput(uint64_t seed) : gen_(seed) {}

  rt::InputSnapshot Next() {
    rt::InputSnapshot s;
    s.key_held = held_keys_;
    for (int k : kGameKeys) Toggle(s.key_held[size_t(k)], 0.08);
    for (int k : kRareKeys) Toggle(s.key_held[size_t(k)], 0.002);
    if (Chance(0.01)) {
      const size_t k = std::uniform_int_distribution<size_t>(0, rt::kKeyCount - 1)(gen_);
      s.key_held[k] = !s.key_held[k];
    }
    for (size_t k = 0; k < size_t(rt::kKeyCount); ++k)
      s.key_pressed[k] = s.key_held[k] && !held_keys_[k];
    held_keys_ = s.key_held;

    // The pointer wanders, sometimes jumps, and clicks.
    mouse_x_ = Clamp(mouse_x_ + Real(-40, 40), 0, 1280);
    mouse_y_ = Clamp(mouse_y_ + Real(-40, 40), 0, 720);
    if (Chance(0.01)) mouse_x_ = Real(-100, 1400), mouse_y_ = Real(-100, 800);
    s.mouse_x = mouse_x_;
    s.mouse_y = mouse_y_;
    s.mouse_held = mouse_held_;
    for (bool& b : s.mouse_held) Toggle(b, 0.03);
    for (size_t b = 0; b < 3; ++b) s.mouse_pressed[b] = s.mouse_held[b] && !mouse_held_[b];
    mouse_held_ = s.mouse_held;

    for (size_t t = 0; t < size_t(rt::kTouchPoints); ++t) {
      rt::TouchPoint& p = s.touch[t];
      p = touch_[t];
      const bool was = p.held;
      Toggle(p.held, 0.02);
      if (p.held && !was) p.x = Real(0, 1280), p.y = Real(0, 720);
      p.pressed = p.held && !was;
      touch_[t] = p;
    }

    // Pads come and go; their buttons and sticks move.
    for (size_t n = 0; n < size_t(rt::kMaxPads); ++n) {
      rt::PadState& pad = pads_[n];
      if (Chance(n == 0 ? 0.001 : 0.0005)) pad.connected = !pad.connected;
      const auto before = pad.held;
      if (pad.connected) {
        for (bool& b : pad.held) Toggle(b, 0.05);
        if (Chance(0.05)) pad.stick_x = Real(-1, 1), pad.stick_y = Real(-1, 1);
      } else {
        pad.held = {};
        pad.stick_x = pad.stick_y = 0;
      }
      for (size_t b = 0; b < pad.held.size(); ++b) pad.pressed[b] = pad.held[b] && !before[b];
      s.pads[n] = pad;
    }
    s.suspended = Chance(0.0002);
    return s;
  }

 private:
  bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(gen_) < p; }
  double Real(double a, double b) { return std::uniform_real_distribution<double>(a, b)(gen_); }
  static double Clamp(double v, double a, double b) { return v < a ? a : v > b ? b : v; }
  void Toggle(bool& b, double p) {
    if (Chance(p)) b = !b;
  }

  std::mt19937_64 gen_;
  std::array<bool, rt::kKeyCount> held_keys_{};
  std::array<bool, 3> mouse_held_{};
  double mouse_x_ = 640, mouse_y_ = 360;
  std::array<rt::TouchPoint, rt::kTouchPoints> touch_{};
  std::array<rt::PadState, rt::kMaxPads> pads_{};
};

int Fail(int64_t step, const std::string& room, const std::string& what) {
  std::fprintf(stderr, "random play: FAILED at step %lld in %s: %s\n", static_cast<long long>(step),
               room.c_str(), what.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  if (!Parse(argc, argv, opt)) {
    std::fprintf(stderr,
                 "usage: velmora_random_play [--steps N] [--seed S] [--room-steps N]\n"
                 "         [--max-instances N] [--max-loops N] [--data DIR]\n");
    return 2;
  }
  testing_support::Harness h;
  rt::LogCaptureStop();
  if (std::getenv("VELMORA_RANDOM_PLAY_LOG")) {
    rt::LogToStderr(true);
    rt::LogVerbose(true);
  }
  rt::SetDataDir(opt.data);
  rt::Rng().Seed(opt.seed);
  rt::AudioSystem& audio = rt::Audio();
  audio.OpenLoopback();
  audio.SetSoundDir(opt.data + "/sound");

  rt::World& world = h.world();
  InstallGame(world);
  // Entries and steps of each room of the table. A room that hands over at
  // once (the boot room) never steps: its entries count.
  struct Played {
    int64_t entries = 0, steps = 0;
    bool operator<(const Played& o) const {
      return entries != o.entries ? entries < o.entries : steps < o.steps;
    }
  };
  std::map<std::string, Played> played;
  for (const auto& r : world.RoomNames()) played[r] = {};

  RandomInput input(opt.seed);
  const auto t0 = std::chrono::steady_clock::now();
  int sessions = 1;
  int max_instances = 0, max_loops = 0;
  size_t max_buffers = 0;
  world.StartRoom(StartRoomName());
  ++played[StartRoomName()].entries;
  std::string room = world.CurrentRoomName();
  ++played[room].entries;
  std::string asked;        // the room the driver asked for in the last step
  int64_t visit_steps = 0;  // steps since the room last changed
  int64_t since_pick = 0;   // steps since the driver last picked a room
  int visit_start = world.InstanceCount(), visit_high = visit_start, climbs = 0;

  for (int64_t step = 0; step < opt.steps; ++step) {
    rt::SetInput(input.Next());
    world.RunStep();
    audio.RenderLoopback(44100 / 60);

    if (!asked.empty() && asked != world.CurrentRoomName()) ++played[asked].entries;
    asked.clear();
    if (rt::QuitRequested()) {
      rt::ClearQuit();
      ++sessions;
      world.StartRoom(StartRoomName());
      ++played[StartRoomName()].entries;
    }
    if (world.CurrentRoomName() != room) {
      room = world.CurrentRoomName();
      ++played[room].entries;
      visit_steps = 0;
      visit_start = visit_high = world.InstanceCount();
      climbs = 0;
    }
    ++played[room].steps;
    ++visit_steps;
    ++since_pick;

    const int instances = world.InstanceCount();
    const int loops = audio.LoopingCount();
    const size_t buffers = rt::GetRenderer().LiveVertexBuffers();
    max_instances = std::max(max_instances, instances);
    max_loops = std::max(max_loops, loops);
    max_buffers = std::max(max_buffers, buffers);
    if (instances > opt.max_instances)
      return Fail(step, room, std::to_string(instances) + " instances");
    if (loops > opt.max_loops) return Fail(step, room, std::to_string(loops) + " looping sounds");
    if (buffers > opt.max_vertex_buffers)
      return Fail(step, room, std::to_string(buffers) + " vertex buffers");
    // Growth within one visit: a new high every 500 steps, twenty times over,
    // a thousand instances above the start.
    if (visit_steps % 500 == 0) {
      climbs = instances > visit_high ? climbs + 1 : 0;
      visit_high = std::max(visit_high, instances);
      if (climbs >= 20 && instances > visit_start + 1000)
        return Fail(step, room,
                    "the instance count keeps climbing (" + std::to_string(visit_start) + " to " +
                        std::to_string(instances) + ")");
    }

    // Every so often, whatever rooms the input found: on to the room of the
    // table played least.
    if (since_pick >= opt.room_steps && !world.RoomChangePending()) {
      std::string next = room;
      for (const auto& [name, p] : played)
        if (p < played[next]) next = name;
      if (next != room) {
        world.GotoRoom(next);
        asked = next;
      }
      since_pick = 0;
    }
  }

  const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  std::printf("random play: %lld steps in %.1f s (%.0f steps/s), seed %llu, %d sessions\n",
              static_cast<long long>(opt.steps), secs, double(opt.steps) / secs,
              static_cast<unsigned long long>(opt.seed), sessions);
  std::printf("random play: at most %d instances, %d looping sounds, %zu vertex buffers\n",
              max_instances, max_loops, max_buffers);
  for (const auto& [name, p] : played)
    std::printf("random play:   %-22s %5lld entries %8lld steps\n", name.c_str(),
                static_cast<long long>(p.entries), static_cast<long long>(p.steps));
  for (const auto& [name, p] : played)
    if (p.entries == 0) return Fail(opt.steps, name, "this room of the table was never entered");
  audio.Close();
  return 0;
}
