/*
 * Draws a white caption centred on (640, 360), calling FontMagic before CurrentFont is read, and
 * polls two confirm keys; it keeps no state between calls.
 */
#include "frontend/standin_screen.h"

#include "runtime/input/input.h"
#include "runtime/input/keys.h"
#include "runtime/video/renderer.h"
#include "state/language.h"

void Caption(const std::string& text) {
  FontMagic(0);
  rt::GetRenderer().DrawText(CurrentFont(), 640, 360, text, 0xFFFFFF, 1, 1, rt::HAlign::Centre,
                             rt::VAlign::Middle);
}

bool ConfirmPressed() {
  const auto& in = rt::Input();
  return in.KeyPressed(rt::KeyReturn) || in.KeyPressed(rt::KeySpace);
}
