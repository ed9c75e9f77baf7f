// Sound effects by number and the music channel, played on the loopback
// device with the synthesised sounds of the data folder.
#include "state/audio.h"

#include <cmath>

#include <gtest/gtest.h>

#include "harness/harness.h"
#include "runtime/audio/audio.h"
#include "runtime/clock.h"

namespace {

class SfxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(rt::Audio().OpenLoopback());
    rt::Audio().SetSoundDir(std::string(VELMORA_DATA_DIR) + "/sound");
    h.clock().Advance(1000000);  // past the gate's start
  }
  // The audio device is reached through a global, so it outlives the fixture and has to be closed
  // before the next test opens it again.
  void TearDown() override { rt::Audio().Close(); }
  void Wait(int64_t us) { h.clock().Advance(us); }
  // The tests compare this id with what SoundOf reports, so they count on a file that is loaded
  // again giving the same id.
  rt::SoundId Sound(const std::string& name) { return rt::Audio().Load(name + ".wav"); }
  rt::SoundId Track(int track) { return rt::Audio().Load(MusicTrackFile(track)); }
  // A handle number taken now; the next one tells whether anything started
  // in between.
  rt::SoundHandle Mark() {
    // Goes straight to the audio device, so neither the spacing gate nor the switches can refuse
    // it. Each start takes the next handle number, this one included: two marks in a row differ by
    // 1, and by 2 if one sound started between them. Stopping it at once keeps it out of
    // LiveCount.
    const rt::SoundHandle m = rt::Audio().Play(Sound("SFX_Ball"), 2, false);
    rt::Audio().Stop(m);
    return m;
  }

  testing_support::Harness h;
};

TEST_F(SfxTest, EveryIdAndVariantAndTrackHasASynthesisedSound) {
  for (int skin : {0, 1}) {
    G().PlayerSkin = skin;
    for (int id = 0; id < Sfx::kCount; ++id) {
      // A ding has four variants that come in turn, so four plays reach them all. The drip is
      // picked at random, so six plays may still miss one; the list of names below loads both
      // directly.
      for (int turn = 0; turn < (id == Sfx::Ding ? 4 : id == Sfx::Drip ? 6 : 1); ++turn) {
        Wait(40000);
        const Handle s = PlaySFX(id);
        EXPECT_NE(s, -1) << "id " << id;
        rt::Audio().Stop(s);
      }
    }
  }
  for (const char* name : {"SFX_FemaleHurt", "SFX_FemaleExit", "SFX_FemaleHurtFireball",
                           "SFX_Drip0", "SFX_Drip1", "SFX_DING4"})
    EXPECT_NE(Sound(name), rt::kNoSound) << name;
  for (int track : {2, 4, 5, 7, 9, 10, 11, 12}) EXPECT_NE(Track(track), rt::kNoSound) << track;
}

// The call at 39999 us is refused and the one at 40000 us succeeds, so a refused call must not
// stamp the gate. If it did, the last call would come only 1 us after the stamp. The ball follows
// the same pattern with 80000 us.
TEST_F(SfxTest, SpacingGateIsPerIdAndLongerForTheBall) {
  ASSERT_NE(PlaySFX(Sfx::Chomp), -1);
  Wait(39999);
  EXPECT_EQ(PlaySFX(Sfx::Chomp), -1);
  EXPECT_NE(PlaySFX(Sfx::Coin), -1);  // other ids are not blocked
  Wait(1);
  EXPECT_NE(PlaySFX(Sfx::Chomp), -1);  // exactly 40000 us later

  ASSERT_NE(PlaySFX(Sfx::Ball), -1);
  Wait(79999);
  EXPECT_EQ(PlaySFX(Sfx::Ball), -1);
  Wait(1);
  EXPECT_NE(PlaySFX(Sfx::Ball), -1);

  // An id without a sound still stamps its gate.
  const double now = static_cast<double>(rt::GetClock().Micros());
  // kCount is one past the last sound, so the call returns -1, but SoundEffectsGate has a slot for
  // it and still receives the current time.
  EXPECT_EQ(PlaySFX(Sfx::kCount), -1);
  EXPECT_EQ(G().SoundEffectsGate[Sfx::kCount], now);
}

