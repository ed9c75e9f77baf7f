/*
 * Renders single notes by synthesis and adds them to a stereo mix, so notes can overlap.
 * RenderNote picks a voice function, which clips the note to the buffer with Place, seeds its
 * noise from the note and runs a per-sample loop of sources, filters, envelope and pan.
 * Oscillators, filters and envelopes are locals of that call, so nothing carries over from one
 * note to the next. Costly values such as cutoff and vibrato are refreshed at intervals of 8 to 32
 * samples, while phases and envelopes advance on each one.
 */
#include "instruments.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace music {

namespace {

constexpr double kDt = 1.0 / kRate;

// The stretch of the output a note may write to.
struct Span {
  float* l = nullptr;
  float* r = nullptr;
  size_t n = 0;
};

// A start outside the buffer gives an empty span with null pointers, which is harmless because the
// callers loop up to n. Otherwise the length is cut at the buffer's end: half a second is 22050
// samples, but a note starting 10000 frames before the end gets 10000.
Span Place(Stereo& out, int64_t at, double seconds) {
  Span s;
  if (at < 0 || at >= static_cast<int64_t>(out.Frames())) return s;
  const size_t room = out.Frames() - static_cast<size_t>(at);
  s.n = std::min(room, static_cast<size_t>(std::ceil(std::max(seconds, 0.0) * kRate)));
  s.l = out.l.data() + at;
  s.r = out.r.data() + at;
  return s;
}

double Clamp1(double v) { return std::clamp(v, -1.0, 1.0); }

// A soft saturation close to tanh, cheap enough for every sample.
double Saturate(double x) {
  // The curve meets the limits without a step: at 3 it gives 3 * 36 / 108 = 1.
  if (x > 3) return 1;
  if (x < -3) return -1;
  const double x2 = x * x;
  return x * (27 + x2) / (27 + 9 * x2);
}

// Delayed vibrato in semitones at time t.
double Vibrato(double depth, double t, double phase, double rate = 5.5) {
  if (depth <= 0) return 0;
  // The vibrato is absent for the first 0.18 s and reaches full depth at 0.53 s.
  const double fade = std::clamp((t - 0.18) / 0.35, 0.0, 1.0);
  return depth * fade * FastSin(phase + rate * t);
}

// --- sustained voices --------------------------------------------------------

void Pad(const Instrument& in, const Note& n, Stereo& out, bool strings) {
  // Three detuned saws spread across the stereo field, with one low-pass per side. The strings
  // variant differs by adding a separate vibrato to each saw.
  Adsr env(in.attack, in.decay, in.sustain, in.release, n.dur * in.gate);
  const Span s = Place(out, n.at, env.Length());
  Noise rng(n.seed);
  constexpr int kVoices = 3;
  double ph[kVoices], inc[kVoices], gl[kVoices], gr[kVoices], vph[kVoices];
  const double f = MidiHz(n.pitch);
  for (int v = 0; v < kVoices; ++v) {
    // Gives -1, 0 and 1 for the three voices, so a detune of 0.1 puts them at -0.1, 0 and 0.1
    // semitones, and width places them left, centre and right in the same way.
    const double spread = v - (kVoices - 1) / 2.0;
    // The order of the draws is part of the sound. Each takes the next value of the seeded
    // sequence, so adding or moving one changes the random values that follow.
    ph[v] = rng.Uniform();
    vph[v] = rng.Uniform();
    inc[v] = f * std::exp2(spread * in.detune / 12) / kRate;
    PanGains(Clamp1(n.pan + spread * in.width), gl[v], gr[v]);
  }
  const double lfo_phase = rng.Uniform(), lfo_rate = 0.12 + 0.2 * rng.Uniform();
  Svf fl, fr;
  double mult[kVoices] = {1, 1, 1};
  const double gain = n.vel / kVoices;
  for (size_t i = 0; i < s.n; ++i) {
    const double t = i * kDt;
    // Runs at sample 0 as well, which matters because a fresh Svf has zero coefficients and would
    // stay silent until Set is called.
    if ((i & 15) == 0) {
      const double c = in.cutoff * (1 + 0.25 * FastSin(lfo_phase + lfo_rate * t)) +
                       in.env_cutoff * std::exp(-t / in.env_time);
      fl.Set(c, in.q);
      fr.Set(c, in.q);
      if (strings)
        for (int v = 0; v < kVoices; ++v)
          mult[v] = std::exp2(Vibrato(in.vibrato, t, vph[v], 5.0 + 0.4 * v) / 12);
    }
    const double e = env.Next();
    // The call that ends the envelope has returned 0, so leaving here drops nothing audible.
    if (env.Done()) break;
    double l = 0, r = 0;
    for (int v = 0; v < kVoices; ++v) {
      // Vibrato scales the step and not the phase, so the waveform stays continuous when mult
      // changes. BlepSaw needs this same step to size its correction at the wrap.
      const double d = inc[v] * mult[v];
      const double x = BlepSaw(ph[v], d);
      ph[v] += d;
      if (ph[v] >= 1) ph[v] -= 1;
      l += x * gl[v];
      r += x * gr[v];
    }
    // The sides need their own filters, since each call to Low advances the filter's state.
    s.l[i] += static_cast<float>(fl.Low(l) * e * gain);
    s.r[i] += static_cast<float>(fr.Low(r) * e * gain);
  }
}

// An electric-piano-like tone by phase modulation: a sine bends the phase of another at the same
// frequency, and a short high partial marks the strike.
void Keys(const Instrument& in, const Note& n, Stereo& out) {
  // Higher notes die faster: pitch 84 halves the decay and pitch 36 doubles it, the upper limit.
  const double decay = in.decay * std::clamp(std::exp2(-(n.pitch - 60) / 24), 0.4, 2.0);
  Adsr env(0.002, decay, 0, in.release, n.dur * in.gate);
  // With no sustain the note fades by itself even while held. Seven decay times bring it to about
  // 0.0009, so the span needs to be no longer than that.
  const Span s = Place(out, n.at, std::min(env.Length(), decay * 7));
  Noise rng(n.seed);
  const double f = MidiHz(n.pitch);
  const double index = 0.6 + 2.0 * in.bright * n.vel;
  // The strike partial sits at 14 times the fundamental. At 440 Hz that is 6160 Hz and is kept; at
  // 1100 Hz it would be 15400 Hz, so 0 switches it off.
  const double tine_hz = f * 14 < 15000 ? f * 14 : 0;
  double pc = 0, pm = 0, pt = 0;
  const double trem = rng.Uniform();
  double gl = 1, gr = 1;
  Decay soften(0.35), tine(0.012);
  for (size_t i = 0; i < s.n; ++i) {
    const double t = i * kDt;
    if ((i & 31) == 0) PanGains(Clamp1(n.pan + in.width * FastSin(trem + 3.5 * t)), gl, gr);
    const double e = env.Next();
    if (env.Done()) break;
    // The modulation depth sinks towards a quarter of its start, so the tone mellows as it rings.
    // With bright 0.5 and full velocity it goes from 1.6 to 0.4.
    const double mi = index * (0.25 + 0.75 * soften.Next());
    // The depth is in radians while FastSin takes cycles, hence the division by 2 pi.
    double x = FastSin(pc + mi * FastSin(pm) / (2 * kPi));
    const double tv = tine.Next();
    if (tine_hz > 0) x += 0.12 * n.vel * tv * FastSin(pt);
    // These phases may grow without wrapping because FastSin discards whole cycles. Phases given
    // to the Blep functions must be kept in [0, 1).
    pc += f * kDt;
    pm += f * kDt;
    pt += tine_hz * kDt;
    const double y = x * e * n.vel;
    s.l[i] += static_cast<float>(y * gl);
    s.r[i] += static_cast<float>(y * gr);
  }
}

// A Karplus-Strong string; returns the samples it wrote (mono), scaled.
void PluckString(const Instrument& in, const Note& n, Span s, double gain, double gl, double gr,
                 double body) {
  // The string is a ring of samples one period long. Each sample is read back a period later,
  // averaged with its neighbour and stored again, so high harmonics fade first.
  const double f = MidiHz(n.pitch);
  const double period = kRate / f;
  // A few slots more than the period leave room for the fractional read. At 440 Hz the period is
  // about 100.23 samples and the ring holds 104.
  const size_t len = static_cast<size_t>(period) + 4;
  std::vector<double> ring(len);
  Noise rng(n.seed);
  // The pluck: noise, darker for soft notes and dull strings.
  const double smooth = std::clamp(0.85 - 0.8 * in.bright * (0.5 + 0.5 * n.vel), 0.02, 0.95);
  double lp = 0, mean = 0;
  for (double& v : ring) {
    lp = rng.Next() * (1 - smooth) + lp * smooth;
    v = lp;
    mean += lp;
  }
  // A constant offset would pass through the averaging unchanged and fade only by the loss factor,
  // so it is taken out before the loop starts.
  mean /= static_cast<double>(len);
  // The tiny floor keeps the division below defined even if the ring were all zeros.
  double peak = 1e-9;
  for (double& v : ring) {
    v -= mean;
    peak = std::max(peak, std::fabs(v));
  }
  for (double& v : ring) v /= peak;
  // Gain for one trip round the loop, chosen so that f trips a second reach 0.001 after the decay
  // time. One second at 440 Hz gives about 0.984.
  const double loss = std::pow(0.001, 1.0 / (std::max(in.decay, 0.05) * f));
  // Averaging two neighbouring samples delays by half a sample, so the read is shortened by that
  // much to keep the loop one period long and the note in tune.
  const double delay = period - 0.5;
  // With sustain at 1 this envelope just holds, adding a short attack and the release, while the
  // string supplies its own decay.
  Adsr env(0.001, 100, 1, in.release, n.dur * in.gate);
  size_t w = 0;
  double prev = 0, body_phase = 0;
  Decay body_decay(in.decay * 0.2);
  for (size_t i = 0; i < s.n; ++i) {
    const double e = env.Next();
    if (env.Done()) break;
    // Reads between two slots for exact tuning. With w at 0 and a delay of 99.73 in a ring of 104
    // the position wraps to 4.27, mixing slots 4 and 5. The read comes before the write at w, so
    // the first pass hears the pluck noise.
    double rp = static_cast<double>(w) - delay;
    if (rp < 0) rp += static_cast<double>(len);
    const size_t i0 = static_cast<size_t>(rp);
    const double frac = rp - static_cast<double>(i0);
    const double y = ring[i0 % len] * (1 - frac) + ring[(i0 + 1) % len] * frac;
    ring[w] = loss * (0.5 * y + 0.5 * prev);
    prev = y;
    if (++w == len) w = 0;
    double x = y;
    // Adds a plain sine at the fundamental that fades five times faster than the decay setting,
    // giving weight to the start of the note.
    if (body > 0) {
      x = 0.7 * y + body * FastSin(body_phase) * body_decay.Next();
      body_phase += f * kDt;
    }
    const double v = x * e * gain;
    s.l[i] += static_cast<float>(v * gl);
    s.r[i] += static_cast<float>(v * gr);
  }
}

void Pluck(const Instrument& in, const Note& n, Stereo& out, double body) {
  // Ends at the release or once the string has faded, whichever is first. At 1.4 decay times the
  // loss alone has brought it to about 0.00006.
  const double length = std::min(n.dur * in.gate + in.release * 7.6, in.decay * 1.4 + 0.05);
  const Span s = Place(out, n.at, length);
  double gl, gr;
  PanGains(n.pan, gl, gr);
  PluckString(in, n, s, n.vel * 0.8, gl, gr, body);
}

// Two oscillators panned apart, the second detuned, go through a low-pass per side. Brass uses
// saws alone with a filter that swells open, while the other variant blends saw and square.
void Lead(const Instrument& in, const Note& n, Stereo& out, bool brass) {
  Adsr env(in.attack, in.decay, in.sustain, in.release, n.dur * in.gate);
  const Span s = Place(out, n.at, env.Length());
  Noise rng(n.seed);
  const double f = MidiHz(n.pitch);
  double p1 = rng.Uniform(), p2 = rng.Uniform();
  const double vph = rng.Uniform();
  double g1l, g1r, g2l, g2r;
  PanGains(Clamp1(n.pan - in.width), g1l, g1r);
  PanGains(Clamp1(n.pan + in.width), g2l, g2r);
  const double det = std::exp2(in.detune / 12);
  Svf fl, fr;
  double inc = f * kDt;
  for (size_t i = 0; i < s.n; ++i) {
    const double t = i * kDt;
    if ((i & 7) == 0) {
      // The note begins scoop semitones flat and glides up. With a scoop of 1 it is still 0.37
      // semitones low after 45 ms.
      const double bend = -in.scoop * std::exp(-t / 0.045) + Vibrato(in.vibrato, t, vph);
      inc = f * std::exp2(bend / 12) * kDt;
      double c = in.cutoff * (0.6 + 0.4 * n.vel);
      // The brass cutoff climbs over 50 ms before it falls, and velocity scales the swell, so loud
      // notes open further. The other variant starts at its brightest.
      if (brass)
        c += in.env_cutoff * n.vel * std::min(1.0, t / 0.05) * std::exp(-t / in.env_time);
      else
        c += in.env_cutoff * std::exp(-t / in.env_time);
      fl.Set(c, in.q);
      fr.Set(c, in.q);
    }
    const double e = env.Next();
    if (env.Done()) break;
    const double d2 = inc * det;
    double a, b;
    if (brass) {
      a = BlepSaw(p1, inc);
      b = BlepSaw(p2, d2);
    } else {
      // Both shapes read the same phase, so bright fades from pure saw at 0 to pure square at 1
      // without moving the pitch.
      a = (1 - in.bright) * BlepSaw(p1, inc) + in.bright * BlepSquare(p1, inc);
      b = (1 - in.bright) * BlepSaw(p2, d2) + in.bright * BlepSquare(p2, d2);
    }
    p1 += inc;
    if (p1 >= 1) p1 -= 1;
    p2 += d2;
    if (p2 >= 1) p2 -= 1;
    const double g = e * n.vel * 0.5;
    s.l[i] += static_cast<float>(fl.Low(a * g1l + b * g2l) * g);
    s.r[i] += static_cast<float>(fr.Low(a * g1r + b * g2r) * g);
  }
}

// Three sine harmonics plus noise filtered around the third harmonic. The noise gain starts at
// 0.62 and settles at 0.12 with a 40 ms time constant, which makes the breathy onset.
void Flute(const Instrument& in, const Note& n, Stereo& out) {
  Adsr env(in.attack, in.decay, in.sustain, in.release, n.dur * in.gate);
  const Span s = Place(out, n.at, env.Length());
  Noise rng(n.seed);
  const double f = MidiHz(n.pitch);
  const double vph = rng.Uniform();
  double ph = 0, inc = f * kDt;
  Svf breath;
  breath.Set(std::min(f * 3, 9000.0), 2.5);
  double gl, gr;
  PanGains(n.pan, gl, gr);
  Decay chiff(0.04);
  for (size_t i = 0; i < s.n; ++i) {
    const double t = i * kDt;
    if ((i & 7) == 0)
      inc = f *
            std::exp2((Vibrato(in.vibrato, t, vph, 5.0) - in.scoop * std::exp(-t / 0.03)) / 12) *
            kDt;
    const double e = env.Next();
    if (env.Done()) break;
    const double tone = FastSin(ph) + 0.22 * in.bright * FastSin(2 * ph) + 0.07 * FastSin(3 * ph);
    ph += inc;
    // The noise is added before the envelope and velocity are applied, so breath and tone fade
    // together.
    const double air = breath.Band(rng.Next()) * (0.12 + 0.5 * chiff.Next());
    const double y = (tone + air) * e * n.vel * 0.8;
    s.l[i] += static_cast<float>(y * gl);
    s.r[i] += static_cast<float>(y * gr);
  }
}

// Struck partials: ratio, level, decay share.
struct Partial {
  double ratio, level, decay;
};

// A sum of sines that each fade at their own rate, with a noise burst for the mallet. The ratios
// set how metallic or wooden it sounds.
void Struck(const Instrument& in, const Note& n, Stereo& out, const Partial* parts, int count,
            double mallet) {
  const double ring = in.decay * 7;
  const Span s = Place(out, n.at, std::min(ring, n.dur * in.gate + in.release * 7.6));
  Noise rng(n.seed);
  const double f = MidiHz(n.pitch);
  // The arrays hold six partials, so count must not exceed 6.
  double ph[6] = {}, amp[6] = {}, mul[6] = {}, inc[6] = {};
  for (int k = 0; k < count; ++k) {
    const double hz = f * parts[k].ratio;
    // A zero step marks a partial that is too high and is skipped in the loop. At 2000 Hz the
    // ratio 8.93 would land on 17860 Hz and is left out.
    inc[k] = hz < 17000 ? hz * kDt : 0;
    amp[k] = parts[k].level;
    // Multiplying by this once per sample saves an exponential in the loop. The partial's share
    // scales the instrument's decay, with a floor of 2 ms.
    mul[k] = std::exp(-kDt / std::max(in.decay * parts[k].decay, 0.002));
    ph[k] = rng.Uniform();
  }
  // Holds at full level until the gate closes, then damps the partials together.
  Adsr damp(0.001, 100, 1, in.release, n.dur * in.gate);
  double gl, gr;
  PanGains(n.pan, gl, gr);
  Svf click;
  click.Set(std::min(f * 6, 12000.0), 0.7);
  for (size_t i = 0; i < s.n; ++i) {
    const double t = i * kDt;
    const double e = damp.Next();
    if (damp.Done()) break;
    double x = 0;
    for (int k = 0; k < count; ++k) {
      if (inc[k] == 0) continue;
      x += amp[k] * FastSin(ph[k]);
      ph[k] += inc[k];
      amp[k] *= mul[k];
    }
    // The burst has faded to about 0.001 by 20 ms, so cutting it off there leaves no audible edge.
    if (mallet > 0 && t < 0.02) x += mallet * click.Band(rng.Next()) * std::exp(-t / 0.003);
    const double y = x * e * n.vel * 0.6;
    s.l[i] += static_cast<float>(y * gl);
    s.r[i] += static_cast<float>(y * gr);
  }
}

// Six sines from half to six times the fundamental, held at a steady level until release. A brief
// noise click marks the key going down, and a slow rotation moves the sound between the sides.
void Organ(const Instrument& in, const Note& n, Stereo& out) {
  Adsr env(std::max(in.attack, 0.006), 1, 1, in.release, n.dur * in.gate);
  const Span s = Place(out, n.at, env.Length());
  Noise rng(n.seed);
  const double f = MidiHz(n.pitch);
  constexpr double kRatios[] = {0.5, 1, 2, 3, 4, 6};
  const double levels[] = {
      0.55, 1.0, 0.35 + 0.5 * in.bright, 0.25, 0.1 + 0.3 * in.bright, 0.15 * in.bright};
  double ph[6];
  for (double& p : ph) p = rng.Uniform();
  const double lfo = rng.Uniform();
  for (size_t i = 0; i < s.n; ++i) {
    const double t = i * kDt;
    const double e = env.Next();
    if (env.Done()) break;
    double x = 0;
    for (int k = 0; k < 6; ++k) {
      x += levels[k] * FastSin(ph[k]);
      ph[k] += f * kRatios[k] * kDt;
    }
    x *= 0.4;
    if (t < 0.01) x += 0.15 * rng.Next() * std::exp(-t / 0.0015);
    const double rot = FastSin(lfo + 5.8 * t);
    const double y = x * e * n.vel;
    const double pan = Clamp1(n.pan + in.width * rot);
    double gl, gr;
    PanGains(pan, gl, gr);
    // The levels swing against the pan: at rot 1 the pan is furthest right, while the left side is
    // scaled by 1.12 and the right by 0.88.
    s.l[i] += static_cast<float>(y * gl * (1 + 0.12 * rot));
    s.r[i] += static_cast<float>(y * gr * (1 - 0.12 * rot));
  }
}

// A filtered saw and square mix with a sine one octave below. The sine bypasses the filter, so the
// low end stays when the cutoff closes.
void SynthBass(const Instrument& in, const Note& n, Stereo& out) {
  Adsr env(in.attack, in.decay, in.sustain, in.release, n.dur * in.gate);
  const Span s = Place(out, n.at, env.Length());
  Noise rng(n.seed);
  const double f = MidiHz(n.pitch);
  double p1 = rng.Uniform(), p2 = 0;
  Svf filter;
  double gl, gr;
  PanGains(n.pan, gl, gr);
  for (size_t i = 0; i < s.n; ++i) {
    const double t = i * kDt;
    if ((i & 7) == 0)
      filter.Set(in.cutoff + in.env_cutoff * n.vel * std::exp(-t / in.env_time), in.q);
    const double e = env.Next();
    if (env.Done()) break;
    const double x = (1 - in.bright) * BlepSaw(p1, f * kDt) + in.bright * BlepSquare(p1, f * kDt);
    const double sub = FastSin(p2);
    p1 += f * kDt;
    if (p1 >= 1) p1 -= 1;
    p2 += 0.5 * f * kDt;
    // Saturation comes before the envelope and velocity, so the amount of drive does not change as
    // the note fades or with how hard it is played.
    const double y = Saturate(1.3 * (filter.Low(x) * 0.8 + 0.5 * sub)) * e * n.vel;
    s.l[i] += static_cast<float>(y * gl);
    s.r[i] += static_cast<float>(y * gr);
  }
}

// Six saws with random detune, pan and slow pitch drift are summed, then shaped by three parallel
// band-pass filters per side that stand for the vowel.
void Choir(const Instrument& in, const Note& n, Stereo& out) {
  Adsr env(in.attack, in.decay, in.sustain, in.release, n.dur * in.gate);
  const Span s = Place(out, n.at, env.Length());
  Noise rng(n.seed);
  constexpr int kVoices = 6;
  const double f = MidiHz(n.pitch);
  double ph[kVoices], det[kVoices], drift[kVoices], rate[kVoices], gl[kVoices], gr[kVoices];
  for (int v = 0; v < kVoices; ++v) {
    ph[v] = rng.Uniform();
    det[v] = (rng.Next()) * in.detune;
    drift[v] = rng.Uniform();
    rate[v] = 0.3 + 0.5 * rng.Uniform();
    PanGains(Clamp1(n.pan + rng.Next() * in.width), gl[v], gr[v]);
  }
  // Vowel formants from "oo" (dark) to "ah" (bright).
  const double b = in.bright;
  // At bright 0 the peaks lie at 300, 870 and 2240 Hz, and at bright 1 at 730, 1090 and 2440 Hz.
  const double f1 = 300 + 430 * b, f2 = 870 + 220 * b, f3 = 2240 + 200 * b;
  Svf l1, l2, l3, r1, r2, r3;
  l1.Set(f1, 6);
  r1.Set(f1, 6);
  l2.Set(f2, 8);
  r2.Set(f2, 8);
  l3.Set(f3, 10);
  r3.Set(f3, 10);
  // Filled at sample 0 by the refresh in the loop, before the oscillators read it.
  double inc[kVoices];
  for (size_t i = 0; i < s.n; ++i) {
    const double t = i * kDt;
    if ((i & 15) == 0)
      for (int v = 0; v < kVoices; ++v)
        inc[v] = f *
                 std::exp2((det[v] + 0.06 * FastSin(drift[v] + rate[v] * t) +
                            Vibrato(in.vibrato, t, drift[v], 5.2)) /
                           12) *
                 kDt;
    const double e = env.Next();
    if (env.Done()) break;
    double l = 0, r = 0;
    for (int v = 0; v < kVoices; ++v) {
      const double x = BlepSaw(ph[v], inc[v]);
      ph[v] += inc[v];
      if (ph[v] >= 1) ph[v] -= 1;
      l += x * gl[v];
      r += x * gr[v];
    }
    const double g = e * n.vel / kVoices * 2.5;
    s.l[i] += static_cast<float>((l1.Band(l) + 0.6 * l2.Band(l) + 0.25 * l3.Band(l)) * g);
    s.r[i] += static_cast<float>((r1.Band(r) + 0.6 * r2.Band(r) + 0.25 * r3.Band(r)) * g);
  }
}

// --- drums ---------------------------------------------------------------------

// Six detuned square waves: the metal of cymbals and hats.
struct Metal {
  double ph[6] = {}, inc[6] = {};
  // Takes six draws from the caller's generator for the starting phases. The caller goes on to use
  // that generator for noise, so building this earlier or later changes the hit.
  Metal(double scale, Noise& rng) {
    constexpr double kHz[] = {205.3, 304.4, 369.6, 522.7, 540.0, 800.0};
    for (int k = 0; k < 6; ++k) {
      inc[k] = kHz[k] * scale * kDt;
      ph[k] = rng.Uniform();
    }
  }
  double Next() {
    double x = 0;
    for (int k = 0; k < 6; ++k) {
      x += ph[k] < 0.5 ? 1 : -1;
      ph[k] += inc[k];
      if (ph[k] >= 1) ph[k] -= 1;
    }
    return x / 6;
  }
};

// Unpitched and percussive voices, each with its own loop. Two generators from one seed let the
// left and right noise differ while the hit stays repeatable.
void Drum(const Instrument& in, const Note& n, Stereo& out) {
  Noise rng(n.seed), rng2(n.seed ^ 0x5bd1e995u);
  double gl, gr;
  PanGains(n.pan, gl, gr);
  const double v = n.vel;
  // Pitch 60 leaves the built-in frequencies as they are and pitch 72 doubles them.
  const double tune = std::exp2((n.pitch - 60) / 12);
  switch (in.voice) {
    case Voice::Kick: {
      const Span s = Place(out, n.at, in.decay * 6);
      double ph = 0;
      Svf click;
      click.Set(3000, 0.7);
      Decay drop(0.032), body(in.decay), snap(0.003);
      for (size_t i = 0; i < s.n; ++i) {
        const double t = i * kDt;
        // The pitch drop makes the thump: at pitch 60 it starts at 46 * 3.6 = 165.6 Hz and falls
        // to 46 Hz with a 32 ms time constant.
        const double f = 46 * tune * (1 + 2.6 * drop.Next());
        ph += f * kDt;
        // The ramp over the first 1.2 ms avoids a click from a sudden start.
        const double a = std::min(1.0, t / 0.0012) * body.Next();
        double x = FastSin(ph) * a;
        const double sn = snap.Next();
        if (t < 0.02) x += 0.35 * in.bright * click.High(rng.Next()) * sn;
        const double y = Saturate(1.6 * x) * v;
        s.l[i] += static_cast<float>(y * gl);
        s.r[i] += static_cast<float>(y * gr);
      }
      break;
    }
    case Voice::Snare: {
      const Span s = Place(out, n.at, in.decay * 7);
      double p1 = 0, p2 = 0;
      Svf hp, bp;
      hp.Set(1100, 0.7);
      bp.Set(4500, 0.9);
      Decay ring(0.045), bend(0.01), rattle(in.decay);
      for (size_t i = 0; i < s.n; ++i) {
        const double t = i * kDt;
        const double tone = (FastSin(p1) + 0.6 * FastSin(p2)) * ring.Next();
        p1 += 190 * tune * kDt * (1 + 0.3 * bend.Next());
        p2 += 335 * tune * kDt;
        const double nz = rng.Next();
        const double noise = (hp.High(nz) * 0.7 + bp.Band(nz) * 0.6) * rattle.Next();
        const double a = std::min(1.0, t / 0.0008);
        // Bright shifts the balance from drum tone to rattle. At 0 the weights are 0.9 and 0.4, at
        // 1 the tone is gone and the noise has 1.4.
        const double y = (tone * (1 - in.bright) * 0.9 + noise * (0.4 + in.bright)) * a * v * 0.8;
        s.l[i] += static_cast<float>(y * gl);
        s.r[i] += static_cast<float>(y * gr);
      }
      break;
    }
    case Voice::Clap: {
      const Span s = Place(out, n.at, 0.04 + in.decay * 7);
      Svf bp;
      bp.Set(1300 * tune, 1.2);
      Svf bp2;
      bp2.Set(1300 * tune, 1.2);
      Decay tail(in.decay);
      for (size_t i = 0; i < s.n; ++i) {
        const double t = i * kDt;
        double a = 0;
        // Three quick bursts at 0, 9 and 19 ms imitate several hands, and the tail takes over at
        // 29 ms. The tail is stepped in the later branch alone, so it enters at full level.
        if (t < 0.029) {
          for (double d : {0.0, 0.009, 0.019}) {
            if (t >= d) a = std::max(a, std::exp(-(t - d) / 0.005));
          }
        } else {
          a = std::max(std::exp(-(t - 0.019) / 0.005), tail.Next());
        }
        const double y = a * v * 1.6;
        s.l[i] += static_cast<float>(bp.Band(rng.Next()) * y * gl);
        s.r[i] += static_cast<float>(bp2.Band(rng2.Next()) * y * gr);
      }
      break;
    }
    case Voice::HatClosed:
    case Voice::HatOpen:
    case Voice::Crash:
    case Voice::Ride: {
      const bool crash = in.voice == Voice::Crash, ride = in.voice == Voice::Ride;
      const double decay = in.decay;
      // An open hat is stopped at its gate. The extra 50 ms give the 10 ms choke time to bring it
      // down to about 0.007 of its level.
      const double length =
          in.voice == Voice::HatOpen ? std::min(decay * 7, n.dur * in.gate + 0.05) : decay * 5.5;
      const Span s = Place(out, n.at, length);
      // Crash and ride use slightly different scales per side for width. The hats share one scale,
      // and there the sides differ through their random phases and noise.
      Metal ml(crash ? 2.3 * tune : ride ? 1.9 * tune : 1.6 * tune, rng);
      Metal mr(crash ? 2.37 * tune : ride ? 1.93 * tune : 1.6 * tune, rng2);
      Svf bl, br, hl, hr;
      const double band = crash ? 6000 : ride ? 5200 : 9500;
      bl.Set(band, crash ? 0.6 : 1.0);
      br.Set(band, crash ? 0.6 : 1.0);
      hl.Set(crash ? 3000 : 6500, 0.7);
      hr.Set(crash ? 3000 : 6500, 0.7);
      const double noise_mix = crash ? 0.8 : ride ? 0.25 : 0.45;
      const bool choke = in.voice == Voice::HatOpen;
      const double choke_at = n.dur * in.gate;
      Decay fall(decay), ping(0.02), stop(0.01);
      for (size_t i = 0; i < s.n; ++i) {
        const double t = i * kDt;
        double a = std::min(1.0, t / 0.0006) * fall.Next();
        // Stepped only once the gate has passed, so the choke starts from 1 and causes no jump.
        if (choke && t > choke_at) a *= stop.Next();
        if (ride) a = a * 0.8 + 0.2 * ping.Next();
        const double xl = ml.Next() + noise_mix * rng.Next();
        const double xr = mr.Next() + noise_mix * rng2.Next();
        const double y = a * v;
        s.l[i] += static_cast<float>(hl.High(bl.Band(xl)) * y * gl * 1.5);
        s.r[i] += static_cast<float>(hr.High(br.Band(xr)) * y * gr * 1.5);
      }
      break;
    }
    case Voice::Shaker: {
      const Span s = Place(out, n.at, in.attack + in.decay * 7);
      Svf hp;
      hp.Set(5500, 0.8);
      Decay fall(in.decay);
      for (size_t i = 0; i < s.n; ++i) {
        const double t = i * kDt;
        // With an attack of 0 the first branch is never taken, so there is no division by zero.
        // The fall starts at full level when the rise ends.
        const double a = t < in.attack ? t / in.attack : fall.Next();
        const double y = hp.High(rng.Next()) * a * v * 0.7;
        s.l[i] += static_cast<float>(y * gl);
        s.r[i] += static_cast<float>(y * gr);
      }
      break;
    }
    case Voice::Tom: {
      const Span s = Place(out, n.at, in.decay * 7);
      const double f0 = MidiHz(n.pitch);
      double ph = 0;
      Svf bp;
      bp.Set(f0 * 4, 1);
      Decay bend(0.05), body(in.decay), hit(0.015);
      for (size_t i = 0; i < s.n; ++i) {
        const double t = i * kDt;
        // The tom follows the note's real pitch and not the tuning ratio. It starts at 1.55 times
        // that frequency and settles within a few 50 ms time constants.
        ph += f0 * (1 + 0.55 * bend.Next()) * kDt;
        const double a = std::min(1.0, t / 0.001) * body.Next();
        const double x = FastSin(ph) * a + 0.25 * bp.Band(rng.Next()) * hit.Next();
        const double y = Saturate(1.3 * x) * v;
        s.l[i] += static_cast<float>(y * gl);
        s.r[i] += static_cast<float>(y * gr);
      }
      break;
    }
    case Voice::Rim:
    case Voice::Tick: {
      const bool tick = in.voice == Voice::Tick;
      // A fixed length is enough, as the slowest part has a 12 ms time constant and is near 0.001
      // by then.
      const Span s = Place(out, n.at, 0.08);
      double p1 = 0, p2 = 0;
      Svf hp;
      hp.Set(tick ? 7000 : 3000, 0.7);
      const double f1 = (tick ? 3100 : 1700) * tune, f2 = (tick ? 5200 : 540) * tune;
      for (size_t i = 0; i < s.n; ++i) {
        const double t = i * kDt;
        const double x = FastSin(p1) * std::exp(-t / (tick ? 0.0035 : 0.006)) +
                         0.5 * FastSin(p2) * std::exp(-t / (tick ? 0.002 : 0.012)) +
                         0.6 * hp.High(rng.Next()) * std::exp(-t / 0.0015);
        p1 += f1 * kDt;
        p2 += f2 * kDt;
        const double y = x * std::min(1.0, t / 0.0004) * v * 0.8;
        s.l[i] += static_cast<float>(y * gl);
        s.r[i] += static_cast<float>(y * gr);
      }
      break;
    }
    case Voice::Riser: {
      const Span s = Place(out, n.at, n.dur);
      Svf bl, br;
      for (size_t i = 0; i < s.n; ++i) {
        const double t = i * kDt;
        // A duration of 0 or less gives an empty span, so this division is not reached.
        const double u = std::clamp(t / n.dur, 0.0, 1.0);
        if ((i & 15) == 0) {
          // Rises by equal ratios in equal times, from 300 Hz through about 1643 Hz halfway to
          // 9000 Hz.
          const double c = 300 * std::pow(30.0, u);
          bl.Set(c, 1.8);
          br.Set(c * 1.07, 1.8);
        }
        // The level is highest at the very end, so the last 4 ms are ramped down to avoid a click.
        const double fade = std::min(1.0, (n.dur - t) / 0.004);
        const double a = u * u * fade * v * 1.4;
        s.l[i] += static_cast<float>(bl.Band(rng.Next()) * a * gl);
        s.r[i] += static_cast<float>(br.Band(rng2.Next()) * a * gr);
      }
      break;
    }
    case Voice::Crowd: {
      Adsr env(in.attack, in.decay, in.sustain, in.release, n.dur * in.gate);
      const Span s = Place(out, n.at, env.Length());
      Svf a1, a2, a3, b1, b2, b3;
      a1.Set(520, 1.5);
      b1.Set(560, 1.5);
      a2.Set(1250, 1.8);
      b2.Set(1150, 1.8);
      a3.Set(2600, 2);
      b3.Set(2450, 2);
      // Many voices rise and fall: slow random swells, different per side.
      double swl = 0, swr = 0;
      // The swells draw from a third generator, which leaves the two noise streams untouched.
      Noise mod(n.seed * 7 + 3);
      // A one-pole low-pass at 3 Hz smooths the rectified noise into slow swells. Doubled, that
      // noise averages 1, so the gain drifts around 1.4 after starting at 0.6.
      const double k = std::exp(-2 * kPi * 3.0 / kRate);
      for (size_t i = 0; i < s.n; ++i) {
        const double e = env.Next();
        if (env.Done()) break;
        swl = swl * k + (1 - k) * std::fabs(mod.Next()) * 2;
        swr = swr * k + (1 - k) * std::fabs(mod.Next()) * 2;
        const double xl = rng.Next(), xr = rng2.Next();
        const double yl = (a1.Band(xl) + 0.8 * a2.Band(xl) + 0.4 * a3.Band(xl)) * (0.6 + 0.8 * swl);
        const double yr = (b1.Band(xr) + 0.8 * b2.Band(xr) + 0.4 * b3.Band(xr)) * (0.6 + 0.8 * swr);
        s.l[i] += static_cast<float>(yl * e * v * gl);
        s.r[i] += static_cast<float>(yr * e * v * gr);
      }
      break;
    }
    default:
      break;
  }
}

}  // namespace

