/*
 * Turns a song written as short texts into timed events and renders those to a finished stereo
 * track. Melodies, chords, bass lines, arpeggios and drum patterns are parsed into positions in
 * bars, and all of them end in Song::Add, which stores one event with its own seed. Parts and drum
 * keys have to be registered before the notes that use them, and the order of calls matters,
 * because seeds and chord voicings carry on from one call to the next. Renderer::Run then converts
 * bars to sample frames, levels and mixes the parts, adds echo and reverb, and checks the loop.
 * Bad notation throws a ScoreError that says where.
 */
#include "score.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numeric>

namespace music {

namespace {

// --- notation ------------------------------------------------------------------

// Words split at spaces; a bar line '|' is a word of its own.
std::vector<std::string_view> Tokens(std::string_view text) {
  std::vector<std::string_view> out;
  size_t i = 0;
  auto gap = [&](size_t k) {
    return std::isspace(static_cast<unsigned char>(text[k])) || text[k] == '|';
  };
  while (i < text.size()) {
    if (text[i] == '|') out.push_back(text.substr(i++, 1));
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    size_t j = i;
    while (j < text.size() && !gap(j)) ++j;
    // Two bar lines in a row, or blanks at the end, leave j at i; no empty word is stored then.
    if (j > i) out.push_back(text.substr(i, j - i));
    i = j;
  }
  return out;
}

// Leaves one character per step, so an index into the result is a step number. Bar lines in a
// rhythm are thus only for the eye.
std::string Compact(std::string_view pattern) {
  std::string out;
  for (char c : pattern)
    if (!std::isspace(static_cast<unsigned char>(c)) && c != '|') out.push_back(c);
  return out;
}

// Semitones above C, in either case of the letter; -1 for any other character.
int PitchClass(char letter) {
  switch (std::tolower(static_cast<unsigned char>(letter))) {
    case 'c':
      return 0;
    case 'd':
      return 2;
    case 'e':
      return 4;
    case 'f':
      return 5;
    case 'g':
      return 7;
    case 'a':
      return 9;
    case 'b':
      return 11;
  }
  return -1;
}

// Reads a letter and accidentals at s[i]; the pitch class, or -1.
int ReadPitchClass(std::string_view s, size_t& i) {
  if (i >= s.size()) return -1;
  int pc = PitchClass(s[i]);
  if (pc < 0) return -1;
  ++i;
  // The first letter is already taken, so a 'b' here is a flat: "bb" gives 11 - 1 = 10.
  while (i < s.size() && (s[i] == '#' || s[i] == 'b')) {
    pc += s[i] == '#' ? 1 : -1;
    ++i;
  }
  // Accidentals may leave the octave: "cb" gives -1 and wraps to 11, "b#" gives 12 and wraps to 0.
  return (pc % 12 + 12) % 12;
}

// One sounding note, placed from the start of its text. ParseMelody stores no rests; they show
// only as gaps between steps.
struct MelNote {
  double step, len;  // sixteenths
  int pitch;         // -1 rest
  double vel;        // share of the part's velocity
  bool shortened;
};

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  throw ScoreError(where + ": " + what);
}

// Reads each word from left to right: an optional '>' accent, 'r' or a note with its octave, an
// optional ':length', an optional '.' for a short note. Whatever is left over is an error. A
// length stays in force until the next one, starting from 4 sixteenths: "c4:8 e4" puts notes at 0
// and 8 and fills a bar.
std::vector<MelNote> ParseMelody(std::string_view text, const std::string& where) {
  std::vector<MelNote> out;
  double pos = 0, len = 4;
  for (std::string_view tok : Tokens(text)) {
    if (tok == "|") {
      // The test is exact, so lengths have to add up without rounding, as halves and quarters of a
      // sixteenth do.
      if (std::fmod(pos, 16.0) != 0)
        Fail(where, "bar line at sixteenth " + std::to_string(pos) + " is not on a bar");
      continue;
    }
    size_t i = 0;
    double vel = 1;
    if (tok[0] == '>') {
      vel = 1.2;
      ++i;
    }
    int pitch = -1;
    if (i < tok.size() && tok[i] == 'r') {
      ++i;
    } else {
      const int pc = ReadPitchClass(tok, i);
      if (pc < 0) Fail(where, "bad note '" + std::string(tok) + "'");
      // The letter's own octave: B# and Cb cross it.
      const int raw = PitchClass(tok[vel > 1 ? 1 : 0]);
      // A jump of more than six semitones means the accidental crossed C. For "b#3" raw is 11 and
      // pc is 0, so shift is 1 and the pitch is 12 * (3 + 1 + 1) + 0 = 60, the same as "c4".
      const int shift = (pc - raw > 6) ? -1 : (raw - pc > 6) ? 1 : 0;
      char* end = nullptr;
      const std::string rest(tok.substr(i));
      const long oct = std::strtol(rest.c_str(), &end, 10);
      if (end == rest.c_str()) Fail(where, "note without octave '" + std::string(tok) + "'");
      i += static_cast<size_t>(end - rest.c_str());
      pitch = 12 * (static_cast<int>(oct) + 1 + shift) + pc;
    }
    if (i < tok.size() && tok[i] == ':') {
      ++i;
      size_t j = i;
      // A dot belongs to the number only when a digit follows. "c4:1.5" lasts 1.5 sixteenths,
      // while "c4:2." is a short note of length 2.
      while (j < tok.size() && (std::isdigit(static_cast<unsigned char>(tok[j])) ||
                                (tok[j] == '.' && j + 1 < tok.size() &&
                                 std::isdigit(static_cast<unsigned char>(tok[j + 1])))))
        ++j;
      if (j == i) Fail(where, "bad length in '" + std::string(tok) + "'");
      len = std::stod(std::string(tok.substr(i, j - i)));
      i = j;
    }
    bool shortened = false;
    if (i < tok.size() && tok[i] == '.') {
      shortened = true;
      ++i;
    }
    if (i != tok.size()) Fail(where, "cannot read '" + std::string(tok) + "'");
    // A rest is not stored but still moves pos on, and its length carries over to the next word
    // like that of a note.
    if (pitch >= 0) out.push_back({pos, len, pitch, vel, shortened});
    pos += len;
  }
  if (std::fmod(pos, 16.0) != 0)
    Fail(where, "melody ends at sixteenth " + std::to_string(pos) + ", not on a bar");
  return out;
}

// Tones are semitones above the root in rising order; a ninth is 14, beyond the octave.
struct Quality {
  const char* name;
  std::vector<int> tones;
};

const std::vector<Quality>& Qualities() {
  // Longest names first, so "maj7" is not read as "m".
  static const std::vector<Quality> q = {
      {"7sus4", {0, 5, 7, 10}}, {"madd9", {0, 3, 7, 14}}, {"m7b5", {0, 3, 6, 10}},
      {"maj7", {0, 4, 7, 11}},  {"add9", {0, 4, 7, 14}},  {"sus4", {0, 5, 7}},
      {"sus2", {0, 2, 7}},      {"dim", {0, 3, 6}},       {"aug", {0, 4, 8}},
      {"m7", {0, 3, 7, 10}},    {"m6", {0, 3, 7, 9}},     {"m9", {0, 3, 7, 10, 14}},
      {"7", {0, 4, 7, 10}},     {"9", {0, 4, 7, 10, 14}}, {"6", {0, 4, 7, 9}},
      {"m", {0, 3, 7}},         {"", {0, 4, 7}},
  };
  return q;
}

// Splits a chord into root, quality and optional bass: "Am7/G" gives root 9, tones 0 3 7 10 and
// bass 7. Without a slash the bass is the root.
Chord ParseChord(std::string_view s, const std::string& where) {
  Chord c;
  size_t i = 0;
  c.root = ReadPitchClass(s, i);
  if (c.root < 0) Fail(where, "bad chord '" + std::string(s) + "'");
  const std::string_view rest = s.substr(i);
  const size_t slash = rest.find('/');
  const std::string_view quality = rest.substr(0, slash);
  bool found = false;
  for (const Quality& q : Qualities()) {
    // The whole text between root and slash has to equal a name; a partial match does not count.
    if (quality == q.name) {
      c.tones = q.tones;
      found = true;
      break;
    }
  }
  if (!found) Fail(where, "unknown chord quality in '" + std::string(s) + "'");
  c.bass = c.root;
  if (slash != std::string_view::npos) {
    size_t j = 0;
    const std::string_view b = rest.substr(slash + 1);
    c.bass = ReadPitchClass(b, j);
    // The bass may only be a letter with accidentals; leftover text after it is refused.
    if (c.bass < 0 || j != b.size()) Fail(where, "bad bass note in '" + std::string(s) + "'");
  }
  return c;
}

// The lowest pitch of class pc at or above lo.
int AtOrAbove(int pc, int lo) { return lo + ((pc - lo) % 12 + 12) % 12; }

// Loudness of a stroke letter. The 0 for other characters is a signal: Drums refuses them, while
// Comp plays them at its plain level.
double Velocity(char c) {
  switch (c) {
    case 'X':
      return 1.0;
    case 'x':
      return 0.8;
    case 'o':
      return 0.5;
    case 'g':
      return 0.3;
  }
  return 0;
}

// Strikes of a rhythm over a progression: where each starts and ends (in
// sixteenths) and the chord it sounds over. A held strike that reaches a
// chord change is struck again on the new chord when restrike is set.
struct Strike {
  int start, end;
  char c;
  // Index into the progression's spans.
  size_t span;
};

// Walks the progression step by step and repeats the pattern as often as needed. '.' is silence,
// '-' holds the open strike, anything else starts a new one. With two chords of 8 steps and
// "x-----------....", restrike gives strikes 0 to 8 on the first chord and 8 to 12 on the second.
std::vector<Strike> Strikes(const std::vector<ChordSpan>& spans, const std::string& pattern,
                            bool restrike, const std::string& where) {
  // The empty check also protects the modulo by the pattern's size below.
  if (pattern.empty() || pattern.size() % 16 != 0)
    Fail(where, "a rhythm of " + std::to_string(pattern.size()) + " steps is not whole bars");
  std::vector<Strike> out;
  if (spans.empty()) return out;
  const int total = static_cast<int>(std::lround(spans.back().start + spans.back().len));
  size_t span = 0;
  bool open = false;
  Strike cur{};
  for (int step = 0; step < total; ++step) {
    bool changed = false;
    // A loop rather than a single test, since chords shorter than a step can pass between two
    // steps.
    while (span + 1 < spans.size() && spans[span + 1].start <= step) {
      ++span;
      changed = true;
    }
    const char c = pattern[static_cast<size_t>(step) % pattern.size()];
    if (c == '-') {
      if (open && changed && restrike) {
        cur.end = step;
        out.push_back(cur);
        // The new strike keeps the letter of the old one, so Comp keeps its loudness and Bass
        // reads the same letter against the new chord.
        cur = {step, step + 1, cur.c, span};
      } else if (open) {
        // Without restrike the strike rings on with the chord it began on. A '-' with nothing open
        // counts as silence.
        cur.end = step + 1;
      }
      continue;
    }
    if (open) out.push_back(cur);
    open = false;
    if (c == '.') continue;
    cur = {step, step + 1, c, span};
    open = true;
  }
  if (open) out.push_back(cur);
  return out;
}

// Leaves samples up to 0.7 untouched and bends louder ones towards a ceiling of 0.7 + 0.19 = 0.89.
// An input of 1.0 comes out near 0.87. The tanh starts with slope 1, so there is no corner at the
// knee.
double SoftLimit(double x) {
  constexpr double kKnee = 0.7, kRoom = 0.19;
  const double a = std::fabs(x);
  if (a <= kKnee) return x;
  const double y = kKnee + kRoom * std::tanh((a - kKnee) / kRoom);
  return x < 0 ? -y : y;
}

// RMS of a buffer over the stretches where it plays (50 ms windows within
// 40 dB of its loudest).
double ActiveRms(const Stereo& s) {
  constexpr size_t kWindow = 2205;
  std::vector<double> powers;
  for (size_t a = 0; a + kWindow <= s.Frames(); a += kWindow) {
    double sum = 0;
    for (size_t i = a; i < a + kWindow; ++i) sum += 0.5 * (s.l[i] * s.l[i] + s.r[i] * s.r[i]);
    powers.push_back(sum / kWindow);
  }
  if (powers.empty()) return 0;
  const double top = *std::max_element(powers.begin(), powers.end());
  double sum = 0;
  int n = 0;
  for (double p : powers) {
    // Powers are compared, so 1e-4 is the 40 dB. The strict comparison leaves n at 0 for a silent
    // buffer, which then returns 0.
    if (p > top * 1e-4) {
      sum += p;
      ++n;
    }
  }
  return n ? std::sqrt(sum / n) : 0;
}

// FNV-1a over the bytes of the name: the same name gives the same seeds in every run.
uint32_t Hash(const std::string& s) {
  uint32_t h = 2166136261u;
  for (char c : s) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
  return h;
}

}  // namespace

