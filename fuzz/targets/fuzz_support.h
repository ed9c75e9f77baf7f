#pragma once
// Small helpers the fuzz targets share. A finding is a sanitizer report, a
// crash, a hang, or a broken promise of the reader, which Check turns into a
// crash so libFuzzer keeps the input.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "runtime/log.h"

namespace fuzz {

inline void Check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "fuzz: broken promise: %s\n", what);
  std::abort();
}

inline std::string_view Text(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

inline std::vector<uint8_t> Bytes(const uint8_t* data, size_t size) {
  return std::vector<uint8_t>(data, data + size);
}

// Readers log what they refuse; a fuzz run would drown in it.
inline void QuietLog() { rt::LogToStderr(false); }

}  // namespace fuzz
