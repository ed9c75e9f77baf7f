// The cherry bombs: the take order, the fuse's ticks and the explosions.
#include "play/bombs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "effects/labels.h"
#include "effects/particles.h"
#include "play/pickup_fixture.h"
#include "sprite_ids.h"
#include "state/audio.h"

using pickup_test::PickupWorld;

namespace {

// Counts the fuse as the level rules do: +1 every step while a run is on.
class FuseCounter : public rt::Kind<FuseCounter> {
 public:
  static constexpr const char* kName = "FuseCounter";
  void Step() override {
    if (G().HotBombTimer != -1) G().HotBombTimer += 1;
  }
};

constexpr double kBombY = 300;

// Bombs with the given numbers in a row, 100 px apart from x 1000 on.
std::vector<Obj_CherryBomb*> PlaceBombs(std::initializer_list<int> numbers) {
  std::vector<Obj_CherryBomb*> out;
  double x = 1000;
  for (int n : numbers) {
    auto* b = rt::W().Create<Obj_CherryBomb>(x, kBombY);
    b->BombSequenceNumber = n;
    out.push_back(b);
    x += 100;
  }
  return out;
}

}  // namespace

TEST(CherryBombOrder, NextNumberCountsUpWrapsAndSkipsTheMissing) {
  bool present[kBombNumbers] = {};
  for (int n = 0; n <= 9; ++n) present[n] = true;
  present[5] = false;  // bomb 5 taken first
  EXPECT_EQ(NextBombInOrder(5, present), 6);
  present[9] = false;
  EXPECT_EQ(NextBombInOrder(9, present), 0);  // wraps
  bool sparse[kBombNumbers] = {};
  sparse[2] = sparse[7] = true;
  EXPECT_EQ(NextBombInOrder(20, sparse), 2);
  EXPECT_EQ(NextBombInOrder(2, sparse), 7);
  bool none[kBombNumbers] = {};
  EXPECT_EQ(NextBombInOrder(7, none), 7);  // the last bomb keeps its own number
}

TEST(CherryBombOrder, TakesInTurnAndIgnoresTouchesOutOfTurn) {
  PickupWorld w(BombsLevel);
  Player* hero = w.Hero(0);
  auto bombs = PlaceBombs({2, 7, 20});
  auto touch = [&](Obj_CherryBomb* b) {
    hero->x = b->x;
    hero->y = kBombY;
    const bool boom = w.StepPlays(Sfx::Bomb);
    hero->x = 0;
    w.h.Run(3);  // past the sound's repeat spacing
    return boom;
  };
  auto glows = [&] {
    int n = 0;
    for (const auto& c : w.h.renderer().CommandsOf("sprite")) n += c.args[0] == spr::Spr_Godfingers;
    return n;
  };
  w.h.Run(1);
  EXPECT_EQ(glows(), 3);  // before the first take every bomb glows

  EXPECT_TRUE(touch(bombs[2]));  // any bomb may start the run
  EXPECT_EQ(G().BombOrder, 2);
  EXPECT_EQ(G().PlayerBombs, 1);
  EXPECT_EQ(G().CurrentTune, TuneBombRun);
  EXPECT_EQ(glows(), 1);          // then only the next one
  EXPECT_FALSE(touch(bombs[1]));  // 7 out of turn: nothing, not even a sound
  EXPECT_EQ(w.Count<Obj_CherryBomb>(), 2);
  EXPECT_EQ(G().PlayerBombs, 1);
  EXPECT_TRUE(touch(bombs[0]));
  EXPECT_EQ(G().BombOrder, 7);
  EXPECT_TRUE(touch(bombs[1]));  // the last one keeps its own number
  EXPECT_EQ(G().BombOrder, 7);
  EXPECT_EQ(G().PlayerBombs, 3);
  EXPECT_EQ(G().BombsInSequence, 3);
  EXPECT_EQ(w.Count<Obj_CherryBomb>(), 0);
}

