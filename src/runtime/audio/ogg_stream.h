#pragma once
// Ogg Vorbis music decoded a piece at a time: the decoder keeps a fixed
// working memory and reads the file as it goes, never the whole track.
//
// A loop point comes from the file's comments LOOPSTART and LOOPLENGTH (in
// sample frames); without them the whole file loops. Reading with looping
// on returns to the loop start at the loop end, and the last few frames
// before the loop end are cross-faded into the frames just before the loop
// start, so the join is continuous sample for sample.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct stb_vorbis;

namespace rt {

class OggStream {
 public:
  // Frames cross-faded before the loop end (under 6 ms at 44.1 kHz).
  static constexpr int kJoinFrames = 256;

  ~OggStream();
  OggStream(const OggStream&) = delete;
  OggStream& operator=(const OggStream&) = delete;

  // Opens a file; null when it is missing, not Ogg Vorbis, not mono or
  // stereo, or cannot be decoded from its start.
  static std::unique_ptr<OggStream> Open(const std::string& path);
  // The same from bytes in memory (the stream keeps them).
  static std::unique_ptr<OggStream> OpenMemory(std::vector<uint8_t> bytes);

  int Channels() const { return channels_; }
  int Rate() const { return rate_; }
  int64_t Frames() const { return frames_; }
  int64_t LoopStart() const { return loop_start_; }
  int64_t LoopEnd() const { return loop_end_; }
  // True when the file named a loop point that does not fit in it (then the
  // whole file loops).
  bool BadLoopPoint() const { return bad_loop_; }
  // True when the file ends without closing its stream (cut short): it
  // plays up to the cut.
  bool CutShort() const { return cut_short_; }
  // The frame Read returns next.
  int64_t Position() const { return pos_; }

  // Reads up to max_frames frames as interleaved 16-bit samples into out and
  // returns how many it wrote: fewer only at the end of the file (without
  // looping) or where the data is damaged, after which Damaged() is true and
  // nothing more is read.
  int Read(int16_t* out, int max_frames, bool loop);
  // Goes to a frame (0 .. Frames()); false when the data does not allow it.
  bool Seek(int64_t frame);
  bool Damaged() const { return damaged_; }

  // Bytes the stream holds: the decoder's memory, the join frames and (for
  // a stream from memory) the file.
  size_t MemoryBytes() const;

 private:
  OggStream() = default;
  bool Start();

  stb_vorbis* vorbis_ = nullptr;
  std::vector<char> arena_;     // all of the decoder's memory
  std::vector<uint8_t> bytes_;  // the file, for a stream from memory
  std::vector<int16_t> join_;   // the kJoinFrames frames before the loop start
  int channels_ = 0, rate_ = 0;
  int64_t frames_ = 0, loop_start_ = 0, loop_end_ = 0, pos_ = 0;
  bool bad_loop_ = false, damaged_ = false, cut_short_ = false;
  bool whole_ = false;  // complete pages only: the decoder's own seek is safe
};

}  // namespace rt
