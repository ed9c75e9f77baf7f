// Damaged data never crashes the game: random level files, saved files and
// language files are read with log lines and safe defaults.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "harness/harness.h"
#include "levelmap/level_room.h"
#include "state/global_define.h"
#include "state/global_state.h"
#include "state/language.h"
#include "state/room_names.h"
#include "state/saves.h"

namespace {

std::string RandomBytes(std::mt19937& gen, size_t n, bool text) {
  std::string s(n, '\0');
  std::uniform_int_distribution<int> any(0, 255), printable(32, 126);
  for (char& c : s) {
    c = static_cast<char>(text ? printable(gen) : any(gen));
    if (text && any(gen) < 24) c = '\n';
    if (text && any(gen) < 8) c = '[';
    if (text && any(gen) < 8) c = '=';
  }
  return s;
}

TEST(BadData, RandomLevelFilesLoadWithoutCrashing) {
  std::mt19937 gen(7);
  // Shorter, exact and longer than a level file; random bytes reach every
  // code of every layer, known or not.
  for (size_t size : {size_t{0}, size_t{1001}, size_t{655360}, size_t{700000}}) {
    testing_support::Harness h;
    GlobalDefine();
    G().OXALUNE_DLC = 1;
    G().LevelToLoad = 1;
    h.WriteDataFile("RORAD/munged_OxaWorld1_01.dat", RandomBytes(gen, size, false));
    h.world().AddRoom(MainGameRoom());
    h.world().StartRoom(Rooms::MainGame);
    h.Run(3);
    EXPECT_EQ(h.world().CurrentRoomName(), Rooms::MainGame) << size;
  }
}

TEST(BadData, RandomSavedAndLanguageFilesReadAsDefaults) {
  std::mt19937 gen(11);
  for (int round = 0; round < 8; ++round) {
    testing_support::Harness h;
    for (const char* name : {"GameData.ini", "Mollusks.ini", "Balls.ini", "Options.ini", "OxaData2.ini"})
      h.WriteSaveFile(name, RandomBytes(gen, 3000, round % 2 == 0));
    h.WriteDataFile("English_hack.txt", RandomBytes(gen, 4000, true) + "\nString[007]=\"x");
    GlobalDefine();
    READ_OPTIONS_FILE();
    ReadINIFile();
    SetupLanguageText();
    for (int n = -5; n < 300; n += 7) GetTranslation(n);
    EXPECT_GE(G().StripNumber, 0);
    EXPECT_LE(G().StripNumber, 31);
  }
}

}  // namespace
