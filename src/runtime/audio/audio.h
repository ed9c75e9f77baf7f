#pragma once
// The sound layer on OpenAL Soft: loaded sounds, a pool of 200 sources, and
// playing instances named by handles that are never reused (-1 is none).
//
// When the pool is full, a request of higher priority takes the source of the
// lowest-priority, oldest sound; a request of equal or lower priority is
// refused. When no sound device opens, OpenAL Soft's null device is used and
// the game runs silently. Tests open the loopback device and mix into a buffer.
//
// Music files (".ogg") are streamed: each playing instance decodes a piece at
// a time into a few queued buffers, which Update refills from the game's own
// thread once per step. Looping streams return to the file's loop point.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

using SoundId = int32_t;      // a loaded sound; -1 none
using SoundHandle = int64_t;  // one playing instance; -1 none
inline constexpr SoundId kNoSound = -1;
inline constexpr SoundHandle kNoHandle = -1;

enum class AudioDevice { None, Real, Null, Loopback };

// The game uses one, rt::Audio(). Only one may be open at a time: OpenAL's
// current context is process-wide.
class AudioSystem {
 public:
  static constexpr int kMaxSources = 200;
  // Each playing stream queues this many buffers of this many frames (about
  // 0.75 s at 44.1 kHz in all), so a step may come late without a gap.
  static constexpr int kStreamBuffers = 4;
  static constexpr int kStreamBufferFrames = 8192;

  AudioSystem() = default;
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // Opens the default sound device; without one, the null device (one log
  // line). Never fails the game: false only when even that cannot open.
  bool OpenDevice();
  // Finds out once, in a short-lived child process, whether the default device
  // opens, and chooses the null backend when it does not. Call it while the
  // process has one thread (before SDL starts its own); OpenDevice calls it too.
  static bool ProbeDefaultDevice();
  // Opens the loopback device: nothing is mixed until RenderLoopback asks.
  // Output is interleaved stereo 32-bit float at the given rate.
  bool OpenLoopback(int rate = 44100);
  // Stops everything and releases the sources, sounds and device.
  void Close();
  AudioDevice Device() const { return device_kind_; }
  bool IsOpen() const { return device_kind_ != AudioDevice::None; }

  // Mixes frames of loopback output (2 floats per frame); zeros otherwise.
  // Streams are refilled as it mixes, as the game's steps would.
  std::vector<float> RenderLoopback(int frames);

  // Refills the buffers the streams have played and ends the streams that
  // have played out. The game calls it once per step.
  void Update();
  // Bytes the playing streams hold: their decoders and queued buffers.
  size_t StreamBytes() const;

  // The folder sound files are loaded from.
  void SetSoundDir(std::string dir) { sound_dir_ = std::move(dir); }
  const std::string& SoundDir() const { return sound_dir_; }

  // A sound by file name in the sound folder, loaded on first use and kept: a
  // WAV whole, an Ogg Vorbis file (".ogg") checked and then streamed when it
  // plays. -1 and one log line when the file is missing or unreadable (the
  // failure is remembered, so the line is written once).
  SoundId Load(std::string_view file);
  // A sound from 16-bit samples in memory (channels 1 or 2).
  SoundId LoadPcm(std::string_view name, const std::vector<int16_t>& samples, int rate,
                  int channels);
  // The length of a loaded sound in seconds; 0 for none.
  double Length(SoundId sound) const;

  // Starts a sound; returns its new handle, or -1 when the sound is not
  // loaded, the device is closed, or the pool refuses it.
  SoundHandle Play(SoundId sound, int priority, bool loop);
  void SetGain(SoundHandle h, double gain);
  void SetPitch(SoundHandle h, double pitch);
  double Gain(SoundHandle h) const;   // -1 for a handle not alive
  double Pitch(SoundHandle h) const;  // -1 for a handle not alive

  void Stop(SoundHandle h);
  void StopSound(SoundId sound);  // every instance of the sound
  void StopAll();
  void PauseSound(SoundId sound);
  void ResumeSound(SoundId sound);
  void PauseAll();
  void ResumeAll();

  // True while the instance plays or is paused; false once it ended, was
  // stopped or evicted.
  bool IsPlaying(SoundHandle h) const;
  bool IsSoundPlaying(SoundId sound) const;
  // Sources held by live instances; LoopingCount those of them that loop.
  int LiveCount() const;
  int LoopingCount() const;
  // The sound a handle plays; -1 when not alive.
  SoundId SoundOf(SoundHandle h) const;

 private:
  struct Stream;  // a playing stream's decoder and buffers
  struct StreamDeleter {
    void operator()(Stream* s) const;
  };
  struct Slot {
    unsigned source = 0;
    SoundHandle handle = kNoHandle;
    SoundId sound = kNoSound;
    int priority = 0;
    int64_t order = 0;  // start order, for "oldest"
    double gain = 1, pitch = 1;
    std::unique_ptr<Stream, StreamDeleter> stream;  // streamed music only
  };
  struct Sound {
    std::string name;
    unsigned buffer = 0;      // 0 when loading failed or the sound streams
    std::string stream_path;  // the file a streamed sound plays from
    double seconds = 0;
    bool stream_failed = false;  // a failure to stream was logged
    bool Usable() const { return buffer != 0 || !stream_path.empty(); }
  };
  bool MakeContext(void* device, AudioDevice kind, const int* attrs);
  Slot* Find(SoundHandle h);
  const Slot* Find(SoundHandle h) const;
  bool Alive(const Slot& s) const;
  void Release(Slot& s);
  void Pause(Slot& s);
  void Resume(const Slot& s);  // a paused live instance plays on
  SoundId AddBuffer(std::string name, const int16_t* data, size_t count, int rate, int channels);
  std::unique_ptr<Stream, StreamDeleter> OpenStream(Sound& sound, bool loop);
  bool Fill(Stream& stream, unsigned buffer);

  AudioDevice device_kind_ = AudioDevice::None;
  void* device_ = nullptr;   // ALCdevice*
  void* context_ = nullptr;  // ALCcontext*
  std::vector<Slot> slots_;
  std::vector<Sound> sounds_;
  std::string sound_dir_;
  SoundHandle next_handle_ = 0;
  int64_t next_order_ = 0;
};

// The sound layer of the run.
AudioSystem& Audio();

// Decodes a RIFF WAV (PCM 8 or 16 bit, mono or stereo) into 16-bit samples.
struct PcmData {
  std::vector<int16_t> samples;
  int rate = 0;
  int channels = 0;
};
bool DecodeWav(const std::vector<uint8_t>& bytes, PcmData& out);

}  // namespace rt
