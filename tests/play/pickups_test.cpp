// The placed pickups: the take of every kind, its guards, the hop, the burst
// when the exit opens, the hints and all-collected bonuses, the chest's
// opening, the coin pull and the hourglass's cell test.
#include "play/pickups.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "effects/labels.h"
#include "effects/particles.h"
#include "levelmap/level_fixture.h"
#include "levelmap/level_loader.h"
#include "play/exit.h"
#include "play/messages.h"
#include "play/pickup_fixture.h"
#include "runtime/core/kind_lookup.h"
#include "runtime/geom/box.h"
#include "state/audio.h"
#include "state/language.h"

using pickup_test::PickupWorld;

namespace {

constexpr double kX = 200, kY = 300;  // a pickup at the hero's feet

}  // namespace

TEST(PickupTake, EachKindCountsPlaysItsSoundAndGoes) {
  struct Case {
    const char* kind;
    double GlobalState::*field;  // the counter or value the take changes
    double change;
    int sound;
  };
  const Case cases[] = {
      {"Obj_RedGem", &GlobalState::PlayerRedGems, 1, Sfx::Ding},
      {"Obj_BlueGem", &GlobalState::PlayerBlueGems, 1, Sfx::Ding},
      {"Obj_GreenGem", &GlobalState::PlayerGreenGems, 1, Sfx::Ding},
      {"Obj_Hourglass", &GlobalState::LevelTimer, 25, Sfx::HourGlass},
      {"Obj_Heart", &GlobalState::PlayerEnergy, 0, Sfx::PickupHeart},
      {"Obj_PlasmaBall", &GlobalState::PlayerPlasmaBalls, 1, Sfx::Chomp},
      {"Obj_FloatyCoin", &GlobalState::PlayerCoins, 1, Sfx::Coin},
      {"Obj_Chest", &GlobalState::PlayerChests, 1, Sfx::NewChestOpen},
      {"Obj_Froot_Strawberry", &GlobalState::PlayerFood, 1, Sfx::Chomp},
      {"Obj_Froot_Pineapple", &GlobalState::PlayerFood, 1, Sfx::Chomp},
      {"Obj_Froot_Pear", &GlobalState::PlayerFood, 1, Sfx::Chomp},
      {"Obj_Froot_Orange", &GlobalState::PlayerFood, 1, Sfx::Chomp},
      {"Obj_Froot_Melon", &GlobalState::PlayerFood, 1, Sfx::Chomp},
      {"Obj_Froot_Cherries", &GlobalState::PlayerFood, 1, Sfx::Chomp},
      {"Obj_Froot_Bananas", &GlobalState::PlayerFood, 1, Sfx::Chomp},
      {"Obj_Froot_Apple", &GlobalState::PlayerFood, 1, Sfx::Chomp},
      {"Obj_Cake_Orange", &GlobalState::PlayerFood, 1, Sfx::Chomp},
      {"Obj_Cake_Slice", &GlobalState::PlayerFood, 1, Sfx::Chomp},
      {"Obj_Cake_CupCake", &GlobalState::PlayerFood, 1, Sfx::Chomp},
      {"Obj_Cake_Donut", &GlobalState::PlayerFood, 1, Sfx::Chomp},
      {"Obj_Cake_Cheesecake", &GlobalState::PlayerFood, 1, Sfx::Chomp},
      {"Obj_Cake_Blueberry", &GlobalState::PlayerFood, 1, Sfx::Chomp},
      {"Obj_Cake_Knickerbocker", &GlobalState::PlayerFood, 1, Sfx::Chomp},
      {"Obj_Cake_Icecream", &GlobalState::PlayerFood, 1, Sfx::Chomp},
  };
  for (const Case& c : cases) {
    PickupWorld w;
    w.Hero(kX);
    G().LevelTimer = 100;
    G().PlayerEnergy = 60;
    G().AttrArray[8][5] = AttrSolid;  // the cell above the hourglass
    const double before = G().*c.field;
    rt::Instance* p = rt::W().CreateByName(c.kind, kX, kY);
    ASSERT_NE(p, nullptr) << c.kind;
    const rt::KindId kind = p->Kind();
    EXPECT_TRUE(w.StepPlays(c.sound)) << c.kind;
    EXPECT_EQ(G().*c.field, before + c.change) << c.kind;
    // Everything goes at once but the chest, which opens and stays a while.
    EXPECT_EQ(rt::W().Count(kind), std::string(c.kind) == "Obj_Chest" ? 1 : 0) << c.kind;
    EXPECT_EQ(G().PlayerEnergy, 60) << c.kind;  // the heart heals nothing
  }
}

