// The fire enemies: the flame jet's cycle and the window in which it burns,
// its box along the jet, the carrier's wake, bob and tilt, the dragon's
// steering, its rope of segments, its touch and the chain burst after its
// twentieth shot.
#include "enemies/dragon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "effects/timed_effects.h"
#include "enemies/enemy_fixture.h"
#include "sprite_ids.h"

using enemy_test::EnemyWorld;

namespace {
constexpr double kDeg = std::numbers::pi / 180;
}  // namespace

TEST(Flamez, BurnsOnlyInItsWindowOfTheCycle) {
  struct Case {
    double flame_size;  // at the time of the touch
    bool burns;
    double yscale, alpha;  // its look once a step has reached that size
  };
  const Case cases[] = {
      {0, true, 0, 0},  // the pilot step that has just wrapped
      {3, true, 0.1, 1},  {87, true, 2.9, 1},   {90, true, 3, 1},      {147, true, 3, 1},
      {150, true, 3, 1},  {159, true, 3, 0.64}, {162, false, 3, 0.52}, {174, false, 3, 0.04},
      {177, false, 3, 0}, {450, false, 3, 0},   {453, false, 0.3, 1},  {501, false, 0.3, 1},
  };
  for (const Case c : cases) {
    SCOPED_TRACE(c.flame_size);
    if (c.flame_size > 0) {
      const FlameLook look = FlameLookAt(c.flame_size);
      EXPECT_NEAR(look.yscale, c.yscale, 1e-9);
      EXPECT_NEAR(look.alpha, c.alpha, 1e-9);
      EXPECT_EQ(look.xscale, c.flame_size > 450 ? 0.5 : 1);
    }
    for (const double dead : {0, 150}) {
      EnemyWorld w;
      G().PlayerDead = dead;
      auto* flame = w.Make<Zombie_Flamez>(300, 200);
      flame->FlameSize = c.flame_size;
      Player* hero = w.HeroAt(300, 150, 0);
      hero->XVel = 1;
      flame->OnPlayer(*hero);
      const bool burnt = c.burns && dead == 0;
      EXPECT_EQ(G().PlayerEnergy, burnt ? 50 : 100) << dead;
      EXPECT_EQ(hero->Invunerable, burnt ? 200 : 0);
      EXPECT_EQ(hero->XVel, burnt ? -4 : 1);
    }
  }
}

TEST(Flamez, CyclesIn167StepsAndTheKillMarkEndsIt) {
  EnemyWorld w;
  auto* flame = w.Make<Zombie_Flamez>(300, 200);
  int growing = 0, full = 0, fading = 0, unseen = 0, pilot = 0;
  for (int i = 0; i < 167; ++i) {
    w.h.Run(1);
    if (flame->image_yscale < 3) {
      (flame->image_xscale < 1 ? pilot : growing) += 1;
    } else if (flame->image_alpha == 1 && flame->FlameSize < 150) {
      ++full;
    } else {
      (flame->image_alpha > 0 ? fading : unseen) += 1;
    }
  }
  EXPECT_EQ(growing, 29);
  EXPECT_EQ(full, 20);
  EXPECT_EQ(fading, 9);
  EXPECT_EQ(unseen, 92);
  EXPECT_EQ(pilot, 17);
  EXPECT_EQ(flame->FlameSize, 0) << "the last pilot step wraps";
  flame->KillMe = 1;
  const rt::InstanceId id = flame->id;  // a removed instance is gone with its step
  w.h.Run(1);
  EXPECT_FALSE(rt::W().Exists(id));
}

TEST(Flamez, ItsBoxRunsAlongTheJetAtAnyAngleAndSize) {
  EnemyWorld w;
  auto* flame = w.Make<Zombie_Flamez>(500, 300);
  flame->FlameSize = 120;  // full: y scale 3
  flame->Fangle = 180;     // pointing down, as a standing flame
  w.h.Run(1);
  rt::Box b = flame->GetBox();
  EXPECT_NEAR(b.miny, 300, 6);
  EXPECT_GT(b.maxy, 300 + 120);
  EXPECT_LT(b.maxx - b.minx, 20);
  // Turned to 45 degrees the box is oriented: a point on the jet's line is
  // inside it, one in the corner of its bounding rectangle is not.
  flame->Fangle = -45;  // up and to the right
  w.h.Run(1);
  b = flame->GetBox();
  EXPECT_FALSE(b.axis_aligned);
  EXPECT_TRUE(rt::ContainsPoint(b, 500 + 60 * std::sin(45 * kDeg), 300 - 60 * std::cos(45 * kDeg)));
  EXPECT_FALSE(rt::ContainsPoint(b, b.minx + 5, b.miny + 5));
  // The pilot flame's box is small; a flame of size 0 has none.
  flame->FlameSize = 470;
  w.h.Run(1);
  b = flame->GetBox();
  EXPECT_LT(b.maxy - b.miny, 20);
  flame->image_yscale = 0;
  EXPECT_TRUE(flame->GetBox().empty);
}

