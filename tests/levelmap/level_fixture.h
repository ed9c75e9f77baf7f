#pragma once
// Builds level files for tests: raw cell values by layer, or an ASCII source
// compiled by the level compiler, written into the harness's data folder.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "harness/harness.h"
#include "levelmap/cell_code.h"
#include "levelmap/level_source.h"

namespace levelfixture {

class LevelBytes {
 public:
  LevelBytes() : bytes_(static_cast<size_t>(levelfile::kFileBytes), 0) {}
  void Set(int layer, int row, int col, int v) {
    const size_t at = static_cast<size_t>(levelfile::CellOffset(layer, row, col));
    bytes_[at] = static_cast<uint8_t>(v & 255);
    bytes_[at + 1] = static_cast<uint8_t>((v >> 8) & 255);
  }
  // A code of the attribute, pickup or object layer, in its stored form.
  void SetCode(int layer, int row, int col, int code) {
    Set(layer, row, col, EncodeCellCode(code));
  }
  std::string Str() const { return std::string(bytes_.begin(), bytes_.end()); }
  std::vector<uint8_t>& bytes() { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

// Compiles a source (test fails on errors) and returns the file's bytes.
inline std::string Compile(const std::string& source) {
  const CompiledLevel level = CompileLevelSource(source);
  for (const auto& e : level.errors) ADD_FAILURE() << FormatLevelError("fixture", e);
  return std::string(level.bytes.begin(), level.bytes.end());
}

}  // namespace levelfixture
