#pragma once
// A song: parts (an instrument, a level, a place in the stereo field, room and
// echo sends), the notes written for them, and the song's form: an intro
// played once, then a body that loops.
//
// The written notation, positions in bars from the start of the song:
//   Melody  "e5:4 d5:2 c5 | r:4 >g5:8."  a pitch (or r for a rest), then
//           :length in sixteenths (kept until changed); '>' accents, a
//           trailing '.' plays it short; '|' checks that a bar ends there.
//   Chords  "G D/F# Em:8 C:8"  one bar each unless :length in sixteenths.
//   Rhythm  per sixteenth, repeated: 'x' strike ('X' accent, 'o' soft),
//           '-' hold, '.' rest. Bass patterns strike 'R' root (the slash
//           note), '5' fifth, '8' octave, '3' third, '7' seventh, 'A' a step
//           leading to the next chord's root. Arpeggios strike digits, the
//           n-th chord tone counted up from the given low note.
//   Drums   lines of "<key> <pattern>": 'X' 'x' 'o' 'g' from loud to ghost,
//           'r' a quick double, '.' nothing.
//
// Rendering makes the loop seamless: the body's first bars are written again
// after its end, and the loop runs from a point in those bars, so the sound
// on both sides of the loop point (ringing notes, room and echo tails) is the
// same. Every note's noise and phases come from its own seed.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "instruments.h"

namespace music {

// A composing mistake: the build stops with the message.
struct ScoreError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Chord {
  int root = 0;            // pitch class
  int bass = 0;            // pitch class of the bass note (the slash note)
  std::vector<int> tones;  // semitones above the root, root first
};

struct ChordSpan {
  double start = 0, len = 16;  // sixteenths from the progression's start
  Chord chord;
};

// A key for diatonic harmony lines: a tonic pitch class and its scale.
struct Key {
  int tonic = 0;
  bool minor = false;
};

struct PartSpec {
  std::string name;
  Instrument inst;
  double level_db = -20;  // RMS while it plays, before the master level
  double pan = 0;
  double reverb = 0.15;  // send to the room
  double echo = 0;       // send to the ping-pong echo
  double humanise = 0;   // milliseconds of late start, at most
  double strum = 0;      // milliseconds between the notes of a struck chord
};

class Song {
 public:
  Song(std::string name, double bpm, double swing = 0, bool swing_sixteenths = false);

  int Part(const PartSpec& spec);
  // A drum pattern letter plays this part at this pitch.
  void Drum(char key, int part, double pitch = 60);

  void Melody(int part, double bar, std::string_view notes, double vel = 0.8, int transpose = 0);
  // The same melody moved down the key's scale by `steps` (2: a third below).
  void Harmony(int part, double bar, std::string_view notes, Key key, int steps, double vel = 0.6,
               int transpose = 0);
  void Comp(int part, double bar, std::string_view chords, std::string_view rhythm, int lo, int hi,
            double vel = 0.7);
  void Bass(int part, double bar, std::string_view chords, std::string_view pattern, int low,
            double vel = 0.8);
  void Arp(int part, double bar, std::string_view chords, std::string_view pattern, int lo,
           double vel = 0.6);
  void Drums(double bar, int bars, std::string_view pattern);
  // One note: position and length in bars.
  void Hit(int part, double bar, double pitch, double len_bars, double vel = 0.8, double pan = 0);

  void SetForm(int intro_bars, int body_bars, int prefix_bars = 2);
  void SetPlaysOnce(int bars) { intro_ = bars, body_ = 0, prefix_ = 0; }
  void SetLoudness(double rms_db) { loudness_db_ = rms_db; }
  void SetRoom(double size, double damp, double wet) { room_ = size, damp_ = damp, wet_ = wet; }
  void SetEcho(double beats, double feedback) { echo_beats_ = beats, echo_fb_ = feedback; }

  // Seconds from the song's start to a position in bars (swing applied).
  double Time(double bar) const;
  double Bpm() const { return bpm_; }
  const std::string& Name() const { return name_; }

  struct Event {
    int part;
    double pos, len;  // bars
    double pitch, vel, pan;
    uint32_t seed;
    int jitter;  // samples late
  };

 private:
  friend struct Renderer;
  std::vector<ChordSpan> Progression(std::string_view chords) const;
  void Add(int part, double pos, double len, double pitch, double vel, double pan = 0);
  std::vector<int> VoiceLead(int part, const Chord& c, int lo, int hi);

  std::string name_;
  double bpm_, swing_;
  bool swing16_;
  std::vector<PartSpec> parts_;
  std::vector<std::vector<int>> last_voicing_;
  struct DrumKey {
    char key;
    int part;
    double pitch;
  };
  std::vector<DrumKey> drum_keys_;
  std::vector<Event> events_;
  uint32_t next_seed_ = 1;
  int intro_ = 0, body_ = 0, prefix_ = 2;
  double loudness_db_ = -16;
  double room_ = 0.6, damp_ = 0.4, wet_ = 1.0;
  double echo_beats_ = 0.75, echo_fb_ = 0.35;
};

struct Rendered {
  std::string name;
  Stereo audio;
  int64_t loop_start = -1;  // sample frame the loop returns to; -1 plays once
  int64_t loop_length = 0;  // frames; the loop ends at the file's end
  double peak = 0;          // before the soft limit
  double rms_db = 0;
};

Rendered Render(const Song& song);

}  // namespace music
