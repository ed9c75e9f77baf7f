// The nine language text files as the build puts them into the data folder:
// present, UTF-8, every line a comment, a blank line or a well-formed entry,
// and all nine carrying the same text numbers. Reads the files directly, so a
// broken file is caught here whatever the loader does with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr std::array<const char*, 9> kLangFiles = {
    "English_hack.txt", "French_NEW.txt", "Italian.txt", "German.txt",  "Spanish.txt",
    "Swedish.txt",      "Korean.txt",     "Finnish.txt", "Russian.txt",
};

// Every text number the game looks up: level start and hints, menus, tally,
// signs, goal help, main-menu labels, the football levels' names.
constexpr int kShownNumbers[] = {
    0,   1,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  13,  14,  15,  16,  19,
    20,  22,  25,  26,  27,  28,  29,  30,  31,  32,  33,  34,  35,  36,  37,  38,  39,
    43,  44,  64,  65,  66,  67,  68,  69,  70,  71,  72,  73,  74,  75,  76,  77,  78,
    79,  80,  81,  82,  83,  84,  85,  86,  87,  88,  89,  90,  91,  92,  93,  94,  95,
    96,  97,  98,  99,  100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112,
    113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129,
    130, 131, 132, 133, 134, 135, 136, 137, 138, 148, 149, 151, 152, 160, 161, 162, 163,
    164, 165, 166, 167, 168, 169, 170, 171, 172, 173, 174, 175, 176, 177, 178, 179,  // level names
};

