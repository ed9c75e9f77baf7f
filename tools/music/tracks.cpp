// The eight music tracks. Each is a small arrangement: an intro, then
// sections over their own chord progressions (a theme, its variation, a
// contrasting section, a breakdown) that loop back to the theme.
#include "tracks.h"

namespace music {

namespace {

// --- instruments -----------------------------------------------------------------

Instrument Make(Voice v) {
  Instrument i;
  i.voice = v;
  return i;
}

Instrument PadSound(double cutoff = 1600, double attack = 0.5) {
  Instrument i = Make(Voice::Pad);
  i.attack = attack;
  i.decay = 1;
  i.sustain = 1;
  i.release = 0.45;
  i.cutoff = cutoff;
  i.q = 0.7;
  i.detune = 0.12;
  i.width = 0.7;
  i.gate = 1.0;
  return i;
}

Instrument StringsSound(double cutoff = 3200) {
  Instrument i = PadSound(cutoff, 0.22);
  i.voice = Voice::Strings;
  i.vibrato = 0.12;
  i.detune = 0.09;
  i.release = 0.4;
  return i;
}

Instrument KeysSound(double bright = 0.5) {
  Instrument i = Make(Voice::Keys);
  i.decay = 1.4;
  i.release = 0.12;
  i.bright = bright;
  i.width = 0.3;
  i.gate = 0.95;
  return i;
}

Instrument PluckSound(double bright = 0.7, double decay = 0.9) {
  Instrument i = Make(Voice::Pluck);
  i.decay = decay;
  i.release = 0.07;
  i.bright = bright;
  i.gate = 0.9;
  return i;
}

Instrument FluteSound() {
  Instrument i = Make(Voice::Flute);
  i.attack = 0.045;
  i.decay = 1.2;
  i.sustain = 0.85;
  i.release = 0.12;
  i.vibrato = 0.13;
  i.bright = 0.7;
  i.scoop = 0.15;
  i.gate = 0.92;
  return i;
}

Instrument LeadSound(double bright = 0.7, double cutoff = 2600) {
  Instrument i = Make(Voice::Lead);
  i.attack = 0.008;
  i.decay = 0.35;
  i.sustain = 0.7;
  i.release = 0.1;
  i.cutoff = cutoff;
  i.env_cutoff = 2400;
  i.env_time = 0.16;
  i.q = 1.0;
  i.detune = 0.09;
  i.width = 0.25;
  i.vibrato = 0.16;
  i.bright = bright;
  i.scoop = 0.2;
  i.gate = 0.9;
  return i;
}

Instrument BrassSound(double cutoff = 900) {
  Instrument i = Make(Voice::Brass);
  i.attack = 0.02;
  i.decay = 0.5;
  i.sustain = 0.8;
  i.release = 0.12;
  i.cutoff = cutoff;
  i.env_cutoff = 3000;
  i.env_time = 0.35;
  i.q = 0.9;
  i.detune = 0.12;
  i.width = 0.35;
  i.vibrato = 0.08;
  i.scoop = 0.6;
  i.gate = 0.88;
  return i;
}

Instrument BellSound(double decay = 0.9) {
  Instrument i = Make(Voice::Bell);
  i.decay = decay;
  i.release = 0.6;
  i.gate = 1.0;
  return i;
}

Instrument MarimbaSound() {
  Instrument i = Make(Voice::Marimba);
  i.decay = 0.45;
  i.release = 0.3;
  i.gate = 1.0;
  return i;
}

Instrument OrganSound(double bright = 0.5) {
  Instrument i = Make(Voice::Organ);
  i.release = 0.06;
  i.bright = bright;
  i.width = 0.5;
  i.gate = 0.85;
  return i;
}

Instrument FingerBassSound(double bright = 0.35) {
  Instrument i = Make(Voice::FingerBass);
  i.decay = 1.6;
  i.release = 0.05;
  i.bright = bright;
  i.gate = 0.92;
  return i;
}

Instrument SynthBassSound(double cutoff = 320, double env = 1600) {
  Instrument i = Make(Voice::SynthBass);
  i.attack = 0.003;
  i.decay = 0.25;
  i.sustain = 0.65;
  i.release = 0.04;
  i.cutoff = cutoff;
  i.env_cutoff = env;
  i.env_time = 0.09;
  i.q = 1.3;
  i.bright = 0.3;
  i.gate = 0.85;
  return i;
}

Instrument ChoirSound(double vowel = 0.6) {
  Instrument i = Make(Voice::Choir);
  i.attack = 0.09;
  i.decay = 1;
  i.sustain = 0.9;
  i.release = 0.25;
  i.detune = 0.12;
  i.width = 0.8;
  i.vibrato = 0.1;
  i.bright = vowel;
  i.gate = 0.95;
  return i;
}

Instrument DrumSound(Voice v, double decay, double bright = 0.5) {
  Instrument i = Make(v);
  i.decay = decay;
  i.bright = bright;
  i.attack = 0.008;
  i.gate = 1;
  return i;
}

// --- a drum kit ------------------------------------------------------------------

// Pattern keys: K kick, S snare, C clap, H closed hat, O open hat, Z shaker,
// Y crash, R ride, I rim, Q tick, T M F high, middle and floor toms.
struct Kit {
  double level = 0;  // dB added to every piece
  double room = 0.12;
};

void AddKit(Song& s, Kit k = {}) {
  const double l = k.level;
  auto part = [&](const char* name, Instrument inst, double db, double pan, double room) {
    return s.Part({name, inst, db + l, pan, room, 0, 2.5});
  };
  s.Drum('K', part("kick", DrumSound(Voice::Kick, 0.28, 0.6), -15, 0, 0.03));
  s.Drum('S', part("snare", DrumSound(Voice::Snare, 0.15, 0.55), -19, 0.05, k.room + 0.1));
  s.Drum('C', part("clap", DrumSound(Voice::Clap, 0.11), -20, -0.05, k.room + 0.12));
  s.Drum('H', part("hat", DrumSound(Voice::HatClosed, 0.035), -27, 0.3, k.room));
  s.Drum('O', part("open hat", DrumSound(Voice::HatOpen, 0.22), -28, 0.3, k.room));
  Instrument shaker = DrumSound(Voice::Shaker, 0.05);
  shaker.attack = 0.012;
  s.Drum('Z', part("shaker", shaker, -30, -0.35, k.room));
  s.Drum('Y', part("crash", DrumSound(Voice::Crash, 1.1), -25, -0.25, k.room + 0.1));
  s.Drum('R', part("ride", DrumSound(Voice::Ride, 0.5), -29, 0.35, k.room));
  s.Drum('I', part("rim", DrumSound(Voice::Rim, 0.01), -25, -0.1, k.room + 0.05));
  s.Drum('Q', part("tick", DrumSound(Voice::Tick, 0.004), -28, 0.2, k.room));
  const int toms = part("toms", DrumSound(Voice::Tom, 0.3), -19, 0, k.room + 0.08);
  s.Drum('T', toms, 53);
  s.Drum('M', toms, 47);
  s.Drum('F', toms, 41);
}

// A crash cymbal on the first beat of a bar.
constexpr const char* kCrash = "Y X...............";

// A section's drums: a crash on its first beat (unless crash is off), the
// groove for all but its last bar, then the fill.
void SectionDrums(Song& s, int bar, int bars, const char* groove, const char* fill,
                  bool crash = true) {
  if (crash) s.Drums(bar, 1, kCrash);
  s.Drums(bar, bars - 1, groove);
  s.Drums(bar + bars - 1, 1, fill);
}

// --- 11: the front end, the map and the gem levels ---------------------------------
// A warm, singable theme in G major: flute over electric piano, plucked
// arpeggios and a round finger bass; it has to bear many hearings.

Song MainTheme() {
  Song s("Main Theme", 112);
  s.SetForm(2, 40);
  s.SetLoudness(-18);
  s.SetRoom(0.55, 0.45, 1.2);
  s.SetEcho(0.75, 0.3);
  AddKit(s);
  const int flute = s.Part({"flute", FluteSound(), -16, 0.05, 0.3, 0.18});
  const int lead = s.Part({"square", LeadSound(0.8, 1800), -22, -0.2, 0.2, 0.12});
  const int second = s.Part({"second flute", FluteSound(), -22, -0.4, 0.3, 0.1});
  const int keys = s.Part({"keys", KeysSound(0.45), -21, -0.3, 0.2, 0, 3, 12});
  const int pluck = s.Part({"pluck", PluckSound(0.75, 0.7), -24, 0.45, 0.2, 0.25, 2});
  const int pad = s.Part({"pad", PadSound(1400), -25, 0, 0.35});
  const int strings = s.Part({"strings", StringsSound(), -23, 0, 0.35});
  const int bells = s.Part({"bells", BellSound(1.0), -21, 0.25, 0.4, 0.3});
  const int bass = s.Part({"bass", FingerBassSound(), -17, 0, 0.02, 0, 2});
  const int riser = s.Part({"riser", DrumSound(Voice::Riser, 1), -28, 0, 0.3});

  const char* kA = "G D/F# Em C G D C D";
  const char* kB = "Em C G D Em C A7 D";
  const char* kC = "C D Bm Em Am D G D";
  const char* kThemeA =
      "d5:4 b4:2 d5:2 g5:6 f#5:2 | e5:4 d5:2 c5:2 b4:4 a4:4 | b4:2 c5:2 d5:4 e5:2 g5:2 f#5:2 e5:2 |"
      "d5:8 r:4 b4:2 c5:2 | d5:4 b4:2 d5:2 g5:6 a5:2 | b5:4 a5:2 g5:2 f#5:4 e5:2 f#5:2 |"
      "g5:4 e5:2 c5:2 e5:3 d5:1 c5:2 b4:2 | a4:8 r:8 |";
  const char* kThemeB =
      "g5:6 f#5:2 e5:4 b4:4 | c5:2 d5:2 e5:2 g5:2 e5:8 | d5:6 b4:2 g4:4 b4:4 | a4:4 b4:2 c5:2 d5:8 "
      "|"
      "g5:6 f#5:2 e5:4 g5:4 | a5:4 g5:2 e5:2 c5:4 e5:4 | c#5:4 e5:4 g5:4 a5:4 | f#5:8 e5:2 d5:2 "
      "c5:2 a4:2 |";
  const char* kBridge =
      "e5:4 g5:4 c6:8 | a5:4 f#5:4 d5:8 | d5:4 f#5:4 b5:8 | g5:4 e5:4 b4:8 | c5:4 e5:4 a5:4 g5:4 |"
      "f#5:4 a5:4 d6:4 c6:4 | b5:8 g5:8 | a5:4 f#5:4 d5:4 r:4 |";
  const Key g_major{7, false};

  // Intro: the pad and the arpeggio set the key; a soft fill leads in.
  s.Comp(pad, 0, "G Dsus4", "x---------------", 55, 67, 0.6);
  s.Arp(pluck, 0, "G Dsus4", "0.1.2.3.4.3.2.1.", 55, 0.55);
  s.Drums(0, 2, "Z ..o...o...o...o.");
  s.Drums(1, 1, "S ............oxxX\nK ............x...");

  // A: the theme, lightly accompanied.
  int b = 2;
  s.Melody(flute, b, kThemeA, 0.8);
  s.Comp(keys, b, kA, "x--.x-.x--.x-.x-", 55, 69, 0.55);
  s.Bass(bass, b, kA, "R-----R-5-----A-", 38, 0.8);
  s.Comp(pad, b, kA, "x---------------", 55, 67, 0.45);
  s.Drums(b, 7, "K x.......x.x.....\nI ....x.......x...\nH o.o.o.o.o.o.o.o.\nZ ..o...o...o...o.");
  s.Drums(b + 7, 1, "K x.......x.......\nS ....x...x.x.xxxx\nH o.o.o.o.........");

  // A' and A'': a second voice a third below, the arpeggio, full drums; the
  // second time the square lead doubles the flute an octave below, over strings.
  const auto full_theme = [&](int at, bool everything, const char* fill) {
    s.Melody(flute, at, kThemeA, everything ? 0.85 : 0.82);
    if (everything) {
      s.Melody(lead, at, kThemeA, 0.6, -12);
      s.Comp(strings, at, kA, "x---------------", 55, 71, 0.5);
    }
    s.Harmony(second, at, kThemeA, g_major, 2, everything ? 0.55 : 0.6);
    s.Comp(keys, at, kA, "x--.x-.x--.x-.x-", 55, 69, 0.55);
    s.Arp(pluck, at, kA, "0.2.1.3.2.4.3.1.", 62, 0.5);
    s.Bass(bass, at, kA, "R--.R-R-5--.R-A-", 38, everything ? 0.9 : 0.85);
    SectionDrums(s, at, 8,
                 "K x.....x...x.....\nS ....x.......x...\nH x.x.x.x.x.x.x.x.\nO ..............o.\n"
                 "Z ..o...o...o...o.",
                 fill);
  };
  full_theme(10, false,
             "K x.....x.........\nS ....x.......x.x.\nT ........x.x.....\nF ............x...");

  // B: strings under the second theme; the drums open onto the ride.
  b = 18;
  s.Melody(flute, b, kThemeB, 0.8);
  s.Comp(strings, b, kB, "x---------------", 55, 71, 0.6);
  s.Comp(keys, b, kB, "x-.x..x-.x..x-..", 55, 69, 0.45);
  s.Bass(bass, b, kB, "R-------5---R-A-", 38, 0.85);
  SectionDrums(s, b, 8,
               "K x.......x.x.....\nS ....x.......x...\nR x.x.x.x.x.x.x.x.\nZ ..o...o...o...o.",
               "K x.......x.......\nS ....x.x.x.xxxxXX");

  full_theme(26, true, "K x...............\nS ....x...o.o.o.o.");

  // C: a breakdown; bells carry a new tune over the pad and the arpeggio,
  // then the drums build back into the theme.
  b = 34;
  s.Melody(bells, b, kBridge, 0.7);
  s.Comp(pad, b, kC, "x---------------", 55, 67, 0.55);
  s.Arp(pluck, b, kC, "0.1.2.3.4.3.2.1.", 55, 0.45);
  s.Bass(bass, b, kC, "R---------------", 38, 0.7);
  s.Drums(b, 6, "K x...............\nZ ..o...o...o...o.\nI ........o.......");
  s.Drums(b + 6, 1, "K x.......x.......\nS ....o...o...o...\nZ ..o...o...o...o.");
  s.Drums(b + 7, 1, "K x...x...x...x...\nS o.o.o.o.x.x.xxXX");
  s.Hit(riser, b + 6, 60, 2, 0.7);
  return s;
}

// --- 12: the football levels ------------------------------------------------------
// A stadium anthem in A major: a chant for brass and a crowd choir, driving
// four-on-the-floor drums with claps, a synth riff verse and a drum break
// where the crowd answers.

Song StadiumAnthem() {
  Song s("Stadium Anthem", 140);
  s.SetForm(4, 48);
  s.SetLoudness(-16.5);
  s.SetRoom(0.7, 0.35, 1.3);
  s.SetEcho(0.75, 0.28);
  AddKit(s, {0.5, 0.16});
  const int brass = s.Part({"brass", BrassSound(1000), -16, -0.1, 0.3, 0.08});
  const int brass2 = s.Part({"brass harmony", BrassSound(900), -21, 0.35, 0.3, 0.05});
  const int choir = s.Part({"choir", ChoirSound(0.85), -20, 0, 0.45, 0});
  const int shout = s.Part({"shouts",
                            [] {
                              Instrument i = ChoirSound(0.7);
                              i.attack = 0.01;
                              i.sustain = 0.3;
                              i.decay = 0.08;
                              i.release = 0.08;
                              i.detune = 0.3;
                              return i;
                            }(),
                            -21, 0, 0.4, 0});
  const int riff = s.Part({"riff", LeadSound(0.35, 1500), -17, 0.2, 0.2, 0.2});
  const int stabs = s.Part({"stabs", KeysSound(0.8), -23, -0.4, 0.2, 0, 1.5, 6});
  const int pad = s.Part({"pad", PadSound(2200, 0.3), -25, 0, 0.35});
  const int bass = s.Part({"bass", SynthBassSound(380, 1500), -16, 0, 0.02});
  const int crowd = s.Part({"crowd",
                            [] {
                              Instrument i = DrumSound(Voice::Crowd, 1);
                              i.attack = 1.2;
                              i.sustain = 1;
                              i.release = 0.5;
                              i.gate = 1;
                              return i;
                            }(),
                            -30, 0, 0.3});
  const int riser = s.Part({"riser", DrumSound(Voice::Riser, 1), -26, 0, 0.3});

  const char* kChant = "A D E A F#m D E E";
  const char* kVerse = "F#m D A E F#m D A E";
  const char* kBreak = "F#m:32 D:32 A:32 E:32";
  const char* kChantTune =
      "a4:4 c#5:4 e5:6 c#5:2 | d5:4 f#5:4 a5:8 | g#5:4 f#5:2 e5:2 b4:4 e5:4 | c#5:12 r:4 |"
      "c#5:4 e5:4 a5:6 f#5:2 | f#5:4 e5:2 d5:2 a4:4 d5:4 | e5:4 g#5:4 b5:4 g#5:4 | b5:8 e5:4 r:4 |";
  const char* kRiff =
      "f#5:2 r:2 f#5:2 a5:2 r:2 c#6:2 b5:2 a5:2 | a5:4 f#5:4 d5:4 r:4 |"
      "e5:2 r:2 e5:2 a5:2 r:2 c#6:2 b5:2 a5:2 | g#5:4 e5:4 b4:4 r:4 |"
      "f#5:2 r:2 f#5:2 a5:2 r:2 c#6:2 b5:2 a5:2 | d6:4 c#6:4 a5:4 f#5:4 |"
      "e5:4 a5:4 c#6:4 e6:4 | b5:8 g#5:4 e5:4 |";
  const Key a_major{9, false};
  const char* kFloor =
      "K x...x...x...x...\nC ....x.......x...\nO ..x...x...x...x.\nH x.x.x.x.x.x.x.x.";

  // Intro: the crowd swells, toms gather, the brass calls.
  s.Hit(crowd, 0, 60, 4, 0.9);
  s.Drums(0, 2, "F x...x...x...x...\nK x.......x.......");
  s.Drums(2, 1, "F x.x.x.x.x.x.x.x.\nM ..x...x...x...x.\nK x...x...x...x...");
  s.Drums(3, 1, "T xxxx....xxxx....\nM ....xxxx........\nF ............xxxx\nK x...x...x...x...");
  s.Comp(brass, 2, "A:8 D:8 E", "x-.x-.x-x-------", 57, 69, 0.8);
  s.Comp(pad, 0, "A A D E", "x---------------", 57, 69, 0.5);
  s.Hit(riser, 3, 60, 1, 0.8);

  // The chant, three times: the brass with the crowd choir an octave down,
  // then with a brass harmony a third below, and last with everything.
  const auto chant = [&](int at, int time) {
    const double lift = 0.05 * time;
    s.Melody(brass, at, kChantTune, 0.85 + lift);
    if (time > 0) s.Harmony(brass2, at, kChantTune, a_major, 2, 0.7 + lift);
    s.Melody(choir, at, kChantTune, 0.7 + lift, time < 2 ? -12 : 0);
    if (time < 2) {
      s.Comp(pad, at, kChant, "x---------------", 57, 69, 0.5);
    } else {
      s.Melody(riff, at, kChantTune, 0.5, 12);
      s.Comp(stabs, at, kChant, "..x...x...x...x.", 57, 72, 0.5);
    }
    s.Bass(bass, at, kChant, "R.8.R.8.R.8.R.8.", 33, 0.8 + lift);
    s.Drums(at, 1, kCrash);
    s.Drums(at, 8, kFloor);
    s.Hit(crowd, at, 60, 8, 0.5 + lift * 2);
  };
  // The verse: the riff over a syncopated bass, stabs on the off-beats; the
  // second time an octave lower, leading back to the chant.
  const auto verse = [&](int at, int transpose, const char* fill) {
    s.Melody(riff, at, kRiff, transpose < 0 ? 0.75 : 0.8, transpose);
    s.Comp(stabs, at, kVerse, "..x...x...x...xx", 57, 72, 0.6);
    s.Bass(bass, at, kVerse, "R..R..R.R..R..8.", 33, 0.85);
    SectionDrums(s, at, 8,
                 "K x...x...x...x...\nS ....x.......x...\nH x.xxx.xxx.xxx.xx\nZ ..o...o...o...o.",
                 fill, false);
  };

  chant(4, 0);
  verse(12, 0, "K x...x...x...x...\nS ....x...x.x.xxxx");
  chant(20, 1);

  // Break: toms and claps; the crowd shouts back on the off-beats.
  const int b = 28;
  s.Bass(bass, b, kBreak, "R-------........R-------....R-R-", 33, 0.8);
  s.Comp(pad, b, kBreak, "x---------------", 57, 69, 0.45);
  s.Drums(b, 6, "K x.......x.......\nF x.....x.x.....x.\nM ..x.......x.....\nC ....x.......x...");
  for (int k = 0; k < 6; k += 2) {
    s.Hit(shout, b + k + 0.375, 64, 0.06, 0.9);
    s.Hit(shout, b + k + 1.375, 66, 0.06, 0.9);
  }
  s.Drums(b + 6, 2, "K x...x...x...x...\nS x.x.x.x.xxxxxxxx\nC ....x.......x...");
  s.Hit(riser, b + 6, 60, 2, 0.9);
  s.Hit(crowd, b, 60, 8, 0.7);

  chant(36, 2);
  verse(44, -12, "K x...x...x...x...\nS ....x...xxxxXXXX");
  s.Hit(riser, 50, 60, 2, 0.7);
  return s;
}

// --- 2: the bomb levels --------------------------------------------------------
// Tense and driving, in D minor: a ticking clock, an octave synth bass in
// eighths, a square lead, and a countdown section on the flat second.

Song BombRun() {
  Song s("Bomb Run", 144);
  s.SetForm(2, 40);
  s.SetLoudness(-17);
  s.SetRoom(0.45, 0.5, 1.0);
  s.SetEcho(0.75, 0.3);
  AddKit(s);
  const int lead = s.Part({"lead", LeadSound(0.85, 2200), -16, 0.05, 0.2, 0.18});
  const int lead2 = s.Part({"lead low", LeadSound(0.4, 1400), -22, -0.35, 0.2, 0.1});
  const int brass = s.Part({"stabs", BrassSound(1200), -20, -0.2, 0.2, 0, 1});
  const int pad = s.Part({"pad", PadSound(900, 0.6), -25, 0, 0.3});
  const int bells = s.Part({"bells", BellSound(0.7), -22, 0.35, 0.35, 0.3});
  const int pluck = s.Part({"pluck", PluckSound(0.6, 0.5), -24, 0.45, 0.15, 0.2});
  const int bass = s.Part({"bass", SynthBassSound(300, 1800), -16, 0, 0.02});
  const int riser = s.Part({"riser", DrumSound(Voice::Riser, 1), -26, 0, 0.3});

  const char* kA = "Dm Bb C Dm Dm Gm A7 Dm";
  const char* kB = "Bb C Am Dm Gm A Dm A7";
  const char* kT = "Dm Eb Dm Eb Dm Eb C A7";
  const char* kThemeA =
      "d5:2 d5:2 a5:4 f5:2 e5:2 d5:4 | f5:2 f5:2 bb5:4 a5:2 g5:2 f5:4 | e5:2 e5:2 g5:4 c6:4 bb5:2 "
      "a5:2 |"
      "a5:8 r:4 a4:2 c5:2 | d5:2 d5:2 a5:4 f5:2 e5:2 d5:4 | g5:2 g5:2 bb5:4 d6:4 c6:2 bb5:2 |"
      "a5:4 g5:2 f5:2 e5:4 c#5:4 | d5:8 r:8 |";
  const char* kThemeB =
      "f5:4 d5:4 bb4:4 d5:4 | e5:4 g5:4 c6:8 | c6:4 a5:4 e5:4 c5:4 | d5:4 f5:4 a5:8 |"
      "bb5:4 a5:2 g5:2 d5:4 g5:4 | a5:4 c#6:4 e6:4 c#6:4 | d6:8 a5:4 f5:4 | e5:4 g5:4 c#5:4 a4:4 |";
  const char* kCountdown =
      "d6:2 c#6:2 d6:4 r:8 | eb6:2 d6:2 eb6:4 r:8 | d6:2 c#6:2 d6:4 r:8 | eb6:2 d6:2 eb6:4 r:8 |"
      "d6:2 c#6:2 d6:4 a5:2 d6:2 f6:4 | eb6:2 d6:2 eb6:4 bb5:2 eb6:2 g6:4 | e6:4 c6:4 g5:4 e5:4 |"
      "c#6:4 a5:4 e5:4 c#5:4 |";
  const Key d_minor{2, true};
  const char* kDrive = "K x..x..x...x..x..\nS ....x.......x...\nH xoxoxoxoxoxoxoxo";

  // Intro: the clock ticks over the bass.
  s.Drums(0, 2, "Q x.x.x.x.x.x.x.x.\nK x.......x.......");
  s.Bass(bass, 0, "Dm Dm", "R.8.R.8.R.8.R.8.", 38, 0.7);
  s.Hit(riser, 1, 60, 1, 0.6);

  int b = 2;
  s.Melody(lead, b, kThemeA, 0.85);
  s.Bass(bass, b, kA, "R.8.R.8.R.8.R.8.", 38, 0.8);
  s.Comp(pad, b, kA, "x---------------", 55, 67, 0.5);
  SectionDrums(s, b, 8, kDrive, "K x..x..x.........\nS ....x...x.x.xxxx");
  s.Drums(b, 8, "Q ..x...x...x...x.");

  // A' and A'': the lead doubled a third below, stabs on the off-beats; the
  // last time over the pad, running out on the clock alone.
  const auto doubled = [&](int at, bool last) {
    s.Melody(lead, at, kThemeA, last ? 0.9 : 0.85);
    s.Harmony(lead2, at, kThemeA, d_minor, 2, 0.7, -12);
    s.Comp(brass, at, kA, "x..x..x...x..x..", 57, 69, 0.6);
    if (last) s.Comp(pad, at, kA, "x---------------", 55, 67, 0.5);
    s.Arp(pluck, at, kA, "0.1.2.1.3.1.2.1.", 62, 0.45);
    s.Bass(bass, at, kA, "R.8.R.8.R.8.R.8.", 38, last ? 0.9 : 0.85);
    if (!last) {
      SectionDrums(
          s, at, 8, kDrive,
          "K x..x..x.........\nT ........xx......\nM ..........xx....\nF ............xxxx");
      s.Drums(at, 7, "O ..............o.");
      return;
    }
    s.Drums(at, 1, kCrash);
    s.Drums(at, 6, kDrive);
    s.Drums(at + 6, 1, "K x.......x.......\nQ x.x.x.x.x.x.x.x.");
    s.Drums(at + 7, 1, "K x.......x.......\nQ x.x.x.x.x.x.x.x.\nS ............xxxx");
  };
  doubled(10, false);

  // B: the second theme climbs.
  b = 18;
  s.Melody(lead, b, kThemeB, 0.85);
  s.Comp(pad, b, kB, "x---------------", 55, 67, 0.55);
  s.Comp(brass, b, kB, "x.......x..x....", 57, 69, 0.55);
  s.Bass(bass, b, kB, "R.R.8.R.R.R.8.R.", 38, 0.85);
  SectionDrums(s, b, 8,
               "K x.......x.x.....\nS ....x.......x...\nR x.x.x.x.x.x.x.x.\nQ ..x...x...x...x.",
               "K x...x...x...x...\nS xxxxxxxxXXXXXXXX");

  // The countdown: half-time drums, the clock loud, bells over the flat second.
  b = 26;
  s.Melody(bells, b, kCountdown, 0.75);
  s.Comp(pad, b, kT, "x---------------", 55, 67, 0.55);
  s.Comp(brass, b, kT, "x-.x-.x.........", 57, 69, 0.5);
  s.Bass(bass, b, kT, "R-R-R-R-R-R-R-R-", 38, 0.75);
  s.Drums(b, 6, "K x.........x.....\nS ........x.......\nQ xxxxxxxxxxxxxxxx");
  s.Drums(b + 6, 2, "K x...x...x...x...\nS x.x.x.x.xxxxxxxx\nQ xxxxxxxxxxxxxxxx");
  s.Hit(riser, b + 6, 60, 2, 0.8);

  doubled(34, true);
  return s;
}

// --- 5: the plasma levels -------------------------------------------------------
// Electric and spacious, in A minor: a sequenced synth arpeggio, a wide pad,
// a saw lead through the echo, and a bell breakdown.

Song PlasmaDrift() {
  Song s("Plasma Drift", 124);
  s.SetForm(4, 40);
  s.SetLoudness(-17.5);
  s.SetRoom(0.8, 0.3, 1.4);
  s.SetEcho(0.75, 0.42);
  AddKit(s, {0, 0.2});
  const int lead = s.Part({"lead", LeadSound(0.15, 1700), -16, 0, 0.3, 0.35});
  Instrument seq = LeadSound(0.5, 900);
  seq.env_cutoff = 3500;
  seq.env_time = 0.07;
  seq.q = 2.2;
  seq.decay = 0.12;
  seq.sustain = 0.15;
  seq.vibrato = 0;
  seq.scoop = 0;
  seq.gate = 0.6;
  const int arp = s.Part({"sequence", seq, -22, 0.3, 0.25, 0.4});
  const int pad = s.Part({"pad", PadSound(2000, 0.8), -23, 0, 0.45});
  const int bells = s.Part({"bells", BellSound(1.2), -20, -0.3, 0.45, 0.4});
  const int keys = s.Part({"keys", KeysSound(0.3), -24, -0.35, 0.3});
  const int bass = s.Part({"bass", SynthBassSound(260, 1100), -16, 0, 0.02});
  const int riser = s.Part({"riser", DrumSound(Voice::Riser, 1), -25, 0, 0.4});

  const char* kA = "Am F C G Am F C G";
  const char* kB = "Fmaj7 G Em7 Am Dm7 Em7 Fmaj7 G";
  const char* kBreak = "Am:32 F:32 C:32 G:32";
  const char* kThemeA =
      "e5:6 a5:2 r:2 g5:2 e5:2 c5:2 | a4:4 c5:4 f5:6 e5:2 | g5:6 e5:2 r:2 c5:2 d5:2 e5:2 | d5:12 "
      "r:4 |"
      "e5:6 a5:2 r:2 b5:2 c6:2 b5:2 | a5:4 f5:4 c6:6 a5:2 | g5:4 e5:4 c5:2 d5:2 e5:2 g5:2 |"
      "b5:8 a5:4 g5:4 |";
  const char* kThemeB =
      "c6:4 a5:4 e5:4 f5:4 | d5:4 g5:4 b5:8 | b5:4 g5:2 e5:2 d5:4 e5:4 | c5:8 e5:4 a5:4 |"
      "f5:4 a5:4 c6:4 a5:4 | g5:4 b5:4 d6:4 b5:4 | a5:4 c6:4 e6:4 c6:4 | d6:8 b5:4 g5:4 |";
  const char* kBreakTune =
      "e6:4 c6:4 a5:8 | b5:4 a5:4 e5:8 | c6:4 a5:4 f5:8 | a5:4 g5:4 c6:8 | e6:4 c6:4 g5:8 |"
      "d6:4 c6:4 e5:8 | d6:4 b5:4 g5:8 | b5:4 d6:4 g6:8 |";
  const char* kSeq = "0123012301230123";
  const char* kBeat =
      "K x.......x.......\nC ....x.......x...\nH xxxxxxxxxxxxxxxx\nO ..o...o...o...o.";

  // Intro: the sequence fades in over the pad.
  s.Comp(pad, 0, "Am F C G", "x---------------", 57, 69, 0.5);
  s.Arp(arp, 0, "Am F C G", kSeq, 57, 0.5);
  s.Drums(2, 2, "H ..o...o...o...o.\nK x...............");
  s.Hit(riser, 2, 60, 2, 0.7);

  // The theme over the sequence, the second time with bells an octave up.
  const auto theme = [&](int at, bool bells_too) {
    s.Melody(lead, at, kThemeA, bells_too ? 0.85 : 0.8);
    if (bells_too) s.Melody(bells, at, kThemeA, 0.45, 12);
    s.Arp(arp, at, kA, kSeq, 57, 0.55);
    s.Comp(pad, at, kA, "x---------------", 57, 69, 0.45);
    s.Bass(bass, at, kA, "R-.RR-.RR-.RR-.R", 33, bells_too ? 0.85 : 0.8);
    s.Drums(at, 1, kCrash);
    s.Drums(at, 8, kBeat);
  };
  // The second theme over electric piano, the second time with the bells a
  // third below it, on the steady beat.
  const auto second = [&](int at, bool bells_too, const char* groove, const char* fill) {
    s.Melody(lead, at, kThemeB, bells_too ? 0.85 : 0.8);
    if (bells_too) s.Harmony(bells, at, kThemeB, {9, true}, 2, 0.4, 12);
    s.Arp(arp, at, kB, "0213021302130213", 57, 0.5);
    s.Comp(keys, at, kB, "x--.x--.x--.x-..", 57, 71, 0.5);
    s.Comp(pad, at, kB, "x---------------", 57, 69, 0.45);
    s.Bass(bass, at, kB, "R-.R..R.R-.R..A.", 33, 0.85);
    SectionDrums(s, at, 8, groove, fill);
  };

  theme(4, false);
  second(12, false,
         "K x...x...x...x...\nC ....x.......x...\nH xxxxxxxxxxxxxxxx\nO ..o...o...o...o.",
         "K x...x...x...x...\nC ....x...x.x.xxxx");
  theme(20, true);

  // Breakdown: bells and the pad, the sequence opens back up.
  const int b = 28;
  s.Melody(bells, b, kBreakTune, 0.7);
  s.Comp(pad, b, kBreak, "x---------------", 57, 69, 0.6);
  s.Arp(arp, b + 4, "C:32 G:32", kSeq, 57, 0.45);
  s.Bass(bass, b, kBreak, "R---------------", 33, 0.6);
  s.Drums(b, 6, "K x...............\nH ..o...o...o...o.");
  s.Drums(b + 6, 2, "K x...x...x...x...\nC ....x...x...xxxx\nH xxxxxxxxxxxxxxxx");
  s.Hit(riser, b + 6, 60, 2, 0.8);

  second(36, true, kBeat, "K x...x...x...x...\nC ....x...x...x.xx\nH xxxxxxxx........");
  return s;
}

// --- 7: the chest levels --------------------------------------------------------
// A treasure hunt in E minor with a shuffle: marimba tune, off-beat plucks
// like a strummed guitar, hand drums and a walking bass.

Song TreasureHunt() {
  Song s("Treasure Hunt", 104, 0.7);
  s.SetForm(2, 32);
  s.SetLoudness(-17.5);
  s.SetRoom(0.5, 0.5, 1.1);
  s.SetEcho(1.0, 0.25);
  AddKit(s, {0.5, 0.22});
  const int marimba = s.Part({"marimba", MarimbaSound(), -16, -0.3, 0.3, 0.2});
  const int flute = s.Part({"flute", FluteSound(), -17, 0.35, 0.35, 0.2});
  const int pluck = s.Part({"guitar", PluckSound(0.6, 0.6), -21, 0.6, 0.25, 0.1, 2, 14});
  const int organ = s.Part({"organ", OrganSound(0.3), -25, -0.5, 0.3});
  const int bass = s.Part({"bass", FingerBassSound(0.4), -16, 0, 0.02, 0, 2});
  const int bells = s.Part({"bells", BellSound(0.8), -22, 0.45, 0.4, 0.25});

  const char* kA = "Em D C B7 Em D C B7";
  const char* kB = "Am D G Em Am B7 Em B7";
  const char* kC = "C D G Em Am B7 Em B7";
  const char* kThemeA =
      "e5:2 g5:2 b5:4 a5:2 g5:2 f#5:2 g5:2 | a5:4 f#5:2 d5:2 f#5:4 a5:4 |"
      "g5:2 e5:2 c5:4 e5:2 g5:2 c6:4 | b5:4 a5:2 f#5:2 d#5:8 | e5:2 g5:2 b5:4 a5:2 g5:2 f#5:2 g5:2 "
      "|"
      "a5:4 d6:4 c6:2 b5:2 a5:4 | g5:4 e5:4 c5:4 e5:4 | d#5:4 f#5:4 b4:8 |";
  const char* kThemeB =
      "c6:4 b5:2 a5:2 e5:4 a5:4 | f#5:4 a5:2 f#5:2 d5:8 | b5:4 a5:2 g5:2 d5:4 g5:4 | e5:12 r:4 |"
      "a5:2 b5:2 c6:4 b5:2 a5:2 e5:4 | f#5:2 a5:2 b5:4 a5:2 f#5:2 d#5:4 | e5:4 g5:4 b5:4 e6:4 |"
      "d#6:8 b5:4 f#5:4 |";
  const char* kThemeC =
      "e5:4 g5:4 c6:8 | d6:4 c6:2 a5:2 f#5:8 | g5:4 b5:4 d6:8 | e6:4 d6:2 b5:2 g5:8 |"
      "a5:4 c6:4 e6:4 c6:4 | b5:4 d#6:4 f#6:4 d#6:4 | e6:4 b5:4 g5:4 e5:4 | f#5:4 a5:4 d#5:8 |";
  const Key e_minor{4, true};
  const char* kShuffle =
      "K x.....x.x.......\nI ....x.......x...\nZ x.xxx.xxx.xxx.xx\nT ......x.......x.\n"
      "M ..........x...x.";

  // Intro: hand drums and the bass set the shuffle.
  s.Drums(0, 2, "T ..x...x...x.x.x.\nM x.......x.......\nZ x.x.x.x.x.x.x.x.");
  s.Bass(bass, 0, "Em B7", "R-----R-5-----A-", 40, 0.75);

  // The marimba tune over the off-beat guitar; the second time the flute
  // joins a third below and the organ holds the chords.
  const auto theme = [&](int at, bool together) {
    s.Melody(marimba, at, kThemeA, 0.85);
    if (together) {
      s.Harmony(flute, at, kThemeA, e_minor, 2, 0.55);
      s.Comp(organ, at, kA, "x---------------", 55, 67, 0.4);
      s.Drums(at, 1, "Y o...............");
    }
    s.Comp(pluck, at, kA, "..x...x...x...x.", 55, 67, 0.55);
    s.Bass(bass, at, kA, "R---5-8-R---5-A-", 40, together ? 0.85 : 0.8);
    s.Drums(at, 8, kShuffle);
  };
  theme(2, false);

  // B: the flute takes the tune, the organ holds the chords.
  int b = 10;
  s.Melody(flute, b, kThemeB, 0.8);
  s.Comp(organ, b, kB, "x-------x-------", 55, 67, 0.5);
  s.Comp(pluck, b, kB, "..x...x...x...x.", 55, 67, 0.5);
  s.Bass(bass, b, kB, "R---5---8---5-A-", 40, 0.8);
  SectionDrums(s, b, 8, kShuffle, "K x.....x.........\nT ........x.x.x.x.\nF ............x.x.",
               false);
  s.Drums(b, 7, "O ..............o.");

  theme(18, true);

  // C: the bright bridge on bells and marimba, quieter drums.
  b = 26;
  s.Melody(bells, b, kThemeC, 0.7);
  s.Melody(marimba, b, kThemeC, 0.5, -12);
  s.Comp(organ, b, kC, "x---------------", 55, 67, 0.5);
  s.Bass(bass, b, kC, "R-------5-------", 40, 0.75);
  s.Drums(b, 6, "K x.......x.......\nZ x.x.x.x.x.x.x.x.\nT ......x.......x.");
  s.Drums(b + 6, 2,
          "K x.....x.x.......\nI ....x.......x...\nT ..x.x.x.x.......\nM ..........x.x...\nF "
          "............x.x.");
  return s;
}

// --- 9: the exit levels and every other kind ----------------------------------------
// Bright and bouncy in C major for running and jumping: a square lead, a
// bubbling arpeggio, an octave bass and crisp drums.

Song Springboard() {
  Song s("Springboard", 132);
  s.SetForm(2, 48);
  s.SetLoudness(-17);
  s.SetRoom(0.45, 0.5, 1.0);
  s.SetEcho(0.75, 0.3);
  AddKit(s);
  const int lead = s.Part({"lead", LeadSound(0.9, 2400), -16, 0, 0.2, 0.2});
  const int lead2 = s.Part({"lead harmony", LeadSound(0.6, 1800), -22, -0.4, 0.2, 0.1});
  const int arp = s.Part({"arpeggio", PluckSound(0.85, 0.5), -23, 0.45, 0.2, 0.25});
  const int keys = s.Part({"keys", KeysSound(0.6), -22, -0.3, 0.2, 0, 2, 8});
  const int bells = s.Part({"bells", BellSound(0.9), -20, 0.25, 0.35, 0.25});
  const int pad = s.Part({"pad", PadSound(1800, 0.4), -26, 0, 0.3});
  const int bass = s.Part({"bass", SynthBassSound(420, 1400), -16, 0, 0.02});
  const int riser = s.Part({"riser", DrumSound(Voice::Riser, 1), -27, 0, 0.3});

  const char* kA = "C Em F G C Am Dm G";
  const char* kB = "F C/E Dm G Am Em F G";
  const char* kC = "Am F C G Am F Dm G";
  const char* kThemeA =
      "g4:2 c5:2 e5:2 g5:2 r:2 e5:2 g5:4 | b5:4 g5:2 e5:2 b4:4 e5:4 | a5:2 g5:2 f5:2 e5:2 f5:4 "
      "a5:4 |"
      "g5:12 r:4 | g4:2 c5:2 e5:2 g5:2 r:2 e5:2 c6:4 | a5:4 e5:2 c5:2 a4:4 c5:4 |"
      "d5:2 e5:2 f5:2 a5:2 g5:4 f5:4 | d5:4 g5:4 b4:8 |";
  const char* kThemeB =
      "c6:4 a5:4 f5:6 a5:2 | g5:4 e5:4 c5:8 | d5:2 f5:2 a5:4 c6:4 a5:4 | b5:8 g5:8 |"
      "c6:4 b5:2 a5:2 e5:4 a5:4 | g5:4 e5:2 b4:2 e5:4 g5:4 | a5:4 c6:4 f6:4 e6:2 d6:2 | d6:8 b5:4 "
      "g5:4 |";
  const char* kThemeC =
      "e5:4 a5:4 c6:8 | c6:4 a5:4 f5:8 | g5:4 c6:4 e6:8 | d6:8 b5:8 | e5:4 a5:4 c6:8 | c6:4 a5:4 "
      "f5:8 |"
      "f5:4 a5:4 d6:8 | b5:4 g5:4 d5:8 |";
  const Key c_major{0, false};
  const char* kBounce =
      "K x.......x.x.....\nS ....x.......x...\nH x.x.x.x.x.x.x.x.\nO ..............o.";

  // Intro: the arpeggio and a snare pickup.
  s.Arp(arp, 0, "C G", "0.1.2.3.4.3.2.1.", 60, 0.55);
  s.Bass(bass, 0, "C G", "R.8.R.8.R.8.R.8.", 36, 0.7);
  s.Drums(1, 1, "S ........o.x.xxXX\nK x.......x.......");

  // The theme three times: alone, with a harmony a third below and the
  // arpeggio, and with bells an octave up as well. No fill means a full
  // section of the groove.
  const auto theme = [&](int at, int time, const char* fill) {
    s.Melody(lead, at, kThemeA, time == 2 ? 0.9 : 0.85);
    if (time > 0) {
      s.Harmony(lead2, at, kThemeA, c_major, 2, 0.6);
      s.Arp(arp, at, kA, "0.2.1.3.2.4.3.5.", 60, 0.5);
    }
    if (time == 2) s.Melody(bells, at, kThemeA, 0.4, 12);
    s.Comp(keys, at, kA, ".x.x.x.x.x.x.x.x", 60, 72, 0.45);
    s.Bass(bass, at, kA, time == 0 ? "R.8.R.8.R.8.R.8." : "R.8.R.8.R.8.R.A.", 36,
           0.8 + 0.05 * time);
    if (fill) {
      SectionDrums(s, at, 8, kBounce, fill);
    } else {
      s.Drums(at, 1, kCrash);
      s.Drums(at, 8, kBounce);
    }
  };
  // The second theme over the pad, the second time with its harmony.
  const auto second = [&](int at, bool harmony) {
    s.Melody(lead, at, kThemeB, 0.85);
    if (harmony) s.Harmony(lead2, at, kThemeB, c_major, 2, 0.55);
    s.Comp(pad, at, kB, "x---------------", 57, 69, 0.5);
    s.Comp(keys, at, kB, "x..x..x.x..x..x.", 60, 72, 0.45);
    s.Bass(bass, at, kB, "R..R..R.R..R..8.", 36, 0.85);
  };

  theme(2, 0, "K x.......x.......\nS ....x...x.x.xxxx");
  theme(10, 1, "K x.......x.......\nT ....x.x.........\nM ........x.x.....\nF ............x.x.");
  second(18, false);
  SectionDrums(s, 18, 8, "K x.....x...x.....\nS ....x.......x...\nR x.x.x.x.x.x.x.x.",
               "K x...x...x...x...\nS ....x.x.xxxxXXXX");

  // C: a breakdown with bells; the drums drop to the kick and build back.
  const int b = 26;
  s.Melody(bells, b, kThemeC, 0.75);
  s.Comp(pad, b, kC, "x---------------", 57, 69, 0.55);
  s.Arp(arp, b, kC, "0...2...1...3...", 60, 0.45);
  s.Bass(bass, b, kC, "R-------R-------", 36, 0.7);
  s.Drums(b, 6, "K x.......x.......\nH ..o...o...o...o.");
  s.Drums(b + 6, 2, "K x...x...x...x...\nS ....x...x.x.xxxx\nH x.x.x.x.x.x.x.x.");
  s.Hit(riser, b + 6, 60, 2, 0.8);

  theme(34, 2, nullptr);
  second(42, true);
  s.Drums(42, 1, kCrash);
  s.Drums(42, 6, kBounce);
  s.Drums(48, 2, "K x...x...x...x...\nS ....x...x.x.xxxx\nH x.x.x.x.x.x.x.x.");
  return s;
}

// --- 10: the level-complete tally -------------------------------------------------
// A brass fanfare with timpani, then a relaxed, happy groove in F major for
// the counting: electric piano, bells doubling a soft lead, claps.

Song Victory() {
  Song s("Victory Lap", 116);
  s.SetForm(4, 32, 3);  // the fanfare's cymbal rings long
  s.SetLoudness(-17.5);
  s.SetRoom(0.6, 0.4, 1.2);
  s.SetEcho(0.75, 0.3);
  AddKit(s);
  const int brass = s.Part({"brass", BrassSound(1100), -15, 0, 0.35, 0.05});
  const int brass2 = s.Part({"brass low", BrassSound(800), -20, -0.35, 0.35});
  const int timp = s.Part({"timpani", DrumSound(Voice::Tom, 0.7), -18, 0.2, 0.35});
  const int strings = s.Part({"strings", StringsSound(3500), -21, 0, 0.4});
  const int lead = s.Part({"lead", LeadSound(0.3, 1500), -17, 0.05, 0.3, 0.2});
  const int bells = s.Part({"bells", BellSound(0.8), -22, 0.35, 0.35, 0.25});
  const int keys = s.Part({"keys", KeysSound(0.45), -21, -0.3, 0.2, 0, 3, 12});
  const int bass = s.Part({"bass", FingerBassSound(0.4), -16, 0, 0.02, 0, 2});

  const char* kA = "Fmaj7 Bb Gm7 C Fmaj7 Bb Gm7 C";
  const char* kB = "Dm Bb F C Dm Bb C C7";
  const char* kC = "Bb C Am Dm Gm C F C";
  const char* kFanfare =
      "c5:2 c5:2 c5:2 f5:10 | d5:2 d5:2 d5:2 bb5:6 a5:4 | g5:2 a5:2 bb5:2 c6:6 e5:4 | f5:12 r:4 |";
  const char* kThemeA =
      "a5:3 g5:1 f5:2 e5:2 f5:4 c5:4 | d5:2 f5:2 bb5:4 a5:4 f5:4 | g5:3 f5:1 d5:2 bb4:2 d5:4 f5:4 |"
      "e5:8 g5:4 r:4 | a5:3 g5:1 f5:2 e5:2 f5:4 a5:4 | bb5:2 c6:2 d6:4 c6:4 bb5:4 |"
      "a5:4 g5:4 f5:4 d5:4 | e5:4 g5:4 c6:8 |";
  const char* kThemeB =
      "f5:4 a5:4 d6:6 c6:2 | bb5:4 f5:4 d5:8 | c6:4 a5:4 f5:4 a5:4 | g5:12 r:4 |"
      "f5:2 g5:2 a5:4 d6:4 a5:4 | bb5:4 d6:4 f6:4 d6:4 | c6:4 bb5:2 a5:2 g5:4 e5:4 | g5:8 bb5:4 "
      "e5:4 |";
  const char* kThemeC =
      "d6:4 bb5:4 f5:8 | e5:4 g5:4 c6:8 | c6:4 a5:4 e5:8 | f5:4 a5:4 d6:8 | d6:4 bb5:4 g5:8 |"
      "e5:4 g5:4 c6:8 | a5:4 f5:4 c6:8 | e6:4 c6:4 g5:4 r:4 |";
  const Key f_major{5, false};

  // The fanfare.
  s.Melody(brass, 0, kFanfare, 0.95);
  s.Harmony(brass2, 0, kFanfare, f_major, 2, 0.75, -12);
  s.Comp(strings, 0, "F Bb C F:12 F:4", "x---------------", 57, 72, 0.6);
  s.Drums(0, 1, kCrash);
  s.Drums(3, 1, kCrash);
  s.Hit(timp, 0, 41, 0.25, 1.0);
  s.Hit(timp, 1, 46, 0.25, 0.9);
  s.Hit(timp, 2, 48, 0.25, 0.9);
  for (int k = 0; k < 8; ++k) s.Hit(timp, 2.5 + k / 16.0, 48, 0.06, 0.4 + 0.07 * k);
  s.Hit(timp, 3, 41, 0.5, 1.0);

  // The groove's theme; the second time with bells an octave up, a brass
  // harmony and strings.
  const auto theme = [&](int at, bool full) {
    s.Melody(lead, at, kThemeA, full ? 0.85 : 0.8);
    if (full) {
      s.Melody(bells, at, kThemeA, 0.45, 12);
      s.Harmony(brass2, at, kThemeA, f_major, 2, 0.45);
      s.Comp(strings, at, kA, "x---------------", 57, 72, 0.45);
    }
    s.Comp(keys, at, kA, "x--.x-.x--.x-.x-", 57, 71, 0.55);
    s.Bass(bass, at, kA, full ? "R--.R-R-5--.R-A-" : "R-----R-5-----A-", 36, full ? 0.85 : 0.8);
  };

  theme(4, false);
  SectionDrums(s, 4, 8,
               "K x.......x.x.....\nC ....x.......x...\nH x.x.x.x.x.x.x.x.\nZ ..o...o...o...o.",
               "K x.......x.......\nC ....x...x.x.x.xx", false);

  int b = 12;
  s.Melody(lead, b, kThemeB, 0.8);
  s.Melody(bells, b, kThemeB, 0.4, 12);
  s.Comp(strings, b, kB, "x---------------", 57, 72, 0.5);
  s.Comp(keys, b, kB, "x-.x..x-.x..x-..", 57, 71, 0.5);
  s.Bass(bass, b, kB, "R-------5---R-A-", 36, 0.85);
  SectionDrums(s, b, 8,
               "K x.......x.x.....\nS ....x.......x...\nR x.x.x.x.x.x.x.x.\nZ ..o...o...o...o.",
               "K x.......x.......\nS ....x.x.x.xxxxXX", false);

  theme(20, true);
  SectionDrums(s, 20, 8,
               "K x.....x...x.....\nS ....x.......x...\nC ....x.......x...\nH x.x.x.x.x.x.x.x.\n"
               "O ..............o.",
               "K x.......x.......\nS ....x...o.o.o.o.");

  b = 28;
  s.Melody(bells, b, kThemeC, 0.75);
  s.Comp(strings, b, kC, "x---------------", 57, 72, 0.5);
  s.Comp(keys, b, kC, "x-------x-------", 57, 71, 0.45);
  s.Bass(bass, b, kC, "R-------5-------", 36, 0.7);
  s.Drums(b, 6, "K x.......x.......\nZ ..o...o...o...o.\nC ....o.......o...");
  s.Drums(b + 6, 2, "K x...x...x...x...\nS ....x...x...xxxx\nH x.x.x.x.x.x.x.x.");
  return s;
}

// --- 4: game over ------------------------------------------------------------------
// A slow lament in A minor that plays once: a music-box melody over electric
// piano, then strings and a flute with soft brushed drums, ending on a long
// A minor chord.

Song Lament() {
  Song s("Lament", 72);
  s.SetPlaysOnce(19);
  s.SetLoudness(-20);
  s.SetRoom(0.85, 0.35, 1.5);
  s.SetEcho(0.75, 0.3);
  Kit kit;
  kit.level = -3;
  kit.room = 0.25;
  AddKit(s, kit);
  const int box = s.Part({"music box", BellSound(1.4), -18, 0.1, 0.45, 0.25});
  const int keys = s.Part({"keys", KeysSound(0.3), -20, -0.2, 0.35});
  const int flute = s.Part({"flute", FluteSound(), -17, 0.05, 0.45, 0.15});
  const int strings = s.Part({"strings", StringsSound(2400), -20, 0, 0.45});
  const int bass = s.Part({"bass", FingerBassSound(0.25), -18, 0, 0.05});
  Instrument brush = DrumSound(Voice::Snare, 0.3, 0.9);
  s.Drum('B', s.Part({"brushes", brush, -26, 0.15, 0.3, 0, 3}));

  const char* kFirst = "Am Em/G F E Am Dm E Am";
  const char* kSecond = "F G Em Am Dm E Am E";
  const char* kLast = "Dm E Am";
  const char* kTune1 =
      "e5:4 d5:2 c5:2 b4:4 a4:4 | b4:4 c5:2 b4:2 g4:8 | a4:4 b4:2 c5:2 d5:4 c5:4 | b4:12 r:4 |"
      "e5:4 a5:4 g5:4 e5:4 | f5:4 e5:2 d5:2 a4:8 | g#4:4 b4:4 d5:4 c5:2 b4:2 | a4:16 |";
  const char* kTune2 =
      "c5:4 f5:4 e5:4 d5:4 | d5:4 g5:4 f5:4 e5:4 | e5:4 b4:4 g4:4 e5:4 | c5:8 a4:8 |"
      "d5:4 f5:4 a5:4 f5:4 | e5:4 g#4:4 b4:4 d5:4 | c5:8 b4:4 a4:4 | g#4:16 |";
  const char* kTune3 = "f5:4 e5:2 d5:2 c5:4 b4:4 | b4:8 g#4:8 | a4:16 |";

  s.Melody(box, 0, kTune1, 0.7, 12);
  s.Arp(keys, 0, kFirst, "0-1-2-1-3-1-2-1-", 45, 0.5);
  s.Bass(bass, 4, "Am Dm E Am", "R---------------", 33, 0.6);

  s.Melody(flute, 8, kTune2, 0.75);
  s.Comp(strings, 8, kSecond, "x---------------", 55, 69, 0.55);
  s.Arp(keys, 8, kSecond, "0-1-2-1-3-1-2-1-", 45, 0.4);
  s.Bass(bass, 8, kSecond, "R-------5-------", 33, 0.7);
  s.Drums(8, 8, "K o...............\nB ........o.......\nZ ..g...g...g...g.");
  s.Melody(box, 12, "r:16 | r:16 | r:8 e6:4 d6:4 | c6:8 b5:8 |", 0.45);

  s.Melody(flute, 16, kTune3, 0.7);
  s.Melody(box, 16, kTune3, 0.35, 12);
  s.Comp(strings, 16, "Dm E Am:16", "x---------------", 52, 69, 0.55);
  s.Comp(keys, 18, "Am", "x---------------", 45, 60, 0.5);
  s.Bass(bass, 16, kLast, "R---------------", 33, 0.7);
  return s;
}

}  // namespace

const std::vector<Track>& Tracks() {
  static const std::vector<Track> tracks = {
      {2, BombRun},     {4, Lament},   {5, PlasmaDrift}, {7, TreasureHunt},
      {9, Springboard}, {10, Victory}, {11, MainTheme},  {12, StadiumAnthem},
  };
  return tracks;
}

}  // namespace music
