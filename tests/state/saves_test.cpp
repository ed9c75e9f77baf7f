/*
 * Runs the save and load functions against ini files in the harness's save folder, then compares
 * both G() and the files on disk. Most tests plant files, load through TitleThenMenu or
 * ReadINIFile, and some then change G() and call WriteINIFile. Files have to be planted before the
 * first load, because loading with progress missing writes files itself. Between them the tests
 * separate three states of a file that are handled differently: missing, damaged and sound.
 */
#include "state/saves.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "harness/harness.h"
#include "runtime/files/ini.h"
#include "runtime/services/analytics.h"
#include "state/global_state.h"
#include "state/runtime_settings.h"

namespace {

using testing_support::Harness;

// Opens the file anew on each call, so a check sees what is on disk at that moment and not what
// G() holds. Callers pass a fallback such as -1 that the game would not store, which tells a
// missing key from a saved 0.
rt::IniFile SaveFile(const Harness& h, const std::string& name) {
  return rt::IniFile::OpenPath(h.save_dir() + "/" + name);
}

// Binary mode keeps the bytes as they are, so a comparison shows whether a file was touched at
// all, which parsed values could not. A missing file gives an empty string.
std::string ReadAll(const Harness& h, const std::string& name) {
  std::ifstream in(h.save_dir() + "/" + name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Counts lines equal to the whole text, not lines containing it, so tests can require exactly one
// report or none.
int CountLogged(const Harness& h, const std::string& line) {
  int n = 0;
  for (const auto& l : h.Log()) n += l == line;
  return n;
}

// What the title screen and the first main-menu entry do with the files.
void TitleThenMenu() {
  // The options come first so that G() holds the player's choices before ReadINIFile, which may
  // write files when progress is missing.
  READ_OPTIONS_FILE();
  ReadINIFile();
}

TEST(SavesTest, EmptySaveFolderAfterTheFirstMainMenu) {
  Harness h;
  TitleThenMenu();
  auto opt = SaveFile(h, "Options.ini");
  EXPECT_EQ(opt.ReadString("Exists", "exists", ""), "YES");
  EXPECT_EQ(opt.ReadReal("Graphics", "Fullscreen", -1), 1);
  EXPECT_EQ(opt.ReadReal("Graphics", "PixelSmooth", -1), 1);
  EXPECT_EQ(opt.ReadReal("Graphics", "Enhanced", -1), 1);
  EXPECT_EQ(opt.ReadReal("Audio", "Music", -1), 1);
  EXPECT_EQ(opt.ReadReal("Audio", "SFX", -1), 1);
  EXPECT_EQ(opt.ReadReal("Other", "Oxm", -1), 1);
  // A new Options.ini starts with kit 14. That differs from an existing file without a Strip key,
  // which reads as kit 0 in ReadingRules.
  EXPECT_EQ(opt.ReadReal("Other", "Strip", -1), 14);

  auto game = SaveFile(h, "GameData.ini");
  // Both ends count: levels 0 to 50 make 51 keys, and the football loop below covers 0 to 20,
  // which makes 21.
  for (int n = 0; n <= 50; ++n)
    EXPECT_EQ(game.ReadReal("LevelScores", "Level_" + std::to_string(n), -1), 0);
  EXPECT_EQ(game.ReadReal("PlayedAs", "Vuzera_0", -1), 1);
  for (int n = 1; n <= 9; ++n)
    EXPECT_EQ(game.ReadReal("PlayedAs", "Vuzera_" + std::to_string(n), -1), 0);
  auto moll = SaveFile(h, "Mollusks.ini");
  auto balls = SaveFile(h, "Balls.ini");
  for (int n = 0; n <= 50; ++n) {
    EXPECT_EQ(moll.ReadReal("Mollusks", "Level_" + std::to_string(n), -1), 0);
    EXPECT_EQ(balls.ReadReal("Cups", "Level_" + std::to_string(n), -1), 0);
  }
  auto oxa = SaveFile(h, "OxaData2.ini");
  for (int n = 0; n <= 20; ++n)
    EXPECT_EQ(oxa.ReadReal("LevelScores", "Oxa_" + std::to_string(n), -1), 0);

  // All the progress files were missing, yet the install is reported once, not once per file.
  EXPECT_EQ(CountLogged(h, std::string(rt::kAnalyticsPrefix) + "New or Reinstall"), 1);
  EXPECT_EQ(G().StripNumber, 14);
  EXPECT_EQ(G().OXALUNE_DLC, 1);
  EXPECT_EQ(G().PlayedAs[0], 1);
}

// Each surviving file holds one value that is not a start value. Checking it in G() and again on
// disk shows that creating GameData.ini neither cleared the loaded progress nor wrote zeros over
// the other files.
TEST(SavesTest, OnlyGameDataMissingKeepsTheOtherProgress) {
  Harness h;
  h.WriteSaveFile("Mollusks.ini", "[Exists]\nexists=YES\n[Mollusks]\nLevel_7=1\n");
  h.WriteSaveFile("Balls.ini", "[Exists]\nexists=YES\n[Cups]\nLevel_3=1\n");
  h.WriteSaveFile("OxaData2.ini", "[Exists]\nexists=YES\n[LevelScores]\nOxa_4=31000\n");
  h.WriteSaveFile("Options.ini",
                  "[Exists]\nexists=YES\n[Graphics]\nFullscreen=0\n[Other]\nOxm=1\nStrip=3\n");
  TitleThenMenu();
  EXPECT_EQ(G().MolluskList[7], 1);
  EXPECT_EQ(G().OxaList[3], 1);
  EXPECT_EQ(G().OxaHighScores[4], 31000);
  EXPECT_EQ(SaveFile(h, "Mollusks.ini").ReadReal("Mollusks", "Level_7", 0), 1);
  EXPECT_EQ(SaveFile(h, "Balls.ini").ReadReal("Cups", "Level_3", 0), 1);
  EXPECT_EQ(SaveFile(h, "OxaData2.ini").ReadReal("LevelScores", "Oxa_4", 0), 31000);
  EXPECT_EQ(SaveFile(h, "GameData.ini").ReadReal("PlayedAs", "Vuzera_0", 0), 1);
  // One missing progress file is enough for the report, even with the other three in place.
  EXPECT_EQ(CountLogged(h, std::string(rt::kAnalyticsPrefix) + "New or Reinstall"), 1);
}

// A screen that reads the progress before anything read the options (the
// main menu entered straight, as the launcher can) must not write the
// record's start values over the player's options.
TEST(SavesTest, MissingProgressBeforeTheOptionsWereReadKeepsTheOptions) {
  Harness h;
  h.WriteSaveFile("Options.ini",
                  "[Exists]\nexists=YES\n[Graphics]\nFullscreen=0\n[Audio]\nMusic=0\n"
                  "[Other]\nOxm=1\nStrip=7\n");
  // READ_OPTIONS_FILE is left out on purpose. The planted 0, 0 and 7 differ from the new-file
  // values 1, 1 and 14, so options overwritten with start values would show at once.
  ReadINIFile();
  auto opt = SaveFile(h, "Options.ini");
  EXPECT_EQ(opt.ReadReal("Graphics", "Fullscreen", -1), 0);
  EXPECT_EQ(opt.ReadReal("Audio", "Music", -1), 0);
  EXPECT_EQ(opt.ReadReal("Other", "Strip", -1), 7);
  EXPECT_EQ(G().aMusic, 0);
  EXPECT_EQ(G().StripNumber, 7);
  EXPECT_TRUE(SaveFile(h, "GameData.ini").Existed());
}

// The same rule as for a lost GameData.ini, with Mollusks.ini as the missing file: it is created
// with its marker and the rest is kept.
TEST(SavesTest, OnlyMollusksMissingKeepsBallsAndFootballScores) {
  Harness h;
  h.WriteSaveFile("GameData.ini", "[Exists]\nexists=YES\n[LevelScores]\nLevel_2=16000\n");
  h.WriteSaveFile("Balls.ini", "[Exists]\nexists=YES\n[Cups]\nLevel_9=1\n");
  h.WriteSaveFile("OxaData2.ini", "[Exists]\nexists=YES\n[LevelScores]\nOxa_1=40000\n");
  TitleThenMenu();
  EXPECT_EQ(G().LevelHighScores[2], 16000);
  EXPECT_EQ(G().OxaList[9], 1);
  EXPECT_EQ(G().OxaHighScores[1], 40000);
  EXPECT_EQ(SaveFile(h, "Mollusks.ini").ReadString("Exists", "exists", ""), "YES");
  EXPECT_EQ(CountLogged(h, std::string(rt::kAnalyticsPrefix) + "New or Reinstall"), 1);
}

TEST(SavesTest, ReadingRules) {
  Harness h;
  h.WriteSaveFile(
      "GameData.ini",
      "[Exists]\nexists=YES\n[LevelScores]\nLevel_5=12345.75\n[PlayedAs]\nVuzera_3=2.9\n");
  // A marker with no keys is a sound file whose values are all absent, so it does not count as
  // missing and no new install is reported below.
  h.WriteSaveFile("Mollusks.ini", "[Exists]\nexists=YES\n");
  // No marker in Balls.ini: read all the same.
  h.WriteSaveFile("Balls.ini", "[Cups]\nLevel_12=1\n");
  h.WriteSaveFile("OxaData2.ini", "[LevelScores]\nOxa_6=30500.5\n");
  h.WriteSaveFile("Options.ini",
                  "[Exists]\nexists=YES\n[Graphics]\nPixelSmooth=0\n[Other]\nOxm=0\n");
  ReadINIFile();
  EXPECT_EQ(G().LevelHighScores[5], 12345);  // rounded down
  // 2.9 becomes 2: PlayedAs is rounded down like the level scores, while the football scores keep
  // their fraction.
  EXPECT_EQ(G().PlayedAs[3], 2);
  EXPECT_EQ(G().OxaList[12], 1);
  EXPECT_EQ(G().OxaHighScores[6], 30500.5);  // taken as read
  EXPECT_EQ(G().gFullScreen, 1);             // missing key: full screen
  // Loading also passes the screen mode on as a request, so the fallback for a missing key has to
  // reach both places.
  EXPECT_EQ(Requests().full_screen, 1);
  EXPECT_EQ(G().gPixelSmooth, 0);
  EXPECT_EQ(G().DMODE, 0);
  EXPECT_EQ(G().OXALUNE_DLC, 1);  // the football set whatever the file says
  EXPECT_EQ(G().StripNumber, 0);
  EXPECT_EQ(CountLogged(h, std::string(rt::kAnalyticsPrefix) + "New or Reinstall"), 0);
}

// Whatever text the file holds, the kit ends up whole and within 0 to 31. Fractions round down
// (5.7 gives 5), larger numbers stop at 31 (400 gives 31), and negative numbers, words and nan
// give 0.
TEST(SavesTest, StripIsAWholeKitNumber) {
  struct Case {
    const char* value;
    double kit;
  };
  const Case cases[] = {{"3", 3},    {"5.7", 5}, {"31", 31}, {"32", 31},
                        {"400", 31}, {"-2", 0},  {"abc", 0}, {"nan", 0}};
  for (const Case& c : cases) {
    // A new harness for each value keeps the kit read in one case from standing in for the next.
    Harness h;
    h.WriteSaveFile("Options.ini",
                    std::string("[Exists]\nexists=YES\n[Graphics]\nFullscreen=0\n[Other]\nStrip=") +
                        c.value + "\n");
    READ_OPTIONS_FILE();
    EXPECT_EQ(G().StripNumber, c.kit) << c.value;
    // An odd Strip value must not disturb the other options in the same file.
    EXPECT_EQ(G().gFullScreen, 0);
    EXPECT_EQ(Requests().full_screen, 0);
  }
}

// The kit chosen on the map goes out with the options and comes back with
// them, at the next menu entry as after a restart.
TEST(SavesTest, KitChosenInTheRunIsSavedWithTheOptions) {
  Harness h;
  TitleThenMenu();
  G().StripNumber = 5;
  G().LevelHighScores[4] = 30000;
  WriteINIFile();
  EXPECT_EQ(SaveFile(h, "Options.ini").ReadReal("Other", "Strip", -1), 5);
  EXPECT_EQ(SaveFile(h, "GameData.ini").ReadReal("LevelScores", "Level_4", -1), 30000);
  // Clearing the kit in memory first means the 5 found after the load can only have come from
  // Options.ini.
  G().StripNumber = 0;
  ReadINIFile();
  EXPECT_EQ(G().StripNumber, 5);
  // Stands for a restart: the record goes back to its start values, and the options file alone has
  // to bring the kit back.
  ResetGlobalState();
  READ_OPTIONS_FILE();
  EXPECT_EQ(G().StripNumber, 5);
}

// The choice does reach the file as Oxm=0, but loading sets the football set again, so the saved 0
// does not carry over to the next menu entry.
TEST(SavesTest, MainSetChoiceIsSavedButTheFootballSetComesBack) {
  Harness h;
  TitleThenMenu();
  G().OXALUNE_DLC = 0;
  WriteINIFile();
  EXPECT_EQ(SaveFile(h, "Options.ini").ReadReal("Other", "Oxm", -1), 0);
  ReadINIFile();
  EXPECT_EQ(G().DMODE, 0);
  EXPECT_EQ(G().OXALUNE_DLC, 1);
}

// Loading must neither trust nor replace a damaged file. GameData.ini without its marker gives 0
// for level 3 instead of the 20000 it holds, and both damaged files stay byte for byte as they
// were. The sound Mollusks.ini beside them still loads.
TEST(SavesTest, DamagedFilesReadAsStartValuesAndAreKept) {
  Harness h;
  const std::string garbage = "\x01\x02 not an ini file \xff\n";
  h.WriteSaveFile("GameData.ini", "[LevelScores]\nLevel_3=20000\n");  // no marker
  h.WriteSaveFile("Mollusks.ini", "[Exists]\nexists=YES\n[Mollusks]\nLevel_2=1\n");
  h.WriteSaveFile("Options.ini", garbage);
  h.WriteSaveFile("Balls.ini", "[Exists]\nexists=YES\n");
  h.WriteSaveFile("OxaData2.ini", "[Exists]\nexists=YES\n");
  TitleThenMenu();
  EXPECT_EQ(G().LevelHighScores[3], 0);
  EXPECT_EQ(G().MolluskList[2], 1);
  EXPECT_EQ(G().gFullScreen, 1);
  EXPECT_EQ(ReadAll(h, "GameData.ini"), "[LevelScores]\nLevel_3=20000\n");
  EXPECT_EQ(ReadAll(h, "Options.ini"), garbage);
  // Damaged is not missing: the player is not reported as a new install.
  EXPECT_EQ(CountLogged(h, std::string(rt::kAnalyticsPrefix) + "New or Reinstall"), 0);
  bool reported = false;
  for (const auto& l : h.Log()) reported |= l.find("GameData.ini is damaged") != std::string::npos;
  EXPECT_TRUE(reported);

  // A real save writes everything again.
  WriteINIFile();
  EXPECT_EQ(SaveFile(h, "GameData.ini").ReadString("Exists", "exists", ""), "YES");
  EXPECT_EQ(SaveFile(h, "Options.ini").ReadString("Exists", "exists", ""), "YES");
}

// The copy is made when a save is about to replace the damaged file, and it never overwrites an
// earlier copy. Options.ini.damaged is already taken, so the garbage goes to Options.ini.damaged2,
// while GameData.ini gets the plain name.
TEST(SavesTest, TheFirstSaveOverADamagedFileKeepsACopyBesideIt) {
  Harness h;
  const std::string game = "[LevelScores]\nLevel_3=20000\n";  // no marker
  const std::string garbage = "\x01\x02 not an ini file \xff\n";
  h.WriteSaveFile("GameData.ini", game);
  h.WriteSaveFile("Options.ini", garbage);
  h.WriteSaveFile("Options.ini.damaged", "an older copy");
  TitleThenMenu();
  G().LevelHighScores[5] = 12000;
  WriteINIFile();
  EXPECT_EQ(ReadAll(h, "GameData.ini.damaged"), game);
  EXPECT_EQ(ReadAll(h, "Options.ini.damaged"), "an older copy");
  EXPECT_EQ(ReadAll(h, "Options.ini.damaged2"), garbage);
  EXPECT_EQ(SaveFile(h, "GameData.ini").ReadReal("LevelScores", "Level_5", -1), 12000);
  EXPECT_EQ(CountLogged(h, "saves: kept the damaged GameData.ini as GameData.ini.damaged"), 1);
  EXPECT_EQ(CountLogged(h, "saves: kept the damaged Options.ini as Options.ini.damaged2"), 1);

  // The files are sound now: later saves make no more copies.
  WriteINIFile();
  // Saving, loading and saving again covers both ways a stale damaged mark could survive: within
  // one run of saves and across a new load.
  ReadINIFile();
  WriteINIFile();
  EXPECT_FALSE(std::filesystem::exists(h.save_dir() + "/GameData.ini.damaged2"));
  EXPECT_FALSE(std::filesystem::exists(h.save_dir() + "/Options.ini.damaged3"));
  EXPECT_EQ(ReadAll(h, "GameData.ini.damaged"), game);
}

// A save changes the keys it knows inside the existing file instead of building the file from
// nothing, so a foreign section survives.
TEST(SavesTest, WritesKeepKeysTheGameDoesNotName) {
  Harness h;
  h.WriteSaveFile("GameData.ini", "[Exists]\nexists=YES\n[Notes]\nmine=kept\n");
  WriteINIFile();
  EXPECT_EQ(SaveFile(h, "GameData.ini").ReadString("Notes", "mine", ""), "kept");
  // No temporary files are left behind.
  int files = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(h.save_dir())) ++files;
  // One planted file plus the four the save creates; a leftover temporary file would make six.
  EXPECT_EQ(files, 5);
}

// A file lost while the others stay (a save cut off before its first
// rename, a file deleted by hand) comes back with the next save.
TEST(SavesTest, AFileMissingBesideTheOthersIsWrittenAtTheNextSave) {
  Harness h;
  TitleThenMenu();
  // These values are set after the load, so they exist only in G() when the two files are removed,
  // and the save has to write them from there.
  G().OxaList[5] = 1;
  G().OxaHighScores[2] = 12000;
  std::filesystem::remove(h.save_dir() + "/Balls.ini");
  std::filesystem::remove(h.save_dir() + "/OxaData2.ini");
  WriteINIFile();
  EXPECT_EQ(SaveFile(h, "Balls.ini").ReadReal("Cups", "Level_5", 0), 1);
  EXPECT_EQ(SaveFile(h, "OxaData2.ini").ReadReal("LevelScores", "Oxa_2", 0), 12000);
}

}  // namespace
