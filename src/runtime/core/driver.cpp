#include "runtime/core/driver.h"

#include <algorithm>
#include <cmath>

#include "runtime/os/platform.h"

namespace rt {

void RunHeadless(World& world, int steps) {
  for (int i = 0; i < steps && !QuitRequested(); ++i) world.RunStep();
}

bool TickScheduler::Due(int64_t now_micros) {
  const double now = double(now_micros);
  if (now < next_) return false;
  if (now - next_ > kMaxBacklogTicks * kTickMicros) {
    // A long stall (a level load's wait, a dragged window): start afresh.
    dropped_ += static_cast<int64_t>((now - next_) / kTickMicros);
    next_ = now;
  }
  next_ += kTickMicros;
  return true;
}

int64_t TickScheduler::WaitMicros(int64_t now_micros) const {
  return std::max<int64_t>(0, static_cast<int64_t>(std::ceil(next_ - double(now_micros))));
}

void RunRealtime(World& world, const RealtimeHooks& hooks) {
  TickScheduler ticks(hooks.now());
  // Each frame is shown as soon as it is drawn, before the step's room change.
  world.SetFrameDrawnHook(hooks.present);
  while (!QuitRequested()) {
    if (!hooks.poll()) break;
    const int64_t now = hooks.now();
    if (ticks.Due(now))
      world.RunStep();
    else
      hooks.sleep(std::min<int64_t>(ticks.WaitMicros(now), 2000));
  }
  world.SetFrameDrawnHook(nullptr);
}

}  // namespace rt
