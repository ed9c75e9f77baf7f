#include "state/saves.h"

#include <cmath>
#include <filesystem>
#include <set>
#include <string>

#include "runtime/files/files.h"
#include "runtime/files/ini.h"
#include "runtime/log.h"
#include "state/checked_index.h"
#include "state/global_state.h"
#include "state/runtime_settings.h"
#include "state/services.h"

namespace {

constexpr const char* kGameData = "GameData.ini";
constexpr const char* kMollusks = "Mollusks.ini";
constexpr const char* kBalls = "Balls.ini";
constexpr const char* kOptions = "Options.ini";
constexpr const char* kOxaData = "OxaData2.ini";

std::string Key(const char* prefix, int n) { return prefix + std::to_string(n); }

rt::IniFile Open(const char* name) {
  const auto path = rt::SavePath(name);
  return rt::IniFile::OpenPath(path ? *path : std::string());
}

bool Missing(const char* name) {
  const auto path = rt::SavePath(name);
  return !path || !rt::FileExists(*path);
}

bool HasMarker(const rt::IniFile& f) { return f.KeyExists("Exists", "exists"); }

void Marker(rt::IniFile& f) { f.WriteString("Exists", "exists", "YES"); }

// Save files found damaged by a read of this run (full paths) that have not
// been written over yet.
std::set<std::string>& DamagedFiles() {
  static std::set<std::string> files;
  return files;
}

// Before the first write over a damaged file, keeps what it holds beside it
// ("GameData.ini.damaged"; "GameData.ini.damaged2" and on when an older copy
// is there), so no saved progress is lost without a copy. False when no copy
// could be made: the damaged file is then left as it is.
bool KeepDamagedCopy(const rt::IniFile& f, const char* name) {
  auto& damaged = DamagedFiles();
  const auto it = damaged.find(f.Path());
  if (it == damaged.end()) return true;
  if (!rt::FileExists(f.Path())) {
    damaged.erase(it);
    return true;
  }
  std::string copy;
  for (int n = 1; n <= 99 && copy.empty(); ++n) {
    const std::string c = f.Path() + ".damaged" + (n == 1 ? "" : std::to_string(n));
    if (!rt::FileExists(c)) copy = c;
  }
  const auto bytes = rt::ReadFileBytes(f.Path());
  if (copy.empty() || !bytes ||
      !rt::WriteFileAtomic(copy, std::string(bytes->begin(), bytes->end()))) {
    rt::LogWarning(std::string("saves: could not keep a copy of the damaged ") + name +
                   "; it is not written over");
    return false;
  }
  damaged.erase(it);
  rt::LogWarning(std::string("saves: kept the damaged ") + name + " as " +
                 std::filesystem::path(copy).filename().string());
  return true;
}

// A save folder that refuses writes (read-only, full) is said once a run,
// not at every file of every save; the game plays on with its progress in
// memory.
void Save(rt::IniFile& f, const char* name) {
  if (!KeepDamagedCopy(f, name)) return;
  std::string why;
  if (f.Save(&why) || G().SaveRefused) return;
  G().SaveRefused = true;
  rt::LogWarning("saves: cannot save " + std::string(name) + " in " + rt::SaveDir() + " (" + why +
                 "); progress is kept only until the game ends");
}

void WriteGameData() {
  const GlobalState& g = G();
  auto f = Open(kGameData);
  Marker(f);
  for (int n = 0; n <= 50; ++n) f.WriteReal("LevelScores", Key("Level_", n), g.LevelHighScores[n]);
  for (int n = 0; n <= 9; ++n) f.WriteReal("PlayedAs", Key("Vuzera_", n), g.PlayedAs[n]);
  Save(f, kGameData);
  rt::Log("Header Written");
}

void WriteMollusks() {
  auto f = Open(kMollusks);
  Marker(f);
  for (int n = 0; n <= 50; ++n) f.WriteReal("Mollusks", Key("Level_", n), G().MolluskList[n]);
  Save(f, kMollusks);
}

void WriteBalls() {
  auto f = Open(kBalls);
  Marker(f);
  for (int n = 0; n <= 50; ++n) f.WriteReal("Cups", Key("Level_", n), G().OxaList[n]);
  Save(f, kBalls);
}

struct Options {
  double full_screen, pixel_smooth, enhanced, music, sfx, oxm;
};

// The marker and the option keys every write of the options file puts.
void PutOptions(rt::IniFile& f, const Options& o) {
  Marker(f);
  f.WriteReal("Graphics", "Fullscreen", o.full_screen);
  f.WriteReal("Graphics", "PixelSmooth", o.pixel_smooth);
  f.WriteReal("Graphics", "Enhanced", o.enhanced);
  f.WriteReal("Audio", "Music", o.music);
  f.WriteReal("Audio", "SFX", o.sfx);
  f.WriteReal("Other", "Oxm", o.oxm);
}

void WriteOptions() {
  const GlobalState& g = G();
  auto f = Open(kOptions);
  PutOptions(f, {g.gFullScreen, g.gPixelSmooth, g.gEnhanced, g.aMusic, g.aSFX,
                 g.OXALUNE_DLC == 1 ? 1.0 : 0.0});
  // The kit chosen on the map goes out with the options, so it outlives the
  // next read of them.
  f.WriteReal("Other", "Strip", g.StripNumber);
  Save(f, kOptions);
}

void WriteOxaData() {
  auto f = Open(kOxaData);
  Marker(f);
  for (int n = 0; n <= 20; ++n) f.WriteReal("LevelScores", Key("Oxa_", n), G().OxaHighScores[n]);
  Save(f, kOxaData);
  rt::Log("Header Written");
}

// The write of a new installation: only files that are missing get start
// values, so a partly deleted installation keeps the progress it still has.
// The options file is refreshed from memory only once the options were read
// from it in this run (and it was not found broken): before that the record
// holds start values, which would go over the player's choices.
void WriteNewInstallation() {
  if (Missing(kGameData)) WriteGameData();
  if (Missing(kMollusks)) WriteMollusks();
  if (Missing(kBalls)) WriteBalls();
  if (Missing(kOptions) || (G().OptionsRead && !G().OptionsFileBroken)) WriteOptions();
  if (G().OXALUNE_DLC == 1 && Missing(kOxaData)) WriteOxaData();
}

// A file that is there but unreadable or without its marker. The first write
// over it keeps a copy first.
bool Broken(const rt::IniFile& f, const char* name) {
  if (!f.Existed() || (!f.Unreadable() && HasMarker(f))) {
    DamagedFiles().erase(f.Path());
    return false;
  }
  rt::LogWarning(std::string("saves: ") + name +
                 " is damaged; using start values and keeping the file");
  DamagedFiles().insert(f.Path());
  return true;
}

double Whole(double v) { return std::floor(v); }

// Reads the keys prefix0 .. prefix<last> of a section through store(n, value);
// returns how many of them a file that is there lacks (they read as 0).
template <typename Store>
int ReadKeys(const rt::IniFile& f, const char* section, const char* prefix, int last, Store store) {
  int missing = 0;
  for (int n = 0; n <= last; ++n) {
    const std::string key = Key(prefix, n);
    if (f.Existed() && !f.KeyExists(section, key)) ++missing;
    store(n, f.ReadReal(section, key, 0));
  }
  return missing;
}

// A file with its marker but without some of its keys was cut short (or
// edited): what it holds is read, and the log says so once.
void SayMissingKeys(const char* name, int missing) {
  if (missing > 0)
    rt::LogWarning(std::string("saves: ") + name + " lacks " + std::to_string(missing) +
                   " of its numbers; they read as 0");
}

// A save file that is not there yet: the start values are written as a new
// installation.
void StartNewInstallation() {
  rt::Log("NO INI FILE EXISTS");
  rt::Log("ASSUME DEFAULTS");
  WriteNewInstallation();
  DataGather("New or Reinstall");
}

}  // namespace

