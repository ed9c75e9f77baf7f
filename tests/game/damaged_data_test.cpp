// Missing or damaged data: one file of each kind the game reads is removed,
// replaced by garbage or cut short; the game still boots on the real GL
// renderer, enters a level and plays, says so in one log line, and shows a
// fallback (another font, a placeholder box or image, silence, placeholder
// texts, start values). A save folder that refuses writes (read-only, full)
// leaves a game that plays and says once that it cannot save.
//
// Removing the sprite atlas index or its only page is not here: the game
// then refuses to start and names what is missing (the first-run tests).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>

#include "game/game.h"
#include "harness/gl_fixture.h"
#include "harness/harness.h"
#include "runtime/audio/audio.h"
#include "runtime/core/kind_lookup.h"
#include "runtime/files/files.h"
#include "runtime/input/keys.h"
#include "runtime/log.h"
#include "sound_ids.h"
#include "sprite_ids.h"
#include "state/audio.h"
#include "state/game_data.h"
#include "state/global_state.h"
#include "state/language.h"
#include "state/room_names.h"
#include "state/saves.h"
#include "state/sound_table.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Harness;

enum class Damage { Removed, Garbage, Truncated };
const char* Name(Damage d) {
  return d == Damage::Removed ? "removed" : d == Damage::Garbage ? "garbage" : "truncated";
}

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The damaged form of a file's contents (nothing for a removed file).
std::string Damaged(const std::string& good, Damage d) {
  if (d == Damage::Garbage) {
    std::mt19937 gen(static_cast<unsigned>(good.size()));
    std::string junk(4096, '\0');
    for (char& c : junk) c = static_cast<char>(gen() & 255);
    return junk;
  }
  // A third of it (at most 16 KiB), cut inside a line or record.
  size_t keep = std::clamp<size_t>(good.size() / 3, 1, 16384);
  if (good[keep - 1] == '\n') --keep;
  return good.substr(0, keep);
}

// The built data folder as links, with one file (a data-folder name) damaged.
void LinkDataFolder(const fs::path& to, const std::string& damaged, Damage d) {
  const fs::path from = VELMORA_DATA_DIR;
  fs::create_directories(to);
  for (const auto& e : fs::recursive_directory_iterator(from)) {
    const fs::path rel = fs::relative(e.path(), from);
    if (e.is_directory()) {
      fs::create_directories(to / rel);
    } else if (rel != fs::path(damaged)) {
      fs::create_symlink(e.path(), to / rel);
    } else if (d != Damage::Removed) {
      std::ofstream(to / rel, std::ios::binary) << Damaged(ReadAll(e.path()), d);
    }
  }
}

int LinesWith(const std::string& phrase) {
  const auto& log = rt::LogCaptured();
  return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const std::string& l) {
    return l.find(phrase) != std::string::npos;
  }));
}

// From boot to the main menu (which reads the saves), then into level 1 of
// the football set and a second of running and jumping in it.
void BootAndPlay(Harness& h) {
  rt::World& world = h.world();
  InstallGame(world);
  world.StartRoom(StartRoomName());
  h.Run(2);
  world.GotoRoom(Rooms::NEW_MenuScreen);
  h.Run(2);
  G().LevelToLoad = 1;
  world.GotoRoom(Rooms::LevelLoad);
  for (int i = 0; i < 300 && world.CurrentRoomName() != Rooms::MainGame; ++i) h.Run(1);
  rt::InputSnapshot run;
  run.Hold(rt::KeyRight);
  run.Hold(rt::KeySpace);
  h.Run(60, run);
}

// The music track the title plays: found by booting once, so the test
// follows the tune table.
std::string TitleMusicFile() {
  Harness h;
  InstallGame(h.world());
  h.world().StartRoom(StartRoomName());
  h.Run(1);
  return "sound/" + MusicTrackFile(static_cast<int>(G().MyMusicChannel));
}

// The sound the level load plays.
std::string LevelLoadSoundFile() {
  return std::string("sound/") + SfxTable()[Sfx::VortexOpen].sounds[0] + ".wav";
}

// A case's file as a data-folder name; the sounds are looked up when the
// test runs.
std::string FileOf(const std::string& file) {
  if (file == "music:title") return TitleMusicFile();
  if (file == "sound:level load") return LevelLoadSoundFile();
  return file;
}

// Lit pixels of a 256 x 256 frame drawn by f on black (magenta ones when
// magenta is set).
int Pixels(rt::GlRenderer& gl, const std::function<void()>& f, bool magenta = false) {
  gl.BeginFrame({0, 0, 256, 256, 256, 256});
  gl.ClearTarget(rt::kBlack, 1);
  f();
  gl.EndFrame();
  std::vector<uint8_t> px;
  int pw = 0, ph = 0;
  if (!gl.ReadPixels(px, pw, ph)) return 0;
  int n = 0;
  for (size_t i = 0; i + 3 < px.size(); i += 4) {
    if (magenta)
      n += px[i] > 200 && px[i + 1] < 60 && px[i + 2] > 200;
    else
      n += px[i] + px[i + 1] + px[i + 2] > 200;
  }
  return n;
}

