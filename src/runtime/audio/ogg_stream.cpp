#include "runtime/audio/ogg_stream.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

// The decoder's code comes from the stb library package; only its
// declarations are read here.
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace rt {

namespace {

// The decoder's memory: enough for our tracks, doubled for a file that
// needs more, and never more than the cap.
constexpr size_t kFirstArena = 256 * 1024;
constexpr size_t kMaxArena = 2 * 1024 * 1024;

// A comment "KEY=value" with a whole, non-negative value.
bool CommentValue(const char* comment, const char* key, int64_t& out) {
  const size_t n = std::strlen(key);
  if (strncasecmp(comment, key, n) != 0 || comment[n] != '=') return false;
  const char* v = comment + n + 1;
  if (*v == '\0') return false;
  int64_t x = 0;
  for (; *v; ++v) {
    if (!std::isdigit(static_cast<unsigned char>(*v))) return false;
    x = x * 10 + (*v - '0');
    if (x > (int64_t{1} << 40)) return false;
  }
  out = x;
  return true;
}

// The shape of an Ogg file from a walk over its page headers. Whole: the
// file is nothing but complete pages back to back, each of version 0 with
// known flags, whose positions never go back. Ends: the last page carries
// the end-of-stream mark. A copy broken off part way (a disk that filled, a
// cut download) is not whole or does not end; the decoder's seek can loop
// forever in a file that is not whole, so such a file is only read forward.
struct OggShape {
  bool whole = false, ends = false;
};

// read(offset, n, out) gives up to n bytes at offset and returns how many.
template <typename Read>
OggShape WalkPages(Read read) {
  OggShape shape;
  uint8_t head[27 + 255];
  uint64_t at = 0;
  int64_t last = -1;  // the last known position
  bool any = false;
  for (;;) {
    const size_t got = read(at, 27, head);
    if (got == 0) break;  // the end of the file, right after a page
    if (got < 27 || std::memcmp(head, "OggS", 4) != 0 || head[4] != 0 || (head[5] & ~7) != 0)
      return shape;
    const size_t segments = head[26];
    if (read(at + 27, segments, head + 27) != segments) return shape;
    uint64_t body = 0;
    for (size_t k = 0; k < segments; ++k) body += head[27 + k];
    int64_t position = 0;
    for (int k = 7; k >= 0; --k) position = position << 8 | head[6 + k];
    if (position != -1) {
      if (position < last) return shape;
      last = position;
    }
    uint8_t probe;
    if (body > 0 && read(at + 27 + segments + body - 1, 1, &probe) != 1) return shape;
    at += 27 + segments + body;
    shape.ends = (head[5] & 4) != 0;
    any = true;
  }
  shape.whole = any && last >= 0;
  return shape;
}

// How much of a file's start the header check reads: far more than the
// headers of any track of the game.
constexpr size_t kHeadBytes = 1 << 20;

uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
  return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 |
         uint32_t(b[at + 3]) << 24;
}

// Whether the comment header (the stream's second packet) holds together:
// the decoder takes its vendor, count and comment lengths, 32-bit numbers
// from the file, as they are and allocates and writes by them, so a damaged
// one can write outside its memory. Checked here first: every length within
// the packet, and the packet whole within the first pages.
bool CommentHeaderFits(const uint8_t* p, size_t n) {
  std::vector<uint8_t> packet;
  int done = 0;  // packets ended so far
  for (size_t at = 0; done < 2;) {
    if (at + 27 > n || std::memcmp(p + at, "OggS", 4) != 0 || p[at + 4] != 0) return false;
    const size_t segments = p[at + 26];
    if (at + 27 + segments > n) return false;
    size_t body = at + 27 + segments;
    for (size_t k = 0; k < segments && done < 2; ++k) {
      const size_t len = p[at + 27 + k];
      if (body + len > n) return false;
      if (done == 1) packet.insert(packet.end(), p + body, p + body + len);
      body += len;
      if (len < 255) ++done;
    }
    at = body;
  }
  size_t q = 7;  // the type byte and "vorbis"
  if (packet.size() < q + 4 || packet[0] != 3 || std::memcmp(&packet[1], "vorbis", 6) != 0)
    return false;
  auto length = [&](size_t each) {
    if (packet.size() - q < 4) return false;
    const size_t v = Le32(packet, q);
    q += 4;
    if (v > (packet.size() - q) / each) return false;
    if (each == 1) q += v;
    return true;
  };
  if (!length(1)) return false;  // the vendor
  if (packet.size() - q < 4) return false;
  const size_t comments = Le32(packet, q);
  if (!length(4)) return false;  // at least four bytes a comment
  for (size_t i = 0; i < comments; ++i)
    if (!length(1)) return false;
  return q < packet.size();  // the framing bit
}

}  // namespace

