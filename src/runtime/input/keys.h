#pragma once
// Key names for the snapshot's key arrays (SDL scancode values), so game code
// need not include SDL.
namespace rt {

enum Key : int {
  KeyA = 4,
  KeyZ = 29,
  KeyReturn = 40,
  KeyEscape = 41,
  KeyBackspace = 42,
  KeyTab = 43,
  KeySpace = 44,
  KeyRight = 79,
  KeyLeft = 80,
  KeyDown = 81,
  KeyUp = 82,
};

}  // namespace rt
