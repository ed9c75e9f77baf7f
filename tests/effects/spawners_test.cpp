// The effect spawners: what each makes at a point, with the fields it sets,
// and the spawners' own choices (the token kind, the splash and bonus
// sounds).
#include "effects/spawners.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "effects_fixture.h"
#include "state/global_state.h"

namespace {

using fx_test::Field;
using testing_support::Harness;

// The two coordinates differ, so a spawner that swapped x and y would fail. Expected positions
// below are written relative to this point, as in kY + 24.
constexpr double kX = 200, kY = 300;
constexpr double kPi = 3.14159265358979323846;

// A field's value: exact, or within [lo, hi] for a random part.
struct Want {
  const char* field;
  // Both ends are inclusive, and the check adds 1e-9 of slack on either side.
  double lo, hi;
};
Want Is(const char* f, double v) { return {f, v, v}; }
// Sorts its bounds, because a range built from a signed speed can arrive reversed: Fireworks at k
// = 6 passes about -6.5 and -13, which must become [-13, -6.5].
Want In(const char* f, double lo, double hi) { return {f, std::min(lo, hi), std::max(lo, hi)}; }

struct Made {
  std::string kind;
  // Fields left out of this list are not checked, so a rule that matters has to be listed here.
  std::vector<Want> fields;
};
struct Row {
  const char* name;
  // Holds spawners that return nothing. AddDriftingSpark returns its spark, so it does not fit
  // this type and has a test of its own.
  void (*spawn)(double, double);
  std::vector<Made> made;  // in creation order
};

// A particle fixed in place at the point.
Made Fixed(const char* kind, double life, double spin_lo, double spin_hi, double fade_at,
           double fade_by, double alpha, double scale, double rate) {
  // Px_Type 1 marks the fixed kind, with both speeds at zero. Passing the same number as spin_lo
  // and spin_hi asks for an exact spin; AddPowFlash and AddFlash pass -4 and 3 because theirs is
  // random.
  return {kind,
          {Is("x", kX), Is("y", kY), Is("Px_Type", 1), Is("XVel", 0), Is("Grav", 0),
           Is("Px_Timer", life), In("RotateWithXVel", spin_lo, spin_hi), Is("Px_FadeAt", fade_at),
           Is("Px_FadeBy", fade_by), Is("alpha", alpha), Is("xscale", scale), Is("yscale", scale),
           Is("Px_ScaleRate", rate), Is("depth", -10)}};
}

// A moving particle thrown from (x, y).
Made Thrown(const char* kind, double xv, double gv, double life, double life_random, double scale,
            double fade_at, double fade_by, double spin, double fall = 0.4, double x = kX,
            double y = kY) {
  // Px_Type 0 is the moving kind. Grav is the starting vertical speed, negative for upward, and
  // RateOfGrav is what gets added to it. A life_random of 0 makes the life exact.
  return {kind,
          {Is("x", x), Is("y", y), Is("Px_Type", 0), Is("XVel", xv), Is("Grav", gv),
           Is("RateOfGrav", fall), In("Px_Timer", life, life + life_random), Is("xscale", scale),
           Is("yscale", scale), Is("Px_FadeAt", fade_at), Is("Px_FadeBy", fade_by),
           Is("RotateWithXVel", spin), Is("alpha", 1)}};
}
// Fading starts once the timer is below 25, and 25 steps of 0.04 add up to a full alpha of 1, so
// the particle is nearly invisible by the time it ends.
Made Big(const char* kind, double xv, double gv, double spin) {
  return Thrown(kind, xv, gv, 60, 10, 0.75, 25, 0.04, spin);
}
// Lives longer than Big and fades more slowly, but keeps the same balance: 50 steps of 0.02 also
// make 1.
Made Small(const char* kind, double xv, double gv, double spin) {
  return Thrown(kind, xv, gv, 80, 20, 0.4, 50, 0.02, spin);
}

// The order counts, since results are compared by position. Sideways speeds are mirrored, but the
// spins are not: the last spark turns at 8, the others at 3.
std::vector<Made> StarShower() {
  return {Big("PX_Spark", -2.5, -7, 3), Small("PX_Spark", -3.1, -10, 3),
          Small("PX_Spark", 3.1, -10, 3), Big("PX_Spark", 2.5, -7, 8)};
}

// Nine tokens alternate between Big and Small, starting and ending with Big, and mirror around the
// one thrown straight up. Their spin is 0 because tokens stay upright.
std::vector<Made> TokenFan(const char* kind) {
  return {Big(kind, -2.5, -7, 0),    Small(kind, -3.1, -10, 0), Big(kind, -1.25, -9, 0),
          Small(kind, -1.8, -11, 0), Big(kind, 0, -10, 0),      Small(kind, 1.8, -11, 0),
          Big(kind, 1.25, -9, 0),    Small(kind, 3.1, -10, 0),  Big(kind, 2.5, -7, 0)};
}

// Expects 14 instances: the flash, then the four of the star shower, then nine fragments.
std::vector<Made> DeathEffect() {
  std::vector<Made> m{Fixed("PX_InstFlashFront", 10, -4, 3, 5, 0.2, 0.7, 0.5, 0.04)};
  for (const Made& s : StarShower()) m.push_back(s);
  // Columns are XVel, YVel and Ang. Angles count from straight up, positive to the left: (-6, 0)
  // is 90 and (5, -3) is -60. They are compared as plain numbers, so the 270 of (6, 0) would not
  // match -90.
  constexpr double kPieces[][3] = {{2, -8, 0},   {-2, -8, 0},  {0, -11, 0},
                                   {-6, 0, 90},  {6, 0, 270},  {3, -5, -30},
                                   {5, -3, -60}, {-3, -5, 30}, {-5, -3, 60}};
  for (const auto& p : kPieces)
    m.push_back({"PX_PlayerFireballDeath",
                 {Is("x", kX), Is("y", kY), Is("XVel", p[0]), Is("YVel", p[1]), Is("Ang", p[2])}});
  return m;
}

std::vector<Made> SpiralShower() {
  std::vector<Made> m;
  constexpr double kSpiralX[] = {-1.5, -0.75, 0, 0.75, 1.5}, kSpiralG[] = {-3, -3, -4, -3, -3};
  constexpr double kSparkX[] = {-3.1, -1.8, 1.8, 3.1}, kSparkG[] = {-10, -11, -11, -10};
  // Spirals and sparks alternate, beginning and ending with a spiral, which gives nine in all. The
  // i < 4 test below keeps the index inside the four-entry spark arrays.
  for (int i = 0; i < 5; ++i) {
    m.push_back(
        Thrown("PX_MiniSpiral", kSpiralX[i], kSpiralG[i], 60, 10, 0.25, 25, 0.04, i < 3 ? 3 : 8));
    if (i < 4) m.push_back(Thrown("PX_Spark", kSparkX[i], kSparkG[i], 80, 20, 0.15, 50, 0.02, 3));
  }
  return m;
}

std::vector<Made> CoinShower() {
  constexpr double kXV[] = {-2.5, -1.5, 0, 1.5, 2.5}, kGV[] = {-7, -9, -10, -9, -7};
  std::vector<Made> m;
  for (int i = 0; i < 5; ++i)
    m.push_back(Thrown("PX_BlueCoin", kXV[i], kGV[i], 100, 10, 1.25, 25, 0.04, 0.2));
  return m;
}

std::vector<Made> RedDrips() {
  constexpr double kXV[] = {-1, -0.5, 0.5, 1}, kGV[] = {-3, -3.4, -3.5, -3};
  std::vector<Made> m;
  // The middle two rise at -3.4 and -3.5, so this set is not a mirror image.
  for (int i = 0; i < 4; ++i)
    m.push_back(Thrown("PX_RedDrip", kXV[i], kGV[i], 30, 0, 1, 25, 0.04, 0));
  return m;
}

std::vector<Made> WaterSplash() {
  // The four main drips start 24 below the point and the two side droplets 24 to its left and
  // right. The right droplet lives 10 steps with a fade threshold of 20, so it fades from its
  // first step, and 10 steps of 0.1 use up its alpha.
  std::vector<Made> m{Thrown("PX_WaterDrip", -3, -4, 45, 0, 1, 20, 0.05, 2, 0.2, kX, kY + 24),
                      Thrown("PX_WaterDrip", -1.5, -5, 45, 0, 1, 20, 0.05, 2, 0.2, kX, kY + 24),
                      Thrown("PX_WaterDrip2", -0.3, -2, 20, 0, 1, 10, 0.1, 2, 0.2, kX - 24, kY),
                      Thrown("PX_WaterDrip2", 0.3, -2, 10, 0, 1, 20, 0.1, 2, 0.2, kX + 24, kY),
                      Thrown("PX_WaterDrip", 1.5, -4.5, 45, 0, 1, 20, 0.05, 2, 0.2, kX, kY + 24),
                      Thrown("PX_WaterDrip", 3, -4, 45, 0, 1, 20, 0.05, 2, 0.2, kX, kY + 24)};
  // Thrown does not check the angle, so it is added here for all six.
  for (Made& d : m) d.fields.push_back(Is("angle", 180));
  return m;
}

// The ring of 24 debris pieces: piece k heads along (0, 1) turned by 15k
// degrees at 5 px a step, plus up to 4 on each axis.
std::vector<Made> Debris(double scale, double fall, double first_fall) {
  std::vector<Made> m;
  for (int k = 0; k < 24; ++k) {
    const double a = 15 * k * kPi / 180;
    // The random part is only ever added, so dx and dy are the low ends. At k = 6 the turn is 90
    // degrees: dx is -5 and dy about 0, giving DirX in [-5, -1] and DirY in [0, 4].
    const double dx = -5 * std::sin(a), dy = 5 * std::cos(a);
    // Field names change roles here: Grav holds the amount of fall per step and Gravity the
    // starting fall, whereas in Thrown Grav is the starting speed.
    m.push_back({"DirectionalParticle",
                 {Is("x", kX), Is("y", kY), In("DirX", dx, dx + 4), In("DirY", dy, dy + 4),
                  In("Life", 50, 75), Is("Grav", fall), Is("Gravity", first_fall),
                  Is("xscale", scale), Is("yscale", scale)}});
  }
  return m;
}

std::vector<Made> BonusStars() {
  std::vector<Made> m;
  for (int k = 0; k < 18; ++k) {
    const double a = 20 * k * kPi / 180;
    // The rotation keeps counting down without wrapping, to -340 for the last star.
    m.push_back({"SuperStarburstStar",
                 {Is("x", kX), Is("y", kY + 10), Is("xvec", -10 * std::sin(a)),
                  Is("yvec", 10 * std::cos(a)), Is("rot", -20 * k)}});
  }
  return m;
}

std::vector<Made> Fireworks() {
  std::vector<Made> m;
  for (int k = 0; k < 18; ++k) {
    const double a = 20 * k * kPi / 180;
    // These are the full speeds; each axis may come out anywhere from half of its value up to all
    // of it.
    const double vx = -15 * std::sin(a), vy = 15 * std::cos(a);
    m.push_back({"Firework",
                 {Is("x", kX), Is("y", kY + 15), In("XVec", vx / 2, vx), In("YVec", vy / 2, vy)}});
  }
  return m;
}

const std::vector<Row>& Rows() {
  static const std::vector<Row> rows = {
      {"AddStarburstEffect",
       AddStarburstEffect,
       {Fixed("PX_Starburst", 100, 4, 4, 70, 1.0 / 70, 1, 0.2, 0.009)}},
      {"AddStarburstEffectQuick",
       AddStarburstEffectQuick,
       {Fixed("PX_Starburst", 20, 1, 1, 17, 1.0 / 17, 1, 0.1, 0.03)}},
      {"AddPowFlash", AddPowFlash, {Fixed("PX_PowFlash", 20, -4, 3, 10, 0.1, 0.7, 1, 0.04)}},
      {"AddFlash", AddFlash, {Fixed("PX_InstFlash", 10, -4, 3, 5, 0.2, 0.7, 0.7, 0.04)}},
      {"AddStarshowerEffect", AddStarshowerEffect, StarShower()},
      {"AddFloatyPointsBurst", AddFloatyPointsBurst, TokenFan("PX_2x")},
      {"AddSuperBonusBurst", AddSuperBonusBurst, TokenFan("PX_2x")},
      {"AddPlayerDeathEffect", AddPlayerDeathEffect, DeathEffect()},
      {"AddSpiralShowerEffect", AddSpiralShowerEffect, SpiralShower()},
      {"AddBlueCoinShower", AddBlueCoinShower, CoinShower()},
      {"AddRedDripSplash", AddRedDripSplash, RedDrips()},
      {"AddWaterSplash", AddWaterSplash, WaterSplash()},
      {"AddBigBoom", AddBigBoom, Debris(1, 0, 0)},
      {"AddBigBoom2x", AddBigBoom2x, Debris(1.4, 0, 0)},
      {"AddBigBoomGravity", AddBigBoomGravity, Debris(1, 0.4, -3)},
      {"AddSuperStarburstBonus", AddSuperStarburstBonus, BonusStars()},
      {"AddFireworkBurst", AddFireworkBurst, Fireworks()},
      {"AddTwinkleEffect", AddTwinkleEffect, {{"PX_Twinkle", {Is("x", kX), Is("y", kY)}}}},
  };
  return rows;
}

TEST(Spawners, EachMakesTheInstancesAndFieldsOfItsEffect) {
  for (const Row& row : Rows()) {
    // A new world per row keeps one spawner's instances out of the next row's count.
    Harness h;
    row.spawn(kX, kY);
    const std::vector<rt::Instance*> made = fx_test::All(h.world());
    // This must stop the test on a mismatch, because the loop below indexes row.made by the
    // position of the made instance.
    ASSERT_EQ(made.size(), row.made.size()) << row.name;
    for (size_t i = 0; i < made.size(); ++i) {
      const Made& want = row.made[i];
      EXPECT_EQ(made[i]->KindName(), want.kind) << row.name << " #" << i + 1;
      for (const Want& f : want.fields) {
        const double v = Field(*made[i], f.field);
        // The slack absorbs rounding in the sine and cosine values, which seldom land exactly on 0
        // at a half turn.
        EXPECT_TRUE(v >= f.lo - 1e-9 && v <= f.hi + 1e-9)
            << row.name << " #" << i + 1 << " " << f.field << " = " << v << ", want [" << f.lo
            << ", " << f.hi << "]";
      }
    }
  }
}

// The puff's two scales are drawn apart: each within (1.5, 2], and not the
// same for every puff.
TEST(Spawners, APuffIsStretchedOneWayOrTheOther) {
  Harness h;
  int stretched = 0;
  for (int i = 0; i < 20; ++i) {
    AddPuffDust(kX, kY);
    // No step is run in this loop, so earlier puffs still exist and index i is the newest one.
    const auto* p = h.world().Nth<PX_PuffDust>(i);
    EXPECT_GT(p->image_xscale, 1.5);
    EXPECT_LE(p->image_xscale, 2);
    EXPECT_GT(p->image_yscale, 1.5);
    EXPECT_LE(p->image_yscale, 2);
    stretched += p->image_xscale != p->image_yscale;
    EXPECT_EQ(p->Px_Timer, 25);
    EXPECT_EQ(p->Px_Type, 1);
    EXPECT_EQ(p->image_alpha, 0.7);
  }
  // A single draw shared by both scales would leave this at 0. Up to four equal pairs in twenty
  // are tolerated.
  EXPECT_GT(stretched, 15);
}

// The glitter of the exit's giant mollusk, the tally's pointer and the menus:
// it sinks slowly, fades over its last 25 steps, and its two scales are drawn
// apart, each within [0.25, 0.5).
TEST(Spawners, ADriftingSparkSinksFadesAndIsStretchedOneWayOrTheOther) {
  Harness h;
  int stretched = 0;
  for (int i = 0; i < 20; ++i) {
    const PX_Spark* s = AddDriftingSpark(kX, kY);
    EXPECT_EQ(s->XVel, 0);
    EXPECT_EQ(s->Grav, 0);
    EXPECT_EQ(s->RateOfGrav, 0.1);
    // A timer can start below the fade threshold of 25; such a spark is already fading on its
    // first step.
    EXPECT_GT(s->Px_Timer, 15);
    EXPECT_LE(s->Px_Timer, 30);
    EXPECT_EQ(s->Px_FadeAt, 25);
    EXPECT_EQ(s->image_alpha, 0.5);
    for (double scale : {s->image_xscale, s->image_yscale}) {
      EXPECT_GE(scale, 0.25);
      EXPECT_LT(scale, 0.5);
    }
    stretched += s->image_xscale != s->image_yscale;
  }
  EXPECT_GT(stretched, 15);
}

TEST(Spawners, TheTokenKindFollowsTheStompChain) {
  struct Case {
    double touch_floor;
    int twos, threes, fours;
  };
  // The switches lie between 2 and 3 and between 3 and 4; the case of 7 shows that longer chains
  // stay at 4x.
  for (const Case c : {Case{0, 9, 0, 0}, Case{1, 9, 0, 0}, Case{2, 9, 0, 0}, Case{3, 0, 9, 0},
                       Case{4, 0, 0, 9}, Case{7, 0, 0, 9}}) {
    Harness h;
    G().TouchFloor = c.touch_floor;
    AddFloatyPointsBurst(kX, kY);
    EXPECT_EQ(h.world().Count<PX_2x>(), c.twos) << c.touch_floor;
    EXPECT_EQ(h.world().Count<PX_3x>(), c.threes) << c.touch_floor;
    EXPECT_EQ(h.world().Count<PX_4x>(), c.fours) << c.touch_floor;
  }
  // The bonus burst is always of 2x tokens.
  Harness h;
  // A chain of 5 lies between two values that gave 4x above, so nine 2x tokens prove the chain is
  // ignored here.
  G().TouchFloor = 5;
  AddSuperBonusBurst(kX, kY);
  EXPECT_EQ(h.world().Count<PX_2x>(), 9);
}

TEST(Spawners, ASplashSoundsOnlyInsideTheViewTheDropsAlways) {
  struct Case {
    double x, y;
    bool sound;
  };
  // View 0 is (0, 0, 1280, 720); its edge counts as outside.
  for (const Case c : {Case{640, 360, true}, Case{0, 360, false}, Case{1280, 360, false},
                       Case{640, 720, false}, Case{2000, 360, false}}) {
    Harness h;
    fx_test::Sounds sounds(h);
    AddWaterSplash(c.x, c.y);
    EXPECT_EQ(sounds.Playing(), c.sound ? 1 : 0) << c.x << "," << c.y;
    // Four drips and two side droplets are expected in the silent cases as well.
    EXPECT_EQ(h.world().Count<PX_WaterDrip>() + h.world().Count<PX_WaterDrip2>(), 6);
  }
}

TEST(Spawners, TwoBonusBurstsInOneStepMakeThirtySixStarsAndOneChime) {
  Harness h;
  fx_test::Sounds sounds(h);
  AddSuperStarburstBonus(kX, kY);
  // No step runs between the two calls, so both fall in the same one. The stars add up, 18 + 18,
  // while the sound does not.
  AddSuperStarburstBonus(kX, kY);
  EXPECT_EQ(h.world().Count<SuperStarburstStar>(), 36);
  EXPECT_EQ(sounds.Playing(), 1);
  // Checks the stars of both bursts, so the second may not be shifted or merged.
  h.world().ForEach<SuperStarburstStar>([](SuperStarburstStar& s) {
    EXPECT_EQ(s.x, kX);
    EXPECT_EQ(s.y, kY + 10);
  });
}

}  // namespace
