// The level compiler on any text: errors or a whole level file, never both.
#include "levelmap/level_source.h"

#include "fuzz_support.h"
#include "levelmap/cell_code.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const CompiledLevel out = CompileLevelSource(fuzz::Text(data, size));
  fuzz::Check(out.ok() == (out.bytes.size() == size_t(levelfile::kFileBytes)),
              "a level compiles to a whole file exactly when it has no errors");
  for (const LevelError& e : out.errors) {
    fuzz::Check(e.line >= 1 && e.col >= 1, "errors point into the source");
    (void)FormatLevelError("fuzz.lvl", e);
  }
  return 0;
}
