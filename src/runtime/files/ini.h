#pragma once
// INI files through SimpleIni. Numbers are written in their shortest exact
// form, so a value written comes back unchanged; keys the game does not name
// survive a read-modify-write; saving replaces the file atomically.
#include <memory>
#include <string>
#include <string_view>

namespace rt {

class IniFile {
 public:
  IniFile();
  ~IniFile();
  IniFile(IniFile&&) noexcept;
  IniFile& operator=(IniFile&&) noexcept;

  // Opens a file by full path. A missing file opens empty; an unreadable one
  // opens empty with one log line.
  static IniFile OpenPath(const std::string& path);
  // Parses text (tests, remote storage).
  static IniFile FromText(std::string_view text);

  bool Existed() const { return existed_; }        // the file was there
  bool Unreadable() const { return unreadable_; }  // it was there but could not be read
  bool Modified() const { return modified_; }
  const std::string& Path() const { return path_; }

  bool SectionExists(std::string_view section) const;
  bool KeyExists(std::string_view section, std::string_view key) const;
  // A missing key, or a value that is not a number, reads as the default.
  double ReadReal(std::string_view section, std::string_view key, double def) const;
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view def) const;
  void WriteReal(std::string_view section, std::string_view key, double value);
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void DeleteKey(std::string_view section, std::string_view key);

  std::string Text() const;
  // Writes the file atomically to its path (or another); false on failure,
  // with the reason logged or, when error is given, put there.
  bool Save(std::string* error = nullptr);
  bool SaveAs(const std::string& path, std::string* error = nullptr);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string path_;
  bool existed_ = false;
  bool unreadable_ = false;
  bool modified_ = false;
};

std::string RealToText(double v);

}  // namespace rt