// --- the song ----------------------------------------------------------------

Song::Song(std::string name, double bpm, double swing, bool swing_sixteenths)
    : name_(std::move(name)), bpm_(bpm), swing_(swing), swing16_(swing_sixteenths) {
  next_seed_ = Hash(name_) | 1;
}

// parts_ and last_voicing_ grow together, so the returned index serves for both. Callers pass it
// to the note methods.
int Song::Part(const PartSpec& spec) {
  parts_.push_back(spec);
  last_voicing_.emplace_back();
  return static_cast<int>(parts_.size() - 1);
}

// Several keys may share one part at different pitches. If a key is registered twice, Drums finds
// the first.
void Song::Drum(char key, int part, double pitch) { drum_keys_.push_back({key, part, pitch}); }

// Seconds from the start of the song to a position in bars of four beats. Swing delays the
// offbeats: at 120 bpm a step lasts 0.125 s, and full sixteenth swing moves step 1 from 0.125 to
// 0.167 s, two thirds of the way to step 2. In eighth swing the second eighth of each beat moves
// instead. Positions between steps are interpolated, so time keeps rising.
double Song::Time(double bar) const {
  const double bar_s = 240.0 / bpm_;
  const double step_s = bar_s / 16;
  const double whole = std::floor(bar);
  const double s = (bar - whole) * 16;
  auto swung = [&](int k) {
    double t = k * step_s;
    if (swing16_ && k % 2 == 1) t += swing_ * step_s / 3;
    if (!swing16_ && k % 4 == 2) t += swing_ * 2 * step_s / 3;
    return t;
  };
  // For a position a hair below a bar line, bar - whole can round to 1 and s to 16. The cap then
  // gives step 15 with frac 1, which is the bar line itself.
  const int k = std::min(15, static_cast<int>(s));
  const double frac = s - k;
  return whole * bar_s + swung(k) + frac * (swung(k + 1) - swung(k));
}

