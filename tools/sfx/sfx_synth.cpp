// Synthesises every sound effect of the game into 16-bit mono WAV files:
// velmora_sfx <sounds.txt> <output folder>. The sound manifest
// names each effect's files and the recipe below that makes each. Everything is made from
// oscillators, seeded noise and envelopes, so the output is the same on every build. Loops are
// seamless: tones wrap around the loop's end and noise textures are cross-faded head to tail.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "sound_manifest.h"

namespace {

// Renders the sounds named in a manifest to mono WAV files and lists the files written. main reads
// the rows, runs the recipe of each distinct file to get a buffer of doubles, brings it to the
// common loudness with Level and stores it with WriteWav. Recipes build a buffer in layers:
// AddTone, AddHiss and Mix sum into it, while Tremolo and LoopFrom rework what is already there
// and so come after the layers they shape. Recipes share no mutable state, so the order they run
// in does not change a sample.
constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Buf = std::vector<double>;

Buf Make(double seconds) { return Buf(static_cast<size_t>(seconds * kRate), 0.0); }
size_t At(double seconds) { return static_cast<size_t>(seconds * kRate); }

// Seeded white noise in [-1, 1].
class Noise {
 public:
  // A state of 0 would stay 0 through every shift and xor, so seed 0 is replaced by 1.
  explicit Noise(uint32_t seed) : s_(seed ? seed : 1) {}
  // One xorshift step. Dividing by 2^31 and taking 1 off maps a state of 2^31 to 0; the state is
  // never 0, so the result stays just above -1.
  double Next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return s_ / 2147483648.0 - 1.0;
  }

 private:
  uint32_t s_;
};

enum class Wave { Sine, Square, Saw, Triangle };

double Osc(Wave w, double phase) {  // phase in cycles
  const double p = phase - std::floor(phase);
  switch (w) {
    case Wave::Sine:
      return std::sin(2 * kPi * p);
    case Wave::Square:
      return p < 0.5 ? 0.8 : -0.8;
    case Wave::Saw:
      return 2 * p - 1;
    case Wave::Triangle:
      return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
  }
  return 0;
}

// One tone: frequency glides exponentially from f0 to f1; the envelope rises
// over attack seconds and falls exponentially with the given decay time
// (seconds to fall to 1/e), with a short release at the end to avoid clicks.
struct Tone {
  // Recipes fill these fields by position, so their order is part of the interface: in {0, 0.22,
  // 220, 880, Wave::Square, 0.4, 0.003, 0.15} the last three values are amp, attack and decay.
  double start = 0, length = 0.2;
  double f0 = 440, f1 = 440;
  Wave wave = Wave::Sine;
  double amp = 0.5;
  // The default decay of 1e9 seconds leaves exp(-time / decay) at practically 1, which means no
  // fall at all.
  double attack = 0.005, decay = 1e9;
  double vibrato_hz = 0, vibrato_depth = 0;  // depth as a fraction of the frequency
  double harmonics = 0;                      // added 2nd and 3rd partials
  double phase0 = 0;                         // starting phase in cycles
};

// Sums the tone into b, so layers can be added in turn. f0 and f1 must be above zero, since the
// glide raises their ratio to a power. With wrap, samples past the end continue at the start of b,
// which must not be empty; without it they are dropped.
void AddTone(Buf& b, const Tone& t, bool wrap = false) {
  const size_t n = At(t.length);
  const size_t s0 = At(t.start);
  double phase = t.phase0;
  // A tone filling a whole loop has no edges: it must run on unbroken.
  const bool endless = wrap && s0 == 0 && n >= b.size();
  const double release = endless ? 0 : std::min(0.01, t.length / 4);
  for (size_t i = 0; i < n; ++i) {
    const double time = static_cast<double>(i) / kRate;
    const double k = n > 1 ? static_cast<double>(i) / (n - 1) : 0;
    double f = t.f0 * std::pow(t.f1 / t.f0, k);
    if (t.vibrato_hz > 0) f *= 1 + t.vibrato_depth * std::sin(2 * kPi * t.vibrato_hz * time);
    // The phase is summed sample by sample, not computed as f * time, because a changing f would
    // then make the wave jump. Vibrato that completes whole cycles cancels out over a loop, so a
    // tone of whole cycles still ends on one.
    phase += f / kRate;
    // The decay counts from the start of the tone, not from the end of the attack, so a slow
    // attack stays below full level: with attack 0.35 and decay 1.6 the peak is about exp(-0.22) =
    // 0.8. The 1e-4 floor avoids dividing by a zero attack.
    double env =
        endless ? 1.0 : std::min(1.0, time / std::max(t.attack, 1e-4)) * std::exp(-time / t.decay);
    const double left = t.length - time;
    if (left < release) env *= left / release;
    double v = Osc(t.wave, phase);
    if (t.harmonics > 0)
      v += t.harmonics * (0.5 * Osc(Wave::Sine, 2 * phase) + 0.25 * Osc(Wave::Sine, 3 * phase));
    size_t idx = s0 + i;
    if (wrap) idx %= b.size();
    if (idx < b.size()) b[idx] += t.amp * env * v;
  }
}

