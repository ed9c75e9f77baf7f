/*
 * Gives each invisible marker its box at creation, hides it and, where the kind has a tag, logs
 * its position.
 */
#include "play/sound_markers.h"

#include <string>

#include "runtime/log.h"

template <typename T>
void SoundMarker<T>::Create() {
  this->SetBox(kSoundMarkerBox);
  // Never drawn: a level may hold thousands of lava cells.
  this->visible = false;
  if constexpr (T::kLogTag != nullptr)
    rt::Log(std::string(T::kLogTag) + rt::NumStr(this->x) + " " + rt::NumStr(this->y));
}

// Create's body lives only here, so a new marker needs its own instantiation.
template class SoundMarker<AudioEmitter_Water>;
template class SoundMarker<LAVA_EMITTER>;
template class SoundMarker<FLAME_EMITTER>;
template class SoundMarker<WATERFALL_EMITTER>;

RT_REGISTER_KIND(AudioEmitter_Water);
RT_REGISTER_KIND(LAVA_EMITTER);
RT_REGISTER_KIND(FLAME_EMITTER);
RT_REGISTER_KIND(WATERFALL_EMITTER);
