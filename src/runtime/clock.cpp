/*
 * Measures time and frame durations from a performance counter or a simulated count, with one
 * process-wide current clock that falls back to the simulated one.
 */
#include "runtime/clock.h"

#include <SDL.h>

#include <thread>

namespace rt {

RealClock::RealClock()
    : start_(SDL_GetPerformanceCounter()), freq_(SDL_GetPerformanceFrequency()) {}

int64_t RealClock::Micros() const {
  const uint64_t ticks = SDL_GetPerformanceCounter() - start_;
  // Splitting off whole seconds keeps the multiplication from overflowing on long runs: 25 ticks
  // at 10 per second give 2000000 + 500000.
  return static_cast<int64_t>((ticks / freq_) * 1000000 + (ticks % freq_) * 1000000 / freq_);
}

void RealClock::OnStep() {
  const int64_t now = Micros();
  frame_micros_ = now - last_step_;
  last_step_ = now;
}

void RealClock::WaitUntil(int64_t target_micros) {
  while (Micros() < target_micros) std::this_thread::sleep_for(std::chrono::microseconds(200));
}

void VirtualClock::OnStep() {
  if (first_) {
    first_ = false;
  } else {
    now_ += kStepMicros;
  }
  frame_micros_ = now_ - last_step_;
  // The first step has not advanced time, so without this its frame could last zero.
  if (frame_micros_ <= 0) frame_micros_ = kStepMicros;
  last_step_ = now_;
}

void VirtualClock::WaitUntil(int64_t target_micros) {
  if (now_ < target_micros) now_ = target_micros;
}

namespace {
VirtualClock& Fallback() {
  static VirtualClock fallback;
  return fallback;
}
Clock*& ClockSlot() {
  static Clock* clock = &Fallback();
  return clock;
}
}  // namespace

Clock& GetClock() { return *ClockSlot(); }
void SetClock(Clock* clock) { ClockSlot() = clock ? clock : &Fallback(); }

}  // namespace rt
