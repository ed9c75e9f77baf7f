// The music tracks the build composed, and how the sound layer streams them:
// each decodes as a stereo track of real length at a healthy level, loops
// without a click, and plays through OpenAL from a few queued buffers however
// long it runs. Damaged or missing files stay silent with one log line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "harness/harness.h"
#include "runtime/audio/audio.h"
#include "runtime/audio/ogg_stream.h"
#include "runtime/files/files.h"
#include "runtime/log.h"

namespace {

constexpr int kTracks[] = {2, 4, 5, 7, 9, 10, 11, 12};
constexpr int kPlaysOnce = 4;  // game over

std::string TrackName(int track) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "Music_%02d.ogg", track);
  return buf;
}

std::string SoundDir() { return std::string(VELMORA_DATA_DIR) + "/sound"; }
std::string TrackPath(int track) { return SoundDir() + "/" + TrackName(track); }

std::vector<uint8_t> Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string AsString(const std::vector<uint8_t>& b) { return {b.begin(), b.end()}; }

double Db(double power) { return 10 * std::log10(std::max(power, 1e-20)); }

std::vector<int16_t> ReadFrames(rt::OggStream& s, int frames, bool loop) {
  std::vector<int16_t> out(static_cast<size_t>(frames) * s.Channels());
  out.resize(static_cast<size_t>(s.Read(out.data(), frames, loop)) * s.Channels());
  return out;
}

// The largest step between neighbouring samples of one channel.
int MaxStep(const std::vector<int16_t>& v, size_t from, size_t to, int ch) {
  int m = 0;
  for (size_t i = std::max<size_t>(from, 1); i < to; ++i)
    m = std::max(m, std::abs(v[2 * i + ch] - v[2 * (i - 1) + ch]));
  return m;
}

TEST(MusicTracks, DecodeAsStereoTracksOfRealLengthAtAHealthyLevel) {
  for (int track : kTracks) {
    SCOPED_TRACE(TrackName(track));
    auto s = rt::OggStream::Open(TrackPath(track));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Channels(), 2);
    EXPECT_EQ(s->Rate(), 44100);
    const double seconds = static_cast<double>(s->Frames()) / s->Rate();
    EXPECT_GE(seconds, 60);
    EXPECT_LE(seconds, 120);
    if (track == kPlaysOnce) {
      EXPECT_EQ(s->LoopStart(), 0);
    } else {
      // An intro played once, then a loop of most of the track to its end.
      EXPECT_GT(s->LoopStart(), 0);
      EXPECT_EQ(s->LoopEnd(), s->Frames());
      EXPECT_GE(s->LoopEnd() - s->LoopStart(), s->Frames() * 2 / 3);
    }
    EXPECT_FALSE(s->BadLoopPoint());

    // One pass in pieces: levels, stereo, the spread of the spectrum (one-pole
    // splits at about 200 Hz and 3 kHz) and the quietest second of the loop.
    double peak = 0, sum = 0, mid = 0, side = 0, low = 0, high = 0;
    double lp = 0, hp_prev = 0, hp = 0;
    const double a_low = std::exp(-2 * M_PI * 200 / 44100.0);
    const double a_high = std::exp(-2 * M_PI * 3000 / 44100.0);
    double second = 0, quietest = 1;
    int64_t at = 0;
    const int64_t quiet_from = s->LoopStart() + 44100, quiet_to = s->Frames() * 9 / 10;
    std::vector<int16_t> last;
    for (;;) {
      const std::vector<int16_t> v = ReadFrames(*s, 4096, false);
      if (v.empty()) break;
      for (size_t i = 0; i < v.size(); i += 2, ++at) {
        const double l = v[i] / 32768.0, r = v[i + 1] / 32768.0;
        const double m = 0.5 * (l + r), d = 0.5 * (l - r);
        peak = std::max({peak, std::fabs(l), std::fabs(r)});
        sum += 0.5 * (l * l + r * r);
        mid += m * m;
        side += d * d;
        lp = a_low * lp + (1 - a_low) * m;
        low += lp * lp;
        hp = a_high * (hp + m - hp_prev);
        hp_prev = m;
        high += hp * hp;
        second += m * m + d * d;
        if ((at + 1) % 44100 == 0) {
          if (at > quiet_from && at < quiet_to) quietest = std::min(quietest, second / 44100);
          second = 0;
        }
      }
      last = v;
    }
    EXPECT_FALSE(s->Damaged());
    EXPECT_EQ(at, s->Frames());
    EXPECT_LT(peak, 0.99);  // never clipped
    const double rms_db = Db(sum / static_cast<double>(at));
    EXPECT_GT(rms_db, -24);
    EXPECT_LT(rms_db, -12);
    const double width_db = Db(side) - Db(mid);
    EXPECT_GT(width_db, -22);    // stereo, not mono
    EXPECT_LT(width_db, -3);     // and not out of phase
    EXPECT_GT(low / mid, 0.15);  // a bass
    EXPECT_LT(low / mid, 0.85);
    EXPECT_GT(high / mid, 0.005);  // and something bright on top
    EXPECT_GT(Db(quietest), -40);  // no drop-outs inside the loop
    if (track == kPlaysOnce) {
      double tail = 0;
      for (int16_t x : last) tail = std::max(tail, std::fabs(x / 32768.0));
      EXPECT_LT(tail, 0.01);  // ends in silence
    }
  }
}

