#pragma once
// The level compiler: a text level source into the 655,360-byte level file.
// Used by tools/levelc at build time and by tests; plain C++, no runtime.
//
// Source format (see assets/levels/README.md):
//   // comment                      anywhere outside a layer's rows
//   set football | main             the level set
//   level N                         the level number in the set
//   origin ROW COL                  map cell of the first layer character (default 0 0)
//   legend ... end                  one entry a line: CHAR key=value ...
//                                   keys: tile=N (tileset index), attr=NAME|CODE,
//                                   pickup=KIND|CODE, object=KIND|CODE, anim=TYPE
//                                   a CHAR with no keys ('-') places nothing
//   layer NAME ... end              rows of legend characters; space places nothing
// Several layers overlay the same cells; two layers may not give one cell
// different values of the same key.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class LevelSet { Football, Main };

struct LevelError {
  int line = 0;  // 1-based
  int col = 0;   // 1-based
  std::string message;
};

struct CompileOptions {
  // When set, the source's own "set" and "level" lines must agree.
  bool check_target = false;
  LevelSet set = LevelSet::Main;
  int level = 0;
};

struct CompiledLevel {
  std::vector<uint8_t> bytes;  // the level file; empty when there are errors
  std::vector<LevelError> errors;
  // What compiles but a player may miss: a pickup the hero cannot reach.
  std::vector<LevelError> warnings;
  LevelSet set = LevelSet::Main;
  int level = 0;
  bool ok() const { return errors.empty(); }
};

CompiledLevel CompileLevelSource(std::string_view text, const CompileOptions& options = {});

// "file:line:col: error: message"
std::string FormatLevelError(std::string_view file, const LevelError& e);
// "file:line:col: warning: message"
std::string FormatLevelWarning(std::string_view file, const LevelError& e);

// The data-folder name the loader reads for a level of a set, with '/'
// separators: football 1 is "RORAD/munged_OxaWorld1_01.dat", main 1 "M1_01.d".
std::string LevelOutputName(LevelSet set, int level);