// Does not use SfxTest, whose SetUp moves the clock past this stretch. The gates start at 0, so a
// call is refused until the clock reaches 40000 us, even for a sound that has never played.
TEST(SfxGateStart, TheFirst40msOfARunAreSilent) {
  testing_support::Harness h;
  ASSERT_TRUE(rt::Audio().OpenLoopback());
  rt::Audio().SetSoundDir(std::string(VELMORA_DATA_DIR) + "/sound");
  EXPECT_EQ(PlaySFX(Sfx::PlayerJump), -1);
  h.clock().Advance(39999);
  EXPECT_EQ(PlaySFX(Sfx::PlayerJump), -1);
  h.clock().Advance(1);
  EXPECT_NE(PlaySFX(Sfx::PlayerJump), -1);
  rt::Audio().Close();
}

TEST_F(SfxTest, SwitchesSilenceEffectsWithoutTouchingTheGate) {
  // Held in a local because ResetGlobalState below wipes the global state; the loop itself must
  // survive both the reset and the switches.
  const Handle loop = PlaySFX(Sfx::BoulderRoll);
  ASSERT_NE(loop, -1);
  struct Case {
    double GlobalState::*field;
    double value;
  };
  for (const Case c : {Case{&GlobalState::AudioOnOff, 0}, Case{&GlobalState::aSFX, 0},
                       Case{&GlobalState::DoNotRegenerate, 1}}) {
    // Puts the other switches back, so that each case tests one switch alone, and returns the gate
    // to 0 for the check below.
    ResetGlobalState();
    G().*c.field = c.value;
    Wait(50000);
    EXPECT_EQ(PlaySFX(Sfx::PlayerJump), -1);
    // Still 0 although the clock is far past it: a call silenced by a switch returns before it
    // stamps the gate.
    EXPECT_EQ(G().SoundEffectsGate[Sfx::PlayerJump], 0);
  }
  // Loops already running go on.
  EXPECT_TRUE(rt::Audio().IsPlaying(loop));
}

TEST_F(SfxTest, SkinOneHasTheFemaleVoice) {
  struct Case {
    int id;
    const char* other;
    const char* female;
  };
  for (const Case c :
       {Case{Sfx::PlayerHurt, "SFX_WOBBLECHOPS", "SFX_FemaleHurt"},
        Case{Sfx::Yeehaw, "SFX_Yeehaw", "SFX_FemaleExit"},
        Case{Sfx::PlayerHitByFireball, "SFX_PlayerHitByFireball", "SFX_FemaleHurtFireball"}}) {
    // Goes past skin 1 on both sides to show that only the exact value 1 selects the female sounds
    // and that other skins share the default.
    for (int skin = 0; skin < 8; ++skin) {
      G().PlayerSkin = skin;
      Wait(40000);
      EXPECT_EQ(rt::Audio().SoundOf(PlaySFX(c.id)), Sound(skin == 1 ? c.female : c.other))
          << c.id << " skin " << skin;
    }
  }
}

TEST_F(SfxTest, DingsCycleAndARefusedCallDoesNotAdvance) {
  const char* expected[] = {"SFX_DING1", "SFX_DING2", "SFX_DING3", "SFX_DING4", "SFX_DING1"};
  for (const char* name : expected) {
    Wait(40000);
    EXPECT_EQ(rt::Audio().SoundOf(PlaySFX(Sfx::Ding)), Sound(name));
    // If this refused call moved the cycle on, the next round would hear SFX_DING3 where SFX_DING2
    // is expected.
    EXPECT_EQ(PlaySFX(Sfx::Ding), -1);  // refused by the gate
  }
  // Five plays give 1, 2, 3, 4, 1, so the field holds the number of the ding played last.
  EXPECT_EQ(G().DingSound, 1);
}

TEST_F(SfxTest, DripsPickEitherSound) {
  int first = 0, second = 0;
  for (int i = 0; i < 40; ++i) {
    Wait(40000);
    const rt::SoundId s = rt::Audio().SoundOf(PlaySFX(Sfx::Drip));
    first += s == Sound("SFX_Drip0");
    second += s == Sound("SFX_Drip1");
  }
  EXPECT_EQ(first + second, 40);
  // With an even choice, the chance that either count is 5 or less in 40 plays is about one in a
  // million, so this fails only when the choice is badly skewed.
  EXPECT_GT(first, 5);
  EXPECT_GT(second, 5);
}

