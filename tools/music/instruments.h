#pragma once
// The instruments of the music: each renders one note into a stereo buffer.
#include <cstdint>

#include "dsp.h"

namespace music {

enum class Voice {
  // Pitched.
  Pad,         // detuned saws through a slowly moving low-pass
  Strings,     // like the pad, with a bowed attack and vibrato
  Keys,        // a two-operator FM electric piano
  Pluck,       // a plucked string (Karplus-Strong)
  Lead,        // saw/square lead with vibrato and a filter envelope
  Brass,       // saws with an opening filter and a pitch scoop
  Flute,       // near-sine with breath noise
  Bell,        // inharmonic struck partials (glockenspiel)
  Marimba,     // a struck wooden bar
  Organ,       // drawbar harmonics with a key click and a rotating tremolo
  SynthBass,   // saw and sub through a plucky low-pass
  FingerBass,  // a plucked low string with a sine body
  Choir,       // many slightly different voices through vowel formants
  // Drums (the pitch tunes some of them).
  Kick,
  Snare,
  Clap,
  HatClosed,
  HatOpen,
  Shaker,
  Crash,
  Ride,
  Tom,
  Rim,
  Tick,
  Riser,  // rising noise sweep over the note's length
  Crowd,  // a swelling stadium crowd over the note's length
};

struct Instrument {
  Voice voice = Voice::Lead;
  double attack = 0.005, decay = 0.4, sustain = 0.7, release = 0.15;  // seconds, level
  double cutoff = 4000;   // Hz, low-pass of filtered voices
  double env_cutoff = 0;  // Hz added at the note's start, falling with env_time
  double env_time = 0.2;
  double q = 0.8;
  double detune = 0.1;  // semitones between unison voices
  double width = 0.4;   // stereo spread of unison voices
  double vibrato = 0;   // semitones
  double bright = 0.5;  // the voice's own tone control, 0..1
  double gate = 0.95;   // share of the written length a note is held
  double scoop = 0;     // semitones the pitch rises from at the start
};

// One note: a start sample, a held length, a MIDI pitch (fractional allowed),
// a velocity 0..1, a pan -1..1 and a seed for its noise and phases.
struct Note {
  int64_t at = 0;
  double dur = 0.5;
  double pitch = 60;
  double vel = 0.8;
  double pan = 0;
  uint32_t seed = 1;
};

// Adds the note into out (clipped to the buffer).
void RenderNote(const Instrument& inst, const Note& note, Stereo& out);

}  // namespace music