// The common end of all note methods; pos and len are in bars. Each event uses up one seed, so a
// note inserted early changes the variation of all notes added after it.
void Song::Add(int part, double pos, double len, double pitch, double vel, double pan) {
  if (part < 0 || part >= static_cast<int>(parts_.size())) Fail(name_, "no such part");
  const PartSpec& p = parts_[static_cast<size_t>(part)];
  Noise rng(next_seed_ * 747796405u + 2891336453u);
  Event e;
  e.part = part;
  e.pos = pos;
  e.len = len;
  e.pitch = pitch;
  e.vel = std::clamp(vel * (1 + (p.humanise > 0 ? 0.06 * rng.Next() : 0)), 0.0, 1.2);
  e.pan = pan;
  e.seed = next_seed_++;
  // humanise counts milliseconds; the offset is kept in sample frames and is added after swing.
  e.jitter = static_cast<int>(rng.Uniform() * p.humanise * kRate / 1000);
  events_.push_back(e);
}

void Song::Melody(int part, double bar, std::string_view notes, double vel, int transpose) {
  for (const MelNote& n : ParseMelody(notes, name_ + " melody at bar " + std::to_string(bar))) {
    // A short note sounds for 45% of its length, but the next one keeps its place because its step
    // was fixed while parsing.
    const double len = n.shortened ? n.len * 0.45 : n.len;
    Add(part, bar + n.step / 16, len / 16, n.pitch + transpose, vel * n.vel);
  }
}