TEST(FireDraug, HangsStillUntilTheHeroComesNearThenBobsAndTilts) {
  for (const double direction : {0, 1}) {
    SCOPED_TRACE(direction);
    EnemyWorld w;
    auto* draug = w.Make<Zombie_FireDraug>(600, 100);
    draug->Direction = direction;
    auto* flame = dynamic_cast<Zombie_Flamez*>(rt::W().Find(draug->FlameBox));
    ASSERT_NE(flame, nullptr);
    Player* hero = w.StandingHero(2000);
    const double side = direction == 0 ? 1 : -1;
    w.h.Run(50);
    EXPECT_EQ(draug->active, 0);
    EXPECT_EQ(draug->y, 212) << "112 px below where it was made";
    EXPECT_EQ(draug->image_angle, 0);
    EXPECT_EQ(draug->image_xscale, side);
    EXPECT_NEAR(flame->x, 600 + side * 60, 1e-9);
    EXPECT_NEAR(flame->y, 212 - 112, 1e-9);
    EXPECT_EQ(flame->Fangle, -side * 90) << "the jet points the way it faces";

    // Within 300 px (sideways, at its own height) it wakes for good.
    hero->x = draug->GetBox().maxx + 250;
    w.h.Run(1);
    EXPECT_EQ(draug->active, 1);
    hero->x = 5000;
    w.h.Run(70);
    EXPECT_EQ(draug->active, 1);
    EXPECT_EQ(draug->FrameCounter, 71);
    const double phase = std::sin(70 / 45.0);
    EXPECT_NEAR(draug->y, 100 + 112 - 80 * phase, 1e-9);
    EXPECT_NEAR(draug->image_angle, side * 20 * phase, 1e-9);
    EXPECT_NEAR(flame->Fangle, draug->image_angle - side * 90, 1e-9);
    // The flame sits at the arm's end, turned with the last step's tilt.
    const double tilt = side * 20 * std::sin(69 / 45.0) * kDeg;
    EXPECT_NEAR(flame->x, draug->x + side * 60 * std::cos(tilt) - 112 * std::sin(tilt), 1e-9);
    EXPECT_NEAR(flame->y, draug->y - side * 60 * std::sin(tilt) - 112 * std::cos(tilt), 1e-9);
  }
}

TEST(Kimono, SteersAtAPointBeyondTheHeroAndDragsItsBody) {
  EnemyWorld w;
  Player* hero = w.StandingHero(700);
  auto* head = w.Make<Enemy_Kimono>(300, 100);
  EXPECT_EQ(head->TargetX, hero->x) << "its first target is where the hero stood";
  EXPECT_EQ(rt::W().Count<Enemy_Kimono_Body>(), 8);
  auto* flame = dynamic_cast<Zombie_Flamez*>(rt::W().Find(head->HeadFlame));
  ASSERT_NE(flame, nullptr);
  w.h.Run(1);
  // The real aim in its first step: 1.3 head-to-hero distances past him.
  EXPECT_NEAR(head->TargetX, hero->x + 1.3 * (hero->x - head->x), 1e-9);
  EXPECT_EQ(head->HeadTo, 140);
  EXPECT_EQ(flame->Fangle, head->image_angle - 90);
  w.h.Run(60);
  // Each segment hangs 30 px behind the part before it.
  double px = head->x, py = head->y;
  for (const rt::InstanceId id : head->Segments) {
    const rt::Instance* seg = rt::W().Find(id);
    ASSERT_NE(seg, nullptr);
    EXPECT_NEAR(std::hypot(seg->x - px, seg->y - py), 30, 1e-6);
    px = seg->x;
    py = seg->y;
  }
  EXPECT_EQ(dynamic_cast<Enemy_Kimono_Body*>(rt::W().Find(head->Segments.back()))->BodyOrTail, 1);

  // A bearing just across the 0/360 line from its heading: it turns the long
  // way, slowing to 3 px per step.
  head->image_angle = 5;
  head->Speed = 5;
  head->TargetX = head->x + 1000;
  head->TargetY = head->y + 87;  // a bearing of about 355
  head->HeadTo = 1000;
  w.h.Run(1);
  EXPECT_NEAR(head->image_angle, 6, 1e-9);
  w.h.Run(60);
  EXPECT_NEAR(head->Speed, 3, 1e-9);
}

