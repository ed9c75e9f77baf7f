// Scripted level runs: the run file's lines and their errors, the keys each
// step gets, a recorded play coming back as the same keys, and a run played
// headless on a small pitch completing it, twice alike.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "levelmap/level_fixture.h"
#include "levelrun/headless_run.h"
#include "levelrun/run_script.h"
#include "runtime/input/keys.h"

namespace {

using levelrun::ParseRunScript;

TEST(RunFile, LinesBecomeHoldsAndMistakesNameTheirLine) {
  const auto run = ParseRunScript(
      "// a comment\n\nlevel football 3\nstars 2\n10 20 right  // run\n15 jump\n18 30 right\n");
  ASSERT_TRUE(run.ok());
  EXPECT_TRUE(run.script.football);
  EXPECT_EQ(run.script.level, 3);
  EXPECT_EQ(run.script.min_stars, 2);
  EXPECT_EQ(run.script.LastStep(), 30);
  // Overlapping holds of one key hold it throughout, pressed once.
  for (int step : {10, 19, 20, 21, 30}) EXPECT_TRUE(run.script.InputAt(step).KeyHeld(rt::KeyRight));
  EXPECT_FALSE(run.script.InputAt(31).KeyHeld(rt::KeyRight));
  EXPECT_TRUE(run.script.InputAt(10).KeyPressed(rt::KeyRight));
  EXPECT_FALSE(run.script.InputAt(18).KeyPressed(rt::KeyRight));
  EXPECT_TRUE(run.script.InputAt(15).KeyPressed(rt::KeySpace));
  EXPECT_FALSE(run.script.InputAt(16).KeyHeld(rt::KeySpace));

  struct Bad {
    const char* text;
    int line;
    const char* says;
  };
  const Bad bad[] = {
      {"10 20 right\n", 1, "must start with 'level"},
      {"level football 21\n", 1, "1 to 20"},
      {"level football 1\n20 10 left\n", 2, "run forward"},
      {"level football 1\n5 duck\n", 2, "unknown key 'duck'"},
      {"level football 1\nfive right\n", 2, "whole step numbers"},
      {"level football 1\nstars 4\n", 2, "stars N"},
      {"", 1, "empty run"},
  };
  for (const Bad& b : bad) {
    const auto r = ParseRunScript(b.text);
    ASSERT_FALSE(r.ok()) << b.text;
    EXPECT_EQ(r.errors[0].line, b.line) << b.text;
    EXPECT_NE(r.errors[0].message.find(b.says), std::string::npos) << r.errors[0].message;
  }
}

TEST(RunFile, ARecordedPlayComesBackAsTheSameKeysStepByStep) {
  levelrun::RunRecorder rec(true, 4);
  std::vector<uint8_t> played;
  for (int s = 0; s < 400; ++s) {
    // Right held in long stretches, jump tapped and held, left now and then;
    // the last keys are still held when the recording stops.
    uint8_t m = 0;
    if (s % 100 < 70) m |= 1u << levelrun::KeyRight;
    if (s % 37 == 0 || (s % 90 > 80)) m |= 1u << levelrun::KeyJump;
    if (s > 350 || (s % 100 > 85)) m |= 1u << levelrun::KeyLeft;
    played.push_back(m);
    rec.Step(m);
  }
  const std::string text = rec.Finish().Format({"recorded in a test"});
  const auto back = ParseRunScript(text);
  ASSERT_TRUE(back.ok()) << text;
  EXPECT_EQ(back.script.level, 4);
  for (int s = 0; s < 400; ++s) ASSERT_EQ(back.script.HeldMask(s), played[s]) << "step " << s;
  EXPECT_EQ(back.script.HeldMask(400), 0);
}

// A walled pitch: the hero dribbles the ball right into the goal, then walks
// back to the exit.
const char* kPitch = R"(set football
level 1
origin 110 0
legend
  #  tile=1 attr=solid
  S  attr=start
  E  attr=exit
  G  object=GoalEnemy
end
layer a
##################################
#                                #
#                                #
#                                #
#                                #
#                                #
#                                #
#                                #
#                                #
#                                #
#                                #
#                                #
#                             G  #
#                                #
#                                #
#S              E                #
##################################
##################################
end
)";

TEST(LevelRunner, PlaysARunHeadlessAndReportsTheGoalTheExitAndTheStars) {
  const auto root = std::filesystem::temp_directory_path() / "velmora-levelrun-test";
  std::filesystem::create_directories(root / "RORAD");
  std::ofstream(root / "RORAD/munged_OxaWorld1_01.dat", std::ios::binary)
      << levelfixture::Compile(kPitch);
  levelrun::HeadlessOptions o;
  o.data_dir = root.string();

  const auto run = ParseRunScript("level football 1\n0 700 right\n701 1000 left\n");
  ASSERT_TRUE(run.ok());
  const levelrun::RunReport r = levelrun::PlayHeadless(run.script, o);
  EXPECT_TRUE(r.Completed()) << levelrun::FormatReport(r, 1);
  EXPECT_GT(r.ball_in_goal, 0);
  EXPECT_GE(r.exit_opened, r.ball_in_goal);
  EXPECT_GT(r.exit_entered, 700);
  EXPECT_GE(r.stars, 1);
  EXPECT_EQ(r.best_stored, r.score);
  EXPECT_TRUE(r.SameOutcome(levelrun::PlayHeadless(run.script, o)));

  // Without keys the ball rolls to rest short of the goal.
  const auto idle = ParseRunScript("level football 1\n");
  const levelrun::RunReport none = levelrun::PlayHeadless(idle.script, o);
  EXPECT_FALSE(none.Completed());
  EXPECT_EQ(none.ball_in_goal, -1);
  EXPECT_NE(levelrun::FormatReport(none, 1).find("the ball never went into the goal"),
            std::string::npos);
  std::filesystem::remove_all(root);
}

}  // namespace
