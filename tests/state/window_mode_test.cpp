// The full-screen keys flip the same option as the options row and store it
// in the options file, without touching anything else that is saved.
#include "state/window_mode.h"

#include <gtest/gtest.h>

#include "harness/harness.h"
#include "runtime/files/ini.h"
#include "state/global_state.h"
#include "state/runtime_settings.h"
#include "state/saves.h"

namespace {

using testing_support::Harness;

std::string ReadAll(const Harness& h, const std::string& name) {
  return testing_support::ReadWholeFile(h.save_dir() + "/" + name);
}

TEST(WindowMode, TheKeysFlipFullScreenAndStoreOnlyThatOption) {
  Harness h;
  h.WriteSaveFile("Options.ini",
                  "[Exists]\nexists=YES\n[Graphics]\nFullscreen=1\n[Audio]\nMusic=0\n[Other]\n"
                  "Oxm=0\nStrip=3\n");
  const std::string progress = "[Exists]\nexists=YES\n[LevelScores]\nLevel_1=900\n";
  h.WriteSaveFile("GameData.ini", progress);
  // Before the title read the options: memory still holds the start values.
  G().gFullScreen = 1;
  G().aMusic = 1;

  ToggleFullScreenByKey();
  EXPECT_EQ(G().gFullScreen, 0);
  EXPECT_EQ(Requests().full_screen, 0);
  auto opt = rt::IniFile::OpenPath(h.save_dir() + "/Options.ini");
  EXPECT_EQ(opt.ReadReal("Graphics", "Fullscreen", -1), 0);
  EXPECT_EQ(opt.ReadReal("Audio", "Music", -1), 0);  // not the start value in memory
  EXPECT_EQ(opt.ReadReal("Other", "Strip", -1), 3);
  EXPECT_EQ(ReadAll(h, "GameData.ini"), progress);

  READ_OPTIONS_FILE();  // the next start reads the choice
  EXPECT_EQ(G().gFullScreen, 0);
  ToggleFullScreenByKey();
  EXPECT_EQ(Requests().full_screen, 1);
  EXPECT_EQ(
      rt::IniFile::OpenPath(h.save_dir() + "/Options.ini").ReadReal("Graphics", "Fullscreen", -1),
      1);
}

// Without a sound options file the choice stays in memory for the next full
// write: a damaged file is kept, and a missing one is written whole later.
TEST(WindowMode, AMissingOrDamagedOptionsFileIsLeftAlone) {
  for (const char* text : {"", "[Graphics]\nFullscreen=1\n"}) {
    Harness h;
    if (*text) h.WriteSaveFile("Options.ini", text);
    G().gFullScreen = 1;
    ToggleFullScreenByKey();
    EXPECT_EQ(G().gFullScreen, 0);
    EXPECT_EQ(Requests().full_screen, 0);
    EXPECT_EQ(ReadAll(h, "Options.ini"), text);
    WriteINIFile();
    EXPECT_EQ(
        rt::IniFile::OpenPath(h.save_dir() + "/Options.ini").ReadReal("Graphics", "Fullscreen", -1),
        0);
  }
}

}  // namespace