void WriteINIFile() {
  WriteGameData();
  WriteMollusks();
  WriteBalls();
  WriteOptions();
  G().OptionsFileBroken = false;
  if (G().OXALUNE_DLC == 1) WriteOxaData();
}

void ReadINIFile() {
  GlobalState& g = G();
  rt::Log("READING INI FILE");

  {
    auto f = Open(kGameData);
    if (!f.Existed()) {
      StartNewInstallation();
    } else if (!Broken(f, kGameData)) {
      rt::Log("Reading Scores");
      const int missing =
          ReadKeys(f, "LevelScores", "Level_", 50,
                   [&](int n, double v) { g.LevelHighScores[size_t(n)] = Whole(v); }) +
          ReadKeys(f, "PlayedAs", "Vuzera_", 9,
                   [&](int n, double v) { g.PlayedAs[size_t(n)] = Whole(v); });
      SayMissingKeys(kGameData, missing);
      rt::Log("INI FILE COMPLETE");
    }
  }
  {
    auto f = Open(kMollusks);
    if (!f.Existed()) {
      StartNewInstallation();
    } else if (!Broken(f, kMollusks)) {
      SayMissingKeys(kMollusks, ReadKeys(f, "Mollusks", "Level_", 50, [&](int n, double v) {
                       g.MolluskList[size_t(n)] = Whole(v);
                     }));
    }
  }
  {
    auto f = Open(kBalls);  // read without testing the marker
    SayMissingKeys(kBalls, ReadKeys(f, "Cups", "Level_", 50,
                                    [&](int n, double v) { g.OxaList[size_t(n)] = Whole(v); }));
  }
  READ_OPTIONS_FILE();
  if (g.OXALUNE_DLC == 1) {
    auto f = Open(kOxaData);
    rt::Log("Header READ");
    SayMissingKeys(kOxaData, ReadKeys(f, "LevelScores", "Oxa_", 20,
                                      [&](int n, double v) { g.OxaHighScores[size_t(n)] = v; }));
  }
}

