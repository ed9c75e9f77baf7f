/*
 * Supplies the envelope stepper, the filter coefficients, the sine table and the two room effects.
 * The envelope and filters keep their state between samples, while the effects run over whole
 * buffers and add their wet signal to what the output already holds, so several sources can share
 * one output. Both effects loop over the output's length and index the input alongside it, so the
 * input must cover that range.
 */
#include "dsp.h"

#include <algorithm>
#include <array>

namespace music {

namespace {

// A delay line comb with a one-pole low-pass in its loop.
struct Comb {
  std::vector<float> buf;
  size_t at = 0;
  float store = 0;
  float Process(float x, float feedback, float damp) {
    const float y = buf[at];
    store = y * (1 - damp) + store * damp;
    buf[at] = x + store * feedback;
    if (++at == buf.size()) at = 0;
    return y;
  }
};

struct AllPass {
  std::vector<float> buf;
  size_t at = 0;
  float Process(float x) {
    const float b = buf[at];
    const float y = b - x;
    buf[at] = x + b * 0.5f;
    if (++at == buf.size()) at = 0;
    return y;
  }
};

void ReverbSide(const std::vector<float>& in, std::vector<float>& out, int spread, double room,
                double damp, size_t predelay) {
  constexpr int kCombs[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
  constexpr int kAllPasses[] = {556, 441, 341, 225};
  std::vector<Comb> combs;
  for (int n : kCombs) combs.push_back({std::vector<float>(static_cast<size_t>(n + spread), 0.0f)});
  std::vector<AllPass> passes;
  for (int n : kAllPasses)
    passes.push_back({std::vector<float>(static_cast<size_t>(n + spread), 0.0f)});
  // For room from 0 to 1 the loop gain runs from 0.7 to 0.98, and 0.5 gives 0.84. It has to stay
  // below 1 for the tail to die away.
  const float feedback = static_cast<float>(0.7 + 0.28 * room);
  const float d = static_cast<float>(damp * 0.4);
  for (size_t i = 0; i < out.size(); ++i) {
    const float x = i >= predelay ? in[i - predelay] * 0.015f : 0.0f;
    float acc = 0;
    for (Comb& c : combs) acc += c.Process(x, feedback, d);
    for (AllPass& a : passes) acc = a.Process(acc);
    out[i] += acc;
  }
}

}  // namespace

std::array<float, kSinTable + 1> MakeSinTable() {
  std::array<float, kSinTable + 1> t{};
  for (int i = 0; i <= kSinTable; ++i) t[i] = static_cast<float>(std::sin(2 * kPi * i / kSinTable));
  return t;
}

double MidiHz(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// The clamp tops out at 19845 Hz, which keeps the tangent finite. The integrator state is left
// alone, so the cutoff can move in the middle of a note.
void Svf::Set(double cutoff_hz, double q) {
  const double fc = std::clamp(cutoff_hz, 20.0, kRate * 0.45);
  const double g = std::tan(kPi * fc / kRate);
  k_ = 1 / std::max(q, 0.3);
  a1_ = 1 / (1 + g * (g + k_));
  a2_ = g * a1_;
  a3_ = g * a2_;
}

Adsr::Adsr(double attack, double decay, double sustain, double release, double gate)
    : attack_(std::max(attack, 0.003)),
      sustain_(sustain),
      release_(std::max(release, 0.005)),
      gate_(std::max(gate, 0.0)),
      dc_(std::exp(-1.0 / (std::max(decay, 0.001) * kRate))),
      rc_(std::exp(-1.0 / (release_ * kRate))) {}

double Adsr::Next() {
  if (done_) return 0;
  if (t_ < gate_) {
    if (t_ < attack_) {
      level_ = std::min(1.0, level_ + 1.0 / (attack_ * kRate));
    } else {
      level_ = sustain_ + (level_ - sustain_) * dc_;
      // Without a sustain level the note ends here, before the gate closes. A fall from 1 to 5e-4
      // takes about 7.6 time constants, the factor used in Length.
      if (sustain_ <= 0 && level_ < 5e-4) {
        level_ = 0;
        done_ = true;
      }
    }
  } else {
    // Release starts from the level reached, so a gate closing during the attack causes no jump.
    level_ *= rc_;
    if (level_ < 5e-4) {
      level_ = 0;
      done_ = true;
    }
  }
  t_ += dt_;
  return level_;
}

void Reverb(const Stereo& in, Stereo& out, double room, double damp, double predelay_s) {
  const size_t pre = static_cast<size_t>(predelay_s * kRate);
  ReverbSide(in.l, out.l, 0, room, damp, pre);
  ReverbSide(in.r, out.r, 23, room, damp, pre);
}

void PingPong(const Stereo& in, Stereo& out, double delay_s, double feedback, double tone_hz) {
  const size_t d = std::max<size_t>(1, static_cast<size_t>(delay_s * kRate));
  std::vector<float> bl(d, 0.0f), br(d, 0.0f);
  const double lp = std::exp(-2 * kPi * tone_hz / kRate);
  double sl = 0, sr = 0;
  size_t at = 0;
  for (size_t i = 0; i < out.Frames(); ++i) {
    const double yl = bl[at], yr = br[at];
    // Each side is fed from the other. With feedback 0.5 an impulse comes out left at d with gain
    // 1, right at 2d with 0.5 and left at 3d with 0.25, before the low-pass darkens the repeats.
    sl = yr * (1 - lp) + sl * lp;
    sr = yl * (1 - lp) + sr * lp;
    const double mono = 0.5 * (in.l[i] + in.r[i]);
    bl[at] = static_cast<float>(mono + feedback * sl);
    br[at] = static_cast<float>(feedback * sr);
    if (++at == d) at = 0;
    out.l[i] += static_cast<float>(yl);
    out.r[i] += static_cast<float>(yr);
  }
}

}  // namespace music
