// The sound manifest: the game's file reads into rows in id order with their
// sounds and options, and bad rows stop the build with their line.
#include "sfx/sound_manifest.h"

#include <gtest/gtest.h>

#include <fstream>

#include "harness/harness.h"
#include "sound_ids.h"
#include "state/sound_table.h"

namespace {

TEST(SoundManifest, TheGameFileMatchesTheGeneratedTable) {
  std::vector<sfx::SoundRow> rows;
  ASSERT_TRUE(sfx::ReadSounds(std::string(VELMORA_SOURCE_DIR) + "/assets/sounds.txt", rows));
  // Must hold before the lines below, which index rows by sound id.
  ASSERT_EQ(rows.size(), SfxTable().size());
  const sfx::SoundRow& ding = rows[Sfx::Ding];
  EXPECT_EQ(ding.name, "Ding");
  EXPECT_EQ(ding.pick, "cycle");
  ASSERT_EQ(ding.sounds.size(), 4u);
  EXPECT_EQ(ding.sounds[3].file, "SFX_DING4");
  EXPECT_EQ(rows[Sfx::Yeehaw].female.file, "SFX_FemaleExit");
  EXPECT_EQ(rows[Sfx::Ball].spacing, 80000);
  // Two ids share one file, made once.
  EXPECT_EQ(rows[Sfx::DoorsOpen].sounds[0].file, rows[Sfx::Mollusk].sounds[0].file);
  // Counts distinct files, not rows, so the number has to change when the manifest gains or loses
  // a file.
  EXPECT_EQ(sfx::UniqueFiles(rows).size(), 64u);
  EXPECT_EQ(SfxTable()[Sfx::Drip].pick, SfxPick::Random);
}

// Each case rewrites the same file and reads it into fresh rows. The expected text begins with the
// path, so the message must give the file and line directly before the reason.
TEST(SoundManifest, BadRowsNameTheirLine) {
  testing_support::Harness h;
  const std::string path = h.data_dir() + "/sounds.txt";
  struct Case {
    const char* text;
    const char* error;
  };
  // The bad rows are variations of this one, mostly with a single field changed, so each failure
  // can be put down to that change.
  const std::string ok = "0 Jump 1 once 1 one SFX_J:chirp\n";
  for (const Case c : {
           Case{"1 Jump 1 once 1 one SFX_J:chirp\n", ":1: expected id 0"},
           Case{"0 Jump 3 once 1 one SFX_J:chirp\n", ":1: priority must be 1 or 2"},
           Case{"0 Jump 1 once 2 one SFX_J:chirp\n", ":1: gain must be a number from 0 to 1"},
           Case{"0 Jump 1 once 1 high SFX_J:chirp\n", ":1: unknown pitch high"},
           Case{"0 Jump 1 once 1 one SFX_J\n", ":1: expected FILE:recipe, got SFX_J"},
           Case{"0 Jump 1 once 1 one SFX_A:a SFX_B:b\n", ":1: several sounds need pick="},
           Case{"0 Jump 1 once 1 one SFX_A:a SFX_B:b SFX_C:c pick=random\n",
                ":1: pick=random takes two sounds"},
           Case{"0 Jump 1 once 1 one SFX_J:chirp loud=yes\n", ":1: unknown option loud"},
           Case{"# two ids\n\n0 Jump 1 once 1 one SFX_J:chirp\n1 Jump 1 once 1 one SFX_K:k\n",
                ":4: duplicate name Jump"},
           Case{"0 Jump 1 once 1 one SFX_J:chirp\n1 Hop 1 once 1 one SFX_J:hop\n",
                ":2: SFX_J is made by chirp elsewhere"},
       }) {
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // ReadSounds opens the file.
    std::ofstream(path) << c.text;
    std::vector<sfx::SoundRow> rows;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(sfx::ReadSounds(path, rows)) << c.text;
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(path + c.error), std::string::npos) << err;
  }
  // Shows that the unchanged row is accepted, so the rejections above do not come from the shared
  // part of the rows.
  std::ofstream(path) << ok;
  std::vector<sfx::SoundRow> rows;
  EXPECT_TRUE(sfx::ReadSounds(path, rows));
}

}  // namespace
