/*
 * Turns the manifest's text into checked rows and works out which files have to be made.
 * ReadSounds splits each line into words, lets Long, Number and Sound judge them, and stops at the
 * first broken rule through Fail. It also makes sure that a file name goes with one recipe
 * throughout, and UniqueFiles relies on that when it keeps only the first sight of each file.
 */
#include "sound_manifest.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "common/gen_text.h"

namespace sfx {

namespace {

bool Fail(const std::string& path, int line, const std::string& why) {
  std::fprintf(stderr, "%s:%d: %s\n", path.c_str(), line, why.c_str());
  return false;
}

bool IsFileName(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
  return true;
}

bool Long(const std::string& s, long& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  // strtol stops at the first character it cannot use, so the text is a number only if that is its
  // end: 12x fails. out is overwritten even then.
  out = std::strtol(s.c_str(), &end, 10);
  return *end == 0;
}

bool Number(const std::string& s) {
  if (s.empty()) return false;
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  // The range test also turns down NaN, for which both comparisons are false.
  return *end == 0 && v >= 0 && v <= 1;
}

// "FILE:recipe"
bool Sound(const std::string& s, SoundFile& out) {
  const auto colon = s.find(':');
  if (colon == std::string::npos) return false;
  out.file = s.substr(0, colon);
  out.recipe = s.substr(colon + 1);
  return IsFileName(out.file) && gentext::IsIdentifier(out.recipe);
}

// The row's sounds, its female voice last.
std::vector<SoundFile> RowFiles(const SoundRow& r) {
  std::vector<SoundFile> all = r.sounds;
  if (!r.female.file.empty()) all.push_back(r.female);
  return all;
}

}  // namespace

// id name priority once|loop gain pitch FILE:recipe... [key=value...]
bool ReadSounds(const std::string& path, std::vector<SoundRow>& out) {
  std::ifstream in(path);
  if (!in) return Fail(path, 0, "cannot open");
  std::set<std::string> names;
  std::map<std::string, std::string> recipe_of;  // file -> recipe
  int n = 0;
  for (std::string raw; std::getline(in, raw);) {
    ++n;
    if (auto hash = raw.find('#'); hash != std::string::npos) raw.resize(hash);
    std::istringstream words(raw);
    std::vector<std::string> t;
    for (std::string w; words >> w;) t.push_back(w);
    if (t.empty()) continue;
    if (t.size() < 7) return Fail(path, n, "expected id name priority once|loop gain pitch sound");
    SoundRow r;
    r.file = path;
    r.line = n;
    long v = 0;
    // The id must equal the number of rows so far, so ids run 0, 1, 2 without gaps and match each
    // row's index. That needs out to be empty on entry.
    if (!Long(t[0], v) || v != static_cast<long>(out.size()))
      return Fail(path, n, "expected id " + std::to_string(out.size()));
    r.id = static_cast<int>(v);
    r.name = t[1];
    if (!gentext::IsIdentifier(r.name))
      return Fail(path, n, "name is not an identifier: " + r.name);
    if (!names.insert(r.name).second) return Fail(path, n, "duplicate name " + r.name);
    if (!Long(t[2], v) || v < 1 || v > 2) return Fail(path, n, "priority must be 1 or 2");
    r.priority = static_cast<int>(v);
    if (t[3] != "once" && t[3] != "loop") return Fail(path, n, "expected once or loop");
    r.loop = t[3] == "loop";
    if (!Number(t[4])) return Fail(path, n, "gain must be a number from 0 to 1");
    r.gain = t[4];
    r.pitch = t[5];
    if (r.pitch != "one" && r.pitch != "low" && r.pitch != "wide" && r.pitch != "fireball")
      return Fail(path, n, "unknown pitch " + r.pitch);
    for (size_t i = 6; i < t.size(); ++i) {
      const auto eq = t[i].find('=');
      if (eq == std::string::npos) {
        SoundFile f;
        if (!Sound(t[i], f)) return Fail(path, n, "expected FILE:recipe, got " + t[i]);
        r.sounds.push_back(f);
        continue;
      }
      const std::string key = t[i].substr(0, eq), value = t[i].substr(eq + 1);
      if (key == "female") {
        if (!Sound(value, r.female)) return Fail(path, n, "expected female=FILE:recipe");
      } else if (key == "pick") {
        if (value != "cycle" && value != "random")
          return Fail(path, n, "pick must be cycle or random");
        r.pick = value;
      } else if (key == "spacing") {
        if (!Long(value, r.spacing) || r.spacing <= 0)
          return Fail(path, n, "spacing must be a whole number of microseconds");
      } else {
        return Fail(path, n, "unknown option " + key);
      }
    }
    // Seven words can still be six fields and an option, so the length check above does not cover
    // this.
    if (r.sounds.empty()) return Fail(path, n, "no sound");
    if (r.pick == "one" && r.sounds.size() != 1)
      return Fail(path, n, "several sounds need pick=cycle or pick=random");
    if (r.pick == "random" && r.sounds.size() != 2)
      return Fail(path, n, "pick=random takes two sounds");
    // emplace leaves an existing entry alone, so a repeated file is compared with the recipe first
    // given; the same pair may appear in many rows.
    for (const SoundFile& f : RowFiles(r))
      if (auto [it, fresh] = recipe_of.emplace(f.file, f.recipe); !fresh && it->second != f.recipe)
        return Fail(path, n, f.file + " is made by " + it->second + " elsewhere");
    out.push_back(std::move(r));
  }
  if (out.empty()) return Fail(path, 0, "no sounds");
  return true;
}

// Keeps the order of first appearance, with a row's female voice after its other sounds.
std::vector<SoundFile> UniqueFiles(const std::vector<SoundRow>& rows) {
  std::vector<SoundFile> files;
  std::set<std::string> seen;
  for (const SoundRow& r : rows)
    for (const SoundFile& f : RowFiles(r))
      if (seen.insert(f.file).second) files.push_back(f);
  return files;
}

}  // namespace sfx
