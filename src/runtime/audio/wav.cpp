// RIFF WAV decoding: PCM 8 or 16 bit, mono or stereo (plain or extensible
// header). Anything else is refused.
#include <cstring>

#include "runtime/audio/audio.h"

namespace rt {

namespace {
uint32_t U32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
         static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
}  // namespace

bool DecodeWav(const std::vector<uint8_t>& bytes, PcmData& out) {
  const size_t n = bytes.size();
  const uint8_t* b = bytes.data();
  if (n < 12 || std::memcmp(b, "RIFF", 4) != 0 || std::memcmp(b + 8, "WAVE", 4) != 0) return false;
  int format = 0, channels = 0, bits = 0;
  uint32_t rate = 0;
  bool have_fmt = false;
  size_t pos = 12;
  while (pos + 8 <= n) {
    const uint8_t* chunk = b + pos;
    const size_t size = U32(chunk + 4);
    const size_t body = pos + 8;
    // Since pos + 8 <= n, n - body cannot wrap, whereas body + size could where size_t is 32 bits.
    if (size > n - body) return false;
    if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
      format = U16(b + body);
      channels = U16(b + body + 2);
      rate = U32(b + body + 4);
      bits = U16(b + body + 14);
      // The extra size check keeps the two bytes at offset 24 inside the chunk.
      if (format == 0xFFFE && size >= 26) format = U16(b + body + 24);  // extensible: sub-format
      have_fmt = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      // The format must come before the samples, and the rate limit also keeps the later cast to
      // int in range.
      if (!have_fmt || format != 1 || (channels != 1 && channels != 2) || rate == 0 ||
          rate > 192000 || (bits != 8 && bits != 16))
        return false;
      const size_t frame = static_cast<size_t>(channels) * (bits / 8);
      // Whole frames only: 10 bytes of 16-bit stereo give 10 / 4 = 2 frames, so 4 samples, and the
      // last 2 bytes are dropped.
      const size_t count = size / frame * channels;
      out.samples.resize(count);
      const uint8_t* d = b + body;
      for (size_t i = 0; i < count; ++i) {
        // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
        // 32512.
        out.samples[i] = bits == 16 ? static_cast<int16_t>(U16(d + 2 * i))
                                    : static_cast<int16_t>((static_cast<int>(d[i]) - 128) * 256);
      }
      out.rate = static_cast<int>(rate);
      out.channels = channels;
      return count > 0;
    }
    // Chunks are padded to even length, so a 5-byte body advances 6.
    pos = body + size + (size & 1);
  }
  return false;
}

}  // namespace rt
