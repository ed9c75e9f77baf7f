// Sound effects by number, and the one music channel.
#include "state/audio.h"

#include <array>
#include <cstdio>

#include "runtime/audio/audio.h"
#include "runtime/clock.h"
#include "runtime/core/world.h"
#include "runtime/log.h"
#include "runtime/random.h"

namespace {

enum class Pitch : uint8_t {
  One,
  Low,       // 0.8
  Wide,      // 0.75 + rnd(10) / 15
  Fireball,  // 1 - rnd(30) / 300
};

struct SfxRow {
  const char* sound;  // null: no sound
  int priority;
  bool loop;
  double gain;
  Pitch pitch;
};

constexpr SfxRow kSfx[] = {
    /* 0 */ {"SFX_PlayerJump", 1, false, 1, Pitch::One},
    /* 1 */ {"SFX_WOBBLECHOPS", 1, false, 1, Pitch::One},
    /* 2 */ {"SFX_MOUSE_DIE", 1, false, 1, Pitch::One},
    /* 3 */ {"SFX_SHWAHHH", 1, false, 1, Pitch::One},
    /* 4 */ {"SFX_Fart", 1, false, 1, Pitch::One},
    /* 5 */ {"SFX_DING1", 1, false, 1, Pitch::One},
    /* 6 */ {"SFX_CHESTOPEN", 1, false, 0.25, Pitch::One},
    /* 7 */ {"SFX_Drip0", 1, false, 1, Pitch::One},
    /* 8 */ {"SFX_8BitCoin", 1, false, 1, Pitch::One},
    /* 9 */ {"SFX_Footsteps", 2, true, 0, Pitch::One},
    /* 10 */ {"SFX_COINBOUNCE", 1, false, 0.25, Pitch::Low},
    /* 11 */ {"SFX_BLOPPY", 1, false, 1, Pitch::One},
    /* 12 */ {"SFX_VORTEXOPEN", 1, false, 1, Pitch::One},
    /* 13 */ {"SFX_VORTEX_USED", 2, true, 1, Pitch::One},
    /* 14 */ {"SFX_PLAYERISDEAD", 2, false, 0.8, Pitch::One},
    /* 15 */ {"SFX_PLAYERRESTART", 2, false, 0.75, Pitch::One},
    /* 16 */ {"SFX_RADAR", 2, false, 1, Pitch::One},
    /* 17 */ {"SFX_SPASH", 2, false, 1, Pitch::One},
    /* 18 */ {"SFX_NewChomp", 2, false, 1, Pitch::One},
    /* 19 */ {"SFX_BIRDSQUAWK", 2, false, 1, Pitch::One},
    /* 20 */ {"SFX_CRICKET", 2, false, 1, Pitch::One},
    /* 21 */ {"SFX_BONUSBING", 2, false, 1, Pitch::One},
    /* 22 */ {"SFX_ButtonLevelNumberClick", 1, false, 1, Pitch::One},
    /* 23 */ {"SFX_Button_StartScreenClick", 1, false, 1, Pitch::One},
    /* 24 */ {"SFX_HourGlass", 1, false, 1, Pitch::One},
    /* 25 */ {"SFX_Countdown", 1, false, 1, Pitch::One},
    /* 26 */ {"SFX_PickupHeart", 1, false, 1, Pitch::One},
    /* 27 */ {"SFX_BoulderHit", 1, false, 1, Pitch::Wide},
    /* 28 */ {"SFX_Mollusk", 1, false, 1, Pitch::One},
    /* 29 */ {"SFX_Yeehaw", 1, false, 1, Pitch::One},
    /* 30 */ {"SFX_Bomb", 1, false, 1, Pitch::One},
    /* 31 */ {"SFX_hitbyfireball", 1, false, 1, Pitch::One},
    /* 32 */ {"SFX_Wib", 1, false, 1, Pitch::One},
    /* 33 */ {"SFX_PlayerHitByFireball", 1, false, 1, Pitch::One},
    /* 34 */ {"SFX_BoulderRoll", 2, true, 1, Pitch::One},
    /* 35 */ {"SFX_Buzzsaw", 2, true, 1, Pitch::One},
    /* 36 */ {"SFX_TrainSound", 2, true, 1, Pitch::One},
    /* 37 */ {"SFX_BIGTHUD", 1, false, 1, Pitch::One},
    /* 38 */ {"SFX_NewChestOpen", 1, false, 1, Pitch::Wide},
    /* 39 */ {"SFX_Fireball", 1, false, 1, Pitch::Fireball},
    /* 40 */ {"SFX_ChopTastic", 1, false, 1, Pitch::One},
    /* 41 */ {"SFX_Hornet", 2, true, 1, Pitch::One},
    /* 42 */ {"SFX_Watery", 2, true, 1, Pitch::One},
    /* 43 */ {"SFX_LiftLoop", 2, true, 1, Pitch::One},
    /* 44 */ {"SFX_PlasmaBall", 2, true, 1, Pitch::One},
    /* 45 */ {"SFX_Lava", 2, true, 1, Pitch::One},
    /* 46 */ {"SFX_Flames", 2, true, 1, Pitch::One},
    /* 47 */ {"SFX_Waterfall", 2, true, 1, Pitch::One},
    /* 48 */ {"SFX_GroundThump", 1, false, 1, Pitch::One},
    /* 49 */ {"SFX_NewBoing", 1, false, 1, Pitch::One},
    /* 50 */ {"SFX_Mollusk", 1, false, 1, Pitch::One},
    /* 51 */ {"SFX_Ball", 1, false, 1, Pitch::Wide},
    /* 52 */ {"SFX_Deflate", 1, false, 1, Pitch::Wide},
    /* 53 */ {"SFX_DoorRumnble", 1, false, 1, Pitch::One},
    /* 54 */ {"SFX_Helix", 1, false, 1, Pitch::One},
    /* 55 */ {"SFX_GOAL", 1, false, 1, Pitch::One},
    /* 56 */ {"SFX_FrogChuckle", 1, false, 1, Pitch::One},
    /* 57 */ {"SFX_TargetHit", 1, false, 1, Pitch::Wide},
};
constexpr int kSfxCount = static_cast<int>(std::size(kSfx));
static_assert(kSfxCount == 58);

// The female voice of skin 1 (SkinDotty) for three ids.
struct VoiceRow {
  int id;
  const char* sound;
};
constexpr VoiceRow kFemaleVoice[] = {
    {1, "SFX_FemaleHurt"},
    {29, "SFX_FemaleExit"},
    {33, "SFX_FemaleHurtFireball"},
};
constexpr const char* kDings[] = {"SFX_DING1", "SFX_DING2", "SFX_DING3", "SFX_DING4"};
constexpr const char* kDrips[] = {"SFX_Drip0", "SFX_Drip1"};

constexpr int kDingId = 5;
constexpr int kDripId = 7;
constexpr int kBallId = 51;
constexpr double kSpacingMicros = 40000;
constexpr double kBallSpacingMicros = 80000;

// Track requested by each tune; 0 is chosen by the level, -1 records only.
struct TuneRow {
  int tune;
  int track;
  bool loop;
};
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

const char* ChooseSound(int id) {
  const SfxRow& row = kSfx[id];
  if (static_cast<int>(G().PlayerSkin) == SkinDotty) {
    for (const VoiceRow& v : kFemaleVoice)
      if (v.id == id) return v.sound;
  }
  if (id == kDingId) {
    int turn = static_cast<int>(G().DingSound);
    if (turn < 0 || turn > 3) turn = 0;
    G().DingSound = turn == 3 ? 0 : turn + 1;
    return kDings[turn];
  }
  if (id == kDripId) return rt::random(3) < 1.5 ? kDrips[0] : kDrips[1];
  return row.sound;
}

double DrawPitch(Pitch p) {
  switch (p) {
    case Pitch::One:
      return 1;
    case Pitch::Low:
      return 0.8;
    case Pitch::Wide:
      return 0.75 + rt::random(10) / 15;
    case Pitch::Fireball:
      return 1 - rt::random(30) / 300;
  }
  return 1;
}

rt::SoundId LoadSound(const std::string& file) { return rt::Audio().Load(file); }

int LevelMusicTrack() {
  if (G().OXALUNE_DLC == 1) return kFootballTrack;
  const double level = G().LevelToLoad;  // held to the table before the cast
  if (!(level >= 0 && level < static_cast<double>(G().LevelTypes.size()))) return kOtherLevelTrack;
  const int type = static_cast<int>(G().LevelTypes[static_cast<size_t>(level)]);
  for (const LevelTrack& t : kLevelTracks)
    if (t.type == type) return t.track;
  return kOtherLevelTrack;
}

}  // namespace

