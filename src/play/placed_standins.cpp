// The water sound marker, until the sound-marker family takes it over: a
// marker where the level load places it.
#include "levelmap/standin_marker.h"

namespace {

STANDIN_KIND(AudioEmitter_Water, 0xFF8000);
RT_REGISTER_KIND(AudioEmitter_Water);

}  // namespace
