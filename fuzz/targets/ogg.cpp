// The Ogg Vorbis music reader on any bytes: open, read with looping on (past
// the loop point and the join), seek, read again, as the music stream does.
#include "fuzz_support.h"
#include "runtime/audio/ogg_stream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto ogg = rt::OggStream::OpenMemory(fuzz::Bytes(data, size));
  if (!ogg) return 0;
  fuzz::Check(ogg->Channels() == 1 || ogg->Channels() == 2, "one or two channels");
  fuzz::Check(ogg->Frames() > 0, "a track has frames");
  fuzz::Check(
      0 <= ogg->LoopStart() && ogg->LoopStart() < ogg->LoopEnd() && ogg->LoopEnd() <= ogg->Frames(),
      "the loop lies in the track");
  std::vector<int16_t> pcm(4096 * 2);
  // A bounded amount: enough to pass a short track's loop point a few times.
  for (int i = 0; i < 8 && !ogg->Damaged(); ++i) {
    const int n = ogg->Read(pcm.data(), 4096, /*loop=*/true);
    fuzz::Check(n >= 0 && n <= 4096, "reads what was asked at most");
    fuzz::Check(ogg->Position() >= 0 && ogg->Position() <= ogg->Frames(),
                "a position in the track");
  }
  if (ogg->Seek(ogg->Frames() / 2)) (void)ogg->Read(pcm.data(), 1024, /*loop=*/false);
  return 0;
}
