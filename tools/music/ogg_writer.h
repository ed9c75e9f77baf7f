#pragma once
// Ogg Vorbis output of a rendered track, its loop point in the comments
// LOOPSTART and LOOPLENGTH (sample frames), the way game players read them.
#include <string>

#include "score.h"

namespace music {

// The track encoded as an Ogg Vorbis file.
std::string EncodeOgg(const Rendered& track, float quality);

// The largest sample magnitude of the decoded file; -1 when it cannot be read.
double DecodedPeak(const std::string& ogg);

// Writes bytes to path through a temporary file renamed over it; false and a
// message on stderr when it cannot.
bool WriteFile(const std::string& path, const std::string& bytes);

}  // namespace music
