// The sound layer on OpenAL Soft's loopback device: real mixing into a buffer,
// so what is heard can be measured.
#include "runtime/audio/audio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <set>

#include "harness/harness.h"
#include "runtime/log.h"

namespace {

constexpr int kRate = 44100;

std::vector<int16_t> Sine(double hz, double seconds, double amp = 0.4) {
  std::vector<int16_t> s(static_cast<size_t>(seconds * kRate));
  for (size_t i = 0; i < s.size(); ++i)
    s[i] = static_cast<int16_t>(amp * 32767 * std::sin(2 * M_PI * hz * i / kRate));
  return s;
}

double Rms(const std::vector<float>& v) {
  double sum = 0;
  for (size_t i = 0; i < v.size(); i += 2) sum += v[i] * v[i];  // left channel
  return std::sqrt(sum / (v.size() / 2.0));
}

// Upward zero crossings of the left channel per second.
double Frequency(const std::vector<float>& v) {
  int crossings = 0;
  for (size_t i = 2; i < v.size(); i += 2) crossings += (v[i - 2] < 0 && v[i] >= 0) ? 1 : 0;
  return crossings / (v.size() / 2.0 / kRate);
}

class AudioLayer : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(audio.OpenLoopback(kRate));
    tone = audio.LoadPcm("tone", Sine(441, 1.0), kRate, 1);
    blip = audio.LoadPcm("blip", Sine(882, 0.1), kRate, 1);
    ASSERT_NE(tone, rt::kNoSound);
    ASSERT_NE(blip, rt::kNoSound);
  }
  std::vector<float> Mix(double seconds) {
    return audio.RenderLoopback(static_cast<int>(seconds * kRate));
  }
  testing_support::Harness h;
  rt::AudioSystem audio;
  rt::SoundId tone = rt::kNoSound, blip = rt::kNoSound;
};

TEST_F(AudioLayer, PlayedSoundProducesSamplesAndGainScalesThem) {
  EXPECT_LT(Rms(Mix(0.05)), 1e-6);  // nothing plays yet
  const rt::SoundHandle a = audio.Play(tone, 1, false);
  ASSERT_NE(a, rt::kNoHandle);
  Mix(0.02);  // past any start-up ramp
  const double full = Rms(Mix(0.1));
  EXPECT_GT(full, 0.05);
  audio.SetGain(a, 0.5);
  Mix(0.02);
  const double half = Rms(Mix(0.1));
  EXPECT_NEAR(half / full, 0.5, 0.05);
  EXPECT_DOUBLE_EQ(audio.Gain(a), 0.5);
  // A handle of -1 is ignored.
  audio.SetGain(rt::kNoHandle, 0);
  audio.SetPitch(rt::kNoHandle, 2);
  EXPECT_TRUE(audio.IsPlaying(a));
}

TEST_F(AudioLayer, PitchChangesTheFrequency) {
  const rt::SoundHandle a = audio.Play(tone, 1, true);
  Mix(0.02);
  const double base = Frequency(Mix(0.2));
  EXPECT_NEAR(base, 441, 15);
  audio.SetPitch(a, 2.0);
  Mix(0.02);
  EXPECT_NEAR(Frequency(Mix(0.2)), 882, 25);
  audio.SetPitch(a, 0.5);
  Mix(0.02);
  EXPECT_NEAR(Frequency(Mix(0.2)), 220.5, 15);
}

TEST_F(AudioLayer, LoopingKeepsPlayingAndAOneShotEnds) {
  const rt::SoundHandle loop = audio.Play(blip, 1, true);
  const rt::SoundHandle once = audio.Play(blip, 1, false);
  Mix(0.3);  // three times the sound's length
  EXPECT_TRUE(audio.IsPlaying(loop));
  EXPECT_FALSE(audio.IsPlaying(once));
  EXPECT_GT(Rms(Mix(0.05)), 0.05);
  audio.Stop(loop);
  EXPECT_FALSE(audio.IsPlaying(loop));
  Mix(0.02);
  EXPECT_LT(Rms(Mix(0.05)), 1e-4);
}

