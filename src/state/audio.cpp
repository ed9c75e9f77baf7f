// Sound effects by id, and the one music channel.
#include "state/audio.h"

#include <array>
#include <cstdio>
#include <tuple>

#include "runtime/audio/audio.h"
#include "runtime/clock.h"
#include "runtime/core/world.h"
#include "runtime/log.h"
#include "runtime/random.h"
#include "state/checked_index.h"
#include "state/level_goals.h"
#include "state/sound_table.h"

namespace {

constexpr double kSpacingMicros = 40000;  // for rows without a spacing of their own
// PlaySFX indexes the gate array by effect id, so each id of the sound table needs a slot there.
static_assert(Sfx::kCount <= std::tuple_size_v<decltype(GlobalState::SoundEffectsGate)>);

// Track requested by each tune; 0 is chosen by the level, -1 records only.
struct TuneRow {
  int tune;
  int track;
  bool loop;
};
// TuneFrontEnd and TuneMapScreen share track 11 but are different tunes, so going from one to the
// other starts the track again.
constexpr TuneRow kTunes[] = {
    {TuneLevelStart, 0, true}, {TuneLevelComplete, 10, true}, {TuneExitOpened, -1, false},
    {TuneBombRun, -1, false},  {TuneFrontEnd, 11, true},      {TuneGameOver, 4, false},
    {TuneMapScreen, 11, true},
};
constexpr int kFootballTrack = 12;
// Main-set level music by the level's goal kind; any other kind plays 9.
struct LevelTrack {
  int type;
  int track;
};
constexpr LevelTrack kLevelTracks[] = {
    {BombsLevel, 2}, {PlasmaLevel, 5}, {ChestsLevel, 7}, {GemsLevel, 11}};
constexpr int kOtherLevelTrack = 9;

// The female sound returns before the pick, so it neither advances the cycle nor draws a random
// number.
const char* ChooseSound(const SfxRow& row) {
  if (row.female && SkinIndex().Or(SkinDino) == SkinDotty) return row.female;
  switch (row.pick) {
    case SfxPick::One:
      break;
    case SfxPick::Cycle: {
      const int n = static_cast<int>(row.sounds.size());
      // DingSound holds the next turn and is shared by the rows that cycle. With three sounds it
      // runs 0, 1, 2, 0; a value outside the row's list starts again at 0.
      int turn = static_cast<int>(G().DingSound);
      if (turn < 0 || turn >= n) turn = 0;
      G().DingSound = turn == n - 1 ? 0 : turn + 1;
      return row.sounds[static_cast<size_t>(turn)];
    }
    case SfxPick::Random:
      // Only the first two sounds take part, so a row with this pick needs at least two.
      return rt::random(3) < 1.5 ? row.sounds[0] : row.sounds[1];
  }
  return row.sounds[0];
}

double DrawPitch(SfxPitch p) {
  switch (p) {
    case SfxPitch::One:
      return 1;
    case SfxPitch::Low:
      return 0.8;
    case SfxPitch::Wide:
      return 0.75 + rt::random(10) / 15;
    case SfxPitch::Fireball:
      return 1 - rt::random(30) / 300;
  }
  return 1;
}

rt::SoundId LoadSound(const std::string& file) { return rt::Audio().Load(file); }

int LevelMusicTrack() {
  // The flag is tested first and overrides the level's goal.
  if (G().OXALUNE_DLC == 1) return kFootballTrack;
  const int type = CurrentLevelType();  // -1 outside the goal table: no track of its own
  for (const LevelTrack& t : kLevelTracks)
    if (t.type == type) return t.track;
  return kOtherLevelTrack;
}

}  // namespace