TEST_F(SfxTest, RowsSetGainPitchAndLooping) {
  Handle s = PlaySFX(Sfx::CoinBounce);
  EXPECT_DOUBLE_EQ(rt::Audio().Gain(s), 0.25);
  EXPECT_NEAR(rt::Audio().Pitch(s), 0.8, 1e-9);
  s = PlaySFX(Sfx::PlayerDead);
  EXPECT_NEAR(rt::Audio().Gain(s), 0.8, 1e-9);
  s = PlaySFX(Sfx::Footsteps);  // footsteps: a silent loop until the player sets it
  EXPECT_EQ(rt::Audio().Gain(s), 0);
  // Runs the mixer on for a while; the footsteps loop must stay alive at gain 0, since the player
  // raises its gain later through the same handle.
  rt::Audio().RenderLoopback(44100 * 2);
  EXPECT_TRUE(rt::Audio().IsPlaying(s));
  for (int i = 0; i < 20; ++i) {
    // 80000 us satisfies the ball's longer gate and the fireball's shorter one, so both can play
    // in each round. Twenty rounds sample the random pitch: the ball's lies from 0.75 up to just
    // under 1.417.
    Wait(80000);
    const double p = rt::Audio().Pitch(PlaySFX(Sfx::Ball));
    EXPECT_GE(p, 0.75);
    EXPECT_LT(p, 0.75 + 10.0 / 15);
    const double f = rt::Audio().Pitch(PlaySFX(Sfx::Fireball));
    EXPECT_GT(f, 0.9);
    EXPECT_LE(f, 1.0);
  }
}

// The view spans x 100 to 740 and y 50 to 410. Points exactly on an edge, such as x 100 or y 410,
// must stay silent, while 739.5 and 409.5 are just inside.
TEST_F(SfxTest, OnlyOnscreenNeedsThePointStrictlyInsideTheView) {
  rt::View& v = h.world().View0();
  v.x = 100;
  v.y = 50;
  v.w = 640;
  v.h = 360;
  struct Case {
    double x, y;
    bool plays;
  };
  int id = 0;
  for (const Case c : {Case{100, 200, false}, Case{740, 200, false}, Case{300, 50, false},
                       Case{300, 410, false}, Case{101, 51, true}, Case{739.5, 409.5, true}}) {
    PlaySFXOnlyOnscreen(c.x, c.y, id);
    // The gate tells whether the sound was played: it is stamped by a play and stays 0 otherwise.
    // Each point uses its own id, so an earlier stamp cannot hide or fake a result.
    EXPECT_EQ(G().SoundEffectsGate[static_cast<size_t>(id)] != 0, c.plays) << c.x << "," << c.y;
    ++id;
  }
}

TEST_F(SfxTest, ASameTuneNeverRestarts) {
  Audio_StartLevelMusic(TuneLevelStart);
  EXPECT_EQ(G().CurrentTune, 0);
  EXPECT_EQ(G().MyMusicChannel, 12);  // the football set
  EXPECT_TRUE(rt::Audio().IsSoundPlaying(Track(12)));
  rt::SoundHandle m = Mark();
  Audio_StartLevelMusic(TuneLevelStart);
  EXPECT_EQ(Mark(), m + 1);  // nothing started in between
  EXPECT_TRUE(h.Logged("Music start - 0"));

  // The exit opening only records its tune; the level track goes on, and a
  // later level-start request restarts it.
  Audio_StartLevelMusic(TuneExitOpened);
  EXPECT_EQ(G().CurrentTune, 2);
  EXPECT_EQ(G().MyMusicChannel, 12);
  EXPECT_TRUE(rt::Audio().IsSoundPlaying(Track(12)));
  m = Mark();
  Audio_StartLevelMusic(TuneLevelStart);
  EXPECT_EQ(Mark(), m + 2);  // one new music instance
  // The restart must stop the old instance of the track; both marks are already stopped, so only
  // the new music is live.
  EXPECT_EQ(rt::Audio().LiveCount(), 1);
}

