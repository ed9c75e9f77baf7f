// Damaged music files: the Ogg reader refuses a comment header whose lengths
// run past it (the decoder would write by them), opens a track cut short and
// says so, and seeks in a file whose pages break off without searching it
// forever. Each file is a real track's first pages, then damaged.
#include <gtest/gtest.h>

#include <string>

#include "runtime/audio/ogg_stream.h"
#include "runtime/files/files.h"
#include "state/audio.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The whole pages of a track up to about `keep` bytes, and where each starts.
Bytes FirstPages(size_t keep, std::vector<size_t>& starts) {
  const auto file =
      rt::ReadFileBytes(std::string(VELMORA_DATA_DIR) + "/sound/" + MusicTrackFile(11));
  Bytes b = file ? *file : Bytes();
  size_t at = 0;
  while (at + 27 <= b.size() && at < keep) {
    starts.push_back(at);
    size_t end = at + 27 + b[at + 26];
    for (size_t k = 0; k < b[at + 26]; ++k) end += b[at + 27 + k];
    at = end;
  }
  b.resize(std::min(at, b.size()));
  return b;
}

TEST(OggDamage, CommentLengthsPastTheHeaderAreRefused) {
  std::vector<size_t> pages;
  Bytes b = FirstPages(16384, pages);
  ASSERT_GE(pages.size(), 3u);
  ASSERT_NE(rt::OggStream::OpenMemory(b), nullptr);  // as it was, it opens
  // The vendor length of the comment header (the second page starts with
  // it: type, "vorbis", then the length) made far larger than the packet.
  const size_t vendor = pages[1] + 27 + b[pages[1] + 26] + 7;
  b[vendor + 3] = 0x80;
  EXPECT_EQ(rt::OggStream::OpenMemory(b), nullptr);
}

TEST(OggDamage, ACutTrackOpensSaysSoAndSeeksWithinWhatItHas) {
  std::vector<size_t> pages;
  const Bytes whole = FirstPages(24 * 1024, pages);
  ASSERT_GE(pages.size(), 6u);
  // Broken off inside its last page; and, in place of its fourth page, a
  // header of nonsense (unknown flags, a far position, a body far longer
  // than the file) broken off in that body: the decoder's own seek trips
  // over it (an assertion, or a search without end).
  Bytes cut(whole.begin(), whole.end() - 100);
  Bytes nonsense = whole;
  const size_t at = pages[3];
  nonsense[at + 5] = 0xFF;
  for (int k = 0; k < 8; ++k)
    nonsense[at + 6 + size_t(k)] = uint8_t(0x0012FFFFFFFFFFFFull >> (8 * k));
  nonsense[at + 26] = 200;
  for (size_t k = 0; k < 200; ++k) nonsense[at + 27 + k] = 255;
  nonsense.resize(at + 11138);
  for (const Bytes& b : {cut, nonsense}) {
    auto ogg = rt::OggStream::OpenMemory(b);
    ASSERT_NE(ogg, nullptr);
    EXPECT_TRUE(ogg->CutShort());
    // Read forward from the start: it ends, one way or the other.
    (void)ogg->Seek(ogg->Frames() / 2);
    std::vector<int16_t> pcm(4096 * 2);
    (void)ogg->Read(pcm.data(), 4096, /*loop=*/true);
  }
}

}  // namespace