// Noise through a one-pole low-pass (cutoff glides from c0 to c1 Hz) with an
// envelope as for tones.
struct Hiss {
  // Filled by position like Tone, but with no wave: amp is the fifth value, and highpass and seed
  // come last.
  double start = 0, length = 0.2;
  double c0 = 4000, c1 = 4000;
  double amp = 0.5;
  double attack = 0.002, decay = 1e9;
  bool highpass = false;
  uint32_t seed = 7;
};

// Each call starts its own Noise, so adding another hiss leaves this one unchanged. Layers with
// the same seed draw identical noise, so repeated hisses within a recipe carry different seeds. c0
// and c1 must be above zero.
void AddHiss(Buf& b, const Hiss& h, bool wrap = false) {
  Noise rnd(h.seed);
  const size_t n = At(h.length);
  const size_t s0 = At(h.start);
  double lp = 0;
  const bool endless = wrap && s0 == 0 && n >= b.size();
  const double release = endless ? 0 : std::min(0.01, h.length / 4);
  for (size_t i = 0; i < n; ++i) {
    const double time = static_cast<double>(i) / kRate;
    const double k = n > 1 ? static_cast<double>(i) / (n - 1) : 0;
    const double cut = h.c0 * std::pow(h.c1 / h.c0, k);
    // Share of the gap to the new sample that lp closes each step: about 0.055 at 200 Hz and 0.82
    // at 6000 Hz, so a low cutoff follows the noise slowly.
    const double a = 1 - std::exp(-2 * kPi * cut / kRate);
    const double x = rnd.Next();
    lp += a * (x - lp);
    double env =
        endless ? 1.0 : std::min(1.0, time / std::max(h.attack, 1e-4)) * std::exp(-time / h.decay);
    const double left = h.length - time;
    if (left < release) env *= left / release;
    size_t idx = s0 + i;
    if (wrap) idx %= b.size();
    if (idx < b.size()) b[idx] += h.amp * env * (h.highpass ? x - lp : lp * 2.5);
  }
}

// Multiplies a span by a slow amplitude wobble (tremolo).
void Tremolo(Buf& b, double hz, double depth) {
  // The factor moves between 1 and 1 - depth and starts in the middle: 0.75 for a depth of 0.5. A
  // loop keeps its seam only if hz times the loop length is a whole number.
  for (size_t i = 0; i < b.size(); ++i)
    b[i] *= 1 - depth * 0.5 * (1 + std::sin(2 * kPi * hz * i / kRate));
}

// Makes a buffer of length seconds loop seamlessly: it is rendered fade
// seconds longer and the overhang is cross-faded into its start.
Buf LoopFrom(Buf longer, double seconds, double fade) {
  // longer must hold at least the n samples kept, because the unsigned subtraction would wrap
  // otherwise. The fade cannot outlast the overhang: 2.2 s rendered for a 2.0 s loop leaves 48510
  // - 44100 = 4410 samples, just the 0.2 s fade.
  const size_t n = At(seconds), f = std::min(At(fade), longer.size() - n);
  for (size_t i = 0; i < f; ++i) {
    const double k = static_cast<double>(i) / f;
    // The squares of the two weights add up to 1, which holds the power of unrelated noise steady
    // through the fade. At i = 0 the head is entirely longer[n], the sample that followed the last
    // one kept, so the jump back continues the sound.
    const double in = std::sin(0.5 * kPi * k), out = std::cos(0.5 * kPi * k);
    longer[i] = longer[i] * in + longer[n + i] * out;
  }
  longer.resize(n);
  return longer;
}

