// Checkpoints move the restart point, props draw their set's pictures, hint
// arrows fade in by distance and the ambient loops end with the level.
#include "play/props.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "effects/labels.h"
#include "levelmap/level_room.h"
#include "play/platform_fixture.h"
#include "play/sound_markers.h"
#include "runtime/audio/audio.h"
#include "runtime/core/world.h"
#include "runtime/files/files.h"
#include "sprite_ids.h"
#include "state/audio.h"
#include "state/global_state.h"
#include "state/room_names.h"

using namespace hero_test;
using platform_test::DrawsOf;

TEST(Checkpoint, TheSpotTouchedLastIsTheRestartPointAndTheOnlyLitOne) {
  testing_support::Harness h;
  Player* hero = h.world().Create<Player>(0, 0);
  auto* first = h.world().Create<Zombie_memorySpot>(10 * 32 + 16, 20 * 32);
  auto* second = h.world().Create<Zombie_memorySpot>(30 * 32 + 16, 20 * 32);
  auto touch = [&](const Zombie_memorySpot& spot) {
    hero->x = spot.x;
    hero->y = spot.y - 10;
    hero->Grav = 0;
    h.Run(1, kNone);
  };
  touch(*first);
  EXPECT_EQ(G().PlayerRestartX, first->x);
  EXPECT_EQ(G().PlayerRestartY, first->y);
  touch(*second);
  EXPECT_EQ(G().PlayerRestartX, second->x);
  EXPECT_EQ(first->itsme, 0);
  EXPECT_EQ(second->itsme, 1);
  // Drawn 32 px below the spot at three quarters: lit, or grey.
  const auto lit = DrawsOf(h, spr::Spr_MemorySpot);
  const auto grey = DrawsOf(h, spr::Spr_BlankMemory);
  ASSERT_EQ(lit.size(), 1u);
  ASSERT_EQ(grey.size(), 1u);
  EXPECT_EQ(lit[0].args[2], second->x);
  EXPECT_EQ(lit[0].args[3], second->y + 32);
  EXPECT_EQ(lit[0].args[4], 0.75);
  EXPECT_EQ(grey[0].args[3], first->y + 32);
  EXPECT_EQ(grey[0].args[7], 8421504);
  // Left alone the spot keeps the restart point.
  hero->x = 2000;
  h.Run(10, kNone);
  EXPECT_EQ(G().PlayerRestartX, second->x);
  // A touch during a death counts too.
  G().PlayerDead = 190;  // before the glide back to the restart point
  touch(*first);
  EXPECT_EQ(G().PlayerRestartX, first->x);
  EXPECT_EQ(second->itsme, 0);
}

TEST(Checkpoint, TheLitSpotCyclesItsFramesAndShedsSpecks) {
  testing_support::Harness h;
  auto* spot = h.world().Create<Zombie_memorySpot>(320, 640);
  spot->itsme = 1;
  std::vector<double> frames;
  for (int i = 0; i < 8; ++i) {
    h.Run(1, kNone);
    frames.push_back(DrawsOf(h, spr::Spr_MemorySpot).at(0).args[1]);
  }
  // FrameCounter 1..8: 0.75 x (n mod 8).
  EXPECT_EQ(frames, (std::vector<double>{0, 1, 2, 3, 3, 4, 5, 0}));
  EXPECT_EQ(h.world().Count<FloatyBit>(), 4);  // two at steps 4 and 8
}

TEST(Props, DrawTheirSetsPicturesBehindTheHero) {
  for (double set : {0.0, 1.0}) {
    testing_support::Harness h;
    G().OXALUNE_DLC = set;
    auto* trunk = h.world().Create<TrunkFix>(320, 640);
    trunk->FixFrame = 5;
    auto* tube = h.world().Create<TubeFix>(640, 640);
    tube->FixFrame = 3;
    EXPECT_EQ(trunk->depth, 99);
    h.Run(1, kNone);
    const auto trunks = DrawsOf(h, set == 1 ? spr::OxaTrunkFixes : spr::TrunkFixes);
    const auto tubes = DrawsOf(h, set == 1 ? spr::OxaTubeFixes : spr::TubeFixes);
    ASSERT_EQ(trunks.size(), 1u);
    ASSERT_EQ(tubes.size(), 1u);
    EXPECT_EQ(trunks[0].args[1], 5);
    EXPECT_EQ(tubes[0].args[1], 3);
    EXPECT_EQ(tubes[0].args[2], 640);
  }
}

