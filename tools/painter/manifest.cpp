/*
 * Turns manifest text into sprite and font rows, stopping at the first problem. Both readers go
 * through ForEachRow, which splits a file into word lists and hands them to a lambda that checks
 * the fields and appends a row. Fail prints the reason and returns false, so a lambda can return
 * its result directly and that false travels up to the caller. Rows appended before a failure stay
 * in the output vector.
 */
#include "manifest.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "common/gen_text.h"

namespace painter {

namespace {

std::vector<std::string> Tokens(std::string line) {
  // The cut applies inside a word too: "red#x" leaves "red", so no value can contain a hash.
  if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
  std::istringstream in(line);
  std::vector<std::string> t;
  for (std::string w; in >> w;) t.push_back(w);
  return t;
}

// Splits s at sep into exactly n decimal numbers. "16x32" with 'x' and n = 2 gives {16, 32};
// "16x", "x32" and "" fail on an empty piece.
bool Ints(const std::string& s, char sep, std::vector<int>& out, size_t n) {
  out.clear();
  std::string cur;
  for (size_t i = 0; i <= s.size(); ++i) {
    // The extra pass at i == s.size() closes the last number as a separator would.
    if (i == s.size() || s[i] == sep) {
      if (cur.empty()) return false;
      char* end = nullptr;
      long v = std::strtol(cur.c_str(), &end, 10);
      // strtol stops at the first character it can't use, so "12px" leaves end on 'p' and is
      // refused.
      if (*end) return false;
      out.push_back(static_cast<int>(v));
      cur.clear();
    } else {
      cur += s[i];
    }
  }
  return out.size() == n;
}

bool Fail(const std::string& path, int line, const std::string& why) {
  std::fprintf(stderr, "%s:%d: %s\n", path.c_str(), line, why.c_str());
  return false;
}

// Calls row(line number, words) for every line with words left once comments
// are cut; false when the file cannot be opened or a row answers false.
bool ForEachRow(const std::string& path,
                const std::function<bool(int, const std::vector<std::string>&)>& row) {
  std::ifstream in(path);
  if (!in) return Fail(path, 0, "cannot open");
  int n = 0;
  for (std::string raw; std::getline(in, raw);) {
    // Blank and comment lines count too, so reported numbers match an editor's.
    ++n;
    const auto t = Tokens(raw);
    if (!t.empty() && !row(n, t)) return false;
  }
  return true;
}

// name frames WxH ox,oy l,t,r,b style [colour ...] [key=value ...]
// Appends the file's sprites; seen maps each name read so far to its place.
bool ReadSprites(const std::string& path, std::map<std::string, std::string>& seen,
                 std::vector<SpriteLine>& out) {
  return ForEachRow(path, [&](int n, const std::vector<std::string>& t) {
    if (t.size() < 6) return Fail(path, n, "expected name frames WxH ox,oy l,t,r,b style");
    SpriteLine s;
    s.file = path;
    s.line = n;
    s.name = t[0];
    if (!gentext::IsIdentifier(s.name))
      return Fail(path, n, "sprite name is not an identifier: " + s.name);
    const std::string here = path + ":" + std::to_string(n);
    // emplace leaves an existing entry alone, so it->second still holds the first place the name
    // was used.
    if (auto [it, fresh] = seen.emplace(s.name, here); !fresh)
      return Fail(path, n, "duplicate sprite " + s.name + " (first at " + it->second + ")");
    std::vector<int> v;
    // Ints must come first in the condition: v[0] exists only once it has returned true.
    if (!Ints(t[1], ',', v, 1) || v[0] < 1 || v[0] > 256) return Fail(path, n, "bad frame count");
    s.frames = v[0];
    if (!Ints(t[2], 'x', v, 2) || v[0] < 1 || v[1] < 1 || v[0] > 2000 || v[1] > 2000)
      return Fail(path, n, "bad size (WxH, 1..2000)");
    s.width = v[0];
    s.height = v[1];
    if (!Ints(t[3], ',', v, 2)) return Fail(path, n, "bad origin (x,y)");
    s.xorigin = v[0];
    s.yorigin = v[1];
    // Equal edges pass: as right and bottom are exclusive, "4,4,4,4" is an empty mask.
    if (!Ints(t[4], ',', v, 4) || v[2] < v[0] || v[3] < v[1])
      return Fail(path, n, "bad mask (left,top,right,bottom with right>=left, bottom>=top)");
    s.mask_left = v[0];
    s.mask_top = v[1];
    s.mask_right = v[2];
    s.mask_bottom = v[3];
    s.style = t[5];
    for (size_t i = 6; i < t.size(); ++i) {
      // Splits at the first '=', so "text=a=b" stores "a=b" under text. A repeated key keeps its
      // last value.
      if (auto eq = t[i].find('='); eq != std::string::npos)
        s.params[t[i].substr(0, eq)] = t[i].substr(eq + 1);
      else
        s.colours.push_back(t[i]);
    }
    out.push_back(std::move(s));
    return true;
  });
}

}  // namespace

bool ReadSpriteFolder(const std::string& dir, std::vector<SpriteLine>& out) {
  std::error_code ec;
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
    if (entry.is_regular_file(ec) && entry.path().extension() == ".txt")
      files.push_back(entry.path().string());
  if (ec) return Fail(dir, 0, "cannot list the folder");
  // Directory order is unspecified; sorting keeps row order stable, and the id generator numbers
  // sprites by that order.
  std::sort(files.begin(), files.end());
  // Shared by all the files, so duplicates are caught across them.
  std::map<std::string, std::string> seen;
  for (const std::string& f : files)
    if (!ReadSprites(f, seen, out)) return false;
  if (out.empty()) return Fail(dir, 0, "no sprites");
  return true;
}

// name file size
bool ReadFonts(const std::string& path, std::vector<FontLine>& out) {
  std::set<std::string> seen;
  return ForEachRow(path, [&](int n, const std::vector<std::string>& t) {
    if (t.size() != 3) return Fail(path, n, "expected name file size");
    FontLine f;
    f.line = n;
    f.name = t[0];
    f.file = t[1];
    if (!seen.insert(f.name).second) return Fail(path, n, "duplicate font " + f.name);
    // Refuses two dots in a row anywhere, even within a name like a..b.ttf.
    if (f.file.find("..") != std::string::npos || f.file.empty() || f.file[0] == '/')
      return Fail(path, n, "font file must be relative to the truetype folder");
    std::vector<int> v;
    if (!Ints(t[2], ',', v, 1) || v[0] < 4 || v[0] > 256) return Fail(path, n, "bad pixel size");
    f.size = v[0];
    out.push_back(std::move(f));
    return true;
  });
}

}  // namespace painter
