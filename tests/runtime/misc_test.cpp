// Tolerant reals, bit operations, the clocks, the random generator and the
// tick scheduler of the real-time driver, and the system language.
#include <gtest/gtest.h>

#include "runtime/clock.h"
#include "runtime/core/driver.h"
#include "runtime/log.h"
#include "runtime/os/platform.h"
#include "runtime/random.h"
#include "runtime/real.h"

namespace {

TEST(Real, SteppedSpeedsReachWholeTargets) {
  double v = 0;
  for (int i = 0; i < 10; ++i) v += 0.1;
  EXPECT_NE(v, 1.0);  // binary rounding
  EXPECT_TRUE(rt::Eq(v, 1.0));
  EXPECT_TRUE(rt::Ge(v, 1.0));
  // A timer losing 1/60 per step crosses 50 in one step only.
  double t = 51;
  int fired = 0;
  for (int i = 0; i < 200; ++i) {
    const double before = t;
    t -= 1.0 / 60.0;
    fired += rt::ReachedOrCrossed(before, t, 50) ? 1 : 0;
  }
  EXPECT_EQ(fired, 1);
}

TEST(Real, BitOperationsWorkOnWholeNumbersInTwosComplement) {
  EXPECT_EQ(rt::BitAnd(7.9, 2), 2);      // 7 & 2
  EXPECT_EQ(rt::BitAnd(-1, 255), 255);   // two's complement
  EXPECT_EQ(rt::ShiftRight(-8, 1), -4);  // keeps the sign
  EXPECT_EQ(rt::ShiftLeft(3, 4), 48);
  EXPECT_EQ(rt::BitAnd(256.0 * 0.1 * 10, 255), 0);  // 255.99999.. counts as 256
  EXPECT_EQ(rt::Whole(-0.5), -1);
}

TEST(Clock, VirtualClockAdvancesPerStepAndByWaits) {
  rt::VirtualClock c;
  c.OnStep();
  EXPECT_EQ(c.Micros(), 0);
  c.OnStep();
  EXPECT_EQ(c.Micros(), rt::VirtualClock::kStepMicros);
  EXPECT_EQ(c.FrameMicros(), rt::VirtualClock::kStepMicros);
  c.WaitUntil(c.Micros() + 2000000);
  c.OnStep();
  EXPECT_EQ(c.FrameMicros(), 2000000 + rt::VirtualClock::kStepMicros);
}

TEST(Random, SeededDrawsRepeatAndStayInRange) {
  rt::Random a(7), b(7);
  for (int i = 0; i < 1000; ++i) {
    const double r = a.Real(3);
    EXPECT_EQ(r, b.Real(3));
    EXPECT_GE(r, 0);
    EXPECT_LT(r, 3);
    const int64_t w = a.Whole(4);
    b.Whole(4);
    EXPECT_GE(w, 0);
    EXPECT_LE(w, 4);
    const double g = a.Range(-2, 2);
    b.Range(-2, 2);
    EXPECT_GE(g, -2);
    EXPECT_LE(g, 2);
  }
  int seen[3] = {};
  for (int i = 0; i < 300; ++i) ++seen[a.Choose({0, 1, 2})];
  for (int s : seen) EXPECT_GT(s, 50);
}

TEST(TickScheduler, OneStepPerTickAndNoCatchUpAfterAStall) {
  rt::TickScheduler s(0);
  // A 144 Hz display asks every 6944 us: still 60 steps in a second.
  int steps = 0;
  for (int64_t t = 0; t < 1000000; t += 6944) steps += s.Due(t) ? 1 : 0;
  EXPECT_NEAR(steps, 60, 1);
  // A two-second stall: one step, not 120 catch-up steps.
  int after = 0;
  for (int64_t t = 3000000; t < 3000000 + 50000; t += 1000) after += s.Due(t) ? 1 : 0;
  EXPECT_EQ(after, 3);  // at 3.0 s, 3.0167 s, 3.0333 s
  EXPECT_GT(s.Dropped(), 100);
}

TEST(Log, NumbersShowAsTheGameWritesThem) {
  EXPECT_EQ(rt::NumStr(12), "12");
  EXPECT_EQ(rt::NumStr(-3), "-3");
  EXPECT_EQ(rt::NumStr(2.5), "2.50");
  EXPECT_EQ(rt::NumStr(-0.0), "0");
}

// The language comes from the locale variables; ones that name no language
// give English.
TEST(Platform, SystemLanguageFromTheLocaleVariables) {
  const char* vars[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  std::string saved[3];
  bool had[3] = {};
  for (int i = 0; i < 3; ++i)
    if (const char* v = std::getenv(vars[i])) had[i] = true, saved[i] = v;
  rt::SetSystemLanguage("");
  unsetenv("LC_ALL");
  unsetenv("LC_MESSAGES");
  for (const auto& [lang, code] : {std::pair{"fr_FR.UTF-8", "fr"}, {"DE", "de"}, {"C.UTF-8", "en"},
                                   {"C", "en"}, {"x", "en"}, {"1_2", "en"}}) {
    setenv("LANG", lang, 1);
    EXPECT_EQ(rt::SystemLanguage(), code) << lang;
  }
  for (int i = 0; i < 3; ++i) {
    if (had[i])
      setenv(vars[i], saved[i].c_str(), 1);
    else
      unsetenv(vars[i]);
  }
}

}  // namespace
