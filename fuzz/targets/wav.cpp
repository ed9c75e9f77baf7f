// The WAV decoder on any bytes.
#include "fuzz_support.h"
#include "runtime/audio/audio.h"

// Feeds the decoder a copy of the input; a refusal is a normal outcome, while an accepted file
// must yield a playable, non-empty clip.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  rt::PcmData pcm;
  if (rt::DecodeWav(fuzz::Bytes(data, size), pcm)) {
    fuzz::Check(pcm.channels == 1 || pcm.channels == 2, "one or two channels");
    fuzz::Check(pcm.rate > 0 && pcm.rate <= 192000, "a sample rate a device plays");
    // The channel check above runs first, so this remainder never divides by zero.
    fuzz::Check(!pcm.samples.empty() && pcm.samples.size() % size_t(pcm.channels) == 0,
                "whole frames");
    fuzz::Check(pcm.samples.size() <= size, "no more samples than bytes");
  }
  return 0;
}