// The arrow's alpha by the gap between its box and the hero's.
TEST(HintArrow, FadesInFrom260To160PxAndRocksAboutItsAngle) {
  struct Case {
    double gap, alpha;
  };
  for (const Case c : {Case{100, 1}, Case{160, 1}, Case{210, 0.5}, Case{260, 0}, Case{400, 0}}) {
    SCOPED_TRACE(c.gap);
    testing_support::Harness h;
    Player* hero = h.world().Create<Player>(0, 0);
    auto* arrow = h.world().Create<HelperArrow>(3200, 640);
    arrow->PointerAngle = 90;
    h.Run(1, kNone);  // the first step turns and scales it
    // Put the hero's box `gap` px right of the arrow's, and hold it there.
    const double dx = arrow->GetBox().maxx + c.gap - hero->GetBox().minx;
    hero->x += dx;
    hero->y = arrow->y;
    hero->Grav = 0;
    const rt::Box a = arrow->GetBox();
    h.Run(1, kNone);
    // The step measured from the arrow's box as it stood, to the hero's after
    // its own step.
    const double gap_now = rt::Gap(a, hero->GetBox());
    ASSERT_NEAR(gap_now, c.gap, 1.0);
    const double want = gap_now < 160 ? 1 : gap_now > 260 ? 0 : (260 - gap_now) / 100;
    EXPECT_NEAR(arrow->image_alpha, want, 1e-9);
    EXPECT_NEAR(arrow->image_alpha, c.alpha, 0.02);
    EXPECT_EQ(arrow->image_xscale, 0.5);
    EXPECT_NEAR(arrow->image_angle, -(90 + 10 * std::sin(0.05)), 1e-9);
  }
}

// The fish's water marker is heard like every ambient source, and every loop
// stops with the level room, however the level is left.
TEST(SoundMarkers, EveryAmbientLoopStopsWithTheLevelRoom) {
  testing_support::Harness h;
  ASSERT_TRUE(rt::Audio().OpenLoopback());
  rt::Audio().SetSoundDir(std::string(VELMORA_DATA_DIR) + "/sound");
  h.clock().Advance(1000000);
  rt::SetDataDir(VELMORA_DATA_DIR);
  G().OXALUNE_DLC = 0;
  G().LevelToLoad = 1;  // a fish in the pond, with its water marker
  h.world().AddRoom(MainGameRoom());
  rt::RoomDef away;
  away.name = "Away";
  h.world().AddRoom(away);
  h.world().StartRoom(Rooms::MainGame);
  const AudioEmitter_Water* water = h.world().First<AudioEmitter_Water>();
  ASSERT_NE(water, nullptr);
  Player* hero = h.world().First<Player>();
  ASSERT_NE(hero, nullptr);
  h.Run(2, kNone);
  hero->x = water->x + 16;
  hero->y = water->y - 100;
  h.Run(1, kNone);
  EXPECT_EQ(rt::Audio().Gain(G().WaterChannel), 1);

  GlobalState& g = G();
  const std::vector<Handle> loops = {
      g.BoulderChannel, g.BuzzsawChannel, g.TrainChannel, g.HornetChannel, g.WaterChannel,
      g.LiftChannel,    g.PlasmaChannel,  g.LavaChannel,  g.FlameChannel,  g.WaterfallChannel};
  for (Handle l : loops) ASSERT_TRUE(rt::Audio().IsPlaying(l));
  h.world().GotoRoom("Away");
  h.Run(1, kNone);
  for (Handle l : loops) EXPECT_FALSE(rt::Audio().IsPlaying(l));
  EXPECT_EQ(g.WaterChannel, -1);
  rt::Audio().Close();
}
