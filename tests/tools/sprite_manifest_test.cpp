// The sprite manifests: a folder of family files read in name order, with a
// name used twice stopping the build at both places.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "harness/harness.h"
#include "painter/manifest.h"

namespace {

// Each test gets its own fixture. Members are initialised in declaration order, so h_ must stay
// above dir_, which is built from its data folder.
class SpriteFolder : public ::testing::Test {
 protected:
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name) << text;
  }
  // Replaces err_ on each call, so a check on it sees only the messages of the latest read.
  bool Read(std::vector<painter::SpriteLine>& out) {
    testing::internal::CaptureStderr();
    const bool ok = painter::ReadSpriteFolder(dir_.string(), out);
    err_ = testing::internal::GetCapturedStderr();
    return ok;
  }
  testing_support::Harness h_;
  std::filesystem::path dir_ = std::filesystem::path(h_.data_dir()) / "sprites_src";
  std::string err_;
  void SetUp() override { std::filesystem::create_directories(dir_); }
};

TEST_F(SpriteFolder, ReadsEveryTextFileInNameOrder) {
  Write("b_hud.txt", "# head\nSpr_B 2 8x8 4,4 0,0,8,8 coin gold\n");
  Write("a_debug.txt", "Spr_A 1 16x16 0,0 0,0,16,16 solid pure  # note\n");
  Write("notes.md", "Spr_Ignored 1 1x1 0,0 0,0,1,1 solid\n");
  std::vector<painter::SpriteLine> out;
  ASSERT_TRUE(Read(out)) << err_;
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].name, "Spr_A");
  EXPECT_EQ(out[1].name, "Spr_B");
  EXPECT_EQ(out[1].line, 2);
  EXPECT_EQ(std::filesystem::path(out[1].file).filename(), "b_hud.txt");
  EXPECT_EQ(out[1].colours, std::vector<std::string>{"gold"});
}

TEST_F(SpriteFolder, ANameInTwoFilesNamesBothPlaces) {
  Write("a.txt", "\nSpr_Same 1 8x8 0,0 0,0,8,8 solid\n");
  Write("b.txt", "Spr_Other 1 8x8 0,0 0,0,8,8 solid\nSpr_Same 1 8x8 0,0 0,0,8,8 solid\n");
  std::vector<painter::SpriteLine> out;
  EXPECT_FALSE(Read(out));
  const std::string a = (dir_ / "a.txt").string(), b = (dir_ / "b.txt").string();
  EXPECT_EQ(err_, b + ":2: duplicate sprite Spr_Same (first at " + a + ":2)\n");
}

// SetUp makes the folder but no files, so the first read meets an empty one.
TEST_F(SpriteFolder, BadLinesAndAnEmptyFolderFail) {
  std::vector<painter::SpriteLine> out;
  EXPECT_FALSE(Read(out));
  EXPECT_NE(err_.find("no sprites"), std::string::npos);
  Write("a.txt", "Spr_Bad 0 8x8 0,0 0,0,8,8 solid\n");
  EXPECT_FALSE(Read(out));
  EXPECT_EQ(err_, (dir_ / "a.txt").string() + ":1: bad frame count\n");
}

// A lower bound, so adding sprites does not break the test.
TEST(SpriteManifests, TheGameFolderReads) {
  std::vector<painter::SpriteLine> out;
  ASSERT_TRUE(painter::ReadSpriteFolder(std::string(VELMORA_SOURCE_DIR) + "/assets/sprites", out));
  EXPECT_GT(out.size(), 30u);
}

}  // namespace
