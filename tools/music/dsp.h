#pragma once
// Building blocks of the music synthesiser: oscillators, filters, envelopes,
// seeded noise and the room effects. Everything here is deterministic, so a
// note rendered twice with the same seed gives the same samples; the loop
// joins rely on that.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace music {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

// A stereo buffer.
struct Stereo {
  std::vector<float> l, r;
  explicit Stereo(size_t frames = 0) : l(frames, 0.0f), r(frames, 0.0f) {}
  size_t Frames() const { return l.size(); }
};

// Seeded white noise in [-1, 1).
class Noise {
 public:
  explicit Noise(uint32_t seed) : s_(seed * 2654435761u + 0x9E3779B9u) {
    if (s_ == 0) s_ = 1;
  }
  double Next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return s_ / 2147483648.0 - 1.0;
  }
  double Uniform() { return 0.5 * (Next() + 1.0); }  // [0, 1)

 private:
  uint32_t s_;
};

constexpr int kSinTable = 4096;
std::array<float, kSinTable + 1> MakeSinTable();
inline const std::array<float, kSinTable + 1> kSin = MakeSinTable();

// Sine by table with linear interpolation; phase in cycles.
inline double FastSin(double phase) {
  double w = phase - static_cast<double>(static_cast<int64_t>(phase));
  if (w < 0) w += 1;
  const double p = w * kSinTable;
  const int i = static_cast<int>(p);
  const double f = p - i;
  return kSin[i] + (kSin[i + 1] - kSin[i]) * f;
}

double MidiHz(double note);

inline double Blep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

// Band-limited saw and square (PolyBLEP): phase in [0, 1), dt the phase step.
inline double BlepSaw(double phase, double dt) { return 2 * phase - 1 - Blep(phase, dt); }
inline double BlepSquare(double phase, double dt) {
  double v = phase < 0.5 ? 1.0 : -1.0;
  v += Blep(phase, dt);
  double shifted = phase + 0.5;
  if (shifted >= 1) shifted -= 1;
  return v - Blep(shifted, dt);
}

// A decaying exponential by multiplication: exp(-t / tau) one sample at a time.
class Decay {
 public:
  explicit Decay(double tau, double start = 1)
      : v_(start), k_(std::exp(-1.0 / (std::max(tau, 1e-5) * kRate))) {}
  double Next() {
    const double v = v_;
    v_ *= k_;
    return v;
  }

 private:
  double v_, k_;
};

// State-variable filter (trapezoidal), stable under fast cutoff changes.
class Svf {
 public:
  void Set(double cutoff_hz, double q);
  double Low(double x) {
    Tick(x);
    return v2_;
  }
  double Band(double x) {
    Tick(x);
    return v1_;
  }
  double High(double x) {
    Tick(x);
    return x - k_ * v1_ - v2_;
  }

 private:
  void Tick(double x) {
    const double v3 = x - ic2_;
    v1_ = a1_ * ic1_ + a2_ * v3;
    v2_ = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2 * v1_ - ic1_;
    ic2_ = 2 * v2_ - ic2_;
  }
  double k_ = 1, a1_ = 0, a2_ = 0, a3_ = 0;
  double ic1_ = 0, ic2_ = 0, v1_ = 0, v2_ = 0;
};

// Attack (linear), decay to sustain and release (exponential; times are the
// 1/e times). Gate closes at `gate` seconds after the start.
class Adsr {
 public:
  Adsr(double attack, double decay, double sustain, double release, double gate);
  double Next();
  bool Done() const { return done_; }
  // Seconds the envelope lasts at most, release included.
  double Length() const { return gate_ + release_ * 7.6; }

 private:
  double attack_, sustain_, release_, gate_;
  double dc_, rc_;
  double level_ = 0, t_ = 0;
  const double dt_ = 1.0 / kRate;
  bool done_ = false;
};

// A stereo room: parallel damped combs into series all-passes per side, the
// right side's delays a little longer for width. Linear and time-invariant.
void Reverb(const Stereo& in, Stereo& out, double room, double damp, double predelay_s);

// A ping-pong echo: left and right alternate, each repeat darker and softer.
void PingPong(const Stereo& in, Stereo& out, double delay_s, double feedback, double tone_hz);

// Equal-power pan gains for pan in [-1, 1].
inline void PanGains(double pan, double& gl, double& gr) {
  const double a = (pan + 1) * 0.25 * kPi;
  gl = std::cos(a) * 1.41421356;
  gr = std::sin(a) * 1.41421356;
}

}  // namespace music
