#pragma once
// Microsecond clocks. The real clock reads the performance counter; the
// virtual clock advances 1/60 s per step and by whatever a busy wait asks, so
// tests and headless runs never wait for real time.
#include <cstdint>
#include <memory>

namespace rt {

class Clock {
 public:
  virtual ~Clock() = default;
  // Microseconds since the start of the run.
  virtual int64_t Micros() const = 0;
  // Called once at the start of every step.
  virtual void OnStep() = 0;
  // Busy-waits until Micros() >= target.
  virtual void WaitUntil(int64_t target_micros) = 0;
  // The duration of the previous frame in microseconds.
  int64_t FrameMicros() const { return frame_micros_; }

 protected:
  int64_t frame_micros_ = 16667;
};

class RealClock final : public Clock {
 public:
  RealClock();
  int64_t Micros() const override;
  void OnStep() override;
  void WaitUntil(int64_t target_micros) override;

 private:
  uint64_t start_;
  uint64_t freq_;
  int64_t last_step_ = 0;
};

class VirtualClock final : public Clock {
 public:
  static constexpr int64_t kStepMicros = 16667;
  int64_t Micros() const override { return now_; }
  void OnStep() override;
  void WaitUntil(int64_t target_micros) override;
  void Advance(int64_t micros) { now_ += micros; }

 private:
  int64_t now_ = 0;
  int64_t last_step_ = 0;
  bool first_ = true;
};

Clock& GetClock();
void SetClock(Clock* clock);  // not owned

}  // namespace rt