TEST(Kimono, ItsBoxLiesBehindItsMouthWhicheverWayItFlies) {
  // Mirrored along its heading and flipped upright while it points left,
  // the head keeps its skull behind the mouth (its origin).
  for (const double heading : {0, 45, 90, 180, 270}) {
    SCOPED_TRACE(heading);
    EnemyWorld w;
    auto* head = w.Make<Enemy_Kimono>(1000, 1000);
    head->image_angle = heading;
    head->TargetX = 1000 + 5000 * std::cos(heading * kDeg);  // straight ahead: no turn
    head->TargetY = 1000 - 5000 * std::sin(heading * kDeg);
    head->HeadTo = 100;
    w.h.Run(1);
    const rt::Box b = head->GetBox();
    EXPECT_EQ(b.axis_aligned, heading == 0 || heading == 90 || heading == 180 || heading == 270);
    const rt::Vec2 c0 = rt::Corners(b)[0], c2 = rt::Corners(b)[2];
    EXPECT_NEAR((c0.x + c2.x) / 2, head->x - 22 * std::cos(heading * kDeg), 1e-6);
    EXPECT_NEAR((c0.y + c2.y) / 2, head->y + 22 * std::sin(heading * kDeg), 1e-6);
  }
}

TEST(Kimono, HeadAndSegmentsHurtByTouch) {
  EnemyWorld w;
  auto* head = w.Make<Enemy_Kimono>(300, 100);
  auto* seg = dynamic_cast<Enemy_Kimono_Body*>(rt::W().Find(head->Segments[3]));
  Player* hero = w.HeroAt(300, 100, 0);
  head->OnPlayer(*hero);
  EXPECT_EQ(G().PlayerEnergy, 60);
  EXPECT_EQ(hero->XVel, -4);
  EXPECT_EQ(hero->Invunerable, 200);
  seg->OnPlayer(*hero);
  EXPECT_EQ(G().PlayerEnergy, 60) << "immune now";
  hero->Invunerable = 0;
  seg->OnPlayer(*hero);
  EXPECT_EQ(G().PlayerEnergy, 20);
}

TEST(Kimono, TwentiethShotBurstsTheChainFromTheTailUp) {
  EnemyWorld w;
  w.StandingHero(2000);
  auto* head = w.Make<Enemy_Kimono>(300, 100);
  const auto segments = head->Segments;
  const rt::InstanceId flame = head->HeadFlame, head_id = head->id;
  w.h.Run(1);
  for (int i = 1; i <= 20; ++i) {
    ShotRecord shot;
    head->OnShot(shot);
    EXPECT_EQ(shot.BlowUp, i < 20 ? 1 : 2) << i;
  }
  EXPECT_EQ(head->Flicker, 20);
  // A second killing shot changes nothing of the burst.
  ShotRecord again;
  head->OnShot(again);
  EXPECT_EQ(again.BlowUp, 2);

  // One part a step: the tail first, the first segment in the eighth step,
  // the head and its flame in the ninth; each throws its fan of drops.
  for (int step = 1; step <= 9; ++step) {
    const int drops = rt::W().Count<Particle_BloodDrop>();
    w.h.Run(1);
    SCOPED_TRACE(step);
    for (int k = 0; k < 8; ++k)
      EXPECT_EQ(rt::W().Exists(segments[static_cast<size_t>(k)]), k < 8 - step) << k;
    EXPECT_EQ(!rt::W().Exists(head_id), step == 9);
    EXPECT_EQ(rt::W().Exists(flame), step < 9);
    EXPECT_EQ(rt::W().Count<Particle_BloodDrop>() - drops, step < 9 ? 24 : 0);
  }
}

TEST(Kimono, AShotOnAMarkedHeadEndsItAtOnce) {
  EnemyWorld w;
  auto* head = w.Make<Enemy_Kimono>(300, 100);
  auto* flame = dynamic_cast<Zombie_Flamez*>(rt::W().Find(head->HeadFlame));
  head->BlowUp = 1;  // as its first segment marks it
  ShotRecord shot;
  head->OnShot(shot);
  EXPECT_TRUE(head->Destroyed());
  EXPECT_EQ(flame->KillMe, 1);
  EXPECT_EQ(shot.BlowUp, 1);
  EXPECT_EQ(head->HitPoints, 19);
}

TEST(Kimono, HeadAndBodyBlinkInTurnAfterAShot) {
  EnemyWorld w;
  auto* head = w.Make<Enemy_Kimono>(300, 100);
  auto* seg = dynamic_cast<Enemy_Kimono_Body*>(rt::W().Find(head->Segments[0]));
  ShotRecord shot;
  head->OnShot(shot);
  auto& r = w.h.renderer();
  // The head lowers its count as it draws; the body draws the count the
  // head had in its step, so the two show in turn.
  std::vector<std::pair<bool, bool>> shown;
  for (int i = 0; i < 4; ++i) {
    w.h.Run(1);
    bool head_shown = false, body_shown = false;
    for (const auto& c : r.CommandsOf("sprite")) {
      head_shown = head_shown || c.args[0] == spr::Spr_DragonHead;
      body_shown = body_shown || (c.args[0] == spr::Spr_DragonBody && c.args[2] == seg->x);
    }
    shown.emplace_back(head_shown, body_shown);
  }
  for (const auto& [h, b] : shown) EXPECT_NE(h, b);
}
