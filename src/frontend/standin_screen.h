#pragma once
// What the front-end stand-ins share until the real screens (and their cursor
// grid) replace them. Goes with the last stand-in screen.
#include <string>

// A caption in the middle of the screen.
void Caption(const std::string& text);
// Return or Space pressed this step.
bool ConfirmPressed();
