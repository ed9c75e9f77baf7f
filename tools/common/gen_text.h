#pragma once
// Small pieces the asset tools share: manifest names and generated sources.
#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace gentext {

// A C++ identifier: a letter or '_', then letters, digits and '_'.
inline bool IsIdentifier(const std::string& s) {
  if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
  for (char c : s)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
  return true;
}

// Writes a generated file only when its text changes, so an unchanged
// manifest spares the rebuild of everything that includes it. False (and one
// line naming the tool) when the file cannot be written.
inline bool WriteIfChanged(const std::string& path, const std::string& text, const char* tool) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream old;
  old << in.rdbuf();
  if (in && old.str() == text) return true;
  std::ofstream out(path, std::ios::binary);
  out << text;
  out.close();
  if (!out) std::fprintf(stderr, "%s: cannot write %s\n", tool, path.c_str());
  return static_cast<bool>(out);
}

}  // namespace gentext