TEST(PickupTake, GuardsHoldThePickupWhileDeadAndAfterTheExitIsEntered) {
  PickupWorld w;
  Player* hero = w.Hero(kX);
  rt::W().Create<Obj_RedGem>(kX, kY);
  G().PlayerDead = 50;
  w.h.Run(3);
  EXPECT_EQ(G().PlayerRedGems, 0);
  EXPECT_EQ(w.Count<Obj_RedGem>(), 1);
  G().PlayerDead = 0;  // back to life on the gem: taken at the first overlap
  hero->x = kX;
  hero->y = hero_test::StandingY(pickup_test::kFloorTop);
  w.h.Run(1);
  EXPECT_EQ(G().PlayerRedGems, 1);

  rt::W().Create<Obj_FloatyCoin>(kX, kY);
  G().LevelIsComplete = 5;
  w.h.Run(3);
  EXPECT_EQ(G().PlayerCoins, 0);
  EXPECT_EQ(w.Count<Obj_FloatyCoin>(), 1);
}

TEST(PickupTake, EffectsOfTheTake) {
  PickupWorld w;
  w.Hero(kX);
  rt::W().Create<Obj_RedGem>(kX, kY);
  w.h.Run(1);
  EXPECT_EQ(w.Count<PX_Spark>(), 4);  // the star shower
  EXPECT_EQ(w.Count<PX_Starburst>(), 1);
  EXPECT_EQ(w.Count<FloatyPoints100>(), 1);
  EXPECT_EQ(w.Count<PX_InstFlash>(), 1);
  // A coin shows only the flash.
  rt::W().Create<Obj_FloatyCoin>(kX, kY);
  w.h.Run(1);
  EXPECT_EQ(w.Count<PX_InstFlash>(), 2);
  EXPECT_EQ(w.Count<PX_Starburst>(), 1);
}

TEST(PickupHop, AGemHopsOnItsOwnPhaseAndOthersKeepTheirHeight) {
  PickupWorld w;
  auto* gem = rt::W().Create<Obj_RedGem>(kX, kY);
  auto* food = rt::W().Create<Obj_Froot_Apple>(kX + 100, kY);
  gem->BounceCount = 255;  // the hop starts in the first step
  double top = kY;
  int back = -1;
  for (int step = 1; step <= 40; ++step) {
    w.h.Run(1);
    top = std::min(top, gem->y);
    if (back < 0 && step > 1 && gem->y == kY) back = step;
    EXPECT_EQ(food->y, kY);
  }
  EXPECT_NEAR(kY - top, 24.7, 1e-6);
  EXPECT_EQ(back, 26);  // back on its rest height in the hop's 26th step
  EXPECT_EQ(gem->image_index, (40 / 8) % 4);
}

TEST(PickupBurst, RemainingPickupsBurstWhenTheExitOpensExceptOnAnExitLevel) {
  for (int type : {GemsLevel, ExitLevel}) {
    PickupWorld w(type);
    for (const char* kind : {"Obj_RedGem", "Obj_Heart", "Obj_Hourglass", "Obj_FloatyCoin",
                             "Obj_Chest", "Obj_Froot_Melon", "Obj_Cake_Slice", "Obj_Cake_Donut"})
      rt::W().CreateByName(kind, kX, kY);
    rt::W().Create<Obj_PlasmaBall>(kX, kY);
    G().AttrArray[9][5] = AttrSolid;  // the cell above the hourglass
    w.h.Run(1);
    rt::W().Create<EXIT_LevelExit>(1000, 100);
    w.h.Run(1);
    int left = 0;
    rt::W().ForAll([&](rt::Instance& i) {
      if (i.KindName().starts_with("Obj_")) ++left;
    });
    EXPECT_EQ(left, type == ExitLevel ? 9 : 1) << type;  // the plasma ball stays
    EXPECT_EQ(G().PlayerRedGems + G().PlayerFood + G().PlayerCoins + G().PlayerChests, 0);
  }
}

