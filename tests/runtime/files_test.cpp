// File names, text lines, byte buffers and INI files.
#include "runtime/files/files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "harness/harness.h"
#include "runtime/files/ini.h"
#include "runtime/log.h"

namespace {

// Exercises the file helpers on real files in the harness's data and save folders: resolving
// names, reading lines and bytes, INI round trips and JSON decoding. Two tests fork a child that
// is killed during a save, then look at what is left on disk from the parent. The child ends with
// _exit, so it never runs the parent's test clean-up. Where refusals matter, the harness's log is
// counted too.
TEST(Names, BackslashNamesOpenAndEscapesAreRefused) {
  testing_support::Harness h;
  h.WriteDataFile("RORAD/munged_OxaWorld1_01.dat", "abc");
  auto path = rt::DataPath("RORAD\\munged_OxaWorld1_01.dat");
  ASSERT_TRUE(path.has_value());
  EXPECT_TRUE(rt::FileExists(*path));
  for (const char* bad : {"..\\secret.ini", "RORAD/../../x", "/etc/passwd", "C:\\x.ini", ""}) {
    EXPECT_FALSE(rt::DataPath(bad).has_value()) << bad;
  }
  EXPECT_EQ(rt::NormaliseName("OXA\\.\\a.png").value_or(""), "OXA/a.png");
  EXPECT_EQ(h.Log().size(), 5u);
}

TEST(Files, TextLinesAndByteBuffer) {
  testing_support::Harness h;
  // A byte order mark, both kinds of line ending, a blank line and a last line with no ending. The
  // mark and the endings must go, while the blank line stays.
  h.WriteDataFile("t.txt", "\xEF\xBB\xBF" "one\r\ntwo\n\nfour");
  auto lines = rt::ReadTextLines(*rt::DataPath("t.txt"));
  ASSERT_TRUE(lines.has_value());
  EXPECT_EQ(*lines, (std::vector<std::string>{"one", "two", "", "four"}));
  EXPECT_FALSE(rt::ReadTextLines(*rt::DataPath("missing.txt")).has_value());

  h.WriteDataFile("b.dat", std::string("\x01\x02\x03\x04\x05", 5));
  rt::ByteBuffer small(3);  // a longer file is cut at the buffer's size
  EXPECT_EQ(small.Load(*rt::DataPath("b.dat")), 3);
  EXPECT_EQ(small.ReadU8(), 1);
  EXPECT_EQ(small.ReadU8(), 2);
  EXPECT_EQ(small.ReadU8(), 3);
  // Reading past the end gives 0, just as a stored zero byte would, so the count from Load is what
  // tells them apart.
  EXPECT_EQ(small.ReadU8(), 0);  // past the end
  rt::ByteBuffer big(8);
  EXPECT_EQ(big.Load(*rt::DataPath("b.dat")), 5);
  EXPECT_EQ(big.Load(*rt::DataPath("none.dat")), -1);
}

TEST(Ini, ValuesRoundTripAndUnnamedKeysSurvive) {
  testing_support::Harness h;
  const std::string path = h.save_dir() + "/GameData.ini";
  h.WriteSaveFile("GameData.ini", "[Other]\nkeep=this one\n[Scores]\nLevel1=5\n");
  // Compared exactly after the round trip, so the text must carry enough digits for 0.1 and 1/3 to
  // come back as the same double, and 1e-300 must not shrink to 0.
  const double reals[] = {0, 1, -3, 0.1, 1.0 / 3.0, 123456789.125, 1e-300, -2.5e17};
  {
    rt::IniFile ini = rt::IniFile::OpenPath(path);
    EXPECT_TRUE(ini.Existed());
    EXPECT_EQ(ini.ReadReal("Scores", "Level1", -1), 5);
    for (size_t i = 0; i < std::size(reals); ++i)
      ini.WriteReal("Reals", "r" + std::to_string(i), reals[i]);
    // Leading spaces, an equals sign and a semicolon are all part of the value and must not be
    // trimmed or parsed.
    ini.WriteString("Names", "n", "  spaced = text ; not a comment");
    ini.WriteReal("Scores", "Level1", 7);
    ASSERT_TRUE(ini.Save());
  }
  rt::IniFile back = rt::IniFile::OpenPath(path);
  // The default of 999 is not among the values, so a lost key cannot pass for a match.
  for (size_t i = 0; i < std::size(reals); ++i)
    EXPECT_EQ(back.ReadReal("Reals", "r" + std::to_string(i), 999), reals[i]);
  EXPECT_EQ(back.ReadString("Names", "n", ""), "  spaced = text ; not a comment");
  EXPECT_EQ(back.ReadString("Other", "keep", ""), "this one");
  EXPECT_EQ(back.ReadReal("Scores", "Level1", -1), 7);
  EXPECT_TRUE(back.KeyExists("Other", "keep"));
  EXPECT_FALSE(back.KeyExists("Other", "gone"));
  EXPECT_EQ(back.ReadReal("Other", "keep", 42), 42);  // not a number: the default
  EXPECT_FALSE(rt::IniFile::OpenPath(h.save_dir() + "/none.ini").Existed());
}

TEST(Ini, AWriteKilledMidwayLeavesTheOldFileIntact) {
  testing_support::Harness h;
  const std::string path = h.save_dir() + "/Options.ini";
  const std::string old_text = "[Options]\nMusic=1\n";
  h.WriteSaveFile("Options.ini", old_text);
  // 64 MiB makes the save slow enough for the kill to land before it ends.
  const std::string huge(std::string(64 * 1024 * 1024, 'x'));
  for (int attempt = 0; attempt < 3; ++attempt) {
    const pid_t child = fork();
    // Must stop here on failure: kill with a pid of -1 would signal every process the user may
    // signal.
    ASSERT_GE(child, 0);
    if (child == 0) {
      rt::IniFile ini = rt::IniFile::OpenPath(path);
      ini.WriteString("Options", "Huge", huge);
      ini.Save();
      _exit(0);
    }
    usleep(static_cast<useconds_t>(20000 + attempt * 30000));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // True only if the kill came before the child's own _exit. SIGKILL cannot be caught, so the
    // child had no chance to tidy up, and the old file must match byte for byte.
    if (WIFSIGNALED(status)) {
      std::ifstream in(path, std::ios::binary);
      const std::string now((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      EXPECT_EQ(now, old_text);
      return;
    }
    // The child finished before the kill: the new file must then be whole.
    rt::IniFile ini = rt::IniFile::OpenPath(path);
    EXPECT_EQ(ini.ReadString("Options", "Huge", "").size(), huge.size());
    // Puts the old text back so that the next attempt starts from the same file.
    h.WriteSaveFile("Options.ini", old_text);
  }
  GTEST_SKIP() << "the write always finished before it could be killed";
}

}  // namespace

#include "runtime/files/json.h"

namespace {

TEST(Json, DecodesMapsAndListsAndSurvivesBrokenText) {
  testing_support::Harness h;
  const rt::Json j = rt::DecodeJson(R"({"id": 1002, "name": "Ann", "entries": [1, 2]})");
  EXPECT_EQ(j["id"], 1002);
  EXPECT_EQ(j["name"], "Ann");
  EXPECT_EQ(j["entries"].size(), 2u);
  EXPECT_TRUE(rt::DecodeJson("{\"id\": ").is_null());
  EXPECT_EQ(h.Log().size(), 1u);
}

}  // namespace

namespace {

// A save cut off mid-write (here by the file size limit, which kills the
// writer inside its write) leaves its temporary file; the clean-up at start
// removes that and only files of that form.
TEST(Files, LeftoversOfCutOffSavesAreRemoved) {
  testing_support::Harness h;
  const std::string path = h.save_dir() + "/Balls.ini";
  h.WriteSaveFile("Balls.ini", "[Cups]\nLevel_1=1\n");
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Writing 1 MiB against a 4096-byte limit raises SIGXFSZ, which by default ends the process.
    // The zero core limit keeps a core dump from being written. Both are set in the child, so the
    // parent keeps its own limits.
    const rlimit small{4096, 4096}, no_core{0, 0};
    setrlimit(RLIMIT_FSIZE, &small);
    setrlimit(RLIMIT_CORE, &no_core);
    rt::WriteFileAtomic(path, std::string(1 << 20, 'x'));
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the write was not cut off";
  // Near misses that must stay, such as a suffix of the wrong length, one with a hyphen in it, or
  // a name without the leading dot.
  for (const char* keep : {".keep", ".Balls.ini.tmp", ".Balls.ini.ab-12c", "GameData.ini",
                           "velmora.lock", "debug.log.1", "x.ABCDEF"})
    h.WriteSaveFile(keep, "k");
  // Named like a leftover, but a folder, so it must stay as well.
  std::filesystem::create_directories(h.save_dir() + "/.folder.Abc123");

  EXPECT_EQ(rt::RemoveLeftoverTempFiles(h.save_dir()), 1);
  const auto left = std::distance(std::filesystem::directory_iterator(h.save_dir()),
                                  std::filesystem::directory_iterator());
  EXPECT_EQ(left, 9);  // the old save, the seven others and the folder
  std::ifstream in(path);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()),
            "[Cups]\nLevel_1=1\n");
  ASSERT_FALSE(h.Log().empty());
  // rfind from position 0 tests for a prefix; the rest of the temporary name varies.
  EXPECT_EQ(h.Log().back().rfind("files: removed .Balls.ini.", 0), 0u) << h.Log().back();
}

}  // namespace