// Moves each note of a melody down by scale tones rather than by semitones. In C major with steps
// 2, "e4" (64) has degree 2 and becomes 60. "c4" has degree 0, so total is -2, which gives o = -1,
// d = 5 and 60 - 12 + 9 = 57.
void Song::Harmony(int part, double bar, std::string_view notes, Key key, int steps, double vel,
                   int transpose) {
  static constexpr int kMajor[] = {0, 2, 4, 5, 7, 9, 11};
  static constexpr int kMinor[] = {0, 2, 3, 5, 7, 8, 10};
  const int* scale = key.minor ? kMinor : kMajor;
  for (const MelNote& n : ParseMelody(notes, name_ + " harmony at bar " + std::to_string(bar))) {
    // The scale tone at or just below the note, then `steps` tones lower.
    const int rel = n.pitch - key.tonic;
    // Rounds down, not towards zero, so that pc stays within 0..11 for notes below the tonic too.
    const int oct = static_cast<int>(std::floor(rel / 12.0));
    const int pc = rel - 12 * oct;
    int degree = 0;
    for (int d = 0; d < 7; ++d)
      if (scale[d] <= pc) degree = d;
    // Counts in scale tones, seven to the octave, so that steps can cross octaves by plain
    // subtraction.
    int total = oct * 7 + degree - steps;
    const int o = static_cast<int>(std::floor(total / 7.0));
    const int d = total - 7 * o;
    const int pitch = key.tonic + 12 * o + scale[d];
    const double len = n.shortened ? n.len * 0.45 : n.len;
    Add(part, bar + n.step / 16, len / 16, pitch + transpose, vel * n.vel);
  }
}

// Lays chords end to end in sixteenths: "C:8 G:8" gives starts 0 and 8. Unlike in a melody, a
// length holds for its own chord only; without one the span keeps its default. Bar lines are
// skipped unchecked.
std::vector<ChordSpan> Song::Progression(std::string_view chords) const {
  std::vector<ChordSpan> out;
  double pos = 0;
  for (std::string_view tok : Tokens(chords)) {
    if (tok == "|") continue;
    const size_t colon = tok.find(':');
    ChordSpan s;
    s.start = pos;
    s.chord = ParseChord(tok.substr(0, colon), name_);
    if (colon != std::string_view::npos) s.len = std::stod(std::string(tok.substr(colon + 1)));
    pos += s.len;
    out.push_back(s);
  }
  return out;
}

