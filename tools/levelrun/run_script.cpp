/*
 * Turns the text of a run into keys per step and back. ParseRunScript splits each line with Words
 * and gives every accepted hold to RunScript::Add, which records it twice: in the list of holds
 * and as bits in a mask per step. InputAt and Format read the masks, so overlapping holds count as
 * one; Shifted and Cut build a new script from the holds. RunRecorder goes the other way and makes
 * holds from the masks of a play.
 */
#include "levelrun/run_script.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>

#include "runtime/input/keys.h"

namespace levelrun {

namespace {

// Both tables are indexed by RunKey, and the same number is the key's bit in a mask, so their
// order must follow the enum.
constexpr const char* kKeyNames[kRunKeys] = {"left", "right", "jump"};
constexpr int kScancodes[kRunKeys] = {rt::KeyLeft, rt::KeyRight, rt::KeySpace};
// A run longer than this is no run of a level (250 s and its extra time).
constexpr int kMostSteps = 60 * 60 * 10;

// The whole word must be a number that fits an int: "12x", "+5" and an empty word give nothing.
// "-5" is accepted here, so callers check the range.
std::optional<int> Number(std::string_view s) {
  int v = 0;
  const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
  return v;
}

std::optional<RunKey> KeyOf(std::string_view s) {
  for (int k = 0; k < kRunKeys; ++k)
    if (s == kKeyNames[k]) return static_cast<RunKey>(k);
  return std::nullopt;
}

// The words are views into the line and live only as long as its text. The comment is cut off
// first, so "200 jump // tap" gives two words and a line of comment alone gives none.
std::vector<std::string_view> Words(std::string_view line) {
  if (const size_t c = line.find("//"); c != std::string_view::npos) line = line.substr(0, c);
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    const size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

}  // namespace

const char* RunKeyName(RunKey key) { return kKeyNames[key]; }
int RunKeyScancode(RunKey key) { return kScancodes[key]; }

// Needs 0 <= from <= to, since the steps index the mask directly. The mask only grows, to the
// largest end plus one (a hold of 120 to 185 makes it at least 186 long), which is what LastStep
// counts on.
void RunScript::Add(const Hold& h) {
  holds_.push_back(h);
  if (static_cast<int>(held_.size()) <= h.to) held_.resize(static_cast<size_t>(h.to) + 1, 0);
  for (int s = h.from; s <= h.to; ++s) held_[static_cast<size_t>(s)] |= uint8_t(1u << h.key);
}

uint8_t RunScript::HeldMask(int step) const {
  if (step < 0 || step >= static_cast<int>(held_.size())) return 0;
  return held_[static_cast<size_t>(step)];
}

rt::InputSnapshot RunScript::InputAt(int step) const {
  rt::InputSnapshot in;
  // Step -1 reads as no keys, so a key held from step 0 is pressed there. Holds of 10 to 20 and 21
  // to 30 on one key give a single press, in step 10.
  const uint8_t now = HeldMask(step), before = HeldMask(step - 1);
  for (int k = 0; k < kRunKeys; ++k) {
    if (!(now & (1u << k))) continue;
    if (before & (1u << k))
      in.Hold(kScancodes[k]);
    else
      in.Press(kScancodes[k]);
  }
  return in;
}

RunScript RunScript::Shifted(int delta) const {
  RunScript out;
  out.football = football;
  out.level = level;
  out.min_stars = min_stars;
  // The start is clamped to 0 but the end is not: moved by -2, a hold of 1 to 5 becomes 0 to 3,
  // and one of 0 to 1 ends before it starts and is dropped.
  for (Hold h : holds_) {
    h.from = std::max(0, h.from + delta);
    h.to = h.to + delta;
    if (h.to >= h.from) out.Add(h);
  }
  return out;
}

RunScript RunScript::Cut(int step) const {
  // The copy brings set, level and stars along; holds and mask must both be emptied, as Add fills
  // both again. Cut at 150, a hold of 120 to 185 ends at 149 and one starting at 150 is gone.
  RunScript out = *this;
  out.holds_.clear();
  out.held_.clear();
  for (Hold h : holds_) {
    h.to = std::min(h.to, step - 1);
    if (h.from <= h.to) out.Add(h);
  }
  return out;
}

std::string RunScript::Format(const std::vector<std::string>& comments, bool header) const {
  std::string out;
  for (const std::string& c : comments) out += "// " + c + "\n";
  if (header) {
    out +=
        std::string("level ") + (football ? "football " : "main ") + std::to_string(level) + "\n";
    if (min_stars != 1) out += "stars " + std::to_string(min_stars) + "\n";
  }
  // Each stretch of a held key once, whatever holds made it.
  std::vector<Hold> spans;
  // HeldMask is 0 past the last step, which ends the inner loop for a key held to the very end.
  for (int k = 0; k < kRunKeys; ++k)
    for (int s = 0; s <= LastStep(); ++s) {
      if (!(HeldMask(s) & (1u << k))) continue;
      const int from = s;
      while (HeldMask(s + 1) & (1u << k)) ++s;
      spans.push_back({from, s, static_cast<RunKey>(k)});
    }
  // The spans were gathered key by key; a stable sort keeps left, right, jump in that order where
  // they start together.
  std::stable_sort(spans.begin(), spans.end(),
                   [](const Hold& a, const Hold& b) { return a.from < b.from; });
  for (const Hold& h : spans) {
    out += std::to_string(h.from);
    if (h.to != h.from) out += " " + std::to_string(h.to);
    out += std::string(" ") + kKeyNames[h.key] + "\n";
  }
  return out;
}

ParsedRun ParseRunScript(std::string_view text) {
  ParsedRun out;
  auto error = [&](int line, std::string message) {
    out.errors.push_back({line, std::move(message)});
  };
  bool header = false;
  int line_no = 0;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++line_no;
    const auto w = Words(line);
    if (w.empty()) {
      if (end == text.size()) break;
      continue;
    }
    if (!header) {
      const auto n = w.size() == 3 ? Number(w[2]) : std::nullopt;
      const bool set_ok = w.size() == 3 && (w[1] == "football" || w[1] == "main");
      if (w[0] != "level" || !set_ok || !n) {
        // Without a level line nothing after it can be judged, so parsing ends here. Later errors
        // are collected and the parse goes on, to report them all in one go.
        error(line_no, "the run must start with 'level football N' or 'level main N'");
        return out;
      }
      const int most = w[1] == "football" ? 20 : 50;
      if (*n < 1 || *n > most)
        error(line_no, "level numbers run from 1 to " + std::to_string(most));
      out.script.football = w[1] == "football";
      out.script.level = *n;
      header = true;
    } else if (w[0] == "stars") {
      const auto n = w.size() == 2 ? Number(w[1]) : std::nullopt;
      if (!n || *n < 1 || *n > 3)
        error(line_no, "expected 'stars N' with N from 1 to 3");
      else
        out.script.min_stars = *n;
    } else if (w.size() == 2 || w.size() == 3) {
      const auto from = Number(w[0]);
      const auto to = w.size() == 3 ? Number(w[1]) : from;
      const auto key = KeyOf(w.back());
      if (!from || !to) {
        error(line_no, "expected 'FROM TO KEY' or 'STEP KEY' with whole step numbers");
      } else if (!key) {
        error(line_no, "unknown key '" + std::string(w.back()) + "' (left, right, jump)");
      } else if (*from < 0 || *to < *from || *to > kMostSteps) {
        error(line_no, "steps must run forward from 0, up to " + std::to_string(kMostSteps));
      } else {
        // The checks above leave 0 <= from <= to <= 36000, which Add needs for its indexing and
        // which bounds the mask's size.
        out.script.Add({*from, *to, *key});
      }
    } else {
      error(line_no, "expected 'FROM TO KEY', 'STEP KEY' or 'stars N'");
    }
    if (end == text.size()) break;
  }
  if (!header && out.errors.empty()) error(1, "empty run: it needs 'level football N'");
  return out;
}

RunRecorder::RunRecorder(bool football, int level) {
  script_.football = football;
  script_.level = level;
}

// A key's entry in since_ is the step it went down, or -1 while it is up. Jump held in steps 5, 6
// and 7 is added as 5 to 7 when step 8 comes without it.
void RunRecorder::Step(uint8_t held_mask) {
  for (int k = 0; k < kRunKeys; ++k) {
    const bool held = held_mask & (1u << k);
    if (held && since_[k] < 0) since_[k] = step_;
    if (!held && since_[k] >= 0) {
      script_.Add({since_[k], step_ - 1, static_cast<RunKey>(k)});
      since_[k] = -1;
    }
  }
  ++step_;
}

RunScript RunRecorder::Finish() const {
  // Works on a copy and leaves since_ alone, so recording can go on afterwards.
  RunScript out = script_;
  for (int k = 0; k < kRunKeys; ++k)
    if (since_[k] >= 0) out.Add({since_[k], step_ - 1, static_cast<RunKey>(k)});
  return out;
}

bool ReadRunFile(const std::string& path, RunScript& run, std::string* text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "%s: error: cannot read the run\n", path.c_str());
    return false;
  }
  std::stringstream all;
  all << in.rdbuf();
  if (text) *text = all.str();
  const ParsedRun parsed = ParseRunScript(all.str());
  for (const auto& e : parsed.errors)
    std::fprintf(stderr, "%s:%d: error: %s\n", path.c_str(), e.line, e.message.c_str());
  // Assigned even when there are errors, so the script is the complete run only if the result is
  // true. An unreadable file leaves run and text untouched.
  run = parsed.script;
  return parsed.ok();
}

}  // namespace levelrun
