// The synthesised sounds of the data folder are what their names promise:
// measured from the WAV files the build wrote.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

#include "runtime/audio/audio.h"
#include "runtime/files/files.h"

namespace {

// Decodes each mono WAV into samples from -1 to just under 1 and judges it by measurement: RMS for
// loudness, upward zero crossings for pitch. Load fills a Clip, and the tests ask it about windows
// given in seconds, which At turns into sample indices. Several tests compare one part of a clip
// with another, so they hold whatever its overall level or pitch; the loudness test alone sets
// limits in decibels.
struct Clip {
  std::vector<double> s;
  int rate = 0;
  double Seconds() const { return static_cast<double>(s.size()) / rate; }
  // Clamped to the clip's end, so a window reaching past it is cut short: at 1000 samples a
  // second, a 0.2 s clip gives 200 for a time of 0.3.
  size_t At(double t) const { return std::min(s.size(), static_cast<size_t>(t * rate)); }
  double Rms(double t0, double t1) const {
    const size_t a = At(t0), b = At(t1);
    double sum = 0;
    for (size_t i = a; i < b; ++i) sum += s[i] * s[i];
    return b > a ? std::sqrt(sum / static_cast<double>(b - a)) : 0;
  }
  // The RMS of the loudest stretch of the given length (all of a shorter
  // clip): how loud the effect sounds.
  double LoudestRms(double window) const {
    const size_t n = std::min(s.size(), static_cast<size_t>(window * rate));
    double sum = 0, best = 0;
    for (size_t i = 0; i < s.size(); ++i) {
      sum += s[i] * s[i];
      // From sample n on, the one leaving the window is taken off, so sum covers the last n
      // squares. With n = 2 and squares 1, 4, 9 the sums are 1, 5, 13.
      if (i >= n) sum -= s[i - n] * s[i - n];
      best = std::max(best, sum);
    }
    return n > 0 ? std::sqrt(best / static_cast<double>(n)) : 0;
  }
  double Peak() const {
    double p = 0;
    for (double v : s) p = std::max(p, std::fabs(v));
    return p;
  }
  // Upward zero crossings per second: the pitch of a clean tone.
  double Crossings(double t0, double t1) const {
    const size_t a = At(t0), b = At(t1);
    int n = 0;
    // Touching zero counts once: -1, 0, 1 is one crossing. The loop starts at a + 1 because it
    // looks back one sample.
    for (size_t i = a + 1; i < b; ++i) n += (s[i - 1] < 0 && s[i] >= 0) ? 1 : 0;
    return n / std::max(t1 - t0, 1e-9);
  }
};

Clip Load(const std::string& file) {
  Clip c;
  const auto bytes = rt::ReadFileBytes(std::string(VELMORA_DATA_DIR) + "/sound/" + file);
  rt::PcmData pcm;
  if (!bytes || !rt::DecodeWav(*bytes, pcm) || pcm.channels != 1) {
    // ADD_FAILURE marks the test failed but lets it run on, so the caller gets an empty clip with
    // a rate of 0.
    ADD_FAILURE() << "cannot read " << file;
    return c;
  }
  c.rate = pcm.rate;
  for (int16_t v : pcm.samples) c.s.push_back(v / 32768.0);
  return c;
}

TEST(SynthesisedSounds, AJumpRises) {
  const Clip c = Load("SFX_PlayerJump.wav");
  const double len = c.Seconds();
  // A ratio, so the starting pitch is free: a jump that begins at 300 crossings a second must end
  // above 540.
  EXPECT_GT(c.Crossings(0.6 * len, len), 1.8 * c.Crossings(0, 0.3 * len));
}

TEST(SynthesisedSounds, ACoinRingsOnAHighNote) {
  const Clip c = Load("SFX_8BitCoin.wav");
  ASSERT_GT(c.Seconds(), 0.3);
  const double ring = c.Crossings(0.1, 0.3);
  EXPECT_GT(ring, 1000);
  EXPECT_LT(ring, 1600);
  EXPECT_GT(c.Rms(0.25, 0.3), 0.1 * c.Rms(0.08, 0.13));  // still ringing, not a click
  EXPECT_LT(c.Rms(0.35, 0.4), c.Rms(0.1, 0.15));         // and fading
}

TEST(SynthesisedSounds, ThudsAreLowAndShort) {
  for (const char* name : {"SFX_BIGTHUD.wav", "SFX_GroundThump.wav", "SFX_BoulderHit.wav"}) {
    const Clip c = Load(name);
    const double len = c.Seconds();
    EXPECT_LT(c.Crossings(0.02, 0.15), 300) << name;
    EXPECT_GT(c.Rms(0, 0.1), 3 * c.Rms(len - 0.1, len)) << name;
  }
}

TEST(SynthesisedSounds, TheGoalCheersLongAndLoud) {
  const Clip c = Load("SFX_GOAL.wav");
  EXPECT_GE(c.Seconds(), 2.0);
  const double peak = c.Rms(0.3, 0.8);
  for (double t = 0.3; t < 1.5; t += 0.25) EXPECT_GT(c.Rms(t, t + 0.25), 0.4 * peak) << t;
  EXPECT_GT(c.Crossings(0.3, 1.5), 400);  // a broad crowd, not one tone
}

TEST(SynthesisedSounds, LoopsJoinWithoutAClick) {
  for (const char* name :
       {"SFX_Footsteps.wav", "SFX_VORTEX_USED.wav", "SFX_BoulderRoll.wav", "SFX_Buzzsaw.wav",
        "SFX_TrainSound.wav", "SFX_Hornet.wav", "SFX_Watery.wav", "SFX_LiftLoop.wav",
        "SFX_PlasmaBall.wav", "SFX_Lava.wav", "SFX_Flames.wav", "SFX_Waterfall.wav"}) {
    const Clip c = Load(name);
    ASSERT_GT(c.s.size(), 1000u) << name;
    std::vector<double> steps;
    for (size_t i = 1; i < c.s.size(); ++i) steps.push_back(std::fabs(c.s[i] - c.s[i - 1]));
    std::sort(steps.begin(), steps.end());
    // The jump that 99.9% of neighbouring samples stay within. The size check above guarantees at
    // least 1000 steps; with exactly 1000 this is index 999, the largest.
    const double typical = steps[steps.size() * 999 / 1000];
    const double wrap = std::fabs(c.s.front() - c.s.back());
    EXPECT_LE(wrap, typical + 0.01) << name;
  }
}

// Every effect, whatever it is made of, comes out about -12 dBFS over its
// loudest 100 ms, with its peaks a decibel under full scale.
TEST(SynthesisedSounds, EveryEffectIsAsLoudAsTheRestAndNeverClips) {
  int files = 0;
  for (const auto& e :
       std::filesystem::directory_iterator(std::string(VELMORA_DATA_DIR) + "/sound")) {
    if (e.path().extension() != ".wav") continue;
    ++files;
    const Clip c = Load(e.path().filename().string());
    if (c.s.empty()) continue;
    // The floor keeps log10 away from zero, so silence reads as -180 dB and fails as too quiet. An
    // RMS of 0.25 is about -12 dB.
    const double loud_db = 20 * std::log10(std::max(c.LoudestRms(0.1), 1e-9));
    EXPECT_GE(loud_db, -15) << e.path().filename() << " is too quiet";
    EXPECT_LE(loud_db, -9) << e.path().filename() << " is too loud";
    EXPECT_LT(c.Peak(), 0.9) << e.path().filename() << " comes too near clipping";
  }
  EXPECT_GT(files, 0);
}

TEST(SynthesisedSounds, EverySoundIsItsOwn) {
  std::map<std::vector<double>, std::string> seen;
  for (const auto& e :
       std::filesystem::directory_iterator(std::string(VELMORA_DATA_DIR) + "/sound")) {
    if (e.path().extension() != ".wav") continue;
    const Clip c = Load(e.path().filename().string());
    EXPECT_GT(c.Rms(0, c.Seconds()), 0.01) << e.path();
    // Keyed by the samples themselves, so emplace refuses an identical clip and hands back the
    // earlier one, whose name goes into the message. The sample rate is not part of the key.
    const auto [it, fresh] = seen.emplace(c.s, e.path().filename().string());
    EXPECT_TRUE(fresh) << e.path() << " sounds the same as " << it->second;
  }
  EXPECT_GE(seen.size(), 64u);
}

}  // namespace