// Picks the inversion that moves least from the part's last chord. With lo 60 and hi 79, a first C
// major becomes 64 67 72, the inversion nearest the middle. F major can then be 65 69 72 or 69 72
// 77; the first moves only 3 semitones in all and wins.
std::vector<int> Song::VoiceLead(int part, const Chord& c, int lo, int hi) {
  std::vector<int> pcs;
  for (int t : c.tones) {
    const int pc = (c.root + t) % 12;
    if (std::find(pcs.begin(), pcs.end(), pc) == pcs.end()) pcs.push_back(pc);
  }
  if (pcs.size() > 4) pcs.erase(pcs.begin() + 2);  // a ninth chord leaves out its fifth
  std::vector<std::vector<int>> candidates;
  for (size_t r = 0; r < pcs.size(); ++r) {
    for (int start = lo; start < lo + 12; start += 12) {
      std::vector<int> v;
      int p = AtOrAbove(pcs[r], start);
      for (size_t k = 0; k < pcs.size(); ++k) {
        const int pc = pcs[(r + k) % pcs.size()];
        // Each tone is the nearest one above the last, so a voicing is packed closely and strictly
        // rising.
        p = k == 0 ? p : AtOrAbove(pc, p + 1);
        v.push_back(p);
      }
      if (v.back() <= hi) candidates.push_back(v);
    }
  }
  // When all inversions reach above hi, the chord is stacked from lo regardless of hi. This keeps
  // the list filled, as the search for the best needs at least one entry.
  if (candidates.empty()) {
    std::vector<int> v;
    int p = lo - 1;
    for (int pc : pcs) v.push_back(p = AtOrAbove(pc, p + 1));
    candidates.push_back(v);
  }
  std::vector<int>& prev = last_voicing_[static_cast<size_t>(part)];
  const double centre = (lo + hi) / 2.0;
  // Sums the movement of each voice, plus a mild pull to the middle of the range that keeps a long
  // progression from drifting away. Chords of different sizes have no matching voices, so their
  // mean pitches are compared instead.
  auto cost = [&](const std::vector<int>& v) {
    const double mean = std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(v.size());
    if (prev.size() != v.size()) {
      if (prev.empty()) return std::fabs(mean - centre);
      const double pm =
          std::accumulate(prev.begin(), prev.end(), 0.0) / static_cast<double>(prev.size());
      return std::fabs(mean - pm) + 0.3 * std::fabs(mean - centre);
    }
    double sum = 0;
    for (size_t k = 0; k < v.size(); ++k) sum += std::abs(v[k] - prev[k]);
    return sum + 0.3 * std::fabs(mean - centre);
  };
  const auto best =
      std::min_element(candidates.begin(), candidates.end(),
                       [&](const auto& a, const auto& b) { return cost(a) < cost(b); });
  // Remembered per part across calls, so a later Comp on the same part leads on from here.
  prev = *best;
  return prev;
}

void Song::Comp(int part, double bar, std::string_view chords, std::string_view rhythm, int lo,
                int hi, double vel) {
  const std::string where = name_ + " chords at bar " + std::to_string(bar);
  const std::vector<ChordSpan> spans = Progression(chords);
  // The strum is in milliseconds per tone, while Add wants bars: 20 ms at 120 bpm is 0.02 / 2 =
  // 0.01 bar.
  const double strum_bars = parts_[static_cast<size_t>(part)].strum / 1000.0 / (240.0 / bpm_);
  size_t voiced_span = SIZE_MAX;
  std::vector<int> voicing;
  for (const Strike& s : Strikes(spans, Compact(rhythm), true, where)) {
    // Voiced once per chord, so repeated strikes on a chord keep the same notes. The start value
    // SIZE_MAX matches no span and forces the first voicing.
    if (s.span != voiced_span) {
      voicing = VoiceLead(part, spans[s.span].chord, lo, hi);
      voiced_span = s.span;
    }
    // Relative to 'x', which plays at vel itself: 'X' gives 1.25 times and 'o' 0.625 times that.
    const double v = vel * (Velocity(s.c) > 0 ? Velocity(s.c) / 0.8 : 1);
    for (size_t k = 0; k < voicing.size(); ++k)
      Add(part, bar + s.start / 16.0 + static_cast<double>(k) * strum_bars,
          (s.end - s.start) / 16.0, voicing[k], v * (k == 0 ? 0.9 : 1.0));
  }
}

