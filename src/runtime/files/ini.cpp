/*
 * Keeps ini settings in memory on top of SimpleIni, which stays hidden behind Impl. OpenPath or
 * FromText fills the object, and reads fall back to the caller's default. Writes and deletes touch
 * only memory and set modified_; nothing reaches the disk until Save or SaveAs turns the whole
 * content into text for WriteFileAtomic.
 */
#include "runtime/files/ini.h"

#define SI_NO_CONVERSION   // UTF-8 kept as bytes
#define SI_IMPLEMENTATION  // the packaged header carries its own implementation
#include <SimpleIni.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>

#include "runtime/files/files.h"
#include "runtime/log.h"

namespace rt {

struct IniFile::Impl {
  CSimpleIniA ini{/*a_bIsUtf8=*/true, /*a_bMultiKey=*/false, /*a_bMultiLine=*/false};
};

IniFile::IniFile() : impl_(std::make_unique<Impl>()) {}
// The destructor and moves are defined here because unique_ptr needs the complete Impl to destroy
// it.
IniFile::~IniFile() = default;
IniFile::IniFile(IniFile&&) noexcept = default;
IniFile& IniFile::operator=(IniFile&&) noexcept = default;

// A missing file gives an empty object that keeps its path, so a later Save can create it.
// existed_ with unreadable_ tells a file that failed to load from one that was never there.
IniFile IniFile::OpenPath(const std::string& path) {
  IniFile f;
  f.path_ = path;
  if (!FileExists(path)) return f;
  f.existed_ = true;
  auto bytes = ReadFileBytes(path);
  if (!bytes) {
    f.unreadable_ = true;
    return f;
  }
  const std::string text(bytes->begin(), bytes->end());
  if (f.impl_->ini.LoadData(text) < 0) {
    LogWarning("ini: cannot read " + path + "; using defaults");
    f.impl_->ini.Reset();
    f.unreadable_ = true;
  }
  return f;
}

IniFile IniFile::FromText(std::string_view text) {
  IniFile f;
  f.impl_->ini.LoadData(text.data(), text.size());
  return f;
}

bool IniFile::SectionExists(std::string_view section) const {
  // SimpleIni wants zero-terminated names, which a string_view doesn't promise, hence the
  // temporary strings here and below.
  return impl_->ini.GetSection(std::string(section).c_str()) != nullptr;
}

bool IniFile::KeyExists(std::string_view section, std::string_view key) const {
  return impl_->ini.GetValue(std::string(section).c_str(), std::string(key).c_str(), nullptr) !=
         nullptr;
}

// Quotes and spaces are stripped so that numbers stored by WriteString read too, and a leading '+'
// goes because from_chars rejects it. The whole rest must be a finite number: "+12.5" in quotes
// gives 12.5, while 12abc gives the default.
double IniFile::ReadReal(std::string_view section, std::string_view key, double def) const {
  const char* v =
      impl_->ini.GetValue(std::string(section).c_str(), std::string(key).c_str(), nullptr);
  if (!v) return def;
  std::string_view s(v);
  while (!s.empty() && (s.front() == ' ' || s.front() == '"')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '"')) s.remove_suffix(1);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  double out = 0;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  if (ec != std::errc() || ptr != s.data() + s.size() || s.empty() || !std::isfinite(out))
    return def;
  return out;
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view def) const {
  const char* v =
      impl_->ini.GetValue(std::string(section).c_str(), std::string(key).c_str(), nullptr);
  if (!v) return std::string(def);
  std::string s(v);
  // Only the outer pair goes, undoing WriteString; inner quotes and spaces stay.
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
  return s;
}

void IniFile::WriteReal(std::string_view section, std::string_view key, double value) {
  impl_->ini.SetValue(std::string(section).c_str(), std::string(key).c_str(),
                      RealToText(value).c_str());
  modified_ = true;
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  // Quoted, so leading or trailing spaces survive the round trip.
  const std::string quoted = "\"" + std::string(value) + "\"";
  impl_->ini.SetValue(std::string(section).c_str(), std::string(key).c_str(), quoted.c_str());
  modified_ = true;
}

void IniFile::DeleteKey(std::string_view section, std::string_view key) {
  impl_->ini.Delete(std::string(section).c_str(), std::string(key).c_str());
  modified_ = true;
}

std::string IniFile::Text() const {
  std::string out;
  impl_->ini.Save(out);
  return out;
}

bool IniFile::Save(std::string* error) { return SaveAs(path_, error); }

bool IniFile::SaveAs(const std::string& path, std::string* error) {
  // An object from FromText has no path, so its Save ends here.
  if (path.empty()) {
    if (error) *error = "the file has no name";
    return false;
  }
  if (!WriteFileAtomic(path, Text(), error)) return false;
  // Cleared only after a successful write, so a failed save still counts as modified.
  modified_ = false;
  return true;
}

std::string RealToText(double v) {
  if (!std::isfinite(v)) return "0";
  // Also catches negative zero, which would otherwise be written as "-0".
  if (v == 0) return "0";
  char buf[64];
  // Without a precision, to_chars gives the shortest text that reads back as the same double: 0.1
  // stays "0.1".
  auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v);
  if (ec != std::errc()) return "0";
  return std::string(buf, ptr);
}

}  // namespace rt
