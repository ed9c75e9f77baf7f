#pragma once
// The sound manifest (assets/sounds.txt): one row per effect id with its C++
// name, its playing rules and its sounds, each a WAV file and the
// synthesiser's recipe that makes it. Read by the id generator and by the
// synthesiser.
#include <string>
#include <vector>

namespace sfx {

struct SoundFile {
  std::string file;    // without ".wav"
  std::string recipe;  // a recipe of the synthesiser
};

struct SoundRow {
  int id = 0;
  std::string name;  // the C++ name, Sfx::name
  int priority = 1;
  bool loop = false;
  std::string gain;   // a number, kept as written
  std::string pitch;  // one, low, wide, fireball
  std::vector<SoundFile> sounds;
  std::string pick = "one";  // one, cycle, random
  SoundFile female;          // file empty: none
  long spacing = 0;          // microseconds; 0: the game's default
  std::string file;
  int line = 0;
};

// Returns false and prints "file:line: reason" on the first bad line. Rows
// come in id order from 0 without gaps; names are unique identifiers; a file
// is made by one recipe wherever it is named.
bool ReadSounds(const std::string& path, std::vector<SoundRow>& out);

// Every file the rows name, once each, in order of first mention.
std::vector<SoundFile> UniqueFiles(const std::vector<SoundRow>& rows);

}  // namespace sfx