void Song::Bass(int part, double bar, std::string_view chords, std::string_view pattern, int low,
                double vel) {
  const std::string where = name_ + " bass at bar " + std::to_string(bar);
  const std::vector<ChordSpan> spans = Progression(chords);
  for (const Strike& s : Strikes(spans, Compact(pattern), true, where)) {
    const Chord& c = spans[s.span].chord;
    // In a slash chord these two differ: 'R' and '8' follow the written bass, while '3', '5' and
    // '7' are counted from the root.
    const int base = AtOrAbove(c.bass, low);
    const int root = AtOrAbove(c.root, low);
    auto tone = [&](int wanted) {  // the chord's own third, fifth or seventh
      for (int t : c.tones)
        if (std::abs(t - wanted) <= 1) return root + t;
      return root + wanted;
    };
    int pitch = base;
    switch (s.c) {
      case 'R':
        pitch = base;
        break;
      case '5':
        pitch = tone(7);
        break;
      case '8':
        pitch = base + 12;
        break;
      case '3':
        pitch = tone(4);
        break;
      case '7':
        pitch = tone(10);
        break;
      case 'A': {
        // Approaches the next chord's bass from a semitone away, on the side the line comes from:
        // from 36 towards 41 it plays 40. The last chord has no successor and takes itself as the
        // target, which gives base + 1.
        const Chord& next = spans[std::min(s.span + 1, spans.size() - 1)].chord;
        const int target = AtOrAbove(next.bass, low);
        pitch = target > base ? target - 1 : target + 1;
        break;
      }
      default:
        Fail(where, std::string("unknown bass step '") + s.c + "'");
    }
    Add(part, bar + s.start / 16.0, (s.end - s.start) / 16.0, pitch,
        vel * (s.start % 16 == 0 ? 1.0 : 0.85));
  }
}

// Each digit picks a rung on a ladder of chord tones going up from lo. For C major from 60 the
// ladder is 60 64 67 72 and so on, so '3' plays 72. A held step keeps its note across a chord
// change.
void Song::Arp(int part, double bar, std::string_view chords, std::string_view pattern, int lo,
               double vel) {
  const std::string where = name_ + " arpeggio at bar " + std::to_string(bar);
  const std::vector<ChordSpan> spans = Progression(chords);
  for (const Strike& s : Strikes(spans, Compact(pattern), false, where)) {
    if (!std::isdigit(static_cast<unsigned char>(s.c)))
      Fail(where, std::string("arpeggio steps are digits, not '") + s.c + "'");
    const Chord& c = spans[s.span].chord;
    std::vector<int> ladder;
    for (int p = lo; p < lo + 48 && ladder.size() < 10; ++p) {
      for (int t : c.tones) {
        if ((c.root + t) % 12 == ((p % 12) + 12) % 12) {
          ladder.push_back(p);
          break;
        }
      }
    }
    const size_t idx = static_cast<size_t>(s.c - '0');
    if (idx >= ladder.size()) Fail(where, "arpeggio step past the chord's range");
    Add(part, bar + s.start / 16.0, (s.end - s.start) / 16.0, ladder[idx],
        vel * ((s.start % 4) == 0 ? 1.0 : 0.8));
  }
}

// Each line names a drum key and then its steps, which repeat until the given bars are full. Lines
// are independent, so their patterns may differ in length as long as each is whole bars.
void Song::Drums(double bar, int bars, std::string_view pattern) {
  const std::string where = name_ + " drums at bar " + std::to_string(bar);
  size_t i = 0;
  while (i < pattern.size()) {
    size_t j = pattern.find('\n', i);
    if (j == std::string_view::npos) j = pattern.size();
    const std::string_view line = pattern.substr(i, j - i);
    i = j + 1;
    const std::vector<std::string_view> tok = Tokens(line);
    if (tok.empty()) continue;
    if (tok[0].size() != 1) Fail(where, "a drum line starts with its key letter");
    const char key = tok[0][0];
    const auto dk = std::find_if(drum_keys_.begin(), drum_keys_.end(),
                                 [&](const DrumKey& d) { return d.key == key; });
    if (dk == drum_keys_.end()) Fail(where, std::string("no drum for key '") + key + "'");
    std::string pat;
    for (size_t t = 1; t < tok.size(); ++t) pat += Compact(tok[t]);
    if (pat.empty() || pat.size() % 16 != 0)
      Fail(where, std::string("drum line '") + key + "' of " + std::to_string(pat.size()) +
                      " steps is not whole bars");
    const int total = bars * 16;
    for (int step = 0; step < total; ++step) {
      const char c = pat[static_cast<size_t>(step) % pat.size()];
      if (c == '.') continue;
      int next = step + 1;
      // A stroke lasts until the next one, looking on into the pattern's repeat, but at most one
      // bar and not past the end of the section.
      while (next < total && next - step < 16 && pat[static_cast<size_t>(next) % pat.size()] == '.')
        ++next;
      const double len = (next - step) / 16.0;
      if (c == 'r') {
        // 'r' is a quick double stroke: two hits half a step apart, the second one louder.
        Add(dk->part, bar + step / 16.0, len / 2, dk->pitch, 0.5);
        Add(dk->part, bar + (step + 0.5) / 16.0, len / 2, dk->pitch, 0.65);
        continue;
      }
      const double v = Velocity(c);
      if (v <= 0) Fail(where, std::string("unknown drum stroke '") + c + "'");
      Add(dk->part, bar + step / 16.0, len, dk->pitch, v);
    }
  }
}