TEST_F(AudioLayer, PauseSilencesAndResumeContinues) {
  const rt::SoundHandle a = audio.Play(tone, 1, false);
  const rt::SoundHandle b = audio.Play(blip, 1, true);
  Mix(0.02);
  audio.PauseSound(tone);
  audio.PauseSound(blip);
  Mix(0.02);
  EXPECT_LT(Rms(Mix(0.05)), 1e-4);
  EXPECT_TRUE(audio.IsPlaying(a));  // paused instances are still alive
  // A one-shot paused for longer than it lasts is still there afterwards.
  Mix(1.5);
  EXPECT_TRUE(audio.IsPlaying(a));
  audio.ResumeSound(tone);
  Mix(0.02);
  EXPECT_GT(Rms(Mix(0.05)), 0.05);
  EXPECT_TRUE(audio.IsSoundPlaying(blip));
  audio.PauseAll();
  Mix(0.02);
  EXPECT_LT(Rms(Mix(0.05)), 1e-4);
  audio.ResumeAll();
  Mix(0.02);
  EXPECT_GT(Rms(Mix(0.05)), 0.05);
  EXPECT_TRUE(audio.IsPlaying(b));
}

TEST_F(AudioLayer, StopOneSoundOrAll) {
  const rt::SoundHandle a1 = audio.Play(tone, 1, true);
  const rt::SoundHandle a2 = audio.Play(tone, 1, true);
  const rt::SoundHandle b = audio.Play(blip, 1, true);
  audio.StopSound(tone);
  EXPECT_FALSE(audio.IsPlaying(a1));
  EXPECT_FALSE(audio.IsPlaying(a2));
  EXPECT_TRUE(audio.IsPlaying(b));
  audio.StopAll();
  EXPECT_FALSE(audio.IsPlaying(b));
  EXPECT_EQ(audio.LiveCount(), 0);
  Mix(0.02);
  EXPECT_LT(Rms(Mix(0.05)), 1e-4);
}

TEST_F(AudioLayer, FullPoolEvictsByPriorityAndHandlesAreNeverReused) {
  std::set<rt::SoundHandle> seen;
  std::vector<rt::SoundHandle> hs;
  // 199 at priority 1, then one at priority 0 (the newest, but least important).
  for (int i = 0; i < rt::AudioSystem::kMaxSources - 1; ++i)
    hs.push_back(audio.Play(tone, 1, true));
  const rt::SoundHandle music = audio.Play(tone, 0, true);
  for (auto x : hs) seen.insert(x);
  seen.insert(music);
  ASSERT_EQ(seen.size(), 200u);
  EXPECT_EQ(audio.LiveCount(), 200);
  EXPECT_EQ(seen.count(rt::kNoHandle), 0u);

  // Equal or lower priority than the least important sound: refused.
  EXPECT_EQ(audio.Play(tone, 0, false), rt::kNoHandle);
  // Higher: takes the priority-0 sound although it is the newest.
  const rt::SoundHandle p1 = audio.Play(tone, 1, false);
  ASSERT_NE(p1, rt::kNoHandle);
  EXPECT_FALSE(audio.IsPlaying(music));
  // Now every sound is priority 1: another priority 1 is refused; priority 2
  // takes the oldest one.
  EXPECT_EQ(audio.Play(tone, 1, false), rt::kNoHandle);
  const rt::SoundHandle p2 = audio.Play(tone, 2, false);
  ASSERT_NE(p2, rt::kNoHandle);
  EXPECT_FALSE(audio.IsPlaying(hs[0]));
  EXPECT_TRUE(audio.IsPlaying(hs[1]));
  EXPECT_EQ(audio.LiveCount(), 200);
  EXPECT_TRUE(seen.insert(p1).second);
  EXPECT_TRUE(seen.insert(p2).second);

  // Handles stay unique after everything has stopped and sources are reused.
  audio.StopAll();
  for (int i = 0; i < 50; ++i) EXPECT_TRUE(seen.insert(audio.Play(blip, 1, false)).second);
  // A dead handle stays dead: gain on it changes nothing.
  audio.SetGain(hs[0], 0.3);
  EXPECT_EQ(audio.Gain(hs[0]), -1);
}