OggStream::~OggStream() {
  if (vorbis_) stb_vorbis_close(vorbis_);
}

std::unique_ptr<OggStream> OggStream::Open(const std::string& path) {
  {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return nullptr;
    std::vector<uint8_t> head(kHeadBytes);
    head.resize(std::fread(head.data(), 1, head.size(), f));
    std::fclose(f);
    if (!CommentHeaderFits(head.data(), head.size())) return nullptr;
  }
  std::unique_ptr<OggStream> s(new OggStream);
  if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
    const OggShape shape = WalkPages([f](uint64_t at, size_t n, uint8_t* out) -> size_t {
      if (at > uint64_t(LONG_MAX) || std::fseek(f, static_cast<long>(at), SEEK_SET) != 0) return 0;
      return std::fread(out, 1, n, f);
    });
    std::fclose(f);
    s->whole_ = shape.whole;
    s->cut_short_ = !shape.ends;
  }
  for (size_t size = kFirstArena; size <= kMaxArena; size *= 2) {
    s->arena_.resize(size);
    const stb_vorbis_alloc alloc{s->arena_.data(), static_cast<int>(size)};
    int error = 0;
    s->vorbis_ = stb_vorbis_open_filename(path.c_str(), &error, &alloc);
    if (s->vorbis_ || error != VORBIS_outofmem) break;
  }
  if (!s->vorbis_ || !s->Start()) return nullptr;
  return s;
}

std::unique_ptr<OggStream> OggStream::OpenMemory(std::vector<uint8_t> bytes) {
  std::unique_ptr<OggStream> s(new OggStream);
  s->bytes_ = std::move(bytes);
  if (s->bytes_.empty() || s->bytes_.size() > static_cast<size_t>(INT32_MAX) ||
      !CommentHeaderFits(s->bytes_.data(), s->bytes_.size()))
    return nullptr;
  const std::vector<uint8_t>& b = s->bytes_;
  const OggShape shape = WalkPages([&b](uint64_t at, size_t n, uint8_t* out) -> size_t {
    if (at >= b.size()) return 0;
    const size_t got = std::min<uint64_t>(n, b.size() - at);
    std::memcpy(out, b.data() + at, got);
    return got;
  });
  s->whole_ = shape.whole;
  s->cut_short_ = !shape.ends;
  for (size_t size = kFirstArena; size <= kMaxArena; size *= 2) {
    s->arena_.resize(size);
    const stb_vorbis_alloc alloc{s->arena_.data(), static_cast<int>(size)};
    int error = 0;
    s->vorbis_ = stb_vorbis_open_memory(s->bytes_.data(), static_cast<int>(s->bytes_.size()),
                                        &error, &alloc);
    if (s->vorbis_ || error != VORBIS_outofmem) break;
  }
  if (!s->vorbis_ || !s->Start()) return nullptr;
  return s;
}

