// Saves survive a kill: a child process writes every saved file in a loop,
// each round with one number in every key, and is killed with SIGKILL at a
// random moment, a thousand times. After each kill every file must parse and
// hold one round whole (the one before the write in progress, or that
// write's), never a mix of two, a cut file or nothing, and never an older
// round than the last kill found.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>

#include "harness/harness.h"
#include "runtime/files/files.h"
#include "runtime/files/ini.h"
#include "state/global_state.h"
#include "state/saves.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kFiles[] = {"GameData.ini", "Mollusks.ini", "Balls.ini", "Options.ini",
                                  "OxaData2.ini"};

// Every number the saves write, set to the round.
void SetRound(double round) {
  GlobalState& g = G();
  g.OXALUNE_DLC = 1;
  g.LevelHighScores.fill(round);
  g.PlayedAs.fill(round);
  g.MolluskList.fill(round);
  g.OxaList.fill(round);
  g.OxaHighScores.fill(round);
  g.gFullScreen = g.gPixelSmooth = g.gEnhanced = g.aMusic = g.aSFX = g.StripNumber = round;
}

// The round a file holds; -1 when it is missing, does not parse, lacks its
// marker or a key, or mixes rounds.
double RoundOf(const std::string& path, size_t& keys) {
  const rt::IniFile f = rt::IniFile::OpenPath(path);
  if (!f.Existed() || f.Unreadable() || f.ReadString("Exists", "exists", "") != "YES") return -1;
  std::set<double> rounds;
  keys = 0;
  // Key names as the saves write them; Oxm is the set flag, not a round.
  std::string section;
  for (const std::string& line : rt::SplitTextLines(f.Text())) {
    if (line.size() > 2 && line.front() == '[') section = line.substr(1, line.find(']') - 1);
    const size_t eq = line.find('=');
    if (eq == std::string::npos || section == "Exists") continue;
    std::string key = line.substr(0, eq);
    while (!key.empty() && key.back() == ' ') key.pop_back();
    if (key == "Oxm") continue;
    rounds.insert(f.ReadReal(section, key, -2));
    ++keys;
  }
  return rounds.size() == 1 ? *rounds.begin() : -1;
}

TEST(SavesKill, EveryFileHoldsOneWholeRoundAfterAKill) {
  testing_support::Harness h;
  // Where there is a memory file system the kills come fast; the renames
  // that make a save whole are the same on any.
  fs::path dir = fs::path(h.save_dir());
  if (fs::is_directory("/dev/shm")) {
    std::string tmpl = "/dev/shm/velmora-kill-XXXXXX";
    if (mkdtemp(tmpl.data())) dir = tmpl;
  }
  rt::SetSaveDir(dir.string());

  // Round 0 everywhere, and how long one whole save takes.
  SetRound(0);
  const auto t0 = std::chrono::steady_clock::now();
  WriteINIFile();
  const auto save_us =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t0)
          .count();
  std::map<std::string, size_t> want_keys;
  std::map<std::string, double> last;
  for (const char* f : kFiles) {
    size_t keys = 0;
    ASSERT_EQ(RoundOf((dir / f).string(), keys), 0) << f;
    want_keys[f] = keys;
    last[f] = 0;
  }

  std::mt19937 gen(20261226);
  // Kills from the first byte of a save to past two whole saves (at most
  // 20 ms, so slow builds stay quick).
  std::uniform_int_distribution<int64_t> delay(0, std::clamp<int64_t>(2 * save_us, 200, 20000));
  constexpr int kKills = 1000;
  constexpr double kRoundsPerChild = 1e6;
  int changed = 0;
  for (int kill_n = 1; kill_n <= kKills; ++kill_n) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Rounds of this child run above every round an earlier child wrote.
      for (double round = kill_n * kRoundsPerChild;; ++round) {
        SetRound(round);
        WriteINIFile();
      }
    }
    usleep(static_cast<useconds_t>(delay(gen)));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    for (const char* f : kFiles) {
      size_t keys = 0;
      const double round = RoundOf((dir / f).string(), keys);
      ASSERT_GE(round, 0) << f << " is cut, mixed or gone after kill " << kill_n;
      ASSERT_EQ(keys, want_keys[f]) << f << " after kill " << kill_n;
      ASSERT_GE(round, last[f]) << f << " went back to an older round after kill " << kill_n;
      ASSERT_LT(round, (kill_n + 1) * kRoundsPerChild) << f;
      if (round != last[f]) ++changed;
      last[f] = round;
    }
  }
  // Most kills land after some file was written anew: the writes did happen.
  EXPECT_GT(changed, kKills / 2);
  if (dir != fs::path(h.save_dir())) fs::remove_all(dir);
}

}  // namespace