struct Case {
  const char* name;
  std::string file;  // data-folder name; "save:" names a saved file, see FileOf
  std::vector<Damage> damages;
  // The log line, by damage (the same for all when one is given); the
  // file's own name is added to a line ending in a space.
  std::vector<std::string> says;
  // The fallback the player sees, checked after play.
  std::function<void(rt::GlRenderer&, Damage, const std::string& file)> shows;
};

// Silence: the sound does not load, and nothing else stops.
void Silent(rt::GlRenderer&, Damage, const std::string& file) {
  EXPECT_EQ(rt::Audio().Load(fs::path(file).filename().string()), rt::kNoSound);
}

std::vector<Case> Cases() {
  const std::vector<Damage> all = {Damage::Removed, Damage::Garbage, Damage::Truncated};
  const std::vector<Damage> damaged = {Damage::Garbage, Damage::Truncated};
  return {
      {"Font",
       "fonts/DejaVuSans-Bold.ttf",
       all,
       {"the font file fonts/DejaVuSans-Bold.ttf"},
       [](rt::GlRenderer& gl, Damage, const std::string&) {
         // BaseFont0 uses this file: drawn with another one.
         EXPECT_GT(Pixels(gl,
                          [&] {
                            gl.DrawText("BaseFont0", 10, 10, "Velmora", rt::kWhite, 1, 1,
                                        rt::HAlign::Left, rt::VAlign::Top);
                          }),
                   40);
       }},
      {"AtlasIndex",
       "sprites/atlas.json",
       damaged,
       {"the sprite atlas"},
       [](rt::GlRenderer& gl, Damage, const std::string&) {
         EXPECT_GE(
             Pixels(
                 gl, [&] { gl.DrawSprite(spr::Spr_WhiteBox, 0, 20, 20, 1, 1, 0, rt::kWhite, 1); },
                 /*magenta=*/true),
             16 * 16);
       }},
      {"AtlasPage",
       "sprites/atlas_0.png",
       damaged,
       {"cannot load the atlas page"},
       [](rt::GlRenderer& gl, Damage, const std::string&) {
         EXPECT_GE(
             Pixels(gl,
                    [&] { gl.DrawSprite(spr::Spr_WhiteBox, 0, 20, 20, 1, 1, 0, rt::kWhite, 1); }),
             16 * 16);
       }},
      {"ImageSlot",
       "RORAD/oxa1_tiles.png",
       all,
       {"into TilesetImage; showing a placeholder"},
       [](rt::GlRenderer& gl, Damage, const std::string&) {
         EXPECT_EQ(rt::Images().Get(TilesetImage)->width, rt::kPlaceholderSize);
         EXPECT_GT(Pixels(
                       gl, [&] { gl.DrawImage(TilesetImage, 0, 0, rt::kWhite, 1); }, true),
                   500);
       }},
      {"Sound", "sound:level load", all, {"audio: cannot load sound "}, Silent},
      {"Music",
       "music:title",
       all,
       {"audio: cannot load sound ", "audio: cannot load sound ", " is cut short"},
       [](rt::GlRenderer& gl, Damage d, const std::string& file) {
         if (d != Damage::Truncated) return Silent(gl, d, file);
         // Cut short, the track plays up to the cut, then ends.
         const std::string name = fs::path(file).filename().string();
         rt::AudioSystem& audio = rt::Audio();
         const rt::SoundHandle h = audio.Play(audio.Load(name), 0, /*loop=*/false);
         EXPECT_NE(h, rt::kNoHandle);
         for (int s = 0; s < 20 && audio.IsPlaying(h); ++s) audio.RenderLoopback(44100 / 2);
         EXPECT_FALSE(audio.IsPlaying(h));
       }},
      {"LevelFile",
       "RORAD/munged_OxaWorld1_01.dat",
       all,
       {"level file not found", "level file short", "level file short"},
       [](rt::GlRenderer&, Damage, const std::string&) {
         // The cells the file does not reach (the animated layer comes
         // last) load empty.
         for (const auto& row : G().AnimArray)
           for (int v : row) ASSERT_EQ(v, 0);
       }},
      {"Language",
       "English_hack.txt",
       all,
       {"language: cannot open English_hack.txt", "English_hack.txt holds no texts",
        "English_hack.txt ends inside a line"},
       [](rt::GlRenderer&, Damage d, const std::string&) {
         // Text 0 is the level's start message: its placeholder when the
         // file gave nothing.
         if (d != Damage::Truncated) {
           EXPECT_EQ(GetTranslation(0), "Text 0");
         }
         int placeholders = 0;
         for (int n = 0; n <= 152; ++n) placeholders += GetTranslation(n).rfind("Text ", 0) == 0;
         EXPECT_GT(placeholders, 153 - 115);  // the whole file gives 115 of them
       }},
      {"SaveFile",
       "save:GameData.ini",
       all,
       {"NO INI FILE EXISTS", "saves: GameData.ini is damaged", "saves: GameData.ini lacks"},
       [](rt::GlRenderer&, Damage d, const std::string&) {
         // Removed: a new installation; damaged: start values; cut: the
         // scores it still held.
         EXPECT_EQ(G().LevelHighScores[1], d == Damage::Truncated ? 1000 : 0);
       }},
  };
}