// A vowel-like voice: a buzzy source at pitch glide f0->f1 through two
// resonances (formants) roughly at fa and fb Hz.
Buf Voice(double length, double f0, double f1, double fa, double fb, double amp = 0.6) {
  Buf b = Make(length);
  double phase = 0;
  double y1a = 0, y2a = 0, y1b = 0, y2b = 0;
  // Turns a centre frequency and bandwidth into the feedback factors of a two-pole resonator. r
  // stays below 1 for a positive bandwidth, so the ringing dies away; a narrower band brings r
  // closer to 1 and rings longer.
  auto coeffs = [](double fc, double bw, double& c1, double& c2) {
    const double r = std::exp(-kPi * bw / kRate);
    c1 = 2 * r * std::cos(2 * kPi * fc / kRate);
    c2 = -r * r;
  };
  double a1, a2, b1, b2;
  coeffs(fa, 120, a1, a2);
  coeffs(fb, 160, b1, b2);
  const size_t n = b.size();
  for (size_t i = 0; i < n; ++i) {
    const double k = static_cast<double>(i) / n;
    const double f = f0 * std::pow(f1 / f0, k) * (1 + 0.02 * std::sin(2 * kPi * 5.5 * i / kRate));
    phase += f / kRate;
    const double src = Osc(Wave::Saw, phase);
    const double ya = src + a1 * y1a + a2 * y2a;
    // The older output must be saved before y1a is overwritten, or both would hold the newest
    // value.
    y2a = y1a;
    y1a = ya;
    const double yb = src + b1 * y1b + b2 * y2b;
    y2b = y1b;
    y1b = yb;
    // The fades scale with the length: a 0.45 s voice takes a twelfth, 37.5 ms, to come in and a
    // sixth, 75 ms, to go.
    const double env = std::min(1.0, k * 12) * std::min(1.0, (1 - k) * 6);
    b[i] = amp * env * (0.06 * ya + 0.04 * yb);
  }
  return b;
}

void Mix(Buf& into, const Buf& from, double start = 0, double gain = 1) {
  const size_t s0 = At(start);
  for (size_t i = 0; i < from.size() && s0 + i < into.size(); ++i) into[s0 + i] += gain * from[i];
}

// --- levels -------------------------------------------------------------------

// Every effect leaves the synthesiser equally loud: the RMS of its loudest
// 100 ms (all of it when shorter) is kLoudness. Peaks above kKnee bend
// smoothly under kCeiling, so nothing clips; an effect whose peaks stand far
// above its body (a bell's strike, a click) is let quieter rather than
// squashed by more than kMaxSquash.
constexpr double kLoudness = 0.25;  // -12 dBFS
constexpr double kKnee = 0.6, kCeiling = 0.89;
constexpr double kMaxSquash = 1.6;  // the loudest input the knee still bends under the ceiling
constexpr double kLoudnessWindow = 0.1;

// Slides a window over the buffer with a running sum of squares, so one pass is enough. An empty
// buffer gives 0.
double Loudness(const Buf& b) {
  const size_t n = std::min(b.size(), At(kLoudnessWindow));
  if (n == 0) return 0;
  double sum = 0, best = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    sum += b[i] * b[i];
    // Once the window is full, the sample leaving it is taken off. Before that the sum never
    // falls, so a part-filled window cannot beat the first full one.
    if (i >= n) sum -= b[i - n] * b[i - n];
    best = std::max(best, sum);
  }
  return std::sqrt(best / static_cast<double>(n));
}

// The curve leaves the knee with slope 1, so there is no kink, and nears kCeiling without passing
// it: 0.5 stays 0.5, 0.89 becomes about 0.82 and 1.6 about 0.889.
double SoftKnee(double v) {
  const double a = std::fabs(v);
  if (a <= kKnee) return v;
  const double room = kCeiling - kKnee;
  return std::copysign(kKnee + room * std::tanh((a - kKnee) / room), v);
}

// Both gain limits shrink as the buffer grows louder, so doubling every amplitude in a recipe
// changes nothing in the file: amp values only set the balance between layers.
void Level(Buf& b) {
  const double loud = Loudness(b);
  // A silent or empty buffer stays as it is; past this point peak is above zero too.
  if (loud <= 0) return;
  double peak = 0;
  for (double v : b) peak = std::max(peak, std::fabs(v));
  // Loudness 0.1 with peak 0.5 gives min(2.5, 3.2) = 2.5, which meets the target before the knee.
  // Loudness 0.05 with peak 0.8 gives min(5, 2) = 2: the peak decides and the loudness stays at
  // 0.1.
  const double gain = std::min(kLoudness / loud, kMaxSquash / peak);
  for (double& v : b) v = SoftKnee(v * gain);
}