TEST(MusicTracks, TheLoopJoinsWithoutAClick) {
  constexpr int kSpan = 4096;
  for (int track : kTracks) {
    if (track == kPlaysOnce) continue;
    SCOPED_TRACE(TrackName(track));
    auto join = rt::OggStream::Open(TrackPath(track));
    auto straight = rt::OggStream::Open(TrackPath(track));
    ASSERT_NE(join, nullptr);
    ASSERT_NE(straight, nullptr);
    // Across the loop end with looping on, and straight through the frames
    // around the loop start.
    ASSERT_TRUE(join->Seek(join->LoopEnd() - kSpan));
    const std::vector<int16_t> j = ReadFrames(*join, 2 * kSpan, true);
    ASSERT_TRUE(straight->Seek(straight->LoopStart() - kSpan));
    const std::vector<int16_t> s = ReadFrames(*straight, 2 * kSpan, false);
    ASSERT_EQ(j.size(), 2u * 2 * kSpan);
    ASSERT_EQ(s.size(), 2u * 2 * kSpan);
    EXPECT_EQ(join->Position(), join->LoopStart() + kSpan);
    for (int ch = 0; ch < 2; ++ch) {
      // After the join the loop start plays, sample for sample ...
      int after = 0;
      for (size_t i = kSpan; i < 2 * kSpan; ++i)
        after = std::max(after, std::abs(j[2 * i + ch] - s[2 * i + ch]));
      EXPECT_LE(after, 2);
      // ... and the frame before the join is the one before the loop start,
      // so the step across it is an ordinary one.
      EXPECT_LE(std::abs(j[2 * (kSpan - 1) + ch] - s[2 * (kSpan - 1) + ch]), 2);
      EXPECT_LE(MaxStep(j, kSpan - 64, kSpan + 64, ch), MaxStep(s, 0, 2 * kSpan, ch) + 4);
    }
  }
}

class MusicStream : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(audio.OpenLoopback(44100));
    audio.SetSoundDir(SoundDir());
  }
  static double Rms(const std::vector<float>& v) {
    double sum = 0;
    for (float x : v) sum += x * x;
    return std::sqrt(sum / std::max<size_t>(1, v.size()));
  }
  int LogLines(const std::string& start) const {
    int n = 0;
    for (const auto& l : h.Log()) n += l.rfind(start, 0) == 0 ? 1 : 0;
    return n;
  }
  testing_support::Harness h;
  rt::AudioSystem audio;
};