class DamagedData : public ::testing::TestWithParam<size_t> {};

TEST_P(DamagedData, BootsPlaysSaysSoOnceAndShowsAFallback) {
  const Case c = Cases()[GetParam()];
  const std::string file = FileOf(c.file);
  for (size_t k = 0; k < c.damages.size(); ++k) {
    const Damage d = c.damages[k];
    SCOPED_TRACE(file + " " + Name(d));
    Harness h;
    const fs::path data = fs::path(h.data_dir()) / "linked";
    const bool save = file.rfind("save:", 0) == 0;
    LinkDataFolder(data, save ? "" : file, d);
    if (save) {
      // A saved game with scores, then damaged.
      const std::string name = file.substr(5);
      G().LevelHighScores.fill(1000);
      WriteINIFile();
      const fs::path p = fs::path(h.save_dir()) / name;
      const std::string good = ReadAll(p);
      fs::remove(p);
      if (d != Damage::Removed) std::ofstream(p, std::ios::binary) << Damaged(good, d);
      G().LevelHighScores.fill(0);
    }
    rt::SetDataDir(data.string());
    rt::LogCaptureClear();
    testing_support::GlWindow gl;
    gl.Open(256, 256, /*make_current=*/true, data.string());
    rt::Audio().OpenLoopback();
    rt::Audio().SetSoundDir((data / "sound").string());

    BootAndPlay(h);
    EXPECT_EQ(h.world().CurrentRoomName(), Rooms::MainGame);
    EXPECT_TRUE(rt::NamedKind("Player").Exists());
    std::string says = c.says.size() == 1 ? c.says[0] : c.says[k];
    if (!says.empty() && says.back() == ' ') says += fs::path(file).filename().string();
    if (!says.empty()) {
      EXPECT_EQ(LinesWith(says), 1) << says;
    }
    h.world().EndAllInstances();
    gl.Close();

    // What shows, on a window of its own over the same data.
    testing_support::GlWindow look;
    look.Open(256, 256, /*make_current=*/false, data.string());
    c.shows(*look.get(), d, file);
    look.Close();
    rt::Audio().Close();
  }
}

INSTANTIATE_TEST_SUITE_P(OneFileOfEachKind, DamagedData,
                         ::testing::Range(size_t{0}, Cases().size()),
                         [](const auto& info) { return std::string(Cases()[info.param].name); });

// --- a save folder that refuses writes ---------------------------------------

// Runs the game from boot into a level in a child process set up by `refuse`
// (which makes the save folder refuse writes), then saves three times as the
// tally does. The child's status: 0 when the game played and said exactly
// once that it cannot save.
int PlayWithRefusingSaveFolder(const std::function<bool()>& before,
                               const std::function<bool(const fs::path&)>& refuse) {
  const pid_t child = fork();
  if (child != 0) {
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
  }
  int result = 0;
  if (!before()) _exit(2);
  {
    Harness h;
    rt::SetDataDir(VELMORA_DATA_DIR);
    if (!refuse(h.save_dir())) _exit(2);
    BootAndPlay(h);
    for (int i = 0; i < 3; ++i) WriteINIFile();
    const int said = LinesWith("saves: cannot save");
    if (h.world().CurrentRoomName() != Rooms::MainGame) result = 3;
    if (said != 1) {
      std::fprintf(stderr, "said %d times that it cannot save\n", said);
      result = 4;
    }
    if (!fs::is_empty(h.save_dir())) result = 5;
    fs::permissions(h.save_dir(), fs::perms::owner_all);
    struct rlimit unlimited = {RLIM_INFINITY, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &unlimited);
  }
  _exit(result);
}

TEST(UnwritableSaveFolder, PlaysAndSaysOnceThatItCannotSave) {
  // Read-only: root writes anywhere, so the child first becomes nobody.
  EXPECT_EQ(PlayWithRefusingSaveFolder(
                [] { return geteuid() != 0 || (setgid(65534) == 0 && setuid(65534) == 0); },
                [](const fs::path& dir) {
                  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
                  return true;
                }),
            0)
      << "read-only";
  // Full: with a file size limit of nothing every write() fails, as on a
  // full disk, after the file was made.
  EXPECT_EQ(PlayWithRefusingSaveFolder(
                [] {
                  signal(SIGXFSZ, SIG_IGN);
                  return true;
                },
                [](const fs::path&) {
                  struct rlimit none = {0, RLIM_INFINITY};
                  return setrlimit(RLIMIT_FSIZE, &none) == 0;
                }),
            0)
      << "full";
}

}  // namespace