TEST(PickupHints, ThreeLeftOnlyOnTheMatchingGoalAndAQuietMessageBox) {
  struct Case {
    int type;
    double total, message_timer;
    bool hint;
  };
  const Case cases[] = {
      {GemsLevel, 4, 0, true},    {GemsLevel, 5, 0, false},  // four left
      {GemsLevel, 3, 0, false},                              // a colour of three never hints
      {GemsLevel, 4, 10, false},                             // another message is up
      {ChestsLevel, 4, 0, false},
  };
  for (const Case& c : cases) {
    PickupWorld w(c.type);
    w.Hero(kX);
    G().TotalBlueGems = c.total;
    G().MessageTimer = c.message_timer;
    rt::W().Create<Obj_BlueGem>(kX, kY);
    w.h.Run(1);
    EXPECT_EQ(G().MessageTimer == 400, c.hint) << c.type << " " << c.total;
    if (c.hint) {
      EXPECT_EQ(G().MessageString, GetTranslation(Txt::OnlyThreeLeft));
      EXPECT_EQ(G().MessageString2, GetTranslation(Txt::BlueGems));
    }
  }
  // The chests' hint on a chests level.
  PickupWorld w(ChestsLevel);
  w.Hero(kX);
  G().TotalChests = 4;
  rt::W().Create<Obj_Chest>(kX, kY);
  w.h.Run(1);
  EXPECT_EQ(G().MessageTimer, 400);
  EXPECT_EQ(G().MessageString2, GetTranslation(Txt::TreasureChests));
}

TEST(PickupBonus, EachSetPaysItsBonusOnTheCompletingTakeOnlyOnOtherGoals) {
  enum Set { Gems, Coins, Chests };
  struct Case {
    Set set;
    int type;
    bool paid;
  };
  const Case cases[] = {
      {Gems, ChestsLevel, true}, {Gems, GemsLevel, false},     {Gems, PlasmaLevel, false},
      {Coins, GemsLevel, true},  {Coins, CoinsLevel, false},   {Coins, PlasmaLevel, false},
      {Chests, GemsLevel, true}, {Chests, ChestsLevel, false}, {Chests, PlasmaLevel, false},
  };
  for (const Case& c : cases) {
    PickupWorld w(c.type);
    w.Hero(kX);
    GlobalState& g = G();
    double* flag = nullptr;
    switch (c.set) {
      case Gems:
        // One of each colour in the level, two taken already.
        g.TotalRedGems = g.TotalBlueGems = g.TotalGreenGems = 1;
        g.PlayerRedGems = g.PlayerGreenGems = 1;
        rt::W().Create<Obj_BlueGem>(kX, kY);
        flag = &g.LevelGemBonus;
        break;
      case Coins:
        g.TotalCoins = 3;
        g.PlayerCoins = 2;
        rt::W().Create<Obj_FloatyCoin>(kX, kY);
        flag = &g.LevelCoinBonus;
        break;
      case Chests:
        g.TotalChests = 2;
        g.PlayerChests = 1;
        rt::W().Create<Obj_Chest>(kX, kY);
        flag = &g.LevelChestBonus;
        break;
    }
    w.h.Run(1);
    EXPECT_EQ(*flag, c.paid ? 1 : 0) << c.set << " on " << c.type;
    EXPECT_EQ(w.Count<MessageSuperBonus>(), c.paid ? 1 : 0) << c.set << " on " << c.type;
    EXPECT_EQ(w.Count<SuperStarburstStar>(), c.paid ? 18 : 0) << c.set << " on " << c.type;
  }
}

TEST(PickupBonus, GemsBonusNeedsEveryColourInTheLevelAndOneBanner) {
  PickupWorld w(ChestsLevel);
  w.Hero(kX);
  GlobalState& g = G();
  g.TotalRedGems = g.TotalGreenGems = 1;  // no blue gem in the level
  g.PlayerGreenGems = 1;
  rt::W().Create<Obj_RedGem>(kX, kY);
  w.h.Run(1);
  EXPECT_EQ(g.LevelGemBonus, 0);
  EXPECT_TRUE(w.h.Logged("1r1"));
  EXPECT_TRUE(w.h.Logged("0b0"));

  // A banner that is already up is not made twice.
  g.TotalCoins = 1;
  rt::W().Create<MessageSuperBonus>(0, 0);
  rt::W().Create<Obj_FloatyCoin>(kX, kY);
  w.h.Run(1);
  EXPECT_EQ(g.LevelCoinBonus, 1);
  EXPECT_EQ(w.Count<MessageSuperBonus>(), 1);
  EXPECT_TRUE(w.h.Logged("COIN BONUS"));
}

