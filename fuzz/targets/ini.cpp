// The INI reader behind the saves and options on any text: every read the
// saves make, then the saves' read-modify-write, whose written values must
// come back unchanged after the text is written and read again.
#include "runtime/files/ini.h"

#include <cmath>
#include <cstring>
#include <iterator>
#include <string>

#include "fuzz_support.h"

namespace {

struct Key {
  const char* section;
  const char* key;
};
// Keys of the five saved files, a few per section.
constexpr Key kKeys[] = {
    {"Exists", "exists"},       {"LevelScores", "Level_0"}, {"LevelScores", "Level_50"},
    {"PlayedAs", "Vuzera_9"},   {"Mollusks", "Level_7"},    {"Cups", "Level_20"},
    {"Graphics", "Fullscreen"}, {"Audio", "Music"},         {"Other", "Strip"},
    {"LevelScores", "Oxa_20"},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  rt::IniFile f = rt::IniFile::FromText(fuzz::Text(data, size));
  for (const Key& k : kKeys) {
    (void)f.SectionExists(k.section);
    (void)f.KeyExists(k.section, k.key);
    fuzz::Check(std::isfinite(f.ReadReal(k.section, k.key, 0)), "reals read finite");
    (void)f.ReadString(k.section, k.key, "");
  }
  // Written values, taken from the input so odd numbers are tried too.
  double values[std::size(kKeys)];
  for (size_t i = 0; i < std::size(kKeys); ++i) {
    uint64_t bits = 0;
    for (size_t b = 0; b < 8 && i * 8 + b < size; ++b) bits |= uint64_t(data[i * 8 + b]) << (8 * b);
    double v;
    std::memcpy(&v, &bits, sizeof v);
    values[i] = std::isfinite(v) ? v : double(i);
    f.WriteReal(kKeys[i].section, kKeys[i].key, values[i]);
  }
  f.WriteString("Exists", "exists", "YES");
  const rt::IniFile back = rt::IniFile::FromText(f.Text());
  fuzz::Check(back.ReadString("Exists", "exists", "") == "YES", "the marker survives");
  for (size_t i = 0; i < std::size(kKeys); ++i)
    if (std::string_view(kKeys[i].section) != "Exists")
      fuzz::Check(back.ReadReal(kKeys[i].section, kKeys[i].key, NAN) == values[i],
                  "a value written comes back unchanged");
  return 0;
}
