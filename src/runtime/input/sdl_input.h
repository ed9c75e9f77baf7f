#pragma once
// The SDL input layer: turns SDL events into one InputSnapshot per step.
// Events are fed as they arrive (several polls may fall between two steps);
// Publish() at the start of a step makes the snapshot current and starts the
// next step's press edges afresh. Gamepads are opened through
// SDL_GameController when they are plugged in and closed when removed.
#include <SDL.h>

#include <array>

#include "runtime/input/input.h"

namespace rt {

class SdlInput {
 public:
  SdlInput();
  ~SdlInput();
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  void HandleEvent(const SDL_Event& e);
  // Reads the pads, makes the snapshot current and clears press edges.
  void Publish();
  const InputSnapshot& Pending() const { return snap_; }

 private:
  int FreePadSlot() const;
  int PadSlotOf(SDL_JoystickID id) const;
  int TouchSlotOf(SDL_FingerID id, bool claim);
  void ReadPads();

  InputSnapshot snap_;
  std::array<SDL_GameController*, kMaxPads> pads_{};
  std::array<SDL_JoystickID, kMaxPads> pad_ids_{};
  std::array<SDL_FingerID, kTouchPoints> finger_ids_{};
};

}  // namespace rt
