#pragma once
// Drivers of the frame loop: headless (N steps as fast as possible) and real
// time (one step per 1/60 s tick whatever the display's rate).
#include <cstdint>
#include <functional>

#include "runtime/core/world.h"

namespace rt {

void RunHeadless(World& world, int steps);

// Decides when steps are due. One step per tick; after a stall of more than
// kMaxBacklogTicks the backlog is dropped instead of run as catch-up steps.
class TickScheduler {
 public:
  static constexpr double kTickMicros = 1e6 / 60.0;
  static constexpr int kMaxBacklogTicks = 3;

  explicit TickScheduler(int64_t start_micros) : next_(double(start_micros)) {}
  // True when a step is due at `now`; consumes the tick.
  bool Due(int64_t now_micros);
  // Microseconds until the next tick (0 when one is due).
  int64_t WaitMicros(int64_t now_micros) const;
  int64_t Dropped() const { return dropped_; }

 private:
  double next_;
  int64_t dropped_ = 0;
};

struct RealtimeHooks {
  std::function<bool()> poll;     // handle system events; false ends the loop
  std::function<void()> present;  // show the frame, right after the step's Draw
  std::function<int64_t()> now;   // microseconds
  std::function<void(int64_t)> sleep;
};

// Runs until poll answers false or the game asks to quit.
void RunRealtime(World& world, const RealtimeHooks& hooks);

}  // namespace rt
