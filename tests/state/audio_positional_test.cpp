// The ambient loops of a level, measured from a listener to sources of the
// followed kinds. The sources are the game's own kinds (real or stand-in),
// made by name; each gets a 32x32 box, so gaps are exact. No kind is
// registered here under a game's name, so no other test depends on whether
// this file ran first.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "harness/harness.h"
#include "runtime/audio/audio.h"
#include "runtime/core/world.h"
#include "state/audio.h"

namespace {

// Every kind an ambient loop follows.
constexpr const char* kFollowed[] = {"Enemy_RollingRock",
                                     "Enemy_LIttleRollingRock",
                                     "Enemy_BigBuzzUD",
                                     "Enemy_BigBuzzLR",
                                     "Enemy_BigBuzzSaw",
                                     "MOVING_PLATFORM_Truck",
                                     "MOVING_PLATFORM_CableCar",
                                     "Enemy_WaspSwarmer",
                                     "AudioEmitter_Water",
                                     "MOVING_PLATFORM_LiftCog",
                                     "Obj_PlasmaBall",
                                     "LAVA_EMITTER",
                                     "FLAME_EMITTER",
                                     "WATERFALL_EMITTER"};

class AudioListener : public rt::Kind<AudioListener> {
 public:
  static constexpr const char* kName = "AudioListener_Test";
  void Create() override { SetBox({0, 0, 32, 32}); }
  void Step() override { ProcessAudioPositional(); }
};

class PositionalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* kind : kFollowed)
      ASSERT_NE(rt::KindRegistry::Get().Find(kind), rt::kNoKind) << kind << " is not registered";
    ASSERT_TRUE(rt::Audio().OpenLoopback());
    rt::Audio().SetSoundDir(std::string(VELMORA_DATA_DIR) + "/sound");
    h.clock().Advance(1000000);
    player = h.world().Create<AudioListener>(0, 0);
  }
  void TearDown() override { rt::Audio().Close(); }

  // A source whose box lies gap pixels to the right of the player's.
  rt::Instance* Place(const char* kind, double gap) {
    rt::Instance* s = h.world().CreateByName(kind, 0, 0);
    if (!s) return nullptr;
    s->image_xscale = s->image_yscale = 1;
    s->image_angle = 0;
    s->SetBox({0, 0, 32, 32});
    Move(s, gap);
    return s;
  }
  void Move(rt::Instance* s, double gap) {
    s->x = player->x + 32 + gap;
    s->y = player->y;
  }
  void Process() { ProcessAudioPositional(*player); }
  double GainOf(Handle hd) { return rt::Audio().Gain(hd); }

  testing_support::Harness h;
  AudioListener* player = nullptr;
};

Handle GlobalState::*const kHandles[] = {
    &GlobalState::BoulderChannel,  &GlobalState::BuzzsawChannel, &GlobalState::TrainChannel,
    &GlobalState::HornetChannel,   &GlobalState::WaterChannel,   &GlobalState::LiftChannel,
    &GlobalState::PlasmaChannel,   &GlobalState::LavaChannel,    &GlobalState::FlameChannel,
    &GlobalState::WaterfallChannel};

TEST_F(PositionalTest, ALevelWithoutSourcesStartsTenSilentLoops) {
  Process();
  std::set<Handle> seen;
  for (auto field : kHandles) {
    const Handle hd = G().*field;
    ASSERT_NE(hd, -1);
    EXPECT_TRUE(rt::Audio().IsPlaying(hd));
    EXPECT_EQ(GainOf(hd), 0);
    seen.insert(hd);
  }
  EXPECT_EQ(seen.size(), 10u);
  // Later steps keep the same loops.
  h.clock().Advance(16667);
  Process();
  EXPECT_EQ(G().BoulderChannel, *seen.begin());
  EXPECT_EQ(rt::Audio().LiveCount(), 10);
}

TEST_F(PositionalTest, GainFallsFromNearToFarForEveryKind) {
  struct Case {
    Handle GlobalState::*field;
    const char* kind;
    double near, far;
    bool jitter;
  };
  const Case cases[] = {
      {&GlobalState::BoulderChannel, "Enemy_RollingRock", 200, 600, false},
      {&GlobalState::BoulderChannel, "Enemy_LIttleRollingRock", 200, 600, false},
      {&GlobalState::BuzzsawChannel, "Enemy_BigBuzzUD", 200, 500, false},
      {&GlobalState::BuzzsawChannel, "Enemy_BigBuzzLR", 200, 500, false},
      {&GlobalState::BuzzsawChannel, "Enemy_BigBuzzSaw", 200, 500, false},
      {&GlobalState::TrainChannel, "MOVING_PLATFORM_Truck", 300, 700, false},
      {&GlobalState::TrainChannel, "MOVING_PLATFORM_CableCar", 300, 700, false},
      {&GlobalState::HornetChannel, "Enemy_WaspSwarmer", 100, 400, true},
      {&GlobalState::WaterChannel, "AudioEmitter_Water", 400, 600, true},
      {&GlobalState::LiftChannel, "MOVING_PLATFORM_LiftCog", 400, 600, true},
      {&GlobalState::PlasmaChannel, "Obj_PlasmaBall", 300, 750, false},
      {&GlobalState::LavaChannel, "LAVA_EMITTER", 200, 500, true},
      {&GlobalState::FlameChannel, "FLAME_EMITTER", 200, 500, true},
      {&GlobalState::WaterfallChannel, "WATERFALL_EMITTER", 300, 750, true},
  };
  for (const Case& c : cases) {
    rt::Instance* s = Place(c.kind, 0);
    ASSERT_NE(s, nullptr) << c.kind;
    struct Point {
      double gap, gain;
    };
    for (const Point p : {Point{0, 1}, Point{c.near, 1}, Point{(c.near + c.far) / 2, 0.5},
                          Point{c.far, 0}, Point{c.far + 1, 0}}) {
      Move(s, p.gap);
      h.clock().Advance(16667);
      Process();
      const Handle hd = G().*c.field;
      ASSERT_NE(hd, -1);
      EXPECT_NEAR(GainOf(hd), p.gain, 1e-9) << c.kind << " at " << p.gap;
      if (!c.jitter) {
        EXPECT_EQ(rt::Audio().Pitch(hd), 1) << c.kind;
      }
    }
    s->Destroy();
    h.Run(1);  // removes it
  }
}