// Note 69 is 440 Hz and 12 notes make an octave, so 81 gives 880 Hz and 60 about 261.6 Hz.
double Midi(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// --- the sound effects -------------------------------------------------------

Buf Bell(double f, double length, double amp = 0.5) {
  // The partials at 2.76 and 5.4 times f are not whole multiples, which gives the metallic ring,
  // and the higher ones die sooner: a 0.6 s bell has decay times of 0.15, 0.075 and 0.0375 s.
  Buf b = Make(length);
  AddTone(b, {0, length, f, f, Wave::Sine, amp, 0.002, length / 4});
  AddTone(b, {0, length, f * 2.76, f * 2.76, Wave::Sine, amp * 0.35, 0.002, length / 8});
  AddTone(b, {0, length, f * 5.4, f * 5.4, Wave::Sine, amp * 0.15, 0.002, length / 16});
  return b;
}

Buf Thump(double f0, double f1, double length, double noise_amp) {
  Buf b = Make(length);
  AddTone(b, {0, length, f0, f1, Wave::Sine, 0.9, 0.002, length / 3});
  AddHiss(b, {0, length * 0.4, 900, 200, noise_amp, 0.001, length / 8});
  return b;
}

Buf Hurt(bool female) {
  return female ? Voice(0.45, 520, 360, 850, 1900) : Voice(0.45, 230, 150, 600, 1000);
}

Buf Exit(bool female) {
  Buf b = female ? Voice(0.7, 440, 700, 800, 2200) : Voice(0.7, 200, 360, 700, 1200);
  if (!female) Mix(b, Voice(0.35, 360, 260, 500, 1000), 0.35, 0.8);
  return b;
}

Buf Sizzle(double length) {
  Buf b = Make(length);
  AddHiss(b, {0, length, 6000, 2500, 0.5, 0.005, length / 2, true, 31});
  return b;
}

Buf Cheer() {
  // A crowd: many detuned voices and broad noise swelling in, plus a whistle.
  Buf b = Make(2.4);
  AddHiss(b, {0, 2.4, 1800, 1200, 0.4, 0.35, 1.6, false, 99});
  for (int v = 0; v < 10; ++v) {
    // Each voice starts 50 ms after the one before and is shorter by the same amount, so all ten
    // end at 2.0 s; the last starts at 0.45 s and glides from 513 to 665 Hz.
    const double start = 0.05 * v;
    Buf voice = Voice(2.0 - start, 180 + 37 * v, 260 + 45 * v, 600 + 60 * v, 1200 + 90 * v, 0.25);
    Mix(b, voice, start);
  }
  AddTone(b, {0.0, 0.35, 2600, 2600, Wave::Sine, 0.25, 0.01, 1e9, 30, 0.03});
  AddTone(b, {0.45, 0.6, 2600, 2600, Wave::Sine, 0.25, 0.01, 1e9, 30, 0.03});
  return b;
}

// The effect recipes by the names the sound manifest gives them.
std::map<std::string, std::function<Buf()>> Recipes() {
  std::map<std::string, std::function<Buf()>> e;
  // Only stores the function; no sound is rendered until main calls it. emplace keeps the first
  // entry, so a name added twice would be ignored silently.
  auto add = [&](const char* n, std::function<Buf()> f) { e.emplace(n, std::move(f)); };

  add("jump_chirp", [] {  // a quick rising chirp
    Buf b = Make(0.22);
    AddTone(b, {0, 0.22, 220, 880, Wave::Square, 0.4, 0.003, 0.15});
    return b;
  });
  add("hurt_female", [] { return Hurt(true); });
  add("hurt_male", [] { return Hurt(false); });
  add("squeak_fall", [] {
    Buf b = Make(0.35);
    AddTone(b, {0, 0.35, 1600, 500, Wave::Triangle, 0.5, 0.003, 0.2, 18, 0.06});
    return b;
  });
  add("whoosh_up", [] {
    Buf b = Make(0.6);
    AddHiss(b, {0, 0.6, 400, 5000, 0.6, 0.45, 1e9});
    return b;
  });
  add("fart", [] {
    Buf b = Make(0.5);
    AddTone(b, {0, 0.5, 95, 70, Wave::Saw, 0.5, 0.01, 0.3, 14, 0.15});
    AddHiss(b, {0, 0.5, 300, 200, 0.2, 0.01, 0.3});
    return b;
  });
  const double dings[4] = {Midi(84), Midi(88), Midi(91), Midi(96)};  // C E G C
  const char* ding_names[4] = {"ding_c", "ding_e", "ding_g", "ding_high_c"};
  for (int i = 0; i < 4; ++i) {
    // Captured by value because the recipe runs after the loop and the dings array are gone.
    const double f = dings[i];
    add(ding_names[i], [f] { return Bell(f, 0.6); });
  }
  add("chest_creak", [] {
    Buf b = Make(0.7);
    AddTone(b, {0, 0.3, 140, 260, Wave::Saw, 0.25, 0.02, 1e9, 22, 0.1});
    Mix(b, Bell(Midi(88), 0.4, 0.4), 0.3);
    return b;
  });
  add("drip_low", [] {
    Buf b = Make(0.18);
    AddTone(b, {0, 0.18, 700, 1500, Wave::Sine, 0.6, 0.001, 0.05});
    return b;
  });
  add("drip_high", [] {
    Buf b = Make(0.18);
    AddTone(b, {0, 0.18, 900, 1900, Wave::Sine, 0.6, 0.001, 0.045});
    return b;
  });
  add("coin_8bit", [] {  // two square notes, the second held and ringing
    Buf b = Make(0.45);
    AddTone(b, {0, 0.08, Midi(83), Midi(83), Wave::Square, 0.35, 0.001});
    AddTone(b, {0.08, 0.37, Midi(88), Midi(88), Wave::Square, 0.35, 0.001, 0.15});
    return b;
  });
  add("footsteps", [] {  // soft steps, two per loop: a scuff over a low pat
    Buf b = Make(0.5);
    AddHiss(b, {0.0, 0.08, 1200, 400, 0.6, 0.001, 0.02, false, 3});
    AddHiss(b, {0.25, 0.08, 1100, 380, 0.55, 0.001, 0.02, false, 5});
    AddTone(b, {0.0, 0.09, 150, 90, Wave::Sine, 0.45, 0.002, 0.03});
    AddTone(b, {0.25, 0.09, 140, 85, Wave::Sine, 0.4, 0.002, 0.03});
    return b;
  });
  add("coin_bell", [] { return Bell(Midi(93), 0.25, 0.5); });
  add("bloop", [] {
    Buf b = Make(0.25);
    AddTone(b, {0, 0.12, 300, 700, Wave::Sine, 0.6, 0.002, 0.08});
    AddTone(b, {0.1, 0.15, 450, 1000, Wave::Sine, 0.5, 0.002, 0.08});
    return b;
  });
  add("vortex_rise", [] {
    Buf b = Make(1.2);
    AddHiss(b, {0, 1.2, 300, 3000, 0.35, 0.5, 1e9});
    AddTone(b, {0, 1.2, 200, 1200, Wave::Triangle, 0.3, 0.4, 1e9, 7, 0.05});
    return b;
  });
  add("vortex_swirl", [] {  // a swirling loop of whole cycles
    Buf b = Make(1.0);
    // With wrap and the full length these tones are endless, so attack and release are skipped.
    // The loop closes because 330 and 495 Hz, both vibratos and the 4 Hz tremolo complete whole
    // cycles in 1.0 s.
    AddTone(b, {0, 1.0, 330, 330, Wave::Triangle, 0.35, 0.0001, 1e9, 4, 0.08}, true);
    AddTone(b, {0, 1.0, 495, 495, Wave::Sine, 0.2, 0.0001, 1e9, 3, 0.05}, true);
    Tremolo(b, 4, 0.5);
    return b;
  });
  add("sad_notes", [] {  // falling sad notes
    Buf b = Make(1.2);
    const double notes[4] = {72, 69, 66, 60};
    // The last note starts at 0.75 s, lasts 0.45 s to the end of the buffer and slides down to 0.9
    // of its pitch.
    for (int i = 0; i < 4; ++i)
      AddTone(b, {0.25 * i, i == 3 ? 0.45 : 0.25, Midi(notes[i]),
                  Midi(notes[i]) * (i == 3 ? 0.9 : 1), Wave::Square, 0.3, 0.005, 0.4});
    return b;
  });
  add("rising_notes", [] {
    Buf b = Make(0.6);
    const double notes[4] = {60, 64, 67, 72};
    for (int i = 0; i < 4; ++i)
      AddTone(b, {0.1 * i, 0.2, Midi(notes[i]), Midi(notes[i]), Wave::Triangle, 0.45, 0.003, 0.2});
    return b;
  });
  add("radar_blips", [] {
    Buf b = Make(0.4);
    AddTone(b, {0, 0.12, 1320, 1320, Wave::Sine, 0.5, 0.003, 0.08});
    AddTone(b, {0.18, 0.12, 1320, 1320, Wave::Sine, 0.5, 0.003, 0.08});
    return b;
  });
  add("splash", [] {
    Buf b = Make(0.6);
    AddHiss(b, {0, 0.6, 5000, 600, 0.7, 0.004, 0.18});
    return b;
  });
  add("chomp", [] {
    Buf b = Make(0.3);
    AddHiss(b, {0, 0.09, 2500, 800, 0.7, 0.001, 0.03, false, 11});
    AddHiss(b, {0.13, 0.09, 2200, 700, 0.7, 0.001, 0.03, false, 13});
    AddTone(b, {0, 0.25, 180, 120, Wave::Sine, 0.3, 0.002, 0.06});
    return b;
  });
  add("squawk", [] {
    Buf b = Make(0.4);
    AddTone(b, {0, 0.4, 900, 650, Wave::Saw, 0.4, 0.01, 0.3, 35, 0.2});
    return b;
  });
  add("cricket", [] {
    Buf b = Make(0.5);
    for (int i = 0; i < 4; ++i)
      AddTone(b, {0.1 * i, 0.05, 4400, 4400, Wave::Sine, 0.4, 0.002, 0.03});
    return b;
  });
  add("bonus_chord", [] {
    Buf b = Bell(Midi(84), 0.8, 0.35);
    Mix(b, Bell(Midi(88), 0.8, 0.3));
    Mix(b, Bell(Midi(91), 0.8, 0.3));
    return b;
  });
  add("click_short", [] {
    Buf b = Make(0.06);
    AddTone(b, {0, 0.06, 2000, 1200, Wave::Square, 0.4, 0.0005, 0.01});
    return b;
  });
  add("click_rise", [] {
    Buf b = Make(0.15);
    AddTone(b, {0, 0.15, 800, 1200, Wave::Square, 0.35, 0.0005, 0.05});
    return b;
  });
  add("hourglass_ticks", [] {
    Buf b = Make(0.5);
    AddTone(b, {0, 0.08, 1800, 1800, Wave::Sine, 0.5, 0.0005, 0.02});
    AddTone(b, {0.25, 0.08, 1400, 1400, Wave::Sine, 0.5, 0.0005, 0.02});
    Mix(b, Bell(Midi(91), 0.2, 0.2), 0.3);
    return b;
  });
  add("countdown_beep", [] {
    Buf b = Make(0.15);
    AddTone(b, {0, 0.15, 880, 880, Wave::Square, 0.35, 0.002, 1e9});
    return b;
  });
  add("heart_notes", [] {
    Buf b = Make(0.5);
    AddTone(b, {0, 0.18, Midi(76), Midi(76), Wave::Triangle, 0.5, 0.003, 0.3});
    AddTone(b, {0.15, 0.35, Midi(83), Midi(83), Wave::Triangle, 0.5, 0.003, 0.3});
    return b;
  });
  add("thump_boulder", [] { return Thump(120, 50, 0.35, 0.5); });
  add("mollusk_chime", [] {
    Buf b = Make(0.8);
    AddTone(b, {0, 0.25, 250, 500, Wave::Sine, 0.4, 0.005, 0.15, 30, 0.2});
    Mix(b, Bell(Midi(91), 0.55, 0.4), 0.2);
    return b;
  });
  add("exit_female", [] { return Exit(true); });
  add("exit_male", [] { return Exit(false); });
  add("explosion", [] {
    Buf b = Make(1.2);
    AddHiss(b, {0, 1.2, 3000, 150, 0.9, 0.002, 0.35, false, 17});
    AddTone(b, {0, 1.0, 90, 35, Wave::Sine, 0.8, 0.002, 0.3});
    return b;
  });
  add("sizzle", [] { return Sizzle(0.5); });
  add("wib", [] {
    Buf b = Make(0.5);
    AddTone(b, {0, 0.5, 300, 600, Wave::Sine, 0.6, 0.005, 0.3, 12, 0.25});
    return b;
  });
  add("hurt_female_sizzle", [] {
    Buf b = Hurt(true);
    Mix(b, Sizzle(0.4), 0, 0.6);
    return b;
  });
  add("hurt_male_sizzle", [] {
    Buf b = Hurt(false);
    Mix(b, Sizzle(0.4), 0, 0.6);
    return b;
  });
  add("rumble_loop", [] {  // loop: low rumble with a slow roll
    Buf b = Make(2.2);
    // Rendered 0.2 s too long for LoopFrom. The attack at the start and the release at the end
    // fall where the cross-fade gives them next to no weight.
    AddHiss(b, {0, 2.2, 160, 160, 0.8, 0.0001, 1e9, false, 21});
    // Applied before LoopFrom: 3 Hz completes 6 cycles in the 2.0 s kept, so the overhang wobbles
    // in step with the head it is faded into.
    Tremolo(b, 3, 0.4);
    return LoopFrom(b, 2.0, 0.2);
  });
  add("saw_loop", [] {  // loop: whole cycles of a whining saw
    Buf b = Make(1.0);
    AddTone(b, {0, 1.0, 220, 220, Wave::Saw, 0.35, 0.0001, 1e9, 0, 0, 0.6}, true);
    AddTone(b, {0, 1.0, 1760, 1760, Wave::Sine, 0.12, 0.0001, 1e9, 6, 0.01}, true);
    return b;
  });
  add("chug_loop", [] {  // loop: chugging, four puffs
    Buf b = Make(1.0);
    for (int i = 0; i < 4; ++i)
      AddHiss(b, {0.25 * i, 0.2, 900, 300, 0.6, 0.005, 0.06, false, static_cast<uint32_t>(40 + i)},
              true);
    AddTone(b, {0, 1.0, 55, 55, Wave::Triangle, 0.25, 0.0001}, true);
    return b;
  });
  add("thump_big", [] { return Thump(90, 35, 0.6, 0.6); });
  add("chest_bells", [] {
    Buf b = Make(0.6);
    AddTone(b, {0, 0.2, 160, 300, Wave::Saw, 0.25, 0.01});
    for (int i = 0; i < 3; ++i) Mix(b, Bell(Midi(88 + 4 * i), 0.3, 0.3), 0.18 + 0.08 * i);
    return b;
  });
  add("fire_whoosh", [] {
    Buf b = Make(0.5);
    AddHiss(b, {0, 0.5, 600, 2500, 0.6, 0.1, 0.25, false, 23});
    return b;
  });
  add("wood_crack", [] {  // a woody crack
    Buf b = Make(0.3);
    AddHiss(b, {0, 0.05, 6000, 2000, 0.7, 0.0005, 0.01, true, 29});
    AddTone(b, {0, 0.25, 420, 300, Wave::Triangle, 0.5, 0.0005, 0.05});
    return b;
  });
  add("buzz_loop", [] {  // loop: buzzing wings
    Buf b = Make(1.0);
    AddTone(b, {0, 1.0, 180, 180, Wave::Saw, 0.3, 0.0001, 1e9, 5, 0.03, 0.4}, true);
    // Lies 3 Hz above the first saw, so the pair beats about three times per loop and still closes
    // on whole cycles.
    AddTone(b, {0, 1.0, 183, 183, Wave::Saw, 0.25, 0.0001, 1e9, 6, 0.03, 0, 0.37}, true);
    Tremolo(b, 8, 0.3);
    return b;
  });
  add("bubble_loop", [] {  // loop: bubbles over a soft wash
    Buf b = Make(2.2);
    AddHiss(b, {0, 2.2, 500, 500, 0.25, 0.0001, 1e9, false, 51});
    Noise r(52);
    for (int i = 0; i < 14; ++i) {
      // Next() + 1 lies between 0 and 2, so the start shifts by up to 0.1 s and f lands between
      // 500 and 1100 Hz. A late bubble can reach past 2.0 s, and LoopFrom then fades it into the
      // head.
      const double t = 0.15 * i + 0.05 * (r.Next() + 1);
      const double f = 500 + 300 * (r.Next() + 1);
      AddTone(b, {t, 0.08, f, f * 1.8, Wave::Sine, 0.3, 0.002, 0.03});
    }
    return LoopFrom(b, 2.0, 0.2);
  });
  add("motor_loop", [] {  // loop: motor hum and gear clicks
    Buf b = Make(1.0);
    AddTone(b, {0, 1.0, 110, 110, Wave::Square, 0.2, 0.0001}, true);
    for (int i = 0; i < 8; ++i)
      AddHiss(
          b, {0.125 * i, 0.02, 5000, 3000, 0.4, 0.0005, 0.005, true, static_cast<uint32_t>(60 + i)},
          true);
    return b;
  });
  add("hum_loop", [] {  // loop: an electric hum
    Buf b = Make(1.0);
    AddTone(b, {0, 1.0, 120, 120, Wave::Saw, 0.25, 0.0001, 1e9, 2, 0.02}, true);
    AddTone(b, {0, 1.0, 240, 240, Wave::Sine, 0.2, 0.0001, 1e9, 3, 0.02}, true);
    AddHiss(b, {0, 1.0, 8000, 8000, 0.08, 0.0001, 1e9, true, 71}, true);
    Tremolo(b, 6, 0.3);
    return b;
  });
  add("lava_loop", [] {  // loop: low bubbling
    Buf b = Make(2.2);
    AddHiss(b, {0, 2.2, 200, 200, 0.6, 0.0001, 1e9, false, 81});
    Noise r(82);
    // The last bubble runs from 1.89 to 2.04 s, so its tail enters the overhang and returns at the
    // start of the loop.
    for (int i = 0; i < 8; ++i)
      AddTone(b, {0.27 * i, 0.15, 80 + 40 * (r.Next() + 1), 200, Wave::Sine, 0.4, 0.005, 0.05});
    return LoopFrom(b, 2.0, 0.2);
  });
  add("fire_loop", [] {  // loop: roaring crackle
    Buf b = Make(2.2);
    AddHiss(b, {0, 2.2, 900, 900, 0.5, 0.0001, 1e9, false, 91});
    Noise r(92);
    for (int i = 0; i < 20; ++i)
      AddHiss(b, {0.1 * i + 0.04 * (r.Next() + 1), 0.015, 7000, 4000, 0.5, 0.0005, 0.004, true,
                  static_cast<uint32_t>(93 + i)});
    return LoopFrom(b, 2.0, 0.2);
  });
  add("rush_loop", [] {  // loop: broad steady rush
    Buf b = Make(2.2);
    AddHiss(b, {0, 2.2, 2500, 2500, 0.7, 0.0001, 1e9, false, 101});
    return LoopFrom(b, 2.0, 0.2);
  });
  add("thump_ground", [] { return Thump(110, 45, 0.25, 0.4); });
  add("boing", [] {
    Buf b = Make(0.6);
    AddTone(b, {0, 0.6, 180, 420, Wave::Sine, 0.6, 0.002, 0.3, 14, 0.2});
    return b;
  });
  add("ball_kick", [] {  // a short hollow kick
    Buf b = Make(0.15);
    AddTone(b, {0, 0.15, 260, 160, Wave::Sine, 0.8, 0.001, 0.04});
    AddHiss(b, {0, 0.03, 3000, 1500, 0.3, 0.0005, 0.01, false, 111});
    return b;
  });
  add("deflate", [] {
    Buf b = Make(0.9);
    AddTone(b, {0, 0.9, 1400, 250, Wave::Triangle, 0.35, 0.01, 1e9, 20, 0.08});
    AddHiss(b, {0, 0.9, 3000, 800, 0.3, 0.01, 0.6, false, 112});
    return b;
  });
  add("door_rumble", [] {
    Buf b = Make(1.2);
    AddHiss(b, {0, 1.2, 150, 100, 0.8, 0.1, 1e9, false, 113});
    AddTone(b, {0, 1.2, 50, 45, Wave::Triangle, 0.3, 0.1}, false);
    return b;
  });
  add("helix_run", [] {
    Buf b = Make(0.9);
    // Notes climb in whole tones from 72 to 86. Each lasts 0.25 s but the next starts after 0.08
    // s, so they overlap.
    for (int i = 0; i < 8; ++i)
      AddTone(b,
              {0.08 * i, 0.25, Midi(72 + 2 * i), Midi(72 + 2 * i), Wave::Sine, 0.35, 0.003, 0.1});
    return b;
  });
  add("crowd_cheer", [] { return Cheer(); });
  add("chuckle", [] {
    Buf b = Make(0.45);
    for (int i = 0; i < 3; ++i)
      AddTone(b, {0.13 * i, 0.1, 260, 200, Wave::Saw, 0.4, 0.005, 0.05, 30, 0.2});
    return b;
  });
  add("target_bell", [] {
    Buf b = Bell(Midi(86), 0.5, 0.45);
    AddHiss(b, {0, 0.04, 5000, 3000, 0.3, 0.0005, 0.01, true, 114});
    return b;
  });
  return e;
}

// --- output -------------------------------------------------------------------

bool WriteWav(const std::filesystem::path& path, const Buf& b) {
  std::vector<int16_t> pcm(b.size());
  for (size_t i = 0; i < b.size(); ++i)
    pcm[i] = static_cast<int16_t>(std::lround(std::clamp(b[i], -1.0, 1.0) * 32767));
  const uint32_t data = static_cast<uint32_t>(pcm.size() * 2);
  std::string h;
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) h.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  auto u16 = [&](uint16_t v) {
    h.push_back(static_cast<char>(v & 0xFF));
    h.push_back(static_cast<char>(v >> 8));
  };
  h += "RIFF";
  // The RIFF size counts what follows it: the samples plus 36 header bytes, made up of 4 for WAVE,
  // 24 for the format chunk and 8 for the head of the data chunk.
  u32(36 + data);
  h += "WAVEfmt ";
  u32(16);
  u16(1);
  u16(1);
  u32(kRate);
  u32(kRate * 2);
  u16(2);
  u16(16);
  h += "data";
  u32(data);
  // The file is built under a temporary name and renamed when complete, so path never shows a
  // half-written sound and an older file survives a failed write.
  const auto tmp = path.string() + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary);
    out.write(h.data(), static_cast<std::streamsize>(h.size()));
    out.write(reinterpret_cast<const char*>(pcm.data()), static_cast<std::streamsize>(data));
    out.close();  // a failed flush shows only here
    // Also catches a file that could not be opened, because the writes then leave the stream
    // failed.
    if (!out) return false;
  }
  std::error_code ec;
  std::filesystem::rename(tmp, path, ec);
  return !ec;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: velmora_sfx <sounds.txt> <output folder>\n");
    return 2;
  }
  std::vector<sfx::SoundRow> rows;
  if (!sfx::ReadSounds(argv[1], rows)) return 1;
  const std::filesystem::path dir = argv[2];
  std::filesystem::create_directories(dir);
  const auto recipes = Recipes();
  std::string manifest;
  for (const sfx::SoundFile& f : sfx::UniqueFiles(rows)) {
    const auto recipe = recipes.find(f.recipe);
    // Recipe names are looked up only here, so an unknown one stops the run after earlier files
    // have been written.
    if (recipe == recipes.end()) {
      std::fprintf(stderr, "%s: no recipe %s for %s\n", argv[1], f.recipe.c_str(), f.file.c_str());
      return 1;
    }
    Buf b = recipe->second();
    Level(b);
    const std::string file = f.file + ".wav";
    if (!WriteWav(dir / file, b)) {
      std::fprintf(stderr, "velmora_sfx: cannot write %s\n", file.c_str());
      return 1;
    }
    manifest += file + "\n";
  }
  // Written last, so a run that fails on a sound leaves an earlier list untouched.
  std::ofstream list(dir / "sounds.txt");
  list << manifest;
  list.close();
  if (!list) {
    std::fprintf(stderr, "velmora_sfx: cannot write sounds.txt\n");
    return 1;
  }
  return 0;
}
