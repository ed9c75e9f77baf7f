#pragma once
// The sound table: one row per effect id, generated from assets/sounds.txt
// with the ids (sound_ids.h). PlaySFX reads it.
#include <cstdint>
#include <span>

enum class SfxPitch : uint8_t {
  One,
  Low,       // 0.8
  Wide,      // 0.75 + rnd(10) / 15
  Fireball,  // 1 - rnd(30) / 300
};

enum class SfxPick : uint8_t {
  One,     // the first sound
  Cycle,   // the sounds in turn, by the DingSound counter
  Random,  // the first when rnd(3) < 1.5, else the second
};

struct SfxRow {
  std::span<const char* const> sounds;  // file names without ".wav"
  const char* female;                   // the female-voice skin's sound; null: none
  SfxPick pick;
  int priority;
  bool loop;
  double gain;
  SfxPitch pitch;
  double spacing_us;  // 0: the default spacing
};

// Indexed by effect id (Sfx::...).
std::span<const SfxRow> SfxTable();