TEST(PickupFood, LastFoodShowsTheStarburstUntilTheFoodBonusIsGranted) {
  struct Case {
    bool plasma;  // the plasma ball shows it too
    double bonus;
    bool burst;
  };
  for (const Case& c : {Case{false, 0, true}, Case{false, 1, false}, Case{true, 0, true}}) {
    PickupWorld w(PlasmaLevel);
    w.Hero(kX);
    G().TotalFood = 2;
    G().PlayerFood = c.plasma ? 2 : 1;
    G().LevelFoodBonus = c.bonus;
    if (c.plasma)
      rt::W().Create<Obj_PlasmaBall>(kX, kY);
    else
      rt::W().Create<Obj_Cake_Icecream>(kX, kY);
    w.h.Run(1);
    EXPECT_EQ(w.Count<SuperStarburstStar>(), c.burst ? 18 : 0) << c.plasma << c.bonus;
    EXPECT_EQ(G().LevelFoodBonus, c.bonus);  // granted by the level rules, not here
  }
}

TEST(PickupPlasma, AddsTimeShakesAndTimeMayPassTheStart) {
  PickupWorld w;
  w.Hero(kX);
  G().LevelTimer = G().LevelStartTime = 100;
  rt::W().Create<Obj_PlasmaBall>(kX, kY);
  w.h.Run(1);
  EXPECT_EQ(G().LevelTimer, 120);
  EXPECT_GT(G().ScreenShakeTimer, 0);
}

TEST(PickupChest, OpensOnceThrowsCoinsTwinklesFadesAndGoes) {
  PickupWorld w(GemsLevel);
  Player* hero = w.Hero(kX);
  auto* chest = rt::W().Create<Obj_Chest>(kX, kY + 20);
  EXPECT_EQ(chest->image_xscale, 1.5);
  EXPECT_TRUE(w.StepPlays(Sfx::NewChestOpen));  // step 0: the touch
  EXPECT_EQ(chest->Touched, 1);
  EXPECT_EQ(G().PlayerChests, 1);
  // Later touches while it opens do nothing.
  for (int step = 1; step <= 3; ++step) EXPECT_FALSE(w.StepPlays(Sfx::NewChestOpen));
  EXPECT_EQ(G().PlayerChests, 1);
  EXPECT_EQ(w.Count<PX_BlueCoin>(), 0);
  w.h.Run(1);  // step 4: the coins fly out with a flash
  EXPECT_EQ(w.Count<PX_BlueCoin>(), 5);
  EXPECT_EQ(chest->image_index, 1);
  hero->x = 2000;  // the hero walks off

  int twinkles_before_121 = 0;
  for (int step = 5; step <= 119; ++step) {
    w.h.Run(1);
    twinkles_before_121 += w.Count<PX_Twinkle>();
  }
  EXPECT_EQ(twinkles_before_121, 0);
  int twinkle_steps = 0;
  for (int step = 120; step <= 174; ++step) {
    w.h.Run(1);
    EXPECT_EQ(chest->image_alpha, step + 1 > 150 ? (200 - (step + 1)) / 50.0 : 1) << step;
    twinkle_steps += w.Count<PX_Twinkle>() > 0 ? 1 : 0;
  }
  EXPECT_GT(twinkle_steps, 0);
  w.h.Run(24);  // step 198: still there, nearly clear
  EXPECT_EQ(w.Count<Obj_Chest>(), 1);
  w.h.Run(1);  // step 199: gone
  EXPECT_EQ(w.Count<Obj_Chest>(), 0);
  EXPECT_EQ(G().PlayerChests, 1);
}

