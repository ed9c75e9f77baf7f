// levelc: compiles one level source into its level file.
//   levelc SOURCE OUTPUT [football|main LEVEL]
// With the set and level given, the source's own header must agree. Errors
// go to stderr as "file:line:col: error: ..." and the output is not written.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "levelmap/level_source.h"

int main(int argc, char** argv) {
  if (argc != 3 && argc != 5) {
    std::cerr << "usage: levelc SOURCE OUTPUT [football|main LEVEL]\n";
    return 2;
  }
  const std::string source = argv[1];
  const std::filesystem::path output = argv[2];
  std::ifstream in(source, std::ios::binary);
  if (!in) {
    std::cerr << source << ": error: cannot read the source\n";
    return 1;
  }
  std::ostringstream text;
  text << in.rdbuf();

  CompileOptions options;
  if (argc == 5) {
    options.check_target = true;
    options.set = std::string(argv[3]) == "football" ? LevelSet::Football : LevelSet::Main;
    options.level = std::atoi(argv[4]);
  }
  const CompiledLevel level = CompileLevelSource(text.str(), options);
  for (const auto& w : level.warnings) std::cerr << FormatLevelWarning(source, w) << "\n";
  if (!level.ok()) {
    for (const auto& e : level.errors) std::cerr << FormatLevelError(source, e) << "\n";
    return 1;
  }

  // Write beside the target and rename, so a failed build never leaves half a file.
  std::error_code ec;
  if (output.has_parent_path()) std::filesystem::create_directories(output.parent_path(), ec);
  const std::filesystem::path tmp = output.string() + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(level.bytes.data()),
              static_cast<std::streamsize>(level.bytes.size()));
    if (!out) {
      std::cerr << output.string() << ": error: cannot write the level file\n";
      return 1;
    }
  }
  std::filesystem::rename(tmp, output, ec);
  if (ec) {
    std::cerr << output.string() << ": error: " << ec.message() << "\n";
    return 1;
  }
  return 0;
}
