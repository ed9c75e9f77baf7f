// Effects over a long run of a real level: the hero dies again and again at a
// checkpoint whose specks rise all the while, with poofs, debris and token
// fans made along the way. Nothing piles up: the number of instances stays
// bounded over 10,000 steps. And two runs from one seed draw the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "effects/labels.h"
#include "effects/spawners.h"
#include "effects/timed_effects.h"
#include "harness/harness.h"
#include "levelmap/level_room.h"
#include "play/player.h"
#include "runtime/core/world.h"
#include "runtime/files/files.h"
#include "runtime/random.h"
#include "state/global_state.h"
#include "state/room_names.h"

namespace {

TEST(EffectsInALevel, TheInstanceCountStaysBoundedThroughRepeatedDeaths) {
  testing_support::Harness h;
  rt::SetDataDir(VELMORA_DATA_DIR);
  G().OXALUNE_DLC = 1;
  G().LevelToLoad = 3;
  h.world().AddRoom(MainGameRoom());
  h.world().StartRoom(Rooms::MainGame);
  ASSERT_NE(h.world().First<Player>(), nullptr);

  int deaths = 0, baseline = 0, early_peak = 0, late_peak = 0;
  for (int step = 1; step <= 10000; ++step) {
    const GlobalState& g = G();
    const Player* hero = h.world().First<Player>();
    // The active checkpoint's specks, their counters starting part way.
    if (step % 4 == 0)
      for (int i = 0; i < 2; ++i) {
        auto* b = h.world().Create<FloatyBit>(g.PlayerRestartX + rt::random_range(-10, 10),
                                              g.PlayerRestartY);
        b->RotationSpeed = rt::random_range(-10, 10);
        b->FrameCounter = rt::random_range(-20, 0);
      }
    if (step % 7 == 0)
      h.world().Create<Particle_Poof>(hero->x, hero->y)->FrameCounter = -rt::random(10);
    if (step % 90 == 0) {
      AddBigBoomGravity(hero->x, hero->y);
      AddFloatyPointsBurst(hero->x, hero->y - 16);
      h.world().Create<FloatyPoints100>(hero->x, hero->y - 16);
    }
    if (g.PlayerDead == 0 && step % 300 == 0) {
      PlayerChangeEnergy(-200);
      ++deaths;
    }
    h.Run(1);
    const int count = h.world().InstanceCount();
    if (step == 100) baseline = count;
    if (step <= 2000) early_peak = std::max(early_peak, count);
    if (step > 8000) late_peak = std::max(late_peak, count);
  }
  EXPECT_GE(deaths, 30);
  EXPECT_LT(early_peak - baseline, 400);
  // Late in the run the count peaks no higher than early on.
  EXPECT_LE(late_peak, early_peak + 20);
}

// Every draw of the effects, step by step, in a run from the harness's seed.
std::vector<std::vector<double>> DrawnEffects() {
  testing_support::Harness h;
  std::vector<std::vector<double>> drawn;
  for (int step = 0; step < 200; ++step) {
    if (step % 25 == 0) {
      AddPlayerDeathEffect(300, 300);
      AddPowFlash(500, 200);
      AddPuffDust(600, 300);
      AddBigBoomGravity(700, 300);
      AddFireworkBurst(800, 300);
      h.world().Create<ZapTo>(0, 0);
    }
    h.Run(1);
    for (const auto& c : h.renderer().CommandsOf("sprite"))
      drawn.emplace_back(c.args.begin(), c.args.end());
  }
  return drawn;
}

TEST(EffectsInALevel, ASeededRunDrawsTheSameEffects) {
  const auto first = DrawnEffects();
  EXPECT_GT(first.size(), 1000u);
  EXPECT_EQ(DrawnEffects(), first);
}

}  // namespace