bool OggStream::Start() {
  const stb_vorbis_info info = stb_vorbis_get_info(vorbis_);
  channels_ = info.channels;
  rate_ = static_cast<int>(info.sample_rate);
  if (channels_ < 1 || channels_ > 2 || rate_ < 8000 || rate_ > 192000) return false;
  frames_ = stb_vorbis_stream_length_in_samples(vorbis_);
  if (frames_ <= 0) return false;
  loop_start_ = 0;
  loop_end_ = frames_;

  int64_t start = -1, length = -1;
  const stb_vorbis_comment comments = stb_vorbis_get_comment(vorbis_);
  for (int i = 0; i < comments.comment_list_length; ++i) {
    const char* c = comments.comment_list[i];
    if (!c) continue;
    int64_t v = 0;
    if (CommentValue(c, "LOOPSTART", v)) start = v;
    if (CommentValue(c, "LOOPLENGTH", v)) length = v;
  }
  if (start >= 0 && start < frames_ && length < 0) {
    loop_start_ = start;  // loops to the end of the file
  } else if (start >= 0 && length > 0 && start + length <= frames_) {
    loop_start_ = start;
    loop_end_ = start + length;
  } else if (start >= 0 || length >= 0) {
    bad_loop_ = true;
  }

  if (loop_start_ >= kJoinFrames) {
    join_.resize(static_cast<size_t>(kJoinFrames) * channels_);
    if (!Seek(loop_start_ - kJoinFrames) ||
        stb_vorbis_get_samples_short_interleaved(vorbis_, channels_, join_.data(),
                                                 static_cast<int>(join_.size())) != kJoinFrames)
      join_.clear();
  }
  return Seek(0);
}

bool OggStream::Seek(int64_t frame) {
  if (frame < 0 || frame >= frames_) return false;
  if (frame > 0 && whole_) {
    if (!stb_vorbis_seek(vorbis_, static_cast<unsigned>(frame))) return false;
    pos_ = frame;
    return true;
  }
  // From the start; in a file that is not whole, read forward to the frame,
  // as the decoder's own seek could search it forever.
  if (!stb_vorbis_seek_start(vorbis_)) return false;
  pos_ = 0;
  int16_t skipped[1024 * 2];
  while (pos_ < frame) {
    const int want = static_cast<int>(std::min<int64_t>(1024, frame - pos_));
    const int got =
        stb_vorbis_get_samples_short_interleaved(vorbis_, channels_, skipped, want * channels_);
    if (got <= 0) return false;
    pos_ += got;
  }
  return true;
}

int OggStream::Read(int16_t* out, int max_frames, bool loop) {
  int written = 0;
  while (written < max_frames && !damaged_) {
    const int64_t end = loop ? loop_end_ : frames_;
    if (pos_ >= end) {
      if (!loop) break;
      if (!Seek(loop_start_)) damaged_ = true;
      continue;
    }
    const int want = static_cast<int>(std::min<int64_t>(max_frames - written, end - pos_));
    int16_t* dst = out + static_cast<size_t>(written) * channels_;
    const int got =
        stb_vorbis_get_samples_short_interleaved(vorbis_, channels_, dst, want * channels_);
    if (got <= 0) {
      damaged_ = true;  // the data stops before its stated length
      break;
    }
    // Fade the last frames before the loop end into those before the loop
    // start, which is where the next frame comes from.
    const int64_t fade_from = loop_end_ - kJoinFrames;
    if (loop && !join_.empty() && pos_ + got > fade_from) {
      for (int f = static_cast<int>(std::max<int64_t>(0, fade_from - pos_)); f < got; ++f) {
        const int64_t k = pos_ + f - fade_from;
        const float w = static_cast<float>(k + 1) / kJoinFrames;
        for (int c = 0; c < channels_; ++c) {
          int16_t& x = dst[static_cast<size_t>(f) * channels_ + c];
          const float y = x * (1 - w) + join_[static_cast<size_t>(k) * channels_ + c] * w;
          x = static_cast<int16_t>(std::lrint(y));
        }
      }
    }
    pos_ += got;
    written += got;
  }
  return written;
}

size_t OggStream::MemoryBytes() const {
  return sizeof(*this) + arena_.capacity() + join_.capacity() * sizeof(int16_t) +
         bytes_.capacity() + (bytes_.empty() ? BUFSIZ : 0);  // the file's read buffer
}

}  // namespace rt