TEST(PickupCoin, ThePullingSkinDrawsCoinsInAndTheyStayWhereLeft) {
  for (double skin : {static_cast<double>(SkinAfro), static_cast<double>(SkinDino)}) {
    PickupWorld w;
    G().PlayerSkin = skin;
    Player* hero = w.Hero(kX);
    // Coin box 24 x 28; 80 px right of the hero's box, 24 px above it: out
    // of reach.
    auto* far = rt::W().Create<Obj_FloatyCoin>(kX + 12 + 80 + 12, 240);
    // 60 px right, at the height of the hero's feet: pulled up toward the
    // hero's origin.
    auto* near = rt::W().Create<Obj_FloatyCoin>(kX + 12 + 60 + 12, 300);
    const double nx = near->x, ny = near->y, fx = far->x;
    w.h.Run(1);
    const bool pulls = skin == static_cast<double>(SkinAfro);
    EXPECT_EQ(far->x, fx);
    if (pulls) {
      EXPECT_NEAR(near->x, nx + (hero->x - nx) * 0.075, 1e-9);
      EXPECT_LT(near->y, ny);
      EXPECT_EQ(hero->SpecialThing, 20);
    } else {
      EXPECT_EQ(near->x, nx);
      EXPECT_EQ(near->y, ny);
    }
    // A coin pulled up keeps its height once the hero is gone.
    hero->x = 5000;
    const double left_at = near->y;
    w.h.Run(30);
    EXPECT_EQ(near->y, left_at);
  }
}

// The reach is measured between the bounding rectangles of the two boxes: a
// hero turned in a somersault reaches as far as its turned box's corners.
TEST(PickupCoin, ThePullReachesToTheBoundingRectangleOfATurnedHero) {
  PickupWorld w;
  G().PlayerSkin = SkinAfro;
  auto* coin = rt::W().Create<Obj_FloatyCoin>(0, 0);  // steps before the hero
  Player* hero = w.Hero(kX);
  hero->image_angle = 45;
  const rt::Box b = hero->GetBox();
  ASSERT_FALSE(b.axis_aligned);
  // 70 px right of the rectangle, level with its top: nearer than 72 to the
  // rectangle, further than that from the turned box itself.
  coin->x = b.maxx + 70 + 12;
  coin->y = hero->y - 20;
  coin->BounceStartY = coin->y;
  ASSERT_GT(rt::Gap(coin->GetBox(), b), 72);
  const double x0 = coin->x;
  w.h.Run(1);
  EXPECT_LT(coin->x, x0);
}

TEST(PickupCoin, ACoinPulledDownRestsAtItsNewHeight) {
  PickupWorld w;
  G().PlayerSkin = SkinAfro;
  Player* hero = w.Hero(kX);
  auto* coin = rt::W().Create<Obj_FloatyCoin>(kX + 60, 240);  // above the hero's origin
  w.h.Run(1);
  const double y1 = coin->y;
  EXPECT_NEAR(y1, 240 + (hero->y - 240) * 0.075, 1e-9);
  EXPECT_EQ(coin->BounceStartY, y1);
  hero->x = 5000;
  w.h.Run(10);
  EXPECT_EQ(coin->y, y1);
}

TEST(PickupHourglass, ShowsOnlyUnderACellWithAnAttributeAndNeverReadsAboveTheMap) {
  struct Case {
    double y;
    int attr_above;
    bool stays;
  };
  const Case cases[] = {
      {292, AttrSolid, true},   // cell corner + 4: the cell above is row 8
      {292, AttrEmpty, false},  // vanishes at its first drawing
      {4, AttrSolid, false},    // the top row has no cell above it
  };
  for (const Case& c : cases) {
    PickupWorld w;
    G().AttrArray[8][5] = c.attr_above;
    G().AttrArray[0][5] = AttrSolid;
    auto* glass = rt::W().Create<Obj_Hourglass>(kX - 24, c.y);
    w.h.Run(1);
    EXPECT_EQ(w.Count<Obj_Hourglass>(), c.stays ? 1 : 0) << c.y << " " << c.attr_above;
    EXPECT_EQ(G().LevelTimer, 0);
    if (c.stays) {
      EXPECT_EQ(glass->image_xscale, 1);
    }
    EXPECT_EQ(w.h.Logged("Hourglass at 176,4 has no cell above it (top row): removed"), c.y == 4);
  }
}

