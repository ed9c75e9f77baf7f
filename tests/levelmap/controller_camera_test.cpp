// The level controller's view ease, heart and message timer; the camera
// target's look-ahead and shake; parallax.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "harness/harness.h"
#include "levelmap/camera.h"
#include "levelmap/controller.h"
#include "levelmap/hooks.h"
#include "runtime/core/world.h"
#include "runtime/input/keys.h"
#include "runtime/os/platform.h"
#include "state/global_state.h"

namespace {

// gtest builds a new fixture for each test, so each one starts with a new world, reset game state
// and empty hooks.
class ControllerTest : public ::testing::Test {
 protected:
  testing_support::Harness h_;
  GeneralProcessObject* MakeController() { return h_.world().Create<GeneralProcessObject>(0, 0); }
};

// The ease takes 150 steps from 700 x 430 to 1100 x 710. After 1 + 74 = 75 steps the width is the
// mean, (700 + 1100) / 2 = 900; the last ten steps show that it stops at the end.
TEST_F(ControllerTest, ViewEasesFromCloseToFullSize) {
  auto* c = MakeController();
  h_.Run(1);
  EXPECT_NEAR(c->W_val, 700, 0.05);  // the ease has only just begun
  EXPECT_NEAR(c->H_val, 430, 0.05);
  h_.Run(74);
  EXPECT_NEAR(h_.world().View0().w, 900, 0.01);  // halfway
  h_.Run(75);
  EXPECT_NEAR(h_.world().View0().w, 1100, 1e-6);
  EXPECT_NEAR(h_.world().View0().h, 710, 1e-6);
  h_.Run(10);
  EXPECT_NEAR(h_.world().View0().w, 1100, 1e-6);
}

TEST_F(ControllerTest, AnEaseWithinRoundingOfItsEndIsOver) {
  auto* c = MakeController();
  // A billionth short of the end counts as finished: Ease must keep this exact value, where one
  // more increment would carry it past pi.
  c->Ease = M_PI - 1e-9;
  h_.Run(3);
  EXPECT_EQ(c->Ease, M_PI - 1e-9);
  EXPECT_NEAR(h_.world().View0().w, 1100, 1e-6);
  EXPECT_NEAR(h_.world().View0().h, 710, 1e-6);
}

TEST_F(ControllerTest, ViewEaseEndsByPlatformAndDisplayShape) {
  struct Case {
    rt::PlatformKind p;
    rt::DisplaySize d;
    double w, h;
  };
  // Both platform and shape count: at 1024 x 768 Android ends at 1000 x 760 but macOS at the full
  // 1100 x 710, while the wider phone displays end at 900 x 570.
  const Case cases[] = {{rt::PlatformAndroid, {1024, 768}, 1000, 760},
                        {rt::PlatformIOS, {1920, 1080}, 900, 570},
                        {rt::PlatformWindowsPhone, {800, 480}, 900, 570},
                        {rt::PlatformMacOS, {1024, 768}, 1100, 710}};
  for (const Case& c : cases) {
    rt::SetPlatform(c.p);
    rt::SetDisplay(c.d);
    double w = 0, h = 0;
    ViewEaseSize(M_PI, w, h);
    EXPECT_NEAR(w, c.w, 1e-9);
    EXPECT_NEAR(h, c.h, 1e-9);
  }
}

// The texts last through two steps and become a single space, not an empty string, on the third,
// when the timer reaches 0. The heart has come down from 100 to 50 by step 2 + 1 + 97 = 100 and
// must not pass the energy in the five steps after.
TEST_F(ControllerTest, HeartFollowsEnergyAndMessageTimerClearsTheTexts) {
  auto& g = G();
  auto* c = MakeController();
  c->HeartRender = 100;
  g.PlayerEnergy = 50;
  g.MessageTimer = 3;
  g.MessageString = "Go!";
  g.MessageString2 = "Now";
  h_.Run(2);
  EXPECT_EQ(g.MessageString, "Go!");
  h_.Run(1);
  EXPECT_EQ(g.MessageTimer, 0);
  EXPECT_EQ(g.MessageString, " ");
  EXPECT_EQ(g.MessageString2, " ");
  h_.Run(97);
  EXPECT_DOUBLE_EQ(c->HeartRender, 50);
  h_.Run(5);
  EXPECT_DOUBLE_EQ(c->HeartRender, 50);
  EXPECT_EQ(c->FrameCounter, 105);
}

TEST_F(ControllerTest, RunsTheLevelRulesAndTheDisplayAsItself) {
  auto* c = MakeController();
  int rules = 0, display = 0;
  rt::Hooks<LevelmapHooks>().ProcessLevelTimer = [&](GeneralProcessObject& self) {
    EXPECT_EQ(&self, c);
    ++rules;
  };
  rt::Hooks<LevelmapHooks>().InGameGUI = [&](GeneralProcessObject&) { ++display; };
  h_.Run(3);
  EXPECT_EQ(rules, 3);
  EXPECT_EQ(display, 3);
}

TEST_F(ControllerTest, TheStepThatOpensThePauseMenuStillRunsWhole) {
  auto* c = MakeController();
  int rules = 0;
  // Counts the steps in which the controller gets as far as the level rules. Escape arrives on the
  // third step, so three calls and a message timer of 10 - 3 = 7 prove that opening the menu did
  // not cut that step short.
  rt::Hooks<LevelmapHooks>().ProcessLevelTimer = [&](GeneralProcessObject&) { ++rules; };
  G().MessageTimer = 10;
  h_.Run(2);
  rt::InputSnapshot esc;
  esc.Press(rt::KeyEscape);
  h_.Run(1, esc);
  EXPECT_TRUE(h_.world().Exists(rt::KindRegistry::Get().Find("NEW_PAUSEMENU")));
  EXPECT_EQ(c->FrameCounter, 3);
  EXPECT_EQ(rules, 3);
  EXPECT_EQ(G().MessageTimer, 7);
  // While the menu is up the controller is frozen and runs nothing.
  h_.Run(5);
  EXPECT_EQ(c->FrameCounter, 3);
  EXPECT_EQ(rules, 3);
}

TEST_F(ControllerTest, ParallaxFollowsTheView) {
  h_.world().View0().x = 1000;
  h_.world().View0().y = 600;
  // Called directly, with no world step, so it reads the view position set by hand just above.
  ParallaxScroll();
  EXPECT_EQ(BackgroundLayer0().x, 500);
  EXPECT_EQ(BackgroundLayer0().y, 664);
  EXPECT_EQ(G().global_x_view, 1000);
  EXPECT_EQ(G().global_y_view, 600);
}

// A hero that stands still at a speed the test sets: like the real one it
// makes the camera target and hands it its place and speed every step.
class StillHero : public rt::Kind<StillHero> {
 public:
  static constexpr const char* kName = "StillHero";
  // The camera is made here so that it exists as soon as the world returns the hero; SetUp reads
  // the pointer straight away.
  void Create() override { camera = rt::W().Create<CameraTracker>(x, y); }
  // XVel is a plain field that nothing here adds to x, so the camera is told of a speed while the
  // hero stays in place.
  void Step() override { camera->Follow(x, y, XVel); }
  CameraTracker* camera = nullptr;
  double XVel = 0;
};

class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hero_ = h_.world().Create<StillHero>(4000, 2000);
    cam_ = hero_->camera;
  }
  testing_support::Harness h_;
  StillHero* hero_ = nullptr;
  CameraTracker* cam_ = nullptr;
};

