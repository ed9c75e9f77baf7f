/*
 * Collects keyboard, mouse, touch and gamepad state in one working snapshot and hands out a copy
 * per step. HandleEvent writes key, mouse and touch changes straight into it, but for pads it only
 * tracks coming and going; their buttons and stick are polled when Publish runs. Pads and fingers
 * keep one slot while in use, which is also their index in the snapshot. Held state carries over
 * from step to step, while press flags last for one Publish.
 */
#include "runtime/input/sdl_input.h"

#include "runtime/log.h"
#include "runtime/os/platform.h"

namespace rt {

namespace {

// SDL axes reach 32767 on the positive side, which this maps to 1.0.
constexpr double kAxisScale = 1.0 / 32767.0;

// Face button 1 is the south button, face button 2 the east one.
constexpr std::array<std::pair<PadButton, SDL_GameControllerButton>,
                     static_cast<int>(PadButton::Count)>
    kButtonMap = {{
        {PadButton::DpadUp, SDL_CONTROLLER_BUTTON_DPAD_UP},
        {PadButton::DpadDown, SDL_CONTROLLER_BUTTON_DPAD_DOWN},
        {PadButton::DpadLeft, SDL_CONTROLLER_BUTTON_DPAD_LEFT},
        {PadButton::DpadRight, SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
        {PadButton::FaceA, SDL_CONTROLLER_BUTTON_A},
        {PadButton::FaceB, SDL_CONTROLLER_BUTTON_B},
        {PadButton::FaceX, SDL_CONTROLLER_BUTTON_X},
        {PadButton::FaceY, SDL_CONTROLLER_BUTTON_Y},
        {PadButton::Start, SDL_CONTROLLER_BUTTON_START},
        {PadButton::Select, SDL_CONTROLLER_BUTTON_BACK},
    }};

// Results index the snapshot's three-entry mouse arrays; -1 makes HandleEvent drop other buttons.
int MouseIndex(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return -1;
  }
}

}  // namespace

SdlInput::SdlInput() {
  // -1 marks a free slot. Finger slots are matched by id alone, so a zero fill would make a finger
  // with id 0 look already tracked.
  pad_ids_.fill(-1);
  finger_ids_.fill(-1);
  snap_.gamepad_supported = SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0;
}

SdlInput::~SdlInput() {
  for (auto*& pad : pads_)
    if (pad) SDL_GameControllerClose(pad), pad = nullptr;
}

int SdlInput::FreePadSlot() const {
  for (int i = 0; i < kMaxPads; ++i)
    if (!pads_[static_cast<size_t>(i)]) return i;
  return -1;
}

int SdlInput::PadSlotOf(SDL_JoystickID id) const {
  for (int i = 0; i < kMaxPads; ++i)
    if (pads_[static_cast<size_t>(i)] && pad_ids_[static_cast<size_t>(i)] == id) return i;
  return -1;
}

// Looks for a known finger before claiming, so a repeated down event keeps its slot. Without
// claim, an unknown finger gets -1 and changes nothing.
int SdlInput::TouchSlotOf(SDL_FingerID id, bool claim) {
  for (int i = 0; i < kTouchPoints; ++i)
    if (finger_ids_[static_cast<size_t>(i)] == id) return i;
  if (!claim) return -1;
  for (int i = 0; i < kTouchPoints; ++i)
    if (finger_ids_[static_cast<size_t>(i)] == -1) {
      finger_ids_[static_cast<size_t>(i)] = id;
      return i;
    }
  return -1;  // a fifth finger is not tracked
}

void SdlInput::HandleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const int sc = e.key.keysym.scancode;
      if (sc < 0 || sc >= kKeyCount) break;
      const bool down = e.type == SDL_KEYDOWN;
      snap_.key_held[static_cast<size_t>(sc)] = down;
      // Auto-repeat is no new press. A key tapped and released between two steps still reports
      // pressed, with held already false.
      if (down && !e.key.repeat) snap_.key_pressed[static_cast<size_t>(sc)] = true;
      break;
    }
    case SDL_MOUSEMOTION:
      // SDL can also mimic a mouse from touches; those events are skipped so a finger is not
      // counted twice.
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      snap_.mouse_x = e.motion.x;
      snap_.mouse_y = e.motion.y;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      const int b = MouseIndex(e.button.button);
      if (b < 0) break;
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      snap_.mouse_held[static_cast<size_t>(b)] = down;
      if (down) snap_.mouse_pressed[static_cast<size_t>(b)] = true;
      snap_.mouse_x = e.button.x;
      snap_.mouse_y = e.button.y;
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const int t = TouchSlotOf(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      if (t < 0) break;
      auto& p = snap_.touch[static_cast<size_t>(t)];
      const DisplaySize d = Display();
      p.x = e.tfinger.x * d.width;  // SDL gives 0..1 of the touch surface
      p.y = e.tfinger.y * d.height;
      if (e.type == SDL_FINGERDOWN) p.held = p.pressed = true;
      // The slot is freed at once but pressed stays set until Publish, so a quick tap still shows.
      if (e.type == SDL_FINGERUP) {
        p.held = false;
        finger_ids_[static_cast<size_t>(t)] = -1;
      }
      break;
    }
    case SDL_CONTROLLERDEVICEADDED: {
      const int slot = FreePadSlot();
      if (slot < 0) {
        LogWarning("input: more than four gamepads; the new one is ignored");
        break;
      }
      // For an added device, the event's which is a device index; for a removed one it is the
      // instance id, so the id is fetched and stored below.
      SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which);
      if (!pad) {
        LogWarning(std::string("input: cannot open gamepad: ") + SDL_GetError());
        break;
      }
      const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
      if (PadSlotOf(id) >= 0) {  // already open (SDL may announce a pad twice)
        // Opening the same pad again adds a reference in SDL, so this close drops only the extra
        // one.
        SDL_GameControllerClose(pad);
        break;
      }
      pads_[static_cast<size_t>(slot)] = pad;
      pad_ids_[static_cast<size_t>(slot)] = id;
      break;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
      const int slot = PadSlotOf(e.cdevice.which);
      if (slot < 0) break;
      SDL_GameControllerClose(pads_[static_cast<size_t>(slot)]);
      pads_[static_cast<size_t>(slot)] = nullptr;
      pad_ids_[static_cast<size_t>(slot)] = -1;
      snap_.pads[static_cast<size_t>(slot)] = PadState{};
      break;
    }
    case SDL_APP_DIDENTERFOREGROUND:
      snap_.suspended = true;  // back from a suspend
      break;
    default:
      break;
  }
}

void SdlInput::ReadPads() {
  for (int i = 0; i < kMaxPads; ++i) {
    auto& state = snap_.pads[static_cast<size_t>(i)];
    SDL_GameController* pad = pads_[static_cast<size_t>(i)];
    if (!pad || !SDL_GameControllerGetAttached(pad)) {
      state = PadState{};
      continue;
    }
    state.connected = true;
    for (const auto& [button, sdl] : kButtonMap) {
      const auto b = static_cast<size_t>(button);
      const bool held = SDL_GameControllerGetButton(pad, sdl) != 0;
      // Must come before held is updated: it compares with the previous call's state, so a button
      // kept down reports pressed once.
      state.pressed[b] = held && !state.held[b];
      state.held[b] = held;
    }
    state.stick_x = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX) * kAxisScale;
    state.stick_y = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY) * kAxisScale;
  }
}

void SdlInput::Publish() {
  ReadPads();
  SetInput(snap_);
  // Cleared only after SetInput has copied the snapshot, or the step would lose its presses. Held
  // flags stay until a release arrives.
  snap_.key_pressed.fill(false);
  snap_.mouse_pressed.fill(false);
  for (auto& t : snap_.touch) t.pressed = false;
  snap_.suspended = false;
}

}  // namespace rt