Handle PlaySFX(int id) {
  GlobalState& g = G();
  // These refusals come before the gate is stamped, so a silenced request does not delay a later
  // one.
  if (g.AudioOnOff == 0 || g.aSFX == 0 || g.DoNotRegenerate == 1) return -1;
  if (id < 0 || id >= static_cast<int>(g.SoundEffectsGate.size())) return -1;
  const SfxRow* row = id < Sfx::kCount ? &SfxTable()[static_cast<size_t>(id)] : nullptr;
  const double now = static_cast<double>(rt::GetClock().Micros());
  const double spacing = row && row->spacing_us > 0 ? row->spacing_us : kSpacingMicros;
  double& gate = g.SoundEffectsGate[static_cast<size_t>(id)];
  // A refused request leaves the stamp alone, so rapid repeats cannot push the next sound back.
  // With a stamp of 1000000 and the default spacing, a request at 1030000 is refused and one at
  // 1040000 passes.
  if (gate + spacing > now) return -1;
  gate = now;  // stamped before the sound is chosen: ids without a sound stamp it too
  if (!row) return -1;
  const char* sound = ChooseSound(*row);
  // The pitch is drawn whether or not a device plays, so the run's random
  // sequence does not depend on the sound card.
  const double pitch = DrawPitch(row->pitch);
  const Handle h =
      rt::Audio().Play(LoadSound(std::string(sound) + ".wav"), row->priority, row->loop);
  rt::Audio().SetGain(h, row->gain);
  rt::Audio().SetPitch(h, pitch);
  return h;
}

void PlaySFXOnlyOnscreen(double x, double y, int id) {
  const rt::View& v = rt::W().View0();
  // The position is tested before PlaySFX, so an effect out of view does not use up its spacing
  // gate.
  if (v.x < x && x < v.x + v.w && v.y < y && y < v.y + v.h) PlaySFX(id);
}

std::string MusicTrackFile(int track) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "Music_%02d.ogg", track);
  return buf;
}

void Audio_StartLevelMusic(int tune) {
  GlobalState& g = G();
  if (g.AudioOnOff == 0) return;
  // -2 matches no tune in the table, so the first request after music is switched back on is not
  // taken for a repeat.
  if (g.aMusic == 0) {
    g.CurrentTune = -2;
    return;
  }
  rt::Log("Music start - " + rt::NumStr(tune));
  if (tune == g.CurrentTune) return;
  // Recorded even for tunes without a track. After TuneExitOpened the level music still plays, but
  // a new TuneLevelStart request differs from CurrentTune and starts it again.
  g.CurrentTune = tune;
  for (const TuneRow& row : kTunes) {
    if (row.tune != tune) continue;
    if (row.track < 0) return;  // recorded only: the music goes on
    if (tune == TuneFrontEnd) wib_audio_stop_music();
    wib_audio_play_music(tune == TuneLevelStart ? LevelMusicTrack() : row.track, row.loop ? 1 : 0);
    return;
  }
}

void wib_audio_play_music(int track, int loop) {
  // MyMusicChannel remembers one track, so the old one must be stopped before its number is
  // overwritten.
  wib_audio_stop_music();
  rt::Audio().Play(LoadSound(MusicTrackFile(track)), 0, loop == 1);
  G().MyMusicChannel = track;
}

void wib_audio_stop_music() {
  GlobalState& g = G();
  if (g.MyMusicChannel == -1) return;
  // No instance handle is kept for music; the sound is found again from the track number through
  // its file name.
  rt::Audio().StopSound(LoadSound(MusicTrackFile(static_cast<int>(g.MyMusicChannel))));
  g.MyMusicChannel = -1;
}

// The channel keeps its track while paused, which is what lets resume and stop find the sound
// afterwards.
void wib_audio_pause_music() {
  if (G().MyMusicChannel == -1) return;
  rt::Audio().PauseSound(LoadSound(MusicTrackFile(static_cast<int>(G().MyMusicChannel))));
}

void wib_audio_resume_music() {
  if (G().MyMusicChannel == -1) return;
  rt::Audio().ResumeSound(LoadSound(MusicTrackFile(static_cast<int>(G().MyMusicChannel))));
}

void StopLoopingEffects() {
  for (const SfxRow& row : SfxTable()) {
    if (!row.loop) continue;
    for (const char* sound : row.sounds)
      rt::Audio().StopSound(LoadSound(std::string(sound) + ".wav"));
    // The row does not tell which variant was started, so the female sound is stopped along with
    // the listed ones.
    if (row.female) rt::Audio().StopSound(LoadSound(std::string(row.female) + ".wav"));
  }
  ResetPositionalLoops();
}

void StopAllAudio() {
  rt::Audio().StopAll();
  // StopAll does not touch the music bookkeeping in GlobalState; this call sets MyMusicChannel
  // back to -1.
  wib_audio_stop_music();
  ResetPositionalLoops();
  G().CurrentTune = -1;
}
