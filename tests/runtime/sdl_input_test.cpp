/*
 * Feeds SDL events to rt::SdlInput and checks the input state the rest of the runtime reads
 * through rt::Input(). Events gather through HandleEvent and become one step's state at Publish,
 * so a check only makes sense after a Publish. That state and the display size are global, so the
 * tests that change them reset them at their end.
 */
#include "runtime/input/sdl_input.h"

#include <gtest/gtest.h>

#include "runtime/input/keys.h"
#include "runtime/os/platform.h"

namespace {

// Only the scancode is filled in; the keycode stays 0, so these tests depend on keys being mapped
// by scancode.
SDL_Event Key(Uint32 type, SDL_Scancode sc, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = sc;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

// SDL gives finger positions as fractions of the window, so x and y run from 0 to 1 here.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

TEST(SdlInputTest, KeysAreHeldAndPressedOncePerStep) {
  rt::SdlInput in;
  in.HandleEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE));
  in.HandleEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, /*repeat=*/true));
  in.Publish();
  EXPECT_TRUE(rt::Input().KeyHeld(rt::KeyEscape));
  EXPECT_TRUE(rt::Input().KeyPressed(rt::KeyEscape));
  // A repeat keeps the key held but is no new press, and the first press was used up by the
  // Publish before.
  in.HandleEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, /*repeat=*/true));
  in.Publish();
  EXPECT_TRUE(rt::Input().KeyHeld(rt::KeyEscape));
  EXPECT_FALSE(rt::Input().KeyPressed(rt::KeyEscape));
  // Pressed and released between two steps: the press still counts once.
  in.HandleEvent(Key(SDL_KEYUP, SDL_SCANCODE_ESCAPE));
  in.HandleEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_SPACE));
  in.HandleEvent(Key(SDL_KEYUP, SDL_SCANCODE_SPACE));
  in.Publish();
  EXPECT_FALSE(rt::Input().KeyHeld(rt::KeyEscape));
  EXPECT_TRUE(rt::Input().KeyPressed(rt::KeySpace));
  EXPECT_FALSE(rt::Input().KeyHeld(rt::KeySpace));
  rt::SetInput({});
}

TEST(SdlInputTest, FingersTakeTheFourTouchPointsInDisplayPixels) {
  rt::SetDisplay({1000, 500});
  rt::SdlInput in;
  // Ids start at 10 so that an id can't pass for a point index. Fingers 10 to 13 take points 0 to
  // 3, at x = 0.1 * f * 1000; the fifth finds none free.
  for (int f = 0; f < 5; ++f) in.HandleEvent(Finger(SDL_FINGERDOWN, 10 + f, 0.1f * f, 0.5f));
  in.Publish();
  const auto& t = rt::Input().touch;
  for (int i = 0; i < rt::kTouchPoints; ++i) {
    EXPECT_TRUE(t[i].held);
    EXPECT_TRUE(t[i].pressed);
    EXPECT_NEAR(t[i].x, 100.0 * i, 1e-3);
    EXPECT_NEAR(t[i].y, 250, 1e-3);
  }
  // Finger 11 holds point 1 and finger 12 point 2, which moves to 0.9 * 1000 = 900.
  in.HandleEvent(Finger(SDL_FINGERUP, 11, 0.1f, 0.5f));
  in.HandleEvent(Finger(SDL_FINGERMOTION, 12, 0.9f, 0.9f));
  in.Publish();
  EXPECT_FALSE(rt::Input().touch[1].held);
  EXPECT_FALSE(rt::Input().touch[0].pressed);
  EXPECT_NEAR(rt::Input().touch[2].x, 900, 1e-3);
  // A freed point is taken by the next finger.
  in.HandleEvent(Finger(SDL_FINGERDOWN, 20, 0.5f, 0.5f));
  in.Publish();
  EXPECT_TRUE(rt::Input().touch[1].held);
  EXPECT_NEAR(rt::Input().touch[1].x, 500, 1e-3);
  rt::SetDisplay({1920, 1080});
  rt::SetInput({});
}

TEST(SdlInputTest, MouseAndResume) {
  rt::SdlInput in;
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 40;
  e.button.y = 60;
  in.HandleEvent(e);
  // Coming to the foreground marks one step as suspended; the button, never released, stays held
  // through it.
  SDL_Event fg{};
  fg.type = SDL_APP_DIDENTERFOREGROUND;
  in.HandleEvent(fg);
  in.Publish();
  EXPECT_TRUE(rt::Input().mouse_held[0]);
  EXPECT_TRUE(rt::Input().mouse_pressed[0]);
  EXPECT_EQ(rt::Input().mouse_x, 40);
  EXPECT_TRUE(rt::Input().suspended);
  in.Publish();
  EXPECT_FALSE(rt::Input().suspended);
  EXPECT_FALSE(rt::Input().mouse_pressed[0]);
  EXPECT_TRUE(rt::Input().mouse_held[0]);
  rt::SetInput({});
}

// A virtual pad plugged in and out through SDL's own device events.
TEST(SdlInputTest, GamepadHotPlug) {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) GTEST_SKIP() << SDL_GetError();
  {
    // Lives in an inner block so that it is destroyed before SDL_QuitSubSystem runs.
    rt::SdlInput in;
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0);
    if (device < 0) {
      SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
      GTEST_SKIP() << SDL_GetError();
    }
    // One step: drain SDL's queue, then publish. The first call picks up the attached pad.
    auto pump = [&in] {
      SDL_Event e;
      while (SDL_PollEvent(&e)) in.HandleEvent(e);
      in.Publish();
    };
    pump();
    ASSERT_TRUE(rt::Input().pads[0].connected);
    // SDL finds a joystick by instance id only once it is opened, and the test opens none itself,
    // so a result shows that SdlInput did.
    SDL_Joystick* js = nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
      if (SDL_JoystickIsVirtual(i))
        js = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(i));
    ASSERT_NE(js, nullptr);
    SDL_JoystickSetVirtualButton(js, SDL_CONTROLLER_BUTTON_START, 1);
    SDL_JoystickSetVirtualAxis(js, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    // Virtual button and axis values take effect only at this update, which queues their events
    // for the next pump.
    SDL_JoystickUpdate();
    pump();
    const auto& pad = rt::Input().pads[0];
    EXPECT_TRUE(pad.held[static_cast<size_t>(rt::PadButton::Start)]);
    EXPECT_TRUE(pad.pressed[static_cast<size_t>(rt::PadButton::Start)]);
    EXPECT_GT(pad.stick_x, 0.99);
    pump();
    EXPECT_FALSE(rt::Input().pads[0].pressed[static_cast<size_t>(rt::PadButton::Start)]);

    SDL_JoystickDetachVirtual(device);
    pump();
    EXPECT_FALSE(rt::Input().pads[0].connected);
  }
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  rt::SetInput({});
}

}  // namespace
