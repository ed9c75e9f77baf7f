#pragma once
// The game's music tracks, each composed as a Song.
#include <vector>

#include "score.h"

namespace music {

struct Track {
  int number;  // written as Music_<number>.ogg
  Song (*compose)();
};

const std::vector<Track>& Tracks();

}  // namespace music