TEST(CherryBombOrder, StartingAtFiveRunsSixToNineThenZeroToFour) {
  PickupWorld w(BombsLevel);
  Player* hero = w.Hero(0);
  std::vector<Obj_CherryBomb*> bombs = PlaceBombs({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  std::vector<double> order;
  int next = 5;
  for (int k = 0; k < 10; ++k) {
    hero->x = bombs[static_cast<size_t>(next)]->x;
    hero->y = kBombY;
    w.h.Run(1);
    order.push_back(G().BombOrder);
    next = static_cast<int>(G().BombOrder);
  }
  EXPECT_EQ(order, (std::vector<double>{6, 7, 8, 9, 0, 1, 2, 3, 4, 4}));
}

TEST(CherryBombFuse, TicksFromEightHundredAndThirtyFiveEverySixtyFourSteps) {
  PickupWorld w(BombsLevel);
  rt::W().Create<FuseCounter>(0, 0);
  PlaceBombs({3, 4});
  G().BombOrder = 3;
  G().HotBombTimer = 0;
  std::vector<double> ticks;
  while (G().HotBombTimer < 1199)
    if (w.StepPlays(Sfx::Countdown)) ticks.push_back(G().HotBombTimer);
  EXPECT_EQ(ticks, (std::vector<double>{835, 899, 963, 1027, 1091, 1155}));
}

TEST(CherryBombFuse, RemainingBombsExplodeTwoStepsApartAndTheFirstEndsTheGame) {
  struct Case {
    std::vector<int> left;
    std::vector<double> explode_at;
    bool boom_at_hero;  // only the bomb numbered 0 explodes at 1200
  };
  const Case cases[] = {
      {{0, 3, 7}, {1200, 1206, 1214}, true},
      {{3, 7}, {1206, 1214}, false},
  };
  for (const Case& c : cases) {
    PickupWorld w(BombsLevel);
    w.Hero(0);
    G().PlayerEnergy = 100;
    rt::W().Create<FuseCounter>(0, 0);
    std::vector<Obj_CherryBomb*> bombs;
    for (int n : c.left) bombs.push_back(PlaceBombs({n})[0]);
    G().BombOrder = c.left[0];
    G().HotBombTimer = 1190;
    std::vector<double> at;
    bool bomb_sound = false;
    size_t debris_first = 0;
    while (G().HotBombTimer < 1220) {
      const int before = w.Count<Obj_CherryBomb>();
      bomb_sound = w.StepPlays(Sfx::Bomb) || bomb_sound;
      if (w.Count<Obj_CherryBomb>() < before) {
        at.push_back(G().HotBombTimer);
        if (at.size() == 1) {
          debris_first = static_cast<size_t>(w.Count<DirectionalParticle>());
          EXPECT_EQ(G().PlayerDead, 200);  // the first explosion kills the hero
          EXPECT_EQ(G().DoNotRegenerate, 1);
        }
      }
    }
    EXPECT_EQ(at, c.explode_at);
    EXPECT_EQ(debris_first, c.boom_at_hero ? 48u : 24u);
    EXPECT_EQ(bomb_sound, c.boom_at_hero);
  }
}

TEST(CherryBombFuse, OnlyTheBombWhoseTurnItIsSparksAndOnlyUntilTheFuseRunsOut) {
  PickupWorld w(BombsLevel);
  rt::W().Create<FuseCounter>(0, 0);
  auto bombs = PlaceBombs({3, 4});
  G().BombOrder = 4;
  G().HotBombTimer = 100;
  w.h.Run(8);
  int sparks_at_4 = 0, sparks_elsewhere = 0;
  // Sparks drift at most 1.5 px a step from the fuse tip (x + 19).
  w.h.world().ForEach<PX_Spark>([&](PX_Spark& s) {
    (std::abs(s.x - (bombs[1]->x + 19)) < 20 ? sparks_at_4 : sparks_elsewhere) += 1;
  });
  EXPECT_EQ(sparks_at_4, 2);  // every fourth step
  EXPECT_EQ(sparks_elsewhere, 0);
  G().HotBombTimer = 1200 - 60;  // no sparks once the fuse has run out
  w.h.Run(60 + 16);
  EXPECT_EQ(w.Count<PX_Spark>(), 0);
}
