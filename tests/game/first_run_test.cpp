// The game as a player starts it: the binary itself, run with a fresh save
// folder, refuses to start with one clear line when there is no display, when
// another game holds the save folder, or when its data is missing.
#include <SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "game/startup.h"
#include "game_fonts.h"
#include "harness/harness.h"
#include "runtime/files/folder_lock.h"
#include "runtime/video/fonts.h"

namespace {

namespace fs = std::filesystem;

using testing_support::ReadWholeFile;

struct GameRun {
  int status = -1;     // exit status; -1 when it did not exit by itself
  std::string output;  // what it wrote to the terminal
};

class FirstRunTest : public ::testing::Test {
 protected:
  // Runs the game with only the variables a desktop session would not
  // override here, plus the extra ones given.
  GameRun Run(const std::vector<std::string>& extra_env,
              const std::string& binary = VELMORA_GAME_BINARY) {
    std::vector<std::string> env = {"HOME=" + (root_ / "home").string(),
                                    "XDG_DATA_HOME=" + (root_ / "share").string(),
                                    "PATH=/usr/bin:/bin", "SDL_AUDIODRIVER=dummy"};
    env.insert(env.end(), extra_env.begin(), extra_env.end());
    const std::string out = (root_ / "terminal.txt").string();
    const pid_t child = fork();
    if (child == 0) {
      std::FILE* f = std::fopen(out.c_str(), "w");
      if (!f) _exit(127);
      dup2(fileno(f), 1);
      dup2(fileno(f), 2);
      std::vector<char*> envp;
      for (std::string& e : env) envp.push_back(e.data());
      envp.push_back(nullptr);
      char* argv[] = {const_cast<char*>(binary.c_str()), nullptr};
      execve(binary.c_str(), argv, envp.data());
      _exit(127);
    }
    GameRun run;
    if (child < 0) return run;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > deadline) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        run.output = ReadWholeFile(out);
        return run;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
    run.output = ReadWholeFile(out);
    return run;
  }

  static bool OneLine(const std::string& s) {
    return !s.empty() && s.back() == '\n' && s.find('\n') == s.size() - 1;
  }

  testing_support::Harness h_;  // for its temporary folders
  const fs::path root_ = fs::path(h_.save_dir()).parent_path();
  const fs::path save_dir_ = root_ / "share" / "Velmora" / "Velmora";
};

TEST_F(FirstRunTest, WithoutADisplayItSaysSoAndStops) {
  std::error_code ec;
  for (const auto& e : fs::directory_iterator("/dev/dri", ec))
    if (e.path().filename().string().rfind("card", 0) == 0)
      GTEST_SKIP() << "a DRM device could serve as a display here";
  const GameRun run = Run({});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(OneLine(run.output)) << run.output;
  EXPECT_NE(run.output.find("no display found"), std::string::npos) << run.output;
  EXPECT_NE(ReadWholeFile(save_dir_ / "debug.log").find("no display found"), std::string::npos);
}

TEST_F(FirstRunTest, ASecondGameOnTheSameSaveFolderIsRefused) {
  fs::create_directories(save_dir_);
  rt::FolderLock running;
  ASSERT_EQ(running.Acquire(save_dir_.string()), rt::FolderLock::Result::Locked);
  std::ofstream(save_dir_ / "debug.log") << "the running game's log\n";

  const GameRun run = Run({"SDL_VIDEODRIVER=offscreen"});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(OneLine(run.output)) << run.output;
  EXPECT_NE(run.output.find("already running (process " + std::to_string(getpid()) + ")"),
            std::string::npos)
      << run.output;
  // The running game's log is not turned over.
  EXPECT_EQ(ReadWholeFile(save_dir_ / "debug.log"), "the running game's log\n");
  EXPECT_FALSE(fs::exists(save_dir_ / "debug.log.1"));
}

// The game reads its data from the folder "data" next to it: a copy of the
// binary is given a data folder with parts left out.
TEST_F(FirstRunTest, MissingDataIsNamed) {
  const fs::path bin = root_ / "bin";
  fs::create_directories(bin);
  std::error_code ec;
  fs::create_hard_link(VELMORA_GAME_BINARY, bin / "velmora", ec);
  if (ec) fs::copy_file(VELMORA_GAME_BINARY, bin / "velmora");
  const fs::path data = bin / "data", built = VELMORA_DATA_DIR;
  const std::string game = (bin / "velmora").string();
  ASSERT_FALSE(std::empty(kGameFonts));
  const std::string first_font(kGameFonts[0].file);

  struct Case {
    const char* what;
    std::vector<std::string> copied;  // from the built data folder
    std::vector<std::string> named;   // in the message
  };
  const std::vector<Case> cases = {
      {"no data folder", {}, {"the data folder " + data.string() + " is missing"}},
      {"no fonts", {"sprites"}, {first_font}},
      {"no sprite pages", {"fonts", "sprites/atlas.json"}, {"sprites/atlas_0.png"}},
      {"no sprite atlas", {"fonts"}, {"sprites/atlas.json"}},
  };
  for (const Case& c : cases) {
    fs::remove_all(data);
    if (!c.copied.empty()) fs::create_directories(data / "sprites");
    for (const std::string& part : c.copied)
      fs::copy(built / part, data / part, fs::copy_options::recursive);
    const GameRun run = Run({"SDL_VIDEODRIVER=offscreen"}, game);
    EXPECT_EQ(run.status, 1) << c.what;
    EXPECT_TRUE(OneLine(run.output)) << c.what << ": " << run.output;
    for (const std::string& n : c.named)
      EXPECT_NE(run.output.find(n), std::string::npos) << c.what << ": " << run.output;
  }
  fs::copy(built / "sprites", data / "sprites", fs::copy_options::recursive);
  EXPECT_TRUE(MissingGameData(data.string()).empty());  // fonts and sprites are all it asks
}

// F11, and Enter with either Alt key, switch full screen; Enter alone and
// other modifiers do not.
TEST(FullScreenKeys, F11AndAltEnter) {
  struct Case {
    SDL_Keycode key;
    Uint16 mod;
    bool toggles;
  };
  for (const Case& c : {Case{SDLK_F11, KMOD_NONE, true}, Case{SDLK_F11, KMOD_LSHIFT, true},
                        Case{SDLK_RETURN, KMOD_LALT, true}, Case{SDLK_KP_ENTER, KMOD_RALT, true},
                        Case{SDLK_RETURN, KMOD_NONE, false}, Case{SDLK_RETURN, KMOD_LCTRL, false},
                        Case{SDLK_F10, KMOD_LALT, false}}) {
    SDL_KeyboardEvent e{};
    e.keysym.sym = c.key;
    e.keysym.mod = c.mod;
    EXPECT_EQ(IsFullScreenKey(e), c.toggles) << c.key << " " << c.mod;
  }
}

}  // namespace