// Decodes strict UTF-8 (no overlong forms, no surrogates, nothing above
// U+10FFFF); nullopt on any fault.
std::optional<std::u32string> DecodeUtf8(const std::string& s) {
  std::u32string out;
  size_t i = 0;
  while (i < s.size()) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t cp = 0, min = 0;
    if (b0 < 0x80) {
      cp = b0;
    } else if ((b0 & 0xE0) == 0xC0) {
      extra = 1, cp = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
      extra = 2, cp = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
      extra = 3, cp = b0 & 0x07, min = 0x10000;
    } else {
      return std::nullopt;
    }
    if (extra > 0 && i + extra >= s.size()) return std::nullopt;
    for (int k = 1; k <= extra; ++k) {
      const auto b = static_cast<unsigned char>(s[i + k]);
      if ((b & 0xC0) != 0x80) return std::nullopt;
      cp = (cp << 6) | (b & 0x3F);
    }
    if (extra > 0 && cp < min) return std::nullopt;
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

struct LangFile {
  std::string name;
  std::string bytes;
  std::map<int, std::string> entries;  // number -> text
  std::vector<std::string> faults;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads one built file and checks its lines. An entry is
//   String[NNN]="text"
// so that a reader taking the number from characters 8-10 and the text from
// character 14 up to the next-to-last character gets exactly "text".
LangFile ReadLangFile(const std::string& name) {
  LangFile f;
  f.name = name;
  std::ifstream in(std::string(VELMORA_DATA_DIR) + "/" + name, std::ios::binary);
  if (!in) {
    f.faults.push_back("missing");
    return f;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  f.bytes = ss.str();
  if (f.bytes.empty()) f.faults.push_back("empty file");
  if (f.bytes.rfind("\xEF\xBB\xBF", 0) == 0) f.faults.push_back("byte order mark");
  if (f.bytes.find('\r') != std::string::npos) f.faults.push_back("carriage return");
  if (!DecodeUtf8(f.bytes)) f.faults.push_back("not valid UTF-8");
  if (!f.bytes.empty() && f.bytes.back() != '\n') f.faults.push_back("no final line break");

  std::istringstream lines(f.bytes);
  std::string line;
  int line_no = 0;
  while (std::getline(lines, line)) {
    ++line_no;
    const std::string where = "line " + std::to_string(line_no) + ": ";
    if (line.empty() || line.rfind("//", 0) == 0) continue;
    const bool shaped = line.size() > 14 && line.rfind("String[", 0) == 0 && IsDigit(line[7]) &&
                        IsDigit(line[8]) && IsDigit(line[9]) && line.compare(10, 3, "]=\"") == 0 &&
                        line.back() == '"';
    if (!shaped) {
      f.faults.push_back(where + "not an entry, comment or blank line: " + line);
      continue;
    }
    const int number = (line[7] - '0') * 100 + (line[8] - '0') * 10 + (line[9] - '0');
    const std::string text = line.substr(13, line.size() - 14);
    if (number > 255) f.faults.push_back(where + "number above 255");
    if (f.entries.count(number)) f.faults.push_back(where + "number given twice");
    if (text.find('"') != std::string::npos) f.faults.push_back(where + "quote inside the text");
    if (std::any_of(text.begin(), text.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; })) {
      f.faults.push_back(where + "control character in the text");
    }
    if (text.find_first_not_of(' ') == std::string::npos) {
      f.faults.push_back(where + "blank text");
    }
    if (text.back() == ' ') f.faults.push_back(where + "trailing space");
    if (text.front() == '#' || text.back() == '#' || text.find("##") != std::string::npos) {
      f.faults.push_back(where + "stray line break mark");
    }
    f.entries[number] = text;
  }
  return f;
}

std::vector<LangFile> ReadAll() {
  std::vector<LangFile> files;
  for (const char* name : kLangFiles) files.push_back(ReadLangFile(name));
  return files;
}

std::set<int> Numbers(const LangFile& f) {
  std::set<int> out;
  for (const auto& [n, text] : f.entries) out.insert(n);
  return out;
}

TEST(LangFiles, EachBuiltFileIsUtf8AndEveryLineFollowsTheFormat) {
  for (const LangFile& f : ReadAll()) {
    EXPECT_TRUE(f.faults.empty()) << f.name << ": " << f.faults.size() << " faults, first: "
                                  << (f.faults.empty() ? "" : f.faults.front());
    EXPECT_FALSE(f.entries.empty()) << f.name;
  }
}

TEST(LangFiles, AllNineCarryExactlyTheNumbersTheGameShows) {
  const std::set<int> expected(std::begin(kShownNumbers), std::end(kShownNumbers));
  for (const LangFile& f : ReadAll()) {
    const std::set<int> got = Numbers(f);
    std::vector<int> missing, extra;
    std::set_difference(expected.begin(), expected.end(), got.begin(), got.end(),
                        std::back_inserter(missing));
    std::set_difference(got.begin(), got.end(), expected.begin(), expected.end(),
                        std::back_inserter(extra));
    EXPECT_TRUE(missing.empty()) << f.name << " lacks " << missing.size() << " numbers, first "
                                 << (missing.empty() ? -1 : missing.front());
    EXPECT_TRUE(extra.empty()) << f.name << " has " << extra.size() << " unused numbers, first "
                               << (extra.empty() ? -1 : extra.front());
  }
}

TEST(LangFiles, HelpLinesStayOneLineAndEachFileIsInItsOwnScript) {
  const std::vector<LangFile> files = ReadAll();
  // The goal help is drawn as seven stacked lines 26 px apart, so a line
  // break inside one would run into the next line.
  for (const LangFile& f : files) {
    for (int n = 96; n <= 138; ++n) {
      if (n == 131) continue;  // the tally prompt sits between two help blocks
      auto it = f.entries.find(n);
      if (it == f.entries.end()) continue;
      EXPECT_EQ(it->second.find('#'), std::string::npos) << f.name << " text " << n;
    }
  }
  // Korean and Russian need their own glyphs in every text; a copied English
  // text would show up here.
  struct ScriptCase {
    size_t file;
    char32_t lo, hi;
  };
  for (const ScriptCase& c : {ScriptCase{6, 0xAC00, 0xD7A3}, ScriptCase{8, 0x0400, 0x04FF}}) {
    const LangFile& f = files[c.file];
    for (const auto& [n, text] : f.entries) {
      const std::u32string cps = DecodeUtf8(text).value_or(U"");
      EXPECT_TRUE(std::any_of(cps.begin(), cps.end(),
                              [&](char32_t cp) { return cp >= c.lo && cp <= c.hi; }))
          << f.name << " text " << n;
    }
  }
  // A translated file differs from English in most of its texts.
  const LangFile& english = files[0];
  for (size_t i = 1; i < files.size(); ++i) {
    int same = 0;
    for (const auto& [n, text] : files[i].entries) {
      auto it = english.entries.find(n);
      if (it != english.entries.end() && it->second == text) ++same;
    }
    EXPECT_LT(same, 10) << files[i].name << " repeats " << same << " English texts";
  }
}

}  // namespace
