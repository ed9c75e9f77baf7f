#pragma once
// Level file names of the football, main and zombie sets. Header-only so the
// level compiler writes each level under the name the loader reads.
#include <string>

namespace levelnames {

inline std::string TwoDigits(int n) {
  std::string s = std::to_string(n);
  return n < 10 ? "0" + s : s;
}

// The world digit and the level within the world of a main-set level 0..50
// (the two parts Get_MapConcatName sets); other numbers read level 1.
struct MainNameParts {
  std::string maj, min;
};
inline MainNameParts MainSetNameParts(int level) {
  if (level < 0 || level > 50) level = 1;
  const int world = level <= 10 ? 1 : (level - 1) / 10 + 1;
  const int within = level - (world - 1) * 10;
  return {std::to_string(world), "_" + TwoDigits(within)};
}
inline std::string MainSetFileName(int level) {
  const MainNameParts p = MainSetNameParts(level);
  return "M" + p.maj + p.min + ".d";
}

// OxaNames[i], i = 0..50; separators are backslashes as in the game's table.
inline std::string OxaName(int i) {
  if (i >= 1 && i <= 10) return "RORAD\\munged_OxaWorld1_" + TwoDigits(i) + ".dat";
  if (i >= 11 && i <= 20) return "RORAD\\munged_OxaWorld2_" + TwoDigits(i - 10) + ".dat";
  if (i == 0) return "RORAD\\munged_OxaWorld1_01.dat";
  return "OXA\\munged_OxaWorld1_01.dat";
}

// LevelNames[i], i = 0..50: only written to the log by the loader.
inline std::string LevelName(int i) {
  if (i <= 0) return "Munged_World1_00.dat";
  const int world = (i - 1) / 10 + 1;
  return "Munged_World" + std::to_string(world) + "_" + TwoDigits(i - (world - 1) * 10) + ".dat";
}

// ZombieNames[i], i = 0..30: a level set no mode selects.
inline std::string ZombieName(int i) {
  if (i >= 11 && i <= 20) return "ZOMBIE\\ZombieWorld2_" + TwoDigits(i - 10) + ".dat";
  if (i >= 1 && i <= 10) return "ZOMBIE\\ZombieWorld1_" + TwoDigits(i) + ".dat";
  return "ZOMBIE\\ZombieWorld1_" + TwoDigits(i == 0 ? 1 : i - 20) + ".dat";
}

}  // namespace levelnames