TEST_F(PositionalTest, WaspPitchJittersOnlyWhileAudible) {
  rt::Instance* wasp = Place("Enemy_WaspSwarmer", 350);
  Process();
  EXPECT_NEAR(GainOf(G().HornetChannel), 1 - 250.0 / 300, 1e-9);
  for (int i = 0; i < 20; ++i) {
    Process();
    const double p = rt::Audio().Pitch(G().HornetChannel);
    EXPECT_GT(p, 0.8);
    EXPECT_LE(p, 1.0);
  }
  Move(wasp, 400);
  Process();
  EXPECT_NEAR(GainOf(G().HornetChannel), 0, 1e-9);
  const double kept = rt::Audio().Pitch(G().HornetChannel);
  Move(wasp, 401);
  for (int i = 0; i < 5; ++i) Process();
  EXPECT_EQ(GainOf(G().HornetChannel), 0);
  EXPECT_EQ(rt::Audio().Pitch(G().HornetChannel), kept);
}

TEST_F(PositionalTest, TheNearestSourceOfAnyFollowedKindWins) {
  Place("Enemy_RollingRock", 250);
  Place("Enemy_LIttleRollingRock", 240);
  Place("Enemy_RollingRock", 900);
  Process();
  EXPECT_NEAR(GainOf(G().BoulderChannel), 0.9, 1e-9);
  // Water at 500 px plays at half gain.
  Place("AudioEmitter_Water", 500);
  h.clock().Advance(16667);
  Process();
  EXPECT_NEAR(GainOf(G().WaterChannel), 0.5, 1e-9);
}

TEST_F(PositionalTest, AudioOffDropsTheLoopsAndStartsNone) {
  Process();
  ASSERT_EQ(rt::Audio().LiveCount(), 10);
  G().AudioOnOff = 0;
  G().CurrentTune = 4;
  Process();
  for (auto field : kHandles) EXPECT_EQ(G().*field, -1);
  EXPECT_EQ(G().CurrentTune, -1);
  EXPECT_EQ(rt::Audio().LiveCount(), 0);  // dropped handles are stopped, not orphaned
  h.clock().Advance(100000);
  Process();
  EXPECT_EQ(rt::Audio().LiveCount(), 0);
  EXPECT_EQ(G().CurrentTune, -1);
}

TEST_F(PositionalTest, RefusedStartsAreRetriedAndOnlyTheFlameRestarts) {
  G().aSFX = 0;
  Process();
  for (auto field : kHandles) EXPECT_EQ(G().*field, -1);
  G().aSFX = 1;
  Process();
  for (auto field : kHandles) EXPECT_NE(G().*field, -1);

  // Stopped from outside: the flame loop starts again, the others stay
  // silent with their stale handles.
  const Handle flame = G().FlameChannel, rock = G().BoulderChannel;
  rt::Audio().Stop(flame);
  rt::Audio().Stop(rock);
  h.clock().Advance(40000);
  Process();
  EXPECT_NE(G().FlameChannel, flame);
  EXPECT_TRUE(rt::Audio().IsPlaying(G().FlameChannel));
  EXPECT_EQ(G().BoulderChannel, rock);
  EXPECT_FALSE(rt::Audio().IsPlaying(rock));
}

TEST_F(PositionalTest, LoopsDoNotOutliveTheirLevel) {
  Process();
  std::vector<Handle> old;
  for (auto field : kHandles) old.push_back(G().*field);
  // A restart from the pause menu re-enters the level without a full stop;
  // the level load's reset of the handles stops what they held.
  ResetPositionalLoops();
  for (auto field : kHandles) EXPECT_EQ(G().*field, -1);
  for (Handle hd : old) EXPECT_FALSE(rt::Audio().IsPlaying(hd));
  h.clock().Advance(40000);
  Process();
  EXPECT_EQ(rt::Audio().LiveCount(), 10);  // ten fresh loops, no orphans

  // A loader that only clears the fields: the old loops are stopped when the
  // new ones start.
  old.clear();
  for (auto field : kHandles) {
    old.push_back(G().*field);
    G().*field = -1;
  }
  h.clock().Advance(40000);
  Process();
  for (Handle hd : old) EXPECT_FALSE(rt::Audio().IsPlaying(hd));
  EXPECT_EQ(rt::Audio().LiveCount(), 10);

  StopAllAudio();
  for (auto field : kHandles) EXPECT_EQ(G().*field, -1);
  EXPECT_EQ(rt::Audio().LiveCount(), 0);
}

TEST_F(PositionalTest, RunsFromThePlayersStep) {
  Place("Enemy_BigBuzzSaw", 350);
  h.Run(1);
  EXPECT_NE(G().BuzzsawChannel, -1);
  EXPECT_NEAR(GainOf(G().BuzzsawChannel), 0.5, 1e-9);
}

}  // namespace
