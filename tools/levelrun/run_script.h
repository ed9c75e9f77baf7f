#pragma once
// Scripted runs of a level: the timed keys of one play, as a small text file
// kept next to the level source (assets/levels/football_NN.run).
//
//   // comment                   anywhere; also after a line's text
//   level football 1             the set and level the run plays (first line of text)
//   stars 3                      the run must earn at least this many stars (default 1)
//   120 185 right                key held from step 120 through step 185
//   200 jump                     key held for step 200 alone (a tap)
//
// Keys: left, right, jump. Step 0 is the first step of the level room. A key
// is pressed in the first step of each hold. Holds of one key may touch or
// overlap; the key is then held throughout.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/input/input.h"

namespace levelrun {

enum RunKey : int { KeyLeft = 0, KeyRight = 1, KeyJump = 2, kRunKeys = 3 };

// The key's name in a run file, and its SDL scancode in the input snapshot.
const char* RunKeyName(RunKey key);
int RunKeyScancode(RunKey key);

struct Hold {
  int from = 0, to = 0;  // steps, inclusive
  RunKey key = KeyRight;
};

class RunScript {
 public:
  bool football = true;
  int level = 1;
  int min_stars = 1;

  const std::vector<Hold>& holds() const { return holds_; }
  void Add(const Hold& h);
  // The last step any key is held in; -1 for an empty run.
  int LastStep() const { return static_cast<int>(held_.size()) - 1; }
  // Bit k set: key k is held in the step.
  uint8_t HeldMask(int step) const;
  // The snapshot of a step: the held keys, each pressed in its first step.
  rt::InputSnapshot InputAt(int step) const;
  // The same run with every hold moved by delta steps (none before step 0).
  RunScript Shifted(int delta) const;
  // The same run with every key let go from the step on.
  RunScript Cut(int step) const;
  // The run as a file, each stretch of a held key on one line; the comment
  // lines go first. Without the header: the key lines alone.
  std::string Format(const std::vector<std::string>& comments = {}, bool header = true) const;

 private:
  std::vector<Hold> holds_;
  std::vector<uint8_t> held_;  // per step, the held keys
};

struct RunFileError {
  int line = 0;
  std::string message;
};

struct ParsedRun {
  RunScript script;
  std::vector<RunFileError> errors;
  bool ok() const { return errors.empty(); }
};

ParsedRun ParseRunScript(std::string_view text);

// Reads and parses the run file at path, printing what is wrong with it as
// "path:line: error: ..."; false when it cannot be read or has errors. The
// file's text goes to text when given.
bool ReadRunFile(const std::string& path, RunScript& run, std::string* text = nullptr);

// Turns the keys held step by step into holds, for recording a play.
class RunRecorder {
 public:
  RunRecorder(bool football, int level);
  // The keys held in the next step (steps are counted from 0 by the calls).
  void Step(uint8_t held_mask);
  int Steps() const { return step_; }
  // The holds so far; a key still held ends at the last step recorded.
  RunScript Finish() const;

 private:
  RunScript script_;
  int step_ = 0;
  int since_[kRunKeys] = {-1, -1, -1};
};

}  // namespace levelrun