TEST_F(MusicStream, PlaysThroughItsLoopFromAFewBuffers) {
  const rt::SoundId tally = audio.Load(TrackName(10));
  ASSERT_NE(tally, rt::kNoSound);
  auto file = rt::OggStream::Open(TrackPath(10));
  ASSERT_NE(file, nullptr);
  EXPECT_NEAR(audio.Length(tally), static_cast<double>(file->Frames()) / 44100, 1e-6);
  EXPECT_EQ(audio.StreamBytes(), 0u);

  const rt::SoundHandle h1 = audio.Play(tally, 0, true);
  ASSERT_NE(h1, rt::kNoHandle);
  // Through the loop point and on for three seconds, a tenth of a second at
  // a time: it never falls silent, and what it holds stays the same small size.
  const int64_t total = file->LoopEnd() + 3 * 44100;
  const size_t whole = static_cast<size_t>(file->Frames()) * 2 * sizeof(int16_t);
  const size_t held = audio.StreamBytes();
  EXPECT_GT(held, 0u);
  EXPECT_LT(held, 640u * 1024);
  EXPECT_LT(held * 20, whole);
  double quietest = 1;
  std::vector<float> around_loop;
  for (int64_t at = 0; at < total; at += 4410) {
    const std::vector<float> out = audio.RenderLoopback(4410);
    quietest = std::min(quietest, Rms(out));
    EXPECT_EQ(audio.StreamBytes(), held) << at;
    if (std::llabs(at - file->LoopEnd()) < 4410 * 2)
      around_loop.insert(around_loop.end(), out.begin(), out.end());
  }
  EXPECT_TRUE(audio.IsPlaying(h1));
  EXPECT_GT(quietest, 1e-3);
  // No click where the loop joins: no step in the mix around it stands out.
  double step = 0, steps = 0;
  for (size_t i = 2; i < around_loop.size(); ++i) {
    const double d = std::fabs(around_loop[i] - around_loop[i - 2]);
    step = std::max(step, d);
    steps += d;
  }
  EXPECT_LT(step, 20 * steps / static_cast<double>(around_loop.size()));

  audio.Stop(h1);
  EXPECT_FALSE(audio.IsPlaying(h1));
  EXPECT_EQ(audio.StreamBytes(), 0u);
  EXPECT_LT(Rms(audio.RenderLoopback(4410)), 1e-6);
}

TEST_F(MusicStream, PauseResumeGainAndTheEndOfATrackPlayedOnce) {
  const rt::SoundId theme = audio.Load(TrackName(11));
  const rt::SoundHandle m = audio.Play(theme, 0, true);
  ASSERT_NE(m, rt::kNoHandle);
  audio.RenderLoopback(44100 * 5);  // past the quiet intro
  const double playing = Rms(audio.RenderLoopback(22050));
  EXPECT_GT(playing, 1e-2);

  audio.PauseSound(theme);
  audio.RenderLoopback(2048);
  EXPECT_LT(Rms(audio.RenderLoopback(44100)), 1e-6);
  EXPECT_TRUE(audio.IsPlaying(m));
  audio.ResumeSound(theme);
  audio.RenderLoopback(2048);
  EXPECT_GT(Rms(audio.RenderLoopback(22050)), 1e-2);

  audio.PauseAll();
  audio.RenderLoopback(2048);
  EXPECT_LT(Rms(audio.RenderLoopback(22050)), 1e-6);
  audio.ResumeAll();
  audio.SetGain(m, 0.5);
  EXPECT_DOUBLE_EQ(audio.Gain(m), 0.5);
  audio.StopSound(theme);
  EXPECT_FALSE(audio.IsPlaying(m));

  // The game-over tune plays once and then its stream is gone.
  const rt::SoundId over = audio.Load(TrackName(kPlaysOnce));
  const rt::SoundHandle o = audio.Play(over, 0, false);
  ASSERT_NE(o, rt::kNoHandle);
  audio.RenderLoopback(static_cast<int>((audio.Length(over) + 1) * 44100));
  EXPECT_FALSE(audio.IsPlaying(o));
  EXPECT_EQ(audio.StreamBytes(), 0u);
  EXPECT_EQ(audio.LiveCount(), 0);
}

