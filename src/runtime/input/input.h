#pragma once
// Input as one snapshot per step: held and pressed-this-step keys and mouse
// buttons, the pointer, four touch points and the gamepads. The SDL layer
// fills it from events; tests script it.
#include <array>
#include <cstddef>
#include <cstdint>

namespace rt {

inline constexpr int kKeyCount = 512;  // SDL scancodes
inline constexpr int kTouchPoints = 4;
inline constexpr int kMaxPads = 4;

enum class MouseButton { Left = 0, Right = 1, Middle = 2 };

// clang-format off
enum class PadButton {
  DpadUp, DpadDown, DpadLeft, DpadRight, FaceA, FaceB, FaceX, FaceY, Start, Select, Count
};
// clang-format on

struct PadState {
  bool connected = false;
  std::array<bool, static_cast<int>(PadButton::Count)> held{};
  std::array<bool, static_cast<int>(PadButton::Count)> pressed{};
  double stick_x = 0, stick_y = 0;  // left stick, -1..1
};

struct TouchPoint {
  bool held = false;
  bool pressed = false;
  double x = 0, y = 0;  // display pixels
};

struct InputSnapshot {
  std::array<bool, kKeyCount> key_held{};
  std::array<bool, kKeyCount> key_pressed{};
  std::array<bool, 3> mouse_held{};
  std::array<bool, 3> mouse_pressed{};
  double mouse_x = 0, mouse_y = 0;  // display pixels
  std::array<TouchPoint, kTouchPoints> touch{};
  std::array<PadState, kMaxPads> pads{};
  int pad_slots = kMaxPads;  // gamepad device slots the system offers (0..kMaxPads)
  bool gamepad_supported = true;
  bool suspended = false;  // the system suspended and resumed the game since the last step

  bool KeyHeld(int scancode) const {
    return scancode >= 0 && scancode < kKeyCount && key_held[static_cast<size_t>(scancode)];
  }
  bool KeyPressed(int scancode) const {
    return scancode >= 0 && scancode < kKeyCount && key_pressed[static_cast<size_t>(scancode)];
  }
  void Press(int scancode) {  // held and pressed this step (tests)
    key_held[static_cast<size_t>(scancode)] = true;
    key_pressed[static_cast<size_t>(scancode)] = true;
  }
  void Hold(int scancode) { key_held[static_cast<size_t>(scancode)] = true; }
};

// The snapshot of the current step.
const InputSnapshot& Input();
void SetInput(const InputSnapshot& snapshot);

}  // namespace rt
