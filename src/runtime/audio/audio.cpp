/*
 * Plays sounds through a fixed pool of OpenAL sources: short ones from a buffer decoded whole at
 * load, Ogg music from a queue of small buffers refilled as it plays. Opening a device builds the
 * pool, Load or LoadPcm turns a name into an id, and Play turns an id into a handle for one
 * playing instance. Update has to run regularly, or music drains its queue and halts. Handles are
 * checked against the live slots on each use, so one whose sound has ended is simply ignored.
 * Close drops the sounds along with the device, so ids must be loaded again after a reopen.
 */
#include "runtime/audio/audio.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "runtime/audio/ogg_stream.h"
#include "runtime/files/files.h"
#include "runtime/log.h"

namespace rt {

namespace {

ALCdevice* Dev(void* p) { return static_cast<ALCdevice*>(p); }
ALCcontext* Ctx(void* p) { return static_cast<ALCcontext*>(p); }

// OpenAL Soft picks its backend once per process, on the first call into the
// library, and never falls back to its null backend when the chosen one
// cannot open a device. So the default device is tried first in a short-lived
// child process; when that finds nothing, this process asks for the null
// backend before it makes its own first call.
bool g_alc_touched = false;

// The child's exit code carries the answer: 0 for a device found. A child that crashes or hangs
// counts as no device, so a faulty backend cannot take the game down with it.
bool ChildFindsDefaultDevice() {
  const pid_t pid = fork();
  if (pid < 0) return true;  // no probe possible: just try the device here
  if (pid == 0) {
    const int devnull = open("/dev/null", O_WRONLY);
    if (devnull >= 0) dup2(devnull, STDERR_FILENO);  // backends complain loudly
    ALCdevice* d = alcOpenDevice(nullptr);
    // _exit skips the exit handlers and stdio buffers inherited from the parent, which must run
    // and flush only once, in the parent.
    _exit(d ? 0 : 1);
  }
  // 300 polls of 10 ms each make up the 3 s; waitpid with WNOHANG returns 0 while the child still
  // runs.
  for (int i = 0; i < 300; ++i) {  // at most 3 s
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    usleep(10000);
  }
  kill(pid, SIGKILL);
  // Collects the killed child, which would otherwise remain as a zombie process.
  waitpid(pid, nullptr, 0);
  return false;
}

// The extension alone decides in Load between streaming and whole decoding, in either case:
// "A.OGG" streams too. The cast to unsigned char is needed because tolower is undefined for
// negative values.
bool EndsWithOgg(std::string_view name) {
  if (name.size() < 4) return false;
  std::string ext(name.substr(name.size() - 4));
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".ogg";
}

}  // namespace

// State of one playing stream, owned by its slot. Each Play opens a decoder of its own, so the
// same music can run in two slots at independent positions.
struct AudioSystem::Stream {
  std::unique_ptr<OggStream> ogg;
  std::string name;  // the sound's file name, for the log
  std::array<ALuint, kStreamBuffers> buffers{};
  std::vector<int16_t> pcm;  // one buffer's worth, decoded
  bool loop = false;
  bool drained = false;  // the decoder has nothing more to give
  bool paused = false;   // paused by the game: an empty queue does not restart it
};

// The buffers must be off their source by now, since OpenAL refuses to delete queued ones; Release
// and Close clear AL_BUFFER before they reset the stream. Testing the first name is enough,
// because OpenStream zeroes all of them when generation fails.
void AudioSystem::StreamDeleter::operator()(Stream* s) const {
  if (s->buffers[0]) alDeleteBuffers(kStreamBuffers, s->buffers.data());
  delete s;
}

AudioSystem::~AudioSystem() { Close(); }

// Runs the child probe at most once and remembers its answer. A driver choice already in the
// environment is respected, and after the library's first call a probe would come too late to
// change the backend; in both cases the device is presumed present.
bool AudioSystem::ProbeDefaultDevice() {
  static bool probed = false, found = true;
  if (probed || g_alc_touched || std::getenv("ALSOFT_DRIVERS")) return found;
  probed = true;
  found = ChildFindsDefaultDevice();
  if (!found) setenv("ALSOFT_DRIVERS", "null", 1);
  return found;
}

bool AudioSystem::OpenDevice() {
  Close();
  const bool found = ProbeDefaultDevice();
  // Set after the probe and before the first call into the library, because the probe declines to
  // run once this is true.
  g_alc_touched = true;
  ALCdevice* dev = alcOpenDevice(nullptr);
  // Real needs both an open device and a positive probe. After a failed probe this same open
  // succeeds on the null backend, so it falls through to be reported as Null.
  if (dev && found) return MakeContext(dev, AudioDevice::Real, nullptr);
  // Reached when the probe was skipped or passed but the open still failed; "No Output" is the
  // name of OpenAL Soft's null device.
  if (!dev) dev = alcOpenDevice("No Output");
  if (!dev) {
    LogWarning("audio: no sound device and no null device; the game runs without sound");
    return false;
  }
  LogWarning("audio: no sound device; playing silently on the null device");
  return MakeContext(dev, AudioDevice::Null, nullptr);
}

bool AudioSystem::OpenLoopback(int rate) {
  Close();
  // The extension lookup below is already a call into the library, so a later OpenDevice must not
  // try to switch backends.
  g_alc_touched = true;
  auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
      alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  if (!open) {
    LogWarning("audio: the loopback device is not available");
    return false;
  }
  ALCdevice* dev = open(nullptr);
  if (!dev) {
    LogWarning("audio: cannot open the loopback device");
    return false;
  }
  // Stereo floats match the two values per frame that RenderLoopback allots. HRTF and the limiter
  // are off so that neither alters the mix. The closing 0 ends the list.
  const ALCint attrs[] = {ALC_FORMAT_CHANNELS_SOFT,
                          ALC_STEREO_SOFT,
                          ALC_FORMAT_TYPE_SOFT,
                          ALC_FLOAT_SOFT,
                          ALC_FREQUENCY,
                          rate,
                          ALC_HRTF_SOFT,
                          ALC_FALSE,
                          ALC_OUTPUT_LIMITER_SOFT,
                          ALC_FALSE,
                          0};
  return MakeContext(dev, AudioDevice::Loopback, attrs);
}

// Takes over the device: on failure it is closed here, so callers must not close it again. On
// success the members own it until Close.
bool AudioSystem::MakeContext(void* device, AudioDevice kind, const int* attrs) {
  ALCdevice* dev = Dev(device);
  ALCcontext* ctx = alcCreateContext(dev, attrs);
  if (!ctx || !alcMakeContextCurrent(ctx)) {
    if (ctx) alcDestroyContext(ctx);
    alcCloseDevice(dev);
    LogWarning("audio: cannot make a sound context; the game runs without sound");
    return false;
  }
  device_ = dev;
  context_ = ctx;
  device_kind_ = kind;
  // Clears any stale error, so that the check in the loop sees only a failure of its own
  // alGenSources.
  alGetError();
  slots_.clear();
  slots_.reserve(kMaxSources);
  for (int i = 0; i < kMaxSources; ++i) {
    ALuint src = 0;
    alGenSources(1, &src);
    // Running out of sources is not fatal: the pool keeps those already made and is just smaller.
    if (alGetError() != AL_NO_ERROR) break;
    // Sounds are not placed in space: every source sits on the listener.
    alSourcei(src, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(src, AL_POSITION, 0, 0, 0);
    alSourcef(src, AL_ROLLOFF_FACTOR, 0);
    Slot s;
    s.source = src;
    slots_.push_back(std::move(s));
  }
  if (static_cast<int>(slots_.size()) < kMaxSources)
    LogWarning("audio: only " + std::to_string(slots_.size()) + " sound sources available");
  return true;
}

// Order matters: sources let go of their buffers before the buffers are deleted, and both go while
// the context is still current. A second call finds nothing open and returns at once.
void AudioSystem::Close() {
  if (device_kind_ == AudioDevice::None && !device_) return;
  for (Slot& s : slots_) {
    alSourceStop(s.source);
    alSourcei(s.source, AL_BUFFER, 0);
    s.stream.reset();
    alDeleteSources(1, &s.source);
  }
  slots_.clear();
  for (Sound& snd : sounds_) {
    if (snd.buffer) alDeleteBuffers(1, &snd.buffer);
  }
  sounds_.clear();
  alcMakeContextCurrent(nullptr);
  if (context_) alcDestroyContext(Ctx(context_));
  if (device_) alcCloseDevice(Dev(device_));
  context_ = nullptr;
  device_ = nullptr;
  device_kind_ = AudioDevice::None;
}

// Returns interleaved stereo, two floats per frame: 100 frames give 200 values. Without a loopback
// device the result has the same length but is silent; a negative count gives an empty one.
std::vector<float> AudioSystem::RenderLoopback(int frames) {
  std::vector<float> out(static_cast<size_t>(std::max(frames, 0)) * 2, 0.0f);
  if (device_kind_ != AudioDevice::Loopback || frames <= 0) return out;
  static auto render =
      reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  if (!render) return out;
  // In pieces of half a stream buffer, refilling in between, so a stream's
  // queue never runs dry however long the mix.
  for (int done = 0; done < frames;) {
    Update();
    const int n = std::min(frames - done, kStreamBufferFrames / 2);
    render(Dev(device_), out.data() + static_cast<size_t>(done) * 2, n);
    done += n;
  }
  return out;
}

// Returns null when the file cannot be opened or the buffers cannot be made. stream_failed limits
// the log to one line per sound, however often the game asks for it again.
std::unique_ptr<AudioSystem::Stream, AudioSystem::StreamDeleter> AudioSystem::OpenStream(
    Sound& sound, bool loop) {
  std::unique_ptr<Stream, StreamDeleter> st(new Stream);
  st->ogg = OggStream::Open(sound.stream_path);
  if (st->ogg) {
    alGetError();
    alGenBuffers(kStreamBuffers, st->buffers.data());
    if (alGetError() != AL_NO_ERROR) st->buffers.fill(0);
  }
  if (!st->ogg || !st->buffers[0]) {
    if (!sound.stream_failed) Log("audio: cannot stream music " + sound.name);
    sound.stream_failed = true;
    return nullptr;
  }
  st->name = sound.name;
  st->loop = loop;
  st->pcm.resize(static_cast<size_t>(kStreamBufferFrames) * st->ogg->Channels());
  return st;
}

// Decodes the next piece into the given buffer; false means nothing was written and the caller
// must not queue it. Once drained is set, the decoder is not read again.
bool AudioSystem::Fill(Stream& st, unsigned buffer) {
  if (st.drained) return false;
  const int n = st.ogg->Read(st.pcm.data(), kStreamBufferFrames, st.loop);
  // Damage ends the stream, but frames decoded before it in this same read are still uploaded
  // below and heard.
  if (st.ogg->Damaged()) {
    Log("audio: music " + st.name + " is damaged; it stops there");
    st.drained = true;
  }
  if (n <= 0) {
    st.drained = true;
    return false;
  }
  const int channels = st.ogg->Channels();
  // Read counts frames, while OpenAL wants bytes: 1000 stereo frames are 1000 * 2 * 2 = 4000.
  alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, st.pcm.data(),
               static_cast<ALsizei>(static_cast<size_t>(n) * channels * sizeof(int16_t)),
               st.ogg->Rate());
  return true;
}

// Moves each stream on: played buffers come off the queue, are refilled and go back on its end,
// which keeps them in playing order. Plain sounds need no upkeep and are passed over.
void AudioSystem::Update() {
  for (Slot& s : slots_) {
    if (!s.stream || s.handle == kNoHandle) continue;
    Stream& st = *s.stream;
    ALint processed = 0;
    alGetSourcei(s.source, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0; --processed) {
      ALuint buffer = 0;
      alSourceUnqueueBuffers(s.source, 1, &buffer);
      // A buffer that gets no data stays off the queue, so a finished stream's queue shrinks until
      // the slot is released below.
      if (Fill(st, buffer)) alSourceQueueBuffers(s.source, 1, &buffer);
    }
    ALint queued = 0, state = AL_STOPPED;
    // Read after the refill, so that an empty queue here means the decoder had nothing left to
    // give.
    alGetSourcei(s.source, AL_BUFFERS_QUEUED, &queued);
    alGetSourcei(s.source, AL_SOURCE_STATE, &state);
    if (queued == 0 || (st.drained && state == AL_STOPPED)) {
      Release(s);  // played out
    } else if (state == AL_STOPPED && !st.paused) {
      alSourcePlay(s.source);  // the queue ran dry between steps: play on
    }
  }
}

// Counts the decoding buffer at its capacity and each OpenAL buffer as if full, so the last,
// shorter pieces of a stream do not lower the figure.
size_t AudioSystem::StreamBytes() const {
  size_t bytes = 0;
  for (const Slot& s : slots_) {
    if (!s.stream) continue;
    const Stream& st = *s.stream;
    bytes += sizeof(Stream) + st.ogg->MemoryBytes() + st.pcm.capacity() * sizeof(int16_t) +
             st.pcm.size() * sizeof(int16_t) * kStreamBuffers;  // what the buffers hold
  }
  return bytes;
}

// Adds an entry even when the data is missing or refused; it then has no buffer, and callers must
// check before handing out the id.
SoundId AudioSystem::AddBuffer(std::string name, const int16_t* data, size_t count, int rate,
                               int channels) {
  Sound snd;
  snd.name = std::move(name);
  if (data && count > 0 && rate > 0 && (channels == 1 || channels == 2)) {
    alGetError();
    ALuint buf = 0;
    alGenBuffers(1, &buf);
    alBufferData(buf, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, data,
                 static_cast<ALsizei>(count * sizeof(int16_t)), rate);
    if (alGetError() == AL_NO_ERROR) {
      snd.buffer = buf;
      // count covers all channels: 88200 stereo samples at 44100 Hz are 88200 / 2 / 44100 = 1
      // second.
      snd.seconds = static_cast<double>(count) / channels / rate;
    } else {
      alDeleteBuffers(1, &buf);
    }
  }
  sounds_.push_back(std::move(snd));
  return static_cast<SoundId>(sounds_.size() - 1);
}

// Each name is tried once per open device. A failed file keeps its entry, so later requests get
// kNoSound from the table without touching the disk or logging again.
SoundId AudioSystem::Load(std::string_view file) {
  if (!IsOpen()) return kNoSound;
  for (size_t i = 0; i < sounds_.size(); ++i) {
    if (sounds_[i].name == file) return sounds_[i].Usable() ? static_cast<SoundId>(i) : kNoSound;
  }
  const std::string dir = sound_dir_.empty() ? DataDir() : sound_dir_;
  const auto rel = NormaliseName(file);
  if (EndsWithOgg(file)) {
    // Checked now (headers, length, loop point); decoded only as it plays.
    Sound snd;
    snd.name = std::string(file);
    if (rel) {
      // This decoder serves only for the checks and closes at the end of the block; OpenStream
      // opens the path anew for each play.
      if (auto ogg = OggStream::Open(dir + "/" + *rel)) {
        snd.stream_path = dir + "/" + *rel;
        snd.seconds = static_cast<double>(ogg->Frames()) / ogg->Rate();
        if (ogg->BadLoopPoint())
          Log("audio: music " + snd.name + " names a loop point outside it; it loops whole");
        if (ogg->CutShort())
          LogWarning("audio: music " + snd.name + " is cut short; it plays up to the cut");
      }
    }
    sounds_.push_back(std::move(snd));
    if (!sounds_.back().Usable()) {
      Log("audio: cannot load sound " + std::string(file));
      return kNoSound;
    }
    return static_cast<SoundId>(sounds_.size() - 1);
  }
  PcmData pcm;
  bool ok = false;
  if (rel) {
    if (auto bytes = ReadFileBytes(dir + "/" + *rel, false)) ok = DecodeWav(*bytes, pcm);
  }
  const SoundId id = AddBuffer(std::string(file), ok ? pcm.samples.data() : nullptr,
                               pcm.samples.size(), pcm.rate, pcm.channels);
  if (!sounds_[static_cast<size_t>(id)].buffer) {
    LogWarning("audio: cannot load sound " + std::string(file));
    return kNoSound;
  }
  return id;
}

// Does not look for an existing entry, so the same name twice makes two sounds; Load then finds
// the first of them.
SoundId AudioSystem::LoadPcm(std::string_view name, const std::vector<int16_t>& samples, int rate,
                             int channels) {
  if (!IsOpen()) return kNoSound;
  const SoundId id = AddBuffer(std::string(name), samples.data(), samples.size(), rate, channels);
  return sounds_[static_cast<size_t>(id)].Usable() ? id : kNoSound;
}

double AudioSystem::Length(SoundId sound) const {
  if (sound < 0 || static_cast<size_t>(sound) >= sounds_.size()) return 0;
  return sounds_[static_cast<size_t>(sound)].seconds;
}

// Paused sounds count as alive, so their slots are not handed out as free. A drained stream lives
// on until its source has played what is still queued.
bool AudioSystem::Alive(const Slot& s) const {
  if (s.handle == kNoHandle) return false;
  if (s.stream && !s.stream->drained) return true;  // between buffers, it still plays
  ALint state = AL_STOPPED;
  alGetSourcei(s.source, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING || state == AL_PAUSED;
}

// A slot keeps its handle after a plain sound ends, until it is reused or stopped; the Alive test
// makes such a handle read as gone.
AudioSystem::Slot* AudioSystem::Find(SoundHandle h) {
  if (h == kNoHandle) return nullptr;
  for (Slot& s : slots_) {
    if (s.handle == h) return Alive(s) ? &s : nullptr;
  }
  return nullptr;
}

const AudioSystem::Slot* AudioSystem::Find(SoundHandle h) const {
  return const_cast<AudioSystem*>(this)->Find(h);
}

// The source must drop its buffers before the stream is reset, as the reset deletes them. It also
// works on a slot that is already free, which Play relies on.
void AudioSystem::Release(Slot& s) {
  alSourceStop(s.source);
  alSourcei(s.source, AL_BUFFER, 0);  // also takes a stream's queued buffers off
  s.stream.reset();
  s.handle = kNoHandle;
  s.sound = kNoSound;
}

SoundHandle AudioSystem::Play(SoundId sound, int priority, bool loop) {
  if (!IsOpen() || sound < 0 || static_cast<size_t>(sound) >= sounds_.size()) return kNoHandle;
  Sound& snd = sounds_[static_cast<size_t>(sound)];
  const ALuint buffer = snd.buffer;
  std::unique_ptr<Stream, StreamDeleter> stream;
  if (!snd.stream_path.empty()) {
    // Opened before a slot is chosen, so music that cannot be opened does not cost another sound
    // its source.
    stream = OpenStream(snd, loop);
    if (!stream) return kNoHandle;
  } else if (!buffer) {
    return kNoHandle;
  }
  Slot* slot = nullptr;
  Slot* victim = nullptr;
  for (Slot& s : slots_) {
    if (!Alive(s)) {
      slot = &s;
      break;
    }
    // The first free slot ends the search; until then the victim is the lowest priority and, among
    // equals, the smallest order, which is the earliest started.
    if (!victim || s.priority < victim->priority ||
        (s.priority == victim->priority && s.order < victim->order))
      victim = &s;
  }
  if (!slot) {
    // Full pool: only a more important request takes the least important,
    // oldest source.
    if (!victim || victim->priority >= priority) return kNoHandle;
    slot = victim;
  }
  Release(*slot);
  if (stream) {
    // The stream loops itself; the source plays its queue once.
    alSourcei(slot->source, AL_LOOPING, AL_FALSE);
    for (ALuint b : stream->buffers)
      if (Fill(*stream, b)) alSourceQueueBuffers(slot->source, 1, &b);
    ALint queued = 0;
    alGetSourcei(slot->source, AL_BUFFERS_QUEUED, &queued);
    // Not one buffer could be filled. The source is cleared before the local stream goes out of
    // scope and deletes its buffers.
    if (queued == 0) {
      alSourcei(slot->source, AL_BUFFER, 0);
      return kNoHandle;
    }
    slot->stream = std::move(stream);
  } else {
    alSourcei(slot->source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(slot->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  }
  // Sources are reused, so gain and pitch left by the previous sound must be put back to 1.
  alSourcef(slot->source, AL_GAIN, 1.0f);
  alSourcef(slot->source, AL_PITCH, 1.0f);
  alSourcePlay(slot->source);
  slot->handle = ++next_handle_;
  slot->sound = sound;
  slot->priority = priority;
  slot->order = next_order_++;
  slot->gain = 1;
  slot->pitch = 1;
  return slot->handle;
}

void AudioSystem::SetGain(SoundHandle h, double gain) {
  if (Slot* s = Find(h)) {
    // OpenAL rejects a negative gain, so it becomes silence. The clamped value is what Gain
    // reports.
    s->gain = std::max(0.0, gain);
    alSourcef(s->source, AL_GAIN, static_cast<float>(s->gain));
  }
}

void AudioSystem::SetPitch(SoundHandle h, double pitch) {
  if (Slot* s = Find(h)) {
    // OpenAL refuses a pitch of 0 or less; keep it just above.
    s->pitch = std::clamp(pitch, 0.01, 255.0);
    alSourcef(s->source, AL_PITCH, static_cast<float>(s->pitch));
  }
}

// -1 stands for a handle that no longer plays; SetGain cannot store it, so it is distinct from a
// silent sound's 0.
double AudioSystem::Gain(SoundHandle h) const {
  const Slot* s = Find(h);
  return s ? s->gain : -1;
}

double AudioSystem::Pitch(SoundHandle h) const {
  const Slot* s = Find(h);
  return s ? s->pitch : -1;
}

void AudioSystem::Stop(SoundHandle h) {
  if (Slot* s = Find(h)) Release(*s);
}

void AudioSystem::StopSound(SoundId sound) {
  for (Slot& s : slots_) {
    // Tests the handle and not Alive, so slots whose sound has already ended are cleaned up as
    // well.
    if (s.handle != kNoHandle && s.sound == sound) Release(s);
  }
}

void AudioSystem::StopAll() {
  for (Slot& s : slots_) {
    if (s.handle != kNoHandle) Release(s);
  }
}

void AudioSystem::Pause(Slot& s) {
  alSourcePause(s.source);
  // alSourcePause does nothing to a source that has stopped on an empty queue. The flag records
  // the pause for that case too, and keeps Update from restarting it.
  if (s.stream) s.stream->paused = true;
}

void AudioSystem::PauseSound(SoundId sound) {
  for (Slot& s : slots_) {
    if (s.sound == sound && Alive(s)) Pause(s);
  }
}

void AudioSystem::Resume(const Slot& s) {
  if (s.handle == kNoHandle) return;
  ALint state = AL_STOPPED;
  alGetSourcei(s.source, AL_SOURCE_STATE, &state);
  if (s.stream) {
    // A stream that was not paused is left alone, since playing it again would restart its queue.
    if (!s.stream->paused) return;
    s.stream->paused = false;
    // A stream that ran dry before the pause starts again too.
    if (state == AL_PAUSED || state == AL_STOPPED) alSourcePlay(s.source);
    return;
  }
  // The state check matters: alSourcePlay on a source already playing would start the sound over,
  // and on a finished one would replay it.
  if (state == AL_PAUSED) alSourcePlay(s.source);  // play on a paused source resumes it
}

void AudioSystem::ResumeSound(SoundId sound) {
  for (const Slot& s : slots_)
    if (s.sound == sound) Resume(s);
}

void AudioSystem::PauseAll() {
  for (Slot& s : slots_) {
    if (Alive(s)) Pause(s);
  }
}

void AudioSystem::ResumeAll() {
  for (const Slot& s : slots_) Resume(s);
}

bool AudioSystem::IsPlaying(SoundHandle h) const { return Find(h) != nullptr; }

bool AudioSystem::IsSoundPlaying(SoundId sound) const {
  for (const Slot& s : slots_) {
    if (s.sound == sound && Alive(s)) return true;
  }
  return false;
}

int AudioSystem::LiveCount() const {
  int n = 0;
  for (const Slot& s : slots_) n += Alive(s) ? 1 : 0;
  return n;
}

// Reads the source's own looping flag, which Play turns off for streams, so looping music is not
// part of this count.
int AudioSystem::LoopingCount() const {
  int n = 0;
  for (const Slot& s : slots_) {
    if (!Alive(s)) continue;
    ALint looping = AL_FALSE;
    alGetSourcei(s.source, AL_LOOPING, &looping);
    n += looping == AL_TRUE ? 1 : 0;
  }
  return n;
}

SoundId AudioSystem::SoundOf(SoundHandle h) const {
  const Slot* s = Find(h);
  return s ? s->sound : kNoSound;
}

// Built on the first call and shared by all callers; its destructor closes the device at program
// exit.
AudioSystem& Audio() {
  static AudioSystem audio;
  return audio;
}

}  // namespace rt