// The single entry point. Voices without a case here fall through to Drum, which writes nothing
// for those it does not list, so a new voice needs a case in one of the two.
void RenderNote(const Instrument& inst, const Note& note, Stereo& out) {
  switch (inst.voice) {
    case Voice::Pad:
      return Pad(inst, note, out, false);
    case Voice::Strings:
      return Pad(inst, note, out, true);
    case Voice::Keys:
      return Keys(inst, note, out);
    case Voice::Pluck:
      return Pluck(inst, note, out, 0);
    case Voice::FingerBass:
      return Pluck(inst, note, out, 0.6);
    case Voice::Lead:
      return Lead(inst, note, out, false);
    case Voice::Brass:
      return Lead(inst, note, out, true);
    case Voice::Flute:
      return Flute(inst, note, out);
    case Voice::Bell: {
      constexpr Partial kBell[] = {{1, 1, 1},
                                   {2.76, 0.45, 0.35},
                                   {5.40, 0.22, 0.18},
                                   {8.93, 0.1, 0.08},
                                   {13.34, 0.05, 0.04}};
      return Struck(inst, note, out, kBell, 5, 0.3);
    }
    case Voice::Marimba: {
      constexpr Partial kBar[] = {{1, 1, 1}, {3.93, 0.22, 0.12}, {9.16, 0.06, 0.05}};
      return Struck(inst, note, out, kBar, 3, 0.5);
    }
    case Voice::Organ:
      return Organ(inst, note, out);
    case Voice::SynthBass:
      return SynthBass(inst, note, out);
    case Voice::Choir:
      return Choir(inst, note, out);
    default:
      return Drum(inst, note, out);
  }
}

}  // namespace music
