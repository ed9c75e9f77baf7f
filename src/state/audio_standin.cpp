// Silent sound until the sound layer lands: nothing plays.
#include "state/audio.h"

int64_t PlaySFX(int) { return -1; }
void Audio_StartLevelMusic(int) {}
void wib_audio_stop_music() {}
void wib_audio_pause_music() {}
void StopAllAudio() {}