TEST_F(SfxTest, TunesPlayTheirTracks) {
  struct Case {
    int tune;
    int track;
  };
  for (const Case c : {Case{TuneFrontEnd, 11}, Case{TuneMapScreen, 11}, Case{TuneLevelComplete, 10},
                       Case{TuneGameOver, 4}}) {
    Audio_StartLevelMusic(c.tune);
    EXPECT_EQ(G().MyMusicChannel, c.track) << c.tune;
    EXPECT_EQ(rt::Audio().LiveCount(), 1) << c.tune;  // one track at a time
    EXPECT_TRUE(rt::Audio().IsSoundPlaying(Track(c.track)));
  }
  // Front end to map screen restarts track 11 from its start.
  Audio_StartLevelMusic(TuneFrontEnd);
  // Both tunes use track 11, so the channel number cannot show a restart. The handle count can: a
  // difference of 2 means that one new instance was started.
  const rt::SoundHandle m = Mark();
  Audio_StartLevelMusic(TuneMapScreen);
  EXPECT_EQ(Mark(), m + 2);

  // Main set level music by goal kind.
  G().OXALUNE_DLC = 0;
  G().LevelToLoad = 3;
  for (const Case c : {Case{BombsLevel, 2}, Case{PlasmaLevel, 5}, Case{ChestsLevel, 7},
                       Case{GemsLevel, 11}, Case{ExitLevel, 9}, Case{CoinsLevel, 9}}) {
    G().LevelTypes[3] = c.tune;
    // Cleared before each request, because asking again for the tune already in CurrentTune would
    // be ignored and the track would not change.
    G().CurrentTune = -1;
    Audio_StartLevelMusic(TuneLevelStart);
    EXPECT_EQ(G().MyMusicChannel, c.track) << "level type " << c.tune;
  }
  // A level outside the goal table plays the track of any other kind.
  for (double level : {-1.0, 60.0, std::nan(""), 1e300}) {
    G().LevelToLoad = level;
    G().CurrentTune = -1;
    Audio_StartLevelMusic(TuneLevelStart);
    EXPECT_EQ(G().MyMusicChannel, 9) << level;
  }
  // A tune outside the table is only recorded.
  Audio_StartLevelMusic(9);
  EXPECT_EQ(G().CurrentTune, 9);
  // This 9 is the track left by the loop above, not the tune number just recorded; nothing new was
  // started.
  EXPECT_EQ(G().MyMusicChannel, 9);
}

TEST_F(SfxTest, MusicSwitchesAndStopAll) {
  Audio_StartLevelMusic(TuneFrontEnd);
  G().aMusic = 0;
  Audio_StartLevelMusic(TuneMapScreen);
  // With music switched off, a request leaves -2 in CurrentTune and starts nothing, while the
  // track that already plays goes on.
  EXPECT_EQ(G().CurrentTune, -2);
  EXPECT_EQ(G().MyMusicChannel, 11);  // what plays is not stopped here
  Audio_StartLevelMusic(TuneLevelStart);
  EXPECT_EQ(G().CurrentTune, -2);
  EXPECT_TRUE(rt::Audio().IsSoundPlaying(Track(11)));

  G().aMusic = 1;
  G().AudioOnOff = 0;
  Audio_StartLevelMusic(TuneLevelComplete);
  // AudioOnOff is tested before anything is recorded, so the -2 from the earlier request remains.
  // This differs from aMusic, which writes the marker.
  EXPECT_EQ(G().CurrentTune, -2);  // unchanged
  EXPECT_EQ(G().MyMusicChannel, 11);

  G().AudioOnOff = 1;
  PlaySFX(Sfx::BoulderRoll);
  // An arbitrary number, put there only to show that StopAllAudio resets the loop fields as well
  // as the music state.
  G().BoulderChannel = 7;
  StopAllAudio();
  EXPECT_EQ(rt::Audio().LiveCount(), 0);
  EXPECT_EQ(G().MyMusicChannel, -1);
  EXPECT_EQ(G().CurrentTune, -1);
  EXPECT_EQ(G().BoulderChannel, -1);

  // Pause and resume hold the channel.
  Audio_StartLevelMusic(TuneFrontEnd);
  wib_audio_pause_music();
  EXPECT_EQ(G().MyMusicChannel, 11);
  // Runs the mixer while the music is paused: the track must still count as playing and keep its
  // channel, so that resume has something to continue.
  rt::Audio().RenderLoopback(4410);
  EXPECT_TRUE(rt::Audio().IsSoundPlaying(Track(11)));
  wib_audio_resume_music();
  wib_audio_stop_music();
  EXPECT_FALSE(rt::Audio().IsSoundPlaying(Track(11)));
  EXPECT_EQ(G().MyMusicChannel, -1);
}

}  // namespace
