#pragma once
// Input flags rebuilt every step: the gamepad poll, the three on-screen
// buttons, the start-up gamepad detection, and the two pause triggers of a
// level (the pause menu and the resume screen after a suspend).
#include <optional>

#include "runtime/core/world.h"

void JoypadUpdate();
void CheckForLeftVButton();
void CheckForRightVButton();
void CheckForJumpVButton();
// Opens the in-level pause menu NEW_PAUSEMENU; never two in one step.
void CheckForQuit();
// Opens the resume screen PauseMenu after a suspend, unless the tally runs.
void CheckForPause();
// The gamepad block of start-up.
void DetectGamepads();

// What CheckForPause froze; the resume screen reactivates exactly this set.
std::optional<rt::FrozenSet>& SuspendFrozenSet();