Handle PlaySFX(int id) {
  GlobalState& g = G();
  if (g.AudioOnOff == 0 || g.aSFX == 0 || g.DoNotRegenerate == 1) return -1;
  if (id < 0 || id >= static_cast<int>(g.SoundEffectsGate.size())) return -1;
  const double now = static_cast<double>(rt::GetClock().Micros());
  const double spacing = id == kBallId ? kBallSpacingMicros : kSpacingMicros;
  double& gate = g.SoundEffectsGate[static_cast<size_t>(id)];
  if (gate + spacing > now) return -1;
  gate = now;  // stamped before the sound is chosen: ids without a sound stamp it too
  if (id >= kSfxCount) return -1;
  const SfxRow& row = kSfx[id];
  const char* sound = ChooseSound(id);
  // The pitch is drawn whether or not a device plays, so the run's random
  // sequence does not depend on the sound card.
  const double pitch = DrawPitch(row.pitch);
  const Handle h = rt::Audio().Play(LoadSound(std::string(sound) + ".wav"), row.priority, row.loop);
  rt::Audio().SetGain(h, row.gain);
  rt::Audio().SetPitch(h, pitch);
  return h;
}

void PlaySFXOnlyOnscreen(double x, double y, int id) {
  const rt::View& v = rt::W().View0();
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
  if (g.aMusic == 0) {
    g.CurrentTune = -2;
    return;
  }
  rt::Log("Music start - " + rt::NumStr(tune));
  if (tune == g.CurrentTune) return;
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
  wib_audio_stop_music();
  rt::Audio().Play(LoadSound(MusicTrackFile(track)), 0, loop == 1);
  G().MyMusicChannel = track;
}

void wib_audio_stop_music() {
  GlobalState& g = G();
  if (g.MyMusicChannel == -1) return;
  rt::Audio().StopSound(LoadSound(MusicTrackFile(static_cast<int>(g.MyMusicChannel))));
  g.MyMusicChannel = -1;
}

void wib_audio_pause_music() {
  if (G().MyMusicChannel == -1) return;
  rt::Audio().PauseSound(LoadSound(MusicTrackFile(static_cast<int>(G().MyMusicChannel))));
}

void wib_audio_resume_music() {
  if (G().MyMusicChannel == -1) return;
  rt::Audio().ResumeSound(LoadSound(MusicTrackFile(static_cast<int>(G().MyMusicChannel))));
}

void StopAllAudio() {
  rt::Audio().StopAll();
  wib_audio_stop_music();
  ResetPositionalLoops();
  G().CurrentTune = -1;
}