TEST_F(CameraTest, LookAheadBuildsUpAndStays) {
  hero_->XVel = 4;
  h_.Run(37);
  // The look-ahead grows by the speed each step: 37 * 4 = 148. The next step would give 152 and is
  // held at 150.
  EXPECT_EQ(cam_->LookAheadX, 148);
  h_.Run(1);
  EXPECT_EQ(cam_->LookAheadX, 150);
  h_.Run(2);
  EXPECT_EQ(cam_->LookAheadX, 150);
  hero_->XVel = 0;
  h_.Run(5);
  EXPECT_EQ(cam_->LookAheadX, 150);
  // Without shake the target is the player plus the look-ahead.
  EXPECT_EQ(cam_->x, hero_->x + 150);
  EXPECT_EQ(cam_->y, hero_->y);
  // The view keeps the target in its middle.
  const rt::View& v = h_.world().View0();
  EXPECT_DOUBLE_EQ(v.x + v.w / 2, cam_->x);
  hero_->XVel = -6;
  // From 150 to -150 is 300, exactly 50 steps at speed 6.
  h_.Run(50);
  EXPECT_EQ(cam_->LookAheadX, -150);
}

TEST_F(CameraTest, ASpeedWithinRoundingOfZeroLeavesTheLookAhead) {
  // Three presses right then three left, as the hero's run does them.
  double v = 0;
  // The sum peaks near 0.51, so the 3.3 limits never act; they only mirror the run's arithmetic.
  // Taking the same amounts off again leaves a tiny remainder instead of 0.
  for (int i = 0; i < 3; ++i) v = std::min(v + 0.17, 3.3);
  for (int i = 0; i < 3; ++i) v = std::max(v - 0.17, -3.3);
  // Without a remainder the test would prove nothing about speeds near zero.
  ASSERT_NE(v, 0);
  hero_->XVel = v;
  h_.Run(5);
  // Compared exactly, since adding even the tiny speed once would make this differ from 0.
  EXPECT_EQ(cam_->LookAheadX, 0);
}

TEST_F(CameraTest, ShakeFadesInTwentyStepsAndRestarts) {
  AddScreenShake();
  h_.Run(10);
  EXPECT_NEAR(G().ScreenShakeTimer, 0.5, 1e-9);
  // The timer loses 0.05 a step, so the tenth step starts from 1 - 9 * 0.05 = 0.55. The bound is 8
  // pixels scaled by that value, and at speed 0 no look-ahead adds to the offset.
  EXPECT_LE(std::fabs(cam_->x - hero_->x), 8 * 0.55);
  AddScreenShake();
  // A new shake sets the timer back to 1 rather than adding to the 0.5 left.
  EXPECT_EQ(G().ScreenShakeTimer, 1);
  h_.Run(19);
  EXPECT_GT(G().ScreenShakeTimer, 0);
  h_.Run(1);
  EXPECT_NEAR(G().ScreenShakeTimer, 0, 1e-9);
  h_.Run(1);
  EXPECT_EQ(cam_->x, hero_->x);
  EXPECT_EQ(cam_->y, hero_->y);
}

// The camera outlives the hero but gets no more Follow calls. 123 and 456 lie far from the hero's
// 4000, 2000, so any pull back to it would show, and the timer still at 1 shows that the shake
// does not fade without a player either.
TEST_F(CameraTest, WithoutAPlayerTheTargetStays) {
  hero_->Destroy();
  h_.Run(1);
  AddScreenShake();
  cam_->x = 123;
  cam_->y = 456;
  h_.Run(5);
  EXPECT_EQ(cam_->x, 123);
  EXPECT_EQ(cam_->y, 456);
  EXPECT_EQ(G().ScreenShakeTimer, 1);
}

}  // namespace
