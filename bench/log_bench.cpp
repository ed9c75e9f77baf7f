// The debug log's cost per line with the log file open, against no file at
// all: a dense level load logs a few lines per placed instance, so a line
// must cost about as little as building its text.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "runtime/log.h"

namespace {

void BM_LogLine(benchmark::State& state) {
  const bool to_file = state.range(0) != 0;
  std::string dir = (std::filesystem::temp_directory_path() / "velmora-logbench-XXXXXX").string();
  if (!mkdtemp(dir.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  rt::LogToStderr(false);
  rt::LogCaptureStop();
  if (to_file) rt::LogToFile(dir + "/debug.log");
  double x = 0;
  for (auto _ : state) {
    rt::Log("Placed Obj_FloatyCoin at " + rt::NumStr(x) + " " + rt::NumStr(x + 32));
    x += 32;
  }
  rt::LogCloseFile();
  rt::LogToStderr(true);
  state.SetItemsProcessed(state.iterations());
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_LogLine)->Arg(0)->Arg(1);

}  // namespace