TEST_F(MusicStream, DamagedOrMissingMusicIsSilentWithOneLine) {
  const std::vector<uint8_t> good = Bytes(TrackPath(11));
  ASSERT_GT(good.size(), 100000u);
  // Garbage, a file cut short and a file with a damaged stretch in its first
  // seconds.
  h.WriteDataFile("sound/garbage.ogg", std::string(5000, 'x'));
  h.WriteDataFile("sound/short.ogg", AsString({good.begin(), good.begin() + 60000}));
  std::vector<uint8_t> hurt = good;
  for (size_t i = 40000; i < 48000; ++i) hurt[i] = static_cast<uint8_t>(i * 7);
  h.WriteDataFile("sound/hurt.ogg", AsString(hurt));
  audio.SetSoundDir(h.data_dir() + "/sound");

  rt::LogCaptureClear();
  EXPECT_EQ(audio.Load("missing.ogg"), rt::kNoSound);
  EXPECT_EQ(audio.Load("missing.ogg"), rt::kNoSound);
  EXPECT_EQ(audio.Load("garbage.ogg"), rt::kNoSound);
  EXPECT_EQ(audio.Play(audio.Load("garbage.ogg"), 0, true), rt::kNoHandle);
  EXPECT_EQ(LogLines("audio: cannot load sound"), 2);

  // A file cut short plays what it has: its loop point now lies outside it,
  // so it loops whole, said once.
  rt::LogCaptureClear();
  const rt::SoundId cut = audio.Load("short.ogg");
  ASSERT_NE(cut, rt::kNoSound);
  EXPECT_EQ(LogLines("audio: music short.ogg names a loop point outside it"), 1);
  const rt::SoundHandle c = audio.Play(cut, 0, true);
  EXPECT_GT(Rms(audio.RenderLoopback(static_cast<int>(audio.Length(cut) * 44100 * 3))), 1e-4);
  EXPECT_TRUE(audio.IsPlaying(c));
  audio.Stop(c);

  // Damage inside the data: it plays up to there, says so once, and then
  // stops and stays silent.
  rt::LogCaptureClear();
  const rt::SoundId hurt_id = audio.Load("hurt.ogg");
  ASSERT_NE(hurt_id, rt::kNoSound);
  const rt::SoundHandle d = audio.Play(hurt_id, 0, true);
  ASSERT_NE(d, rt::kNoHandle);
  audio.RenderLoopback(44100 * 8);
  EXPECT_EQ(LogLines("audio: music hurt.ogg is damaged"), 1);
  EXPECT_FALSE(audio.IsPlaying(d));
  EXPECT_LT(Rms(audio.RenderLoopback(4410)), 1e-6);
  EXPECT_EQ(audio.StreamBytes(), 0u);

  // The decoder alone, on every cut of a real file: it never reads past what
  // is there, and a read after damage gives nothing.
  for (size_t cut_at : {size_t{0}, size_t{1}, size_t{28}, size_t{3000}, size_t{4500}, size_t{20000},
                        good.size() / 2}) {
    auto s = rt::OggStream::OpenMemory({good.begin(), good.begin() + static_cast<long>(cut_at)});
    if (!s) continue;
    std::vector<int16_t> buf(8192 * 2);
    int64_t got = 0;
    for (int n; (n = s->Read(buf.data(), 8192, false)) > 0;) got += n;
    EXPECT_LE(got, s->Frames()) << cut_at;
    if (s->Damaged()) {
      EXPECT_EQ(s->Read(buf.data(), 8192, true), 0) << cut_at;
    }
  }
}

}  // namespace

namespace {

// The game's own device (a real one, or OpenAL Soft's null device when there
// is none), in a fresh process as the library picks its backend once: music
// streams as steps call Update, pauses and stops.
void StreamOnTheGamesDevice() {
  rt::LogToStderr(false);
  rt::AudioSystem audio;
  if (!audio.OpenDevice()) std::exit(1);
  audio.SetSoundDir(SoundDir());
  const rt::SoundHandle m = audio.Play(audio.Load(TrackName(12)), 0, true);
  if (m == rt::kNoHandle) std::exit(2);
  const size_t held = audio.StreamBytes();
  for (int step = 0; step < 60; ++step) {  // a second of steps
    audio.Update();
    if (!audio.IsPlaying(m)) std::exit(3);
    if (audio.StreamBytes() != held) std::exit(4);
    usleep(16667);
  }
  audio.PauseAll();
  for (int step = 0; step < 10; ++step) audio.Update();
  if (!audio.IsPlaying(m)) std::exit(5);
  audio.ResumeAll();
  audio.Stop(m);
  if (audio.IsPlaying(m) || audio.StreamBytes() != 0) std::exit(6);
  audio.Close();
  std::exit(0);
}

TEST(MusicDeviceDeathTest, StreamsOnTheGamesDevice) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(StreamOnTheGamesDevice(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
