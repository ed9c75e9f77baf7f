#pragma once
// Sound effects and music, as the rest of the game calls them.
#include <cstdint>

int64_t PlaySFX(int id);
void Audio_StartLevelMusic(int tune);
void wib_audio_stop_music();
void wib_audio_pause_music();
void StopAllAudio();