void Song::Hit(int part, double bar, double pitch, double len_bars, double vel, double pan) {
  Add(part, bar, len_bars, pitch, vel, pan);
}

// The intro plays once and the body repeats; a body of 0 makes a piece without a loop. The prefix
// is how many of the body's first bars are written again after its end.
void Song::SetForm(int intro_bars, int body_bars, int prefix_bars) {
  intro_ = intro_bars;
  body_ = body_bars;
  prefix_ = prefix_bars;
}

// --- rendering -------------------------------------------------------------------

struct Renderer {
  // Works in a fixed order: check positions, turn events into notes, render and level each part,
  // add effects, set the master level, then compare the loop's two sides. The effects come before
  // the loudness measurement, so they count in it.
  static Rendered Run(const Song& song) {
    Rendered out;
    out.name = song.name_;
    const bool loops = song.body_ > 0;
    const double end_bar = song.intro_ + song.body_;
    for (const Song::Event& e : song.events_) {
      // The small tolerance absorbs rounding in bar sums. Only starts are checked; a note may ring
      // beyond the end, where RenderNote clips it.
      if (e.pos < -1e-9) Fail(song.name_, "a note before the start");
      if (e.pos >= end_bar - 1e-9)
        Fail(song.name_, "a note at bar " + std::to_string(e.pos) + ", past the end");
    }
    const int64_t loop_len = std::llround((song.Time(end_bar) - song.Time(song.intro_)) * kRate);
    // The loop starts after the prefix, not at the body's start, so that both sides of the jump
    // carry the ringing of earlier notes. At 120 bpm with intro 4, body 16 and prefix 2, it starts
    // at 12 s, lasts 32 s, and the file ends at 44 s.
    const int64_t loop_start = std::llround(song.Time(song.intro_ + song.prefix_) * kRate);
    const size_t frames = loops
                              ? static_cast<size_t>(loop_start + loop_len)
                              : static_cast<size_t>(std::llround((song.Time(end_bar) + 6) * kRate));

    std::vector<std::vector<Note>> notes(song.parts_.size());
    for (const Song::Event& e : song.events_) {
      Note n;
      n.at = std::llround(song.Time(e.pos) * kRate) + e.jitter;
      // Taken as a difference of two swung times, so a note's length follows the swing as well.
      n.dur = song.Time(e.pos + e.len) - song.Time(e.pos);
      n.pitch = e.pitch;
      n.vel = e.vel;
      n.pan = std::clamp(song.parts_[static_cast<size_t>(e.part)].pan + e.pan, -1.0, 1.0);
      n.seed = e.seed;
      notes[static_cast<size_t>(e.part)].push_back(n);
      // The body's first bars again after its end: the loop's far side.
      if (loops && e.pos >= song.intro_ - 1e-9 && e.pos < song.intro_ + song.prefix_ - 1e-9) {
        // Shifted by a whole number of frames with seed and jitter kept, so the copy renders just
        // like the first one.
        n.at += loop_len;
        notes[static_cast<size_t>(e.part)].push_back(n);
      }
    }

    Stereo mix(frames), room_send(frames), echo_send(frames), buf(frames);
    for (size_t p = 0; p < song.parts_.size(); ++p) {
      if (notes[p].empty()) continue;
      const PartSpec& spec = song.parts_[p];
      // One buffer serves all parts in turn and has to be emptied before each.
      std::fill(buf.l.begin(), buf.l.end(), 0.0f);
      std::fill(buf.r.begin(), buf.r.end(), 0.0f);
      for (const Note& n : notes[p]) RenderNote(spec.inst, n, buf);
      const double rms = ActiveRms(buf);
      if (rms <= 0) continue;
      // level_db is thus the part's loudness while it plays, however loud its instrument is or how
      // seldom it enters. The check above keeps a silent part out of this division.
      const double gain = std::pow(10.0, spec.level_db / 20) / rms;
      for (size_t i = 0; i < frames; ++i) {
        const float l = static_cast<float>(buf.l[i] * gain),
                    r = static_cast<float>(buf.r[i] * gain);
        mix.l[i] += l;
        mix.r[i] += r;
        room_send.l[i] += static_cast<float>(l * spec.reverb);
        room_send.r[i] += static_cast<float>(r * spec.reverb);
        echo_send.l[i] += static_cast<float>(l * spec.echo);
        echo_send.r[i] += static_cast<float>(r * spec.echo);
      }
    }
    {
      Stereo echoed(frames);
      PingPong(echo_send, echoed, song.echo_beats_ * 60 / song.bpm_, song.echo_fb_, 3500);
      for (size_t i = 0; i < frames; ++i) {
        mix.l[i] += echoed.l[i];
        mix.r[i] += echoed.r[i];
        // Part of the echo also goes into the room, so the echo has to be finished before the
        // reverb runs. wet_ scales only the room, not the echoes in the mix.
        room_send.l[i] = static_cast<float>((room_send.l[i] + 0.3 * echoed.l[i]) * song.wet_);
        room_send.r[i] = static_cast<float>((room_send.r[i] + 0.3 * echoed.r[i]) * song.wet_);
      }
    }
    Reverb(room_send, mix, song.room_, song.damp_, 0.022);

    // A wider stereo image: the side signal up by a third.
    for (size_t i = 0; i < frames; ++i) {
      // Sound that is equal on both sides has d = 0 and stays as it was. For l 0.4 and r 0.2, m is
      // 0.3 and d 0.135, which gives 0.435 and 0.165.
      const double m = 0.5 * (mix.l[i] + mix.r[i]), d = 0.5 * (mix.l[i] - mix.r[i]) * 1.35;
      mix.l[i] = static_cast<float>(m + d);
      mix.r[i] = static_cast<float>(m - d);
    }
    // The master level, measured where the music plays on (the loop).
    const size_t from = loops ? static_cast<size_t>(loop_start) : 0;
    double sum = 0;
    for (size_t i = from; i < frames; ++i) sum += 0.5 * (mix.l[i] * mix.l[i] + mix.r[i] * mix.r[i]);
    const double rms = std::sqrt(sum / static_cast<double>(std::max<size_t>(1, frames - from)));
    // A silent song keeps gain 1 instead of dividing by zero.
    const double gain = rms > 0 ? std::pow(10.0, song.loudness_db_ / 20) / rms : 1;
    double peak = 0;
    for (size_t i = 0; i < frames; ++i) {
      double l = mix.l[i] * gain, r = mix.r[i] * gain;
      // Taken before the fade and the limiter, so the reported peak may exceed 1 and shows how
      // hard the limiter works.
      peak = std::max({peak, std::fabs(l), std::fabs(r)});
      if (!loops) {
        // Seconds left in the file; the last two fade to silence, so a tail that still rings is
        // not cut off.
        const double left = static_cast<double>(frames - i) / kRate;
        const double fade = std::clamp(left / 2.0, 0.0, 1.0);
        l *= fade;
        r *= fade;
      }
      mix.l[i] = static_cast<float>(SoftLimit(l));
      mix.r[i] = static_cast<float>(SoftLimit(r));
    }
    // Both sides of the loop point must sound the same; they differ only when
    // something rings longer than the bars written again after the body.
    if (loops) {
      const size_t end = frames, start = static_cast<size_t>(loop_start);
      double diff = 0, level = 0;
      // Compares the last second before the file's end with the last second before the loop start,
      // since a player jumps from one to the other. Intro and prefix together have to last at
      // least a second, or start - k would leave the buffer.
      for (size_t k = 1; k <= static_cast<size_t>(kRate); ++k) {
        for (const auto* ch : {&mix.l, &mix.r}) {
          const double a = (*ch)[end - k], b = (*ch)[start - k];
          diff += (a - b) * (a - b);
          level += a * a;
        }
      }
      // The energy of the difference may be at most 1e-5 of the signal's, that is 50 dB below it.
      // Silence on both sides passes, as 0 is not greater than 0.
      if (diff > level * 1e-5)
        Fail(song.name_, "the two sides of the loop point differ; write more bars again");
    }
    out.audio = std::move(mix);
    out.peak = peak;
    out.rms_db = song.loudness_db_;
    if (loops) {
      out.loop_start = loop_start;
      out.loop_length = loop_len;
    }
    return out;
  }
};

Rendered Render(const Song& song) { return Renderer::Run(song); }

}  // namespace music