TEST(PickupScale, CollisionBoxesFollowTheScaleSetByTheFirstDraw) {
  PickupWorld w;
  G().AttrArray[8][5] = AttrSolid;
  auto* glass = rt::W().Create<Obj_Hourglass>(kX - 24, 292);
  auto* food = rt::W().Create<Obj_Froot_Pear>(kX, kY);
  auto* ball = rt::W().Create<Obj_PlasmaBall>(kX, kY);
  auto width = [](const rt::Instance* i) { return i->GetBox().maxx - i->GetBox().minx; };
  const double glass_w = width(glass), food_w = width(food), ball_w = width(ball);
  w.h.Run(1);
  EXPECT_DOUBLE_EQ(width(glass), glass_w / 2);  // 2 at creation, 1 drawn
  EXPECT_DOUBLE_EQ(width(food), food_w / 2);    // 1 at creation, 0.5 drawn
  EXPECT_DOUBLE_EQ(width(ball), ball_w / 2);    // 0.5 from its first step
}

// Every placeable kind from the real level load in a row on the floor: the
// loader counts the totals, and a hero running through takes every one, so
// each counter ends equal to its total.
TEST(PickupLevel, AHeroRunningThroughALoadedRowTakesEveryKind) {
  const char* kRow = R"(set main
level 1
origin 100 0

legend
  .  -
  #  tile=0 attr=solid
  ^  attr=foreground
  S  attr=start
  E  attr=exit
  r  pickup=Obj_RedGem
  b  pickup=Obj_BlueGem
  g  pickup=Obj_GreenGem
  $  pickup=Obj_Chest
  h  pickup=Obj_Heart
  T  pickup=Obj_Hourglass
  *  pickup=Obj_FloatyCoin
  1  pickup=24
  p  pickup=Obj_PlasmaBall
  q  pickup=Obj_MiniMollusk
  a  pickup=Obj_Froot_Strawberry
  d  pickup=Obj_Froot_Pineapple
  e  pickup=Obj_Froot_Pear
  f  pickup=Obj_Froot_Orange
  i  pickup=Obj_Froot_Melon
  j  pickup=Obj_Froot_Cherries
  k  pickup=Obj_Froot_Bananas
  l  pickup=Obj_Froot_Apple
  m  pickup=Obj_Cake_Orange
  n  pickup=Obj_Cake_CupCake
  o  pickup=Obj_Cake_Donut
  s  pickup=Obj_Cake_Cheesecake
  t  pickup=Obj_Cake_Blueberry
  u  pickup=Obj_Cake_Knickerbocker
  v  pickup=Obj_Cake_Icecream
end

layer ground
.............^............................................................
..........................................................................
##########################################################################
end

layer things

S  r b g $ h T * 1 p q a d e f i j k l m n o s t u v                   E
end
)";
  PickupWorld w(GemsLevel);
  G().OXALUNE_DLC = 0;
  G().LevelToLoad = 1;
  w.h.WriteDataFile("M1_01.d", levelfixture::Compile(kRow));
  LoadMungedData();
  GlobalState& g = G();
  EXPECT_EQ(g.TotalRedGems + g.TotalBlueGems + g.TotalGreenGems, 3);
  EXPECT_EQ(g.TotalFood, 15);
  EXPECT_EQ(g.TotalChests + g.TotalCoins + g.TotalBombs + g.TotalPlasmaBalls, 4);
  Player* hero = rt::W().Create<Player>(0, 0);
  g.LevelTimer = 100;
  for (int step = 0; step < 600 && hero->x < 60 * 32; ++step) w.h.Run(1, hero_test::Right());
  EXPECT_EQ(g.PlayerRedGems, g.TotalRedGems);
  EXPECT_EQ(g.PlayerBlueGems, g.TotalBlueGems);
  EXPECT_EQ(g.PlayerGreenGems, g.TotalGreenGems);
  EXPECT_EQ(g.PlayerFood, g.TotalFood);
  EXPECT_EQ(g.PlayerChests, g.TotalChests);
  EXPECT_EQ(g.PlayerCoins, g.TotalCoins);
  EXPECT_EQ(g.PlayerBombs, g.TotalBombs);
  EXPECT_EQ(g.PlayerPlasmaBalls, g.TotalPlasmaBalls);
  EXPECT_EQ(g.LevelTimer, 100 + 25 + 20);  // the hourglass and the plasma ball
  EXPECT_EQ(g.MolluskList[1], 1);
  int left = 0;
  rt::W().ForAll([&](rt::Instance& i) { left += i.KindName().starts_with("Obj_") ? 1 : 0; });
  EXPECT_EQ(left, 0);  // the chest too has opened and faded out by now
}