void READ_OPTIONS_FILE() {
  GlobalState& g = G();
  auto f = Open(kOptions);
  g.OptionsRead = true;
  if (!f.Existed()) {
    WRITE_DEFAULT_OPTIONS_FILE();
    g.gFullScreen = g.gPixelSmooth = g.gEnhanced = g.aMusic = g.aSFX = 1;
    g.OXALUNE_DLC = 0;
    g.StripNumber = 14;
  } else if (Broken(f, kOptions)) {
    // Start values, and the file stays as it is until the next real save.
    g.OptionsFileBroken = true;
    g.gFullScreen = g.gPixelSmooth = g.gEnhanced = g.aMusic = g.aSFX = 1;
    g.DMODE = 0;
    g.StripNumber = 0;
  } else {
    g.OptionsFileBroken = false;
    g.gFullScreen = f.ReadReal("Graphics", "Fullscreen", 1);
    g.gPixelSmooth = f.ReadReal("Graphics", "PixelSmooth", 1);
    g.gEnhanced = f.ReadReal("Graphics", "Enhanced", 1);
    g.aMusic = f.ReadReal("Audio", "Music", 1);
    g.aSFX = f.ReadReal("Audio", "SFX", 1);
    g.DMODE = f.ReadReal("Other", "Oxm", 0);
    // The kit is a row of a 32-row table: whole and within it.
    g.StripNumber = static_cast<double>(TableIndex(f.ReadReal("Other", "Strip", 0), kKitCount).row);
  }
  SetFullScreen(g.gFullScreen != 0);
  g.OXALUNE_DLC = g.DMODE;
  g.OXALUNE_DLC = 1;  // this edition always plays the football set
}

void WRITE_DEFAULT_OPTIONS_FILE() {
  auto f = Open(kOptions);
  PutOptions(f, {1, 1, 1, 1, 1, 0});
  f.WriteReal("Other", "Strip", 14);
  Save(f, kOptions);
}

namespace {

// Stores one key of the options file and leaves every other as it is.
void SaveOneOption(const char* section, const char* key, double value) {
  auto f = Open(kOptions);
  if (!f.Existed() || f.Unreadable() || !HasMarker(f)) return;
  f.WriteReal(section, key, value);
  Save(f, kOptions);
}

}  // namespace

void SaveFullScreenOption() { SaveOneOption("Graphics", "Fullscreen", G().gFullScreen); }

void SaveKitOption() { SaveOneOption("Other", "Strip", G().StripNumber); }