TEST_F(AudioLayer, LoadsWavFilesAndRefusesBadOnesWithOneLine) {
  // A 16-bit mono WAV of 100 samples.
  std::string wav = "RIFF____WAVEfmt ";
  auto u32 = [](uint32_t v) {
    return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
  };
  auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
  wav += u32(16) + u16(1) + u16(1) + u32(22050) + u32(44100) + u16(2) + u16(16);
  wav += "data" + u32(200) + std::string(200, '\x10');
  h.WriteDataFile("sound/ok.wav", wav);
  h.WriteDataFile("sound/bad.wav", "RIFF nonsense");
  audio.SetSoundDir(h.data_dir() + "/sound");

  const rt::SoundId ok = audio.Load("ok.wav");
  ASSERT_NE(ok, rt::kNoSound);
  EXPECT_NEAR(audio.Length(ok), 100.0 / 22050, 1e-9);
  EXPECT_EQ(audio.Load("ok.wav"), ok);  // loaded once

  rt::LogCaptureClear();
  EXPECT_EQ(audio.Load("bad.wav"), rt::kNoSound);
  EXPECT_EQ(audio.Load("bad.wav"), rt::kNoSound);
  EXPECT_EQ(audio.Load("missing.wav"), rt::kNoSound);
  EXPECT_EQ(audio.Load("../escape.wav"), rt::kNoSound);
  int lines = 0;
  for (const auto& l : h.Log()) lines += l.rfind("audio: cannot load sound", 0) == 0 ? 1 : 0;
  EXPECT_EQ(lines, 3);
  EXPECT_EQ(audio.Play(rt::kNoSound, 1, false), rt::kNoHandle);
}

TEST(AudioClosed, AClosedLayerPlaysNothing) {
  rt::AudioSystem audio;
  EXPECT_FALSE(audio.IsOpen());
  EXPECT_EQ(audio.LoadPcm("x", Sine(440, 0.1), kRate, 1), rt::kNoSound);
  EXPECT_EQ(audio.Play(0, 1, false), rt::kNoHandle);
  EXPECT_FALSE(audio.IsPlaying(1));
  audio.StopAll();
  audio.PauseAll();
  EXPECT_EQ(audio.RenderLoopback(10).size(), 20u);
}

}  // namespace

namespace {

// Opens the game's device the way start-up does, in a fresh process (the
// library picks its backend once per process): a real device, or the null
// device with exactly one log line; either way sounds play and end.
void OpenLikeTheGame() {
  rt::LogToStderr(false);
  rt::LogCaptureStart();
  rt::AudioSystem audio;
  if (!audio.OpenDevice()) std::exit(1);
  int lines = 0;
  for (const auto& l : rt::LogCaptured()) lines += l.rfind("audio:", 0) == 0 ? 1 : 0;
  if (audio.Device() == rt::AudioDevice::Null && lines != 1) std::exit(2);
  if (audio.Device() == rt::AudioDevice::Real && lines != 0) std::exit(3);
  const rt::SoundHandle h = audio.Play(audio.LoadPcm("t", Sine(440, 0.05), kRate, 1), 1, false);
  if (h == rt::kNoHandle || !audio.IsPlaying(h)) std::exit(4);
  audio.Close();
  std::exit(0);
}

TEST(AudioDeviceDeathTest, TheGameOpensARealOrTheNullDevice) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(OpenLikeTheGame(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
