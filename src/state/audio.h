#pragma once
// Sound effects, music and the positional ambient loops of a level.
//
// Effects are started by id through PlaySFX (Sfx::Coin: the ids and the sound
// table are generated from assets/sounds.txt); music runs on one
// logical channel (MyMusicChannel holds the playing track); the ten ambient
// loops live in the GlobalState handle fields BoulderChannel ... WaterfallChannel.
#include <string>

#include "runtime/core/instance.h"
#include "sound_ids.h"
#include "state/global_state.h"

// Tune requests of Audio_StartLevelMusic.
enum MusicTune : int {
  TuneLevelStart = 0,
  TuneLevelComplete = 1,
  TuneExitOpened = 2,
  TuneBombRun = 3,
  TuneFrontEnd = 4,
  TuneGameOver = 5,
  TuneMapScreen = 6,
};

// Plays effect id; the new sound instance's handle, or -1 when silenced
// (AudioOnOff 0, aSFX 0, DoNotRegenerate 1), refused by the per-id spacing
// gate (40 ms, 80 ms for the ball), or when the id has no sound.
Handle PlaySFX(int id);
// PlaySFX(id) only when (x, y) lies strictly inside view 0.
void PlaySFXOnlyOnscreen(double x, double y, int id);

void Audio_StartLevelMusic(int tune);
void wib_audio_play_music(int track, int loop);
void wib_audio_stop_music();
void wib_audio_pause_music();
void wib_audio_resume_music();
// The file name of a music track's sound ("Music_11.ogg"), streamed as it plays.
std::string MusicTrackFile(int track);

// Stops every sound and the music, drops the ten loop handles and sets
// CurrentTune to -1 so the next request plays.
void StopAllAudio();

// Stops every playing instance of the looped effects (the ambient loops, the
// footsteps, the exit vortex ...) and drops the ten loop handles; the music
// and the one-shot effects are left alone. Leaving a level without a full
// stop (the pause menu's Restart) calls it, so no loop outlives its level.
void StopLoopingEffects();
// Run by the player each step: keeps one loop per ambient kind and sets its
// gain (and for some a jittering pitch) by the box gap from the player (the
// instance running the step) to the nearest source.
void ProcessAudioPositional();
// The same, measured from the given player instance.
void ProcessAudioPositional(const rt::Instance& player);

// Stops the sound a loop handle holds, then sets it to -1: a dropped handle
// never leaves its loop playing.
void DropLoopHandle(Handle& handle);
// Drops the ten ambient loop handles; the level load calls it in place of
// setting them to -1, so loops of a level left without a full stop (a restart
// from the pause menu) end with it.
void ResetPositionalLoops();
